#pragma once

#include <QString>

#include <memory>

namespace partwright::automation::sheets {

class Range;
class Workbook;

// One sheet of a workbook. The sheet-wide ranges (cells(), rows(), columns()) cover all 1,048,576
// rows and 16,384 columns; rows()->count() is 1048576. Objects of a deleted sheet throw 1004.
class Worksheet {
 public:
  virtual ~Worksheet() = default;

  virtual QString name() = 0;
  // Throws 1004 for an empty name, one over 31 characters, one with : \ / ? * [ ], or one that
  // another sheet of the workbook has (compared without case).
  virtual void setName(const QString& name) = 0;
  virtual int index() = 0;  // 1-based position in the workbook
  virtual std::shared_ptr<Workbook> workbook() = 0;

  // "A1", "a2:E1" (= A1:E2), "A:H", "1:2", "B3:B3"; a bad address throws 1004.
  virtual std::shared_ptr<Range> range(const QString& address) = 0;
  // The block spanned by two cells (or ranges) of this sheet.
  virtual std::shared_ptr<Range> range(const std::shared_ptr<Range>& cell1,
                                       const std::shared_ptr<Range>& cell2) = 0;
  virtual std::shared_ptr<Range> cells() = 0;
  virtual std::shared_ptr<Range> cells(int row, int column) = 0;
  virtual std::shared_ptr<Range> rows() = 0;
  virtual std::shared_ptr<Range> rows(int row) = 0;
  virtual std::shared_ptr<Range> rows(const QString& address) = 0;  // "1:2", "3"
  virtual std::shared_ptr<Range> columns() = 0;
  virtual std::shared_ptr<Range> columns(int column) = 0;
  virtual std::shared_ptr<Range> columns(const QString& address) = 0;  // "A:H", "B", "B:B"
  // From A1-side of the first filled or formatted cell to the last; A1 on an empty sheet.
  virtual std::shared_ptr<Range> usedRange() = 0;

  virtual void select() = 0;  // makes it the active sheet (and its workbook the active one)
  virtual void activate() = 0;
  // Removes the sheet; 1004 for the workbook's last sheet.
  virtual void deleteSheet() = 0;
  // Moves the sheet before or after another sheet of the same workbook (exactly one given).
  virtual void move(const std::shared_ptr<Worksheet>& before,
                    const std::shared_ptr<Worksheet>& after) = 0;

  virtual bool autoFilterMode() = 0;
  virtual void setAutoFilterMode(bool on) = 0;  // only false is accepted, as in the spreadsheet
};

}  // namespace partwright::automation::sheets
