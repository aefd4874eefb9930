#pragma once
// The extension request and the corporate diversity addendum. The upper part leads to the state
// agency's extension-request page and shows its address and the return's Department ID; the lower
// part is the addendum: Item I (the underrepresented communities on the board or in executive
// leadership), Item II (twelve diversity indicators) and the affidavit. The twenty check boxes and
// the six affidavit fields belong to the return; the return file writes and reads them by name.
//
// The window has a vertical user scale of 1.690058 twips per unit: the page picture is 25000 units
// tall and the scroll values are in units. The controls inside the picture keep the picture's own
// twips.
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/richtext.h"
#include "shell/page_window.h"

namespace varno::corporate {

class frmSpecialInstructions : public PageWindow {
 public:
  explicit frmSpecialInstructions(Program& program);

  static constexpr double kTwipsPerUnit = 1.690058;
  static constexpr double kPictureWidth = 11500;   // twips
  static constexpr double kPictureHeight = 25000;  // units (42251 twips)

  // Fixed scroll positions (VScroll1 values, in units) of the fields' groups when they get the
  // focus.
  static constexpr int kExtensionsScroll = 0;
  static constexpr int kItemIScroll = 1600;
  static constexpr int kIndicators1To9Scroll = 5108;
  static constexpr int kIndicators10To12Scroll = 6278;
  static constexpr int kAffidavitScroll = 10587;

  // ---- Extensions (nothing here is saved) ----
  platform::ui::Label lblExtensionsTitle{Picture1, "lblExtensionsTitle"};
  platform::ui::TextBox txtExtensionWebAddress{Picture1, "txtExtensionWebAddress"};
  platform::ui::CommandButton cmdHyperLinkToExtensionPage{Picture1, "cmdHyperLinkToExtensionPage"};
  platform::ui::Label lblDepartmentID{Picture1, "lblDepartmentID"};
  platform::ui::TextBox txtDepartmentID{Picture1, "txtDepartmentID"};

  // ---- The addendum's title and Item I ----
  platform::ui::Label lblDiversityAddendumTitle{Picture1, "lblDiversityAddendumTitle"};
  platform::ui::Frame FrameItemI{Picture1, "FrameItemI"};
  platform::ui::CheckBox chkAlaska{FrameItemI, "chkAlaska"};
  platform::ui::CheckBox chkAsianPacific{FrameItemI, "chkAsianPacific"};
  platform::ui::CheckBox chkBlack{FrameItemI, "chkBlack"};
  platform::ui::CheckBox chkHispanic{FrameItemI, "chkHispanic"};
  platform::ui::CheckBox chkNativeAmerican{FrameItemI, "chkNativeAmerican"};
  platform::ui::CheckBox chkNativeHawaiian{FrameItemI, "chkNativeHawaiian"};
  platform::ui::CheckBox chkOneOrMore{FrameItemI, "chkOneOrMore"};
  platform::ui::CheckBox chkNone{FrameItemI, "chkNone"};

