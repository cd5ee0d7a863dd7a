/*
 * Shows a text file in a read-only window. The file is read once, on construction, so later
 * changes to it do not appear.
 */
#include "builtin/notepad/text_viewer.h"

#include "common/file_error.h"
#include "common/read_text_file.h"
#include "ui/window_placement.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace partwright::builtin {

TextViewer* TextViewer::open(const QString& path) {
  auto* viewer = new TextViewer(path);
  // The window has no parent that would delete it, so closing it must free it.
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->show();
  return viewer;
}

TextViewer::TextViewer(const QString& path, QWidget* parent)
    : QWidget(parent), path_(path), view_(new QPlainTextEdit(this)) {
  setWindowTitle(QStringLiteral("%1 - 记事本").arg(QFileInfo(path).fileName()));
  view_->setReadOnly(true);
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  resize(640, 480);
  ui::placeBesideMainWindowWhenShown(*this);

  // A file that cannot be read still gives a window, with the error in place of the text, so a
  // FileError from the reading does not reach the caller of open.
  try {
    view_->setPlainText(readTextFile(path).text);
  } catch (const FileError& error) {
    view_->setPlainText(QStringLiteral("无法打开文件 %1").arg(error.message()));
  }
}

QString TextViewer::text() const { return view_->toPlainText(); }

}  // namespace partwright::builtin
