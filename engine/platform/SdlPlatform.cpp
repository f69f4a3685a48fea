/*
 * Runs SDL2 as the engine's window, input source and frame clock. Open starts SDL, then makes the
 * window and the GL context; after that a frame polls events into Input and Engine, draws,
 * presents and waits for its time slot. RefreshSize keeps the window size in points beside the
 * drawable size in pixels, and both pointer conversion and the viewport rest on that pair.
 * Polling, presenting and timing need an Open that returned true, because they use the window and
 * start time unchecked.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// The one place that tells touch from mouse: SDL turns the first finger into
// mouse events marked with SDL_TOUCH_MOUSEID, so every pointer event comes
// through the mouse cases and only the mark says which hand drove it.
PointerSource SourceOf(Uint32 mouseWhich) {
  return mouseWhich == SDL_TOUCH_MOUSEID ? PointerSource::Touch : PointerSource::Mouse;
}

// The three ranges are mapped by offset, so Key must list its letters, digits and function keys
// contiguously and in SDL's order: SDLK_d becomes Key::A + 3. Anything unmapped gives Key::None,
// which PollEvents drops.
Key ToKey(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
      return Key::Return;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LEFT:
      return Key::LeftArrow;
    case SDLK_RIGHT:
      return Key::RightArrow;
    case SDLK_UP:
      return Key::UpArrow;
    case SDLK_DOWN:
      return Key::DownArrow;
    default:
      return Key::None;
  }
}

}  // namespace

// Also cleans up after an Open that failed halfway, so each step is guarded by what was really
// created. The context goes before its window, and SDL_Quit comes last because both belong to SDL.
SdlPlatform::~SdlPlatform() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  if (_sdlStarted) {
    SDL_EnableScreenSaver();
    SDL_Quit();
  }
}

bool SdlPlatform::Open(const WindowSettings& settings, std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError() +
            " (no display? use --headless, or SDL_VIDEODRIVER=offscreen)";
    return false;
  }
  // From here the destructor owes SDL_Quit, so the early returns below need no cleanup of their
  // own.
  _sdlStarted = true;
  // The attributes must be set before the window is created, since SDL picks the window's pixel
  // format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // Multisampling is chosen with the window; later changes wait for the next one.
  const int samples = AppSettings::Get().AntiAliasing;
  // A setting of 0 or 1 asks for no multisampling; 4 asks for one multisample buffer with 4
  // samples.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
  if (!_window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_SetSwapInterval(0);  // the frame limiter paces us, not the display
  // SDL starts with the screen saver off; say what the app wants instead.
  _keepAwake = !AppSettings::Get().ScreenNeverSleeps;
  // _keepAwake now holds the opposite of the setting, so the no-change return cannot fire and SDL
  // is told once.
  SyncScreenSaver();
  RefreshSize();
  _start = SDL_GetPerformanceCounter();
  Log::Debug(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return true;
}

Vec2 SdlPlatform::ToScreen(int x, int y) const {
  // SDL counts window points from the top-left; the game counts drawable
  // pixels from the bottom-left, y up.
  const float sx = _width > 0 ? static_cast<float>(_drawableWidth) / static_cast<float>(_width) : 1.f;
  const float sy = _height > 0 ? static_cast<float>(_drawableHeight) / static_cast<float>(_height) : 1.f;
  // With a 540x960 window and a 1080x1920 drawable both scales are 2, so point (100, 200) becomes
  // pixel (200, 1520).
  return {static_cast<float>(x) * sx, static_cast<float>(_drawableHeight) - static_cast<float>(y) * sy};
}

void SdlPlatform::PollEvents(Engine& engine) {
  Input& input = engine.GetInput();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    const bool swallowed = _eventFilter && _eventFilter(e);
    // Quit and window events pass even when the filter claims them; otherwise an overlay could
    // block closing, pausing or resizing.
    if (swallowed && e.type != SDL_QUIT && e.type != SDL_WINDOWEVENT) continue;
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
          input.PushPointerDown(ToScreen(e.button.x, e.button.y), SourceOf(e.button.which));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
          input.PushPointerUp(ToScreen(e.button.x, e.button.y), SourceOf(e.button.which));
        break;
      case SDL_MOUSEMOTION:
        input.PushPointerMove(ToScreen(e.motion.x, e.motion.y), SourceOf(e.motion.which));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key sends repeated downs; only the first reaches the game. This leaves the
        // switch, not the polling loop.
        if (e.key.repeat) break;
        if (const Key key = ToKey(e.key.keysym.sym); key != Key::None)
          input.PushKey(key, e.type == SDL_KEYDOWN);
        break;
      case SDL_QUIT:
        engine.Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetPaused(false);
        // Moving to a display of another density can change the drawable size while the window
        // size in points stays the same.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
          RefreshSize();
        break;
      default:
        break;
    }
  }
}

void SdlPlatform::Clear(const Vec4& color) {
  // Set on each clear, so a resize seen by PollEvents takes effect in the next frame.
  glViewport(0, 0, DrawableWidth(), DrawableHeight());
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SdlPlatform::Present() {
  // The game may switch vertical sync at any time (it starts off).
  if (const bool vsync = Engine::HasCurrent() && Time::VSync(); vsync != _vsync) {
    // Remembered so that SDL is called only when the setting changes, not on every frame.
    _vsync = vsync;
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
  }
  SyncScreenSaver();
  SDL_GL_SwapWindow(_window);
}

double SdlPlatform::Seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - _start) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// Deadlines advance by whole steps from the previous deadline rather than from now, so a small
// overrun is made up. At 60 fps, with the last deadline at 1.000 s and now at 1.100 s, the new one
// is about 1.017 s and the call returns at once.
void SdlPlatform::WaitForNextFrame(int fps) {
  if (fps <= 0) return;
  const double step = 1.0 / fps;
  const double now = Seconds();
  if (_nextFrame <= 0 || now - _nextFrame > 0.25) _nextFrame = now;  // fell far behind: start again
  _nextFrame += step;
  const double wait = _nextFrame - Seconds();
  // SDL_Delay may oversleep, so it stops about a millisecond early and the loop below spins out
  // the rest: a wait of 10.5 ms sleeps 9 ms.
  if (wait > 0.002) SDL_Delay(static_cast<Uint32>((wait - 0.001) * 1000.0));
  while (Seconds() < _nextFrame) {
  }
}

void SdlPlatform::SyncScreenSaver() {
  const bool awake = AppSettings::Get().ScreenNeverSleeps;
  // Present calls this each frame, so SDL hears only about changes.
  if (awake == _keepAwake) return;
  _keepAwake = awake;
  if (awake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlPlatform::RefreshSize() {
  SDL_GetWindowSize(_window, &_width, &_height);
  SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
  Screen::SetSize(_drawableWidth, _drawableHeight);
}

}  // namespace eng
