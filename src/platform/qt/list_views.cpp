// The views of combo boxes, list boxes, the drive, folder and file lists, and the grid.
#include <QApplication>
#include <QComboBox>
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

// A cell's text stands this far inside its column's edges.
constexpr int kCellPadding = 6;
// The column width a cell's or heading's font was fitted to.
constexpr int kFittedWidthRole = Qt::UserRole + 1;

class GridView : public ControlView {
 public:
  GridView(Screen& s, Grid& c, QWidget* parent) : ControlView(s, c, new QTableWidget(parent)), g_(c) {
    auto* w = static_cast<QTableWidget*>(widget());
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setWordWrap(false);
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
  std::vector<int> ColumnWidths(const QTableWidget& w) const;
  void FindAmountColumns();
  void SyncShape(QTableWidget& w);
  void SyncCell(QTableWidget& w, int col, int row);
  void FollowFocus();
  void HoldCurrentCell();
  long ShownBackColor(int col, int row) const;
  void RememberRestColors();
  Grid& g_;
  std::vector<bool> amountColumns_;
  // The cell colours last shown while the grid did not have the focus, row by row.
  std::vector<long> restColors_;
  bool hadFocus_ = false;
  // The cell that kept the colour it was given while the grid had the focus (0 when none): it
  // shows its colour from before until code gives it another one.
  int heldCol_ = 0, heldRow_ = 0;
  long heldModelColor_ = 0, heldRestColor_ = 0;
};

std::vector<int> GridView::ColumnWidths(const QTableWidget& w) const {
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
  if (scale >= 1 || scale < kMostShrink) return widths;
  for (int& width : widths) width = static_cast<int>(width * scale);
  return widths;
}

void GridView::SyncShape(QTableWidget& w) {
  if (w.columnCount() != g_.MaxCols()) w.setColumnCount(g_.MaxCols());
  if (w.rowCount() != g_.MaxRows()) w.setRowCount(g_.MaxRows());
  w.horizontalHeader()->setVisible(g_.DisplayColHeaders());
  w.verticalHeader()->setVisible(g_.DisplayRowHeaders());
  const int rowHeight = w.fontMetrics().height() + 4;
  w.verticalHeader()->setMinimumSectionSize(rowHeight);
  w.verticalHeader()->setDefaultSectionSize(rowHeight);
  const std::vector<int> widths = ColumnWidths(w);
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

void GridView::SyncCell(QTableWidget& w, int col, int row) {
  QTableWidgetItem* item = w.item(row - 1, col - 1);
  if (!item) {
    item = new QTableWidgetItem;
    w.setItem(row - 1, col - 1, item);
  }
  const QString text = ToQ(g_.GetText(col, row));
  const int width = w.columnWidth(col - 1);
  if (item->text() != text || item->data(kFittedWidthRole).toInt() != width) {
    item->setText(text);
    item->setFont(FittedFont(w.font(), text, width - kCellPadding));
    item->setData(kFittedWidthRole, width);
  }
  const QBrush back(ColorOf(ShownBackColor(col, row)));
  if (item->background() != back) item->setBackground(back);
  // Numbers and money stand right, as amounts do on the printed form.
  const bool amount = g_.IsNumberCell(col, row) || amountColumns_[static_cast<std::size_t>(col - 1)];
  const int align = static_cast<int>((amount ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  if (item->textAlignment() != align) item->setData(Qt::TextAlignmentRole, align);
}

// An amount as code writes it into a text cell: "1,234", "$1,234.00", "($12)", "-5".
bool IsAmountText(const QString& text) {
  static const QRegularExpression kAmount(R"(^\(?-?\$?-?[0-9][0-9,]*(\.[0-9]+)?\)?$)");
  return kAmount.match(text.trimmed()).hasMatch();
}

void GridView::FindAmountColumns() {
  // A column of amounts below its heading row: every text in it an amount.
  amountColumns_.assign(static_cast<std::size_t>(std::max(0, g_.MaxCols())), false);
  for (int col = 1; col <= g_.MaxCols(); ++col) {
    bool any = false, all = true;
    for (int row = 2; row <= g_.MaxRows() && all; ++row) {
      const QString text = ToQ(g_.GetText(col, row));
      if (text.trimmed().isEmpty()) continue;
      any = true;
      all = IsAmountText(text);
    }
    amountColumns_[static_cast<std::size_t>(col - 1)] = any && all;
  }
}

// The windows paint the cell being entered in their focus colour and repaint it when the cell is
// left; the focus leaving the grid leaves no cell, so the view shows the focus colour only while
// the grid has the focus: the current cell then shows the colour it had before the grid took it.
void GridView::FollowFocus() {
  const bool focused = g_.HasFocus();
  const bool left = hadFocus_ && !focused;
  hadFocus_ = focused;
  if (focused) {
    heldCol_ = heldRow_ = 0;
    return;
  }
  if (left) HoldCurrentCell();
  // Code that gives the held cell another colour, or reshapes the grid, ends the hold.
  if (heldCol_ > g_.MaxCols() || heldRow_ > g_.MaxRows() ||
      (heldCol_ > 0 && g_.CellBackColor(heldCol_, heldRow_) != heldModelColor_))
    heldCol_ = heldRow_ = 0;
}

void GridView::HoldCurrentCell() {
  const int col = g_.ActiveCol(), row = g_.ActiveRow();
  heldCol_ = heldRow_ = 0;
  const int cells = g_.MaxCols() * g_.MaxRows();
  if (col < 1 || row < 1 || restColors_.size() != static_cast<std::size_t>(cells)) return;
  const int at = (row - 1) * g_.MaxCols() + (col - 1);
  const long rest = restColors_[static_cast<std::size_t>(at)];
  if (rest == g_.CellBackColor(col, row)) return;
  heldCol_ = col;
  heldRow_ = row;
  heldModelColor_ = g_.CellBackColor(col, row);
  heldRestColor_ = rest;
}

long GridView::ShownBackColor(int col, int row) const {
  return col == heldCol_ && row == heldRow_ ? heldRestColor_ : g_.CellBackColor(col, row);
}

void GridView::RememberRestColors() {
  if (g_.HasFocus()) return;
  restColors_.clear();
  for (int row = 1; row <= g_.MaxRows(); ++row)
    for (int col = 1; col <= g_.MaxCols(); ++col) restColors_.push_back(ShownBackColor(col, row));
}

void GridView::SyncKind() {
  auto& w = *static_cast<QTableWidget*>(widget());
  w.setUpdatesEnabled(false);
  SyncShape(w);
  FindAmountColumns();
  FollowFocus();
  for (int row = 1; row <= g_.MaxRows(); ++row)
    for (int col = 1; col <= g_.MaxCols(); ++col) SyncCell(w, col, row);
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
