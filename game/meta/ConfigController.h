#pragma once
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Read access to the remote configuration, a JSON object the native side delivers as text. With no
// native side (the desktop game) there is no text and every value is its default.
class ConfigController {
 public:
  // Gives the configuration text; `force` asks for a fresh copy.
  using ConfigSource = std::function<std::string(bool force)>;
  static void SetConfigSource(ConfigSource source);

  // Member `key` of the configuration object; nothing when the text is absent, empty, not JSON, not an
  // object or lacks the member.
  static std::optional<nlohmann::json> GetTrigger(const std::string& key);

  static int GetVerifyIapEnabled();          // "verify_iap", default 0
  static bool IsDebugMode();                 // "is_debug_mode" > 0
  static bool IsTestMode();                  // "is_automove" > 0
  static int GetInterstialInterval();        // "interstial"."interval", default 60
  static int GetInterstialIntervalEnable();  // "interstial"."interval_enable", default 1

  // A configuration value as an integer: whole numbers, numbers in text, or nothing.
  static std::optional<int> ToInt(const nlohmann::json& value);
};
