/*
 * Checks the recording print target by drawing on it and then reading back the operations it
 * stored. Calls set scale, font and position, draw, and turn pages, while the assertions look at
 * the recorded ops, the page list and the current position. Expected values are worked out
 * independently from inches, 72 points per inch, 25.4 mm per inch and the shared text-measuring
 * functions. Most tests use a fixture preset to millimetres and Arial 10, and the table-driven
 * ones reuse one target, so they clear it before each case.
 */
#include "platform/print/printtarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/basic/errors.h"
#include "platform/print/recordingtarget.h"

namespace platform::print {
namespace {

// Absolute tolerance for values that went through unit conversion, where rounding makes exact
// equality too strict. Values that should be stored or returned unchanged are mostly compared with
// EXPECT_DOUBLE_EQ instead.
constexpr double kTol = 1e-9;

// GoogleTest builds a new fixture for each test, so settings and recorded pages never carry over
// from one test to the next. Within a test the target keeps its state, and later assertions often
// depend on earlier calls.
class RecordingTargetTest : public ::testing::Test {
 protected:
  RecordingTargetTest() {
    t.SetScaleMode(vbMillimeters);
    t.SetFontName("Arial");
    t.SetFontSize(10);
  }
  // Must name the same font and size as the constructor sets on the target. Expected widths are
  // computed from this spec, so changing only one of the two breaks the measuring and print-zone
  // tests.
  FontSpec Arial10() const {
    FontSpec f;
    f.name = "Arial";
    f.size = 10;
    return f;
  }
  // Converts points to millimetres, the fixture's scale: 72 points give 25.4.
  double Mm(double points) const { return points / 72 * 25.4; }
  // The print-zone column in millimetres for Arial 10.
  double Column() const { return Mm(AverageCharWidthPoints(Arial10())); }

