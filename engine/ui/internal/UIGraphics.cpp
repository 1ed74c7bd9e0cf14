/*
 * Draws a UI object's shape or text into the rectangle its RectTransform resolves to. OnRender
 * resolves the placement for the current frame and drops what could not be seen, then hands over
 * to Draw, which paints from back to front: shadow, outline, fill. Sizes given in reference
 * pixels, such as outlines, corner radii and fonts, are multiplied by the resolved scale here,
 * while the rectangle arrives already scaled.
 */
#include "engine/ui/UIGraphics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Game.h"

namespace Engine {
namespace {
Rect Inset(const Rect& r, float by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }
Rect Moved(const Rect& r, Vec2 by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }
}  // namespace

// The canvas's sorting order is added to the common UI base, so a whole canvas moves in front of
// or behind another; without a canvas the graphic stays at the base.
int UIGraphic::RenderOrder() const {
    const Canvas* canvas = Canvas::Of(Object());
    return Game::kUiRenderOrder + (canvas ? canvas->sortingOrder : 0);
}

void UIGraphic::OnRender(Renderer& renderer) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    UIPlacement p = rt->Resolve();
    // An animation scaled to zero, or a stretch margin larger than half the parent, gives an empty
    // or negative rectangle; stopping here keeps such sizes out of the shape arithmetic.
    if (p.alpha <= 0.003f || p.rect.w <= 0 || p.rect.h <= 0) return;
    Draw(renderer, p);
}

void UIImage::Draw(Renderer& renderer, const UIPlacement& p) {
    // The smaller axis scale keeps corners and borders even under uneven scaling: at 2 by 0.5, an
    // outline of 4 is drawn 2 wide.
    float s = std::min(p.scale.x, p.scale.y);
    if (shadowOffset.x != 0 || shadowOffset.y != 0)
        DrawShape(renderer, Moved(p.rect, shadowOffset * s), s, shadowColor.WithAlpha(p.alpha));
    if (outline > 0) {
        const Color edge = outlineColor.WithAlpha(p.alpha), fill = color.WithAlpha(p.alpha);
        // The usual shapes draw the border as a band around the fill, each
        // pixel once; the others draw the fill over a full shape of the border.
        const Rect& r = p.rect;
        switch (shape) {
            case UIShape::Rect: renderer.FillRoundedRectWithBorder(r, 0, outline * s, edge, fill); break;
            case UIShape::RoundedRect:
                renderer.FillRoundedRectWithBorder(r, cornerRadius * s, outline * s, edge, fill);
                break;
            case UIShape::Circle:
                renderer.FillCircleWithBorder({r.x + r.w / 2, r.y + r.h / 2}, std::min(r.w, r.h) / 2, outline * s, edge,
                                              fill);
                break;
            default:
                DrawShape(renderer, r, s, edge);
                // The inset comes off each side, so a 100 wide shape with an outline of 4 at scale
                // 1 gets a fill 92 wide. The fill must come second, or the border shape would
                // cover it.
                DrawShape(renderer, Inset(r, outline * s), s, fill);
        }
    } else {
        DrawShape(renderer, p.rect, s, color.WithAlpha(p.alpha));
    }
}

