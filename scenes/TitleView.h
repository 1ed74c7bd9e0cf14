// The loader's title screen: the game's name, the two wrestlers' colours and
// a loading bar that fills over the loader's wait.
#pragma once
#include "engine/render/Render.h"
#include "engine/core/Scene.h"

namespace Scenes {

class TitleView : public Engine::Component {
public:
    int64_t waitMs = 3000;

    void Start() override;
    int RenderOrder() const override { return 1000; }
    void OnRender(Engine::Renderer& r) override;

private:
    int64_t _startMs = 0;
};

}  // namespace Scenes
