#pragma once

#include <QString>

#include <memory>

namespace partwright::automation::sheets {

class Worksheet;

// Sheets.Add's named arguments: at most one of before/after; neither puts the new sheet before
// the active sheet, as the spreadsheet does.
struct SheetAddArguments {
  std::shared_ptr<Worksheet> before{};
  std::shared_ptr<Worksheet> after{};
  int count = 1;
};

// The sheets of a workbook, by 1-based position or by name (without case). A missing item
// throws 9.
class Sheets {
 public:
  virtual ~Sheets() = default;

  virtual int count() = 0;
  virtual std::shared_ptr<Worksheet> item(int index) = 0;
  virtual std::shared_ptr<Worksheet> item(const QString& name) = 0;
  // The new sheet ("Sheet4", ...) becomes the active sheet; with count > 1 the last one added.
  virtual std::shared_ptr<Worksheet> add(const SheetAddArguments& arguments = {}) = 0;
};

}  // namespace partwright::automation::sheets
