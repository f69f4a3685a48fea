#include "engine/platform/gl/GlRenderer.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/core/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/gl/GlFrameFences.h"
#include "engine/platform/gl/GlMeshes.h"
#include "engine/platform/gl/GlProgram.h"
#include "engine/platform/gl/GlShaders.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/UnlitGeometry.h"

namespace eng {
namespace {

// A GL texture with the version and size of its last upload, which SyncTexture compares to decide
// whether to upload again.
struct Texture {
  GLuint id = 0;
  std::uint32_t version = 0;
  int width = 0;
  int height = 0;
  bool placeholder = true;  // the 1 x 1 white stand-in
};

// With a buffer bound to GL_ARRAY_BUFFER, GL reads the pointer argument of an attribute as a byte
// offset into that buffer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void UploadWhite(Texture& t) {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glBindTexture(GL_TEXTURE_2D, t.id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  t.width = t.height = 1;
  t.version = 0;
  t.placeholder = true;
}

}  // namespace

struct GlRenderer::Impl {
  RenderCollector collector;
  RenderFrame frame;
  GLuint meshProgram = 0;
  GLuint unlitProgram = 0;
  GLuint instanceBuffer = 0;
  GLuint unlitVao = 0;
  GLuint unlitBuffer = 0;
  Texture sprites;
  Texture font;
  gl::GlMeshes meshes;
  // Room for two frames on their way through the GPU.
  gl::GlFrameFences fences{2};
  // Refilled for one unlit draw after another; clear keeps the capacity, so later frames seldom
  // allocate.
  std::vector<UnlitVertex> scratch;
  std::size_t drawCalls = 0;
  int width = 1;
  int height = 1;
  std::int64_t frames = 0;

  // Init fills these two structs by position, so a new or moved member must be matched in the
  // lists there.
  struct {
    GLint viewProjection, lightDirection, lightColor, ambient, emission;
  } mesh{};
  struct {
    GLint transform, sprites, font;
  } unlit{};

  void Free();
  void SyncTexture(Texture& t, const std::function<TextureView()>& source, const char* what);
  void DrawBatches(const RenderFrame& f, const CameraView& cam, int pass);
  void DrawUnlit(const std::vector<UnlitVertex>& vertices, const Mat4& transform);
  void DrawCamera(const RenderFrame& f, const CameraView& cam);
};

// Runs at the start of Init, after a failed Init and on destruction. The ids are zeroed at the
// end, so a second call deletes nothing twice.
void GlRenderer::Impl::Free() {
  fences.Clear();
  meshes.Clear();
  if (meshProgram) glDeleteProgram(meshProgram);
  if (unlitProgram) glDeleteProgram(unlitProgram);
  if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
  if (unlitBuffer) glDeleteBuffers(1, &unlitBuffer);
  if (unlitVao) glDeleteVertexArrays(1, &unlitVao);
  if (sprites.id) glDeleteTextures(1, &sprites.id);
  if (font.id) glDeleteTextures(1, &font.id);
  meshProgram = unlitProgram = instanceBuffer = unlitBuffer = unlitVao = 0;
  sprites = font = {};
}

GlRenderer::GlRenderer() : _impl(std::make_unique<Impl>()) {}

GlRenderer::~GlRenderer() { _impl->Free(); }

// Init frees both programs when either fails to build, so a failed Init leaves this false and Draw
// returns at once.
bool GlRenderer::Ready() const { return _impl->meshProgram && _impl->unlitProgram; }

void GlRenderer::SetSources(RenderSources sources) { _impl->collector.SetSources(std::move(sources)); }

const RenderFrame& GlRenderer::LastFrame() const { return _impl->frame; }

std::size_t GlRenderer::DrawCalls() const { return _impl->drawCalls; }

std::size_t GlRenderer::FramesInFlight() const { return _impl->fences.InFlight(); }

void GlRenderer::Finish() const { glFinish(); }

