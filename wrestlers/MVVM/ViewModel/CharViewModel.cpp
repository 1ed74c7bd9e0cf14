/*
 * Relays between one wrestler's model and its channels. Start builds the model, binds the commands
 * to private handlers and announces it; each handler then raises its own channel under the
 * component's name. Ground reports go the other way, into the model's callbacks. Pool retirement
 * and restart reuse the same model, so the command bindings are made once.
 */
#include "wrestlers/MVVM/ViewModel/CharViewModel.h"

#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"

namespace Chars::MVVM::ViewModel {

// The handlers are bound before the announcement, so whoever receives the model can invoke its
// commands at once.
void CharViewModel::Start() {
    _model = std::make_shared<Model::CharModel>();
    _commandSubscriptions.Add(_model, _model->OpenUpperLegCommand(), Engine::Bind(this, &CharViewModel::openUpperLeg));
    _commandSubscriptions.Add(_model, _model->CloseUpperLegCommand(),
                              Engine::Bind(this, &CharViewModel::closeUpperLeg));
    _commandSubscriptions.Add(_model, _model->OpenLowerLegCommand(), Engine::Bind(this, &CharViewModel::openLowerLeg));
    _commandSubscriptions.Add(_model, _model->CloseLowerLegCommand(),
                              Engine::Bind(this, &CharViewModel::closeLowerLeg));
    _commandSubscriptions.Add(_model, _model->ReleaseArmCommand(), Engine::Bind(this, &CharViewModel::releaseArm));
    if (!_modelInitedGE) throw Engine::NullReferenceError("CharViewModel on \"" + Name() + "\" has no _modelInitedGE");
    _modelInitedGE->Raise(_model, Name());
}

// Clears the callbacks whole, whoever added to them, so listeners of one round do not hear the
// next. The command handlers must stay, because a restart with an existing model does not bind
// them again.
void CharViewModel::OnPoolRetired() {
    if (!_model) return;
    _model->OnHeadSmashedGroundCallback().Clear();
    _model->OnLowerLegTouchGroundCallback().Clear();
    _model->OnLowerLegUnTouchGroundCallback().Clear();
}

void CharViewModel::OnPoolRestart() {
    // No model means Start has not run yet. Start announces the model itself, so returning here
    // avoids a second announcement.
    if (!_model) {
        Start();
        return;
    }
    if (!_modelInitedGE) throw Engine::NullReferenceError("CharViewModel on \"" + Name() + "\" has no _modelInitedGE");
    _modelInitedGE->Raise(_model, Name());
}

// A report that arrives before Start has made the model is dropped.
void CharViewModel::OnHeadSmashedGroundViewCallback() {
    if (_model) _model->OnHeadSmashedGroundCallback().Invoke();
}
void CharViewModel::OnLowerLegTouchGroundViewCallback() {
    if (_model) _model->OnLowerLegTouchGroundCallback().Invoke();
}
void CharViewModel::OnLowerLegUnTouchGroundViewCallback() {
    if (_model) _model->OnLowerLegUnTouchGroundCallback().Invoke();
}

void CharViewModel::openUpperLeg() { raise(_openUpperLegViewGE, "_openUpperLegViewGE"); }
void CharViewModel::closeUpperLeg() { raise(_closeUpperLegViewGE, "_closeUpperLegViewGE"); }
void CharViewModel::openLowerLeg() { raise(_openLowerLegViewGE, "_openLowerLegViewGE"); }
void CharViewModel::closeLowerLeg() { raise(_closeLowerLegViewGE, "_closeLowerLegViewGE"); }
void CharViewModel::releaseArm() { raise(_releaseCharArmViewGE, "_releaseCharArmViewGE"); }

// The field argument only serves the error text: a wrestler named "A" without its arm channel
// gives: CharViewModel on "A" has no _releaseCharArmViewGE.
void CharViewModel::raise(const std::shared_ptr<Core::Events::GameEvent>& channel, const char* field) const {
    if (!channel) throw Engine::NullReferenceError("CharViewModel on \"" + Name() + "\" has no " + field);
    channel->Raise(Name());
}

}  // namespace Chars::MVVM::ViewModel
