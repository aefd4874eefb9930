#pragma once
// What the pages of the previous edition of Form 1 (pages 2 to 6) draw alike: the page start on
// the portrait or landscape frame, drawing by design millimetres (boxes, rules, grey cells, check
// squares with their ticks), the heading with the agency's name, the form's title and the year box
// with the page's label, the footer with the agency's web address and "1100", and the "Print
// Error" report of a page that failed. Nothing in the live program calls these pages.
#include <string>
#include <string_view>

#include "platform/print/printtarget.h"
#include "printing/page_drawing.h"

namespace platform::ui {
class MaskEdBox;
}  // namespace platform::ui

namespace varno {
class Program;
struct DeploymentSettings;
}  // namespace varno

namespace varno::superseded {

// Where the heading's blocks stand and how large they print (points before the font factor).
struct PreviousEditionHeadingLayout {
  double agencyTop;       // "Varevava", at x 10
  double agencySize;      // its bold size
  double departmentSize;  // "DEPARTMENT OF", "ASSESSMENTS AND TAXATION"
  double titleX;          // the form's title, with its top at 10
  double filingX;         // the two lines under the title
  double addressSize;     // the second of them, the agency's postal address
  bool blankLineAfterAddress;
  double warningX;  // the two lines on how the form is sent
  double warningSize;
  double yearBoxLeft, yearBoxRight;  // the year box, from y 5 to 24
  int penAfter;                      // the line width the rest of the page draws with
};

// The footer: the agency's web address, printed from webX or, when webCentreRight is set, centred
// between webX and it; then "1100". A portrait footer prints in the weight the page left.
struct PreviousEditionFooterLayout {
  double webSize;
  double webX;
  double webCentreRight;  // 0: not centred
  double webTop;
  double numberSize;
  double numberTop;  // "1100" at x 7.5
  bool regular;
};

// A kind of previous-edition page: its frame and orientation, heading and footer.
struct PreviousEditionFrame {
  printing::FormPageKind kind;
  PreviousEditionHeadingLayout heading;
  PreviousEditionFooterLayout footer;
};
const PreviousEditionFrame& PreviousPortraitFrame();   // pages 2, 3 and 4: 212 by 273 mm
const PreviousEditionFrame& PreviousLandscapeFrame();  // pages 5 and 6: 276 by 212 mm, landscape

// Drawing on a started previous-edition page by design millimetres: x times the x factor, y times
// the y factor, a font size in points times the font factor.
struct PreviousEditionPage : printing::FormPageWriter {
  const DeploymentSettings& deployment;

  // The size `points` times the font factor, bold or not.
  void Size(double points, bool bold) {
    t.SetFontBold(bold);
    SizeOnly(points);
  }
  // The size `points` times the font factor; the weight stays.
  void SizeOnly(double points) { t.SetFontSize(points * ff()); }
  // A box filled light grey (220, 220, 220); the fill is transparent and black again afterwards.
  void GreyBox(double x1, double y1, double x2, double y2);
  // A box filled black; the fill is transparent again afterwards.
  void BlackBox(double x1, double y1, double x2, double y2);
  // A 3 mm check square with its top left corner at the design point, crossed when ticked.
  void CheckSquare(double x, double y, bool ticked);
};

// The start of a previous-edition page before its error handler is in force: Arial, landscape
// when the frame is, millimetres, the factors. The job turns the printer back to portrait for the
// page after a landscape one.
printing::FormPage BeginPreviousEditionPage(platform::print::PrintTarget& target, const PreviousEditionFrame& frame);

// The heading with `pageLabel` ("Page 2") last in the year box. It leaves the label's font (bold,
// at 8.06 points) and the layout's line width in force.
void PreviousEditionHeading(PreviousEditionPage& p, const PreviousEditionHeadingLayout& layout,
                            std::string_view pageLabel);
void PreviousEditionFooter(PreviousEditionPage& p, const PreviousEditionFooterLayout& layout);

// The due date of the year box: "Due April 15, 2025".
std::string PreviousEditionDueDate();

// Whether the print dialog's "Print without "NONE"" is ticked (any value but unchecked).
bool PrintWithoutNoneTicked(Program& program);

// A masked date as its box shows it, or nothing when no digit was entered.
std::string EnteredDate(const platform::ui::MaskEdBox& box);

}  // namespace varno::superseded
