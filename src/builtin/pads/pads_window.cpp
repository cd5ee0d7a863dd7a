/*
 * Shows a running program's design in a table and labels, and feeds row picks back into the
 * design. Changes flow in through an observer on the shared core, which queues one refresh on the
 * event loop; picks flow out through the table's selection signal and end in the core's changed(),
 * which queues a refresh in turn. The filling_ flag breaks the loop between the two directions:
 * while it is set, neither selection signals nor change notices are acted on.
 */
#include "builtin/pads/pads_window.h"

#include "ui/window_placement.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace partwright::builtin::pads {

namespace {

// The order must match the header labels in the constructor and the cells list in fillRows.
// ColumnCount has to stay last, since its value is the number of columns.
enum Column {
  NameColumn,
  DecalColumn,
  PlaceColumn,
  PartTypeColumn,
  AttributesColumn,
  LabelsColumn,
  ColumnCount
};

// The names of a gate's eight label items, Visibility(0..7).
const std::array<const char*, 8> kGateItems{"Attribute", "AttrName", "RefDes",   "PartType",
                                            "PinNumber", "Pin Name", "PCBDecal", "DecalName"};

// The object types of SetVisibility, 0 to 13.
const std::array<const char*, 14> kObjectTypes{
    "Trace",    "Via",       "Pad",         "Copper",         "Line",
    "Text",     "Error",     "Outline Top", "Outline Bottom", "RefDes",
    "PartType", "Attribute", "Keepout",     "PinNumber"};

// Indexed by the model's unit number, so unit 2 reads "Mil".
const std::array<const char*, 5> kUnits{"Current", "DataBase", "Mil", "Inch", "MM"};

// What a person sees of a part's labels: on a board each label with its display, place and
// turn; on a schematic the label items its gates show.
QString labelsOf(const DesignModel& model, const ComponentData& component) {
  QStringList parts;
  if (model.isSchematic()) {
    for (size_t g = 0; g < component.gates.size(); ++g) {
      QStringList shown;
      for (size_t item = 0; item < kGateItems.size(); ++item) {
        if (component.gates[g].visibility[item] != 0)
          shown << QString::fromLatin1(kGateItems[item]);
      }
      // A gate that shows nothing still gets its entry, its name followed by ": -", so the number
      // of entries equals the number of gates.
      parts << gateName(component, static_cast<int>(g)) + QStringLiteral(": ") +
                   (shown.isEmpty() ? QStringLiteral("-") : shown.join(QStringLiteral(", ")));
    }
    return parts.join(QStringLiteral("; "));
  }
  for (const LabelData& label : component.labels) {
    // A displayed label R1 at 10, 20 with a turn of 90 reads "R1 shown (10, 20) 90°".
    parts << QStringLiteral("%1 %2 (%3, %4) %5°")
                 .arg(label.text,
                      label.display ? QStringLiteral("shown") : QStringLiteral("hidden"))
                 .arg(label.x)
                 .arg(label.y)
                 .arg(label.orientation);
  }
  return parts.join(QStringLiteral("; "));
}

// A board's layers, object types, unit and routing as a person would see them in PADS.
QString boardStateOf(const DesignModel& model, automation::PadsProgram program) {
  QStringList shown;
  QStringList hidden;
  // Both lists are lvalues of the same type, so the conditional yields the list itself and the
  // name is appended to it, not to a copy.
  for (const auto& layer : model.layers) (layer->visible ? shown : hidden) << layer->name;
  QStringList hiddenTypes;
  // The index serves both arrays, so objectVisibility must not have more entries than kObjectTypes
  // has names.
  for (size_t i = 0; i < model.objectVisibility.size(); ++i) {
    if (!model.objectVisibility[i]) hiddenTypes << QString::fromLatin1(kObjectTypes[i]);
  }
  const auto none = [](const QStringList& list) {
    return list.isEmpty() ? QStringLiteral("none") : list.join(QStringLiteral(", "));
  };
  // Empty lists read "none", and a unit outside 0 to 4 is shown as its bare number.
  QString text = QStringLiteral("Layers shown: %1\nLayers hidden: %2\nObjects hidden: %3\nUnit: %4")
                     .arg(none(shown), none(hidden), none(hiddenTypes),
                          model.unit >= 0 && model.unit < 5
                              ? QString::fromLatin1(kUnits[static_cast<size_t>(model.unit)])
                              : QString::number(model.unit));
  if (program == automation::PadsProgram::Router) {
    // Paused is tested first because pausing leaves the routing flag set: a paused run has both
    // flags and must read "paused".
    text += QStringLiteral("\nRouting: ") + (model.paused    ? QStringLiteral("paused")
                                             : model.routing ? QStringLiteral("running")
                                                             : QStringLiteral("idle"));
  }
  return text;
}

// A schematic part is placed by its first gate, and the cell is blank without gates. On a board, a
// layer number the model has no layer for is shown as the number itself.
QString placeOf(const DesignModel& model, const ComponentData& component) {
  if (model.isSchematic()) return component.gates.empty() ? QString() : component.gates[0].sheet;
  const auto layer = model.findLayer(component.layer);
  return layer ? layer->name : QString::number(component.layer);
}

// Two attributes read like "Value=10k; Tol=5"; a part without attributes gives an empty text.
QString attributesOf(const ComponentData& component) {
  QStringList parts;
  for (const auto& [name, value] : component.attributes)
    parts.append(name + QLatin1Char('=') + value);
  return parts.join(QStringLiteral("; "));
}

}  // namespace

