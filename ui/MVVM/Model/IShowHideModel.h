// The show/hide model of one showable widget: two commands its owner sets once
// and two multicast completion callbacks.
//
// Each property is a get/set pair: the accessor returns the slot itself, so
//   model.ShowCommand() = [this] { ... };      sets the command
//   model.ShowCommand()();                     invokes it
//   model.ShowedCallback() += Engine::Bind(this, &Me::showed);
#pragma once
#include <functional>

#include "engine/core/Delegate.h"

namespace UI::MVVM::Model {

class IShowHideModel {
public:
    using Command = std::function<void()>;
    using Callback = Engine::Delegate<void()>;

    virtual ~IShowHideModel() = default;
    virtual Command& ShowCommand() = 0;
    virtual Command& HideCommand() = 0;
    virtual Callback& ShowedCallback() = 0;
    virtual Callback& HidedCallback() = 0;
};

}  // namespace UI::MVVM::Model
