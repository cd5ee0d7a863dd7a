#pragma once

#include <QString>

namespace partwright::padstools {

// The first number of a renumbering run, from the start box: the text as typed when it is a
// number other than 0 ("01" stays "01"), else "1".
QString renumberStart(const QString& startText);

// A name without its trailing ASCII digits: "R10" -> "R", "U1A" -> "U1A", "123" -> "".
QString ownPrefix(const QString& name);

// Which name each part of a renumbering run gets, part by part in the order they are handled.
// With a given prefix every part takes it and the numbers run on; without one each part keeps
// its own prefix and the numbers start again whenever the prefix changes from the part before.
// A number is used up whether or not the rename is accepted.
class RenumberPlan {
 public:
  RenumberPlan(QString givenPrefix, QString start);

  // The new name of the next part, whose name is OLD_NAME.
  QString next(const QString& oldName);

 private:
  QString givenPrefix_;
  QString start_;
  // The counter as it is written: the start text exactly as typed until the first step, then
  // numbers.
  QString counter_;
  QString previousPrefix_;
};

}  // namespace partwright::padstools
