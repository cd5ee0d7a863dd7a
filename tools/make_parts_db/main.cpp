// Writes the BOM editor's example files: a parts database (title row, header row, then one
// purchasable part per row in columns A to J, with sheets 2 and 3 holding the same parts as the
// sources of its rebuild) and a five-column BOM whose lines it can match.
//
//     partwright-make-parts-db PARTS_DB.xlsx BOM.xlsx
//
// The contents follow from fixed tables only, so the files come out the same on every run.

#include "automation/automation_error.h"
#include "automation/spreadsheet/application.h"
#include "automation/spreadsheet/range.h"
#include "automation/spreadsheet/sheets.h"
#include "automation/spreadsheet/workbook.h"
#include "automation/spreadsheet/workbooks.h"
#include "automation/spreadsheet/worksheet.h"
#include "builtin/builtin_desktop.h"
#include "builtin/builtin_programs.h"
#include "common/number_to_text.h"
#include "ui/scripted_prompts.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cstdio>
#include <vector>

namespace {

using namespace partwright;
namespace sheets = automation::sheets;

// The tables below fill this by position, so the order of the fields must not change without them.
struct Part {
  QString code, name, spec, unit;
  double price;
  QString supplier;
};

// Resistor values in ohms, as the code's four digits (three significant, one exponent) and the
// specification's text.
struct Resistance {
  // In "4701" the first three digits give 470 and the last adds one zero, so it means 4700 ohms,
  // written 4.7KΩ. An R marks the decimal point instead: "49R9" is 49.9Ω. The digits go into the
  // part code and the text into the specification, so the two must agree.
  const char* digits;
  const char* text;
};

// "4702" stands here twice; passives() keeps the first, which leaves 34 resistors for each
// package.
const Resistance kResistances[] = {
    {"1000", "100Ω"},  {"1200", "120Ω"},  {"1500", "150Ω"},  {"2200", "220Ω"},  {"3300", "330Ω"},
    {"4700", "470Ω"},  {"5100", "510Ω"},  {"6800", "680Ω"},  {"1001", "1KΩ"},   {"1501", "1.5KΩ"},
    {"2001", "2KΩ"},   {"2201", "2.2KΩ"}, {"3301", "3.3KΩ"}, {"4701", "4.7KΩ"}, {"5101", "5.1KΩ"},
    {"6801", "6.8KΩ"}, {"1002", "10KΩ"},  {"1502", "15KΩ"},  {"2002", "20KΩ"},  {"2202", "22KΩ"},
    {"3302", "33KΩ"},  {"4702", "47KΩ"},  {"5102", "51KΩ"},  {"6802", "68KΩ"},  {"1003", "100KΩ"},
    {"2003", "200KΩ"}, {"4703", "470KΩ"}, {"1004", "1MΩ"},   {"0000", "0Ω"},    {"49R9", "49.9Ω"},
    {"1R00", "1Ω"},    {"10R0", "10Ω"},   {"22R0", "22Ω"},   {"33R0", "33Ω"},   {"4702", "47KΩ"}};

struct Package {
  const char* size;
  const char* power;
  // This is also the base of the capacitor prices, so a change here moves both groups.
  double resistorPrice;
};

const Package kPackages[] = {{"0402", "1/16W", 0.002},
                             {"0603", "1/10W", 0.003},
                             {"0805", "1/8W", 0.005},
                             {"1206", "1/4W", 0.008}};

// The digits are two significant ones and an exponent, counted in picofarads: "472" is 47 followed
// by two zeros, 4700 pF, hence the text 4.7nF.
struct Capacitance {
  const char* digits;
  const char* text;
  const char* rating;
};

const Capacitance kCapacitances[] = {
    {"100", "10pF", "±5% 50V C0G"},   {"220", "22pF", "±5% 50V C0G"},
    {"101", "100pF", "±5% 50V C0G"},  {"102", "1nF", "±10% 50V X7R"},
    {"472", "4.7nF", "±10% 50V X7R"}, {"103", "10nF", "±10% 50V X7R"},
    {"104", "100nF", "±10% 50V X7R"}, {"474", "0.47μF", "±10% 25V X7R"},
    {"105", "1μF", "±10% 25V X7R"},   {"225", "2.2μF", "±10% 16V X5R"},
    {"475", "4.7μF", "±10% 16V X5R"}, {"106", "10μF", "±20% 10V X5R"},
    {"226", "22μF", "±20% 6.3V X5R"}};

const char* const kResistorSuppliers[] = {"风华高科", "国巨", "厚声", "旺诠"};
const char* const kCapacitorSuppliers[] = {"村田", "三星电机", "风华高科", "国巨"};

// Builds the resistors of all packages first and then the capacitors, crossing each table with the
// four packages: 4 × 34 resistors and 4 × 13 capacitors give 188 parts.
std::vector<Part> passives() {
  std::vector<Part> parts;
  // Runs on through both loops to hand out the suppliers in turn. The 4 in the remainder is the
  // length of both supplier tables and must change with them.
  int n = 0;
  for (const Package& package : kPackages) {
    for (const Resistance& r : kResistances) {
      // Package "0603" with digits "1002" gives 0101-0603-1002F. The code is what tells parts
      // apart below.
      const QString code = QStringLiteral("0101-%1-%2F").arg(package.size, r.digits);
      bool seen = false;
      for (const Part& p : parts) seen = seen || p.code == code;
      // Skipping comes before the supplier counter moves, so a repeated value leaves the rotation
      // of the suppliers undisturbed.
      if (seen) continue;
      parts.push_back({code, QStringLiteral("R") + package.size,
                       QString::fromUtf8(r.text) + QStringLiteral(" ±1% ") + package.power + u' ' +
                           package.size,
                       QStringLiteral("PCS"), package.resistorPrice,
                       QString::fromUtf8(kResistorSuppliers[n++ % 4])});
    }
  }
  for (const Package& package : kPackages) {
    // Restarts for each package, so prices climb from that package's own base. For 0603 the base
    // is 0.003 × 3 = 0.009, and the third capacitor, with step 2, costs 0.009 + 0.004 = 0.013.
    int step = 0;
    for (const Capacitance& c : kCapacitances) {
      parts.push_back(
          {QStringLiteral("0102-%1-%2K").arg(package.size, c.digits),
           QStringLiteral("C") + package.size,
           QString::fromUtf8(c.text) + u' ' + QString::fromUtf8(c.rating) + u' ' + package.size,
           QStringLiteral("PCS"), package.resistorPrice * 3 + 0.002 * step++,
           QString::fromUtf8(kCapacitorSuppliers[n++ % 4])});
    }
  }
  return parts;
}

std::vector<Part> actives() {
  // The columns are code, name, specification, unit, price and supplier. The price is kept as text
  // so that a row fits one array type.
  const std::array<const char*, 6> rows[] = {
      {"0301-SOIC8-0358", "SOIC8", "LM358DR 双运放", "PCS", "0.85", "TI"},
      {"0301-SOIC8-2904", "SOIC8", "LM2904DR 双运放", "PCS", "0.92", "TI"},
      {"0301-SOT23-5-0431", "SOT-23", "TL431AIDBZR 基准源", "PCS", "0.35", "TI"},
      {"0302-SOT223-1117", "SOT-223", "AMS1117-3.3 LDO 3.3V 1A", "PCS", "0.45", "AMS"},
      {"0302-SOT23-5-6206", "SOT-23-5", "ME6206A33 LDO 3.3V", "PCS", "0.28", "微盟"},
      {"0302-SOP8-2596", "SOP8", "XL1509-5.0 降压 5V", "PCS", "1.20", "芯龙"},
      {"0303-LQFP48-F103", "LQFP48", "STM32F103C8T6", "PCS", "9.80", "ST"},
      {"0303-LQFP64-F405", "LQFP64", "STM32F405RGT6", "PCS", "28.50", "ST"},
      {"0303-TSSOP20-F030", "TSSOP20", "STM32F030F4P6", "PCS", "2.60", "ST"},
      {"0304-SOIC8-24C02", "SOIC8", "AT24C02 EEPROM 2Kbit", "PCS", "0.40", "Microchip"},
      {"0304-SOIC8-25Q64", "SOIC8", "W25Q64JVSSIQ Flash 64Mbit", "PCS", "2.10", "华邦"},
      {"0305-SOIC16-3232", "SOIC16", "MAX3232ESE RS232", "PCS", "1.60", "ADI"},
      {"0305-SOIC8-3485", "SOIC8", "SP3485EN RS485", "PCS", "0.95", "MaxLinear"},
      {"0305-SSOP20-CH340", "SSOP20", "CH340G USB转串口", "PCS", "1.30", "沁恒"},
      {"0401-SOD123-4148", "SOD-123", "1N4148W 开关二极管", "PCS", "0.02", "长电"},
      {"0401-SMA-SS34", "SMA", "SS34 肖特基 3A 40V", "PCS", "0.06", "扬杰"},
      {"0401-SMB-SMBJ5", "SMB", "SMBJ5.0A TVS", "PCS", "0.12", "力特"},
      {"0402-SOT23-3904", "SOT-23", "MMBT3904 NPN", "PCS", "0.03", "长电"},
      {"0402-SOT23-3906", "SOT-23", "MMBT3906 PNP", "PCS", "0.03", "长电"},
      {"0402-SOT23-3400", "SOT-23", "AO3400A N-MOS 30V", "PCS", "0.10", "AOS"},
      {"0403-0603-LEDR", "LED0603", "红色 LED 0603", "PCS", "0.02", "亿光"},
      {"0403-0603-LEDG", "LED0603", "绿色 LED 0603", "PCS", "0.02", "亿光"},
      {"0501-HC49-8M", "HC-49S", "8MHz 晶振 20pF", "PCS", "0.25", "泰晶"},
      {"0501-3215-32K", "3215", "32.768KHz 晶振 12.5pF", "PCS", "0.30", "爱普生"},
      {"0601-0805-FB600", "L0805", "600Ω@100MHz 磁珠", "PCS", "0.02", "顺络"},
      {"0602-4020-4R7", "L4020", "4.7μH 功率电感 2A", "PCS", "0.35", "顺络"},
      {"0701-XH254-2P", "XH2.54-2P", "XH2.54 2P 直插座", "PCS", "0.08", "JST"},
      {"0701-XH254-4P", "XH2.54-4P", "XH2.54 4P 直插座", "PCS", "0.12", "JST"},
      {"0702-MICROUSB", "MICRO-USB", "Micro USB 母座 5P", "PCS", "0.30", "连展"},
      {"0703-HDR254-10", "HDR2.54-2X5", "排针 2.54 2x5P", "PCS", "0.15", "连展"},
      {"0801-SW-6X6", "SW6X6", "轻触开关 6x6x5", "PCS", "0.05", "欧姆龙"},
      {"0901-BUZZER-12", "BUZ12", "有源蜂鸣器 5V", "PCS", "0.60", "华能"},
  };
  std::vector<Part> parts;
  for (const auto& row : rows) {
    parts.push_back({QString::fromUtf8(row[0]), QString::fromUtf8(row[1]),
                     QString::fromUtf8(row[2]), QString::fromUtf8(row[3]),
                     QString::fromUtf8(row[4]).toDouble(), QString::fromUtf8(row[5])});
  }
  return parts;
}

// Rows and columns count from 1, as in the spreadsheet, so callers looping over a list from 0 add
// one.
void put(sheets::Worksheet& sheet, int row, int column, const QString& text) {
  sheet.cells(row, column)->setValue(Value(text));
}

// Writes both groups one after the other into the first sheet, then each group again into a source
// sheet of its own, so the sources and the database agree from the start. The caller chooses the
// groups: first goes to sheet 2, second to sheet 3.
void writeDatabase(sheets::Application& app, const std::vector<Part>& first,
                   const std::vector<Part>& second, const QString& path) {
  auto book = app.workbooks()->add();
  // The new workbook has to come with at least three sheets, since sheets 2 and 3 are fetched
  // further down without being added.
  auto db = book->sheets()->item(1);
  db->setName(QStringLiteral("物料库"));
  put(*db, 1, 1, QStringLiteral("物料数据库"));
  const QStringList header = {"序号", "物料编码", "物料名称", "物料规格", "单位",
                              "用量", "位号",     "单价",     "供应商",   "报价"};
  // The headings in columns 6, 7 and 10 (用量, 位号, 报价) have no values beneath them, as the rows
  // below fill only the other seven.
  for (int c = 0; c < header.size(); ++c) put(*db, 2, c + 1, header[c]);
  // Codes and names stay text: "0402" must not become the number 402.
  db->columns(QStringLiteral("B:D"))->setNumberFormat(QStringLiteral("@"));
  // Starts on the header row and moves on before each write, so the first part lands in row 3 with
  // number 1. With 188 passives and 32 actives the last one is number 220 in row 222.
  int row = 2;
  int number = 0;
  for (const std::vector<Part>* group : {&first, &second}) {
    for (const Part& part : *group) {
      ++row;
      // The running number and the price are written as numbers, and their columns lie outside the
      // range formatted as text.
      db->cells(row, 1)->setValue(Value(++number));
      put(*db, row, 2, part.code);
      put(*db, row, 3, part.name);
      put(*db, row, 4, part.spec);
      put(*db, row, 5, part.unit);
      db->cells(row, 8)->setValue(Value(part.price));
      put(*db, row, 9, part.supplier);
    }
  }
  db->columns(QStringLiteral("A:J"))->autoFit();
  const char* names[] = {"阻容", "器件"};
  for (int s = 0; s < 2; ++s) {
    // The sheet index is s + 2 because sheet 1 is the database: s = 0 names sheet 2 阻容 and fills
    // it with the passives, s = 1 does the same for 器件 and the actives.
    auto source = book->sheets()->item(s + 2);
    source->setName(QString::fromUtf8(names[s]));
    // The text format has to be set before the cells are filled; a part named "3215" would
    // otherwise turn into a number.
    source->columns(QStringLiteral("A:C"))->setNumberFormat(QStringLiteral("@"));
    const QStringList titles = {"物料编码", "物料名称", "物料规格", "单位"};
    for (int c = 0; c < titles.size(); ++c) put(*source, 1, c + 1, titles[c]);
    int r = 1;
    for (const Part& part : s == 0 ? first : second) {
      ++r;
      put(*source, r, 1, part.code);
      put(*source, r, 2, part.name);
      put(*source, r, 3, part.spec);
      put(*source, r, 4, part.unit);
    }
    source->columns(QStringLiteral("A:D"))->autoFit();
  }
  // Makes the database the selected sheet again before the workbook is saved.
  db->select();
  book->saveAs(path);
  // The book is already on disk at this point, so it is closed without saving once more.
  book->close(false);
}

// A BOM as Create writes it, with values and footprints the database knows, one line the
// database holds more than once, some it lacks, an "NC" line and a designator given twice (D1).
void writeBom(sheets::Application& app, const QString& path) {
  // QTY is the number of designators in Name, and the last row holds their sum, 28, with D1
  // counted in both of its lines. These are plain texts and not formulas, so a changed line needs
  // its quantity and the total changed too.
  const std::array<const char*, 5> rows[] = {
      {"No", "Value", "Decal", "QTY", "Name"},  {"1", "100nF", "C0603", "6", "C1,C2,C3,C4,C7,C8"},
      {"2", "10uF", "C0805", "2", "C5,C6"},     {"3", "10K", "R0603", "4", "R1,R2,R5,R6"},
      {"4", "4.7K", "R0603", "2", "R3,R4"},     {"5", "1K", "R0603", "3", "R7,R8,R9"},
      {"6", "0R", "R0805", "1", "R10"},         {"7", "LM358", "SOIC8", "1", "U1"},
      {"8", "AMS1117", "SOT-223", "1", "U2"},   {"9", "STM32F103", "LQFP48", "1", "U3"},
      {"10", "8MHz", "HC-49S", "1", "Y1"},      {"11", "1N4148", "SOD-123", "2", "D1,D2"},
      {"12", "LED-G", "LED0603", "2", "D3,D1"}, {"13", "XH-4P", "XH2.54-4P", "1", "J1"},
      {"14", "NC", "R0603", "1", "R11"},        {"Total:", "", "", "28", ""},
  };
  auto book = app.workbooks()->add();
  auto sheet = book->sheets()->item(1);
  sheet->setName(QStringLiteral("BOM Report"));
  // All five columns are text, so even the numbers and quantities are stored as written.
  sheet->columns(QStringLiteral("A:E"))->setNumberFormat(QStringLiteral("@"));
  int r = 0;
  for (const auto& row : rows) {
    ++r;
    for (int c = 0; c < 5; ++c) {
      // Empty texts leave their cells untouched; the total row therefore fills only columns 1 and
      // 4.
      if (*row[c]) put(*sheet, r, c + 1, QString::fromUtf8(row[c]));
    }
  }
  sheet->columns(QStringLiteral("A:E"))->autoFit();
  book->saveAs(path);
  book->close(false);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PARTS_DB.xlsx BOM.xlsx\n", argv[0]);
    return 2;
  }
  // Nothing is queued here, so a dialog opened on the way would fail and not wait for a user.
  ui::ScriptedPrompts prompts;
  builtin::BuiltinDesktop desktop(builtin::builtinFactories(prompts));
  try {
    // One spreadsheet application serves both files, and each function closes its workbook before
    // returning, so the second starts with none left open by the first.
    auto app = desktop.createSpreadsheet(QStringLiteral("Excel.Application"));
    writeDatabase(*app, passives(), actives(), QString::fromLocal8Bit(argv[1]));
    writeBom(*app, QString::fromLocal8Bit(argv[2]));
  } catch (const automation::AutomationError& error) {
    std::fprintf(stderr, "%s\n", qPrintable(error.description()));
    return 1;
  }
  return 0;
}
