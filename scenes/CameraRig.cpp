#include "scenes/CameraRig.h"

#include <cmath>

#include "arenas/Authoring/ArenaLook.h"
#include "engine/core/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIButton.h"
#include "foundation/Events/PrivateChannel.h"
#include "foundation/Events/Wire.h"
#include "scenes/ArenaLayers.h"
#include "scenes/AssetPaths.h"
#include "services/Camera/CameraViewLimit.h"
#include "wrestlers/MVVM/View/CharHeadView.h"

namespace Scenes {

using Core::Events::Wire;
using Engine::Color;
using Engine::Vec2;

namespace {

Color Mix(Color a, Color b, float t) {
    auto lerp = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};

// What each part of the backdrop is painted with.
enum class Tone { Mountains, Hills, Clouds, Ground };

// The colours of the arena on screen, so the backdrop always belongs to it:
// distant shapes lean towards its sky, near ones towards its floor.
class BackdropPalette : public Engine::Component {
public:
    Map::ArenaDefinition fallback;  // until the first arena shows

    const Map::ArenaDefinition& Arena() const { return _look ? *_look : fallback; }
    Color Of(Tone tone) const {
        const Map::ArenaDefinition& a = Arena();
        switch (tone) {
            case Tone::Mountains: return Mix(Mix(a.skyBottom, a.skyTop, 0.3f), kBlack, 0.14f);
            case Tone::Hills: return Mix(Mix(a.skyBottom, a.floorColor, 0.4f), kBlack, 0.25f);
            case Tone::Clouds: return Mix(Mix(a.skyBottom, a.skyTop, 0.5f), kWhite, 0.3f);
            case Tone::Ground: return Mix(a.floorColor, kBlack, 0.5f);
        }
        return a.skyBottom;
    }

    void Update() override {
        // A kept arena that was taken off the screen is switched off, not gone.
        if (_arena && _arena->ActiveInHierarchy()) return;
        Engine::SceneObject* arena = GetScene().FindWithTag("Arena");
        if (!arena) return;
        auto* view = arena->GetComponentInChildren<Map::ArenaBackdropView>();
        if (!view || !view->arena) return;
        _arena = arena;
        _look = view->arena;
    }

private:
    Engine::Ref<Engine::SceneObject> _arena;
    std::shared_ptr<const Map::ArenaDefinition> _look;  // kept after the arena goes, until the next one
};

// Hands the view limit the sides and the floor bottom of the arena on screen.
class ArenaViewBounds : public Engine::Component {
public:
    const BackdropPalette* palette = nullptr;
    Map::ArenaFrame frame;
    Services::CameraViewLimit* limit = nullptr;

    void Update() override {
        const Map::ArenaDefinition& a = palette->Arena();
        limit->_left = a.position.x - frame.wallInnerX;
        limit->_right = a.position.x + frame.wallInnerX;
        limit->_bottom = a.position.y + a.floorBottom;
    }
};

// Hands the view limit, each frame the camera follows a pair, both heads of
// that pair and the HOLD buttons on screen, so the fight stays in the middle
// of the view and no head goes under a button.
class HeadFraming : public Engine::Component {
public:
    const Services::CameraFollower* follower = nullptr;
    const Services::CameraManager* cameraManager = nullptr;
    Services::CameraViewLimit* limit = nullptr;

    void Awake() override { _heads.reserve(4); }
    void Update() override {
        Engine::SceneObject* pair = cameraManager->CurrentPair();
        if (!follower->IsFollowing() || !follower->_target.Get() || !pair || !pair->ActiveInHierarchy()) return;
        // Looked up each frame: a pair's parts are found in place, without keeping them past its life.
        _heads.clear();
        pair->GetComponentsInChildren(_heads);
        for (const auto* head : _heads) {
            const auto* circle = head->GetComponent<Engine::CircleCollider2D>();
            const auto* body = head->GetComponent<Engine::Rigidbody2D>();
            limit->Frame(head->GetTransform().Position().XY(), body ? body->Velocity() : Engine::Vec2{},
                         circle ? circle->radius : 0.0f);
        }
        for (const std::string* name : {&kBlueButton, &kRedButton}) {
            // A button is shown while it listens; it is a disc in its rectangle.
            const Engine::UIButton* button = Engine::UIInput::Get().FindButton(*name);
            if (!button || !button->Object().ActiveInHierarchy()) continue;
            const auto* rect = button->GetComponent<Engine::RectTransform>();
            if (!rect) continue;
            const Engine::Rect r = rect->ScreenRect();
            limit->Avoid({r.x + r.w / 2, r.y + r.h / 2}, std::min(r.w, r.h) / 2);
        }
    }

private:
    inline static const std::string kBlueButton = "BluePlayerButton", kRedButton = "RedPlayerButton";
    std::vector<Chars::MVVM::View::CharHeadView*> _heads;
};

// The sky beyond the arena's own: the same gradient, continued sideways and
// held at its end colours above and below, fixed in the world so it meets the
// arena's sky without a seam.
class BackdropSkyView : public Engine::Component {
public:
    static constexpr int kBands = 24;  // as the arena's sky
    static constexpr float kReach = 80.0f;
    const BackdropPalette* palette = nullptr;
    Map::ArenaFrame frame;

