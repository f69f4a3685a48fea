/*
 * Counts quick merges and shows the count on a banner that pops in, stays and fades. AddCombo is
 * the way in: it raises the count, refills two countdowns and, from the second merge on, opens or
 * refreshes the banner. ComboTimerIe ends the streak and sets the count back to 0, while UiTimerIe
 * starts the fade, whose completion closes the canvas. Both read their remaining time from fields
 * that AddCombo refills, so a merge extends a running countdown without restarting its routine.
 */
#include "game/ui/ComboUi.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/FeedbackController.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

// Tenths taken off a float run a hair off zero; this much left counts as none.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

void ComboUi::Awake() {
  _currentComboTime = comboTime;
  if (eng::RectTransform* banner = comboAnimParent.Get()) {
    banner->GetTransform().SetLocalScale(eng::Vec3(0.f));
    _animCanvasGroup = banner->GetGameObject().GetComponent<eng::CanvasGroup>();
  }
  if (eng::CanvasGroup* group = _animCanvasGroup.Get()) group->Alpha = 0.f;
  if (canvas) CanvasControl(false);
}

void ComboUi::AddCombo() {
  // The count stops at the last index, which keeps the lookup below in range: with seven entries
  // it stays at 6 however many merges follow. The cast to int matters for an empty list, where the
  // limit becomes -1 and the count stays 0.
  if (_comboAmount < static_cast<int>(comboSprites.size()) - 1) ++_comboAmount;
  _currentComboTime = comboTime;
  // One routine serves the whole streak; while it runs, refilling the time is enough.
  if (!_isTimerActive) {
    _isTimerActive = true;
    StartRoutine(ComboTimerIe());
  }
  _currentUiTime = uiTime;
  if (_comboAmount <= 1) return;

  if (IsOpen()) {
    if (_fade.IsActive()) {
      // A merge during the fade-out brings the banner back: it stays while merges keep coming.
      _fade.Kill();
      if (eng::CanvasGroup* group = _animCanvasGroup.Get()) group->Alpha = 1.f;
      // The old countdown ended when it started the fade, so a new one is needed. Without a fade
      // the running one just sees the refilled time.
      StartUiTimer();
    }
    if (eng::Text* picture = comboTextImage.Get()) {
      eng::Transform& t = picture->GetTransform();
      eng::Ref<eng::Text> ref(picture);
      // Completion sets the scale to exactly 1, in case overlapping punches left it off.
      eng::Tween::PunchScale(t, eng::Vec3(1.f), kPunchSeconds, 1, 1.f).OnComplete([ref] {
        if (eng::Text* p = ref.Get()) p->GetTransform().SetLocalScale(eng::Vec3(1.f));
      });
    }
  } else {
    CanvasControl(true);
    PopIn();
    StartUiTimer();
  }
  FeedbackController::Instance()->Play(FeedbackNames::ComboEarn);
  const ComboSprite& sprite = comboSprites[static_cast<std::size_t>(_comboAmount)];
  if (eng::Text* picture = comboTextImage.Get()) {
    picture->Value = sprite.text;
    picture->Color = sprite.colour;
  }
}

void ComboUi::Hide() {
  ClearBanner();
  UserInterface::Hide();
}

void ComboUi::ClearBanner() {
  eng::RectTransform* banner = comboAnimParent.Get();
  if (!banner) return;
  // An unfinished pop would go on growing the banner after it is set to 0.
  eng::Tween::Kill(banner->GetTransform());
  banner->GetTransform().SetLocalScale(eng::Vec3(0.f));
}

void ComboUi::PopIn() {
  ClearBanner();
  if (eng::RectTransform* banner = comboAnimParent.Get())
    eng::Tween::Scale(banner->GetTransform(), eng::Vec3(1.f), kPopSeconds);
  if (eng::CanvasGroup* group = _animCanvasGroup.Get()) {
    // A fade-out left running would pull the alpha down again and close the canvas when it
    // completes.
    _fade.Kill();
    eng::UiTween::Fade(*group, 1.f, 0.01f);
  }
}

void ComboUi::StartUiTimer() {
  StopRoutine(_uiTimer);  // one banner countdown at a time
  _uiTimer = StartRoutine(UiTimerIe());
}

