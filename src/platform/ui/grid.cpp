#include "platform/ui/grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/basic/cp1252.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/basic/utf8.h"
#include "platform/ui/application.h"

namespace platform::ui {

namespace {

constexpr double kDefaultColWidth = 8;

// The number a text stands for, when it is numeric ("1,000", "$1,000.50", "(5)").
bool ParseNumber(const std::string& text, double& out) {
  try {
    return vb::TryParseNumber(text, out);
  } catch (const RuntimeError&) {
    return false;  // beyond the Double range
  }
}

std::string WithoutSeparators(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ',') out.push_back(c);
  return out;
}

// 10 to the power of `decimals`, from a table for the decimals a cell type can have.
double PowerOfTen(int decimals) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (decimals >= 0 && decimals <= 15) return kPowers[decimals];
  return std::pow(10.0, decimals);
}

double RoundTo(double v, int decimals) {
  const double scale = PowerOfTen(decimals);
  const double r = std::floor(std::fabs(v) * scale + 0.5) / scale;
  return v < 0 ? -r : r;
}

// The text Format gives a number with "0" or "#,##0" and `decimals` zeros after the point, written
// directly: every cell a location shows is formatted, and the general formatter reads its pattern
// each time. Nothing for a number it might show otherwise: one of more than 15 digits (Format
// keeps 15 significant ones), or a negative that rounds to zero (which keeps its sign there).
std::optional<std::string> PlainNumberText(double value, int decimals, bool separator) {
  const double scaled = std::fabs(value) * PowerOfTen(decimals);
  if (!(scaled < 1e15)) return std::nullopt;
  auto units = static_cast<std::uint64_t>(std::llround(scaled));
  if (value < 0 && units == 0) return std::nullopt;
  // Written from the last digit back: decimals, the point, then the whole part in groups of three.
  char buffer[48];
  char* p = buffer + sizeof buffer;
  for (int i = 0; i < decimals; ++i, units /= 10) *--p = static_cast<char>('0' + units % 10);
  if (decimals > 0) *--p = '.';
  int written = 0;
  do {
    if (separator && written > 0 && written % 3 == 0) *--p = ',';
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
    ++written;
  } while (units > 0);
  if (value < 0) *--p = '-';
  return std::string(p, buffer + sizeof buffer);
}

// A whole number as Show writes it ("1234", "1,234", "-56"), read without the general reader,
// which every cell a location shows would pass through. False for any other text.
bool ReadPlainWhole(std::string_view text, double& out) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty() || text.size() > 20) return false;
  const std::size_t firstComma = text.find(',');
  const bool grouped = firstComma != std::string_view::npos;
  if (grouped && (firstComma == 0 || firstComma > 3)) return false;
  std::uint64_t n = 0;
  int digits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // In grouped text a comma stands exactly before every third digit from the end.
    const bool commaHere = grouped && i > 0 && (text.size() - i) % 4 == 0;
    if (commaHere != (c == ',')) return false;
    if (c == ',') continue;
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
    ++digits;
  }
  if (digits > 15) return false;
  out = negative ? -static_cast<double>(n) : static_cast<double>(n);
  return true;
}

}  // namespace

Grid::Grid(ParentRef parent, std::string name, int index) : Control(parent, std::move(name), index) {
  Control::SetBackColor(0x80000005);
  types_.push_back(NumberCellType{});  // slot 0 stands for the text type
  Resize(1, 1);
}

// The focus leaving the grid ends a running edit before the window's handlers run.
void Grid::OnFocusLeaving() { EndEdit(); }

// ---- size and set-up ---------------------------------------------------------------------------

void Grid::Resize(int cols, int rows) {
  cols = std::max(cols, 0);
  rows = std::max(rows, 0);
  std::vector<Cell> cells(static_cast<std::size_t>(cols + 1) * static_cast<std::size_t>(rows + 1));
  for (int r = 0; r <= std::min(rows, maxRows_); ++r) {
    for (int c = 0; c <= std::min(cols, maxCols_); ++c) {
      if (cells_.empty()) break;
      cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols + 1) + static_cast<std::size_t>(c)] =
          cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(maxCols_ + 1) + static_cast<std::size_t>(c)];
    }
  }
  cells_ = std::move(cells);
  colWidths_.resize(static_cast<std::size_t>(cols) + 1, kDefaultColWidth);
  maxCols_ = cols;
  maxRows_ = rows;
  if (editing_ && (editCol_ > cols || editRow_ > rows)) editing_ = false;
}

void Grid::SetMaxCols(int cols) { Resize(cols, maxRows_); }
void Grid::SetMaxRows(int rows) { Resize(maxCols_, rows); }

