// The game library's version string, shown in the settings and logs.
namespace game {
const char* GameVersion() { return "0.1.0"; }
}  // namespace game
