/*
 * Pins down the helpers that place text, lines and boxes on a page measured in millimetres, and
 * those that start pages, abort jobs and report errors. Design coordinates are multiplied by the
 * page's factors; the tests work out the expected place from font metrics and compare it with what
 * a recording target took down. The placing routines subtract a text's measured width or height
 * before they apply the factor, and the expected formulas keep that order. Fitting routines lower
 * the font size until the text fits or a floor is reached, and the size they leave behind is
 * checked as well.
 */
#include "printing/page_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/basic/clock.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/scripted_dialogs.h"
#include "printer_test_support.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

// For results that the test and the code derive from the same numbers, where only rounding can
// differ.
constexpr double kFactorTol = 1e-9;

// Independent measurement in millimetres, from the shared font metrics.
struct GridForm : ui::Form {
  // The whole grid, columns 1 to 9 and rows 1 to 10, is set up for text. Cells are addressed
  // column first, so (3, 4) is column 3, row 4.
  explicit GridForm(ui::Application& app) : Form(app, "frmGrid") {
    grd.SetMaxCols(9);
    grd.SetMaxRows(10);
    grd.SetTextCells(1, 1, 9, 10);
  }
  ui::Grid grd{*this, "grd"};
  ui::MaskEdBox mskAmount{*this, "mskAmount"};
  ui::TextBox txtAmount{*this, "txtAmount"};
};

class PageDrawingTest : public ::testing::Test {
 protected:
  // Tests start in millimetres with Arial 10. The expected widths and heights are measured with
  // the same font, so a change here has to be made there too.
  PageDrawingTest() {
    t.SetScaleMode(pp::vbMillimeters);
    t.SetFontName("Arial");
    t.SetFontSize(10);
  }
  void TearDown() override { EXPECT_TRUE(dialogs.Unexpected().empty()); }

  // Returns the one text drawn since the last clear. A wrong count is reported without stopping
  // the test, and with no text at all at() throws instead of reading past the end. The reference
  // leads into the target and must not be used after t.Clear().
  const pp::DrawOp& OnlyText() const {
    const auto ops = t.TextOps();
    EXPECT_EQ(ops.size(), 1u);
    return *ops.at(0);
  }

  ui::ScriptedDialogs dialogs;
  platform::ManualClock clock;
  ui::Application app{&dialogs, &clock};
  GridForm form{app};
  pp::RecordingTarget t;  // US Letter, 0.25 in offsets: 203.2 x 266.7 mm printable
};

// ---- factors, ladder, page start

TEST(PageFactorsTest, FactorsFitTheFrameAndNeverEnlarge) {
  // Each axis is page size over frame size, capped at 1 on its own, and the font takes the smaller
  // of the two. A page of 212 x 136.5 in the 212 x 273 portrait frame gives x = 1, y = 0.5 and
  // font = 0.5; a page of 250 x 300 stays at 1.
  struct Case {
    double w, h;
    DesignFrame frame;
    double x, y;
  };
  const Case cases[] = {
      {212, 273, kPortraitFrame, 1, 1},
      {250, 300, kPortraitFrame, 1, 1},
      {203.2, 266.7, kPortraitFrame, 203.2 / 212, 266.7 / 273},
      {212, 136.5, kPortraitFrame, 1, 0.5},
      {266.7, 203.2, kLandscapeFrame, 266.7 / 276, 203.2 / 212},
      {203.2, 266.7, kWorksheetFrame, 1, 1},
      {100, 263, kWorksheetFrame, 0.5, 1},
  };
  for (const Case& c : cases) {
    const PageFactors f = ComputeFactors(c.w, c.h, c.frame);
    EXPECT_NEAR(f.x, c.x, kFactorTol) << c.w << "x" << c.h;
    EXPECT_NEAR(f.y, c.y, kFactorTol) << c.w << "x" << c.h;
    EXPECT_NEAR(f.font, std::min(c.x, c.y), kFactorTol) << c.w << "x" << c.h;
  }
}

TEST(SizeLadderTest, EveryFormPageHasTheBaseSteps) {
  // The base sizes are 0.62 points per nominal step, so 16 stands for 9.92 points, and 9.92 x 0.9
  // = 8.928 after the page's factor.
  const std::vector<std::pair<int, double>> steps = {
      {8, 4.96},  {9, 5.58},   {10, 6.2},   {11, 6.82},  {12, 7.44}, {13, 8.06},  {14, 8.68},  {15, 9.3},
      {16, 9.92}, {17, 10.54}, {18, 11.16}, {19, 11.78}, {20, 12.4}, {32, 19.84}, {36, 22.32}, {40, 24.8}};
  const double factor = 0.9;
  const SizeLadder ladder(factor, {}, false);
  EXPECT_EQ(ladder.Nominals().size(), steps.size());
  for (const auto& [nominal, points] : steps) EXPECT_NEAR(ladder.At(nominal), points * factor, kFactorTol) << nominal;
  // Nine() is true 9 points times the factor, 8.1 here, and not the ladder's step 9, which is 5.58
  // x 0.9 = 5.022.
  EXPECT_NEAR(ladder.Nine(), 9 * factor, kFactorTol);
  // A step the page doesn't have throws instead of falling back to a neighbour, so a page that
  // draws with a size missing from its ladder fails at once.
  EXPECT_THROW(ladder.At(24), std::out_of_range);
  EXPECT_THROW(ladder.At(22), std::out_of_range);
  EXPECT_THROW(ladder.SmallStep(), std::out_of_range);
}

