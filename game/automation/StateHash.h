// A fingerprint of the game's state, to tell whether two runs ended alike:
// every board cell's state and units, every data value, the level built and
// its outcome, and the open screens. Replays and determinism checks compare it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace mk {

class GameContent;

// One line per fact, in a fixed order, for people to diff when hashes differ.
std::string StateText(const GameContent& content);
std::uint64_t StateHash(const GameContent& content);

// Every file under `folder` by relative path and bytes; 0 when the folder cannot be read.
std::uint64_t ContentHash(const std::filesystem::path& folder);

// 64-bit FNV-1a, fed in pieces.
struct Fnv1a {
  std::uint64_t value = 1469598103934665603ull;
  void Add(std::string_view bytes);
};
// 16 lower-case hex digits.
std::string HashText(std::uint64_t hash);

}  // namespace mk
