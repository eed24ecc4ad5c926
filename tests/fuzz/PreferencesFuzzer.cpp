// libFuzzer harness: see PreferencesCheck.h for what it checks.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/PreferencesCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzcheck::Run(fuzzcheck::CheckPreferences, data, size);
}