TEST(SizeLadderTest, PagesAddTheirOwnSteps) {
  // Extra steps follow the same 0.62 rule: 24 gives 14.88 and 22 gives 13.64. The small step of
  // 5.83 points lies outside that rule and has its own accessor, which throws on pages without it.
  struct Case {
    const char* page;
    FormPageKind kind;
    std::vector<std::pair<int, double>> extra;
    std::vector<int> absent;
    bool smallStep;
  };
  const Case cases[] = {
      {"portrait", PortraitPage(), {}, {22, 24}, false},
      {"page 1 / question-8 grid", PortraitPageWith24(), {{24, 14.88}}, {22}, false},
      {"landscape", LandscapePage(), {{24, 14.88}}, {22}, true},
      {"supplemental", SupplementalQuestionsPage(), {{22, 13.64}}, {24}, false},
  };
  const double factor = 0.8;
  for (const Case& c : cases) {
    const SizeLadder ladder(factor, c.kind.extraNominals, c.kind.smallStep);
    for (const auto& [nominal, points] : c.extra)
      EXPECT_NEAR(ladder.At(nominal), points * factor, kFactorTol) << c.page;
    // Has() asks without throwing, unlike At(), so it can be used for steps that may be absent.
    for (int nominal : c.absent) EXPECT_FALSE(ladder.Has(nominal)) << c.page << " " << nominal;
    if (c.smallStep) {
      EXPECT_NEAR(ladder.SmallStep(), 5.83 * factor, kFactorTol) << c.page;
    } else {
      EXPECT_THROW(ladder.SmallStep(), std::out_of_range) << c.page;
    }
  }
}

TEST(FormPageStartTest, PortraitAndLandscapePagesSetScaleFontFactorsAndOrientation) {
  struct Case {
    FormPageKind kind;
    int orientation;
    double x, y;
  };
  const Case cases[] = {
      {PortraitPage(), pp::vbPRORPortrait, 203.2 / 212, 266.7 / 273},
      {LandscapePage(), pp::vbPRORLandscape, 266.7 / 276, 203.2 / 212},
  };
  for (const Case& c : cases) {
    pp::RecordingTarget target;
    // Starts from another font, so the check for Arial proves that the page start sets it.
    target.SetFontName("Courier New");
    const FormPage page = BeginFormPage(target, c.kind);
    EXPECT_EQ(target.ScaleMode(), pp::vbMillimeters);
    EXPECT_EQ(target.FontName(), "Arial");
    EXPECT_EQ(target.Orientation(), c.orientation);
    EXPECT_NEAR(page.factors.x, c.x, kFactorTol);
    EXPECT_NEAR(page.factors.y, c.y, kFactorTol);
    // The ladder gets the smaller of the two factors. In portrait that is 203.2 / 212 = 0.9585,
    // which makes step 16 about 9.51 points.
    EXPECT_NEAR(page.ladder.At(16), 9.92 * std::min(c.x, c.y), kFactorTol);
  }
}

TEST(FormPageStartTest, LandscapeBelongsToThePageOnly) {
  pp::RecordingTarget target;
  BeginFormPage(target, LandscapePage());
  target.Print("seven");
  // The new page comes first and its page start second, before anything is drawn on it. That way
  // the portrait setting applies to page 2 and leaves the recorded page 1 in landscape.
  target.NewPage();
  BeginFormPage(target, PortraitPage());
  target.Print("eight");
  ASSERT_EQ(target.Pages().size(), 2u);
  EXPECT_EQ(target.Pages()[0].info.orientation, pp::vbPRORLandscape);
  EXPECT_EQ(target.Pages()[1].info.orientation, pp::vbPRORPortrait);
}

TEST(FormPageStartTest, WorksheetsUseTheirOwnFrame) {
  pp::RecordingTarget target;
  const PageFactors f = BeginWorksheetPage(target);
  EXPECT_EQ(target.ScaleMode(), pp::vbMillimeters);
  EXPECT_NEAR(f.x, 1.0, kFactorTol);  // 203.2 mm is wider than the 200 mm frame
  EXPECT_NEAR(f.y, 1.0, kFactorTol);  // 266.7 mm is taller than the 263 mm frame
}

TEST_F(PageDrawingTest, TransparentTextOnFontAndDeviceContext) {
  // Transparency has two separate switches, one on the target's font and one on the device
  // context. Both are set to opaque first, so each check shows that the call changed it.
  t.SetFontTransparent(false);
  t.SetBkMode(pp::kBkOpaque);
  MakeTextTransparent(t);
  EXPECT_TRUE(t.FontTransparent());
  EXPECT_EQ(t.BkMode(), pp::kBkTransparent);
  t.Print("see-through");
  EXPECT_TRUE(OnlyText().transparent);
}

// ---- placing text

