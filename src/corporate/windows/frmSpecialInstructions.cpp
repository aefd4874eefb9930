/*
 * Builds one long page with the extension controls, the diversity addendum and its two sets of
 * check boxes, the affidavit and the closing instructions. Design places everything at fixed
 * positions in the page picture, Connect attaches the handlers, and the Load event then writes the
 * five instruction paragraphs. Focus drives the scrolling: neighbouring controls share a fixed
 * scroll position, which JumpOnFocus limits to the bar's current range. Business data is read from
 * page 1 by control name, the department ID on resizing and the affidavit's fields on a button
 * click; addresses and phone numbers come from the deployment settings.
 */
#include "corporate/windows/frmSpecialInstructions.h"

#include <algorithm>
#include <string>
#include <utility>

#include "corporate/windows/design.h"
#include "corporate/windows/signature_block.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/os/launcher.h"
#include "shell/data_entry.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
using namespace design;

namespace {

// Titles, paragraphs and frames share this left edge and the width below, so they end at 240 +
// 11000 = 11240. The extension address box, 6800 wide from kFieldLeft, ends there too.
constexpr double kPageLeft = 240;
constexpr double kPageWidth = 11000;
constexpr double kFieldLeft = 4440;

// The page's titles: 18 points, bold, centred across the page.
void DesignTitle(Label& l, std::string caption, double top) {
  DesignLabel(l, std::move(caption), kPageLeft, top, kPageWidth, 480);
  l.SetAlignment(vbCenter);
  l.SetFontSize(18);
  l.SetFontBold(true);
}

// A paragraph of instructions between the page's parts: locked and passed over by the tab order,
// like the instruction texts of the other pages.
void DesignParagraph(RichTextBox& r, double top, double bottom) {
  // Callers give the top and the bottom, not a height: 3360 and 4800 make a box 1440 high. The box
  // stays empty here; its text is written on Load.
  r.Move(kPageLeft, top, kPageWidth, bottom - top);
  r.SetFont({"MS Sans Serif", 8, true});
  r.SetLocked(true);
  r.SetTabStop(false);
  r.SetBackColor(kPageGrey);
}

// The look of the paragraphs' runs: bold, 8 points unless a size is given.
RunLook Look(bool underline = false, double size = 8) {
  RunLook look;
  look.bold = true;
  look.underline = underline;
  look.size = size;
  return look;
}

// A text box of page 1 by name: both editions' page 1 hold the business's name and numbers under
// the same names.
std::string Page1Text(Program& program, const char* name) {
  // A missing control and an empty one both give an empty string, so callers cannot tell them
  // apart. The lookup is by name and type: a control of that name that is not a TextBox does not
  // count.
  auto* box = program.Windows().Window("frmPage1").FindChild<TextBox>(name);
  return box == nullptr ? std::string() : box->Text();
}

}  // namespace

frmSpecialInstructions::frmSpecialInstructions(Program& program)
    : PageWindow(program, "frmSpecialInstructions", "Special Instructions", kPictureWidth, kPictureHeight, true) {
  SetCaption("frmSpecialInstructions");
  // The vertical user scale: the picture's height and the scroll values are in units of 1.690058
  // twips (the designed window, 8670 twips, is 5130 units high).
  SetScaleHeight(InnerHeightTwips() / kTwipsPerUnit);
  Design();
  Connect();
}

// Counts from 0 to 7; another index raises the subscript error. The order must match the captions
// in DesignItemI, which pairs the two by index, so swapping entries in one list alone would put a
// caption beside the wrong box.
CheckBox& frmSpecialInstructions::ItemIBox(int i) {
  CheckBox* boxes[] = {&chkAlaska,         &chkAsianPacific,   &chkBlack,     &chkHispanic,
                       &chkNativeAmerican, &chkNativeHawaiian, &chkOneOrMore, &chkNone};
  if (i < 0 || i > 7) throw platform::RuntimeError(platform::kErrSubscript);
  return *boxes[i];
}

