/*
 * Loads the font lazily and remembers the outcome, failure included, so a bad path is tried and
 * logged once until SetPath() or Reset() clears the flag.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/core/Log.h"

namespace eng {

FontLibrary& FontLibrary::Default() {
  static FontLibrary library;
  return library;
}

Font* FontLibrary::Get() {
  if (!_tried) {
    _tried = true;
    FontLoadResult r = Font::Load(_path);
    if (r)
      _font = std::move(r.Value);
    else
      Log::Error("UI font: " + r.Error + "; text will not be drawn");
  }
  return _font.get();
}

void FontLibrary::SetPath(std::string path) {
  _path = std::move(path);
  Reset();
}

void FontLibrary::Reset() {
  _font.reset();
  _tried = false;
}

}  // namespace eng
