/*
 * Builds the renumbering window and ties its two buttons to PADS Logic commands run through
 * services_.run. Renaming takes the texts of both boxes as typed, while the filter button passes
 * nothing from the window. Closing only hides the window and calls the opener, unless the program
 * is ending.
 */
#include "padstools/renumber_window.h"

#include "padstools/panel_controls.h"
#include "padstools/renumber_commands.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace partwright::padstools {

Logic元件重新编号::Logic元件重新编号(PanelServices services) : services_(std::move(services)) {
  makeFixedToolWindow(*this, windowName(), QStringLiteral("Logic元件重新编号"), 3945, 1560);
  Label1 = makeLabel(*this, QStringLiteral("Label1"),
                     QStringLiteral("指定元件序号前缀,默认为原有前缀:"), {120, 240, 2955, 255});
  Text1 = makeTextBox(*this, QStringLiteral("Text1"), QString(), {3000, 120, 855, 350});
  Label2 = makeLabel(*this, QStringLiteral("Label2"),
                     QStringLiteral("指定元件开始序号,默认从1开始:"), {120, 720, 2895, 255});
  Text2 = makeTextBox(*this, QStringLiteral("Text2"), QStringLiteral("1"), {3000, 600, 855, 350});
  Command2 = makeButton(*this, QStringLiteral("Command2"), QStringLiteral("Filter"),
                        {360, 1080, 1095, 375});
  Command1 = makeButton(*this, QStringLiteral("Command1"), QStringLiteral("确定"),
                        {2520, 1080, 1095, 375});

  connect(Command1, &QPushButton::clicked, this, [this] { renumber(); });
  connect(Command2, &QPushButton::clicked, this, [this] {
    services_.run([](command::CommandContext& ctx) { selectPartsByKeyword(ctx); });
  });
}

void Logic元件重新编号::showWindow() { showToolWindow(*this, firstShow_, true); }

void Logic元件重新编号::renumber() {
  // The window steps aside while the parts are renamed and comes back once the report shows.
  hide();
  // The lambda below captures these two locals by reference, so the command has to finish before
  // this method returns.
  const QString prefix = Text1->text();
  const QString start = Text2->text();
  services_.run([&](command::CommandContext& ctx) { renumberSelectedParts(ctx, prefix, start); });
  showWindow();
}

void Logic元件重新编号::closeEvent(QCloseEvent* event) {
  // An unset ending callback counts as not ending. The close event is accepted only while the
  // program ends; otherwise it is ignored, so the window and its texts stay.
  if (services_.ending && services_.ending()) {
    event->accept();
    return;
  }
  event->ignore();
  hide();
  if (services_.showOpener) services_.showOpener();
}

}  // namespace partwright::padstools
