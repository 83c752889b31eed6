#include "platform/device/link_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <thread>

namespace platform::device {
namespace {

constexpr std::size_t kMaxLinkLength = 4096;

// The schemes the game itself opens: web pages, the store page given as a web address, and mail.
constexpr std::array<std::string_view, 3> kOpenablePrefixes = {"http://", "https://", "mailto:"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20U || byte == 0x7FU;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
  if (url.size() > kMaxLinkLength || std::any_of(url.begin(), url.end(), IsControl)) {
    return false;
  }
  return std::any_of(kOpenablePrefixes.begin(), kOpenablePrefixes.end(), [url](std::string_view prefix) {
    return url.size() > prefix.size() && StartsWithIgnoringCase(url, prefix);
  });
}

bool OpenLink(std::string_view url) { return OpenLink(url, SpawnDetached); }

bool OpenLink(std::string_view url, const ProgramSpawner& spawner) {
  if (!IsOpenableLink(url)) {
    return false;
  }
  return spawner({"xdg-open", std::string(url)});
}

bool SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) {
    return false;
  }
  std::vector<std::string> arguments = argv;
  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) {
    pointers.push_back(argument.data());
  }
  pointers.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) {
    return false;
  }
  // The opener is not waited for, but it is reaped so that it leaves no zombie behind.
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace platform::device
