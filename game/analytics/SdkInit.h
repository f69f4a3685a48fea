// The two SDK starts at launch. Each takes its secret from the build's
// settings (BuildSettings.h) unless given one, checks its form, and starts
// its SDK once per run of the program. A missing or malformed secret starts
// nothing and logs one line; the secret itself is never logged.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mk {

// Starts the attribution SDK on its first frame.
class AttributionInit : public eng::Component {
 public:
  std::string appToken;  // 12 lowercase letters and digits

  AttributionInit();
  static bool IsAppToken(const std::string& token);
  void Start() override;
};

// Starts the ad-mediation SDK when created, for this device's id, without ad units.
class AdSdkInit : public eng::Component {
 public:
  std::string sdkKey;  // 86 letters, digits and underscores

  AdSdkInit();
  static bool IsSdkKey(const std::string& key);
  void Awake() override;
};

}  // namespace mk
