// Small helpers the screens are built with, in the farm look: cream panels,
// brown ink, green accents, coin gold. Sizes are 1080 x 1920 reference units.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {
class Button;
}

namespace mk {
class PrefabData;
}

namespace mk::uibuild {

inline constexpr eng::Vec4 kCream{1.f, 0.96f, 0.85f, 1.f};
inline constexpr eng::Vec4 kInk{0.38f, 0.24f, 0.12f, 1.f};
inline constexpr eng::Vec4 kGreen{0.42f, 0.72f, 0.27f, 1.f};
inline constexpr eng::Vec4 kGreenDark{0.27f, 0.52f, 0.17f, 1.f};
inline constexpr eng::Vec4 kGold{0.98f, 0.77f, 0.2f, 1.f};
inline constexpr eng::Vec4 kShade{0.f, 0.f, 0.f, 0.22f};
inline constexpr eng::Vec4 kTrack{0.55f, 0.42f, 0.28f, 0.35f};
inline constexpr eng::Vec4 kDim{0.1f, 0.08f, 0.05f, 0.55f};

// A child filling its parent.
eng::RectTransform* Stretch(const char* name, eng::RectTransform* parent);
// A rect of `size` whose pivot sits at `anchor` of its parent, moved by `offset`.
eng::RectTransform* Placed(const char* name, eng::RectTransform* parent, eng::Vec2 anchor, eng::Vec2 pivot,
                           eng::Vec2 offset, eng::Vec2 size);
// An image of a sheet sprite that lets presses through.
eng::Image* Paint(eng::RectTransform* r, const char* sprite, eng::Vec4 colour);
// A rounded panel with a soft shade below and a rim, in `face` and `rim` colours.
void Pill(eng::RectTransform* r, eng::Vec4 face = kCream, eng::Vec4 rim = kGreen);
// A centred, unwrapped label.
eng::Text* Label(eng::RectTransform* r, eng::Vec4 colour, float fontSize = 60.f);

// A rounded button face in `colour` with a centred label; clicks play the button sound.
eng::Button* TextButton(eng::RectTransform* r, eng::Vec4 colour, const char* text, float fontSize = 72.f);
// A dark veil over the whole of `parent` that catches every press behind a popup.
eng::Image* Dim(eng::RectTransform* parent);
// Shows the entry's icon on `image` (see IconOf).
void ShowItemIcon(eng::Image& image, const PrefabData& item);
// An image showing the entry's icon; plain when there is no entry.
eng::Image* ItemPicture(eng::RectTransform* r, const PrefabData* item);
// A clock face (rim, hands) filling `r`, a rect of fixed size (its hands are sized from it).
void Clock(eng::RectTransform* r);
// A rounded track with a horizontal fill over it, empty to start; returns the fill.
eng::Image* FillBar(eng::RectTransform* r, eng::Vec4 fill = kGreen);

}  // namespace mk::uibuild
