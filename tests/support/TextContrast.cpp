/*
 * Measures how well drawn text stands out from what surrounds it on the finished frame. The object
 * registers itself as the renderer's text probe, so Drawn collects each text's place, colour and
 * coverage while the frame is drawn. Measure then reads the pixels around each one, so it has to
 * run after drawing, while the frame still holds those texts. Worst reduces the results to the
 * lowest.
 */
#include "tests/support/TextContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Testing {

namespace {

// Undoes the sRGB curve, as luminance is a sum of linear light.
double Channel(double v) {
    v /= 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

Engine::Color Unpack(uint32_t argb) {
    return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb), 255};
}

// Every cell next to (or on) a set cell: 8-connected, or with `cross` only
// the four beside it (so corners grow round, as an outline does).
std::vector<uint8_t> Dilate(const std::vector<uint8_t>& in, int w, int h, bool cross = false) {
    std::vector<uint8_t> out(in.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!in[y * w + x]) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (cross && dx != 0 && dy != 0) continue;
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h) out[ny * w + nx] = 1;
                }
        }
    return out;
}

}  // namespace

TextContrast::TextContrast(Engine::Renderer& renderer) : _renderer(renderer) { _renderer.SetTextProbe(this); }
TextContrast::~TextContrast() { _renderer.SetTextProbe(nullptr); }

double TextContrast::Luminance(Engine::Color c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}

// The order of the arguments does not matter. Black on white gives 1.05 / 0.05 = 21, the highest
// possible.
double TextContrast::Ratio(double l1, double l2) {
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

void TextContrast::Drawn(const Engine::DrawnText& d) {
    // Backings, see-through text and empty boxes have no plain text colour to compare.
    if (d.backing || d.color.a < 250 || d.w <= 0 || d.h <= 0) return;
    Text t{*d.text, d.color, d.x, d.y, d.w, d.h, std::vector<uint8_t>(static_cast<size_t>(d.w) * d.h)};
    // Stretches the mask to the drawn size by nearest cell: with a mask 4 wide drawn 8 wide, x = 5
    // reads column 5 * 4 / 8 = 2.
    for (int y = 0; y < d.h; ++y)
        for (int x = 0; x < d.w; ++x)
            t.coverage[y * d.w + x] = d.mask[(y * d.maskH / d.h) * d.maskW + x * d.maskW / d.w];
    _texts.push_back(std::move(t));
}

std::vector<TextContrast::Result> TextContrast::Measure() const {
    std::vector<Result> results;
    int pitch = 0;
    const uint32_t* pixels = _renderer.FramePixels(pitch);
    if (!pixels) return results;
    const int fw = _renderer.Width(), fh = _renderer.Height();
    // One cell for near and two for the band, so the dilations fit without being clipped.
    constexpr int kMargin = 3;
    for (const Text& t : _texts) {
        const int w = t.w + 2 * kMargin, h = t.h + 2 * kMargin;
        std::vector<uint8_t> touched(static_cast<size_t>(w) * h, 0);
        int full = 0, showing = 0;
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x) {
                const uint8_t c = t.coverage[y * t.w + x];
                if (!c) continue;
                touched[(y + kMargin) * w + x + kMargin] = 1;
                const int fx = t.x + x, fy = t.y + y;
                // Soft edge cells count as touched, but only fully covered ones on the screen can
                // show the pure text colour.
                if (c < 255 || fx < 0 || fy < 0 || fx >= fw || fy >= fh) continue;
                ++full;
                const Engine::Color p = Unpack(pixels[fy * pitch + fx]);
                if (std::abs(p.r - t.color.r) <= 10 && std::abs(p.g - t.color.g) <= 10 && std::abs(p.b - t.color.b) <= 10)
                    ++showing;
            }
        // Under half still in the text's colour means something was drawn over it, so it is left
        // out.
        if (full == 0 || showing * 2 < full) continue;
        const auto near = Dilate(touched, w, h);
        // The ring next to the glyphs is skipped as blended edge; the two rings beyond it are
        // measured.
        const auto band = Dilate(Dilate(near, w, h, true), w, h, true);
        const double lt = Luminance(t.color);
        std::vector<double> ratios;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!band[y * w + x] || near[y * w + x]) continue;
                const int fx = t.x + x - kMargin, fy = t.y + y - kMargin;
                if (fx < 0 || fy < 0 || fx >= fw || fy >= fh) continue;
                ratios.push_back(Ratio(lt, Luminance(Unpack(pixels[fy * pitch + fx]))));
            }
        if (ratios.empty()) continue;
        // Takes the value a twentieth of the way up, so a few stray pixels do not decide: of 100
        // ratios, the sixth lowest. Below 20 it is the lowest.
        const size_t k = ratios.size() / 20;
        std::nth_element(ratios.begin(), ratios.begin() + k, ratios.end());
        results.push_back({t.text, ratios[k], t.x, t.y});
    }
    return results;
}

TextContrast::Result TextContrast::Worst() const {
    // 99 lies above any real ratio, so it comes back only when nothing was measured.
    Result worst{"", 99, 0, 0};
    for (const auto& r : Measure())
        if (r.contrast < worst.contrast) worst = r;
    return worst;
}

}  // namespace Testing
