/*
 * Drives UI transforms with tweens and rebuilds nested layouts. Tween callbacks hold engine Refs
 * and look the object up again when they run, because it may be destroyed in the meantime. Slides
 * and jumps take their target from one helper, so both end on the same local position.
 */
#include "game/ui/UIHelper.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"

namespace mk {
namespace {

constexpr float kPulseSeconds = 0.5f;
constexpr float kGrowSeconds = 0.1f;
constexpr float kPunchSeconds = 0.15f;

eng::Vec3 Target(bool direction, const MovePartSettings& part) {
  const eng::Vec2 at = direction ? part.showPos : part.hidePos;
  return {at.x, at.y, 0.f};
}

}  // namespace

// Each finished punch calls this again, so the pulse loops until the button is gone or stops being
// interactable. With a delayTime of 1 it repeats every 1.5 s.
void UIHelper::ButtonScaleAnim(eng::Button* button, float delayTime, float size) {
  if (!button) return;
  eng::Transform& t = button->GetTransform();
  // Kill and reset come before the Interactable check: a repeated call can't stack two loops, and
  // a disabled button is left at scale 1.
  eng::Tween::Kill(t);
  t.SetLocalScale(eng::Vec3(1.f));
  if (!button->Interactable) return;
  eng::Ref<eng::Button> ref(button);
  eng::Tween::PunchScale(t, eng::Vec3(size), kPulseSeconds, 1, 1.f)
      .SetDelay(delayTime)
      .OnComplete([ref, delayTime, size] { ButtonScaleAnim(ref.Get(), delayTime, size); });
}

void UIHelper::RefreshLayoutGroupsImmediateAndRecursive(eng::RectTransform* root) {
  if (!root) return;
  if (root->GetComponent<eng::LayoutGroup>()) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
  eng::Transform& t = root->GetTransform();
  // The walk goes on through objects without a layout group; a child with no RectTransform arrives
  // as null and ends its branch.
  for (int i = 0; i < t.ChildCount(); ++i)
    RefreshLayoutGroupsImmediateAndRecursive(
        t.GetChild(i)->GetGameObject().GetComponent<eng::RectTransform>());
}

void UIHelper::MoveToPosition(bool direction, const MovePartSettings& movePart,
                              std::function<void()> endAction) {
  eng::RectTransform* rect = movePart.moveParent.Get();
  if (!rect) {
    eng::Log::Error("UIHelper::MoveToPosition: the part has no moveParent; set the rectangle that moves");
    // endAction is not called on this path.
    return;
  }
  eng::Transform& t = rect->GetTransform();
  eng::Tween::Kill(t);
  const eng::Vec3 target = Target(direction, movePart);
  // Timed from the full show-to-hide distance, not from where the part is now, so a slide turned
  // round halfway still takes the whole time.
  const float seconds = kMoveSecondsPerUnit * glm::distance(movePart.showPos, movePart.hidePos);
  eng::Ref<eng::RectTransform> ref(rect);
  eng::Tween::LocalMove(t, target, seconds)
      .SetEase(eng::Ease::InOutBack)
      .OnComplete([ref, target, endAction = std::move(endAction)] {
        // The ease overshoots; land exactly.
        if (eng::RectTransform* r = ref.Get()) r->GetTransform().SetLocalPosition(target);
        // Runs even if the part is gone by now.
        if (endAction) endAction();
      });
}

void UIHelper::JumpToPosition(bool direction, const MovePartSettings& movePart) {
  if (eng::RectTransform* rect = movePart.moveParent.Get())
    rect->GetTransform().SetLocalPosition(Target(direction, movePart));
}

void UIHelper::UiOpenShake(eng::RectTransform* content, std::function<void()> endAction) {
  if (!content) return;
  eng::Ref<eng::RectTransform> ref(content);
  // Grows from the scale the panel has now, so the caller sets a small one first for the growth to
  // show.
  eng::Tween::Scale(content->GetTransform(), eng::Vec3(1.f), kGrowSeconds)
      .SetEase(eng::Ease::InCubic)
      .OnComplete([ref, endAction = std::move(endAction)]() mutable {
        eng::RectTransform* r = ref.Get();
        // A panel destroyed while growing ends the chain here, without endAction.
        if (!r) return;
        eng::Tween::PunchScale(r->GetTransform(), eng::Vec3(1.f / 3.f), kPunchSeconds, 1, 1.f)
            .SetEase(eng::Ease::InOutCubic)
            .OnComplete([ref, endAction = std::move(endAction)] {
              if (eng::RectTransform* done = ref.Get()) done->GetTransform().SetLocalScale(eng::Vec3(1.f));
              if (endAction) endAction();
            });
      });
}

}  // namespace mk
