/*
 * Builds the BOM editor's controls at places given in twips and turns their clicks, keys and focus
 * changes into command functions, which get the window itself as argument and run through runner_.
 * The constructor creates and connects the controls; the first showWindow() fills them through
 * load() and centres the window. The controls lie over the tab widget instead of inside its pages,
 * so the window records the tab each belongs to and sets the visibility itself. Closing normally
 * just hides the window, which keeps the grids and state_ for the next showing.
 */
#include "bomeditor/bom_view.h"

#include "bomeditor/auto_match.h"
#include "bomeditor/bom_view_tab.h"
#include "bomeditor/edit_strip.h"
#include "bomeditor/frame_layout.h"
#include "bomeditor/logic_layout_tab.h"
#include "bomeditor/parts_db_connect.h"
#include "bomeditor/parts_db_rebuild.h"
#include "bomeditor/report_list_view.h"
#include "bomeditor/row_match.h"
#include "bomeditor/sheet_tools.h"
#include "bomeditor/standard_bom_export.h"
#include "bomeditor/standard_bom_import.h"
#include "bomeditor/standard_special_bom.h"
#include "common/twips.h"
#include "handover/standard_bom.h"
#include "ui/command_runner.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

namespace partwright::bomeditor {

namespace {

// Tab indexes in the order in which build() adds the captions. They are the values in tabOf_, so a
// caption moved there needs its number changed here.
constexpr int kBomViewTab = 0;
constexpr int kStandardTab = 1;
constexpr int kInformationTab = 2;
constexpr int kLogicLayoutTab = 3;

// The window's outer size in twips holds the title bar and the border besides the client area.
constexpr int kFrameWidthTwips = 75;
constexpr int kFrameHeightTwips = 450;

// ListView4 takes the first seven widths and ListView3 the first ten, so a change here moves their
// columns along with those of ListView2.
const std::vector<int> kGridWidths = {800, 1250, 1250, 2500, 750, 750, 2500, 800, 1000, 750, 2500};

QFont listFont(int points) {
  QFont font(QStringLiteral("宋体"), points);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

// The runner is held by reference and must outlive the window, while ctx is copied. build() has to
// run before wire(), which connects the control pointers that build() sets.
BOM_View::BOM_View(ui::CommandRunner& runner, command::CommandContext ctx, Hooks hooks)
    : runner_(runner), ctx_(ctx), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("BOM_View"));
  setWindowTitle(QStringLiteral("BOM"));
  // CustomizeWindowHint drops the default title bar buttons, so only what is named here remains: a
  // title and a close button.
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  build();
  wire();
}

// Answers with the rectangle last given to setPlace(), not with the widget's geometry, so rounding
// to pixels never enters a comparison. A control that was never placed gives a default TwipsRect.
TwipsRect BOM_View::place(const QWidget* control) const {
  const auto found = places_.find(control);
  return found == places_.end() ? TwipsRect{} : found->second;
}

// The map keeps the exact twips and the widget gets whole pixels. Positions count from the
// control's parent, which is SSTab1 for the controls on the tabs.
void BOM_View::setPlace(QWidget* control, const TwipsRect& rect) {
  places_[control] = rect;
  control->setGeometry(twipsToWholePixels(rect.left), twipsToWholePixels(rect.top),
                       twipsToWholePixels(rect.width), twipsToWholePixels(rect.height));
}

// Stores the outer size but fixes the client size: 11775 wide less 75 leaves 11700, the width of
// SSTab1, and 6990 high less 450 leaves 6540.
void BOM_View::setWindowSizeTwips(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
  setFixedSize(twipsToWholePixels(width - kFrameWidthTwips),
               twipsToWholePixels(height - kFrameHeightTwips));
}

// Colours the box alike whether it is enabled or disabled. Text2 needs this, as it starts disabled
// and load() gives it a grey background.
void BOM_View::setBackground(QLineEdit* box, const QColor& colour) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Disabled, QPalette::Base, colour);
  box->setPalette(palette);
}

