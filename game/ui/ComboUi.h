// The combo banner: merges that hit blocks in quick succession raise a count;
// from the second one a banner pops in with the count's picture and stays
// while merges keep coming, then fades out. Both countdowns tick in 0.1 s steps.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UserInterface.h"

namespace mk {

// One banner picture, drawn as a styled word: "Great x3".
struct ComboSprite {
  std::string text;
  eng::Vec4 colour{1.f};
};

class ComboUi : public UserInterface {
 public:
  static constexpr float kStep = 0.1f;
  static constexpr float kPopSeconds = 0.25f;
  static constexpr float kPunchSeconds = 0.15f;
  static constexpr float kFadeSeconds = 0.5f;

  std::vector<ComboSprite> comboSprites;  // index = combo count; 0 and 1 are never shown
  eng::Ref<eng::RectTransform> comboAnimParent;
  eng::Ref<eng::Text> comboTextImage;
  float comboTime = 2.f;
  float uiTime = 1.5f;

  ComboUi() { s_instance = this; }
  ~ComboUi() override {
    if (s_instance == this) s_instance = nullptr;
  }
  // The scene's banner, or null.
  static ComboUi* Instance() { return s_instance; }

  void Awake() override;
  // One merge that hit a neighbour.
  void AddCombo();
  void Show() override { ClearBanner(); }
  void Hide() override;

  int ComboAmount() const { return _comboAmount; }
  bool IsTimerActive() const { return _isTimerActive; }

 private:
  void ClearBanner();
  void PopIn();
  void StartUiTimer();
  void StartFade();
  eng::Routine ComboTimerIe();
  eng::Routine UiTimerIe();

  float _currentComboTime = 0.f;
  float _currentUiTime = 0.f;
  bool _isTimerActive = false;
  int _comboAmount = 0;
  eng::Ref<eng::CanvasGroup> _animCanvasGroup;
  eng::Tween _fade;
  eng::RoutineHandle _uiTimer;
  static inline ComboUi* s_instance = nullptr;
};

// The words of the banner's levels, from "Combo x2" up to "Amazing x6".
std::vector<ComboSprite> DefaultComboSprites();
// The banner under the head-up bar, over the board.
ComboUi* BuildComboUi(eng::RectTransform* canvas);

}  // namespace mk