Grid::Cell* Grid::At(int col, int row) {
  if (col < 0 || row < 0 || col > maxCols_ || row > maxRows_) return nullptr;
  return &cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(maxCols_ + 1) +
                 static_cast<std::size_t>(col)];
}

const Grid::Cell* Grid::At(int col, int row) const { return const_cast<Grid*>(this)->At(col, row); }

const NumberCellType* Grid::NumberType(const Cell& cell) const {
  return cell.type == 0 ? nullptr : &types_[static_cast<std::size_t>(cell.type)];
}

void Grid::SetNumberCells(int col1, int row1, int col2, int row2, const NumberCellType& type) {
  types_.push_back(type);
  const int index = static_cast<int>(types_.size() - 1);
  for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r) {
    for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c) {
      if (Cell* cell = At(c, r)) {
        cell->type = index;
        Store(*cell, cell->text);  // the text takes the new type's form
      }
    }
  }
}

void Grid::SetTextCells(int col1, int row1, int col2, int row2) {
  for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r) {
    for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c) {
      if (Cell* cell = At(c, r)) {
        cell->type = 0;
        Store(*cell, cell->text);
      }
    }
  }
}

bool Grid::IsNumberCell(int col, int row) const {
  const Cell* cell = At(col, row);
  return cell && cell->type != 0;
}

void Grid::SetLocked(int col1, int row1, int col2, int row2, bool locked) {
  for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
    for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c)
      if (Cell* cell = At(c, r)) cell->locked = locked;
}

bool Grid::Locked(int col, int row) const {
  const Cell* cell = At(col, row);
  return cell && cell->locked;
}

double Grid::ColWidth(int col) const {
  if (col < 0 || col > maxCols_) return 0;
  return colWidths_[static_cast<std::size_t>(col)];
}

void Grid::SetColWidth(int col, double chars) {
  if (col < 0 || col > maxCols_) return;
  colWidths_[static_cast<std::size_t>(col)] = std::max(chars, 0.0);
}

// ---- cell contents -----------------------------------------------------------------------------

std::string Grid::Show(const Cell& cell, double value) const {
  const NumberCellType* t = NumberType(cell);
  const int decimals = t ? std::min(t->decimals, 15) : 0;
  const bool separator = t && t->separator;
  if (std::optional<std::string> plain = PlainNumberText(value, decimals, separator)) return std::move(*plain);
  std::string pattern = separator ? "#,##0" : "0";
  if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
  return vb::Format(value, pattern);
}

// Puts a text into a cell as code writes it: a number cell keeps a numeric text as its number.
void Grid::Store(Cell& cell, const std::string& text) const {
  cell.storedFrom = text;  // before the cell's text changes: `text` may be that text
  const NumberCellType* t = NumberType(cell);
  double n = 0;
  // Blanks only, as Trim takes them, without making the trimmed copy for every cell shown.
  if (t && text.find_first_not_of(' ') == std::string::npos) {
    cell.text.clear();
    cell.hasNumber = false;
    cell.number = 0;
  } else if (t && (ReadPlainWhole(text, n) || ParseNumber(text, n))) {
    cell.number = RoundTo(n, t->decimals);
    cell.hasNumber = true;
    cell.text = Show(cell, cell.number);
  } else {
    cell.text = text;
    cell.hasNumber = false;
    cell.number = 0;
  }
  cell.stored = true;
}

std::string Grid::GetText(int col, int row) const {
  const Cell* cell = At(col, row);
  return cell ? cell->text : std::string();
}

void Grid::SetText(int col, int row, const std::string& text) {
  Cell* cell = At(col, row);
  if (!cell) return;
  if (editing_ && col == editCol_ && row == editRow_) editing_ = false;  // code wins over the edit
  if (cell->stored && cell->storedFrom == text) return;
  Store(*cell, text);
}

double Grid::GetValue(int col, int row) const {
  const Cell* cell = At(col, row);
  if (!cell) return 0;
  if (cell->hasNumber) return cell->number;
  if (cell->text.empty()) return 0;  // most cells a total adds are empty
  double n = 0;
  if (ParseNumber(cell->text, n)) return n;
  try {
    return vb::Val(WithoutSeparators(cell->text));
  } catch (const RuntimeError&) {
    return 0;
  }
}

void Grid::SetValue(int col, int row, double value) {
  Cell* cell = At(col, row);
  if (!cell) return;
  if (editing_ && col == editCol_ && row == editRow_) editing_ = false;
  cell->stored = false;
  if (const NumberCellType* t = NumberType(*cell)) {
    const double rounded = RoundTo(value, t->decimals);
    // A number cell that holds a number shows it: a total written again as it stands is kept.
    if (cell->hasNumber && cell->number == rounded) return;
    cell->number = rounded;
    cell->hasNumber = true;
    cell->text = Show(*cell, cell->number);
  } else {
    cell->text = vb::CStr(value);
    cell->hasNumber = false;
  }
}

