#pragma once
// The printer's drawing surface: VB's Printer object (scale, position, font, lines, boxes,
// circles, Print with its line end, ";" and print zones, pages and documents). The target keeps
// the drawing state and turns every call into a device operation in points on the current page,
// which a backend (the recording target or the PDF target) receives.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print/fontmetrics.h"

namespace platform::print {

// ScaleMode values.
inline constexpr int vbTwips = 1;
inline constexpr int vbPixels = 3;
inline constexpr int vbMillimeters = 6;

// Orientation values.
inline constexpr int vbPRORPortrait = 1;
inline constexpr int vbPRORLandscape = 2;

// DrawStyle values.
inline constexpr int vbSolid = 0;
inline constexpr int vbDash = 1;
inline constexpr int vbDot = 2;
inline constexpr int vbDashDot = 3;
inline constexpr int vbDashDotDot = 4;
inline constexpr int vbInvisible = 5;
inline constexpr int vbInsideSolid = 6;

// FillStyle values (2 to 7, the hatch patterns, are accepted and drawn as transparent).
inline constexpr int vbFSSolid = 0;
inline constexpr int vbFSTransparent = 1;

// Background modes of the device context (SetBkMode).
inline constexpr int kBkTransparent = 1;
inline constexpr int kBkOpaque = 2;

// A colour as VB writes it: &H00BBGGRR.
constexpr long RGB(int r, int g, int b) {
  return static_cast<long>(r & 0xFF) | (static_cast<long>(g & 0xFF) << 8) | (static_cast<long>(b & 0xFF) << 16);
}

// The printer a target draws for, in portrait terms: the sheet, the unprintable margin at each
// side (the physical offsets; the printable area is the sheet less the margin on both sides) and
// the resolution.
struct VirtualPrinter {
  std::string deviceName = "PDF Printer";
  std::string driverName = "PDF";
  double pageWidthInches = 8.5;
  double pageHeightInches = 11.0;
  double offsetXInches = 0.25;
  double offsetYInches = 0.25;
  int dpiX = 600;
  int dpiY = 600;
};

// A sheet as a backend receives it: its orientation and its size in points.
struct PageInfo {
  int orientation = vbPRORPortrait;
  double widthPt = 0;
  double heightPt = 0;
};

enum class OpKind { Text, Line, Box, Circle };

// One drawing operation. Positions are given twice: in the caller's unit (the ScaleMode in force
// when it was drawn, relative to the printable area) and in points from the top left corner of
// the sheet, y downwards.
struct DrawOp {
  OpKind kind = OpKind::Text;
  int page = 0;  // index of the page in the recording target's Pages()

  int scaleMode = vbTwips;
  double x = 0, y = 0;    // text: top left of the text; line and box: first corner; circle: centre
  double x2 = 0, y2 = 0;  // line and box: second corner
  double r = 0;           // circle: radius (horizontal unit)
  double xPt = 0, yPt = 0, x2Pt = 0, y2Pt = 0, rPt = 0;

  // Text.
  std::string text;  // UTF-8, one line
  FontSpec font;
  bool transparent = true;  // false: a white background box is painted behind the text
  double angle = 0;         // degrees counter-clockwise about (x, y)
  double widthPt = 0;       // the text's width
  double heightPt = 0;      // the line's height

  // Text colour, or the colour of a line and of an outline.
  long color = 0;

