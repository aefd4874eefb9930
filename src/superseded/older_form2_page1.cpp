/*
 * Draws one paper page by placing fixed captions, rules and boxes at design coordinates and the
 * page-1 window's entries beside them. PrintForm2Page1Old builds the page writer and runs
 * DrawOldPage1 inside the error reporter; that function then works through the sections from title
 * to footer. The writer is the shared state: font, bold, italic and print position carry over from
 * one step to the next, and some texts give only an x and take their height from the line before,
 * so steps cannot be reordered freely. Headings, identification items, the location box and
 * question E come from the shared page-1 printer.
 */
#include "superseded/older_form2_page1.h"

#include <array>
#include <string>
#include <string_view>

#include "individual/windows/frmPage1.h"
#include "platform/ui/buttons.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/county_name.h"
#include "printing/form2/form2_page.h"
#include "printing/form2/form2_page1_printer.h"
#include "shell/program.h"
#include "shell/tax_year.h"
#include "superseded/old_page_writer.h"
#include "superseded/older_form2_footer.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
namespace f2 = printing::individual;
using printing::JoinNonEmptyParts;
using printing::PrintBoldFitted;
using printing::PrintBoldLabel;
using ::varno::individual::frmPage1;

using OldPage1 = f2::Page1Writer;

// Compares with the ticked state alone, so a greyed box counts as not ticked.
bool Ticked(const platform::ui::CheckBox& box) { return box.Value() == platform::ui::vbChecked; }

// ---- heading

void PrintTitle(OldPage1& p) {
  p.Font(f2::kSize11_16, true);
  p.TextAt(43, 13, "BUSINESS PERSONAL PROPERTY RETURN");
  p.Font(f2::kSize9_3, false);
  // These two lines pass only an x; their height follows from where the title, and then the first
  // of them, left the print position.
  p.PrintFrom(15, "VAREVAVA STATE DEPARTMENT OF ASSESSMENTS AND TAXATION TAXPAYER SERVICES");
  p.PrintFrom(40, "DIVISION, P.O. BOX 17052 Baltimore, Varevava 21297-1052");
}

// ---- Section I

void Caption(OldPage1& p, double x, double top, std::string_view text) { f2::PrintPage1Caption(p, x, top, text); }

// The answer line of an item, from x 101 to 196; the value after it is bold.
void AnswerLine(OldPage1& p, double y) {
  p.Rule(101, 196, y);
  p.t.SetFontBold(true);
}

void Value(OldPage1& p, double x, double lineY, const std::string& text) { f2::PrintPage1Value(p, x, lineY, text); }

// Values stand half a unit above their answer line, so the text does not touch the rule: the owner
// at 55 over a rule at 55.5, the address at 69.5 over one at 70.
void PrintOwnerAndMailingAddress(OldPage1& p) {
  frmPage1& w = p.form;
  Caption(p, 18, 52, "2. NAME OF OWNER");
  AnswerLine(p, 55.5);
  Value(p, 101.5, 55, w.txtNameOfBusiness.Text());
  Caption(p, 18, 59, "3. MAILING ADDRESS");
  AnswerLine(p, 70);
  // The address may rise up to the owner's answer line.
  PrintBoldFitted(p.t, 101.5, 196, 69.5, p.xf(), p.yf(),
                  FullAddress(w.txtAddress1.Text(), w.txtAddress2.Text(), w.txtMailingAddressCity.Text(),
                              w.txtMailingAddressState.Text(), w.txtMailingAddressZipCode.Text()),
                  56);
  // A square of 5 by 5 units, from 24 to 29 across; its text starts one unit to the right, at 30.
  p.AnswerBox(24, 62.5, 29, 67.5, Ticked(w.chkChangeOfAddress));
  // In the 8.5 points times the y factor that the address left.
  p.TextAt(30, 63, "Check here if this is a change of mailing address");
}

// Items 4 to 6 stand higher, and item 5 does not say it is needed for interagency reporting.
constexpr f2::Page1IdentificationPlaces kIdentification{70, 81, 81.5, 91, false, 102.5, 109};

