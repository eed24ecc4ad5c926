/*
 * Looks up single settings in the configuration text, which is requested and parsed again for each
 * lookup; no parsed state is kept here. The getters take a member from GetTrigger and convert it
 * with ToInt, falling back to a default when either yields nothing. Nested settings have two
 * fallbacks, depending on whether the outer member exists.
 */
#include "game/meta/ConfigController.h"

#include <climits>
#include <cmath>

#include "engine/storage/CLocaleNumber.h"

namespace {

ConfigController::ConfigSource& Source() {
  static ConfigController::ConfigSource source;
  return source;
}

int IntOr(const std::optional<nlohmann::json>& value, int absent) {
  if (!value) return absent;
  return ConfigController::ToInt(*value).value_or(absent);
}

// An inner member of a present outer object reads as 0 when missing, as the native side sends it.
int InnerInt(const char* outer, const char* inner, int absent) {
  // With "interstial" absent the interval is 60; with "interstial" present as {} it is 0.
  auto node = ConfigController::GetTrigger(outer);
  if (!node) return absent;
  if (!node->is_object()) return 0;
  auto it = node->find(inner);
  if (it == node->end()) return 0;
  return ConfigController::ToInt(*it).value_or(0);
}

}  // namespace

void ConfigController::SetConfigSource(ConfigSource source) { Source() = std::move(source); }

std::optional<nlohmann::json> ConfigController::GetTrigger(const std::string& key) {
  if (!Source()) return std::nullopt;
  std::string text = Source()(false);
  if (text.empty()) return std::nullopt;
  // The last argument turns parse exceptions off, so bad text gives a discarded value instead of a
  // throw.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  auto it = root.find(key);
  if (it == root.end()) return std::nullopt;
  return *it;
}

std::optional<int> ConfigController::ToInt(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      // Read as unsigned because 18446744073709551615 taken as signed would become -1 and pass a
      // range check.
      auto v = value.get<unsigned long long>();
      return v <= INT_MAX ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
    }
    auto v = value.get<long long>();
    return v >= INT_MIN && v <= INT_MAX ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
  }
  if (value.is_number_float()) {
    double v = value.get<double>();
    // Tested before the cast, since converting a NaN or an out-of-range double to int is
    // undefined; 59.9 passes and truncates to 59.
    if (!std::isfinite(v) || v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
  }
  if (value.is_string()) return eng::CLocaleNumber::ParseInt(value.get<std::string>());
  return std::nullopt;
}

int ConfigController::GetVerifyIapEnabled() { return IntOr(GetTrigger("verify_iap"), 0); }
bool ConfigController::IsDebugMode() { return IntOr(GetTrigger("is_debug_mode"), 0) > 0; }
bool ConfigController::IsTestMode() { return IntOr(GetTrigger("is_automove"), 0) > 0; }
int ConfigController::GetInterstialInterval() { return InnerInt("interstial", "interval", 60); }
int ConfigController::GetInterstialIntervalEnable() { return InnerInt("interstial", "interval_enable", 1); }