long Grid::CellBackColor(int col, int row) const {
  const Cell* cell = At(col, row);
  return cell ? cell->backColor : 0x80000005;
}

void Grid::BlockBounds(int& c1, int& r1, int& c2, int& r2) const {
  if (blockMode_) {
    c1 = std::min(col_, col2_);
    c2 = std::max(col_, col2_);
    r1 = std::min(row_, row2_);
    r2 = std::max(row_, row2_);
  } else {
    c1 = c2 = col_;
    r1 = r2 = row_;
  }
}

void Grid::SetBackColor(long color) {
  int c1, r1, c2, r2;
  BlockBounds(c1, r1, c2, r2);
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c)
      if (Cell* cell = At(c, r)) cell->backColor = color;
}

void Grid::SetLock(bool locked) {
  int c1, r1, c2, r2;
  BlockBounds(c1, r1, c2, r2);
  SetLocked(c1, r1, c2, r2, locked);
}

void Grid::ClearRange(int col1, int row1, int col2, int row2) {
  for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r) {
    for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c) {
      if (Cell* cell = At(c, r)) {
        if (editing_ && c == editCol_ && r == editRow_) editing_ = false;
        cell->text.clear();
        cell->hasNumber = false;
        cell->number = 0;
        cell->stored = false;
      }
    }
  }
}

void Grid::SetAction(int action) {
  if (action == ActionActiveCell) {
    SetActiveCell(col_, row_);
  } else if (action == ActionClear) {
    int c1, r1, c2, r2;
    BlockBounds(c1, r1, c2, r2);
    ClearRange(c1, r1, c2, r2);
  } else {
    throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
  }
}

std::int64_t Grid::SumValues(int col1, int row1, int col2, int row2) const {
  constexpr double kMax = 9.2e18;  // within the 64-bit range
  std::int64_t sum = 0;
  for (int r = std::max(0, std::min(row1, row2)); r <= std::min(maxRows_, std::max(row1, row2)); ++r) {
    for (int c = std::max(0, std::min(col1, col2)); c <= std::min(maxCols_, std::max(col1, col2)); ++c) {
      double v = GetValue(c, r);
      if (!std::isfinite(v)) continue;
      v = std::clamp(RoundTo(v, 0), -kMax, kMax);
      const auto n = static_cast<std::int64_t>(v);
      if (n > 0 && sum > std::numeric_limits<std::int64_t>::max() - n) {
        sum = std::numeric_limits<std::int64_t>::max();
      } else if (n < 0 && sum < std::numeric_limits<std::int64_t>::min() - n) {
        sum = std::numeric_limits<std::int64_t>::min();
      } else {
        sum += n;
      }
    }
  }
  return sum;
}

// ---- the cursor and editing --------------------------------------------------------------------

void Grid::SetActiveCell(int col, int row) {
  EndEdit();
  activeCol_ = std::clamp(col, 0, std::max(maxCols_, 0));
  activeRow_ = std::clamp(row, 0, std::max(maxRows_, 0));
}

void Grid::SetEditMode(bool on) {
  if (on) {
    if (!editing_) BeginEdit(true);
  } else {
    EndEdit();
  }
}

void Grid::BeginEdit(bool keepText) {
  Cell* cell = At(ActiveCol(), ActiveRow());
  if (!cell) return;
  editing_ = true;
  editCol_ = ActiveCol();
  editRow_ = ActiveRow();
  editOriginal_ = *cell;
  cell->stored = false;
  if (!keepText) {
    cell->text.clear();
  } else if (cell->hasNumber) {
    // The edit shows the number without its separators.
    const NumberCellType* t = NumberType(*cell);
    cell->text =
        vb::Format(cell->number, t && t->decimals > 0
                                     ? "0." + std::string(static_cast<std::size_t>(std::min(t->decimals, 15)), '0')
                                     : "0");
  }
  cell->hasNumber = false;
}

void Grid::CancelEdit() {
  if (!editing_) return;
  editing_ = false;
  if (Cell* cell = At(editCol_, editRow_)) *cell = editOriginal_;
}

void Grid::EndEdit() {
  if (!editing_) return;
  editing_ = false;
  Cell* cell = At(editCol_, editRow_);
  if (!cell) return;
  const std::string typed = cell->text;
  if (const NumberCellType* t = NumberType(*cell)) {
    double n = 0;
    if (!vb::Trim(typed).empty()) {
      if (!ParseNumber(typed, n) || RoundTo(n, t->decimals) < t->min || RoundTo(n, t->decimals) > t->max) {
        *cell = editOriginal_;  // a value outside the range is refused: the cell stays as it was
        return;
      }
    }
  }
  Store(*cell, typed);
  if (cell->text != editOriginal_.text) Change(editCol_, editRow_);
}

