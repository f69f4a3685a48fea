/*
 * Opens an SDL window with a GL renderer on the first capture, then draws the engine's current
 * frame and saves its pixels as a PNG. The result of that single attempt is kept, so later
 * captures either reuse the renderer or repeat the same error.
 */
#include "app/OffscreenCapture.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/gl/GlRenderer.h"
#include "engine/render/Png.h"
#include "engine/ui/UiRenderSources.h"

namespace mk {

OffscreenCapture::OffscreenCapture() = default;
OffscreenCapture::~OffscreenCapture() {
  _renderer.reset();  // while GL still exists
  _platform.reset();
}

bool OffscreenCapture::Open(std::string& message) {
  if (_tried) {
    message = _openError;
    return static_cast<bool>(_renderer);
  }
  _tried = true;
  // A driver already named in the environment wins. This has to come before the platform opens.
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The window takes the size the run set, so pictures match its screen points.
  const int width = eng::Screen::Width(), height = eng::Screen::Height();
  _platform = std::make_unique<eng::SdlPlatform>();
  if (!_platform->Open({"Mergekeep", width, height, false}, _openError)) {
    _openError = "no off-screen window: " + _openError;
    message = _openError;
    return false;
  }
  auto renderer = std::make_unique<eng::GlRenderer>();
  if (!renderer->Init(_openError)) {
    _openError = "no GL: " + _openError;
    message = _openError;
    return false;
  }
  renderer->SetSources(eng::MakeUiRenderSources());
  // Stored only after Init succeeds, because a later Open takes a non-null renderer as the sign of
  // success.
  _renderer = std::move(renderer);
  eng::Screen::SetSize(width, height);
  return true;
}

bool OffscreenCapture::Capture(eng::Engine& engine, const std::filesystem::path& file, std::string& message) {
  if (!Open(message)) return false;
  _renderer->Render(engine);
  const auto saved = eng::SavePng(file.string(), _renderer->ReadPixels());
  if (!saved) {
    message = saved.Error();
    return false;
  }
  return true;
}

}  // namespace mk
