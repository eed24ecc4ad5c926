#pragma once
#include <optional>
#include <string>
#include <string_view>

// DES in CBC mode with PKCS#7 padding, as the encrypted save file uses it. Key and IV are 8 bytes each.
// This hides the save from casual editing; it is not protection against a determined player.
class DesCbc {
 public:
  // Empty result only for a key or IV of the wrong size.
  static std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
  // nullopt when the data is not a whole number of blocks, the padding is wrong (wrong key, damaged
  // file) or the key/IV size is wrong.
  static std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);
};