TEST_F(PageDrawingTest, PlainPlacementsFollowTheirFormulas) {
  // The two factors differ so that a routine that mixes them up lands in the wrong place.
  const double fx = 0.9, fy = 0.8;
  const std::string text = "Department ID";
  const pp::FontSpec f = Arial(10);
  const double w = WidthMm(f, text), h = HeightMm(f);
  struct Case {
    const char* routine;
    std::function<void()> draw;
    double x, y;
  };
  // Used by the routines that take no y of their own: they print at the current vertical position
  // and leave it unscaled.
  const double startY = 40;
  // A given y marks the bottom of the text, so its top is at (y - h) x fy. Right alignment keeps
  // one width of "9" free before the edge. PrintCenteredOnPage uses the printable width of 203.2
  // mm and no factor at all.
  const std::vector<Case> cases = {
      {"PrintTextAt", [&] { PrintTextAt(t, 50, 60, fx, fy, text); }, 50 * fx, (60 - h) * fy},
      {"PrintRightAligned", [&] { PrintRightAligned(t, 150, 60, fx, fy, text); }, (150 - w - WidthMm(f, "9")) * fx,
       (60 - h) * fy},
      {"PrintCenteredBetween", [&] { PrintCenteredBetween(t, 20, 120, fx, text); }, (20 + 50 - w / 2) * fx, startY},
      {"PrintCenteredOnPage", [&] { PrintCenteredOnPage(t, text); }, (203.2 - w) / 2, startY},
      {"PrintCenteredFitted", [&] { PrintCenteredFitted(t, 20, 120, 60, fx, fy, text); }, (20 + 50 - w / 2) * fx,
       (60 - h) * fy},
  };
  for (const Case& c : cases) {
    t.Clear();
    // Set after the clear and before the draw, since some of the routines read the position from
    // here.
    t.SetCurrentY(startY);
    c.draw();
    const pp::DrawOp& op = OnlyText();
    EXPECT_EQ(op.text, text) << c.routine;
    EXPECT_NEAR(op.x, c.x, kFactorTol) << c.routine;
    EXPECT_NEAR(op.y, c.y, kFactorTol) << c.routine;
    EXPECT_DOUBLE_EQ(op.font.size, 10) << c.routine;
    EXPECT_FALSE(op.font.bold) << c.routine;
    // The routines end the line: the position goes back to the left edge and down by one text
    // height, where a following text without a y would go.
    EXPECT_DOUBLE_EQ(t.CurrentX(), 0) << c.routine;
    EXPECT_NEAR(t.CurrentY(), op.y + h, kFactorTol) << c.routine << ": the next line";
  }
}

TEST_F(PageDrawingTest, BoldPlacementsUseNineTimesScaleAndLeaveEightAndAHalf) {
  // Here scale acts as the vertical factor and also sizes the font: at 0.8 the text prints at 7.2
  // points and the font is left at 6.8.
  const double fx = 0.9, scale = 0.8;
  const std::string text = "Total";
  const pp::FontSpec b = Arial(9 * scale, true);
  const double w = WidthMm(b, text), h = HeightMm(b);
  // The grid routines take their text from this cell, so all cases can expect the same string.
  form.grd.SetText(3, 4, text);
  struct Case {
    const char* routine;
    std::function<void()> draw;
    double x, y, size;
  };
  // The right-aligned routines and the left-aligned grid cell keep one width of "i" free, measured
  // in the bold font that is printed. The right-aligned grid cell starts from 7.75 points, so its
  // width, height and spare are measured at 6.2 points when scale is 0.8.
  const std::vector<Case> cases = {
      {"PrintBoldLabel", [&] { PrintBoldLabel(t, 30, 70, fx, scale, text); }, 30 * fx, (70 - h) * scale, 9 * scale},
      {"PrintBoldFitted", [&] { PrintBoldFitted(t, 30, 130, 70, fx, scale, text); }, 30 * fx, (70 - h) * scale,
       9 * scale},
      {"PrintBoldRightAligned", [&] { PrintBoldRightAligned(t, 130, 70, fx, scale, text); },
       (130 - w - WidthMm(b, "i")) * fx, (70 - h) * scale, 9 * scale},
      {"PrintBoldFittedRight", [&] { PrintBoldFittedRight(t, 30, 130, 70, fx, scale, text); },
       (130 - w - WidthMm(b, "i")) * fx, (70 - h) * scale, 9 * scale},
      {"PrintBoldGridCellLeft", [&] { PrintBoldGridCellLeft(t, 30, 70, fx, scale, form.grd, 3, 4); },
       (30 + WidthMm(b, "i")) * fx, (70 - h) * scale, 9 * scale},
      {"PrintBoldGridCellRight", [&] { PrintBoldGridCellRight(t, 130, 70, fx, scale, form.grd, 3, 4); },
       (130 - WidthMm(Arial(7.75 * scale, true), text) - WidthMm(Arial(7.75 * scale, true), "i")) * fx,
       (70 - HeightMm(Arial(7.75 * scale, true))) * scale, 7.75 * scale},
  };
  for (const Case& c : cases) {
    t.Clear();
    t.SetFontBold(false);
    t.SetFontSize(10);
    // The selection is moved away before each draw, so the check after the loop can pass only if
    // the last case selected its cell itself.
    form.grd.SetCol(1);
    form.grd.SetRow(1);
    c.draw();
    const pp::DrawOp& op = OnlyText();
    EXPECT_EQ(op.text, text) << c.routine;
    EXPECT_TRUE(op.font.bold) << c.routine;
    EXPECT_NEAR(op.font.size, c.size, kFactorTol) << c.routine;
    EXPECT_NEAR(op.x, c.x, kFactorTol) << c.routine;
    EXPECT_NEAR(op.y, c.y, kFactorTol) << c.routine;
    EXPECT_FALSE(t.FontBold()) << c.routine;
    EXPECT_NEAR(t.FontSize(), 8.5 * scale, kFactorTol) << c.routine;
  }
  EXPECT_EQ(form.grd.Col(), 3) << "the grid's selection stays on the cell printed";
  EXPECT_EQ(form.grd.Row(), 4);
}

