/*
 * Supplies the numbers a wrestler is built from, starting with a complete set in the constructor.
 * FromJson lays a file's entries over that set one by one, so a file may hold only the values it
 * changes. ReadLimb and ReadJoint check each entry as they copy it and throw on a bad one, which
 * abandons the whole configuration. Get does this once for the process and turns a failure into a
 * logged error and the built-in set.
 */
#include "wrestlers/Rig/RigConfig.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/core/AssetRange.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace Chars::Rig {

namespace {
using nlohmann::json;
using Engine::AssetRange;

// The range of every value (also stated in rig.json's comments). Wide
// around the shipped wrestler, narrow enough that the physics stays sane: a
// limb is at least a few centimetres and at most a few metres, every body
// has a real mass, and damping is never negative.
constexpr AssetRange kHalfSpacing{0.1, 5};
constexpr AssetRange kLimbSize{0.02, 5};     // box sides, circle radius, metres
constexpr AssetRange kPoint{-5, 5};          // outline points and centres of mass, metres
constexpr AssetRange kPosition{-10, 10};     // limb positions and joint anchors, metres
constexpr AssetRange kAngle{-360, 360};      // degrees
constexpr AssetRange kMass{0.01, 1000};      // kilograms
constexpr AssetRange kFriction{0, 10};
constexpr AssetRange kRestitution{0, 1};
constexpr AssetRange kDrag{0, 100};          // linear and angular damping, per second
constexpr AssetRange kMotorTorque{0, 100000};  // newton-metres

// A layer number: a number far outside int's range cannot be converted.
int ReadLayer(const json& j, const std::string& file, const std::string& where) {
    // These bounds match the layer check near the end of FromJson, and are applied before the
    // cast.
    return static_cast<int>(Engine::ReadInRange(j, file, where, {0, 31}));
}

// Overwrites only the fields whose keys are present; the rest of the limb keeps the value it came
// in with. The path passed along grows with each level, so an error can point at an entry such as
// limbs.head.mass.
void ReadLimb(const json& j, LimbConfig& l, const std::string& file, const std::string& where) {
    if (!j.is_object()) throw std::runtime_error(where + " must be an object");
    auto number = [&](const char* key, float& out, AssetRange range) {
        // The const lookup requires an existing key and does not create one, so the contains test
        // must stay in front of it.
        if (j.contains(key)) out = Engine::ReadInRange(j[key], file, where + "." + key, range);
    };
    auto vec2 = [&](const char* key, Engine::Vec2& out, AssetRange range) {
        if (j.contains(key)) out = Engine::ReadVec2InRange(j[key], file, where + "." + key, range);
    };
    if (j.contains("shape")) {
        std::string s = j.at("shape").get<std::string>();
        if (s == "box") l.shape = LimbConfig::Shape::Box;
        else if (s == "circle") l.shape = LimbConfig::Shape::Circle;
        else if (s == "polygon") l.shape = LimbConfig::Shape::Polygon;
        else throw std::runtime_error(where + ".shape is \"" + Engine::AssetExcerpt(s) + "\"; use \"box\", \"circle\" or \"polygon\"");
    }
    vec2("size", l.size, kLimbSize);
    number("radius", l.radius, kLimbSize);
    if (j.contains("points")) {
        // A given outline replaces the old one entirely. Without the clear, four new points would
        // join the lower leg's four built-in ones, and the resulting eight would still pass the
        // final count check.
        l.points.clear();
        if (!j["points"].is_array()) throw std::runtime_error(where + ".points must be an array of points");
        // The count is checked before the loop, so an oversized array is refused before its points
        // are read.
        Engine::CheckCount(file, where + ".points", j["points"].size(), 3, 8);
        for (size_t i = 0; i < j["points"].size(); ++i)
            l.points.push_back(
                Engine::ReadVec2InRange(j["points"][i], file, where + ".points[" + std::to_string(i) + "]", kPoint));
    }
    number("angularDrag", l.angularDrag, kDrag);
    number("linearDrag", l.linearDrag, kDrag);
    vec2("position", l.position, kPosition);
    number("angle", l.angle, kAngle);
    number("mass", l.mass, kMass);
    number("friction", l.friction, kFriction);
    number("restitution", l.restitution, kRestitution);
    if (j.contains("centerOfMass")) {
        // Leaving the key out keeps the flag as it was, so a file can move a built-in centre of
        // mass but not remove it by omission.
        l.hasCenterOfMass = true;
        vec2("centerOfMass", l.centerOfMass, kPoint);
    }
    // Catches a shape changed to polygon without an outline. The arm, for example, has no built-in
    // points and must bring its own, while the lower leg can rely on its four.
    if (l.shape == LimbConfig::Shape::Polygon && (l.points.size() < 3 || l.points.size() > 8))
        throw std::runtime_error(where + " is a polygon and needs 3 to 8 points");
}

void ReadJoint(const json& j, JointConfig& c, const std::string& file, const std::string& where) {
    if (!j.is_object()) throw std::runtime_error(where + " must be an object");
    if (j.contains("anchor")) c.anchor = Engine::ReadVec2InRange(j["anchor"], file, where + ".anchor", kPosition);
    if (j.contains("limits")) {
        Engine::Vec2 l = Engine::ReadVec2InRange(j["limits"], file, where + ".limits", kAngle);
        // Join sorts the limits after mirroring, so a reversed pair such as [30, -30] would pass
        // there unnoticed; it has to be refused here. Equal values are accepted and leave the
        // joint a single angle.
        if (l.x > l.y) throw std::runtime_error(where + ".limits must be [lower, upper] with lower <= upper");
        c.lower = l.x;
        c.upper = l.y;
    }
    if (j.contains("maxMotorTorque"))
        c.maxMotorTorque = Engine::ReadInRange(j["maxMotorTorque"], file, where + ".maxMotorTorque", kMotorTorque);
}

}  // namespace

