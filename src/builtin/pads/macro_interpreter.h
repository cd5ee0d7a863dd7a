#pragma once

#include "builtin/pads/design_context.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace partwright::builtin::pads {

// PADS Logic's macro language, as far as the program writes it: "ObjectView1.ZoomToSelection()"
// and the five lines that give the selected part a new PCB decal through its Properties dialog.
// Any other line, or these lines out of their order, refuses the whole macro (error 1004 naming
// the line) before any line runs. String literals are the language's: a quote inside is doubled.
class MacroInterpreter {
 public:
  explicit MacroInterpreter(DesignContext context);

  void run(const QStringList& lines);

  // The text of a literal that makes up the whole of `text` ("ab""c" gives ab"c); nothing when
  // `text` is not exactly one literal.
  static std::optional<QString> parseStringLiteral(const QString& text);

 private:
  enum class Step { Zoom, OpenProperties, OpenDecals, SetDecal, ConfirmDecals, CloseProperties };
  struct Statement {
    Step step;
    QString decal;  // SetDecal only
    int line;
  };

  static Statement parse(const QString& line, int number);
  static void checkOrder(const std::vector<Statement>& statements);
  [[noreturn]] static void refuse(int line, const QString& problem);
  void execute(const Statement& statement);

  DesignContext context_;
  std::shared_ptr<ComponentData> part_;  // the part whose Properties dialog is open
  std::optional<QString> pendingDecal_;
};

}  // namespace partwright::builtin::pads