// ---- shrinking

TEST_F(PageDrawingTest, CenteredFittedShrinksInHalfPointsAndRestoresTheSize) {
  const std::string text = "A LONG BUSINESS NAME THAT NEEDS ROOM";
  const double fx = 0.5;
  struct Case {
    const char* name;
    double boxWidth;  // design width; the test is against boxWidth x fx
  };
  // Boxes are built from the text's width at 12 points. Dividing by fx cancels the factor the
  // routine applies, so the scaled box is exactly as wide as the text and must not cause
  // shrinking.
  const double widthAt12 = WidthMm(Arial(12), text);
  const Case cases[] = {
      {"fits", 200}, {"exactly as wide", widthAt12 / fx}, {"too wide", widthAt12 / fx * 0.7}, {"no room", 0}};
  for (const Case& c : cases) {
    t.Clear();
    t.SetFontSize(12);
    PrintCenteredFitted(t, 10, 10 + c.boxWidth, 50, fx, 1, text);
    const double size = OnlyText().font.size;
    const double box = c.boxWidth * fx;
    if (c.boxWidth == 0) {
      // No size fits a box of zero width. The floor ends the loop, and the text is printed there
      // and runs over the box.
      EXPECT_DOUBLE_EQ(size, kSmallestFontSize) << "stops at the floor and prints there";
    } else {
      EXPECT_NEAR(std::fmod(12 - size, 0.5), 0, kFactorTol) << c.name;
      EXPECT_LE(WidthMm(Arial(size), text), box + kFactorTol) << c.name;
      if (size < 12) {
        // The next larger half-point size must not fit, which proves that shrinking stops at the
        // first size that does.
        EXPECT_GT(WidthMm(Arial(size + 0.5), text), box) << c.name << ": one pass too many";
      }
    }
    if (std::string(c.name) == "fits" || std::string(c.name) == "exactly as wide") {
      EXPECT_DOUBLE_EQ(size, 12) << c.name;
    }
    if (std::string(c.name) == "too wide") {
      EXPECT_LT(size, 12);
    }
    EXPECT_DOUBLE_EQ(t.FontSize(), 12) << c.name << ": the caller's size is restored";
  }
}

// The sizes that growing steps pass through from `start`: start - 0.005 n (n + 1).
bool IsGrowingStepSize(double start, double size) {
  // The steps 0.01, 0.02, 0.03 and so on add up to 0.005 n (n + 1): from 9, three rounds take off
  // 0.06 and give 8.94. The last n takes off 199 points, far more than the start sizes used here.
  for (int n = 0; n < 200; ++n) {
    if (std::abs(start - 0.005 * n * (n + 1) - size) < 1e-6) return true;
  }
  return false;
}

TEST_F(PageDrawingTest, BoldFittedShrinksInGrowingStepsDownToTheFloor) {
  const std::string text = "CONSOLIDATED HOLDINGS AND PROPERTIES";
  const double scale = 1, fx = 1;
  const double widthAt9 = WidthMm(Arial(9, true), text);
  // Room to spare, an exact fit, too narrow and no width at all. The exact fit shows that only a
  // text wider than its box is shrunk.
  const double boxes[] = {200, widthAt9, widthAt9 * 0.75, 0};
  for (double box : boxes) {
    t.Clear();
    PrintBoldFitted(t, 10, 10 + box, 50, fx, scale, text);
    const double size = OnlyText().font.size;
    if (box == 0) {
      EXPECT_DOUBLE_EQ(size, kSmallestFontSize);
    } else {
      EXPECT_TRUE(IsGrowingStepSize(9, size)) << box << " -> " << size;
      EXPECT_LE(WidthMm(Arial(size, true), text), box + kFactorTol);
    }
    if (box >= widthAt9) {
      EXPECT_DOUBLE_EQ(size, 9) << "a text as wide as its box is not shrunk";
    }
    if (box > 0 && box < widthAt9) {
      EXPECT_LT(size, 9);
    }
    EXPECT_NEAR(t.FontSize(), 8.5, kFactorTol);
    EXPECT_FALSE(t.FontBold());
  }
}

