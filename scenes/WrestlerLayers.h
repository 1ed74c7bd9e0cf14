// The wrestler layers of a scene: the pair view model (CharsViewModel) and
// the wrestlers' meta layer (CharsMetaView, CharsMetaViewModel), wired to each
// other and to the pair-wide channels every wrestler pair template hears.
#pragma once
#include <memory>

#include "engine/core/Scene.h"
#include "foundation/Variables/IntVariable.h"
#include "wrestlers/MVVM/ViewModel/CharsViewModel.h"
#include "wrestlers/MetaMVVM/Model/ICharsModel.h"
#include "wrestlers/MetaMVVM/View/CharsMetaView.h"
#include "wrestlers/MetaMVVM/ViewModel/CharsMetaViewModel.h"

namespace Scenes {

struct WrestlerLayers {
    Chars::MVVM::ViewModel::CharsViewModel* viewModel = nullptr;
    Chars::MetaMVVM::View::CharsMetaView* metaView = nullptr;
    Chars::MetaMVVM::ViewModel::CharsMetaViewModel* metaViewModel = nullptr;
    // Announces the wrestlers' meta model to the match flow.
    std::shared_ptr<ScriptableObjects::Events::GenericCharsMetaModelT0GameEvent> metaModelInitedGE;
    // The index of the arena in use; the round set-up writes it.
    std::shared_ptr<Core::Variables::IntVariable> activeMapIndex;

    // Also registers the two wrestler pair templates (once per process).
    static WrestlerLayers Build(Engine::Scene& scene, Engine::SceneObject* parent = nullptr);
};

}  // namespace Scenes
