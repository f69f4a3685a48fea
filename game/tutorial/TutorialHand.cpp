/*
 * Moves, scales and swaps the picture of one hand object, and sets the points of one line. Callers
 * pass ground points; the lift is added on the way in and taken off again in GroundPoint. Appear
 * and Hide both stop running tweens before they set the scale, so an old animation can't undo the
 * new state. Missing parts are skipped, which lets Awake call Hide before BuildTutorialHand has
 * filled them in.
 */
#include "game/tutorial/TutorialHand.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace mk {
namespace {

// A ground point at height 0 is drawn at 1.4, and GroundPoint gives 0 back.
constexpr eng::Vec3 kUp{0.f, TutorialHand::kLift, 0.f};
constexpr float kHandSize = 2.4f;
// The sprite hangs so its fingertip (top middle) sits on the hand object's origin.
constexpr eng::Vec3 kSpriteOffset{0.45f, -0.75f, -0.75f};
constexpr eng::Vec4 kLineColour{1.f, 1.f, 1.f, 0.85f};

// Squared length, so anything within 0.00001 of the origin counts as zero.
bool IsZero(eng::Vec3 p) { return glm::dot(p, p) < 1e-10f; }

}  // namespace

void TutorialHand::Awake() { Hide(); }

void TutorialHand::Appear(eng::Vec3 at) {
  eng::GameObject* hand = animElements.hand.Get();
  if (!hand) return;
  eng::Transform& t = hand->GetTransform();
  // A slide left from an earlier stroke would otherwise pull the hand away from its new place.
  eng::Tween::Kill(t);
  // Scaled to zero before it is activated, so it never shows at its old size.
  t.SetLocalScale(eng::Vec3{0.f});
  t.SetPosition(at + kUp);
  hand->SetActive(true);
  eng::Tween::Scale(t, eng::Vec3{1.f}, kAppearSeconds);
  SetSprite(0);
}

void TutorialHand::MoveTo(eng::Vec3 to, float seconds) {
  if (eng::GameObject* hand = animElements.hand.Get())
    eng::Tween::Move(hand->GetTransform(), to + kUp, seconds).SetEase(eng::Ease::InOutCubic);
}

void TutorialHand::PlaceAt(eng::Vec3 at) {
  if (eng::GameObject* hand = animElements.hand.Get()) hand->GetTransform().SetPosition(at + kUp);
}

void TutorialHand::SetSprite(int index) {
  // Any index other than 0 picks the second sprite, so the array can't be read out of range.
  if (eng::SpriteRenderer* sprite = animElements.HandSpriteRenderer.Get())
    sprite->SpriteName = animElements.handSprites[index == 0 ? 0 : 1];
}

void TutorialHand::SetLinePoints(eng::Vec3 from, eng::Vec3 to) {
  // Two zero points mean no gesture and stay unlifted; if either one is set, both are raised to
  // the hand's height.
  if (eng::LineRenderer* line = lineRenderer.Get())
    line->Points = IsZero(from) && IsZero(to) ? std::vector<eng::Vec3>{from, to}
                                              : std::vector<eng::Vec3>{from + kUp, to + kUp};
}

void TutorialHand::ShowLine(bool shown) {
  if (eng::LineRenderer* line = lineRenderer.Get()) line->GetGameObject().SetActive(shown);
}

void TutorialHand::Hide() {
  if (eng::GameObject* hand = animElements.hand.Get()) {
    eng::Transform& t = hand->GetTransform();
    // A growth tween still running from Appear would scale the hand up again after this.
    eng::Tween::Kill(t);
    t.SetLocalScale(eng::Vec3{0.f});
    hand->SetActive(false);
  }
  if (eng::LineRenderer* line = lineRenderer.Get()) {
    line->Points = {eng::Vec3{0.f}, eng::Vec3{0.f}};
    line->GetGameObject().SetActive(false);
  }
}

bool TutorialHand::HandShown() const {
  const eng::GameObject* hand = animElements.hand.Get();
  // Right after Appear the scale is still 0, so this stays false until the tween has made some
  // progress.
  return hand && hand->ActiveInHierarchy() && hand->GetTransform().LocalScale().x > 0.f;
}

bool TutorialHand::LineShown() const {
  const eng::LineRenderer* line = lineRenderer.Get();
  return line && line->GetGameObject().ActiveInHierarchy();
}

eng::Vec3 TutorialHand::GroundPoint() const {
  const eng::GameObject* hand = animElements.hand.Get();
  return hand ? hand->GetTransform().Position() - kUp : eng::Vec3{0.f};
}

const std::string& TutorialHand::Sprite() const {
  // The function returns a reference, so the empty result must outlive the call.
  static const std::string none;
  const eng::SpriteRenderer* sprite = animElements.HandSpriteRenderer.Get();
  return sprite ? sprite->SpriteName : none;
}

TutorialHand* BuildTutorialHand(eng::GameObject& owner) {
  eng::GameObject* hand = eng::CreateGameObject("TutorialHand");
  hand->GetTransform().SetParent(&owner.GetTransform(), false);
  eng::GameObject* picture = eng::CreateGameObject("HandSprite");
  // The picture is a child of the hand, so moving or scaling the hand carries it along with its
  // fingertip offset.
  picture->GetTransform().SetParent(&hand->GetTransform(), false);
  picture->GetTransform().SetLocalPosition(kSpriteOffset);
  auto* sprite = picture->AddComponent<eng::SpriteRenderer>();
  sprite->Billboard = true;
  sprite->Size = eng::Vec2{kHandSize};

  eng::GameObject* lineObject = eng::CreateGameObject("TutorialLine");
  lineObject->GetTransform().SetParent(&owner.GetTransform(), false);
  auto* line = lineObject->AddComponent<eng::LineRenderer>();
  line->Width = 0.18f;
  line->Color = kLineColour;

  // The driver sits on the owner and not on the hand object, because Hide switches that object
  // off.
  auto* driver = owner.AddComponent<TutorialHand>();
  driver->animElements.hand = hand;
  driver->animElements.HandSpriteRenderer = sprite;
  driver->lineRenderer = line;
  driver->Hide();  // Awake ran before the parts were given
  return driver;
}

}  // namespace mk
