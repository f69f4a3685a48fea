// The one feedback library the game plays through. The app installs its own
// (on the mixer the sound device plays); until it does, and in tests, a
// silent library with the default presets stands in, made on first use.
#pragma once

#include "engine/audio/FeedbackLibrary.h"

namespace eng {

// The installed library, else the silent stand-in.
FeedbackLibrary& SharedFeedback();
// Installs `library` (null: back to the stand-in); it must outlive its use. Returns the one before.
FeedbackLibrary* SetSharedFeedback(FeedbackLibrary* library);

}  // namespace eng
