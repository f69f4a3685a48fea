/*
 * Reads single pixels of an RGBA picture and writes pictures to disk through stb_image_write,
 * whose implementation is compiled here; its define must stay in one source file, or the linker
 * finds duplicates.
 */
#include "engine/render/Png.h"

#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace eng {

glm::u8vec4 PixelImage::At(int x, int y) const {
  // Tested before the casts below, which would turn a negative coordinate into a huge index.
  if (x < 0 || y < 0 || x >= Width || y >= Height) return glm::u8vec4(0);
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 4;
  return {Rgba[i], Rgba[i + 1], Rgba[i + 2], Rgba[i + 3]};
}

Result<void> SavePng(const std::filesystem::path& path, int width, int height, const std::uint8_t* rgba) {
  const std::string where = path.string();
  if (width < 1 || height < 1 || !rgba)
    return Fail("cannot save '" + where + "': no picture to save (" + std::to_string(width) + " x " +
                    std::to_string(height) + ")",
                ErrorKind::Invalid);
  // The last argument is the bytes per row, with no gap between rows; stb returns 0 on failure.
  if (!stbi_write_png(where.c_str(), width, height, 4, rgba, width * 4))
    return Fail("cannot save '" + where +
                "': the file could not be written (missing folder or no permission?)");
  return {};
}

}  // namespace eng
