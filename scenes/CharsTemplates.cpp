#include "scenes/CharsTemplates.h"

#include <memory>
#include <string>

#include "engine/Assets.h"
#include "foundation/Types/CharType.h"
#include "scenes/AssetPaths.h"
#include "scenes/Wiring.h"
#include "wrestlers/MVVM/View/CharsView.h"
#include "wrestlers/MVVM/ViewModel/CharViewModel.h"
#include "wrestlers/MVVM/ViewModel/CharsViewModel.h"

namespace Scenes {

using Chars::MVVM::View::CharsView;
using Chars::MVVM::ViewModel::CharViewModel;
using Core::Events::GameEvent;

namespace {

// One wrestler: its view model with the wrestler's own channel assets.
CharViewModel* BuildWrestler(Engine::Scene& scene, Engine::SceneObject* pair, CharType colour, bool right) {
    Engine::SceneObject* root = scene.CreateObject(std::string(ToString(colour)) + "Char", pair);
    root->transform.localPosition = {right ? CharsTemplates::kHalfSpacing : -CharsTemplates::kHalfSpacing, 0, 0};
    auto* vm = root->AddComponent<CharViewModel>();
    vm->_openUpperLegViewGE = std::make_shared<GameEvent>();
    vm->_closeUpperLegViewGE = std::make_shared<GameEvent>();
    vm->_openLowerLegViewGE = std::make_shared<GameEvent>();
    vm->_closeLowerLegViewGE = std::make_shared<GameEvent>();
    vm->_releaseCharArmViewGE = std::make_shared<GameEvent>();
    vm->_modelInitedGE = std::make_shared<ScriptableObjects::Events::GenericCharModelT0GameEvent>();
    return vm;
}

//   Raised by                      Channel                         Heard by
//   left CharViewModel             _modelInitedGE                  CharsView.LeftCharModelCallback
//   right CharViewModel            _modelInitedGE                  CharsView.RightCharModelCallback
//   CharsViewModel (scene)         _startupCharViewsGE             CharsView.StartupCharsViewCallback
//   CharsViewModel                 _releaseCharsGE                 CharsView.ReleaseCharsCallback
//   CharsViewModel                 _open/_closeLeftCharLegGE       CharsView.Open/CloseLeftCharLegCallback
//   CharsViewModel                 _open/_closeRightCharLegGE      CharsView.Open/CloseRightCharLegCallback
Engine::SceneObject* BuildPair(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, CharType left) {
    auto& db = Engine::AssetDatabase::Instance();
    Engine::SceneObject* pair = scene.CreateObject(name, parent);
    pair->tag = "Player";
    auto* view = pair->AddComponent<CharsView>();
    view->_passGOGE = db.GetOrCreate<Core::Events::SceneObjectGameEvent>(AssetPaths::kPassCharsGE);
    view->_leftScoresGE = db.GetOrCreate<GameEvent>(AssetPaths::kLeftScoresGE);
    view->_rightScoresGE = db.GetOrCreate<GameEvent>(AssetPaths::kRightScoresGE);

    CharViewModel* blue = BuildWrestler(scene, pair, CharType::Blue, true);
    CharViewModel* other = BuildWrestler(scene, pair, left, false);
    Wire(other->_modelInitedGE).To(view, &CharsView::LeftCharModelCallback);
    Wire(blue->_modelInitedGE).To(view, &CharsView::RightCharModelCallback);
    Wire(db.GetOrCreate<GameEvent>(AssetPaths::kStartupCharViewsGE)).To(view, &CharsView::StartupCharsViewCallback);
    Wire(db.GetOrCreate<GameEvent>(AssetPaths::kReleaseCharsGE)).To(view, &CharsView::ReleaseCharsCallback);
    Wire(db.GetOrCreate<GameEvent>(AssetPaths::kOpenLeftCharLegGE)).To(view, &CharsView::OpenLeftCharLegCallback);
    Wire(db.GetOrCreate<GameEvent>(AssetPaths::kCloseLeftCharLegGE)).To(view, &CharsView::CloseLeftCharLegCallback);
    Wire(db.GetOrCreate<GameEvent>(AssetPaths::kOpenRightCharLegGE)).To(view, &CharsView::OpenRightCharLegCallback);
    Wire(db.GetOrCreate<GameEvent>(AssetPaths::kCloseRightCharLegGE)).To(view, &CharsView::CloseRightCharLegCallback);
    return pair;
}

}  // namespace

void CharsTemplates::Register() {
    auto& db = Engine::AssetDatabase::Instance();
    db.RegisterTemplate(Chars::MVVM::ViewModel::CharsViewModel::kOnePlayerCharsAddress,
                        [](Engine::Scene& scene, Engine::SceneObject* parent) {
                            return BuildPair(scene, parent, "BlueBlackCharsView", CharType::Black);
                        });
    db.RegisterTemplate(Chars::MVVM::ViewModel::CharsViewModel::kTwoPlayersCharsAddress,
                        [](Engine::Scene& scene, Engine::SceneObject* parent) {
                            return BuildPair(scene, parent, "BlueRedCharsView", CharType::Red);
                        });
}

}  // namespace Scenes
