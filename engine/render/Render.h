// Drawing: an orthographic camera for the world, a canvas of reference pixels
// for the UI, filled shapes and DejaVu text, on one of three backends.
//
//   Window     an SDL2 window (letterboxed to the reference size)
//   Offscreen  the engine's span rasterizer on a memory surface; SavePng writes it out
//   None       draws nothing (pure headless)
//
// Offscreen, whatever is drawn at negative render orders (the backdrop and the
// arena) is the frame's static layer: it is recorded, and when it is the same
// as in the frame before, the pixels kept from then are copied instead of
// drawing it again (see StaticLayer).
#pragma once
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Game.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace Engine {

enum class TextAlign { Left, Center, Right };

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size, reference pixels
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

class Camera;
class SoftwareRaster;
class StaticLayer;
class TextCache;
struct DrawCommand;

// One text blend of the offscreen renderer, as a probe hears it: the 8-bit
// coverage mask (maskW x maskH, rows packed) stretched over w x h pixels
// with its top-left at (x, y). A backing is a text's shadow or outline,
// drawn before the text itself.
struct DrawnText {
    const std::string* text = nullptr;
    Color color;
    bool backing = false;
    int x = 0, y = 0, w = 0, h = 0;
    const uint8_t* mask = nullptr;  // valid only during the call
    int maskW = 0, maskH = 0;
};

// Hears every text the offscreen renderer blends (a legibility check that
// needs to know where each text landed); told when a frame begins.
class TextProbe {
public:
    virtual ~TextProbe() = default;
    virtual void FrameBegun() {}
    virtual void Drawn(const DrawnText& text) = 0;
};

class Renderer {
public:
    static constexpr int kReferenceWidth = 1280;
    static constexpr int kReferenceHeight = 720;
    // Render orders below this one make up the static layer.
    static constexpr int kFirstDynamicOrder = 0;

    // Throws std::runtime_error when the backend or the font cannot be set up.
    Renderer(RenderBackend backend, const std::string& windowTitle, int windowWidth, int windowHeight);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderBackend Backend() const { return _backend; }
    bool Draws() const { return _renderer != nullptr || _raster != nullptr; }
    int Width() const { return kReferenceWidth; }
    int Height() const { return kReferenceHeight; }

    void BeginFrame(Color clear);
    // The render order of what is drawn next (the frame loop sets it per component).
    void SetRenderOrder(int order);
    void Present();
    // Writes the current frame as PNG; returns false and logs on failure.
    bool SavePng(const std::string& path);
    // Window pixels -> reference coordinates (letterbox aware).
    Vec2 WindowToReference(float wx, float wy) const;
    Vec2 NormalizedToReference(float nx, float ny) const;  // touch positions as SDL reports them
    SDL_Window* Window() const { return _window; }          // null unless the Window backend

    // Screen space (reference pixels, y down).
    void FillRect(const Rect& r, Color c);
    void FillRoundedRect(const Rect& r, float radius, Color c);
    // The shape in `fill` inside a border `thickness` wide in `edge`; every
    // pixel is drawn once, so a translucent fill does not show the border through.
    void FillRoundedRectWithBorder(const Rect& r, float radius, float thickness, Color edge, Color fill);
    void FillCircleWithBorder(Vec2 center, float radius, float thickness, Color edge, Color fill);
    void DrawRectOutline(const Rect& r, float thickness, Color c);
    void FillCircle(Vec2 center, float radius, Color c);
    // Convex, any winding. A braced list of points is read in place.
    void FillPolygon(std::span<const Vec2> points, Color c);
    void FillPolygon(std::initializer_list<Vec2> points, Color c) { FillPolygon({points.begin(), points.size()}, c); }
    void DrawLine(Vec2 a, Vec2 b, float thickness, Color c);
    // `backing`: a shadow or outline behind a text (only a probe tells them apart).
    void DrawText(const std::string& text, Vec2 anchor, float pixelSize, Color c, TextAlign align = TextAlign::Center,
                  bool bold = false, bool backing = false);
    Vec2 MeasureText(const std::string& text, float pixelSize, bool bold = false);

    // World space through the current camera (y up, units of the camera size).
    void SetCamera(const Camera* camera) { _camera = camera; }
    Vec2 WorldToScreen(Vec2 world) const;
    float WorldToPixels(float worldLength) const;
    void FillWorldPolygon(std::span<const Vec2> worldPoints, Color c);
    void FillWorldPolygon(std::initializer_list<Vec2> worldPoints, Color c) {
        FillWorldPolygon({worldPoints.begin(), worldPoints.size()}, c);
    }
    void FillWorldCircle(Vec2 center, float radius, Color c);
    void DrawWorldLine(Vec2 a, Vec2 b, float worldThickness, Color c);

    // The font files, checked at start; a missing file is a clear error.
    static std::string FontPath(bool bold);

    // Offscreen: the probe told of every text blend (null: none), and the
    // frame's pixels (ARGB, Width() x Height(), `pitch` pixels a row; null
    // on the other backends).
    void SetTextProbe(TextProbe* probe) { _probe = probe; }
    const uint32_t* FramePixels(int& pitch);

    // How often the static layer was copied from its cache, and drawn.
    int StaticLayerHits() const;
    int StaticLayerDraws() const;

private:
    void Draw(const DrawCommand& command, const Vec2* points);
    void DrawOnWindow(const DrawCommand& command, const Vec2* points);
    void ResolveStaticLayer();
    bool EncodeFrame(std::vector<unsigned char>& png, std::string& error);

    RenderBackend _backend;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    std::unique_ptr<TextCache> _text;
    std::unique_ptr<SoftwareRaster> _raster;     // Offscreen only
    std::unique_ptr<StaticLayer> _staticLayer;  // Offscreen only
    std::vector<Vec2> _scratch;                  // screen points of the shape being drawn
    std::vector<SDL_Vertex> _vertices;           // Window only: the triangles of the shape
    const Camera* _camera = nullptr;
    TextProbe* _probe = nullptr;
    int64_t _frame = 0;  // frames begun, for the text cache
};

// Orthographic camera: size is half the view height in world units; the view
// is centred on the object's position. The first enabled camera is the main one.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color background{40, 44, 52, 255};
    // Added to the position only where the view is drawn (world units): the
    // picture moves (a shake) while the camera and whatever follows or reads
    // its transform stay where they are.
    Vec2 viewOffset{0, 0};

    static Camera* Main();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
