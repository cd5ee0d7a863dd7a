#include "padstools/renumber_plan.h"

#include "common/number_to_text.h"
#include "common/plain_decimal_number.h"

namespace partwright::padstools {

QString renumberStart(const QString& startText) {
  const std::optional<double> number = plainDecimalNumber(startText);
  if (!number || *number == 0) return QStringLiteral("1");
  return startText;
}

QString ownPrefix(const QString& name) {
  qsizetype end = name.size();
  while (end > 0 && name[end - 1] >= u'0' && name[end - 1] <= u'9') --end;
  return name.left(end);
}

RenumberPlan::RenumberPlan(QString givenPrefix, QString start)
    : givenPrefix_(std::move(givenPrefix)), start_(std::move(start)), counter_(start_) {}

QString RenumberPlan::next(const QString& oldName) {
  const QString prefix = givenPrefix_.isEmpty() ? ownPrefix(oldName) : givenPrefix_;
  // A part whose name is all digits has no prefix, so it never restarts the count of the next.
  if (!previousPrefix_.isEmpty() && prefix != previousPrefix_) counter_ = start_;
  previousPrefix_ = prefix;
  const QString name = prefix + counter_;
  counter_ = numberToText(plainDecimalNumber(counter_).value_or(0) + 1);
  return name;
}

}  // namespace partwright::padstools
