/*
 * Decodes a sound piece by piece from bytes it shares ownership of. Opening checks the data and
 * seeks to the first frame; each read then fills the caller's span, going back to the beginning
 * when looping, until the stream is marked as ended.
 */
#include "engine/audio/audio_stream.h"

#include <cstdio>

#include "engine/audio/clamp_samples.h"

namespace engine::audio {

std::unique_ptr<AudioStream> AudioStream::Open(std::shared_ptr<const std::string> bytes, std::size_t startFrame,
                                               bool loop) {
  if (!bytes) return nullptr;
  std::unique_ptr<AudioStream> stream(new AudioStream(std::move(bytes), loop));
  if (!stream->reader_.file || stream->Channels() < 1) return nullptr;
  const auto start = static_cast<sf_count_t>(startFrame);
  // A seek that lands anywhere but the requested frame counts as failure, so playback cannot begin
  // at the wrong place.
  if (start > 0 && sf_seek(stream->reader_.file.get(), start, SEEK_SET) != start) return nullptr;
  return stream;
}

// The reader points into the bytes, which the stream therefore holds first.
AudioStream::AudioStream(std::shared_ptr<const std::string> bytes, bool loop)
    : bytes_(std::move(bytes)), reader_(*bytes_), loop_(loop) {}

std::size_t AudioStream::Read(std::span<float> out) {
  const auto channels = static_cast<std::size_t>(Channels());
  const std::size_t wanted = out.size() / channels;
  std::size_t filled = 0;
  bool rewound = false;
  // One call can cross the loop point: if 8192 frames are wanted and 3000 remain, the other 5192
  // come from the start. A result below the request means the stream has ended.
  while (filled < wanted && !ended_) {
    const std::size_t got = ReadOnce(out.data() + filled * channels, wanted - filled);
    filled += got;
    if (got > 0) {
      rewound = false;
      continue;
    }
    // A stream that gives nothing straight after a rewind would spin here for ever.
    if (!loop_ || rewound || !Rewind()) {
      ended_ = true;
    } else {
      rewound = true;
    }
  }
  // Clamps only the part that was filled; the rest of the span is left as it was.
  ClampSamples(out.first(filled * channels));
  return filled;
}

std::size_t AudioStream::ReadOnce(float* out, std::size_t frames) {
  const sf_count_t got = sf_readf_float(reader_.file.get(), out, static_cast<sf_count_t>(frames));
  return got > 0 ? static_cast<std::size_t>(got) : 0;
}

bool AudioStream::Rewind() { return sf_seek(reader_.file.get(), 0, SEEK_SET) == 0; }

}  // namespace engine::audio
