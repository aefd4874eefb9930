#pragma once
// What the four Form 2 page printers share: drawing on a started page by design millimetres, the
// answer boxes of the form, the dialog's "Print without "NONE"" choice, the dates as entered and
// the "Print Error" report of pages 2 to 4, which names no page.
#include <string>
#include <string_view>
#include <utility>

#include "platform/basic/errors.h"
#include "platform/print/printtarget.h"
#include "printing/page_drawing.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::individual {}  // namespace varno::individual

namespace platform::ui {
class Application;
class ComboBox;
class MaskEdBox;
}  // namespace platform::ui

namespace varno::printing::individual {

// The individual edition's page windows.
namespace windows = ::varno::individual;

// Ladder steps of the Form 2 pages by their nominal sizes (n x 0.62 pt before the font factor).
inline constexpr int kSize6_2 = 10;
inline constexpr int kSize8_06 = 13;
inline constexpr int kSize8_68 = 14;
inline constexpr int kSize9_3 = 15;
inline constexpr int kSize9_92 = 16;
inline constexpr int kSize10_54 = 17;
inline constexpr int kSize11_16 = 18;
inline constexpr int kSize11_78 = 19;
inline constexpr int kSize12_4 = 20;

inline constexpr int kHeavyPen = 5;  // the year boxes
inline constexpr int kRulePen = 4;   // everything after them

// A started Form 2 page of the program being printed.
struct Form2Page : FormPageWriter {
  Program& program;

  // The Yes and No boxes of a Yes/No combo: each crossed when the combo's text, in capitals, is
  // that answer.
  void YesNoBoxes(const platform::ui::ComboBox& combo, double yesX1, double noX1, double y1, double y2);
  // The "Print without "NONE"" box of the print dialog is ticked.
  bool PrintWithoutNone() const;
};

// What an older layout of a Form 2 page prints in place of the live page's: its footer and the
// closing line of its "Print Error" report.
struct Form2PageVariant {
  void (*footer)(Form2Page& p);
  std::string_view errorWhat;  // "": the report names no page
};

// Runs a page's drawing under the variant's error report; the printer returns normally.
template <class Draw>
void DrawReportingVariantErrors(platform::ui::Application& ui, const Form2PageVariant& variant, Draw&& draw) {
  if (variant.errorWhat.empty()) {
    DrawReportingBareErrors(ui, std::forward<Draw>(draw));
  } else {
    DrawReportingErrors(ui, variant.errorWhat, std::forward<Draw>(draw));
  }
}

// The combo's answer, compared in capitals: "YES" or "NO".
bool AnswerIs(const platform::ui::ComboBox& combo, std::string_view answer);

// A masked date or phone box's text when something was entered (its text without the mask's
// literal and prompt characters is not empty), else nothing: an empty box does not print its mask.
std::string EnteredText(const platform::ui::MaskEdBox& box);

// The footer of pages 1 to 3: "PPR Form 2 Revised 02/06/2025" and "Page n of 4 " with the agency's
// home page, then the small "1100".
void PrintPortraitFooter(Form2Page& p, int pageNumber);

// The heading of pages 2 and 3: the department ID on its rule at the top left and the year box
// (169 ... 207 wide, its bottom at `yearBoxBottom`).
void PrintDepartmentIdAndYearBox(Form2Page& p, double yearBoxBottom);

}  // namespace varno::printing::individual
