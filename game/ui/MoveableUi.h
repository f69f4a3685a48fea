// A head-up screen whose parts slide (or jump) between hidden and shown
// positions. Parts start hidden; with otoStart they come in on the first frame.
// Closing deactivates the canvas once the parts are out.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/ui/MovePartSettings.h"
#include "game/ui/UserInterface.h"

namespace mk {

class MoveableUi : public UserInterface {
 public:
  bool otoStart = true;
  std::vector<MovePartSettings> movePartSettingsList;
  // Raised once per animated part when it reaches its shown position.
  eng::Event<> showEvent;

  // Show if true, Hide if false, without touching the canvas first.
  void Control(bool stat);
  // Open, and not sliding out: a screen asked to open while its parts leave comes back.
  bool IsOpen() const override;

  void Show() override;
  void Hide() override;

  void Awake() override;
  void Start() override;

 private:
  void Closed();

  bool _closing = false;  // parts are sliding out; the canvas goes when they arrive
};

}  // namespace mk
