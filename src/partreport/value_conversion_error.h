#pragma once

#include <QString>

#include <stdexcept>

namespace partwright::partreport {

// A value text that reads as no number where the report needs one ("1.2.3"), or a number beyond
// the range of a double. The description is what the report's error message shows.
class ValueConversionError final : public std::runtime_error {
 public:
  explicit ValueConversionError(const QString& description)
      : std::runtime_error(description.toStdString()), description_(description) {}
  const QString& description() const { return description_; }

 private:
  QString description_;
};

}  // namespace partwright::partreport
