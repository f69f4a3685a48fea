#include "engine/audio/SharedFeedback.h"

namespace eng {
namespace {

FeedbackLibrary* g_installed = nullptr;

// A mixer with no device: voices start and are never heard.
FeedbackLibrary& StandIn() {
  static AudioMixer mixer;
  static FeedbackLibrary library{mixer};
  // Nobody hears it, so the music's long loop is never made (every test process would pay for it).
  static const bool filled = (library.RegisterDefaults(), library.Music().SetSilent(true), true);
  (void)filled;
  return library;
}

}  // namespace

FeedbackLibrary& SharedFeedback() { return g_installed ? *g_installed : StandIn(); }

FeedbackLibrary* SetSharedFeedback(FeedbackLibrary* library) {
  FeedbackLibrary* before = g_installed;
  g_installed = library;
  return before;
}

}  // namespace eng