  RecordingTarget t;  // US Letter, 0.25 in offsets, 600 dpi
};

TEST(PrintTargetScale, PrintableAreaAndSheetInEachUnitAndOrientation) {
  struct Case {
    int mode, orientation;
    double scaleWidth, scaleHeight, width, height;
  };
  // Letter is 12240 x 15840 twips. Taking 0.25 in (360 twips) from both sides leaves 11520 x
  // 15120, which is 8 x 10.5 in, or 203.2 x 266.7 mm, or 4800 x 6300 pixels at 600 dpi. Landscape
  // swaps the two numbers of each pair.
  const Case cases[] = {
      {vbTwips, vbPRORPortrait, 11520, 15120, 12240, 15840},
      {vbMillimeters, vbPRORPortrait, 203.2, 266.7, 12240, 15840},
      {vbPixels, vbPRORPortrait, 4800, 6300, 12240, 15840},
      {vbTwips, vbPRORLandscape, 15120, 11520, 15840, 12240},
      {vbMillimeters, vbPRORLandscape, 266.7, 203.2, 15840, 12240},
  };
  for (const Case& c : cases) {
    RecordingTarget t;
    t.SetOrientation(c.orientation);
    t.SetScaleMode(c.mode);
    EXPECT_NEAR(t.ScaleWidth(), c.scaleWidth, kTol) << c.mode << "/" << c.orientation;
    EXPECT_NEAR(t.ScaleHeight(), c.scaleHeight, kTol) << c.mode << "/" << c.orientation;
    // The sheet size stays in twips whatever the scale mode, unlike ScaleWidth and ScaleHeight,
    // which follow it.
    EXPECT_DOUBLE_EQ(t.Width(), c.width);
    EXPECT_DOUBLE_EQ(t.Height(), c.height);
  }
}

TEST(PrintTargetScale, DeviceFacts) {
  VirtualPrinter p;
  p.offsetXInches = 0.25;
  p.offsetYInches = 0.5;
  // Different resolutions per axis show which dpi each result uses. Upright, both offsets come to
  // 150 pixels: 0.25 x 600 and 0.5 x 300. A pixel is 1440 / 600 = 2.4 twips wide and 1440 / 300 =
  // 4.8 twips high.
  p.dpiX = 600;
  p.dpiY = 300;
  p.deviceName = "Office PDF";
  RecordingTarget t(p);
  EXPECT_EQ(t.PhysicalOffsetX(), 150);
  EXPECT_EQ(t.PhysicalOffsetY(), 150);
  EXPECT_DOUBLE_EQ(t.TwipsPerPixelX(), 2.4);
  EXPECT_DOUBLE_EQ(t.TwipsPerPixelY(), 4.8);
  EXPECT_EQ(t.DeviceName(), "Office PDF");
  t.SetOrientation(vbPRORLandscape);  // the margins turn with the sheet
  // The margins swap but the resolutions stay with their axes: 0.5 in x 600 = 300 across and 0.25
  // in x 300 = 75 down.
  EXPECT_EQ(t.PhysicalOffsetX(), 300);
  EXPECT_EQ(t.PhysicalOffsetY(), 75);
  // Two targets alive at the same time must not share a device handle.
  EXPECT_NE(RecordingTarget().hDC(), t.hDC());
}

TEST(PrintTargetScale, AnUnusablePrinterDescriptionIsRefused) {
  VirtualPrinter noDpi;
  noDpi.dpiX = 0;
  VirtualPrinter marginsTooWide;
  // Two margins of 4.25 in use up the whole 8.5 in width, leaving a printable width of exactly
  // zero, so this tests the boundary itself.
  marginsTooWide.offsetXInches = 4.25;
  for (const VirtualPrinter& p : {noDpi, marginsTooWide}) {
    EXPECT_THROW(RecordingTarget{p}, RuntimeError);
  }
}

TEST_F(RecordingTargetTest, MeasurementInMillimetresAndTwipsAgreesWithPoints) {
  // The trailing blanks are deliberate: they must count towards the width just as they do in the
  // points measurement.
  const std::string text = "Gross sales  ";
  const double points = TextWidthPoints(Arial10(), text);
  const double height = LineHeightPoints(Arial10());
  EXPECT_NEAR(t.TextWidth(text), points / 72 * 25.4, kTol);
  EXPECT_NEAR(t.TextHeight(text), height / 72 * 25.4, kTol);
  t.SetScaleMode(vbTwips);
  EXPECT_NEAR(t.TextWidth(text), points * 20, kTol);
  EXPECT_NEAR(t.TextHeight(text), height * 20, kTol);
  t.SetScaleMode(vbPixels);
  EXPECT_NEAR(t.TextWidth(text), points / 72 * 600, kTol);
  // Several lines: the widest line, and every line's height.
  EXPECT_NEAR(t.TextWidth("ab\r\nGross sales  \r\nc"), points / 72 * 600, kTol);
  // CR LF counts as one break, as does a lone LF, so this is three lines and not four.
  EXPECT_NEAR(t.TextHeight("a\r\nb\nc"), 3 * height / 72 * 600, kTol);
  // Measurement follows the size applied, fractions included.
  t.SetFontSize(0.62 * 16 * 0.958);
  // The product is about 9.503 points, so a target that rounded the size to a whole point would
  // fail here. The scale is still pixels at this point.
  EXPECT_NEAR(t.TextWidth(text), TextWidthPoints({"Arial", 0.62 * 16 * 0.958}, text) / 72 * 600, kTol);
}

TEST_F(RecordingTargetTest, ChangingTheScaleModeKeepsThePositionOnThePage) {
  t.SetCurrentX(25.4);
  t.SetCurrentY(12.7);
  // The position is converted, not kept as a bare number: 25.4 mm is one inch, hence 1440 twips,
  // and 12.7 mm is 720.
  t.SetScaleMode(vbTwips);
  EXPECT_NEAR(t.CurrentX(), 1440, kTol);
  EXPECT_NEAR(t.CurrentY(), 720, kTol);
  t.SetScaleMode(vbMillimeters);
  EXPECT_NEAR(t.CurrentX(), 25.4, kTol);
}

TEST_F(RecordingTargetTest, InvalidPropertyValuesRaise380) {
  const std::vector<std::pair<const char*, std::function<void()>>> setters = {
      {"ScaleMode 0", [&] { t.SetScaleMode(0); }},     {"ScaleMode 8", [&] { t.SetScaleMode(8); }},
      {"Orientation 3", [&] { t.SetOrientation(3); }}, {"FontSize 0", [&] { t.SetFontSize(0); }},
      {"FontSize -1", [&] { t.SetFontSize(-1); }},     {"FontSize 3000", [&] { t.SetFontSize(3000); }},
      {"DrawWidth 0", [&] { t.SetDrawWidth(0); }},     {"DrawStyle 7", [&] { t.SetDrawStyle(7); }},
      {"FillStyle 8", [&] { t.SetFillStyle(8); }},
  };
  for (const auto& [what, set] : setters) {
    // A try block is used rather than EXPECT_THROW because the error number must be checked as
    // well as the type.
    try {
      set();
      ADD_FAILURE() << what << " was accepted";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number, 380) << what;
    }
  }
  // A refused value must leave the earlier setting in place, so the fixture's scale and size still
  // hold after all the failed calls.
  EXPECT_EQ(t.ScaleMode(), vbMillimeters);
  EXPECT_EQ(t.FontSize(), 10);
}

TEST_F(RecordingTargetTest, PrintWithLineEndPlacesTheTopAtCurrentYAndMovesToTheNextLine) {
  t.SetCurrentX(20);
  t.SetCurrentY(30);
  t.SetFontBold(true);
  t.SetFontSize(9.3);
  // Measured after bold and size are set, because the line advance checked at the end depends on
  // the font in force when printing.
  const double height = t.TextHeight("Form 1");
  t.Print("Form 1");
  const DrawOp* op = t.FindText("Form 1");
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->scaleMode, vbMillimeters);
  EXPECT_DOUBLE_EQ(op->x, 20);
  EXPECT_DOUBLE_EQ(op->y, 30);
  // Page coordinates count from the sheet's corner, while x and y count from the printable corner.
  // The 0.25 in offset is 18 points and 20 mm is about 56.69, giving about 74.69.
  EXPECT_NEAR(op->xPt, 18 + 20 / 25.4 * 72, kTol);  // 0.25 in offset + 20 mm
  EXPECT_NEAR(op->yPt, 18 + 30 / 25.4 * 72, kTol);
  EXPECT_TRUE(op->font.bold);
  EXPECT_EQ(op->font.name, "Arial");
  EXPECT_DOUBLE_EQ(op->font.size, 9.3);
  EXPECT_TRUE(op->transparent);
  EXPECT_NEAR(op->widthPt, TextWidthPoints(op->font, "Form 1"), kTol);
  EXPECT_DOUBLE_EQ(t.CurrentX(), 0);
  EXPECT_NEAR(t.CurrentY(), 30 + height, kTol);
}