void UIImage::DrawShape(Renderer& renderer, const Rect& r, float scale, Color c) {
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    switch (shape) {
        case UIShape::Rect: renderer.FillRect(r, c); break;
        case UIShape::RoundedRect: renderer.FillRoundedRect(r, cornerRadius * scale, c); break;
        case UIShape::Circle: renderer.FillCircle(centre, std::min(r.w, r.h) / 2, c); break;
        case UIShape::Star: {
            // A five-pointed star as a pentagon plus five convex points.
            float outer = std::min(r.w, r.h) / 2, inner = outer * 0.45f;
            Vec2 tips[5], notches[5];
            for (int i = 0; i < 5; ++i) {
                // Y grows downwards, so -90 degrees puts the first tip straight up. Tips are 72
                // degrees apart, and each notch lies 36 degrees after its tip.
                float a = (-90.0f + 72.0f * i) * kDegToRad, b = (-54.0f + 72.0f * i) * kDegToRad;
                tips[i] = {centre.x + outer * std::cos(a), centre.y + outer * std::sin(a)};
                notches[i] = {centre.x + inner * std::cos(b), centre.y + inner * std::sin(b)};
            }
            renderer.FillPolygon({notches, notches + 5}, c);
            // Each tip sits between its own notch and the one before it; adding 4 modulo 5 steps
            // back one with wrap-around, so tip 0 joins notches 0 and 4.
            for (int i = 0; i < 5; ++i) renderer.FillPolygon({tips[i], notches[i], notches[(i + 4) % 5]}, c);
            break;
        }
        case UIShape::TriangleUp:
            renderer.FillPolygon({{centre.x, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, c);
            break;
        case UIShape::TriangleDown:
            renderer.FillPolygon({{r.x, r.y}, {r.x + r.w, r.y}, {centre.x, r.y + r.h}}, c);
            break;
        case UIShape::TriangleLeft:
            renderer.FillPolygon({{r.x, centre.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}}, c);
            break;
        case UIShape::TriangleRight:
            renderer.FillPolygon({{r.x, r.y}, {r.x + r.w, centre.y}, {r.x, r.y + r.h}}, c);
            break;
        case UIShape::Tick: {
            // The stroke is 16% of the shorter side but at least 2, so a small tick stays visible:
            // a side of 50 gives 8, a side of 10 gives 2 rather than 1.6.
            float t = std::max(2.0f, std::min(r.w, r.h) * 0.16f);
            Vec2 a{r.x + r.w * 0.12f, r.y + r.h * 0.55f}, b{r.x + r.w * 0.4f, r.y + r.h * 0.82f},
                d{r.x + r.w * 0.9f, r.y + r.h * 0.2f};
            renderer.DrawLine(a, b, t, c);
            renderer.DrawLine(b, d, t, c);
            // A disc as wide as the stroke rounds off the corner where the two lines meet.
            renderer.FillCircle(b, t / 2, c);
            break;
        }
    }
}

void UIText::Draw(Renderer& renderer, const UIPlacement& p) {
    // Text follows the vertical scale alone, so squeezing a label sideways moves its anchor but
    // does not shrink its letters.
    float size = fontSize * p.scale.y;
    if (size < 1 || text.empty()) return;
    // The anchor is the edge or middle that matches the alignment: for a rectangle at x 100 and
    // 200 wide, left gives 100, right 300 and centre 200.
    float x = align == TextAlign::Left ? p.rect.x : align == TextAlign::Right ? p.rect.x + p.rect.w
                                                                               : p.rect.x + p.rect.w / 2;
    Vec2 anchor{x, p.rect.y + p.rect.h / 2};
    if (shadowOffset.x != 0 || shadowOffset.y != 0)
        renderer.DrawText(text, anchor + shadowOffset * p.scale.y, size, shadowColor.WithAlpha(p.alpha), align, bold,
                          true);
    if (outline > 0) {
        // The text stamped at eight points of a circle: a rim about `outline` wide all round.
        static constexpr float kRing[8][2] = {{1, 0},      {0.7071f, 0.7071f},  {0, 1},  {-0.7071f, 0.7071f},
                                              {-1, 0},     {-0.7071f, -0.7071f}, {0, -1}, {0.7071f, -0.7071f}};
        const float r = outline * p.scale.y;
        const Color rim = outlineColor.WithAlpha(p.alpha);
        // Diagonal steps use 0.7071 on both axes, so they reach as far as the straight ones: with
        // r = 2 they move about 1.41 each way, a distance of 2.
        for (const auto& d : kRing) renderer.DrawText(text, anchor + Vec2{d[0] * r, d[1] * r}, size, rim, align, bold, true);
    }
    // Drawn last so the text's own colour covers the middle of the stamps and only their rim shows
    // around it.
    renderer.DrawText(text, anchor, size, color.WithAlpha(p.alpha), align, bold);
}

}  // namespace Engine
