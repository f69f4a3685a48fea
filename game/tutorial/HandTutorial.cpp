/*
 * Plays the hand gesture in a loop and lets two events control it. A touch stops the loop and
 * clears the points, its release starts a new loop, and a popup event switches the whole object
 * off. Derived classes fill the shared points from ShowHand and Aim, and the loop reads them right
 * after each of these returns.
 */
#include "game/tutorial/HandTutorial.h"

#include "engine/core/GameObject.h"
#include "game/input/DragAndDropManager.h"
#include "game/ui/UIEvents.h"

namespace mk {

void HandTutorial::Begin() {
  eng::Ref<HandTutorial> self(this);
  _touching = DragAndDropManager::OnTouching.Subscribe([self](bool touching) {
    if (self) self->InputControl(touching);
  });
  _popup = UIEvents::PopupActive.Subscribe([self](bool) {
    if (self) self->TutorialControl();
  });
  _isActive = true;
  PlayAnim();
}

void HandTutorial::OnDisable() {
  _touching.Reset();
  _popup.Reset();
}

void HandTutorial::PosClear() {
  _startPoint = _endPoint = eng::Vec3{0.f};
  if (TutorialHand* h = hand.Get()) h->SetLinePoints(_startPoint, _endPoint);
}

eng::Routine HandTutorial::AnimIe() {
  // Begin sets _isActive before PlayAnim, or the first loop would end here.
  if (_input || !_isActive) co_return;
  TutorialHand* h = hand.Get();
  if (!h) co_return;
  co_await ShowHand(*h);
  while (!_input) {
    co_await Aim();
    h->MoveTo(_endPoint, kMoveSeconds);
    h->SetSprite(1);
    // This wait starts together with the 1 s slide, so the hand rests 0.5 s on the target.
    co_await eng::Wait(kAtTargetWait);
    co_await Aim();
    h->PlaceAt(_startPoint);
    h->SetSprite(0);
    co_await eng::Wait(kAtStartWait);
  }
}

void HandTutorial::PlayAnim() { StartRoutine(AnimIe()); }

void HandTutorial::AnimEnd() {
  // Stopped before Hide, so no waiting loop can move or restyle the hand afterwards.
  StopAllRoutines();
  if (TutorialHand* h = hand.Get()) h->Hide();
  _startPoint = _endPoint = eng::Vec3{0.f};
}

void HandTutorial::InputControl(bool touching) {
  _input = touching;
  if (touching) {
    AnimEnd();
    return;
  }
  PosClear();
  PlayAnim();
}

void HandTutorial::TutorialControl() {
  _isActive = false;
  AnimEnd();
  GetGameObject().SetActive(false);
}

}  // namespace mk
