/*
 * Draws shapes and text through SDL in the coordinates of a fixed reference canvas, into a window
 * or an offscreen surface. World-space calls convert their points through the current camera and
 * pass them to the pixel-space calls, where each filled shape ends as a triangle fan in
 * FillPolygon. Text goes through a cache of white textures that are tinted when drawn. A frame
 * runs from BeginFrame through the drawing calls to Present; for a window, SavePng belongs before
 * Present, because SDL does not keep the back buffer's content after it. With no backend the
 * drawing calls return without effect.
 */
#include "engine/Render.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/Log.h"

#ifndef GF_FONT_PATH
#define GF_FONT_PATH "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif
#ifndef GF_FONT_BOLD_PATH
#define GF_FONT_BOLD_PATH "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif

namespace Engine {

namespace {
// Enabled cameras in the order they were enabled; not owned.
std::vector<Camera*> g_cameras;

// The texture coordinates stay zero, as shapes are drawn without a texture.
SDL_Vertex Vertex(Vec2 p, Color c) {
    SDL_Vertex v{};
    v.position = {p.x, p.y};
    v.color = {c.r, c.g, c.b, c.a};
    return v;
}

// ---- PNG files -----------------------------------------------------------------

// The PNG is encoded into memory first, then written with every write and
// the close checked: SDL_image's own file output does not report a failed
// write (a full disk), so a cut-short picture would pass as saved. A regular
// file (or a new one) is written beside its final name and renamed into
// place, so a failed write leaves no partial file and an old picture stays
// whole; anything else (a device) is written directly.
struct PngBuffer {
    std::vector<unsigned char> bytes;
    // Next write position; after a seek it may lie before or past the end of bytes.
    size_t at = 0;
};

Sint64 BufferSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<PngBuffer*>(rw->hidden.unknown.data1)->bytes.size()); }
// With 100 bytes stored, RW_SEEK_END and -4 give 96. Seeking past the end is allowed and does not
// grow the buffer; the next write does. SDL_SetError returns -1, which is the error value SDL
// expects here.
Sint64 BufferSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* b = static_cast<PngBuffer*>(rw->hidden.unknown.data1);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(b->at)
                                                                             : static_cast<Sint64>(b->bytes.size());
    if (base + offset < 0) return SDL_SetError("seek before the start of the PNG buffer");
    b->at = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(b->at);
}
// The stream is for writing only, so a read reports that nothing was read.
size_t BufferRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t BufferWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* b = static_cast<PngBuffer*>(rw->hidden.unknown.data1);
    const size_t n = size * count;
    // Grows only when the write passes the end, so going back to patch earlier bytes keeps the
    // length. With 10 bytes, at = 8 and n = 4 the buffer becomes 12; a gap left by a seek is
    // filled with zeros.
    if (b->bytes.size() < b->at + n) b->bytes.resize(b->at + n);
    std::memcpy(b->bytes.data() + b->at, data, n);
    b->at += n;
    // SDL counts in objects of the given size, not in bytes.
    return count;
}
int BufferClose(SDL_RWops* rw) {
    // Frees only the SDL handle. The PngBuffer lives on EncodePng's stack and is still read after
    // the close.
    SDL_FreeRW(rw);
    return 0;
}

bool EncodePng(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& error) {
    PngBuffer buffer;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    rw->size = BufferSize;
    rw->seek = BufferSeek;
    rw->read = BufferRead;
    rw->write = BufferWrite;
    rw->close = BufferClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &buffer;
    // The 1 hands rw over to SDL_image, which closes it, so it must not be freed again here.
    const int rc = IMG_SavePNG_RW(surface, rw, 1);
    if (rc != 0 || buffer.bytes.empty()) {
        error = rc != 0 ? IMG_GetError() : "the encoder wrote nothing";
        return false;
    }
    out = std::move(buffer.bytes);
    return true;
}