    int RenderOrder() const override { return -950; }
    void OnRender(Engine::Renderer& r) override {
        const Map::ArenaDefinition& a = palette->Arena();
        const float halfH = frame.viewSize * 1.5f, bottom = frame.viewCenter.y - halfH, top = frame.viewCenter.y + halfH;
        const float band = 2 * halfH / kBands, left = frame.viewCenter.x - kReach, right = frame.viewCenter.x + kReach;
        r.FillWorldPolygon({{left, bottom - kReach}, {right, bottom - kReach}, {right, bottom}, {left, bottom}},
                           a.skyBottom);
        r.FillWorldPolygon({{left, top}, {right, top}, {right, top + kReach}, {left, top + kReach}}, a.skyTop);
        for (int i = 0; i < kBands; ++i) {
            const float y0 = bottom + i * band, y1 = y0 + band + 0.01f;
            const float t = static_cast<float>(i) / (kBands - 1);
            r.FillWorldPolygon({{left, y0}, {right, y0}, {right, y1}, {left, y1}}, Mix(a.skyBottom, a.skyTop, t));
        }
    }
};

// The arena's side walls carried on above and below what the arena draws, so
// the view never looks past their ends: beyond the walls lies the landscape.
class BackdropWallsView : public Engine::Component {
public:
    static constexpr float kReach = 80.0f;
    Map::ArenaFrame frame;

    int RenderOrder() const override { return -110; }  // just behind the arena's own walls
    void OnRender(Engine::Renderer& r) override {
        const Color edge = Mix(frame.wallColor, kWhite, 0.25f);
        const float bottom = frame.viewCenter.y - kReach, top = frame.viewCenter.y + kReach;
        for (float side : {-1.0f, 1.0f}) {
            const float inner = side * frame.wallInnerX, outer = side * (frame.wallInnerX + frame.wallWidth * 4);
            r.FillWorldPolygon({{inner, bottom}, {outer, bottom}, {outer, top}, {inner, top}}, frame.wallColor);
            r.DrawWorldLine({inner, bottom}, {inner, top}, 0.08f, edge);
        }
    }
};

// One parallax layer: convex outlines around its own position. A layer with
// `outsideX` set shows only beyond |x| = outsideX in the world, so it can be
// drawn in front of the arena's sky without covering anything inside the walls.
class BackdropLayerView : public Engine::Component {
public:
    using Shape = std::vector<Vec2>;
    const BackdropPalette* palette = nullptr;
    Tone tone = Tone::Hills;
    int order = -900;
    float outsideX = 0;  // 0: everywhere
    std::vector<Shape> shapes;

    int RenderOrder() const override { return order; }
    void OnRender(Engine::Renderer& r) override {
        const Vec2 origin = GetTransform().Position().XY();
        const Color c = palette->Of(tone);
        for (const Shape& s : shapes) {
            _moved.clear();
            for (Vec2 p : s) _moved.push_back(p + origin);
            if (outsideX <= 0) {
                r.FillWorldPolygon(_moved, c);
                continue;
            }
            for (float side : {-1.0f, 1.0f}) {
                clip(side);
                if (_clipped.size() >= 3) r.FillWorldPolygon(_clipped, c);
            }
        }
    }

private:
    // Keeps the part of _moved where side * x >= outsideX (one edge of a
    // convex polygon clipped away: still convex).
    void clip(float side) {
        _clipped.clear();
        const size_t n = _moved.size();
        for (size_t i = 0; i < n; ++i) {
            const Vec2 a = _moved[i], b = _moved[(i + 1) % n];
            const float da = side * a.x - outsideX, db = side * b.x - outsideX;
            if (da >= 0) _clipped.push_back(a);
            if ((da >= 0) != (db >= 0)) {
                const float t = da / (da - db);
                _clipped.push_back(a + (b - a) * t);
            }
        }
    }