TEST_F(PageDrawingTest, BoldFittedRightShrinksInGrowingStepsAndKeepsItsRightEdge) {
  const std::string text = "1,234,567,890";
  const double fx = 0.9, scale = 0.8, x2 = 150, y = 60;
  // The first size tried is 9 x 0.8 = 7.2 points, so three rounds pass through 7.19 and 7.17 and
  // end at 7.14.
  const double start = 9 * scale;
  const double widthAtStart = WidthMm(Arial(start, true), text);
  struct Case {
    const char* what;
    double span;  // x2 - x1 in design millimetres; the test is against span x fx
    double size;  // the size printed; 0: a size of the growing steps below the start
  };
  // Widths on paper are divided by fx because the routine multiplies the span by it. The factor 1
  // + 1e-12 keeps rounding from making the exact fit a hair too narrow, which would cost a round.
  const Case cases[] = {
      {"fits with room", 100, start},
      {"as wide", widthAtStart * (1 + 1e-12) / fx, start},
      // between the widths after the second round (-0.03) and the third (-0.06)
      {"three rounds", (WidthMm(Arial(start - 0.03, true), text) + WidthMm(Arial(start - 0.06, true), text)) / 2 / fx,
       start - 0.06},
      {"too wide", widthAtStart * 0.6 / fx, 0},
      {"no room", 0, kSmallestFontSize},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.Clear();
    PrintBoldFittedRight(t, x2 - c.span, x2, y, fx, scale, text);
    const pp::DrawOp& op = OnlyText();
    const pp::FontSpec printed = Arial(op.font.size, true);
    if (c.size > 0) {
      EXPECT_NEAR(op.font.size, c.size, 1e-6);
    } else {
      EXPECT_LT(op.font.size, start);
      EXPECT_TRUE(IsGrowingStepSize(start, op.font.size)) << op.font.size;
      EXPECT_LE(WidthMm(printed, text), c.span * fx + kTol);
    }
    EXPECT_TRUE(op.font.bold);
    // The text's width is multiplied by fx here because it was subtracted before the factor: op.x
    // is (x2 - width - i) x fx, so adding width x fx leaves (x2 - i) x fx.
    EXPECT_NEAR(op.x + WidthMm(printed, text) * fx, (x2 - WidthMm(printed, "i")) * fx, 1e-6)
        << "the right edge stays one width of i left of x2";
    EXPECT_NEAR(op.y, (y - HeightMm(printed)) * scale, kTol);
    EXPECT_FALSE(t.FontBold());
    EXPECT_NEAR(t.FontSize(), 8.5 * scale, kTol);
  }
}

// PrintBoldFittedRight on a millimetre target: sizes lowered by 0.01, 0.02, 0.03 ... points until the text
// fits the span, the right edge one "i" left of x2, bold off at 8.5 x scale afterwards.
TEST(PrintBoldFittedRightTest, ShrinksInGrowingStepsAndEndsOneILeftOfTheSpansEnd) {
  const std::string text = "1,234,567";
  struct Case {
    // A span measured between two step sizes fixes the round that ends the shrinking. With 8.955
    // the sizes 8.99 and 8.97 are still too wide and 8.94 is the first to fit; with 9.5 nothing is
    // shrunk.
    double spanAt;    // the span is the text's width at this size
    double expected;  // the size printed
  };
  // Three rounds: 9 -> 8.99 -> 8.97 -> 8.94.
  for (const Case& c : {Case{9.5, 9}, Case{8.955, 8.94}, Case{8.995, 8.99}}) {
    SCOPED_TRACE(c.spanAt);
    pp::RecordingTarget target;
    target.SetScaleMode(pp::vbMillimeters);
    // Both factors are 1 in this test, so the span is the same in design units and on paper.
    const double span = WidthMm(Arial(c.spanAt, true), text);
    PrintBoldFittedRight(target, 10, 10 + span, 50, 1, 1, text);
    const pp::DrawOp* op = target.FindText(text);
    ASSERT_NE(op, nullptr);
    EXPECT_NEAR(op->font.size, c.expected, kTol);
    EXPECT_TRUE(op->font.bold);
    EXPECT_NEAR(op->x, 10 + span - WidthMm(op->font, text) - WidthMm(op->font, "i"), kTol);
    EXPECT_NEAR(op->y, 50 - HeightMm(op->font), kTol);
    EXPECT_FALSE(target.FontBold());
    EXPECT_NEAR(target.FontSize(), 8.5, kTol);
  }
}

TEST(PrintBoldFittedRightTest, AnEmptyTextPrintsNothingAndLeavesTheSizeAtEightAndAHalfTimesTheScale) {
  pp::RecordingTarget target;
  target.SetScaleMode(pp::vbMillimeters);
  PrintBoldFittedRight(target, 10, 30, 50, 0.9, 0.8, "");
  // Passes with no text operation as well as with an empty one; what counts is that nothing
  // visible is drawn.
  for (const pp::DrawOp* op : target.TextOps()) EXPECT_TRUE(op->text.empty());
  EXPECT_NEAR(target.FontSize(), 8.5 * 0.8, kTol);
  EXPECT_FALSE(target.FontBold());
}

// A size of its own in place of the 9 points: the value starts there and shrinks from there.
TEST(PrintBoldFittedRightTest, StartsAtTheSizeItIsGiven) {
  const std::string text = "1,234,567";
  pp::RecordingTarget target;
  target.SetScaleMode(pp::vbMillimeters);
  // The span has room for the text at 12 points, so it fits at 11. One digit more is too wide at
  // 11 and forces a few rounds of shrinking.
  const double span = WidthMm(Arial(12, true), text);
  PrintBoldFittedRight(target, 10, 10 + span, 50, 1, 1, text, 11);
  PrintBoldFittedRight(target, 10, 10 + span, 60, 1, 1, text + "0", 11);
  const pp::DrawOp* fits = target.FindText(text);
  const pp::DrawOp* shrunk = target.FindText(text + "0");
  ASSERT_NE(fits, nullptr);
  ASSERT_NE(shrunk, nullptr);
  EXPECT_NEAR(fits->font.size, 11, kTol);
  EXPECT_LT(shrunk->font.size, 11);
  EXPECT_LE(WidthMm(shrunk->font, text + "0"), span + kTol);
  // The size left behind is 8.5 times the scale whatever the starting size was.
  EXPECT_NEAR(target.FontSize(), 8.5, kTol);
}

