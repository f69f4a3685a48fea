// A shine over an image: a bright flash that fades out, started with one Play.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace mk {

class UiShine : public eng::Component {
 public:
  static constexpr float kSeconds = 0.35f;
  static constexpr float kPeakAlpha = 0.7f;

  eng::Ref<eng::Image> flash;  // drawn over the shining part, clear at rest

  void Awake() override;
  void Play();
  int PlayCount() const { return _plays; }

 private:
  int _plays = 0;
};

// Plays every shine of a widget that still exists.
void PlayShines(const std::vector<eng::Ref<UiShine>>& shines);

}  // namespace mk
