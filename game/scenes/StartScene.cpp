#include "game/scenes/StartScene.h"

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level/StartSceneManager.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/UiBuild.h"

namespace mk {
namespace {

constexpr eng::Vec4 kSky{0.62f, 0.84f, 0.95f, 1.f};
constexpr eng::Vec4 kGrass{0.46f, 0.72f, 0.34f, 1.f};
constexpr eng::Vec4 kGrassDark{0.36f, 0.6f, 0.27f, 1.f};
constexpr eng::Vec4 kCream{1.f, 0.97f, 0.88f, 1.f};
constexpr eng::Vec4 kInk{0.25f, 0.18f, 0.12f, 1.f};
constexpr eng::Vec4 kTrack{0.3f, 0.22f, 0.14f, 0.85f};
constexpr eng::Vec4 kFill{1.f, 0.8f, 0.22f, 1.f};

// A rect of `size` reference pixels whose centre sits at `anchor` of its parent, moved by `offset`.
eng::RectTransform* Centred(const char* name, eng::RectTransform* parent, eng::Vec2 anchor, eng::Vec2 offset,
                            eng::Vec2 size) {
  return uibuild::Placed(name, parent, anchor, {0.5f, 0.5f}, offset, size);
}

// A rect covering the part of its parent between the anchors.
eng::RectTransform* Band(const char* name, eng::RectTransform* parent, eng::Vec2 min, eng::Vec2 max) {
  eng::RectTransform* r = uibuild::Stretch(name, parent);
  r->SetAnchors(min, max);
  return r;
}

eng::Image* Paint(eng::RectTransform* r, const char* sprite, eng::Vec4 colour, bool sliced) {
  eng::Image* image = uibuild::Paint(r, sprite, colour);
  image->Type = sliced ? eng::ImageType::Sliced : eng::ImageType::Simple;
  return image;
}

eng::Text* Label(eng::RectTransform* r, std::string text, float size, eng::Vec4 colour) {
  eng::Text* label = uibuild::Label(r, colour, size);
  label->Value = std::move(text);
  return label;
}

}  // namespace

void BuildStartScene() {
  eng::GameObject* camera = eng::CreateGameObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<eng::Camera>()->BackgroundColor = kSky;

  // Laid out on the 1080 x 1920 reference; at 540 x 960 every size halves.
  eng::RectTransform* root = eng::CreateUiObject("Canvas");
  root->GetGameObject().AddComponent<eng::Canvas>();

  // Sky above, a field below with a darker hill line where they meet.
  Paint(Band("Sky", root, {0.f, 0.45f}, {1.f, 1.f}), "", kSky, false);
  Paint(Centred("Sun", root, {0.8f, 0.86f}, {0, 0}, {260, 260}), "Circle", {1.f, 0.93f, 0.55f, 1.f}, false);
  Paint(Centred("Hill", root, {0.25f, 0.45f}, {0, 0}, {1400, 420}), "Circle", kGrassDark, false);
  Paint(Centred("HillRight", root, {0.9f, 0.45f}, {0, -40}, {1100, 300}), "Circle", kGrass, false);
  Paint(Band("Field", root, {0.f, 0.f}, {1.f, 0.45f}), "", kGrass, false);

  eng::RectTransform* plate = Centred("TitlePlate", root, {0.5f, 0.64f}, {0, 0}, {920, 300});
  Paint(plate, "RoundedPanel", kCream, true);
  Label(Band("Title", plate, {0.f, 0.f}, {1.f, 1.f}), "Mergekeep", 150, kInk);

  // The loading bar: a rounded track whose fill grows with the load; not for dragging.
  eng::RectTransform* track = Centred("LoadBar", root, {0.5f, 0.2f}, {0, 0}, {820, 84});
  Paint(track, "Bar", kTrack, true);
  eng::RectTransform* fillArea = Band("FillArea", track, {0.f, 0.f}, {1.f, 1.f});
  fillArea->SetSizeDelta({-16, -16});
  eng::RectTransform* fill = Band("Fill", fillArea, {0.f, 0.f}, {1.f, 1.f});
  Paint(fill, "Bar", kFill, true);
  auto* slider = track->GetGameObject().AddComponent<eng::Slider>();
  slider->Interactable = false;
  slider->FillRect = fill;
  slider->SetRange(0.f, 1.f);
  slider->SetValueWithoutNotify(0.f);
  eng::Text* percent =
      Label(Centred("LoadBarText", root, {0.5f, 0.2f}, {0, 110}, {500, 110}), "%0", 80, kCream);

  auto* manager = eng::CreateGameObject("StartSceneManager")->AddComponent<StartSceneManager>();
  manager->loadBar = slider;
  manager->loadBarText = percent;
  manager->loadSceneId = kGameSceneIndex;
}

}  // namespace mk
