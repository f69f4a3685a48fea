// The game scene's head-up frame, built in code on the 1080 x 1920 reference
// (every size halves at 540 x 960): a top bar inside the safe area with the
// level number and the settings gear, the coin counter beside them as a
// moveable "Coin" screen (so it can stay out while popups fade the frame),
// and a bottom area left free for the slot row.
#pragma once

namespace eng {
class RectTransform;
}

namespace mk {

class IngameUi;

// Builds the frame under `canvas` and lists its coin screen with the UiManager.
// Reads the LevelName and Coin values of the loaded content.
IngameUi* BuildIngameUi(eng::RectTransform* canvas);

}  // namespace mk
