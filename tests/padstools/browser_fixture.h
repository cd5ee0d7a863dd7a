/*
 * Gives the window tests a Decal window wired to built-in programs, plus helpers to work it and to
 * read the results. Tests start a program with logic or layout, act through pick and click, and
 * then look at the widgets, the scripted dialogs or a dump of the program's design. The window's
 * callbacks only record: names of windows to open go to opened_ and pauses add up in paused_.
 * Nothing is cached between reads, so every look at a design takes a new dump.
 */
#pragma once

#include "../common/map_settings.h"
#include "automation/pads/application.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "padstools/decal_window.h"
#include "padstools/search_box.h"
#include "ui/command_runner.h"
#include "ui/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace partwright::padstools {

// The browser over the built-in PADS programs, with scripted dialogs and no pauses.
class BrowserFixture : public ::testing::Test {
 protected:
  BrowserFixture()
      : desktop_(builtin::builtinFactories(prompts_)),
        runner_(prompts_, [] {}),
        window_(runner_, {desktop_, prompts_, settings_},
                {.showTool = {},
                 .openWindow =
                     [this](const QString& name) {
                       // Reports success without opening anything, so a test can check the name
                       // alone.
                       opened_ << name;
                       return true;
                     },
                 .ending = {},
                 .pause = [this](int ms) { paused_ += ms; }}) {}

  // Tests may drop the returned pointer: the window still finds the program through the desktop.
  std::shared_ptr<automation::pads::Application> start(const char* className, const char* file) {
    auto app = desktop_.createPads(QString::fromLatin1(className));
    app->openDocument(QStringLiteral(PARTWRIGHT_SOURCE_DIR "/examples/") +
                      QString::fromLatin1(file));
    return app;
  }
  std::shared_ptr<automation::pads::Application> logic() {
    return start("PowerLogic.Application", "demo.sch");
  }
  std::shared_ptr<automation::pads::Application> layout() {
    return start("PowerPCB.Application", "demo.pcb");
  }

  // Qt emits activated only for a choice made by the user, so setting the index is not enough and
  // the signal is sent by hand. Picking the current entry again therefore still reaches the
  // window.
  static void pick(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  // Sets the current item before sending clicked, so a handler sees the list as after a real
  // click. A missing text fails the test but returns only from this helper.
  static void click(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->setCurrentItem(found.first());
    emit list->clicked(list->indexFromItem(found.first()));
  }
  static QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  // Leaves out dialogs of other kinds, such as input prompts.
  QStringList messages() const {
    QStringList texts;
    for (const ui::DialogRecord& dialog : prompts_.dialogs()) {
      if (dialog.kind == ui::DialogRecord::Kind::Message) texts << dialog.text;
    }
    return texts;
  }
  // The dump is dereferenced unchecked, so the application must be one of the built-in programs.
  static QJsonObject design(automation::pads::Application& app) {
    return *builtin::dumpBuiltinDesign(app);
  }
  static QJsonObject component(automation::pads::Application& app, const QString& name) {
    for (const auto& c : design(app)[QStringLiteral("components")].toArray()) {
      if (c.toObject()[QStringLiteral("name")].toString() == name) return c.toObject();
    }
    return {};
  }
  static QString value(automation::pads::Application& app, const QString& name) {
    const QJsonObject attributes = component(app, name)[QStringLiteral("attributes")].toObject();
    return attributes.contains(QStringLiteral("Value"))
               ? attributes[QStringLiteral("Value")].toString()
               : QStringLiteral("<none>");
  }
  static QStringList selected(automation::pads::Application& app) {
    QStringList names;
    for (const auto& c : design(app)[QStringLiteral("components")].toArray()) {
      if (c.toObject()[QStringLiteral("selected")].toBool()) {
        names << c.toObject()[QStringLiteral("name")].toString();
      }
    }
    return names;
  }
  // Gives one string per logged call, in log order, with the arguments joined by commas: hiding
  // and then showing a program reads as "false", "true" for Visible.
  static QStringList calls(automation::pads::Application& app, const QString& name) {
    QStringList found;
    for (const auto& c : design(app)[QStringLiteral("calls")].toArray()) {
      const QJsonObject call = c.toObject();
      if (call[QStringLiteral("call")].toString() != name) continue;
      QStringList args;
      for (const auto& a : call[QStringLiteral("args")].toArray()) {
        if (a.isBool()) {
          args << (a.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        } else {
          args << (a.isString() ? a.toString() : QString::number(a.toDouble()));
        }
      }
      found << args.join(QLatin1Char(','));
    }
    return found;
  }

  // Declaration order matters: the window is built last, from the members above it, and destroyed
  // first, so its callbacks never outlive opened_ and paused_.
  ui::ScriptedPrompts prompts_;
  MapSettings settings_;
  builtin::BuiltinDesktop desktop_;
  ui::CommandRunner runner_;
  QStringList opened_;
  int paused_ = 0;
  Decal window_;
};

}  // namespace partwright::padstools
