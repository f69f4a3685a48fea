/*
 * Connects a browser canvas to the engine: it opens a WebGL 2 context, queues mouse, touch and key
 * events, and keeps the drawing size in step with the page. Open registers C callbacks that
 * receive the WebPlatform as their data pointer. The input callbacks fill _events as the browser
 * delivers them, and PollEvents later hands the queue to Input in order. RefreshSize stores the
 * canvas's box, which PushPointer and ToScreen use to turn page positions into drawable pixels
 * counted from the bottom-left.
 */
#include "engine/platform/web/WebPlatform.h"

#include <GLES3/gl3.h>
#include <emscripten/em_js.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/web/WebStorage.h"

// (JavaScript, kept as written)
// clang-format off
// The canvas's box on the page in CSS pixels: left, top, width, height.
EM_JS(void, mk_canvas_box, (const char* selector, double* box), {
  const canvas = document.querySelector(UTF8ToString(selector));
  const r = canvas ? canvas.getBoundingClientRect() : {left : 0, top : 0, width : 0, height : 0};
  HEAPF64[(box >> 3) + 0] = r.left;
  HEAPF64[(box >> 3) + 1] = r.top;
  HEAPF64[(box >> 3) + 2] = r.width;
  HEAPF64[(box >> 3) + 3] = r.height;
});
// clang-format on

namespace eng {
namespace {

// Maps the browser's physical key code to a Key, or None for keys it does not know. Letters,
// digits and function keys are found by distance, so those ranges of the enum must stay
// consecutive: KeyC is Key::A + 2 and F5 is Key::F1 + 4.
Key KeyOfCode(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<Key>(static_cast<int>(Key::A) + (code[3] - 'A'));
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code[5] - '0'));
  if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
    // atoi gives 0 when no digits follow the F, and the range check then turns it away.
    const int n = std::atoi(std::string(code.substr(1)).c_str());
    if (n >= 1 && n <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
  }
  static constexpr std::pair<std::string_view, Key> kNamed[] = {
      {"Escape", Key::Escape},       {"Space", Key::Space},           {"Enter", Key::Return},
      {"NumpadEnter", Key::Return},  {"Backspace", Key::Backspace},   {"Tab", Key::Tab},
      {"ArrowLeft", Key::LeftArrow}, {"ArrowRight", Key::RightArrow}, {"ArrowUp", Key::UpArrow},
      {"ArrowDown", Key::DownArrow}};
  for (const auto& [name, key] : kNamed)
    if (name == code) return key;
  return Key::None;
}

WebPlatform& Self(void* data) { return *static_cast<WebPlatform*>(data); }

// Handles the left button and movement. Moves answer false so the page still gets them, while a
// press or release that is used answers true.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
  WebPlatform& p = Self(data);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    p.PushPointer(InputEventKind::PointerMove, e->clientX, e->clientY, PointerSource::Mouse);
    return EM_FALSE;
  }
  if (e->button != 0) return EM_FALSE;
  // Comes before the check below, so a click elsewhere on the page counts as a gesture too.
  p.Gesture();
  // Up is heard on the whole window, so a drag released off the canvas still ends.
  if (type == EMSCRIPTEN_EVENT_MOUSEUP && !p.Pressed()) return EM_FALSE;
  p.PushPointer(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? InputEventKind::PointerDown : InputEventKind::PointerUp,
                e->clientX, e->clientY, PointerSource::Mouse);
  return EM_TRUE;
}

// One finger drives the pointer: the first down, until it lifts. Answering
// true keeps the browser from scrolling, zooming and sending mouse copies.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
  WebPlatform& p = Self(data);
  // A reference, so the assignments below change the platform's own record; -1 means that no
  // finger is driving.
  long& finger = p.Finger();
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list also holds fingers that did not change in this event; without this check they would
    // be handled again.
    if (!t.isChanged) continue;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      // A second finger is ignored while the first is down.
      if (finger != -1) continue;
      finger = t.identifier;
      p.PushPointer(InputEventKind::PointerDown, t.clientX, t.clientY, PointerSource::Touch);
    } else if (t.identifier == finger) {
      if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        p.PushPointer(InputEventKind::PointerMove, t.clientX, t.clientY, PointerSource::Touch);
      } else {
        // A cancelled touch ends here as well as a lifted one, so the pointer is not left pressed.
        p.PushPointer(InputEventKind::PointerUp, t.clientX, t.clientY, PointerSource::Touch);
        finger = -1;
      }
    }
  }
  // Sound may start on a finger's release (browsers do not count a touch's start).
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) p.Gesture();
  return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
  WebPlatform& p = Self(data);
  // Counted before repeats are dropped, so a held key is a gesture too.
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) p.Gesture();
  // Auto-repeat would otherwise queue a new KeyDown again and again with no KeyUp between.
  if (e->repeat) return EM_FALSE;
  p.PushKey(e->code, type == EMSCRIPTEN_EVENT_KEYDOWN);
  return EM_FALSE;  // the browser's own keys (reload, zoom, tabs) keep working
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
  Self(data).SetHidden(e->hidden);
  return EM_FALSE;
}

EM_BOOL OnContextLost(int, const void*, void*) {
  Log::Error("renderer: the browser took the WebGL context away; reload the page to draw again");
  return EM_FALSE;
}

}  // namespace