TEST_F(RecordingTargetTest, PrintStayingOnTheLineContinuesAfterTheText) {
  t.SetCurrentX(10);
  t.SetCurrentY(5);
  t.Print("Date: ", LineEnd::Stay);
  EXPECT_NEAR(t.CurrentX(), 10 + t.TextWidth("Date: "), kTol);
  EXPECT_DOUBLE_EQ(t.CurrentY(), 5);
  t.SetFontUnderline(true);
  t.Print("01/31/2024");
  const DrawOp* second = t.FindText("01/31/2024");
  ASSERT_NE(second, nullptr);
  // The width is measured again with underline on, so this also relies on underlining not changing
  // how wide a text is.
  EXPECT_NEAR(second->x, 10 + t.TextWidth("Date: "), kTol);
  EXPECT_DOUBLE_EQ(second->y, 5);
  EXPECT_TRUE(second->font.underline);
  // Each op keeps the font it was printed with, so switching underline on later must not alter the
  // earlier text.
  EXPECT_FALSE(t.FindText("Date: ")->font.underline);
}

TEST_F(RecordingTargetTest, EmptyPrintAndLineBreaks) {
  t.SetCurrentX(50);
  t.SetCurrentY(10);
  const double line = t.TextHeight("M");
  // Printing nothing still ends the line, and it starts the page even though no text op is
  // recorded.
  t.Print();
  EXPECT_DOUBLE_EQ(t.CurrentX(), 0);
  EXPECT_NEAR(t.CurrentY(), 10 + line, kTol);
  EXPECT_TRUE(t.TextOps().empty());
  ASSERT_EQ(t.Pages().size(), 1u);  // Print alone starts the page

  t.SetCurrentX(50);
  // Only the first line starts at the current X; those after a break start at 0. The empty Print
  // already moved down one line, so the three lines sit at 10 plus 1, 2 and 3 line heights, and
  // the position ends at 10 plus 4.
  t.Print("first\r\nsecond\nthird");
  ASSERT_EQ(t.TextOps().size(), 3u);
  EXPECT_DOUBLE_EQ(t.FindText("first")->x, 50);
  EXPECT_DOUBLE_EQ(t.FindText("second")->x, 0);
  EXPECT_NEAR(t.FindText("second")->y, 10 + 2 * line, kTol);
  EXPECT_NEAR(t.FindText("third")->y, 10 + 3 * line, kTol);
  EXPECT_NEAR(t.CurrentY(), 10 + 4 * line, kTol);

  // Runs of blanks are kept as printed.
  t.Print("A    B");
  EXPECT_NE(t.FindText("A    B"), nullptr);
}

