#include "platform/crypto/random_bytes.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace platform::crypto {

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t filled = 0;
  while (filled < count) {
    const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw std::runtime_error("the system's random generator failed");
    }
    filled += static_cast<std::size_t>(got);
  }
  return bytes;
}

}  // namespace platform::crypto
