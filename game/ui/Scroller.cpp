#include "game/ui/Scroller.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace mk {

void Scroller::Awake() {
  if (!image) image = GetComponent<eng::Image>();
}

void Scroller::Update() {
  eng::Image* picture = image.Get();
  if (!picture) return;
  const float dt = eng::Time::DeltaTime();
  eng::Rect& uv = picture->UvRect;
  // The texture repeats every whole unit, so only the fraction matters; keeping it small keeps floats exact.
  uv.X = uv.X + x * dt;
  uv.Y = uv.Y + y * dt;
  uv.X -= std::floor(uv.X);
  uv.Y -= std::floor(uv.Y);
}

}  // namespace mk
