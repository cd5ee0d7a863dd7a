#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace partwright::builtin::sheets {

// Runs a program in a process of its own and collects its standard output, within a time and an
// output bound; whatever the program does (crash, hang, flood), the caller learns it as a result.
class IsolatedProcess final {
 public:
  enum class End { Exited, Crashed, TimedOut, TooMuchOutput, NotStarted };

  struct Result {
    End end = End::NotStarted;
    int code = 0;  // the exit code, or the signal that ended it, or errno when not started
    QByteArray output;
  };

  static Result run(const QString& program, const QStringList& arguments, int timeoutMs,
                    qint64 maxOutput);
};

}  // namespace partwright::builtin::sheets
