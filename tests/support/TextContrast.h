// Measures how well each text on an offscreen frame stands out from what is
// around it: the contrast ratio of relative luminances (L1 + 0.05) / (L2 +
// 0.05) between the text's colour and the pixels just outside its glyphs.
//
// Installed as the renderer's text probe, it keeps the texts blended since
// the frame began (shadows and outlines are backing, not texts). Measure then
// reads the frame:
//   - a text's own pixels are those its mask covers fully and that still show
//     its colour (a text mostly covered by a later popup is not on screen and
//     is skipped, as is a text drawn translucent, mid-fade);
//   - its surround is the band 2 to 3 pixels outside anything its mask
//     touches (rounded at corners), as the frame shows it (an outline or backing plate counts:
//     it is what the eye sees next to the glyph);
//   - its contrast is the 5th percentile of the ratios over the surround, so
//     a text that is unreadable on a twentieth of its edge fails.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Render.h"

namespace Testing {

class TextContrast : public Engine::TextProbe {
public:
    struct Result {
        std::string text;
        double contrast = 0;
        int x = 0, y = 0;  // where it was drawn
    };

    explicit TextContrast(Engine::Renderer& renderer);
    ~TextContrast() override;

    void FrameBegun() override { _texts.clear(); }
    void Drawn(const Engine::DrawnText& text) override;

    // Every text of the frame drawn so far, measured on the frame's pixels.
    std::vector<Result> Measure() const;
    // The lowest of Measure(), or a Result with contrast 99 when no text shows.
    Result Worst() const;

    static double Luminance(Engine::Color c);
    static double Ratio(double l1, double l2);

private:
    struct Text {
        std::string text;
        Engine::Color color;
        int x, y, w, h;
        std::vector<uint8_t> coverage;  // w x h, as drawn
    };
    Engine::Renderer& _renderer;
    std::vector<Text> _texts;
};

}  // namespace Testing
