#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/sound/bg_music.h"
#include "app/sound/sound_manager.h"
#include "app/support/sound_fixture.h"
#include "engine/audio/audio_decode.h"

namespace {

using app::SoundManager;

// Every key the game plays by, and the taps and chimes its screens' controls use.
constexpr const char* kKeys[] = {
    "close",         "dice-roll-v2",   "dice-roll-v2-start", "dice-roll-v2-loop", "dice-roll-v2-end",
    "roll-six",      "player-turn",    "player-join",        "player-left",       "pawn-safe",
    "home",          "get-xp",         "game-win",           "chat-received",     "character-move",
    "character-die", "character-kill", "balance-update",     "slot-win",          "click",
    "toggle",        "popup",          "game-lose",          "level-up",          "purchase"};

// A streamed clip's samples, decoded whole for the checks.
engine::PcmData Whole(const engine::AudioClip& clip) {
  if (!clip.pcm->IsStreamed()) return *clip.pcm;
  auto decoded = engine::audio::DecodeAudio(*clip.pcm->encoded);
  EXPECT_TRUE(decoded) << clip.name;
  return decoded ? std::move(*decoded) : engine::PcmData{};
}

double PeakDb(const engine::AudioClip& clip) {
  float peak = 0;
  for (float sample : Whole(clip).samples) peak = std::max(peak, std::abs(sample));
  return 20 * std::log10(std::max(peak, 1e-6f));
}

// Across the loop point each channel moves no further than all but one in a thousand of the steps
// between the clip's own neighbouring samples.
void ExpectSeamless(const engine::AudioClip& clip) {
  const engine::PcmData whole = Whole(clip);
  const auto& samples = whole.samples;
  const auto channels = static_cast<std::size_t>(whole.channels);
  for (std::size_t c = 0; c < channels; ++c) {
    std::vector<float> steps;
    for (std::size_t i = channels + c; i < samples.size(); i += channels) {
      steps.push_back(std::abs(samples[i] - samples[i - channels]));
    }
    auto typical = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
    std::nth_element(steps.begin(), typical, steps.end());
    EXPECT_LE(std::abs(samples[c] - samples[samples.size() - channels + c]), *typical) << clip.name;
  }
}

class SoundLayerTest : public app_testing::SoundTest {
 protected:
  SoundLayerTest() { LoadSoundLayer(); }
};

TEST_F(SoundLayerTest, EveryKeyPlaysAWholeClipBelowFullScale) {
  SoundManager* manager = SoundManager::Instance();
  ASSERT_NE(manager, nullptr);
  for (const char* key : kKeys) {
    ASSERT_TRUE(manager->Play(key, false)) << key;
    const auto& clip = manager->SegmentsBeingPlayed().back().AudioClip();
    ASSERT_TRUE(clip && clip->pcm) << key;
    // The segment covers its clip, so the end of the sound is never cut off.
    EXPECT_NEAR(manager->GetAudioSegmentLength(key), clip->Length(), 1e-3) << key;
    EXPECT_LT(clip->Length(), 2.5) << key;
    EXPECT_LE(PeakDb(*clip), -1.0) << key;
  }
  const auto& records = manager->SegmentsBeingPlayed();
  auto loop = std::find_if(records.begin(), records.end(),
                           [](const auto& record) { return record.Key() == "dice-roll-v2-loop"; });
  ASSERT_NE(loop, records.end());
  ExpectSeamless(*loop->AudioClip());
  // A hop must be over before the next one starts.
  EXPECT_LT(manager->GetAudioSegmentLength("character-move"), 0.3f);
}

TEST_F(SoundLayerTest, MusicLoopsAreLongAndJoinSmoothly) {
  app::BGMusic& music = app::BGMusic::Instance();
  for (auto play : {&app::BGMusic::PlayLobbyBGMusic, &app::BGMusic::PlayInGameBGMusic}) {
    (music.*play)();
    const engine::AudioClip& clip = *music.AudioSource()->Clip();
    // Long enough to be streamed rather than kept decoded.
    EXPECT_TRUE(clip.pcm->IsStreamed()) << clip.name;
    EXPECT_GE(clip.Length(), 30.0) << clip.name;
    EXPECT_LE(clip.Length(), 60.0) << clip.name;
    EXPECT_LE(PeakDb(clip), -1.0) << clip.name;
    ExpectSeamless(clip);
  }
}

}  // namespace
