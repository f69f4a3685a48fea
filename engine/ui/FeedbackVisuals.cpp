/*
 * Turns shake and flash requests from a FeedbackLibrary into tweens on the main camera's transform
 * and on a full-screen overlay image. Subscribing needs both a library and an enabled component,
 * so Listen() and OnEnable() may come in either order and the later one subscribes. The overlay is
 * built by the first flash and reused by those that follow.
 */
#include "engine/ui/FeedbackVisuals.h"

#include "engine/audio/FeedbackLibrary.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace eng {

void FeedbackVisuals::Listen(FeedbackLibrary& library) {
  _library = &library;
  if (IsActiveAndEnabled()) Subscribe();
}

void FeedbackVisuals::OnEnable() { Subscribe(); }

void FeedbackVisuals::OnDisable() {
  _shake.Reset();
  _flash.Reset();
}

void FeedbackVisuals::Subscribe() {
  if (!_library) return;
  _shake = _library->CameraShakeRequested.Subscribe([this](float s, float d) { Shake(s, d); });
  _flash = _library->ScreenFlashRequested.Subscribe([this](Vec4 c, float d) { Flash(c, d); });
}

void FeedbackVisuals::Shake(float strength, float duration) {
  Camera* cam = Camera::Main();
  if (!cam) return;
  Transform& t = cam->GetTransform();
  // A shake ends where it began, so a new one replaces the old from rest.
  Tween::Kill(t, true);
  Tween::ShakePosition(t, duration, strength, 20, 90.f, true);
}

Image* FeedbackVisuals::Overlay() {
  // Builds a new overlay whenever the Ref yields no image, not just the first time.
  if (Image* image = _overlay.Get()) return image;
  RectTransform* root = CreateUiObject("FlashCanvas", nullptr);
  root->GetGameObject().AddComponent<Canvas>()->SortOrder = 1000;  // over every screen
  RectTransform* cover = CreateUiObject("Flash", root);
  cover->SetAnchors({0, 0}, {1, 1});
  cover->SetSizeDelta({0, 0});
  Image* image = cover->GetGameObject().AddComponent<Image>();
  image->RaycastTarget = false;  // a flash never eats a press
  image->Color = {1, 1, 1, 0};
  _overlay = image;
  return image;
}

void FeedbackVisuals::Flash(const Vec4& colour, float duration) {
  Image* image = Overlay();
  // A fade still running would go on changing the image, so it is stopped before the new colour
  // goes in.
  Tween::Kill(image);
  image->Color = colour;
  UiTween::Fade(*image, 0.f, duration);
}

}  // namespace eng
