// The settings popup built in code on the 1080 x 1920 reference: a dimmed
// board, a cream card with the title, "Sound", "Music", "Vibration" and
// "Analytics" rows each ending in a bar-and-circle switch, and a green "Resume" button.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/boot/GameContent.h"
#include "game/data/BaseData.h"
#include "game/data/DataTypes.h"
#include "game/ui/DataEventListener.h"
#include "game/ui/ScreenLayout.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

using namespace uibuild;

constexpr eng::Vec2 kRow{700.f, 150.f};
constexpr float kFirstRowY = -280.f;  // below the title
constexpr float kRowStep = 175.f;
constexpr float kCardBelowRows = 350.f;  // room for the resume button
constexpr eng::Vec2 kBar{200.f, 96.f};
constexpr float kCircle = 76.f;
constexpr eng::Vec4 kBarOff{0.72f, 0.66f, 0.58f, 1.f};
constexpr eng::Vec4 kCircleOff{0.96f, 0.93f, 0.88f, 1.f};

BaseData* SettingValue(DataTypes type) {
  GameContent* content = GameContent::Current();
  return content ? content->Db().Find<BaseData>(DataTypeName(type)) : nullptr;
}

// A labelled row on the card with its switch at the right end; returns the switch's button.
eng::Button* ToggleRow(const std::string& label, eng::RectTransform* card, float y, ToggleButton& toggle) {
  eng::RectTransform* row = Placed((label + "Row").c_str(), card, {0.5f, 1.f}, {0.5f, 0.5f}, {0.f, y}, kRow);
  Paint(row, "RoundedPanel", {kInk.r, kInk.g, kInk.b, 0.08f})->Type = eng::ImageType::Sliced;

  eng::RectTransform* text = Placed("Label", row, {0.f, 0.5f}, {0.f, 0.5f}, {40.f, 0.f}, {420.f, kRow.y});
  eng::Text* words = Label(text, kInk, 68.f);
  words->Align = eng::TextAlign::Left;
  words->Value = label;
  toggle.toggleText = words;

  eng::RectTransform* bar =
      Placed((label + "Toggle").c_str(), row, {1.f, 0.5f}, {1.f, 0.5f}, {-30.f, 0.f}, kBar);
  eng::Image* barImage = Paint(bar, "Bar", kGreen);
  barImage->Type = eng::ImageType::Sliced;
  barImage->PixelsPerUnit = 64.f / kBar.y;  // ends as round as the bar is high
  barImage->RaycastTarget = true;           // the whole switch takes the tap
  toggle.bar = barImage;
  eng::RectTransform* circle =
      Placed("Circle", bar, {1.f, 0.5f}, {1.f, 0.5f}, -SettingsUI::kCircleInset, {kCircle, kCircle});
  toggle.circle = Paint(circle, "Circle", kCream);
  Paint(Stretch("Rim", circle), "Ring", kShade);  // the knob reads on a pale bar too

  auto* button = bar->GetGameObject().AddComponent<eng::Button>();
  button->TargetGraphic = barImage;
  return button;
}

}  // namespace

SettingsUI* BuildSettingsUi(eng::RectTransform* canvas) {
  if (!canvas) {
    eng::Log::Error("BuildSettingsUi: no canvas; build the game scene's canvas first");
    return nullptr;
  }
  BaseData* sfx = SettingValue(DataTypes::Sfx);
  BaseData* haptic = SettingValue(DataTypes::Haptic);
  BaseData* music = SettingValue(DataTypes::Music);
  if (!sfx || !haptic || !music)
    eng::Log::Warning("BuildSettingsUi: content has no Sfx, Music or Haptic value; its switch does nothing");
  eng::BuildScope scope;
  eng::RectTransform* holder = Stretch("SettingsUi", canvas);
  auto* screen = holder->GetGameObject().AddComponent<SettingsUI>();
  screen->uIName = UINames::Settings;
  screen->canCloseOtherUi = true;
  // The head-up counters stay beside the popup; nothing opens them again once it closes.
  screen->openWithAnotherUi = {UINames::Coin, UINames::LevelProgress};
  screen->activeColor = kCream;
  screen->passiveColor = kCircleOff;
  screen->barActiveColor = kGreen;
  screen->barPassiveColor = kBarOff;
  screen->sfx = sfx;
  screen->vibrate = haptic;
  screen->music = music;

  eng::RectTransform* root = Stretch("SettingsCanvas", holder);
  screen->canvas = &root->GetGameObject();
  Dim(root);
  constexpr int kRows = 4;
  const eng::Vec2 cardSize{860.f, -kFirstRowY + kRowStep * (kRows - 1) + kCardBelowRows};
  eng::RectTransform* card = Placed("Card", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 40.f}, cardSize);
  Pill(card, kCream, kGreenDark);
  card->GetGameObject().AddComponent<ScreenLayout>();
  eng::RectTransform* title = Placed("Title", card, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, -60.f}, {760.f, 130.f});
  Label(title, kInk, 104.f)->Value = "Settings";

  eng::Button* sound = ToggleRow("Sound", card, kFirstRowY, screen->sfxButton);
  eng::Button* tune = ToggleRow("Music", card, kFirstRowY - kRowStep, screen->musicButton);
  eng::Button* vibration = ToggleRow("Vibration", card, kFirstRowY - 2.f * kRowStep, screen->vibrateButton);
  eng::Button* analytics = ToggleRow("Analytics", card, kFirstRowY - 3.f * kRowStep, screen->analyticsButton);
  eng::RectTransform* resume =
      Placed("ResumeButton", card, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 70.f}, {520.f, 150.f});
  screen->BindButtons(sound, vibration, tune, TextButton(resume, kGreen, "Resume"));

  // The screen's own object stays active, so the settings apply while it is closed too.
  auto listen = [holder](BaseData* value) {
    auto* listener = holder->GetGameObject().AddComponent<DataEventListener>();
    listener->data = value;
    return listener;
  };
  screen->BindSettings(listen(sfx), listen(haptic), listen(music));
  screen->analytics = SettingValue(DataTypes::Analytics);
  screen->BindAnalytics(analytics, listen(screen->analytics));

  root->GetGameObject().SetActive(false);
  return screen;
}

}  // namespace mk
