/*
 * Turns channel fields into model commands and raises, so a channel left unset fails with a named
 * error when it is used, not when the model is built.
 */
#include "ui/MVVM/ViewModel/WidgetViewModel.h"


#include "engine/core/Errors.h"

namespace UI::MVVM::ViewModel {

void WidgetViewModel::Missing(const char* field) const {
    throw Engine::NullReferenceError(std::string("widget view model on \"") + Name() + "\": " + field +
                                     " is not set; set the channel in the scene");
}

// With show null, ShowCommand stays empty and invoking it throws std::bad_function_call; the same
// goes for hide.
WidgetViewModel::ShowHideModelPtr WidgetViewModel::MakeShowHideModel(const Channel* show, const char* showField,
                                                                     const Channel* hide, const char* hideField) {
    auto model = std::make_shared<UI::MVVM::Model::ShowHideModel>();
    // The lambda keeps the field's address, so a channel assigned later is still found. It also
    // captures this, so the command must not run after the view model is destroyed.
    if (show) model->ShowCommand() = [this, show, showField] { Raise(*show, showField); };
    if (hide) model->HideCommand() = [this, hide, hideField] { Raise(*hide, hideField); };
    return model;
}

void WidgetViewModel::Raise(const Channel& channel, const char* field) const {
    if (!channel) Missing(field);
    channel->Raise(Name());
}

void WidgetViewModel::Announce(const ShowHideModelChannel& channel, const ShowHideModelPtr& model,
                               const char* field) const {
    if (!channel) Missing(field);
    channel->Raise(model, Name());
}

void WidgetViewModel::Announce(const ButtonModelChannel& channel, const ButtonModelPtr& model, const char* field) const {
    if (!channel) Missing(field);
    channel->Raise(model, Name());
}

}  // namespace UI::MVVM::ViewModel
