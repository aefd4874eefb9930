// The views of combo boxes, list boxes, the drive, folder and file lists, and the grid.
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>
#include <QWheelEvent>
#include <algorithm>

#include "platform/basic/utf8.h"
#include "platform/qt/fitting.h"
#include "platform/qt/qt_common.h"
#include "platform/qt/view_kinds.h"
#include "platform/ui/filelists.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/lists.h"

namespace platform::qt {

using namespace platform::ui;

namespace {

// Whether the list shows these entries already.
bool SameEntries(const QComboBox& w, const QStringList& entries) {
  if (w.count() != entries.size()) return false;
  for (int i = 0; i < w.count(); ++i)
    if (w.itemText(i) != entries[i]) return false;
  return true;
}

bool SameEntries(const QListWidget& w, const QStringList& entries) {
  if (w.count() != entries.size()) return false;
  for (int i = 0; i < w.count(); ++i)
    if (w.item(i)->text() != entries[i]) return false;
  return true;
}

void ShowEntries(QListWidget& w, const QStringList& entries) {
  if (SameEntries(w, entries)) return;
  w.clear();
  w.addItems(entries);
}

// ---- combo boxes ----

// The colours of an opened list: the desktop's list colours, each set on the list itself so that
// the back colour a window gives the closed box (its focus colour) does not reach the list, and
// the current entry shows in the highlight as in any list.
QPalette OpenListPalette() {
  QPalette palette = QApplication::palette("QAbstractItemView");
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase, QPalette::Text, QPalette::Window,
                                   QPalette::WindowText, QPalette::Highlight, QPalette::HighlightedText})
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      palette.setBrush(group, role, palette.brush(group, role));
  return palette;
}

class ComboView : public ControlView {
 public:
  ComboView(Screen& s, ComboBox& c, QWidget* parent) : ControlView(s, c, new QComboBox(parent)), c_(c) {
    auto* w = static_cast<QComboBox*>(widget());
    w->setEditable(c.Style() != vbComboDropdownList);
    w->setInsertPolicy(QComboBox::NoInsert);
    w->setMaxVisibleItems(16);
    w->view()->setPalette(OpenListPalette());
    // A pick in the opened list is the model's pick.
    QObject::connect(w, &QComboBox::activated, w, [this](int index) {
      screen().Act([&] {
        if (screen().Alive(&c_) && c_.HasFocus()) c_.UserPick(index);
      });
    });
  }

  void Released(QMouseEvent& event, QWidget& target) override {
    auto* w = static_cast<QComboBox*>(widget());
    // The edit field of a drop-down combo takes the focus; the arrow (or a list-only combo) opens
    // the list: DropDown, then the entries appear.
    const bool onArrow = &target == w && event.position().x() >= w->width() - w->height();
    if (c_.Style() != vbComboDropdownList && !onArrow) {
      c_.UserFocus();
      return;
    }
    c_.UserDropDown();
    if (!screen().Alive(&c_) || !c_.HasFocus()) return;
    screen().Sync();
    w->showPopup();
  }

 protected:
  void SyncKind() override {
    auto* w = static_cast<QComboBox*>(widget());
    QStringList entries;
    for (int i = 0; i < c_.ListCount(); ++i) entries << ToQ(c_.List(i));
    if (!SameEntries(*w, entries)) {
      w->clear();
      w->addItems(entries);
    }
    if (w->currentIndex() != c_.ListIndex()) w->setCurrentIndex(c_.ListIndex());
    if (QLineEdit* edit = w->lineEdit()) {
      edit->setReadOnly(c_.Locked());
      const QString text = ToQ(c_.Text());
      if (edit->text() != text) edit->setText(text);
      // The selection shows while the box has the focus.
      if (c_.SelLength() > 0 && c_.HasFocus()) edit->setSelection(c_.SelStart(), c_.SelLength());
      else if (edit->cursorPosition() != c_.SelStart() || edit->hasSelectedText())
        edit->setCursorPosition(c_.HasFocus() ? c_.SelStart() : 0);
    }
    SetColor(*w, QPalette::Base, ColorOf(c_.BackColor()));
    SetColor(*w, QPalette::Text, ColorOf(c_.ForeColor()));
  }

