/*
 * Asks for the prefix-digit count and stores it in the tool state, keeping the reading of the
 * answer apart from the dialog.
 */
#include "readers/prefix_digit_question.h"

#include "common/short_whole_number.h"

namespace partwright::readers {

namespace {

QString promptText() {
  return QStringLiteral(
      "如果元件序号有前缀[1-9],\n将按前缀分类统计!!!\n默认情况下,不作前缀分类处理!!!");
}

}  // namespace

std::optional<int> prefixDigitCountFromAnswer(const std::optional<QString>& answer) {
  if (!answer || answer->isEmpty()) {
    return 0;
  }
  return shortWholeNumber(*answer);
}

void askPrefixDigitCount(command::CommandContext& ctx, handover::ToolState& tool) {
  ui::InputBoxRequest question;
  question.prompt = promptText();
  const std::optional<QString> answer = ctx.prompts.input(question);
  // The test is whether there is a count, not whether it is nonzero, so a 0 also replaces the
  // earlier count.
  if (const std::optional<int> count = prefixDigitCountFromAnswer(answer)) {
    tool.prefixDigitCount = *count;
  }
}

}  // namespace partwright::readers
