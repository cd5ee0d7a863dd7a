#include "builtin/sheets/engine/block_remap.h"

#include "builtin/sheets/engine/cell_search.h"
#include "builtin/sheets/engine/remembered_map.h"
#include "common/parallel_chunks.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace partwright::builtin::sheets {
namespace {

// Rows a chunk of a block takes; a smaller block is not worth another thread.
constexpr int kRowsPerPiece = 16384;

using RowIt = std::vector<SheetRow>::iterator;

// A run of the block's rows, [top, bottom], and the stored rows among them.
struct Piece {
  int top = 1;
  int bottom = 0;
  RowIt first;
  RowIt last;
};

std::vector<Piece> piecesOf(std::vector<SheetRow>& rows, const CellRect& rect) {
  std::vector<Piece> pieces;
  const auto less = [](const SheetRow& r, int n) { return r.row < n; };
  RowIt from = std::lower_bound(rows.begin(), rows.end(), rect.top, less);
  for (int top = rect.top; top <= rect.bottom; top += kRowsPerPiece) {
    const int bottom = std::min(rect.bottom, top + (kRowsPerPiece - 1));
    const RowIt to = std::lower_bound(from, rows.end(), bottom + 1, less);
    pieces.push_back({top, bottom, from, to});
    from = to;
    if (bottom == rect.bottom) break;
  }
  return pieces;
}

// The answers of a map asked beforehand, read by many threads at once.
class KnownAnswers {
 public:
  explicit KnownAnswers(const std::vector<FormatId>& answers) : answers_(answers) {}
  FormatId operator()(FormatId id) const { return answers_[id]; }

 private:
  const std::vector<FormatId>& answers_;
};

// The cells a row that holds none gets from a remap of columns [LEFT, RIGHT]: one wherever the
// mapped format differs from what the position shows without a cell.
template <typename Map>
std::vector<Cell> newRowCells(int left, int right, Map& map, const BlockShownFormats::Row& shown) {
  std::vector<Cell> cells;
  for (int column = left; column <= right; ++column) {
    const FormatId without = shown.at(column - left);
    const FormatId id = map(without);
    if (id == without) continue;
    if (cells.empty()) cells.reserve(static_cast<std::size_t>(right - column + 1));
    cells.push_back(Cell{column, id, {}});
  }
  return cells;
}

// Remaps columns [LEFT, RIGHT] of a stored row that holds a cell in each of them, where the cells
// stand, which takes no memory; false, with nothing done, for a row with gaps there. A cell left
// bare (no value, the format it would show anyway) goes.
template <typename Map>
bool remapInPlace(SheetRow& row, int left, int right, Map& map,
                  const BlockShownFormats::Row& shown) {
  auto& cells = row.cells;
  const auto first = findColumn(cells, left);
  const auto last = findColumnAfter(first, cells.end(), right);
  if (last - first != static_cast<std::ptrdiff_t>(right - left) + 1) return false;
  bool bare = false;
  for (auto it = first; it != last; ++it) {
    it->format = map(it->format);
    bare = bare || (it->value.isEmpty() && it->format == shown.at(it->column - left));
  }
  if (bare)
    cells.erase(std::remove_if(first, last,
                               [&](const Cell& cell) {
                                 return cell.value.isEmpty() &&
                                        cell.format == shown.at(cell.column - left);
                               }),
                last);
  return true;
}

// Remaps columns [LEFT, RIGHT] of a stored row, position by position; a cell left bare goes.
template <typename Map>
void remapStoredSegment(SheetRow& row, int left, int right, Map& map,
                        const BlockShownFormats::Row& shown) {
  if (remapInPlace(row, left, right, map, shown)) return;
  auto& cells = row.cells;
  const auto first = findColumn(cells, left);
  const auto last = findColumnAfter(first, cells.end(), right);
  std::vector<Cell> segment;
  auto stored = first;
  for (int column = left; column <= right; ++column) {
    const FormatId without = shown.at(column - left);
    if (stored != last && stored->column == column) {
      Cell& cell = *stored++;
      cell.format = map(cell.format);
      if (!cell.value.isEmpty() || cell.format != without) segment.push_back(std::move(cell));
      continue;
    }
    const FormatId id = map(without);
    if (id != without) segment.push_back(Cell{column, id, {}});
  }
  if (first == cells.begin() && last == cells.end()) {
    cells.swap(segment);
    return;
  }
  const auto at = cells.erase(first, last);
  cells.insert(at, std::make_move_iterator(segment.begin()),
               std::make_move_iterator(segment.end()));
}

// Remaps the rows of PIECE but the stored ones DONE marks (by their place from PIECE.first);
// returns the rows it adds.
template <typename Map>
std::vector<SheetRow> remapPiece(const Piece& piece, const CellRect& rect,
                                 const BlockShownFormats& shown, Map& map,
                                 const std::vector<char>* done = nullptr) {
  std::vector<SheetRow> added;
  added.reserve(
      static_cast<std::size_t>(piece.bottom - piece.top + 1 - (piece.last - piece.first)));
  // What a new row without a format of its own gets: the same for every such row.
  std::optional<std::vector<Cell>> plainRowCells;
  RowIt rowIt = piece.first;
  for (int row = piece.top; row <= piece.bottom; ++row) {
    const BlockShownFormats::Row rowShown = shown.ofRow(row);
    if (rowIt != piece.last && rowIt->row == row) {
      if (!done || !(*done)[static_cast<std::size_t>(rowIt - piece.first)]) {
        if (piece.last - rowIt > kRowsAhead) prefetchCells(rowIt[kRowsAhead], rect.left);
        remapStoredSegment(*rowIt, rect.left, rect.right, map, rowShown);
      }
      ++rowIt;
      continue;
    }
    if (rowShown.whole) {
      std::vector<Cell> cells = newRowCells(rect.left, rect.right, map, rowShown);
      if (!cells.empty()) added.push_back(SheetRow{row, std::move(cells)});
      continue;
    }
    if (!plainRowCells) plainRowCells = newRowCells(rect.left, rect.right, map, rowShown);
    if (!plainRowCells->empty()) added.push_back(SheetRow{row, *plainRowCells});
  }
  return added;
}

// The formats the walk over PIECE asks about, each once, in the order it first asks: the cell's
// format where a position holds a cell, else what the position shows.
std::vector<FormatId> formatsAsked(const Piece& piece, const CellRect& rect,
                                   const BlockShownFormats& shown, qsizetype formats) {
  std::vector<FormatId> asked;
  std::vector<char> seen(static_cast<std::size_t>(formats), 0);
  const auto note = [&](FormatId id) {
    if (id >= seen.size()) seen.resize(std::size_t{id} + 1, 0);
    if (seen[id]) return;
    seen[id] = 1;
    asked.push_back(id);
  };
  bool plainNoted = false;
  RowIt rowIt = piece.first;
  for (int row = piece.top; row <= piece.bottom; ++row) {
    const BlockShownFormats::Row rowShown = shown.ofRow(row);
    if (rowIt != piece.last && rowIt->row == row) {
      if (piece.last - rowIt > kRowsAhead) prefetchCells(rowIt[kRowsAhead], rect.left);
      auto cell = findColumn(rowIt->cells, rect.left);
      for (int column = rect.left; column <= rect.right; ++column) {
        if (cell != rowIt->cells.end() && cell->column == column)
          note((cell++)->format);
        else
          note(rowShown.at(column - rect.left));
      }
      ++rowIt;
      continue;
    }
    if (rowShown.whole) {
      note(*rowShown.whole);
    } else if (!plainNoted) {
      for (int offset = 0; offset < rect.columnCount(); ++offset) note(rowShown.at(offset));
      plainNoted = true;
    }
  }
  return asked;
}

// Runs WORK(piece) for every piece on as many threads as there are pieces (or cores).
template <typename Work>
void forEachPiece(std::size_t count, Work&& work) {
  forEachChunk(
      count,
      [&](std::size_t begin, std::size_t end) {
        for (std::size_t piece = begin; piece < end; ++piece) work(piece);
      },
      1);
}

}  // namespace