bool GlRenderer::Init(std::string& error) {
  Impl& m = *_impl;
  m.Free();
  if (error = gl::ContextProblem(); !error.empty()) return false;
  m.meshProgram = gl::BuildProgram("mesh", gl::kMeshVertex, gl::kMeshFragment, error);
  m.unlitProgram = gl::BuildProgram("unlit", gl::kUnlitVertex, gl::kUnlitFragment, error);
  if (!m.meshProgram || !m.unlitProgram) {
    m.Free();
    return false;
  }
  // Locations belong to a linked program, so they are looked up anew after each successful build.
  m.mesh = {gl::Uniform(m.meshProgram, "uViewProjection"), gl::Uniform(m.meshProgram, "uLightDirection"),
            gl::Uniform(m.meshProgram, "uLightColor"), gl::Uniform(m.meshProgram, "uAmbient"),
            gl::Uniform(m.meshProgram, "uEmission")};
  m.unlit = {gl::Uniform(m.unlitProgram, "uTransform"), gl::Uniform(m.unlitProgram, "uSprites"),
             gl::Uniform(m.unlitProgram, "uFont")};

  glGenBuffers(1, &m.instanceBuffer);
  glGenVertexArrays(1, &m.unlitVao);
  glGenBuffers(1, &m.unlitBuffer);
  // The vertex array records the buffer bound at each glVertexAttribPointer call. With unlitBuffer
  // bound first, DrawUnlit later needs just this array and fresh data.
  glBindVertexArray(m.unlitVao);
  glBindBuffer(GL_ARRAY_BUFFER, m.unlitBuffer);
  constexpr GLsizei stride = sizeof(UnlitVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UnlitVertex, Position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UnlitVertex, Uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UnlitVertex, Color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UnlitVertex, Mode)));
  glBindVertexArray(0);

  for (Texture* t : {&m.sprites, &m.font}) {
    glGenTextures(1, &t->id);
    glBindTexture(GL_TEXTURE_2D, t->id);
    // There are no mipmaps, and GL's default minifying filter needs them; without this line the
    // texture would be incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    UploadWhite(*t);
  }
  gl::CheckErrors("GlRenderer::Init");
  return true;
}

void GlRenderer::Impl::SyncTexture(Texture& t, const std::function<TextureView()>& source, const char* what) {
  const TextureView view = source ? source() : TextureView{};
  if (!view.Pixels || view.Width < 1 || view.Height < 1) {
    if (!t.placeholder) UploadWhite(t);
    return;
  }
  if (!t.placeholder && t.version == view.Version && t.width == view.Width && t.height == view.Height) return;
  if (view.Channels != 1 && view.Channels != 4) {
    Log::Error(std::string("GlRenderer: the ") + what + " texture has " + std::to_string(view.Channels) +
               " channels; only 1 or 4 can be drawn");
    return;
  }
  glBindTexture(GL_TEXTURE_2D, t.id);
  // Rows are tightly packed. A one-channel picture 5 pixels wide has 5-byte rows, but under GL's
  // default alignment of 4 they would be read 8 bytes apart and the picture would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (view.Channels == 4)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, view.Width, view.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 view.Pixels);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, view.Width, view.Height, 0, GL_RED, GL_UNSIGNED_BYTE, view.Pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  t.version = view.Version;
  t.width = view.Width;
  t.height = view.Height;
  t.placeholder = false;
}

void GlRenderer::Render(Engine&) {
  Impl& m = *_impl;
  // The frame is kept in Impl so that LastFrame can show it afterwards; a frame given straight to
  // Draw does not replace it.
  m.collector.Collect(m.frame);
  Draw(m.frame);
}

