/*
 * Turns shape and text calls into pixels, either in memory with the software rasterizer or in an
 * SDL window. The fill methods drop what cannot be seen, build a DrawCommand and pass it to Draw,
 * which records it, rasterizes it or sends it to the window; the world methods first map their
 * points through the camera. BeginFrame starts the static layer, and the first render order from 0
 * up, text, Present or read of the pixels resolves it. Without a backend that draws, the drawing
 * calls return early.
 */
#include "engine/render/Render.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/RenderPng.h"
#include "engine/render/internal/RenderRaster.h"
#include "engine/render/internal/RenderStatic.h"
#include "engine/render/internal/RenderText.h"

#ifndef GF_FONT_PATH
#define GF_FONT_PATH "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif
#ifndef GF_FONT_BOLD_PATH
#define GF_FONT_BOLD_PATH "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif

namespace Engine {

namespace {
// Enabled cameras in the order they were enabled, not owned. When the front one is disabled, the
// next becomes the main camera.
std::vector<Camera*> g_cameras;
}  // namespace

std::string Renderer::FontPath(bool bold) {
    // The environment wins over the path built in; a variable set to an empty string counts as
    // unset.
    const char* env = std::getenv(bold ? "GRAPPLE_FIESTA_FONT_BOLD" : "GRAPPLE_FIESTA_FONT");
    if (env && *env) return env;
    return bold ? GF_FONT_BOLD_PATH : GF_FONT_PATH;
}

Renderer::Renderer(RenderBackend backend, const std::string& windowTitle, int windowWidth, int windowHeight)
    : _backend(backend) {
    // Text cache, raster and SDL renderer all stay null here, which is what makes Draws() false.
    if (backend == RenderBackend::None) return;
    for (bool bold : {false, true}) {
        std::string path = FontPath(bold);
        if (!std::filesystem::exists(path))
            throw std::runtime_error("font file \"" + path +
                                     "\" not found: install fonts-dejavu-core or set GRAPPLE_FIESTA_FONT");
    }
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init failed: ") + TTF_GetError());
    _text = std::make_unique<TextCache>(FontPath(false), FontPath(true));

    if (backend == RenderBackend::Window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        _window = SDL_CreateWindow(windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                   windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Falls back to software rendering where no accelerated renderer with vsync can be had.
        if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        if (!_renderer) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
        // SDL reads this hint when a texture is created, so it is set before there are any.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // From here on SDL takes coordinates in reference pixels and does the scaling and the
        // letterbox bars itself.
        SDL_RenderSetLogicalSize(_renderer, kReferenceWidth, kReferenceHeight);
    } else {
        // A plain memory surface needs no video subsystem, so this backend runs on a machine
        // without a display.
        _surface = SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!_surface) throw std::runtime_error(std::string("cannot create an offscreen surface: ") + SDL_GetError());
        // The raster draws straight into the surface's memory, which the surface keeps owning. SDL
        // gives the pitch in bytes and the raster takes it in pixels of 4 bytes: 5120 becomes
        // 1280.
        _raster = std::make_unique<SoftwareRaster>(static_cast<uint32_t*>(_surface->pixels), kReferenceWidth,
                                                   kReferenceHeight, _surface->pitch / 4);
        _staticLayer = std::make_unique<StaticLayer>();
        _raster->Clear({0, 0, 0, 255});
        return;
    }
    // SDL's default mode overwrites, which would make translucent shapes opaque.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    // Cached entries hold textures of the SDL renderer, and SDL destroys a renderer's textures
    // along with it, so the cache has to go first.
    _text.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
}


void Renderer::BeginFrame(Color clear) {
    if (!Draws()) return;
    ++_frame;
    if (_probe) _probe->FrameBegun();
    // Comes before the clear, so that the clear is part of the static layer's recording.
    if (_staticLayer) _staticLayer->Begin();
    DrawCommand c;
    c.kind = DrawKind::Clear;
    // The alpha is forced to 255: a translucent background colour still gives an opaque frame.
    c.color = {clear.r, clear.g, clear.b, 255};
    Draw(c, nullptr);
}

void Renderer::SetRenderOrder(int order) {
    // Only the boundary matters: order -5 leaves the recording open, order 0 closes it. A negative
    // order set after that does not reopen it, so its shapes are drawn directly.
    if (order >= kFirstDynamicOrder) ResolveStaticLayer();
}

void Renderer::ResolveStaticLayer() {
    // Several callers may be the first to need the pixels; the Recording() test turns the later
    // calls into no-ops.
    if (_staticLayer && _staticLayer->Recording()) _staticLayer->Resolve(*_raster);
}

int Renderer::StaticLayerHits() const { return _staticLayer ? _staticLayer->Hits() : 0; }
int Renderer::StaticLayerDraws() const { return _staticLayer ? _staticLayer->Draws() : 0; }

void Renderer::Present() {
    // A frame with nothing but negative orders and no text has not been resolved yet, and its
    // recorded shapes would be missing from the pixels.
    ResolveStaticLayer();
    if (_renderer && _window) SDL_RenderPresent(_renderer);
}

bool Renderer::EncodeFrame(std::vector<unsigned char>& png, std::string& error) {
    if (_surface) {
        ResolveStaticLayer();
        return EncodePng(static_cast<const uint32_t*>(_surface->pixels), _surface->w, _surface->h, _surface->pitch / 4,
                         png, error);
    }
    // The window shows the canvas letterboxed at the window's scale: read
    // that area (the viewport, in window pixels) and scale it back to the
    // reference size, so a screenshot is the same whatever the window size.
    float sx = 1, sy = 1;
    // In an output of 1600x1200 the scale is 1.25 on both axes, so 1600x900 pixels are read and
    // the bars left out. The lower limit of 1 keeps the surface valid when the window is tiny.
    SDL_RenderGetScale(_renderer, &sx, &sy);
    const int w = std::max(1, static_cast<int>(std::lround(kReferenceWidth * sx)));
    const int h = std::max(1, static_cast<int>(std::lround(kReferenceHeight * sy)));
    SDL_Surface* read = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!read || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels, read->pitch) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        if (read) SDL_FreeSurface(read);
        return false;
    }
    SDL_Surface* shot = read;
    if (w != kReferenceWidth || h != kReferenceHeight) {
        shot = SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (shot) SDL_BlitScaled(read, nullptr, shot, nullptr);
        // The read surface is done with whether or not the second one could be made. Past this
        // block `shot` is the one surface left to free, and without scaling it is `read` itself.
        SDL_FreeSurface(read);
        if (!shot) {
            error = std::string("cannot scale the frame: ") + SDL_GetError();
            return false;
        }
    }
    const bool ok =
        EncodePng(static_cast<const uint32_t*>(shot->pixels), shot->w, shot->h, shot->pitch / 4, png, error);
    SDL_FreeSurface(shot);
    return ok;
}