// Counts from 1, like the numbers printed on the page: 12 gives boxes[11], which is chk12, while 0
// and 13 raise the subscript error.
CheckBox& frmSpecialInstructions::Indicator(int number) {
  CheckBox* boxes[] = {&chk1, &chk2, &chk3, &chk4, &chk5, &chk6, &chk7, &chk8, &chk9, &chk10, &chk11, &chk12};
  if (number < 1 || number > 12) throw platform::RuntimeError(platform::kErrSubscript);
  return *boxes[number - 1];
}

// ---- Design values (twips inside the page picture) ----

void frmSpecialInstructions::Design() {
  DesignExtensions();
  DesignButton(Command1, "Command1", 9600, 120, 1200);
  DesignButton(Command2, "Command2", 9600, 480, 1200);
  // Both buttons start hidden. They share one handler, Command1_Click, which reports positions and
  // sizes.
  Command1.SetVisible(false);
  Command2.SetVisible(false);
  DesignTitle(lblDiversityAddendumTitle, "2025 CORPORATE DIVERSITY ADDENDUM", 2760);
  DesignParagraph(RichTextBoxSpecialInstructionsParagraph1, 3360, 4800);
  DesignItemI();
  DesignParagraph(RichTextBoxSpecialInstructionsParagraph2, 9000, 9780);
  DesignItemII();
  DesignParagraph(RichTextBoxSpecialInstructionsParagraph3, 16920, 17880);
  DesignTitle(lblAffidavitTitle, "AFFIDAVIT", 18000);
  lblAffidavitTitle.SetFontUnderline(true);
  DesignParagraph(RichTextBoxSpecialInstructionsParagraph4, 18600, 19380);
  DesignAffidavit();
  DesignParagraph(RichTextBoxSpecialInstructionsParagraph5, 24600, 29300);
}

void frmSpecialInstructions::DesignExtensions() {
  // 960 to 1932.
  DesignTitle(lblExtensionsTitle, "Extensions", 120);
  DesignButton(cmdHyperLinkToExtensionPage, "Go to State Extension Page", kPageLeft, 960, 3960);
  txtExtensionWebAddress.Move(kFieldLeft, 960, 6800, 375);
  // The box only displays the address; the button beside it opens the one in the settings, not
  // this text.
  txtExtensionWebAddress.SetText(program.Deployment.extensionRequestUrl);
  txtExtensionWebAddress.SetLocked(true);
  txtExtensionWebAddress.SetBackColor(kPageGrey);
  DesignLabel(lblDepartmentID, "MD Department ID Number:", kPageLeft, 1590, 3960);
  txtDepartmentID.Move(kFieldLeft, 1560, 2000, 372);
  txtDepartmentID.SetLocked(true);
  txtDepartmentID.SetBackColor(kPageGrey);
}

void frmSpecialInstructions::DesignItemI() {
  // 4920 to 8535: the communities, one box a row.
  DesignFrame(FrameItemI, "", kPageLeft, 4920, kPageWidth, 8535 - 4920);
  const char* itemI[] = {"Alaska Native",
                         "Asian-Pacific Islander",
                         "Black or African-American",
                         "Hispanic or Latino",
                         "Native American",
                         "Native Hawaiian",
                         "One or more of the racial or ethnic groups listed above",
                         "None of the above"};
  for (int i = 0; i < 8; ++i) {
    // Rows are 400 apart: the last box, i = 7, starts at 360 + 2800 = 3160, inside the frame's
    // height of 3615. A ninth row would start at 3560 and be cut off.
    DesignCheck(ItemIBox(i), itemI[i], 480, 360 + i * 400, 9600, kPageGrey);
  }
}

