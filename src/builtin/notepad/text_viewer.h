#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace partwright::builtin {

// The built-in stand-in for Notepad: one read-only window per opened text file. It belongs to
// the built-in program, not to the main window, so it stays open when the program ends.
class TextViewer final : public QWidget {
 public:
  // Opens PATH in a new, shown window that deletes itself when closed.
  static TextViewer* open(const QString& path);

  explicit TextViewer(const QString& path, QWidget* parent = nullptr);

  const QString& path() const { return path_; }
  QString text() const;

 private:
  QString path_;
  QPlainTextEdit* view_;
};

}  // namespace partwright::builtin
