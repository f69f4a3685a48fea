// The UI's font, loaded once on first use from a configurable path. A font
// that cannot be read logs one error naming the file; text then draws nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Font.h"

namespace eng {

class FontLibrary {
 public:
  static FontLibrary& Default();

  // The font, loading it on the first call; null when it cannot be read.
  Font* Get();
  // The font if already loaded, without loading it.
  Font* Loaded() const { return _font.get(); }
  const std::string& Path() const { return _path; }
  // A new path: the next Get() loads from there.
  void SetPath(std::string path);
  // Drops the loaded font (tests, or before changing options).
  void Reset();

 private:
  std::string _path = Font::kDefaultPath;
  std::shared_ptr<Font> _font;
  bool _tried = false;
};

}  // namespace eng
