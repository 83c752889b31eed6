#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file so that a crash at any moment leaves either the old contents or the new: the bytes
// go to a temporary file in the same folder, reach the disk, and are renamed over the old file,
// whose folder is then flushed too. False, with the reason, when any step fails; the old file stays.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* reason = nullptr);

// The temporary a write of that file goes through; a crash may leave it behind.
std::filesystem::path AtomicTemporaryOf(const std::filesystem::path& file);

// Makes the folder (and its parents) when missing, readable by the owner alone.
bool EnsurePrivateFolder(const std::filesystem::path& folder, std::string* reason = nullptr);

}  // namespace engine
