/*
 * Keeps an SDL window, the rectangle it has when not fullscreen, and its focus and minimised flags
 * in step with each other. Attach comes first: until it has stored a window, the instance methods
 * do nothing or report failure, save for the headless screenshot in Finish. The shared state is
 * `_windowed`: Attach seeds it, captureWindowed refreshes it, leaving fullscreen applies it and
 * Remember stores it. Handle turns SDL events into flag changes and Changed calls.
 */
#include "engine/window/DesktopWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPng.h"

namespace Engine {

namespace {
// A display whose bounds cannot be read is left out. If SDL reports no displays or an error, the
// list is empty and Fits then refuses every geometry.
std::vector<WindowGeometry> CurrentDisplays() {
    std::vector<WindowGeometry> out;
    const int n = SDL_GetNumVideoDisplays();
    for (int i = 0; i < n; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) == 0) out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

// Fullscreen, maximised or minimised: the window's rectangle is not the one
// it goes back to, so it is not the one to remember.
bool Normal(SDL_Window* window) {
    const Uint32 flags = SDL_GetWindowFlags(window);
    return !(flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED));
}
}  // namespace

bool DesktopWindow::Fits(const WindowGeometry& g, const std::vector<WindowGeometry>& displays) {
    if (g.w <= 0 || g.h <= 0) return false;
    // The centre decides which display counts. A 1280x720 window at 1900,100 has its centre at
    // 2540,460: outside a 1920x1080 display at 0,0 but inside a second one at 1920,0, so it fits
    // there although its left edge lies on the first.
    const long cx = long(g.x) + g.w / 2, cy = long(g.y) + g.h / 2;
    for (const auto& d : displays)
        if (cx >= d.x && cx < long(d.x) + d.w && cy >= d.y && cy < long(d.y) + d.h && g.w <= d.w && g.h <= d.h)
            return true;
    return false;
}

// With a cap of 60, a 59 Hz display matches (difference 1) and a 144 Hz one does not; a rate of 0
// is taken as 60 and matches.
bool DesktopWindow::VsyncMatches(int displayHz, int fps) { return std::abs((displayHz > 0 ? displayHz : 60) - fps) <= 1; }

void DesktopWindow::Attach(SDL_Window* window, const WindowStart& start) {
    _window = window;
    _fps = start.fps;
    _remember = start.remember;
    if (!_window) return;
    int x = 0, y = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    _windowed = {x, y, start.width, start.height};
    bool fullscreen = start.fullscreen;
    if (_remember) {
        const WindowGeometry saved{Preferences::GetInt(kXKey), Preferences::GetInt(kYKey),
                                   Preferences::GetInt(kWidthKey), Preferences::GetInt(kHeightKey)};
        // The width key stands for the whole rectangle, since Remember writes all four values
        // together. Without it neither branch below runs and the starting geometry stays.
        const bool known = Preferences::HasKey(kWidthKey);
        if (known && Fits(saved, CurrentDisplays())) {
            // An asked-for size keeps the window centred; otherwise it goes back where it was.
            if (!start.sizeGiven) {
                _windowed = saved;
                SDL_SetWindowSize(_window, saved.w, saved.h);
                SDL_SetWindowPosition(_window, saved.x, saved.y);
            }
        } else if (known) {
            Log::Info("Remembered window {0}x{1} at {2},{3} fits no display: using {4}x{5}", saved.w, saved.h, saved.x,
                      saved.y, start.width, start.height);
        }
        // Either source can turn fullscreen on; a stored 0 does not cancel a start that asks for
        // it.
        fullscreen = fullscreen || Preferences::GetInt(kFullscreenKey) != 0;
    }
    // Comes after the size and position are restored, because SetFullscreen first captures the
    // current rectangle as the one to return to.
    if (fullscreen) SetFullscreen(true);
    chooseVsync();
}

void DesktopWindow::chooseVsync() {
    SDL_Renderer* renderer = SDL_GetRenderer(_window);
    if (!renderer) return;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_window);
    // A failed query gives 0, which VsyncMatches treats as an unknown rate.
    const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    SDL_RenderSetVSync(renderer, VsyncMatches(hz, _fps) ? 1 : 0);
}

