/*
 * Forks a child that does the work and reports its steps through a pipe, kills it after a seeded
 * delay, and returns the last step that got through. Steps travel as raw 64-bit integers, which
 * both sides read alike because they are the same program.
 */
#include "support/killed_child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

namespace testing_support {

namespace {

// A read may deliver only part of a number, so it is repeated until all 8 bytes are there. False
// means the pipe ended or failed first.
bool ReadStep(int fd, std::int64_t& step) {
  auto* bytes = reinterpret_cast<char*>(&step);
  std::size_t got = 0;
  while (got < sizeof step) {
    const ssize_t read = ::read(fd, bytes + got, sizeof step - got);
    if (read <= 0) return false;
    got += static_cast<std::size_t>(read);
  }
  return true;
}

// Leaves through _exit, so exit handlers and output buffers inherited from the parent do not run a
// second time.
[[noreturn]] void BeTheChild(int fd, const std::function<void(const ReportStep&)>& work) {
  const ReportStep report = [fd](std::int64_t step) {
    if (::write(fd, &step, sizeof step) != static_cast<ssize_t>(sizeof step)) ::_exit(3);
  };
  try {
    work(report);
  } catch (...) {
    ::_exit(2);
  }
  ::_exit(1);
}

}  // namespace

// The parent must close its own write end, or the final reading would never see the end of the
// pipe.
KilledChild RunAndKill(const std::function<void(const ReportStep&)>& work, std::chrono::microseconds span,
                       std::uint64_t seed) {
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    BeTheChild(pipe[1], work);
  }
  ::close(pipe[1]);
  KilledChild result;
  if (child < 0) {
    ::close(pipe[0]);
    return result;
  }
  std::int64_t step = 0;
  if (ReadStep(pipe[0], step)) {
    result.reported = true;
    result.last = step;
    std::mt19937_64 random(seed);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(0, span.count())(random)));
  }
  ::kill(child, SIGKILL);
  // What it confirmed before the signal is still in the pipe.
  while (ReadStep(pipe[0], step)) result.last = step;
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return result;
}

}  // namespace testing_support