// On failure returns false with the system's message in error. The process id in the temporary
// name keeps two processes saving the same path from writing into one file.
bool WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error) {
    struct stat info {};
    // A path that does not exist fails stat and so counts as a new regular file: "a.png" in
    // process 42 is written as "a.png.tmp-42".
    const bool direct = ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
    const std::string target = direct ? path : path + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal before any byte was written is no failure. A short write goes round the loop
        // again from done.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // A write of zero bytes need not set errno, so EIO stands in to keep a short file from
    // counting as success.
    int failure = done == bytes.size() ? 0 : (errno ? errno : EIO);
    // close can report a write error that was delayed until then; an earlier failure keeps
    // precedence.
    if (::close(fd) != 0 && !failure) failure = errno;
    // Comes only after a complete write and a good close, so the final name never points to a
    // half-written picture.
    if (!failure && !direct && ::rename(target.c_str(), path.c_str()) != 0) failure = errno;
    if (failure) {
        error = std::strerror(failure);
        // A device given as the path must not be deleted; only the temporary file is.
        if (!direct) ::unlink(target.c_str());
        return false;
    }
    return true;
}
}  // namespace

// Owns the opened fonts and the rendered text textures of one Renderer.
struct Renderer::Fonts {
    std::string regularPath, boldPath;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    struct Cached {
        SDL_Texture* texture;
        int w, h;
    };
    // Keyed by text, pixel size and weight. Colour is left out because it is applied at draw time.
    std::map<std::tuple<std::string, int, bool>, Cached> texts;

    // The textures belong to the SDL renderer, so this must run while that renderer still exists.
    ~Fonts() {
        for (auto& [k, t] : texts) SDL_DestroyTexture(t.texture);
        for (auto& [k, f] : fonts) TTF_CloseFont(f);
    }
    // Opens a font on first use for each size and weight and keeps it open. Throws when the file
    // cannot be opened; nothing is stored then, so a later call tries again.
    TTF_Font* Get(int size, bool bold) {
        auto key = std::make_pair(size, bold);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* f = TTF_OpenFont((bold ? boldPath : regularPath).c_str(), size);
        if (!f) throw std::runtime_error("cannot open font \"" + (bold ? boldPath : regularPath) + "\": " + TTF_GetError());
        fonts[key] = f;
        return f;
    }
};

std::string Renderer::FontPath(bool bold) {
    const char* env = std::getenv(bold ? "GRAPPLE_FIESTA_FONT_BOLD" : "GRAPPLE_FIESTA_FONT");
    // A variable that is set but empty counts as not set.
    if (env && *env) return env;
    return bold ? GF_FONT_BOLD_PATH : GF_FONT_PATH;
}

