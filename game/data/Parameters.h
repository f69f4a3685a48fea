// The persisted part of a data value, and the whole of its save file:
// {"Value":"..","TotalValue":".."}.
#pragma once

#include <string>

#include "engine/io/Json.h"

namespace mk {

struct Parameters {
  std::string Value = "0";
  std::string TotalValue = "0";

  bool operator==(const Parameters&) const = default;
};

// The file's object, keys in declaration order.
eng::Json ToJson(const Parameters& parameters);
// Reads the keys by name; a missing or non-text key keeps its "0".
Parameters ParametersFromJson(const eng::Json& json);
// Fails, saying which key and what it held, when a key holds anything but a text.
eng::Result<void> CheckParameters(const eng::Json& json);

}  // namespace mk
