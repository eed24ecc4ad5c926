/*
 * Forks a copy of the process for each branch and gets its report back through a pipe. Run starts
 * copies up to the limit, then collects the oldest one, which frees a place for the next. A report
 * counts only if the copy exited with 0 and its text ends in a newline, so play must end its
 * report with one.
 */
#include "game/sim/ForkedBranches.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>

namespace {

constexpr char kComplete = '\n';  // a report ends with a newline; a copy cut short does not

// A pipe may take only part of the bytes at a time, so this goes on from where the last write
// stopped.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

struct Copy {
  pid_t pid;
  int fd;
};

// Reads copy's whole report and reaps it.
bool Collect(const Copy& c, std::string& report, std::string& error) {
  char buf[65536];
  while (true) {
    const ssize_t n = ::read(c.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // Zero means the copy has closed its end. A read error also leaves the loop, and the copy is
    // still reaped below.
    if (n <= 0) break;
    report.append(buf, static_cast<std::size_t>(n));
  }
  ::close(c.fd);
  int status = 0;
  while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
  }
  // The exit code catches a copy that failed and the final newline catches a report cut short.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.empty() || report.back() != kComplete) {
    error = WIFSIGNALED(status) ? "a copy of the game stopped on signal " + std::to_string(WTERMSIG(status))
                                : "a copy of the game ended without its report";
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> ForkedBranches::Run(std::size_t count, int jobs,
                                                            const std::function<std::string(std::size_t)>& play,
                                                            std::string& error) {
  std::vector<std::string> reports(count);
  std::deque<Copy> running;
  std::size_t started = 0, collected = 0;
  bool ok = true;
  while (collected < count) {
    // A jobs value below 1 is taken as 1, or nothing would ever start. After a failure no more
    // copies are made.
    while (ok && started < count && running.size() < static_cast<std::size_t>(jobs < 1 ? 1 : jobs)) {
      int fds[2];
      if (::pipe(fds) != 0) {
        error = std::string("cannot make a pipe for a copy of the game: ") + std::strerror(errno);
        ok = false;
        break;
      }
      const pid_t pid = ::fork();
      if (pid < 0) {
        error = std::string("cannot copy the game: ") + std::strerror(errno);
        ::close(fds[0]);
        ::close(fds[1]);
        ok = false;
        break;
      }
      if (pid == 0) {
        ::close(fds[0]);
        // In the copy, started still holds this branch's own index, because the parent raises its
        // counter only after the fork.
        const std::string report = play(started);
        ::_exit(WriteAll(fds[1], report) ? 0 : 1);
      }
      ::close(fds[1]);
      // The parent has closed its write end by now. If it stayed open, Collect would never see the
      // end of the report.
      running.push_back({pid, fds[0]});
      ++started;
    }
    // Reached when a pipe or fork failed with no copy left to collect.
    if (running.empty()) break;
    // The oldest copy is the one with index collected, so reports keep their order. With 3
    // branches and 2 jobs, copy 0 is collected before copy 2 starts, even if copy 1 finished
    // first.
    const Copy c = running.front();
    running.pop_front();
    std::string lost;
    // After a failure the remaining copies are still read and reaped, so none is left as a zombie
    // process; the first error is the one kept.
    if (!Collect(c, reports[collected], lost) && ok) {
      error = lost;
      ok = false;
    }
    ++collected;
  }
  if (!ok) return std::nullopt;
  return reports;
}
