#pragma once

#include <QString>

#include <memory>

namespace partwright::automation::sheets {

class Workbook;

// The open workbooks of the application, by 1-based position or by name (without case); a
// missing item throws 9.
class Workbooks {
 public:
  virtual ~Workbooks() = default;

  virtual int count() = 0;
  virtual std::shared_ptr<Workbook> item(int index) = 0;
  virtual std::shared_ptr<Workbook> item(const QString& name) = 0;
  // A new workbook with the sheets "Sheet1".."Sheet3"; it becomes the active workbook.
  virtual std::shared_ptr<Workbook> add() = 0;
  // Opens a .xlsx/.xls/.csv file as the active workbook (an already open one is activated);
  // throws 1004 naming the file when it cannot be read.
  virtual std::shared_ptr<Workbook> open(const QString& path) = 0;
  // Closes every workbook, each as Workbook::close() without arguments.
  virtual void close() = 0;
};

}  // namespace partwright::automation::sheets
