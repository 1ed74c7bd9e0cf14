#include "wrestlers/Rig/RigConfig.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace Chars::Rig {

namespace {
using nlohmann::json;

// A layer number: a number far outside int's range cannot be converted.
int ReadLayer(const json& j, const std::string& where) {
    if (!j.is_number() || !(j.get<double>() >= 0 && j.get<double>() <= 31))
        throw std::runtime_error(where + " must be a layer between 0 and 31");
    return j.get<int>();
}

Engine::Vec2 ReadVec2(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw std::runtime_error(where + " must be an array of two numbers");
    return {j[0].get<float>(), j[1].get<float>()};
}

void ReadLimb(const json& j, LimbConfig& l, const std::string& where) {
    if (!j.is_object()) throw std::runtime_error(where + " must be an object");
    if (j.contains("shape")) {
        std::string s = j.at("shape").get<std::string>();
        if (s == "box") l.shape = LimbConfig::Shape::Box;
        else if (s == "circle") l.shape = LimbConfig::Shape::Circle;
        else if (s == "polygon") l.shape = LimbConfig::Shape::Polygon;
        else throw std::runtime_error(where + ".shape is \"" + s + "\"; use \"box\", \"circle\" or \"polygon\"");
    }
    if (j.contains("size")) l.size = ReadVec2(j["size"], where + ".size");
    if (j.contains("radius")) l.radius = j["radius"].get<float>();
    if (j.contains("points")) {
        l.points.clear();
        if (!j["points"].is_array()) throw std::runtime_error(where + ".points must be an array of points");
        for (size_t i = 0; i < j["points"].size(); ++i)
            l.points.push_back(ReadVec2(j["points"][i], where + ".points[" + std::to_string(i) + "]"));
    }
    if (j.contains("angularDrag")) l.angularDrag = j["angularDrag"].get<float>();
    if (j.contains("position")) l.position = ReadVec2(j["position"], where + ".position");
    if (j.contains("angle")) l.angle = j["angle"].get<float>();
    if (j.contains("mass")) l.mass = j["mass"].get<float>();
    if (j.contains("friction")) l.friction = j["friction"].get<float>();
    if (j.contains("restitution")) l.restitution = j["restitution"].get<float>();
    if (j.contains("centerOfMass")) {
        l.hasCenterOfMass = true;
        l.centerOfMass = ReadVec2(j["centerOfMass"], where + ".centerOfMass");
    }
    if (l.mass <= 0) throw std::runtime_error(where + ".mass must be positive");
    if (l.shape == LimbConfig::Shape::Polygon && (l.points.size() < 3 || l.points.size() > 8))
        throw std::runtime_error(where + " is a polygon and needs 3 to 8 points");
}

void ReadJoint(const json& j, JointConfig& c, const std::string& where) {
    if (!j.is_object()) throw std::runtime_error(where + " must be an object");
    if (j.contains("anchor")) c.anchor = ReadVec2(j["anchor"], where + ".anchor");
    if (j.contains("limits")) {
        Engine::Vec2 l = ReadVec2(j["limits"], where + ".limits");
        c.lower = l.x;
        c.upper = l.y;
    }
    if (j.contains("maxMotorTorque")) c.maxMotorTorque = j["maxMotorTorque"].get<float>();
}

LimbConfig Box(Engine::Vec2 size, Engine::Vec2 pos, float mass, float friction) {
    LimbConfig l;
    l.size = size;
    l.position = pos;
    l.mass = mass;
    l.friction = friction;
    return l;
}
}  // namespace

RigConfig::RigConfig() {
    head.shape = LimbConfig::Shape::Circle;
    head.radius = 0.32f;
    head.position = {0, 2.54f};
    head.mass = 1.6f;
    head.restitution = 0.1f;
    body = Box({0.62f, 1.0f}, {0, 1.74f}, 4.0f, 0.5f);
    body.hasCenterOfMass = true;
    body.centerOfMass = {0, 0.15f};
    arm = Box({0.18f, 0.8f}, {-0.456f, 1.863f}, 0.8f, 0.5f);
    arm.angle = -50;
    upperLeg = Box({0.26f, 0.64f}, {0, 0.98f}, 1.2f, 0.6f);
    upperLeg.hasCenterOfMass = true;
    upperLeg.centerOfMass = {0, 0.05f};
    lowerLeg = Box({0.22f, 0.64f}, {0, 0.34f}, 1.0f, 1.2f);
    lowerLeg.hasCenterOfMass = true;
    lowerLeg.centerOfMass = {0, -0.1f};
    neck = {{0, 2.22f}, -20, 20, 0};
    shoulder = {{-0.15f, 2.12f}, -3, 3, 0};
    hip = {{0, 1.30f}, -5, 95, 60};
    knee = {{0, 0.66f}, -157, 5, 60};
}

RigConfig RigConfig::FromJson(const json& j, const std::string& source) {
    RigConfig c;
    try {
        if (!j.is_object()) throw std::runtime_error("the top level must be an object");
        if (j.contains("wrestlerLayer")) c.wrestlerLayer = ReadLayer(j["wrestlerLayer"], "wrestlerLayer");
        if (j.contains("groundLayer")) c.groundLayer = ReadLayer(j["groundLayer"], "groundLayer");
        if (j.contains("halfSpacing")) c.halfSpacing = j["halfSpacing"].get<float>();
        if (j.contains("limbs")) {
            const json& l = j["limbs"];
            std::pair<const char*, LimbConfig*> limbs[] = {
                {"head", &c.head}, {"body", &c.body}, {"arm", &c.arm}, {"upperLeg", &c.upperLeg}, {"lowerLeg", &c.lowerLeg}};
            for (auto& [name, limb] : limbs)
                if (l.contains(name)) ReadLimb(l[name], *limb, std::string("limbs.") + name);
        }
        if (j.contains("joints")) {
            const json& l = j["joints"];
            std::pair<const char*, JointConfig*> joints[] = {
                {"neck", &c.neck}, {"shoulder", &c.shoulder}, {"hip", &c.hip}, {"knee", &c.knee}};
            for (auto& [name, joint] : joints)
                if (l.contains(name)) ReadJoint(l[name], *joint, std::string("joints.") + name);
        }
        if (c.wrestlerLayer < 0 || c.wrestlerLayer > 31 || c.groundLayer < 0 || c.groundLayer > 31)
            throw std::runtime_error("layers must be between 0 and 31");
        if (c.wrestlerLayer == c.groundLayer)
            throw std::runtime_error("the wrestlers cannot be on the ground layer");
    } catch (const std::exception& e) {
        throw std::runtime_error(source + ": " + e.what());
    }
    return c;
}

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
