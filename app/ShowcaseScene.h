// A small farm scene that shows what the engine draws, plays and hears, until
// the game's own scenes take its place.
#pragma once

namespace eng {
class Scene;
class FeedbackLibrary;
}  // namespace eng

namespace mk {

// `feedback` may be null (then the scene is silent).
void BuildShowcaseScene(eng::Scene& scene, eng::FeedbackLibrary* feedback);

}  // namespace mk
