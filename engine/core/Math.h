// Small value types shared by the engine and the game: vectors and colours.
#pragma once
#include <cmath>
#include <cstdint>

namespace Engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float Dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }

    // One step of a critically damped spring from `current` towards `goal`:
    // `smoothTime` is roughly the time it takes to get there, `velocity` is the
    // spring's state, kept by the caller between steps. No speed limit. A step
    // that would carry past the goal stops on it, with the velocity zeroed.
    static Vec3 SmoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float deltaTime) {
        smoothTime = smoothTime < 0.0001f ? 0.0001f : smoothTime;
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const Vec3 change = current - goal;
        const Vec3 temp = (velocity + change * omega) * deltaTime;
        velocity = (velocity - temp * omega) * e;
        Vec3 result = goal + (change + temp) * e;
        if ((goal - current).Dot(result - goal) > 0) {
            result = goal;
            velocity = {};
        }
        return result;
    }
};

// RGBA colour, 8 bits a channel.
struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const {
        float c = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
        return {r, g, b, static_cast<uint8_t>(a * c + 0.5f)};
    }
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

}  // namespace Engine
