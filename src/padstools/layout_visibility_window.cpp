#include "padstools/layout_visibility_window.h"

#include "padstools/layout_visibility_commands.h"
#include "padstools/panel_controls.h"

#include <QCheckBox>
#include <QCloseEvent>

#include <array>

namespace partwright::padstools {

namespace {

struct LayerBox {
  const char* caption;
  LayerKey key;
};

const std::array<LayerBox, 13> kLayerBoxes{{
    {"Layer_1", {1, {}}},
    {"layer_2", {2, {}}},
    {"Layer_3", {3, {}}},
    {"Layer_4", {4, {}}},
    {"Silk_Top", {std::nullopt, QStringLiteral("Silkscreen Top")}},
    {"Silk_Bottom", {std::nullopt, QStringLiteral("Silkscreen Bottom")}},
    {"Solder_Top", {std::nullopt, QStringLiteral("Solder Mask Top")}},
    {"Solder_Bottom", {std::nullopt, QStringLiteral("Solder Mask Bottom")}},
    {"Paste_Top", {std::nullopt, QStringLiteral("Paste Mask Top")}},
    {"Paste_Bottom", {std::nullopt, QStringLiteral("Paste Mask Bottom")}},
    {"Assembly_Top", {std::nullopt, QStringLiteral("Assembly Drawing Top")}},
    {"Assembly_Bot", {std::nullopt, QStringLiteral("Assembly Drawing Bottom")}},
    {"Drill_Dawing", {std::nullopt, QStringLiteral("Drill Drawing")}},
}};

// Box Bk sends the object-type code k - 1.
const std::array<const char*, 14> kObjectBoxes{
    "Trace",      "Via",           "Pad",    "Copper",   "Line",      "Text",    "Error",
    "OutlineTop", "OutlineBottom", "RefDes", "PartType", "Attribute", "Keepout", "PinNumber"};

constexpr int kRow = 300;
constexpr int kColumnWidth = 1700;
constexpr int kLeft = 120;
constexpr int kTop = 60;

}  // namespace

可视工具条::可视工具条(PanelServices services) : services_(std::move(services)) {
  makeFixedToolWindow(*this, windowName(), QStringLiteral("Layout可视工具条"),
                      2 * kColumnWidth + 2 * kLeft, 16 * kRow + 2 * kTop);
  build();
  connectBoxes();
}

void 可视工具条::build() {
  // Left column: "Information" on top, then A13 down to A1, then "All". Right column: B14 down
  // to B1, then "All".
  A14 = makeClickableLabel(*this, QStringLiteral("A14"), QStringLiteral("Information"),
                           {kLeft, kTop, kColumnWidth - 100, kRow - 40});
  A.resize(kLayerBoxes.size());
  for (size_t i = 0; i < kLayerBoxes.size(); ++i) {
    const int row = static_cast<int>(kLayerBoxes.size() - i);
    A[i] = makeCheckBox(*this, QStringLiteral("A%1").arg(i + 1),
                        QString::fromLatin1(kLayerBoxes[i].caption),
                        {kLeft, kTop + row * kRow, kColumnWidth - 100, kRow});
  }
  AN = makeCheckBox(*this, QStringLiteral("AN"), QStringLiteral("All"),
                    {kLeft, kTop + 14 * kRow, kColumnWidth - 100, kRow});
  B.resize(kObjectBoxes.size());
  for (size_t i = 0; i < kObjectBoxes.size(); ++i) {
    const int row = static_cast<int>(kObjectBoxes.size() - 1 - i);
    B[i] =
        makeCheckBox(*this, QStringLiteral("B%1").arg(i + 1), QString::fromLatin1(kObjectBoxes[i]),
                     {kLeft + kColumnWidth, kTop + row * kRow, kColumnWidth - 100, kRow});
  }
  BN = makeCheckBox(*this, QStringLiteral("BN"), QStringLiteral("All"),
                    {kLeft + kColumnWidth, kTop + 14 * kRow, kColumnWidth - 100, kRow});
  // Every box is ticked when the panel first shows; the ticks are set before the boxes are
  // connected, so they send nothing.
  for (QCheckBox* box : A) box->setChecked(true);
  for (QCheckBox* box : B) box->setChecked(true);
  AN->setChecked(true);
  BN->setChecked(true);
}

void 可视工具条::connectBoxes() {
  for (size_t i = 0; i < A.size(); ++i) {
    connect(A[i], &QCheckBox::toggled, this, [this, i](bool checked) {
      services_.run([&](command::CommandContext& ctx) {
        sendLayerVisibility(ctx, kLayerBoxes[i].key, checked ? 1 : 0);
      });
    });
  }
  for (size_t i = 0; i < B.size(); ++i) {
    connect(B[i], &QCheckBox::toggled, this, [this, i](bool checked) {
      services_.run([&](command::CommandContext& ctx) {
        sendObjectVisibility(ctx, static_cast<int>(i), checked ? 1 : 0);
      });
    });
  }
  // A member box that changes sends its own layer or type as it is set; one that already has
  // the value sends nothing.
  connect(AN, &QCheckBox::toggled, this, [this](bool checked) {
    for (QCheckBox* box : A) box->setChecked(checked);
  });
  connect(BN, &QCheckBox::toggled, this, [this](bool checked) {
    for (QCheckBox* box : B) box->setChecked(checked);
  });
  A14->onClick(
      [this] { services_.run([](command::CommandContext& ctx) { showLayoutInformation(ctx); }); });
}

void 可视工具条::closeEvent(QCloseEvent* event) {
  if (services_.ending && services_.ending()) {
    event->accept();
    return;
  }
  event->ignore();
  hide();
  if (services_.showOpener) services_.showOpener();
}

}  // namespace partwright::padstools
