// The start scene's loading bar: shows "%0" for two seconds, then loads the
// game scene in the background and shows its progress until it replaces this scene.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace mk {

class StartSceneManager : public eng::Component {
 public:
  eng::Ref<eng::Slider> loadBar;    // 0 to 1
  eng::Ref<eng::Text> loadBarText;  // "%" and the whole percent
  int loadSceneId = 1;              // build index of the scene to load

  // Bar 0, label "%0", then starts the loading routine.
  void Awake() override;

  // A background load reports 0.9 once ready to activate; that reads as full.
  static float BarProgress(float loadProgress);
  // "%" followed by the truncated percent of a 0..1 progress ("%45").
  static std::string PercentLabel(float progress);

 private:
  eng::Routine LoadSceneIe();
  void Show(float progress);
};

}  // namespace mk
