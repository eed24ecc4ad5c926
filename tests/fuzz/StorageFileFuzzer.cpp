// libFuzzer harness: see StorageFileCheck.h for what it checks.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/StorageFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzcheck::Run(fuzzcheck::CheckStorageFile, data, size);
}
