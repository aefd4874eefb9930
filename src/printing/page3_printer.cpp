/*
 * Draws page 3 of Form 1, Section V: the year box and department ID, the attestation, two
 * signature blocks, the filing instructions and the footer. Horizontal positions are design
 * positions multiplied by the page's x factor. Vertically the middle of the page flows: each line
 * starts where the previous one left the target, so the order of the calls is the layout. A
 * signature block notes the heights its labels reach, then goes back to them for its rules and
 * values. The header and footer stand at fixed design heights and do not depend on that flow.
 */
#include "printing/page3_printer.h"

#include <array>
#include <string>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmSectionV.h"
#include "corporate/windows/signature_block.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;

constexpr int kYearBoxPen = 5;
constexpr int kRulePen = 4;
// The signature blocks' values are printed bold at 9 points whatever the page's factors are.
constexpr double kValueScale = 1;

constexpr const char* kFormRevision = "TPS Form 1 revised 02/06/2025";

// The size is in points and already scaled; callers take it from the page's ladder.
void SetFont(PrintTarget& target, double size, bool bold) {
  target.SetFontBold(bold);
  target.SetFontSize(size);
}

// Each line is as high as the font set at the time, so a SetFont before or after this call changes
// the gap.
void BlankLines(PrintTarget& target, int count) {
  for (int i = 0; i < count; ++i) target.Print();
}

// Prints from design x on the running line and moves to the next line.
void PrintLineFrom(PrintTarget& target, const PageFactors& f, double x, std::string_view text) {
  // Only x is scaled; y is left where the flow has brought it. Design x 11 at a factor of 0.9
  // becomes 9.9.
  target.SetCurrentX(x * f.x);
  target.Print(text);
}

// Prints from design x on the running line and stays on it.
void PrintOnLineFrom(PrintTarget& target, const PageFactors& f, double x, std::string_view text) {
  target.SetCurrentX(x * f.x);
  target.Print(text, pp::LineEnd::Stay);
}

// Prints with its top at design (x, y) and stays on the line.
void PrintTopAt(PrintTarget& target, const PageFactors& f, double x, double y, std::string_view text) {
  // Here y is the top of the text, whereas PrintBoldLabel takes the y its line ends on.
  target.SetCurrentX(x * f.x);
  target.SetCurrentY(y * f.y);
  target.Print(text, pp::LineEnd::Stay);
}

// ---- the attestation and the instructions

std::array<std::string, 6> AttestationLines(const DeploymentSettings& agency) {
  // The lines are broken by hand and printed without any fitting, so changed wording has to be
  // parted again here, and the array's size changed if the number of lines does.
  return {
      "By signing this form below, you declare and attest, under penalty of perjury, and pursuant to Tax-Property "
      "Article §1-201",
      "of the Annotated Code of Varevava, that the statements made in this Annual Report, including those on any "
      "accompanying",
      "forms, schedules, and/or statements, has been examined by you and, to the best of your knowledge and belief, "
      "is a true,",
      "correct, and complete Annual Report for the entity listed in Section I. Further, you are aware that the entity "
      "may be",
      "required to report Beneficial Ownership Information to the U.S. Department of the Treasury's Financial Crimes "
      "and",
      "Enforcement Network at " + agency.beneficialOwnershipUrl,
  };
}

struct InstructionLine {
  double x;
  std::string text;
  // Counted in lines of the instructions' font; 0 would put the next line directly below.
  int blankLinesAfter;
};

// The x positions are fixed, so a longer address, phone number or URL grows to the right and does
// not move the start of its line.
std::array<InstructionLine, 8> InstructionLines(const DeploymentSettings& agency) {
  return {{
      {23, "PLEASE BE SURE TO SIGN THIS ANNUAL REPORT TO AVOID REJECTION BY THE DEPARTMENT", 1},
      {15, "PLEASE MAKE CHECK PAYABLE TO DEPT. OF ASSESSMENTS & TAXATION. PLEASE INCLUDE YOUR DEPT.", 1},
      {87, "ID# ON THE CHECK.", 2},
      {58, "If filing by mail, please return with applicable filing fee to:", 1},
      {54, "Department of Assessments and Taxation, Business Services Unit", 1},
      {68, agency.agencyPostalBoxAddress, 1},
      {62, "File Online: " + agency.onlineFilingUrl, 1},
      {73, agency.agencyGeneralPhone + " \xE2\x80\xA2 Email: " + agency.agencyCustomerServiceEmail, 1},
  }};
}

