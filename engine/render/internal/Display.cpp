/*
 * Carries a frame from the scene to the renderer: DrawFrame collects the components with a render
 * hook, sorts them and lets each draw itself, and PresentFrame shows the result. Finger events go
 * the other way, turned into reference pixels and delivered as input. Finish renders one more
 * frame when a screenshot is wanted.
 */
#include "engine/render/Display.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace Engine {

Display::Display(const GameConfig& config)
    : _renderer(std::make_unique<Renderer>(config.backend, config.title, config.windowWidth, config.windowHeight)) {
    _renderItems.reserve(512);  // room for a busy screen's drawers, so drawing never grows the list
}

Display::~Display() = default;

bool Display::OnSdlEvent(const SDL_Event& ev) {
    if (ev.type != SDL_FINGERDOWN && ev.type != SDL_FINGERUP && ev.type != SDL_FINGERMOTION) return false;
    InputEvent e;
    e.type = ev.type == SDL_FINGERDOWN ? InputEventType::FingerDown
             : ev.type == SDL_FINGERUP ? InputEventType::FingerUp
                                       : InputEventType::FingerMove;
    e.finger = static_cast<int64_t>(ev.tfinger.fingerId);
    Vec2 p = _renderer->NormalizedToReference(ev.tfinger.x, ev.tfinger.y);
    e.x = p.x;
    e.y = p.y;
    Input::Deliver(e);
    return true;
}

void Display::DrawFrame(Scene* scene) {
    if (!_renderer->Draws()) return;
    Camera* cam = Camera::Main();
    _renderer->SetCamera(cam);
    // The clear happens even without a scene or a camera, so the previous picture does not linger.
    _renderer->BeginFrame(cam ? cam->background : Color{24, 26, 33, 255});
    if (!scene) return;
    _renderItems.clear();
    for (auto* c : scene->WithHook(Component::Hook::Render)) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        // Components kept are numbered as they are listed: orders 5, -1, 5 get 0, 1, 2 and are
        // drawn as 1, 0, 2.
        int order = c->RenderOrder();
        if (order != Component::kNoRender)
            _renderItems.push_back({order, static_cast<uint32_t>(_renderItems.size()), c});
    }
    // Equal orders keep their listing order (a stable sort would take a buffer every frame).
    std::sort(_renderItems.begin(), _renderItems.end(), [](const RenderItem& a, const RenderItem& b) {
        return a.order != b.order ? a.order < b.order : a.listed < b.listed;
    });
    for (const RenderItem& item : _renderItems) {
        Component* c = item.component;
        // Ascending order matters to the renderer: the first order from 0 up ends its static
        // layer.
        _renderer->SetRenderOrder(item.order);
        SafeCall("OnRender", c, [&] { c->OnRender(*_renderer); });
    }
}

void Display::PresentFrame() { _renderer->Present(); }

bool Display::Finish(Game& game) {
    const std::string& path = game.Config().screenshotPath;
    // No path means no screenshot was asked for, which counts as success.
    if (path.empty()) return true;
    game.RenderFrame();
    if (!_renderer->SavePng(path)) return false;
    Log::Info("Saved screenshot \"{}\"", path);
    return true;
}

Renderer& GetRenderer(Game& game) {
    Display* display = game.FindSystem<Display>();
    if (!display) throw std::logic_error("this game has no display: InstallDisplay (engine/window/GameDisplay.h) adds it");
    return display->GetRenderer();
}

}  // namespace Engine
