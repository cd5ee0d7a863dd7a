#include "padstools/label_visibility_window.h"

#include "padstools/label_visibility_commands.h"
#include "padstools/panel_controls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace partwright::padstools {

namespace {

constexpr int kWidth = 3975;

struct BoxPlace {
  const char* caption;
  TwipPlace place;
  int item;  // the Visibility item the box feeds
};

const std::array<BoxPlace, 8> kBoxes{{
    {"Attribute", {120, 270, 1200, 300}, 0},
    {"RefDes", {120, 630, 1200, 300}, 2},
    {"PinNumber", {120, 990, 1200, 300}, 4},
    {"PCBDecal", {120, 1350, 1200, 300}, 6},
    {"AttrName", {1440, 270, 1200, 300}, 1},
    {"PartType", {1440, 630, 1200, 300}, 3},
    {"Pin Name", {1440, 990, 1200, 300}, 5},
    {"DecalName", {1440, 1350, 1200, 300}, 7},
}};

}  // namespace

Part_Text_Visibility::Part_Text_Visibility(PanelServices services)
    : services_(std::move(services)) {
  makeFixedToolWindow(*this, windowName(), QStringLiteral("Part_Text_Visibility"), kWidth, 2490);
  build();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect place = rect();
    place.moveCenter(screen->availableGeometry().center());
    move(place.topLeft());
  }
}

void Part_Text_Visibility::build() {
  Label2 =
      makeLabel(*this, QStringLiteral("Label2"), QStringLiteral("Logic"), {1650, 60, 615, 195});
  for (size_t i = 0; i < kBoxes.size(); ++i) {
    Check1[i] = makeCheckBox(*this, QStringLiteral("Check1(%1)").arg(i),
                             QString::fromLatin1(kBoxes[i].caption), kBoxes[i].place);
    // The places were drawn for narrower fonts: a caption that does not fit widens its box.
    Check1[i]->resize(std::max(Check1[i]->width(), Check1[i]->sizeHint().width()),
                      Check1[i]->height());
  }
  // The user cannot change items 0 and 1: they are always written as 0.
  Check1[0]->setEnabled(false);
  Check1[4]->setEnabled(false);
  Command1 =
      makeButton(*this, QStringLiteral("Command1"), QStringLiteral("确定"), {2880, 1230, 855, 375});
  Label1 =
      makeLabel(*this, QStringLiteral("Label1"), QStringLiteral("Layout"), {1680, 1740, 615, 195});
  Command3 =
      makeButton(*this, QStringLiteral("Command3"), QStringLiteral("Hide"), {390, 2070, 855, 375});
  Command6 =
      makeButton(*this, QStringLiteral("Command6"), QStringLiteral("Show"), {1560, 2070, 855, 375});
  Command2 = makeButton(*this, QStringLiteral("Command2"), QStringLiteral("Align"),
                        {2760, 2070, 855, 375});
  const std::array<int, 4> lineTops{1710, 1950, 30, 250};
  for (size_t i = 0; i < lines.size(); ++i) {
    lines[i] = new QFrame(this);
    lines[i]->setObjectName(QStringLiteral("Line%1").arg(i + 1));
    lines[i]->setFrameShape(QFrame::HLine);
    placeInTwips(*lines[i], {0, lineTops[i], kWidth, 15});
  }

  connect(Command1, &QPushButton::clicked, this, [this] { writeGates(); });
  connect(Command3, &QPushButton::clicked, this, [this] {
    services_.run([](command::CommandContext& ctx) { setPartLabelDisplay(ctx, 0); });
  });
  connect(Command6, &QPushButton::clicked, this, [this] {
    services_.run([](command::CommandContext& ctx) { setPartLabelDisplay(ctx, 1); });
  });
  connect(Command2, &QPushButton::clicked, this,
          [this] { services_.run([](command::CommandContext& ctx) { alignPartLabels(ctx); }); });
}

void Part_Text_Visibility::writeGates() {
  GateLabelItems items{};
  for (size_t i = 0; i < kBoxes.size(); ++i) {
    items[static_cast<size_t>(kBoxes[i].item)] = Check1[i]->isChecked() ? 1 : 0;
  }
  services_.run([&](command::CommandContext& ctx) { writeGateLabels(ctx, items); });
}

void Part_Text_Visibility::closeEvent(QCloseEvent* event) {
  event->accept();
  if (services_.ending && services_.ending()) return;
  // Closed for good: the next opening is a fresh window, every box clear.
  for (QCheckBox* box : Check1) box->setChecked(false);
  if (services_.showOpener) services_.showOpener();
}

}  // namespace partwright::padstools
