#include "app/settings_window.h"

#include "common/twips.h"
#include "ui/command_runner.h"
#include "ui/place_in_twips.h"
#include "ui/plain_combo_box.h"
#include "ui/prompts.h"
#include "ui/show_in_front.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace partwright::app {

using ui::placeInTwips;
using ui::TwipRect;

namespace {

constexpr TwipRect kClientArea{0, 0, 2820, 2565};

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption,
                  const TwipRect& place) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  placeInTwips(label, place);
  // The layout was drawn for narrower fonts than most systems have: a caption that does not fit
  // grows its box evenly on both sides (and downwards), so the centred text shows whole.
  const QSize needed = label->sizeHint();
  QRect box = label->geometry();
  if (needed.width() > box.width()) {
    const int grow = needed.width() - box.width();
    box.setLeft(std::max(0, box.left() - (grow + 1) / 2));
    box.setWidth(needed.width());
  }
  if (needed.height() > box.height()) box.setHeight(needed.height());
  label->setGeometry(box);
  return label;
}

QComboBox* makeCombo(QWidget* parent, const char* name, const QString& text, const TwipRect& place,
                     std::function<void()> onEnter = {}) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromUtf8(name));
  ui::makePlainEditable(*combo, std::move(onEnter));
  combo->setEditText(text);
  placeInTwips(combo, place);
  return combo;
}

}  // namespace

QStringList attributeEntries() {
  return {QString(),
          QStringLiteral("Comment"),
          QStringLiteral("Cost"),
          QStringLiteral("Part Type"),
          QStringLiteral("Part Number"),
          QStringLiteral("Geomtry Height"),
          QStringLiteral("Tolerance"),
          QStringLiteral("Manufacturer #1"),
          QStringLiteral("Description")};
}

设置::设置(ui::CommandRunner& runner, ui::Prompts& prompts, QString filePath, Hooks hooks)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      runner_(runner),
      prompts_(prompts),
      filePath_(std::move(filePath)),
      hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("设置"));
  setWindowTitle(QStringLiteral("设置"));
  setFixedSize(twipsToWholePixels(kClientArea.width), twipsToWholePixels(kClientArea.height));
  build();
  load();
}

void 设置::build() {
  Label1 = makeLabel(this, "Label1", QStringLiteral("Logic 属性: "), {120, 90, 1095, 195});
  // Enter in the two attribute lists hides the window, nothing more.
  const auto hideOnEnter = [this] { hide(); };
  Combo1 =
      makeCombo(this, "Combo1", QStringLiteral("Part Type"), {1380, 30, 1335, 300}, hideOnEnter);
  Label2 = makeLabel(this, "Label2", QStringLiteral("Layout 属性:"), {120, 420, 1095, 195});
  Combo2 =
      makeCombo(this, "Combo2", QStringLiteral("Comment"), {1380, 360, 1335, 300}, hideOnEnter);
  Label3 = makeLabel(this, "Label3", QStringLiteral("定义连接符号:"), {120, 750, 1095, 195});
  Text1 = new QLineEdit(QStringLiteral(","), this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setAlignment(Qt::AlignHCenter);
  QFont font(QStringLiteral("宋体"));
  font.setPointSizeF(9.75);
  Text1->setFont(font);
  placeInTwips(Text1, {1380, 690, 1320, 285});
  Label4 = makeLabel(this, "Label4", QStringLiteral("转换元件属性:"), {120, 1080, 1095, 195});
  Combo3 = makeCombo(this, "Combo3", QString(), {1380, 1000, 1335, 300});
  Label5 = makeLabel(this, "Label5", QStringLiteral("保留元件分类:"), {120, 1410, 1095, 195});
  Combo4 = makeCombo(this, "Combo4", QString(), {1380, 1330, 1335, 300});
  Label6 = makeLabel(this, "Label6", QStringLiteral("BOM导出软件:"), {120, 1750, 1095, 195});
  Combo5 = makeCombo(this, "Combo5", QString(), {1380, 1700, 1335, 300});
  Command2 = new QPushButton(QStringLiteral("确定"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setAutoDefault(false);
  placeInTwips(Command2, {900, 2130, 975, 375});

  connect(Command2, &QPushButton::clicked, this, [this] { runner_.run([this] { confirm(); }); });
}

void 设置::load() {
  QString problem;
  const SettingsValues values = loadSettingsFile(filePath_, &problem);
  // The defaults stay in force, so the commands still work; the user learns why the saved
  // settings are not.
  if (!problem.isEmpty()) {
    prompts_.message({.text = problem, .buttons = ui::Buttons::OK, .icon = ui::Icon::Exclamation});
  }
  Combo1->setEditText(values[Setting::LogicAttribute]);
  Combo2->setEditText(values[Setting::LayoutAttribute]);
  Text1->setText(values[Setting::RefDesSeparator]);
  Combo3->setEditText(values[Setting::ConvertPartAttribute]);
  Combo4->setEditText(values[Setting::KeepPartClass]);
  Combo5->setEditText(values[Setting::SpreadsheetProgram]);

  // Filling a list leaves its text as it is.
  const auto fill = [](QComboBox* combo, const QStringList& entries) {
    const QString text = combo->currentText();
    combo->addItems(entries);
    ui::fitListToEntries(*combo);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
  };
  fill(Combo1, attributeEntries());
  fill(Combo2, attributeEntries());
  fill(Combo3, {QStringLiteral("是"), QStringLiteral("否")});
  fill(Combo4, {QStringLiteral("是"), QStringLiteral("否")});
  fill(Combo5, {QStringLiteral("Excel"), QStringLiteral("WPS")});
}

QString 设置::text(Setting setting) const {
  switch (setting) {
    case Setting::LogicAttribute:
      return Combo1->currentText();
    case Setting::LayoutAttribute:
      return Combo2->currentText();
    case Setting::RefDesSeparator:
      return Text1->text();
    case Setting::ConvertPartAttribute:
      return Combo3->currentText();
    case Setting::KeepPartClass:
      return Combo4->currentText();
    case Setting::SpreadsheetProgram:
      return Combo5->currentText();
  }
  return {};
}

SettingsValues 设置::values() const {
  SettingsValues values;
  for (Setting setting : kAllSettings) values[setting] = text(setting);
  return values;
}

void 设置::showWindow() {
  if (!shownBefore_) {
    shownBefore_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect place = rect();
      place.moveCenter(screen->availableGeometry().center());
      move(place.topLeft());
    }
  }
  ui::showInFront(*this);
}

void 设置::confirm() {
  hide();
  if (hooks_.showTool) hooks_.showTool();
  const ui::Answer answer = prompts_.message(
      {.text = QStringLiteral("   是否保存当前设置."), .buttons = ui::Buttons::YesNo});
  if (answer != ui::Answer::Yes) return;
  QString error;
  if (!saveSettingsFile(filePath_, values(), &error)) {
    prompts_.message({.text = QStringLiteral("无法保存设置文件 %1\n%2").arg(filePath_, error),
                      .buttons = ui::Buttons::OK,
                      .icon = ui::Icon::Exclamation});
  }
}

void 设置::closeEvent(QCloseEvent* event) {
  if (hooks_.ending && hooks_.ending()) {
    event->accept();
    return;
  }
  // The window lives on, hidden, so its texts stay the live settings.
  event->ignore();
  hide();
  if (hooks_.showTool) hooks_.showTool();
}

}  // namespace partwright::app
