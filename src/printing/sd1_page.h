#pragma once
// The landscape supplemental-details page that Form 1 (page 7) and Form 2 (page 4) print alike:
// the year box, the table of balances, acquisitions, transfers and disposals by type of property
// with its period dates, the exemption claimed, and the frame and captions of the transfers and
// disposals. Each form adds its own department ID, title, transfer values and footer.
#include <array>
#include <string>
#include <string_view>

#include "platform/print/printtarget.h"
#include "printing/page_drawing.h"

namespace platform::ui {
class Grid;
class MaskEdBox;
class TextBox;
}  // namespace platform::ui

namespace varno {
struct Sd1ExemptionBox;
}  // namespace varno

namespace varno::printing {

// The controls of an SD-1 window that the page prints; both editions' windows carry them under
// these names.
struct Sd1Controls {
  platform::ui::Grid& grdSD1;
  platform::ui::MaskEdBox& mskBeginningPeriodDate;
  platform::ui::MaskEdBox& mskEndingPeriodDate;
  Sd1ExemptionBox& exemption;
  platform::ui::MaskEdBox& mskDateOfTransfersSD1;
  platform::ui::TextBox& txtAddressTransfersSD1;
  platform::ui::TextBox& txtCityTransfersSD1;
  platform::ui::TextBox& txtStateTransfersSD1;
  platform::ui::MaskEdBox& mskDateOfDisposalsSD1;
  platform::ui::TextBox& txtMannerDisposalsSD1;
  platform::ui::TextBox& txtNameOfBuyerDisposalsSD1;

  template <class Window>
  static Sd1Controls Of(Window& w) {
    return {w.grdSD1,
            w.mskBeginningPeriodDate,
            w.mskEndingPeriodDate,
            w.exemption,
            w.mskDateOfTransfersSD1,
            w.txtAddressTransfersSD1,
            w.txtCityTransfersSD1,
            w.txtStateTransfersSD1,
            w.mskDateOfDisposalsSD1,
            w.txtMannerDisposalsSD1,
            w.txtNameOfBuyerDisposalsSD1};
  }
};

// Drawing an SD-1 window's page on a started landscape form page.
struct Sd1Page : FormPageWriter {
  Sd1Controls sd1;

  void ShadedBox(double x1, double y1, double x2, double y2);
};

// The year box with the tax year, the form's name ("Form 1", "Form 2") and the due date; the line
// width is the year box's heavy pen afterwards.
void PrintSd1YearBox(Sd1Page& p, std::string_view formName);
// The shading, frame and rules of the table.
void DrawSd1TableFrame(Sd1Page& p);
// "Beginning Month/Day/Year", "End Month/Day/Year" and the page's title in bold.
void PrintSd1PeriodCaptionsAndTitle(Sd1Page& p, std::string_view title);
// Where the column headings stand: the tops of the two heading lines and of "Within" (and "Total")
// and "Varevava"; an older layout prints every heading line in one ladder size.
struct Sd1HeadingPlaces {
  double heading1Top = 32, heading2Top = 36, withinTop = 41, varevavaTop = 45;
  int oneSize = 0;     // 0: each group's own sizes
  int narrowSize = 0;  // with oneSize: "Transfers OUT& DISPOSALS" in this size; 0: in oneSize too
};
void PrintSd1ColumnHeadings(Sd1Page& p, const Sd1HeadingPlaces& places = {});
// The twelve kinds of property at x 5: "Types of Property" and the labels in their own sizes at
// their own tops.
void PrintSd1TypeLabels(Sd1Page& p);
// The labels alone, all in one ladder size, with the tops of an older layout (one row per kind;
// a top of 0 prints on the next text line).
void PrintSd1TypeLabelsAt(Sd1Page& p, const std::array<std::array<double, 3>, 12>& tops, int size);
// The same, each kind of property in its own ladder size.
void PrintSd1TypeLabelsAt(Sd1Page& p, const std::array<std::array<double, 3>, 12>& tops,
                          const std::array<int, 12>& sizes);
// The period dates as entered; a box holding only its mask prints nothing.
void PrintSd1PeriodDates(Sd1Page& p);
// The table's values; an older layout draws the table `shift` design mm higher (negative) or lower.
void PrintSd1TableValues(Sd1Page& p, double shift = 0);
// The exemption block; the two underlined captions have their tops at `captionsTop`.
void PrintSd1ExemptionBlock(Sd1Page& p, double captionsTop);
// The older layout's exemption block, `shift` design mm from this one: the two specify lines stand
// at fixed places with their texts printed first, and every label is printed before the squares.
void PrintSd1ExemptionBlockOnFixedLines(Sd1Page& p, double captionsTop, double shift);
void DrawSd1TransfersFrameAndCaptions(Sd1Page& p, double shift = 0);
// The manner of disposal, fitted from x 63 to 137 on the block's bottom line (y 197), may rise up
// to the caption above it.
inline constexpr double kMannerOfDisposalSpaceTop = 191;
// A date box of the transfers block, bold 11.16 f, centred and fitted in the date column, when a
// date was entered.
void PrintSd1EnteredDate(Sd1Page& p, const platform::ui::MaskEdBox& box, double lineY);

}  // namespace varno::printing