// pass 0: opaque shadow receivers; 1: opaque others (over the blobs); 2: see-through batches.
void GlRenderer::Impl::DrawBatches(const RenderFrame& f, const CameraView& cam, int pass) {
  glUseProgram(meshProgram);
  glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, glm::value_ptr(cam.ViewProjection));
  glUniform3fv(mesh.lightDirection, 1, glm::value_ptr(f.Light.Direction));
  const Vec3 light = f.Light.Color * f.Light.Intensity;
  glUniform3fv(mesh.lightColor, 1, glm::value_ptr(light));
  glUniform3fv(mesh.ambient, 1, glm::value_ptr(f.Light.Ambient));
  for (const MeshBatch& b : f.Batches) {
    // Transparency is tested first, so a see-through batch goes to pass 2 even if it receives
    // shadows.
    const int batchPass = b.Transparent ? 2 : (b.ReceiveShadows ? 0 : 1);
    if (batchPass != pass || b.Count == 0 || !b.MeshPtr || b.MeshPtr->Indices.empty()) continue;
    const gl::GpuMesh& gpu = meshes.Get(b.MeshPtr);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // The batch's instances start at First in the shared buffer, so the attribute pointers are
    // moved there for each batch. With First = 10, model column 2 starts at 10 *
    // sizeof(MeshInstance), plus the offset of Model, plus 2 * sizeof(Vec4).
    const std::size_t base = static_cast<std::size_t>(b.First) * sizeof(MeshInstance);
    constexpr GLsizei stride = sizeof(MeshInstance);
    for (GLuint col = 0; col < 4; ++col) {
      glEnableVertexAttribArray(2 + col);
      glVertexAttribPointer(2 + col, 4, GL_FLOAT, GL_FALSE, stride,
                            Offset(base + offsetof(MeshInstance, Model) + col * sizeof(Vec4)));
      // A divisor of 1 steps the attribute once per instance; with 0 it would step per vertex.
      glVertexAttribDivisor(2 + col, 1);
    }
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, Color)));
    glVertexAttribDivisor(6, 1);
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, Flash)));
    glVertexAttribDivisor(7, 1);
    // Emission is a uniform, so it is shared by the whole batch, while colour and flash vary per
    // instance.
    glUniform3fv(mesh.emission, 1, glm::value_ptr(b.Emission));
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(b.Count));
    ++drawCalls;
  }
  // The index buffer binding is stored in the vertex array, so unbinding keeps later code from
  // changing this mesh's.
  glBindVertexArray(0);
}

// Sends one triangle list through the unlit program; transform takes its positions to clip space.
// An empty list costs no draw call.
void GlRenderer::Impl::DrawUnlit(const std::vector<UnlitVertex>& vertices, const Mat4& transform) {
  if (vertices.empty()) return;
  glUseProgram(unlitProgram);
  glUniformMatrix4fv(unlit.transform, 1, GL_FALSE, glm::value_ptr(transform));
  glBindVertexArray(unlitVao);
  glBindBuffer(GL_ARRAY_BUFFER, unlitBuffer);
  // glBufferData copies the vertices and replaces the whole store, so the caller may refill the
  // vector at once and earlier draws of the same frame keep their own data.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UnlitVertex)),
               vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glBindVertexArray(0);
  ++drawCalls;
}

// Draws one camera's view in the order shadow receivers, blobs, other opaque meshes, see-through
// meshes, then sprites, lines, dots and world canvases. It relies on Draw having filled the
// instance buffer and set the depth and blend functions.
void GlRenderer::Impl::DrawCamera(const RenderFrame& f, const CameraView& cam) {
  const RenderSettings& settings = RenderSettings::Get();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);  // Mesh.h's winding is counter-clockwise from the front
  DrawBatches(f, cam, 0);

  // Blobs darken what is already drawn, but never hide what comes after.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Depth is still tested, so nearer meshes hide the blobs, but it is not written.
  glDepthMask(GL_FALSE);
  scratch.clear();
  AppendShadows(f.Shadows, settings.ShadowStrength, settings.ShadowFadeHeight, scratch);
  DrawUnlit(scratch, cam.ViewProjection);

  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // Opaque meshes that do not receive shadows come after the blobs and so are not darkened by
  // them.
  glDepthMask(GL_TRUE);
  DrawBatches(f, cam, 1);

  glEnable(GL_BLEND);
  // See-through surfaces are tested against the opaque depth but write none, so they do not cut
  // holes in what is blended after them.
  glDepthMask(GL_FALSE);
  DrawBatches(f, cam, 2);
  glDisable(GL_CULL_FACE);
  // These three share one draw call, and its triangles blend in the order they are appended:
  // sprites, lines, dots.
  scratch.clear();
  AppendSprites(f.Sprites, cam, scratch);
  AppendLines(f, cam, scratch);
  AppendDots(f.Dots, cam, scratch);
  DrawUnlit(scratch, cam.ViewProjection);
  // Canvas vertices are in the canvas's own space, so each needs its own matrix and therefore its
  // own draw.
  for (const UiCanvasDraw& canvas : f.WorldCanvases) {
    scratch.clear();
    AppendCanvas(canvas, scratch);
    DrawUnlit(scratch, cam.ViewProjection * canvas.toWorld);
  }
  // The depth mask also governs glClear; left off, the depth clear before the next camera would do
  // nothing.
  glDepthMask(GL_TRUE);
}