// `pitch` is written only when pixels are returned. The pointer leads to the live surface, not a
// copy, so later drawing changes what it shows.
const uint32_t* Renderer::FramePixels(int& pitch) {
    if (!_surface) return nullptr;
    ResolveStaticLayer();
    pitch = _surface->pitch / 4;
    return static_cast<const uint32_t*>(_surface->pixels);
}

bool Renderer::SavePng(const std::string& path) {
    if (!Draws()) {
        Log::Fatal("cannot save screenshot \"{}\": nothing is rendered", path);
        return false;
    }
    std::vector<unsigned char> png;
    std::string error;
    // Encoding comes first, so a frame that cannot be encoded never touches the file; `error`
    // comes from whichever step failed.
    if (!EncodeFrame(png, error) || !WriteWholeFile(path, png, error)) {
        Log::Fatal("cannot write screenshot \"{}\": {}", path, error);
        return false;
    }
    return true;
}

Vec2 Renderer::WindowToReference(float wx, float wy) const {
    if (!_window) return {wx, wy};
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    // The smaller ratio fits the whole canvas, and the space left over is split evenly. A
    // 1000x1000 window gives scale 0.78125, ox 0 and oy 218.75, so its middle (500, 500) maps to
    // (640, 360). Points on the bars are not clamped and come out beyond the canvas.
    float scale = std::min(w / float(kReferenceWidth), h / float(kReferenceHeight));
    float ox = (w - kReferenceWidth * scale) / 2, oy = (h - kReferenceHeight * scale) / 2;
    return {(wx - ox) / scale, (wy - oy) / scale};
}

