/*
 * Builds the lost-level screen and runs it from the request to the restart. BuildLevelFailUi
 * creates the objects, hands their references to the component and leaves the canvas object
 * inactive. While enabled, the component opens its canvas when FailScreenRequested is raised, and
 * the retry button closes it and restarts the scene. The built texts describe a loss with no free
 * cell, so a time-over loss needs ChangeTitleToTimeOver to swap both texts and reveal the clock.
 */
#include "game/ui/LevelFailUi.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelEvents.h"
#include "game/level/SceneManageTool.h"
#include "game/ui/FeedbackController.h"
#include "game/ui/ScreenLayout.h"
#include "game/ui/UiBuild.h"

namespace mk {

// The clock belongs to the time-over variant alone. timeIcon has to be set before this runs, since
// an empty reference is skipped.
void LevelFailUi::Awake() {
  if (eng::GameObject* icon = timeIcon.Get()) icon->SetActive(false);
}

void LevelFailUi::OnEnable() {
  // The lambda captures this, so the subscription is kept in _requested and dropped as soon as the
  // component is disabled.
  _requested = LevelDataManager::FailScreenRequested.Subscribe([this] { CanvasControl(true); });
}

void LevelFailUi::Show() {
  LevelEvents::OnLevelFail(LevelDataManager::Instance()->GetLevelId());
  // Paired with PopupHidden in Hide; keep the two balanced when changing either method.
  PopupShown();
  FeedbackController::Instance()->Play(FeedbackNames::LevelFailed);
}

void LevelFailUi::Hide() {
  PopupHidden();
  UserInterface::Hide();
}

void LevelFailUi::ChangeTitleToTimeOver() {
  if (eng::GameObject* icon = timeIcon.Get()) icon->SetActive(true);
  if (eng::Text* title = titleText.Get()) title->Value = TimeOverTitle;
  if (eng::Text* note = noteText.Get()) note->Value = TimeOverNote;
}

void LevelFailUi::ContinueButton() {
  CanvasControl(false);
  SceneManageTool::Instance()->RestartScene();
}

void LevelFailUi::BindContinue(eng::Button* button) {
  // One subscription is held at a time, and a null button stores an empty one.
  _continue = button ? button->OnClick.Subscribe([this] { ContinueButton(); }) : eng::Subscription{};
}

LevelFailUi* BuildLevelFailUi(eng::RectTransform* canvas) {
  using namespace uibuild;
  if (!canvas) {
    eng::Log::Error("BuildLevelFailUi: no canvas; build the game scene's canvas first");
    return nullptr;
  }
  eng::BuildScope scope;
  eng::RectTransform* holder = Stretch("LevelFailUi", canvas);
  auto* screen = holder->GetGameObject().AddComponent<LevelFailUi>();
  screen->uIName = UINames::LevelFail;
  screen->openWithAnotherUi = {UINames::Coin};

  // The component sits on the holder and not on FailCanvas, so deactivating the canvas leaves it
  // able to hear the next request.
  eng::RectTransform* root = Stretch("FailCanvas", holder);
  screen->canvas = &root->GetGameObject();
  Dim(root);

  eng::RectTransform* card = Placed("Card", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 60.f}, {820.f, 640.f});
  Pill(card, kCream, kGreenDark);
  // The clock's centre is 10 above the card's top edge and half its height is 85, so it reaches 10
  // + 85 = 95 units beyond the card.
  card->GetGameObject().AddComponent<ScreenLayout>()->overhang = {0.f, 95.f};  // the clock
  // The clock sits on the card's top edge, above the title.
  eng::RectTransform* clock =
      Placed("TimeIcon", card, {0.5f, 1.f}, {0.5f, 0.5f}, {0.f, 10.f}, {170.f, 170.f});
  Clock(clock);
  screen->timeIcon = &clock->GetGameObject();
  // The clock reaches 75 units below the card's top edge and the title starts at 110, which leaves
  // 35 units between them.
  eng::RectTransform* title = Placed("Title", card, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -110.f}, {760.f, 120.f});
  eng::Text* titleText = Label(title, kInk, 96.f);
  titleText->Value = "Out of Moves";
  screen->titleText = titleText;
  eng::RectTransform* note = Placed("Note", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {760.f, 90.f});
  eng::Text* noteText = Label(note, kInk, 52.f);
  noteText->Value = "No cell is free for an offer.";
  screen->noteText = noteText;

  eng::RectTransform* retry =
      Placed("RetryButton", card, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 70.f}, {520.f, 150.f});
  screen->BindContinue(TextButton(retry, kGreen, "Try Again"));

  root->GetGameObject().SetActive(false);
  return screen;
}

}  // namespace mk
