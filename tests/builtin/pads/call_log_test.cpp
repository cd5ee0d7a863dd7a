/*
 * Checks the record that the built-in PADS programs keep of automation calls, and the JSON dump
 * that shows it next to the design. Actions are logged in order with their arguments, while reads
 * are logged only on request. The same log can be told to make chosen calls fail, which lets a
 * test see how the design and the records look after an error. The tests act through the
 * automation interfaces and then inspect the log, the design or the dump.
 */
#include "pads_test_support.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonObject>

namespace partwright::builtin::pads {
namespace {

using namespace testing;
namespace ap = automation::pads;

TEST(CallLog, RecordsActionsInOrderWithArguments) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  const auto doc = program.document();
  doc->selectObjects(std::nullopt, std::nullopt, false);
  const auto r1 = doc->components()->item(QStringLiteral("R1"));
  r1->setSelected(true);
  r1->attributes()->remove(QStringLiteral("Value"));
  r1->attributes()->add(QStringLiteral("Value"), QStringLiteral("1K"));
  doc->activeView()->setScale(0.5);

  const QJsonArray calls = dumpDesign(*program.app).value(QStringLiteral("calls")).toArray();
  // The lookups of R1 and of its attributes are reads and leave no entry. Omitted arguments appear
  // as null, and calls on a part start with the part's name.
  const QJsonArray expected{
      QJsonObject{{"call", "SelectObjects"},
                  {"args", QJsonArray{QJsonValue(), QJsonValue(), false}}},
      QJsonObject{{"call", "Component.Selected"}, {"args", QJsonArray{"R1", true}}},
      QJsonObject{{"call", "Attributes.Delete"}, {"args", QJsonArray{"R1", "Value"}}},
      QJsonObject{{"call", "Attributes.Add"}, {"args", QJsonArray{"R1", "Value", "1K"}}},
      QJsonObject{{"call", "SetScale"}, {"args", QJsonArray{0.5}}}};
  EXPECT_EQ(calls, expected);
}

TEST(CallLog, ReadsAreRecordedOnRequest) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  program.builtin().callLog().setRecordReads(true);
  program.document()->components()->item(QStringLiteral("R1"))->decal();
  // Every step of the chain is a read of its own, beginning with the document itself, so one decal
  // lookup gives four entries.
  EXPECT_EQ(program.builtin().callLog().callNames(),
            (QStringList{"ActiveDocument", "Components", "Components.Item", "Component.Decal"}));
}

TEST(CallLog, FailureInjection) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  auto& log = program.builtin().callLog();
  const auto doc = program.document();
  // The last argument limits the rule to one failure, so the second setScale succeeds and its 3
  // reaches the design.
  log.failCall(QStringLiteral("SetScale"), 1004, 1);
  EXPECT_EQ(errorOf([&] { doc->activeView()->setScale(2); }), 1004);
  EXPECT_EQ(errorOf([&] { doc->activeView()->setScale(3); }), 0);  // only once
  EXPECT_DOUBLE_EQ(program.builtin().design()->view.scale, 3);

  // This rule is tied to one object: selecting R1 works, selecting R2 fails with 91.
  log.failCallOn(QStringLiteral("Component.Selected"), QStringLiteral("R2"), 91);
  EXPECT_EQ(errorOf([&] { doc->components()->item(QStringLiteral("R1"))->setSelected(true); }), 0);
  EXPECT_EQ(errorOf([&] { doc->components()->item(QStringLiteral("R2"))->setSelected(true); }), 91);
  // The error comes before the change, so a failed call leaves the design as it was.
  EXPECT_FALSE(program.builtin().design()->findComponent(QStringLiteral("R2"))->selected);

  // Reads fail as well, without being recorded.
  log.failCall(QStringLiteral("Components.Count"), 438);
  EXPECT_EQ(errorOf([&] { doc->components()->count(); }), 438);

  const auto& records = log.records();
  ASSERT_FALSE(records.empty());
  // The failing count above came later but is not the last record. A failed action, by contrast,
  // is recorded together with its error number.
  EXPECT_EQ(records.back().call, QStringLiteral("Component.Selected"));
  EXPECT_EQ(records.back().error, 91);
  EXPECT_EQ(dumpDesign(*program.app)["calls"].toArray().last()["error"].toInt(), 91);

  log.clearFailures();
  EXPECT_EQ(errorOf([&] { doc->components()->count(); }), 0);
}

