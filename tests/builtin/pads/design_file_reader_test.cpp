/*
 * Checks how a partwright-design JSON file becomes a document. The accepting tests load small.pcb
 * or small.sch into a started program and read values back through the object model, so a wrong
 * default shows up as a wrong property. The rejection table feeds bad text straight to
 * DesignFileReader::readText and looks at the message alone. The later tests go through
 * openDesignFile instead, to show what a refusal leaves behind in the program and how coordinates
 * follow the document's unit.
 */
#include "builtin/pads/design_file_reader.h"

#include "pads_test_support.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <cmath>

namespace partwright::builtin::pads {
namespace {

using namespace testing;
namespace ap = automation::pads;

TEST(DesignFileReader, ReadsTheBoardWithItsDefaults) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  const auto doc = program.document();
  // ASSERT ends the test here on a null document, since the lines below dereference doc.
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->name(), QStringLiteral("small.pcb"));
  EXPECT_EQ(doc->components()->count(), 3);
  const auto r2 = doc->components()->item(QStringLiteral("R2"));
  EXPECT_EQ(r2->layer(), 2);
  EXPECT_EQ(doc->layerName(r2->layer()), QStringLiteral("Bottom"));
  EXPECT_DOUBLE_EQ(r2->centerX(), 3010);
  EXPECT_TRUE(r2->glued());
  EXPECT_FALSE(r2->isSMD());
  // A number passed to item is a position that starts at 1, while a string is looked up as a name.
  const auto r1 = doc->components()->item(1);
  EXPECT_DOUBLE_EQ(r1->centerX(), 1000);  // defaults to x
  EXPECT_EQ(r1->labels()->count(), 2);
  EXPECT_EQ(r1->labels()->item(2)->display(), 0);
  EXPECT_EQ(r1->labels()->item(1)->rightReading(), 1);
  EXPECT_EQ(r1->pins()->count(), 2);
  EXPECT_EQ(doc->jumpers()->item(QStringLiteral("JMP1"))->net()->name(), QStringLiteral("GND"));
  EXPECT_EQ(doc->vias()->count(), 1);
  // The electrical count is a field of its own in the file, so it may differ from the number of
  // listed layers: 2 here against 3 below.
  EXPECT_EQ(doc->electricalLayerCount(), 2);
  EXPECT_DOUBLE_EQ(doc->gridX(), 5);
  EXPECT_EQ(doc->layers()->count(), 3);
  EXPECT_FALSE(doc->layers()->item(QStringLiteral("Silkscreen Top"))->visible());
  EXPECT_TRUE(doc->components()->item(QStringLiteral("U1"))->selected());
  // Read from the model behind the document: builtin() casts the application to PadsApplication,
  // which gives access to its design.
  EXPECT_EQ(program.builtin().design()->objectVisibility[10], false);
}

TEST(DesignFileReader, ReadsTheSchematicWithDefaultGateAndImpliedNets) {
  const auto program = startWith(automation::PadsProgram::Logic, QStringLiteral("small.sch"));
  const auto doc = program.document();
  EXPECT_EQ(doc->name(), QStringLiteral("small.sch"));  // the file's name by default
  EXPECT_EQ(doc->sheets()->count(), 2);
  const auto tp1 = doc->components()->item(QStringLiteral("TP1"));
  ASSERT_EQ(tp1->gates()->count(), 1);
  // The default gate of the test's name: TP1 has exactly one gate and it lies on Sheet1.
  EXPECT_EQ(tp1->gates()->item(1)->sheet()->name(), QStringLiteral("Sheet1"));
  const auto c1 = doc->components()->item(QStringLiteral("C1"));
  EXPECT_EQ(c1->pcbDecal(), QStringLiteral("C0603"));
  EXPECT_EQ(c1->gates()->item(1)->visibility(7), 1);
  EXPECT_EQ(doc->sheets()->item(QStringLiteral("Power"))->components()->count(), 2);  // C1, U1
  // "N1" is named only by a pin.
  EXPECT_NE(doc->nets()->item(QStringLiteral("N1")), nullptr);
  // The implied net counts like a listed one, so N1 is among these 3.
  EXPECT_EQ(doc->nets()->count(), 3);
  // A part marked selected has every gate selected.
  const auto gates = doc->getObjects(ap::ObjectType::Gate, std::nullopt, true);
  EXPECT_EQ(gates->count(), 2);
}