void ComboUi::StartFade() {
  eng::CanvasGroup* group = _animCanvasGroup.Get();
  // With no canvas group there is nothing to fade, so the canvas closes at once.
  if (!group) {
    CanvasControl(false);
    return;
  }
  eng::Ref<ComboUi> self(this);
  _fade = eng::UiTween::Fade(*group, 0.f, kFadeSeconds).OnComplete([self] {
    if (ComboUi* combo = self.Get()) combo->CanvasControl(false);
  });
}

eng::Routine ComboUi::ComboTimerIe() {
  // A merge during a wait refills the time to 2.0, and the step under way still takes its 0.1 off,
  // so the streak can end up to 0.1 s early, frame rounding aside.
  while (_currentComboTime > kTimeSlack) {
    co_await eng::Wait(kStep);
    _currentComboTime -= kStep;
  }
  _isTimerActive = false;
  _comboAmount = 0;
  _currentComboTime = comboTime;
}

eng::Routine ComboUi::UiTimerIe() {
  while (_currentUiTime > kTimeSlack) {
    co_await eng::Wait(kStep);
    _currentUiTime -= kStep;
  }
  _currentUiTime = uiTime;
  // With the default times the fade starts 1.5 s after the last merge while the streak lasts 2 s;
  // a merge in between brings the banner back with the next count.
  StartFade();
}

std::vector<ComboSprite> DefaultComboSprites() {
  using namespace uibuild;
  constexpr eng::Vec4 kSky{0.25f, 0.62f, 0.95f, 1.f};
  constexpr eng::Vec4 kOrange{0.98f, 0.55f, 0.15f, 1.f};
  constexpr eng::Vec4 kBerry{0.86f, 0.25f, 0.45f, 1.f};
  constexpr eng::Vec4 kPurple{0.58f, 0.32f, 0.85f, 1.f};
  return {{"", kInk},
          {"", kInk},
          {"Combo x2", kGreenDark},
          {"Great x3", kSky},
          {"Super x4", kOrange},
          {"Awesome x5", kBerry},
          {"Amazing x6", kPurple}};
}

ComboUi* BuildComboUi(eng::RectTransform* canvas) {
  using namespace uibuild;
  if (!canvas) {
    eng::Log::Error("BuildComboUi: no canvas; build the game scene's canvas first");
    return nullptr;
  }
  eng::BuildScope scope;
  eng::RectTransform* holder = Stretch("ComboUi", canvas);
  auto* screen = holder->GetGameObject().AddComponent<ComboUi>();
  screen->uIName = UINames::ComboUi;
  screen->canCloseOtherUi = false;  // a banner over play leaves the head-up frame alone
  screen->comboSprites = DefaultComboSprites();

  eng::RectTransform* root = Stretch("ComboCanvas", holder);
  screen->canvas = &root->GetGameObject();
  // Below the goal bar, over the board's far rows, where the eye is while merging.
  eng::RectTransform* banner =
      Placed("ComboBanner", root, {0.5f, 1.f}, {0.5f, 0.5f}, {0.f, -540.f}, {680.f, 170.f});
  banner->GetGameObject().AddComponent<eng::CanvasGroup>();
  banner->SetLocalRotationZ(-3.f);  // a ribbon tossed onto the board, not a panel
  Pill(banner, kCream, kGold);
  // `side` is both the anchor's x and the choice of tilt: 0 is the left edge at 14 degrees, 1 the
  // right edge at -14, so the stars mirror each other.
  for (const float side : {0.f, 1.f}) {
    eng::RectTransform* star = Placed(side == 0.f ? "StarLeft" : "StarRight", banner, {side, 0.5f},
                                      {0.5f, 0.5f}, {0.f, 6.f}, {130.f, 130.f});
    Paint(star, "Star", kGold);
    star->SetLocalRotationZ(side == 0.f ? 14.f : -14.f);
  }
  eng::RectTransform* word = Stretch("ComboText", banner);
  eng::Text* text = Label(word, kGreenDark, 100.f);
  screen->comboAnimParent = banner;
  screen->comboTextImage = text;

  // Only the inner canvas is switched off; the holder with ComboUi stays active, so merges are
  // counted while the banner is hidden.
  root->GetGameObject().SetActive(false);
  return screen;
}

}  // namespace mk
