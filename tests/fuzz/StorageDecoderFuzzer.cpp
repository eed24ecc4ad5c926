// libFuzzer harness: see StorageDecoderCheck.h for what it checks.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/StorageDecoderCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzcheck::Run(fuzzcheck::CheckStorageDecoder, data, size);
}
