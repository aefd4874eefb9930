/*
 * Draws the third sheet and also supplies the year box, the department line and a footer as
 * functions that work on a given target and page. The body flows down through the target's current
 * Y: attestation, two signature blocks of one shape, then the filing instructions; the year box,
 * department line and footer stand at fixed form coordinates instead. A signature block is built
 * in passes, the labels first, because the line positions they record place the rules and the
 * values. Pen width and font stay on the target from one function to the next.
 */
#include "printing/form1/page3_printer.h"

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
// Also the width meant for the signature rules: DrawBlockRules sets none itself and draws with
// what the department line left on the target.
constexpr int kRulePen = 4;
// The signature blocks' values are printed bold at 9 points whatever the page's factors are.
constexpr double kValueScale = 1;

constexpr const char* kFormRevision = "TPS Form 1 revised 02/06/2025";

// Writing on page 3: its factors and ladder with the target.
using Page3 = FormPageWriter;

// ---- the attestation and the instructions

std::array<std::string, 6> AttestationLines(const DeploymentSettings& agency) {
  // Neighbouring literals without a comma between them join into one printed line, so these eleven
  // literals make six lines. A comma added or lost changes that count.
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
  // Set by hand for each text. A longer address or URL from the deployment settings runs further
  // right; it does not move the start.
  double x;
  std::string text;
  int blankLinesAfter;
};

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

void PrintSectionHeadingAndAttestation(Page3& p, const DeploymentSettings& agency) {
  p.Font(17, true);
  p.PrintFrom(11, "SECTION V \xE2\x80\x93 ALL BUSINESS ENTITIES COMPLETE");
  p.Font(15, false);
  p.BlankLine();
  for (const std::string& line : AttestationLines(agency)) p.PrintFrom(11, line);
  p.BlankLine();
}

void PrintInstructions(Page3& p, const DeploymentSettings& agency) {
  p.Font(16, true);
  for (const InstructionLine& line : InstructionLines(agency)) {
    p.PrintFrom(line.x, line.text);
    p.BlankLines(line.blankLinesAfter);
  }
}

// ---- a signature block

// The block's three label lines; the position just below each is where its rules and values go.
struct BlockLabel {
  int line;  // 0, 1 or 2
  double x;
  const char* text;
};
constexpr BlockLabel kBlockLabels[] = {
    {0, 11, "Print Name"},      {0, 90, "X Signature"},   {0, 170, "Date"},
    {1, 11, "Mailing Address"}, {2, 11, "Email Address"}, {2, 144, "Phone Number"},
};

// The signature's rule (112 to 167) stays empty for the handwritten signature.
struct BlockRule {
  int line;
  double x1, x2;
};
constexpr BlockRule kBlockRules[] = {
    {0, 31, 87}, {0, 112, 167}, {0, 179, 200}, {1, 42, 200}, {2, 38, 141}, {2, 170, 200},
};

using SavedLines = std::array<double, 3>;

SavedLines PrintBlockLabels(Page3& p) {
  p.Font(14, true);
  SavedLines saved{};
  for (int line = 0; line < 3; ++line) {
    if (line > 0) p.BlankLines(2);
    for (const BlockLabel& label : kBlockLabels) {
      if (label.line == line) p.PrintFrom(label.x, label.text, pp::LineEnd::Stay);
    }
    // Ends the line on which Stay held the labels, so the position saved next is that line's
    // underside and not its top.
    p.BlankLine();
    saved[line] = p.t.CurrentY();
  }
  return saved;
}

void DrawBlockRules(Page3& p, const SavedLines& saved) {
  for (const BlockRule& rule : kBlockRules) {
    p.t.Line(rule.x1 * p.xf(), saved[rule.line], rule.x2 * p.xf(), saved[rule.line]);
  }
}

std::string JoinedAddress(const corporate::SignatureBlock& block) {
  const std::array<std::string, 5> parts{block.txtAddress1.Text(), block.txtAddress2.Text(), block.txtCity.Text(),
                                         block.txtState.Text(), block.txtZipCode.Text()};
  return JoinNonEmptyParts(parts);
}

// Each value's space reaches up to the block's heading or to the rule of the line above.
void PrintBlockValues(Page3& p, double headingBottom, const SavedLines& saved, const corporate::SignatureBlock& block) {
  const double fx = p.xf();
  // The last argument is the upper limit of the space. The heading's bottom was read before its
  // two blank lines, so the name may use their height too.
  PrintBoldFitted(p.t, 31, 87, saved[0], fx, kValueScale, block.txtName.Text(), headingBottom);
  // ClipText holds only the characters typed, so a date left empty prints nothing; Text would
  // still give the mask's own separators.
  if (!block.mskDate.ClipText().empty()) PrintBoldLabel(p.t, 179, saved[0], fx, kValueScale, block.mskDate.Text());
  const std::string joinedText = JoinedAddress(block);
  PrintBoldFitted(p.t, 42, 200, saved[1], fx, kValueScale, joinedText, saved[0]);
  PrintBoldFitted(p.t, 38, 141, saved[2], fx, kValueScale, block.txtEmailAddress.Text(), saved[1]);
  PrintBoldLabel(p.t, 170, saved[2], fx, kValueScale, block.mskPhoneNumber.Text());
}