 private:
  ComboBox& c_;
};

class DriveView : public ControlView {
 public:
  DriveView(Screen& s, DriveListBox& c, QWidget* parent) : ControlView(s, c, new QComboBox(parent)), d_(c) {}
  void Released(QMouseEvent& /*event*/, QWidget& /*target*/) override { d_.UserFocus(); }

 protected:
  void SyncKind() override {
    auto* w = static_cast<QComboBox*>(widget());
    if (!SameEntries(*w, QStringList{ToQ(d_.Drive())})) {
      w->clear();
      w->addItem(ToQ(d_.Drive()));
    }
  }

 private:
  DriveListBox& d_;
};

// ---- lists: one view over list boxes, file lists and folder lists ----

class EntriesView : public ControlView {
 public:
  EntriesView(Screen& s, Control& c, QWidget* parent) : ControlView(s, c, new QListWidget(parent)) {
    auto* w = static_cast<QListWidget*>(widget());
    w->setSelectionMode(QAbstractItemView::NoSelection);
    w->setFocusPolicy(Qt::StrongFocus);
  }

  void Released(QMouseEvent& event, QWidget& target) override {
    const int row = RowAt(event, target);
    if (row >= 0) Pick(row);
    else if (control().ReachableByMouse()) control().UserFocus();
  }
  void DoubleClicked(QMouseEvent& event, QWidget& target) override {
    const int row = RowAt(event, target);
    if (row >= 0) Open(row);
  }

 protected:
  // The entry of a row of the widget.
  virtual void Pick(int row) = 0;
  virtual void Open(int /*row*/) {}
  QListWidget& list() const { return *static_cast<QListWidget*>(widget()); }
  void ShowCurrent(int row, const std::vector<bool>& marks) {
    QListWidget& w = list();
    for (int i = 0; i < w.count(); ++i) {
      const bool on = i == row || (i < static_cast<int>(marks.size()) && marks[static_cast<std::size_t>(i)]);
      QListWidgetItem* item = w.item(i);
      const QBrush back = on ? w.palette().brush(QPalette::Highlight) : QBrush();
      const QBrush fore = on ? w.palette().brush(QPalette::HighlightedText) : QBrush();
      if (item->background() != back) item->setBackground(back);
      if (item->foreground() != fore) item->setForeground(fore);
    }
    if (row >= 0 && row < w.count()) w.scrollToItem(w.item(row));
  }

 private:
  int RowAt(QMouseEvent& event, QWidget& target) const {
    if (&target != list().viewport()) return -1;
    QListWidgetItem* item = list().itemAt(event.position().toPoint());
    return item ? list().row(item) : -1;
  }
};

class ListView : public EntriesView {
 public:
  ListView(Screen& s, ListBox& c, QWidget* parent) : EntriesView(s, c, parent), l_(c) {}

 protected:
  void Pick(int row) override { l_.UserPick(row); }
  void SyncKind() override {
    QStringList entries;
    std::vector<bool> marks;
    for (int i = 0; i < l_.ListCount(); ++i) {
      entries << ToQ(l_.List(i));
      marks.push_back(l_.MultiSelect() != vbMultiSelectNone && l_.Selected(i));
    }
    ShowEntries(list(), entries);
    ShowCurrent(l_.MultiSelect() == vbMultiSelectNone ? l_.ListIndex() : -1, marks);
    SetColor(list(), QPalette::Base, ColorOf(l_.BackColor()));
  }

 private:
  ListBox& l_;
};

class FileView : public EntriesView {
 public:
  FileView(Screen& s, FileListBox& c, QWidget* parent) : EntriesView(s, c, parent), f_(c) {}

