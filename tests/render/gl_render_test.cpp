// Draws small known scenes into an off-screen window and reads pixels back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/DebugPanel.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/gl/GlProgram.h"
#include "engine/platform/gl/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshCache.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSettings.h"

namespace eng {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 96;

// One window and context for the whole run (SDL starts once per process).
struct GlContext {
  SdlPlatform platform;
  std::unique_ptr<GlRenderer> renderer;
  std::string error;
};

GlContext& Context() {
  static GlContext* context = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto* c = new GlContext;
    if (!c->platform.Open({"render_tests", kWidth, kHeight, false}, c->error)) return c;
    c->renderer = std::make_unique<GlRenderer>();
    if (!c->renderer->Init(c->error)) c->renderer.reset();
    return c;
  }();
  return *context;
}

bool Near(glm::u8vec4 pixel, glm::u8vec4 expected, int tolerance = 40) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(int(pixel[i]) - int(expected[i])) > tolerance) return false;
  return true;
}

std::string Show(glm::u8vec4 p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

class GlRenderTest : public testing::Test {
 protected:
  void SetUp() override {
    GlContext& c = Context();
    if (!c.renderer) GTEST_SKIP() << "no OpenGL 3.3 context off-screen: " << c.error;
    renderer = c.renderer.get();
    renderer->SetSources({});
    Screen::SetSize(kWidth, kHeight);
    RenderSettings::Reset();
    GameObject* cam = CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform().SetPosition({0.f, 0.f, -5.f});
    camera = cam->AddComponent<Camera>();
    camera->BackgroundColor = {0.f, 0.f, 1.f, 1.f};
    CreateGameObject("Sun")->AddComponent<Light>()->GetTransform().SetEulerAngles({50.f, -30.f, 0.f});
  }
  void TearDown() override { Screen::Reset(); }

  MeshRenderer* AddMesh(MeshCache::MeshPtr mesh, const Vec4& color, const Vec3& position) {
    GameObject* go = CreateGameObject("mesh");
    go->GetTransform().SetPosition(position);
    return go->AddComponent<MeshRenderer>(std::move(mesh), Material::Create(color));
  }

  PixelImage Draw() {
    renderer->Render(engine);
    return renderer->ReadPixels();
  }

  Engine engine;
  MeshCache meshes;
  GlRenderer* renderer = nullptr;
  Camera* camera = nullptr;
};

// A red box before the camera on blue, a white UI quad in the bottom-left corner;
// the picture also saves as a PNG.
TEST_F(GlRenderTest, DrawsBoxOnBackgroundWithUiOnTop) {
  AddMesh(meshes.Box(), {1.f, 0.f, 0.f, 1.f}, {0.f, 0.f, 0.f});
  UiCanvasDraw canvas;
  UiQuad quad;
  quad.v[0] = {{0.f, 0.f, 0.f}, {0.f, 0.f}, Vec4(1.f)};
  quad.v[1] = {{16.f, 0.f, 0.f}, {1.f, 0.f}, Vec4(1.f)};
  quad.v[2] = {{16.f, 16.f, 0.f}, {1.f, 1.f}, Vec4(1.f)};
  quad.v[3] = {{0.f, 16.f, 0.f}, {0.f, 1.f}, Vec4(1.f)};
  canvas.quads.push_back(quad);
  renderer->SetSources({.CollectUi = [&] { return std::vector<UiCanvasDraw>{canvas}; }});

  const PixelImage image = Draw();
  ASSERT_EQ(image.Width, kWidth);
  ASSERT_EQ(image.Height, kHeight);
  const glm::u8vec4 centre = image.At(kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.r, 150) << Show(centre);
  EXPECT_LT(centre.g, 60) << Show(centre);
  EXPECT_LT(centre.b, 60) << Show(centre);
  EXPECT_TRUE(Near(image.At(kWidth - 3, 3), {0, 0, 255, 255}, 2)) << Show(image.At(kWidth - 3, 3));
  // Rows come top first: the quad at the bottom of the screen is at the end.
  EXPECT_TRUE(Near(image.At(4, kHeight - 4), {255, 255, 255, 255}, 2)) << Show(image.At(4, kHeight - 4));
  EXPECT_TRUE(Near(image.At(4, 4), {0, 0, 255, 255}, 2));

  const auto path = std::filesystem::temp_directory_path() / "mergekeep_render_test.png";
  ASSERT_TRUE(SavePng(path, image)) << path;
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  std::filesystem::remove(path);
}

// However many frames are asked for, the GPU is never more than two behind.
TEST_F(GlRenderTest, KeepsAtMostTwoFramesInFlight) {
  AddMesh(meshes.Sphere(), {1.f, 0.f, 0.f, 1.f}, {0.f, 0.f, 0.f});
  for (int i = 0; i < 20; ++i) {
    renderer->Render(engine);
    EXPECT_LE(renderer->FramesInFlight(), 2u) << "frame " << i;
  }
  EXPECT_GE(renderer->FramesInFlight(), 1u) << "each frame ends with a fence";
}

// A quad facing the camera shows; turned away it is culled, as Mesh.h's winding says.
TEST_F(GlRenderTest, CullsFacesTurnedAway) {
  struct Case {
    float yaw;
    bool visible;
  };
  for (const Case c : {Case{0.f, true}, Case{180.f, false}}) {
    MeshRenderer* r = AddMesh(meshes.Quad({3.f, 3.f}), {0.f, 1.f, 0.f, 1.f}, {0.f, 0.f, 0.f});
    r->GetTransform().SetEulerAngles({0.f, c.yaw, 0.f});
    const glm::u8vec4 centre = Draw().At(kWidth / 2, kHeight / 2);
    EXPECT_EQ(centre.g > 100 && centre.b < 100, c.visible) << "yaw " << c.yaw << " " << Show(centre);
    DestroyImmediate(&r->GetGameObject());
  }
}

// The flash property whitens a mesh; a caster darkens the ground below it.
TEST_F(GlRenderTest, FlashWhitensAndBlobShadowDarkensGround) {
  camera->GetTransform().SetPosition({0.f, 6.f, -0.01f});
  camera->GetTransform().LookAt({0.f, 0.f, 0.f});
  AddMesh(meshes.Plane({40.f, 40.f}), {0.6f, 0.6f, 0.6f, 1.f}, {0.f, 0.f, 0.f})->CastShadows = false;
  MeshRenderer* crate = AddMesh(meshes.Box({0.6f, 0.6f, 0.6f}), {0.2f, 0.2f, 0.8f, 1.f}, {-1.f, 0.3f, 0.f});
  MeshRenderer* flashed = AddMesh(meshes.Box({0.6f, 0.6f, 0.6f}), {0.8f, 0.1f, 0.1f, 1.f}, {1.f, 0.3f, 0.f});
  flashed->SharedMaterial->SetFloat(Material::kFlashProperty, 1.f);

  const PixelImage image = Draw();
  const auto project = [&](const Vec3& world) {
    const Vec3 s = camera->WorldToScreenPoint(world);
    return image.At(int(s.x), kHeight - 1 - int(s.y));
  };
  const glm::u8vec4 white = project(flashed->GetTransform().Position() + Vec3(0.f, 0.3f, 0.f));
  EXPECT_TRUE(Near(white, {255, 255, 255, 255}, 8)) << Show(white);
  // Just outside the crate's footprint, inside its blob, against open ground.
  const glm::u8vec4 shaded = project({-1.f, 0.f, 0.38f});
  const glm::u8vec4 open = project({0.f, 0.f, 2.2f});
  EXPECT_LT(shaded.g + 20, open.g) << "under the crate " << Show(shaded) << ", open ground " << Show(open);
  (void)crate;
}

// Sprite and font slots sample the sources' textures, re-uploaded when the version moves.
TEST_F(GlRenderTest, UiSlotsSampleTheirTexturesAndFollowVersions) {
  std::uint8_t sprite[4] = {255, 0, 0, 255};
  std::uint8_t coverage[1] = {0};
  std::uint32_t version = 1;
  UiCanvasDraw canvas;
  const auto square = [](float x, TextureSlot slot) {
    UiQuad q;
    q.texture = slot;
    q.v[0] = {{x, 0.f, 0.f}, {0.f, 0.f}, Vec4(1.f)};
    q.v[1] = {{x + 20.f, 0.f, 0.f}, {1.f, 0.f}, Vec4(1.f)};
    q.v[2] = {{x + 20.f, 20.f, 0.f}, {1.f, 1.f}, Vec4(1.f)};
    q.v[3] = {{x, 20.f, 0.f}, {0.f, 1.f}, Vec4(1.f)};
    return q;
  };
  canvas.quads = {square(0.f, TextureSlot::Sprites), square(30.f, TextureSlot::Font)};
  renderer->SetSources({
      .CollectUi = [&] { return std::vector<UiCanvasDraw>{canvas}; },
      .SpriteTexture =
          [&] {
            return TextureView{sprite, 1, 1, 4, version};
          },
      .FontTexture =
          [&] {
            return TextureView{coverage, 1, 1, 1, version};
          },
  });
  const int row = kHeight - 10;

  PixelImage image = Draw();
  EXPECT_TRUE(Near(image.At(10, row), {255, 0, 0, 255}, 2)) << Show(image.At(10, row));
  EXPECT_TRUE(Near(image.At(40, row), {0, 0, 255, 255}, 2)) << "no coverage shows the background";

  sprite[0] = 0;
  sprite[1] = 255;
  coverage[0] = 255;
  image = Draw();
  EXPECT_TRUE(Near(image.At(10, row), {255, 0, 0, 255}, 2)) << "same version: no upload";
  ++version;
  image = Draw();
  EXPECT_TRUE(Near(image.At(10, row), {0, 255, 0, 255}, 2)) << Show(image.At(10, row));
  EXPECT_TRUE(Near(image.At(40, row), {255, 255, 255, 255}, 2)) << Show(image.At(40, row));
}

// A shader that does not compile is refused, and the driver's log reaches our log.
TEST_F(GlRenderTest, ShaderErrorsAreLoggedWithTheDriverText) {
  LogCapture log;
  std::string error;
  const GLuint program =
      gl::BuildProgram("broken", "#version 330 core\nvoid main() { gl_Position = nope; }\n",
                       "#version 330 core\nvoid main() {}\n", error);
  EXPECT_EQ(program, 0u);
  EXPECT_NE(error.find("broken vertex shader did not compile: "), std::string::npos) << error;
  EXPECT_NE(error.find("nope"), std::string::npos) << "the driver names the culprit: " << error;
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, error);
}

// The debug panel bakes its fonts on its first frame; the packer behind the
// font atlas once divided by zero there and took the windowed game down.
TEST_F(GlRenderTest, TheDebugPanelBakesItsFontsAndDraws) {
  DebugPanel panel;
  GlContext& c = Context();
  ASSERT_TRUE(panel.Init(c.platform.Window(), c.platform.GlContext()));
  panel.Draw();
  panel.Draw();
  panel.Shutdown();
}

}  // namespace
}  // namespace eng
