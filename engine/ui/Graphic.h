// Base of everything a canvas draws. A graphic fills its RectTransform's rect
// with quads through a UiMesh, which carries them to canvas output space and
// multiplies in the canvas groups' alpha. One graphic per object.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawData.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class RectTransform;

// Collects a graphic's quads: positions in the graphic's own units go out
// through `toOutput`, and colours take the inherited alpha.
class UiMesh {
 public:
  UiMesh(std::vector<UiQuad>& out, const Mat4& toOutput, float alpha, bool flatten)
      : _out(out), _x(toOutput[0]), _y(toOutput[1]), _origin(toOutput[3]), _alpha(alpha), _flatten(flatten) {}

  // Corners counter-clockwise from the bottom-left.
  void Quad(const Vec2 (&pos)[4], const Vec2 (&uv)[4], const Vec4& color, TextureSlot slot);
  // An axis-aligned quad from min to max with uvs from uvMin to uvMax.
  void Quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Vec4& color, TextureSlot slot);
  float Alpha() const { return _alpha; }

 private:
  std::vector<UiQuad>& _out;
  Vec3 _x, _y, _origin;  // the output matrix's columns that a z = 0 point uses
  float _alpha;
  bool _flatten;  // screen canvases: z is dropped
};

class Graphic : public Component {
 public:
  Vec4 Color{1.f};
  bool RaycastTarget = true;
  // Multiplies Color; a Button sets it for its pressed and disabled looks.
  Vec4 StateTint{1.f};

  RectTransform& GetRectTransform() const;
  // Color times StateTint.
  Vec4 DrawColor() const { return Color * StateTint; }
  // Fills `rect` (own units, about the pivot) with quads.
  virtual void Populate(UiMesh& mesh, const Rect& rect) = 0;
  // Natural size for layout groups, per axis; negative when it has none.
  virtual float PreferredSize(RectAxis axis) {
    (void)axis;
    return -1.f;
  }

  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<RectTransform> _rect;
};

}  // namespace eng
