/*
 * Encodes top-down RGBA pixels as PNG or BMP in memory, dropping alpha, and then writes the bytes
 * in one go. The PNG path collects RGB rows, wraps them in an uncompressed zlib stream and puts
 * that stream into checksummed chunks. Both encoders refuse non-positive sizes and short buffers
 * before they touch a pixel.
 */
#include "engine/platform/PngWriter.h"

#include <cstdio>
#include <memory>

namespace eng {

// The table is built on the first call. Because the value is inverted on entry and exit, the
// result for one block can be passed as crc to continue with the next.
uint32_t PngWriter::Crc32(const uint8_t* data, size_t n, uint32_t crc) {
  static uint32_t table[256];
  static bool ready = false;
  if (!ready) {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[i] = c;
    }
    ready = true;
  }
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

namespace {
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v >> 24);
  out.push_back(v >> 16);
  out.push_back(v >> 8);
  out.push_back(v);
}
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so it starts here.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, PngWriter::Crc32(out.data() + start, out.size() - start));
}
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!f) return false;
  // fwrite may only fill a buffer; the flush brings a write error, such as a full disk, to light
  // while it can still be returned.
  return std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size() && std::fflush(f.get()) == 0;
}
}  // namespace

bool PngWriter::WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
  if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return false;
  std::vector<uint8_t> raw;  // filter byte 0 per row, then RGB
  raw.reserve(static_cast<size_t>(h) * (w * 3 + 1));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    const uint8_t* row = rgba.data() + static_cast<size_t>(y) * w * 4;
    for (int x = 0; x < w; ++x) raw.insert(raw.end(), row + x * 4, row + x * 4 + 3);
  }
  // The zlib header: read as one big-endian number it must be a multiple of 31, and 0x7801 = 30721
  // = 31 × 991.
  std::vector<uint8_t> z{0x78, 0x01};
  // Adler-32 of the uncompressed bytes, which zlib expects after the last block.
  uint32_t a = 1, b = 0;
  for (uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block has a 16-bit length, followed by its complement, so it holds at most 65535
  // bytes. A 540x960 image has 960 × 1621 = 1556160 raw bytes and takes 24 blocks.
  for (size_t pos = 0; pos < raw.size() || pos == 0;) {
    size_t len = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + len >= raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(len & 0xFF);
    z.push_back(len >> 8);
    z.push_back(~len & 0xFF);
    z.push_back((~len >> 8) & 0xFF);
    z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + len);
    pos += len;
    if (last) break;
  }
  Put32(z, (b << 16) | a);

  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  Put32(ihdr, w);
  Put32(ihdr, h);
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  Chunk(out, "IHDR", ihdr);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  return WriteFile(path, out);
}

bool PngWriter::WriteBmp(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
  if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return false;
  // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
  const uint32_t rowBytes = (w * 3 + 3) & ~3u, dataSize = rowBytes * h;
  std::vector<uint8_t> out(54 + dataSize, 0);
  auto le32 = [&](size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) out[at + k] = (v >> (8 * k)) & 0xFF;
  };
  out[0] = 'B';
  out[1] = 'M';
  le32(2, 54 + dataSize);
  le32(10, 54);
  le32(14, 40);
  le32(18, w);
  le32(22, h);
  out[26] = 1;
  out[28] = 24;
  le32(34, dataSize);
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = rgba.data() + static_cast<size_t>(h - 1 - y) * w * 4;  // bottom-up
    uint8_t* dst = out.data() + 54 + static_cast<size_t>(y) * rowBytes;
    for (int x = 0; x < w; ++x) {
      // BMP stores blue first, so red and blue swap places.
      dst[x * 3] = row[x * 4 + 2];
      dst[x * 3 + 1] = row[x * 4 + 1];
      dst[x * 3 + 2] = row[x * 4];
    }
  }
  return WriteFile(path, out);
}

bool PngWriter::Write(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
  bool bmp = path.size() >= 4 && (path.compare(path.size() - 4, 4, ".bmp") == 0 || path.compare(path.size() - 4, 4, ".BMP") == 0);
  return bmp ? WriteBmp(path, rgba, w, h) : WritePng(path, rgba, w, h);
}

}  // namespace eng
