/*
 * Lets libsndfile read and write a sound held in memory by answering its virtual file callbacks.
 * OpenSoundFile passes the stream itself as the user pointer, which Self turns back into the
 * object. Reads, writes and seeks share one position, counted in bytes from the start.
 */
#include "engine/audio/memory_sound_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine::audio {

namespace {

MemoryStream& Self(void* self) { return *static_cast<MemoryStream*>(self); }

}  // namespace

MemoryStream::MemoryStream(std::string_view input) : input_(input), writable_(false) {
  io_ = {&Length, &Seek, &Read, nullptr, &Tell};
}

MemoryStream::MemoryStream() : writable_(true) { io_ = {&Length, &Seek, &Read, &Write, &Tell}; }

sf_count_t MemoryStream::Length(void* self) { return static_cast<sf_count_t>(Self(self).Contents().size()); }

// A target past the end is accepted: a Read there gives 0, and a Write fills the gap with zeros. A
// negative target gives -1 and leaves the position as it was.
sf_count_t MemoryStream::Seek(sf_count_t offset, int whence, void* self) {
  MemoryStream& stream = Self(self);
  sf_count_t base = 0;
  if (whence == SEEK_CUR) base = stream.position_;
  if (whence == SEEK_END) base = Length(self);
  const sf_count_t target = base + offset;
  if (target < 0) return -1;
  stream.position_ = target;
  return target;
}

sf_count_t MemoryStream::Read(void* target, sf_count_t count, void* self) {
  MemoryStream& stream = Self(self);
  const std::string_view contents = stream.Contents();
  const auto size = static_cast<sf_count_t>(contents.size());
  if (count <= 0 || stream.position_ >= size) return 0;
  // With 10 bytes, position 8 and count 4, this takes 2 and leaves the position at 10.
  const sf_count_t taken = std::min(count, size - stream.position_);
  std::memcpy(target, contents.data() + stream.position_, static_cast<std::size_t>(taken));
  stream.position_ += taken;
  return taken;
}

sf_count_t MemoryStream::Write(const void* source, sf_count_t count, void* self) {
  MemoryStream& stream = Self(self);
  if (!stream.writable_ || count <= 0) return 0;
  const auto end = static_cast<std::size_t>(stream.position_ + count);
  // Grows only when the write passes the end, so patching a header at the front keeps the bytes
  // after it.
  if (stream.written_.size() < end) stream.written_.resize(end);
  std::memcpy(stream.written_.data() + stream.position_, source, static_cast<std::size_t>(count));
  stream.position_ += count;
  return count;
}

sf_count_t MemoryStream::Tell(void* self) { return Self(self).position_; }

}  // namespace engine::audio
