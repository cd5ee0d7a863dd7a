#pragma once

#include "automation/automation_error.h"
#include "automation/pads/collection.h"
#include "builtin/pads/design_context.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace partwright::builtin::pads {

// Whether the members of a collection can change while a caller holds it.
enum class Membership {
  // Parts, nets, pins, jumpers, layers, sheets and vias are neither added nor removed by any
  // call, and a snapshot is fixed by definition: the list is made once, on first use, so that a
  // walk by position costs one list, not one per step.
  Fixed,
  // The decals follow the parts' decals, which a macro changes: the list is made at every use.
  Live,
};

// A collection over the design: `list` gives the members in order, `find` looks a member up by
// name, and `at`, when given, replaces the look-up by position (Layers take a layer number).
// `size`, when given, answers Count without making the members: a reader that only counts a
// part's pins would otherwise make one object per pin of every part.
// The members are the design's own objects, so what they read is always current.
template <class T>
class ModelCollection final : public automation::pads::Collection<T> {
 public:
  using List = std::function<std::vector<std::shared_ptr<T>>()>;
  using Find = std::function<std::shared_ptr<T>(const QString&)>;
  using At = std::function<std::shared_ptr<T>(int)>;
  using Size = std::function<size_t()>;

  ModelCollection(DesignContext context, QString callName, List list, Find find, At at = {},
                  Membership membership = Membership::Fixed, Size size = {})
      : context_(std::move(context)),
        callName_(std::move(callName)),
        list_(std::move(list)),
        find_(std::move(find)),
        at_(std::move(at)),
        size_(std::move(size)),
        membership_(membership) {}

  int count() override {
    if (!context_.readPassesUnseen()) context_.read(callName_ + QStringLiteral(".Count"));
    if (size_ && !members_) return static_cast<int>(size_());
    return static_cast<int>(members().size());
  }

  std::shared_ptr<T> item(int index) override {
    if (!context_.readPassesUnseen()) context_.read(callName_ + QStringLiteral(".Item"), {index});
    if (at_) return at_(index);
    const auto& all = members();
    if (index < 1 || index > static_cast<int>(all.size())) {
      throw automation::AutomationError(automation::ErrorCode::NoSuchItem,
                                        QStringLiteral("Subscript out of range"));
    }
    return all[static_cast<size_t>(index - 1)];
  }

  std::shared_ptr<T> item(const QString& name) override {
    context_.read(callName_ + QStringLiteral(".Item"), {name});
    return find_ ? find_(name) : nullptr;
  }

 private:
  const std::vector<std::shared_ptr<T>>& members() {
    if (membership_ == Membership::Live || !members_) members_ = list_();
    return *members_;
  }

  DesignContext context_;
  QString callName_;
  List list_;
  Find find_;
  At at_;
  Size size_;
  Membership membership_;
  std::optional<std::vector<std::shared_ptr<T>>> members_;
};

}  // namespace partwright::builtin::pads
