// A short notice at the top of the screen when the player's progress could
// not be saved, and again once it is: the log is not where a player looks.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mk {

class SaveNotice : public eng::Component {
 public:
  static constexpr float kShownSeconds = 3.5f;  // real seconds: a paused game still clears it
  static constexpr const char* kFailingText = "Progress could not be saved - trying again";
  static constexpr const char* kSavedText = "Progress saved";

  eng::Ref<eng::GameObject> panel;
  eng::Ref<eng::Text> label;

  // Listens to the save health; a scene that opens while saves fail says so at once.
  void OnEnable() override;
  void OnDisable() override { _changed.Reset(); }

  void Show(bool failing);
  bool IsShowing() const;
  std::string Shown() const;

 private:
  eng::Routine HideIe();

  eng::Subscription _changed;
};

// The notice over every screen, hidden until saving fails.
SaveNotice* BuildSaveNotice(eng::RectTransform* canvas);

}  // namespace mk
