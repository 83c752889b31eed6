#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/sound/audio_file_entry.h"
#include "app/sound/audio_segments_being_played.h"
#include "engine/audio_source/audio_source.h"

namespace app {

// The game's sound effects: named segments of clips, each played on a source of its own from a pool
// that grows when every source is busy and never shrinks. Segments end on the game clock, so a pause
// of the game holds them where they are.
class SoundManager final : public engine::Component {
 public:
  using AudioFileEntry = app::AudioFileEntry;
  using AudioSegmentEntry = app::AudioSegmentEntry;
  using AudioSegmentsBeingPlayed = app::AudioSegmentsBeingPlayed;
  using SegmentAtlas = std::map<std::string, AudioSegmentEntry, std::less<>>;

  static constexpr std::string_view kTypeName = "SoundManager";
  static void Describe(engine::TypeBuilder<SoundManager>& type);

  // The manager of the current device; none before one is created.
  static SoundManager* Instance();

  int AudioSourcePoolCount() const { return m_initialAudioSourceCount; }
  void SetAudioSourcePoolCount(int count) { m_initialAudioSourceCount = count; }
  int InitialAudioSourceCount() const { return m_initialAudioSourceCount; }
  void SetInitialAudioSourceCount(int count) { m_initialAudioSourceCount = count; }
  std::vector<AudioFileEntry>& FileEntriesPrivate() { return m_lstFileEntries; }
  void AddNewFileEntryPrivate(AudioFileEntry entry) { m_lstFileEntries.push_back(std::move(entry)); }
  const std::vector<AudioSegmentsBeingPlayed>& SegmentsBeingPlayed() const { return m_lstSegmentsBeingPlayed; }
  // Idle sources, the default one first.
  const std::vector<engine::Handle<engine::AudioSource>>& AudioSourcePool() const { return m_lstAudioSourcePool; }
  engine::AudioSource* DefaultAudioSource() const { return m_audioSource.Get(); }

  bool Play(std::string_view key, bool loop);
  // Additive plays take a source of their own; otherwise the default source is cut off and reused.
  bool Play(std::string_view key, bool loop, bool additive);
  bool Play(std::string_view key, engine::AudioSource& source, bool loop);
  void Play(engine::AudioSource& source, std::string_view key, const engine::AudioClipRef& clip, float start, float end,
            bool loop, float volume);
  // Stops the oldest playback of the key only.
  void Stop(std::string_view key);
  bool IsSoundBeingPlayed(std::string_view key) const;
  float GetAudioSegmentLength(std::string_view key) const;
  // Game-clock seconds left of the oldest playback of the key; 0 once its source has stopped.
  float GetAudioSegmentRemaningLength(std::string_view key) const;

  void RegisterAtlas(const AudioFileEntry& entry);
  void RegisterAtalsByeKey(std::string_view key);
  void RegisterAllAutoIncludedAatlases();

  engine::AudioSource& AddNewAudioSource();
  engine::AudioSource& GetNewAudioSource();
  void RecycleOldAudioSource(engine::AudioSource& source);

  void Awake() override;
  void Update() override;

 private:
  const AudioSegmentEntry* FindSegment(std::string_view key) const;
  const AudioSegmentsBeingPlayed* OldestRecord(std::string_view key) const;
  bool IsHandedOut(const engine::AudioSource& source) const;
  double Now() const;
  void EndFinishedSegments();
  void RequestFrameAtNextSegmentEnd();
  void RecycleStoppedSources();
  void LogPlayingSounds() const;

  engine::Handle<engine::AudioSource> m_audioSource;
  int m_initialAudioSourceCount = 1;
  std::vector<engine::Handle<engine::AudioSource>> m_lstAudioSourcePool;
  std::vector<engine::Handle<engine::AudioSource>> m_lstAudioSourceBeingPlayed;
  std::vector<AudioFileEntry> m_lstFileEntries;
  std::vector<SegmentAtlas> m_lstSoundAtlas;
  std::vector<AudioSegmentsBeingPlayed> m_lstSegmentsBeingPlayed;
  bool _isInstance = false;
};

}  // namespace app
