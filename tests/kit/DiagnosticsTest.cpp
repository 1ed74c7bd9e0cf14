/*
 * Checks the debugging helpers: the markup that CDebug turns into rich-text log lines, the emoji
 * and hex colour conversions beneath it, and the on-screen frame counter. The text helpers are
 * compared with exact strings. The counter runs in an offscreen game whose virtual clock makes its
 * rate predictable, and its drawing is judged by counting bright pixels in a saved picture.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "engine/window/GameDisplay.h"
#include "kit/Debugging/CDebug.h"
#include "kit/Debugging/FPSCounter.h"
#include "kit/Debugging/LogDecorations.h"
#include "kit/Debugging/StringEx.h"
#include "tests/support/TestGame.h"

using namespace ORBA::Core::Debugging;
using ORBA::Core::Debugging::Legacy::FPSCounter;

namespace {

TEST(CDebugTest, SegmentsAreDecoratedAndJoined) {
    struct Case {
        const char* input;
        const char* line;
    };
    // A segment is a text, then modifiers separated by colons, closed by a semicolon; what is not
    // closed is dropped. The colour tag is innermost whichever order the modifiers come in, as
    // "Hello:red:b;" and "note:i:aurora3;" show. The rainbow has six colours, so the seventh and
    // eighth letters of "abcdefgh" start again at red. Unknown modifiers are ignored.
    const Case cases[] = {
        {"Hello:red:b;", "<b><color=#FF0000>Hello</color></b>"},
        {"red;", "<color=#FF0000>red</color>"},  // the text itself names the colour
        {"ab:rainbow;", "<color=#FF0000>a</color><color=#FFA500>b</color>"},
        {"abcdefgh:rainbow;",
         "<color=#FF0000>a</color><color=#FFA500>b</color><color=#FFEB04>c</color><color=#00FF00>d</color>"
         "<color=#0000FF>e</color><color=#8B00FF>f</color><color=#FF0000>g</color><color=#FFA500>h</color>"},
        {"\xc3\xa9t\xc3\xa9:rainbow;",  // one tag per character, not per byte
         "<color=#FF0000>\xc3\xa9</color><color=#FFA500>t</color><color=#FFEB04>\xc3\xa9</color>"},
        {"note:i:aurora3;", "<i><color=#A3BE8C>note</color></i>"},
        {"plain;", "plain"},
        {"one:gold;two:b;", "<color=#FFD700>one</color><b>two</b>"},
        {"lost text without a close", ""},
        {"kept; dropped", "kept"},
        {"love;", "\u2764"},
        {"bug:green;", "<color=#00FF00>\u00af\\_(\u30c4)_/\u00af</color>"},
        {"Crimson:notacolour:x;", "Crimson"},
    };
    for (const Case& k : cases) EXPECT_EQ(CDebug::Format(k.input), k.line) << k.input;
}

TEST(CDebugTest, LogWritesOneInformationLine) {
    Testing::LogRecorder log;
    CDebug::Log("Hello:red:b;");
    ASSERT_EQ(log.infos.size(), 1u);
    EXPECT_EQ(log.infos[0], "<b><color=#FF0000>Hello</color></b>");
    EXPECT_TRUE(log.errors.empty());
}

TEST(CDebugTest, EmojiKeepsSpacesAndIgnoresUnknownNames) {
    // The space before the name and the one after it both end up in front of the symbol.
    EXPECT_EQ(Emoji::GetEmoji(" love ", " love "), "  \u2764");
    EXPECT_EQ(Emoji::GetEmoji("sniper", "sniper"), "(\u3000-_\uff65) \ufe3b\u30c7\u2550\u4e00 \u25b8");
    EXPECT_EQ(Emoji::GetEmoji("hate", "hate"), "hate");
}

TEST(StringExTest, ToColorReadsSixAndEightDigitHex) {
    EXPECT_EQ(StringEx::ToColor("#00FF00"), (ColorRGBA{0, 1, 0, 1}));
    // The leading # is optional. The last pair is the alpha, hex 80 or 128 of 255; with six digits
    // alpha is 1.
    ColorRGBA half = StringEx::ToColor("FF000080");
    EXPECT_FLOAT_EQ(half.r, 1);
    EXPECT_FLOAT_EQ(half.g, 0);
    EXPECT_FLOAT_EQ(half.b, 0);
    EXPECT_FLOAT_EQ(half.a, 128.0f / 255.0f);
    EXPECT_EQ(StringEx::ToColor("#bf616a"), (ColorRGBA{191 / 255.0f, 97 / 255.0f, 106 / 255.0f, 1}));
    // "#GG0000" and "#12 456" have the right length, so the digits themselves must be checked too.
    for (const char* bad : {"", "#", "#GG0000", "123456789", "#12 456"})
        EXPECT_THROW(StringEx::ToColor(bad), std::invalid_argument) << bad;
}

// Pixels of the counter's rectangle brighter than the background.
int BrightPixels(Testing::TestGame& game, const Engine::Rect& rect) {
    // The process id keeps test processes running at the same time from sharing one picture.
    std::string path =
        (std::filesystem::temp_directory_path() / ("gf_kit_fps_" + std::to_string(getpid()) + ".png")).string();
    game.game().RenderFrame();
    EXPECT_TRUE(Engine::GetRenderer(game.game()).SavePng(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    std::remove(path.c_str());
    // -1 fails both callers, the one expecting exactly 0 and the one expecting more than 20.
    if (!loaded) return -1;
    // Converting to a fixed 32-bit format lets the loop read one uint32_t per pixel, with red,
    // green and blue at bits 16, 8 and 0.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    int bright = 0;
    for (int y = int(rect.y); y < int(rect.y + rect.h); ++y)
        for (int x = int(rect.x); x < int(rect.x + rect.w); ++x) {
            // The pitch is a row's length in bytes and may include padding, so the row step comes
            // from it and not from the width. The rectangle has to lie within the picture.
            uint32_t p = static_cast<uint32_t*>(shot->pixels)[y * (shot->pitch / 4) + x];
            if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200) ++bright;
        }
    SDL_FreeSurface(shot);
    return bright;
}

TEST(FPSCounterTest, AveragesTheFrameRateAndDrawsOnlyWhenAsked) {
    Testing::TestGame game(Engine::RenderBackend::Offscreen);
    auto* counter = game.scene().CreateObject("FPS")->AddComponent<FPSCounter>();
    EXPECT_GE(counter->RenderOrder(), Engine::Game::kUiRenderOrder);
    game.Step();  // Start measures once: nothing counted yet
    EXPECT_EQ(counter->sFPS, "0.0");
    game.StepGameMs(600);  // the virtual clock runs at 60 frames a second
    EXPECT_EQ(counter->sFPS, "60.0");

    // Dividing by scaled time would show 60 / 1.6 = 37.5 instead.
    Engine::Time::SetTimeScale(1.6f);  // game time is faster, the frame rate is not
    game.StepGameMs(600);
    EXPECT_EQ(counter->sFPS, "60.0");
    // The scale is static state, so it is put back before anything else runs.
    Engine::Time::SetTimeScale(1.0f);

    counter->nbDecimal = 3;
    counter->Measure();
    // The point plus three decimals makes four characters from the point to the end.
    EXPECT_EQ(counter->sFPS.find('.') + 4, counter->sFPS.size());
    counter->nbDecimal = 42;  // clamped to 10
    counter->Measure();
    // No frame has passed since the previous Measure, so the rate is zero, shown with ten
    // decimals.
    EXPECT_EQ(counter->sFPS, "0.0000000000");

    // With showGUI still off the area holds no bright pixel, so those found later come from the
    // counter's text.
    EXPECT_EQ(BrightPixels(game, counter->startRect), 0);
    counter->showGUI = true;
    // BrightPixels renders without stepping the game, so this text is what gets drawn.
    counter->sFPS = "60.0";
    EXPECT_GT(BrightPixels(game, counter->startRect), 20);
    EXPECT_TRUE(counter->style.has_value());
}

}  // namespace
