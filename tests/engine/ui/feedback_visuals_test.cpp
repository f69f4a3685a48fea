/*
 * Plays a named effect from the feedback library and checks what FeedbackVisuals makes of it on
 * screen: a camera shake that returns to rest and a flash that fades out. The second test disables
 * the component and expects it to drop its subscription and ignore the same effect.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/FeedbackLibrary.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/ui/FeedbackVisuals.h"
#include "engine/ui/Image.h"

namespace {

TEST(FeedbackVisuals, BlastShakesTheCameraBackToRestAndFlashFadesOut) {
  // Mixer and library are declared before the engine so that they are destroyed after it, while
  // its components may still be listening.
  eng::AudioMixer mixer;
  eng::FeedbackLibrary library(mixer);
  library.RegisterDefaults();
  eng::Engine engine;
  eng::GameObject* cam = eng::CreateGameObject("cam");
  cam->SetTag("MainCamera");
  cam->AddComponent<eng::Camera>();
  cam->GetTransform().SetPosition({0, 10, -8});
  eng::CreateGameObject("fx")->AddComponent<eng::FeedbackVisuals>()->Listen(library);

  library.Play("BombExplode");  // shakes and flashes
  engine.RunFrames(6);
  EXPECT_GT(glm::distance(cam->GetTransform().Position(), eng::Vec3(0, 10, -8)), 1e-4f) << "mid-shake";
  auto* flash = eng::FindGameObject("Flash");
  // Stops the test here if there is no flash, because the pointer is used further down.
  ASSERT_NE(flash, nullptr);
  engine.RunFrames(40);
  EXPECT_LT(glm::distance(cam->GetTransform().Position(), eng::Vec3(0, 10, -8)), 1e-4f);
  EXPECT_FLOAT_EQ(flash->GetComponent<eng::Image>()->Color.a, 0.f);
}

TEST(FeedbackVisuals, StopsListeningWhenDisabled) {
  eng::AudioMixer mixer;
  eng::FeedbackLibrary library(mixer);
  library.RegisterDefaults();
  eng::Engine engine;
  auto* visuals = eng::CreateGameObject("fx")->AddComponent<eng::FeedbackVisuals>();
  visuals->Listen(library);
  EXPECT_EQ(library.ScreenFlashRequested.ListenerCount(), 1u);
  visuals->SetEnabled(false);
  // Disabling removes the listener at once, without a frame having to run.
  EXPECT_EQ(library.ScreenFlashRequested.ListenerCount(), 0u);
  library.Play("BombExplode");
  EXPECT_EQ(eng::FindGameObject("Flash"), nullptr);
}

}  // namespace
