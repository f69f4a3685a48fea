// How many units a stack holds (the eggs of the tap-to-move levels): a small
// "x3" badge floats over every cell holding two or more, facing the camera,
// and follows the stack as units leave and arrive. One badge per stack, kept
// in a pool; a cell of one unit shows none.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace mk {

class StackCountBadges : public eng::Component {
 public:
  static constexpr float kAbove = 1.2f;  // world units over the top unit's origin

  void LateUpdate() override;

  // The texts shown now, in board order ("x2", "x3", ...).
  std::vector<std::string> ShownTexts() const;

 private:
  struct Badge {
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> text;
  };
  Badge& BadgeAt(std::size_t index);

  std::vector<Badge> _badges;
  std::size_t _shown = 0;
};

}  // namespace mk