    std::vector<Vec2> _moved, _clipped;
};

// The layers reach well past any view the follower can take (sizes 4 to 10,
// the camera anywhere between the walls and up to a thrown wrestler), so no
// edge of them ever shows.
constexpr float kWide = 70.0f;
constexpr float kDeep = -45.0f;

BackdropLayerView::Shape Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }
BackdropLayerView::Shape Circle(float x, float y, float radius) {
    constexpr int kSides = 28;
    BackdropLayerView::Shape out;
    for (int i = 0; i < kSides; ++i) {
        const float a = 6.2831853f * i / kSides;
        out.push_back({x + radius * std::cos(a), y + radius * std::sin(a)});
    }
    return out;
}

// A deterministic wobble, so every scene draws the same skyline.
float Wobble(int i, float amount) { return amount * std::sin(i * 2.399963f + 0.7f); }

std::vector<BackdropLayerView::Shape> Mountains() {
    std::vector<BackdropLayerView::Shape> out{Box(-kWide, kDeep, kWide, 0.5f)};
    for (int i = -10; i <= 10; ++i) {
        const float x = i * 6.5f + Wobble(i, 1.5f), h = 4.5f + Wobble(i + 5, 2.0f), w = 5.0f + Wobble(i + 9, 1.2f);
        out.push_back({{x - w, 0.4f}, {x + w, 0.4f}, {x + 0.3f, h}, {x - 0.3f, h}});
    }
    return out;
}

std::vector<BackdropLayerView::Shape> Hills() {
    std::vector<BackdropLayerView::Shape> out{Box(-kWide, kDeep, kWide, -3.0f)};
    for (int i = -9; i <= 9; ++i) out.push_back(Circle(i * 7.5f + Wobble(i, 1.0f), -6.0f, 7.0f + Wobble(i + 3, 1.2f)));
    return out;
}

std::vector<BackdropLayerView::Shape> Clouds() {
    std::vector<BackdropLayerView::Shape> out;
    for (int i = -6; i <= 6; ++i) {
        const float x = i * 10.0f + Wobble(i, 3.0f), y = 10.5f + Wobble(i + 2, 1.5f), s = 1.0f + 0.3f * Wobble(i + 4, 1);
        out.push_back(Circle(x, y, 1.1f * s));
        out.push_back(Circle(x + 1.3f * s, y + 0.4f * s, 1.4f * s));
        out.push_back(Circle(x + 2.8f * s, y, 1.0f * s));
        out.push_back(Box(x, y - 0.9f * s, x + 2.8f * s, y));
    }
    return out;
}

// The earth below the arena: flush with the floors' lowest edge (y = -3), so
// it carries them on downwards, and low enough to hide no arena scenery.
std::vector<BackdropLayerView::Shape> Ground() {
    std::vector<BackdropLayerView::Shape> out{Box(-kWide, kDeep, kWide, -3.0f)};
    for (int i = -14; i <= 14; ++i) out.push_back(Circle(i * 4.0f + Wobble(i, 0.8f), -4.0f, 1.0f + Wobble(i + 1, 0.15f)));
    return out;
}

struct LayerSpec {
    const char* name;
    float z;  // the parallax factor is 1 - camera z / z: with the camera at -10, farther layers drift slower
    Tone tone;
    int order;     // in front of the arena's sky, behind its floor and walls
    bool outside;  // shown only beyond the walls, where the arena draws no scenery
    std::vector<BackdropLayerView::Shape> (*shapes)();
};

}  // namespace

