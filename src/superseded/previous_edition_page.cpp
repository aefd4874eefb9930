/*
 * Draws the frame that the pages of the previous edition share, in design millimetres that the
 * page's factors scale to the sheet. A page is begun on its portrait or landscape frame, then gets
 * its heading, its own content and its footer. Font, weight, line width, fill and print position
 * live in the print target and carry over from one step to the next, so the order of the calls
 * matters.
 */
#include "superseded/previous_edition_page.h"

#include <array>

#include "platform/basic/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/maskedit.h"
#include "printing/print_dialog.h"
#include "shell/deployment.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;

constexpr long kGrey = pp::RGB(220, 220, 220);
constexpr double kCheckSquare = 3;
constexpr int kYearBoxPen = 5;

// Sizes of the year box, in points before the font factor.
constexpr double kYearSize = 24.8;
constexpr double kYearBoxTextSize = 8.06;
constexpr double kTitleSize = 12.4;
constexpr double kFilingSize = 8.06;

// Each entry is printed as a line of its own, at the size the frame's layout gives.
constexpr std::array<std::string_view, 2> kWarnings{
    "Do not send this form via email nor fax. Do not send multiple businesses in the same envelope. Mailed forms "
    "must be typed using this fillable form.",
    "Do not make any handwritten changes, corrections or additions to the data, or to the form after it is printed, "
    "except your original signature and date.",
};

void AgencyName(PreviousEditionPage& p, const PreviousEditionHeadingLayout& layout) {
  p.Size(layout.agencySize, true);
  // Only this line has a fixed height; the two department lines follow from the print position it
  // leaves, so moving agencyTop moves all three.
  p.TextAt(10, layout.agencyTop, "Varevava");
  p.Size(layout.departmentSize, false);
  p.PrintFrom(10, "DEPARTMENT OF");
  p.PrintFrom(10, "ASSESSMENTS AND TAXATION");
}

void FormTitleAndFiling(PreviousEditionPage& p, const PreviousEditionHeadingLayout& layout) {
  p.Size(kTitleSize, true);
  p.TextAt(layout.titleX, 10, "BUSINESS ENTITY ANNUAL REPORT (FORM 1)");
  p.Size(kFilingSize, false);
  p.PrintFrom(layout.filingX,
              "File online at " + p.deployment.onlineFilingUrl + " or send this fillable form and payment to:");
  // Changes the size alone; the regular weight set for the line above still holds here and for the
  // warnings.
  p.SizeOnly(layout.addressSize);
  p.PrintFrom(layout.filingX,
              "Varevava Department of Assessments and Taxation, P.O. BOX 17052, BALTIMORE, VAREVAVA 21297-1052");
  // Comes before the size changes, so the gap has the height of an address line, not of the
  // smaller warning text.
  if (layout.blankLineAfterAddress) p.BlankLine();
  p.SizeOnly(layout.warningSize);
  p.Lines(layout.warningX, kWarnings);
}

// The box spans y 5 to 24 and holds the year, "Form 1" and the due date; the page label at 25
// stands just under its lower edge. Each size is set before its text is centred, because the
// text's width depends on it.
void YearBox(PreviousEditionPage& p, const PreviousEditionHeadingLayout& layout, std::string_view pageLabel) {
  const double left = layout.yearBoxLeft, right = layout.yearBoxRight;
  p.t.SetDrawWidth(kYearBoxPen);
  p.Box(left, 5, right, 24);
  p.Size(kYearSize, true);
  p.CentredAt(left, right, 6.5, YearText());
  p.Size(kYearBoxTextSize, true);
  p.CentredAt(left, right, 17, "Form 1");
  p.Size(kYearBoxTextSize, false);
  p.CentredAt(left, right, 20.5, PreviousEditionDueDate());
  p.Size(kYearBoxTextSize, true);
  p.CentredAt(left, right, 25, pageLabel);
}

}  // namespace

