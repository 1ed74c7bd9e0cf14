/*
 * Reads the arena list from JSON into an ArenaCatalog, checking types, ranges and counts, and
 * computes floor outlines. Load fetches the document and hands it to FromJson, which reads the
 * optional frame and then the arenas in turn, with ReadFloor and ReadBackdrop for the shapes. A
 * FieldReader carries the file and arena into the error messages. The first failure throws, so a
 * caller gets a complete catalogue or none.
 */
#include "arenas/Authoring/ArenaCatalog.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

#include "engine/core/AssetRange.h"
#include "engine/core/Assets.h"
#include "engine/core/Errors.h"

namespace Map {

using nlohmann::json;
using Engine::AssetRange;

namespace {

// The range of every value (also listed under "_ranges" in arenas.json).
// Arenas are a few tens of metres across: the ranges leave room for much
// larger ones while keeping the physics far from its limits.
constexpr AssetRange kViewCenter{-100, 100}, kViewSize{1, 100}, kWallInnerX{1, 100}, kWallWidth{0.05, 10};
constexpr AssetRange kFriction{0, 10};
constexpr AssetRange kArenaPosition{-1000, 1000};
constexpr AssetRange kLocal{-100, 100};  // floor pieces, start positions, floorBottom: arena metres
// The lower end is above 0, so a box cannot collapse to a line or a point.
constexpr AssetRange kBoxSize{0.01, 200};
constexpr AssetRange kAngle{-360, 360};
constexpr AssetRange kBackdrop{-1000, 1000};  // backdrop coordinates and radii (drawn only)
// Counts are checked against these before the elements are converted, so an oversized list is
// refused without being copied.
constexpr size_t kMaxFloors = 100, kMaxChainPoints = 1000, kMaxBackdropShapes = 1000, kMaxBackdropPoints = 100;

// Reads one arena's fields; every failure names the file, arena and field.
class FieldReader {
public:
    FieldReader(std::string file, std::string where) : _file(std::move(file)), _where(std::move(where)) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw Engine::AssetError(_file + ": " + _where + ": \"" + field + "\" " + what);
    }
    // The reference points into obj, so it is valid only as long as the document is. A value that
    // is not an object is reported as a missing field too.
    const json& Need(const json& obj, const std::string& field) const {
        if (!obj.is_object() || !obj.contains(field)) Fail(field, "is missing");
        return obj.at(field);
    }
    float Number(const json& v, const std::string& field, Engine::AssetRange range) const {
        return Engine::ReadInRange(v, Where(), field, range);
    }
    Engine::Vec2 Vec2(const json& v, const std::string& field, Engine::AssetRange range) const {
        return Engine::ReadVec2InRange(v, Where(), field, range);
    }
    Engine::Vec3 Vec3(const json& v, const std::string& field, Engine::AssetRange range) const {
        // The size is checked before indexing because reading past the end of a const json array
        // is undefined. Two numbers are enough: [3, 4] gives z 0.
        if (!v.is_array() || (v.size() != 2 && v.size() != 3)) Fail(field, "must be [x, y] or [x, y, z]");
        return {Number(v[0], field + "[0]", range), Number(v[1], field + "[1]", range),
                v.size() == 3 ? Number(v[2], field + "[2]", range) : 0.0f};
    }
    std::vector<Engine::Vec2> Points(const json& v, const std::string& field, size_t atLeast, size_t atMost,
                                     Engine::AssetRange range) const {
        if (!v.is_array()) Fail(field, "must list at least " + std::to_string(atLeast) + " points");
        Engine::CheckCount(Where(), field, v.size(), atLeast, atMost);
        std::vector<Engine::Vec2> out;
        for (auto& p : v) out.push_back(Vec2(p, field, range));
        return out;
    }
    void Count(const std::string& field, size_t count, size_t atLeast, size_t atMost) const {
        Engine::CheckCount(Where(), field, count, atLeast, atMost);
    }
    // "#RRGGBB" or "#RRGGBBAA".
    Engine::Color Colour(const json& v, const std::string& field) const {
        if (!v.is_string()) Fail(field, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
            s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            Fail(field, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + Engine::AssetExcerpt(s) + "\"");
        // The digits were checked above, so stoi cannot throw. Each call takes two of them:
        // "#FF8000" gives 255, 128 and 0, and with seven characters alpha is 255.
        auto byte = [&](size_t at) { return static_cast<uint8_t>(std::stoi(s.substr(at, 2), nullptr, 16)); };
        return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : uint8_t{255}};
    }

private:
    std::string Where() const { return _file + ": " + _where; }

