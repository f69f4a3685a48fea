// A scenario script of any content: parsed or refused with a message.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/Json.h"
#include "game/automation/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (eng::Result<eng::Json> json = eng::ParseJson(text, "fuzz.json"))
    (void)mk::ParseScenario(json.Value(), "fuzz.json");
  return 0;
}