TEST_F(PageDrawingTest, GridCellAlignmentsAndItsOneMillimetreSpare) {
  const std::string text = "12,345,678";
  form.grd.SetText(5, 6, text);
  const double fx = 0.9, fy = 0.8, x1 = 40, x2 = 80;
  // The size passed to PrintGridCell is used as given: the text prints at 8 points although fy is
  // 0.8. Only the size left afterwards is scaled, 8.5 x 0.8 = 6.8.
  const pp::FontSpec f = Arial(8, true);
  const double w = WidthMm(f, text), h = HeightMm(f);
  struct Case {
    const char* alignment;
    double x;
  };
  // Case doesn't matter in the alignment, and an empty one falls back to the left. Left starts
  // right at x1, while right keeps one width of "i" free before x2.
  const Case cases[] = {
      {"center", (x1 + (x2 - x1) / 2 - w / 2) * fx},
      {"Center", (x1 + (x2 - x1) / 2 - w / 2) * fx},
      {"CENTER", (x1 + (x2 - x1) / 2 - w / 2) * fx},
      {"RIGHT", (x2 - w - WidthMm(f, "i")) * fx},
      {"right", (x2 - w - WidthMm(f, "i")) * fx},
      {"left", x1 * fx},
      {"", x1 * fx},
  };
  for (const Case& c : cases) {
    t.Clear();
    PrintGridCell(t, c.alignment, 8, true, x1, x2, 90, fx, fy, form.grd, 5, 6);
    const pp::DrawOp& op = OnlyText();
    EXPECT_EQ(op.text, text);
    EXPECT_DOUBLE_EQ(op.font.size, 8) << c.alignment;
    EXPECT_TRUE(op.font.bold);
    EXPECT_NEAR(op.x, c.x, kFactorTol) << "'" << c.alignment << "'";
    EXPECT_NEAR(op.y, (90 - h) * fy, kFactorTol) << c.alignment;
    EXPECT_FALSE(t.FontBold());
    EXPECT_NEAR(t.FontSize(), 8.5 * fy, kFactorTol);
  }
  // A box just as wide as the text: shrunk until the text is at least 1 mm narrower.
  t.Clear();
  // The width is divided by fx so that the scaled box equals the text at 8 points. The text would
  // fit exactly, but the routine wants 1 mm more and has to shrink it.
  PrintGridCell(t, "left", 8, false, 0, WidthMm(Arial(8), text) / fx, 90, fx, fy, form.grd, 5, 6);
  const double size = OnlyText().font.size;
  EXPECT_LT(size, 8);
  EXPECT_TRUE(IsGrowingStepSize(8, size)) << size;
  EXPECT_LE(WidthMm(Arial(size), text) + 1, WidthMm(Arial(8), text) + kFactorTol);
}

TEST_F(PageDrawingTest, EmptyTextsPrintNothingVisibleAndLeaveTheSizeAsDescribed) {
  // The boxes have no width, yet an empty text must not leave the font at the floor size. This
  // routine gives back the caller's 10 points.
  PrintCenteredFitted(t, 0, 0, 50, 1, 1, "");
  EXPECT_DOUBLE_EQ(t.FontSize(), 10);
  // Two different scales, leaving 4.25 and then 6.375 points, keep the result of one call from
  // passing for that of the next.
  PrintBoldFitted(t, 0, 0, 50, 1, 0.5, "");
  EXPECT_DOUBLE_EQ(t.FontSize(), 8.5 * 0.5);
  PrintBoldFittedRight(t, 0, 0, 50, 1, 0.75, "");
  EXPECT_DOUBLE_EQ(t.FontSize(), 8.5 * 0.75);
  EXPECT_TRUE(t.TextOps().empty());
}

// ---- boxes and joins

