/*
 * Exercises the sound manager on a simulated device, from registering clips and their segments to
 * playing, timing, stopping and recycling audio sources. Play takes a source from the pool, or
 * adds one when none is free, and keeps a record in SegmentsBeingPlayed. Stepping the device
 * advances the clock that ends or restarts those records and lets sources return to the pool. The
 * tests therefore step the device before they look at what has ended.
 */
#include "app/sound/sound_manager.h"

#include <gtest/gtest.h>

#include "app/support/sound_fixture.h"

namespace {

using app::SoundManager;
using app_testing::Clip;
using app_testing::FileEntry;
using app_testing::Segment;

class SoundManagerTest : public app_testing::SoundTest {
 protected:
  SoundManager& Standard() {
    // The arguments of a segment are its key, start, end and, for "end", a volume. "roll" lasts
    // 0.5 s and "end" 0.25 s from second 1, both inside one 2 s clip, while "spin" fills its whole
    // clip so that it can loop.
    return MakeManager({FileEntry(Clip("dice", 2.0), {Segment("roll", 0.0f, 0.5f), Segment("end", 1.0f, 1.25f, 0.4f)}),
                        FileEntry(Clip("loop", 0.3), {Segment("spin", 0.0f, 0.3f)})});
  }
  // Counts the logged pool warnings, spelled as the manager logs them. Each warning stands for one
  // source that had to be added.
  int Exhausted() { return CountLines("Audio source pool exausted"); }
};

TEST_F(SoundManagerTest, PoolGrowsOnlyWhileEverySourceIsBusy) {
  SoundManager& manager = Standard();
  ASSERT_EQ(manager.AudioSourcePool().size(), 1u);
  EXPECT_TRUE(manager.Play("roll", false));
  // The pool starts with only the default source, and that one is not handed out for segments.
  // Even the first sound therefore adds a source.
  EXPECT_EQ(Exhausted(), 1);
  EXPECT_TRUE(manager.Play("roll", false));
  EXPECT_EQ(Exhausted(), 2);
  // The default source plus one for each of the two overlapping sounds.
  EXPECT_EQ(manager.Owner().GetComponents<engine::AudioSource>().size(), 3u);

  // 0.6 s outlasts the 0.5 s segment, so both sources are back in the pool, with the default one
  // still at the front.
  device.Run(0.6);
  EXPECT_FALSE(manager.IsSoundBeingPlayed("roll"));
  EXPECT_EQ(manager.AudioSourcePool().size(), 3u);
  EXPECT_EQ(manager.AudioSourcePool().front().Get(), manager.DefaultAudioSource());

  EXPECT_TRUE(manager.Play("roll", false));
  EXPECT_TRUE(manager.Play("end", false));
  // Two sources were free for these two sounds, so neither the warnings nor the components grow.
  EXPECT_EQ(Exhausted(), 2);
  EXPECT_EQ(manager.Owner().GetComponents<engine::AudioSource>().size(), 3u);
}

TEST_F(SoundManagerTest, SegmentPlaysFromItsStartAtItsVolume) {
  SoundManager& manager = Standard();
  ASSERT_TRUE(manager.Play("end", false));
  ASSERT_EQ(manager.SegmentsBeingPlayed().size(), 1u);
  engine::AudioSource* source = manager.SegmentsBeingPlayed().front().AudioSource();
  ASSERT_NE(source, nullptr);
  EXPECT_NE(source, manager.DefaultAudioSource());
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_DOUBLE_EQ(source->Time(), 1.0);
  EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
  // The length comes from the segment, 1.25 - 1.0, and not from the 2 s clip.
  EXPECT_FLOAT_EQ(manager.SegmentsBeingPlayed().front().Duration(), 0.25f);
}

// A segment ends on the game clock at the first frame at or after its length, wherever its clip goes on.
TEST_F(SoundManagerTest, OneShotEndsAtTheFirstFramePastItsLength) {
  SoundManager& manager = Standard();
  manager.Play("end", false);
  // The source is kept in a local because the record is gone once the segment ends, and the test
  // still has to see that the source fell silent.
  engine::AudioSource* source = manager.SegmentsBeingPlayed().front().AudioSource();
  device.Step(0.2);
  EXPECT_TRUE(manager.IsSoundBeingPlayed("end"));
  EXPECT_NEAR(manager.GetAudioSegmentRemaningLength("end"), 0.05f, 1e-4);
  // The clock now stands at 0.3 s after the start, past the 0.25 s length, so this frame ends the
  // sound even though the clip has more to play.
  device.Step(0.1);
  EXPECT_FALSE(manager.IsSoundBeingPlayed("end"));
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(manager.GetAudioSegmentRemaningLength("end"), 0.0f);
}

TEST_F(SoundManagerTest, GameClockStandingStillHoldsSegments) {
  SoundManager& manager = Standard();
  manager.Play("roll", false);
  // With the time scale at zero, two seconds of device time add nothing to the game clock. The
  // segment keeps its full 0.5 s, which the 0.6 s run after the scale is restored then uses up.
  device.runtime().SetTimeScale(0);
  device.Run(2.0);
  EXPECT_TRUE(manager.IsSoundBeingPlayed("roll"));
  device.runtime().SetTimeScale(1);
  device.Run(0.6);
  EXPECT_FALSE(manager.IsSoundBeingPlayed("roll"));
}

TEST_F(SoundManagerTest, LoopRestartsEachPeriodUntilStopped) {
  SoundManager& manager = Standard();
  ASSERT_TRUE(manager.Play("spin", true));
  engine::AudioSource* source = manager.SegmentsBeingPlayed().front().AudioSource();
  device.Run(1.0, 0.05);
  EXPECT_TRUE(manager.IsSoundBeingPlayed("spin"));
  EXPECT_TRUE(source->IsPlaying());
  // The 0.3 s period restarts near 0.3, 0.6 and 0.9 s, perhaps a frame later each time, so after a
  // second the latest start lies past 0.6. A record that was merely kept alive would still show
  // its first start.
  EXPECT_GT(manager.SegmentsBeingPlayed().front().StartTime(), 0.6);
  manager.Stop("spin");
  EXPECT_FALSE(manager.IsSoundBeingPlayed("spin"));
  EXPECT_FALSE(source->IsPlaying());
  device.Step();
  // The default source and the one that looped: restarting reused the same source instead of
  // taking a new one each period.
  EXPECT_EQ(manager.AudioSourcePool().size(), 2u);
}

TEST_F(SoundManagerTest, StopEndsOnlyTheOldestPlaybackOfAKey) {
  SoundManager& manager = Standard();
  manager.Play("roll", false);
  device.Step(0.2);
  manager.Play("roll", false);
  ASSERT_EQ(manager.SegmentsBeingPlayed().size(), 2u);
  engine::AudioSource* older = manager.SegmentsBeingPlayed()[0].AudioSource();
  engine::AudioSource* newer = manager.SegmentsBeingPlayed()[1].AudioSource();
  EXPECT_NE(older, newer);
  // With two playbacks of one key the answer comes from the older one: 0.5 s less the 0.2 s
  // already played.
  EXPECT_NEAR(manager.GetAudioSegmentRemaningLength("roll"), 0.3f, 1e-4);

  manager.Stop("roll");
  EXPECT_FALSE(older->IsPlaying());
  EXPECT_TRUE(newer->IsPlaying());
  // With the older record gone the newer one answers, and it has not advanced a frame yet.
  EXPECT_NEAR(manager.GetAudioSegmentRemaningLength("roll"), 0.5f, 1e-4);
  device.Step(0.25);
  EXPECT_TRUE(manager.IsSoundBeingPlayed("roll"));
  // The newer playback has now run 0.25 + 0.3 = 0.55 s, past its 0.5 s.
  device.Step(0.3);
  EXPECT_FALSE(manager.IsSoundBeingPlayed("roll"));
}

TEST_F(SoundManagerTest, SegmentsWithoutLengthLastOneFrame) {
  // "none" has a length of zero and "back" ends before it starts, giving -0.2 s. Both must still
  // play and then end, rather than hang or be refused.
  SoundManager& manager =
      MakeManager({FileEntry(Clip("blip", 0.5), {Segment("none", 0.2f, 0.2f), Segment("back", 0.3f, 0.1f)})});
  manager.Play("none", false);
  manager.Play("back", false);
  manager.Play("none", true);
  device.Step();
  // One frame ends the two one-shots. The looping playback survives because it restarts instead of
  // ending.
  ASSERT_EQ(manager.SegmentsBeingPlayed().size(), 1u);
  EXPECT_TRUE(manager.SegmentsBeingPlayed().front().Looping());
  const double restarted = manager.SegmentsBeingPlayed().front().StartTime();
  device.Step();
  // A loop without length restarts on each frame, so its start time moves with the clock.
  EXPECT_GT(manager.SegmentsBeingPlayed().front().StartTime(), restarted);
}

TEST_F(SoundManagerTest, UnknownKeyPlaysNothingAndKeepsThePool) {
  SoundManager& manager = Standard();
  manager.Play("roll", false);
  device.Run(0.6);
  // Taken after "roll" has finished and its source is back, so a source lost or added by the
  // failed calls below would change the count.
  const auto pooled = manager.AudioSourcePool().size();
  // "Roll" differs from a registered key only in case, so keys are matched exactly.
  for (const char* key : {"missing", "Roll", ""}) {
    EXPECT_FALSE(manager.Play(key, false)) << key;
    EXPECT_FLOAT_EQ(manager.GetAudioSegmentLength(key), 0.0f);
    EXPECT_FLOAT_EQ(manager.GetAudioSegmentRemaningLength(key), 0.0f);
    EXPECT_FALSE(manager.IsSoundBeingPlayed(key));
    manager.Stop(key);
  }
  EXPECT_EQ(manager.AudioSourcePool().size(), pooled);
  EXPECT_TRUE(manager.SegmentsBeingPlayed().empty());
}

TEST_F(SoundManagerTest, FirstRegisteredEntryWinsAKeyTheyShare) {
  SoundManager& manager = MakeManager({FileEntry(Clip("a", 1.0), {Segment("tap", 0.0f, 0.1f)}),
                                       FileEntry(Clip("b", 1.0), {Segment("tap", 0.0f, 0.7f)})});
  // The second entry would give 0.7 s. Both the length and the clip that plays must come from the
  // first.
  EXPECT_FLOAT_EQ(manager.GetAudioSegmentLength("tap"), 0.1f);
  manager.Play("tap", false);
  EXPECT_EQ(manager.SegmentsBeingPlayed().front().AudioClip()->name, "a");
}

TEST_F(SoundManagerTest, RegistrationSkipsBrokenEntriesAndKeepsTheRest) {
  // An entry without a clip is skipped with a log line that names its key, which is why the key is
  // set by hand here.
  app::AudioFileEntry withoutClip = FileEntry(nullptr, {Segment("ghost", 0.0f, 0.1f)});
  withoutClip.SetFileEntryKey("ghosts");
  SoundManager& manager = MakeManager(
      {withoutClip, FileEntry(Clip("twice", 1.0), {Segment("same", 0.0f, 0.1f), Segment("same", 0.2f, 0.3f)}),
       FileEntry(Clip("fine", 1.0), {Segment("ok", 0.0f, 0.2f)}),
       FileEntry(Clip("Later", 1.0), {Segment("late", 0.0f, 0.3f)}, false)});
  EXPECT_EQ(CountLines("Audio clip for AudioFileEntry was null, it will be ignored, Key was: ghosts"), 1);
  EXPECT_EQ(CountLines("Key repeated"), 1);
  EXPECT_FLOAT_EQ(manager.GetAudioSegmentLength("ghost"), 0.0f);
  // A key repeated inside one entry ends up with no segment at all, unlike a key shared by two
  // entries, where the first one wins.
  EXPECT_FLOAT_EQ(manager.GetAudioSegmentLength("same"), 0.0f);
  EXPECT_FLOAT_EQ(manager.GetAudioSegmentLength("ok"), 0.2f);
  EXPECT_FLOAT_EQ(manager.GetAudioSegmentLength("late"), 0.0f);
  // The last entry was built with false and stays unregistered until it is asked for by key. The
  // request finds "Later" although the case differs, unlike the keys given to Play.
  manager.RegisterAtalsByeKey("LATER");
  EXPECT_FLOAT_EQ(manager.GetAudioSegmentLength("late"), 0.3f);
}

TEST_F(SoundManagerTest, SecondManagerStaysInert) {
  SoundManager& first = Standard();
  SoundManager& second = MakeManager({FileEntry(Clip("other", 1.0), {Segment("other", 0.0f, 0.5f)})});
  EXPECT_EQ(SoundManager::Instance(), &first);
  EXPECT_EQ(CountLines("Multiple instances of SoundManager was found, this instance will be ignored: Sounds"), 1);
  // The ignored manager plays neither its own key nor one the first manager knows, so calls are
  // not passed on to the first.
  EXPECT_FALSE(second.Play("other", false));
  EXPECT_FALSE(second.Play("roll", false));
  // Not even a default source is created on the ignored manager's object.
  EXPECT_TRUE(second.Owner().GetComponents<engine::AudioSource>().empty());
}

// The record of a recycled source must not follow it into its next sound.
TEST_F(SoundManagerTest, RecordLeavesASourceThatPlaysAnotherClip) {
  SoundManager& manager = Standard();
  manager.Play("roll", false);
  engine::AudioSource* source = manager.SegmentsBeingPlayed().front().AudioSource();
  // Stopping the source directly goes round the manager, so the record of "roll" stays behind
  // while the silent source becomes free for another sound.
  source->Stop();
  device.Step();
  ASSERT_TRUE(manager.IsSoundBeingPlayed("roll"));
  EXPECT_FLOAT_EQ(manager.GetAudioSegmentRemaningLength("roll"), 0.0f);
  manager.Play("spin", false);
  // The setup the test depends on: both records now point at one source.
  ASSERT_EQ(manager.SegmentsBeingPlayed().back().AudioSource(), source);
  device.Step();
  // The old record must go without stopping the source, which by now belongs to "spin".
  EXPECT_FALSE(manager.IsSoundBeingPlayed("roll"));
  EXPECT_TRUE(manager.IsSoundBeingPlayed("spin"));
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundManagerTest, RecyclingASourceNotHandedOutIsRefused) {
  SoundManager& manager = Standard();
  manager.RecycleOldAudioSource(*manager.DefaultAudioSource());
  EXPECT_EQ(CountLines("The audio source is not in the 'Audiosouce being played' list: Sounds"), 1);
  // The default source sits in the pool and was never handed out. Accepting it would put it in the
  // pool twice.
  EXPECT_EQ(manager.AudioSourcePool().size(), 1u);
}

}  // namespace