QColor BOM_View::background(const QLineEdit* box) { return box->palette().color(QPalette::Base); }

void BOM_View::build() {
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  const QStringList captions = {QStringLiteral("BOM View"), QStringLiteral("标准化BOM"),
                                QStringLiteral("说明"), QStringLiteral("Logic<->Layout")};
  // The pages stay empty. The controls are children of SSTab1 itself, so Qt does not hide them
  // with a page; showCurrentTabControls() does that from tabOf_.
  for (const QString& caption : captions) SSTab1->addTab(new QWidget, caption);
  setPlace(SSTab1, {0, 0, 11700, 6525});

  Label2 = new QLabel(SSTab1);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setPlace(Label2, {30, 630, 10215, 6345});
  tabOf_[Label2] = kInformationTab;

  buildStandardBomTab();
  buildBomViewTab();
  buildLogicLayoutTab();
  setWindowSizeTwips(windowWidth_, windowHeight_);
}

namespace {

// Returns the pointer with its own type, so that a control can be created, named and assigned in
// one expression.
template <typename W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QString::fromUtf8(name));
  return widget;
}

}  // namespace

// Sibling widgets stack in the order of their creation, later ones on top. The order here
// therefore matters: the edit boxes must follow ListView4, and Command13 and Command14 must follow
// ListView2, or the lists would cover them.
void BOM_View::buildStandardBomTab() {
  const auto button = [this](const char* name, const char* caption, TwipsRect rect) {
    auto* b = named(new QPushButton(QString::fromUtf8(caption), SSTab1), name);
    b->setAutoDefault(false);
    setPlace(b, rect);
    tabOf_[b] = kStandardTab;
    return b;
  };
  Command5 = button("Command5", "导入BOM", {30, 360, 1000, 300});
  Command3 = button("Command3", "连接数据", {1080, 360, 1000, 300});
  Command6 = button("Command6", "自动匹配", {2130, 360, 1000, 300});
  Command4 = button("Command4", "默认列宽", {3180, 360, 1000, 300});
  Command7 = button("Command7", "导出BOM", {4230, 360, 1000, 300});
  Command8 = button("Command8", "删除-NC", {5280, 360, 1000, 300});
  Command9 = button("Command9", "删除分类", {6330, 360, 1000, 300});
  Command17 = button("Command17", "检查位号", {7380, 360, 1000, 300});
  Command19 = button("Command19", "清除备注", {8430, 360, 1000, 300});
  Command15 = button("Command15", "特殊BOM", {9480, 360, 1000, 300});
  Command12 = button("Command12", "+收起", {10530, 360, 750, 300});

  const QStringList headers = handover::standardBomHeaders();
  ListView2 = named(new ReportListView(SSTab1, headers, kGridWidths), "ListView2");
  ListView2->setFont(listFont(9));
  ListView2->setColumnAlignment(10, Qt::AlignCenter);
  setPlace(ListView2, {30, 690, 10245, 4500});
  tabOf_[ListView2] = kStandardTab;

  // Shares the left edge 30 and the first seven widths with ListView2, so its cells line up with
  // the grid's columns. The seven widths add up to 9800, which fits the width of 9825 without
  // scrolling.
  ListView4 =
      named(new ReportListView(SSTab1, QStringList(7, QString()),
                               std::vector<int>(kGridWidths.begin(), kGridWidths.begin() + 7)),
            "ListView4");
  ListView4->setFont(listFont(12));
  ListView4->setHeaderHidden(true);
  ListView4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListView4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setPlace(ListView4, {30, 5175, 9825, 315});
  tabOf_[ListView4] = kStandardTab;

  // The headers and the widths are both cut to ten, so each column keeps its own width.
  ListView3 =
      named(new ReportListView(SSTab1, headers.mid(0, 10),
                               std::vector<int>(kGridWidths.begin(), kGridWidths.begin() + 10)),
            "ListView3");
  ListView3->setFont(listFont(9));
  setPlace(ListView3, {30, 5460, 10245, 1515});
  tabOf_[ListView3] = kStandardTab;

  const auto box = [this](const char* name, TwipsRect rect) {
    auto* b = named(new QLineEdit(SSTab1), name);
    setPlace(b, rect);
    tabOf_[b] = kStandardTab;
    // Lets eventFilter() see the box's keys, focus changes and double clicks before the box does.
    b->installEventFilter(this);
    return b;
  };
  // The boxes stand over single columns of ListView4. Column 2 starts at 30 + 800 = 830 and Text5
  // at 840; column 4 starts at 30 + 800 + 1250 + 1250 = 3330, the left edge of Text2. Changed
  // widths need changed places here.
  Text5 = box("Text5", {840, 5220, 1250, 270});
  Text3 = box("Text3", {2070, 5220, 1250, 270});
  Text2 = box("Text2", {3330, 5220, 2530, 270});
  Text6 = box("Text6", {6600, 5220, 735, 270});
  Text7 = box("Text7", {7350, 5220, 2505, 270});
  // While it is disabled the box takes no focus or keys from the user, so its branches in the
  // event filter matter only once a command enables it.
  Text2->setEnabled(false);

  const auto label = [this](const char* name, TwipsRect rect) {
    auto* l = named(new QLabel(SSTab1), name);
    setPlace(l, rect);
    tabOf_[l] = kStandardTab;
    // Sends the label beneath its siblings although it is created after them. Label8 spans 2130 to
    // 3315, inside Text3 at 2070 to 3320, and would otherwise cover that box.
    l->lower();
    return l;
  };
  Label8 = label("Label8", {2130, 5250, 1185, 195});
  Label10 = label("Label10", {6660, 5250, 645, 195});

  // The small buttons stand over the grid and the strip.
  Command13 = button("Command13", "+", {600, 980, 285, 200});
  Command14 = button("Command14", "-", {9600, 980, 285, 200});
  Command11 = button("Command11", "C", {11340, 360, 375, 300});
}

