/*
 * Works out the screen boxes of the tray meshes and of the world-space cards near them. Each call
 * compares the current slot row with the remembered one and runs Find only when they differ, then
 * projects the remembered objects through the main camera. Positions are therefore fresh on each
 * call, while the search through the hierarchy is not repeated.
 */
#include "game/scenes/TrayRowOnScreen.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/supply/UnitPlacementSlot.h"

namespace mk {
namespace {

// Starts inside out, with lo huge and hi hugely negative, so the first added point sets both.
// ToRect makes sense only after at least one Add.
struct ScreenBounds {
  eng::Vec2 lo{1e30f}, hi{-1e30f};
  void Add(const eng::Camera& camera, eng::Vec3 world) {
    const eng::Vec2 p(camera.WorldToScreenPoint(world));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Turns two corners into position and size: lo (100, 200) and hi (300, 260) give a box at (100,
  // 200), 200 wide and 60 high.
  eng::Rect ToRect() const { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

}  // namespace

// Remembers the row even when it is null and empties both lists first, so nothing of the previous
// level's row is kept. Renderers added to the same row later are not noticed until the row
// changes.
void TrayRowOnScreen::Find(UnitPlacementSlot* row) {
  _row = row;
  _trays.clear();
  _cards.clear();
  if (!row) return;
  for (const eng::Ref<eng::GameObject>& slot : row->slotList)
    if (slot)
      for (eng::MeshRenderer* tray : slot->GetComponentsInChildren<eng::MeshRenderer>()) _trays.emplace_back(tray);
  // The cards are the world canvases among the level's other features beside the row.
  const eng::Transform* features = row->GetTransform().Parent();
  if (!features) return;
  for (eng::Canvas* canvas : features->GetGameObject().GetComponentsInChildren<eng::Canvas>())
    if (canvas->IsWorldSpace()) _cards.emplace_back(&canvas->GetRectTransform());
}

std::vector<eng::Rect> TrayRowOnScreen::operator()() {
  std::vector<eng::Rect> boxes;
  // Asking HasInstance first means that a scene without a row gives null here.
  UnitPlacementSlot* row = UnitPlacementSlot::HasInstance() ? UnitPlacementSlot::Instance() : nullptr;
  if (row != _row.Get()) Find(row);
  const eng::Camera* camera = eng::Camera::Main();
  if (!row || !camera) return boxes;
  for (const eng::Ref<eng::MeshRenderer>& tray : _trays) {
    const eng::MeshRenderer* mesh = tray.Get();
    // The remembered references can outlive their objects, so each is checked again on use, and
    // hidden trays take up no space.
    if (!mesh || !mesh->GetGameObject().ActiveInHierarchy()) continue;
    const eng::Aabb bounds = mesh->WorldBounds();
    if (bounds.Empty()) continue;
    ScreenBounds box;
    // The three bits of the counter choose Min or Max per axis: corner 5 is binary 101, giving
    // Max.x, Min.y and Max.z. All eight are needed because, in a tilted view, any of them can be
    // the outermost on screen.
    for (int corner = 0; corner < 8; ++corner)
      box.Add(*camera, {corner & 1 ? bounds.Max.x : bounds.Min.x, corner & 2 ? bounds.Max.y : bounds.Min.y,
                        corner & 4 ? bounds.Max.z : bounds.Min.z});
    boxes.push_back(box.ToRect());
  }
  for (const eng::Ref<eng::RectTransform>& card : _cards) {
    eng::RectTransform* rect = card.Get();
    if (!rect || !rect->GetGameObject().ActiveInHierarchy()) continue;
    ScreenBounds box;
    for (const eng::Vec3& corner : rect->WorldCorners()) box.Add(*camera, corner);
    boxes.push_back(box.ToRect());
  }
  return boxes;
}

}  // namespace mk