// Returns the bottom of the heading's line.
double PrintBlockHeading(Page3& p, std::string_view letter, std::string_view title) {
  p.Font(15, true);
  p.PrintFrom(11, letter, pp::LineEnd::Stay);
  p.PrintFrom(30, title);
  const double bottom = p.t.CurrentY();
  p.BlankLines(2);
  return bottom;
}

void PrintSignatureBlock(Page3& p, std::string_view letter, std::string_view title,
                         const corporate::SignatureBlock& block) {
  const double headingBottom = PrintBlockHeading(p, letter, title);
  const SavedLines saved = PrintBlockLabels(p);
  DrawBlockRules(p, saved);
  PrintBlockValues(p, headingBottom, saved, block);
}

void DrawPage3(Program& program, PrintTarget& target, const FormPage& page) {
  MakeTextTransparent(target);
  Page3 p{target, page};
  const auto& sectionV = program.Windows().WindowAs<corporate::frmSectionV>("frmSectionV");
  PrintYearBoxAndDepartmentId(target, page, corporate::frmPage1::Of(program).txtDepartmentIDNumber.Text());
  PrintSectionHeadingAndAttestation(p, program.Deployment);
  PrintSignatureBlock(p, "A.", "Corporate Officer or Principal of Entity:", sectionV.officer);
  p.BlankLines(2);
  PrintSignatureBlock(p, "B.",
                      "Firm or individual, other than taxpayer, preparing this Annual Report/Personal Property Return",
                      sectionV.preparer);
  p.BlankLines(2);
  PrintInstructions(p, program.Deployment);
  PrintFormFooter(target, page, program.Deployment.agencyWebAddress, 3);
}

}  // namespace

void PrintForm1YearBox(PrintTarget& target, const FormPage& page) {
  Page3 p{target, page};
  // The pen width, the bold font of step 17 and the last position remain set afterwards, so a
  // caller has to choose its own before it goes on.
  target.SetDrawWidth(kYearBoxPen);
  target.Box(168 * p.xf(), 5 * p.yf(), 199 * p.xf(), 21 * p.yf());
  p.Font(17, true);
  // Both lines lie inside the box, which runs from 5 to 21: the year starts at 6 and the form's
  // name at 11, each centred between the box's own sides.
  target.SetCurrentY(6 * p.yf());
  PrintCenteredBetween(target, 168, 199, p.xf(), YearText());
  target.SetCurrentY(11 * p.yf());
  PrintCenteredBetween(target, 168, 199, p.xf(), "Form 1");
}

void PrintYearBoxAndDepartmentId(PrintTarget& target, const FormPage& page, std::string_view departmentId) {
  Page3 p{target, page};
  PrintForm1YearBox(target, page);
  p.Font(14, true);
  p.TextAt(11, 29.5, "Department ID #", pp::LineEnd::Stay);
  target.SetDrawWidth(kRulePen);
  target.Line(36 * p.xf(), 33 * p.yf(), 76 * p.xf(), 33 * p.yf());
  // Here 33 is a form coordinate, so the vertical factor goes with it, unlike the signature
  // values, whose positions are already scaled and take kValueScale.
  PrintBoldLabel(target, 36, 33, p.xf(), p.yf(), departmentId);
  p.BlankLines(3);
}

void PrintFormFooter(PrintTarget& target, const FormPage& page, std::string_view webAddress, int pageNumber) {
  Page3 p{target, page};
  p.Font(15, false);
  // Each item gives its own x and y, so the footer does not depend on how far the body reached;
  // body text that grew too long would run into it, not push it down.
  p.TextAt(11, 255, kFormRevision, pp::LineEnd::Stay);
  p.TextAt(95, 255, webAddress, pp::LineEnd::Stay);
  p.TextAt(170, 255, "Page " + std::to_string(pageNumber) + " of 8", pp::LineEnd::Stay);
  p.TextAt(7.5, 260.5, "1100", pp::LineEnd::Stay);
}

void PrintForm1Page3(Program& program, PrintTarget& target) {
  const FormPage page = BeginFormPage(target, PortraitPage());
  // BeginFormPage has run by now, so only the drawing, window lookup included, falls under the
  // "page 3." report.
  DrawReportingErrors(program.ui(), "page 3.", [&] { DrawPage3(program, target, page); });
}

}  // namespace varno::printing