void BOM_View::buildBomViewTab() {
  const auto label = [this](QLabel* l, const char* name, TwipsRect rect) {
    named(l, name);
    setPlace(l, rect);
    tabOf_[l] = kBomViewTab;
    return l;
  };
  Label4 = label(new QLabel(QStringLiteral("选择软件:"), SSTab1), "Label4", {60, 450, 855, 195});
  Combo2 = named(new QComboBox(SSTab1), "Combo2");
  Combo2->setEditable(true);
  setPlace(Combo2, {900, 360, 1095, 300});
  tabOf_[Combo2] = kBomViewTab;
  Label5 = label(new QLabel(QStringLiteral("缩放比例:"), SSTab1), "Label5", {2070, 450, 855, 195});
  Text1 = named(new QLineEdit(SSTab1), "Text1");
  setPlace(Text1, {2880, 360, 975, 295});
  tabOf_[Text1] = kBomViewTab;
  属性 = label(new QLabel(QStringLiteral("元件属性:"), SSTab1), "属性", {3900, 480, 855, 195});
  Label7 = label(new QLabel(SSTab1), "Label7", {4710, 480, 2775, 195});
  const auto button = [this](const char* name, const char* caption, TwipsRect rect) {
    auto* b = named(new QPushButton(QString::fromUtf8(caption), SSTab1), name);
    b->setAutoDefault(false);
    setPlace(b, rect);
    tabOf_[b] = kBomViewTab;
    return b;
  };
  Command10 = button("Command10", "坐标", {7800, 360, 735, 315});
  Command1 = button("Command1", "Import", {8640, 360, 735, 315});
  Command2 = button("Command2", "Export", {9450, 360, 735, 315});
  ListView1 = named(
      new ReportListView(SSTab1,
                         {QStringLiteral("No."), QStringLiteral("Value"), QStringLiteral("Decal"),
                          QStringLiteral("Qty"), QStringLiteral("Name")},
                         {1000, 2000, 2500, 500, 3000}),
      "ListView1");
  ListView1->setFont(listFont(9));
  ListView1->setColumnAlignment(4, Qt::AlignCenter);
  setPlace(ListView1, {0, 690, 9345, 6015});
  tabOf_[ListView1] = kBomViewTab;
  Text4 = named(new QLineEdit(SSTab1), "Text4");
  setPlace(Text4, {9360, 700, 885, 295});
  tabOf_[Text4] = kBomViewTab;
  Text4->installEventFilter(this);
  List3 = named(new QListWidget(SSTab1), "List3");
  setPlace(List3, {9360, 1050, 885, 5640});
  tabOf_[List3] = kBomViewTab;
}

