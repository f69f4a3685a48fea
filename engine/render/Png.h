// Writes RGBA pictures (screenshots, test images) as PNG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace eng {

// An RGBA8 picture, rows top first.
struct PixelImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgba;

  // Pixel (x, y) from the top-left, as {r, g, b, a}; out of range reads zero.
  glm::u8vec4 At(int x, int y) const;
};

// Saves `width` x `height` RGBA8 pixels, rows top first; the error names the path.
Result<void> SavePng(const std::filesystem::path& path, int width, int height, const std::uint8_t* rgba);
inline Result<void> SavePng(const std::filesystem::path& path, const PixelImage& image) {
  return SavePng(path, image.Width, image.Height, image.Rgba.data());
}

}  // namespace eng
