/*
 * Reads the mute flag at start, then on each click writes its inverse and redraws from that value;
 * a change made elsewhere triggers no redraw.
 */
#include "services/Audio/MainMenuAudioButton.h"

#include "engine/core/Errors.h"

namespace Services {

void MainMenuAudioButton::Start() { show(_isMuted.Value()); }

void MainMenuAudioButton::OnMutedClicked() {
    if (!_isMuted.Variable)
        throw Engine::NullReferenceError("MainMenuAudioButton: _isMuted has no Variable: point it at the shared mute flag");
    const bool muted = !_isMuted.Value();
    _isMuted.Variable->Value = muted;
    show(muted);
}

void MainMenuAudioButton::show(bool muted) {
    // Either picture may be unset and is then skipped.
    if (OnSprite) OnSprite->SetActive(!muted);
    if (OffSprite) OffSprite->SetActive(muted);
}

}  // namespace Services
