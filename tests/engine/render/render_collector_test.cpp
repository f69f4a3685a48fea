#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/RenderCollector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

class CollectorTest : public testing::Test {
 protected:
  void SetUp() override { RenderSettings::Reset(); }

  MeshRenderer* Add(MeshCache::MeshPtr mesh, std::shared_ptr<Material> material, Vec3 position = Vec3(0.f)) {
    GameObject* go = CreateGameObject("r");
    go->GetTransform().SetPosition(position);
    return go->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  }

  RenderFrame& Collect() {
    collector.Collect(frame);
    return frame;
  }

  // Instances of batch `b`, checked to lie inside the instance list.
  std::vector<MeshInstance> InstancesOf(const MeshBatch& b) const {
    EXPECT_LE(b.First + b.Count, frame.Instances.size());
    return {frame.Instances.begin() + b.First, frame.Instances.begin() + b.First + b.Count};
  }

  Engine engine;
  MeshCache meshes;
  RenderCollector collector;
  RenderFrame frame;
};

// Renderers sharing mesh, material and shadow receiving land in one batch, in
// contiguous instance ranges carrying their own matrices; anything else splits.
TEST_F(CollectorTest, GroupsRenderersByMeshMaterialAndReceiving) {
  auto box = meshes.Box();
  auto ball = meshes.Sphere();
  auto grass = Material::Create({0.3f, 0.8f, 0.3f, 1.f}, "grass");
  auto sand = Material::Create({0.9f, 0.8f, 0.5f, 1.f}, "sand");
  for (int i = 0; i < 3; ++i) Add(box, grass, {float(i), 0.f, 0.f});
  Add(box, sand, {0.f, 0.f, 5.f});
  Add(ball, grass, {0.f, 0.f, 6.f});
  Add(box, grass, {0.f, 0.f, 7.f})->ReceiveShadows = false;
  Add(box, grass, {0.f, 0.f, 8.f});  // after the others: joins the first batch again
  Add(nullptr, grass);               // no mesh, nothing drawn

  const RenderFrame& f = Collect();
  ASSERT_EQ(f.Batches.size(), 4u);
  EXPECT_EQ(f.Instances.size(), 7u);
  struct Expect {
    const Mesh* mesh;
    const Material* material;
    bool receive;
    std::uint32_t count;
  };
  const Expect expected[] = {{box.get(), grass.get(), true, 4},
                             {box.get(), sand.get(), true, 1},
                             {ball.get(), grass.get(), true, 1},
                             {box.get(), grass.get(), false, 1}};
  std::uint32_t next = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const MeshBatch& b = f.Batches[i];
    EXPECT_EQ(b.MeshPtr.get(), expected[i].mesh) << i;
    EXPECT_EQ(b.MaterialPtr, expected[i].material) << i;
    EXPECT_EQ(b.ReceiveShadows, expected[i].receive) << i;
    EXPECT_EQ(b.Count, expected[i].count) << i;
    EXPECT_EQ(b.First, next) << "batches follow one another";
    next += b.Count;
  }
  std::vector<float> xs, zs;
  for (const MeshInstance& inst : InstancesOf(f.Batches[0])) {
    xs.push_back(inst.Model[3].x);
    zs.push_back(inst.Model[3].z);
    EXPECT_EQ(inst.Color, grass->BaseColor);
  }
  EXPECT_EQ(xs, (std::vector<float>{0.f, 1.f, 2.f, 0.f}));
  EXPECT_EQ(zs, (std::vector<float>{0.f, 0.f, 0.f, 8.f}));
}

// Only active, enabled, living renderers are collected, and re-enabling brings one back.
TEST_F(CollectorTest, SkipsInactiveDisabledAndDestroyedRenderers) {
  auto mat = Material::Create(Vec4(1.f));
  MeshRenderer* a = Add(meshes.Box(), mat);
  MeshRenderer* b = Add(meshes.Box(), mat);
  MeshRenderer* c = Add(meshes.Box(), mat);
  MeshRenderer* d = Add(meshes.Box(), mat);
  a->GetGameObject().SetActive(false);
  b->SetEnabled(false);
  DestroyImmediate(&c->GetGameObject());
  EXPECT_EQ(Collect().Instances.size(), 1u);
  EXPECT_EQ(frame.Instances[0].Model, d->GetTransform().LocalToWorldMatrix());

  a->GetGameObject().SetActive(true);
  b->SetEnabled(true);
  EXPECT_EQ(Collect().Instances.size(), 3u);
  {
    Engine other;  // a second world's renderers never leak into this one's frames
    Add(meshes.Box(), mat);
    EXPECT_EQ(Collect().Instances.size(), 1u);
  }
  EXPECT_EQ(Collect().Instances.size(), 3u);
}

