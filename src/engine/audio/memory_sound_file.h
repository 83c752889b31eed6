#pragma once

#include <sndfile.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine::audio {

// Bytes in memory that libsndfile reads or writes as if they were a file. Writing may seek back to patch
// a header, so written bytes are overwritten in place as well as appended.
class MemoryStream {
 public:
  // Reads `input`, which must outlive the stream; writes are refused.
  explicit MemoryStream(std::string_view input);
  // Starts empty and collects what is written.
  MemoryStream();
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;

  SF_VIRTUAL_IO* Io() { return &io_; }
  std::string TakeWritten() { return std::move(written_); }

 private:
  static sf_count_t Length(void* self);
  static sf_count_t Seek(sf_count_t offset, int whence, void* self);
  static sf_count_t Read(void* target, sf_count_t count, void* self);
  static sf_count_t Write(const void* source, sf_count_t count, void* self);
  static sf_count_t Tell(void* self);

  std::string_view Contents() const { return writable_ ? std::string_view(written_) : input_; }

  SF_VIRTUAL_IO io_{};
  std::string_view input_;
  std::string written_;
  bool writable_;
  sf_count_t position_ = 0;
};

struct SoundFileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFilePtr = std::unique_ptr<SNDFILE, SoundFileCloser>;

inline SoundFilePtr OpenSoundFile(MemoryStream& stream, int mode, SF_INFO& info) {
  return SoundFilePtr(sf_open_virtual(stream.Io(), mode, &info, &stream));
}

// Encoded bytes, which must outlive it, open for reading; `file` is empty when they cannot be read.
struct SoundReader {
  explicit SoundReader(std::string_view bytes) : stream(bytes), file(OpenSoundFile(stream, SFM_READ, info)) {}

  MemoryStream stream;
  SF_INFO info{};
  SoundFilePtr file;
};

}  // namespace engine::audio
