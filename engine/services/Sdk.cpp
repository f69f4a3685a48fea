/*
 * Looks up each SDK on every call: an installed pointer wins, otherwise a static desktop object
 * answers whose only effect is a log line. DeviceIdentifier() stands apart and keeps its state on
 * disk: it reuses a well-formed stored id, or draws a new one and stores it before returning it.
 */
#include "engine/services/Sdk.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace eng {
namespace {

class DesktopAttribution final : public AttributionService {
 public:
  void Start(const AttributionConfig& config) override {
    Log::Info("Attribution SDK started (desktop form: " + config.environment + " environment, log level " +
              config.logLevel + ", background sending " + (config.sendInBackground ? "on" : "off") + ")");
  }
};

class DesktopAdMediation final : public AdMediationService {
 public:
  void Initialize(const AdMediationConfig& config) override {
    Log::Info(std::string("Ad-mediation SDK started (desktop form: verbose logging ") +
              (config.verboseLogging ? "on" : "off") + ", no ad units" +
              (config.userId.empty() ? ", no user id" : "") + ")");
  }
};

DesktopAttribution s_desktopAttribution;
DesktopAdMediation s_desktopAdMediation;
AttributionService* s_attribution = nullptr;
AdMediationService* s_adMediation = nullptr;

constexpr const char* kDeviceIdFile = "device_id.txt";

// Accepts exactly 32 characters from 0-9 and a-f, the form DeviceIdentifier() writes. Upper case
// or a trailing line break fails the test, and a new id then replaces the stored one.
bool IsDeviceId(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

AttributionService& Sdks::Attribution() { return s_attribution ? *s_attribution : s_desktopAttribution; }
AdMediationService& Sdks::AdMediation() { return s_adMediation ? *s_adMediation : s_desktopAdMediation; }

// Sets both services at once: null for one brings its desktop form back even if an earlier call
// had installed another.
void Sdks::Install(AttributionService* attribution, AdMediationService* adMediation) {
  s_attribution = attribution;
  s_adMediation = adMediation;
}

std::string DeviceIdentifier() {
  if (auto kept = Files::Read(kDeviceIdFile); kept && IsDeviceId(kept.Value())) return kept.Value();
  // Not the game's seeded random source: every install must differ, whatever its seed.
  std::random_device device;
  std::uniform_int_distribution<int> hex(0, 15);
  std::string id;
  for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[hex(device)];
  // An id that was not stored would come out different on the next call, so it is not handed out.
  if (auto written = Files::Write(kDeviceIdFile, id); !written) {
    Log::Warning("Device id: could not keep it in the data folder (" + written.Error() + "); none is given");
    return {};
  }
  return id;
}

}  // namespace eng
