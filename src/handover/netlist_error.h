#pragma once

#include <QString>

#include <stdexcept>

namespace partwright::handover {

// A netlist that could not be read whole, may not be rewritten, or could not be written. The
// message says which file and what was left as it was; it is shown as it stands.
class NetlistError final : public std::runtime_error {
 public:
  explicit NetlistError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}

  const QString& message() const { return message_; }

 private:
  QString message_;
};

}  // namespace partwright::handover