std::vector<SheetRow> remapBlockRows(std::vector<SheetRow>& rows, const CellRect& rect,
                                     const BlockShownFormats& shown,
                                     const std::function<FormatId(FormatId)>& map,
                                     qsizetype formats) {
  RememberedMap remembered(map, formats);
  const std::vector<Piece> pieces = piecesOf(rows, rect);
  const Piece whole{rect.top, rect.bottom, pieces.front().first, pieces.back().last};
  // Only stored rows are remapped on other threads: a block of new rows is made here in one go.
  if (pieces.size() == 1 || whole.first == whole.last)
    return remapPiece(whole, rect, shown, remembered);
  // Several threads cannot ask the map, which adds formats to the table: first each piece's
  // formats are found, then the map is asked about them in the pieces' order, which is the order
  // of one walk down the whole block; then every piece is remapped from the answers alone.
  std::vector<std::vector<FormatId>> asked(pieces.size());
  forEachPiece(pieces.size(),
               [&](std::size_t p) { asked[p] = formatsAsked(pieces[p], rect, shown, formats); });
  for (const auto& formatsOfPiece : asked)
    for (FormatId id : formatsOfPiece) remembered(id);
  const KnownAnswers known(remembered.answers());
  // Rows that hold a cell in every position of the block change where they stand, on several
  // threads. New rows and rows with gaps need memory, and get it on this thread after: memory
  // taken on other threads costs a lock on the process's memory map for every page their heaps
  // grow by, which stalls every thread.
  std::vector<char> done(static_cast<std::size_t>(whole.last - whole.first), 0);
  forEachPiece(pieces.size(), [&](std::size_t p) {
    KnownAnswers answers = known;
    for (RowIt it = pieces[p].first; it != pieces[p].last; ++it) {
      if (pieces[p].last - it > kRowsAhead) prefetchCells(it[kRowsAhead], rect.left);
      done[static_cast<std::size_t>(it - whole.first)] =
          remapInPlace(*it, rect.left, rect.right, answers, shown.ofRow(it->row));
    }
  });
  KnownAnswers answers = known;
  return remapPiece(whole, rect, shown, answers, &done);
}

}  // namespace partwright::builtin::sheets
