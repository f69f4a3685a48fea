/*
 * Running three frames must bring the frame count to exactly three.
 */
#include <gtest/gtest.h>
#include "engine/core/Engine.h"
TEST(Smoke, Ticks) { eng::Engine e; e.RunFrames(3); EXPECT_EQ(eng::Time::FrameCount(), 3); }
