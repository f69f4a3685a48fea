// Keeps a screen element whole and clear of the board in any window. The
// screens are laid out for a portrait window; in a landscape one (wider than
// tall) an element with a landscape place moves there, and any element is
// scaled down, never up, until it and what hangs outside it (a card's stars)
// fit the canvas. Checked each frame against the canvas size, so a resized
// window re-lays the element at once.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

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

  // The place as built is the portrait one.
  void Awake() override;
  void LateUpdate() override;

  static bool IsLandscape(eng::Vec2 canvasSize) { return canvasSize.x > canvasSize.y; }

 private:
  void Apply(eng::RectTransform& rect, eng::Vec2 canvasSize);

  Place _portrait;
  eng::Vec2 _laidFor{-1.f};
};

}  // namespace mk
