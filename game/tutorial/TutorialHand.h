// The hand a tutorial shows the player, shared by the tutorials: a pointing
// hand over the board that appears, presses, slides to a target and lifts,
// and a line from where the gesture starts to where it ends. The gesture's
// points lie on the ground (height 0); the hand and the line are drawn a
// little above them so the board's blocks and units never hide them. The
// fingertip is at the hand object's origin.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace mk {

class TutorialHand : public eng::Component {
 public:
  struct AnimElements {
    eng::Ref<eng::GameObject> hand;
    eng::Ref<eng::SpriteRenderer> HandSpriteRenderer;
    std::array<std::string, 2> handSprites{"Hand", "HandPress"};  // [0] open, [1] while it moves
  };

  static constexpr float kLift = 1.4f;  // drawn this high over a ground point
  static constexpr float kAppearSeconds = 0.25f;

  AnimElements animElements;
  eng::Ref<eng::LineRenderer> lineRenderer;

  // Hidden: scale 0, the line off.
  void Awake() override;

  // Scale 0 at ground point `at`, shown, grows to 1 over kAppearSeconds, sprite [0].
  void Appear(eng::Vec3 at);
  // Slides to ground point `to` over `seconds`.
  void MoveTo(eng::Vec3 to, float seconds);
  // At ground point `at` at once.
  void PlaceAt(eng::Vec3 at);
  void SetSprite(int index);
  // The line's two ground points (both zero: nothing to see).
  void SetLinePoints(eng::Vec3 from, eng::Vec3 to);
  void ShowLine(bool shown);
  // Scale 0, its tweens stopped, hand and line hidden.
  void Hide();

  bool HandShown() const;
  bool LineShown() const;
  // The ground point under the fingertip.
  eng::Vec3 GroundPoint() const;
  const std::string& Sprite() const;
};

// Adds a hidden hand (a billboard sprite) and its line under `owner`, and the TutorialHand driving them.
TutorialHand* BuildTutorialHand(eng::GameObject& owner);

}  // namespace mk