// Highlighting swaps the renderer to the highlight material (its own, or the
// default glow) and back; tint and the flash property reach the instance.
TEST_F(CollectorTest, HighlightSwapsMaterialAndInstanceCarriesTintAndFlash) {
  auto crate = Material::Create({0.8f, 0.6f, 0.4f, 1.f});
  auto glow = Material::Create({1.f, 1.f, 0.f, 1.f});
  glow->Emission = {0.5f, 0.5f, 0.f};
  MeshRenderer* own = Add(meshes.Box(), crate);
  own->HighlightMaterial = glow;
  MeshRenderer* plain = Add(meshes.Box(), crate);
  plain->Tint = {1.f, 1.f, 1.f, 0.5f};
  crate->SetFloat(Material::kFlashProperty, 3.f);

  Collect();
  ASSERT_EQ(frame.Batches.size(), 1u);
  EXPECT_TRUE(frame.Batches[0].Transparent) << "a half-faded instance makes its batch see-through";
  EXPECT_FLOAT_EQ(frame.Instances[0].Flash, 1.f) << "flash is clamped to 0..1";
  EXPECT_FLOAT_EQ(crate->GetFloat(std::string(Material::kFlashProperty)), 3.f)
      << "the property keeps its value";
  EXPECT_FLOAT_EQ(frame.Instances[1].Color.a, 0.5f);

  own->SetHighlighted(true);
  plain->SetHighlighted(true);
  Collect();
  ASSERT_EQ(frame.Batches.size(), 2u);
  EXPECT_EQ(frame.Batches[0].MaterialPtr, glow.get());
  EXPECT_EQ(frame.Batches[0].Emission, glow->Emission);
  EXPECT_EQ(frame.Batches[1].MaterialPtr, Material::DefaultHighlight().get());

  own->SetHighlighted(false);
  plain->SetHighlighted(false);
  Collect();
  ASSERT_EQ(frame.Batches.size(), 1u);
  EXPECT_EQ(frame.Batches[0].MaterialPtr, crate.get());
}

// Blob shadows: sized from the world bounds, placed on the ground under the
// caster; none for flat, opted-out, buried or too-high casters.
TEST_F(CollectorTest, ShadowBlobsFollowCasterBounds) {
  auto mat = Material::Create(Vec4(1.f));
  MeshRenderer* crate = Add(meshes.Box({1.f, 1.f, 1.f}), mat, {2.f, 0.5f, 3.f});
  crate->GetTransform().SetLocalScale({2.f, 1.f, 2.f});
  Add(meshes.Box(), mat, {-2.f, 1.5f, 0.f});                                         // hovering a metre up
  Add(meshes.Plane({10.f, 10.f}), mat);                                              // flat: no blob
  Add(meshes.Box(), mat, {5.f, 0.5f, 0.f})->CastShadows = false;                     // opted out
  Add(meshes.Box(), mat, {0.f, -2.f, 0.f});                                          // under the ground
  Add(meshes.Box(), mat, {0.f, RenderSettings::Get().ShadowFadeHeight + 1.f, 0.f});  // too high

  const auto& shadows = Collect().Shadows;
  ASSERT_EQ(shadows.size(), 2u);
  EXPECT_EQ(shadows[0].Center, Vec3(2.f, 0.f, 3.f));
  EXPECT_FLOAT_EQ(shadows[0].Height, 0.f);
  EXPECT_NEAR(shadows[0].Radius, 0.75f * std::sqrt(8.f), 1e-4f) << "a 2 x 2 footprint";
  EXPECT_NEAR(shadows[1].Height, 1.f, 1e-5f);
  EXPECT_GT(shadows[0].Radius, shadows[1].Radius);

  RenderSettings::Get().ShadowGroundHeight = 0.5f;  // blobs move up onto the tiles
  Collect();
  ASSERT_EQ(frame.Shadows.size(), 2u);
  EXPECT_EQ(frame.Shadows[0].Center, Vec3(2.f, 0.5f, 3.f));
  EXPECT_NEAR(frame.Shadows[1].Height, 0.5f, 1e-5f);
}

