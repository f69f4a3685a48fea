/*
 * Draws the debug window and the on-screen labels with ImGui in an SDL window. Init must succeed
 * first; until then ProcessEvent and Draw return at once. ProcessEvent tells the caller whether
 * the panel kept an event from the game. Draw measures the window, bakes missing font sizes,
 * builds and renders the UI, then empties the labels. Labels are measured in drawable pixels but
 * ImGui in window points, and _pixelScale converts between them.
 */
#include "engine/platform/DebugPanel.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/debug/DebugOptions.h"
#include "engine/debug/DebugPanelState.h"
#include "engine/debug/ImmediateLabels.h"

namespace eng {
namespace {

// Every new size rebuilds the atlas; past this many the nearest baked one scales.
constexpr std::size_t kMaxBakedSizes = 12;
constexpr int kMinFontPixels = 6;
constexpr int kMaxFontPixels = 160;
// Floor for the panel's text: 720 drawable rows would give 14 and are lifted to 15, while 1080
// give 21.
constexpr int kMinPanelPixels = 15;

ImU32 ToImColor(const Vec4& c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f),
                                               std::clamp(c.b, 0.f, 1.f), std::clamp(c.a, 0.f, 1.f)));
}

bool IsPointerEvent(Uint32 type) {
  return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
         type == SDL_MOUSEWHEEL;
}

bool IsKeyEvent(Uint32 type) { return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT; }

}  // namespace

DebugPanel::DebugPanel()
    : DebugPanel(DebugOptions::Shared(), DebugPanelState::Shared(), ImmediateLabels::Shared()) {}

DebugPanel::DebugPanel(DebugOptions& options, DebugPanelState& state, ImmediateLabels& labels)
    : _options(options), _state(state), _labels(labels) {}

DebugPanel::~DebugPanel() { Shutdown(); }

bool DebugPanel::Init(SDL_Window* window, void* glContext) {
  if (_initialised) {
    Log::Warning("DebugPanel::Init: already started; keeping the first window");
    return true;
  }
  if (!window || !glContext) {
    Log::Error("DebugPanel::Init: needs the open window and its GL context");
    return false;
  }
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini left in the working folder
  // Added first, so it is Fonts[0], the font DrawLabels falls back on when no size has been baked.
  io.Fonts->AddFontDefault();
  _hasTtf = std::filesystem::exists(kFontPath);
  if (!_hasTtf)
    Log::Warning(std::string("DebugPanel: no ") + kFontPath + "; labels use ImGui's own font scaled");
  if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
    Log::Error("DebugPanel::Init: ImGui could not start on this window");
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    return false;
  }
  _window = window;
  _initialised = true;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  // Gives the labels a real screen size before the first Draw.
  _labels.SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
  return true;
}

// Undoes Init in reverse. The GL context must still be alive, as the renderer backend frees its GL
// objects here.
void DebugPanel::Shutdown() {
  if (!_initialised) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  // The context's atlas owned these fonts, so the pointers are dead once it is destroyed.
  _fonts.clear();
  _window = nullptr;
  _initialised = false;
}

bool DebugPanel::ProcessEvent(const SDL_Event& event) {
  if (!_initialised) return false;
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) {
    // Holding F1 toggles once; the repeats are still kept from the game.
    if (!event.key.repeat) _state.Toggle();
    return true;
  }
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  // A release always reaches the game, so a press it saw never stays held.
  if (event.type == SDL_MOUSEBUTTONUP) return false;
  // ImGui works out its capture flags in NewFrame, so the answer reflects the last frame drawn.
  if (IsPointerEvent(event.type)) return io.WantCaptureMouse;
  if (IsKeyEvent(event.type)) return io.WantCaptureKeyboard;
  return false;
}

ImFont* DebugPanel::FontFor(int pixels) const {
  if (_fonts.empty()) return nullptr;
  auto it = _fonts.lower_bound(pixels);
  if (it == _fonts.end()) return std::prev(it)->second;
  // The iterator is at the first size not below the request; step back if the one before is
  // nearer. With 16 and 24 baked, 19 gets 16, while 20 is a tie and gets 24.
  if (it != _fonts.begin() && pixels - std::prev(it)->first < it->first - pixels) --it;
  return it->second;
}

