/*
 * Forks child processes that each run a share of the work and send back one text through a pipe of
 * their own. The parent starts them all, drains the pipes together, and only then reaps each child
 * and checks its exit status; waiting first could hang on a child blocked on a full pipe. The
 * parent closes its copy of each write end right after the fork, so end of file arrives once the
 * child is done. SharedCounter must be made before the fork, since the children share it by
 * inheriting its mapping.
 */
#include "game/automation/SideBySide.h"

#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace mk {
namespace {

struct Child {
  pid_t pid = -1;
  int fd = -1;
  std::string text;
};

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    // A pipe may accept only part of the text, so the loop goes on from what was written.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Drains every pipe at once, so no child blocks on a full pipe while we wait on another.
void ReadAll(std::vector<Child>& children) {
  std::vector<pollfd> fds;
  for (const Child& c : children) fds.push_back({c.fd, POLLIN, 0});
  std::size_t open = fds.size();
  char buffer[1 << 16];
  while (open > 0) {
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        children[i].text.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      ::close(fds[i].fd);
      // poll skips negative descriptors, so a finished child keeps its slot and index i still
      // matches children[i].
      fds[i].fd = -1;
      --open;
    }
  }
}

}  // namespace

using SharedCount = std::atomic<std::size_t>;
static_assert(SharedCount::is_always_lock_free, "a count shared between processes must not need a lock");

SharedCounter::SharedCounter() {
  // MAP_SHARED keeps one count across forks; with a private mapping each child would count on its
  // own copy.
  _shared = ::mmap(nullptr, sizeof(SharedCount), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (_shared == MAP_FAILED)
    _shared = nullptr;
  else
    new (_shared) SharedCount(0);
}

SharedCounter::~SharedCounter() {
  if (_shared) ::munmap(_shared, sizeof(SharedCount));
}

std::size_t SharedCounter::Next() {
  // fetch_add returns the value before adding, so the first caller gets 0 and no two processes get
  // the same number.
  return _shared ? static_cast<SharedCount*>(_shared)->fetch_add(1) : _local++;
}

int AvailableCores() {
  cpu_set_t set;
  // The affinity mask comes first because a process may be held to fewer cores than are online.
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}

eng::Result<std::vector<std::string>> RunSideBySide(int jobs, const std::function<std::string(int)>& work) {
  std::vector<Child> children(static_cast<std::size_t>(std::max(1, jobs)));
  // Text still in stdio buffers would be copied by fork and written again when the child flushes.
  std::fflush(nullptr);  // nothing buffered twice
  std::string failure;
  for (std::size_t k = 0; k < children.size(); ++k) {
    int ends[2];
    if (::pipe(ends) != 0) {
      failure = std::string("could not open a pipe: ") + std::strerror(errno);
      break;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(ends[0]);
      for (std::size_t j = 0; j < k; ++j) ::close(children[j].fd);
      const bool sent = WriteAll(ends[1], work(static_cast<int>(k)));
      ::close(ends[1]);
      std::fflush(nullptr);
      ::_exit(sent ? 0 : 3);  // no destructors: they belong to the parent's copy
    }
    ::close(ends[1]);
    if (pid < 0) {
      ::close(ends[0]);
      failure = std::string("could not start a process: ") + std::strerror(errno);
      break;
    }
    children[k] = {pid, ends[0], {}};
  }
  // After a failed pipe or fork, the children already running are still drained and reaped before
  // the failure is returned.
  std::vector<Child> started;
  for (Child& c : children)
    if (c.pid > 0) started.push_back(std::move(c));
  ReadAll(started);
  std::vector<std::string> texts;
  for (std::size_t k = 0; k < started.size(); ++k) {
    int status = 0;
    while (::waitpid(started[k].pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Only the first failure is kept, yet the loop goes on so that every started child is waited
    // for. Status 3 means the child could not send its whole text.
    if (failure.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      failure = "process " + std::to_string(k + 1) + " of " + std::to_string(children.size()) +
                (WIFSIGNALED(status) ? " was killed by signal " + std::to_string(WTERMSIG(status))
                                     : " failed with status " + std::to_string(WEXITSTATUS(status)));
    texts.push_back(std::move(started[k].text));
  }
  if (!failure.empty()) return eng::Fail(failure);
  return texts;
}

}  // namespace mk
