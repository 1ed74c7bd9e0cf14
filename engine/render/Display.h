// The game's display: owns the Renderer and plugs it into the frame loop. It
// draws the scene's components by render order (the world below
// Game::kUiRenderOrder, then the UI), shows the frame in a window game, maps
// a window's finger events through the letterbox into input, and writes the
// config's screenshot at the end of the run. Added to a Game by
// InstallDisplay (engine/window/GameDisplay.h), together with the window.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Game.h"
#include "engine/render/Render.h"

namespace Engine {

class Display : public FrameSystem {
public:
    explicit Display(const GameConfig& config);
    ~Display() override;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Renderer& GetRenderer() { return *_renderer; }

    bool OnSdlEvent(const SDL_Event& ev) override;
    void DrawFrame(Scene* scene) override;
    void PresentFrame() override;
    bool Finish(Game& game) override;

private:
    std::unique_ptr<Renderer> _renderer;
    // The components drawn this frame, by render order then listing order
    // (kept, so drawing a frame does not allocate).
    struct RenderItem {
        int order;
        uint32_t listed;
        Component* component;
    };
    std::vector<RenderItem> _renderItems;
};

// The renderer of a game with a display (a logic_error names what is missing otherwise).
Renderer& GetRenderer(Game& game);
inline Renderer& GetRenderer() { return GetRenderer(Game::Current()); }

}  // namespace Engine
