// The save-file store: one compact JSON file "<fileName>.json" per value or
// container, directly in the data folder, written atomically.
// A file that is there but does not hold the expected JSON is moved aside as
// "<fileName>.json.corrupt" and replaced by the defaults, so play goes on.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace mk {

class JsonStaticSaveAndLoad {
 public:
  // The file's full path; "" (and a logged error) when no data folder or an unsafe name.
  static std::string GetDataPath(std::string_view fileName);
  // Writes `data` (a null Json writes "", the text for nothing), logs "Saved Data: <name>.json",
  // and returns the text.
  static std::string Save(std::string_view fileName, const eng::Json& data);
  // The file's text; a missing or broken file first becomes `data`, whose text is returned.
  static std::string LoadData(std::string_view fileName, const eng::Json& data);
  // Deletes the file; a missing one is fine.
  static void RemoveFile(std::string_view fileName);
};

}  // namespace mk
