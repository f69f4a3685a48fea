/*
 * Spawns particles in bursts and moves them until their lifetime ends. Emit reads the object's
 * position and rotation once and appends to the list; Update then ages, moves and removes
 * particles without looking at the transform, so they stay behind when the object moves. Gravity,
 * colours and sizes are read from Burst as they are needed, so editing it also changes particles
 * already in flight.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// A unit direction within `halfAngle` degrees of +y, evenly over the cap.
Vec3 InCone(float halfAngle) {
  const float cosMax = std::cos(std::clamp(halfAngle, 0.f, 180.f) * kDeg2Rad);
  // Equal steps in height cover equal areas of a sphere, so an even y gives an even spread. A half
  // angle of 60 degrees draws y from 0.5 to 1.
  const float y = Random::Range(cosMax, 1.f);
  const float around = Random::Range(0.f, 2.f * kPi);
  // Rounding could push 1 - y * y just below zero, and the root would be NaN.
  const float r = std::sqrt(std::max(0.f, 1.f - y * y));
  return {r * std::cos(around), y, r * std::sin(around)};
}

// Accepts the two limits in either order.
float Between(float a, float b) { return Random::Range(std::min(a, b), std::max(a, b)); }

}  // namespace

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  if (count > 10000) {
    Log::Warning("ParticleSystem::Emit: " + std::to_string(count) + " particles on '" +
                 GetGameObject().Name() + "' is too many; emitting 10000");
    count = 10000;
  }
  const Transform& t = GetTransform();
  const Vec3 centre = t.Position();
  const Quat rotation = t.Rotation();
  const ParticleBurst& b = Burst;
  _particles.reserve(_particles.size() + static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const Vec3 dir = b.Shape == ParticleShape::Cone ? rotation * InCone(b.ConeAngle) : Random::OnUnitSphere();
    Particle p;
    p.Position = centre + (b.Radius > 0.f ? Random::InsideUnitSphere() * b.Radius : Vec3(0.f));
    p.Velocity = dir * Between(b.SpeedMin, b.SpeedMax);
    p.SpinAxis = Random::OnUnitSphere();
    p.SpinSpeed = Random::Range(-360.f, 360.f);
    p.Age = 0.f;
    // The floor keeps Age / Lifetime in ColorOf and SizeOf from dividing by zero.
    p.Lifetime = std::max(1e-3f, Between(b.LifetimeMin, b.LifetimeMax));
    _particles.push_back(p);
  }
}

void ParticleSystem::Start() {
  if (PlayOnAwake) Play();
}

void ParticleSystem::Update() {
  const float dt = Time::DeltaTime();
  if (dt <= 0.f || _particles.empty()) return;
  const Vec3 pull(0.f, -Burst.Gravity * dt, 0.f);
  // Semi-implicit Euler: the speed after gravity moves the particle.
  for (Particle& p : _particles) {
    p.Age += dt;
    p.Velocity += pull;
    p.Position += p.Velocity * dt;
  }
  // Runs after ageing, so no particle past its lifetime remains in the list once Update has moved
  // it.
  std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
}

Vec4 ParticleSystem::ColorOf(const Particle& p) const {
  return glm::mix(Burst.StartColor, Burst.EndColor, std::clamp(p.Age / p.Lifetime, 0.f, 1.f));
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return Lerp(Burst.Size, Burst.EndSize, std::clamp(p.Age / p.Lifetime, 0.f, 1.f));
}

}  // namespace eng