TEST_F(RecordingTargetTest, PrintZonesTabAndSpc) {
  const double col = Column();
  // A print zone is 14 average-width columns, and columns count from 1, so Tab(n) lands at (n - 1)
  // * col.
  const double zone = 14 * col;
  const std::string longText(20, 'W');  // wider than one zone
  struct Case {
    const char* what;
    std::vector<PrintItem> items;
    std::string lastText;
    double lastX;  // where the last text starts
    int lastLine;  // its line below the first
  };
  // A comma moves to the start of the next zone after the current position: text reaching 1.5
  // zones gives floor(1.5) + 1 = 2, so the next item starts at 2 * zone. A Tab to a column already
  // passed drops to the same column one line down, and Spc counts its columns from the end of the
  // text, not from a column boundary.
  const Case cases[] = {
      {"comma to zone 2", {"a", Zone(), "b"}, "b", zone, 0},
      {"leading comma skips zone 1", {Zone(), "b"}, "b", zone, 0},
      {"two commas", {"a", Zone(), Zone(), "c"}, "c", 2 * zone, 0},
      {"long item to the next free zone",
       {longText, Zone(), "b"},
       "b",
       (std::floor(Mm(TextWidthPoints(Arial10(), longText)) / zone) + 1) * zone,
       0},
      {"Tab to column 10", {"ab", Tab(10), "c"}, "c", 9 * col, 0},
      {"Tab back to column 3 goes to the next line", {longText, Tab(3), "c"}, "c", 2 * col, 1},
      {"Tab(0) is column 1", {Tab(0), "c"}, "c", 0, 0},
      {"Spc after a text", {"ab", Spc(3), "c"}, "c", Mm(TextWidthPoints(Arial10(), "ab")) + 3 * col, 0},
  };
  const double line = t.TextHeight("M");
  for (const Case& c : cases) {
    // Clear drops the recorded output but keeps the font and scale, which the expected positions
    // depend on.
    t.Clear();
    t.SetCurrentY(40);
    t.PrintItems(c.items);
    const DrawOp* op = t.FindText(c.lastText);
    ASSERT_NE(op, nullptr) << c.what;
    EXPECT_NEAR(op->x, c.lastX, 1e-6) << c.what;
    EXPECT_NEAR(op->y, 40 + c.lastLine * line, 1e-6) << c.what;
    EXPECT_DOUBLE_EQ(t.CurrentX(), 0) << c.what;
    EXPECT_NEAR(t.CurrentY(), 40 + (c.lastLine + 1) * line, 1e-6) << c.what;
  }
  // A trailing comma with ";" leaves the position at the next zone.
  t.Clear();
  t.PrintItems({"a", Zone()}, LineEnd::Stay);
  EXPECT_NEAR(t.CurrentX(), zone, 1e-6);
}

