// libFuzzer harness: see CsvReaderCheck.h for what it checks.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/CsvReaderCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzcheck::Run(fuzzcheck::CheckCsvReader, data, size);
}
