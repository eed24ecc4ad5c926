// libFuzzer harness: see StepInputCheck.h for what it checks.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/StepInputCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzcheck::Run(fuzzcheck::CheckStepInput, data, size);
}