// Throws std::runtime_error when a font, the window or a renderer cannot be had. Fonts come first,
// so a missing font is reported before any window appears.
Renderer::Renderer(RenderBackend backend, const std::string& windowTitle, int windowWidth, int windowHeight)
    : _backend(backend) {
    if (backend == RenderBackend::None) return;
    for (bool bold : {false, true}) {
        std::string path = FontPath(bold);
        if (!std::filesystem::exists(path))
            throw std::runtime_error("font file \"" + path +
                                     "\" not found: install fonts-dejavu-core or set GRAPPLE_FIESTA_FONT");
    }
    // SDL_ttf is initialised once per process, so a second Renderer skips this.
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init failed: ") + TTF_GetError());
    _fonts = std::make_unique<Fonts>();
    _fonts->regularPath = FontPath(false);
    _fonts->boldPath = FontPath(true);
    _fonts->Get(24, false);  // fail now, not in the middle of a frame

    if (backend == RenderBackend::Window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        _window = SDL_CreateWindow(windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                   windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Falls back to software drawing where no accelerated renderer with vsync is available.
        if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        if (!_renderer) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
        // SDL reads this hint when a texture is created, so it has to be set before the first text
        // is drawn.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // From here on SDL scales and letterboxes reference coordinates to the window, so drawing
        // code needs no window size.
        SDL_RenderSetLogicalSize(_renderer, kReferenceWidth, kReferenceHeight);
    } else {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!_surface) throw std::runtime_error(std::string("cannot create an offscreen surface: ") + SDL_GetError());
        // Draws straight into _surface, which SavePng can then encode without reading pixels back.
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        if (!_renderer) throw std::runtime_error(std::string("cannot create a software renderer: ") + SDL_GetError());
    }
    // Without blending, a shape's alpha would be ignored and translucent shapes would come out
    // solid.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// The order matters: textures go before the renderer that made them, and the renderer before the
// surface or window it draws to.
Renderer::~Renderer() {
    _fonts.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
}

void Renderer::BeginFrame(Color clear) {
    if (!_renderer) return;
    // Alpha is fixed at 255, so clear.a has no effect.
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(_renderer);
}

void Renderer::Present() {
    if (_renderer && _window) SDL_RenderPresent(_renderer);
}

// Returns false and logs the reason on any failure.
bool Renderer::SavePng(const std::string& path) {
    if (!_renderer) {
        Log::Error("cannot save screenshot \"{}\": nothing is rendered", path);
        return false;
    }
    SDL_Surface* shot = _surface;
    // Set only for a window, where a copy is made; _surface belongs to the Renderer and must not
    // be freed here.
    SDL_Surface* owned = nullptr;
    if (!shot) {
        // The window shows the canvas letterboxed at the window's scale: read
        // that area (the viewport, in window pixels) and scale it back to the
        // reference size, so a screenshot is the same whatever the window size.
        float sx = 1, sy = 1;
        SDL_RenderGetScale(_renderer, &sx, &sy);
        // At a scale of 0.5 each side is half the reference size. At least 1 keeps the surface
        // valid when the window is tiny.
        const int w = std::max(1, static_cast<int>(std::lround(kReferenceWidth * sx)));
        const int h = std::max(1, static_cast<int>(std::lround(kReferenceHeight * sy)));
        SDL_Surface* read = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!read || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels, read->pitch) != 0) {
            Log::Error("cannot read the frame for \"{}\": {}", path, SDL_GetError());
            if (read) SDL_FreeSurface(read);
            return false;
        }
        if (w == kReferenceWidth && h == kReferenceHeight) {
            owned = read;
        } else {
            owned = SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888);
            if (owned) SDL_BlitScaled(read, nullptr, owned, nullptr);
            SDL_FreeSurface(read);
            if (!owned) {
                Log::Error("cannot scale the frame for \"{}\": {}", path, SDL_GetError());
                return false;
            }
        }
        shot = owned;
    }
    std::vector<unsigned char> png;
    std::string error;
    // The disk is touched only after the encoding succeeded, and error comes from whichever step
    // failed.
    const bool ok = EncodePng(shot, png, error) && WriteWhole(path, png, error);
    if (owned) SDL_FreeSurface(owned);
    if (!ok) {
        Log::Error("cannot write screenshot \"{}\": {}", path, error);
        return false;
    }
    return true;
}

// Undoes the letterboxing: with a scale of 0.5 and a left bar of 40, wx = 240 becomes (240 - 40) /
// 0.5 = 400. A point on a bar falls outside the canvas and is not clamped. Without a window the
// point is returned as it is.
Vec2 Renderer::WindowToReference(float wx, float wy) const {
    if (!_window) return {wx, wy};
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    float scale = std::min(w / float(kReferenceWidth), h / float(kReferenceHeight));
    float ox = (w - kReferenceWidth * scale) / 2, oy = (h - kReferenceHeight * scale) / 2;
    return {(wx - ox) / scale, (wy - oy) / scale};
}

// 0.5, 0.5 gives the middle of the canvas. Values outside 0..1 are not clamped.
Vec2 Renderer::NormalizedToReference(float nx, float ny) const {
    // With a logical size set, SDL already reports touches normalised to the
    // letterboxed canvas, so no window size enters here.
    return {nx * kReferenceWidth, ny * kReferenceHeight};
}

