// Keeps a screen element whole and clear of the board in any window. The
// screens are laid out for a portrait window; in a landscape one (wider than
// tall) an element with a landscape place moves there, and any element is
// scaled down, never up, until it and what hangs outside it (a card's stars)
// fit the canvas. Checked each frame against the canvas size, so a resized
// window re-lays the element at once. An element given things to keep under
// (the tray row, for a tab at the foot of the screen) is also scaled down,
// from its pivot, until its top clears whichever of them stands over it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace eng {
class RectTransform;
}

namespace mk {

class ScreenLayout : public eng::Component {
 public:
  struct Place {
    eng::Vec2 anchor{0.5f};  // one point of the parent (min = max)
    eng::Vec2 pivot{0.5f};
    eng::Vec2 offset{0.f};
    float scale = 1.f;
  };

  std::optional<Place> landscape;  // unset: the same place in every window
  eng::Vec2 overhang{0.f};         // reference units beyond each edge to keep on screen (stars on a card)
  float margin = 30.f;             // kept clear at the canvas edges
  // Screen boxes (pixels, y up) to keep under; asked each frame. One counts where it stands over the
  // element: across its width, its lower edge above the element's middle.
  std::function<std::vector<eng::Rect>()> keepUnder;
  float clearance = 8.f;  // reference units left between the element's top and what it keeps under

  // The place as built is the portrait one.
  void Awake() override;
  void LateUpdate() override;

  static bool IsLandscape(eng::Vec2 canvasSize) { return canvasSize.x > canvasSize.y; }

 private:
  void Apply(eng::RectTransform& rect, eng::Vec2 canvasSize);
  void KeepUnder(eng::RectTransform& rect, float pixelsPerUnit);

  Place _portrait;
  float _scale = 1.f;  // as laid out for the canvas size, before keeping under anything
  eng::Vec2 _laidFor{-1.f};
};

}  // namespace mk
