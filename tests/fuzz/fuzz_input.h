#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fuzzing {

// Cuts a fuzzer's bytes into the pieces a reader asks for. Past the end every piece is empty or zero,
// so a short input is a valid input.
class FuzzInput {
 public:
  explicit FuzzInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool Empty() const { return offset_ >= bytes_.size(); }
  std::uint8_t Byte();
  // A piece led by its length, two bytes, most significant first, cut short at the end of the input.
  std::vector<std::uint8_t> Chunk();
  std::string Text();
  // What is left, as text.
  std::string Rest();

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

// Writes a piece as Chunk() reads it back.
void AppendChunk(std::string& input, const std::vector<std::uint8_t>& piece);
void AppendChunk(std::string& input, std::string_view piece);

}  // namespace fuzzing
