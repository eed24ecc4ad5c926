/*
 * Holds one entry per path in the order the paths first failed, while reportCount_ grows with each
 * Report and is reset only by Clear.
 */
#include "engine/storage/SaveFailures.h"

#include <algorithm>
#include <cstdio>

namespace eng {

void SaveFailures::Report(const std::string& path, const std::string& reason) {
  ++reportCount_;
  if (echo_) std::fprintf(stderr, "warning: cannot save %s: %s\n", path.c_str(), reason.c_str());
  auto it = std::find_if(failures_.begin(), failures_.end(), [&](const auto& f) { return f.first == path; });
  // Updated in place, so a file that fails again keeps its position in the order First relies on.
  if (it != failures_.end()) it->second = reason;
  else failures_.emplace_back(path, reason);
}

void SaveFailures::Resolved(const std::string& path) {
  std::erase_if(failures_, [&](const auto& f) { return f.first == path; });
}

std::string SaveFailures::First() { return failures_.empty() ? "" : failures_[0].first + ": " + failures_[0].second; }

void SaveFailures::Clear() {
  failures_.clear();
  reportCount_ = 0;
}

}  // namespace eng
