/*
 * Carries quads from a graphic's own units into output space, appends them to the caller's list,
 * and ties each graphic to its RectTransform. Awake() registers the graphic in the rect's parts,
 * where layout code finds it, and OnDestroy() withdraws it.
 */
#include "engine/ui/Graphic.h"

#include <cassert>

#include "engine/core/GameObject.h"

namespace eng {

void UiMesh::Quad(const Vec2 (&pos)[4], const Vec2 (&uv)[4], const Vec4& color, TextureSlot slot) {
  UiQuad q;  // built here and copied: emplace_back() would zero it first, which costs more than the copy
  q.texture = slot;
  const Vec4 c(color.r, color.g, color.b, color.a * _alpha);
  for (int i = 0; i < 4; ++i) {
    // Points lie at z = 0, so the matrix's z column drops out and two scaled columns plus the
    // origin are enough.
    Vec3 p = _origin + _x * pos[i].x + _y * pos[i].y;
    if (_flatten) p.z = 0.f;
    q.v[i] = {p, uv[i], c};
  }
  _out.push_back(q);
}

void UiMesh::Quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Vec4& color, TextureSlot slot) {
  const Vec2 pos[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  const Vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  Quad(pos, uv, color, slot);
}

RectTransform& Graphic::GetRectTransform() const {
  RectTransform* r = _rect.Get();
  assert(r && "Graphic: no RectTransform (it runs after Awake, and dies with its object)");
  return *r;
}

void Graphic::Awake() {
  RectTransform& r = RequireRectTransform(GetGameObject());
  assert(!r.Parts().graphic && "Graphic: one Image or Text per object; put the other on a child");
  r.Parts().graphic = this;
  _rect = &r;
}

void Graphic::OnDestroy() {
  // Another graphic may hold the slot by now; its registration must stay.
  if (RectTransform* r = _rect.Get(); r && r->Parts().graphic == this) r->Parts().graphic = nullptr;
}

}  // namespace eng
