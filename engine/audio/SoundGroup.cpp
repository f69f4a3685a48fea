/*
 * Converts sound groups to their names and back, so both functions must change together when a
 * group is added.
 */
#include "engine/audio/SoundGroup.h"

namespace eng {

std::string_view SoundGroupName(SoundGroup group) {
  switch (group) {
    case SoundGroup::Effects:
      return "effects";
    case SoundGroup::UI:
      return "UI";
    case SoundGroup::Music:
      return "music";
  }
  return "effects";
}

// The match is exact and case-sensitive: "UI" is found, "ui" gives nothing.
std::optional<SoundGroup> ParseSoundGroup(std::string_view name) {
  if (name == "effects") return SoundGroup::Effects;
  if (name == "UI") return SoundGroup::UI;
  if (name == "music") return SoundGroup::Music;
  return std::nullopt;
}

}  // namespace eng
