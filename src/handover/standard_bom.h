#pragma once

#include <QString>
#include <QStringList>

namespace partwright::handover {

// The eleven-column purchasing BOM that the BOM editor exports (and imports again): header in
// row 1, one line per row from row 2, and a closing row with "Total:" in A, the quantity sum in F
// and the quote sum in J. The BOM editor's grid holds the same eleven columns as texts.
namespace standard_bom_column {
constexpr int Number = 1;         // 序号
constexpr int Code = 2;           // 物料编码
constexpr int Name = 3;           // 物料名称
constexpr int Specification = 4;  // 物料规格
constexpr int Unit = 5;           // 单位
constexpr int Quantity = 6;       // 用量
constexpr int Designators = 7;    // 位号
constexpr int Price = 8;          // 单价
constexpr int Supplier = 9;       // 供应商
constexpr int Quote = 10;         // 报价
constexpr int Remark = 11;        // 备注
}  // namespace standard_bom_column

constexpr int kStandardBomColumns = 11;

inline QStringList standardBomHeaders() {
  return {QStringLiteral("序号"),     QStringLiteral("物料编码"), QStringLiteral("物料名称"),
          QStringLiteral("物料规格"), QStringLiteral("单位"),     QStringLiteral("用量"),
          QStringLiteral("位号"),     QStringLiteral("单价"),     QStringLiteral("供应商"),
          QStringLiteral("报价"),     QStringLiteral("备注")};
}

// The text of the closing row's A cell.
inline QString standardBomTotalText() { return QStringLiteral("Total:"); }

// K1 of a standard BOM sheet: how an import and the designator check recognise one.
inline QString standardBomRemarkHeader() { return QStringLiteral("备注"); }

// The name of the sheet the Special BOM of a standard BOM is written to.
inline QString standardSpecialBomName() { return QStringLiteral("Special BOM"); }

}  // namespace partwright::handover
