#include "web/WebRun.h"

#include <SDL2/SDL.h>
#include <emscripten.h>

#include "engine/core/Game.h"
#include "engine/core/Log.h"
#include "engine/render/Render.h"
#include "engine/window/GameDisplay.h"

namespace Web {
namespace {

Engine::Game* g_game = nullptr;  // the page's game; never destroyed (the page just goes away)

// Starts a write of the saved files to IndexedDB when one of them changed and
// no write is running; answers 1 once per finished write.
EM_JS(int, SyncSavesIfChanged, (), {
    var s = Module.gfSaves;
    if (!s) return 0;
    if (s.dirty && !s.syncing) {
        s.dirty = false;
        s.syncing = true;
        FS.syncfs(false, function(err) {
            s.syncing = false;
            if (err) console.error("Preferences could not be written to IndexedDB: " + err);
            else s.finished++;
        });
    }
    if (s.finished > 0) {
        s.finished--;
        return 1;
    }
    return 0;
});

// Tells the game its window lost or regained focus, as the desktop does when
// the window goes to the background (a round in play pauses).
void SendFocus(bool focused) {
    SDL_Window* window = Engine::GetRenderer(*g_game).Window();
    if (!window) return;
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.windowID = SDL_GetWindowID(window);
    ev.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&ev);
}

void Frame() {
    if (g_game->Done()) {
        g_game->Finish();
        emscripten_cancel_main_loop();
        Engine::Log::Info("Game stopped");
        return;
    }
    g_game->Step();
    if (SyncSavesIfChanged()) Engine::Log::Info("Preferences made durable in IndexedDB");
}

}  // namespace

void RunInPage(std::unique_ptr<Engine::Game> game) {
    g_game = game.release();
    Engine::Log::Info("Reminders are kept, but a web page cannot deliver them");
    // The browser paces the frames (requestAnimationFrame); main returns now.
    emscripten_set_main_loop(Frame, 0, 0);
}

}  // namespace Web

// Called by the page when it is hidden or shown again. Hidden, one frame runs
// at once so the pause lands before the browser stops sending frames, and the
// saves are written out.
extern "C" EMSCRIPTEN_KEEPALIVE void gf_page_visibility(int visible) {
    if (!Web::g_game) return;
    Web::SendFocus(visible != 0);
    if (!visible && !Web::g_game->Done()) Web::Frame();
}
