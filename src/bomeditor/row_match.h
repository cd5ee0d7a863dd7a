#pragma once

#include <QString>

namespace partwright::bomeditor {

class BOM_View;

// A database entry as it is written into a grid line.
struct DbCandidate {
  QString code;
  QString name;
  QString specification;
  QString unit;
  QString price;
  QString supplier;
};

enum class DirtyStep { Skip, Apply };
enum class ClearButtonPlace { Home, ClearAll };
enum class Move { Up, Down };

// Writes CANDIDATE (its code in MatchedCode) into the grid's selected line, with 用量 and 位号
// from Text6 and Text7, and computes the line's quote. With the dirty step, the last line of a
// grid that "+" extended takes the boxes' texts once and the boxes are emptied.
void ApplyDbRow(BOM_View& view, const DbCandidate& candidate, DirtyStep dirty);
// The double-click on a grid line: its candidates by package code and specification.
void RowMatch(BOM_View& view);
// Enter in a search box: the candidates for the texts of Text5, Text3 and Text2.
void PartsDbSearch(BOM_View& view, ClearButtonPlace place);
// The double-click on a candidate: written into line EditRow.
void chooseCandidate(BOM_View& view);
// Up and Down in a search box: the edited line moves by one within the grid.
void MoveEditRow(BOM_View& view, Move move);

}  // namespace partwright::bomeditor
