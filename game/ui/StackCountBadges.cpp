/*
 * Shows a count badge over each grid cell that holds at least two units, using a pool that grows
 * on demand and is never shrunk here. Every LateUpdate walks the cells and hands out badges from
 * index 0, so a badge belongs to a position in that walk and not to a fixed stack. Badges past the
 * last one used are hidden, and ShownTexts reads back the used part.
 */
#include "game/ui/StackCountBadges.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/grid/GridCell.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridSystem.h"
#include "game/ui/UiBuild.h"
#include "game/units/Unit.h"

namespace mk {
namespace {

// In canvas units: at the scale below, a badge is 1.5 by 1 world units.
constexpr eng::Vec2 kBadgeSize{150.f, 100.f};
constexpr float kBadgeWorldScale = 0.01f;  // world units per canvas unit

}  // namespace

// Creates badges until the index exists. The returned reference lasts only until the pool next
// grows, so finish with one badge before asking for another.
StackCountBadges::Badge& StackCountBadges::BadgeAt(std::size_t index) {
  while (_badges.size() <= index) {
    using namespace uibuild;
    eng::BuildScope scope;
    // Under the feature's object, so the badges go with the level's elements.
    eng::RectTransform* root = eng::CreateUiObject("StackBadge");
    root->GetTransform().SetParent(&GetTransform(), false);
    root->SetSizeDelta(kBadgeSize);
    auto* canvas = root->GetGameObject().AddComponent<eng::Canvas>();
    canvas->RenderMode = eng::CanvasRenderMode::WorldSpace;
    canvas->WorldScale = kBadgeWorldScale;
    canvas->FaceCamera = true;
    eng::RectTransform* face = Stretch("Face", root);
    Pill(face, kCream, kGold);
    eng::Text* text = Label(Stretch("Count", face), kInk, 64.f);
    _badges.push_back({&root->GetGameObject(), text});
  }
  return _badges[index];
}

void StackCountBadges::LateUpdate() {
  // HasInstance is asked first so that looking for the grid does not create a manager. With no
  // board, the count stays 0 and all badges are hidden below.
  const GridManager* grid = GridManager::HasInstance() ? GridManager::Instance() : nullptr;
  const GridSystem* board = grid ? grid->GetGridSystem() : nullptr;
  std::size_t shown = 0;
  if (board)
    for (const GridCell* cell : board->Cells()) {
      const auto* units = cell->GetUnitList();
      if (!units || units->size() < 2 || !units->back()) continue;
      // Cells with 1, 3 and 2 units put "x3" on badge 0 and "x2" on badge 1.
      Badge& badge = BadgeAt(shown++);
      eng::GameObject* root = badge.root.Get();
      if (!root) continue;
      const eng::Vec3 top = units->back()->GetTransform().Position();
      root->GetTransform().SetPosition(top + eng::Vec3{0.f, kAbove, 0.f});
      if (eng::Text* text = badge.text.Get()) text->Value = "x" + std::to_string(units->size());
      root->SetActive(true);
    }
  for (std::size_t i = shown; i < _badges.size(); ++i)
    if (eng::GameObject* root = _badges[i].root.Get()) root->SetActive(false);
  _shown = shown;
}

std::vector<std::string> StackCountBadges::ShownTexts() const {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < _shown && i < _badges.size(); ++i)
    if (const eng::Text* text = _badges[i].text.Get()) texts.push_back(text->Value);
  return texts;
}

}  // namespace mk
