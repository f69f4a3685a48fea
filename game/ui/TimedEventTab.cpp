#include "game/ui/TimedEventTab.h"

#include "engine/core/World.h"
#include "game/economy/TimeDataSO.h"
#include "game/ui/SafeAreaPanel.h"
#include "game/ui/ScreenLayout.h"
#include "game/ui/TimeWriter.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

using namespace uibuild;

constexpr eng::Vec2 kTab{640.f, 170.f};
constexpr float kBottomGap = 16.f;  // low enough to pass under the refill card beside the trays
constexpr float kClockSide = 96.f;
// A landscape window is short: under the board the tray row fills it, so the tab keeps to the lower left
// corner, at the goal bar's scale.
constexpr float kLandscapeScale = 0.68f;
constexpr eng::Vec2 kLandscapeInset{40.f, 40.f};

}  // namespace

TimeWriter* BuildTimedEventTab(eng::RectTransform* canvas, TimeDataSO* event) {
  if (!canvas || !event || event->GetTimeData().eventComplete) return nullptr;
  eng::BuildScope scope;
  eng::RectTransform* holder = Stretch("TimedEventUi", canvas);
  eng::RectTransform* safeArea = Stretch("SafeArea", holder);
  safeArea->GetGameObject().AddComponent<SafeAreaPanel>();
  eng::RectTransform* tab =
      Placed("TimedEventTab", safeArea, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, kBottomGap}, kTab);
  tab->GetGameObject().AddComponent<ScreenLayout>()->landscape =
      ScreenLayout::Place{{0.f, 0.f}, {0.f, 0.f}, kLandscapeInset, kLandscapeScale};
  Pill(tab);
  Clock(Placed("Clock", tab, {0.f, 0.5f}, {0.f, 0.5f}, {24.f, 0.f}, {kClockSide, kClockSide}));

  const float textLeft = 24.f + kClockSide + 20.f;
  eng::RectTransform* title =
      Placed("Title", tab, {0.f, 1.f}, {0.f, 1.f}, {textLeft, -14.f}, {kTab.x - textLeft - 24.f, 56.f});
  eng::Text* titleText = Label(title, kInk, 44.f);
  titleText->Align = eng::TextAlign::Left;
  titleText->Value = event->title;
  eng::RectTransform* time =
      Placed("TimeLeft", tab, {0.f, 1.f}, {0.f, 1.f}, {textLeft, -72.f}, {kTab.x - textLeft - 24.f, 50.f});
  eng::Text* timeText = Label(time, kInk, 48.f);
  timeText->Align = eng::TextAlign::Left;
  eng::RectTransform* bar =
      Placed("Progress", tab, {0.f, 0.f}, {0.f, 0.f}, {textLeft, 16.f}, {kTab.x - textLeft - 30.f, 22.f});

  auto* writer = tab->GetGameObject().AddComponent<TimeWriter>();
  // Hours and seconds drop the days, so a day or more reads in days, hours and minutes.
  writer->writeType =
      event->eventTotalSeconds >= 86400 ? WriteType::DayHourMinute : WriteType::HourMinuteSecond;
  writer->selectedData = SelectedData::RemainingTime;
  writer->baseText = "Ended";
  writer->timeTmp = timeText;
  writer->progressImage = FillBar(bar, kGold);
  writer->timeData = event;
  return writer;
}

}  // namespace mk
