#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// MD5 message digest (RFC 1321). Used for request signatures and checksums, not for secrecy.
class Md5 {
 public:
  using Digest = std::array<uint8_t, 16>;

  Md5();
  void Update(std::string_view bytes);
  Digest Finish();  // the object is reset afterwards

  static Digest Hash(std::string_view bytes);
  // Lower-case hexadecimal digest, 32 characters.
  static std::string Hex(std::string_view bytes);

 private:
  void Block(const uint8_t* block);
  void Reset();

  uint32_t state_[4];
  uint64_t length_ = 0;  // bytes seen
  uint8_t buffer_[64];
  size_t buffered_ = 0;
};
