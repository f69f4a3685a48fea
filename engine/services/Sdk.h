// The outside SDKs the game starts at launch, as services tests replace: an
// attribution SDK and an ad-mediation SDK. The desktop has neither, so their
// desktop forms only log that they started. Their secrets (the app token,
// the SDK key) are passed in and never written anywhere.
#pragma once

#include <string>

namespace eng {

struct AttributionConfig {
  std::string appToken;
  std::string environment = "production";
  bool allowSuppressLogLevel = true;
  std::string logLevel = "Info";
  bool sendInBackground = true;
};

struct AdMediationConfig {
  std::string sdkKey;
  std::string userId;
  bool verboseLogging = true;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void Start(const AttributionConfig& config) = 0;
};

class AdMediationService {
 public:
  virtual ~AdMediationService() = default;
  // Starts the SDK without ad units.
  virtual void Initialize(const AdMediationConfig& config) = 0;
};

// Where the game finds the SDKs: the desktop forms unless others are installed.
class Sdks {
 public:
  static AttributionService& Attribution();
  static AdMediationService& AdMediation();
  // The caller keeps an installed service alive while it is installed; null puts the desktop form back.
  static void Install(AttributionService* attribution, AdMediationService* adMediation);
};

// This install's identifier: made once at random and kept in the data folder ("device_id.txt");
// empty (logged) when the folder cannot keep it.
std::string DeviceIdentifier();

}  // namespace eng