// Text9 and Command18 lie within the area of ListView6 and are created after it, so that they stay
// on top.
void BOM_View::buildLogicLayoutTab() {
  Command16 = named(new QPushButton(QStringLiteral("导入对比xls"), SSTab1), "Command16");
  setPlace(Command16, {150, 345, 1245, 300});
  Label1 = named(new QLabel(QStringLiteral("缩放比例:"), SSTab1), "Label1");
  setPlace(Label1, {5340, 450, 855, 195});
  Text8 = named(new QLineEdit(QStringLiteral("100"), SSTab1), "Text8");
  setPlace(Text8, {6120, 360, 975, 270});
  Check1 = named(new QCheckBox(QStringLiteral("同步修改"), SSTab1), "Check1");
  Check1->setChecked(true);
  setPlace(Check1, {8700, 360, 1065, 255});
  const QStringList side = {QStringLiteral("序号"), QString(), QStringLiteral("元件封装"),
                            QStringLiteral("元件参数")};
  QStringList left = side;
  left[1] = QStringLiteral("Logic");
  QStringList right = side;
  right[1] = QStringLiteral("Layout");
  ListView5 = named(new ReportListView(SSTab1, left, {750, 1000, 1750, 1300}), "ListView5");
  ListView5->setFont(listFont(12));
  setPlace(ListView5, {0, 660, 5145, 6015});
  ListView6 = named(new ReportListView(SSTab1, right, {750, 1000, 1750, 1300}), "ListView6");
  ListView6->setFont(listFont(12));
  setPlace(ListView6, {5130, 660, 5145, 6015});
  Text9 = named(new QLineEdit(SSTab1), "Text9");
  setPlace(Text9, {8700, 1010, 1275, 270});
  Text9->installEventFilter(this);
  Command18 = named(new QPushButton(QStringLiteral("M"), SSTab1), "Command18");
  setPlace(Command18, {8400, 1010, 285, 260});
  // Every control of this tab has to be in this list. One without an entry in tabOf_ is skipped by
  // showCurrentTabControls() and would stay visible on the other tabs too.
  for (QWidget* w : std::initializer_list<QWidget*>{Command16, Label1, Text8, Check1, ListView5,
                                                    ListView6, Text9, Command18}) {
    tabOf_[w] = kLogicLayoutTab;
  }
}

// The commands started by the window's controls pass through here, so whatever runner_ does around
// a command applies to all of them alike.
void BOM_View::run(const std::function<void()>& command) { runner_.run(command); }

void BOM_View::wire() {
  // Takes commands of the form void(BOM_View&); those with further arguments need their own
  // lambda, as below. The function pointer is captured by value because the click comes long after
  // bind has returned.
  const auto bind = [this](QPushButton* b, void (*command)(BOM_View&)) {
    connect(b, &QPushButton::clicked, this,
            [this, command] { run([this, command] { command(*this); }); });
  };
  bind(Command5, importStandardBom);
  bind(Command3, connectPartsDb);
  bind(Command6, AutoMatch);
  bind(Command4, defaultColumnWidths);
  bind(Command7, exportStandardBom);
  bind(Command8, DeleteNcRows);
  bind(Command9, DeleteBlankSpecRows);
  bind(Command17, CheckRefDes);
  bind(Command19, ClearRemarks);
  bind(Command15, buildSpecialBom);
  bind(Command12, collapseOrExpand);
  bind(Command11, clearButtonClick);
  bind(Command13, appendLine);
  bind(Command14, deleteLine);
  connect(ListView2, &QAbstractItemView::clicked, this,
          [this] { run([this] { gridClick(*this); }); });
  // The first click of a double click also raises clicked, so gridClick is started for the row
  // before RowMatch.
  connect(ListView2, &QAbstractItemView::doubleClicked, this,
          [this] { run([this] { RowMatch(*this); }); });
  connect(ListView3, &QAbstractItemView::doubleClicked, this,
          [this] { run([this] { chooseCandidate(*this); }); });
  wireDesignTabs();
}

