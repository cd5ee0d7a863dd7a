/*
 * Spawns a program with its standard output on a pipe, gathers the bytes until end of file, the
 * deadline or the size bound, then reaps the process. One clock covers both reading and waiting,
 * so a child that closes its output but keeps running is still killed in time. After a successful
 * spawn, each way out goes through reap.
 */
#include "builtin/sheets/files/isolated_process.h"

#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

extern char** environ;

namespace partwright::builtin::sheets {

namespace {

// Closes a descriptor on every path.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Waits for the child, killing it once the deadline has passed; returns its wait status.
int reap(pid_t pid, const QElapsedTimer& clock, int timeoutMs, bool& killed) {
  int status = 0;
  for (;;) {
    // Before the kill the wait must not block, or the deadline would go unnoticed; after SIGKILL,
    // which no process can catch, blocking is fine.
    const pid_t done = ::waitpid(pid, &status, killed ? 0 : WNOHANG);
    if (done == pid) return status;
    if (done < 0 && errno != EINTR) return 0;
    if (!killed && clock.elapsed() > timeoutMs) {
      ::kill(pid, SIGKILL);
      killed = true;
    } else if (!killed) {
      ::usleep(5000);
    }
  }
}

}  // namespace

IsolatedProcess::Result IsolatedProcess::run(const QString& program, const QStringList& arguments,
                                             int timeoutMs, qint64 maxOutput) {
  Result result;
  int ends[2];
  // O_CLOEXEC keeps both ends out of spawned programs; the copy made by dup2 on descriptor 1 lacks
  // the flag and survives the exec.
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    result.code = errno;
    return result;
  }
  Descriptor readEnd(ends[0]);
  Descriptor writeEnd(ends[1]);

  // This vector owns the bytes argv points into, so it is filled first and must outlive the spawn.
  std::vector<QByteArray> texts{QFile::encodeName(program)};
  for (const QString& argument : arguments) texts.push_back(QFile::encodeName(argument));
  std::vector<char*> argv;
  for (QByteArray& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // End of file arrives only once every write end is closed, so the parent gives up its own before
  // reading.
  writeEnd.reset();
  if (spawned != 0) {
    result.code = spawned;
    return result;
  }

  QElapsedTimer clock;
  clock.start();
  bool killed = false;
  char buffer[65536];
  for (;;) {
    const qint64 left = timeoutMs - clock.elapsed();
    if (left <= 0) {
      result.end = End::TimedOut;
      break;
    }
    pollfd wait{readEnd.get(), POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(std::min<qint64>(left, 1000)));
    // Here, as on end of file, the end is still NotStarted; the wait status settles it below.
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    const ssize_t count = ::read(readEnd.get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;  // the child closed its output
    // The chunk that would cross the bound is dropped whole; output of exactly maxOutput bytes is
    // accepted.
    if (result.output.size() + count > maxOutput) {
      result.end = End::TooMuchOutput;
      break;
    }
    result.output.append(buffer, count);
  }
  if (result.end == End::TimedOut || result.end == End::TooMuchOutput) {
    ::kill(pid, SIGKILL);
    killed = true;
  }
  readEnd.reset();
  const int status = reap(pid, clock, timeoutMs, killed);
  // Tested before killed, which is also true here and would report a timeout.
  if (result.end == End::TooMuchOutput) return result;
  if (killed) {
    result.end = End::TimedOut;
  } else if (WIFSIGNALED(status)) {
    result.end = End::Crashed;
    result.code = WTERMSIG(status);
  } else {
    result.end = End::Exited;
    result.code = WEXITSTATUS(status);
  }
  return result;
}

}  // namespace partwright::builtin::sheets
