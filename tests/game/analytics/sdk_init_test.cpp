// The SDK starts: started with the build's secret and the fixed settings,
// once a run; without a secret (or with a malformed one) nothing starts and
// one line says so. No secret ever reaches the log.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Sdk.h"
#include "game/analytics/SdkInit.h"
#include "game/boot/GameContent.h"
#include "tests/game/data/SaveFolder.h"

namespace mk {
namespace {

const std::string kToken = "ab12cd34ef56";
// 40 + 1 + 45 characters make the 86 that the key check asks for; the token above has the required
// 12.
const std::string kKey = std::string(40, 'K') + "_" + std::string(45, 'k');

// Plays both services at once and keeps each configuration it is started with. It installs itself
// when built and takes itself out when destroyed, so no pointer to a dead recorder stays behind.
struct Recorded : eng::AttributionService, eng::AdMediationService {
  std::vector<eng::AttributionConfig> attributions;
  std::vector<eng::AdMediationConfig> adSdks;
  Recorded() { eng::Sdks::Install(this, this); }
  ~Recorded() override { eng::Sdks::Install(nullptr, nullptr); }
  void Start(const eng::AttributionConfig& c) override { attributions.push_back(c); }
  void Initialize(const eng::AdMediationConfig& c) override { adSdks.push_back(c); }
};

class SdkInitTest : public test::SaveFolderTest {
 protected:
  // Declared before the engine, so it is destroyed after it and is still installed while the
  // engine shuts down.
  Recorded sdks;
  std::unique_ptr<eng::Engine> engine;

  // A fresh run of the program: each SDK starts once a run.
  void Run(const std::string& token, const std::string& key) {
    // The old engine goes first. Assigning straight from make_unique would build the new one while
    // the old one was still alive.
    engine.reset();
    engine = std::make_unique<eng::Engine>();
    GameContent::NewRun();
    eng::GameObject* go = eng::CreateGameObject("Sdks");
    // Kept inactive while the components are added and given their secrets, so neither can start
    // up with an empty field; switching the object on then starts both.
    go->SetActive(false);
    go->AddComponent<AttributionInit>()->appToken = token;
    go->AddComponent<AdSdkInit>()->sdkKey = key;
    go->SetActive(true);
    engine->RunFrames(2);
  }
  // Looks through every captured line for either constant in full.
  bool Leaked() const {
    for (const eng::LogLine& line : _log.Lines())
      if (line.text.find(kToken) != std::string::npos || line.text.find(kKey) != std::string::npos)
        return true;
    return false;
  }
};

TEST_F(SdkInitTest, StartsBothSdksWithTheirSettingsAndNeverLogsTheSecrets) {
  // Makes sure the sample secrets pass the game's own format checks, so a failure further down is
  // not just a badly shaped sample.
  ASSERT_TRUE(AttributionInit::IsAppToken(kToken));
  ASSERT_TRUE(AdSdkInit::IsSdkKey(kKey));
  sdks.attributions.clear();
  Run(kToken, kKey);
  ASSERT_EQ(sdks.attributions.size(), 1u);
  EXPECT_EQ(sdks.attributions[0].appToken, kToken);
  EXPECT_EQ(sdks.attributions[0].environment, "production");
  EXPECT_EQ(sdks.attributions[0].logLevel, "Info");
  EXPECT_TRUE(sdks.attributions[0].sendInBackground);
  EXPECT_NE(eng::FindGameObject("AttributionSdk"), nullptr);
  ASSERT_EQ(sdks.adSdks.size(), 1u);
  EXPECT_EQ(sdks.adSdks[0].sdkKey, kKey);
  EXPECT_EQ(sdks.adSdks[0].userId.size(), 32u);
  EXPECT_EQ(sdks.adSdks[0].userId, eng::DeviceIdentifier());  // kept for the install
  EXPECT_TRUE(sdks.adSdks[0].verboseLogging);
  EXPECT_FALSE(Leaked());
}

TEST_F(SdkInitTest, AMissingOrMalformedSecretStartsNothingAndSaysSoInOneLine) {
  struct Case {
    std::string token, key;
    const char* attributionLine;
    const char* adLine;
  };
  // The second pair is wrong in one way each: the token has the right length but capital letters,
  // and the key has lost its first character, leaving 85 of 86.
  const Case cases[] = {
      {"", "", "this build has no attribution app token", "this build has no ad-mediation SDK key"},
      {"AB12CD34EF56", kKey.substr(1), "is not 12 lowercase letters and digits",
       "is not 86 letters, digits and underscores"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributionLine);
    // Cleared for each case so that a count of 1 below covers this run alone. The recorder is not
    // cleared, since both its lists must stay empty through all the cases.
    _log.Clear();
    Run(c.token, c.key);
    EXPECT_TRUE(sdks.attributions.empty());
    EXPECT_TRUE(sdks.adSdks.empty());
    EXPECT_EQ(_log.CountMentions(c.attributionLine), 1);
    EXPECT_EQ(_log.CountMentions(c.adLine), 1);
    EXPECT_FALSE(Leaked());
  }
}

}  // namespace
}  // namespace mk
