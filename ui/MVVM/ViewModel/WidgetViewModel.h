// Shared helpers of the widget view models: models whose commands raise the
// view model's command channels, announcements, and forwarding to callbacks.
// Every raise passes the scene object's name as the sender; a channel the
// scene left unset is a NullReferenceError naming the view model and field.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "foundation/Events/GameEvent.h"
#include "ui/MVVM/Model/ButtonModel.h"
#include "ui/MVVM/Model/IButtonModel.h"
#include "ui/MVVM/Model/IShowHideModel.h"
#include "ui/MVVM/Model/ShowHideModel.h"

namespace UI::MVVM::ViewModel {

class WidgetViewModel : public Engine::Component {
public:
    using Channel = std::shared_ptr<Core::Events::GameEvent>;
    using ShowHideModelChannel = std::shared_ptr<ScriptableObjects::Events::GenericShowHideModelT0GameEvent>;
    using ButtonModelChannel = std::shared_ptr<ScriptableObjects::Events::GenericClickableModelT0GameEvent>;
    using ShowHideModelPtr = std::shared_ptr<UI::MVVM::Model::IShowHideModel>;
    using ButtonModelPtr = std::shared_ptr<UI::MVVM::Model::IButtonModel>;

protected:
    // A show/hide model whose commands raise the channels in these fields (read
    // when the command runs); a null field means no command.
    ShowHideModelPtr MakeShowHideModel(const Channel* show, const char* showField, const Channel* hide,
                                       const char* hideField);
    static ButtonModelPtr MakeButtonModel() { return std::make_shared<UI::MVVM::Model::ButtonModel>(); }

    void Raise(const Channel& channel, const char* field) const;
    void Announce(const ShowHideModelChannel& channel, const ShowHideModelPtr& model, const char* field) const;
    void Announce(const ButtonModelChannel& channel, const ButtonModelPtr& model, const char* field) const;

private:
    [[noreturn]] void Missing(const char* field) const;
};

}  // namespace UI::MVVM::ViewModel