void DebugPanel::BakeFonts(int panelSize) {
  if (!_hasTtf) return;
  // The panel's size goes first, so this frame's labels cannot take the last free slot from it.
  std::vector<int> wanted{panelSize};
  for (const ImmediateLabel& label : _labels.Labels()) wanted.push_back(label.FontSize);
  ImGuiIO& io = ImGui::GetIO();
  bool added = false;
  for (int size : wanted) {
    size = std::clamp(size, kMinFontPixels, kMaxFontPixels);
    if (_fonts.contains(size) || _fonts.size() >= kMaxBakedSizes) continue;
    // Baked in window points so one texel lands on one pixel.
    ImFont* font = io.Fonts->AddFontFromFileTTF(kFontPath, static_cast<float>(size) / _pixelScale);
    if (!font) {
      Log::Error(std::string("DebugPanel: cannot read ") + kFontPath + "; labels use ImGui's own font");
      // Stops later frames from trying the file again and logging the same error.
      _hasTtf = false;
      return;
    }
    _fonts.emplace(size, font);
    added = true;
  }
  if (added) {
    // New fonts change the atlas in memory only; the texture on the GPU must be rebuilt before
    // they can be drawn.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
}

void DebugPanel::Draw() {
  if (!_initialised) return;
  int pixelsW = 0, pixelsH = 0, pointsW = 0, pointsH = 0;
  SDL_GL_GetDrawableSize(_window, &pixelsW, &pixelsH);
  SDL_GetWindowSize(_window, &pointsW, &pointsH);
  // Drawable pixels per window point, 2 when 1440 rows of pixels show 720 points. A window with no
  // height gets 1, which avoids dividing by zero here and in later conversions.
  _pixelScale = pointsH > 0 && pixelsH > 0 ? static_cast<float>(pixelsH) / static_cast<float>(pointsH) : 1.f;
  _labels.SetScreenSize({static_cast<float>(pixelsW), static_cast<float>(pixelsH)});
  // The panel's text as large as the frame-rate readout, so it reads on a tall screen.
  const int panelSize = std::max(kMinPanelPixels, pixelsH * 2 / 100);
  // Must come before NewFrame, as ImGui locks the font atlas while a frame is being built. It also
  // relies on the _pixelScale just set.
  BakeFonts(panelSize);

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  if (_state.Visible()) {
    ImFont* font = FontFor(panelSize);
    if (font) ImGui::PushFont(font);
    DrawWindow();
    if (font) ImGui::PopFont();
  }
  DrawLabels();
  ImGui::Render();
  glViewport(0, 0, pixelsW, pixelsH);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // A label lasts one frame; to stay on screen it must be added again before the next Draw.
  _labels.Clear();
}

void DebugPanel::DrawWindow() {
  bool open = true;
  ImGui::SetNextWindowPos(ImVec2(8.f, 48.f), ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Debug", &open, ImGuiWindowFlags_AlwaysAutoResize)) {
    // A copy, so the container pointer below stays valid even if an action changes the registered
    // options.
    const std::vector<DebugOption> options = _options.Options();
    if (options.empty()) ImGui::TextDisabled("No debug options registered");
    const std::string* container = nullptr;
    for (std::size_t i = 0; i < options.size(); ++i) {
      // A heading appears wherever the container differs from the previous option's, so a
      // container whose options are not adjacent gets its heading more than once.
      if (!container || *container != options[i].Container) {
        container = &options[i].Container;
        if (!container->empty()) ImGui::TextDisabled("%s", container->c_str());
      }
      // ImGui tells buttons apart by label; the index keeps options with the same name separate.
      ImGui::PushID(static_cast<int>(i));
      const bool clicked = ImGui::Button(options[i].Name.c_str());
      ImGui::PopID();
      // One action a frame: it may change the list under us.
      if (clicked) {
        // The options after the clicked one are not drawn this frame and return on the next.
        _options.InvokeAt(i);
        break;
      }
    }
    for (const std::string& line : _state.Messages())
      ImGui::TextColored(ImVec4(1.f, 0.45f, 0.35f, 1.f), "%s", line.c_str());
  }
  // ImGui needs End after every Begin, even when Begin returns false for a collapsed window.
  ImGui::End();
  // Begin clears open when the window's close button is pressed.
  if (!open) _state.Hide();
}

void DebugPanel::DrawLabels() {
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  ImFont* fallback = ImGui::GetIO().Fonts->Fonts[0];
  for (const ImmediateLabel& label : _labels.Labels()) {
    if (label.FontSize <= 0 || label.Text.empty()) continue;
    ImFont* font = FontFor(std::clamp(label.FontSize, kMinFontPixels, kMaxFontPixels));
    // Label rects are in drawable pixels; ImGui works in window points.
    const float s = _pixelScale;
    const ImVec2 pos(label.Rect.X / s, label.Rect.Y / s);
    // The size passed here scales the font, so a label keeps its requested size even when only a
    // neighbouring size was baked. A wrap width of 0 means no wrapping.
    draw->AddText(font ? font : fallback, static_cast<float>(label.FontSize) / s, pos, ToImColor(label.Color),
                  label.Text.c_str(), nullptr, label.Rect.Width > 0.f ? label.Rect.Width / s : 0.f);
  }
}

}  // namespace eng
