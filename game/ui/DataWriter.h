// A label that shows a data value ("Level 3", "12/40", "3 left"), drawn when
// created and whenever the value raises; each draw punches the icon and
// rebuilds the layout it sits in. Listens only while enabled.
#pragma once

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataWriteType.h"
#include "game/ui/DataBoundWidget.h"

namespace mk {

class BaseData;

class DataWriter : public DataBoundWidget {
 public:
  UIDataWriteType writeType = UIDataWriteType::onlyCurrent;
  std::string info;       // written before the number
  bool startOne = false;  // a stored 0 shows as 1
  eng::Ref<eng::Text> infoTmp;
  BaseData* data = nullptr;           // owned by the content, which outlives every scene
  eng::Ref<eng::RectTransform> icon;  // optional

  // The label's text for the value now.
  std::string Format() const;
  // Writes the label, punches the icon and rebuilds the parent's layout.
  void Write();

 protected:
  BaseData* BoundData() const override { return data; }
  void Show() override { Write(); }
};

}  // namespace mk
