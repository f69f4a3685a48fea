/*
 * Starts two third-party SDKs, each behind the same two gates: once per content generation, then a
 * check of the secret's length and characters. The constructors fill the secret from the build
 * settings, and since the field is public it can be replaced until Start or Awake reads it. The
 * generation markers live at file scope, so a component created again in a later scene finds its
 * SDK already handled.
 */
#include "game/analytics/SdkInit.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Sdk.h"
#include "game/analytics/BuildSettings.h"
#include "game/boot/GameContent.h"

namespace mk {
namespace {

// The content generation (run of the program) each SDK was started in.
int s_attributionStartedFor = 0;
int s_adSdkStartedFor = 0;

// Tests and marks in one step through the reference, so each SDK passes its own marker. A second
// call in the same generation returns false.
bool FirstTimeThisRun(int& startedFor) {
  if (startedFor == GameContent::Generation()) return false;
  startedFor = GameContent::Generation();
  return true;
}

}  // namespace

AttributionInit::AttributionInit() : appToken(BuildAttributionAppToken()) {}

bool AttributionInit::IsAppToken(const std::string& token) {
  // The lambda takes unsigned char because the cctype functions are undefined for negative values,
  // which a plain char outside ASCII can hold.
  return token.size() == 12 && std::all_of(token.begin(), token.end(), [](unsigned char c) {
           return std::islower(c) || std::isdigit(c);
         });
}

void AttributionInit::Start() {
  // The run is marked before the token is checked, so a refused token logs once and is not tried
  // again until the generation changes.
  if (!FirstTimeThisRun(s_attributionStartedFor)) return;
  if (!IsAppToken(appToken)) {
    eng::Log::Write(appToken.empty() ? eng::LogLevel::Info : eng::LogLevel::Warning,
                    appToken.empty()
                        ? "AttributionInit: this build has no attribution app token (configure with "
                          "MERGEKEEP_ATTRIBUTION_APP_TOKEN); the attribution SDK is not started"
                        : "AttributionInit: the build's attribution app token is not 12 lowercase letters "
                          "and digits; the attribution SDK is not started");
    return;
  }
  eng::AttributionConfig config;
  config.appToken = appToken;
  // The SDK's own object; the desktop form has no component to put on it.
  eng::CreateGameObject("AttributionSdk");
  eng::Sdks::Attribution().Start(config);
}

AdSdkInit::AdSdkInit() : sdkKey(BuildAdSdkKey()) {}

bool AdSdkInit::IsSdkKey(const std::string& key) {
  return key.size() == 86 &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

void AdSdkInit::Awake() {
  // As in AttributionInit::Start, a refused key uses up this run's one attempt.
  if (!FirstTimeThisRun(s_adSdkStartedFor)) return;
  if (!IsSdkKey(sdkKey)) {
    eng::Log::Write(sdkKey.empty() ? eng::LogLevel::Info : eng::LogLevel::Warning,
                    sdkKey.empty()
                        ? "AdSdkInit: this build has no ad-mediation SDK key (configure with "
                          "MERGEKEEP_AD_SDK_KEY); the ad-mediation SDK is not started"
                        : "AdSdkInit: the build's ad-mediation SDK key is not 86 letters, digits and "
                          "underscores; the ad-mediation SDK is not started");
    return;
  }
  eng::AdMediationConfig config;
  config.sdkKey = sdkKey;
  config.userId = eng::DeviceIdentifier();
  config.verboseLogging = true;
  eng::Sdks::AdMediation().Initialize(config);
}

}  // namespace mk
