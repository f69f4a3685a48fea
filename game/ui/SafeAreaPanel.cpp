#include "game/ui/SafeAreaPanel.h"

#include "engine/core/Rect.h"
#include "engine/core/Screen.h"

namespace mk {

void SafeAreaPanel::Awake() {
  _rectTransform = &eng::RequireRectTransform(GetGameObject());
  Apply();
}

void SafeAreaPanel::Apply() {
  eng::RectTransform* rect = _rectTransform.Get();
  if (!rect) return;
  const float width = static_cast<float>(eng::Screen::Width());
  const float height = static_cast<float>(eng::Screen::Height());
  const eng::Rect area = eng::Screen::SafeArea();
  // The slot row sits at the very bottom, so the lower edge ignores the safe area.
  rect->SetAnchors({area.X / width, 0.f}, {area.XMax() / width, area.YMax() / height});
}

}  // namespace mk
