#pragma once

#include <cstdint>
#include <string>

namespace soundgen {

// The Ogg writer stamps each stream with a serial number drawn from the clock. Setting it to a fixed
// one, and mending every page's checksum, makes the same sound give the same bytes on every run.
// False when the bytes are not a run of well-formed Ogg pages.
bool FixOggSerial(std::string& bytes, std::uint32_t serial);

}  // namespace soundgen
