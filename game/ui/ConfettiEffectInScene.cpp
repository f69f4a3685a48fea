#include "game/ui/ConfettiEffectInScene.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "game/ui/FeedbackController.h"

namespace mk {
namespace {

constexpr float kHeightAboveBoard = 3.f;

// Bright paper colours, one per burst.
constexpr std::array<eng::Vec4, 4> kColours{
    eng::Vec4{0.98f, 0.33f, 0.42f, 1.f},
    eng::Vec4{1.f, 0.8f, 0.2f, 1.f},
    eng::Vec4{0.3f, 0.78f, 0.45f, 1.f},
    eng::Vec4{0.32f, 0.58f, 0.98f, 1.f},
};

// Seconds from now to `at`.
float Until(double at) { return static_cast<float>(at - eng::Time::Seconds()); }

eng::ParticleBurst PaperBurst(const eng::Vec4& colour) {
  eng::ParticleBurst b;
  b.Count = 40;
  b.SpeedMin = 4.f;
  b.SpeedMax = 7.f;
  b.LifetimeMin = 1.4f;
  b.LifetimeMax = 2.2f;
  b.Size = 0.14f;
  b.EndSize = 0.1f;
  b.StartColor = colour;
  b.EndColor = eng::Vec4(eng::Vec3(colour), 0.f);
  b.Gravity = 6.f;  // paper falls slower than stone
  b.Shape = eng::ParticleShape::Cone;
  b.ConeAngle = 35.f;
  b.Radius = 0.3f;
  return b;
}

}  // namespace

void ConfettiEffectInScene::Awake() {
  for (const eng::Ref<eng::GameObject>& confetti : inSceneConfetti)
    if (confetti) confetti->SetActive(false);
}

void ConfettiEffectInScene::PlayConfettiEffect() { StartRoutine(ConfettiIe()); }

eng::Routine ConfettiEffectInScene::ConfettiIe() {
  // Waits run on a schedule from the start, so frame rounding does not pile up over the bursts.
  double at = eng::Time::Seconds();
  // By index: the list may change while the bursts go off.
  for (std::size_t i = 0; i < inSceneConfetti.size(); ++i) {
    if (eng::GameObject* confetti = inSceneConfetti[i].Get()) {
      confetti->SetActive(true);
      for (eng::ParticleSystem* particles : confetti->GetComponentsInChildren<eng::ParticleSystem>())
        particles->Play();
    }
    co_await eng::Wait(Until(at += 0.05));
    FeedbackController::Instance()->Play(FeedbackNames::Confetti);
    co_await eng::Wait(Until(at += 0.2));
  }
}

eng::GameObject* BuildSceneConfetti(eng::Transform* parent, const eng::Vec3& boardCentre, float boardWidth) {
  eng::BuildScope scope;
  eng::GameObject* root = eng::CreateGameObject("Confetti", parent);
  root->GetTransform().SetPosition(boardCentre + eng::Vec3(0.f, kHeightAboveBoard, 0.f));
  auto* effect = root->AddComponent<ConfettiEffectInScene>();
  const int count = static_cast<int>(kColours.size());
  for (int i = 0; i < count; ++i) {
    eng::GameObject* burst = eng::CreateGameObject("Burst" + std::to_string(i), &root->GetTransform());
    // Spread evenly across the board, alternating a little in depth.
    const float across = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
    burst->GetTransform().SetLocalPosition({across * boardWidth, 0.f, (i % 2 == 0 ? 0.5f : -0.5f)});
    auto* particles = burst->AddComponent<eng::ParticleSystem>();
    particles->Burst = PaperBurst(kColours[static_cast<std::size_t>(i)]);
    particles->Look = eng::ParticleLook::Cube;  // tumbling flakes catch the light like paper
    effect->inSceneConfetti.emplace_back(burst);
  }
  return root;
}

}  // namespace mk
