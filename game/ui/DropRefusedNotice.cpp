/*
 * Shows a short notice over a unit whose drop was refused. Enabling subscribes to the refusal
 * event; the handler ignores releases close to home and passes the others to Show, which turns the
 * world point into a canvas position and starts ShowIe. That routine pops the panel in, lets it
 * rise, fades it and hides it. One panel serves every refusal, so Show stops a running routine
 * before it starts the next.
 */
#include "game/ui/DropRefusedNotice.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "game/input/UnitDropManager.h"
#include "game/ui/UiBuild.h"
#include "game/units/Unit.h"

namespace mk {
namespace {

// Let go away from where it goes back to (its cell's origin, or its slot): a
// put-back in place is a change of mind, not a mistake to explain.
bool AwayFromHome(const Unit& unit) {
  const eng::Transform* parent = unit.GetTransform().Parent();
  if (!parent) return false;
  // In a grid cell home is the parent's origin, otherwise the last drop position in the parent's
  // space; both become world points to compare with the unit.
  const eng::Vec3 home = parent->TransformPoint(unit.GetGridCell() ? eng::Vec3{0.f} : unit.LastDropPosition);
  eng::Vec3 offset = unit.GetTransform().Position() - home;
  // Height is left out, so a unit held straight above its home counts as home.
  offset.y = 0.f;
  return glm::length(offset) > DropRefusedNotice::kChangeOfMind;
}

constexpr eng::Vec3 kAboveUnit{0.f, 1.2f, 0.f};

}  // namespace

void DropRefusedNotice::OnEnable() {
  eng::Ref<DropRefusedNotice> self(this);
  _refused = UnitDropManager::DropRefused.Subscribe([self](Unit& unit) {
    if (self && AwayFromHome(unit)) self->Show(unit.GetTransform().Position());
  });
}

void DropRefusedNotice::OnDisable() { _refused.Reset(); }

bool DropRefusedNotice::Showing() const {
  const eng::RectTransform* n = note.Get();
  return n && n->GetGameObject().ActiveSelf();
}

void DropRefusedNotice::Show(eng::Vec3 at) {
  eng::RectTransform* n = note.Get();
  const eng::Camera* camera = eng::Camera::Main();
  const eng::Canvas* canvas = n ? n->GetCanvas() : nullptr;
  if (!n || !camera || !canvas) return;
  // The note hangs from the bottom-left of a holder filling the screen canvas.
  const eng::Vec3 screen = camera->WorldToScreenPoint(at + kAboveUnit);
  // Dividing pixels by this gives canvas units: at a scale of 2, pixel 600 is 300.
  const float scale = canvas->ScaleFactor();
  // Kept whole on screen, however near the edge the unit was let go.
  const eng::Rect area = canvas->RootRect();
  // Half the panel plus a margin of 20: 580 by 120 gives 310 by 80.
  const eng::Vec2 half = n->SizeDelta() * 0.5f + eng::Vec2{20.f};
  // On a canvas 1080 wide, x stays within 310 and 770. The inner max keeps the bounds in order on
  // a canvas too small for the panel, as std::clamp requires, and the top leaves room for the
  // rise.
  const eng::Vec2 point{std::clamp(screen.x / scale, half.x, std::max(half.x, area.Width - half.x)),
                        std::clamp(screen.y / scale, half.y, std::max(half.y, area.Height - half.y - kRise))};
  // An old routine left running would hide the panel in the middle of the new notice.
  StopAllRoutines();
  eng::Tween::Kill(n->GetTransform());
  eng::Tween::Kill(n);
  n->SetAnchoredPosition(point);
  n->GetGameObject().SetActive(true);
  StartRoutine(ShowIe());
}

eng::Routine DropRefusedNotice::ShowIe() {
  eng::RectTransform* n = note.Get();
  eng::CanvasGroup* g = group.Get();
  if (!n || !g) co_return;
  g->Alpha = 1.f;
  eng::Transform& t = n->GetTransform();
  t.SetLocalScale(eng::Vec3{0.6f});
  eng::Tween::Scale(t, eng::Vec3{1.f}, 0.18f).SetEase(eng::Ease::OutBack);
  // The rise lasts through both waits, 0.9 + 0.3 = 1.2 s, so the words still drift while they
  // fade.
  eng::UiTween::AnchorPos(*n, n->AnchoredPosition() + eng::Vec2{0.f, kRise}, kShowSeconds + kFadeSeconds)
      .SetEase(eng::Ease::OutSine);
  co_await eng::Wait(kShowSeconds);
  eng::UiTween::Fade(*g, 0.f, kFadeSeconds);
  co_await eng::Wait(kFadeSeconds);
  n->GetGameObject().SetActive(false);
}

DropRefusedNotice* BuildDropRefusedNotice(eng::RectTransform* canvas) {
  using namespace uibuild;
  if (!canvas) return nullptr;
  eng::RectTransform* holder = Stretch("DropRefusedNotice", canvas);
  // The component sits on the holder, which stays active while the panel is switched off, so
  // hiding the words does not end the subscription.
  auto* notice = holder->GetGameObject().AddComponent<DropRefusedNotice>();
  eng::RectTransform* panel = Placed("Note", holder, {0.f, 0.f}, {0.5f, 0.5f}, {0.f, 0.f}, {580.f, 120.f});
  Pill(panel, kCream, eng::Vec4{0.85f, 0.3f, 0.22f, 1.f});
  Label(Stretch("Words", panel), eng::Vec4{0.75f, 0.2f, 0.14f, 1.f}, 56.f)->Value = DropRefusedNotice::kWords;
  notice->note = panel;
  notice->group = panel->GetGameObject().AddComponent<eng::CanvasGroup>();
  panel->GetGameObject().SetActive(false);
  return notice;
}

}  // namespace mk
