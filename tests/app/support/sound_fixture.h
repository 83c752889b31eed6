#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/sound/sound_manager.h"
#include "app/sound/sound_types.h"
#include "engine/register_types.h"
#include "engine/scene/scene_library.h"
#include "toolbox/support/toolbox_device.h"

namespace app_testing {

// A silent clip of the given length, as the sound layer sees a decoded file.
inline engine::AudioClipRef Clip(std::string name, double seconds) {
  auto pcm = std::make_shared<engine::PcmData>();
  pcm->samples.assign(static_cast<std::size_t>(seconds * pcm->sampleRate), 0.0f);
  return std::make_shared<engine::AudioClip>(engine::AudioClip{std::move(name), std::move(pcm)});
}

inline app::AudioSegmentEntry Segment(std::string key, float start, float end, float volume = 1.0f) {
  app::AudioSegmentEntry segment;
  segment.SetKey(std::move(key));
  segment.SetStart(start);
  segment.SetEnd(end);
  segment.SetVolume(volume);
  return segment;
}

inline app::AudioFileEntry FileEntry(engine::AudioClipRef clip, std::vector<app::AudioSegmentEntry> segments,
                                     bool autoInclude = true) {
  app::AudioFileEntry entry;
  entry.SetAudioClip(std::move(clip));
  entry.SoundEntries() = std::move(segments);
  entry.SetAutoInclude(autoInclude);
  return entry;
}

// A device with a sound manager made from the given file entries, its log kept at every level.
class SoundTest : public toolbox_testing::ToolboxTest {
 protected:
  app::SoundManager& MakeManager(std::vector<app::AudioFileEntry> entries, int initialSources = 1) {
    engine::GameObject& object = device.runtime().CreateObject("Sounds");
    object.SetActive(false);
    auto& manager = object.AddComponent<app::SoundManager>();
    manager.SetInitialAudioSourceCount(initialSources);
    for (auto& entry : entries) manager.AddNewFileEntryPrivate(std::move(entry));
    object.SetActive(true);
    return manager;
  }

  // The game's own sound layer, as the main scene holds it.
  void LoadSoundLayer() {
    engine::RegisterEngineTypes(device.runtime().Types());
    app::RegisterSoundTypes(device.runtime().Types());
    std::string error;
    EXPECT_NE(device.runtime().Local<engine::SceneLibrary>().Instantiate("sound/sound-layer", nullptr, {}, &error),
              nullptr)
        << error;
  }
};

}  // namespace app_testing
