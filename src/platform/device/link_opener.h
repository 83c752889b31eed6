#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::device {

// Starts a program with these arguments (argv[0] first), without a shell; true when it started.
using ProgramSpawner = std::function<bool(const std::vector<std::string>& argv)>;

// Whether the link may be handed to the desktop: http, https or mailto, no control characters,
// not over-long.
bool IsOpenableLink(std::string_view url);

// Hands the link to the desktop's opener (xdg-open) without a shell. False when the link is refused
// or the opener could not be started.
bool OpenLink(std::string_view url);
bool OpenLink(std::string_view url, const ProgramSpawner& spawner);

// The real spawner: posix_spawnp with the given argv, not waited for.
bool SpawnDetached(const std::vector<std::string>& argv);

}  // namespace platform::device
