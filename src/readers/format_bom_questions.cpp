/*
 * Asks two Yes/No questions and keeps each answer in the tool state as text.
 */
#include "readers/format_bom_questions.h"

namespace partwright::readers {

namespace {

QString noOrEmpty(ui::Answer answer) {
  // Every answer other than No gives the empty text, so the empty text stands for Yes.
  return answer == ui::Answer::No ? QStringLiteral("NO") : QString();
}

}  // namespace

void askFormatBomQuestions(command::CommandContext& ctx, handover::ToolState& tool) {
  tool.splitModeAnswer = noOrEmpty(ctx.prompts.message(
      {.text = QStringLiteral("选择:是-按Part Layer输出\n选择:否-按SMT OR DIP输出"),
       .buttons = ui::Buttons::YesNo}));
  tool.keepPartTypeAnswer = noOrEmpty(ctx.prompts.message(
      {.text = QStringLiteral("是否在Excel中保留Part Type"), .buttons = ui::Buttons::YesNo}));
}

}  // namespace partwright::readers
