/*
 * Draws one landscape sheet with two blocks: ten exemption check squares with their captions, and
 * a table for one transfer and one disposal. The entry point binds a Page6 to the live window, and
 * DrawPage6 sets the target's state afresh after the shared heading, before the page's own content
 * is drawn. Font size, weight and underline live in the target and carry over from step to step,
 * so a step that changes them also affects later text that does not set its own.
 */
#include "superseded/previous_form1_page6.h"

#include <array>
#include <string>
#include <string_view>

#include "corporate/windows/frmPage6.h"
#include "platform/ui/buttons.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "shell/program.h"
#include "superseded/previous_edition_page.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
using corporate::frmPage6;
using printing::PrintBoldFitted;
using printing::PrintCenteredFitted;

constexpr int kRulePen = 4;
constexpr double kExemptionSize = 12.4;
constexpr double kNoteSize = 9.3;
constexpr double kDateSize = 11.16;
constexpr double kBlockLabelPoints = 9;  // the transfers block: 9 and 7.6 points times the y factor
constexpr double kBlockCaptionPoints = 7.6;

// An exemption: its label, where the label stands, the check square's corner and its box.
struct ExemptionOption {
  std::string_view label;
  double labelX, labelTop;
  // The square's corner sits 4 left of the label and 1 below its top: 8, 59 goes with 12, 58.
  double squareX, squareY;
  platform::ui::CheckBox Sd1ExemptionBox::*box;
};
using E = Sd1ExemptionBox;
const std::array<ExemptionOption, 10> kOptions{{
    {"Charitable/Educational", 12, 58, 8, 59, &E::chkCharitableSD1},
    {"Religious", 12, 63, 8, 64, &E::chkReligiousSD1},
    {"Veterans", 12, 68, 8, 69, &E::chkVeteransSD1},
    {"Other (Specify):", 12, 73, 8, 74, &E::chkOtherTypeOfOrganizationSD1},
    {"Vehicles (Registered)", 94, 58, 90, 59, &E::chkRegisteredVehiclesSD1},
    {"Aircraft", 94, 63, 90, 64, &E::chkAircraftSD1},
    {"Rental Heavy Equipment", 94, 68, 90, 69, &E::chkRentalHeavyEquipment},
    {"Other (Specify):", 94, 73, 90, 74, &E::chkOtherTypeOfPropertySD1},
    {"Vessels (under 100 ft)", 176, 58, 172, 59, &E::chkVesselsSD1},
    {"Farming Implements (Farmers Only)", 176, 63, 172, 64, &E::chkFarmingImplementsSD1},
}};

struct Page6 : PreviousEditionPage {
  frmPage6& window;

  // A size in points times the y factor (the transfers block's captions).
  void SizeByY(double points, bool bold) {
    t.SetFontBold(bold);
    t.SetFontSize(points * yf());
  }
};

// The heading leaves the position, the font and the background as its year box left them.
void ResetAfterHeading(Page6& p) {
  // Has to run straight after the heading and before the first frame, since it replaces what the
  // heading leaves behind; run any earlier, the heading would change these settings again.
  p.t.SetCurrentX(0);
  p.t.SetCurrentY(0);
  p.t.SetFontName("Arial");
  p.t.SetDrawWidth(kRulePen);
  printing::MakeTextTransparent(p.t);
}

// The second divider starts at 56, below the caption row, because "Type of Property" spans the two
// right-hand columns. The short rules at 78 are the write-in lines of the two "Other (Specify):"
// entries.
void ExemptionFrame(Page6& p) {
  p.Box(7, 38, 252, 80);
  p.Line(7, 47, 252, 47);
  p.Line(7, 56, 252, 56);
  p.Line(44, 78, 78, 78);
  p.Line(126, 78, 159, 78);
  p.Line(89, 47, 89, 80);
  p.Line(171, 56, 171, 80);
}

// Prints the write-ins whether or not the matching "Other" box is ticked; they end at 77, one
// above the rules at 78.
void SpecifiedTypes(Page6& p) {
  const Sd1ExemptionBox& e = p.window.exemption;
  PrintBoldFitted(p.t, 44, 88, 77, p.xf(), p.yf(), e.txtSpecifyTypeOfOrganizationSD1.Text());
  PrintBoldFitted(p.t, 126, 170, 77, p.xf(), p.yf(), e.txtOtherSpecifyTypeOfProperty.Text());
}

void ExemptionCaptions(Page6& p) {
  p.Size(kExemptionSize, false);
  p.CentredAt(7, 252, 40, "* EXEMPTION CLAIMED");
  // The underline stays in force in the target, so it has to be switched off after the two
  // captions or the labels printed next would carry it.
  p.t.SetFontUnderline(true);
  p.TextAt(28, 49, "Type of Organization", pp::LineEnd::Stay);
  p.PrintFrom(154, "Type of Property");
  p.t.SetFontUnderline(false);
}