PadsWindow::PadsWindow(std::shared_ptr<ProgramCore> core) : core_(std::move(core)) {
  setWindowTitle(core_->programName());
  resize(640, 420);
  ui::placeBesideMainWindowWhenShown(*this);
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(this);
  view_ = new QLabel(this);
  table_ = new QTableWidget(0, ColumnCount, this);
  table_->setHorizontalHeaderLabels(
      {tr("Name"), tr("Decal"),
       core_->kind() == automation::PadsProgram::Logic ? tr("Sheet") : tr("Layer"), tr("Part Type"),
       tr("Attributes"),
       core_->kind() == automation::PadsProgram::Logic ? tr("Gate labels") : tr("Labels")});
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->setVisible(false);
  board_ = new QLabel(this);
  board_->setWordWrap(true);
  status_ = new QLabel(this);
  status_->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(title_);
  layout->addWidget(view_);
  layout->addWidget(table_, 1);
  layout->addWidget(board_);
  layout->addWidget(status_);

  // The signal also fires when fillRows sets the selection, not just when a person picks rows;
  // takeSelectionFromTable tells the two apart by filling_.
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { takeSelectionFromTable(); });
  // The observer only queues a refresh, so a command that reports many changes does not refill the
  // table for each one.
  observer_ = core_->addObserver([this] { scheduleRefresh(); });
  refreshNow();
}

// The core is shared and may outlive the window, and the observer captures this, so it has to be
// unregistered here.
PadsWindow::~PadsWindow() { core_->removeObserver(observer_); }

QString PadsWindow::statusText() const { return status_->text(); }

QString PadsWindow::boardText() const { return board_->text(); }

QString PadsWindow::viewText() const { return view_->text(); }

void PadsWindow::closeEvent(QCloseEvent* event) {
  // The flag is cleared before changed() so that observers read the hidden state. end() is not
  // called, which is why the program goes on accepting calls.
  core_->visible = false;
  event->accept();
  core_->changed();
}

void PadsWindow::scheduleRefresh() {
  // One queued refresh covers the changes made before the event loop reaches it: ten in a row lead
  // to one refill.
  if (refreshPending_ || filling_) return;
  refreshPending_ = true;
  // Passing this as the context object drops the queued call if the window is destroyed first.
  QTimer::singleShot(0, this, [this] { refreshNow(); });
}

