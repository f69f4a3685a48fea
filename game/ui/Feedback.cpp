#include "game/ui/Feedback.h"

#include "engine/audio/SharedFeedback.h"

namespace mk {

// Looked up on every use rather than kept: the app may install its library after this wakes.
eng::FeedbackLibrary& Feedback::Player() const { return eng::SharedFeedback(); }

void Feedback::Play() { Player().Play(PresetName()); }

}  // namespace mk
