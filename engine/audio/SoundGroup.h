// The mixer's groups: every voice plays in one, and the game's settings mute
// or turn down a group as a whole (sound effects apart from interface clicks,
// and the music apart from both).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace eng {

enum class SoundGroup : unsigned char { Effects, UI, Music };

inline constexpr std::size_t kSoundGroupCount = 3;

// "effects", "UI" or "music".
std::string_view SoundGroupName(SoundGroup group);
// The group of a name SoundGroupName gives, or nothing.
std::optional<SoundGroup> ParseSoundGroup(std::string_view name);

}  // namespace eng
