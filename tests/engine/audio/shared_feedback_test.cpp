#include "engine/audio/SharedFeedback.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedFeedback, StandsInWithTheDefaultsUntilALibraryIsInstalled) {
  eng::FeedbackLibrary& standIn = eng::SharedFeedback();
  for (std::string_view name : eng::FeedbackLibrary::DefaultNames())
    EXPECT_NE(standIn.Find(name), nullptr) << name;

  eng::AudioMixer mixer;
  eng::FeedbackLibrary mine{mixer};
  EXPECT_EQ(eng::SetSharedFeedback(&mine), nullptr);
  EXPECT_EQ(&eng::SharedFeedback(), &mine);
  EXPECT_EQ(eng::SetSharedFeedback(nullptr), &mine);
  EXPECT_EQ(&eng::SharedFeedback(), &standIn);
}

}  // namespace