// The drawing kit places every design coordinate after the page's factors: texts by their top, centred
// or fitted, boxes, lines and rules, a rule from where a text ended, and answer boxes crossed only
// when their answer applies.
TEST(FormPageWriterTest, EveryPrimitiveScalesItsDesignCoordinates) {
  // Wide margins push both factors below 1, and the assertions make sure of it. With a factor of
  // 1, a coordinate left unscaled would go unnoticed.
  pp::RecordingTarget target(WideMargins());
  const FormPage page = BeginFormPage(target, PortraitPage());
  FormPageWriter w{target, page};
  const double fx = w.xf(), fy = w.yf();
  ASSERT_LT(fx, 1);
  ASSERT_LT(fy, 1);
  w.Font(15, true);
  // TextAt takes the top of the text as y, while PrintTextAt takes its bottom. It returns the
  // place on paper where the text ended, with x already scaled.
  const double end = w.TextAt(20, 30, "Label", pp::LineEnd::Stay);
  const pp::DrawOp* label = target.FindText("Label");
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR(label->x, 20 * fx, kTol);
  EXPECT_NEAR(label->y, 30 * fy, kTol);
  EXPECT_NEAR(end, EndOf(*label), kTol);
  // Goes back from paper to design units and then adds the gap, so the result can be passed on as
  // a design x. It is read before anything else is drawn, while the position is still at the
  // label's end.
  EXPECT_NEAR(w.AfterText(1), end / fx + 1, kTol);
  // The first argument is a place on paper and stays unscaled, so the value from TextAt can be
  // used directly. The end of the rule and its height are design coordinates.
  w.RuleFrom(end + 1, 90, 34);
  EXPECT_TRUE(LineAt(target, end + 1, 34 * fy, 90 * fx, 34 * fy));
  w.CentredAt(100, 140, 40, "Middle");
  const pp::DrawOp* middle = target.FindText("Middle");
  ASSERT_NE(middle, nullptr);
  EXPECT_NEAR(middle->x, (120 - WidthMm(middle->font, "Middle") / 2) * fx, kTol);
  EXPECT_NEAR(middle->y, 40 * fy, kTol);
  const std::string wide(60, 'W');
  w.CentredFitted(100, 140, 50, wide);
  const pp::DrawOp* fitted = target.FindText(wide);
  ASSERT_NE(fitted, nullptr);
  EXPECT_LE(EndOf(*fitted) - fitted->x, 40 * fx + kTol);
  // CentredFitted had to shrink the 60 letters to 40 design millimetres, and step 15 must be back
  // for the next text.
  EXPECT_NEAR(target.FontSize(), page.ladder.At(15), kTol);  // the caller's size again
  w.Box(10, 60, 50, 70);
  w.Rule(10, 50, 75);
  w.VerticalRule(30, 60, 70);
  const auto boxes = target.OpsOfKind(pp::OpKind::Box);
  EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const pp::DrawOp* op) {
    return std::abs(op->x - 10 * fx) < kTol && std::abs(op->y - 60 * fy) < kTol && std::abs(op->x2 - 50 * fx) < kTol &&
           std::abs(op->y2 - 70 * fy) < kTol;
  }));
  EXPECT_TRUE(LineAt(target, 10 * fx, 75 * fy, 50 * fx, 75 * fy));
  EXPECT_TRUE(LineAt(target, 30 * fx, 60 * fy, 30 * fx, 70 * fy));
  // Boxes are recorded as another kind of operation, so an unchanged line count means that no
  // cross was drawn.
  const size_t linesBefore = target.OpsOfKind(pp::OpKind::Line).size();
  w.AnswerBox(60, 60, 65, 65, false);
  EXPECT_EQ(target.OpsOfKind(pp::OpKind::Line).size(), linesBefore);
  w.AnswerBox(70, 60, 75, 65, true);
  EXPECT_TRUE(LineAt(target, 70 * fx, 60 * fy, 75 * fx, 65 * fy));
  EXPECT_TRUE(LineAt(target, 70 * fx, 65 * fy, 75 * fx, 60 * fy));
  w.Fitted(10, 30, 90, "A value too long for twenty millimetres");
  const pp::DrawOp* value = target.FindText("A value too long for twenty millimetres");
  ASSERT_NE(value, nullptr);
  EXPECT_TRUE(value->font.bold);
  EXPECT_NEAR(value->x, 10 * fx, kTol);
  EXPECT_LE(EndOf(*value) - value->x, 20 * fx + kTol);
}

TEST_F(PageDrawingTest, BoxCrossDrawsOnlyTheTwoScaledDiagonals) {
  DrawBoxCross(t, 10, 20, 14, 24, 0.5, 0.25);
  const auto lines = t.OpsOfKind(pp::OpKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(t.OpsOfKind(pp::OpKind::Box).empty());
  // Worked out by hand: x 10 and 14 times 0.5 give 5 and 7, y 20 and 24 times 0.25 give 5 and 6.
  // The second diagonal ends at (7, 5), where the current position must then be.
  const double expected[2][4] = {{5, 5, 7, 6}, {5, 6, 7, 5}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(lines[i]->x, expected[i][0], kFactorTol);
    EXPECT_NEAR(lines[i]->y, expected[i][1], kFactorTol);
    EXPECT_NEAR(lines[i]->x2, expected[i][2], kFactorTol);
    EXPECT_NEAR(lines[i]->y2, expected[i][3], kFactorTol);
  }
  EXPECT_NEAR(t.CurrentX(), 7, kFactorTol);
  EXPECT_NEAR(t.CurrentY(), 5, kFactorTol);
}

// ---- the device and the document

TEST(PrinterDpiTest, PageStartsTakeTheTargetsOwnDotsPerInch) {
  struct Case {
    int dpiX, dpiY;
  };
  // Pairs with different x and y would show the axes being swapped.
  const Case cases[] = {{600, 600}, {300, 600}, {96, 96}, {1200, 144}};
  testing::TestProgram program;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dpiX) + " x " + std::to_string(c.dpiY));
    pp::VirtualPrinter printer;
    printer.dpiX = c.dpiX;
    printer.dpiY = c.dpiY;
    pp::RecordingTarget target(printer);
    target.SetScaleMode(pp::vbMillimeters);
    const PrinterDpi dpi = DevicePixelsPerInch(target);
    // An inch has 1440 twips, so at 300 dots per inch a pixel is 4.8 twips wide and 1440 / 4.8
    // gives 300 again.
    EXPECT_DOUBLE_EQ(dpi.x, 1440 / target.TwipsPerPixelX());
    EXPECT_DOUBLE_EQ(dpi.y, 1440 / target.TwipsPerPixelY());
    EXPECT_NEAR(dpi.x, c.dpiX, 1e-9);
    EXPECT_NEAR(dpi.y, c.dpiY, 1e-9);
    SetPrinterDpi(program.program(), target);
    // SetPrinterDpi has to store the same values that DevicePixelsPerInch returns for this target.
    EXPECT_EQ(program.program().PrinterDpiX, dpi.x);
    EXPECT_EQ(program.program().PrinterDpiY, dpi.y);
  }
}

