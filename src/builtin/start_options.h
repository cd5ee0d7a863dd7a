#pragma once

#include "automation/pads_program.h"
#include "builtin/builtin_desktop.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace partwright::ui {
class Prompts;
}

namespace partwright::builtin {

// The built-in programs a person asks for on the command line, standing in for the spreadsheet
// and PADS programs a Windows user starts by hand before using Partwright:
//   partwright [--sheets [FILE]] [--logic FILE] [--layout FILE] [--router FILE]
struct StartRequest {
  std::optional<automation::PadsProgram> pads;  // none: the spreadsheet
  QString file;                                 // empty: the spreadsheet with no workbook open
};

// Throws StartOptionsError on an unknown option or a missing file argument.
std::vector<StartRequest> parseStartOptions(const QStringList& arguments);

class StartOptionsError : public std::runtime_error {
 public:
  explicit StartOptionsError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

// Starts each requested program visible, with its file open, and registers it as running.
// A file that cannot be opened is reported through PROMPTS; the other programs still start.
void startRequestedPrograms(const std::vector<StartRequest>& requests, BuiltinDesktop& desktop,
                            ui::Prompts& prompts);

}  // namespace partwright::builtin
