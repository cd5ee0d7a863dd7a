/*
 * Starts a built-in program, opens design files in it and dumps its state as JSON. Callers hold
 * the abstract application interface; opening and dumping look behind it with a dynamic_cast, and
 * each has its own answer for an application that is not the built-in one.
 */
#include "builtin/pads/pads_program.h"

#include "builtin/pads/design_dump.h"
#include "builtin/pads/pads_application.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonValue>

namespace partwright::builtin::pads {

std::shared_ptr<automation::pads::Application> startPadsProgram(automation::PadsProgram kind) {
  return std::make_shared<PadsApplication>(kind);
}

void openDesignFile(automation::pads::Application& app, const QString& path) {
  if (auto* builtin = dynamic_cast<PadsApplication*>(&app)) {
    builtin->load(path);
    return;
  }
  app.openDocument(path);
}

QJsonObject dumpDesign(automation::pads::Application& app) {
  auto* builtin = dynamic_cast<PadsApplication*>(&app);
  // An application of another class gives an empty object, without the keys added below.
  if (!builtin) return {};
  const auto model = builtin->design();
  // With no design open, "file" is JSON null and "components" an empty array, so a reader still
  // finds both keys.
  QJsonObject json = model ? DesignDump::design(*model)
                           : QJsonObject{{QStringLiteral("file"), QJsonValue()},
                                         {QStringLiteral("components"), QJsonArray()}};
  json.insert(QStringLiteral("visible"), builtin->state().visible);
  json.insert(QStringLiteral("statusBarText"), builtin->state().statusBarText);
  json.insert(QStringLiteral("calls"), builtin->callLog().toJson());
  QJsonArray macros;
  for (const auto& macro : builtin->state().ranMacros) {
    // fromUtf8 replaces invalid sequences, so the text matches the macro's bytes only if they are
    // valid UTF-8.
    macros.append(QJsonObject{{QStringLiteral("file"), macro.file},
                              {QStringLiteral("text"), QString::fromUtf8(macro.bytes)}});
  }
  json.insert(QStringLiteral("macros"), macros);
  // What the program's own folder (DefaultFilePath) holds: a macro file must not outlive its
  // command.
  QJsonArray folderFiles;
  // Sorting by name keeps the dump independent of the file system's order; subfolders are not
  // listed.
  for (const QString& name : QDir(builtin->state().folder()).entryList(QDir::Files, QDir::Name)) {
    folderFiles.append(name);
  }
  json.insert(QStringLiteral("folderFiles"), folderFiles);
  return json;
}

}  // namespace partwright::builtin::pads
