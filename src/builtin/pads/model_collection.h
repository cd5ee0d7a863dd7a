#pragma once

#include "automation/automation_error.h"
#include "automation/pads/collection.h"
#include "builtin/pads/design_context.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace partwright::builtin::pads {

// A collection over the design: `list` gives the members in order when asked (so a live
// collection follows the design, a snapshot holds a fixed list), `find` looks a member up by
// name, and `at`, when given, replaces the look-up by position (Layers take a layer number).
template <class T>
class ModelCollection final : public automation::pads::Collection<T> {
 public:
  using List = std::function<std::vector<std::shared_ptr<T>>()>;
  using Find = std::function<std::shared_ptr<T>(const QString&)>;
  using At = std::function<std::shared_ptr<T>(int)>;

  ModelCollection(DesignContext context, QString callName, List list, Find find, At at = {})
      : context_(std::move(context)),
        callName_(std::move(callName)),
        list_(std::move(list)),
        find_(std::move(find)),
        at_(std::move(at)) {}

  int count() override {
    context_.read(callName_ + QStringLiteral(".Count"));
    return static_cast<int>(list_().size());
  }

  std::shared_ptr<T> item(int index) override {
    context_.read(callName_ + QStringLiteral(".Item"), {index});
    if (at_) return at_(index);
    const auto members = list_();
    if (index < 1 || index > static_cast<int>(members.size())) {
      throw automation::AutomationError(automation::ErrorCode::NoSuchItem,
                                        QStringLiteral("Subscript out of range"));
    }
    return members[static_cast<size_t>(index - 1)];
  }

  std::shared_ptr<T> item(const QString& name) override {
    context_.read(callName_ + QStringLiteral(".Item"), {name});
    return find_ ? find_(name) : nullptr;
  }

 private:
  DesignContext context_;
  QString callName_;
  List list_;
  Find find_;
  At at_;
};

}  // namespace partwright::builtin::pads