TEST(CallLog, RouterRecordsTheSelection) {
  const auto program = startWith(automation::PadsProgram::Router, QStringLiteral("small.pcb"));
  const auto doc = program.document();
  // Clears the selection first, so that Route reports just the net and the part selected below.
  doc->selectObjects(std::nullopt, std::nullopt, false);
  doc->nets()->item(QStringLiteral("GND"))->setSelected(true);
  doc->components()->item(QStringLiteral("R2"))->setSelected(true);
  const auto router = doc->router();
  router->route();
  router->optimize();
  router->setRun(true);
  router->setPause(true);
  const auto& records = program.builtin().callLog().records();
  // The indices count back from the end. With fewer than four records the unsigned subtraction
  // would wrap around, so the test stops here instead.
  ASSERT_GE(records.size(), 4U);
  const auto last = records.size() - 1;
  EXPECT_EQ(records[last - 3].call, QStringLiteral("Route"));
  // Route takes no arguments itself; the log lists the selected objects in their place. R2 comes
  // before GND although the net was selected first.
  EXPECT_EQ(records[last - 3].args, (QJsonArray{"R2", "GND"}));
  EXPECT_EQ(records[last - 2].call, QStringLiteral("Optimize"));
  EXPECT_EQ(records[last - 1].args, QJsonArray{true});
  EXPECT_TRUE(program.builtin().design()->routing);
  // Pausing does not end the run: routing and paused are both true.
  EXPECT_TRUE(program.builtin().design()->paused);
}

TEST(DesignDump, ShowsComponentsAsTheFileNamesThem) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  program.document()
      ->components()
      ->item(QStringLiteral("R1"))
      ->attributes()
      ->remove(QStringLiteral("Value"));
  const QJsonObject dump = dumpDesign(*program.app);
  EXPECT_EQ(dump["file"].toString(), QStringLiteral("small.pcb"));
  const QJsonObject r1 = dump["components"].toArray().first().toObject();
  EXPECT_EQ(r1["name"].toString(), QStringLiteral("R1"));
  EXPECT_EQ(r1["decal"].toString(), QStringLiteral("R0603"));
  // Only Comment is left after the removal of Value, so the dump shows the current design and not
  // the file's content.
  EXPECT_EQ(r1["attributes"].toObject(), (QJsonObject{{"Comment", "RC0603-10K"}}));
  EXPECT_EQ(r1["selected"].toBool(), false);
  EXPECT_EQ(r1["layer"].toInt(), 1);
  // The single entry is the removal; neither the lookups before it nor the dump add one.
  EXPECT_EQ(dump["calls"].toArray().size(), 1);

  // Started without a file, the program has no document, and the dump gives a null file name and
  // an empty component list.
  const auto empty = startPadsProgram(automation::PadsProgram::Logic);
  const QJsonObject none = dumpDesign(*empty);
  EXPECT_TRUE(none["file"].isNull());
  EXPECT_TRUE(none["components"].toArray().isEmpty());
}

// The status-bar text and visibility are state a session checks ("Loading" leaves its busy text),
// and the dump reads them without a call, so it works after the program has ended too.
TEST(DesignDump, ShowsTheStatusBarTextAndVisibility) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  program.app->setStatusBarText(QStringLiteral("Loading Date,Please Wait!!!"));
  program.builtin().end();
  const QJsonObject dump = dumpDesign(*program.app);
  EXPECT_EQ(dump["statusBarText"].toString(), QStringLiteral("Loading Date,Please Wait!!!"));
  // The default of true makes the check fail if the key is absent, where a plain toBool() would
  // give false and pass.
  EXPECT_EQ(dump["visible"].toBool(true), false);
  // Only setting the status text is logged; ending the program adds no entry.
  EXPECT_EQ(dump["calls"].toArray().size(), 1);
}

}  // namespace
}  // namespace partwright::builtin::pads
