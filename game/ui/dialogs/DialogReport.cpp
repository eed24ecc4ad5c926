/*
 * Turns a yes/no label into text and sends it through the string form of Report, so reportSink is
 * called in one place.
 */
#include "game/ui/dialogs/DialogReport.h"

void DialogReport::Report(const std::string& category, const std::string& action, const std::string& label) {
  if (reportSink) reportSink(category, action, label);
}

void DialogReport::Report(const std::string& category, const std::string& action, bool label) {
  Report(category, action, std::string(label ? "True" : "False"));
}

void DialogReport::SendCustomEvent(const std::string& name) {
  if (eventSink) eventSink(name);
}
