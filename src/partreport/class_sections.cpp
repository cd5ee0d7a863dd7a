/*
 * Keeps the report lines of one pass sorted on the sheet while parts arrive one at a time. Placing
 * a part first tries the line last touched, then runs a binary search inside the part's section,
 * and ends in either a merge or an insert. Section starts, the end row, quantities and sort keys
 * are held in memory by sheet row, so each row inserted on the sheet has to be matched by a shift
 * of this state. The header notifications move only the section bounds, so once headers go in,
 * restartAt must come before the next part is placed.
 */
#include "partreport/class_sections.h"

#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/worksheet.h"
#include "common/cell_text.h"

#include <algorithm>

namespace partwright::partreport {

namespace {

// Sheet columns, counted from 1. Column 1 is not written by this class.
enum Column { PartId = 2, Description = 3, ValueText = 4, Decal = 5, Quantity = 6, Names = 7 };

}  // namespace

ClassSections::ClassSections(std::shared_ptr<automation::sheets::Worksheet> sheet,
                             const Settings& settings, int firstRow)
    : sheet_(std::move(sheet)), settings_(settings), end_(firstRow) {
  // Equal starts mean empty sections: with every start and the end at 5, lastRowOf gives 4, which
  // is below the first row.
  starts_.fill(firstRow);
  quantities_.resize(5);
  keys_.resize(5);
}

void ClassSections::headerInsertedBefore(ReportClass reportClass) {
  // The keys and quantities are not shifted here, so after this call they no longer line up with
  // the sheet rows of the later lines.
  for (int k = sectionIndex(reportClass) + 1; k < kReportClassCount; ++k) ++starts_[k];
  ++end_;
}

void ClassSections::groupHeaderInserted() {
  for (int& start : starts_) ++start;
  ++end_;
}

// The last touched row needs no reset: with all sections empty its range check fails, and the
// first part placed is inserted and sets it anew.
void ClassSections::restartAt(int row) {
  starts_.fill(row);
  end_ = row;
}

int ClassSections::lastRowOf(int section) const {
  return (section + 1 < kReportClassCount ? starts_[section + 1] : end_) - 1;
}

QString ClassSections::cellTextAt(int row, int column) {
  return cellText(sheet_->cells(row, column)->value());
}

void ClassSections::place(const PartToPlace& part,
                          const ConversionLineWriter& writeConversionLine) {
  const int section = sectionIndex(part.reportClass);
  const int first = starts_[section];
  const int last = lastRowOf(section);
  // Runs of equal parts are common; the line last touched answers without a search.
  if (mergesIntoLastTouched(part, first, last)) {
    merge(part, lastTouched_, writeConversionLine);
    return;
  }
  int lo = first;
  int hi = last;
  // An empty section has no line to compare with, so the part becomes its first line at the
  // section start.
  if (hi < lo) {
    insert(part, section, lo, writeConversionLine);
    return;
  }
  for (;;) {
    const int mid = lo + (hi - lo) / 2;
    const int order = compareWithLine(part, mid);
    if (order == 0) {
      merge(part, mid, writeConversionLine);
      return;
    }
    if (order < 0) {
      if (lo == mid) {
        insert(part, section, mid, writeConversionLine);
        return;
      }
      // The upper bound stays on the compared line rather than the one above, so the range never
      // becomes empty and the loop ends in a merge or an insert.
      hi = mid;
    } else {
      if (hi == mid) {
        insert(part, section, mid + 1, writeConversionLine);
        return;
      }
      lo = mid + 1;
    }
  }
}

bool ClassSections::mergesIntoLastTouched(const PartToPlace& part, int first, int last) {
  // Keeps the shortcut inside the part's own section; a line with the same texts in another
  // section must not take the part.
  if (lastTouched_ < first || lastTouched_ > last) return false;
  return cellTextAt(lastTouched_, ValueText) == part.valueText &&
         cellTextAt(lastTouched_, Decal) == part.decal;
}

// Negative when the part belongs above the line, zero when it merges into it. The order must be
// the one the lines were inserted by, or the binary search misses equal lines.
int ClassSections::compareWithLine(const PartToPlace& part, int row) {
  const int byKey = compareSortKeys(part.key, keys_[static_cast<std::size_t>(row)]);
  if (byKey != 0) return byKey;
  const int byDecal = part.decal.compare(cellTextAt(row, Decal), Qt::CaseSensitive);
  if (byDecal != 0 || !part.trueValue) return byDecal;
  const QString description = cellTextAt(row, Description);
  // Without a suffix on the part or a "/" in the line's description, equal key and decal are
  // enough to merge; otherwise the true values must match exactly too.
  if (part.suffix.isEmpty() && !description.contains(u'/')) return 0;
  return part.trueValue->compare(description, Qt::CaseSensitive);
}

void ClassSections::merge(const PartToPlace& part, int row,
                          const ConversionLineWriter& writeConversionLine) {
  int& quantity = quantities_[static_cast<std::size_t>(row)];
  ++quantity;
  if (part.trueValue) {
    // The list gets the true value of the line merged into, not the part's own, so it agrees with
    // what the report shows.
    writeConversionLine(part.designator, part.valueText, cellTextAt(row, Description));
  }
  // The separator is read at every merge: the user may change it while the report runs.
  const QString names =
      cellTextAt(row, Names) + settings_.text(Setting::RefDesSeparator) + part.designator;
  sheet_->cells(row, Names)->setValue(Value(names));
  sheet_->cells(row, Quantity)->setValue(Value(quantity));
  lastTouched_ = row;
}

void ClassSections::insert(const PartToPlace& part, int section, int row,
                           const ConversionLineWriter& writeConversionLine) {
  if (part.trueValue) writeConversionLine(part.designator, part.valueText, *part.trueValue);
  // The section's own start stays, so a line inserted at that start still belongs to it.
  for (int k = section + 1; k < kReportClassCount; ++k) ++starts_[k];
  ++end_;
  // Room for the shift below, which writes up to the row of the new end.
  const std::size_t size = static_cast<std::size_t>(end_) + 3;
  if (quantities_.size() < size) {
    quantities_.resize(size);
    keys_.resize(size);
  }
  // The entries from ROW on move one row down, as the sheet rows are about to.
  const auto from = quantities_.begin() + row;
  std::move_backward(from, quantities_.begin() + end_, quantities_.begin() + end_ + 1);
  std::move_backward(keys_.begin() + row, keys_.begin() + end_, keys_.begin() + end_ + 1);
  quantities_[static_cast<std::size_t>(row)] = 1;
  keys_[static_cast<std::size_t>(row)] = part.key;

  // The sheet row must come in before the cells are written, or the line now at this row would be
  // overwritten.
  sheet_->rows(row)->insert();
  sheet_->cells(row, PartId)->setValue(Value(part.partId));
  sheet_->cells(row, Description)->setValue(Value(part.trueValue.value_or(part.valueText)));
  sheet_->cells(row, ValueText)->setValue(Value(part.valueText));
  sheet_->cells(row, Decal)->setValue(Value(part.decal));
  sheet_->cells(row, Quantity)->setValue(Value(1));
  sheet_->cells(row, Names)->setValue(Value(part.designator));
  lastTouched_ = row;
}

}  // namespace partwright::partreport
