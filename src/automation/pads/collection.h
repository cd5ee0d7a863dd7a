#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace partwright::automation::pads {

// A collection of the program: Components, Nets, Pins, Jumpers, Decals, Sheets, Layers, Vias,
// Attributes, Labels, Gates, and the result of GetObjects.
//
// item(k) counts from 1 and throws AutomationError 9 when k is out of range. item(name) gives no
// object (a null pointer) when the collection holds no member of that name; using that missing
// object is the caller's error 91 (see requireObject).
template <class T>
class Collection {
 public:
  virtual ~Collection() = default;

  virtual int count() = 0;
  virtual std::shared_ptr<T> item(int index) = 0;
  virtual std::shared_ptr<T> item(const QString& name) = 0;

  // Every member in the collection's own order: count() once, then item(1..count).
  std::vector<std::shared_ptr<T>> items() {
    std::vector<std::shared_ptr<T>> result;
    const int n = count();
    result.reserve(static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k) {
      result.push_back(item(k));
    }
    return result;
  }
};

}  // namespace partwright::automation::pads