 protected:
  void Pick(int row) override { f_.UserPick(row); }
  void SyncKind() override {
    QStringList entries;
    std::vector<bool> marks;
    for (int i = 0; i < f_.ListCount(); ++i) {
      entries << ToQ(f_.List(i));
      marks.push_back(f_.Selected(i));
    }
    ShowEntries(list(), entries);
    ShowCurrent(f_.ListIndex(), marks);
  }

 private:
  FileListBox& f_;
};

// The folder list shows the open folder's path from the root, each folder indented under its
// parent, then the open folder's subfolders.
class FolderView : public EntriesView {
 public:
  FolderView(Screen& s, DirListBox& c, QWidget* parent) : EntriesView(s, c, parent), d_(c) {}

 protected:
  void Pick(int row) override { d_.UserPick(IndexOfRow(row)); }
  void Open(int row) override { d_.UserOpen(IndexOfRow(row)); }
  void SyncKind() override {
    QStringList entries;
    const int depth = Depth();
    for (int i = -depth; i < d_.ListCount(); ++i) {
      const std::string path = d_.List(i);
      const std::size_t slash = path.find_last_of('/');
      const std::string name = path == "/" || slash == std::string::npos ? path : path.substr(slash + 1);
      const int indent = i < 0 ? depth + i : depth;
      entries << QString(qsizetype{indent} * 2, ' ') + ToQ(name);
    }
    ShowEntries(list(), entries);
    ShowCurrent(d_.ListIndex() + depth, {});
  }

 private:
  int Depth() const {
    int depth = 1;
    while (!d_.List(-depth - 1).empty() && depth < 256) ++depth;
    return depth;
  }
  int IndexOfRow(int row) const { return row - Depth(); }
  DirListBox& d_;
};

// ---- the grid ----

// The colour the windows paint the field that has the focus, and the colour of an entry cell.
constexpr long kFocusColor = 0xFFFF00;
constexpr long kWhite = 0xFFFFFF;
// A cell's text stands this far inside its column's edges.
constexpr int kCellPadding = 6;
// The column width a cell's or heading's font was fitted to.
constexpr int kFittedWidthRole = Qt::UserRole + 1;
// The height a cell's text needs over several lines (0: it fits on one line).
constexpr int kWrappedHeightRole = Qt::UserRole + 2;
// Whether a cell's text is an amount.
constexpr int kAmountTextRole = Qt::UserRole + 3;
// Whether the cell's column wrapped its long labels when the cell's font was fitted.
constexpr int kWrappingRole = Qt::UserRole + 4;
// The smallest size a cell's text is drawn in to fit its column on one line (as the labels').
constexpr double kFloorPoints = 6;
// Pixels a row of wrapped lines has above and below its lines together.
constexpr int kWrappedRowPadding = 2;

// An amount as code writes it into a text cell: "1,234", "$1,234.00", "($12)", "-5", "90%". Thousands
// carry their separators, so that a year ("2024") or a ZIP code is not taken for an amount.
bool IsAmountText(const QString& text) {
  static const QRegularExpression kAmount(R"(^\(?-?\$?-?[0-9]{1,3}(,[0-9]{3})*(\.[0-9]+)?%?\)?$)");
  return kAmount.match(text.trimmed()).hasMatch();
}

// The grid's room beyond its columns goes to the columns whose labels do not fit, in proportion to
// what each lacks and no more than that.
std::vector<int> WidenForTexts(std::vector<int> widths, const std::vector<int>& needs, int spare) {
  long lacking = 0;
  for (int need : needs) lacking += need;
  if (lacking <= 0 || spare <= 0) return widths;
  for (std::size_t c = 0; c < widths.size(); ++c)
    widths[c] += static_cast<int>(std::min<long>(needs[c], needs[c] * static_cast<long>(spare) / lacking));
  return widths;
}

class GridView : public ControlView {
 public:
  GridView(Screen& s, Grid& c, QWidget* parent) : ControlView(s, c, new QTableWidget(parent)), g_(c) {
    auto* w = static_cast<QTableWidget*>(widget());
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only a text too long for its column at a readable size wraps (its row grows).
    w->setWordWrap(true);
    w->horizontalHeader()->setHighlightSections(false);
    w->verticalHeader()->setHighlightSections(false);
  }