void BOM_View::wireDesignTabs() {
  const auto bind = [this](QPushButton* b, void (*command)(BOM_View&)) {
    connect(b, &QPushButton::clicked, this,
            [this, command] { run([this, command] { command(*this); }); });
  };
  bind(Command1, importBomLines);
  bind(Command2, exportBomLines);
  bind(Command10, showPartCentre);
  bind(Command16, LoadCompareLists);
  bind(Command18, MarkFootprint);
  connect(ListView1, &QAbstractItemView::clicked, this,
          [this] { run([this] { bomLineClick(*this); }); });
  connect(List3, &QAbstractItemView::clicked, this,
          [this] { run([this] { designatorClick(*this); }); });
  // activated is raised by a user's pick and not by changes from code, so filling Combo2 in load()
  // does not start toolPick. Picking the current entry again does.
  connect(Combo2, &QComboBox::activated, this, [this] { run([this] { toolPick(*this); }); });
  connect(ListView5, &QAbstractItemView::clicked, this,
          [this] { run([this] { SelectCompareRow(*this, CompareSide::Left); }); });
  connect(ListView6, &QAbstractItemView::clicked, this,
          [this] { run([this] { SelectCompareRow(*this, CompareSide::Right); }); });
}

// The wish is recorded even while another tab is in front: showing a control of tab 1 from tab 0
// only erases its entry, and the control appears when tab 1 is picked. A control without an entry
// in tabOf_ is hidden either way.
void BOM_View::setShownOnTab(QWidget* control, bool shown) {
  if (shown) {
    hiddenOnTab_.erase(control);
  } else {
    hiddenOnTab_.insert(control);
  }
  const auto tab = tabOf_.find(control);
  control->setVisible(shown && tab != tabOf_.end() && tab->second == SSTab1->currentIndex());
}

void BOM_View::showWindow() {
  if (!loaded_) {
    // Set before load(), so that a call arriving during the loading does not load a second time.
    loaded_ = true;
    load();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      // Done at the first showing only, so a window the user has moved keeps its place. The size
      // is already known here because build() fixed it.
      move(area.center() - QPoint(width() / 2, height() / 2));
    }
  }
  show();
  raise();
  activateWindow();
}

void BOM_View::load() {
  state_.GridDirty = 0;
  SSTab1->setCurrentIndex(kStandardTab);
  SST();
  Text1->setText(QStringLiteral("100"));
  setBackground(Text2, QColor(224, 224, 224));
  Combo2->clear();
  Combo2->addItems({QStringLiteral("Layout"), QStringLiteral("Logic")});
  Combo2->setEditText(QStringLiteral("Layout"));
  List3->clear();
  ListView1->clearItems();
  Label2->setText(QStringLiteral(
      "标准化BOM: 导入BOM把当前工作簿的第一个工作表读入表格; 连接数据读入物料数据库; "
      "自动匹配按封装和规格为每一行查找唯一的物料; 双击一行在数据库中逐条匹配; "
      "在编辑栏的编码、名称、规格框中输入后按回车查找; 导出BOM生成标准采购BOM。"));
  // Called directly because currentChanged is not connected yet. It follows SST(), so the
  // visibility set here is the one the window opens with.
  showCurrentTabControls();
  // A tab picked from code at the load raises no tab change.
  connect(SSTab1, &QTabWidget::currentChanged, this, [this] {
    // The visibility is set first, so that tabChange finds the new tab's controls showing and can
    // still hide some of them.
    showCurrentTabControls();
    run([this] { tabChange(*this); });
  });
}

