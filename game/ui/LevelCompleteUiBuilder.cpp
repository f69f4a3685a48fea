/*
 * Builds the level complete screen and wires it into a LevelCompleteUi. The component sits on a
 * holder, and the dim and card hang under a canvas object that starts switched off. The card is
 * laid out from its top edge down: stars, title, banner and reward column, with the Continue
 * button placed from the bottom edge. Reward lines aren't built here; the screen receives
 * MakeRewardLine and calls it once per reward while it shows.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "game/boot/GameContent.h"
#include "game/data/DataTypes.h"
#include "game/data/LevelDataSO.h"
#include "game/ui/DataWriter.h"
#include "game/ui/LevelCompleteUi.h"
#include "game/ui/ScreenLayout.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

using namespace uibuild;

constexpr eng::Vec2 kCard{860.f, 1060.f};
constexpr eng::Vec2 kLine{560.f, 130.f};
// The button rises 200 units into its slot (1 s).
constexpr eng::Vec2 kButton{520.f, 150.f};
constexpr eng::Vec2 kButtonHidden{0.f, -200.f};

RewardShower* MakeRewardLine(eng::RectTransform* parent) {
  eng::RectTransform* line = eng::CreateUiObject("RewardShower", parent);
  line->SetSizeDelta(kLine);
  // This runs from RewardIe, long after the builder's own scope has ended, so it opens another to
  // keep the RewardShower from waking before its parts are set.
  eng::BuildScope scope;
  auto* shower = line->GetGameObject().AddComponent<RewardShower>();
  shower->uiElements.animCanvasGroup = line->GetGameObject().AddComponent<eng::CanvasGroup>();
  eng::RectTransform* anim = Stretch("Anim", line);
  anim->GetTransform().SetLocalScale(eng::Vec3(0.f));  // grows in when punched
  shower->uiElements.animRectTransform = anim;
  Pill(anim, {1.f, 0.99f, 0.93f, 1.f}, kGold);
  eng::RectTransform* icon = Placed("Icon", anim, {0.f, 0.5f}, {0.f, 0.5f}, {24.f, 0.f}, {104.f, 104.f});
  shower->uiElements.icon = ItemPicture(icon, nullptr);
  eng::RectTransform* value = Stretch("Value", anim);
  // The box is 560 - 160 = 400 wide and sits 70 right of centre, so it runs from 150 to 550: 22
  // units past the icon, which ends at 128, and 10 short of the right edge.
  value->SetSizeDelta({-160.f, 0.f});
  value->SetAnchoredPosition({70.f, 0.f});
  shower->uiElements.valueTmp = Label(value, kInk, 84.f);
  return shower;
}

// Null without content or level data; the caller then leaves out the title's writer.
BaseData* LevelNameValue() {
  GameContent* content = GameContent::Current();
  return content && content->LevelData() ? content->LevelData()->GetObjectData(DataTypes::LevelName)
                                         : nullptr;
}

}  // namespace

LevelCompleteUi* BuildLevelCompleteUi(eng::RectTransform* canvas) {
  if (!canvas) {
    eng::Log::Error("BuildLevelCompleteUi: no canvas; build the game scene's canvas first");
    return nullptr;
  }
  eng::BuildScope scope;
  eng::RectTransform* holder = Stretch("LevelCompleteUi", canvas);
  auto* screen = holder->GetGameObject().AddComponent<LevelCompleteUi>();
  screen->uIName = UINames::LevelComplete;
  screen->openWithAnotherUi = {UINames::Coin};  // the rewards fly to the coin counter

  eng::RectTransform* root = Stretch("CompleteCanvas", holder);
  screen->canvas = &root->GetGameObject();
  Dim(root);

  eng::RectTransform* card = Placed("Card", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -20.f}, kCard);
  Pill(card, kCream, kGreenDark);
  card->GetGameObject().AddComponent<ScreenLayout>()->overhang = {0.f, 110.f};  // the stars
  // Three stars crowning the card.
  const eng::Vec3 stars[] = {{-170.f, -10.f, 110.f}, {0.f, 30.f, 150.f}, {170.f, -10.f, 110.f}};
  // x and y give the star's centre from the middle of the card's top edge, and z its side. The
  // middle star reaches 30 + 75 = 105 units above the card, inside the overhang of 110 set above.
  for (const eng::Vec3& s : stars) {
    eng::RectTransform* star = Placed("Star", card, {0.5f, 1.f}, {0.5f, 0.5f}, {s.x, s.y}, {s.z, s.z});
    // Same size as the face but 6 units lower, so a strip of it shows beneath the star.
    Paint(Placed("Shade", star, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -6.f}, {s.z, s.z}), "Star", kShade);
    Paint(Stretch("Face", star), "Star", kGold);
  }

  eng::RectTransform* title = Placed("Title", card, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -110.f}, {780.f, 120.f});
  eng::Text* titleText = Label(title, kInk, 100.f);
  titleText->Value = "Level";
  screen->uiElements.title = titleText;
  // Without the value the title keeps the plain "Level" and titleDataWriter stays unset, which
  // SetTitle allows for.
  if (BaseData* levelName = LevelNameValue()) {
    auto* writer = title->GetGameObject().AddComponent<DataWriter>();
    writer->data = levelName;
    writer->info = "Level ";
    writer->infoTmp = titleText;
    screen->uiElements.titleDataWriter = writer;
  }
  eng::RectTransform* banner =
      Placed("Banner", card, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -240.f}, {600.f, 110.f});
  Pill(banner, kGreen, kGreenDark);
  Label(Stretch("Text", banner), kCream, 72.f)->Value = "Complete!";

  // The column runs from 390 to 820 units below the card's top, between the banner's end at 350
  // and the button slot's start at 840. Three lines fit: 3 x 130 + 2 x 16 = 422 of 430; a fourth
  // would need 568.
  eng::RectTransform* lines =
      Placed("Rewards", card, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -390.f}, {kLine.x, 430.f});
  auto* column = lines->GetGameObject().AddComponent<eng::VerticalLayoutGroup>();
  column->Spacing = 16.f;
  column->ChildAlignment = eng::TextAnchor::MiddleCenter;
  column->ChildForceExpandWidth = false;
  column->ChildForceExpandHeight = false;
  screen->uiElements.rewardShowerParent = lines;
  screen->uiElements.rewardShowerPrefab = &MakeRewardLine;

  // The pivot is the slot's centre, so half the button's height is added: 70 + 75 = 145 leaves 70
  // units below the button.
  eng::RectTransform* slot =
      Placed("ContinueSlot", card, {0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 70.f + kButton.y * 0.5f}, kButton);
  eng::RectTransform* next = Stretch("ContinueButton", slot);
  eng::Button* button = TextButton(next, kGreen, "Continue");
  screen->uiElements.continueBtn = button;
  // The offsets are relative to the slot: hidden, the button's centre lies 145 - 200 = -55, that
  // is 55 units below the card's bottom edge.
  screen->uiElements.movePartSettings = {true, next, kButtonHidden, {0.f, 0.f}};
  screen->BindContinue(button);

  // Done last and on the inner object, so the holder with the screen component isn't switched off
  // and can still hear the completion request.
  root->GetGameObject().SetActive(false);
  return screen;
}

}  // namespace mk
