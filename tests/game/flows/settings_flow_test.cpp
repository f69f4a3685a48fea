// The settings popup from the player's side: the gear opens it over a paused
// board, each switch tap flips its setting, saves it at once and reaches the
// sound groups or the haptics, and the setting holds after a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/audio/SharedFeedback.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/data/BaseData.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/UIEvents.h"
#include "tests/game/flows/GameHarness.h"

namespace mk {
namespace {

// The shared mixer and haptics outlive a harness restart: put them back for the next test.
struct SoundReset {
  // Runs even when a failed ASSERT leaves the test early. Tests declare it before the harness, so
  // it is destroyed after the game and has the last word on the shared state.
  ~SoundReset() { Reset(); }
  // Static, so a test can also call it between Quit and Start. Whatever is off after that start
  // was then read from the save, not left over in the shared objects.
  static void Reset() {
    // The Music group is not in this list because the music has a switch of its own, put back
    // below through Music().SetOn.
    for (eng::SoundGroup g : {eng::SoundGroup::Effects, eng::SoundGroup::UI})
      eng::SharedFeedback().Mixer().SetGroupMuted(g, false);
    eng::SharedFeedback().GetHaptics().SetEnabled(true);
    eng::SharedFeedback().Music().SetOn(true);
  }
};

// Needs both groups muted; a single muted group still gives false.
bool Muted() {
  const eng::AudioMixer& mixer = eng::SharedFeedback().Mixer();
  return mixer.GroupMuted(eng::SoundGroup::Effects) && mixer.GroupMuted(eng::SoundGroup::UI);
}

// A file that can't be opened gives an empty string, so a missing save fails the caller's search
// instead of crashing.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The ASSERT returns from this helper alone: the calling test records the failure and carries on.
// The frame at the end lets the game handle the tap before the caller checks anything.
void Tap(GameHarness& game, const char* objectName) {
  eng::GameObject* go = eng::World::Current().Find(objectName);
  ASSERT_NE(go, nullptr) << objectName;
  game.Session().Tap(GameSession::CentreOf(*go->GetComponent<eng::RectTransform>()));
  game.Frames(1);
}

TEST(SettingsFlow, TheSoundSwitchFlipsSavesAtOnceAndMutesTheEffectsAndUiGroups) {
  SoundReset reset;
  GameHarness game;
  game.Start();
  SettingsUI* settings = SettingsUI::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->IsOpen());
  Tap(game, "SettingsButton");
  ASSERT_TRUE(settings->IsOpen());
  EXPECT_TRUE(UIEvents::IsPopupActive);

  struct Step {
    const char* value;
    bool muted;
    eng::Vec2 circleAnchor, circleAt;
  };
  // The switch starts on, so the first tap gives "False" and the second "True". Off puts the
  // circle 15 right of the bar's left edge, on puts it 15 left of the right edge.
  const Step steps[] = {{"False", true, {0.f, 0.5f}, {15.f, 0.f}},
                        {"True", false, {1.f, 0.5f}, {-15.f, 0.f}}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.value);
    Tap(game, "SoundToggle");
    EXPECT_EQ(settings->sfx->parameters.Value, step.value);
    // Read straight after the tap, with the game still running, so a save made only on quitting
    // would fail here.
    EXPECT_NE(FileText(game.SaveFile("Sfx")).find(std::string("\"Value\":\"") + step.value + "\""),
              std::string::npos);
    EXPECT_EQ(Muted(), step.muted);
    // Unmuting must bring back full volume, not just clear the mute flag.
    if (!step.muted) {
      EXPECT_EQ(eng::SharedFeedback().Mixer().GroupVolume(eng::SoundGroup::Effects), 1.f);
    }
    const bool on = !step.muted;
    EXPECT_EQ(settings->sfxButton.bar->Color, on ? settings->barActiveColor : settings->barPassiveColor);
    EXPECT_EQ(settings->sfxButton.circle->Color, on ? settings->activeColor : settings->passiveColor);
    auto* circle = settings->sfxButton.circle->GetGameObject().GetComponent<eng::RectTransform>();
    EXPECT_EQ(circle->AnchorMin(), step.circleAnchor);
    EXPECT_EQ(circle->AnchoredPosition(), step.circleAt);
  }
  EXPECT_TRUE(settings->IsOpen());  // the switches leave the popup open

  Tap(game, "ResumeButton");
  EXPECT_FALSE(settings->IsOpen());
  EXPECT_FALSE(UIEvents::IsPopupActive);
}

TEST(SettingsFlow, TheMusicSwitchStopsTheLoopAloneSavesAtOnceAndHoldsAfterARestart) {
  SoundReset reset;
  GameHarness game;
  game.Start();
  EXPECT_TRUE(eng::SharedFeedback().Music().On()) << "music plays from the start";
  Tap(game, "SettingsButton");
  Tap(game, "MusicToggle");
  EXPECT_FALSE(eng::SharedFeedback().Music().On());
  EXPECT_TRUE(eng::SharedFeedback().Mixer().GroupMuted(eng::SoundGroup::Music));
  EXPECT_FALSE(Muted()) << "the sound effects keep their own switch";
  EXPECT_NE(FileText(game.SaveFile("Music")).find("\"Value\":\"False\""), std::string::npos);
  SettingsUI* settings = SettingsUI::Instance();
  EXPECT_EQ(settings->musicButton.bar->Color, settings->barPassiveColor);

  game.Quit();
  // Music is switched on again while the game is down, so finding it off after the start proves
  // the saved value was applied.
  SoundReset::Reset();
  game.Start();
  EXPECT_FALSE(eng::SharedFeedback().Music().On());
  Tap(game, "SettingsButton");
  Tap(game, "MusicToggle");
  EXPECT_TRUE(eng::SharedFeedback().Music().On());
}

TEST(SettingsFlow, EscOpensTheSettingsOverPlayAndClosesThem) {
  GameHarness game;
  game.Start();
  game.Seconds(3.f);  // past the goal card
  SettingsUI* settings = SettingsUI::Instance();
  // Each round is a full press, down for a frame and up for a frame. Without the release the
  // second round would be a held key, not a new press.
  for (const bool open : {true, false}) {
    game.Session().GetEngine().GetInput().PushKey(eng::Key::Escape, true);
    game.Frames(1);
    game.Session().GetEngine().GetInput().PushKey(eng::Key::Escape, false);
    game.Frames(1);
    EXPECT_EQ(settings->IsOpen(), open);
    EXPECT_EQ(UIEvents::IsPopupActive, open);
  }
}

TEST(SettingsFlow, SwitchedOffSoundAndVibrationStayOffAfterARestart) {
  SoundReset reset;
  GameHarness game;
  game.Start();
  Tap(game, "SettingsButton");
  Tap(game, "SoundToggle");
  Tap(game, "VibrationToggle");
  EXPECT_TRUE(Muted());
  EXPECT_FALSE(eng::SharedFeedback().GetHaptics().Enabled());
  EXPECT_NE(FileText(game.SaveFile("Haptic")).find("\"Value\":\"False\""), std::string::npos);

  game.Quit();
  SoundReset::Reset();  // a new program starts with every group open
  game.Start();
  EXPECT_TRUE(Muted());
  EXPECT_FALSE(eng::SharedFeedback().GetHaptics().Enabled());
  // Fetched after the restart, so the colour checked belongs to the popup of the new run.
  SettingsUI* settings = SettingsUI::Instance();
  EXPECT_EQ(settings->vibrateButton.bar->Color, settings->barPassiveColor);
}

}  // namespace
}  // namespace mk