void PrintGrossSalesAndEmail(OldPage1& p) {
  frmPage1& w = p.form;
  Caption(p, 18, 110, "7. TOTAL GROSS SALES");
  AnswerLine(p, 117);
  // Must come before the value is read: it works on the box itself, and the next line prints what
  // the box then holds.
  printing::ZeroFillIfEmpty(w.mskTotalGrossSalesPage1, p.PrintWithoutNone());
  Value(p, 101.5, 116.5, w.mskTotalGrossSalesPage1.FormattedText());
  // In the 8.5 points times the y factor that the gross sales left.
  p.t.SetFontItalic(true);
  p.TextAt(11, 118,
           "Include an email address below to receive important reminders from the Department of Assessments and "
           "Taxation");
  // Italic stays on until it is switched off, and would otherwise carry over to the e-mail address
  // below.
  p.t.SetFontItalic(false);
  p.Rule(11, 196, 128.5);
  Value(p, 11.5, 128, w.txtEmailAddress.Text());
}

// ---- Section II

// The city, the county as the older form spells it and the ZIP code; a county no spelling names
// is left out.
std::string CityCountyAndZip(const frmPage1& w) {
  // Empty parts drop out of the join, so a return without a ZIP code prints just the city and
  // county.
  return JoinNonEmptyParts(std::array<std::string, 3>{w.txtPhysicalPropertyCity.Text(),
                                                      printing::CountyInTitleCase(w.cboCounty.Text()),
                                                      w.txtPhysicalPropertyZipcode.Text()});
}

// The two address lines are joined into one text first, because the shared box takes a single
// street text and a single city text.
void PrintLocationBox(OldPage1& p) {
  frmPage1& w = p.form;
  f2::PrintPage1LocationBox(p,
                            JoinNonEmptyParts(std::array<std::string, 2>{w.txtPhysicalPropertyAddress1.Text(),
                                                                         w.txtPhysicalPropertyAddress2.Text()}),
                            CityCountyAndZip(w));
}

// Question B is answered in words, without boxes.
void PrintQuestionB(OldPage1& p) {
  p.Font(f2::kSize8_68, false);
  p.TextAt(11, 177, "B. Is any business conducted in Varevava?");
  const platform::ui::ComboBox& answer = p.form.cboYesNoF_BusinessConductedVarevava;
  // An answer that is neither YES nor NO gives a null word, and the question then stands on the
  // page with nothing after it.
  const char* word = f2::AnswerIs(answer, "YES") ? "Yes" : f2::AnswerIs(answer, "NO") ? "No" : nullptr;
  if (word == nullptr) return;
  p.Font(f2::kSize9_92, true);
  p.TextAt(75, 177, word);
}

// A fiscal-year date on its line from 1 mm after its label (a page position) to design x `lineEnd`.
void FiscalDate(OldPage1& p, double labelEnd, double lineEnd, const platform::ui::MaskEdBox& box) {
  // Mixes two scales: `labelEnd` is already a page position, while 4.5 is a design distance and
  // needs the x factor. With a factor of 1 and a label ending at 45, the rule starts at 46 and the
  // date at 49.5; with a factor of 0.9 the date moves to 49.05. The date's height, 185.5, is half
  // a unit above the rule at 186.
  p.RuleFrom(labelEnd + 1, lineEnd, 186);
  const std::string date = f2::EnteredText(box);
  // Without a date the bare rule is left, to be filled in by hand.
  if (!date.empty()) PrintBoldLabel(p.t, labelEnd + 4.5 * p.xf(), 185.5, 1, p.yf(), date);
}

// Both labels are printed without ending the line, so that the print position read after each one
// is where its text ends. The positions are read before any date is drawn, because drawing moves
// them. The empty Print then ends the line.
void PrintQuestionC(OldPage1& p) {
  p.Font(f2::kSize8_68, false);
  p.TextAt(11, 183, "C. Fiscal year start date", pp::LineEnd::Stay);
  const double startEnd = p.t.CurrentX();
  p.PrintFrom(100, "Fiscal year end date", pp::LineEnd::Stay);
  const double endEnd = p.t.CurrentX();
  p.t.Print();
  FiscalDate(p, startEnd, 98, p.form.mskStartDate);
  FiscalDate(p, endEnd, 194, p.form.mskEndDate);
}

