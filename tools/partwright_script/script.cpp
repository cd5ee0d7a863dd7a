/*
 * Turns the text of a session into steps: the first word of a line names the step, the others are
 * its arguments. Errors from the word splitting carry no place; parseScript() catches them and
 * puts file and line in front. Step names are not checked here, so a misspelt one is reported when
 * it runs.
 */
#include "script.h"

#include "common/split_lines.h"

namespace partwright::script {

namespace {

QChar unescape(QChar c) {
  switch (c.unicode()) {
    case '"':
      return QLatin1Char('"');
    case '\\':
      return QLatin1Char('\\');
    case 'n':
      return QLatin1Char('\n');
    case 'r':
      return QLatin1Char('\r');
    default:
      throw ScriptError(QStringLiteral("unknown escape \\%1").arg(c));
  }
}

}  // namespace

QStringList splitWords(const QString& line) {
  QStringList words;
  qsizetype i = 0;
  const qsizetype n = line.size();
  while (i < n) {
    while (i < n && line[i].isSpace()) ++i;
    if (i >= n) break;
    QString word;
    // A quote counts only at the start of a word: a"b c" gives the two words a"b and c".
    if (line[i] == QLatin1Char('"')) {
      ++i;
      bool closed = false;
      while (i < n) {
        const QChar c = line[i++];
        if (c == QLatin1Char('"')) {
          closed = true;
          break;
        }
        if (c == QLatin1Char('\\')) {
          // A backslash at the very end leaves the word open and is reported as an unterminated
          // quote.
          if (i >= n) break;
          word += unescape(line[i++]);
        } else {
          word += c;
        }
      }
      if (!closed) throw ScriptError(QStringLiteral("unterminated quote"));
      if (i < n && !line[i].isSpace()) {
        throw ScriptError(QStringLiteral("a blank must follow a closing quote"));
      }
    } else {
      while (i < n && !line[i].isSpace()) word += line[i++];
    }
    words << word;
  }
  return words;
}

std::vector<Step> parseScript(const QString& text, const QString& fileName) {
  std::vector<Step> steps;
  const QStringList lines = splitLines(text);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString trimmed = lines[i].trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
    // Skipped lines count too, so the number is the one an editor shows.
    const int lineNumber = static_cast<int>(i + 1);
    try {
      // The line holds at least one non-blank character, so there is a word for takeFirst().
      QStringList words = splitWords(trimmed);
      Step step;
      step.line = lineNumber;
      step.name = words.takeFirst();
      step.args = words;
      steps.push_back(step);
    } catch (const ScriptError& error) {
      throw ScriptError(
          QStringLiteral("%1:%2: %3").arg(fileName).arg(lineNumber).arg(error.message()));
    }
  }
  return steps;
}

}  // namespace partwright::script
