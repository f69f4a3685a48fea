/*
 * Follows collectable pieces from creation to the moment their amount reaches the coin balance. A
 * fixture builds the scene: a camera, a canvas with a coin counter, and the creator that makes
 * pieces from templates. A test asks the creator for a 3D piece or a flying icon, sets its amount,
 * runs frames and reads the balance. The rule under test throughout is that a piece credits its
 * amount exactly once, on arrival or when its flight can't take place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/economy/CollectableCreatorUi.h"
#include "game/economy/DefaultCollectable.h"
#include "game/economy/DefaultCollectableUi.h"
#include "game/economy/MonetizationManager.h"
#include "game/ui/DataMovePosition.h"
#include "game/ui/UiBuild.h"
#include "tests/game/economy/EconomyFixture.h"

namespace mk::test {
namespace {

// The assertions turn frame counts into seconds at this rate, so it must match the step that
// Frames passes to the engine.
constexpr float kFrame = 1.f / 60.f;

// The game's collectable templates, a camera over the board and a coin counter in the top corner.
struct Collectables : ::testing::Test {
  // Declared before the engine on purpose: members are destroyed in reverse order, so the currency
  // outlives the components that hold pointers to it.
  Coins coins;
  eng::LogCapture log;
  eng::Engine engine{eng::EngineOptions{.seed = 11}};
  eng::RectTransform* counter = nullptr;
  CollectableCreatorUi* creator = nullptr;

  // Runs before each test, so each one starts with an empty balance and a new scene.
  Collectables() {
    eng::GameObject* cam = eng::CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    cam->GetTransform().SetPosition({0.f, 30.f, -12.f});
    cam->GetTransform().LookAt(eng::Vec3{0.f, 0.f, 6.f});
    eng::RectTransform* canvas = eng::CreateUiObject("Canvas");
    canvas->GetGameObject().AddComponent<eng::Canvas>();
    counter = uibuild::Placed("Counter", canvas, {1.f, 1.f}, {0.5f, 0.5f}, {-200.f, -100.f}, {96.f, 80.f});
    // A scale other than 1 lets the landing test tell whether an icon really takes on its
    // counter's scale.
    counter->GetTransform().SetLocalScale(eng::Vec3{0.8f});

    eng::GameObject* managers = eng::CreateGameObject("Economy");
    managers->AddComponent<MonetizationManager>();
    creator = managers->AddComponent<CollectableCreatorUi>();
    // Only the names are filled in; they select the templates from which pieces are made.
    creator->managerElements.baseCollectablePrefab.name = "Collectable";
    creator->managerElements.baseCollectableUIPrefab.name = "CollectableUi";
    creator->managerElements.collectableParent = eng::CreateGameObject("World");
    creator->managerElements.collectableUiParent = uibuild::Stretch("Flying", canvas);
    // Marks the counter as the place where coins fly to.
    counter->GetGameObject().AddComponent<DataMovePosition>()->Set(&coins.coin);
  }
  // The amount is 0 here because each test sets its own with SetAmount after creation. A balance
  // that grows therefore comes from the piece, not from this event.
  std::shared_ptr<EventData> Reward() { return std::make_shared<EventData>(coins.Amount(0, true)); }
  void Frames(int n) { engine.RunFrames(n, kFrame); }
};

TEST_F(Collectables, ThreeDPiecesShowTheirKindAndCreditOnArrivalAboutASecondAndAHalfLater) {
  std::vector<DefaultCollectable*> pieces;
  // Powers of ten make one balance readable as three separate arrivals: 101 would mean that the
  // first and third pieces are in and the second is still on its way.
  for (int amount : {1, 10, 100}) {
    Collectable* piece = creator->Create3DCollectable(Reward(), {2.f, 0.f, 6.f});
    ASSERT_NE(piece, nullptr);
    piece->SetAmount(amount);
    pieces.push_back(dynamic_cast<DefaultCollectable*>(piece));
  }
  // The template's own coin is put away; the kind's model is shown instead.
  DefaultCollectable* first = pieces.front();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTransform().Position(), eng::Vec3(2.f, 1.f, 6.f));  // raised by its own height
  // Asserted because the next line reads child 0.
  ASSERT_EQ(first->stashParent->GetTransform().ChildCount(), 1);
  EXPECT_FALSE(first->stashParent->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
  // One frame has to pass before the kind's model is attached. This frame also counts towards the
  // arrival times, which is why the loop below uses frame + 1.
  Frames(1);
  ASSERT_EQ(first->iconParent->GetTransform().ChildCount(), 1);
  EXPECT_EQ(first->iconParent->GetTransform().GetChild(0)->GetGameObject().Name(), "Coin");

  // Each digit of the balance is one piece's arrival.
  float arrived[3] = {-1.f, -1.f, -1.f};
  for (int frame = 1; frame <= 120; ++frame) {
    Frames(1);
    const int b = coins.Balance();
    const int digits[3] = {b % 10, b / 10 % 10, b / 100 % 10};
    for (int i = 0; i < 3; ++i)
      if (arrived[i] < 0.f && digits[i] == 1) arrived[i] = (frame + 1) * kFrame;
  }
  EXPECT_EQ(coins.Balance(), 111);
  // The limits are widened by a frame or two because arrivals are noticed only at the end of a
  // frame.
  for (float t : arrived) {
    EXPECT_GE(t, 1.3f - kFrame);
    EXPECT_LE(t, 1.55f + 2 * kFrame);
  }
}

// A piece collects itself after a while, and may also be collected by hand. Whichever comes first
// must close off the others.
TEST_F(Collectables, CollectingTwiceCreditsOnce) {
  Collectable* piece = creator->Create3DCollectable(Reward(), {0.f, 0.f, 6.f});
  piece->SetAmount(4);
  piece->Collect();
  piece->Collect();
  Frames(60);
  EXPECT_EQ(coins.Balance(), 4);
  // Brings the total to 3 s, well beyond the arrival times seen for pieces left alone.
  Frames(120);  // its own collection timer would have gone off by now
  EXPECT_EQ(coins.Balance(), 4);
}

TEST_F(Collectables, AnIconFromTheWorldStartsAtTwiceTheCountersSizeAndLandsAtItsScale) {
  CollectableForUi* piece = creator->CreateUiCollectable(Reward(), {0.f, 0.f, 6.f});
  ASSERT_NE(piece, nullptr);
  piece->SetAmount(3);
  // Turns false once the piece is destroyed, which lets the loop below detect the landing without
  // touching a dead pointer.
  const eng::Ref<CollectableForUi> flying(piece);
  auto* rect = piece->GetGameObject().GetComponent<eng::RectTransform>();
  EXPECT_EQ(rect->SizeDelta(), eng::Vec2(96.f, 80.f));
  EXPECT_EQ(piece->GetTransform().LocalScale(), eng::Vec3(2.f));
  // Converted into the space of the icon's parent, so it can be compared directly with the icon's
  // local position.
  const eng::Vec3 goal = PivotInParent(*counter, *rect->ParentRectTransform());

  eng::Vec3 lastScale{0.f}, lastPosition{0.f};
  int frames = 0;
  // Scale and position are saved before each frame because they can't be read after the landing.
  // The last values are thus from one frame earlier, which is why the position is allowed to be up
  // to 40 units from the goal. The limit of 60 frames ends the loop if the icon never lands.
  while (flying && frames < 60) {
    lastScale = flying->GetTransform().LocalScale();
    lastPosition = flying->GetTransform().LocalPosition();
    EXPECT_EQ(coins.Balance(), 0) << "credited only on arrival";
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(flying);
  EXPECT_EQ(frames, 24);  // a 0.4 s flight
  EXPECT_NEAR(lastScale.x, 0.8f, 1e-4f);
  EXPECT_LT(glm::distance(lastPosition, goal), 40.f);
  EXPECT_EQ(coins.Balance(), 3);
}

// With no active counter there is nowhere to fly to, so the amount must be credited within two
// frames instead of being lost. A normal flight would take 24.
TEST_F(Collectables, AnIconWhoseCounterWentStillCreditsItsAmount) {
  counter->GetGameObject().SetActive(false);
  CollectableForUi* piece = creator->CreateUiCollectableInUi(Reward(), counter);
  piece->SetAmount(6);
  Frames(2);
  EXPECT_EQ(coins.Balance(), 6);
}

}  // namespace
}  // namespace mk::test
