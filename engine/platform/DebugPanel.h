// The in-game debug panel, drawn with Dear ImGui over the game: F1 shows or
// hides a "Debug" window with a button per registered debug option, and the
// frame's immediate labels are drawn on top whether or not it shows.
// Frame order: ProcessEvent for each SDL event, Engine::Tick, the game's
// drawing, Draw, then the swap. Shut down before the GL context goes.
#pragma once

#include <map>
#include <string>

struct SDL_Window;
union SDL_Event;
struct ImFont;

namespace eng {

class DebugOptions;
class DebugPanelState;
class ImmediateLabels;

class DebugPanel {
 public:
  // Where the labels' and the panel's TrueType font is looked for.
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // Uses the shared registry, visibility and labels unless given others.
  DebugPanel();
  DebugPanel(DebugOptions& options, DebugPanelState& state, ImmediateLabels& labels);
  ~DebugPanel();
  DebugPanel(const DebugPanel&) = delete;
  DebugPanel& operator=(const DebugPanel&) = delete;

  // Starts ImGui on the window's current GL 3.3 context; false (logged) on failure.
  bool Init(SDL_Window* window, void* glContext);
  // Feeds an event to ImGui and handles F1; true when the game should not see it.
  bool ProcessEvent(const SDL_Event& event);
  // Builds and renders this frame's panel and labels, then clears the labels.
  void Draw();
  // Stops ImGui (also done by the destructor); safe to call twice.
  void Shutdown();

  bool Initialised() const { return _initialised; }

 private:
  // Bakes any font size this frame needs and has not got; between frames only.
  void BakeFonts(int panelSize);
  ImFont* FontFor(int pixels) const;
  void DrawWindow();
  void DrawLabels();

  DebugOptions& _options;
  DebugPanelState& _state;
  ImmediateLabels& _labels;
  SDL_Window* _window = nullptr;
  std::map<int, ImFont*> _fonts;  // DejaVu baked at each pixel size asked for
  float _pixelScale = 1.f;        // drawable pixels per window point
  bool _hasTtf = false;
  bool _initialised = false;
};

}  // namespace eng
