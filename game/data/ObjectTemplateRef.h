// A named object template with the parameters content passes it
// (colours, sizes); the template's builder reads what it knows.
//   "unitPrefab": "Unit"   or   "unitPrefab": {"template": "Unit", "parameters": {"scale": 1.2}}
#pragma once

#include <string>

#include "engine/io/Json.h"

namespace mk {

struct ObjectTemplateRef {
  std::string name;  // empty: no template
  eng::Json parameters = eng::Json::object();

  bool Empty() const { return name.empty(); }
};

}  // namespace mk
