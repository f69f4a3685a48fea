// Bursts of small bits (merge sparkles, crate splinters, coin pops), simulated
// on the CPU in world space with scaled time, so they run headless and freeze
// with the game. Drawn as camera-facing soft dots or as tumbling lit cubes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderList.h"

namespace eng {

enum class ParticleShape {
  Sphere,  // every direction
  Cone,    // within ConeAngle of the system's up
};

enum class ParticleLook { Dot, Cube };

struct ParticleBurst {
  int Count = 12;
  float SpeedMin = 1.f;
  float SpeedMax = 3.f;
  float LifetimeMin = 0.4f;
  float LifetimeMax = 0.8f;
  float Size = 0.15f;   // world units at birth
  float EndSize = 0.f;  // at death; the size moves linearly between the two
  Vec4 StartColor{1.f};
  Vec4 EndColor{1.f, 1.f, 1.f, 0.f};
  float Gravity = 9.81f;  // downward pull, units per second squared
  ParticleShape Shape = ParticleShape::Sphere;
  float ConeAngle = 30.f;  // degrees from the axis to the cone's side
  float Radius = 0.f;      // births spread within this distance of the centre
};

struct Particle {
  Vec3 Position;
  Vec3 Velocity;
  Vec3 SpinAxis;
  float SpinSpeed;  // degrees per second, for cubes
  float Age;
  float Lifetime;
};

class ParticleSystem final : public Component {
 public:
  ~ParticleSystem() override { RenderList<ParticleSystem>::Remove(this); }

  ParticleBurst Burst;
  ParticleLook Look = ParticleLook::Dot;
  bool PlayOnAwake = false;  // plays once the system starts (its first frame)

  // Emits one burst at the object's position; playing again adds another.
  void Play() { Emit(Burst.Count); }
  // Emits `count` particles with the burst's settings.
  void Emit(int count);
  // Removes every particle at once.
  void Stop() { _particles.clear(); }
  // Some particle is still alive.
  bool IsPlaying() const { return !_particles.empty(); }
  const std::vector<Particle>& Particles() const { return _particles; }
  // Looks of a particle now, from its age.
  Vec4 ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

  void Start() override;
  void Update() override;
  void OnEnable() override { RenderList<ParticleSystem>::Add(this); }
  void OnDisable() override { RenderList<ParticleSystem>::Remove(this); }

 private:
  friend class RenderList<ParticleSystem>;
  int _listSlot = -1;
  std::vector<Particle> _particles;
};

}  // namespace eng
