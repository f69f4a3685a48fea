/*
 * Turns a timed event's record into a JSON object and back. Reading starts from a default record
 * and overwrites a field only when its key is present with the right type, so a damaged object
 * still gives a usable record.
 */
#include "game/economy/TimeData.h"

namespace mk {

eng::Json TimeData::ToJson() const {
  eng::Json json = eng::Json::object();
  json["eventComplete"] = eventComplete;
  json["eventStartSinceEpoch"] = eventStartSinceEpoch;
  json["eventEndSinceEpoch"] = eventEndSinceEpoch;
  json["isActive"] = isActive;
  return json;
}

TimeData TimeData::FromJson(const eng::Json& json, std::string* problem) {
  TimeData data;
  // Only the first fault is kept: once `problem` holds text, later ones leave it as it is.
  auto note = [problem](const char* key) {
    if (problem && problem->empty()) *problem = std::string("'") + key + "' is missing or not of its type";
  };
  auto readBool = [&](const char* key, bool& out) {
    if (json.is_object() && json.contains(key) && json[key].is_boolean())
      out = json[key].get<bool>();
    else
      note(key);
  };
  auto readSeconds = [&](const char* key, std::int64_t& out) {
    if (json.is_object() && json.contains(key) && json[key].is_number_integer())
      out = json[key].get<std::int64_t>();
    else
      note(key);
  };
  readBool("eventComplete", data.eventComplete);
  readSeconds("eventStartSinceEpoch", data.eventStartSinceEpoch);
  readSeconds("eventEndSinceEpoch", data.eventEndSinceEpoch);
  readBool("isActive", data.isActive);
  return data;
}

}  // namespace mk
