#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace partwright::padstools {

// The renumbering report temp.txt, line by line as a run adds them.
class RenumberReport {
 public:
  static QString fileName() { return QStringLiteral("temp.txt"); }

  // The first line: the design's name ("Untitled" when it has none) and the date.
  RenumberReport(const QString& designName, const QDate& date);

  // One part's line: accepted, or refused because the new name is in use.
  void addPart(const QString& oldName, const QString& partType, const QString& newName,
               bool accepted);
  void addTotal(int changed);

  const QStringList& lines() const { return lines_; }
  // The file's text: every line ended by CR LF.
  QString text() const;

 private:
  QStringList lines_;
};

}  // namespace partwright::padstools
