/*
 * Keeps a list of enabled cameras and converts points between world, viewport and screen space.
 * OnEnable() and OnDisable() maintain the list; Main() and AllCameras() search it and skip cameras
 * of other worlds. World and viewport conversions share HalfExtent(), and the screen ones go
 * through the viewport ones, so all of them agree on the view's size.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace eng {
namespace {
std::uint64_t g_nextSerial = 1;

// Enabled cameras of every world, in no set order.
std::vector<Camera*>& Listed() {
  // A local static is built on first use, so it is ready whenever the first camera is enabled.
  static std::vector<Camera*> cameras;
  return cameras;
}

bool InCurrentWorld(const Camera& c) {
  return World::HasCurrent() && &c.GetGameObject().GetWorld() == &World::Current();
}

// Keeps a point at the camera's own position from dividing by zero.
float SafeDepth(float z) {
  constexpr float kMin = 1e-7f;
  return std::abs(z) >= kMin ? z : (z < 0.f ? -kMin : kMin);
}
}  // namespace

Camera::Camera() : _serial(g_nextSerial++) {}

Camera::~Camera() {
  // A camera destroyed while still enabled would otherwise leave a dangling pointer in the list.
  if (_listed) std::erase(Listed(), this);
}

void Camera::OnEnable() {
  if (_listed) return;
  _listed = true;
  Listed().push_back(this);
}

void Camera::OnDisable() {
  if (!_listed) return;
  _listed = false;
  std::erase(Listed(), this);
}

Camera* Camera::Main() {
  Camera* best = nullptr;
  // Enabling a camera again moves it to the back of the list, so creation order has to come from
  // the serials.
  for (Camera* c : Listed())
    if (InCurrentWorld(*c) && c->GetGameObject().CompareTag("MainCamera") &&
        (!best || c->_serial < best->_serial))
      best = c;
  return best;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Listed())
    if (InCurrentWorld(*c)) out.push_back(c);
  // The serial breaks ties because std::sort does not keep equal elements in order.
  std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    return a->Depth != b->Depth ? a->Depth < b->Depth : a->_serial < b->_serial;
  });
  return out;
}

float Camera::Aspect() const { return Screen::Aspect(); }

Vec2 Camera::HalfExtent() const {
  // For a 60 degree field of view this is tan(30°), about 0.577 at distance 1.
  const float halfHeight = Orthographic ? OrthographicSize : std::tan(FieldOfView * kDeg2Rad * 0.5f);
  return {halfHeight * Aspect(), halfHeight};
}

Mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // The conjugate of a unit quaternion is its inverse, so this undoes the camera's rotation.
  const Mat4 rotation = glm::mat4_cast(glm::conjugate(t.Rotation()));
  return rotation * glm::translate(Mat4(1.f), -t.Position());
}

Mat4 Camera::ProjectionMatrix() const {
  if (Orthographic) {
    const Vec2 h = HalfExtent();
    return glm::orthoLH_NO(-h.x, h.x, -h.y, h.y, NearClipPlane, FarClipPlane);
  }
  return glm::perspectiveLH_NO(FieldOfView * kDeg2Rad, Aspect(), NearClipPlane, FarClipPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Transform& t = GetTransform();
  const Vec3 v = glm::conjugate(t.Rotation()) * (world - t.Position());
  const Vec2 h = HalfExtent();
  // A point behind the camera has negative z and comes out mirrored, so check the returned z
  // before using x and y.
  const Vec2 ndc = Orthographic ? Vec2(v.x, v.y) / h : Vec2(v.x, v.y) / (h * SafeDepth(v.z));
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, v.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  const Transform& t = GetTransform();
  const Vec2 ndc = Vec2(viewport) * 2.f - 1.f;
  const Vec2 h = HalfExtent();
  // In perspective, depth 0 gives the camera's own position whatever the x and y.
  const Vec2 xy = Orthographic ? ndc * h : ndc * h * viewport.z;
  return t.Position() + t.Rotation() * Vec3(xy, viewport.z);
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
  return {screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height()),
          screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
  return {viewport.x * static_cast<float>(Screen::Width()), viewport.y * static_cast<float>(Screen::Height()),
          viewport.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
  const Vec3 origin = ViewportToWorldPoint(Vec3(viewport, NearClipPlane));
  if (Orthographic) return Ray(origin, GetTransform().Forward());
  // From the view's direction at depth 1, so a zero near plane still aims right.
  const Vec2 xy = (viewport * 2.f - 1.f) * HalfExtent();
  return Ray(origin, GetTransform().Rotation() * Vec3(xy, 1.f));
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  return ViewportPointToRay(Vec2(ScreenToViewportPoint(Vec3(screen, 0.f))));
}

}  // namespace eng