WebPlatform::~WebPlatform() {
  // The listeners hold a pointer to this object, so they go first. The call removes all listeners
  // registered through the HTML5 API, not just those from Open.
  emscripten_html5_remove_all_event_listeners();
  if (_context) emscripten_webgl_destroy_context(_context);
}

// Creates the context, makes it current, hooks up the events and takes the first size. On failure
// it returns false before registering anything.
bool WebPlatform::Open(const std::string& canvas, std::string& error) {
  _canvas = canvas;
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  // Antialiasing is fixed when the context is made, so a later change of the setting cannot add it
  // to this one.
  attributes.antialias = AppSettings::Get().AntiAliasing > 1 ? EM_TRUE : EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  _context = emscripten_webgl_create_context(_canvas.c_str(), &attributes);
  if (_context <= 0) {
    error = "this browser cannot draw WebGL 2 on " + _canvas;
    // Failure codes are zero or below; storing 0 keeps the destructor from destroying a context
    // that was not made.
    _context = 0;
    return false;
  }
  emscripten_webgl_make_context_current(_context);

  const char* target = _canvas.c_str();
  emscripten_set_mousedown_callback(target, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  // Moves are heard on the whole window, like releases, so a drag keeps going outside the canvas.
  // Presses are taken on the canvas alone.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_touchstart_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
  emscripten_set_webglcontextlost_callback(target, this, EM_FALSE,
                                           reinterpret_cast<em_webgl_context_callback>(OnContextLost));
  // Measured now so the screen has its size before the first PollEvents.
  RefreshSize();
  Log::Debug(std::string("WebGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return true;
}

double WebPlatform::NowMilliseconds() { return emscripten_get_now(); }

// Scales to drawable pixels and flips y. With a 400 x 300 box drawn at 800 x 600, the point (100,
// 50) becomes (200, 600 - 100) = (200, 500). An empty box falls back to a scale of 1.
Vec2 WebPlatform::ToScreen(double cssX, double cssY) const {
  const double sx = _cssWidth > 0 ? _drawableWidth / _cssWidth : 1.0;
  const double sy = _cssHeight > 0 ? _drawableHeight / _cssHeight : 1.0;
  return {static_cast<float>(cssX * sx), static_cast<float>(_drawableHeight - cssY * sy)};
}

// The inverse of ToScreen, relative to the canvas: in the same example (200, 500) goes back to
// (100, 50).
Vec2 WebPlatform::ToCss(Vec2 screen) const {
  const double sx = _drawableWidth > 0 ? _cssWidth / _drawableWidth : 1.0;
  const double sy = _drawableHeight > 0 ? _cssHeight / _drawableHeight : 1.0;
  return {static_cast<float>(screen.x * sx), static_cast<float>((_drawableHeight - screen.y) * sy)};
}

void WebPlatform::PushPointer(InputEventKind kind, double clientX, double clientY, PointerSource source) {
  if (kind == InputEventKind::PointerDown) _pressed = true;
  if (kind == InputEventKind::PointerUp) _pressed = false;
  // Client positions are measured from the browser's viewport, so the canvas's corner is taken off
  // before scaling.
  _events.push_back({kind, ToScreen(clientX - _cssLeft, clientY - _cssTop), Key::None, source});
}

// Keys that KeyOfCode does not know are dropped here and do not reach Input.
void WebPlatform::PushKey(const char* code, bool down) {
  if (const Key key = KeyOfCode(code); key != Key::None)
    _events.push_back({down ? InputEventKind::KeyDown : InputEventKind::KeyUp, Vec2{0.f}, key});
}

void WebPlatform::SetHidden(bool hidden) {
  // The game saves on pause, and its save batch is synced at once: a hidden
  // tab may be closed without another word. Files an earlier refused sync
  // left out get this last chance too.
  if (_engine) _engine->SetPaused(hidden);
  if (hidden) WebStorage::SyncUnkept();
}

void WebPlatform::PollEvents(Engine& engine) {
  // The size is refreshed before the events go out, so the engine sees the current screen when it
  // handles them.
  RefreshSize();
  Input& input = engine.GetInput();
  for (const InputEvent& e : _events) input.Push(e);
  _events.clear();
}

void WebPlatform::RefreshSize() {
  double box[4] = {0, 0, 0, 0};
  mk_canvas_box(_canvas.c_str(), box);
  _cssLeft = box[0];
  _cssTop = box[1];
  // A ratio below 1, as on a zoomed-out page, is raised to 1, so the drawing has at least one
  // pixel per CSS pixel.
  const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
  // With a ratio of 1.5, a box 801 wide gives 1201.5, which rounds to 1202. A hidden or absent
  // canvas measures 0 and becomes 1.
  const int width = std::max(1, static_cast<int>(std::lround(box[2] * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(box[3] * ratio)));
  _cssWidth = box[2];
  _cssHeight = box[3];
  // Setting a canvas's size clears it even when the numbers are the same, so an unchanged size
  // stops here. The box was stored above because the canvas can move without resizing.
  if (width == _drawableWidth && height == _drawableHeight) return;
  _drawableWidth = width;
  _drawableHeight = height;
  emscripten_set_canvas_element_size(_canvas.c_str(), width, height);
  Screen::SetSize(width, height);
}

}  // namespace eng