Vec2 Renderer::NormalizedToReference(float nx, float ny) const {
    // With a logical size set, SDL already reports touches normalised to the
    // letterboxed canvas, so no window size enters here.
    return {nx * kReferenceWidth, ny * kReferenceHeight};
}

// ---- Shapes ------------------------------------------------------------------

void Renderer::Draw(const DrawCommand& command, const Vec2* points) {
    if (_raster) {
        if (_staticLayer->Recording()) return _staticLayer->Record(command, points);
        Execute(*_raster, command, points);
        // With the recording closed, each draw reports the box it covers, so the static layer
        // learns where its picture was painted over. The box has to enclose the whole shape.
        switch (command.kind) {
            case DrawKind::Clear: _staticLayer->Damage(0, 0, float(kReferenceWidth), float(kReferenceHeight)); break;
            case DrawKind::Convex: {
                // The callers pass at least three points, so the first one exists to start the box
                // from.
                float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
                for (int i = 1; i < command.count; ++i) {
                    x0 = std::min(x0, points[i].x), x1 = std::max(x1, points[i].x);
                    y0 = std::min(y0, points[i].y), y1 = std::max(y1, points[i].y);
                }
                _staticLayer->Damage(x0, y0, x1, y1);
                break;
            }
            case DrawKind::Circle:
            case DrawKind::CircleWithBorder:
                _staticLayer->Damage(command.x - command.radius, command.y - command.radius, command.x + command.radius,
                                     command.y + command.radius);
                break;
            // The rectangle kinds have their top-left corner in x and y, while the circles above
            // have their centre there. A new kind that is not placed by its corner needs a case of
            // its own.
            default:
                _staticLayer->Damage(command.x, command.y, command.x + command.w, command.y + command.h);
        }
    } else if (_renderer) {
        DrawOnWindow(command, points);
    }
}

void Renderer::FillPolygon(std::span<const Vec2> pts, Color c) {
    // Fewer than three points enclose no area, and alpha 0 would change no pixel.
    if (!Draws() || pts.size() < 3 || c.a == 0) return;
    DrawCommand d;
    d.kind = DrawKind::Convex;
    d.color = c;
    d.count = static_cast<int>(pts.size());
    Draw(d, pts.data());
}

void Renderer::FillRect(const Rect& r, Color c) {
    if (!Draws() || c.a == 0) return;
    DrawCommand d;
    d.kind = DrawKind::Rect;
    d.color = c;
    d.x = r.x, d.y = r.y, d.w = r.w, d.h = r.h;
    Draw(d, nullptr);
}

void Renderer::FillRoundedRect(const Rect& r, float radius, Color c) {
    // Written as !(w > 0) rather than w <= 0 so that a NaN size is rejected too.
    if (!Draws() || c.a == 0 || !(r.w > 0) || !(r.h > 0)) return;
    DrawCommand d;
    d.kind = DrawKind::RoundedRect;
    d.color = c;
    d.x = r.x, d.y = r.y, d.w = r.w, d.h = r.h;
    // The corners can take up at most half the shorter side: radius 30 on a 100x40 rectangle
    // becomes 20. A negative radius becomes 0, a plain rectangle.
    d.radius = std::max(0.0f, std::min(radius, std::min(r.w, r.h) / 2));
    Draw(d, nullptr);
}

void Renderer::FillRoundedRectWithBorder(const Rect& r, float radius, float thickness, Color edge, Color fill) {
    if (!Draws() || (edge.a == 0 && fill.a == 0) || !(r.w > 0) || !(r.h > 0)) return;
    // Without a border the plain shape is drawn in the fill colour and `edge` goes unused.
    if (!(thickness > 0)) return FillRoundedRect(r, radius, fill);
    DrawCommand d;
    d.kind = DrawKind::RoundedRectWithBorder;
    d.color = fill;
    d.edge = edge;
    d.x = r.x, d.y = r.y, d.w = r.w, d.h = r.h;
    d.radius = std::max(0.0f, radius);
    d.thickness = thickness;
    Draw(d, nullptr);
}

