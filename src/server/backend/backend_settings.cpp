/*
 * Supplies the settings for real use: wall clock time and OpenSSL's random bytes, with the other
 * fields left at their defaults.
 */
#include "server/backend/backend_settings.h"

#include <openssl/rand.h>

#include <chrono>
#include <stdexcept>

namespace server::backend {

BackendSettings SystemBackendSettings() {
  BackendSettings settings;
  settings.nowMilliseconds = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  settings.randomBytes = [](std::size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes reports success with 1. Without the throw, a failure could pass the zero-filled
    // buffer on as an id or a ticket.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
      throw std::runtime_error("the random generator failed");
    }
    return bytes;
  };
  return settings;
}

}  // namespace server::backend
