// Pictures of headless runs: an off-screen GL window, opened on the first
// picture, that draws the current frame without advancing it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace eng {
class Engine;
class GlRenderer;
class SdlPlatform;
}  // namespace eng

namespace mk {

class OffscreenCapture {
 public:
  OffscreenCapture();
  ~OffscreenCapture();
  OffscreenCapture(const OffscreenCapture&) = delete;
  OffscreenCapture& operator=(const OffscreenCapture&) = delete;

  // Draws the engine's world now and writes it as a PNG; false with the reason (no GL, a write error).
  bool Capture(eng::Engine& engine, const std::filesystem::path& file, std::string& message);

 private:
  bool Open(std::string& message);

  std::unique_ptr<eng::SdlPlatform> _platform;
  std::unique_ptr<eng::GlRenderer> _renderer;
  std::string _openError;  // kept so a run without GL says why once per picture, and tries once
  bool _tried = false;
};

}  // namespace mk
