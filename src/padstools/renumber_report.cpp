/*
 * Collects the lines of a renumbering report in memory. The constructor writes the heading, so it
 * stands first; part lines and the total follow in the order they are added, and text() joins them
 * without changing them.
 */
#include "padstools/renumber_report.h"

#include "common/date_time_format.h"
#include "common/join_lines.h"

namespace partwright::padstools {

RenumberReport::RenumberReport(const QString& designName, const QDate& date) {
  lines_.append(QStringLiteral("Part Number Changes for ") +
                (designName.isEmpty() ? QStringLiteral("Untitled") : designName) +
                QStringLiteral(" on ") + formatDate(date));
}

void RenumberReport::addPart(const QString& oldName, const QString& partType,
                             const QString& newName, bool accepted) {
  // Both outcomes share these tab-separated columns. R1 of type RES given R5 reads R1, tab, RES,
  // tab and "Changed to: R5"; a refusal names R5 as already in use.
  const QString start = oldName + u'\t' + partType + u'\t';
  lines_.append(accepted ? start + QStringLiteral("Changed to: ") + newName
                         : start + QStringLiteral(" ***Not Changed ***  Part Number: ") + newName +
                               QStringLiteral(" Already In Use."));
}

void RenumberReport::addTotal(int changed) {
  // A count is written with the blank of its sign before it and one blank after it.
  lines_.append(QStringLiteral("Total part numbers changed: ") + u' ' + QString::number(changed) +
                u' ');
}

QString RenumberReport::text() const { return joinLinesCrLf(lines_); }

}  // namespace partwright::padstools
