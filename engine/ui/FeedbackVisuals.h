// Shows the visual half of feedback presets: shakes the main camera and
// flashes the whole screen, as the presets ask through the feedback library.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace eng {

class FeedbackLibrary;
class Image;

class FeedbackVisuals final : public Component {
 public:
  // Listens to `library` while enabled; the library must outlive this component.
  void Listen(FeedbackLibrary& library);

  void OnEnable() override;
  void OnDisable() override;

  void Shake(float strength, float duration);
  void Flash(const Vec4& colour, float duration);

 private:
  void Subscribe();
  Image* Overlay();

  FeedbackLibrary* _library = nullptr;
  Subscription _shake;
  Subscription _flash;
  Ref<Image> _overlay;
};

}  // namespace eng
