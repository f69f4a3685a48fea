// The game's feedback presets and the object that plays them by name.
#pragma once

#include "engine/audio/FeedbackLibrary.h"
#include "engine/core/GameObject.h"
#include "game/ui/FeedbackNames.h"

namespace mk {

// The preset of `name`: a synthesised sound, a haptic pulse and, for the big moments, a camera shake or
// flash.
eng::FeedbackPreset MakeFeedbackPreset(FeedbackNames name);
// Registers (or replaces) the preset of every FeedbackNames value in `library`.
void RegisterFeedbackPresets(eng::FeedbackLibrary& library);
// A "FeedbackController" object with one child per name (merges also climb in pitch);
// registers the presets in the shared library first.
eng::GameObject* BuildFeedbackController(eng::Transform* parent = nullptr);

}  // namespace mk
