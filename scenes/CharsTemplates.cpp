#include "scenes/CharsTemplates.h"

#include <memory>

#include "engine/core/Assets.h"
#include "foundation/Events/PrivateChannel.h"
#include "foundation/Types/CharType.h"
#include "scenes/AssetPaths.h"
#include "ui/Authoring/GuideLook.h"
#include "ui/View/GuideViews.h"
#include "foundation/Events/Wire.h"
#include "wrestlers/MVVM/Model/ICharModel.h"
#include "wrestlers/MVVM/View/CharsView.h"
#include "wrestlers/MVVM/ViewModel/CharViewModel.h"
#include "wrestlers/MVVM/ViewModel/CharsViewModel.h"
#include "wrestlers/Rig/RigBuilder.h"

namespace Scenes {

using Core::Events::Wire;

using Chars::MVVM::View::CharsView;
using Chars::MVVM::ViewModel::CharViewModel;
using Core::Events::GameEvent;

namespace {

// One wrestler: the rig, and its view model with the wrestler's own channels.
//
//   Raised by                  Channel                       Heard by
//   CharViewModel              _open/_closeUpperLegViewGE    CharUpperLegView.OnCharOpen/CloseJointCallback
//   CharViewModel              _open/_closeLowerLegViewGE    CharLowerLegView.OnCharOpen/CloseJointCallback
//   CharViewModel              _releaseCharArmViewGE         CharArmView.OnReleaseCharArmCallback
//   CharsViewModel (scene)     _lockCharsGE / _unlockCharsGE CharView.LockCharCallback / UnlockCharCallback
//   CharHeadView               _smashedGE (side's asset)     CharViewModel.OnHeadSmashedGroundViewCallback
//   CharBodyView               _touchGroundGE (side's asset) (the audio hub only)
//   CharLowerLegView           _onGroundTouchGE (side's)     CharViewModel.OnLowerLegTouchGroundViewCallback
//   CharLowerLegView           _onGroundUnTouchGE            CharViewModel.OnLowerLegUnTouchGroundViewCallback
CharViewModel* BuildWrestler(Engine::Scene& scene, Engine::SceneObject* pair, CharType colour, Chars::Rig::Side side) {
    using Chars::Rig::RigBuilder;
    auto& db = Engine::AssetDatabase::Instance();
    Chars::Rig::WrestlerRig rig = RigBuilder::BuildWrestler(scene, pair, colour, side, RigBuilder::Offset(side));
    // The ground reports are the side's shared assets, so the audio hub hears
    // every pair without knowing it; only one pair is in play at a time.
    const bool right = side == Chars::Rig::Side::Right;
    rig.headView->_smashedGE =
        db.GetOrCreate<GameEvent>(right ? AssetPaths::kRightHeadSmashedGE : AssetPaths::kLeftHeadSmashedGE);
    rig.bodyView->_touchGroundGE =
        db.GetOrCreate<GameEvent>(right ? AssetPaths::kRightBodyTouchGroundGE : AssetPaths::kLeftBodyTouchGroundGE);
    rig.lowerLegView->_onGroundTouchGE = db.GetOrCreate<GameEvent>(
        right ? AssetPaths::kRightLowerLegTouchGroundGE : AssetPaths::kLeftLowerLegTouchGroundGE);
    if (colour == CharType::Blue) {
        // Which wrestler is yours, in a one-player match's first round.
        const auto& guide = UI::Authoring::GuideLook::Get();
        auto* marker = rig.head->AddComponent<UI::View::PlayerMarker>();
        marker->text = guide.you;
        marker->color = guide.youColor;
        marker->plate = guide.youPlate;
        marker->fontSize = guide.youSize;
    }
    auto* vm = rig.root->AddComponent<CharViewModel>();
    vm->_openUpperLegViewGE = Core::Events::PrivateChannel<GameEvent>(*vm, "_openUpperLegViewGE");
    vm->_closeUpperLegViewGE = Core::Events::PrivateChannel<GameEvent>(*vm, "_closeUpperLegViewGE");
    vm->_openLowerLegViewGE = Core::Events::PrivateChannel<GameEvent>(*vm, "_openLowerLegViewGE");
    vm->_closeLowerLegViewGE = Core::Events::PrivateChannel<GameEvent>(*vm, "_closeLowerLegViewGE");
    vm->_releaseCharArmViewGE = Core::Events::PrivateChannel<GameEvent>(*vm, "_releaseCharArmViewGE");
    vm->_modelInitedGE = Core::Events::PrivateChannel<ScriptableObjects::Events::GenericCharModelT0GameEvent>(
        *vm, "_modelInitedGE");
    RigBuilder::ListenCommands(rig, vm->_openUpperLegViewGE, vm->_closeUpperLegViewGE, vm->_openLowerLegViewGE,
                               vm->_closeLowerLegViewGE, vm->_releaseCharArmViewGE);
    RigBuilder::ListenLock(rig, db.GetOrCreate<GameEvent>(AssetPaths::kLockCharsGE),
                           db.GetOrCreate<GameEvent>(AssetPaths::kUnlockCharsGE));
    Wire(rig.headView->_smashedGE).To(vm, &CharViewModel::OnHeadSmashedGroundViewCallback);
    Wire(rig.lowerLegView->_onGroundTouchGE).To(vm, &CharViewModel::OnLowerLegTouchGroundViewCallback);
    Wire(rig.lowerLegView->_onGroundUnTouchGE).To(vm, &CharViewModel::OnLowerLegUnTouchGroundViewCallback);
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

    // The physics solves the bodies in the order they were made, and two
    // mirrored wrestlers do not play quite alike because of it. Making the
    // left wrestler first keeps the mirrored strategy pairs closest to even
    // on level ground (measured with the skill table), so it is built first.
    CharViewModel* other = BuildWrestler(scene, pair, left, Chars::Rig::Side::Left);
    CharViewModel* blue = BuildWrestler(scene, pair, CharType::Blue, Chars::Rig::Side::Right);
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
