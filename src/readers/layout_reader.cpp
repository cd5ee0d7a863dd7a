#include "readers/layout_reader.h"

#include "automation/desktop.h"
#include "automation/pads/application.h"
#include "automation/pads/attribute.h"
#include "automation/pads/attributes.h"
#include "automation/pads/component.h"
#include "automation/pads/document.h"
#include "automation/pads/jumper.h"
#include "automation/pads/pin.h"
#include "automation/pads/require_object.h"
#include "automation/spreadsheet/font.h"
#include "automation/spreadsheet/interior.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/worksheet.h"
#include "command/skip_failed_step.h"
#include "common/clock.h"
#include "common/date_time_format.h"
#include "common/program_paths.h"
#include "common/release_in_chunks.h"
#include "common/write_text_file_atomically.h"
#include "handover/raw_part_list.h"
#include "readers/design_for_create.h"
#include "readers/layout_parts.h"
#include "readers/layout_rows.h"
#include "readers/placement_report.h"
#include "readers/prefix_digit_question.h"
#include "readers/raw_part_list_sheet.h"
#include "readers/unguarded_steps.h"

#include <QDir>
#include <QScopeGuard>

namespace partwright::readers {

namespace pads = automation::pads;
namespace sheets = automation::sheets;

namespace {

constexpr int kColumns = handover::raw_part_column::Glued;  // A to M
constexpr int kHeaderFill = 9478398;                        // RGB(254, 160, 144)
constexpr int kHeaderFontSize = 15;

bool askYesNo(command::CommandContext& ctx, const QString& question) {
  return ctx.prompts.message({.text = question, .buttons = ui::Buttons::YesNo}) == ui::Answer::Yes;
}

struct CoordinateChoice {
  bool placementFiles = false;
  bool positions = false;  // the parts' positions rather than their centres
};

// The three questions on the placement files. Declining the files leaves no mirroring answer,
// also none from an earlier run.
CoordinateChoice askCoordinateQuestions(command::CommandContext& ctx, handover::ToolState& tool) {
  if (!askYesNo(ctx, QStringLiteral("是否输出(csv,txt格式)坐标文件？"))) {
    tool.mirrorBottomX.reset();
    return {};
  }
  CoordinateChoice choice{true, false};
  choice.positions =
      askYesNo(ctx, QStringLiteral("选择是-元件默认坐标输出;\n选择否-元件中心坐标输出."));
  tool.mirrorBottomX = askYesNo(ctx, QStringLiteral("底层PositionX坐标是否镜像？"));
  return choice;
}

std::optional<QString> attributeValue(pads::Attributes& attributes, const QString& name) {
  const std::shared_ptr<pads::Attribute> attribute = attributes.item(name);
  if (!attribute) return std::nullopt;
  return attribute->value();
}

// The parts one read at a time, as every call is seen when the program records or fails reads.
std::vector<LayoutPart> walkParts(pads::Document& document, const QString& exportName,
                                  bool positions) {
  std::vector<LayoutPart> parts;
  for (const std::shared_ptr<pads::Component>& component : document.components()->items()) {
    pads::Component& c = pads::requireObject(component);
    const std::shared_ptr<pads::Attributes> attributes = c.attributes();
    LayoutPart part;
    part.value = attributeValue(pads::requireObject(attributes), QStringLiteral("Value"));
    part.decal = c.decal();
    part.name = c.name();
    part.exported = attributeValue(*attributes, exportName);
    part.pins = c.pins()->count();
    part.layerName = document.layerName(c.layer());
    part.orientation = c.orientation();
    part.x = positions ? c.positionX() : c.centerX();
    part.y = positions ? c.positionY() : c.centerY();
    part.smd = c.isSMD();
    part.glued = c.glued();
    parts.push_back(std::move(part));
  }
  return parts;
}

// The same parts as the walk gives; read at once when the program can answer so, since a
// board of many parts costs several calls and objects per part otherwise.
std::vector<LayoutPart> readParts(pads::Document& document, const QString& exportName,
                                  bool positions) {
  if (std::optional<std::vector<pads::BoardPart>> board = document.boardParts()) {
    return layoutParts(
        std::move(*board), [&](int layer) { return document.layerName(layer); }, exportName,
        positions);
  }
  return walkParts(document, exportName, positions);
}

std::vector<LayoutJumper> readJumpers(pads::Document& document) {
  std::vector<LayoutJumper> jumpers;
  for (const std::shared_ptr<pads::Jumper>& jumper : document.jumpers()->items()) {
    pads::Jumper& j = pads::requireObject(jumper);
    jumpers.push_back({j.length(), j.name(), j.orientation()});
  }
  return jumpers;
}

ValueTable headerRow(const QString& exportName) {
  const QString names[kColumns] = {
      QStringLiteral("No."),  QStringLiteral("Value"),  QStringLiteral("PartDecal"),
      QStringLiteral("Qty"),  QStringLiteral("RefDes"), exportName,
      QStringLiteral("Pins"), QStringLiteral("layer"),  QStringLiteral("Orient."),
      QStringLiteral("X"),    QStringLiteral("Y"),      QStringLiteral("SMD"),
      QStringLiteral("Glued")};
  ValueTable header(1, kColumns);
  for (int c = 1; c <= kColumns; ++c) header.at(1, c) = names[c - 1];
  return header;
}

// Sheet 2 of a new workbook: the text format on A to F, the parts and then the jumpers as two
// blocks, the header and the filter. With READBACK the sheet's rows are read back as the part
// table, which the placement files are written from.
void writeRawPartList(handover::ToolState& tool, const LayoutRows& rows, bool readBack) {
  const int parts = rows.components.rows();
  const int lastRow = tool.lastRow;
  const std::shared_ptr<sheets::Worksheet> sheet = addRawPartListSheet(*tool.spreadsheetApp);
  sheet->range(QStringLiteral("A1:F%1").arg(lastRow))->setNumberFormatLocal(QStringLiteral("@"));
  sheet->range(QStringLiteral("A2"))->resize(parts, kColumns)->setValue(rows.components);
  if (rows.jumpers.rows() > 0) {
    command::skipFailedStep([&] {
      sheet->cells(parts + 2, 1)->resize(rows.jumpers.rows(), kColumns)->setValue(rows.jumpers);
    });
  }
  const std::shared_ptr<sheets::Range> header = sheet->range(QStringLiteral("A1:M1"));
  header->setValue(headerRow(tool.exportAttributeName));
  header->font()->setBold(true);
  header->font()->setSize(kHeaderFontSize);
  header->interior()->setColor(kHeaderFill);
  sheet->range(QStringLiteral("A1:M%1").arg(lastRow))->autoFilter();
  if (readBack) tool.partTable = sheet->range(QStringLiteral("A2:M%1").arg(lastRow))->valueTable();
}

void writeAndShow(command::CommandContext& ctx, const QString& name, const QString& text) {
  const QString path = QDir(programHome()).filePath(name);
  writeTextFileAtomically(path, text);
  ctx.desktop.openTextViewer(path);
}

}  // namespace

void Layout(command::CommandContext& ctx, handover::ToolState& tool) {
  const std::optional<OpenDesign> found =
      designForCreate(ctx, tool, automation::PadsProgram::Layout);
  if (!found) return;
  const OpenDesign& design = *found;
  const CoordinateChoice choice = askCoordinateQuestions(ctx, tool);
  askPrefixDigitCount(ctx, tool);

  tool.exportAttributeName = ctx.settings.text(Setting::LayoutAttribute);
  UnguardedSteps steps(ctx, tool);
  pads::Document& document = *design.document;
  std::vector<LayoutPart> parts;
  std::vector<LayoutJumper> jumpers;
  steps.run(QStringLiteral("读取PADS Layout的元件"), [&] {
    parts = readParts(document, tool.exportAttributeName, choice.positions);
    jumpers = readJumpers(document);
  });
  if (steps.failed()) return;
  LayoutRows rows = buildLayoutRows(parts, jumpers, tool.mirrorBottomX.value_or(false));
  // A large board's parts and rows are let go side by side once the reader is done with them.
  const auto release = qScopeGuard([&] {
    releaseInChunks(rows.components);
    releaseInChunks(parts);
  });
  tool.partCount = static_cast<int>(parts.size() + jumpers.size());
  tool.lastRow = tool.partCount + 1;

  const bool files = choice.placementFiles;
  if (!steps.run(QStringLiteral("写入元件清单"), [&] { writeRawPartList(tool, rows, files); })) {
    return;
  }
  if (!files) {
    // Only the placement files read the sheet back; the conversion reads the sheet itself.
    tool.partTable = ValueTable();
    return;
  }
  steps.run(QStringLiteral("写入坐标文件"), [&] {
    const QString title = placementReportTitle(document.name(), formatDate(Clock::now().date()));
    const std::vector<QString> cells = placementCells(tool.partTable);
    writeAndShow(ctx, QStringLiteral("report.txt"),
                 placementReportText(title, cells, rows.widestCell));
    writeAndShow(ctx, QStringLiteral("report.csv"), placementReportCsv(title, cells));
  });
}

}  // namespace partwright::readers
