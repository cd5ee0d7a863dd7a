// partwright-script SESSION.pws [--dump OUT.json] [--expect EXPECTED.json] [--no-dump]
//
// Runs one scripted session of Partwright with no person and no display, then writes what it
// observed as JSON. With --expect, compares that dump with the expected one field by field; with
// --no-dump, builds and writes no dump at all (to time a session).

#include "json_expect.h"
#include "script.h"
#include "session.h"

#include "common/file_error.h"
#include "common/read_text_file.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

using partwright::script::Outcome;
using partwright::script::ScriptError;

constexpr int kExitMismatch = 1;
constexpr int kExitBadLine = 2;
constexpr int kExitTimeout = 4;
constexpr std::chrono::seconds kStepLimit{60};

void printError(const QString& text) { std::fprintf(stderr, "%s\n", text.toUtf8().constData()); }

struct Arguments {
  QString session;
  QString dump;
  QString expect;
  bool noDump = false;
};

std::optional<Arguments> parseArguments(const QStringList& args) {
  Arguments parsed;
  for (qsizetype i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--dump") && i + 1 < args.size()) {
      parsed.dump = args[++i];
    } else if (args[i] == QLatin1String("--expect") && i + 1 < args.size()) {
      parsed.expect = args[++i];
    } else if (args[i] == QLatin1String("--no-dump")) {
      parsed.noDump = true;
    } else if (parsed.session.isEmpty() && !args[i].startsWith(QLatin1String("--"))) {
      parsed.session = args[i];
    } else {
      return std::nullopt;
    }
  }
  if (parsed.session.isEmpty()) return std::nullopt;
  if (parsed.noDump && (!parsed.dump.isEmpty() || !parsed.expect.isEmpty())) return std::nullopt;
  return parsed;
}

// Ends the process with status 4 when one step runs longer than the limit. A step runs on the
// user-interface thread and cannot be interrupted, so the watchdog can only end the process.
class Watchdog {
 public:
  Watchdog() : thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void stepStarted(int line) { start(QStringLiteral("line %1: the step").arg(line)); }
  // The dump at the end has a limit of its own: its time is not the last step's.
  void dumpStarted() { start(QStringLiteral("the dump")); }

 private:
  void start(const QString& what) {
    std::lock_guard lock(mutex_);
    what_ = what.toStdString();
    deadline_ = std::chrono::steady_clock::now() + kStepLimit;
  }

  void watch() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      if (deadline_ && std::chrono::steady_clock::now() >= *deadline_) {
        std::fprintf(stderr, "%s did not finish within %lld seconds\n", what_.c_str(),
                     static_cast<long long>(kStepLimit.count()));
        std::fflush(stderr);
        std::_Exit(kExitTimeout);
      }
      wake_.wait_for(lock, std::chrono::milliseconds(200));
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::string what_;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  std::thread thread_;
};

bool writeOut(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) {
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    return true;
  }
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

int compareWithExpected(const QJsonObject& dump, const QString& expectedPath) {
  QFile file(expectedPath);
  if (!file.open(QIODevice::ReadOnly)) {
    printError(QStringLiteral("cannot read %1").arg(expectedPath));
    return kExitBadLine;
  }
  QJsonParseError error;
  const QJsonDocument expected = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !expected.isObject()) {
    printError(QStringLiteral("%1: not a JSON object (%2)").arg(expectedPath, error.errorString()));
    return kExitBadLine;
  }
  const QStringList differences = partwright::script::compareJson(expected.object(), dump);
  for (const QString& difference : differences) printError(difference);
  return differences.isEmpty() ? 0 : kExitMismatch;
}

}  // namespace

int main(int argc, char** argv) {
  // The session needs no display: the windows are real, on Qt's offscreen platform.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const std::optional<Arguments> args = parseArguments(QApplication::arguments());
  if (!args) {
    printError(QStringLiteral(
        "usage: partwright-script SESSION.pws [--dump OUT.json] [--expect EXPECTED.json]\n"
        "       partwright-script SESSION.pws --no-dump"));
    return kExitBadLine;
  }

  std::vector<partwright::script::Step> steps;
  try {
    steps = partwright::script::parseScript(partwright::readTextFile(args->session).text,
                                            args->session);
  } catch (const partwright::FileError& error) {
    printError(error.message());
    return kExitBadLine;
  } catch (const ScriptError& error) {
    printError(error.message());
    return kExitBadLine;
  }

  int status = 0;
  QJsonObject dump;
  // Watches the steps, then the dump until it is written.
  Watchdog watchdog;
  {
    try {
      partwright::script::Session session(args->session);
      try {
        const Outcome outcome = session.run(
            steps, [&](const partwright::script::Step& step) { watchdog.stepStarted(step.line); });
        if (outcome == Outcome::Unanswered) {
          printError(QStringLiteral("%1: %2").arg(args->session, *session.unanswered()));
        }
        status = static_cast<int>(outcome);
      } catch (const ScriptError& error) {
        printError(error.message());
        status = kExitBadLine;
      }
      if (args->noDump) return status;
      watchdog.dumpStarted();
      dump = session.dump();
    } catch (const ScriptError& error) {
      printError(error.message());
      return kExitBadLine;
    }
  }

  if (!args->expect.isEmpty()) {
    if (!args->dump.isEmpty()) {
      writeOut(args->dump, QJsonDocument(dump).toJson(QJsonDocument::Indented));
    }
    const int comparison = compareWithExpected(dump, args->expect);
    return status != 0 ? status : comparison;
  }
  if (!writeOut(args->dump, QJsonDocument(dump).toJson(QJsonDocument::Indented))) {
    printError(QStringLiteral("cannot write %1").arg(args->dump));
    return kExitBadLine;
  }
  return status;
}
