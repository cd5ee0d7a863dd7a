#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

namespace partwright::script {

// A line the driver cannot run; the message names file:line.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

struct Step {
  int line = 0;
  QString name;
  QStringList args;
};

// Splits one line into its words: blanks separate them; a word in double quotes may hold blanks
// and the escapes \" \\ \n \r. Throws ScriptError (without a place) for an unterminated quote or
// an unknown escape.
QStringList splitWords(const QString& line);

// The steps of a session text; blank lines and lines starting with '#' are skipped.
std::vector<Step> parseScript(const QString& text, const QString& fileName);

}  // namespace partwright::script
