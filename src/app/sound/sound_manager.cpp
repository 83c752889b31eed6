/*
 * Plays keyed segments of clips on pooled audio sources and ends them by the game clock. Awake
 * fills the pool and builds the atlases; Play looks a key up there, takes a source and adds a
 * record; Update ends the segments whose time is up and returns stopped sources to the pool.
 * Sources move between an idle and a handed-out list, while the records track time separately, so
 * stopping a sound frees its source only at the next Update.
 */
#include "app/sound/sound_manager.h"

#include <algorithm>

#include "engine/core/reference_codec.h"
#include "toolbox/logging/log.h"
#include "toolbox/util/strings_extensions.h"

namespace app {

namespace {

using Kestrune::ToolBox::Common::Extensions::StringsExtensions;
using Kestrune::ToolBox::Common::Utilities::Logger::Log;

struct SoundManagerSlot {
  engine::Handle<SoundManager> instance;
};

// Compares the objects behind the handles and erases the first match; a source that is not in the
// list leaves it unchanged.
template <class List>
void RemoveSource(List& list, const engine::AudioSource& source) {
  auto found = std::find_if(list.begin(), list.end(), [&source](const auto& held) { return held.Get() == &source; });
  if (found != list.end()) list.erase(found);
}

}  // namespace

void SoundManager::Describe(engine::TypeBuilder<SoundManager>& type) {
  type.Field("initialAudioSourceCount", &SoundManager::m_initialAudioSourceCount)
      .Field("fileEntries", &SoundManager::m_lstFileEntries);
}

SoundManager* SoundManager::Instance() { return engine::Runtime::Current().Local<SoundManagerSlot>().instance.Get(); }

void SoundManager::Awake() {
  engine::Handle<SoundManager>& registered = GetRuntime().Local<SoundManagerSlot>().instance;
  // A second manager leaves here with _isInstance false and no sources, so its Update does nothing
  // and its additive and default-source plays return false.
  if (registered) {
    Log::Warning("Multiple instances of {0} was found, this instance will be ignored: {1}", kTypeName, Owner().Name());
    return;
  }
  registered = this;
  _isInstance = true;
  for (int i = 0; i < m_initialAudioSourceCount; ++i) AddNewAudioSource();
  // A count of 0 or less would leave the pool empty and front() undefined, so one source is made
  // regardless.
  if (m_lstAudioSourcePool.empty()) AddNewAudioSource();
  // The default source sits at the front. GetNewAudioSource takes from the back and leaves at
  // least one behind, so with a count of 3 two sources go out before a new one has to be created.
  m_audioSource = m_lstAudioSourcePool.front();
  RegisterAllAutoIncludedAatlases();
}

bool SoundManager::Play(std::string_view key, bool loop) { return Play(key, loop, true); }

bool SoundManager::Play(std::string_view key, bool loop, bool additive) {
  // The default source stays in the pool while it plays, so this path neither takes nor recycles
  // one.
  if (!additive) return m_audioSource && Play(key, *m_audioSource, loop);
  if (!_isInstance) return false;
  engine::AudioSource& source = GetNewAudioSource();
  if (Play(key, source, loop)) return true;
  // Nothing was started for an unknown key, so the source just taken goes straight back.
  RecycleOldAudioSource(source);
  return false;
}

bool SoundManager::Play(std::string_view key, engine::AudioSource& source, bool loop) {
  const AudioSegmentEntry* segment = FindSegment(key);
  if (segment == nullptr) return false;
  Play(source, key, segment->ParentClip(), segment->Start(), segment->End(), loop, segment->Volume());
  return true;
}

void SoundManager::Play(engine::AudioSource& source, std::string_view key, const engine::AudioClipRef& clip,
                        float start, float end, bool loop, float volume) {
  const double now = Now();
  bool restarted = false;
  // A one-shot cut off on its own source starts again rather than counting as a second playback.
  for (auto& record : m_lstSegmentsBeingPlayed) {
    // The clip comparison has to run before SetClip below, after which it would match whatever was
    // played before.
    if (record.Looping() || record.AudioSource() != &source || source.Clip() != clip) continue;
    record.SetStartTime(now);
    restarted = true;
  }
  source.Stop();
  source.SetLoop(loop);
  source.SetClip(clip);
  source.SetTime(start);
  source.SetVolume(volume);
  source.Play();
  // The record holds the segment's length, not its end: a segment from 2.5 to 4.0 is due 1.5
  // seconds from now. The clip may run on past that point, which is why EndFinishedSegments has to
  // stop it.
  if (!restarted) m_lstSegmentsBeingPlayed.emplace_back(source, now, end - start, std::string(key));
}

void SoundManager::Stop(std::string_view key) {
  auto found = std::find_if(m_lstSegmentsBeingPlayed.begin(), m_lstSegmentsBeingPlayed.end(),
                            [key](const AudioSegmentsBeingPlayed& record) { return record.Key() == key; });
  if (found == m_lstSegmentsBeingPlayed.end()) return;
  // The source remains in the handed-out list; the next Update finds it stopped and recycles it.
  if (engine::AudioSource* source = found->AudioSource()) source->Stop();
  m_lstSegmentsBeingPlayed.erase(found);
}

// A record is enough here; unlike GetAudioSegmentRemaningLength, this does not ask the source
// whether it is playing.
bool SoundManager::IsSoundBeingPlayed(std::string_view key) const { return OldestRecord(key) != nullptr; }

float SoundManager::GetAudioSegmentLength(std::string_view key) const {
  const AudioSegmentEntry* segment = FindSegment(key);
  return segment != nullptr ? segment->Duration() : 0.0f;
}

float SoundManager::GetAudioSegmentRemaningLength(std::string_view key) const {
  for (const auto& record : m_lstSegmentsBeingPlayed) {
    // Playbacks on the default source are passed over, since it is used without being handed out.
    if (record.Key() != key || !record.SourceHoldsClip() || !IsHandedOut(*record.AudioSource())) continue;
    if (!record.AudioSource()->IsPlaying()) return 0.0f;
    // A duration of 1.5 with 0.4 elapsed gives 1.1; the clamp covers a segment that is past its
    // end but not yet handled by Update.
    return std::max(0.0f, record.Duration() - static_cast<float>(record.ElapsedTime(Now())));
  }
  return 0.0f;
}

void SoundManager::RegisterAtlas(const AudioFileEntry& entry) {
  if (!entry.AudioClip()) {
    Log::Warning("Audio clip for AudioFileEntry was null, it will be ignored, Key was: {0}", entry.FileEntryKey());
    return;
  }
  // Built aside and appended only after the last segment, so a repeated key leaves m_lstSoundAtlas
  // untouched.
  SegmentAtlas atlas;
  for (const auto& segment : entry.SoundEntries()) {
    // The entry is const, so a copy receives the clip; Play later reads it from there through
    // ParentClip.
    AudioSegmentEntry registered = segment;
    registered.SetParentClip(entry.AudioClip());
    if (!atlas.emplace(segment.Key(), std::move(registered)).second) {
      // Two segments under one key would make the sound depend on their order; the entry is refused whole.
      Log::Error("SOUND: Key repeated in AudioFileEntry '{0}', the entry is ignored => {1}", entry.FileEntryKey(),
                 segment.Key());
      return;
    }
  }
  m_lstSoundAtlas.push_back(std::move(atlas));
}

void SoundManager::RegisterAtalsByeKey(std::string_view key) {
  auto found = std::find_if(m_lstFileEntries.begin(), m_lstFileEntries.end(), [key](const AudioFileEntry& entry) {
    // File entry keys match regardless of case, while the segment keys looked up by FindSegment
    // must match exactly.
    return StringsExtensions::EqualsIgnoreCase(entry.FileEntryKey(), key);
  });
  if (found != m_lstFileEntries.end()) RegisterAtlas(*found);
}

void SoundManager::RegisterAllAutoIncludedAatlases() {
  for (const auto& entry : m_lstFileEntries) {
    if (entry.AutoInclude()) RegisterAtlas(entry);
  }
}

engine::AudioSource& SoundManager::AddNewAudioSource() {
  auto& source = Owner().AddComponent<engine::AudioSource>();
  source.SetPlayOnAwake(false);
  m_lstAudioSourcePool.emplace_back(&source);
  return source;
}

engine::AudioSource& SoundManager::GetNewAudioSource() {
  // Destroyed sources go first, so that the size test counts usable ones and back() can be
  // dereferenced.
  std::erase_if(m_lstAudioSourcePool, [](const auto& held) { return !held; });
  if (m_lstAudioSourcePool.size() <= 1) {
    Log::Info("Audio source pool exausted, adding a new one, currently being played count: {0}",
              m_lstAudioSourceBeingPlayed.size());
    LogPlayingSounds();
    AddNewAudioSource();
  }
  // This refers to the component, not to the handle, so it stays valid after pop_back.
  engine::AudioSource& source = *m_lstAudioSourcePool.back();
  m_lstAudioSourcePool.pop_back();
  m_lstAudioSourceBeingPlayed.emplace_back(&source);
  return source;
}

void SoundManager::RecycleOldAudioSource(engine::AudioSource& source) {
  // Pooling a source that was not handed out could list it twice and give it to two sounds at
  // once.
  if (!IsHandedOut(source)) {
    Log::Warning("The audio source is not in the 'Audiosouce being played' list: {0}", source.Owner().Name());
    return;
  }
  RemoveSource(m_lstAudioSourceBeingPlayed, source);
  m_lstAudioSourcePool.emplace_back(&source);
}

void SoundManager::Update() {
  if (!_isInstance) return;
  // The order matters: ending segments stops their sources, the next step can then recycle them in
  // the same frame, and the last one looks only at the records that are left.
  EndFinishedSegments();
  RecycleStoppedSources();
  RequestFrameAtNextSegmentEnd();
}

// Segments end on game time, which stands still while the time scale is 0.
void SoundManager::RequestFrameAtNextSegmentEnd() {
  engine::Runtime& runtime = GetRuntime();
  const engine::Time& time = runtime.GetTime();
  // This also keeps the division below from dividing by 0.
  if (time.timeScale <= 0) return;
  for (const AudioSegmentsBeingPlayed& record : m_lstSegmentsBeingPlayed) {
    // Game seconds left are turned into real ones: 1.5 left at a time scale of 0.5 asks for a
    // frame 3 seconds from now.
    const double left = std::max(0.0, record.Duration() - record.ElapsedTime(Now()));
    runtime.RequestFrameBy(time.realtimeSinceStartup + left / time.timeScale);
  }
}

void SoundManager::EndFinishedSegments() {
  const double now = Now();
  for (std::size_t i = 0; i < m_lstSegmentsBeingPlayed.size();) {
    AudioSegmentsBeingPlayed& record = m_lstSegmentsBeingPlayed[i];
    // Tested first, because the code below uses the source without a null check. After an erase
    // the index stays, as the next record has moved into its place.
    if (!record.SourceHoldsClip()) {
      m_lstSegmentsBeingPlayed.erase(m_lstSegmentsBeingPlayed.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // A record of 1.5 seconds started at 10.0 is due as soon as the clock reads 11.5.
    if (record.ElapsedTime(now) < record.Duration()) {
      ++i;
      continue;
    }
    if (record.Looping()) {
      record.SetStartTime(now);
      record.AudioSource()->Play();
      ++i;
      continue;
    }
    record.AudioSource()->Stop();
    m_lstSegmentsBeingPlayed.erase(m_lstSegmentsBeingPlayed.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void SoundManager::RecycleStoppedSources() {
  // Collected first, because RecycleOldAudioSource erases from the very list being walked.
  std::vector<engine::AudioSource*> stopped;
  for (const auto& held : m_lstAudioSourceBeingPlayed) {
    if (held && !held->IsPlaying()) stopped.push_back(held.Get());
  }
  for (engine::AudioSource* source : stopped) RecycleOldAudioSource(*source);
  // A source destroyed with its object can never play again; it is forgotten rather than pooled.
  std::erase_if(m_lstAudioSourceBeingPlayed, [](const auto& held) { return !held; });
}

const SoundManager::AudioSegmentEntry* SoundManager::FindSegment(std::string_view key) const {
  // Atlases are searched in the order they were registered, so a key found in two of them plays
  // from the earlier one.
  for (const auto& atlas : m_lstSoundAtlas) {
    auto found = atlas.find(key);
    if (found != atlas.end()) return &found->second;
  }
  return nullptr;
}

const AudioSegmentsBeingPlayed* SoundManager::OldestRecord(std::string_view key) const {
  // New records are appended, so the first match is the one added earliest.
  for (const auto& record : m_lstSegmentsBeingPlayed) {
    if (record.Key() == key) return &record;
  }
  return nullptr;
}

bool SoundManager::IsHandedOut(const engine::AudioSource& source) const {
  return std::any_of(m_lstAudioSourceBeingPlayed.begin(), m_lstAudioSourceBeingPlayed.end(),
                     [&source](const auto& held) { return held.Get() == &source; });
}

double SoundManager::Now() const { return GetRuntime().GetTime().time; }

void SoundManager::LogPlayingSounds() const {
  // Leaving early spares building the text when it would not be logged.
  if (!Log::_isLogLevelSet(Kestrune::ToolBox::Common::Utilities::Logger::LogLevel::DEBUG)) return;
  std::string list;
  for (const auto& record : m_lstSegmentsBeingPlayed) list += "\n" + record.ToString();
  Log::Debug("Total {0} sounds are being played, that are as follows..{1}", m_lstSegmentsBeingPlayed.size(), list);
}

}  // namespace app
