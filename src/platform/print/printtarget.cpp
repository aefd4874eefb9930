/*
 * Turns calls in the caller's unit into DrawOps in points and passes them to the backend's virtual
 * hooks. Each drawing call first makes sure a page is open, fills an op from the current pen, font
 * and position, sends it through Emit to OnDraw and, except for rotated text, then moves the
 * current position. Inches are the common ground between units: positions convert through the
 * units per inch of the ScaleMode, then to points at 72 per inch. The page and document flags
 * decide which of OnBeginPage, OnEndPage, OnEndDoc and OnKillDoc run.
 */
#include "platform/print/printtarget.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <span>
#include <vector>

#include "platform/basic/errors.h"

namespace platform::print {
namespace {

constexpr int kErrInvalidPropertyValue = 380;

[[noreturn]] void InvalidProperty(const char* what) {
  throw RuntimeError(kErrInvalidPropertyValue, std::string("Invalid property value (") + what + ")");
}

// Hands each line of a text broken at CR LF, CR or LF to `line`, in order, without keeping them:
// every measured and printed text passes here, and most have one line. Returns the number of lines.
template <class Line>
size_t ForEachLine(std::string_view text, Line&& line) {
  size_t start = 0, count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      line(text.substr(start, i - start));
      ++count;
      // CR LF is one break: without this skip "a\r\nb" would give an empty line between "a" and
      // "b".
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  // The rest is handed on even when empty, so an empty text has one line and "a\n" has two.
  line(text.substr(start));
  return count + 1;
}

size_t LineCount(std::string_view text) {
  return ForEachLine(text, [](std::string_view) {});
}

// Gives each target a number of its own, 0x1000, 0x1010 and so on; the atomic counter keeps them
// distinct when targets are created on several threads.
std::uint64_t NextDeviceContext() {
  static std::atomic<std::uint64_t> next{0x1000};
  return next.fetch_add(0x10);
}

}  // namespace

PrintTarget::PrintTarget(VirtualPrinter printer) : printer_(std::move(printer)), hdc_(NextDeviceContext()) {
  // The checks read the member, since the argument has already been moved from.
  const VirtualPrinter& p = printer_;
  // Later divisions rely on a positive resolution, and the margins of both sides together must
  // leave a printable area. A sheet side may be at most 14400 points, which is 200 inches. A NaN
  // size fails its comparison and is refused too.
  const bool valid = p.pageWidthInches > 0 && p.pageHeightInches > 0 && p.offsetXInches >= 0 && p.offsetYInches >= 0 &&
                     2 * p.offsetXInches < p.pageWidthInches && 2 * p.offsetYInches < p.pageHeightInches &&
                     p.dpiX > 0 && p.dpiY > 0 && p.pageWidthInches * 72 <= 14400 && p.pageHeightInches * 72 <= 14400;
  if (!valid) throw RuntimeError(kErrInvalidCall, "Invalid procedure call or argument (printer description)");
}

// ---- scale ----

PrintTarget::Geometry PrintTarget::GeometryFor(int orientation) const {
  // Landscape swaps the margins along with the sides, so 8.5 by 11 inches becomes 11 by 8.5; the
  // resolutions are not swapped.
  if (orientation == vbPRORLandscape) {
    return {printer_.pageHeightInches, printer_.pageWidthInches, printer_.offsetYInches, printer_.offsetXInches};
  }
  return {printer_.pageWidthInches, printer_.pageHeightInches, printer_.offsetXInches, printer_.offsetYInches};
}

double PrintTarget::UnitsPerInchX() const {
  switch (scaleMode_) {
    case vbMillimeters: return 25.4;
    case vbPixels: return printer_.dpiX;
    default: return 1440.0;
  }
}

double PrintTarget::UnitsPerInchY() const {
  switch (scaleMode_) {
    case vbMillimeters: return 25.4;
    case vbPixels: return printer_.dpiY;
    default: return 1440.0;
  }
}

void PrintTarget::SetScaleMode(int mode) {
  if (mode != vbTwips && mode != vbPixels && mode != vbMillimeters) InvalidProperty("ScaleMode");
  if (mode == scaleMode_) return;
  // The position must be taken to inches before scaleMode_ changes, because UnitsPerInchX and
  // UnitsPerInchY read it: 1440 twips become 1 inch, then 25.4 millimetres.
  const double xIn = currentX_ / UnitsPerInchX(), yIn = currentY_ / UnitsPerInchY();
  scaleMode_ = mode;
  currentX_ = xIn * UnitsPerInchX();
  currentY_ = yIn * UnitsPerInchY();
}

double PrintTarget::ScaleWidth() const {
  const Geometry g = GeometryFor(orientation_);
  // With the default printer in portrait this is 8.5 - 2 * 0.25 = 8 inches, or 11520 twips.
  return (g.pageWidthIn - 2 * g.offsetXIn) * UnitsPerInchX();
}

double PrintTarget::ScaleHeight() const {
  const Geometry g = GeometryFor(orientation_);
  return (g.pageHeightIn - 2 * g.offsetYIn) * UnitsPerInchY();
}

double PrintTarget::Width() const { return GeometryFor(orientation_).pageWidthIn * 1440.0; }
double PrintTarget::Height() const { return GeometryFor(orientation_).pageHeightIn * 1440.0; }

int PrintTarget::PhysicalOffsetX() const {
  return static_cast<int>(std::lround(GeometryFor(orientation_).offsetXIn * printer_.dpiX));
}

int PrintTarget::PhysicalOffsetY() const {
  return static_cast<int>(std::lround(GeometryFor(orientation_).offsetYIn * printer_.dpiY));
}

// Uses the orientation the open page started with, not the one set for the next page, so
// EnsurePage must have run first. With a margin of 0.25 inch, x = 1440 twips gives 18 + 72 = 90
// points.
double PrintTarget::PointsX(double x) const {
  return GeometryFor(pageOrientation_).offsetXIn * 72.0 + LengthPointsX(x);
}

double PrintTarget::PointsY(double y) const {
  return GeometryFor(pageOrientation_).offsetYIn * 72.0 + LengthPointsY(y);
}

// ---- properties ----

void PrintTarget::SetFontSize(double points) {
  // Written as a negated range so that NaN is refused as well.
  if (!(points > 0 && points <= 2160)) InvalidProperty("FontSize");
  font_.size = points;
}

void PrintTarget::SetDrawWidth(int pixels) {
  if (pixels < 1) InvalidProperty("DrawWidth");
  drawWidth_ = pixels;
}

void PrintTarget::SetDrawStyle(int style) {
  if (style < vbSolid || style > vbInsideSolid) InvalidProperty("DrawStyle");
  drawStyle_ = style;
}

void PrintTarget::SetFillStyle(int style) {
  if (style < 0 || style > 7) InvalidProperty("FillStyle");
  fillStyle_ = style;
}

void PrintTarget::SetOrientation(int orientation) {
  if (orientation != vbPRORPortrait && orientation != vbPRORLandscape) InvalidProperty("Orientation");
  orientation_ = orientation;
}

void PrintTarget::SetBkMode(int mode) {
  if (mode != kBkTransparent && mode != kBkOpaque) throw RuntimeError(kErrInvalidCall);
  bkMode_ = mode;
}

// ---- measurement ----

double PrintTarget::TextWidth(std::string_view text) const {
  double widest = 0;
  ForEachLine(text, [&](std::string_view line) { widest = std::max(widest, TextWidthPoints(font_, line)); });
  return UnitsX(widest);
}

double PrintTarget::TextHeight(std::string_view text) const {
  return UnitsY(LineHeightPoints(font_) * static_cast<double>(LineCount(text)));
}

double PrintTarget::ColumnWidth() const { return UnitsX(AverageCharWidthPoints(font_)); }

// ---- pages and documents ----

void PrintTarget::EnsurePage() {
  if (pageOpen_) return;
  const Geometry g = GeometryFor(orientation_);
  PageInfo page{orientation_, g.pageWidthIn * 72.0, g.pageHeightIn * 72.0};
  // The backend goes first: if it throws, no page counts as open and the next drawing tries again.
  OnBeginPage(page);
  pageOpen_ = true;
  docOpen_ = true;
  pageOrientation_ = orientation_;
  ++pagesInDoc_;
}

void PrintTarget::NewPage() {
  EnsurePage();
  // The state is reset before the backend is told, so a failing OnEndPage still leaves the next
  // drawing to start a new page. The document stays open.
  pageOpen_ = false;
  currentX_ = currentY_ = 0;
  orientation_ = vbPRORPortrait;
  OnEndPage();
}

// Font, pen, fill and scale mode survive into the next document; only position, orientation and
// page state start afresh.
void PrintTarget::ResetDocument() {
  docOpen_ = false;
  pageOpen_ = false;
  pagesInDoc_ = 0;
  currentX_ = currentY_ = 0;
  orientation_ = vbPRORPortrait;
}

void PrintTarget::EndDoc() {
  // The flags are saved because ResetDocument clears them. Resetting before the hooks means a
  // failed write leaves no document open here.
  const bool hadDoc = docOpen_, hadPage = pageOpen_;
  ResetDocument();
  if (hadPage) OnEndPage();
  if (hadDoc) OnEndDoc();
}

void PrintTarget::KillDoc() {
  const bool hadDoc = docOpen_;
  ResetDocument();
  // An open page gets no OnEndPage, so the backend has to drop it here along with the document.
  if (hadDoc) OnKillDoc();
}

// ---- drawing ----

void PrintTarget::Emit(DrawOp& op) {
  op.scaleMode = scaleMode_;
  OnDraw(op);
}

void PrintTarget::PrintLine(std::string_view line) {
  const double widthPt = TextWidthPoints(font_, line);
  // An empty line sends nothing to the backend, yet Print has already opened the page for it.
  if (!line.empty()) {
    DrawOp op;
    op.kind = OpKind::Text;
    op.x = currentX_;
    op.y = currentY_;
    op.xPt = PointsX(currentX_);
    op.yPt = PointsY(currentY_);
    op.text = std::string(line);
    op.font = font_;
    op.transparent = fontTransparent_;
    op.widthPt = widthPt;
    op.heightPt = LineHeightPoints(font_);
    op.color = foreColor_;
    Emit(op);
  }
  currentX_ += UnitsX(widthPt);
}

void PrintTarget::NextLine() {
  currentX_ = 0;
  currentY_ += UnitsY(LineHeightPoints(font_));
}

void PrintTarget::Print(std::string_view text, LineEnd end) {
  EnsurePage();
  bool first = true;
  ForEachLine(text, [&](std::string_view line) {
    // Moving down before every line but the first lets the text begin at CurrentX, and leaves the
    // position after the last line when `end` is Stay.
    if (!first) NextLine();
    first = false;
    PrintLine(line);
  });
  if (end == LineEnd::NewLine) NextLine();
}

void PrintTarget::PrintItems(std::initializer_list<PrintItem> items, LineEnd end) {
  PrintList(items.begin(), items.size(), end);
}

void PrintTarget::PrintItems(const std::vector<PrintItem>& items, LineEnd end) {
  PrintList(items.data(), items.size(), end);
}

void PrintTarget::PrintList(const PrintItem* items, size_t count, LineEnd end) {
  EnsurePage();
  constexpr double kEpsilon = 1e-9;
  for (const PrintItem& item : std::span(items, count)) {
    switch (item.kind) {
      case PrintItem::Kind::Text: Print(item.text, LineEnd::Stay); break;
      case PrintItem::Kind::Zone: {
        // With columns 100 wide a zone is 1400: from 1500 the position goes to 2800, and from
        // exactly 1400 also to 2800. The epsilon keeps a position that rounding left just short of
        // a boundary from advancing only to that boundary.
        const double zone = 14 * ColumnWidth();
        if (zone > 0) currentX_ = (std::floor(currentX_ / zone + kEpsilon) + 1) * zone;
        break;
      }
      case PrintItem::Kind::Tab: {
        // Tab(1) is x 0, and smaller numbers count as 1. With columns 100 wide, Tab(6) is 500:
        // from 620 it moves to the next line, from 500 it stays.
        const double column = (std::max(item.n, 1) - 1) * ColumnWidth();
        if (currentX_ > column + kEpsilon) NextLine();
        currentX_ = column;
        break;
      }
      case PrintItem::Kind::Spc: currentX_ += std::max(item.n, 0) * ColumnWidth(); break;
    }
  }
  if (end == LineEnd::NewLine) NextLine();
}

DrawOp PrintTarget::ShapeOp(OpKind kind, double x1, double y1, double x2, double y2, long color) const {
  DrawOp op;
  op.kind = kind;
  op.x = x1;
  op.y = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.xPt = PointsX(x1);
  op.yPt = PointsY(y1);
  op.x2Pt = PointsX(x2);
  op.y2Pt = PointsY(y2);
  op.color = color;
  op.drawWidth = drawWidth_;
  // The horizontal resolution sets the thickness for lines of any direction: 5 pixels at 600 dpi
  // are 0.6 points. The caller still sets `outlined` and `filled`.
  op.lineWidthPt = drawWidth_ * 72.0 / printer_.dpiX;
  op.drawStyle = drawStyle_;
  op.fillColor = fillColor_;
  return op;
}

void PrintTarget::Line(double x1, double y1, double x2, double y2, std::optional<long> color) {
  EnsurePage();
  DrawOp op = ShapeOp(OpKind::Line, x1, y1, x2, y2, color.value_or(foreColor_));
  op.outlined = true;
  Emit(op);
  currentX_ = x2;
  currentY_ = y2;
}

void PrintTarget::Box(double x1, double y1, double x2, double y2, std::optional<long> color) {
  EnsurePage();
  DrawOp op = ShapeOp(OpKind::Box, x1, y1, x2, y2, color.value_or(foreColor_));
  op.outlined = true;
  op.filled = fillStyle_ == vbFSSolid;
  Emit(op);
  currentX_ = x2;
  currentY_ = y2;
}

void PrintTarget::BoxFilled(double x1, double y1, double x2, double y2, std::optional<long> color) {
  EnsurePage();
  DrawOp op = ShapeOp(OpKind::Box, x1, y1, x2, y2, color.value_or(foreColor_));
  op.filled = true;
  // FillStyle and FillColor play no part here, and `outlined` stays false, so the box is one plain
  // area of the line colour.
  op.fillColor = op.color;
  Emit(op);
  currentX_ = x2;
  currentY_ = y2;
}

void PrintTarget::Circle(double x, double y, double r, std::optional<long> color) {
  EnsurePage();
  DrawOp op = ShapeOp(OpKind::Circle, x, y, x, y, color.value_or(foreColor_));
  op.r = r;
  // The radius is converted by the horizontal scale alone, so the shape stays round when the two
  // resolutions differ.
  op.rPt = LengthPointsX(r);
  op.outlined = true;
  op.filled = fillStyle_ == vbFSSolid;
  Emit(op);
  currentX_ = x;
  currentY_ = y;
}

void PrintTarget::DrawRotatedText(double deviceX, double deviceY, std::string_view text, const FontSpec& font,
                                  double angleDegrees) {
  EnsurePage();
  std::string line;
  for (char c : text) {
    // Breaks are dropped rather than starting lines: "a\r\nb" is drawn as "ab".
    if (c != '\r' && c != '\n') line += c;
  }
  if (line.empty()) return;
  DrawOp op;
  op.kind = OpKind::Text;
  // The device position does not depend on ScaleMode: 300 pixels at 600 dpi are 0.5 inch, which is
  // 720 in twips and, with a margin of 0.25 inch, 54 points from the sheet's edge.
  const double xIn = deviceX / printer_.dpiX, yIn = deviceY / printer_.dpiY;
  op.x = xIn * UnitsPerInchX();
  op.y = yIn * UnitsPerInchY();
  const Geometry g = GeometryFor(pageOrientation_);
  op.xPt = (g.offsetXIn + xIn) * 72.0;
  op.yPt = (g.offsetYIn + yIn) * 72.0;
  op.text = line;
  op.font = font;
  // The background follows SetBkMode here, while Print follows FontTransparent.
  op.transparent = bkMode_ == kBkTransparent;
  op.angle = angleDegrees;
  op.widthPt = TextWidthPoints(font, line);
  op.heightPt = LineHeightPoints(font);
  op.color = foreColor_;
  Emit(op);
}

}  // namespace platform::print