  void Released(QMouseEvent& event, QWidget& target) override {
    auto* w = static_cast<QTableWidget*>(widget());
    if (&target != w->viewport()) {
      g_.UserFocus();
      return;
    }
    const QModelIndex index = w->indexAt(event.position().toPoint());
    if (index.isValid()) g_.UserClickCell(index.column() + 1, index.row() + 1);
    else g_.UserFocus();
  }

 protected:
  void SyncKind() override;

 private:
  std::vector<int> ColumnWidths(const QTableWidget& w, const std::vector<int>& longest) const;
  std::vector<int> LongestLabels(const QTableWidget& w) const;
  void SyncShape(QTableWidget& w);
  void SyncCell(QTableWidget& w, int col, int row);
  void SyncRowHeights(QTableWidget& w);
  long ShownBackColor(int col, int row) const;
  void RememberRestColors();
  Grid& g_;
  // Columns with a label too long for them even at the smallest size: their long labels are
  // wrapped at the grid's font, each over as many lines as it needs, and their rows grow.
  std::vector<bool> wrapColumns_;
  // The widths of the label texts at the grid's font, as measured.
  mutable QHash<QString, int> advances_;
  mutable QFont measuredFont_;
  // The cell colours last shown while the grid did not have the focus, row by row.
  std::vector<long> restColors_;
};

std::vector<int> GridView::ColumnWidths(const QTableWidget& w, const std::vector<int>& longest) const {
  // Widths in characters of the desktop's face. The design measured them in a narrower face: a
  // grid whose columns run up to a quarter past its width was made to show them all, and they
  // share its width in their proportions.
  constexpr double kMostShrink = 0.8;
  const int charWidth = w.fontMetrics().averageCharWidth();
  std::vector<int> widths;
  int total = 0;
  for (int c = 1; c <= g_.MaxCols(); ++c) {
    widths.push_back(static_cast<int>(g_.ColWidth(c) * charWidth) + kCellPadding);
    total += widths.back();
  }
  const int scrollBar = w.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int rowHeaders = g_.DisplayRowHeaders() ? w.verticalHeader()->sizeHint().width() : 0;
  const int room = Px(g_.Width()) - 2 * w.frameWidth() - scrollBar - rowHeaders;
  const double scale = total > 0 ? static_cast<double>(room) / total : 1;
  if (scale >= 1) {
    std::vector<int> needs(widths.size(), 0);
    for (std::size_t c = 0; c < widths.size(); ++c) needs[c] = std::max(0, longest[c] + kCellPadding - widths[c]);
    return WidenForTexts(widths, needs, room - total);
  }
  if (scale < kMostShrink) return widths;
  for (int& width : widths) width = static_cast<int>(width * scale);
  return widths;
}

// The width of each column's longest label (text cells only) at the grid's font.
std::vector<int> GridView::LongestLabels(const QTableWidget& w) const {
  if (w.font() != measuredFont_) {
    advances_.clear();
    measuredFont_ = w.font();
  }
  // Amounts come and go: the widths of texts seen are kept up to a bound.
  constexpr qsizetype kMostMeasured = 4096;
  if (advances_.size() > kMostMeasured) advances_.clear();
  const QFontMetrics metrics(w.font());
  auto advance = [&](const QString& text) {
    auto it = advances_.constFind(text);
    return it != advances_.constEnd() ? *it : *advances_.insert(text, metrics.horizontalAdvance(text));
  };
  std::vector<int> longest(static_cast<std::size_t>(std::max(0, g_.MaxCols())), 0);
  for (int c = 1; c <= g_.MaxCols(); ++c) {
    int& most = longest[static_cast<std::size_t>(c - 1)];
    for (int r = 1; r <= g_.MaxRows(); ++r) {
      if (g_.IsNumberCell(c, r)) continue;
      const std::string text = g_.GetText(c, r);
      if (!text.empty()) most = std::max(most, advance(ToQ(text)));
    }
  }
  return longest;
}

