// Makes every sound and piece of music of the game from code, or measures the ones already made.
//   tumbleyard-soundgen --out DIR     writes DIR/<name>.ogg, the same bytes on every run
//   tumbleyard-soundgen --check DIR   prints length, peak, loudness and loop seams; fails on a fault
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "analysis.h"
#include "effects.h"
#include "engine/audio/audio_decode.h"
#include "engine/audio/audio_encode.h"
#include "music.h"
#include "ogg_serial.h"

namespace {

using soundgen::Levels;

// One sound waiting to be levelled and encoded; `loudness` is the target in dB for its loudest 100
// ms, not a measured value.
struct Made {
  std::string name;
  engine::PcmData pcm;
  bool loop;
  double loudness;
};

engine::PcmData Mono(const soundgen::Take& take) {
  engine::PcmData pcm;
  pcm.sampleRate = soundgen::kRate;
  pcm.samples = take;
  return pcm;
}

// Interleaves left and right frame by frame. The left channel's length drives the loop, so the
// right one must be at least as long; Score::Finish folds both to one length.
engine::PcmData Stereo(const soundgen::Piece& piece) {
  engine::PcmData pcm;
  pcm.channels = 2;
  pcm.sampleRate = soundgen::kRate;
  for (std::size_t i = 0; i < piece.left.size(); ++i) {
    pcm.samples.push_back(piece.left[i]);
    pcm.samples.push_back(piece.right[i]);
  }
  return pcm;
}

// Synthesises the whole set anew on each call. Check goes through it too, though it uses only the
// names and loop flags, so both modes cover the same list.
std::vector<Made> Everything() {
  std::vector<Made> made;
  for (auto* group : {&soundgen::InterfaceSounds, &soundgen::BoardSounds, &soundgen::FanfareSounds}) {
    for (auto& sound : group()) {
      made.push_back({sound.name, Mono(sound.take), sound.loop, soundgen::kEffectLoudnessDb});
    }
  }
  for (auto* piece : {&soundgen::LobbyMusic, &soundgen::MatchMusic}) {
    soundgen::Piece music = piece();
    made.push_back({music.name, Stereo(music), true, soundgen::kMusicLoudnessDb});
  }
  return made;
}

// Every sound at one loudness, so that no effect shouts over another, unless that would bring its
// peak too near full scale.
void Level(Made& made) {
  const Levels levels = soundgen::Measure(made.pcm);
  double gainDb = made.loudness - levels.loudestDb;
  // The smaller gain wins. With the loudest stretch at -30 dB and the peak at -10, a target of -18
  // asks for 12 dB but the ceiling of -3 allows 7, so the sound ends at -23.
  gainDb = std::min(gainDb, soundgen::kPeakCeilingDb - levels.peakDb);
  const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20));
  for (float& sample : made.pcm.samples) sample *= gain;
}

// FNV-1a of the name: a fixed serial per sound.
std::uint32_t SerialOf(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
  // change the hash.
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// Stops at the first failure and returns 1; files written before it stay in the folder.
int Write(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "%s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }
  for (Made& made : Everything()) {
    Level(made);
    std::string bytes = engine::audio::EncodeVorbis(made.pcm, made.pcm.channels == 2 ? 0.35 : 0.5);
    // The serial is replaced after encoding and depends on the name alone, so whatever serial the
    // encoder chose can't make two runs differ.
    if (bytes.empty() || !soundgen::FixOggSerial(bytes, SerialOf(made.name))) {
      std::fprintf(stderr, "%s: could not be encoded\n", made.name.c_str());
      return 1;
    }
    std::ofstream file(folder / (made.name + ".ogg"), std::ios::binary);
    if (!(file << bytes)) {
      std::fprintf(stderr, "%s: could not be written\n", made.name.c_str());
      return 1;
    }
    // Rounded up, so that a segment given this length covers the whole clip.
    fmt::print("{}.ogg {:.4f} s\n", made.name, std::ceil(made.pcm.Seconds() * 1e4) / 1e4);
  }
  return 0;
}

bool CheckOne(const std::filesystem::path& folder, const std::string& name, bool loop) {
  std::ifstream file(folder / (name + ".ogg"), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::string reason;
  const auto pcm = engine::audio::DecodeAudio(bytes, {}, &reason);
  if (!pcm) {
    fmt::print("{:<18} unreadable: {}\n", name, reason);
    return false;
  }
  const Levels levels = soundgen::Measure(*pcm);
  // Level aims for peaks no higher than -3 dB, so this limit of -1 leaves 2 dB for what lossy
  // coding adds.
  bool fine = levels.peakDb <= soundgen::kPeakLimitDb;
  std::string seam;
  if (loop) {
    // A loop must pass both tests: a wrap step no larger than its typical step, and a seam at most
    // 1 dB below its quiet stretches. A seam at -0.4 dB passes, one at -3 doesn't.
    const bool smooth = levels.seamJump <= levels.typicalStep && levels.seamLevelDb >= soundgen::kSeamDipDb;
    seam = fmt::format("  seam: step {:.4f} (typical {:.4f}), {:+.1f} dB over the quietest tenth{}", levels.seamJump,
                       levels.typicalStep, levels.seamLevelDb, smooth ? "" : "  NOT SEAMLESS");
    fine = fine && smooth;
  }
  fmt::print("{:<17} {}ch {:5.2f} s  peak {:5.1f} dBFS  loudest 100 ms {:5.1f} dBFS  above 4 kHz {:4.1f} %{}{}\n", name,
             pcm->channels, levels.seconds, levels.peakDb, levels.loudestDb, 100 * levels.highShare, seam,
             fine ? "" : "  FAULT");
  return fine;
}

int Check(const std::filesystem::path& folder) {
  bool fine = true;
  // CheckOne stands to the left of && so that it still runs, and prints its line, after an earlier
  // sound has failed.
  for (const Made& made : Everything()) fine = CheckOne(folder, made.name, made.loop) && fine;
  return fine ? 0 : 1;
}

}  // namespace

// Returns 0 on success, 1 when Write or Check fails and 2 for wrong arguments.
int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--out") return Write(args[1]);
  if (args.size() == 2 && args[0] == "--check") return Check(args[1]);
  std::fprintf(stderr, "usage: tumbleyard-soundgen --out DIR | --check DIR\n");
  return 2;
}