void frmSpecialInstructions::DesignItemII() {
  // 9840 to 16815: the twelve indicators, each after its number.
  DesignFrame(FrameItemII, "", kPageLeft, 9840, kPageWidth, 16815 - 9840);
  // The array takes its size from the entries, and neighbouring literals without a comma are
  // joined. A comma lost between two indicators would leave eleven entries, and the loop below
  // would read past the end.
  const char* indicators[] = {
      "Entity maintains written workforce diversity, equity, and inclusion (<DEI>) policies.",
      "Entity offers DEI training to its workforce.",
      "Entity assigns a senior-level employee as responsible for oversight and direction of the entity’sDEI "
      "efforts.",
      "Entity reports performance of its workforce DEI programs on its website.",
      "Entity includes DEI objectives in performance plans of its managers.",
      "Entity publishes information on its website about its DEI commitments and efforts.",
      "Entity provides career advancement training/opportunities for employees, including membersof "
      "underrepresented communities.",
      "Entity collaborates with educational institutions, or is an educational institution, servingsignificant or "
      "predominant student populations or affinity groups from underrepresented communities (e.g., career fairs, "
      "scholarships, internships, apprenticeships).",
      "Entity has a supplier diversity policy that provides business opportunities to diverse suppliers,including "
      "businesses owned by members of underrepresented communities, such as State-certified Minority Business "
      "Enterprises (<MBEs>).",
      "Entity publicizes its procurement opportunities to encourage participation from businesses owned by members "
      "of underrepresented communities.",
      "Entity measures percentage of contract dollars awarded to businesses owned by members of underrepresented "
      "communities, including MBEs.",
      "Entity provides support and outreach to underrepresented communities and/or organizations that represent "
      "underrepresented communities.",
  };
  for (int n = 1; n <= 12; ++n) {
    // Rows are 560 apart: number 1 starts at 240 and number 12 at 240 + 6160 = 6400. With a height
    // of 480 that last box ends at 6880, just inside the frame's 6975.
    const double top = 240 + (n - 1) * 560;
    DesignLabel(lblIndicatorNumber(n), std::to_string(n) + ".", 120, top, 400);
    CheckBox& c = Indicator(n);
    c.SetCaption(indicators[n - 1]);
    c.Move(600, top, 10200, 480);
    c.SetBackColor(kPageGrey);
  }
}

void frmSpecialInstructions::DesignAffidavit() {
  // 19440 to 24440.
  DesignFrame(FrameAffidavit, "", kPageLeft, 19440, kPageWidth, 24440 - 19440);
  // One row per caption and box, so that a single loop can place them. The controls are held by
  // reference, which means the loop changes the window's own members. One-line captions sit 30
  // lower than their box; the caption 480 high starts level with it.
  struct FieldRow {
    Label& caption;
    const char* text;
    double captionTop;
    double captionHeight;
    TextBox& box;
    int maxLength;
    double top;
    double width;
  };
  const FieldRow rows[] = {
      {lblNameOfBusinessDiversity, "Entity/Business Name:", 360, kLineHeight, txtNameOfBusinessDiversity, 62, 330,
       4200},
      {lblFedEmpIDNoDiversity, "Federal Employer Identification Number (FEIN):", 900, kLineHeight,
       txtFedEmpIDNoDiversity, 9, 870, 1800},
      {lblDepartmentIDNumberDiversity, "VERU Identification Number:", 1440, kLineHeight, txtDepartmentIDNumberDiversity,
       9, 1410, 1800},
      {lblAffidavitName, "Name of Entity’s representative completing this Affidavit (print clearly):", 1980, 480,
       txtAffidavitName, 62, 1980, 6480},
      {lblAffidavitTitleCaption, "Title:", 2700, kLineHeight, txtAffidavitTitle, 62, 2670, 6480},
  };
  for (const FieldRow& r : rows) {
    DesignLabel(r.caption, r.text, 120, r.captionTop, 4200, r.captionHeight);
    DesignText(r.box, r.maxLength, 4320, r.top, r.width);
  }
  // The name box ends at 4320 + 4200 = 8520, which leaves a gap of 120 before this button. The
  // button ends at 10800, in line with the wider boxes below.
  DesignButton(cmdGetDataFromPage1, "Get Data From Page 1", 8640, 285, 2160);
  DesignLabel(lblSignature, "Signature", 120, 3420, 1200);
  // The signature space is an empty label with a border, not an input, so it takes no typing. It
  // must be opaque for the white background to show.
  DesignLabel(lblSignatureBox, "", 1440, 3240, 5160, 600);
  lblSignatureBox.SetBorderStyle(1);
  lblSignatureBox.SetBackStyle(vbOpaque);
  lblSignatureBox.SetBackColor(kWhite);
  DesignLabel(lblAffidavitDate, "Date", 6840, 3420, 600);
  DesignDate(mskAffidavitDate, 7500, 3390);
  DesignButton(cmdGetTodaysDate, "Get Today's Date", 9060, 3345, 1800);
}

