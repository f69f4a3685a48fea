/*
 * Builds the head-up frame as two trees under one canvas. The IngameUi root carries the canvas
 * group and holds the top bar and the bottom area; the coin counter hangs beside that root as a
 * MoveableUi with its own canvas object. Each tree has its own SafeArea, so the coin counter's
 * position repeats the top bar's measurements to line up with it. Texts are tied to the loaded
 * content through DataWriter components, and content that lacks a value brings a warning, not a
 * failed build.
 */
#include "game/ui/IngameUiBuilder.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/GameContent.h"
#include "game/data/BaseData.h"
#include "game/data/DataTypes.h"
#include "game/data/LevelDataSO.h"
#include "game/data/PrefabData.h"
#include "game/ui/ButtonUiOpen.h"
#include "game/ui/DataMovePosition.h"
#include "game/ui/DataWriter.h"
#include "game/ui/IngameUi.h"
#include "game/ui/MoveableUi.h"
#include "game/ui/SafeAreaPanel.h"
#include "game/ui/UiBuild.h"
#include "game/ui/UiManager.h"

namespace mk {
namespace {

using namespace uibuild;

// Reference units from the safe area's top edge to the pills' centres, and their height.
constexpr float kBarTop = 24.f;
constexpr float kBarHeight = 170.f;
// Centred in the 170-unit bar, a pill leaves 25 units clear above and below; the 124-unit gear
// leaves 23.
constexpr float kPillHeight = 120.f;
constexpr float kMargin = 32.f;
constexpr float kGearSize = 124.f;
constexpr eng::Vec2 kLevelPill{340.f, kPillHeight};
constexpr eng::Vec2 kCoinPill{330.f, kPillHeight};
constexpr float kBottomAreaHeight = 440.f;
// The coin bar comes down from above the screen: 300 units, 1.5 s.
constexpr float kCoinSlide = 300.f;
constexpr float kTextSize = 60.f;

// Puts the writer on the text's own object and hands it the text to fill. Both data and icon may
// be null: the level text passes no icon, and data is null when the content lacks the value.
DataWriter* BindValue(eng::Text* text, BaseData* data, std::string prefix, eng::RectTransform* icon) {
  auto* writer = text->GetGameObject().AddComponent<DataWriter>();
  writer->writeType = UIDataWriteType::onlyCurrent;
  writer->info = std::move(prefix);
  writer->infoTmp = text;
  writer->data = data;
  writer->icon = icon;
  return writer;
}

// Null when no content is loaded, when it has no level data, or when GetObjectData finds nothing;
// BuildIngameUi calls this first to decide on its warning.
BaseData* LevelNameValue() {
  GameContent* content = GameContent::Current();
  if (!content || !content->LevelData()) return nullptr;
  return content->LevelData()->GetObjectData(DataTypes::LevelName);
}

// Looks up the same Coin key as CoinValue, but as PrefabData, for the item that the icon stands
// for.
const PrefabData* CoinItem() {
  GameContent* content = GameContent::Current();
  return content ? content->Db().Find<PrefabData>(DataTypeName(DataTypes::Coin)) : nullptr;
}

BaseData* CoinValue() {
  GameContent* content = GameContent::Current();
  return content ? content->Db().Find<BaseData>(DataTypeName(DataTypes::Coin)) : nullptr;
}

void BuildTopBar(IngameUi& hud, eng::RectTransform* safeArea) {
  eng::RectTransform* bar = eng::CreateUiObject("TopBar", safeArea);
  // Anchored to both top corners, the bar takes the safe area's full width, which is why its width
  // delta below is 0.
  bar->SetAnchors({0.f, 1.f}, {1.f, 1.f});
  bar->SetPivot({0.5f, 1.f});
  bar->SetSizeDelta({0.f, kBarHeight});
  // With the pivot on its top edge, the bar starts 24 units down, which puts the middle line of
  // its pills at 24 + 85 = 109.
  bar->SetAnchoredPosition({0.f, -kBarTop});
  hud.topBar = bar;

  eng::RectTransform* level = Placed("LevelPill", bar, {0.f, 0.5f}, {0.f, 0.5f}, {kMargin, 0.f}, kLevelPill);
  Pill(level);
  eng::Text* levelText = Label(Stretch("LevelText", level), kInk, kTextSize);
  levelText->Value = "Level";
  BindValue(levelText, LevelNameValue(), "Level ", nullptr);
  hud.levelText = levelText;

  eng::RectTransform* gear =
      Placed("SettingsButton", bar, {1.f, 0.5f}, {1.f, 0.5f}, {-kMargin, 0.f}, {kGearSize, kGearSize});
  eng::Image* disc = Paint(gear, "Circle", kGreen);
  disc->RaycastTarget = true;  // the press lands on the disc
  eng::RectTransform* rim = Stretch("Rim", gear);
  Paint(rim, "Ring", kGreenDark);
  Paint(Placed("Gear", gear, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {kGearSize * 0.62f, kGearSize * 0.62f}),
        "Gear", kCream);
  auto* button = gear->GetGameObject().AddComponent<eng::Button>();
  button->TargetGraphic = disc;
  gear->GetGameObject().AddComponent<ButtonUiOpen>()->uINames = UINames::Settings;
  hud.settingsButton = button;
}

void BuildCoinBar(IngameUi& hud, eng::RectTransform* canvas) {
  // Hung on the canvas and not on the IngameUi root, so the root's canvas group doesn't fade it;
  // that is also why it needs a safe area of its own.
  eng::RectTransform* holder = Stretch("CoinUi", canvas);
  eng::RectTransform* coinCanvas = Stretch("CoinCanvas", holder);
  auto* safeArea = Stretch("SafeArea", coinCanvas);
  safeArea->GetGameObject().AddComponent<SafeAreaPanel>();

  // Beside the gear, on the top bar's middle line.
  const float x = -(kMargin + kGearSize + 28.f + kCoinPill.x * 0.5f);
  // x is -(32 + 124 + 28 + 165) = -349, so the pill covers 184 to 514 units from the right edge,
  // 28 clear of the gear, which ends at 156. y is -109, the top bar's middle.
  eng::RectTransform* slot =
      Placed("CoinSlot", safeArea, {1.f, 1.f}, {0.5f, 0.5f}, {x, -(kBarTop + kBarHeight * 0.5f)}, kCoinPill);
  // The bar is a child of the fixed slot, so its slide is measured from the slot: offset 0 is the
  // resting place whatever the slot's position.
  eng::RectTransform* coinBar = Stretch("CoinBar", slot);
  Pill(coinBar);
  eng::RectTransform* icon = Placed("CoinIcon", coinBar, {0.f, 0.5f}, {0.f, 0.5f}, {18.f, 0.f}, {96.f, 96.f});
  Paint(icon, "Coin", kGold);
  icon->GetGameObject().AddComponent<DataMovePosition>()->dataMove.prefabData = CoinItem();
  eng::RectTransform* amount = Stretch("CoinText", coinBar);
  amount->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  // Leaves 330 - 138 = 192 units for the amount. Moved 57 to the right, the box runs from 126 to
  // 318 in the pill: 12 past the icon's end at 114, and 12 short of the right edge.
  amount->SetSizeDelta({-(18.f + 96.f + 24.f), 0.f});
  amount->SetAnchoredPosition({(18.f + 96.f) * 0.5f, 0.f});
  eng::Text* coinText = Label(amount, kInk, kTextSize);
  coinText->Value = "0";
  BindValue(coinText, CoinValue(), "", icon);
  hud.coinText = coinText;

  auto* screen = holder->GetGameObject().AddComponent<MoveableUi>();
  screen->uIName = UINames::Coin;
  screen->canvas = &coinCanvas->GetGameObject();
  screen->canCloseOtherUi = false;  // a head-up part never closes its neighbours
  screen->movePartSettingsList.push_back({true, coinBar, {0.f, kCoinSlide}, {0.f, 0.f}});
  UiManager::Instance()->moveableUiList.emplace_back(screen);
}

}  // namespace

IngameUi* BuildIngameUi(eng::RectTransform* canvas) {
  if (!canvas) {
    eng::Log::Error("BuildIngameUi: no canvas; build the game scene's canvas first");
    return nullptr;
  }
  // Missing values don't stop the build: the writers are still added, with null data.
  if (!LevelNameValue() || !CoinValue())
    eng::Log::Warning("BuildIngameUi: content has no LevelName or Coin value; the head-up frame shows none");
  eng::BuildScope scope;  // parts and screens wake once fully wired

  eng::RectTransform* root = Stretch("IngameUi", canvas);
  auto* hud = root->GetGameObject().AddComponent<IngameUi>();
  hud->canvasGroup = root->GetGameObject().AddComponent<eng::CanvasGroup>();
  eng::RectTransform* safeArea = Stretch("SafeArea", root);
  safeArea->GetGameObject().AddComponent<SafeAreaPanel>();
  BuildTopBar(*hud, safeArea);

  eng::RectTransform* bottom = eng::CreateUiObject("BottomArea", safeArea);
  // Spans the safe area's bottom edge and rises 440 units from it; it holds no graphic.
  bottom->SetAnchors({0.f, 0.f}, {1.f, 0.f});
  bottom->SetPivot({0.5f, 0.f});
  bottom->SetSizeDelta({0.f, kBottomAreaHeight});
  hud->bottomArea = bottom;

  BuildCoinBar(*hud, canvas);
  return hud;
}

}  // namespace mk
