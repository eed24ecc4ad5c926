// Replays the inputs the fuzzers once broke (tests/data/fuzz/<harness>/) and their seed corpora through
// the same checks the harnesses make, in the normal build, so a fixed fault stays fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/CsvReaderCheck.h"
#include "tests/fuzz/LevelReaderCheck.h"
#include "tests/fuzz/PreferencesCheck.h"
#include "tests/fuzz/StorageDecoderCheck.h"
#include "tests/fuzz/StepInputCheck.h"
#include "tests/fuzz/StorageFileCheck.h"

namespace {

namespace fs = std::filesystem;

// The build must define BRICKBALL_FUZZ_CASES as the folder holding one subfolder of saved cases
// per harness.
const fs::path kCases = BRICKBALL_FUZZ_CASES;
// Going up twice and down again turns tests/data/fuzz into tests/fuzz/corpus. The macro must carry
// no trailing slash, because the first parent_path() would then strip only the slash.
const fs::path kCorpora = fs::path(BRICKBALL_FUZZ_CASES).parent_path().parent_path() / "fuzz" / "corpus";

struct Harness {
  // Names the harness's folder under both kCases and kCorpora, begins its lines in unfixed.txt and
  // ends the test name. GoogleTest therefore limits it to letters, digits and underscores.
  const char* name;
  std::function<void(std::string_view)> check;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const Harness& h, std::ostream* os) { *os << h.name; }

// Binary mode hands the check the exact bytes on disk. A file that cannot be opened reads as an
// empty string, so without unfixed.txt no case is skipped.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Cases whose fault the readers in this tree still have: "<harness>/<file>" lines in unfixed.txt.
// They run only with BRICKBALL_FUZZ_UNFIXED=1, to see which of them a change has fixed.
std::set<std::string> Unfixed() {
  std::set<std::string> names;
  std::istringstream lines(ReadFile(kCases / "unfixed.txt"));
  for (std::string line; std::getline(lines, line);) {
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    // Blanks go from inside the line as well as its ends, along with a CR. The unsigned char
    // parameter matters because isspace is undefined for negative values.
    line.erase(std::remove_if(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); }), line.end());
    if (!line.empty()) names.insert(line);
  }
  return names;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  // With an error code, a folder that does not exist gives an empty list instead of throwing, so a
  // harness needs no saved cases.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the runs repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzFindingsTest : public ::testing::TestWithParam<Harness> {};

TEST_P(FuzzFindingsTest, SavedInputsAndSeedsPassTheHarnessChecks) {
  const Harness& h = GetParam();
  const bool runUnfixed = std::getenv("BRICKBALL_FUZZ_UNFIXED") && std::string(std::getenv("BRICKBALL_FUZZ_UNFIXED")) == "1";
  const std::set<std::string> unfixed = Unfixed();
  std::vector<fs::path> files = FilesIn(kCases / h.name);
  const std::vector<fs::path> seeds = FilesIn(kCorpora / h.name);
  // Only the seeds are required. A wrong corpus path would otherwise leave nothing to check and
  // the test would pass.
  ASSERT_FALSE(seeds.empty()) << "no seed corpus for " << h.name;
  files.insert(files.end(), seeds.begin(), seeds.end());
  int skipped = 0;
  for (const fs::path& file : files) {
    const std::string key = std::string(h.name) + "/" + file.filename().string();
    if (unfixed.count(key) && !runUnfixed) {
      ++skipped;
      continue;
    }
    SCOPED_TRACE(file.string());
    // The try sits inside the loop and ADD_FAILURE does not return, so one bad file does not keep
    // the later ones from running.
    try {
      h.check(ReadFile(file));
    } catch (const fuzzcheck::Broken& e) {
      ADD_FAILURE() << key << ": " << e.what();
    } catch (const std::exception& e) {
      ADD_FAILURE() << key << ": exception escaped: " << e.what();
    }
  }
  if (skipped) std::printf("%d unfixed case(s) of %s not run (BRICKBALL_FUZZ_UNFIXED=1 runs them)\n", skipped, h.name);
}

INSTANTIATE_TEST_SUITE_P(Harnesses, FuzzFindingsTest,
                         ::testing::Values(Harness{"LevelReaderFuzzer", fuzzcheck::CheckLevelReader},
                                           Harness{"CsvReaderFuzzer", fuzzcheck::CheckCsvReader},
                                           Harness{"StorageDecoderFuzzer", fuzzcheck::CheckStorageDecoder},
                                           Harness{"StorageFileFuzzer", fuzzcheck::CheckStorageFile},
                                           Harness{"PreferencesFuzzer", fuzzcheck::CheckPreferences},
                                           Harness{"StepInputFuzzer", fuzzcheck::CheckStepInput}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
