// Secrets a build is given, never kept in the source: set
// MERGEKEEP_ATTRIBUTION_APP_TOKEN and MERGEKEEP_AD_SDK_KEY as CMake cache
// values (-D...) or in the environment when the build is first configured.
// Empty when the build was given none (or one of the wrong form).
#pragma once

#include <string_view>

namespace mk {

std::string_view BuildAttributionAppToken();
std::string_view BuildAdSdkKey();

}  // namespace mk
