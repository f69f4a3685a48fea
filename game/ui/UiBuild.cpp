/*
 * Builds UI pieces as child objects of a given rect. Stretch and Placed make the rects, Paint and
 * Label put an image or text on them, and the larger pieces combine these. Back layers are created
 * before the ones meant to cover them, so keep the order of the calls.
 */
#include "game/ui/UiBuild.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/economy/ItemIcon.h"
#include "game/ui/ButtonEffect.h"

namespace mk::uibuild {

eng::RectTransform* Stretch(const char* name, eng::RectTransform* parent) {
  eng::RectTransform* r = eng::CreateUiObject(name, parent);
  // With the anchors on the parent's corners, the size delta is the difference from the parent's
  // size: zero matches it, and the -8 in FillBar makes the fill 8 units smaller each way.
  r->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  r->SetSizeDelta({0.f, 0.f});
  return r;
}

eng::RectTransform* Placed(const char* name, eng::RectTransform* parent, eng::Vec2 anchor, eng::Vec2 pivot,
                           eng::Vec2 offset, eng::Vec2 size) {
  eng::RectTransform* r = eng::CreateUiObject(name, parent);
  // Both anchors share one point, so the size delta is the rect's own size and doesn't follow the
  // parent.
  r->SetAnchors(anchor, anchor);
  r->SetPivot(pivot);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(offset);
  return r;
}

eng::Image* Paint(eng::RectTransform* r, const char* sprite, eng::Vec4 colour) {
  auto* image = r->GetGameObject().AddComponent<eng::Image>();
  image->Sprite = sprite;
  image->Color = colour;
  // Off by default so that decoration doesn't swallow presses; TextButton and Dim switch it back
  // on.
  image->RaycastTarget = false;
  return image;
}

void Pill(eng::RectTransform* r, eng::Vec4 face, eng::Vec4 rim) {
  // Children draw over their parents, so the pill itself stays bare.
  eng::RectTransform* shade = Stretch("Shade", r);
  // Shifted down so that its lower edge shows below the face.
  shade->SetAnchoredPosition({0.f, -8.f});
  // A braced list is evaluated left to right, so Face is created before Rim, and Shade before
  // both.
  const std::pair<eng::RectTransform*, eng::Vec4> layers[] = {
      {shade, kShade}, {Stretch("Face", r), face}, {Stretch("Rim", r), rim}};
  for (const auto& [part, colour] : layers) {
    // Only the last layer, the rim, gets the outline sprite.
    eng::Image* image = Paint(part, part == layers[2].first ? "RoundedPanelOutline" : "RoundedPanel", colour);
    image->Type = eng::ImageType::Sliced;
    image->PixelsPerUnit = 0.4f;  // corners as round as the pill is high
  }
}

eng::Text* Label(eng::RectTransform* r, eng::Vec4 colour, float fontSize) {
  auto* text = r->GetGameObject().AddComponent<eng::Text>();
  text->FontSize = fontSize;
  text->Color = colour;
  text->Wrap = false;
  return text;
}

void ShowItemIcon(eng::Image& image, const PrefabData& item) {
  const ItemIcon look = IconOf(item);
  image.Sprite = look.sprite;
  image.Color = look.color;
}

eng::Image* ItemPicture(eng::RectTransform* r, const PrefabData* item) {
  eng::Image* image = Paint(r, "", {1.f, 1.f, 1.f, 1.f});
  image->PreserveAspect = true;
  // Without an item the image keeps the white tint set above.
  if (item) ShowItemIcon(*image, *item);
  return image;
}

void Clock(eng::RectTransform* r) {
  Paint(Stretch("Face", r), "Circle", kCream);
  Paint(Stretch("Rim", r), "Ring", kInk);
  // Hands at ten past twelve read as a clock at any size.
  const eng::Vec2 size = r->SizeDelta();
  // The size delta is the real size only when the anchors meet in one point; on a stretched rect
  // it could be zero and the hands would vanish.
  const float side = std::min(size.x, size.y);
  // Pivots at its bottom middle and points up. For a side of 96 it is 8.64 wide and 34.56 high,
  // starting 3.84 below the centre.
  Paint(Placed("Minute", r, {0.5f, 0.5f}, {0.5f, 0.f}, {0.f, -side * 0.04f}, {side * 0.09f, side * 0.36f}),
        "RoundedPanel", kInk);
  // Pivots at its left middle and points right, starting slightly left of the centre so that the
  // hands overlap there.
  Paint(Placed("Hour", r, {0.5f, 0.5f}, {0.f, 0.5f}, {-side * 0.04f, 0.f}, {side * 0.28f, side * 0.09f}),
        "RoundedPanel", kInk);
}

eng::Image* FillBar(eng::RectTransform* r, eng::Vec4 fill) {
  eng::Image* track = Paint(Stretch("Track", r), "RoundedPanel", kTrack);
  track->Type = eng::ImageType::Sliced;
  track->PixelsPerUnit = 1.2f;
  eng::RectTransform* inner = Stretch("Fill", r);
  inner->SetSizeDelta({-8.f, -8.f});
  eng::Image* bar = Paint(inner, "RoundedPanel", fill);
  // Filled draws only the FillAmount share of the rect, so progress changes one number and not the
  // layout.
  bar->Type = eng::ImageType::Filled;
  bar->Method = eng::FillMethod::Horizontal;
  bar->FillAmount = 0.f;
  return bar;
}

eng::Button* TextButton(eng::RectTransform* r, eng::Vec4 colour, const char* text, float fontSize) {
  eng::Image* face = Paint(r, "RoundedPanel", colour);
  face->Type = eng::ImageType::Sliced;
  face->PixelsPerUnit = 0.4f;
  face->RaycastTarget = true;  // the press lands on the face
  // The label sits on a child so that it draws over the face.
  Label(Stretch("Label", r), kCream, fontSize)->Value = text;
  auto* button = r->GetGameObject().AddComponent<eng::Button>();
  button->TargetGraphic = face;
  r->GetGameObject().AddComponent<ButtonEffect>();
  return button;
}

eng::Image* Dim(eng::RectTransform* parent) {
  eng::Image* veil = Paint(Stretch("Dim", parent), "", kDim);
  veil->RaycastTarget = true;
  return veil;
}

}  // namespace mk::uibuild