// Whether a number cell takes the text typed so far.
bool Grid::Accepts(const Cell& cell, const std::string& typed) const {
  const NumberCellType* t = NumberType(cell);
  if (!t) return true;
  const char last = typed.back();
  if (last == '-') {
    if (t->min >= 0) return false;
    return typed.size() == 1;
  }
  if (last == '.') {
    if (t->decimals <= 0) return false;
    return std::count(typed.begin(), typed.end(), '.') == 1;
  }
  if (last == ',') return true;
  if (last < '0' || last > '9') return false;
  const std::string digits = WithoutSeparators(typed);
  const std::size_t point = digits.find('.');
  if (point != std::string::npos && static_cast<int>(digits.size() - point - 1) > t->decimals) return false;
  double n = 0;
  if (!ParseNumber(digits, n)) return true;
  // Another digit only makes the number larger: refuse one beyond the range.
  return std::fabs(n) <= std::max(std::fabs(t->min), std::fabs(t->max));
}

void Grid::ApplyChar(int keyAscii) {
  Cell* cell = At(ActiveCol(), ActiveRow());
  if (!cell) return;
  if (keyAscii == 8) {
    if (cell->locked) return;
    if (!editing_) BeginEdit(true);
    std::u32string t = Utf8ToCodePoints(cell->text);
    if (!t.empty()) t.pop_back();
    cell->text = CodePointsToUtf8(t);
    return;
  }
  if (keyAscii < 32 || keyAscii == 127 || cell->locked) return;
  std::string ch;
  AppendUtf8(ch, Cp1252ToCodePoint(static_cast<unsigned char>(keyAscii)));
  const std::string typed = (editing_ ? cell->text : std::string()) + ch;
  if (!Accepts(*cell, typed)) return;  // refused: the cell stays as it was
  if (!editing_) BeginEdit(false);
  cell->text = typed;
}

bool Grid::MoveCursorByUser(int col, int row) {
  EndEdit();
  col = std::clamp(col, 1, std::max(maxCols_, 1));
  row = std::clamp(row, 1, std::max(maxRows_, 1));
  const int oldCol = ActiveCol(), oldRow = ActiveRow();
  if (col == oldCol && row == oldRow) return true;
  bool cancel = false;
  LeaveCell(oldCol, oldRow, col, row, cancel);
  if (cancel) return false;
  // The handler may have moved the cursor itself; the user's move still lands on its target.
  activeCol_ = col;
  activeRow_ = row;
  return true;
}

void Grid::ApplyKeyDown(int keyCode, int /*shift*/) {
  const int c = ActiveCol(), r = ActiveRow();
  switch (keyCode) {
    case vbKeyReturn:
    case vbKeyDown:
      if (r >= maxRows_) {
        EndEdit();
        Advance(true);
      } else {
        MoveCursorByUser(c, r + 1);
      }
      return;
    case vbKeyUp:
      if (r <= 1) {
        EndEdit();
        Advance(false);
      } else {
        MoveCursorByUser(c, r - 1);
      }
      return;
    case vbKeyLeft:
      if (c > 1) MoveCursorByUser(c - 1, r);
      return;
    case vbKeyRight:
      if (c < maxCols_) MoveCursorByUser(c + 1, r);
      return;
    case vbKeyEscape: CancelEdit(); return;
    case vbKeyDelete: {
      Cell* cell = At(c, r);
      if (!cell || cell->locked) return;
      if (!editing_) BeginEdit(true);
      cell->text.clear();
      return;
    }
    default: return;
  }
}

void Grid::ApplyClick() { Click(ActiveCol(), ActiveRow()); }

bool Grid::UserClickCell(int col, int row) {
  return RunUserAction([&] {
    if (!FocusByUser()) return false;
    if (!MoveCursorByUser(col, row)) return false;
    Click(ActiveCol(), ActiveRow());
    return true;
  });
}

bool Grid::UserTypeIntoCell(int col, int row, std::string_view utf8) {
  if (!UserClickCell(col, row)) return false;
  return TypeText(utf8);
}

std::string Grid::DisplayText() const {
  std::string out;
  for (int r = 1; r <= maxRows_; ++r) {
    if (r > 1) out += "\n";
    for (int c = 1; c <= maxCols_; ++c) {
      if (c > 1) out += " | ";
      out += GetText(c, r);
    }
  }
  return out;
}

}  // namespace platform::ui
