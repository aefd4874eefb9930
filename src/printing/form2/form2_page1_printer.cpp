/*
 * Draws Form 2 page 1 from the values in the page-1 window. One entry point begins the page,
 * bundles target, window and program into a writer, and runs the drawing steps from top to bottom
 * under the error report. The steps pass state on through the target: its font, pen and current
 * position carry over from one to the next, so a moved or dropped step can change how later ones
 * look. The regions with outside linkage take their positions or texts as parameters, and the
 * page's own steps fill in the rest.
 */
#include "printing/form2/form2_page1_printer.h"

#include <array>
#include <string>

#include "individual/windows/frmPage1.h"
#include "platform/ui/buttons.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/county_name.h"
#include "printing/form2/form2_page.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::printing::individual {
namespace {

namespace pp = platform::print;
using windows::frmPage1;
using Page1 = Page1Writer;

// The signature line under question E's note, from the end of its words to the "Required" after
// it.
void PrintQuestionESignLine(Page1& p) {
  p.PrintFrom(11, "   Sign or initial here", pp::LineEnd::Stay);
  // Read while the line is still open, so it marks where the words really end in the current font,
  // in page units.
  const double endC = p.t.CurrentX();
  p.PrintFrom(142, "Required");
  // The rule's height comes from the position after "Required" has been printed, raised by half a
  // design millimetre. Line takes page positions, so 0.5 and 138 are scaled here by hand while
  // endC is used as it is.
  const double ruleY = p.t.CurrentY() - 0.5 * p.yf();
  p.t.Line(endC + 2, ruleY, 138 * p.xf(), ruleY);
}

}  // namespace

// ---- the regions an older layout of the page draws too

void PrintPage1YearBox(Page1& p, double bottom) {
  p.t.SetDrawWidth(kHeavyPen);
  p.Box(169, 12, 202, bottom);
  p.Font(kSize11_78, true);
  p.CentredAt(169, 202, 13, YearText());
  p.CentredAt(169, 202, 18, "Form 2");
  p.Font(kSize8_68, true);
  p.CentredAt(169, 202, 24, "Due April " + std::to_string(15) + "th");
  p.Rule(169, 202, 30);
  p.t.SetFontBold(false);
  p.CentredAt(169, 202, 31, "Date Received");
  p.CentredAt(169, 202, 34, "by Department");
}

void PrintPage1SectionIHeadingAndItem1(Page1& p) {
  // No later step of this page sets the pen, so all the rules and boxes below depend on this call.
  p.t.SetDrawWidth(kRulePen);
  p.Font(kSize9_3, true);
  p.TextAt(11, 28, "SECTION I - ALL ENTITIES COMPLETE -", pp::LineEnd::Stay);
  p.PrintFrom(82, "CHECK HERE IF THIS IS AN AMENDED RETURN");
  p.AnswerBox(76, 27, 81, 32, p.form.chkAmendedReturn.Value() == platform::ui::vbChecked);
  p.TextAt(17, 36, "1. Check One:");
  // Sole proprietorship is tested first and rules out the other, so at most one of the two boxes
  // is crossed. With neither option chosen both stay empty.
  const bool sole = p.form.optSoleProprietorship.Value();
  p.AnswerBox(27, 41, 32, 46, sole);
  p.AnswerBox(77, 41, 82, 46, !sole && p.form.optGeneralPartnership.Value());
  p.TextAt(35, 41.5, "SOLE PROPRIETORSHIP", pp::LineEnd::Stay);
  p.PrintFrom(84, "GENERAL PARTNERSHIP");
}

void PrintPage1Caption(Page1& p, double x, double top, std::string_view text) {
  // Sets the font on each call, because a value printed before it leaves its own. The bold stays
  // on afterwards, so callers turn it off before printing regular text under the caption.
  p.Font(kSize9_3, true);
  p.TextAt(x, top, text);
}

void PrintPage1Value(Page1& p, double x, double lineY, const std::string& text) {
  PrintBoldLabel(p.t, x, lineY, p.xf(), p.yf(), text);
}