void PadsWindow::refreshNow() {
  // Cleared ahead of the early return for a missing design; if it stayed set, scheduleRefresh
  // would not queue anything again.
  refreshPending_ = false;
  // Holds until the function returns, on either path. Without it, the selection changes made while
  // filling would be taken for a person's picks and written back to the design.
  const QScopedValueRollback<bool> guard(filling_, true);
  status_->setText(core_->statusBarText);
  const auto model = core_->document();
  // Without a window manager there is no title bar, so the program names itself here too.
  title_->setText(core_->programName() + QStringLiteral(": ") +
                  (model ? model->name : tr("(no design open)")));
  if (!model) {
    view_->clear();
    board_->clear();
    table_->setRowCount(0);
    return;
  }
  board_->setText(model->isSchematic() ? QString() : boardStateOf(*model, core_->kind()));
  board_->setVisible(!model->isSchematic());
  fillRows(*model);
  showView(*model);
}

void PadsWindow::showView(const DesignModel& model) {
  const ViewState& v = model.view;
  QString text =
      tr("View: %1, %2 - %3, %4  Zoom %5").arg(v.x1).arg(v.y1).arg(v.x2).arg(v.y2).arg(v.zoom);
  if (model.isSchematic()) text = tr("Sheet: %1  ").arg(model.activeSheet) + text;
  view_->setText(text);
  // The parts a command selected come into sight in the list, as the design's view shows them.
  for (int row = 0; row < table_->rowCount(); ++row) {
    // Relies on fillRows having run before, so that rows and selection belong to this model. Only
    // the first selected row is scrolled to.
    if (table_->selectionModel()->isRowSelected(row, QModelIndex())) {
      table_->scrollToItem(table_->item(row, 0));
      break;
    }
  }
}

void PadsWindow::fillRows(const DesignModel& model) {
  // Row n shows components[n]. takeSelectionFromTable maps rows back the same way, so sorting or
  // filtering the table would break it.
  table_->setRowCount(static_cast<int>(model.components.size()));
  // One selection change for all rows: selecting row by row costs a change (and a merge of the
  // ranges) per selected part.
  QItemSelection selected;
  for (int row = 0; row < table_->rowCount(); ++row) {
    const auto& component = *model.components[static_cast<size_t>(row)];
    const QStringList cells{
        component.name,     component.decal,         placeOf(model, component),
        component.partType, attributesOf(component), labelsOf(model, component)};
    for (int column = 0; column < ColumnCount; ++column) {
      auto* item = table_->item(row, column);
      // Existing items are reused and only get new text; the table owns the new ones once setItem
      // has taken them.
      if (!item) {
        item = new QTableWidgetItem;
        table_->setItem(row, column, item);
      }
      item->setText(cells[column]);
    }
    if (model.isSelected(component)) {
      // The first column is enough, since the Rows flag below widens the selection to the whole
      // row.
      const QModelIndex first = table_->model()->index(row, 0);
      selected.select(first, first);
    }
  }
  // ClearAndSelect also drops rows that are no longer selected in the design, so an empty
  // selection clears the table's.
  table_->selectionModel()->select(selected,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void PadsWindow::takeSelectionFromTable() {
  if (filling_) return;
  const auto model = core_->document();
  if (!model) return;
  {
    const QScopedValueRollback<bool> guard(filling_, true);
    // Refreshes are delayed, so the model may hold more or fewer parts than the table has rows;
    // both counts bound the loop.
    for (int row = 0; row < table_->rowCount() && row < static_cast<int>(model->components.size());
         ++row) {
      const bool picked = table_->selectionModel()->isRowSelected(row, QModelIndex());
      model->setSelected(*model->components[static_cast<size_t>(row)], picked);
    }
  }
  // Called after the guard's block has ended, because scheduleRefresh ignores notices while
  // filling_ is set and the window would miss its own change.
  core_->changed();
}

}  // namespace partwright::builtin::pads
