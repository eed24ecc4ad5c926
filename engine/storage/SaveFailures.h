#pragma once
#include <string>
#include <utility>
#include <vector>

namespace eng {

// The saves that did not reach the disk. Every failed save reports here, and a later successful save
// of the same file clears it, so the list is what the player would lose on quitting now. The window
// shows a notice while the list is not empty; the simulator fails its run.
class SaveFailures {
 public:
  static void Report(const std::string& path, const std::string& reason);
  static void Resolved(const std::string& path);
  static bool Any() { return !failures_.empty(); }
  // "PATH: REASON" of the oldest failure still standing; "" when there is none.
  static std::string First();
  // Failures reported so far, standing or not: grows with each one, for notices shown once per failure.
  static int ReportCount() { return reportCount_; }
  // Whether each failure is also written to stderr as it happens (on by default).
  static void SetEcho(bool on) { echo_ = on; }
  // Forgets everything (a new data folder, a new run).
  static void Clear();

 private:
  static inline std::vector<std::pair<std::string, std::string>> failures_;
  static inline int reportCount_ = 0;
  static inline bool echo_ = true;
};

}  // namespace eng
