/*
 * Runs a small fixed set of macro lines that zoom to the selection or change the decal of the
 * selected part through two nested dialogs. run() takes three passes: it parses every line, checks
 * that the dialogs open and close in order, and only then executes the steps. An unknown line or a
 * wrong order is therefore refused before anything has changed. Between steps, part_ holds the
 * part whose properties are open and pendingDecal_ the decal set but not yet confirmed.
 */
#include "builtin/pads/macro_interpreter.h"

#include "automation/automation_error.h"

namespace partwright::builtin::pads {

namespace {

const QString kZoom = QStringLiteral("ObjectView1.ZoomToSelection()");
const QString kOpenProperties = QStringLiteral("Application.ExecuteCommand(\"Properties\")");
const QString kOpenDecals = QStringLiteral("DlgQueryPart.PCBDecals.Click()");
const QString kSetDecal = QStringLiteral("DlgQueryPartDecals.PCBDecal");
const QString kConfirmDecals = QStringLiteral("DlgQueryPartDecals.Ok.Click()");
const QString kCloseProperties = QStringLiteral("DlgQueryPart.Close.Click()");

}  // namespace

MacroInterpreter::MacroInterpreter(DesignContext context) : context_(std::move(context)) {}

void MacroInterpreter::refuse(int line, const QString& problem) {
  // The problem is filled in last because it can quote the macro line; a "%2" in that line then
  // stays as it is.
  throw automation::AutomationError(automation::ErrorCode::Refused,
                                    QStringLiteral("Macro line %1: %2").arg(line).arg(problem));
}

// Reads a quoted text in which a doubled quote stands for one: "A""B" gives A"B, and "" gives an
// empty text. A missing closing quote or anything after it gives no value.
std::optional<QString> MacroInterpreter::parseStringLiteral(const QString& text) {
  if (text.size() < 2 || text.front() != QLatin1Char('"')) return std::nullopt;
  QString value;
  qsizetype i = 1;
  while (i < text.size()) {
    if (text[i] == QLatin1Char('"')) {
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
        value.append(QLatin1Char('"'));
        i += 2;
        continue;
      }
      // The closing quote must end the text.
      return i == text.size() - 1 ? std::optional<QString>(value) : std::nullopt;
    }
    value.append(text[i]);
    ++i;
  }
  return std::nullopt;
}

MacroInterpreter::Statement MacroInterpreter::parse(const QString& line, int number) {
  const QString text = line.trimmed();
  if (text == kZoom) return {Step::Zoom, {}, number};
  if (text == kOpenProperties) return {Step::OpenProperties, {}, number};
  if (text == kOpenDecals) return {Step::OpenDecals, {}, number};
  if (text == kConfirmDecals) return {Step::ConfirmDecals, {}, number};
  if (text == kCloseProperties) return {Step::CloseProperties, {}, number};
  // The other statements must match the whole trimmed line, but this one carries a value. Blanks
  // around the equals sign are allowed, and any other form falls through to the refusal below.
  if (text.startsWith(kSetDecal)) {
    const QString rest = text.mid(kSetDecal.size()).trimmed();
    if (rest.startsWith(QLatin1Char('='))) {
      if (const auto decal = parseStringLiteral(rest.mid(1).trimmed())) {
        return {Step::SetDecal, *decal, number};
      }
    }
  }
  refuse(number, QStringLiteral("not a line this program runs: %1").arg(text));
}

// Walks the steps as a small state machine: each one names the dialog it needs open and the one it
// leaves open. Zoom needs none, so it is refused between opening and closing Properties. SetDecal
// may repeat, and the last value then counts.
void MacroInterpreter::checkOrder(const std::vector<Statement>& statements) {
  enum class Dialog { None, Properties, Decals };
  Dialog open = Dialog::None;
  int lastLine = 0;
  for (const auto& s : statements) {
    lastLine = s.line;
    Dialog expected = Dialog::None;
    Dialog next = Dialog::None;
    switch (s.step) {
      case Step::Zoom:
        break;
      case Step::OpenProperties:
        next = Dialog::Properties;
        break;
      case Step::OpenDecals:
        expected = Dialog::Properties;
        next = Dialog::Decals;
        break;
      case Step::SetDecal:
        expected = Dialog::Decals;
        next = Dialog::Decals;
        break;
      case Step::ConfirmDecals:
        expected = Dialog::Decals;
        next = Dialog::Properties;
        break;
      case Step::CloseProperties:
        expected = Dialog::Properties;
        break;
    }
    if (open != expected) refuse(s.line, QStringLiteral("no such dialog is open here"));
    open = next;
  }
  // The line named is the last one that is not blank. An empty macro passes, as no dialog was ever
  // opened.
  if (open != Dialog::None) refuse(lastLine, QStringLiteral("the macro ends with a dialog open"));
}

void MacroInterpreter::run(const QStringList& lines) {
  std::vector<Statement> statements;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Blank lines are skipped but still counted, so a message gives the position in the caller's
    // list, starting from 1.
    if (lines[i].trimmed().isEmpty()) continue;
    statements.push_back(parse(lines[i], static_cast<int>(i + 1)));
  }
  checkOrder(statements);
  // A refusal from here on, such as for the wrong number of selected parts, comes after earlier
  // steps have taken effect; they are not undone.
  for (const auto& statement : statements) execute(statement);
}

void MacroInterpreter::execute(const Statement& statement) {
  auto& model = *context_.model;
  switch (statement.step) {
    case Step::Zoom:
      context_.act(QStringLiteral("ZoomToSelection"));
      // When nothing selected has a position, the view stays as it is, though the action has
      // already been passed to act().
      if (const auto box = model.selectionBounds()) model.fitView(*box);
      break;
    case Step::OpenProperties: {
      std::vector<std::shared_ptr<ComponentData>> selected;
      for (const auto& c : model.components) {
        if (model.isSelected(*c)) selected.push_back(c);
      }
      if (selected.size() != 1) {
        refuse(statement.line, QStringLiteral("Properties needs exactly one selected part"));
      }
      // The part is held until Properties closes. checkOrder() has made sure that this step comes
      // before ConfirmDecals, which uses part_ without a null test.
      part_ = selected.front();
      pendingDecal_.reset();
      break;
    }
    case Step::OpenDecals:
      break;
    case Step::SetDecal:
      pendingDecal_ = statement.decal;
      break;
    case Step::ConfirmDecals:
      // Confirming without a decal set changes nothing. An empty text is accepted when it is set
      // and refused only here.
      if (pendingDecal_) {
        if (pendingDecal_->isEmpty()) refuse(statement.line, QStringLiteral("no PCB decal given"));
        context_.act(QStringLiteral("PCBDecal"), {part_->name, *pendingDecal_});
        part_->decal = *pendingDecal_;
      }
      break;
    case Step::CloseProperties:
      part_.reset();
      pendingDecal_.reset();
      break;
  }
  // Reached after each step that completes, even one that altered nothing, but not after a
  // refusal, which leaves by exception.
  context_.changed();
}

}  // namespace partwright::builtin::pads
