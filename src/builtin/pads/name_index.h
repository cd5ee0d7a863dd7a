#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace partwright::builtin::pads {

// Finds the member of a list by its name in constant time, so that a design of many thousand
// parts opens and answers its by-name look-ups without walking the list each time. The list
// only grows at its end (while a file is read); members appended since the last look-up are
// taken in then. A rename must be passed on through renamed(). The first member of a name wins,
// as a walk from the front would find it.
template <class T>
class NameIndex {
 public:
  std::shared_ptr<T> find(const std::vector<std::shared_ptr<T>>& list, const QString& name) const {
    catchUp(list);
    auto found = byName_.constFind(name);
    if (found != byName_.constEnd() && (*found)->name != name) {
      // A member renamed behind the index's back: index the list afresh.
      rebuild(list);
      found = byName_.constFind(name);
    }
    return found == byName_.constEnd() ? nullptr : *found;
  }

  void renamed(const QString& oldName, const QString& newName) {
    const auto found = byName_.find(oldName);
    if (found == byName_.end() || (*found)->name != newName) return;
    const std::shared_ptr<T> member = *found;
    byName_.erase(found);
    if (!byName_.contains(newName)) byName_.insert(newName, member);
  }

 private:
  void catchUp(const std::vector<std::shared_ptr<T>>& list) const {
    if (indexed_ > list.size()) rebuild(list);
    for (; indexed_ < list.size(); ++indexed_) {
      const auto& member = list[indexed_];
      if (!byName_.contains(member->name)) byName_.insert(member->name, member);
    }
  }

  void rebuild(const std::vector<std::shared_ptr<T>>& list) const {
    byName_.clear();
    indexed_ = 0;
    catchUp(list);
  }

  mutable QHash<QString, std::shared_ptr<T>> byName_;
  mutable size_t indexed_ = 0;
};

}  // namespace partwright::builtin::pads