  // Lines, outlines and fills.
  int drawWidth = 1;       // device pixels
  double lineWidthPt = 0;  // the same in points
  int drawStyle = vbSolid;
  bool outlined = false;  // box and circle: an outline in `color` (DrawStyle applies)
  bool filled = false;    // box and circle: filled with fillColor
  long fillColor = 0;
};

// Where Print leaves the position: on the next line (Print s) or after the text (Print s;).
enum class LineEnd { NewLine, Stay };

// One item of a Print list: a text, the comma (next print zone), Tab(n) or Spc(n).
struct PrintItem {
  enum class Kind { Text, Zone, Tab, Spc };
  Kind kind = Kind::Text;
  std::string text;
  int n = 0;
  PrintItem(std::string_view s) : text(s) {}
  PrintItem(const char* s) : text(s) {}
  PrintItem(const std::string& s) : text(s) {}
  PrintItem(Kind k, int count) : kind(k), n(count) {}
};
// The comma of a Print list: the next item starts at the next print zone (14 columns).
inline PrintItem Zone() { return PrintItem(PrintItem::Kind::Zone, 0); }
// Tab(n): to column n (from 1) of the line; past it, to column n of the next line.
inline PrintItem Tab(int n) { return PrintItem(PrintItem::Kind::Tab, n); }
// Spc(n): n columns further on.
inline PrintItem Spc(int n) { return PrintItem(PrintItem::Kind::Spc, n); }

class PrintTarget {
 public:
  explicit PrintTarget(VirtualPrinter printer = {});
  virtual ~PrintTarget() = default;
  PrintTarget(const PrintTarget&) = delete;
  PrintTarget& operator=(const PrintTarget&) = delete;

  const VirtualPrinter& Printer() const { return printer_; }

  // Scale. ScaleWidth/ScaleHeight: the printable area in the current unit for the orientation in
  // force; Width/Height: the sheet in twips. Changing the ScaleMode keeps the position on the page.
  int ScaleMode() const { return scaleMode_; }
  void SetScaleMode(int mode);
  double ScaleWidth() const;
  double ScaleHeight() const;
  double Width() const;
  double Height() const;

  // Position of the next text, line start or box, in the current unit.
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentX(double x) { currentX_ = x; }
  void SetCurrentY(double y) { currentY_ = y; }

  // Font.
  const FontSpec& Font() const { return font_; }
  const std::string& FontName() const { return font_.name; }
  void SetFontName(std::string name) { font_.name = std::move(name); }
  double FontSize() const { return font_.size; }
  void SetFontSize(double points);  // any positive size up to 2160; otherwise error 380
  bool FontBold() const { return font_.bold; }
  void SetFontBold(bool on) { font_.bold = on; }
  bool FontItalic() const { return font_.italic; }
  void SetFontItalic(bool on) { font_.italic = on; }
  bool FontUnderline() const { return font_.underline; }
  void SetFontUnderline(bool on) { font_.underline = on; }
  bool FontTransparent() const { return fontTransparent_; }
  void SetFontTransparent(bool on) { fontTransparent_ = on; }

  // Pen and fill.
  long ForeColor() const { return foreColor_; }
  void SetForeColor(long color) { foreColor_ = color; }
  int DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(int pixels);  // 1 or more
  int DrawStyle() const { return drawStyle_; }
  void SetDrawStyle(int style);  // 0 to 6
  int FillStyle() const { return fillStyle_; }
  void SetFillStyle(int style);  // 0 to 7
  long FillColor() const { return fillColor_; }
  void SetFillColor(long color) { fillColor_ = color; }

  // Measurement in the current unit and font; trailing blanks count. A text with line breaks
  // measures as its widest line and as all its lines.
  double TextWidth(std::string_view text) const;
  double TextHeight(std::string_view text) const;

  // Print s (LineEnd::NewLine): the text's top at CurrentY, then CurrentX = 0 and CurrentY one
  // text height lower. Print s; (LineEnd::Stay): CurrentX moves past the text. Print alone (an
  // empty text): an empty line. Line breaks in the text start new lines at x 0.
  void Print(std::string_view text = {}, LineEnd end = LineEnd::NewLine);
  // Print a list of items: Print a, b; Tab(6); c  ==  PrintItems({a, Zone(), b, Tab(6), c}).
  void PrintItems(std::initializer_list<PrintItem> items, LineEnd end = LineEnd::NewLine);
  void PrintItems(const std::vector<PrintItem>& items, LineEnd end = LineEnd::NewLine);

  // Line (x1, y1)-(x2, y2) in ForeColor (or the colour given).
  void Line(double x1, double y1, double x2, double y2, std::optional<long> color = std::nullopt);
  // Line (x1, y1)-(x2, y2), , B: an outline in ForeColor (or the colour given), filled with
  // FillColor while FillStyle is solid.
  void Box(double x1, double y1, double x2, double y2, std::optional<long> color = std::nullopt);
  // Line (x1, y1)-(x2, y2), , BF: a box filled with the line colour.
  void BoxFilled(double x1, double y1, double x2, double y2, std::optional<long> color = std::nullopt);
  // Circle (x, y), r: an outline in ForeColor (or the colour given), filled with FillColor while
  // FillStyle is solid. The position afterwards is the centre.
  void Circle(double x, double y, double r, std::optional<long> color = std::nullopt);

