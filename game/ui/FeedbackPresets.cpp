/*
 * Turns a table of sound, volume, pitch and haptic settings into presets for the feedback library,
 * and builds the objects that play them. MakeFeedbackPreset joins a name's table row with its
 * visual from VisualOf; RegisterFeedbackPresets does this for each row. BuildFeedbackController
 * registers the presets in the shared library, then makes one child per row under a root that
 * holds the FeedbackController. The name text ties it together: the same FeedbackName string is
 * the preset's name and what a Feedback asks the library to play.
 */
#include "game/ui/FeedbackPresets.h"

#include <array>
#include <string>

#include "engine/audio/SharedFeedback.h"
#include "engine/audio/Synth.h"
#include "engine/core/World.h"
#include "game/ui/Feedback.h"
#include "game/ui/FeedbackController.h"
#include "game/ui/FeedbackPitchController.h"

namespace mk {
namespace {

using G = eng::SoundGroup;
using H = eng::HapticStrength;
using N = FeedbackNames;

// Everything about a preset except its camera shake and screen flash, which VisualOf supplies.
struct PresetRow {
  N name;
  std::string_view sound;  // Synth recipe
  float volume;
  G group;
  // Equal ends fix the pitch; 0.9 to 1.1 lets a play differ by up to a tenth either way.
  float minPitch, maxPitch;
  H haptic;
  // Length of the pulse; rows with H::None have 0.
  float hapticSeconds;
};

// Sounds heard many times a minute vary a little; merges start at the pitch
// controller's lowest step; one-off moments play as made.
constexpr std::array kRows{
    PresetRow{N::PickFeedbacks, "blip", 0.6f, G::Effects, 0.95f, 1.05f, H::Light, 0.03f},
    PresetRow{N::DropFeedbacks, "thud", 0.7f, G::Effects, 0.9f, 1.1f, H::Light, 0.05f},
    PresetRow{N::MergeFeedbacks, "merge", 0.8f, G::Effects, 0.925f, 1.f, H::Medium, 0.08f},
    PresetRow{N::CubeBreak, "crunch", 0.7f, G::Effects, 0.9f, 1.1f, H::Medium, 0.08f},
    PresetRow{N::LevelComplete, "fanfare", 0.9f, G::Effects, 1.f, 1.f, H::Heavy, 0.3f},
    PresetRow{N::LevelFailed, "fail", 0.8f, G::Effects, 1.f, 1.f, H::Heavy, 0.4f},
    PresetRow{N::MoveToBoards, "whoosh", 0.5f, G::Effects, 0.9f, 1.1f, H::None, 0.f},
    PresetRow{N::ButtonClick, "click", 0.6f, G::UI, 0.95f, 1.05f, H::Light, 0.02f},
    PresetRow{N::ComboEarn, "combo", 0.7f, G::Effects, 1.f, 1.f, H::Medium, 0.1f},
    PresetRow{N::CoinEarn, "coin", 0.5f, G::Effects, 0.97f, 1.03f, H::Light, 0.04f},
    PresetRow{N::BombExplode, "boom", 1.f, G::Effects, 0.92f, 1.05f, H::Heavy, 0.25f},
    PresetRow{N::BombExplodeTimer, "tick", 0.5f, G::Effects, 1.f, 1.f, H::Light, 0.02f},
    PresetRow{N::RewardFeedback, "sparkle", 0.7f, G::Effects, 1.f, 1.f, H::Medium, 0.15f},
    PresetRow{N::Confetti, "confetti", 0.6f, G::Effects, 0.95f, 1.05f, H::Light, 0.1f},
    PresetRow{N::SpeedUp, "rise", 0.6f, G::Effects, 1.f, 1.f, H::Light, 0.05f},
    PresetRow{N::SpeedDown, "fall", 0.6f, G::Effects, 1.f, 1.f, H::Light, 0.05f},
    PresetRow{N::Tooltip, "pop", 0.5f, G::UI, 1.f, 1.1f, H::None, 0.f},
    PresetRow{N::WaveComing, "horn", 0.8f, G::Effects, 1.f, 1.f, H::Medium, 0.2f},
    PresetRow{N::WaveComplete, "chime", 0.8f, G::Effects, 1.f, 1.f, H::Medium, 0.15f},
    PresetRow{N::ChickenDeath, "squawk", 0.7f, G::Effects, 0.9f, 1.15f, H::Light, 0.05f},
    PresetRow{N::DiceLand, "clack", 0.6f, G::Effects, 0.92f, 1.08f, H::Light, 0.03f},
};
// Counts rows and does not compare names: a name listed twice in place of another still compiles.
// A new feedback name needs its own row here and a higher kFeedbackNameCount.
static_assert(kRows.size() == kFeedbackNameCount, "one preset row per feedback name");

// Six names get a visual, and BombExplode alone has both a shake and a flash; the others return
// the default, untouched FeedbackVisual.
eng::FeedbackVisual VisualOf(N name) {
  eng::FeedbackVisual v;
  switch (name) {
    case N::BombExplode:
      v.Shake = eng::CameraShake{0.35f, 0.4f};
      v.Flash = eng::ScreenFlash{{1.f, 0.95f, 0.85f, 0.35f}, 0.12f};
      break;
    case N::CubeBreak:
      v.Shake = eng::CameraShake{0.06f, 0.15f};
      break;
    case N::ChickenDeath:
      v.Shake = eng::CameraShake{0.05f, 0.1f};
      break;
    case N::WaveComing:
      v.Flash = eng::ScreenFlash{{0.9f, 0.2f, 0.15f, 0.2f}, 0.35f};
      break;
    case N::LevelComplete:
      v.Flash = eng::ScreenFlash{{1.f, 0.95f, 0.7f, 0.3f}, 0.3f};
      break;
    case N::LevelFailed:
      v.Flash = eng::ScreenFlash{{0.8f, 0.1f, 0.1f, 0.25f}, 0.4f};
      break;
    default:
      break;
  }
  return v;
}

const PresetRow& RowOf(N name) {
  for (const PresetRow& row : kRows)
    if (row.name == name) return row;
  // The index relies on the rows following the enum's order: Tooltip is 17 and its row is at 16.
  return kRows[static_cast<std::size_t>(N::Tooltip) - 1];  // unreachable: one row per name
}

}  // namespace

eng::FeedbackPreset MakeFeedbackPreset(FeedbackNames name) {
  const PresetRow& row = RowOf(name);
  eng::FeedbackPreset p;
  // Feedback::PresetName uses the same function, so the name played matches the name registered.
  p.Name = std::string(FeedbackName(name));
  p.Clip = eng::Synth::Make(row.sound);
  p.Volume = row.volume;
  p.Group = row.group;
  p.MinPitch = row.minPitch;
  p.MaxPitch = row.maxPitch;
  p.Haptic = {row.haptic, row.hapticSeconds};
  p.Visual = VisualOf(name);
  return p;
}

void RegisterFeedbackPresets(eng::FeedbackLibrary& library) {
  // Replacing keeps each preset's subscribers, so a pitch controller already listening stays.
  for (const PresetRow& row : kRows) library.Register(MakeFeedbackPreset(row.name));
}

eng::GameObject* BuildFeedbackController(eng::Transform* parent) {
  RegisterFeedbackPresets(eng::SharedFeedback());
  eng::BuildScope scope;
  eng::GameObject* root = eng::CreateGameObject("FeedbackController", parent);
  for (const PresetRow& row : kRows) {
    eng::GameObject* child =
        eng::CreateGameObject(std::string(FeedbackName(row.name)), &root->GetTransform());
    // A new Feedback starts as PickFeedbacks, so the name is set here, before the controller
    // collects the children by it.
    child->AddComponent<Feedback>()->fName = row.name;
    // It has to be on the same object as the Feedback, which it finds with GetComponent in its
    // Start.
    if (row.name == N::MergeFeedbacks) child->AddComponent<FeedbackPitchController>();
  }
  // The controller collects its children once, so a child added after that is not found by Play.
  root->AddComponent<FeedbackController>();
  return root;
}

}  // namespace mk