TEST_F(PageDrawingTest, AbortPrintJobDiscardsTheDocumentInProgressOnly) {
  struct Case {
    const char* what;
    int endedBefore;  // documents ended before the aborted one
    int pagesDrawn;   // pages of the aborted document (0: none started)
  };
  const Case cases[] = {{"two pages", 0, 2}, {"one page after an ended document", 1, 1}, {"no document", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pp::RecordingTarget target;
    for (int d = 0; d < c.endedBefore; ++d) {
      target.Print("kept");
      target.EndDoc();
    }
    for (int p = 0; p < c.pagesDrawn; ++p) {
      // The first print starts the document with its first page, so NewPage is called only between
      // pages.
      if (p > 0) target.NewPage();
      target.Print("dropped");
    }
    AbortPrintJob(target);
    EXPECT_FALSE(target.DocumentStarted());
    // With no document started, the abort has nothing to kill and the count stays 0.
    EXPECT_EQ(target.KilledDocuments(), c.pagesDrawn > 0 ? 1 : 0);
    EXPECT_EQ(target.FindText("dropped"), nullptr);
    EXPECT_EQ(target.FindAllText("kept").size(), static_cast<std::size_t>(c.endedBefore));
    // Each ended document has one page, so pages and ended documents agree once the aborted pages
    // are gone.
    EXPECT_EQ(target.Pages().size(), static_cast<std::size_t>(c.endedBefore));
  }
}

TEST(JoinNonEmptyPartsTest, JoinsWithSingleBlanks) {
  struct Case {
    std::vector<std::string> parts;
    std::string joined;
  };
  // The first part is taken as it is, and each later part that isn't empty adds a blank and
  // itself. An empty first part therefore leaves a leading blank, as in " MD 21201", while an
  // empty part in the middle leaves no double blank.
  const Case cases[] = {
      {{"Baltimore", "", "MD", "21201"}, "Baltimore MD 21201"},
      {{"", "MD", "21201"}, " MD 21201"},
      {{"", "", ""}, ""},
      {{"Towson"}, "Towson"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinNonEmptyParts(c.parts), c.joined) << c.joined;
}

// ---- zero-fill

TEST_F(PageDrawingTest, ZeroFillWritesZeroOnlyIntoEmptyFieldsWhileNoneIsPrinted) {
  struct Case {
    std::string text;
    bool printWithoutNone;
    std::string after;
    bool wrote;
  };
  // Only an empty field with the flag off is changed. The zero goes into the field itself, not
  // just onto the page, and the result tells the caller whether that happened.
  const Case cases[] = {
      {"", false, "0", true},
      {"", true, "", false},
      {"1500", false, "1500", false},
      {"1500", true, "1500", false},
  };
  for (const Case& c : cases) {
    // Filled again for each case, because the first one leaves "0" in both fields.
    form.mskAmount.SetText(c.text);
    form.txtAmount.SetText(c.text);
    EXPECT_EQ(ZeroFillIfEmpty(form.mskAmount, c.printWithoutNone), c.wrote) << "'" << c.text << "'";
    EXPECT_EQ(ZeroFillIfEmpty(form.txtAmount, c.printWithoutNone), c.wrote) << "'" << c.text << "'";
    EXPECT_EQ(form.mskAmount.Text(), c.after);
    EXPECT_EQ(form.txtAmount.Text(), c.after);
  }
}

// ---- "Print Error"

TEST_F(PageDrawingTest, AFailedPageReportsPrintErrorAndTheJobGoesOn) {
  // The answer has to be queued before the failure, or the box would count as unexpected in
  // TearDown.
  dialogs.AnswerMsgBox(ui::vbOK);
  const bool first = DrawReportingErrors(app, "page 3.", [&] {
    PrintTextAt(t, 10, 20, 1, 1, "drawn before the failure");
    // The error leaves the drawing function here, so the text after it is never reached, while the
    // text before it stays on the page.
    t.SetFontSize(0);  // refused by the target: run-time error 380
    PrintTextAt(t, 10, 30, 1, 1, "never drawn");
  });
  EXPECT_FALSE(first);
  ASSERT_EQ(dialogs.BoxCount(), 1);
  const ui::RecordedBox& box = dialogs.LastBox();
  EXPECT_EQ(box.title, "Print Error");
  EXPECT_EQ(box.buttons, ui::vbOKOnly);
  // The page text is put at the end of the prompt unchanged, so the caller supplies the full stop.
  EXPECT_EQ(box.prompt, "Error 380\nInvalid property value (FontSize)\n\nThe error occurred while printing page 3.");
  EXPECT_NE(t.FindText("drawn before the failure"), nullptr);
  EXPECT_EQ(t.FindText("never drawn"), nullptr);

  t.NewPage();
  // A page without errors returns true and shows no box, so the count below is still 1 from the
  // first page.
  EXPECT_TRUE(DrawReportingErrors(app, "page 4.", [&] { PrintTextAt(t, 10, 20, 1, 1, "next page"); }));
  EXPECT_NE(t.FindText("next page"), nullptr);
  EXPECT_EQ(dialogs.BoxCount(), 1);
}

TEST_F(PageDrawingTest, OnlyRunTimeErrorsAreReported) {
  // Other C++ exceptions pass through to the caller unchanged, and no box is shown for them.
  EXPECT_THROW(DrawReportingErrors(app, "page 1.", [] { throw std::out_of_range("fault"); }), std::out_of_range);
  EXPECT_EQ(dialogs.BoxCount(), 0);
}

}  // namespace
}  // namespace varno::printing
