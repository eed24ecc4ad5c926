/*
 * Reads each sound file named by the game's table as raw bytes and checks its header, length and
 * loudest sample. Fields are taken at the fixed offsets of a plain 44-byte WAV header, so the
 * samples are expected to start right after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/framework/audio/AudioController.h"

// The build synthesises the clips (tools/sounds/synth.py): every entry of the game's table has a
// file, short, mono 16-bit WAV, neither silent nor clipping.
TEST(SoundClipsTest, EveryClipOfTheTableIsAShortAudibleWav) {
  namespace fs = std::filesystem;
  for (const SoundInfo& info : AudioController::GameSoundInfos()) {
    SCOPED_TRACE(info.id);
    const fs::path path = fs::path(BRICKBALL_SOUND_DIR) / (info.audioClip + ".wav");
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Guards the fixed offsets read below; a failed ASSERT ends the whole test, so later clips are
    // not looked at.
    ASSERT_GT(bytes.size(), 44u);
    ASSERT_EQ(std::string(bytes.data(), 4), "RIFF");
    ASSERT_EQ(std::string(bytes.data() + 8, 4), "WAVE");
    // WAV numbers are little-endian. The uint8_t casts stop a byte of 0x80 or more from being
    // sign-extended and spoiling the upper bits.
    auto u16 = [&](std::size_t at) { return static_cast<uint16_t>(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); };
    auto u32 = [&](std::size_t at) { return static_cast<uint32_t>(u16(at) | uint32_t(u16(at + 2)) << 16); };
    EXPECT_EQ(u16(22), 1);   // mono
    EXPECT_EQ(u16(34), 16);  // 16-bit
    const uint32_t rate = u32(24);
    const std::size_t samples = (bytes.size() - 44) / 2;
    const double seconds = static_cast<double>(samples) / rate;
    const bool music = info.id == "HomeBackground" || info.id == "GameBackground";
    EXPECT_LE(seconds, music ? 30.0 : 1.5);
    int peak = 0;
    for (std::size_t i = 0; i < samples; ++i) {
      // Widened to int, so that negating -32768 does not overflow.
      int s = static_cast<int16_t>(u16(44 + 2 * i));
      peak = std::max(peak, s < 0 ? -s : s);
    }
    EXPECT_GT(peak, 32767 / 4);   // clearly audible
    EXPECT_LT(peak, 32767 * 0.95);  // headroom, no clipping
  }
}
