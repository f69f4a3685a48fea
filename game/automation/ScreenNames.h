// The names scripts use for screens: the UINames values as written in code.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ui/UINames.h"

namespace mk {

const char* ScreenName(UINames name);
std::optional<UINames> ScreenByName(const std::string& name);
// Every name, in enumeration order ("Coin, Score, ...") for messages.
std::string ScreenNameList();
// The screens open now, in enumeration order.
std::vector<UINames> OpenScreens();

}  // namespace mk
