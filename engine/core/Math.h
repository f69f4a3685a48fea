// Vector maths for the engine and the game: GLM, left-handed, y up, +z forward.
// Euler angles are degrees, applied z, then x, then y (about world axes).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.f;
inline constexpr float kRad2Deg = 180.f / kPi;

namespace Vectors {
inline constexpr Vec3 Zero{0.f, 0.f, 0.f};
inline constexpr Vec3 One{1.f, 1.f, 1.f};
inline constexpr Vec3 Up{0.f, 1.f, 0.f};
inline constexpr Vec3 Right{1.f, 0.f, 0.f};
inline constexpr Vec3 Forward{0.f, 0.f, 1.f};
}  // namespace Vectors

inline Quat Identity() { return Quat(1.f, 0.f, 0.f, 0.f); }

// Rotation from Euler degrees: z first, then x, then y.
Quat Euler(const Vec3& degrees);
// Euler degrees (each in 0..360) of a rotation, the inverse of Euler().
Vec3 ToEuler(const Quat& q);
// Rotation that turns +z towards `forward` with `up` as close to +y as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vectors::Up);
// Turns `from` towards `to` by at most `maxDegrees`.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
float MoveTowards(float current, float target, float maxDelta);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
bool Approximately(float a, float b);

}  // namespace eng
