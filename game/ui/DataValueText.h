// A label that shows a data value as a whole number after a prefix ("Level 3",
// "120"), drawn when enabled and again whenever the value changes; a change
// also punches the icon. Listens only while enabled.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/IDataEventListener.h"

namespace mk {

class BaseData;

class DataValueText : public eng::Component, public IDataEventListener {
 public:
  BaseData* data = nullptr;  // owned by the content, which outlives every scene
  std::string prefix;
  eng::Ref<eng::Text> label;
  eng::Ref<eng::RectTransform> icon;  // optional

  // Writes the label from the value now.
  void Refresh();
  void OnEventRaised() override;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace mk
