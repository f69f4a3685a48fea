// A label written from event lists with the value to show ("Wave 3"); each
// write shakes the icon and rebuilds the layout of its own object.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mk {

class BaseData;

class DataWriteWithAnim : public eng::Component {
 public:
  struct UiElements {
    eng::Ref<eng::Image> icon;  // optional
    eng::Ref<eng::Text> textTmp;
  };
  std::string baseText;
  UiElements uiElements;
  bool startOne = false;  // a stored 0 shows as 1

  void Write(const BaseData& data);
};

}  // namespace mk