  // Text drawn straight onto the device context: the top left of the text at the device position
  // (pixels from the printable area's corner), turned counter-clockwise by the angle about it.
  // The position is not moved; the background is painted unless the background mode is
  // transparent.
  void DrawRotatedText(double deviceX, double deviceY, std::string_view text, const FontSpec& font,
                       double angleDegrees);

  // The page being drawn takes the orientation in force when it starts (its first drawing, or a
  // NewPage on an empty page). A new page and a new document start in portrait again.
  int Orientation() const { return orientation_; }
  void SetOrientation(int orientation);  // 1 or 2

  // Ends the current page (an untouched page is a blank sheet); the next drawing starts a new one.
  void NewPage();
  // Ends the document; a page that NewPage has just ended leaves no blank sheet behind, and a
  // document without pages produces nothing.
  void EndDoc();
  // Discards the current document.
  void KillDoc();
  // True while a document has been started and not ended.
  bool DocumentStarted() const { return docOpen_; }
  // Pages started in the current document.
  int PageCount() const { return pagesInDoc_; }

  // Device context.
  std::uint64_t hDC() const { return hdc_; }
  int BkMode() const { return bkMode_; }
  void SetBkMode(int mode);  // kBkTransparent or kBkOpaque
  const std::string& DeviceName() const { return printer_.deviceName; }
  const std::string& DriverName() const { return printer_.driverName; }
  double TwipsPerPixelX() const { return 1440.0 / printer_.dpiX; }
  double TwipsPerPixelY() const { return 1440.0 / printer_.dpiY; }
  // PHYSICALOFFSETX/Y in device pixels for the orientation in force.
  int PhysicalOffsetX() const;
  int PhysicalOffsetY() const;

 protected:
  // The backend's side.
  virtual void OnBeginPage(const PageInfo& page) = 0;
  virtual void OnDraw(const DrawOp& op) = 0;
  virtual void OnEndPage() = 0;
  virtual void OnEndDoc() = 0;
  virtual void OnKillDoc() = 0;

  // Forgets the document in progress without telling the backend (a cleared preview).
  void ResetDocument();

 private:
  struct Geometry {
    double pageWidthIn, pageHeightIn, offsetXIn, offsetYIn;
  };
  Geometry GeometryFor(int orientation) const;
  double UnitsPerInchX() const;
  double UnitsPerInchY() const;
  double PointsX(double x) const;  // a horizontal position on the current page in points
  double PointsY(double y) const;
  double LengthPointsX(double v) const { return v / UnitsPerInchX() * 72.0; }
  double LengthPointsY(double v) const { return v / UnitsPerInchY() * 72.0; }
  double UnitsX(double points) const { return points / 72.0 * UnitsPerInchX(); }
  double UnitsY(double points) const { return points / 72.0 * UnitsPerInchY(); }

  void EnsurePage();
  void PrintLine(std::string_view line);
  void PrintList(const PrintItem* items, size_t count, LineEnd end);
  void NextLine();
  double ColumnWidth() const;
  DrawOp ShapeOp(OpKind kind, double x1, double y1, double x2, double y2, long color) const;
  void Emit(DrawOp& op);

  VirtualPrinter printer_;
  int scaleMode_ = vbTwips;
  double currentX_ = 0, currentY_ = 0;
  FontSpec font_;
  bool fontTransparent_ = true;
  long foreColor_ = 0;
  int drawWidth_ = 1;
  int drawStyle_ = vbSolid;
  int fillStyle_ = vbFSTransparent;
  long fillColor_ = 0;
  int orientation_ = vbPRORPortrait;
  int bkMode_ = kBkOpaque;
  std::uint64_t hdc_ = 0;

  bool docOpen_ = false;
  bool pageOpen_ = false;
  int pageOrientation_ = vbPRORPortrait;
  int pagesInDoc_ = 0;
};

}  // namespace platform::print
