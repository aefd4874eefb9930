/*
 * Lays out the Section VI page in code and gives its fields their behaviour. The constructor sets
 * the vertical scale, Design then places the controls in three frames and writes the fixed texts,
 * and Connect attaches the handlers; the Yes/No lists are filled later, when the Load event
 * reaches Form_Load. Standard field handling comes from shared helpers, each told which frame
 * holds its field, and the two lower remark lines then get a focus handler of their own. Page 1's
 * sales amount is fetched through the program's windows.
 */
#include "corporate/windows/frmSectionVI.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "corporate/windows/design.h"
#include "platform/basic/runtime.h"
#include "shell/data_entry.h"

namespace varno::corporate {

using namespace platform::ui;
using namespace design;
namespace vb = platform::vb;

namespace {

// All three frames share this left edge and width, so they end at 240 + 12400 = 12640, inside the
// 13000 wide page picture.
constexpr double kFrameLeft = 240;
constexpr double kFrameWidth = 12400;

}  // namespace

// The last argument is the picture's height in the window's own units: 25509 x 0.8232408 gives
// about 21000 twips. A new height must be converted the same way, while positions inside the
// picture stay in twips.
frmSectionVI::frmSectionVI(Program& program) : PageWindow(program, "frmSectionVI", "SectionVI", 13000, 25509) {
  SetCaption("frmSectionVI");
  // The vertical user scale: tops below Picture1, the picture's height (21000 twips) and the scroll
  // values are in units of 0.8232408 twips.
  SetScaleHeight(InnerHeightTwips() / kTwipsPerUnit);
  Design();
  Connect();
}

// The controls' positions count from their own frame. The frames run from 1080 to 5520, 5640 to
// 8340 and 9240 to 12540, with Command1 between the last two at 8520. These are fixed numbers, so
// a taller frame means moving by hand whatever lies below it.
void frmSectionVI::Design() {
  // Header: the year box at the top right, the department ID and the section's title.
  heading.Design(10860, Form1Box::Look::kCompact);
  DesignLabel(lblSectionVI, "SECTION VI", kFrameLeft, 660, 3000);
  lblSectionVI.SetFontBold(true);

  // Questions A to F.
  DesignFrame(FrameBusinessActivity, "", kFrameLeft, 1080, kFrameWidth, 4440);
  DesignLabel(lblBusinessConductedInVarevava, "A.  Is any business conducted in Varevava?", 120, 240, 6000);
  DesignCombo(cboYesNoBusinessConductedInVarevava, 6240, 200, 1200);
  DesignLabel(lblBusinessConductedYesNo, "(Yes or No)", 7560, 240, 1200);
  DesignLabel(lblDateBegan, "B.  Date began:", 120, 660, 2400);
  DesignDate(mskDateBegan, 2640, 660);
  DesignLabel(lblBusinessFiscalYearStart, "C.  If business operates on a fiscal year:    Start:", 120, 1080, 4800);
  DesignDate(mskBusinessFiscalYearStart, 5040, 1080);
  DesignLabel(lblBusinessFiscalYearEnd, "End:", 6600, 1080, 600);
  DesignDate(mskBusinessFiscalYearEnd, 7260, 1080);
  DesignLabel(lblTotalGrossSales,
              "E.  Total Gross Sales, or amount of business transacted during prior year in Varevava:  $", 120, 1500,
              8000, 420);
  DesignAmount(mskTotalGrossSales, 8280, 1500, 2000);
  DesignLabel(lblFromPage1, "<- From Page 1", 10400, 1500, 1800);
  DesignButton(cmdGetTotalGrossSales, "Get Page 1 Total Gross Sales", 10400, 1860, 1800);
  cmdGetTotalGrossSales.SetVisible(false);
  // Between E and F: the note on gross sales without personal property.
  DesignRichLabel(RichTextBox1, 120, 1980, 12100, 780);
  RichTextBox1.SetText(
      "If you report Total Gross Sales in Section I but do not report any personal property in Section VII, please "
      "explain how business Is conducted without using personal property. If the business is using the personal "
      "property of another business entity, please provide the name and address of that business entity below.");
  DesignLabel(lblExplanation, "F.  Explanation:", 120, 2880, 2000);
  // The number after the box is its maximum length, 68 here and 78 on the next, wider line. The
  // explanation is two separate values, not one text that wraps.
  DesignText(txtExplanation1, 68, 2280, 2880, 8400);
  DesignText(txtExplanation2, 78, 2280, 3240, 9700);
  // The hidden nature of business keeps its design text until a new return or a reader writes it.
  DesignLabel(lblNatureOfBusiness, "E.  Nature of business:", 120, 3960, 2000);
  lblNatureOfBusiness.SetVisible(false);
  DesignText(txtNatureOfBusiness, 62, 2280, 3960, 6600);
  txtNatureOfBusiness.SetText("Hidden just in case");
  txtNatureOfBusiness.SetEnabled(false);
  txtNatureOfBusiness.SetVisible(false);

  // The other business.
  DesignFrame(FrameOtherBusiness, "", kFrameLeft, 5640, kFrameWidth, 2700);
  DesignLabel(lblOtherBusinessName, "Name of Other Business", 120, 240, 3000);
  DesignText(txtOtherBusinessName, 62, 3240, 240, 6600);
  DesignLabel(lblOtherBusinessMDDeptID, "MD Dept. ID of Other Business", 120, 660, 3000);
  DesignText(txtOtherBusinessMDDeptID, 9, 3240, 660, 1800);
  DesignLabel(lblOtherBusinessLocation, "Location of the Other Business", 120, 1080, 3000);
  DesignText(txtOtherBusinessAddress1, 62, 3240, 1080, 6600);
  DesignText(txtOtherBusinessAddress2, 62, 3240, 1440, 6600);
  // City, state and ZIP code fill one row as wide as the address lines: 3000, 1500 and 1860 with
  // two gaps of 120 make 6600. The caption boxes below repeat these lefts and widths, so change
  // both rows together.
  DesignText(txtOtherBusinessCity, 30, 3240, 1800, 3000);
  DesignText(txtOtherBusinessState, 15, 6360, 1800, 1500);
  DesignText(txtOtherBusinessZipCode, 10, 7980, 1800, 1860);
  DesignCaptionBox(lblOtherBusinessCity, "City", 3240, 2100, 3000);
  DesignCaptionBox(lblOtherBusinessState, "State", 6360, 2100, 1500);
  DesignCaptionBox(lblOtherBusinessZipCode, "Zip Code", 7980, 2100, 1860);
  DesignButton(Command1, "Command1", kFrameLeft, 8520, 1200);

  // Questions G and H, remarks.
  DesignFrame(FrameRemarks, "", kFrameLeft, 9240, kFrameWidth, 3300);
  DesignLabel(lblSucceedsBusiness,
              "G. If this is the business\u2019 first Varevava personal property return, state whether or not it "
              "succeeds an established business and give name:",
              120, 240, 12000, 420);
  DesignText(txtFirstVarevavaPersonalPropertyReturnSucceedsBusinessPage6, 100, 120, 720, 12000);
  DesignLabel(lblOwnFullyDeprecatedProperty,
              "H. Does the business own any fully depreciated and/or expensed personal property located in MD :", 120,
              1140, 9000, 420);
  DesignCombo(cboYesNoOwnFullyDeprecatedPropertyPage6, 9240, 1140, 1200);
  DesignLabel(lblOwnFullyDeprecatedYesNo, "(Yes or No)", 10560, 1180, 1200);
  DesignLabel(lblReportedOnThisReturn, "If yes, is that property reported on this return?", 120, 1620, 9000);
  DesignCombo(cboYesNoReportedOnThisReturnPage6, 9240, 1580, 1200);
  DesignLabel(lblReportedOnThisReturnYesNo, "(Yes or No)", 10560, 1620, 1200);
  DesignLabel(lblRemarks, "REMARKS:", 120, 2100, 1200);
  for (auto [box, top] :
       {std::pair{&txtRemarks1, 2100.0}, std::pair{&txtRemarks2, 2460.0}, std::pair{&txtRemarks3, 2820.0}}) {
    DesignText(*box, 90, 1440, top, 10800);
    box->SetTag("txtRemarks");
  }
}

void frmSectionVI::Connect() {
  Load.connect([this] { Form_Load(); });
  cmdGetTotalGrossSales.Click.connect([this] { cmdGetTotalGrossSales_Click(); });

  // Builds new options for each call, so a setting made for one field cannot leak to another.
  // Frame and caption are held as pointers to members of this window; without a caption the
  // companion stays null.
  auto inFrame = [](Frame& frame, Control* caption = nullptr) {
    FieldOptions o;
    o.frame = &frame;
    o.companion = caption;
    return o;
  };
  // A click alone marks the return changed, even when nothing is typed afterwards.
  auto markOnClick = [this](Control& control) { control.Click.connect([this] { program.MarkReturnChanged(); }); };

  // Questions A to F. The hidden nature of business has no handler.
  UseYesNoCombo(cboYesNoBusinessConductedInVarevava, inFrame(FrameBusinessActivity));
  UseMaskedBox(mskDateBegan, inFrame(FrameBusinessActivity));
  UseMaskedBox(mskBusinessFiscalYearStart, inFrame(FrameBusinessActivity));
  UseMaskedBox(mskBusinessFiscalYearEnd, inFrame(FrameBusinessActivity));
  UseAmountBox(mskTotalGrossSales, inFrame(FrameBusinessActivity));
  UseTextBox(txtExplanation1, inFrame(FrameBusinessActivity));
  UseTextBox(txtExplanation2, inFrame(FrameBusinessActivity));

  // The other business; name, ID and address lines also mark the return changed on a click into them.
  UseTextBox(txtOtherBusinessName, inFrame(FrameOtherBusiness));
  UseTextBox(txtOtherBusinessMDDeptID, inFrame(FrameOtherBusiness));
  UseTextBox(txtOtherBusinessAddress1, inFrame(FrameOtherBusiness));
  UseTextBox(txtOtherBusinessAddress2, inFrame(FrameOtherBusiness));
  UseTextBox(txtOtherBusinessCity, inFrame(FrameOtherBusiness, &lblOtherBusinessCity));
  UseTextBox(txtOtherBusinessState, inFrame(FrameOtherBusiness, &lblOtherBusinessState));
  UseTextBox(txtOtherBusinessZipCode, inFrame(FrameOtherBusiness, &lblOtherBusinessZipCode));
  // The two explanation lines are in this list too; city, state and ZIP code are not.
  for (Control* c : std::initializer_list<Control*>{&txtExplanation1, &txtExplanation2, &txtOtherBusinessName,
                                                    &txtOtherBusinessMDDeptID, &txtOtherBusinessAddress1,
                                                    &txtOtherBusinessAddress2}) {
    markOnClick(*c);
  }

  // Question G: Enter moves on; a double quote is not filtered here.
  FieldOptions questionG = inFrame(FrameRemarks);
  questionG.keyFilter = PassEveryKey;
  UseTextBox(txtFirstVarevavaPersonalPropertyReturnSucceedsBusinessPage6, questionG);
  // Question H: the Yes/No keys, and Enter is discarded after it moved on.
  for (ComboBox* box : {&cboYesNoOwnFullyDeprecatedPropertyPage6, &cboYesNoReportedOnThisReturnPage6}) {
    FieldOptions questionH = inFrame(FrameRemarks);
    // The order matters: FilterYesNoKey must see the 13 of Enter before it is set to 0, or Enter
    // would no longer move on. Question A's list is given no filter of its own.
    questionH.keyFilter = [this](int& key) {
      program.entry().FilterYesNoKey(key, *this);
      if (key == 13) key = 0;
    };
    UseYesNoCombo(*box, questionH);
  }
  UseTextBox(txtRemarks1, inFrame(FrameRemarks));
  UseTextBox(txtRemarks2, inFrame(FrameRemarks));
  UseTextBox(txtRemarks3, inFrame(FrameRemarks));
  // Must follow UseTextBox, since it replaces the box's GotFocus handler. The first remark line
  // keeps the standard one.
  RemarkLineGotFocus(txtRemarks2);
  RemarkLineGotFocus(txtRemarks3);
}

// Asks OffScreenScrollValue for a scroll position, then goes two box heights beyond it. With an
// answer of 9000 and a height of 300 the wanted value is 9600; if the bar ends at 9400, it stops
// there. The inputs are narrowed to 16 bits, so they must not exceed 32767.
void frmSectionVI::RemarkLineGotFocus(TextBox& box) {
  box.GotFocus.replace([this, &box] {
    program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
    auto top = static_cast<std::int16_t>(vb::CInt(FieldTop(box, &FrameRemarks)));
    auto height = static_cast<std::int16_t>(vb::CInt(box.Height()));
    auto value = static_cast<std::int16_t>(VScroll1.Value());
    auto maximum = static_cast<std::int16_t>(VScroll1.Max());
    std::int32_t wanted = program.entry().OffScreenScrollValue(top, height, value, maximum) + 2 * height;
    // Should the maximum be negative, say -500, the range becomes -500 to 0 instead of an inverted
    // one, for which std::clamp is undefined.
    const int lo = std::min(0, VScroll1.Max());
    const int hi = std::max(0, VScroll1.Max());
    VScroll1.SetValue(static_cast<int>(std::clamp<std::int32_t>(wanted, lo, hi)));
  });
}

void frmSectionVI::Form_Load() {
  Picture1.Move(0, 0);
  for (ComboBox* box : {&cboYesNoBusinessConductedInVarevava, &cboYesNoOwnFullyDeprecatedPropertyPage6,
                        &cboYesNoReportedOnThisReturnPage6}) {
    FillYesNo(*box);
  }
}

void frmSectionVI::cmdGetTotalGrossSales_Click() {
  // Page 1 is reached by window and control name at run time, so a control renamed there is not
  // caught by the compiler. The copied text overwrites what this box holds.
  mskTotalGrossSales.SetText(
      program.Windows().Window("frmPage1").ControlByName("mskTotalGrossSales").DefaultValue().ToText());
}

}  // namespace varno::corporate
