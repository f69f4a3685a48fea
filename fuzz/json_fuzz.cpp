// The one JSON reader every file kind goes through: any bytes give a value
// or a clear error, never a crash, and a value writes back out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (eng::Result<eng::Json> json = eng::ParseJson(text, "fuzz.json")) {
    const std::string again = eng::DumpCompact(json.Value());
    if (!eng::ParseJson(again, "again.json")) __builtin_trap();  // what we write, we read
  }
  return 0;
}