bool DesktopWindow::IsFullscreen() const {
    // SDL's desktop fullscreen value includes the plain fullscreen bit, so the masked flags are
    // compared with the whole value; a nonzero test would also accept exclusive fullscreen.
    return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void DesktopWindow::captureWindowed() {
    // Outside the normal state the last good rectangle is kept, not overwritten with the
    // fullscreen or maximised one.
    if (!_window || !Normal(_window)) return;
    SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
    SDL_GetWindowSize(_window, &_windowed.w, &_windowed.h);
}

void DesktopWindow::SetFullscreen(bool on) {
    if (!_window || on == IsFullscreen()) return;
    // Must run before the switch: once fullscreen, captureWindowed no longer reads the window.
    if (on) captureWindowed();
    if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error("cannot {0} fullscreen: {1}", on ? "enter" : "leave", SDL_GetError());
        // Leaves before the preference is touched, so a failed switch is not remembered.
        return;
    }
    // Not every window manager gives the old rectangle back by itself.
    if (!on) {
        SDL_SetWindowSize(_window, _windowed.w, _windowed.h);
        SDL_SetWindowPosition(_window, _windowed.x, _windowed.y);
    }
    if (_remember) Preferences::SetInt(kFullscreenKey, on ? 1 : 0);
}

bool DesktopWindow::Handle(const SDL_Event& ev) {
    if (!_window) return false;
    if ((ev.type == SDL_KEYDOWN || ev.type == SDL_KEYUP) && ev.key.keysym.sym == SDLK_F11) {
        // Holding F11 sends repeated key-downs; without the repeat check the window would flip
        // back and forth. The repeats and the key-up still count as taken.
        if (ev.type == SDL_KEYDOWN && !ev.key.repeat) ToggleFullscreen();
        return true;
    }
    if (ev.type != SDL_WINDOWEVENT || ev.window.windowID != SDL_GetWindowID(_window)) return false;
    switch (ev.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Repeated events are dropped here, so listeners hear only real changes. The flag is
            // set before Changed runs, so a listener that calls Away() sees the new state.
            if (!_focused) break;
            _focused = false;
            Changed(WindowEvent::FocusLost);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (_focused) break;
            _focused = true;
            Changed(WindowEvent::FocusGained);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (_minimized) break;
            _minimized = true;
            Changed(WindowEvent::Minimized);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:  // straight from the task bar to maximised
            // SDL also sends these when a visible window is maximised or returns from it; only a
            // window that was minimised reports Restored.
            if (!_minimized) break;
            _minimized = false;
            Changed(WindowEvent::Restored);
            break;
        // The new display may run at another refresh rate.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: chooseVsync(); break;
        default: break;
    }
    return true;
}

bool DesktopWindow::SaveWindowPng(const std::string& path) const {
    SDL_Renderer* renderer = _window ? SDL_GetRenderer(_window) : nullptr;
    if (!renderer) {
        Log::Fatal("cannot save the window \"{0}\": there is no window", path);
        return false;
    }
    int logicalW = 0, logicalH = 0, w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // Read through the logical size, SDL gives the canvas only.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    // Put back even when the read failed, or later frames would be drawn without the logical
    // scaling.
    SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
    std::string error = ok ? "" : SDL_GetError();
    // The same encoder and writer as the canvas's screenshots: written beside
    // the name and renamed, and a file we may not write is left alone.
    std::vector<uint8_t> png;
    // The pitch is in bytes and a pixel takes 4, so a pitch of 5120 is passed as 1280 pixels per
    // row. A failed encode skips the write.
    if (ok)
        ok = EncodePng(static_cast<const uint32_t*>(shot->pixels), shot->w, shot->h, shot->pitch / 4, png, error) &&
             WriteWholeFile(path, png, error);
    if (shot) SDL_FreeSurface(shot);
    if (!ok) Log::Fatal("cannot save the window \"{0}\": {1}", path, error);
    return ok;
}

void DesktopWindow::Remember() {
    if (!_window || !_remember) return;
    // If the game ends in fullscreen this changes nothing, so the stored rectangle is still the
    // one to go back to.
    captureWindowed();
    Preferences::SetInt(kXKey, _windowed.x);
    Preferences::SetInt(kYKey, _windowed.y);
    Preferences::SetInt(kWidthKey, _windowed.w);
    Preferences::SetInt(kHeightKey, _windowed.h);
    Preferences::SetInt(kFullscreenKey, IsFullscreen() ? 1 : 0);
    Preferences::Save();
}

bool DesktopWindow::Finish(Game& game) {
    const std::string& path = game.Config().windowScreenshotPath;
    // No path means no screenshot was asked for, which counts as success.
    if (path.empty()) return true;
    game.RenderFrame();
    Renderer& renderer = GetRenderer(game);
    const bool saved = renderer.Window() ? SaveWindowPng(path) : renderer.SavePng(path);
    if (saved) Log::Info("Saved window screenshot \"{}\"", path);
    return saved;
}

}  // namespace Engine
