/*
 * Flashes an image by jumping its alpha to the peak and tweening it back to zero.
 */
#include "game/ui/UiShine.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"

namespace mk {

void UiShine::Awake() {
  if (eng::Image* image = flash.Get()) image->Color.a = 0.f;
}

void UiShine::Play() {
  // Counted even when there is no flash image.
  ++_plays;
  eng::Image* image = flash.Get();
  if (!image) return;
  // Stops an earlier fade, which would fight the new one over the alpha.
  eng::Tween::Kill(image);
  image->Color.a = kPeakAlpha;
  eng::UiTween::Fade(*image, 0.f, kSeconds).SetEase(eng::Ease::OutQuad);
}

void PlayShines(const std::vector<eng::Ref<UiShine>>& shines) {
  for (const eng::Ref<UiShine>& shine : shines)
    if (UiShine* s = shine.Get()) s->Play();
}

}  // namespace mk
