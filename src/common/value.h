#pragma once

#include <QString>

#include <variant>
#include <vector>

namespace partwright {

// One cell's value as a spreadsheet holds it: empty, text, number or boolean.
class Value {
 public:
  enum class Type { Empty, Text, Number, Bool };

  Value() = default;
  Value(const QString& text) : data_(text) {}  // NOLINT: implicit, like a cell assignment
  Value(const char* text) : data_(QString::fromUtf8(text)) {}  // NOLINT
  Value(double number) : data_(number) {}                      // NOLINT
  Value(int number) : data_(static_cast<double>(number)) {}    // NOLINT
  Value(bool flag) : data_(flag) {}                            // NOLINT

  Type type() const { return static_cast<Type>(data_.index()); }
  bool isEmpty() const { return type() == Type::Empty; }
  bool isText() const { return type() == Type::Text; }
  bool isNumber() const { return type() == Type::Number; }
  bool isBool() const { return type() == Type::Bool; }

  // Only valid for the matching type.
  const QString& text() const { return std::get<QString>(data_); }
  double number() const { return std::get<double>(data_); }
  bool boolean() const { return std::get<bool>(data_); }

  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::variant<std::monostate, QString, double, bool> data_;
};

// A rectangular block of values, as a range's Value reads and writes it. Rows and columns are
// 1-based, as the spreadsheet's own tables are.
class ValueTable {
 public:
  ValueTable() = default;
  ValueTable(int rows, int columns)
      : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows) * columns) {}

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  const Value& at(int row, int column) const { return cells_[index(row, column)]; }
  Value& at(int row, int column) { return cells_[index(row, column)]; }

  friend bool operator==(const ValueTable&, const ValueTable&) = default;

 private:
  size_t index(int row, int column) const {
    return static_cast<size_t>(row - 1) * columns_ + (column - 1);
  }
  int rows_ = 0;
  int columns_ = 0;
  std::vector<Value> cells_;
};

}  // namespace partwright