// ---- Handlers ----

void frmSpecialInstructions::Connect() {
  Load.connect([this] { Form_Load(); });
  Command1.Click.connect([this] { Command1_Click(); });
  Command2.Click.connect([this] { Command1_Click(); });

  // Check boxes: the check-box family; the focus brings the box's group to a fixed position.
  FieldOptions highlightOnly;
  // Asks the field helpers for a highlight without their own scrolling. JumpOnFocus is called
  // after each helper because it replaces the GotFocus handler; called before, its jump could be
  // overwritten.
  highlightOnly.focus = FocusStyle::kHighlightOnly;
  highlightOnly.validateDate = false;
  for (int i = 0; i < 8; ++i) {
    UseCheckBox(ItemIBox(i), highlightOnly);
    JumpOnFocus(ItemIBox(i), kItemIScroll, true);
  }
  for (int n = 1; n <= 12; ++n) {
    UseCheckBox(Indicator(n), highlightOnly);
    // Item II has two scroll positions: chk9 still uses the first and chk10 starts the second.
    // Moving between boxes of the same group asks for the same position again, so the page stays
    // still.
    JumpOnFocus(Indicator(n), n <= 9 ? kIndicators1To9Scroll : kIndicators10To12Scroll, true);
  }

  // The affidavit's fields: the text-box family (the date box with the masked family); the date is
  // not validated.
  for (TextBox* t : {&txtNameOfBusinessDiversity, &txtFedEmpIDNoDiversity, &txtDepartmentIDNumberDiversity,
                     &txtAffidavitName, &txtAffidavitTitle}) {
    UseTextBox(*t, highlightOnly);
    JumpOnFocus(*t, kAffidavitScroll, true);
  }
  // The date box takes the text boxes' keys: a double quote becomes an apostrophe.
  FieldOptions date = highlightOnly;
  date.keyFilter = DoubleQuoteFilter();
  UseMaskedBox(mskAffidavitDate, date);
  JumpOnFocus(mskAffidavitDate, kAffidavitScroll, true);
  JumpOnFocus(cmdGetDataFromPage1, kAffidavitScroll, false);
  cmdGetDataFromPage1.Click.connect([this] { cmdGetDataFromPage1_Click(); });
  cmdGetTodaysDate.Click.connect([this] { cmdGetTodaysDate_Click(); });

  // The extension controls bring the top of the page into view, without a highlight.
  for (Control* c :
       std::initializer_list<Control*>{&cmdHyperLinkToExtensionPage, &txtExtensionWebAddress, &txtDepartmentID}) {
    JumpOnFocus(*c, kExtensionsScroll, false);
  }
  cmdHyperLinkToExtensionPage.Click.connect([this] { cmdHyperLinkToExtensionPage_Click(); });
  // Replaced, not added to, so Form_Resize has to lay out the scroll bars itself.
  Resize.replace([this] { Form_Resize(); });
}

// Replaces the field's focus handler with a jump to one fixed position, whether or not the field
// is already in view. The range is read at each focus because it can change with the window's
// size. With a value of 4000 and a bar from 0 to 3500 the page goes to 3500. The bounds are sorted
// first, since std::clamp is undefined when the lower one is greater.
void frmSpecialInstructions::JumpOnFocus(Control& field, int value, bool highlight) {
  field.GotFocus.replace([this, value, highlight] {
    if (highlight) program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
    // A window taller than the rest of the page has a smaller range than the fixed position.
    const int lo = std::min(VScroll1.Min(), VScroll1.Max());
    const int hi = std::max(VScroll1.Min(), VScroll1.Max());
    VScroll1.SetValue(std::clamp(value, lo, hi));
  });
}

void frmSpecialInstructions::cmdHyperLinkToExtensionPage_Click() {
  OpenWebPage(program.Deployment.extensionRequestUrl);
}

