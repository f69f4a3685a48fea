// One named feedback preset on a child of the FeedbackController. The player
// is the engine's shared feedback library, which plays presets by name.
#pragma once

#include <string_view>

#include "engine/audio/FeedbackLibrary.h"
#include "engine/core/Component.h"
#include "game/ui/FeedbackNames.h"

namespace mk {

class Feedback : public eng::Component {
 public:
  FeedbackNames fName = FeedbackNames::PickFeedbacks;

  // Plays the preset of fName.
  void Play();
  // The preset name in the library ("MergeFeedbacks", ...).
  std::string_view PresetName() const { return FeedbackName(fName); }
  // The library this feedback plays through (the engine's shared one).
  eng::FeedbackLibrary& Player() const;
};

}  // namespace mk
