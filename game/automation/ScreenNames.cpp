/*
 * Translates between UINames values and the text scripts use, by walking one table that all the
 * lookups share. The table's order is also the order in which names are listed and open screens
 * are reported, so a new screen needs a row at its place here before scripts can name it or see it
 * open.
 */
#include "game/automation/ScreenNames.h"

#include <array>

#include "game/ui/UiManager.h"
#include "game/ui/UserInterface.h"

namespace mk {
namespace {

constexpr std::array<std::pair<UINames, const char*>, 10> kNames{{
    {UINames::Coin, "Coin"},
    {UINames::Score, "Score"},
    {UINames::LevelProgress, "LevelProgress"},
    {UINames::LevelFail, "LevelFail"},
    {UINames::LevelComplete, "LevelComplete"},
    {UINames::GradientTop, "GradientTop"},
    {UINames::ComboUi, "ComboUi"},
    {UINames::TargetUi, "TargetUi"},
    {UINames::Wave, "Wave"},
    {UINames::Settings, "Settings"},
}};

}  // namespace

const char* ScreenName(UINames name) {
  for (const auto& [value, text] : kNames)
    if (value == name) return text;
  return "?";
}

std::optional<UINames> ScreenByName(const std::string& name) {
  for (const auto& [value, text] : kNames)
    if (name == text) return value;
  return std::nullopt;
}

std::string ScreenNameList() {
  std::string out;
  for (const auto& [value, text] : kNames) out += (out.empty() ? "" : ", ") + std::string(text);
  return out;
}

std::vector<UINames> OpenScreens() {
  std::vector<UINames> open;
  // With no UiManager yet, nothing counts as open, and Instance() is not called.
  if (!UiManager::HasInstance()) return open;
  for (const auto& [value, text] : kNames)
    if (const UserInterface* screen = UiManager::Instance()->FindScreen(value); screen && screen->IsOpen())
      open.push_back(value);
  return open;
}

}  // namespace mk
