/*
 * Builds collectables from templates in one order: create, attach to the parent, place, SetData,
 * then Activate. The two UI methods share MakeUiPiece and differ in finding the place: one
 * projects a world point through the main camera, the other takes a UI element's position. A null
 * result means no piece was made, and the amount then remains the caller's to deal with.
 */
#include "game/economy/CollectableCreatorUi.h"

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/data/PrefabCreatorScript.h"
#include "game/economy/Collectable.h"
#include "game/economy/CollectableForUi.h"
#include "game/economy/DefaultCollectableUi.h"

namespace mk {
namespace {

// A copy of the template as a child of `parent`, carrying component T; null (logged) otherwise.
template <class T>
T* CreateCarrying(const ObjectTemplateRef& ref, eng::GameObject* parent, const char* what) {
  // The copy is made first and checked afterwards, because a template may yield no object or one
  // without the wanted component.
  eng::GameObject* go = PrefabCreatorScript::Create(ref);
  T* part = go ? go->GetComponent<T>() : nullptr;
  if (!part) {
    eng::Log::Error(std::string("CollectableCreatorUi: template '") + ref.name + "' makes no " + what +
                    "; set managerElements to the collectable templates");
    // A copy without the component is removed at once, or it would stay in the scene with nobody
    // holding it.
    if (go) eng::DestroyImmediate(go);
    return nullptr;
  }
  if (parent) go->GetTransform().SetParent(&parent->GetTransform(), false);
  return part;
}

}  // namespace

Collectable* CollectableCreatorUi::Create3DCollectable(std::shared_ptr<EventData> data,
                                                       eng::Vec3 worldPosition) {
  auto* piece = CreateCarrying<Collectable>(managerElements.baseCollectablePrefab,
                                            managerElements.collectableParent.Get(), "Collectable");
  if (!piece) return nullptr;
  eng::Transform& t = piece->GetTransform();
  // The template's y scale serves as the lift: with scale 1.5, a point at height 2 places the
  // piece at 3.5.
  const float rise = t.LocalScale().y;  // the template's own height above the ground
  // Set after parenting and in world terms, so the parent's own offset does not shift the piece.
  // The quaternion has w first and means no rotation.
  t.SetPositionAndRotation({worldPosition.x, worldPosition.y + rise, worldPosition.z},
                           eng::Quat{1.f, 0.f, 0.f, 0.f});
  piece->SetData(std::move(data));
  piece->Activate();
  return piece;
}

CollectableForUi* CollectableCreatorUi::CreateUiCollectable(std::shared_ptr<EventData> data,
                                                            eng::Vec3 worldPosition) {
  eng::RectTransform* parent = managerElements.collectableUiParent.Get();
  CollectableForUi* piece = MakeUiPiece(data);
  if (!piece) return nullptr;
  const eng::Camera* camera = eng::Camera::Main();
  const eng::Canvas* canvas = parent ? parent->GetCanvas() : nullptr;
  // If the camera, the canvas or the parent is absent, the piece is still made and keeps the
  // position it was created with.
  if (camera && canvas && parent) {
    const eng::Vec3 screen = camera->WorldToScreenPoint(worldPosition);
    const float scale = canvas->ScaleFactor();
    // Screen pixels become canvas units: at scale 2, pixel (600, 400) becomes (300, 200). The w of
    // 1 lets the matrix below apply its translation too.
    const eng::Vec4 onCanvas{screen.x / scale, screen.y / scale, 0.f, 1.f};
    // LocalToCanvas leads from the parent to the canvas, so its inverse turns the canvas point
    // into the parent's local coordinates, which SetLocalPosition needs.
    const eng::Vec4 local = glm::inverse(parent->LocalToCanvas()) * onCanvas;
    piece->GetTransform().SetLocalPosition({local.x, local.y, 0.f});
  }
  piece->SetData(std::move(data));
  piece->Activate(true);
  return piece;
}

CollectableForUi* CollectableCreatorUi::CreateUiCollectableInUi(std::shared_ptr<EventData> data,
                                                                eng::RectTransform* spawnPos) {
  eng::RectTransform* parent = managerElements.collectableUiParent.Get();
  CollectableForUi* piece = MakeUiPiece(data);
  if (!piece) return nullptr;
  // PivotInParent gives the spawn element's pivot in the coordinates of the piece's parent, so the
  // two may sit in different branches. Without either one the piece keeps its created position.
  if (spawnPos && parent) piece->GetTransform().SetLocalPosition(PivotInParent(*spawnPos, *parent));
  piece->SetData(std::move(data));
  piece->Activate(true);
  return piece;
}

CollectableForUi* CollectableCreatorUi::MakeUiPiece(const std::shared_ptr<EventData>& data) {
  // A null record ends here before anything is created, and without a log line.
  if (!data) return nullptr;
  eng::RectTransform* parent = managerElements.collectableUiParent.Get();
  return CreateCarrying<CollectableForUi>(managerElements.baseCollectableUIPrefab,
                                          parent ? &parent->GetGameObject() : nullptr, "CollectableForUi");
}

}  // namespace mk