CameraRig CameraRig::Build(Engine::Scene& scene, Engine::SceneObject* parent) {
    const Map::ArenaCatalog& catalog = ArenaLayers::Catalog();
    auto& db = Engine::AssetDatabase::Instance();
    CameraRig rig;

    rig.cameraObject = scene.CreateObject("Main Camera", parent);
    rig.cameraObject->transform.localPosition = kOffset;  // where the follower rests before any target
    rig.camera = rig.cameraObject->AddComponent<Engine::Camera>();
    rig.camera->orthographicSize = kMaxZoomOut;
    rig.follower = rig.cameraObject->AddComponent<Services::CameraFollower>();
    rig.follower->_offset = kOffset;
    rig.follower->_maxZoomOut = kMaxZoomOut;
    rig.follower->_minZoomIn = kMinZoomIn;
    // After the follower, so each late phase clamps the follower's move of that frame.
    rig.viewLimit = rig.cameraObject->AddComponent<Services::CameraViewLimit>();
    rig.viewLimit->_marginPixels = kViewMarginPixels;
    rig.viewLimit->_centralShare = kFramedShare;
    rig.viewLimit->_maxSize = kMaxZoomOut;
    rig.viewLimit->_minSize = kMinZoomIn;
    rig.viewLimit->_clearancePixels = kButtonClearancePixels;
    rig.viewLimit->_easeRate = kFramingEaseRate;
    rig.viewLimit->_maxShiftSpeed = kFramingShiftSpeed;
    rig.viewLimit->_maxZoomSpeed = kFramingZoomSpeed;
    rig.viewLimit->_lookAheadSeconds = kFramingLookAheadSeconds;
    rig.cameraManager = rig.cameraObject->AddComponent<Services::CameraManager>();
    auto* framing = rig.cameraObject->AddComponent<HeadFraming>();
    framing->follower = rig.follower;
    framing->cameraManager = rig.cameraManager;
    framing->limit = rig.viewLimit;

    rig.backdrop = scene.CreateObject("Backdrop", parent);
    auto* palette = rig.backdrop->AddComponent<BackdropPalette>();
    if (!catalog.arenas.empty()) palette->fallback = catalog.arenas.front();
    auto* sky = rig.backdrop->AddComponent<BackdropSkyView>();
    sky->palette = palette;
    sky->frame = catalog.frame;
    rig.backdrop->AddComponent<BackdropWallsView>()->frame = catalog.frame;
    auto* bounds = rig.backdrop->AddComponent<ArenaViewBounds>();
    bounds->palette = palette;
    bounds->frame = catalog.frame;
    bounds->limit = rig.viewLimit;

    rig.parallax = scene.CreateObject("ParallaxManager", parent)->AddComponent<Services::ParallaxManager>();
    std::vector<Engine::Ref<Engine::Transform>>* lists[] = {&rig.parallax->_deptTrs0, &rig.parallax->_deptTrs1,
                                                           &rig.parallax->_deptTrs2, &rig.parallax->_deptTrs3};
    const LayerSpec layers[] = {
        {"Far Mountains", -200.0f, Tone::Mountains, -400, true, Mountains},
        {"Hills", -50.0f, Tone::Hills, -350, true, Hills},
        {"Clouds", -30.0f, Tone::Clouds, -300, false, Clouds},
        {"Ground", -12.5f, Tone::Ground, -250, false, Ground},
    };
    for (size_t i = 0; i < std::size(layers); ++i) {
        Engine::SceneObject* layer = scene.CreateObject(layers[i].name, rig.backdrop);
        layer->transform.localPosition = {0, 0, layers[i].z};
        auto* view = layer->AddComponent<BackdropLayerView>();
        view->palette = palette;
        view->tone = layers[i].tone;
        view->order = layers[i].order;
        if (layers[i].outside) view->outsideX = catalog.frame.wallInnerX + catalog.frame.wallWidth * 4;
        view->shapes = layers[i].shapes();
        lists[i]->push_back(&layer->transform);
    }

    rig.getCameraGE = Core::Events::PrivateChannel("CameraRig/getCameraGE");
    rig.passCameraTrsGE = Core::Events::PrivateChannel<Core::Events::TransformGameEvent>("CameraRig/passCameraTrsGE");
    rig.resetCamGE = Core::Events::PrivateChannel("CameraRig/resetCamGE");
    rig.passCharsToCameraGE = Core::Events::PrivateChannel<Core::Events::TransformGameEvent>(
        "CameraRig/passCharsToCameraGE");
    rig.startCamFollowGE = Core::Events::PrivateChannel("CameraRig/startCamFollowGE");
    rig.passCharsGE = db.GetOrCreate<Core::Events::SceneObjectGameEvent>(AssetPaths::kPassCharsGE);
    rig.parallax->_getCameraGE = rig.getCameraGE;
    rig.follower->_passCameraTrsGE = rig.passCameraTrsGE;

    using Services::CameraFollower;
    Wire(rig.getCameraGE).To(rig.follower, &CameraFollower::GetCameraCallback);
    Wire(rig.passCameraTrsGE).To(rig.parallax, &Services::ParallaxManager::CameraObjTransformCallback);
    Wire(rig.resetCamGE).To(rig.follower, &CameraFollower::ResetAndStopCallback);
    Wire(rig.passCharsToCameraGE).To(rig.follower, &CameraFollower::TargetTransformCallback);
    Wire(rig.startCamFollowGE).To(rig.follower, &CameraFollower::StartCallback);
    Wire(rig.passCharsGE).To(rig.cameraManager, &Services::CameraManager::CharsGOCallbck);
    return rig;
}

}  // namespace Scenes