TEST_F(RecordingTargetTest, LinesBoxesAndCirclesLeaveThePositionAtTheLastPoint) {
  t.SetDrawWidth(4);
  t.SetForeColor(RGB(0, 0, 0));
  t.SetFillColor(RGB(220, 220, 220));
  struct Case {
    const char* what;
    int fillStyle;
    std::function<void()> draw;
    OpKind kind;
    double endX, endY;
    bool outlined, filled;
    long fillColor;
  };
  // The end position is the second point as given, even when it lies up and left of the first, as
  // in the transparent box; a circle leaves it at the centre. BoxFilled ignores both the fill
  // style and the fill colour, painting in the colour passed to it and drawing no outline.
  const Case cases[] = {
      {"line", vbFSSolid, [&] { t.Line(10, 20, 110, 20); }, OpKind::Line, 110, 20, true, false, 0},
      {"box, solid fill", vbFSSolid, [&] { t.Box(10, 20, 40, 30); }, OpKind::Box, 40, 30, true, true,
       RGB(220, 220, 220)},
      {"box, transparent fill", vbFSTransparent, [&] { t.Box(40, 30, 10, 20); }, OpKind::Box, 10, 20, true, false, 0},
      {"BF box in the line colour", vbFSTransparent, [&] { t.BoxFilled(5, 6, 7, 8, RGB(0, 0, 255)); }, OpKind::Box, 7,
       8, false, true, RGB(0, 0, 255)},
      {"circle, solid fill", vbFSSolid, [&] { t.Circle(50, 60, 0.45); }, OpKind::Circle, 50, 60, true, true,
       RGB(220, 220, 220)},
      {"circle, transparent fill", vbFSTransparent, [&] { t.Circle(50, 60, 0.45); }, OpKind::Circle, 50, 60, true,
       false, 0},
  };
  for (const Case& c : cases) {
    t.Clear();
    // Set for each case because the fill style outlasts Clear, as do the draw width and fill
    // colour set before the loop.
    t.SetFillStyle(c.fillStyle);
    c.draw();
    ASSERT_EQ(t.Pages().size(), 1u) << c.what;
    ASSERT_EQ(t.Pages()[0].ops.size(), 1u) << c.what;
    const DrawOp& op = t.Pages()[0].ops[0];
    EXPECT_EQ(op.kind, c.kind) << c.what;
    EXPECT_DOUBLE_EQ(t.CurrentX(), c.endX) << c.what;
    EXPECT_DOUBLE_EQ(t.CurrentY(), c.endY) << c.what;
    EXPECT_EQ(op.outlined, c.outlined) << c.what;
    EXPECT_EQ(op.filled, c.filled) << c.what;
    // Unfilled rows hold 0 only to complete the row, so their colour is not compared.
    if (c.filled) {
      EXPECT_EQ(op.fillColor, c.fillColor) << c.what;
    }
    EXPECT_EQ(op.drawWidth, 4) << c.what;
    // Draw width is in device pixels: 4 pixels at 600 dpi are 4 * 72 / 600 = 0.48 points.
    EXPECT_NEAR(op.lineWidthPt, 4 * 72.0 / 600, kTol) << c.what;
  }
  // Geometry in points: the circle's radius, and the corners of the last box.
  t.Clear();
  t.Circle(50, 60, 2.54);
  const DrawOp& circle = t.Pages()[0].ops[0];
  EXPECT_NEAR(circle.xPt, 18 + 50 / 25.4 * 72, kTol);
  EXPECT_NEAR(circle.yPt, 18 + 60 / 25.4 * 72, kTol);
  // 2.54 mm is a tenth of an inch, hence 7.2 points.
  EXPECT_NEAR(circle.rPt, 7.2, kTol);
  EXPECT_DOUBLE_EQ(circle.r, 2.54);
}

TEST_F(RecordingTargetTest, DrawStyleAndTextColoursAreRecorded) {
  t.SetDrawStyle(vbDash);
  t.SetForeColor(RGB(255, 0, 0));
  t.Line(0, 0, 10, 0);
  t.SetFontTransparent(false);
  t.Print("VOID");
  const DrawOp& line = t.Pages()[0].ops[0];
  EXPECT_EQ(line.drawStyle, vbDash);
  // RGB keeps red in the lowest byte, so pure red is 0xFF and not 0xFF0000.
  EXPECT_EQ(line.color, 0xFF);
  const DrawOp* stamp = t.FindText("VOID");
  ASSERT_NE(stamp, nullptr);
  EXPECT_FALSE(stamp->transparent);
  EXPECT_EQ(stamp->color, 0xFF);
}

