#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform_tests {

// The real tumbleyard-server, built beside this test program, run as a child with its output piped.
class ServerProcess {
 public:
  explicit ServerProcess(const std::vector<std::string>& arguments);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // The first line of its output, or empty when it ended without one within the time.
  std::string FirstLine(int timeoutMs = 5000);
  // Waits for the end; the exit status, or -1 when it did not end within the time.
  int Wait(int timeoutMs = 5000);
  std::string Errors();  // everything it wrote to stderr, once it has ended
  void Kill(int signal);

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
  int status_ = -1;
};

}  // namespace platform_tests
