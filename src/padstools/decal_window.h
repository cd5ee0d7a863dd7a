#pragma once

#include "command/command_context.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace partwright::automation::pads {
class PadsObject;
template <class T>
class Collection;
}  // namespace partwright::automation::pads
namespace partwright::ui {
class CommandRunner;
}

namespace partwright::padstools {

class SearchBox;

// The part/decal browser "高级助手". It only lays out its controls and hands each event to its
// command; the commands work on the controls and on the two window values below.
class Decal final : public QWidget {
 public:
  struct Hooks {
    std::function<void()> showTool;  // the main window, shown again on close
    // Shows another tool window by name; false when the program has no such window.
    std::function<bool(const QString& name)> openWindow;
    std::function<bool()> ending;                 // true while the program ends
    std::function<void(int milliseconds)> pause;  // the pauses of the decal change
  };

  Decal(ui::CommandRunner& runner, command::CommandContext context, Hooks hooks);

  command::CommandContext& context() { return context_; }
  const Hooks& hooks() const { return hooks_; }

  QComboBox* Combo2;
  SearchBox* Text3;
  QComboBox* Combo3;
  QPushButton* Command9;
  QLabel* Label6;
  QComboBox* Combo1;
  QLabel* Label2;
  QLineEdit* Text2;  // ZoomPercent
  QPushButton* Command1;
  QLineEdit* Text4;
  QPushButton* Command2;
  QLabel* Label7;
  QLabel* 属性;
  QCheckBox* Check1;
  QFrame* Line1;
  QLabel* Label1;
  QLabel* Label4;
  QLabel* Label8;
  QLabel* Label9;
  QLineEdit* Text1;
  QLabel* Label11;
  QListWidget* List4;
  QListWidget* List1;
  QListWidget* List2;
  QListWidget* List3;  // WorkingList
  QPushButton* Command6;
  QPushButton* Command3;
  QPushButton* Command4;
  QPushButton* Command8;
  QPushButton* Command5;
  QPushButton* Command7;

  // The selected parts of the decal last clicked, kept beyond that command; none after "Filter".
  std::shared_ptr<automation::pads::Collection<automation::pads::PadsObject>> DecalParts;
  // "ok" keeps the working list when a part name is clicked.
  QString KeepWorkingList;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  void wire();
  void load();
  void on(QPushButton* button, void (*command)(Decal&));
  void run(void (*command)(Decal&));

  ui::CommandRunner& runner_;
  command::CommandContext context_;
  Hooks hooks_;
};

}  // namespace partwright::padstools