void Renderer::DrawRectOutline(const Rect& r, float t, Color c) {
    // Top and bottom take the full width and the sides fit between them, so a translucent colour
    // is not blended twice at the corners. For a 100x50 rectangle and t = 2 the sides are 46 high
    // and start 2 down.
    FillRect({r.x, r.y, r.w, t}, c);
    FillRect({r.x, r.y + r.h - t, r.w, t}, c);
    FillRect({r.x, r.y + t, t, r.h - 2 * t}, c);
    FillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

void Renderer::FillCircle(Vec2 centre, float radius, Color c) {
    if (!Draws() || !(radius > 0) || c.a == 0) return;
    DrawCommand d;
    d.kind = DrawKind::Circle;
    d.color = c;
    d.x = centre.x, d.y = centre.y;
    d.radius = radius;
    Draw(d, nullptr);
}

void Renderer::FillCircleWithBorder(Vec2 centre, float radius, float thickness, Color edge, Color fill) {
    if (!Draws() || !(radius > 0) || (edge.a == 0 && fill.a == 0)) return;
    if (!(thickness > 0)) return FillCircle(centre, radius, fill);
    DrawCommand d;
    d.kind = DrawKind::CircleWithBorder;
    d.color = fill;
    d.edge = edge;
    d.x = centre.x, d.y = centre.y;
    d.radius = radius;
    d.thickness = thickness;
    Draw(d, nullptr);
}

void Renderer::DrawLine(Vec2 a, Vec2 b, float thickness, Color c) {
    Vec2 d = b - a;
    float len = d.Length();
    if (!Draws() || !(len > 0) || c.a == 0) return;
    // The normal, scaled to half the thickness. From (0, 0) to (10, 0) with thickness 4 it is (0,
    // 2), so the quad spans y from -2 to 2 and ends flush with both points. A zero length has
    // returned already, so the division is sound.
    Vec2 n{-d.y / len * thickness / 2, d.x / len * thickness / 2};
    const Vec2 quad[4] = {a + n, b + n, b - n, a - n};
    DrawCommand command;
    command.kind = DrawKind::Convex;
    command.color = c;
    command.count = 4;
    Draw(command, quad);
}

// ---- Text --------------------------------------------------------------------

Vec2 Renderer::MeasureText(const std::string& text, float pixelSize, bool bold) {
    if (!_text || text.empty()) return {0, 0};
    int w = 0, h = 0;
    // Rounded as in DrawText, so 13.6 is measured at 14, and anything below 1 at 1.
    _text->Measure(text, std::max(1, static_cast<int>(std::lround(pixelSize))), bold, w, h);
    return {float(w), float(h)};
}

void Renderer::DrawText(const std::string& text, Vec2 anchor, float pixelSize, Color c, TextAlign align, bool bold,
                        bool backing) {
    if (!Draws() || !_text || text.empty() || c.a == 0) return;
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    // The cache may answer with an entry of another size, so the size must be read from the entry
    // rather than assumed.
    TextCache::Entry* e = _text->GetForFrame(text, size, bold, _frame);
    if (!e || e->w <= 0 || e->h <= 0) return;
    // A rendering of another size (the text is changing size) is drawn scaled.
    const bool scaled = e->size != size;
    // An entry of 80x24 cached at size 20 and wanted at 25 gives k = 1.25 and is drawn 100x30.
    const float k = scaled ? static_cast<float>(size) / static_cast<float>(e->size) : 1.0f;
    const float w = e->w * k, h = e->h * k;
    float x = anchor.x;
    // Alignment moves only x: a centred text 100 wide anchored at 640 starts at 590. Vertically
    // the anchor is the middle of the text whatever the alignment.
    if (align == TextAlign::Center) x -= w / 2.0f;
    else if (align == TextAlign::Right) x -= w;
    const float y = anchor.y - h / 2.0f;
    if (_raster) {
        // Text is not part of the static layer: what was recorded is drawn first.
        ResolveStaticLayer();
        // Whole pixels, cut towards zero, as SDL places a copied texture.
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        int pw = e->w, ph = e->h;
        if (scaled) {
            pw = std::max(1, static_cast<int>(std::lround(w)));
            ph = std::max(1, static_cast<int>(std::lround(h)));
            _raster->BlendMaskScaled(e->mask.data(), e->w, e->h, px, py, pw, ph, c);
        } else {
            _raster->BlendMask(e->mask.data(), e->w, e->h, e->w, px, py, c);
        }
        // pw and ph are the size actually blended, scaled or not, so the reported box matches the
        // pixels touched.
        _staticLayer->Damage(float(px), float(py), float(px + pw), float(py + ph));
        if (_probe) _probe->Drawn({&text, c, backing, px, py, pw, ph, e->mask.data(), e->w, e->h});
        return;
    }
    // The texture is made at the entry's first draw in the window and kept with it. If that fails
    // the text is skipped this time and tried again at the next draw.
    if (!e->texture) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, e->w, e->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return;
        for (int row = 0; row < e->h; ++row) {
            // Surface rows are found by the pitch, which can be wider than the pixels in them,
            // while mask rows are packed at e->w bytes.
            auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + row * s->pitch);
            const uint8_t* in = e->mask.data() + static_cast<size_t>(row) * e->w;
            // White with the coverage as alpha: 0x80 becomes 0x80FFFFFF. The colour is left to the
            // modulation below, so one texture serves every colour.
            for (int col = 0; col < e->w; ++col) out[col] = (uint32_t(in[col]) << 24) | 0x00FFFFFFu;
        }
        e->texture = SDL_CreateTextureFromSurface(_renderer, s);
        SDL_FreeSurface(s);
        if (!e->texture) return;
        SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e->texture, SDL_ScaleModeLinear);  // drawn scaled while it changes size
        _text->TextureAdded(*e);
    }
    // Set at each draw because the texture keeps its last modulation, and the same text may come
    // in another colour, as with a shadow.
    SDL_SetTextureColorMod(e->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(e->texture, c.a);
    SDL_FRect dst{x, y, w, h};
    SDL_RenderCopyF(_renderer, e->texture, nullptr, &dst);
}

