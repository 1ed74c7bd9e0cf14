// The layers of the "Game" scene and the services the flows talk to.
#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "platform/Review/DesktopReviewService.h"
#include "scenes/Game/GameParts.h"
#include "services/Input/MenuQuitPrompt.h"
#include "ui/Authoring/GuideLook.h"

namespace Scenes {

namespace {

// A screen's objects start switched off: a screen announces its model when
// its group is switched on, and a group that is already on announces nothing,
// so every state that waits for a model gets a fresh one.
Core::MVVMInitializer* GroupFor(Engine::SceneObject* holder, const std::string& name,
                                const UI::MetaMVVM::Authoring::BuiltScreen& screen) {
    // The group sits on an object of its own under the holder, named after the screen: "TOS" gives
    // "TOSGroup".
    auto* group = holder->GetScene().CreateObject(name + "Group", holder)->AddComponent<Core::MVVMInitializer>();
    auto add = [](Core::MVVMInitializer::ObjectList& list, const std::vector<Engine::SceneObject*>& objects) {
        for (auto* o : objects) {
            // Switches the object off before listing it, so the group starts with nothing active
            // and switching it on later is a real change.
            o->SetActive(false);
            list.emplace_back(o);
        }
    };
    add(group->_metaViewModels, screen.metaViewModels);
    add(group->_metaViews, screen.metaViews);
    add(group->_views, screen.views);
    add(group->_viewModels, screen.viewModels);
    return group;
}

// A meta layer that starts on (it announces its model when the scene starts)
// and is switched off and on again with the match screens, so every match
// announces a fresh model of it.
Core::MVVMInitializer* MetaLayerGroup(Engine::SceneObject* holder, const std::string& name,
                                      Engine::SceneObject& metaView, Engine::SceneObject& metaViewModel) {
    auto* group = holder->GetScene().CreateObject(name + "Group", holder)->AddComponent<Core::MVVMInitializer>();
    group->_metaViews.emplace_back(&metaView);
    group->_metaViewModels.emplace_back(&metaViewModel);
    return group;
}

template <class T>
std::shared_ptr<T> Asset(const std::string& path) {
    return Engine::AssetDatabase::Instance().GetOrCreate<T>(path);
}

}  // namespace

// Looks the names up in the order given and keeps duplicates; an empty list gives an empty vector.
// An unknown name throws while the scene is being wired, instead of leaving a null group for a
// state to meet during play. "Loading" counts as unknown, because BuildGameLayers does not
// register it.
std::vector<Core::MVVMInitializer*> GameParts::Groups(std::initializer_list<const char*> screenNames) const {
    std::vector<Core::MVVMInitializer*> out;
    for (const char* name : screenNames) {
        auto it = groups.find(name);
        if (it == groups.end()) throw Engine::NullReferenceError(std::string("no screen group \"") + name + "\"");
        out.push_back(it->second);
    }
    return out;
}

void BuildGameLayers(GameParts& parts) {
    Engine::Scene& scene = parts.scene;
    parts.camera = CameraRig::Build(scene);
    parts.arenas = ArenaLayers::Build(scene);
    parts.wrestlers = WrestlerLayers::Build(scene);
    parts.screens = ScreenLayers::Build(scene);

    // Screen groups. The loader's screen is not used here and stays off.
    auto* groups = scene.CreateObject("ScreenGroups");
    for (auto& [name, screen] : parts.screens.screens) {
        Core::MVVMInitializer* group = GroupFor(groups, name, screen);
        if (name != "Loading") parts.groups[name] = group;
    }
    parts.groups["Map"] =
        MetaLayerGroup(groups, "Map", parts.arenas.metaView->Object(), parts.arenas.metaViewModel->Object());
    parts.groups["Chars"] =
        MetaLayerGroup(groups, "Chars", parts.wrestlers.metaView->Object(), parts.wrestlers.metaViewModel->Object());

    // Shared values and channels (data assets of the scene).
    parts.gameType = Asset<Core::Variables::IntVariable>("Match/GameType");
    parts.blueScore = Asset<Core::Variables::IntVariable>("Match/BlueScore");
    parts.redScore = Asset<Core::Variables::IntVariable>("Match/RedScore");
    parts.blackScore = Asset<Core::Variables::IntVariable>("Match/BlackScore");
    parts.isGamePlay = Asset<Core::Variables::BoolVariable>("Match/IsGamePlay");
    parts.gameType->Value = 0;
    parts.blueScore->Value = parts.redScore->Value = parts.blackScore->Value = 0;
    parts.isGamePlay->Value = false;
    using Core::Events::GameEvent;
    parts.uiIsClickable = Asset<GameEvent>("UI/UIIsClickable");
    parts.uiIsNotClickable = Asset<GameEvent>("UI/UIIsNotClickable");
    parts.showMainMenuGE = Asset<GameEvent>("Flow/ShowMainMenu");
    parts.enableAdsGE = Asset<GameEvent>("Ads/Enable");
    parts.startSecondAdsGE = Asset<GameEvent>("Ads/StartSecond");
    parts.startOnePlayerGame = Asset<GameEvent>("Flow/StartOnePlayerGame");
    parts.startTwoPlayersGame = Asset<GameEvent>("Flow/StartTwoPlayersGame");
    parts.showRateusGE = Asset<GameEvent>("Flow/ShowRateus");
    parts.rateusDoneGE = Asset<GameEvent>("Flow/RateusDone");
    parts.prepareRateusGE = Asset<GameEvent>("Flow/PrepareRateus");
    parts.showMainGE = Asset<GameEvent>("Flow/ShowMain");
    parts.showInterstitialGE = Asset<GameEvent>("Ads/ShowInterstitial");
    parts.startTuningGE = Asset<GameEvent>("Tuning/Start");
    parts.pauseBotGE = Asset<GameEvent>("Bot/Pause");
    parts.resumeBotGE = Asset<GameEvent>("Bot/Resume");
    parts.resetBotGE = Asset<GameEvent>("Bot/Reset");

    auto* services = parts.services = scene.CreateObject("Services");
    parts.dispatcher = scene.CreateObject("MainThreadDispatcher", services)->AddComponent<Core::MainThreadDispatcher>();
    parts.uiSwitch = scene.CreateObject("UICameraManager", services)->AddComponent<Services::UICameraManager>();
    parts.connector =
        scene.CreateObject("CharsButtonConnectorManager", services)->AddComponent<Services::CharsButtonConnectorManager>();
    parts.bot = scene.CreateObject("BotManager", services)->AddComponent<Logic::BotManager::BotManager>();
#ifndef __EMSCRIPTEN__
    {
        // The desktop's way out: Escape on the main menu asks first.
        const auto& guide = UI::Authoring::GuideLook::Get();
        auto* quit = scene.CreateObject("MenuQuitPrompt", services)->AddComponent<Services::MenuQuitPrompt>();
        quit->title = guide.quitTitle;
        quit->yes = guide.quitYes;
        quit->no = guide.quitNo;
    }
#endif
    parts.reviewService = std::make_shared<Platform::DesktopReviewService>(&scene);
}

}  // namespace Scenes