// Cameras come in depth order and the main camera's background clears the
// screen; the first light found lights the frame.
TEST_F(CollectorTest, CamerasByDepthMainBackgroundAndLight) {
  GameObject* overlay = CreateGameObject("overlay");
  overlay->AddComponent<Camera>()->Depth = 5.f;
  overlay->GetComponent<Camera>()->BackgroundColor = {1.f, 0.f, 0.f, 1.f};
  GameObject* main = CreateGameObject("main");
  main->SetTag("MainCamera");
  main->AddComponent<Camera>()->BackgroundColor = {0.f, 1.f, 0.f, 1.f};
  main->GetTransform().SetPosition({0.f, 3.f, 0.f});
  GameObject* sun = CreateGameObject("sun");
  sun->GetTransform().SetEulerAngles({90.f, 0.f, 0.f});
  sun->AddComponent<Light>()->Intensity = 2.f;

  const RenderFrame& f = Collect();
  ASSERT_EQ(f.Cameras.size(), 2u);
  EXPECT_EQ(f.Cameras[0].Position, Vec3(0.f, 3.f, 0.f));
  EXPECT_EQ(f.ClearColor, Vec4(0.f, 1.f, 0.f, 1.f));
  EXPECT_NEAR(f.Light.Direction.y, -1.f, 1e-5f) << "pitched 90 degrees: straight down";
  EXPECT_FLOAT_EQ(f.Light.Intensity, 2.f);
  EXPECT_EQ(f.Light.Ambient, RenderSettings::Get().AmbientColor);
}

// Sprites look themselves up in the atlas; an unknown one draws plain and warns once.
// UI canvases split into world and screen lists, each by sort order.
TEST_F(CollectorTest, SpritesAndCanvasesComeFromTheSources) {
  LogCapture log;
  CreateGameObject("coin")->AddComponent<SpriteRenderer>("Coin");
  CreateGameObject("lost")->AddComponent<SpriteRenderer>("Nope");
  const auto canvas = [](bool world, int order) {
    UiCanvasDraw c;
    c.worldSpace = world;
    c.sortOrder = order;
    return c;
  };
  collector.SetSources({
      .CollectUi =
          [&] {
            return std::vector{canvas(false, 2), canvas(true, 1), canvas(false, -1), canvas(true, 0)};
          },
      .FindSprite = [](std::string_view name) -> std::optional<Vec4> {
        if (name == "Coin") return Vec4(0.25f, 0.f, 0.5f, 0.25f);
        return std::nullopt;
      },
  });
  Collect();
  Collect();
  ASSERT_EQ(frame.Sprites.size(), 2u);
  EXPECT_TRUE(frame.Sprites[0].Textured);
  EXPECT_EQ(frame.Sprites[0].Uv, Vec4(0.25f, 0.f, 0.5f, 0.25f));
  EXPECT_FALSE(frame.Sprites[1].Textured);
  EXPECT_EQ(log.Count("SpriteRenderer: no sprite 'Nope' in the atlas; drawing a plain quad"), 1);

  ASSERT_EQ(frame.ScreenCanvases.size(), 2u);
  ASSERT_EQ(frame.WorldCanvases.size(), 2u);
  EXPECT_EQ(frame.ScreenCanvases[0].sortOrder, -1);
  EXPECT_EQ(frame.ScreenCanvases[1].sortOrder, 2);
  EXPECT_EQ(frame.WorldCanvases[0].sortOrder, 0);
}

TEST(Png, FailureNamesThePath) {
  const std::uint8_t pixel[4] = {1, 2, 3, 255};
  const auto missing = std::filesystem::temp_directory_path() / "no_such_folder_mk" / "shot.png";
  const Result<void> r = SavePng(missing, 1, 1, pixel);
  ASSERT_FALSE(r);
  EXPECT_NE(r.Error().find(missing.string()), std::string::npos) << r.Error();
  EXPECT_FALSE(SavePng(missing, 0, 1, pixel));
}

}  // namespace
}  // namespace eng
