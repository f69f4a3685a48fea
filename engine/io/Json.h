// JSON for saves and content. Objects keep their keys in the order they were
// written, so saved files read like the data they mirror.
#pragma once

#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace eng {

using Json = nlohmann::ordered_json;

// Limits every file kind is read with: deeper nesting would exhaust the
// stack of code that walks the value, bigger files are no save or content.
inline constexpr std::size_t kMaxJsonDepth = 128;
inline constexpr std::size_t kMaxJsonBytes = std::size_t{64} << 20;

// Parses `text`; a failure reads "<sourceName>: line L, column C: <what>",
// columns counted in characters from 1. Text nested deeper than
// kMaxJsonDepth or longer than kMaxJsonBytes is refused before parsing.
Result<Json> ParseJson(std::string_view text, std::string_view sourceName);
// One line, no spaces: {"Value":"10","TotalValue":"10"}. Never throws; bad
// UTF-8 in strings becomes U+FFFD.
std::string DumpCompact(const Json& json);
// Two-space indent and a final newline, for files people read and diff.
std::string DumpPretty(const Json& json);
// Reads and parses a file; errors name the path.
Result<Json> ReadJsonFile(const std::filesystem::path& path);

// A value as messages quote it: at most `limit` bytes, then "... (N bytes)",
// so a huge bad value never floods a log.
std::string Shortened(std::string_view text, std::size_t limit = 60);
// A JSON library fault's text without the library's own prefix.
std::string JsonFaultText(const std::exception& fault);

// Runs a reader over parsed JSON; a value of the wrong kind that the reader
// did not check for becomes a failure naming `source` instead of an exception.
template <class T, class Read>
Result<T> ReadGuarded(std::string_view source, Read&& read) {
  try {
    return read();
  } catch (const Json::exception& fault) {
    return Fail(std::string(source) + ": " + JsonFaultText(fault), ErrorKind::Invalid);
  }
}

}  // namespace eng