// A one-time copy that overwrites all three fields without asking. A field that is empty on page 1
// also empties its counterpart here, even if something was typed into it.
void frmSpecialInstructions::cmdGetDataFromPage1_Click() {
  txtNameOfBusinessDiversity.SetText(Page1Text(program, "txtNameOfBusiness"));
  txtFedEmpIDNoDiversity.SetText(Page1Text(program, "txtFedEmpIDNo"));
  txtDepartmentIDNumberDiversity.SetText(Page1Text(program, "txtDepartmentIDNumber"));
}

void frmSpecialInstructions::cmdGetTodaysDate_Click() { mskAffidavitDate.SetText(TodaysDate(mskAffidavitDate)); }

void frmSpecialInstructions::Form_Resize() {
  // Besides the scroll bars, this handler refreshes the locked department ID box, which therefore
  // shows page 1's number as it stood at the last resize.
  LayoutScrollBars();
  // Page 1 is read only once it is loaded: while start-up lays this window out before page 1
  // exists, the return has no department ID yet.
  if (program.Windows().IsWindowLoaded("frmPage1"))
    txtDepartmentID.SetText(Page1Text(program, "txtDepartmentIDNumber"));
}

void frmSpecialInstructions::Form_Load() {
  // Each of the three calls writes its own paragraphs: the first, the second to fourth, and the
  // fifth.
  Picture1.Move(0, 0);
  FillInstructions();
  FillIndicatorsAndAffidavit();
  FillPenaltiesAndResources();
}

void frmSpecialInstructions::FillInstructions() {
  // Each run carries its own look, so the spaces after the underlined word open the next run;
  // inside the first they would be underlined too.
  RichTextRuns(RichTextBoxSpecialInstructionsParagraph1, kLabelFont)
      .AlignLeft()
      .Run("Instructions:", Look(true))
      .Run(
          "  If you are required to attach a Corporate Diversity Addendum to your Annual Report, completing the "
          "Affidavit on Page 2 is mandatory. A response to both items on Page 1 is required. Failure to provide a "
          "complete response to either of the two items may render the entity ineligible for certain state "
          "benefits. For more information, refer to COMAR 24.01.07.",
          Look())
      .Run(kCrLf + kCrLf, Look())
      .Run(
          "I.  A response to Item I is required. However, the content of your response has no bearing on "
          "eligibility forState benefits. Select below the underrepresented communities which are represented on "
          "this entity’sboard or in executive leadership. Select all that apply.",
          Look());
}

void frmSpecialInstructions::FillIndicatorsAndAffidavit() {
  RichTextRuns(RichTextBoxSpecialInstructionsParagraph2, kLabelFont)
      .AlignLeft()
      .Run("II.  Check the box next to the following Corporate Diversity indicators that pertain to this entity.  ",
           Look())
      .Run(
          "Note that references to underrepresented communities refers to communities listed in Item I above. The "
          "examples provided are intended to be representative, not exclusive.",
          Look(true))
      .Run("  Select all that apply.", Look());
  // The 4 is a third of the twelve indicators, 4 / 12 = 33.3%. It is fixed text, so it must be
  // edited by hand if an indicator is added or removed.
  RichTextRuns(RichTextBoxSpecialInstructionsParagraph3, kLabelFont)
      .AlignLeft()
      .Run(
          "Only entities that meet at least 33% (4) of the Corporate Diversity Indicators above, by checking all the "
          "applicable boxes, qualify to receive a State benefit.",
          Look());
  RichTextRuns(RichTextBoxSpecialInstructionsParagraph4, kLabelFont)
      .AlignLeft()
      .Run("UNDER PENALTIES OF PERJURY,  ", Look())
      .Run(
          "I declare that I have examined this Corporate Diversity Addendum, and to the best of my knowledge and "
          "belief, it is true, correct, and complete.",
          Look());
}

