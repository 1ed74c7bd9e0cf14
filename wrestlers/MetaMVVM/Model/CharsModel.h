// The wrestlers' meta model: plain handler slots, no behaviour of its own.
#pragma once
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"

namespace Chars::MetaMVVM::Model {

// Stores one delegate for each slot of the interface and returns it by reference, so adding,
// clearing or invoking through an accessor acts on the stored delegate itself. A caller that
// copies the result would change only its copy.
class CharsModel final : public ICharsModel {
public:
    BoolSlot& SpawnCommand() override { return _spawnCommand; }
    Slot& ReleaseCommand() override { return _releaseCommand; }
    Slot& DestroyCommand() override { return _destroyCommand; }
    BoolSlot& BotActiveCommand() override { return _botActiveCommand; }
    ColourSlot& ButtonPressedCommand() override { return _buttonPressedCommand; }
    ColourSlot& ButtonReleasedCommand() override { return _buttonReleasedCommand; }
    Slot& PauseCharsCommand() override { return _pauseCharsCommand; }
    Slot& ResumeCharsCommand() override { return _resumeCharsCommand; }
    ColourSlot& ScoresCallback() override { return _scoresCallback; }

private:
    // The accessors' references point into this object, so they are valid only while the model
    // lives; whoever keeps one must keep the model too.
    BoolSlot _spawnCommand;
    Slot _releaseCommand;
    Slot _destroyCommand;
    BoolSlot _botActiveCommand;
    ColourSlot _buttonPressedCommand;
    ColourSlot _buttonReleasedCommand;
    Slot _pauseCharsCommand;
    Slot _resumeCharsCommand;
    ColourSlot _scoresCallback;
};

}  // namespace Chars::MetaMVVM::Model
