// The shapes on a window: SDL's accelerated renderer draws them as triangles
// (at the window's own resolution, so edges stay sharp when it is scaled).
#include <SDL2/SDL.h>

#include <cmath>

#include "engine/render/Render.h"
#include "engine/render/internal/RenderOutlines.h"
#include "engine/render/internal/RenderStatic.h"

namespace Engine {

namespace {

SDL_Vertex Vertex(Vec2 p, Color c) {
    SDL_Vertex v{};
    v.position = {p.x, p.y};
    v.color = {c.r, c.g, c.b, c.a};
    return v;
}

// Appends to out without clearing it, which lets a border keep its outer and inner outlines in one
// buffer.
void RoundedOutline(float x, float y, float w, float h, float radius, std::vector<Vec2>& out) {
    Outlines::RoundedRect(x, y, w, h, radius, [&out](Vec2 p) { out.push_back(p); });
}

void CircleOutline(Vec2 c, float radius, int segments, std::vector<Vec2>& out) {
    Outlines::Circle(c, radius, segments, [&out](Vec2 p) { out.push_back(p); });
}

using Outlines::CircleSegments;

// Splits a convex outline into triangles that share its first point: five points give (0,1,2),
// (0,2,3) and (0,3,4). Fewer than three points add nothing, and writing the test as i + 1 < n
// avoids the unsigned wrap of n - 2.
void Fan(std::vector<SDL_Vertex>& v, const Vec2* pts, size_t n, Color c) {
    for (size_t i = 1; i + 1 < n; ++i) {
        v.push_back(Vertex(pts[0], c));
        v.push_back(Vertex(pts[i], c));
        v.push_back(Vertex(pts[i + 1], c));
    }
}

// The band between two closed outlines of the same point count.
void Band(std::vector<SDL_Vertex>& v, const Vec2* outer, const Vec2* inner, size_t n, Color c) {
    for (size_t i = 0; i < n; ++i) {
        // Wraps round to close the ring: with four points, the last edge runs from 3 to 0. Each
        // edge adds two triangles.
        const size_t j = (i + 1) % n;
        v.push_back(Vertex(outer[i], c));
        v.push_back(Vertex(outer[j], c));
        v.push_back(Vertex(inner[i], c));
        v.push_back(Vertex(inner[i], c));
        v.push_back(Vertex(outer[j], c));
        v.push_back(Vertex(inner[j], c));
    }
}

}  // namespace

// Clear and Rect go straight to SDL and return; the other kinds gather triangles in _vertices for
// the one call at the end. Both buffers are members, so their memory is reused from shape to
// shape.
void Renderer::DrawOnWindow(const DrawCommand& d, const Vec2* points) {
    _vertices.clear();
    _scratch.clear();
    switch (d.kind) {
        case DrawKind::Clear:
            SDL_SetRenderDrawColor(_renderer, d.color.r, d.color.g, d.color.b, 255);
            SDL_RenderClear(_renderer);
            return;
        case DrawKind::Rect: {
            SDL_SetRenderDrawColor(_renderer, d.color.r, d.color.g, d.color.b, d.color.a);
            const SDL_FRect r{d.x, d.y, d.w, d.h};
            SDL_RenderFillRectF(_renderer, &r);
            return;
        }
        case DrawKind::Convex: Fan(_vertices, points, static_cast<size_t>(d.count), d.color); break;
        case DrawKind::Circle:
            CircleOutline({d.x, d.y}, d.radius, CircleSegments(d.radius), _scratch);
            Fan(_vertices, _scratch.data(), _scratch.size(), d.color);
            break;
        case DrawKind::RoundedRect:
            RoundedOutline(d.x, d.y, d.w, d.h, d.radius, _scratch);
            Fan(_vertices, _scratch.data(), _scratch.size(), d.color);
            break;
        case DrawKind::RoundedRectWithBorder:
        case DrawKind::CircleWithBorder: {
            const bool circle = d.kind == DrawKind::CircleWithBorder;
            const float t = d.thickness;
            // False when the border leaves no room for a fill: a box 100 x 10 with thickness 5
            // fails on its height and is drawn solid in the edge colour.
            const bool inside = circle ? d.radius > t : (d.w > 2 * t && d.h > 2 * t);
            // Taken from the outer radius and used for both circles, because Band pairs their
            // points one to one.
            const int segments = CircleSegments(d.radius);
            if (circle) CircleOutline({d.x, d.y}, d.radius, segments, _scratch);
            else RoundedOutline(d.x, d.y, d.w, d.h, d.radius, _scratch);
            // Read before the inner outline is appended: the outer one is then [0, n) and the
            // inner one starts at n.
            const size_t n = _scratch.size();
            if (!inside) {
                Fan(_vertices, _scratch.data(), n, d.edge);
                break;
            }
            if (circle) CircleOutline({d.x, d.y}, d.radius - t, segments, _scratch);
            else RoundedOutline(d.x + t, d.y + t, d.w - 2 * t, d.h - 2 * t, d.radius, _scratch);
            // The pointers are taken after both outlines are in, as appending may move the buffer.
            // Band and fill meet at the inner outline without overlapping, so a translucent fill
            // is not tinted by the edge colour.
            Band(_vertices, _scratch.data(), _scratch.data() + n, n, d.edge);
            Fan(_vertices, _scratch.data() + n, n, d.color);
            break;
        }
    }
    // Without an index array, SDL reads every three vertices as one triangle.
    if (!_vertices.empty())
        SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
}

}  // namespace Engine
