#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

namespace partwright::ui {
struct DialogRecord;
}
namespace partwright::handover {
class ToolState;
}

namespace partwright::script {

// One dialog as the dump shows it.
QJsonObject dumpDialog(const ui::DialogRecord& record);

// A window and its named controls: visible, and per control what applies of text, checked,
// enabled, visible, items and rows.
QJsonObject dumpWindow(QWidget& window);

// The main window's variables that pass between the commands of Create and Format BOM:
// ConversionSkipFlag, PrefixDigitCount, PartCount, LastRow, MirrorBottomX (the mirroring answer
// of the last Create from PADS Layout, null when that run asked none), RefColumnsPerLine,
// SplitModeAnswer and KeepPartTypeAnswer.
QJsonObject dumpToolVariables(const handover::ToolState& tool);

// Every text file under FOLDER, by its path relative to FOLDER.
QJsonObject dumpFiles(const QString& folder);

}  // namespace partwright::script
