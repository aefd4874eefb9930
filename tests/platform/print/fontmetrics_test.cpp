/*
 * Checks the measuring of text for printing: a font's name and style choose one of the standard
 * PDF fonts, whose glyph widths and line measures then grow with the size. The tests go from the
 * choice of font through single glyphs to sums, comparisons and line heights. Widths are taken
 * from Windows-1252 characters, so the conversion from UTF-8 that comes before measuring has a
 * test of its own at the end.
 */
#include "platform/print/fontmetrics.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::print {
namespace {

// Fields that are not parameters, such as underline, keep the defaults of FontSpec.
FontSpec Font(const std::string& name, double size = 10, bool bold = false, bool italic = false) {
  FontSpec f;
  f.name = name;
  f.size = size;
  f.bold = bold;
  f.italic = italic;
  return f;
}

TEST(FontMetrics, NamesMapToTheStandardFonts) {
  struct Case {
    std::string name;
    bool bold, italic;
    std::string expected;
  };
  // The family is recognised at the start of the name, after leading blanks and in any letter
  // case: " tImEs" is Times, but "Time" is too short, and in "Arial Courier" the family comes too
  // late. Other names, the empty one included, fall back to Helvetica. The slanted style is called
  // Oblique in Helvetica and Courier but Italic in Times.
  const Case cases[] = {
      {"Arial", false, false, "Helvetica"},
      {"Arial", true, false, "Helvetica-Bold"},
      {"Arial", false, true, "Helvetica-Oblique"},
      {"Arial", true, true, "Helvetica-BoldOblique"},
      {"MS Sans Serif", false, false, "Helvetica"},
      {"Some Unknown Face", true, false, "Helvetica-Bold"},
      {"", false, false, "Helvetica"},
      {"Times New Roman", false, false, "Times-Roman"},
      {"times new roman", true, true, "Times-BoldItalic"},
      {"Times New Roman", false, true, "Times-Italic"},
      {"Courier New", true, false, "Courier-Bold"},
      {"Courier", false, false, "Courier"},
      {"Courier", false, true, "Courier-Oblique"},
      {"  Courier New", false, false, "Courier"},  // leading blanks do not count
      {"COURIER", true, true, "Courier-BoldOblique"},
      {" tImEs", false, false, "Times-Roman"},
      {"Time", false, false, "Helvetica"},
      {"Arial Courier", false, false, "Helvetica"},
      {"   ", false, true, "Helvetica-Oblique"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StandardFontFor(Font(c.name, 10, c.bold, c.italic)), c.expected) << c.name;
  }
}

// Widths of the standard fonts' glyphs in thousandths of the size (their published metrics),
// including characters above 127 that arrive as UTF-8 and are measured in Windows-1252.
TEST(FontMetrics, KnownGlyphWidths) {
  struct Case {
    FontSpec font;
    std::string text;
    double thousandths;
  };
  const Case cases[] = {
      {Font("Arial"), "M", 833},
      {Font("Arial"), "i", 222},
      {Font("Arial"), " ", 278},
      {Font("Arial"), "9", 556},
      {Font("Arial", 10, true), "M", 833},
      {Font("Arial", 10, true), "i", 278},
      {Font("Arial"), "\xC2\xA7", 556},      // §
      {Font("Arial"), "\xE2\x80\x99", 222},  // ’
      {Font("Arial"), "\xE2\x80\x9C", 333},  // “
      {Font("Arial"), "\xE2\x80\x93", 556},  // –
      {Font("Arial"), "\xE2\x80\xA2", 350},  // •
      {Font("Arial"), "\xE2\x86\x92", 556},  // →, not in the code page: measured as "?"
      {Font("Times New Roman"), "M", 889},
      {Font("Courier New"), "M", 600},
      {Font("Courier New"), "\xC2\xA7", 600},
  };
  for (const Case& c : cases) {
    // At size 10 an "M" of 833 thousandths is 833 * 10 / 1000 = 8.33 points wide.
    EXPECT_NEAR(TextWidthPoints(c.font, c.text), c.thousandths * c.font.size / 1000, 1e-9)
        << c.font.name << " " << c.text;
  }
}

TEST(FontMetrics, RelativeWidths) {
  struct Case {
    const char* what;
    FontSpec narrowFont;
    std::string narrowText;
    FontSpec wideFont;
    std::string wideText;
  };
  // The sizes in the last row differ by a quarter of a point, so cutting the size to whole points
  // before measuring would make both widths equal and fail the strict comparison.
  const Case cases[] = {
      {"i narrower than M", Font("Arial"), "iiii", Font("Arial"), "MMMM"},
      {"i narrower than M (Times)", Font("Times New Roman"), "iiii", Font("Times New Roman"), "MMMM"},
      {"bold wider", Font("Arial"), "Taxpayer name", Font("Arial", 10, true), "Taxpayer name"},
      {"bold wider (Times)", Font("Times New Roman"), "Taxpayer", Font("Times New Roman", 10, true), "Taxpayer"},
      {"trailing blanks count", Font("Arial"), "Total", Font("Arial"), "Total  "},
      {"larger size wider", Font("Arial", 8.25), "Total", Font("Arial", 8.5), "Total"},
  };
  for (const Case& c : cases) {
    EXPECT_LT(TextWidthPoints(c.narrowFont, c.narrowText), TextWidthPoints(c.wideFont, c.wideText)) << c.what;
  }
}

TEST(FontMetrics, WidthIsTheSumOfTheCharactersAndLinearInTheSize) {
  const FontSpec f = Font("Arial", 9.3);
  // The two trailing blanks must add exactly two blank widths, so text aligned by its measured
  // width keeps them.
  EXPECT_DOUBLE_EQ(TextWidthPoints(f, "Total  "), TextWidthPoints(f, "Total") + 2 * TextWidthPoints(f, " "));
  EXPECT_EQ(TextWidthPoints(f, ""), 0);
  // A NUL measures nothing; a character above 127 adds its own width to the plain ones.
  EXPECT_EQ(TextWidthPoints(f, std::string("To\0tal", 6)), TextWidthPoints(f, "Total"));
  // The text can be measured in pieces because no kerning between neighbouring characters is
  // counted.
  EXPECT_DOUBLE_EQ(TextWidthPoints(f, "Total \xC2\xA7 9"),
                   TextWidthPoints(f, "Total ") + TextWidthPoints(f, "\xC2\xA7") + TextWidthPoints(f, " 9"));

  // The width at 1 point serves as the factor for every other size; fractional sizes such as 0.62
  // would reveal any rounding of the size.
  const double perPoint = TextWidthPoints(Font("Arial", 1), "Gross sales 1,234");
  for (double size : {0.62, 4.96, 8.25, 9.3, 24.8, 72.0}) {
    EXPECT_NEAR(TextWidthPoints(Font("Arial", size), "Gross sales 1,234"), perPoint * size, 1e-9) << size;
    EXPECT_NEAR(LineHeightPoints(Font("Arial", size)), LineHeightPoints(Font("Arial", 1)) * size, 1e-9) << size;
  }
}

TEST(FontMetrics, CourierIsMonospaced) {
  for (bool bold : {false, true}) {
    const FontSpec f = Font("Courier", 12, bold);
    const double cell = TextWidthPoints(f, "M");
    // Every Courier glyph is 600 thousandths wide, in bold too, so at 12 points a cell is 0.6 * 12
    // = 7.2 points.
    EXPECT_DOUBLE_EQ(cell, 7.2);
    // Each text has four characters, narrow, wide, mixed or blank, and so must measure 4 * 7.2 =
    // 28.8 points.
    for (const char* text : {"iiii", "MMMM", "W. i", "    "})
      EXPECT_DOUBLE_EQ(TextWidthPoints(f, text), 4 * cell) << text;
  }
}

TEST(FontMetrics, AliasesMeasureAlikeAndUnderlineAddsNoWidth) {
  const std::string text = "Department ID# 1234";
  // Exact equality can be asked for, since both names lead to the same standard font and the same
  // arithmetic.
  EXPECT_EQ(TextWidthPoints(Font("Arial", 9), text), TextWidthPoints(Font("MS Sans Serif", 9), text));
  EXPECT_EQ(TextWidthPoints(Font("Courier New", 9), text), TextWidthPoints(Font("Courier", 9), text));
  EXPECT_NE(TextWidthPoints(Font("Arial", 9), text), TextWidthPoints(Font("Times New Roman", 9), text));
  FontSpec underlined = Font("Arial", 9);
  underlined.underline = true;
  EXPECT_EQ(TextWidthPoints(underlined, text), TextWidthPoints(Font("Arial", 9), text));
}

TEST(FontMetrics, LineHeightHoldsTheGlyphsAndIsTheSameForBold) {
  for (const char* name : {"Arial", "Times New Roman", "Courier New"}) {
    const FontSpec regular = Font(name, 10), bold = Font(name, 10, true);
    EXPECT_GT(LineHeightPoints(regular), 10) << name;  // ascenders and descenders of a 10 pt font
    EXPECT_LT(LineHeightPoints(regular), 13) << name;
    // With equal heights, a line advances by the same amount whether its text is bold or regular.
    EXPECT_EQ(LineHeightPoints(regular), LineHeightPoints(bold)) << name;
    EXPECT_GT(AscentPoints(regular), 7) << name;  // the baseline lies in the line, above its bottom
    EXPECT_LT(AscentPoints(regular), LineHeightPoints(regular)) << name;
  }
}

TEST(FontMetrics, WinAnsiBytes) {
  // The two UTF-8 bytes of § become the single byte A7, and the three of ’ become 92. The literals
  // are split before each B because a hex escape would otherwise take the letter in as one more
  // digit.
  EXPECT_EQ(ToWinAnsi("A\xC2\xA7"
                      "B\xE2\x80\x99"),
            "A\xA7"
            "B\x92");
  // The explicit length of 3 carries the NUL into the string; a plain literal would end at it. The
  // conversion then drops it, which is why it measures nothing.
  EXPECT_EQ(ToWinAnsi(std::string("a\0b", 3)), "ab");
  EXPECT_EQ(ToWinAnsi("Page 8 of 8"), "Page 8 of 8");
  // The three bytes of the arrow become one question mark, not three, so the character takes the
  // width of a single glyph.
  EXPECT_EQ(ToWinAnsi("\xE2\x86\x92 ok"), "? ok");
}

}  // namespace
}  // namespace platform::print