void GridView::SyncShape(QTableWidget& w) {
  if (w.columnCount() != g_.MaxCols()) w.setColumnCount(g_.MaxCols());
  if (w.rowCount() != g_.MaxRows()) w.setRowCount(g_.MaxRows());
  w.horizontalHeader()->setVisible(g_.DisplayColHeaders());
  w.verticalHeader()->setVisible(g_.DisplayRowHeaders());
  const int rowHeight = w.fontMetrics().height() + 4;
  w.verticalHeader()->setMinimumSectionSize(rowHeight);
  w.verticalHeader()->setDefaultSectionSize(rowHeight);
  const std::vector<int> longest = LongestLabels(w);
  const std::vector<int> widths = ColumnWidths(w, longest);
  const double floorShare = kFloorPoints / w.font().pointSizeF();
  wrapColumns_.assign(widths.size(), false);
  for (std::size_t c = 0; c < widths.size(); ++c) wrapColumns_[c] = longest[c] * floorShare > widths[c] - kCellPadding;
  for (int c = 1; c <= g_.MaxCols(); ++c) {
    const int width = widths[static_cast<std::size_t>(c - 1)];
    if (w.columnWidth(c - 1) != width) w.setColumnWidth(c - 1, width);
    // The fixed row 0 holds the column headings.
    const QString heading = ToQ(g_.GetText(c, 0));
    QTableWidgetItem* header = w.horizontalHeaderItem(c - 1);
    if (!header) w.setHorizontalHeaderItem(c - 1, header = new QTableWidgetItem);
    if (header->text() != heading || header->data(kFittedWidthRole).toInt() != width) {
      header->setText(heading);
      header->setFont(FittedFont(w.horizontalHeader()->font(), heading, width - kCellPadding));
      header->setData(kFittedWidthRole, width);
    }
  }
}

// A label of a column that wraps keeps the grid's font over as many lines as it needs; other texts
// are drawn smaller, down to the floor, where they are too long for one line. A text shown smaller
// or over several lines tells its whole text when the mouse rests on it.
void FitCellText(const QTableWidget& w, QTableWidgetItem& item, const QString& text, int width, bool wrapping) {
  item.setText(text);
  const int room = width - kCellPadding;
  const QFontMetrics metrics(w.font());
  const bool oneLine = metrics.horizontalAdvance(text) <= room;
  const QFont font = wrapping || oneLine ? w.font() : FittedFont(w.font(), text, room, kFloorPoints);
  item.setFont(font);
  const int lines = metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, text).height();
  item.setData(kWrappedHeightRole, wrapping && !oneLine ? lines : 0);
  item.setToolTip(oneLine ? QString() : text);
  item.setData(kFittedWidthRole, width);
  item.setData(kWrappingRole, wrapping);
}