// Sets every limb and joint for the right-hand wrestler; fields not assigned here, such as the
// body's restitution, keep their defaults from the struct. Joint anchors are separate numbers that
// must agree with the limb poses: the neck at 2.012 is the head's height 2.372 less its radius
// 0.36. Moving or resizing a limb therefore means moving its anchors too.
RigConfig::RigConfig() {
    halfSpacing = 0.828f;
    head.shape = LimbConfig::Shape::Circle;
    head.radius = 0.36f;
    head.position = {0.0f, 2.372f};
    head.mass = 0.387f;
    head.friction = 0.5f;
    head.restitution = 0.324f;
    head.angularDrag = 1.096f;
    head.linearDrag = 0.833f;
    body.shape = LimbConfig::Shape::Box;
    body.size = {0.45f, 1.2f};
    body.position = {0.0f, 1.432f};
    body.mass = 8.0f;
    body.friction = 0.5f;
    body.angularDrag = 1.096f;
    body.linearDrag = 0.833f;
    body.hasCenterOfMass = true;
    // Lies in front of the body, since this wrestler faces negative x: the box reaches only 0.225
    // to each side of its middle.
    body.centerOfMass = {-0.268f, 0.203f};
    arm.shape = LimbConfig::Shape::Box;
    arm.size = {0.18f, 0.5f};
    arm.position = {-0.337f, 1.803f};
    arm.angle = -64.1f;
    arm.mass = 0.298f;
    arm.friction = 0.5f;
    arm.angularDrag = 1.096f;
    arm.linearDrag = 0.833f;
    upperLeg.shape = LimbConfig::Shape::Box;
    upperLeg.size = {0.26f, 0.712f};
    upperLeg.position = {0.19f, 0.697f};
    upperLeg.angle = 56.8f;
    upperLeg.mass = 2.056f;
    upperLeg.friction = 0.6f;
    upperLeg.angularDrag = 1.096f;
    upperLeg.linearDrag = 0.833f;
    upperLeg.hasCenterOfMass = true;
    upperLeg.centerOfMass = {0.0f, -0.2f};
    lowerLeg.shape = LimbConfig::Shape::Polygon;
    // In the limb's frame, before its 37.3 degree turn. The top edge at 0.303 is where the knee
    // anchor falls once converted.
    lowerLeg.points = {{-0.134f, 0.303f}, {0.134f, 0.303f}, {0.313f, -0.303f}, {-0.277f, -0.303f}};
    lowerLeg.position = {0.672f, 0.261f};
    lowerLeg.angle = 37.3f;
    lowerLeg.mass = 1.932f;
    lowerLeg.friction = 1.993f;
    lowerLeg.angularDrag = 1.096f;
    lowerLeg.linearDrag = 0.833f;
    lowerLeg.hasCenterOfMass = true;
    lowerLeg.centerOfMass = {0.0f, -0.056f};
    // Each joint lists its anchor, lower limit, upper limit and motor torque. Neck and shoulder
    // have no torque; only hip and knee do.
    neck = {{0.0f, 2.012f}, -70.0f, 70.0f, 0.0f};
    shoulder = {{-0.113f, 1.912f}, -3.8f, 3.8f, 0.0f};
    hip = {{-0.108f, 0.892f}, -30.0f, 91.7f, 44.0f};
    knee = {{0.489f, 0.502f}, -164.1f, 9.0f, 149.6f};
}