void PrintSectionHeadingAndAttestation(PrintTarget& target, const FormPage& page, const DeploymentSettings& agency) {
  SetFont(target, page.ladder.At(17), true);
  PrintLineFrom(target, page.factors, 11, "SECTION V \xE2\x80\x93 ALL BUSINESS ENTITIES COMPLETE");
  SetFont(target, page.ladder.At(15), false);
  // Follows the change of font on purpose of the layout: the gap has the height of the
  // attestation's smaller type, not of the heading's.
  BlankLines(target, 1);
  for (const std::string& line : AttestationLines(agency)) PrintLineFrom(target, page.factors, 11, line);
  BlankLines(target, 1);
}

void PrintInstructions(PrintTarget& target, const FormPage& page, const DeploymentSettings& agency) {
  SetFont(target, page.ladder.At(16), true);
  for (const InstructionLine& line : InstructionLines(agency)) {
    PrintLineFrom(target, page.factors, line.x, line.text);
    BlankLines(target, line.blankLinesAfter);
  }
}

// ---- a signature block

// The block's three label lines; the position just below each is where its rules and values go.
struct BlockLabel {
  // Also the index into SavedLines, so a value outside 0 to 2 would read past that array.
  int line;  // 0, 1 or 2
  double x;
  const char* text;
};
constexpr BlockLabel kBlockLabels[] = {
    {0, 11, "Print Name"}, {0, 90, "X Signature"}, {0, 170, "Date"},
    {1, 11, "Mailing Address"},
    {2, 11, "Email Address"}, {2, 144, "Phone Number"},
};

// The signature's rule (112 to 167) stays empty for the handwritten signature.
struct BlockRule {
  int line;
  // Design x. The value ranges in PrintBlockValues repeat these numbers, for example 31 to 87 for
  // the name, so both must be changed together.
  double x1, x2;
};
constexpr BlockRule kBlockRules[] = {
    {0, 31, 87}, {0, 112, 167}, {0, 179, 200}, {1, 42, 200}, {2, 38, 141}, {2, 170, 200},
};

using SavedLines = std::array<double, 3>;

// Prints the label lines and returns the page y just below each. The labels of one line are
// printed without ending it; a single Print then ends the line for all of them.
SavedLines PrintBlockLabels(PrintTarget& target, const FormPage& page) {
  SetFont(target, page.ladder.At(14), true);
  SavedLines saved{};
  for (int line = 0; line < 3; ++line) {
    // Two empty lines between label lines leave room for the values, which end on the rule of
    // their own line.
    if (line > 0) BlankLines(target, 2);
    for (const BlockLabel& label : kBlockLabels) {
      if (label.line == line) PrintOnLineFrom(target, page.factors, label.x, label.text);
    }
    target.Print();
    // Read after the Print above; before it, CurrentY would still be the top of the labels and the
    // rules would cross them.
    saved[line] = target.CurrentY();
  }
  return saved;
}

void DrawBlockRules(PrintTarget& target, const FormPage& page, const SavedLines& saved) {
  for (const BlockRule& rule : kBlockRules) {
    // Only x takes a factor. The saved y was read back from the target and is already a page
    // position.
    target.Line(rule.x1 * page.factors.x, saved[rule.line], rule.x2 * page.factors.x, saved[rule.line]);
  }
}

std::string JoinedAddress(const corporate::SignatureBlock& block) {
  const std::array<std::string, 5> parts{block.txtAddress1.Text(), block.txtAddress2.Text(), block.txtCity.Text(),
                                         block.txtState.Text(), block.txtZipCode.Text()};
  return JoinNonEmptyParts(parts);
}

// Fills in the block's values so that each ends on the rule of its line. The saved heights are
// page positions, so the scale passed must be 1: with 0.9, a height of 100 would be scaled a
// second time and the value would land well above its rule.
void PrintBlockValues(PrintTarget& target, const FormPage& page, const SavedLines& saved,
                      const corporate::SignatureBlock& block) {
  const double fx = page.factors.x;
  PrintBoldFitted(target, 31, 87, saved[0], fx, kValueScale, block.txtName.Text());
  // ClipText is the entry without the mask's literals. Testing Text instead could print the bare
  // mask for a date that was left empty.
  if (!block.mskDate.ClipText().empty()) PrintBoldLabel(target, 179, saved[0], fx, kValueScale, block.mskDate.Text());
  const std::string joinedText = JoinedAddress(block);
  PrintBoldFitted(target, 42, 200, saved[1], fx, kValueScale, joinedText);
  PrintBoldFitted(target, 38, 141, saved[2], fx, kValueScale, block.txtEmailAddress.Text());
  PrintBoldLabel(target, 170, saved[2], fx, kValueScale, block.mskPhoneNumber.Text());
}