  // ---- Item II: the twelve indicators, each with its number "1." to "12." ----
  platform::ui::Frame FrameItemII{Picture1, "FrameItemII"};
  platform::ui::ControlArray<platform::ui::Label> lblIndicatorNumber{
      FrameItemII, "lblIndicatorNumber", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
  platform::ui::CheckBox chk1{FrameItemII, "chk1"};
  platform::ui::CheckBox chk2{FrameItemII, "chk2"};
  platform::ui::CheckBox chk3{FrameItemII, "chk3"};
  platform::ui::CheckBox chk4{FrameItemII, "chk4"};
  platform::ui::CheckBox chk5{FrameItemII, "chk5"};
  platform::ui::CheckBox chk6{FrameItemII, "chk6"};
  platform::ui::CheckBox chk7{FrameItemII, "chk7"};
  platform::ui::CheckBox chk8{FrameItemII, "chk8"};
  platform::ui::CheckBox chk9{FrameItemII, "chk9"};
  platform::ui::CheckBox chk10{FrameItemII, "chk10"};
  platform::ui::CheckBox chk11{FrameItemII, "chk11"};
  platform::ui::CheckBox chk12{FrameItemII, "chk12"};
  // Layout diagnostics, never shown.
  platform::ui::CommandButton Command1{Picture1, "Command1"};
  platform::ui::CommandButton Command2{Picture1, "Command2"};

  // ---- The affidavit ----
  platform::ui::Label lblAffidavitTitle{Picture1, "lblAffidavitTitle"};
  platform::ui::Frame FrameAffidavit{Picture1, "FrameAffidavit"};
  platform::ui::Label lblNameOfBusinessDiversity{FrameAffidavit, "lblNameOfBusinessDiversity"};
  platform::ui::TextBox txtNameOfBusinessDiversity{FrameAffidavit, "txtNameOfBusinessDiversity"};
  platform::ui::Label lblFedEmpIDNoDiversity{FrameAffidavit, "lblFedEmpIDNoDiversity"};
  platform::ui::TextBox txtFedEmpIDNoDiversity{FrameAffidavit, "txtFedEmpIDNoDiversity"};
  platform::ui::Label lblDepartmentIDNumberDiversity{FrameAffidavit, "lblDepartmentIDNumberDiversity"};
  platform::ui::TextBox txtDepartmentIDNumberDiversity{FrameAffidavit, "txtDepartmentIDNumberDiversity"};
  platform::ui::Label lblAffidavitName{FrameAffidavit, "lblAffidavitName"};
  platform::ui::TextBox txtAffidavitName{FrameAffidavit, "txtAffidavitName"};
  platform::ui::Label lblAffidavitTitleCaption{FrameAffidavit, "lblAffidavitTitleCaption"};
  platform::ui::TextBox txtAffidavitTitle{FrameAffidavit, "txtAffidavitTitle"};
  platform::ui::Label lblSignature{FrameAffidavit, "lblSignature"};
  platform::ui::Label lblSignatureBox{FrameAffidavit, "lblSignatureBox"};
  platform::ui::Label lblAffidavitDate{FrameAffidavit, "lblAffidavitDate"};
  platform::ui::MaskEdBox mskAffidavitDate{FrameAffidavit, "mskAffidavitDate"};

  // ---- Paragraphs (filled at load) and the affidavit's buttons ----
  platform::ui::RichTextBox RichTextBoxSpecialInstructionsParagraph1{Picture1,
                                                                     "RichTextBoxSpecialInstructionsParagraph1"};
  platform::ui::RichTextBox RichTextBoxSpecialInstructionsParagraph2{Picture1,
                                                                     "RichTextBoxSpecialInstructionsParagraph2"};
  platform::ui::RichTextBox RichTextBoxSpecialInstructionsParagraph3{Picture1,
                                                                     "RichTextBoxSpecialInstructionsParagraph3"};
  platform::ui::RichTextBox RichTextBoxSpecialInstructionsParagraph4{Picture1,
                                                                     "RichTextBoxSpecialInstructionsParagraph4"};
  platform::ui::RichTextBox RichTextBoxSpecialInstructionsParagraph5{Picture1,
                                                                     "RichTextBoxSpecialInstructionsParagraph5"};
  platform::ui::CommandButton cmdGetDataFromPage1{FrameAffidavit, "cmdGetDataFromPage1"};
  platform::ui::CommandButton cmdGetTodaysDate{FrameAffidavit, "cmdGetTodaysDate"};

  // The eight Item I boxes in page order (0 to 7); chk1 to chk12 by number (1 to 12).
  platform::ui::CheckBox& ItemIBox(int i);
  platform::ui::CheckBox& Indicator(int number);

  // Opens the state agency's extension-request page in the browser; a failure is reported.
  void cmdHyperLinkToExtensionPage_Click();
  // Copies the entity's name, federal ID and department ID from page 1 into the affidavit.
  void cmdGetDataFromPage1_Click();
  // Today's date into the affidavit's date box.
  void cmdGetTodaysDate_Click();
  // Command1 and Command2 (never shown): a box with the page's scroll and layout positions.
  void Command1_Click();

  void Form_Load();
  // The scroll-bar layout (the page shows its top again), then page 1's department ID.
  void Form_Resize();

 private:
  void Design();
  void DesignExtensions();
  void DesignItemI();
  void DesignItemII();
  void DesignAffidavit();
  void Connect();
  void FillInstructions();
  void FillIndicatorsAndAffidavit();
  void FillPenaltiesAndResources();
  // On focus: highlight (when asked), then the page to a fixed scroll position, kept within the
  // bar's range.
  void JumpOnFocus(platform::ui::Control& field, int value, bool highlight);
};

}  // namespace varno::corporate
