/*
 * Builds the browser window from fixed positions and routes its events to free command functions.
 * Construction runs build, wire and load in that order: the controls must exist before signals are
 * connected, and the signals are connected before the first texts are set, so those texts already
 * run their handlers. Each command goes through the shared runner and gets the window itself,
 * whose controls and DecalParts carry state from one command to the next. Closing hides the window
 * unless the program is ending, so that state survives.
 */
#include "padstools/decal_window.h"

#include "common/twips.h"
#include "padstools/browser_commands.h"
#include "padstools/search_box.h"
#include "ui/caption_button.h"
#include "ui/command_runner.h"
#include "ui/fit_caption.h"
#include "ui/plain_combo_box.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QThread>

namespace partwright::padstools {

namespace {

// Positions and sizes in twips, 1440 to the inch, relative to the parent widget.
struct Place {
  int left, top, width, height;
};

// Names, places and returns the widget with its own type, so that creation and assignment fit in
// one expression. The name goes through UTF-8 because one control is called 属性.
template <class W>
W* placed(W* widget, const char* name, const Place& p) {
  widget->setObjectName(QString::fromUtf8(name));
  widget->setGeometry(twipsToWholePixels(p.left), twipsToWholePixels(p.top),
                      twipsToWholePixels(p.width), twipsToWholePixels(p.height));
  return widget;
}

QComboBox* makeCombo(QWidget* parent, const char* name, const Place& p) {
  auto* combo = placed(new QComboBox(parent), name, p);
  ui::makePlainEditable(*combo);
  return combo;
}

// Sorting decides the selection mode too: the sorted List4 and List2 take one row at a time, while
// List1 and List3 keep insertion order and take several.
QListWidget* makeList(QWidget* parent, const char* name, const Place& p, bool sorted) {
  auto* list = placed(new QListWidget(parent), name, p);
  list->setSortingEnabled(sorted);
  list->setSelectionMode(sorted ? QAbstractItemView::SingleSelection
                                : QAbstractItemView::ExtendedSelection);
  return list;
}

}  // namespace

// The runner is held by reference and must outlive the window.
Decal::Decal(ui::CommandRunner& runner, command::CommandContext context, Hooks hooks)
    : runner_(runner), context_(context), hooks_(std::move(hooks)) {
  // Gives the commands a pause they can call untested; the other hooks may stay empty. The default
  // blocks the calling thread.
  if (!hooks_.pause) hooks_.pause = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
  build();
  wire();
  load();
}

// The control pointers have no initial value, so a control must be created here before anything
// uses it.
void Decal::build() {
  setWindowTitle(QStringLiteral("高级助手"));
  // Naming the title and close hints leaves the minimize and maximize buttons out.
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(twipsToWholePixels(5130), twipsToWholePixels(8460));

  Combo2 = makeCombo(this, "Combo2", {60, 120, 1065, 300});
  Text3 = placed(new SearchBox(this), "Text3", {1380, 120, 1065, 300});
  Combo3 = makeCombo(this, "Combo3", {2700, 120, 1065, 300});
  Command9 =
      placed(new QPushButton(QStringLiteral("Decal"), this), "Command9", {3990, 120, 1065, 300});
  // Off until toolChoice sees "Logic"; Command7 waits for "Layout" in the same way.
  Command9->setEnabled(false);
  Label6 = placed(new QLabel(QStringLiteral("Layer Show:"), this), "Label6", {60, 600, 1035, 255});
  Combo1 = makeCombo(this, "Combo1", {1080, 570, 1245, 300});
  Label2 =
      placed(new QLabel(QStringLiteral("Secelt Scale:"), this), "Label2", {2850, 600, 1185, 255});
  Text2 = placed(new QLineEdit(this), "Text2", {4020, 570, 1005, 300});
  Command1 =
      placed(new QPushButton(QStringLiteral("Loading"), this), "Command1", {60, 1000, 855, 300});
  Text4 = placed(new QLineEdit(this), "Text4", {1080, 1000, 975, 300});
  Command2 =
      placed(new QPushButton(QStringLiteral("修改"), this), "Command2", {2040, 1025, 615, 300});
  Label7 = placed(new QLabel(QStringLiteral("属性:"), this), "Label7", {2880, 960, 615, 255});
  属性 = placed(new QLabel(this), "属性", {3480, 960, 1545, 550});
  属性->setWordWrap(true);
  属性->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Check1 = placed(new QCheckBox(QStringLiteral("Part"), this), "Check1", {60, 1410, 735, 195});
  Line1 = placed(new QFrame(this), "Line1", {780, 1530, 4380, 15});
  Line1->setFrameShape(QFrame::HLine);
  Label1 = placed(new QLabel(QStringLiteral("Decal:"), this), "Label1", {120, 1650, 615, 195});
  Label4 = placed(new QLabel(QStringLiteral("Name:"), this), "Label4", {1440, 1650, 615, 195});
  Label8 = placed(new QLabel(QStringLiteral("Value:"), this), "Label8", {2640, 1650, 615, 195});
  Label9 = placed(new QLabel(QStringLiteral("Count:"), this), "Label9", {3840, 1650, 615, 195});
  Text1 = placed(new QLineEdit(this), "Text1", {4400, 1590, 405, 270});
  Label11 = placed(new QLabel(QStringLiteral("pcs"), this), "Label11", {4800, 1650, 255, 195});
  List4 = makeList(this, "List4", {90, 1860, 1195, 6180}, true);
  List1 = makeList(this, "List1", {1335, 1860, 1195, 6180}, false);
  List2 = makeList(this, "List2", {2580, 1860, 1195, 6180}, true);
  List3 = makeList(this, "List3", {3825, 1860, 1200, 6180}, false);
  Command6 =
      placed(new QPushButton(QStringLiteral("同步"), this), "Command6", {50, 8100, 800, 300});
  Command3 = placed(new ui::CaptionButton(QStringLiteral("Filter\r\n"), this), "Command3",
                    {890, 8100, 800, 300});
  Command4 =
      placed(new QPushButton(QStringLiteral("Add >>"), this), "Command4", {1740, 8100, 800, 300});
  Command8 =
      placed(new QPushButton(QStringLiteral("<< Del"), this), "Command8", {2580, 8100, 800, 300});
  Command5 =
      placed(new QPushButton(QStringLiteral("Lable"), this), "Command5", {3420, 8100, 800, 300});
  Command7 =
      placed(new QPushButton(QStringLiteral("Display"), this), "Command7", {4265, 8100, 800, 300});
  Command7->setEnabled(false);
  // 属性 is not in this list: its text is set by commands and wraps inside its box.
  for (QLabel* label : {Label6, Label2, Label7, Label1, Label4, Label8, Label9, Label11}) {
    ui::fitCaption(*label);
  }
  // The list type is spelled out because the pointers differ in type, QPushButton and QCheckBox,
  // and a bare braced list could not be deduced.
  for (QAbstractButton* button :
       std::initializer_list<QAbstractButton*>{Command9, Command1, Command2, Check1, Command6,
                                               Command3, Command4, Command8, Command5, Command7}) {
    ui::fitCaption(*button);
  }
}

void Decal::run(void (*command)(Decal&)) {
  runner_.run([this, command] { command(*this); });
}

void Decal::on(QPushButton* button, void (*command)(Decal&)) {
  // With this as the context object, the connection ends when the window is destroyed.
  QObject::connect(button, &QPushButton::clicked, this, [this, command] { run(command); });
}

// Events raised by code follow the program's rule through Qt's own signals, all connected here:
// a text set from code runs its change handler (textChanged), a check box set from code runs its
// click (toggled), a list filled from code raises no click (clicked comes only from the user),
// and a combo box's click is a pick from its list (activated).
void Decal::wire() {
  const auto onPick = [this](QComboBox* combo, void (*command)(Decal&)) {
    QObject::connect(combo, &QComboBox::activated, this, [this, command] { run(command); });
  };
  onPick(Combo2, toolChoice);
  // The parts of the last decal belong to the design of the program chosen then.
  QObject::connect(Combo2, &QComboBox::editTextChanged, this, [this] { DecalParts.reset(); });
  onPick(Combo1, layerChoice);
  onPick(Combo3, resetSearchBox);
  QObject::connect(Check1, &QCheckBox::toggled, this, [this] { run(resetSearchBox); });
  QObject::connect(Text2, &QLineEdit::textChanged, this, [this] { run(resetSearchBox); });
  QObject::connect(Text3, &QLineEdit::textChanged, this, [this] { run(liveLookup); });
  // nameSearch needs the key code, which the plain command signature cannot carry, so it goes to
  // the runner directly.
  Text3->onKeyDown = [this](int code) { runner_.run([this, code] { nameSearch(*this, code); }); };
  on(Command1, loadingCommand);
  on(Command3, filterCommand);
  on(Command4, addToWorkingList);
  on(Command8, removeFromWorkingList);
  on(Command5, openLabelWindow);
  on(Command7, openDisplayWindow);
  on(Command2, editValues);
  on(Command6, syncValues);
  on(Command9, changeDecal);
  const auto onClick = [this](QListWidget* list, void (*command)(Decal&)) {
    QObject::connect(list, &QListWidget::clicked, this, [this, command] { run(command); });
  };
  onClick(List4, decalClick);
  onClick(List1, partNameClick);
  onClick(List2, valueClick);
  onClick(List3, workingListClick);
}

void Decal::load() {
  Combo2->addItems(
      {QString(), QStringLiteral("Logic"), QStringLiteral("Layout"), QStringLiteral("Router")});
  // This prompt is no list entry, so browserProgram finds no program until the user chooses one.
  ui::setTextFromStart(*Combo2, QStringLiteral("选择软件"));
  Combo3->addItems({QStringLiteral("Part"), QStringLiteral("Decal"), QStringLiteral("Net"),
                    QStringLiteral("Pin")});
  ui::setTextFromStart(*Combo3, QStringLiteral("Part"));
  // Text2 comes before Text3: its change runs resetSearchBox, which empties Text3 and would wipe
  // out the text set below.
  Text2->setText(QStringLiteral("100"));
  Text3->setText(QStringLiteral("查询"));
}

void Decal::closeEvent(QCloseEvent* event) {
  // A missing hook counts as not ending, so the window then hides instead of closing.
  if (hooks_.ending && hooks_.ending()) {
    event->accept();
    return;
  }
  // Ignoring the event keeps the window object, its lists and DecalParts for the next showing.
  event->ignore();
  hide();
  if (hooks_.showTool) hooks_.showTool();
}

}  // namespace partwright::padstools
