#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace partwright::automation::sheets {

class Sheets;
class Worksheet;

// One open workbook. name() is the file name ("Book1" before the first save), fullName() the path.
class Workbook {
 public:
  virtual ~Workbook() = default;

  virtual QString name() = 0;
  virtual QString fullName() = 0;
  virtual QString path() = 0;  // the folder, empty before the first save
  virtual std::shared_ptr<Sheets> sheets() = 0;
  virtual std::shared_ptr<Sheets> worksheets() = 0;
  virtual std::shared_ptr<Worksheet> activeSheet() = 0;
  virtual void activate() = 0;

  // Save writes the workbook's own file (1004 for a workbook never saved); SaveAs picks the format
  // by the extension and replaces an existing file. Failures throw 1004 naming the file.
  virtual void save() = 0;
  virtual void saveAs(const QString& path) = 0;
  // Without saveChanges, a changed workbook is asked about while DisplayAlerts is on (Cancel keeps
  // it open) and closed without saving while it is off.
  virtual void close(std::optional<bool> saveChanges = std::nullopt) = 0;
  virtual bool saved() = 0;  // no changes since the last save or open
  virtual void setSaved(bool saved) = 0;
};

}  // namespace partwright::automation::sheets