// Each value stands half a millimetre above its rule: with the default places the department ID's
// rule is at 85 and its text at 84.5. Moving a rule in the places therefore moves its value along,
// but the caption has its own top and must be moved separately.
void PrintPage1Identification(Page1& p, const Page1IdentificationPlaces& places) {
  frmPage1& w = p.form;
  PrintPage1Caption(p, 18, places.departmentTop, "4. DEPARTMENT ID NUMBER");
  p.t.SetFontBold(false);
  p.t.SetFontItalic(true);
  // No height is given: the note follows on the line after the caption, so it has to be printed
  // before anything else moves the position.
  p.PrintFrom(26, "Required in order to correctly credit your account");
  p.t.SetFontItalic(false);
  p.Rule(101, 196, places.departmentRule);
  PrintPage1Value(p, 101.5, places.departmentRule - 0.5, w.txtDepartmentIDNumber.Text());
  PrintPage1Caption(p, 18, places.employerTop, "5. FEDERAL EMPLOYER IDENTIFICATION NUMBER");
  p.t.SetFontBold(false);
  p.PrintFrom(26, "(9-digit number assigned by the IRS)");
  if (places.interagencyLine) p.PrintFrom(26, "Required for interagency reporting");
  p.Rule(101, 196, places.employerRule);
  PrintPage1Value(p, 101.5, places.employerRule - 0.5, w.txtFedEmpIDNo.Text());
  PrintPage1Caption(p, 18, places.natureTop, "6. NATURE OF BUSINESS:");
  p.Rule(101, 196, places.natureRule);
  PrintPage1Value(p, 101.5, places.natureRule - 0.5, w.txtNatureOfBusinessPage1.Text());
}

// The box's label keeps its distance from the box: with boxX at 62 the box spans 62 to 67 and the
// words start at 70.
void PrintPage1SectionIIHeading(Page1& p, double boxX) {
  PrintPage1Caption(p, 11, 134, "SECTION II - ALL ENTITIES COMPLETE ");
  p.t.SetFontBold(false);
  p.TextAt(11, 141, "A. PLEASE PROVIDE THE ACTUAL, PHYSICAL LOCATION OF ALL PERSONAL PROPERTY ", pp::LineEnd::Stay);
  p.t.SetFontBold(true);
  // Continues the sentence where the regular text stopped, which is why the call before it keeps
  // the line open.
  p.t.Print("IN VAREVAVA.");
  p.t.SetFontBold(false);
  p.TextAt(14, 145, "P.O. Boxes are not acceptable.", pp::LineEnd::Stay);
  p.PrintFrom(boxX + 8, "Check here if this is a change of location");
  p.AnswerBox(boxX, 144.5, boxX + 5, 149.5, p.form.chkLocationChange.Value() == platform::ui::vbChecked);
}

void PrintPage1LocationBox(Page1& p, const std::string& street, const std::string& cityCountyZip) {
  p.Box(11, 151, 202, 173);
  p.Rule(11, 202, 162);
  p.Font(kSize8_68, true);
  p.TextAt(12.5, 152, "Street Address/Suite No.");
  p.TextAt(12.5, 163, "City/Town,County & Zip Code");
  PrintBoldFitted(p.t, 11.5, 202, 161.5, p.xf(), p.yf(), street);
  PrintBoldFitted(p.t, 11.5, 202, 172.5, p.xf(), p.yf(), cityCountyZip);
}

void PrintPage1QuestionE(Page1& p, std::span<const std::string_view> note, bool signLine) {
  p.Font(kSize8_68, false);
  p.TextAt(11, 202.5,
           "E. Does the business own, lease, or use personal property, including inventory, located in Varevava "
           "with a total");
  p.PrintFrom(11, "   Original cost of $20,000 or more?");
  p.t.SetFontBold(true);
  // The note and the signature line carry on from the current position below the question, so
  // their height depends on how many lines the note has. Nothing that moves the position may come
  // between them.
  p.Lines(11, note);
  if (signLine) PrintQuestionESignLine(p);
  p.t.SetFontBold(false);
  // Goes back up to the question's first line for the answers. The boxes at 175 and 189 are 5 wide
  // and so end 2 millimetres before their words.
  p.TextAt(182, 202.5, "Yes", pp::LineEnd::Stay);
  p.PrintFrom(196, "No");
  p.YesNoBoxes(p.form.cboYesNoC_TotalOriginalCostProperty, 175, 189, 202.5, 207.5);
}

