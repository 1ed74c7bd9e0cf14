// The game window as a desktop player expects it: desktop fullscreen that F11
// toggles, the size, position and fullscreen state remembered from one run to
// the next, vsync only where it matches the frame cap, and focus / minimise
// events the game can listen to. The frame loop hands it the SDL window
// events; without a window (headless) it does nothing and never reports.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Game.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

enum class WindowEvent { FocusLost, FocusGained, Minimized, Restored };

// A window rectangle in screen coordinates (points on a HiDPI display).
struct WindowGeometry {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowGeometry&) const = default;
};

// How the window starts.
struct WindowStart {
    int width = 1280, height = 720;
    bool sizeGiven = false;   // the size was asked for: it wins over a remembered one
    bool fullscreen = false;  // start in desktop fullscreen, whatever was remembered
    bool remember = false;    // restore and keep geometry and fullscreen in the preferences store
    int fps = 60;             // the frame cap, for the vsync choice
};

class DesktopWindow : public FrameSystem {
public:
    // Preferences keys of the remembered window.
    static constexpr const char* kXKey = "WindowX";
    static constexpr const char* kYKey = "WindowY";
    static constexpr const char* kWidthKey = "WindowW";
    static constexpr const char* kHeightKey = "WindowH";
    static constexpr const char* kFullscreenKey = "WindowFullscreen";

    // Told on every change of focus or minimised state, in event order.
    Delegate<void(WindowEvent)> Changed;

    bool HasFocus() const { return _focused; }
    bool IsMinimized() const { return _minimized; }
    // The player is not looking: the window lost focus or is minimised.
    bool Away() const { return !_focused || _minimized; }
    bool IsFullscreen() const;
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
    // The size and position the window has (or goes back to) when not fullscreen.
    WindowGeometry Windowed() const { return _windowed; }

    // A remembered geometry fits when a display holds the window's centre and
    // is at least as large as the window (a monitor unplugged or made smaller
    // since then does not).
    static bool Fits(const WindowGeometry& g, const std::vector<WindowGeometry>& displays);
    // Vsync paces frames to the display, so it stays on only when the display
    // runs at the cap (within 1 Hz); an unknown rate counts as 60 Hz.
    static bool VsyncMatches(int displayHz, int fps);

    // Writes the whole window as drawn, bars included, at its pixel size
    // (the renderer's own screenshots give the canvas alone); returns false
    // and logs on failure.
    bool SaveWindowPng(const std::string& path) const;

    // Frame-loop internals.
    void Attach(SDL_Window* window, const WindowStart& start);
    // Takes the window's own events and F11; returns true when it took `ev`.
    bool Handle(const SDL_Event& ev);
    // Writes the geometry and fullscreen state into the store and saves it.
    void Remember();

    bool OnSdlEvent(const SDL_Event& ev) override { return Handle(ev); }
    void RunEnded() override { Remember(); }
    // The config's window screenshot (headless: the canvas, all there is to show).
    bool Finish(Game& game) override;

private:
    void captureWindowed();
    void chooseVsync();

    SDL_Window* _window = nullptr;
    WindowGeometry _windowed;
    int _fps = 60;
    bool _remember = false, _focused = true, _minimized = false;
};

}  // namespace Engine
