/*
 * Keeps a label equal to a bound value: enabling registers the listener and draws once, and each
 * raise redraws and punches the icon.
 */
#include "game/ui/DataValueText.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/data/BaseData.h"
#include "game/data/MathFormulas.h"

namespace mk {
namespace {

constexpr float kPunch = 0.25f;
constexpr float kPunchSeconds = 0.25f;

}  // namespace

void DataValueText::Refresh() {
  eng::Text* text = label.Get();
  if (!text || !data) return;
  text->Value = prefix + std::to_string(MathFormulas::GetIntFromString(data->parameters.Value));
}

void DataValueText::OnEventRaised() {
  Refresh();
  eng::RectTransform* picture = icon.Get();
  if (!picture) return;
  eng::Transform& t = picture->GetTransform();
  eng::Tween::Kill(t);
  // A punch cut short can leave the icon at an odd size, so the next one starts from 1.
  t.SetLocalScale(eng::Vec3(1.f));
  eng::Ref<eng::RectTransform> ref(picture);
  // Holds a Ref because the icon may be gone when the punch ends.
  eng::Tween::PunchScale(t, eng::Vec3(kPunch), kPunchSeconds, 0, 0.f).OnComplete([ref] {
    if (eng::RectTransform* r = ref.Get()) r->GetTransform().SetLocalScale(eng::Vec3(1.f));
  });
}

void DataValueText::OnEnable() {
  if (!data) return;
  data->RegisterListener(this);
  Refresh();
}

void DataValueText::OnDisable() {
  if (data) data->UnRegisterListener(this);
}

}  // namespace mk
