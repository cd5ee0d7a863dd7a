#pragma once

#include "common/settings.h"
#include "partreport/part_to_place.h"
#include "partreport/report_class.h"
#include "partreport/sort_key.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace partwright::automation::sheets {
class Worksheet;
}

namespace partwright::partreport {

// Writes a kept value-class part's line of the conversion list: designator, value text and the
// true value its report line shows.
using ConversionLineWriter = std::function<void(const QString& designator, const QString& valueText,
                                                const QString& trueValue)>;

// The fourteen class sections of the current pass on the report sheet: consecutive blocks of
// report lines, each sorted by key, then decal, then (value classes) true value. A part either
// merges into the line of an equal part or is inserted as a new line at its sorted place. The
// keys and quantities of the lines are held here, so a search reads only the cells it compares.
class ClassSections {
 public:
  // All sections start empty at row FIRSTROW.
  ClassSections(std::shared_ptr<automation::sheets::Worksheet> sheet, const Settings& settings,
                int firstRow);

  void place(const PartToPlace& part, const ConversionLineWriter& writeConversionLine);

  int start(ReportClass reportClass) const { return starts_[sectionIndex(reportClass)]; }
  // The row after the last line of the current pass.
  int end() const { return end_; }
  // A header row came in at the start of the section of REPORTCLASS: the later sections and the
  // end move down by one (the section's own start stays, its lines begin one row lower).
  void headerInsertedBefore(ReportClass reportClass);
  // A group header row came in above every section: all of them and the end move down by one.
  void groupHeaderInserted();
  // The next pass's sections all start empty at ROW.
  void restartAt(int row);

 private:
  int lastRowOf(int section) const;
  bool mergesIntoLastTouched(const PartToPlace& part, int first, int last);
  int compareWithLine(const PartToPlace& part, int row);
  void merge(const PartToPlace& part, int row, const ConversionLineWriter& writeConversionLine);
  void insert(const PartToPlace& part, int section, int row,
              const ConversionLineWriter& writeConversionLine);
  QString cellTextAt(int row, int column);

  std::shared_ptr<automation::sheets::Worksheet> sheet_;
  const Settings& settings_;
  std::array<int, kReportClassCount> starts_{};
  int end_;
  // By sheet row; an entry means something only for a line of the current pass.
  std::vector<int> quantities_;
  std::vector<SortKey> keys_;
  int lastTouched_ = 0;  // no row before the run's first part
};

}  // namespace partwright::partreport