    std::string _file;
    std::string _where;
};

FloorShape ReadFloor(const FieldReader& r, const json& j) {
    FloorShape f;
    // The first key found decides, in the order box, polygon, chain; further shape keys in the
    // same entry are not read. An entry that is not an object has none of them and ends in the
    // last Fail.
    if (j.contains("box")) {
        const json& b = j["box"];
        f.kind = FloorShape::Kind::Box;
        f.center = r.Vec2(r.Need(b, "center"), "box.center", kLocal);
        f.size = r.Vec2(r.Need(b, "size"), "box.size", kBoxSize);
        if (b.contains("angle")) f.angle = r.Number(b["angle"], "box.angle", kAngle);
    } else if (j.contains("polygon")) {
        f.kind = FloorShape::Kind::Polygon;
        f.points = r.Points(j["polygon"], "polygon", 3, 8, kLocal);
    } else if (j.contains("chain")) {
        f.kind = FloorShape::Kind::Chain;
        f.points = r.Points(j["chain"], "chain", 2, kMaxChainPoints, kLocal);
        // x must grow strictly, so the chain has no vertical step and does not turn back: x values
        // 0, 2, 2 fail at i = 2.
        for (size_t i = 1; i < f.points.size(); ++i)
            if (f.points[i].x <= f.points[i - 1].x) r.Fail("chain", "must run left to right");
    } else {
        r.Fail("floors[]", "must be a \"box\", a \"polygon\" or a \"chain\"");
    }
    return f;
}

BackdropShape ReadBackdrop(const FieldReader& r, const json& j) {
    BackdropShape s;
    s.color = r.Colour(r.Need(j, "color"), "backdrop[].color");
    if (j.contains("circle")) {
        s.kind = BackdropShape::Kind::Circle;
        s.center = r.Vec2(r.Need(j["circle"], "center"), "circle.center", kBackdrop);
        // The lower end is 0 here, not that of kBackdrop, because a radius cannot be negative.
        s.radius = r.Number(r.Need(j["circle"], "radius"), "circle.radius", {0, kBackdrop.max});
    } else if (j.contains("polygon")) {
        s.kind = BackdropShape::Kind::Polygon;
        s.points = r.Points(j["polygon"], "polygon", 3, kMaxBackdropPoints, kBackdrop);
    } else if (j.contains("rect")) {
        s.kind = BackdropShape::Kind::Rect;
        const json& v = j["rect"];
        if (!v.is_array() || v.size() != 4) r.Fail("rect", "must be [left, bottom, width, height]");
        float x = r.Number(v[0], "rect", kBackdrop), y = r.Number(v[1], "rect", kBackdrop),
              w = r.Number(v[2], "rect", {0, kBackdrop.max}), h = r.Number(v[3], "rect", {0, kBackdrop.max});
        // Stored as four corners, anticlockwise from the bottom left: [1, 2, 3, 4] gives (1, 2),
        // (4, 2), (4, 6), (1, 6).
        s.points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    } else {
        r.Fail("backdrop[]", "must be a \"circle\", a \"polygon\" or a \"rect\"");
    }
    return s;
}

}  // namespace

// Fills out with the shape's corners or chain points, moved by the offset. Earlier content is
// dropped first, so a caller can reuse one vector, but it must not be the shape's own points.
void FloorShape::Outline(Engine::Vec2 by, std::vector<Engine::Vec2>& out) const {
    out.clear();
    if (kind != Kind::Box) {
        for (Engine::Vec2 p : points) out.push_back(p + by);
        return;
    }
    // Turns the corners anticlockwise about the box centre by angle, in degrees. With size (4, 2),
    // angle 90 and centre (0, 0), the corner (-2, -1) becomes (1, -2).
    const float c = std::cos(angle * Engine::kDegToRad), s = std::sin(angle * Engine::kDegToRad);
    const float hx = size.x / 2, hy = size.y / 2;
    for (Engine::Vec2 corner : {Engine::Vec2{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}})
        out.push_back(Engine::Vec2{center.x + corner.x * c - corner.y * s, center.y + corner.x * s + corner.y * c} + by);
}

ArenaCatalog ArenaCatalog::Load(const std::string& relativePath) {
    return FromJson(Engine::AssetDatabase::LoadJson(relativePath), relativePath);
}