// One bad input with a fragment of the message it must cause. The fragment is matched with
// contains, so a full one such as "components[0].layer: missing" pins both the path and the
// reason, while a short one such as "units" pins the field alone.
struct Rejection {
  const char* json;
  const char* field;  // what the message must name
};

class DesignFileRejection : public ::testing::TestWithParam<Rejection> {};

TEST_P(DesignFileRejection, NamesTheFileAndTheField) {
  // The second argument supplies the prefix of the message, so no file called bad.pcb has to
  // exist. If the text were accepted, messageOf would return an empty string and the prefix check
  // would fail.
  const QString message = messageOf(
      [] { DesignFileReader::readText(QByteArray(GetParam().json), QStringLiteral("bad.pcb")); });
  EXPECT_TRUE(message.startsWith(QStringLiteral("bad.pcb: "))) << message.toStdString();
  EXPECT_TRUE(message.contains(QLatin1String(GetParam().field))) << message.toStdString();
}

// Valid opening fields of a board. It has no outer brace and ends in a comma, so a case puts "{"
// before it and its own fields with the closing brace after it. It is a macro because only
// literals are joined by the compiler. Layer 1 is the sole layer, which makes layer 3 unknown in
// the case below.
#define BOARD_HEAD                                                                               \
  R"("format": "partwright-design", "version": 1, "kind": "board", "electricalLayerCount": 2, )" \
  R"("layers": [{"number": 1, "name": "Top", "type": 1}], )"
// The schematic counterpart, used in the same way. Its sole sheet is S1, so a gate on S9 points at
// a sheet that is not there.
#define SCH_HEAD \
  R"("format": "partwright-design", "version": 1, "kind": "schematic", "sheets": ["S1"], )"

// The format, version and kind cases also lack fields that a board or schematic requires, so the
// reader has to report these three before it looks at the rest. Indexes in the messages count from
// 0: the second R1 is components[1], although the object model would call it item 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignFileRejection,
    ::testing::Values(
        Rejection{R"({"format": "partwright-design", )", "JSON"},
        Rejection{R"([1, 2])", "top level"},
        Rejection{R"({"format": "other", "version": 1, "kind": "board"})", "format"},
        Rejection{R"({"format": "partwright-design", "version": 2, "kind": "board"})", "version"},
        Rejection{R"({"format": "partwright-design", "version": 1, "kind": "drawing"})", "kind"},
        Rejection{"{" BOARD_HEAD R"("nets": []})", "components: missing"},
        Rejection{"{" BOARD_HEAD R"("components": [{"name": "R1", "x": 0, "y": 0}]})",
                  "components[0].layer: missing"},
        Rejection{"{" BOARD_HEAD R"("components": [{"name": "R1", "layer": "1", "x": 0, "y": 0}]})",
                  "components[0].layer: must be a whole number"},
        Rejection{"{" BOARD_HEAD R"("components": [{"name": "R1", "layer": 3, "x": 0, "y": 0}]})",
                  "components[0].layer: layer 3"},
        Rejection{"{" BOARD_HEAD
                  R"("components": [{"name": "R1", "layer": 1, "x": 0, "y": 0, "colour": 1}]})",
                  "components[0].colour: unknown field"},
        Rejection{"{" BOARD_HEAD R"("components": [{"name": "R1", "layer": 1, "x": 0, "y": 0},)"
                  R"( {"name": "R1", "layer": 1, "x": 5, "y": 5}]})",
                  "components[1]: duplicate component name R1"},
        Rejection{"{" BOARD_HEAD R"("components": [], "colour": "red"})", "colour: unknown field"},
        Rejection{"{" BOARD_HEAD R"("components": [], "units": 7})", "units"},
        Rejection{"{" BOARD_HEAD R"("components": [], "objectVisibility": [true]})",
                  "objectVisibility"},
        Rejection{"{" BOARD_HEAD R"("components": [{"name": "R1", "layer": 1, "x": 0, "y": 0,)"
                  R"( "attributes": [["Value", "1K"], ["Value", "2K"]]}]})",
                  "components[0].attributes[1]: duplicate attribute Value"},
        Rejection{"{" BOARD_HEAD R"("components": [{"name": "R1", "layer": 1, "x": 0, "y": 0,)"
                  R"( "attributes": [["Value", 10]]}]})",
                  "components[0].attributes[0]"},
        Rejection{"{" BOARD_HEAD R"("components": [{"name": "R1", "layer": 1, "x": 0, "y": 0,)"
                  R"( "pins": [{"x": 1}]}]})",
                  "components[0].pins[0].name: missing"},
        Rejection{"{" SCH_HEAD R"("components": [{"name": "U1", "layer": 1}]})",
                  "components[0].layer: unknown field"},
        Rejection{"{" SCH_HEAD R"("components": [], "layers": []})", "layers: unknown field"},
        Rejection{"{" SCH_HEAD R"("components": [{"name": "U1", "gates": [{"sheet": "S9"}]}]})",
                  "components[0].gates[0].sheet"},
        Rejection{
            "{" SCH_HEAD
            R"("components": [{"name": "U1", "gates": [{"sheet": "S1", "visibility": [1]}]}]})",
            "components[0].gates[0].visibility"},
        Rejection{
            R"({"format": "partwright-design", "version": 1, "kind": "schematic", "components": []})",
            "sheets: missing"}));

