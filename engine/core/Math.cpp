/*
 * Builds and reads rotations and moves values in bounded steps, on top of glm. Euler turns about
 * z, then x, then y, and ToEuler takes apart that same order, so the two must change together.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace eng {

Quat Euler(const Vec3& degrees) {
  const Vec3 r = degrees * kDeg2Rad;
  const Quat qx = glm::angleAxis(r.x, Vectors::Right);
  const Quat qy = glm::angleAxis(r.y, Vectors::Up);
  const Quat qz = glm::angleAxis(r.z, Vectors::Forward);
  return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
  float d = std::fmod(deg, 360.f);
  if (d < 0.f) d += 360.f;
  // Rounding noise just below zero would wrap to nearly 360, so it snaps to 0; -90 becomes 270.
  if (d >= 360.f - 1e-4f) d = 0.f;
  return d;
}
}  // namespace

Vec3 ToEuler(const Quat& qIn) {
  const Quat q = glm::normalize(qIn);
  // Matrix of R = Ry * Rx * Rz; m[col][row].
  const glm::mat3 m = glm::mat3_cast(q);
  // Rounding can push the sine slightly past 1, where asin gives NaN.
  const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put the whole turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.f;
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::dot(forward, forward) < 1e-12f) return Identity();
  const Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  // `up` parallel to forward gives no right axis, so another reference is used: Up, or Right when
  // forward is nearly vertical.
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.99f ? Vectors::Up : Vectors::Right, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence the absolute value.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
  return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(d) * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.f) return to;
  // Angle's exact 0 was handled above, so this cannot divide by zero. With 90 degrees to go and a
  // limit of 30, t is 1/3.
  const float t = std::min(1.f, maxDegrees / angle);
  return glm::slerp(from, to, t);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  const Vec3 d = target - current;
  const float len = glm::length(d);
  // Returns the target itself, so repeated steps arrive exactly and do not overshoot.
  if (len <= maxDistance || len == 0.f) return target;
  return current + d / len * maxDistance;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
bool Approximately(float a, float b) {
  // The tolerance grows with the values, about 0.001 at 1000, and stays at 8e-6 for magnitudes
  // below 8.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f * 8.f);
}

}  // namespace eng