void frmSpecialInstructions::FillPenaltiesAndResources() {
  const DeploymentSettings& agencies = program.Deployment;
  const RunLook heading = Look(true, 10);
  const RunLook text = Look();
  // This is only a look, bold and underlined at 8 points. It also serves to stress the word "must"
  // below.
  const RunLook link = Look(true);
  const std::string twoBreaks = kCrLf + kCrLf;
  // Kept in a variable, unlike the single chains of the other paragraphs, because the loop and the
  // statement after it go on adding to the same text.
  RichTextRuns runs(RichTextBoxSpecialInstructionsParagraph5, kLabelFont);
  runs.AlignLeft()
      .Run("Penalties for Submitting False Information.", heading)
      .Run(kCrLf +
               "If information provided by the entity in this form or by other means is materially false, the "
               "entity and its representative may be prosecuted for perjury and for procurement fraud, the entity "
               "may be debarred from State contracts, and any State benefit or contract it received may be void "
               "or subject to termination for default. See COMAR 24.01.07.",
           text)
      .Run(twoBreaks, text)
      .Run("Submission Instructions.", heading)
      .Run(kCrLf +
               "Attach the completed Corporate Diversity Addendum to the Annual Report and mail to: Dept. of "
               "Assessments and Taxation, " +
               agencies.agencyPostalBoxAddress + ". The Addendum ",
           text)
      .Run("must", link)
      .Run(
          " be submitted with the Annual Report if its completion is required by your answers on the Annual "
          "Report. Submitting the Addendum separately will result in significant processing delays to your Annual "
          "Report.",
          text)
      .Run(twoBreaks, text)
      .Run("Additional Resources.", heading)
      .Run(kCrLf +
               "For questions specific to Varevava state agencies that grant state benefits, refer to the "
               "following list:",
           text);
  // The pairs point at the strings in the deployment settings instead of copying them. Order here
  // is order on the page, and a new agency needs only a new pair.
  const std::pair<const char*, const std::string*> benefitAgencies[] = {
      {"*  Office of Small, Minority & Women Business Affairs:  ", &agencies.smallMinorityWomenBusinessEmail},
      {"*  Varevava Department of Commerce:  ", &agencies.commerceEmail},
      {"*  Varevava Department of General Services:  ", &agencies.generalServicesEmail},
      {"*  Office of the Comptroller of Varevava:  ", &agencies.comptrollerEmail},
  };
  for (const auto& [agency, email] : benefitAgencies) runs.Run(kCrLf + agency, text).Run(*email, link);
  runs.Run(twoBreaks + "For questions specific to submitting an Annual Report to VERU, refer to the following list:",
           text)
      .Run(kCrLf + "*  General Questions: " + agencies.agencyGeneralPhone + " | ", text)
      .Run(agencies.agencyCustomerServiceEmail, link)
      .Run(kCrLf + "*  Personal Property Return Questions: " + agencies.agencyPersonalPropertyPhone + " | ", text)
      .Run(agencies.agencyEmailAddress, link);
}

void frmSpecialInstructions::Command1_Click() {
  // The item II frame holds chk12; the extensions title heads the page.
  namespace vb = platform::vb;
  // Positions inside a frame count from that frame, so chk12's own top is added to the frame's:
  // 9840 + 6400 = 16240 in the picture. These are twips, while the scroll value and maximum are in
  // units of kTwipsPerUnit; divide before comparing, as 9840 twips are about 5822 units.
  const std::pair<const char*, double> lines[] = {
      {"Current Scroll value is = ", VScroll1.Value()},
      {"Frame2.top = ", FrameItemII.Top()},
      {"Frame2.bottom = ", FrameItemII.Top() + FrameItemII.Height()},
      {"chk12.top = ", chk12.Top()},
      {"chk12.height = ", chk12.Height()},
      {"Frame2.top + chk12.top = ", FrameItemII.Top() + chk12.Top()},
      {"Extensions top = ", lblExtensionsTitle.Top()},
      {"Scroll Max = ", VScroll1.Max()},
      {"Picture 1 Top = ", Picture1.Top()},
      {"Picture 1 Height = ", Picture1.Height()},
      {"Special Form Height = ", Height()},
  };
  std::string text;
  // The line break goes before each line but the first, so the text does not end in an empty line.
  // Str puts a space before a number that is not negative, which adds to the one in the caption.
  for (const auto& [caption, value] : lines) text += (text.empty() ? "" : kCrLf) + caption + vb::Str(value);
  program.ui().MsgBox(text, vbOKOnly);
}

}  // namespace varno::corporate
