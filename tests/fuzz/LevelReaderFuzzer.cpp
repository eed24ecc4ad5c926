// libFuzzer harness: see LevelReaderCheck.h for what it checks.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/LevelReaderCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzcheck::Run(fuzzcheck::CheckLevelReader, data, size);
}
