#include "engine/io/Json.h"

#include <algorithm>
#include <exception>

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

std::string Dump(const Json& json, int indent) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Result<Json> ParseJson(std::string_view text, std::string_view sourceName) {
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

std::string DumpPretty(const Json& json) { return Dump(json, 2) + '\n'; }

Result<Json> ReadJsonFile(const std::filesystem::path& path) {
  Result<std::string> text = ReadTextFile(path);
  if (!text) return Fail(text);
  return ParseJson(text.Value(), path.string());
}

}  // namespace eng