// Splits the outline into triangles that all share pts[0]: four points give (0, 1, 2) and (0, 2,
// 3), six vertices in all. This fills convex outlines correctly; a concave one could spill over
// its edge. Fewer than three points draw nothing.
void Renderer::FillPolygon(const std::vector<Vec2>& pts, Color c) {
    if (!_renderer || pts.size() < 3 || c.a == 0) return;
    std::vector<SDL_Vertex> verts;
    verts.reserve((pts.size() - 2) * 3);
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        verts.push_back(Vertex(pts[0], c));
        verts.push_back(Vertex(pts[i], c));
        verts.push_back(Vertex(pts[i + 1], c));
    }
    SDL_RenderGeometry(_renderer, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

void Renderer::FillRect(const Rect& r, Color c) {
    FillPolygon({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, c);
}

void Renderer::FillRoundedRect(const Rect& r, float radius, Color c) {
    // At most half the shorter side, so opposite corners cannot overlap: a 100 by 20 rectangle
    // with radius 30 gets 10. Below half a pixel it is drawn with square corners.
    radius = std::max(0.0f, std::min(radius, std::min(r.w, r.h) / 2));
    if (radius < 0.5f) return FillRect(r, c);
    std::vector<Vec2> pts;
    const int seg = 8;
    // Top right, bottom right, bottom left, top left: the order has to match the start angles -90,
    // 0, 90 and 180 below. As y points down, growing angles run clockwise on screen, and the 36
    // points form one convex outline.
    const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    for (int k = 0; k < 4; ++k) {
        float start = -90.0f + 90.0f * k;
        for (int i = 0; i <= seg; ++i) {
            float a = (start + 90.0f * i / seg) * kDegToRad;
            pts.push_back({centres[k].x + radius * std::cos(a), centres[k].y + radius * std::sin(a)});
        }
    }
    FillPolygon(pts, c);
}

// The border lies inside r. The side bars leave out t at both ends, so no corner is painted twice,
// which would show with a translucent colour.
void Renderer::DrawRectOutline(const Rect& r, float t, Color c) {
    FillRect({r.x, r.y, r.w, t}, c);
    FillRect({r.x, r.y + r.h - t, r.w, t}, c);
    FillRect({r.x, r.y + t, t, r.h - 2 * t}, c);
    FillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

void Renderer::FillCircle(Vec2 centre, float radius, Color c) {
    if (radius <= 0) return;
    // Larger circles get more sides: radius 30 gives 24, with 12 as the least and 64 as the most.
    int seg = std::clamp(static_cast<int>(radius * 0.8f), 12, 64);
    std::vector<Vec2> pts;
    pts.reserve(seg);
    for (int i = 0; i < seg; ++i) {
        float a = 2.0f * 3.14159265f * i / seg;
        pts.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    FillPolygon(pts, c);
}

void Renderer::DrawLine(Vec2 a, Vec2 b, float thickness, Color c) {
    Vec2 d = b - a;
    float len = d.Length();
    // Also guards the division by len below.
    if (len <= 0) return;
    // Perpendicular to the line and half the thickness long: from (0, 0) to (10, 0) with thickness
    // 4 it is (0, 2), so the quad reaches from y = -2 to 2.
    Vec2 n{-d.y / len * thickness / 2, d.x / len * thickness / 2};
    FillPolygon({a + n, b + n, b - n, a - n}, c);
}

Vec2 Renderer::MeasureText(const std::string& text, float pixelSize, bool bold) {
    if (!_fonts || text.empty()) return {0, 0};
    int w = 0, h = 0;
    // Rounds the size exactly as DrawText does, so a measured width matches the drawn one.
    TTF_SizeUTF8(_fonts->Get(std::max(1, static_cast<int>(std::lround(pixelSize))), bold), text.c_str(), &w, &h);
    return {float(w), float(h)};
}

// anchor.y is the vertical middle of the text; align decides whether anchor.x is its left edge,
// centre or right edge.
void Renderer::DrawText(const std::string& text, Vec2 anchor, float pixelSize, Color c, TextAlign align, bool bold) {
    if (!_renderer || !_fonts || text.empty() || c.a == 0) return;
    int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    auto key = std::make_tuple(text, size, bold);
    auto it = _fonts->texts.find(key);
    if (it == _fonts->texts.end()) {
        // Keeps changing texts, such as counters, from filling memory. The whole cache is dropped
        // at once, and texts still in use are rendered again when next drawn.
        if (_fonts->texts.size() > 512) {
            for (auto& [k, t] : _fonts->texts) SDL_DestroyTexture(t.texture);
            _fonts->texts.clear();
        }
        // White, because the colour modulation below multiplies: 255 times c.r over 255 is c.r.
        SDL_Surface* s = TTF_RenderUTF8_Blended(_fonts->Get(size, bold), text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return;
        SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, s);
        Fonts::Cached cached{t, s->w, s->h};
        SDL_FreeSurface(s);
        // A failed texture is not cached, so the next call tries again.
        if (!t) return;
        it = _fonts->texts.emplace(key, cached).first;
    }
    auto& cached = it->second;
    // Set on every draw, since the texture still carries the tint of whoever drew this text last.
    SDL_SetTextureColorMod(cached.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached.texture, c.a);
    float x = anchor.x;
    if (align == TextAlign::Center) x -= cached.w / 2.0f;
    else if (align == TextAlign::Right) x -= cached.w;
    SDL_FRect dst{x, anchor.y - cached.h / 2.0f, float(cached.w), float(cached.h)};
    SDL_RenderCopyF(_renderer, cached.texture, nullptr, &dst);
}

// orthographicSize is half the visible height in world units, and y flips because the screen's y
// points down. With size 5, a point 5 units above the camera lands on y = 0, the top edge. Without
// a camera the view is centred on the origin with size 5. The camera's rotation is not used.
Vec2 Renderer::WorldToScreen(Vec2 world) const {
    Vec2 cam{0, 0};
    float size = 5.0f;
    if (_camera) {
        Vec3 p = _camera->GetTransform().Position();
        cam = {p.x, p.y};
        size = _camera->orthographicSize;
    }
    float ppu = kReferenceHeight / (2.0f * size);
    return {kReferenceWidth / 2.0f + (world.x - cam.x) * ppu, kReferenceHeight / 2.0f - (world.y - cam.y) * ppu};
}

// Must use the same scale and the same default of 5 as WorldToScreen, or radii and thicknesses
// would not fit their positions.
float Renderer::WorldToPixels(float worldLength) const {
    float size = _camera ? _camera->orthographicSize : 5.0f;
    return worldLength * kReferenceHeight / (2.0f * size);
}

void Renderer::FillWorldPolygon(const std::vector<Vec2>& worldPoints, Color c) {
    std::vector<Vec2> pts;
    pts.reserve(worldPoints.size());
    for (auto& p : worldPoints) pts.push_back(WorldToScreen(p));
    FillPolygon(pts, c);
}

void Renderer::FillWorldCircle(Vec2 centre, float radius, Color c) {
    FillCircle(WorldToScreen(centre), WorldToPixels(radius), c);
}

void Renderer::DrawWorldLine(Vec2 a, Vec2 b, float worldThickness, Color c) {
    DrawLine(WorldToScreen(a), WorldToScreen(b), WorldToPixels(worldThickness), c);
}

// ---- Camera ------------------------------------------------------------------

Camera* Camera::Main() { return g_cameras.empty() ? nullptr : g_cameras.front(); }
// Camera::Main returns the front, the camera enabled longest. Disabling and enabling one again
// moves it to the back.
void Camera::OnEnable() { g_cameras.push_back(this); }
// The list holds plain pointers, so a camera has to leave it before it is destroyed.
void Camera::OnDisable() { std::erase(g_cameras, this); }

}  // namespace Engine