TEST(DesignFileReader, ARejectedFileOpensNothing) {
  QTemporaryDir dir;
  const QString bad = dir.filePath(QStringLiteral("bad.pcb"));
  QFile file(bad);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Well-formed JSON with a good header but no layers, so the refusal comes from the missing field
  // and not from parsing.
  file.write(R"({"format": "partwright-design", "version": 1, "kind": "board", "components": []})");
  // Closing flushes the text to disk before openDesignFile reads the same path.
  file.close();

  // A good design is opened first, so the test can tell that a refused file leaves it as the
  // active document.
  auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  EXPECT_EQ(errorOf([&] { openDesignFile(*program.app, bad); }), 1004);
  EXPECT_EQ(program.document()->name(), QStringLiteral("small.pcb"));
  EXPECT_TRUE(
      messageOf([&] { openDesignFile(*program.app, bad); }).contains(QLatin1String("layers")));
  // A path with no file behind it gives the same error number through openDocument as bad content
  // does.
  EXPECT_EQ(errorOf([&] { program.app->openDocument(dir.filePath(QStringLiteral("none.pcb"))); }),
            1004);
}

TEST(DesignFileReader, EachProgramOpensItsOwnKind) {
  auto logic = startPadsProgram(automation::PadsProgram::Logic);
  // Nothing was open before, so a refused board must leave Logic with a null document, not a
  // partly loaded one.
  EXPECT_EQ(errorOf([&] { openDesignFile(*logic, fixture(QStringLiteral("small.pcb"))); }), 1004);
  EXPECT_EQ(logic->activeDocument(), nullptr);
  // Router takes the same board file as Layout; 0 from errorOf means that no automation error was
  // thrown.
  auto router = startPadsProgram(automation::PadsProgram::Router);
  EXPECT_EQ(errorOf([&] { openDesignFile(*router, fixture(QStringLiteral("small.pcb"))); }), 0);
}

TEST(DesignFileReader, CoordinatesReadInTheDocumentUnit) {
  const auto program = startWith(automation::PadsProgram::Layout, QStringLiteral("small.pcb"));
  const auto doc = program.document();
  const auto r1 = doc->components()->item(QStringLiteral("R1"));
  doc->setUnit(static_cast<int>(ap::DisplayUnit::Inch));
  // R1 lies at x = 1000 mils, and 1000 / 1000 is 1.0 inch. In the same way the jumper's 300 mils
  // read as 0.3.
  EXPECT_DOUBLE_EQ(r1->positionX(), 1.0);
  EXPECT_DOUBLE_EQ(doc->jumpers()->item(1)->length(), 0.3);
  doc->setUnit(static_cast<int>(ap::DisplayUnit::MM));
  // R1's y is 2000 mils and a mil is 0.0254 mm, so 2000 * 0.0254 = 50.8. The small tolerance
  // allows for rounding in the conversion.
  EXPECT_NEAR(r1->positionY(), 50.8, 1e-9);
  // A label placed in mm is stored in mils and reads back the same.
  doc->setUnit(static_cast<int>(ap::DisplayUnit::Mil));
  const auto label = r1->labels()->item(1);
  label->setPositionX(1005);
  doc->setUnit(static_cast<int>(ap::DisplayUnit::MM));
  // 1005 mils * 0.0254 = 25.527 mm.
  EXPECT_NEAR(label->positionX(), 25.527, 1e-9);
  doc->setUnit(static_cast<int>(ap::DisplayUnit::DataBase));
  EXPECT_DOUBLE_EQ(r1->positionX(), 1000);
  // A number that is no known unit is refused with an error, not ignored.
  EXPECT_EQ(errorOf([&] { doc->setUnit(5); }), 1004);
}

}  // namespace
}  // namespace partwright::builtin::pads