TEST_F(RecordingTargetTest, RotatedTextAtADevicePosition) {
  FontSpec font = Arial10();
  // The target's own font is not bold, so a bold op proves that the font passed in was used.
  font.bold = true;
  t.SetCurrentX(3);
  t.SetCurrentY(4);
  t.SetBkMode(kBkTransparent);
  // The position is in device pixels from the printable corner, whatever the scale mode: 600 and
  // 1200 pixels at 600 dpi are 1 and 2 inches. The op's x and y still come back in the current
  // scale, as 25.4 and 50.8 mm.
  t.DrawRotatedText(600, 1200, "Department ID", font, 90);
  const DrawOp* op = t.FindText("Department ID");
  ASSERT_NE(op, nullptr);
  EXPECT_DOUBLE_EQ(op->angle, 90);
  EXPECT_NEAR(op->xPt, 18 + 72, kTol);   // one inch right of the printable corner
  EXPECT_NEAR(op->yPt, 18 + 144, kTol);  // two inches down
  EXPECT_NEAR(op->x, 25.4, kTol);
  EXPECT_NEAR(op->y, 50.8, kTol);
  EXPECT_TRUE(op->font.bold);
  EXPECT_TRUE(op->transparent);
  EXPECT_DOUBLE_EQ(t.CurrentX(), 3);  // drawn on the device: the position stays
  EXPECT_DOUBLE_EQ(t.CurrentY(), 4);
}

TEST_F(RecordingTargetTest, OrientationBelongsToThePageBeingDrawn) {
  t.Print("page 1");
  t.NewPage();
  t.SetOrientation(vbPRORLandscape);  // a landscape page printer, before it draws
  EXPECT_NEAR(t.ScaleWidth(), 266.7, kTol);
  // The first drawing starts the page and fixes its orientation; until then SetOrientation can
  // still turn it.
  t.Box(10, 10, 20, 20);
  t.SetOrientation(vbPRORPortrait);  // changed while drawing: the page stays landscape
  t.Print("page 2");
  // Asking for landscape again just before NewPage shows that the portrait found afterwards is a
  // real reset, not the last value set.
  t.SetOrientation(vbPRORLandscape);
  t.NewPage();
  EXPECT_EQ(t.Orientation(), vbPRORPortrait);  // the next page starts in portrait again
  t.Print("page 3");
  t.EndDoc();

  ASSERT_EQ(t.Pages().size(), 3u);
  const int expected[] = {vbPRORPortrait, vbPRORLandscape, vbPRORPortrait};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t.Pages()[i].info.orientation, expected[i]) << i;
  // A landscape Letter sheet is 11 x 8.5 in, so 792 x 612 points.
  EXPECT_DOUBLE_EQ(t.Pages()[1].info.widthPt, 792);
  EXPECT_DOUBLE_EQ(t.Pages()[1].info.heightPt, 612);
  // Page indexes in ops start at 0, so the second page is 1.
  EXPECT_EQ(t.FindText("page 2")->page, 1);
  EXPECT_EQ(t.FindText("page 3")->page, 2);
}

TEST(RecordingTargetPages, LandscapePagesUseTheTurnedMargins) {
  VirtualPrinter p;
  p.offsetXInches = 0.25;
  p.offsetYInches = 0.5;
  RecordingTarget t(p);
  t.SetScaleMode(vbTwips);
  t.SetOrientation(vbPRORLandscape);
  t.Line(0, 0, 1440, 0);
  const DrawOp& op = t.Pages()[0].ops[0];
  // Turned, the 0.5 in margin lies on the left (36 points) and the 0.25 in margin on top (18). The
  // line is 1440 twips, or 72 points, long and so ends at 108.
  EXPECT_NEAR(op.xPt, 36, kTol);
  EXPECT_NEAR(op.yPt, 18, kTol);
  EXPECT_NEAR(op.x2Pt, 108, kTol);
}