// ---- World space ---------------------------------------------------------------

Vec2 Renderer::WorldToScreen(Vec2 world) const {
    Vec2 cam{0, 0};
    // Without a camera the view is centred on the origin at the size a new Camera has.
    float size = 5.0f;
    if (_camera) {
        Vec3 p = _camera->GetTransform().Position();
        cam = Vec2{p.x, p.y} + _camera->viewOffset;
        size = _camera->orthographicSize;
    }
    // Pixels per world unit: size 5 gives 720 / 10 = 72, so with the camera at the origin world
    // (1, 1) lands on (712, 288), y being flipped. The size is a divisor and must not be 0.
    float ppu = kReferenceHeight / (2.0f * size);
    return {kReferenceWidth / 2.0f + (world.x - cam.x) * ppu, kReferenceHeight / 2.0f - (world.y - cam.y) * ppu};
}

float Renderer::WorldToPixels(float worldLength) const {
    float size = _camera ? _camera->orthographicSize : 5.0f;
    // The same scale as in WorldToScreen, so 0.5 units at size 5 are 36 pixels. Position and
    // viewOffset play no part in a length.
    return worldLength * kReferenceHeight / (2.0f * size);
}

void Renderer::FillWorldPolygon(std::span<const Vec2> worldPoints, Color c) {
    if (!Draws() || worldPoints.size() < 3 || c.a == 0) return;
    // Cleared but not released, so its capacity carries over to the next polygon.
    _scratch.clear();
    for (auto& p : worldPoints) _scratch.push_back(WorldToScreen(p));
    DrawCommand d;
    d.kind = DrawKind::Convex;
    d.color = c;
    d.count = static_cast<int>(_scratch.size());
    Draw(d, _scratch.data());
}

void Renderer::FillWorldCircle(Vec2 centre, float radius, Color c) {
    // Both axes share one scale, so a circle in the world is still a circle on screen.
    FillCircle(WorldToScreen(centre), WorldToPixels(radius), c);
}

void Renderer::DrawWorldLine(Vec2 a, Vec2 b, float worldThickness, Color c) {
    DrawLine(WorldToScreen(a), WorldToScreen(b), WorldToPixels(worldThickness), c);
}

// ---- Camera ------------------------------------------------------------------

Camera* Camera::Main() { return g_cameras.empty() ? nullptr : g_cameras.front(); }
void Camera::OnEnable() { g_cameras.push_back(this); }
// Has to run before a camera is destroyed, as the list holds bare pointers. The others keep their
// order.
void Camera::OnDisable() { std::erase(g_cameras, this); }

}  // namespace Engine