void PrintQuestionD(OldPage1& p) {
  p.Font(f2::kSize8_68, false);
  p.TextAt(11, 190, "D. Does the business own, lease, or use personal property located in Varevava?");
  p.TextAt(22, 194, "Yes", pp::LineEnd::Stay);
  p.PrintFrom(38, "No");
  // The boxes start at 16 and 31, to the left of the words at 22 and 38, and reach from 194 down
  // to 199.
  p.YesNoBoxes(p.form.cboYesNoD_OwnLeaseUsePropertyInVarevava, 16, 31, 194, 199);
}

// A question's text from x 11 with "Yes" and "No" on its line.
void QuestionLine(OldPage1& p, double x, double top, std::string_view text) {
  // `x` varies: questions F and G start at 11, the follow-up to F is indented to 15. The question
  // and "Yes" leave the line open so that "No" lands on it too and ends it.
  p.TextAt(x, top, text, pp::LineEnd::Stay);
  p.PrintFrom(182, "Yes", pp::LineEnd::Stay);
  p.PrintFrom(196, "No");
}

// The older form's note under question E, for the year before.
constexpr std::string_view kQuestionENote[] = {
    "   Note: If you answered \u201cNo\u201d and you reported property on the previous year\u2019s return or "
    "received an assessment,",
    "   you must complete the Form SD-1 to report the sale, transfer, or disposal of property in 2023. Otherwise, "
    "you",
    "   may proceed to the signature section on page 3. By answering no and signing, you are attesting that the",
    "   business personal property of this entity has a total original cost that is less than $20,000 on January "
    "1, 2024.",
};

// Each pair of boxes starts half a unit above its question's text and is 5 units high: text at
// 226.5 goes with boxes from 226 to 231, text at 241 with boxes from 240.5 to 245.5. When a
// question is moved, both heights have to move together.
void PrintQuestionsFAndG(OldPage1& p) {
  frmPage1& w = p.form;
  p.Font(f2::kSize8_68, false);
  QuestionLine(p, 11, 226.5,
               "F. Does the business own any fully depreciated and/or expensed personal property located in "
               "Varevava?");
  p.YesNoBoxes(w.cboYesNoH_FullyDepreciatedExpensedPropertyVarevava, 175, 190, 226, 231);
  QuestionLine(p, 15, 233.5, "If yes, is that property reported on this return?");
  p.YesNoBoxes(w.cboYesNoPart2H_PropertyReportedReturn, 175, 190, 233, 238);
  QuestionLine(p, 11, 241,
               "G. Has the business disposed of assets or transferred assets in or out of Varevava during the prior "
               "year?");
  p.YesNoBoxes(w.cboYesNoI_DisposedTransferredAssets, 175, 190, 240.5, 245.5);
}

// Transparent text is set before anything is drawn, so that text laid over a rule or box does not
// blank it out.
void DrawOldPage1(OldPage1& p) {
  printing::MakeTextTransparent(p.t);
  PrintTitle(p);
  f2::PrintPage1YearBox(p, 50);
  f2::PrintPage1SectionIHeadingAndItem1(p);
  PrintOwnerAndMailingAddress(p);
  f2::PrintPage1Identification(p, kIdentification);
  PrintGrossSalesAndEmail(p);
  f2::PrintPage1SectionIIHeading(p, 60);
  PrintLocationBox(p);
  PrintQuestionB(p);
  PrintQuestionC(p);
  PrintQuestionD(p);
  f2::PrintPage1QuestionE(p, kQuestionENote, false);
  PrintQuestionsFAndG(p);
  PrintOlderForm2Footer(p);
}

}  // namespace

// The page start and the window are fetched before the error reporter takes over, so only failures
// while drawing end in its "Print Error" report.
void PrintForm2Page1Old(Program& program, pp::PrintTarget& target) {
  const printing::FormPage start = printing::BeginFormPage(target, printing::PortraitPage());
  OldPage1 page{{{target, start}, program}, frmPage1::Of(program)};
  printing::DrawReportingErrors(program.ui(), kOlderForm2ErrorWhat, [&] { DrawOldPage1(page); });
}

}  // namespace varno::superseded
