// A progress bar that follows a value against its total: the fill glides to
// the new share and the screen's shines play when it arrives; the icon
// shakes. Drawn when created and on every raise; nothing while the total is 0.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "game/ui/DataBoundWidget.h"
#include "game/ui/UiShine.h"

namespace mk {

class BaseData;

class DataProgressWriter : public DataBoundWidget {
 public:
  static constexpr float kFillSeconds = 0.25f;

  struct UiElements {
    eng::Ref<eng::Image> progressBar;        // optional
    eng::Ref<eng::Image> icon;               // optional
    std::vector<eng::Ref<UiShine>> uiShine;  // the screen's shine effects
  };
  UiElements uiElements;
  BaseData* baseDataSO = nullptr;

  // Moves the bar towards the value now.
  void Write();

 protected:
  BaseData* BoundData() const override { return baseDataSO; }
  void Show() override { Write(); }
};

}  // namespace mk
