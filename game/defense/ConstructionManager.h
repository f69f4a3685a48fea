// A tower's build phase: the model hides behind a scaffold while a bar drains
// over the tower's construct time; then the model pops back and the tower's
// show action runs again, now past the build.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "game/data/ObjectTemplateRef.h"
#include "game/ui/FeedbackNames.h"

namespace mk {

class Unit;

class ConstructionManager : public eng::Component {
 public:
  struct ConstructionElements {
    eng::Ref<eng::Image> constructBar;
    eng::Ref<eng::GameObject> constructBarParent, constructAreaParent;
    eng::Ref<eng::GameObject> constructionBarEndPos, constructionAreaStartPos;
    ObjectTemplateRef completeParticle;  // optional
    std::optional<FeedbackNames> completeFeedback;
  };
  eng::Ref<eng::GameObject> constructionElementsParent;
  ConstructionElements constructionElements;

  void Awake() override;
  // Starts the build of `unit`; ignored while one runs.
  void Activate(Unit* unit);
  bool CheckIsComplete() const { return _isComplete; }
  void CompleteEvent() { _isComplete = true; }
  bool IsBuilding() const { return _isWorkingToComplete; }
  float BarFill() const;

 private:
  eng::Routine WorkIe();
  void CompleteParticle();

  eng::Ref<Unit> _unit;
  eng::Ref<eng::GameObject> _buildParent;
  bool _isComplete = false;
  bool _isWorkingToComplete = false;
};

}  // namespace mk
