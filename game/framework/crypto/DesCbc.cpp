/*
 * Encrypts and decrypts byte strings with DES-CBC through Crypto++ filter pipelines. Both
 * directions check the sizes first, then pump the whole input through a cipher filter into a local
 * string, and turn library exceptions into their failure result.
 */
#include "game/framework/crypto/DesCbc.h"

#include <cryptopp/des.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>

namespace {
const CryptoPP::byte* Bytes(std::string_view s) { return reinterpret_cast<const CryptoPP::byte*>(s.data()); }
}  // namespace

std::string DesCbc::Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  // Padding adds 1 to 8 bytes, so a successful result is never empty: 8 bytes of input give 16,
  // and empty input gives 8.
  if (key.size() != CryptoPP::DES::KEYLENGTH || iv.size() != CryptoPP::DES::BLOCKSIZE) return {};
  try {
    CryptoPP::CBC_Mode<CryptoPP::DES>::Encryption enc(Bytes(key), key.size(), Bytes(iv));
    std::string out;
    // The true argument pumps everything during construction, so out is complete on the next line.
    // The source owns the filter and the filter owns the sink, so neither is deleted here.
    CryptoPP::StringSource src(Bytes(plain), plain.size(), true,
                               new CryptoPP::StreamTransformationFilter(
                                   enc, new CryptoPP::StringSink(out),
                                   CryptoPP::BlockPaddingSchemeDef::PKCS_PADDING));
    return out;
  } catch (const CryptoPP::Exception&) {
    return {};
  }
}

std::optional<std::string> DesCbc::Decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  if (key.size() != CryptoPP::DES::KEYLENGTH || iv.size() != CryptoPP::DES::BLOCKSIZE) return std::nullopt;
  // Even an empty plaintext encrypts to one full block, so empty input cannot be valid.
  if (cipher.empty() || cipher.size() % CryptoPP::DES::BLOCKSIZE != 0) return std::nullopt;
  try {
    CryptoPP::CBC_Mode<CryptoPP::DES>::Decryption dec(Bytes(key), key.size(), Bytes(iv));
    std::string out;
    CryptoPP::StringSource src(Bytes(cipher), cipher.size(), true,
                               new CryptoPP::StreamTransformationFilter(
                                   dec, new CryptoPP::StringSink(out),
                                   CryptoPP::BlockPaddingSchemeDef::PKCS_PADDING));
    return out;
  } catch (const CryptoPP::Exception&) {
    return std::nullopt;  // bad padding: wrong key or damaged data
  }
}
