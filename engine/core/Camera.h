// A view into the world: where it looks from and how it projects, plus the
// conversions between world, viewport (0..1) and screen (pixels) points.
// No drawing here; the renderer reads the matrices. The camera looks along
// its transform's +z; the object's scale plays no part.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace eng {

class Camera final : public Component {
 public:
  Camera();
  ~Camera() override;

  float FieldOfView = 60.f;  // vertical, degrees
  float NearClipPlane = 0.3f;
  float FarClipPlane = 1000.f;
  bool Orthographic = false;
  float OrthographicSize = 5.f;  // half the view height, world units
  Vec4 BackgroundColor{0.19f, 0.3f, 0.47f, 1.f};
  float Depth = 0.f;  // lower draws first

  // First enabled camera (in creation order) tagged "MainCamera", else null.
  static Camera* Main();
  // Enabled cameras of the current world, in draw order (depth, then creation).
  static std::vector<Camera*> AllCameras();

  // Screen width / height.
  float Aspect() const;
  // View space is left-handed: +x right, +y up, +z forward.
  Mat4 ViewMatrix() const;
  // To OpenGL clip space: the near plane maps to z = -1, the far plane to +1.
  Mat4 ProjectionMatrix() const;

  // z of a screen or viewport point is the distance along the camera's forward.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 ScreenToViewportPoint(const Vec3& screen) const;
  Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
  // Rays start on the near plane and go through the given point.
  Ray ScreenPointToRay(const Vec2& screen) const;
  Ray ViewportPointToRay(const Vec2& viewport) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the view's width and height at distance 1 (perspective) or at all
  // distances (orthographic).
  Vec2 HalfExtent() const;

  std::uint64_t _serial;
  bool _listed = false;
};

}  // namespace eng
