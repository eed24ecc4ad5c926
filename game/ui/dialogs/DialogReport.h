#pragma once
#include <functional>
#include <string>

// What the game dialogs tell analytics: (category, action, label) reports and named custom events.
// Both go to sinks that the analytics layer installs; without one nothing is sent.
class DialogReport {
 public:
  using ReportSink = std::function<void(const std::string& category, const std::string& action,
                                        const std::string& label)>;
  using EventSink = std::function<void(const std::string& name)>;

  static inline ReportSink reportSink;
  static inline EventSink eventSink;

  static void Report(const std::string& category, const std::string& action, const std::string& label);
  static void Report(const std::string& category, const std::string& action, const char* label) {
    Report(category, action, std::string(label));
  }
  // A yes/no label travels as "True" or "False".
  static void Report(const std::string& category, const std::string& action, bool label);
  static void SendCustomEvent(const std::string& name);
};