void GlRenderer::Draw(const RenderFrame& f) {
  Impl& m = *_impl;
  if (!Ready()) return;
  // Pairs with AfterFrame at the end, so nothing between the two may return early.
  m.fences.BeforeFrame();
  m.drawCalls = 0;
  // At least one pixel each way, so the projection below never divides by zero. ReadPixels uses
  // the same size.
  m.width = std::max(1, f.Width);
  m.height = std::max(1, f.Height);
  m.SyncTexture(m.sprites, m.collector.Sources().SpriteTexture, "sprite");
  m.SyncTexture(m.font, m.collector.Sources().FontTexture, "font");

  glViewport(0, 0, m.width, m.height);
  // A scissor box left on by other drawing would clip the clear as well.
  glDisable(GL_SCISSOR_TEST);
  gl::SetMultisample(AppSettings::Get().AntiAliasing > 1);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  glDepthFunc(GL_LEQUAL);
  // Alpha has its own source factor of ONE. Half-transparent paint over an opaque pixel then gives
  // 0.5 + 1 * 0.5 = 1, where SRC_ALPHA would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_TRUE);
  glClearColor(f.ClearColor.r, f.ClearColor.g, f.ClearColor.b, f.ClearColor.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // glUniform1i writes to the program in use, so the unlit program must be current before its
  // samplers are pointed at units 0 and 1.
  glUseProgram(m.unlitProgram);
  glUniform1i(m.unlit.sprites, 0);
  glUniform1i(m.unlit.font, 1);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m.sprites.id);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, m.font.id);
  glActiveTexture(GL_TEXTURE0);

  glBindBuffer(GL_ARRAY_BUFFER, m.instanceBuffer);
  // One upload serves all cameras and passes; DrawBatches then picks out ranges by offset.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(f.Instances.size() * sizeof(MeshInstance)),
               f.Instances.empty() ? nullptr : f.Instances.data(), GL_STREAM_DRAW);

  bool first = true;
  for (const CameraView& cam : f.Cameras) {
    if (!first) glClear(GL_DEPTH_BUFFER_BIT);  // later cameras draw over earlier ones
    first = false;
    m.DrawCamera(f, cam);
  }

  // Screen canvases: pixels from the bottom-left, over everything.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Maps pixels to clip space: on a width of 1280, x = 0 goes to -1, 640 to 0 and 1280 to 1.
  const Mat4 pixels =
      glm::orthoLH_NO(0.f, static_cast<float>(m.width), 0.f, static_cast<float>(m.height), -1.f, 1.f);
  for (const UiCanvasDraw& canvas : f.ScreenCanvases) {
    m.scratch.clear();
    AppendCanvas(canvas, m.scratch);
    m.DrawUnlit(m.scratch, pixels);
  }
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);

  // Purging waits for every 120th drawn frame instead of running on each one.
  if (++m.frames % 120 == 0) m.meshes.Purge();
  m.fences.AfterFrame();
  gl::CheckErrors("GlRenderer::Draw");
}

// Reads back at the size of the last Draw, or 1 x 1 if there was none.
PixelImage GlRenderer::ReadPixels() const {
  const Impl& m = *_impl;
  PixelImage image;
  image.Width = m.width;
  image.Height = m.height;
  const std::size_t row = static_cast<std::size_t>(m.width) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(m.height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, m.width, m.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.Rgba.resize(bottomUp.size());
  // GL returns the bottom row first, so rows are swapped end for end: with a height of 3, output
  // row 0 comes from row 2.
  for (int y = 0; y < m.height; ++y)
    std::memcpy(&image.Rgba[static_cast<std::size_t>(y) * row],
                &bottomUp[static_cast<std::size_t>(m.height - 1 - y) * row], row);
  return image;
}

}  // namespace eng