TEST_F(RecordingTargetTest, PagesAndDocuments) {
  struct Case {
    const char* what;
    std::function<void()> job;
    size_t pages;
    int ended;
  };
  // NewPage finishes the current sheet, blank or not, but the sheet after it exists only once
  // something is drawn or NewPage is called again. So Print, NewPage, EndDoc gives one page, and a
  // second NewPage before the next Print adds a blank one. EndDoc with nothing started counts no
  // document.
  const Case cases[] = {
      {"nothing drawn", [&] { t.EndDoc(); }, 0, 0},
      {"EndDoc after NewPage adds no blank sheet",
       [&] {
         t.Print("a");
         t.NewPage();
         t.EndDoc();
       },
       1, 1},
      {"two NewPage calls leave a blank sheet",
       [&] {
         t.Print("a");
         t.NewPage();
         t.NewPage();
         t.Print("b");
         t.EndDoc();
       },
       3, 1},
      {"NewPage on an empty document gives a blank sheet",
       [&] {
         t.NewPage();
         t.EndDoc();
       },
       1, 1},
      {"two documents",
       [&] {
         t.Print("a");
         t.EndDoc();
         t.Print("b");
         t.EndDoc();
       },
       2, 2},
  };
  for (const Case& c : cases) {
    t.Clear();
    // Comparing the difference keeps each case independent of documents ended by earlier ones.
    const int endedBefore = t.EndedDocuments();
    c.job();
    EXPECT_EQ(t.Pages().size(), c.pages) << c.what;
    EXPECT_EQ(t.EndedDocuments() - endedBefore, c.ended) << c.what;
    EXPECT_FALSE(t.DocumentStarted()) << c.what;
  }
}

TEST_F(RecordingTargetTest, NewPageResetsThePosition) {
  t.SetCurrentX(10);
  t.SetCurrentY(20);
  t.Print("x");
  t.NewPage();
  EXPECT_DOUBLE_EQ(t.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(t.CurrentY(), 0);
  // The new page is not counted until something is drawn on it, so the count stays 1 here and
  // becomes 2 after the next Print.
  EXPECT_EQ(t.PageCount(), 1);
  t.Print("y");
  EXPECT_EQ(t.PageCount(), 2);
  EXPECT_EQ(t.FindText("y")->page, 1);
}

TEST_F(RecordingTargetTest, KillDocDiscardsOnlyTheCurrentDocument) {
  t.Print("kept");
  t.EndDoc();
  t.Print("discarded 1");
  // Puts a finished page in the current document, so the test shows that KillDoc removes completed
  // pages too and not just the one being drawn.
  t.NewPage();
  t.Print("discarded 2");
  t.KillDoc();
  EXPECT_EQ(t.KilledDocuments(), 1);
  ASSERT_EQ(t.Pages().size(), 1u);
  EXPECT_NE(t.FindText("kept"), nullptr);
  EXPECT_EQ(t.FindTextContaining("discarded"), nullptr);
  EXPECT_FALSE(t.DocumentStarted());
  // The target stays usable after a kill: the next Print opens a new document behind the one that
  // was kept.
  t.Print("next");
  t.EndDoc();
  EXPECT_EQ(t.Pages().size(), 2u);
  EXPECT_EQ(t.Pages()[1].document, 2);
}

TEST_F(RecordingTargetTest, FindingTexts) {
  t.Print("Total");
  t.Print("Total tax");
  t.NewPage();
  t.Print("Total");
  // Matches the whole text, so "Total tax" is left out, and results come in drawing order across
  // pages.
  EXPECT_EQ(t.FindAllText("Total").size(), 2u);
  EXPECT_EQ(t.FindAllText("Total")[1]->page, 1);
  EXPECT_EQ(t.FindTextContaining("tax")->text, "Total tax");
  EXPECT_EQ(t.FindText("Missing"), nullptr);
  EXPECT_EQ(t.OpsOfKind(OpKind::Line).size(), 0u);
}

}  // namespace
}  // namespace platform::print
