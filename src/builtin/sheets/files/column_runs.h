#pragma once

#include <iterator>
#include <map>

namespace partwright::builtin::sheets {

// Values set on runs of columns, a later run overriding earlier ones where they meet, kept as
// runs: a package may repeat a <col> over every column of the sheet thousands of times, and each
// one must cost a few map operations, not one per column.
template <typename T>
class ColumnRuns {
 public:
  void assign(int first, int last, const T& value) {
    cut(first);
    cut(last + 1);
    runs_.erase(runs_.lower_bound(first), runs_.upper_bound(last));
    runs_.emplace(first, Run{last, value});
  }

  // Calls fn(column, value) for every column that has a value, in order.
  template <typename Fn>
  void forEachColumn(Fn&& fn) const {
    for (const auto& [first, run] : runs_)
      for (int column = first; column <= run.last; ++column) fn(column, run.value);
  }

 private:
  struct Run {
    int last;
    T value;
  };

  // Splits the run holding COLUMN, if any, so that a run starts there.
  void cut(int column) {
    auto it = runs_.upper_bound(column);
    if (it == runs_.begin()) return;
    --it;
    if (it->first == column || it->second.last < column) return;
    runs_.emplace_hint(std::next(it), column, Run{it->second.last, it->second.value});
    it->second.last = column - 1;
  }

  std::map<int, Run> runs_;  // by first column; runs never overlap
};

}  // namespace partwright::builtin::sheets
