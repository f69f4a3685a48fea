/*
 * Shows a timed notice when saving starts to fail and another when it recovers. OnEnable
 * subscribes to SaveHealth and also checks its present state; both paths lead to Show, which sets
 * the text, reveals the panel and starts the countdown in HideIe.
 */
#include "game/ui/SaveNotice.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "game/data/SaveHealth.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

constexpr eng::Vec4 kWarning{0.78f, 0.2f, 0.14f, 1.f};

}  // namespace

void SaveNotice::OnEnable() {
  _changed = SaveHealth::Changed().Subscribe([this](bool failing) { Show(failing); });
  // A failure that began before this subscription would otherwise go unseen until the next change.
  if (SaveHealth::Failing()) Show(true);
}

void SaveNotice::Show(bool failing) {
  if (eng::Text* text = label.Get()) {
    text->Value = failing ? kFailingText : kSavedText;
    text->Color = failing ? kWarning : uibuild::kGreenDark;
  }
  if (eng::GameObject* shown = panel.Get()) shown->SetActive(true);
  // Ends the earlier countdown first. A notice arriving 3 s after another would otherwise vanish
  // after 0.5 s instead of staying its full 3.5 s.
  StopAllRoutines();
  StartRoutine(HideIe());
}

bool SaveNotice::IsShowing() const {
  const eng::GameObject* shown = panel.Get();
  return shown && shown->ActiveSelf();
}

std::string SaveNotice::Shown() const {
  const eng::Text* text = label.Get();
  // The label keeps its text after the panel hides, so visibility decides whether it is returned.
  return IsShowing() && text ? text->Value : std::string();
}

eng::Routine SaveNotice::HideIe() {
  co_await eng::WaitRealtime(kShownSeconds);
  if (eng::GameObject* shown = panel.Get()) shown->SetActive(false);
}

SaveNotice* BuildSaveNotice(eng::RectTransform* canvas) {
  using namespace uibuild;
  if (!canvas) {
    eng::Log::Error("BuildSaveNotice: no canvas; build the game scene's canvas first");
    return nullptr;
  }
  eng::BuildScope scope;
  eng::RectTransform* holder = Stretch("SaveNotice", canvas);
  auto* notice = holder->GetGameObject().AddComponent<SaveNotice>();
  eng::RectTransform* pill =
      Placed("SaveNoticePanel", holder, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -40.f}, {900.f, 110.f});
  Pill(pill, kCream, kGold);
  eng::Text* text = Label(Stretch("Text", pill), kInk, 44.f);
  notice->panel = &pill->GetGameObject();
  notice->label = text;
  // Only the pill is switched off; the component on the holder must stay active to listen and run
  // its countdown.
  pill->GetGameObject().SetActive(false);
  return notice;
}

}  // namespace mk