void GridView::SyncCell(QTableWidget& w, int col, int row) {
  QTableWidgetItem* item = w.item(row - 1, col - 1);
  if (!item) {
    item = new QTableWidgetItem;
    w.setItem(row - 1, col - 1, item);
  }
  const QString text = ToQ(g_.GetText(col, row));
  const int width = w.columnWidth(col - 1);
  const bool wrapping = wrapColumns_[static_cast<std::size_t>(col - 1)] && !g_.IsNumberCell(col, row);
  if (item->text() != text || item->data(kFittedWidthRole).toInt() != width ||
      item->data(kWrappingRole).toBool() != wrapping) {
    FitCellText(w, *item, text, width, wrapping);
    item->setData(kAmountTextRole, IsAmountText(text));
  }
  const QBrush back(ColorOf(ShownBackColor(col, row)));
  if (item->background() != back) item->setBackground(back);
  // Numbers and money stand right, as amounts do on the printed form; the labels among them left.
  const bool amount = g_.IsNumberCell(col, row) || item->data(kAmountTextRole).toBool();
  const int align = static_cast<int>((amount ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  if (item->textAlignment() != align) item->setData(Qt::TextAlignmentRole, align);
}

// A row is as tall as its tallest wrapped label needs, at least one line; its lines stand close to
// the row's edges, so that a grid of long labels still fits the height of its design.
void GridView::SyncRowHeights(QTableWidget& w) {
  const int oneLine = w.verticalHeader()->defaultSectionSize();
  for (int r = 0; r < w.rowCount(); ++r) {
    int height = oneLine;
    for (int c = 0; c < w.columnCount(); ++c)
      if (const QTableWidgetItem* item = w.item(r, c))
        height = std::max(height, item->data(kWrappedHeightRole).toInt() + kWrappedRowPadding);
    if (w.verticalHeader()->sectionSize(r) != height) w.verticalHeader()->resizeSection(r, height);
  }
}

// The windows paint the cell being entered in their focus colour and repaint it when the cell is
// left; the focus leaving the grid leaves no cell, and a window may give its grid the focus only in
// passing (a new location visits each page's first field). So a grid without the focus shows a
// cell in the focus colour in the colour it showed before, as only the focused control carries the
// focus colour; an entry cell never seen otherwise shows white, as the windows repaint a cell left.
long GridView::ShownBackColor(int col, int row) const {
  const long color = g_.CellBackColor(col, row);
  if (g_.HasFocus() || color != kFocusColor) return color;
  const int cells = g_.MaxCols() * g_.MaxRows();
  const int at = (row - 1) * g_.MaxCols() + (col - 1);
  const bool known = restColors_.size() == static_cast<std::size_t>(cells);
  return known && restColors_[static_cast<std::size_t>(at)] != kFocusColor ? restColors_[static_cast<std::size_t>(at)]
                                                                           : kWhite;
}

void GridView::RememberRestColors() {
  if (g_.HasFocus()) return;
  std::vector<long> shown;
  const int cells = g_.MaxCols() * g_.MaxRows();
  shown.reserve(static_cast<std::size_t>(cells));
  for (int row = 1; row <= g_.MaxRows(); ++row)
    for (int col = 1; col <= g_.MaxCols(); ++col) shown.push_back(ShownBackColor(col, row));
  restColors_ = std::move(shown);
}

void GridView::SyncKind() {
  auto& w = *static_cast<QTableWidget*>(widget());
  w.setUpdatesEnabled(false);
  SyncShape(w);
  for (int row = 1; row <= g_.MaxRows(); ++row)
    for (int col = 1; col <= g_.MaxCols(); ++col) SyncCell(w, col, row);
  SyncRowHeights(w);
  RememberRestColors();
  // The cell cursor shows while the grid has the focus.
  if (g_.HasFocus()) {
    if (w.currentRow() != g_.ActiveRow() - 1 || w.currentColumn() != g_.ActiveCol() - 1)
      w.setCurrentCell(g_.ActiveRow() - 1, g_.ActiveCol() - 1);
  } else if (w.currentRow() >= 0) {
    w.setCurrentCell(-1, -1);
  }
  w.setUpdatesEnabled(true);
}

template <class V, class C>
std::unique_ptr<ControlView> Make(Screen& screen, Control& control, QWidget* parent) {
  if (auto* c = dynamic_cast<C*>(&control)) return std::make_unique<V>(screen, *c, parent);
  return nullptr;
}

}  // namespace

std::unique_ptr<ControlView> MakeListView(Screen& screen, Control& control, QWidget* parent) {
  using Maker = std::unique_ptr<ControlView> (*)(Screen&, Control&, QWidget*);
  static const Maker kMakers[] = {
      Make<ComboView, ComboBox>,    Make<ListView, ListBox>,       Make<FileView, FileListBox>,
      Make<FolderView, DirListBox>, Make<DriveView, DriveListBox>, Make<GridView, Grid>,
  };
  for (Maker make : kMakers)
    if (auto view = make(screen, control, parent)) return view;
  return nullptr;  // timers, image lists, menus: nothing on the screen
}

}  // namespace platform::qt