namespace {

void Caption(Page1& p, double x, double top, std::string_view text) { PrintPage1Caption(p, x, top, text); }
void Value(Page1& p, double x, double lineY, const std::string& text) { PrintPage1Value(p, x, lineY, text); }

// ---- heading

void PrintTitle(Page1& p) {
  p.Font(kSize11_16, true);
  p.CentredAt(11, 169, 13, "BUSINESS PERSONAL PROPERTY RETURN");
  p.Font(kSize9_3, false);
  // These two lines get no height of their own; they run on below the title, so the title must be
  // printed first.
  PrintCenteredBetween(p.t, 11, 169, p.xf(), "VAREVAVA STATE DEPARTMENT OF ASSESSMENTS AND TAXATION BUSINESS");
  PrintCenteredBetween(p.t, 11, 169, p.xf(), "SERVICES DIVISION P.O. BOX 17052 Baltimore, Varevava 21297-1052");
}

// ---- Section I

void PrintOwnerAndMailingAddress(Page1& p) {
  frmPage1& w = p.form;
  Caption(p, 18, 52, "2. NAME OF OWNER");
  p.Rule(101, 196, 55.5);
  Value(p, 101.5, 55, w.txtNameOfBusiness.Text());
  Caption(p, 18, 59, "3. MAILING ADDRESS");
  p.Rule(101, 196, 66);
  p.Rule(101, 196, 74);
  // The comma is added only when there is a second address line to follow it; otherwise the first
  // line is printed just as entered.
  const std::string first =
      w.txtAddress2.Text().empty()
          ? w.txtAddress1.Text()
          : JoinNonEmptyParts(std::array<std::string, 2>{w.txtAddress1.Text() + ", ", w.txtAddress2.Text()});
  PrintBoldFitted(p.t, 101.5, 196, 65.5, p.xf(), p.yf(), first, 56);
  const std::string second = JoinNonEmptyParts(std::array<std::string, 3>{
      w.txtMailingAddressCity.Text() + ", ", w.txtMailingAddressState.Text(), w.txtMailingAddressZipCode.Text()});
  PrintBoldFitted(p.t, 101.5, 196, 73.5, p.xf(), p.yf(), second, 66.5);
  // Drawn after the address although it stands further up, beside the two address rules; its
  // position is absolute, so the order does not move it.
  p.AnswerBox(24, 62.5, 29, 67.5, w.chkChangeOfAddress.Value() == platform::ui::vbChecked);
  p.TextAt(30, 63, "Check here if this is a change of mailing address");
}

void PrintGrossSalesWorkersAndEmail(Page1& p) {
  frmPage1& w = p.form;
  Caption(p, 18, 109, "7. TOTAL GROSS SALES");
  p.Rule(101, 196, 112);
  // Must come before the value is read: it can write a zero into the box itself, and FormattedText
  // then shows that zero.
  ZeroFillIfEmpty(w.mskTotalGrossSalesPage1, p.PrintWithoutNone());
  Value(p, 101.5, 111.5, w.mskTotalGrossSalesPage1.FormattedText());
  Caption(p, 18, 117, "WORKERS ASSOCIATED WITH THIS BUSINESS");
  p.PrintFrom(18, "Employer Obligations " + p.program.Deployment.stateFormsUrl);
  p.Rule(101, 196, 120);
  Value(p, 101.5, 119.5, w.txtWorkersAssociatedWithThisBusiness.Text());
  p.t.SetFontItalic(true);
  p.TextAt(11, 126,
           "Include an email address below to receive important reminders from the Department of Assessments and "
           "Taxation");
  p.t.SetFontItalic(false);
  p.Rule(11, 196, 133.5);
  Value(p, 11.5, 133, w.txtEmailAddress.Text());
}

// ---- Section II

void PrintLocationBox(Page1& p) {
  frmPage1& w = p.form;
  const std::string street = JoinNonEmptyParts(std::array<std::string, 2>{w.txtPhysicalPropertyAddress1.Text() + ", ",
                                                                          w.txtPhysicalPropertyAddress2.Text()});
  // The incorporated town chosen in the combo takes precedence; the city typed by the user is
  // printed only when no town is chosen.
  const std::string place = w.cboIncorpTown.Text().empty() ? w.txtPhysicalPropertyCity.Text() : w.cboIncorpTown.Text();
  const std::string second = JoinNonEmptyParts(std::array<std::string, 3>{
      place + ", ", CountyInTitleCase(w.cboCounty.Text()) + ", ", w.txtPhysicalPropertyZipcode.Text()});
  PrintPage1LocationBox(p, street, second);
}

// A question's text from x 11 with "Yes" and "No" on its line.
void QuestionLine(Page1& p, double top, std::string_view text) {
  // Both open line ends keep the question, "Yes" and "No" at one height; the last call closes the
  // line. The font is the caller's.
  p.TextAt(11, top, text, pp::LineEnd::Stay);
  p.PrintFrom(182, "Yes", pp::LineEnd::Stay);
  p.PrintFrom(196, "No");
}

void PrintQuestionsBToD(Page1& p) {
  frmPage1& w = p.form;
  p.Font(kSize8_68, false);
  QuestionLine(p, 177, "B. Is any business conducted in Varevava?");
  p.YesNoBoxes(w.cboYesNoF_BusinessConductedVarevava, 175, 189, 177, 182);
  p.TextAt(11, 183, "C. Fiscal year start date", pp::LineEnd::Stay);
  // Both label ends are measured before any date is printed, since printing a date moves the
  // position and changes the font.
  const double endA = p.t.CurrentX();
  p.PrintFrom(100, "Fiscal year end date", pp::LineEnd::Stay);
  const double endB = p.t.CurrentX();
  p.t.Print();
  // The ends are page positions: the design distances after them are scaled, the ends are not.
  p.RuleFrom(endA + 1, 98, 186);
  const std::string start = EnteredText(w.mskStartDate);
  // The date starts a little inside its rule and half a millimetre above it. An empty box prints
  // nothing, leaving the bare rule.
  if (!start.empty()) PrintBoldLabel(p.t, endA + 4.5 * p.xf(), 185.5, 1, p.yf(), start);
  p.RuleFrom(endB + 1, 160, 186);
  const std::string end = EnteredText(w.mskEndDate);
  if (!end.empty()) PrintBoldLabel(p.t, endB + 4.5 * p.xf(), 185.5, 1, p.yf(), end);
  // The dates may have left a bold font of another size, so the question font is set again.
  p.Font(kSize8_68, false);
  QuestionLine(p, 190, "D. Does the business own, lease, or use personal property located in Varevava?");
  p.YesNoBoxes(w.cboYesNoD_OwnLeaseUsePropertyInVarevava, 175, 189, 190, 195);
}

// The note under question E on this year's page.
constexpr std::string_view kQuestionENote[] = {
    "   Note: If you answered \u201cNo\u201d and you reported property on the previous year\u2019s return or "
    "received an assessment,",
    "   you must complete Section IV to report the sale, transfer, or disposal of property in 2024. Otherwise, "
    "you may",
    "   proceed to the signature section on page 3. By answering no and signing, you are attesting that the "
    "business",
    "   personal property of this entity has a total original cost that is less than $20,000 on January 1, 2025.",
};

void PrintQuestionsFToH(Page1& p) {
  frmPage1& w = p.form;
  p.Font(kSize8_68, false);
  QuestionLine(p, 228.5,
               "F. Does the business own any fully depreciated and/or expensed personal property located in "
               "Varevava?");
  p.YesNoBoxes(w.cboYesNoH_FullyDepreciatedExpensedPropertyVarevava, 175, 190, 228, 233);
  QuestionLine(p, 235.5, "G. If yes, is that property reported on this return?");
  p.YesNoBoxes(w.cboYesNoPart2H_PropertyReportedReturn, 175, 190, 235, 240);
  // Set again in case the answer boxes changed the font; question H must match F and G.
  p.Font(kSize8_68, false);
  QuestionLine(p, 242.5,
               "H. Has the business disposed of assets or transferred assets in or out of Varevava during the prior "
               "year?");
  p.YesNoBoxes(w.cboYesNoI_DisposedTransferredAssets, 175, 190, 242.5, 247.5);
}

void DrawPage1(Page1& p) {
  MakeTextTransparent(p.t);
  PrintTitle(p);
  PrintPage1YearBox(p, 48);
  PrintPage1SectionIHeadingAndItem1(p);
  PrintOwnerAndMailingAddress(p);
  PrintPage1Identification(p);
  PrintGrossSalesWorkersAndEmail(p);
  PrintPage1SectionIIHeading(p, 62);
  PrintLocationBox(p);
  PrintQuestionsBToD(p);
  // The years in this note are fixed text, whereas the year box takes its year from YearText(); a
  // change of tax year does not reach the note by itself.
  PrintPage1QuestionE(p, kQuestionENote, true);
  PrintQuestionsFToH(p);
  PrintPortraitFooter(p, 1);
}

}  // namespace

void PrintForm2Page1(Program& program, pp::PrintTarget& target) {
  // The page is begun outside the error report, so a failure here goes to the caller. From the
  // drawing call on, a failure is reported, and the steps after the failing one are left out.
  const FormPage start = BeginFormPage(target, PortraitPage());
  Page1 page{{{target, start}, program}, frmPage1::Of(program)};
  DrawReportingErrors(program.ui(), kForm2Page1ErrorWhat, [&] { DrawPage1(page); });
}

}  // namespace varno::printing::individual