ArenaCatalog ArenaCatalog::FromJson(const json& doc, const std::string& file) {
    ArenaCatalog catalog;
    FieldReader top(file, "top level");
    // The frame is optional as a whole and field by field; what is absent keeps the defaults of
    // ArenaFrame.
    if (doc.contains("frame")) {
        const json& f = doc["frame"];
        FieldReader r(file, "frame");
        if (f.contains("viewCenter")) catalog.frame.viewCenter = r.Vec2(f["viewCenter"], "viewCenter", kViewCenter);
        if (f.contains("viewSize")) catalog.frame.viewSize = r.Number(f["viewSize"], "viewSize", kViewSize);
        if (f.contains("wallInnerX")) catalog.frame.wallInnerX = r.Number(f["wallInnerX"], "wallInnerX", kWallInnerX);
        if (f.contains("wallWidth")) catalog.frame.wallWidth = r.Number(f["wallWidth"], "wallWidth", kWallWidth);
        if (f.contains("wallFriction"))
            catalog.frame.wallFriction = r.Number(f["wallFriction"], "wallFriction", kFriction);
        if (f.contains("wallColor")) catalog.frame.wallColor = r.Colour(f["wallColor"], "wallColor");
    }
    const json& list = top.Need(doc, "arenas");
    if (!list.is_array()) top.Fail("arenas", "must be a list");
    // At least one arena is required; main() relies on it when it prints arenas - 1 as the last
    // index.
    top.Count("arenas", list.size(), 1, kMaxArenas);
    // Templates are registered by address, so a repeated one would replace the earlier arena's.
    std::set<std::string> addresses;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& a = list[i];
        ArenaDefinition d;
        // The place in the list is the arena's number, which --sandbox takes.
        d.index = static_cast<int>(i);
        // Until the name is known, messages can give only the arena's number; the reader is
        // replaced once the name is read.
        FieldReader r(file, "arena " + std::to_string(i));
        // Need comes before a["name"] because operator[] on a const json with a missing key is
        // undefined.
        if (!r.Need(a, "name").is_string()) r.Fail("name", "must be a text");
        d.name = a["name"].get<std::string>();
        r = FieldReader(file, "arena " + std::to_string(i) + " (" + Engine::AssetExcerpt(d.name) + ")");
        if (!r.Need(a, "address").is_string() || a["address"].get<std::string>().empty())
            r.Fail("address", "must be a non-empty asset path");
        d.address = a["address"].get<std::string>();
        if (!addresses.insert(d.address).second) r.Fail("address", "repeats another arena's \"" + Engine::AssetExcerpt(d.address) + "\"");
        // Position, friction and floorBottom may be absent and then keep the defaults of
        // ArenaDefinition; charsPosition is required.
        if (a.contains("position")) d.position = r.Vec3(a["position"], "position", kArenaPosition);
        d.charsPosition = r.Vec3(r.Need(a, "charsPosition"), "charsPosition", kLocal);
        if (a.contains("friction")) d.friction = r.Number(a["friction"], "friction", kFriction);
        if (a.contains("floorBottom")) d.floorBottom = r.Number(a["floorBottom"], "floorBottom", kLocal);
        const json& look = r.Need(a, "look");
        d.skyTop = r.Colour(r.Need(look, "skyTop"), "look.skyTop");
        d.skyBottom = r.Colour(r.Need(look, "skyBottom"), "look.skyBottom");
        d.floorColor = r.Colour(r.Need(look, "floor"), "look.floor");
        d.edgeColor = r.Colour(r.Need(look, "edge"), "look.edge");
        const json& floors = r.Need(a, "floors");
        // An empty list is caught here with its own message, which leaves the upper limit to
        // Count.
        if (!floors.is_array() || floors.empty()) r.Fail("floors", "must list at least one floor shape");
        r.Count("floors", floors.size(), 1, kMaxFloors);
        for (auto& f : floors) d.floors.push_back(ReadFloor(r, f));
        // The backdrop may be absent, and unlike the floors its list may be empty.
        if (look.contains("backdrop")) {
            if (!look["backdrop"].is_array()) r.Fail("look.backdrop", "must be a list");
            r.Count("look.backdrop", look["backdrop"].size(), 0, kMaxBackdropShapes);
            for (auto& b : look["backdrop"]) d.backdrop.push_back(ReadBackdrop(r, b));
        }
        catalog.arenas.push_back(std::move(d));
    }
    return catalog;
}

}  // namespace Map
