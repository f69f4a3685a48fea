#include "game/scenes/GameScene.h"

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/input/UnitBaseMovement.h"
#include "game/scenes/GameSceneManifest.h"
#include "game/templates/VisualModel.h"

namespace mk {
namespace {

// Above and behind the board's first rows (the board grows along +z), looking down the board.
constexpr eng::Vec3 kCameraOffset{0.f, 30.f, -12.f};
constexpr eng::Vec3 kCameraTarget{0.f, 0.f, 6.5f};
constexpr eng::Vec3 kDragSurface{60.f, 0.05f, 60.f};  // well past what the camera shows

}  // namespace

GameSceneObjects BuildGameScene() {
  GameSceneObjects made;

  made.cameraRig = eng::CreateGameObject("CameraRig");
  eng::GameObject* camera = eng::CreateGameObject("Main Camera", &made.cameraRig->GetTransform());
  camera->SetTag("MainCamera");
  made.camera = camera->AddComponent<eng::Camera>();
  made.camera->FieldOfView = 45.f;
  made.camera->BackgroundColor = {0.62f, 0.84f, 0.95f, 1.f};
  camera->GetTransform().SetLocalPosition(kCameraOffset);
  camera->GetTransform().LookAt(kCameraTarget);

  eng::GameObject* sun = eng::CreateGameObject("Directional Light");
  sun->AddComponent<eng::Light>();
  sun->GetTransform().SetEulerAngles({55.f, -35.f, 0.f});
  eng::RenderSettings::Get().AmbientColor = {0.58f, 0.62f, 0.68f};

  eng::GameObject* ground = eng::CreateGameObject("Ground");
  ground->GetTransform().SetPosition({0.f, -0.01f, 0.f});
  auto* grass = ground->AddComponent<eng::MeshRenderer>();
  grass->MeshData = GameMeshes().Plane({240.f, 240.f});
  grass->SharedMaterial = GamePaint({0.46f, 0.72f, 0.34f});
  grass->CastShadows = false;

  // The grass round the board is drag surface too: a held unit rides ahead
  // of the finger, so reaching the front row needs the finger below the board;
  // released off the board it is refused and glides back.
  eng::GameObject* surface = eng::CreateGameObject("DragSurface");
  surface->SetLayer(UnitBaseMovement::GameLayer(UnitBaseMovement::StopLayer));
  surface->GetTransform().SetPosition({0.f, -0.05f, kCameraTarget.z});
  surface->AddComponent<eng::BoxCollider>(kDragSurface);

  made.grid = eng::CreateGameObject("Grid");

  made.canvas = eng::CreateUiObject("Canvas");
  made.canvas->GetGameObject().AddComponent<eng::Canvas>();

  BuildGameSceneManagers(made);
  return made;
}

}  // namespace mk