// All ten labels first, then the ten squares in the same order.
void ExemptionOptions(Page6& p) {
  for (const ExemptionOption& o : kOptions) p.TextAt(o.labelX, o.labelTop, o.label);
  const Sd1ExemptionBox& e = p.window.exemption;
  for (const ExemptionOption& o : kOptions) {
    p.CheckSquare(o.squareX, o.squareY, (e.*o.box).Value() == platform::ui::vbChecked);
  }
}

void TransfersNote(Page6& p) {
  p.Size(kNoteSize, false);
  p.TextAt(14, 84,
           "If transfers out and disposals made during the prior year are more than $200,000 or greater than 50% of "
           "the total property reported as of January 1st of the prior year,");
  p.PrintFrom(14, "complete the information below:");
}

// The lower row needs the extra divider at 134 because a disposal has three cells, date, manner
// and buyer, while a transfer has two. The date column starts at 43, where the grey label cell
// ends, and runs to 71.
void TransfersFrameAndCaptions(Page6& p) {
  p.Box(7, 95, 252, 115);
  p.GreyBox(7, 95, 43, 115);
  p.t.SetDrawStyle(pp::vbSolid);
  p.Line(7, 105, 252, 105);
  p.Line(71, 95, 71, 115);
  p.Line(134, 105, 134, 115);
  p.SizeByY(kBlockLabelPoints, true);
  p.TextAt(9, 99, "TRANSFERS");
  p.TextAt(9, 108, "DISPOSALS");
  p.SizeByY(kBlockCaptionPoints, false);
  p.TextAt(48, 96.5, "Date of transfer:", pp::LineEnd::Stay);
  p.PrintFrom(74, "Location where transferred?");
  p.TextAt(74, 99, "Address, City & State");
  p.TextAt(48, 106.5, "Date of disposal:", pp::LineEnd::Stay);
  p.PrintFrom(74, "Manner of disposal? (sale, junked, donation, etc.)", pp::LineEnd::Stay);
  p.PrintFrom(138, "Name of buyer? (For Sales Only)");
}

// A date as its box shows it, bold, centred and fitted in the date column; an empty box prints
// nothing.
void EnteredDateCell(Page6& p, const platform::ui::MaskEdBox& box, double y) {
  const std::string date = EnteredDate(box);
  // Leaves before the font is touched, so after an empty date the size and weight already in force
  // still hold; TransferValues sets kDateSize itself beforehand.
  if (date.empty()) return;
  p.Size(kDateSize, true);
  PrintCenteredFitted(p.t, 43, 71, y, p.xf(), p.yf(), date);
}

void TransferValues(Page6& p) {
  frmPage6& w = p.window;
  p.Size(kDateSize, true);
  EnteredDateCell(p, w.mskDateOfTransfersSD1, 104);
  PrintBoldFitted(p.t, 110, 252, 100, p.xf(), p.yf(), w.txtAddressTransfersSD1.Text());
  PrintBoldFitted(p.t, 110, 252, 104, p.xf(), p.yf(),
                  w.txtCityTransfersSD1.Text() + ", " + w.txtStateTransfersSD1.Text());
}

void DisposalValues(Page6& p) {
  frmPage6& w = p.window;
  EnteredDateCell(p, w.mskDateOfDisposalsSD1, 114);
  PrintBoldFitted(p.t, 74, 134, 114, p.xf(), p.yf(), w.txtMannerDisposalsSD1.Text());
  // The buyer's name is placed by its top, at 110, and in regular weight; the date and the manner
  // are placed by the line they end on, 114.
  p.Size(kDateSize, false);
  p.TextAt(138, 110, w.txtNameOfBuyerDisposalsSD1.Text());
}

void DrawPage6(Page6& p) {
  const PreviousEditionFrame& frame = PreviousLandscapeFrame();
  PreviousEditionHeading(p, frame.heading, "Page 6");
  ResetAfterHeading(p);
  ExemptionFrame(p);
  SpecifiedTypes(p);
  ExemptionCaptions(p);
  ExemptionOptions(p);
  TransfersNote(p);
  TransfersFrameAndCaptions(p);
  TransferValues(p);
  DisposalValues(p);
  PreviousEditionFooter(p, frame.footer);
}

}  // namespace

void PrintForm1Page6Old(Program& program, pp::PrintTarget& target) {
  const printing::FormPage page = BeginPreviousEditionPage(target, PreviousLandscapeFrame());
  printing::DrawReportingBareErrors(program.ui(), [&] {
    // The window is looked up by name inside the wrapper, so a failure there is handled like one
    // while drawing.
    Page6 p{{{target, page}, program.Deployment}, program.Windows().WindowAs<frmPage6>("frmPage6")};
    DrawPage6(p);
  });
}

}  // namespace varno::superseded