// Built on the first call and kept for the run, so callers may hold the reference. The values
// follow the member order of the layout structs, and a member added in the middle shifts those
// after it.
const PreviousEditionFrame& PreviousPortraitFrame() {
  static const PreviousEditionFrame frame{
      printing::PortraitPage(),
      {12, 11.16, 6.2, 55, 55, 6.2, false, 50, 5.58, 185, 210, 5},
      {8.68, 96, 0, 263, 6.2, 270.5, false},
  };
  return frame;
}

const PreviousEditionFrame& PreviousLandscapeFrame() {
  static const PreviousEditionFrame frame{
      printing::LandscapePage(),
      {10, 12.4, 7.44, 82, 73, 8.06, true, 67, 5.83, 240, 265, 4},
      {14.88, 1, 275, 203, 8.06, 205, true},
  };
  return frame;
}

// ---- drawing by design millimetres

void PreviousEditionPage::GreyBox(double x1, double y1, double x2, double y2) {
  // The fill settings stay in the target, so they are put back at the end; otherwise the next
  // plain Box would be filled too and cover what lies under it.
  t.SetFillColor(kGrey);
  t.SetFillStyle(pp::vbFSSolid);
  Box(x1, y1, x2, y2);
  t.SetFillColor(0);
  t.SetFillStyle(pp::vbFSTransparent);
}

void PreviousEditionPage::BlackBox(double x1, double y1, double x2, double y2) {
  t.SetFillColor(0);
  t.SetFillStyle(pp::vbFSSolid);
  Box(x1, y1, x2, y2);
  t.SetFillStyle(pp::vbFSTransparent);
}

void PreviousEditionPage::CheckSquare(double x, double y, bool ticked) {
  // The design point is the top left corner: a square at 106, 124 reaches to 109, 127.
  AnswerBox(x, y, x + kCheckSquare, y + kCheckSquare, ticked);
}

// ---- page start, heading and footer

printing::FormPage BeginPreviousEditionPage(pp::PrintTarget& target, const PreviousEditionFrame& frame) {
  return printing::BeginFormPage(target, frame.kind);
}

void PreviousEditionHeading(PreviousEditionPage& p, const PreviousEditionHeadingLayout& layout,
                            std::string_view pageLabel) {
  // Comes before any text, so that letters do not blot out the shading they are printed on.
  printing::MakeTextTransparent(p.t);
  AgencyName(p, layout);
  FormTitleAndFiling(p, layout);
  YearBox(p, layout, pageLabel);
  // Set last because YearBox has changed the line width for its own frame.
  p.t.SetDrawWidth(layout.penAfter);
}

void PreviousEditionFooter(PreviousEditionPage& p, const PreviousEditionFooterLayout& layout) {
  if (layout.regular) p.t.SetFontBold(false);
  p.SizeOnly(layout.webSize);
  // The landscape frame centres between 1 and 275, that is around 138, the middle of its 276 mm;
  // the portrait frame has 0 here and prints from x 96.
  if (layout.webCentreRight > 0) {
    p.CentredAt(layout.webX, layout.webCentreRight, layout.webTop, p.deployment.agencyWebAddress);
  } else {
    p.TextAt(layout.webX, layout.webTop, p.deployment.agencyWebAddress);
  }
  p.SizeOnly(layout.numberSize);
  p.TextAt(7.5, layout.numberTop, "1100");
}

// Takes the year from YearText, as the large figure in the year box does, so the two agree.
std::string PreviousEditionDueDate() { return "Due April " + std::to_string(15) + ", " + YearText(); }

bool PrintWithoutNoneTicked(Program& program) {
  return printing::frmVARNO::Of(program).chkblankform.Value() != platform::ui::vbUnchecked;
}

std::string EnteredDate(const platform::ui::MaskEdBox& box) {
  // ClipText holds just the typed characters, without the mask's own, so it tells an untouched
  // box; FormattedText would still show the mask.
  return box.ClipText().empty() ? std::string() : box.FormattedText();
}

}  // namespace varno::superseded
