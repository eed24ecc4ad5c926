/*
 * Checks the MD5, Base64 and DES-CBC code against fixed known answers, then against itself.
 * Hashing in pieces must match hashing at once, and decoding or decrypting must give back the
 * input. Damaged input has to come out as an empty optional, while encryption reports a bad key
 * with an empty string. Each test builds its own data and shares nothing but FromHex.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/framework/crypto/Base64.h"
#include "game/framework/crypto/DesCbc.h"
#include "game/framework/crypto/Md5.h"

namespace {

std::string FromHex(const std::string& hex) {
  std::string out;
  // Two digits make one byte, so the text needs an even length: "e5" is read in base 16 as 229 and
  // stored as byte 0xE5.
  for (size_t i = 0; i < hex.size(); i += 2) out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

TEST(Md5Test, KnownAnswers) {
  struct Case {
    std::string input, digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& c : cases) EXPECT_EQ(Md5::Hex(c.input), c.digest) << '"' << c.input << '"';
}

TEST(Md5Test, PaddingBoundariesAndPiecewiseUpdates) {
  // 55, 56 and 64 bytes straddle the length field; feeding in pieces must not change the digest.
  EXPECT_EQ(Md5::Hex(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
  EXPECT_EQ(Md5::Hex(std::string(64, 'a')), "014842d480b571495a4a0363793f7367");
  // MD5 pads with one byte and an 8-byte length: 55 + 1 + 8 = 64 fits one block, 56 needs a
  // second.
  for (size_t len : {55u, 56u, 63u, 64u, 65u, 200u}) {
    std::string data(len, 'x');
    for (size_t i = 0; i < len; ++i) data[i] = char('a' + i % 26);
    Md5 md5;
    // Pieces of 7 do not divide 64, so the piece at offset 63 crosses a block edge; substr
    // shortens the last one.
    for (size_t i = 0; i < len; i += 7) md5.Update(std::string_view(data).substr(i, 7));
    EXPECT_EQ(md5.Finish(), Md5::Hash(data)) << len;
  }
}

TEST(Base64Test, KnownAnswersBothWays) {
  struct Case {
    std::string plain, encoded;
  } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
               {std::string("\xff\xfe\x00\x3e\x3f", 5), "//4APj8="}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(c.plain), c.encoded);
    EXPECT_EQ(Base64::Decode(c.encoded), c.plain) << c.encoded;
  }
}

TEST(Base64Test, RejectsMalformedText) {
  // In turn: a short group, a foreign character, too much padding, data after padding, the
  // URL-safe alphabet, and padding in front.
  for (const char* bad : {"Zg=", "Zm9v!A==", "Z===", "Zg==Zg==", "Zm-v", "=Zm9"})
    EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
  EXPECT_EQ(Base64::Decode("Zm9v\nYmFy\r\n"), "foobar");
}

TEST(DesCbcTest, KnownAnswerWithPkcs7Block) {
  // The classic CBC example: 24 bytes of text, then one whole block of padding.
  const std::string key = FromHex("0123456789abcdef"), iv = FromHex("1234567890abcdef");
  const std::string cipher = DesCbc::Encrypt("Now is the time for all ", key, iv);
  EXPECT_EQ(cipher, FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f662c16a27e4fcf277"));
  EXPECT_EQ(DesCbc::Decrypt(cipher, key, iv), "Now is the time for all ");
}

TEST(DesCbcTest, RoundTripsEveryPaddingLengthAndRejectsDamage) {
  const std::string key = "Vk7q1a2b";
  for (size_t len = 0; len <= 17; ++len) {
    std::string plain(len, 'q');
    std::string cipher = DesCbc::Encrypt(plain, key, key);
    // Padding adds 1 to 8 bytes: lengths 0 and 7 give 8, length 8 gives 16 and 17 gives 24.
    EXPECT_EQ(cipher.size(), (len / 8 + 1) * 8);
    EXPECT_EQ(DesCbc::Decrypt(cipher, key, key), plain);
  }
  std::string cipher = DesCbc::Encrypt("some saved text", key, key);
  EXPECT_FALSE(DesCbc::Decrypt(cipher.substr(0, cipher.size() - 1), key, key).has_value());  // torn
  EXPECT_FALSE(DesCbc::Decrypt("", key, key).has_value());
  EXPECT_FALSE(DesCbc::Decrypt(cipher, "short", key).has_value());
  // Empty text still encrypts to 8 bytes, so an empty result can only mean failure.
  EXPECT_TRUE(DesCbc::Encrypt("x", "short", key).empty());
}

}  // namespace