void PrintBlockHeading(PrintTarget& target, const FormPage& page, std::string_view letter, std::string_view title) {
  SetFont(target, page.ladder.At(15), true);
  // The letter stays on its line so that the title, from design x 30, stands beside it.
  PrintOnLineFrom(target, page.factors, 11, letter);
  PrintLineFrom(target, page.factors, 30, title);
  BlankLines(target, 2);
}

void PrintSignatureBlock(PrintTarget& target, const FormPage& page, std::string_view letter, std::string_view title,
                         const corporate::SignatureBlock& block) {
  PrintBlockHeading(target, page, letter, title);
  // The labels come first because their heights place both the rules and the values.
  const SavedLines saved = PrintBlockLabels(target, page);
  DrawBlockRules(target, page, saved);
  PrintBlockValues(target, page, saved, block);
}

void DrawPage3(Program& program, PrintTarget& target, const FormPage& page) {
  // Comes before any text so that the background of later text does not blank out the rules and
  // the box it is printed over.
  MakeTextTransparent(target);
  const auto& sectionV = program.WindowAs<corporate::frmSectionV>("frmSectionV");
  // Leaves the print position three lines below the department ID, which is where the section
  // heading starts.
  PrintYearBoxAndDepartmentId(target, page, corporate::frmPage1::Of(program).txtDepartmentIDNumber.Text());
  PrintSectionHeadingAndAttestation(target, page, program.Deployment);
  PrintSignatureBlock(target, page, "A.", "Corporate Officer or Principal of Entity:", sectionV.officer);
  // Measured in the regular 8.5 point font that the block's last PrintBoldLabel leaves behind, not
  // in the font of the labels.
  BlankLines(target, 2);
  PrintSignatureBlock(target, page, "B.",
                      "Firm or individual, other than taxpayer, preparing this Annual Report/Personal Property Return",
                      sectionV.preparer);
  BlankLines(target, 2);
  PrintInstructions(target, page, program.Deployment);
  PrintFormFooter(target, page, program.Deployment.agencyWebAddress, 3);
}

}  // namespace

// Draws the header at fixed design heights, then leaves the target below it for the text that
// flows. The department ID is printed to end at design y 33, the height of its rule.
void PrintYearBoxAndDepartmentId(PrintTarget& target, const FormPage& page, std::string_view departmentId) {
  const PageFactors& f = page.factors;
  target.SetDrawWidth(kYearBoxPen);
  target.Box(168 * f.x, 5 * f.y, 199 * f.x, 21 * f.y);
  SetFont(target, page.ladder.At(17), true);
  target.SetCurrentY(6 * f.y);
  // Centres within the box's own edges, 168 and 199; moving the box means changing these too.
  PrintCenteredBetween(target, 168, 199, f.x, YearText());
  target.SetCurrentY(11 * f.y);
  PrintCenteredBetween(target, 168, 199, f.x, "Form 1");
  SetFont(target, page.ladder.At(14), true);
  PrintTopAt(target, f, 11, 29.5, "Department ID #");
  // This pen stays set, so the rules of the signature blocks are drawn with it as well.
  target.SetDrawWidth(kRulePen);
  target.Line(36 * f.x, 33 * f.y, 76 * f.x, 33 * f.y);
  // Passing the y factor as the scale shrinks both the position and the 9 point size with the
  // page.
  PrintBoldLabel(target, 36, 33, f.x, f.y, departmentId);
  BlankLines(target, 3);
}

// Prints at fixed design heights whatever was drawn before, and stays on its last line. The total
// of 8 pages is part of the text, so it must be changed by hand if the form's length changes.
void PrintFormFooter(PrintTarget& target, const FormPage& page, std::string_view webAddress, int pageNumber) {
  const PageFactors& f = page.factors;
  SetFont(target, page.ladder.At(15), false);
  PrintTopAt(target, f, 11, 255, kFormRevision);
  PrintTopAt(target, f, 95, 255, webAddress);
  PrintTopAt(target, f, 170, 255, "Page " + std::to_string(pageNumber) + " of 8");
  PrintTopAt(target, f, 7.5, 260.5, "1100");
}

void PrintForm1Page3(Program& program, PrintTarget& target) {
  // Stands outside the error report: an error while the page is being set up goes on to the
  // caller.
  const FormPage page = BeginFormPage(target, PortraitPage());
  DrawReportingErrors(program.ui(), "page 3.", [&] { DrawPage3(program, target, page); });
}

}  // namespace varno::printing