// Works on a local copy, so a throw part-way leaves no half-read configuration behind.
RigConfig RigConfig::FromJson(const json& j, const std::string& source) {
    RigConfig c;
    try {
        if (!j.is_object()) throw std::runtime_error("the top level must be an object");
        if (j.contains("wrestlerLayer")) c.wrestlerLayer = ReadLayer(j["wrestlerLayer"], source, "wrestlerLayer");
        if (j.contains("groundLayer")) c.groundLayer = ReadLayer(j["groundLayer"], source, "groundLayer");
        if (j.contains("halfSpacing"))
            c.halfSpacing = Engine::ReadInRange(j["halfSpacing"], source, "halfSpacing", kHalfSpacing);
        if (j.contains("limbs")) {
            const json& l = j["limbs"];
            // Pairs each key with the member it fills. A new limb needs an entry here, or its
            // values in the file would be ignored.
            std::pair<const char*, LimbConfig*> limbs[] = {
                {"head", &c.head}, {"body", &c.body}, {"arm", &c.arm}, {"upperLeg", &c.upperLeg}, {"lowerLeg", &c.lowerLeg}};
            for (auto& [name, limb] : limbs)
                if (l.contains(name)) ReadLimb(l[name], *limb, source, std::string("limbs.") + name);
        }
        if (j.contains("joints")) {
            const json& l = j["joints"];
            std::pair<const char*, JointConfig*> joints[] = {
                {"neck", &c.neck}, {"shoulder", &c.shoulder}, {"hip", &c.hip}, {"knee", &c.knee}};
            for (auto& [name, joint] : joints)
                if (l.contains(name)) ReadJoint(l[name], *joint, source, std::string("joints.") + name);
        }
        if (c.wrestlerLayer < 0 || c.wrestlerLayer > 31 || c.groundLayer < 0 || c.groundLayer > 31)
            throw std::runtime_error("layers must be between 0 and 31");
        // Compared after both layers are settled, as a file may set just one. Setting only
        // wrestlerLayer to 9 clashes with the built-in ground layer 9.
        if (c.wrestlerLayer == c.groundLayer)
            throw std::runtime_error("the wrestlers cannot be on the ground layer");
    } catch (const Engine::AssetError&) {
        throw;  // names the file already
    } catch (const std::exception& e) {
        // Errors thrown in the readers know the entry but not the file, so the source name is put
        // in front here.
        throw std::runtime_error(source + ": " + e.what());
    }
    return c;
}

// The static is initialised on the first call, and later calls return the same object, so later
// edits to the file have no effect until a restart. Catching inside the initialiser lets it finish
// even on failure, so a broken file is not tried again. One bad entry drops all of the file's
// values, not just its own.
const RigConfig& RigConfig::Get() {
    static const RigConfig config = [] {
        const std::string path = "wrestlers/rig.json";
        try {
            return FromJson(Engine::AssetDatabase::LoadJson(path), path);
        } catch (const std::exception& e) {
            Engine::Log::Error("wrestler rig: {}; using the built-in rig", e.what());
            return RigConfig();
        }
    }();
    return config;
}

}  // namespace Chars::Rig
