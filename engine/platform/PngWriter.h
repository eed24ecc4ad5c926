#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Writes images without an image library: PNG (stored deflate blocks, so large but exact) or BMP.
class PngWriter {
 public:
  // rgba: width × height × 4 bytes, rows top-down. Returns false when the file cannot be written.
  static bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);
  static bool WriteBmp(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);
  // PNG unless the path ends in ".bmp".
  static bool Write(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);
  static uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0);
};

}  // namespace eng
