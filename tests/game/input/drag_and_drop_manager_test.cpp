// The pointer input from the player's side: presses pick, drags slide over
// the surface, releases drop; taps select and send; the UI and popups win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/DragAndDropInterfaces.h"
#include "game/input/DragTestObject.h"
#include "game/input/TapButton3D.h"
#include "game/ui/UIEvents.h"
#include "tests/game/input/InputBoard.h"

namespace mk::testing {
namespace {

// A draggable box that writes down what the input did to it.
class FakeDraggable : public eng::Component, public IDragAndDropObject {
 public:
  // The point is recorded but the box is not moved, so a later press at its starting place can
  // still hit it.
  void OnTouching(eng::Vec3 w) override { touches.push_back(w); }
  void OnSelected() override { ++selected; }
  void OnDropped() override { ++dropped; }
  eng::GameObject* GetObject() override { return &GetGameObject(); }
  bool CanSelect() override { return selectable; }
  std::vector<eng::Vec3> touches;
  int selected = 0, dropped = 0;
  bool selectable = true;
};

// Keeps what is released onto it in order of arrival, so a test can tell a hand-over to the area
// from an ordinary drop, which FakeDraggable counts itself.
class FakeArea : public eng::Component, public IWorkArea {
 public:
  void OnRelease(IDragAndDropObject* o) override { received.push_back(o); }
  std::vector<IDragAndDropObject*> received;
};

// A tappable box that writes its calls into a shared journal.
class FakeTap : public eng::Component, public ITapObject {
 public:
  eng::GameObject* GetObject() override { return &GetGameObject(); }
  void OnTap() override { journal->push_back(GetGameObject().Name() + ".tap"); }
  void OnRelease() override { journal->push_back(GetGameObject().Name() + ".release"); }
  bool CanMove() override { return movable; }
  void MoveToAnotherTap(ITapObject* other) override {
    // The sender writes the entry, with the receiver's name after the sign: A sent to B gives
    // "A.send>B". The receiver adds nothing here, so a "B.tap" beside it means B was tapped as
    // well.
    journal->push_back(GetGameObject().Name() + ".send>" + other->GetObject()->Name());
  }
  // Null until TapBox fills it in. A FakeTap made through Box directly would write through a null
  // pointer at its first tap.
  std::vector<std::string>* journal = nullptr;
  bool movable = false;
};

class DragAndDropManagerTest : public InputBoard {
 protected:
  // The collider is one unit along each side, so a box placed at height 0.5 stands on the board,
  // reaching from 0 to 1. The tested component is added last, when position, collider and layer
  // are already set.
  template <class T>
  T* Box(const char* name, eng::Vec3 at, const char* layer) {
    eng::GameObject* go = eng::CreateGameObject(name);
    go->GetTransform().SetPosition(at);
    go->AddComponent<eng::BoxCollider>(eng::Vec3{1.f});
    go->SetLayer(Layer(layer));
    return go->AddComponent<T>();
  }
  FakeTap* TapBox(const char* name, eng::Vec3 at, bool movable) {
    auto* t = Box<FakeTap>(name, at, UnitBaseMovement::MoveLayer);
    t->journal = &journal;
    t->movable = movable;
    return t;
  }
  // One list for all the tap boxes of a test, so it shows the order of calls between boxes as well
  // as within one.
  std::vector<std::string> journal;
  eng::LogCapture log;
};

TEST_F(DragAndDropManagerTest, PressPicksDragSlidesOverTheSurfaceAndReleaseDrops) {
  auto* box = Box<FakeDraggable>("box", {0.f, 0.5f, 0.f}, UnitBaseMovement::MoveLayer);
  Press({0.f, 0.5f, 0.f});
  EXPECT_EQ(box->selected, 1);
  EXPECT_EQ(broadcasts, std::vector<bool>{true});
  // The press frame already takes a step: the surface point under the finger, never below 0.25.
  ASSERT_EQ(box->touches.size(), 1u);
  EXPECT_EQ(manager->Dragged(), box);

  // The slab spans -10 to 10 in x and -8 to 12 in z with its top at 0, so the ray meets it at (4,
  // 0, 6). The box should be handed (4, 0.25, 6): x and z kept, the height raised to the minimum.
  DragTo({4.f, 0.f, 6.f});
  ASSERT_EQ(box->touches.size(), 2u);
  EXPECT_NEAR(box->touches.back().x, 4.f, 1e-3f);
  EXPECT_FLOAT_EQ(box->touches.back().y, 0.25f);
  EXPECT_NEAR(box->touches.back().z, 6.f, 1e-3f);

  // Off the surface the area ray misses: nothing this frame.
  engine.GetInput().PushPointerMove({1.f, 959.f});
  Frames(1);
  EXPECT_EQ(box->touches.size(), 2u);

  Release({4.f, 0.f, 6.f});
  EXPECT_EQ(box->dropped, 1);
  EXPECT_EQ(broadcasts, (std::vector<bool>{true, false}));
  EXPECT_EQ(manager->Dragged(), nullptr);

  // A press on nothing does nothing.
  Tap({-6.f, 0.f, 8.f});
  // The tapped point lies on the slab, which has a collider but nothing to drag, so neither the
  // count nor the broadcasts may grow.
  EXPECT_EQ(box->selected, 1);
  EXPECT_EQ(broadcasts.size(), 2u);
}

TEST_F(DragAndDropManagerTest, AnUnselectableObjectWithoutTapIsIgnored) {
  auto* box = Box<FakeDraggable>("box", {0.f, 0.5f, 0.f}, UnitBaseMovement::MoveLayer);
  box->selectable = false;
  Tap({0.f, 0.5f, 0.f});
  // Both counts can only go up from 0, so a sum of 0 proves that each is 0.
  EXPECT_EQ(box->selected + box->dropped, 0);
  EXPECT_TRUE(box->touches.empty());
  EXPECT_TRUE(broadcasts.empty());
}

TEST_F(DragAndDropManagerTest, APressTheUiTookNeverReachesTheBoard) {
  auto* box = Box<FakeDraggable>("box", {0.f, 0.5f, 0.f}, UnitBaseMovement::MoveLayer);
  eng::RectTransform* canvas = eng::CreateUiObject("canvas");
  // With constant pixel size a canvas unit is a pixel, so the point from ScreenOf can serve as a
  // UI position.
  canvas->GetGameObject().AddComponent<eng::Canvas>()->ScaleMode = eng::CanvasScaleMode::ConstantPixelSize;
  eng::RectTransform* rect = eng::CreateUiObject("button", canvas);
  const eng::Vec2 at = ScreenOf({0.f, 0.5f, 0.f});
  // Anchors in the canvas corner make the anchored position count from the screen origin, and the
  // middle pivot centres the button on the box's screen point, covering 40 pixels to each side of
  // it.
  rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({80.f, 80.f});
  rect->SetAnchoredPosition(at);
  rect->GetGameObject().AddComponent<eng::Image>();
  rect->GetGameObject().AddComponent<eng::Button>();

  Press({0.f, 0.5f, 0.f});
  DragTo({2.f, 0.f, 4.f});
  Release({2.f, 0.f, 4.f});
  EXPECT_EQ(box->selected, 0);
  EXPECT_TRUE(broadcasts.empty());

  // The same press with the button hidden does pick the box, which shows that the button held back
  // the first one and not a badly aimed ray.
  rect->GetGameObject().SetActive(false);
  Press({0.f, 0.5f, 0.f});
  EXPECT_EQ(box->selected, 1);
}

TEST_F(DragAndDropManagerTest, APopupEndsTheDragAndBlocksPressesUntilItCloses) {
  auto* box = Box<FakeDraggable>("box", {0.f, 0.5f, 0.f}, UnitBaseMovement::MoveLayer);
  Press({0.f, 0.5f, 0.f});
  UIEvents::OnPopupActive(true);
  // No frame runs between the popup event and these checks, so the drag has to end inside the
  // event call itself.
  EXPECT_EQ(box->dropped, 1);
  EXPECT_EQ(broadcasts, (std::vector<bool>{true, false}));
  EXPECT_TRUE(log.Contains("Popup Active Input:False"));
  EXPECT_FALSE(manager->IsActive());

  // Ends the press still held from before the popup. The tap after it is a fresh press, which must
  // not pick while input is off.
  Release({0.f, 0.5f, 0.f});
  Tap({0.f, 0.5f, 0.f});
  EXPECT_EQ(box->selected, 1);

  UIEvents::OnPopupActive(false);
  EXPECT_TRUE(log.Contains("Popup Active Input:True"));
  Press({0.f, 0.5f, 0.f});
  EXPECT_EQ(box->selected, 2);
}

TEST_F(DragAndDropManagerTest, ReleaseOverAWorkAreaHandsTheObjectOverInsteadOfDropping) {
  auto* box = Box<FakeDraggable>("box", {0.f, 0.5f, 0.f}, UnitBaseMovement::MoveLayer);
  // On the stop layer like the slab, but its top is at 0.5, so a ray aimed at (6, 0.5, 6) meets
  // the area before the surface below.
  auto* area = Box<FakeArea>("sell", {6.f, 0.f, 6.f}, UnitBaseMovement::StopLayer);
  Press({0.f, 0.5f, 0.f});
  DragTo({6.f, 0.5f, 6.f});
  Release({6.f, 0.5f, 6.f});
  EXPECT_EQ(area->received, std::vector<IDragAndDropObject*>{box});
  EXPECT_EQ(box->dropped, 0);
  EXPECT_EQ(broadcasts, (std::vector<bool>{true, false}));

  // The area of the last drag does not take the next one, even when released before any move.
  box->GetTransform().SetPosition({0.f, 0.5f, 0.f});
  // Both events are queued before a single frame, unlike Tap, which runs one frame for each. The
  // drag therefore starts and ends with no move between, when an area remembered from the last
  // drag would show.
  engine.GetInput().PushPointerDown(ScreenOf({0.f, 0.5f, 0.f}));
  engine.GetInput().PushPointerUp(ScreenOf({0.f, 0.5f, 0.f}));
  Frames(1);
  EXPECT_EQ(box->selected, 2);
  EXPECT_EQ(box->dropped, 1);
  EXPECT_EQ(area->received.size(), 1u);
}

TEST_F(DragAndDropManagerTest, TapsSelectAMovableThenSendItToTheNextTapped) {
  struct Case {
    const char* what;
    bool secondMovable;
    bool sameTwice;
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {"to a plain tappable", false, false, {"A.tap", "A.release", "A.send>B", "B.tap", "B.release"}},
      {"to another movable", true, false, {"A.tap", "A.release", "A.send>B"}},
      {"the same again deselects", true, true, {"A.tap", "A.release"}},
  };
  for (const Case& c : cases) {
    journal.clear();
    FakeTap* a = TapBox("A", {-2.f, 0.5f, 0.f}, true);
    FakeTap* b = TapBox("B", {2.f, 0.5f, 4.f}, c.secondMovable);
    Tap({-2.f, 0.5f, 0.f});
    Tap(c.sameTwice ? eng::Vec3{-2.f, 0.5f, 0.f} : eng::Vec3{2.f, 0.5f, 4.f});
    EXPECT_EQ(journal, c.journal) << c.what;
    // Nothing is pending after the send: a further tap on B starts afresh.
    journal.clear();
    Tap({2.f, 0.5f, 4.f});
    EXPECT_EQ(journal.front(), "B.tap") << c.what;
    Tap({2.f, 0.5f, 4.f});  // deselects a movable B
    // Removed at once, because the next case puts new boxes in the same places and old colliders
    // would catch its taps.
    eng::DestroyImmediate(&a->GetGameObject());
    eng::DestroyImmediate(&b->GetGameObject());
  }
}

TEST_F(DragAndDropManagerTest, ADraggedObjectDestroyedMidDragEndsTheDrag) {
  auto* box = Box<FakeDraggable>("box", {0.f, 0.5f, 0.f}, UnitBaseMovement::MoveLayer);
  Press({0.f, 0.5f, 0.f});
  eng::Destroy(&box->GetGameObject());  // gone at the end of the next frame
  DragTo({2.f, 0.f, 2.f});
  DragTo({3.f, 0.f, 2.f});
  // From here the box pointer is dangling, so the checks read the manager and the broadcasts. The
  // single false comes from the lost object, and the release below must not add another.
  EXPECT_EQ(manager->Dragged(), nullptr);
  EXPECT_EQ(broadcasts, (std::vector<bool>{true, false}));
  Release({2.f, 0.f, 2.f});
  EXPECT_EQ(broadcasts.size(), 2u);
}

TEST_F(DragAndDropManagerTest, TestDraggableRidesAboveAndBehindTheFingerWithItsBodyHeld) {
  eng::GameObject* go = eng::CreateGameObject("test box");
  go->GetTransform().SetPosition({0.f, 0.5f, 0.f});
  go->GetTransform().SetLocalScale({1.f, 2.f, 1.f});
  go->AddComponent<eng::BoxCollider>(eng::Vec3{1.f});
  auto* body = go->AddComponent<eng::Rigidbody>();
  // Starts as a free body, so that being held during the drag and let go after it both show as
  // changes.
  body->IsKinematic = false;
  go->AddComponent<DragTestObject>();
  EXPECT_EQ(go->Layer(), Layer(UnitBaseMovement::MoveLayer));

  Press({0.f, 0.5f, 0.f});
  EXPECT_TRUE(log.Contains("On Selected!"));
  EXPECT_TRUE(body->IsKinematic);
  // Each frame two thirds (40 / 60) of the way to (x, y + 2, z + 3) of the surface point.
  go->GetTransform().SetPosition({0.f, 0.f, 0.f});
  DragTo({3.f, 0.f, 3.f});
  // The surface point (3, 0, 3) is raised to (3, 0.25, 3), which makes the target (3, 2.25, 6).
  // Two thirds of the way from the origin is (2, 1.5, 4); the reset to the origin removes the step
  // already taken in the press frame.
  EXPECT_NEAR(glm::distance(go->GetTransform().Position(), eng::Vec3{3.f, 2.25f, 6.f} * (2.f / 3.f)), 0.f,
              0.02f);
  Release({3.f, 0.f, 3.f});
  EXPECT_TRUE(log.Contains("On Dropped!"));
  EXPECT_FALSE(body->IsKinematic);
}

TEST_F(DragAndDropManagerTest, TapButtonRaisesItsTapOnThePressAndItsReleaseAtTouchEnd) {
  auto* button = Box<TapButton3D>("button", {0.f, 0.5f, 0.f}, UnitBaseMovement::MoveLayer);
  eng::Subscription tapped = button->tapEvent.Subscribe([&] { journal.push_back("tap"); });
  eng::Subscription released = button->releaseEvent.Subscribe([&] { journal.push_back("release"); });
  Press({0.f, 0.5f, 0.f});
  // Checked before the finger lifts, so a button that waited for the release to raise its tap
  // would fail here.
  EXPECT_EQ(journal, std::vector<std::string>{"tap"});
  Release({0.f, 0.5f, 0.f});
  EXPECT_EQ(journal, (std::vector<std::string>{"tap", "release"}));
}

}  // namespace
}  // namespace mk::testing
