#include "engine/io/Json.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/io/Files.h"

namespace eng {
namespace {

struct TextPosition {
  std::size_t line = 1;
  std::size_t column = 1;
};

// Line and column of the byte at `offset`; columns count UTF-8 characters,
// so an editor's cursor lands on the fault.
TextPosition PositionOf(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  TextPosition at;
  for (std::size_t i = 0; i < offset; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      ++at.line;
      at.column = 1;
    } else if ((byte & 0xC0) != 0x80) {
      ++at.column;
    }
  }
  return at;
}

// nlohmann's message without its own "[json.exception...] parse error at
// line L, column C: " prefix, which we replace with ours.
std::string_view Description(std::string_view what) {
  if (const std::size_t column = what.find("column "); column != std::string_view::npos) {
    if (const std::size_t colon = what.find(": ", column); colon != std::string_view::npos)
      return what.substr(colon + 2);
  }
  if (const std::size_t bracket = what.find("] "); bracket != std::string_view::npos)
    return what.substr(bracket + 2);
  return what;
}

// Where the text first nests deeper than the limit, if it does. Brackets
// inside strings do not count; the parser finds every other fault itself.
std::optional<std::size_t> TooDeepAt(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

std::string Dump(const Json& json, int indent) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Result<Json> ParseJson(std::string_view text, std::string_view sourceName) {
  if (text.size() > kMaxJsonBytes)
    return Fail(
        std::string(sourceName) + ": larger than " + std::to_string(kMaxJsonBytes >> 20) + " MB; not read",
        ErrorKind::Invalid);
  if (const std::optional<std::size_t> deep = TooDeepAt(text)) {
    const TextPosition at = PositionOf(text, *deep);
    return Fail(std::string(sourceName) + ": line " + std::to_string(at.line) + ", column " +
                    std::to_string(at.column) + ": nested deeper than " + std::to_string(kMaxJsonDepth),
                ErrorKind::Invalid);
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // e.byte counts the bytes read, the offending one included.
    const TextPosition at = PositionOf(text, e.byte > 0 ? e.byte - 1 : 0);
    return Fail(std::string(sourceName) + ": line " + std::to_string(at.line) + ", column " +
                    std::to_string(at.column) + ": " + std::string(Description(e.what())),
                ErrorKind::Invalid);
  } catch (const std::exception& e) {
    return Fail(std::string(sourceName) + ": " + std::string(Description(e.what())), ErrorKind::Invalid);
  }
}

std::string DumpCompact(const Json& json) { return Dump(json, -1); }

std::string Shortened(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
  return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string JsonFaultText(const std::exception& fault) { return std::string(Description(fault.what())); }

std::string DumpPretty(const Json& json) { return Dump(json, 2) + '\n'; }

Result<Json> ReadJsonFile(const std::filesystem::path& path) {
  Result<std::string> text = ReadTextFile(path);
  if (!text) return Fail(text);
  return ParseJson(text.Value(), path.string());
}

}  // namespace eng
