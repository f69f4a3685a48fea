/*
 * Converts the saved texts to and from JSON. Reading is lenient and replaces what it cannot use
 * with defaults, so a caller that wants bad data reported has to run CheckParameters on the same
 * JSON.
 */
#include "game/data/Parameters.h"

namespace mk {

eng::Json ToJson(const Parameters& parameters) {
  eng::Json json = eng::Json::object();
  json["Value"] = parameters.Value;
  json["TotalValue"] = parameters.TotalValue;
  return json;
}

eng::Result<void> CheckParameters(const eng::Json& json) {
  if (!json.is_object()) return eng::Fail("expected an object with Value and TotalValue");
  // A missing key passes; {"Value": 5} fails, because the number must be held as text.
  for (const char* key : {"Value", "TotalValue"})
    if (auto it = json.find(key); it != json.end() && !it->is_string())
      return eng::Fail(std::string(key) + ": expected a text, got " + eng::Shortened(eng::DumpCompact(*it)));
  return {};
}

Parameters ParametersFromJson(const eng::Json& json) {
  Parameters parameters;
  if (!json.is_object()) return parameters;
  if (auto it = json.find("Value"); it != json.end() && it->is_string()) parameters.Value = *it;
  if (auto it = json.find("TotalValue"); it != json.end() && it->is_string()) parameters.TotalValue = *it;
  return parameters;
}

}  // namespace mk
