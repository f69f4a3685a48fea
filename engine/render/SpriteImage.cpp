// The one home of stb_image's code: image files read into sprites.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>

#include <cstring>

#include "engine/render/SpriteAtlas.h"

namespace eng {

// Decodes the file, flips its rows and hands the pixels to Add. If the name is already taken, the
// result is a success holding the earlier sprite.
Result<const SpriteInfo*> SpriteAtlas::LoadPng(const std::string& name, const std::string& path,
                                               SpriteBorder border) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb deliver RGBA whatever the file stores; `channels` receives the file's
  // own count.
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    const char* why = stbi_failure_reason();
    // stb reports only text, so a failure to open is recognised by that word in the message.
    const bool missing = why && std::strstr(why, "open") != nullptr;
    return Fail("cannot read image '" + path + "': " + (why ? why : "unknown error"),
                missing ? ErrorKind::NotFound : ErrorKind::Invalid);
  }
  // stb gives the top row first; the sheet keeps rows bottom to top.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  // With h = 3, file row 0 lands in row 2.
  for (int y = 0; y < h; ++y) std::memcpy(&pixels[(h - 1 - y) * row], data + y * row, row);
  stbi_image_free(data);
  // Tested here because Add merely asserts it, and a bad file should come back as an error. The
  // stb buffer is already freed, so returning early leaks nothing.
  if (border.Left < 0 || border.Right < 0 || border.Bottom < 0 || border.Top < 0 ||
      border.Left + border.Right > w || border.Bottom + border.Top > h)
    return Fail("image '" + path + "' (" + std::to_string(w) + "x" + std::to_string(h) +
                    ") is smaller than its 9-slice border",
                ErrorKind::Invalid);
  const SpriteInfo* info = Add(name, w, h, pixels, border);
  if (!info) return Fail("no room in the sprite sheet for image '" + path + "'");
  return info;
}

}  // namespace eng
