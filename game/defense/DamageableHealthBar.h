// The bar over a unit: hidden until a hit, then shown for 2 s after the last
// one, its fill the health left and its look switching at half.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Image.h"

namespace mk {

class DamageableHealthBar : public eng::Component {
 public:
  static constexpr float kShowSeconds = 2.f;

  struct BarElements {
    eng::Ref<eng::GameObject> parent;  // the bar's object
    eng::Ref<eng::Image> progressBar;  // a filled image
  };
  // [0] for a bar more than half full, [1] otherwise.
  std::array<eng::Vec4, 2> barSprites{eng::Vec4{0.36f, 0.8f, 0.25f, 1.f}, eng::Vec4{0.93f, 0.3f, 0.2f, 1.f}};
  BarElements barElements;

  void Awake() override;
  void OnDestroy() override { CancelInvoke(_hide); }

  // Stores the total and shows the fill, without showing the bar.
  void SetHealth(float cHealth, float tHealth);
  // Shows the bar with the new fill and hides it 2 s after this hit.
  void WriteHealth(float cHealth);
  float Fill() const;
  bool IsShowing() const;

 private:
  void SetFill(float fill);
  void ParentClose();

  float _totalHealth = 0.f;
  eng::RoutineHandle _hide;
};

// An enemy's bar: every physics step its pivot turns towards the camera's side of the board.
class EnemyHealthBar : public DamageableHealthBar {
 public:
  static constexpr float kTurnDegreesPerSecond = 200.f;
  eng::Ref<eng::GameObject> lookPivot;
  void FixedUpdate() override;
};

class TowerHealthBar : public DamageableHealthBar {};

}  // namespace mk
