/*
 * Runs the server as a child process, with its stdout and stderr on pipes. The constructor forks
 * and starts it, FirstLine and Errors read the pipes, and Wait collects the exit status. status_
 * stays at -1 until then, which tells the destructor that a child is still to be killed and
 * reaped.
 */
#include "platform/backend/server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace platform_tests {
namespace {

// /proc/self/exe leads to the running test program, so the working directory does not matter.
std::string ProgramPath() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tumbleyard-server").string();
}

}  // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& arguments) {
  int out[2];
  int err[2];
  // O_CLOEXEC closes the pipe ends at execv; the copies that dup2 makes on 1 and 2 stay open.
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
  const std::string program = ProgramPath();
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  out_ = out[0];
  err_ = err[0];
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0 && status_ < 0) {
    Kill(SIGKILL);
    Wait();
  }
  if (out_ >= 0) ::close(out_);
  if (err_ >= 0) ::close(err_);
}

std::string ServerProcess::FirstLine(int timeoutMs) {
  std::string line;
  char c = 0;
  pollfd wait{out_, POLLIN, 0};
  // Reading single bytes leaves whatever follows the line in the pipe. The timeout starts anew for
  // each byte.
  while (::poll(&wait, 1, timeoutMs) > 0 && ::read(out_, &c, 1) == 1) {
    if (c == '\n') return line;
    line += c;
  }
  return {};
}

int ServerProcess::Wait(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (status_ < 0 && std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // A child ended by signal 9 gives 128 + 9 = 137, as in a shell.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  return status_;
}

std::string ServerProcess::Errors() {
  std::string text;
  char buffer[512];
  ssize_t count = 0;
  while ((count = ::read(err_, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(count));
  return text;
}

void ServerProcess::Kill(int signal) {
  if (pid_ > 0) ::kill(pid_, signal);
}

}  // namespace platform_tests
