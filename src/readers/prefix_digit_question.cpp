#include "readers/prefix_digit_question.h"

#include "common/round_half_even.h"

#include <QLocale>

#include <cmath>

namespace partwright::readers {

namespace {

constexpr int kSmallest = -32768;
constexpr int kLargest = 32767;

QString promptText() {
  return QStringLiteral(
      "如果元件序号有前缀[1-9],\n将按前缀分类统计!!!\n默认情况下,不作前缀分类处理!!!");
}

}  // namespace

std::optional<int> prefixDigitCountFromAnswer(const std::optional<QString>& answer) {
  if (!answer || answer->isEmpty()) {
    return 0;
  }
  // A plain decimal number with optional blanks around it, sign, point and exponent; group
  // separators are not taken, so "1,5" is refused rather than read as 15.
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double number = c.toDouble(answer->trimmed(), &ok);
  if (!ok || !std::isfinite(number)) {
    return std::nullopt;
  }
  const double rounded = roundHalfEven(number);
  if (rounded < kSmallest || rounded > kLargest) {
    return std::nullopt;
  }
  return static_cast<int>(rounded);
}

void askPrefixDigitCount(command::CommandContext& ctx, handover::ToolState& tool) {
  ui::InputBoxRequest question;
  question.prompt = promptText();
  const std::optional<QString> answer = ctx.prompts.input(question);
  if (const std::optional<int> count = prefixDigitCountFromAnswer(answer)) {
    tool.prefixDigitCount = *count;
  }
}

}  // namespace partwright::readers
