#include "corporate/windows/frmSpecialInstructions.h"

#include <algorithm>
#include <string>

#include "corporate/windows/design.h"
#include "platform/basic/errors.h"
#include "shell/data_entry.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
using namespace design;

namespace {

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

void DesignParagraph(RichTextBox& r, double top, double bottom) {
  r.Move(kPageLeft, top, kPageWidth, bottom - top);
  r.SetFont({"MS Sans Serif", 8, true});
  r.SetLocked(true);
  r.SetBackColor(kPageGrey);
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

CheckBox& frmSpecialInstructions::ItemIBox(int i) {
  CheckBox* boxes[] = {&chkAlaska,        &chkAsianPacific,   &chkBlack,     &chkHispanic,
                       &chkNativeAmerican, &chkNativeHawaiian, &chkOneOrMore, &chkNone};
  if (i < 0 || i > 7) throw platform::RuntimeError(platform::kErrSubscript);
  return *boxes[i];
}

CheckBox& frmSpecialInstructions::Indicator(int number) {
  CheckBox* boxes[] = {&chk1, &chk2, &chk3, &chk4, &chk5, &chk6, &chk7, &chk8, &chk9, &chk10, &chk11, &chk12};
  if (number < 1 || number > 12) throw platform::RuntimeError(platform::kErrSubscript);
  return *boxes[number - 1];
}

// ---- Design values (twips inside the page picture) ----

void frmSpecialInstructions::Design() {
  DesignExtensions();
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
    DesignCheck(ItemIBox(i), itemI[i], 480, 360 + i * 400, 9600, kPageGrey);
  }
}

void frmSpecialInstructions::DesignItemII() {
  // 9840 to 16815: the twelve indicators, each after its number.
  DesignFrame(FrameItemII, "", kPageLeft, 9840, kPageWidth, 16815 - 9840);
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
      {lblDepartmentIDNumberDiversity, "VERU Identification Number:", 1440, kLineHeight,
       txtDepartmentIDNumberDiversity, 9, 1410, 1800},
      {lblAffidavitName, "Name of Entity’s representative completing this Affidavit (print clearly):", 1980, 480,
       txtAffidavitName, 62, 1980, 6480},
      {lblAffidavitTitleCaption, "Title:", 2700, kLineHeight, txtAffidavitTitle, 62, 2670, 6480},
  };
  for (const FieldRow& r : rows) {
    DesignLabel(r.caption, r.text, 120, r.captionTop, 4200, r.captionHeight);
    DesignText(r.box, r.maxLength, 4320, r.top, r.width);
  }
  DesignButton(cmdGetDataFromPage1, "Get Data From Page 1", 8640, 285, 2160);
  DesignLabel(lblSignature, "Signature", 120, 3420, 1200);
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

  // Check boxes: the check-box family; the focus brings the box's group to a fixed position.
  FieldOptions highlightOnly;
  highlightOnly.focus = FocusStyle::kHighlightOnly;
  highlightOnly.validateDate = false;
  for (int i = 0; i < 8; ++i) {
    UseCheckBox(ItemIBox(i), highlightOnly);
    JumpOnFocus(ItemIBox(i), kItemIScroll, true);
  }
  for (int n = 1; n <= 12; ++n) {
    UseCheckBox(Indicator(n), highlightOnly);
    JumpOnFocus(Indicator(n), n <= 9 ? kIndicators1To9Scroll : kIndicators10To12Scroll, true);
  }

  // The affidavit's fields: the text-box family (the date box with the masked family); the date is
  // not validated.
  for (TextBox* t : {&txtNameOfBusinessDiversity, &txtFedEmpIDNoDiversity, &txtDepartmentIDNumberDiversity,
                     &txtAffidavitName, &txtAffidavitTitle}) {
    UseTextBox(*t, highlightOnly);
    JumpOnFocus(*t, kAffidavitScroll, true);
  }
  UseMaskedBox(mskAffidavitDate, highlightOnly);
  JumpOnFocus(mskAffidavitDate, kAffidavitScroll, true);
  JumpOnFocus(cmdGetDataFromPage1, kAffidavitScroll, false);

  // The extension controls bring the top of the page into view, without a highlight.
  for (Control* c : std::initializer_list<Control*>{&cmdHyperLinkToExtensionPage, &txtExtensionWebAddress,
                                                    &txtDepartmentID}) {
    JumpOnFocus(*c, kExtensionsScroll, false);
  }
}

void frmSpecialInstructions::JumpOnFocus(Control& field, int value, bool highlight) {
  field.GotFocus.replace([this, value, highlight] {
    if (highlight) program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
    // A window taller than the rest of the page has a smaller range than the fixed position.
    const int lo = std::min(VScroll1.Min(), VScroll1.Max());
    const int hi = std::max(VScroll1.Min(), VScroll1.Max());
    VScroll1.SetValue(std::clamp(value, lo, hi));
  });
}

void frmSpecialInstructions::Form_Load() { Picture1.Move(0, 0); }

}  // namespace varno::corporate
