/*
 * Connects an engine to a recording sound device, so tests can read back what a controller made
 * them play. SetUp builds that chain before a controller exists; MakeController then adds one, and
 * its callback fills heard. StoreSwitches belongs before MakeController when the controller should
 * start under given switches.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/audio/AudioController.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/meta/GameOptions.h"
#include "tests/meta/MetaDataFolder.h"

// A fresh player's data folder, an engine whose sound reaches a recording device, the scene's
// AudioController, and the throttles on a clock the test sets (milliseconds).
class AudioFixture : public MetaDataFolder {
 protected:
  void SetUp() override {
    MetaDataFolder::SetUp();
    eng::Time::SetTimeScale(1);
    audio = engine->Emplace<eng::Audio>();
    auto rec = std::make_unique<eng::RecordingAudio>();
    // Taken before the move below hands ownership to audio; valid only while audio keeps this
    // backend.
    device = rec.get();
    audio->SetBackend(std::move(rec));
    SoundHelper::Reset();
    SoundHelper::clock = [this] { return nowMs; };
  }
  void TearDown() override {
    // The engine goes first, so objects destroyed with it still find the clock and the data folder
    // in place.
    engine.reset();
    SoundHelper::Reset();
    MetaDataFolder::TearDown();
  }
  // The controller as a scene would hold it; heard collects what it reports as heard.
  AudioController* MakeController(const std::string& sceneMusic = "") {
    controllerObject = eng::GameObject::Create("Audio");
    // Kept inactive until the clip and callback are set, so activation finds the controller fully
    // set up.
    controllerObject->SetActive(false);
    controller = controllerObject->AddComponent<AudioController>();
    controller->backgroundMusic.SetClip(sceneMusic);
    controller->onClipPlayed = [this](const std::string& clip) { heard.push_back(clip); };
    controllerObject->SetActive(true);
    return controller;
  }
  static void StoreSwitches(bool music, bool sound) {
    CPlayerPrefs::SetInt(GameOptions::MusicOptionKey, music ? 1 : 0);
    CPlayerPrefs::SetInt(GameOptions::SfxOptionKey, sound ? 1 : 0);
    CPlayerPrefs::Save();
    // Drops the cached options, so the next use reads the values just saved.
    GameOptions::ResetInstance();
  }
  // Volume changes are left out because a fade would flood the list.
  std::vector<std::string> MusicOps() const {
    std::vector<std::string> out;
    for (const auto& c : device->calls())
      if (c.op.find("Music") != std::string::npos && c.op != "SetMusicVolume") out.push_back(c.op + ":" + c.clip);
    return out;
  }

  std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();
  eng::Audio* audio = nullptr;
  eng::RecordingAudio* device = nullptr;
  eng::GameObject* controllerObject = nullptr;
  AudioController* controller = nullptr;
  std::vector<std::string> heard;
  double nowMs = 1000;
};
