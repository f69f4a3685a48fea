// What the page can ask of the running game, for its tests and for people
// looking at a page: the board's state, where a board place is on the page,
// frame times, and the moment the first board frame is drawn. The page
// reaches them as window.mergekeep (app/web/index.html).
#pragma once

#include <string>

namespace eng {
class WebPlatform;
}

namespace mk {

class GameContent;

namespace web {

// The game the hooks read; set once it runs.
void Attach(GameContent& content, eng::WebPlatform& platform);
// After each frame, with the milliseconds it took; tells the page of the first board frame.
void FrameDrawn(double milliseconds);
// Shows a problem that keeps the game from starting on the page, and logs it.
void ShowProblem(const std::string& text);

}  // namespace web
}  // namespace mk
