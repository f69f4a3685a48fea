// "Can't drop here" beside a unit whose drop was refused: the words pop in
// over the unit, rise a little and fade while the unit glides back, so a
// player sees why it went back. A release where the unit came from (a change
// of mind) shows nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace mk {

class Unit;

class DropRefusedNotice : public eng::Component {
 public:
  static constexpr const char* kWords = "Can't drop here";
  static constexpr float kShowSeconds = 0.9f;  // held, then faded over kFadeSeconds
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kRise = 60.f;         // canvas units it drifts up while shown
  static constexpr float kChangeOfMind = 1.f;  // let go nearer home than this (world units): no words

  eng::Ref<eng::RectTransform> note;  // the words' panel, under a screen canvas
  eng::Ref<eng::CanvasGroup> group;

  void OnEnable() override;
  void OnDisable() override;

  // Shows the words over world point `at` (the refused unit, where it was let go).
  void Show(eng::Vec3 at);
  bool Showing() const;

 private:
  eng::Routine ShowIe();

  eng::Subscription _refused;
};

// The notice over `canvas`, hidden until a drop is refused.
DropRefusedNotice* BuildDropRefusedNotice(eng::RectTransform* canvas);

}  // namespace mk
