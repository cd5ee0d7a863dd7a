#pragma once

#include "app/settings_file.h"
#include "common/settings.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace partwright::ui {
class CommandRunner;
class Prompts;
}  // namespace partwright::ui

namespace partwright::app {

// The nine entries of the two attribute lists ("Geomtry Height" is spelled so).
QStringList attributeEntries();

// The settings window. Its six controls are the live settings: every command reads their texts at
// the moment it needs one. It reads (or creates) the settings file when it is created and is never
// destroyed; closing it only hides it.
class 设置 final : public QWidget {
 public:
  struct Hooks {
    std::function<void()> showTool;  // bring the main window back
    std::function<bool()> ending;    // true while the program ends: closing then closes
  };

  设置(ui::CommandRunner& runner, ui::Prompts& prompts, QString filePath, Hooks hooks);

  QString text(Setting setting) const;
  SettingsValues values() const;
  const QString& filePath() const { return filePath_; }

  // Shows the window, centred on the screen the first time.
  void showWindow();

  QLabel* Label1;
  QComboBox* Combo1;
  QLabel* Label2;
  QComboBox* Combo2;
  QLabel* Label3;
  QLineEdit* Text1;
  QLabel* Label4;
  QComboBox* Combo3;
  QLabel* Label5;
  QComboBox* Combo4;
  QLabel* Label6;
  QComboBox* Combo5;
  QPushButton* Command2;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  void load();
  void confirm();  // "确定"

  ui::CommandRunner& runner_;
  ui::Prompts& prompts_;
  QString filePath_;
  Hooks hooks_;
  bool shownBefore_ = false;
};

// The live settings as commands read them: the first read creates and loads the settings window.
class SettingsLink final : public Settings {
 public:
  explicit SettingsLink(std::function<设置&()> window) : window_(std::move(window)) {}
  QString text(Setting setting) const override { return window_().text(setting); }

 private:
  std::function<设置&()> window_;
};

}  // namespace partwright::app
