#include "ui/prompts.h"

#include <QFileInfo>

namespace partwright::ui {

namespace {

QString withSuffix(const QString& path, const QString& suffix) {
  if (suffix.isEmpty() || QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0) {
    return path;
  }
  return path + u'.' + suffix;
}

}  // namespace

QString overwriteQuestion(const QString& fileName) {
  // The text of Qt's own file dialog, in the Chinese the program's dialogs speak.
  return QStringLiteral("%1 已存在。\n您想要替换它吗？").arg(fileName);
}

std::optional<QString> Prompts::chooseSaveFile(const SaveFileRequest& request) {
  SaveFileRequest shown = request;
  for (;;) {
    const std::optional<QString> chosen = saveFileDialog(shown);
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    const QString path = withSuffix(*chosen, request.suffix);
    // Shown again after a No, the dialog is where the user left it.
    shown.startPath = path;
    const QFileInfo file(path);
    if (!file.exists()) return path;
    const Answer answer = message({.text = overwriteQuestion(file.fileName()),
                                   .title = request.title,
                                   .buttons = Buttons::YesNo,
                                   .icon = Icon::Exclamation,
                                   .defaultButton = 2});
    if (answer == Answer::Yes) return path;
  }
}

}  // namespace partwright::ui