void BOM_View::SST() { applyExpandedLayout(*this); }

// Visits only the controls recorded in tabOf_ and leaves those in hiddenOnTab_ hidden even on
// their own tab. The map's keys are const so that place() and similar lookups accept const
// pointers; the widgets themselves are not, which permits the cast.
void BOM_View::showCurrentTabControls() {
  const int current = SSTab1->currentIndex();
  for (const auto& [control, tab] : tabOf_) {
    const_cast<QWidget*>(control)->setVisible(tab == current && !hiddenOnTab_.count(control));
  }
}

// An empty ending hook counts as "not ending", so the window is then hidden and not closed.
void BOM_View::closeEvent(QCloseEvent* event) {
  if (hooks_.ending && hooks_.ending()) {
    event->accept();
    return;
  }
  // Refused before the command runs, so the window stays alive whatever the command does.
  event->ignore();
  run([this] {
    state_.GridDirty = 0;
    hide();
    // Found by its caption, which must match the one in build(). On the other tabs the layout and
    // the caption of Command12 stay as they are.
    if (SSTab1->tabText(SSTab1->currentIndex()) == QStringLiteral("标准化BOM")) {
      Command12->setText(QStringLiteral("+收起"));
      SST();
    }
    if (hooks_.showTool) hooks_.showTool();
  });
}

// Returning true keeps an event from the box. Focus changes and double clicks are passed on after
// their command was started, so the box still gets its cursor and selects the word as usual.
bool BOM_View::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      if (box == Text2 || box == Text3 || box == Text5) run([this, box] { focusBox(*this, box); });
      break;
    case QEvent::KeyPress:
      // False lets the box handle the key itself, so ordinary typing is untouched.
      return boxKeyPress(box, static_cast<QKeyEvent*>(event)->key());
    case QEvent::KeyRelease:
      return boxKeyRelease(box, static_cast<QKeyEvent*>(event)->key());
    case QEvent::MouseButtonDblClick:
      if (box == Text5) run([this] { RebuildPartsDb(*this); });
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// Returns true for the keys that start a command. Enter in Text5 searches with
// ClearButtonPlace::Home and Enter in Text6 with ClearAll; Up and Down move the row from Text2,
// Text3 and Text5 only, and Text6 and Text7 leave them to the box.
bool BOM_View::boxKeyPress(QLineEdit* box, int key) {
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if ((box == Text4 || box == Text9) && enter) {
    run([this, box] { box == Text4 ? writeLineValue(*this) : writeCompareValue(*this); });
    return true;
  }
  if (box == Text2 || box == Text3 || box == Text5) {
    if (enter) {
      run([this] { PartsDbSearch(*this, ClearButtonPlace::Home); });
      return true;
    }
    // A key held down repeats its press, so the row moves on with each repeat.
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      run([this, key] { MoveEditRow(*this, key == Qt::Key_Up ? Move::Up : Move::Down); });
      return true;
    }
  } else if ((box == Text6 || box == Text7) && enter) {
    run([this] { PartsDbSearch(*this, ClearButtonPlace::ClearAll); });
    return true;
  }
  return false;
}

// The press of Up or Down was already used for MoveEditRow. At the release the cursor goes behind
// the last character with nothing selected, so further typing adds to the text and does not
// replace it.
bool BOM_View::boxKeyRelease(QLineEdit* box, int key) {
  if ((box == Text2 || box == Text3 || box == Text5) &&
      (key == Qt::Key_Up || key == Qt::Key_Down)) {
    box->setCursorPosition(static_cast<int>(box->text().size()));
    box->deselect();
    return true;
  }
  return false;
}

}  // namespace partwright::bomeditor
