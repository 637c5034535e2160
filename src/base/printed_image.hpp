// A picture of a screen for the printer: 32-bit ARGB pixels, row by row from
// the top left.
#pragma once

#include <cstdint>
#include <vector>

namespace zephora {

struct PrintedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // width * height values, 0xAARRGGBB

  std::uint32_t Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace zephora
