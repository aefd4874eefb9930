// The two drawing routines of the older page layouts: a bold Arial text turned on the device at a
// device position with a character cell in device pixels, and a line spread so that its last word
// ends at the right edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/print/fontmetrics.h"
#include "platform/print/recordingtarget.h"
#include "printing/page_drawing.h"
#include "printing/printer_test_support.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

constexpr double kTol = 1e-6;

TEST(PrintRotatedTextTest, DrawsBoldArialTurnedAtTheDevicePositionWithTheCellHeightAsItsLine) {
  struct Case {
    double x, y, height, angle;
  };
  const Case cases[] = {{189, 2598, 95, 90}, {4845, 3150, 118, 270}, {0, 0, 30, 0}};
  for (const Case& c : cases) {
    pp::RecordingTarget target;
    target.SetScaleMode(pp::vbMillimeters);
    target.SetFontName("Times New Roman");
    target.SetFontSize(7);
    target.SetCurrentX(12);
    target.SetCurrentY(34);
    PrintRotatedText(target, "SECTION", c.x, c.y, c.height, c.angle);
    const pp::DrawOp* op = target.FindText("SECTION");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->font.name, "Arial");
    EXPECT_TRUE(op->font.bold);
    EXPECT_NEAR(op->angle, c.angle, kTol);
    // 600 dots per inch: the device position in millimetres from the printable area's corner.
    EXPECT_NEAR(op->x, c.x / 600 * 25.4, kTol);
    EXPECT_NEAR(op->y, c.y / 600 * 25.4, kTol);
    EXPECT_NEAR(op->heightPt, c.height / 600 * 72, 1e-9);
    // The target's own font and position are untouched.
    EXPECT_EQ(target.FontName(), "Times New Roman");
    EXPECT_NEAR(target.FontSize(), 7, kTol);
    EXPECT_NEAR(target.CurrentX(), 12, kTol);
    EXPECT_NEAR(target.CurrentY(), 34, kTol);
  }
}

TEST(PrintJustifiedLineTest, SpreadsTheBlanksAlikeSoThatTheLastWordEndsAtTheEdge) {
  struct Case {
    const char* text;
    std::vector<std::string> words;  // what is printed, in order
  };
  const Case cases[] = {
      {"Date began:", {"Date ", "began:"}},
      {"Nature of business conducted", {"Nature ", "of ", "business ", "conducted"}},
      {"President ", {"President ", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    pp::RecordingTarget target;
    target.SetScaleMode(pp::vbMillimeters);
    target.SetFontName("Arial");
    target.SetFontSize(8.06);
    const double start = 24, edge = 120, top = 50;
    target.SetCurrentX(start);
    target.SetCurrentY(top);
    const double slack = edge - start - target.TextWidth(c.text);
    const double extra = slack / static_cast<double>(c.words.size() - 1);
    PrintJustifiedLine(target, edge, c.text);
    const std::vector<const pp::DrawOp*> drawn = target.TextOps();
    const size_t printed = c.words.back().empty() ? c.words.size() - 1 : c.words.size();
    ASSERT_EQ(drawn.size(), printed);
    double x = start;
    for (size_t i = 0; i + 1 < c.words.size(); ++i) {
      EXPECT_EQ(drawn[i]->text, c.words[i]);
      EXPECT_NEAR(drawn[i]->x, x, kTol) << c.words[i];
      EXPECT_NEAR(drawn[i]->y, top, kTol);
      x += target.TextWidth(c.words[i]) + extra;
    }
    if (printed == c.words.size()) {
      EXPECT_NEAR(drawn.back()->x + target.TextWidth(c.words.back()), edge, kTol);
    }
    // The line ends: the next text starts one line lower at the left edge.
    EXPECT_NEAR(target.CurrentX(), 0, kTol);
    EXPECT_NEAR(target.CurrentY(), top + target.TextHeight("M"), kTol);
  }
}

TEST(PrintJustifiedLineTest, ATextWithoutABlankIsPrintedAsItIs) {
  pp::RecordingTarget target;
  target.SetScaleMode(pp::vbMillimeters);
  target.SetFontName("Arial");
  target.SetFontSize(9);
  target.SetCurrentX(30);
  target.SetCurrentY(40);
  PrintJustifiedLine(target, 150, "Unjustifiable");
  ASSERT_EQ(target.TextOps().size(), 1u);
  EXPECT_NEAR(target.TextOps()[0]->x, 30, kTol);
  EXPECT_EQ(target.TextOps()[0]->text, "Unjustifiable");
  EXPECT_NEAR(target.CurrentY(), 40 + target.TextHeight("M"), kTol);
}

}  // namespace
}  // namespace varno::printing
