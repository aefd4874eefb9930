#pragma once
// Form 1 page 4, Section VI: whether business is conducted in Varevava, when it began, its fiscal
// year and total gross sales, an explanation when gross sales come without personal property, the
// other business whose property is used, the succession question, the fully depreciated property
// questions and three lines of remarks.
//
// Every field belongs to the return as a whole and is saved by the return file, the hidden nature
// of business included. The total gross sales also receive page 1's amount.
#include "corporate/windows/page_heading.h"
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/richtext.h"
#include "shell/page_window.h"

namespace varno::corporate {

class frmSectionVI : public PageWindow {
 public:
  explicit frmSectionVI(Program& program);

  // The window's vertical user scale: twips per unit.
  static constexpr double kTwipsPerUnit = 0.8232408;

  // ---- Header ----
  PageHeading heading{Picture1};
  platform::ui::Label lblSectionVI{Picture1, "lblSectionVI"};

  // ---- Questions A to F ----
  platform::ui::Frame FrameBusinessActivity{Picture1, "FrameBusinessActivity"};
  platform::ui::Label lblBusinessConductedInVarevava{FrameBusinessActivity, "lblBusinessConductedInVarevava"};
  platform::ui::ComboBox cboYesNoBusinessConductedInVarevava{FrameBusinessActivity,
                                                             "cboYesNoBusinessConductedInVarevava"};
  platform::ui::Label lblBusinessConductedYesNo{FrameBusinessActivity, "lblBusinessConductedYesNo"};
  platform::ui::Label lblDateBegan{FrameBusinessActivity, "lblDateBegan"};
  platform::ui::MaskEdBox mskDateBegan{FrameBusinessActivity, "mskDateBegan"};
  platform::ui::Label lblBusinessFiscalYearStart{FrameBusinessActivity, "lblBusinessFiscalYearStart"};
  platform::ui::MaskEdBox mskBusinessFiscalYearStart{FrameBusinessActivity, "mskBusinessFiscalYearStart"};
  platform::ui::Label lblBusinessFiscalYearEnd{FrameBusinessActivity, "lblBusinessFiscalYearEnd"};
  platform::ui::MaskEdBox mskBusinessFiscalYearEnd{FrameBusinessActivity, "mskBusinessFiscalYearEnd"};
  platform::ui::Label lblNatureOfBusiness{FrameBusinessActivity, "lblNatureOfBusiness"};  // hidden
  // hidden and disabled; still saved
  platform::ui::TextBox txtNatureOfBusiness{FrameBusinessActivity, "txtNatureOfBusiness"};
  platform::ui::Label lblTotalGrossSales{FrameBusinessActivity, "lblTotalGrossSales"};
  platform::ui::MaskEdBox mskTotalGrossSales{FrameBusinessActivity, "mskTotalGrossSales"};
  platform::ui::Label lblFromPage1{FrameBusinessActivity, "lblFromPage1"};
  platform::ui::Label lblExplanation{FrameBusinessActivity, "lblExplanation"};
  platform::ui::TextBox txtExplanation1{FrameBusinessActivity, "txtExplanation1"};
  platform::ui::TextBox txtExplanation2{FrameBusinessActivity, "txtExplanation2"};

  // ---- The other business ----
  platform::ui::Frame FrameOtherBusiness{Picture1, "FrameOtherBusiness"};
  platform::ui::Label lblOtherBusinessName{FrameOtherBusiness, "lblOtherBusinessName"};
  platform::ui::TextBox txtOtherBusinessName{FrameOtherBusiness, "txtOtherBusinessName"};
  platform::ui::Label lblOtherBusinessMDDeptID{FrameOtherBusiness, "lblOtherBusinessMDDeptID"};
  platform::ui::TextBox txtOtherBusinessMDDeptID{FrameOtherBusiness, "txtOtherBusinessMDDeptID"};
  platform::ui::Label lblOtherBusinessLocation{FrameOtherBusiness, "lblOtherBusinessLocation"};
  platform::ui::TextBox txtOtherBusinessAddress1{FrameOtherBusiness, "txtOtherBusinessAddress1"};
  platform::ui::TextBox txtOtherBusinessAddress2{FrameOtherBusiness, "txtOtherBusinessAddress2"};
  platform::ui::TextBox txtOtherBusinessCity{FrameOtherBusiness, "txtOtherBusinessCity"};
  platform::ui::TextBox txtOtherBusinessState{FrameOtherBusiness, "txtOtherBusinessState"};
  platform::ui::TextBox txtOtherBusinessZipCode{FrameOtherBusiness, "txtOtherBusinessZipCode"};
  platform::ui::TextBox lblOtherBusinessCity{FrameOtherBusiness, "lblOtherBusinessCity"};
  platform::ui::TextBox lblOtherBusinessState{FrameOtherBusiness, "lblOtherBusinessState"};
  platform::ui::TextBox lblOtherBusinessZipCode{FrameOtherBusiness, "lblOtherBusinessZipCode"};

  // ---- Questions G and H, remarks ----
  platform::ui::Frame FrameRemarks{Picture1, "FrameRemarks"};
  platform::ui::Label lblSucceedsBusiness{FrameRemarks, "lblSucceedsBusiness"};
  platform::ui::TextBox txtFirstVarevavaPersonalPropertyReturnSucceedsBusinessPage6{
      FrameRemarks, "txtFirstVarevavaPersonalPropertyReturnSucceedsBusinessPage6"};
  platform::ui::Label lblOwnFullyDeprecatedProperty{FrameRemarks, "lblOwnFullyDeprecatedProperty"};
  platform::ui::ComboBox cboYesNoOwnFullyDeprecatedPropertyPage6{FrameRemarks,
                                                                 "cboYesNoOwnFullyDeprecatedPropertyPage6"};
  platform::ui::Label lblOwnFullyDeprecatedYesNo{FrameRemarks, "lblOwnFullyDeprecatedYesNo"};
  platform::ui::Label lblReportedOnThisReturn{FrameRemarks, "lblReportedOnThisReturn"};
  platform::ui::ComboBox cboYesNoReportedOnThisReturnPage6{FrameRemarks, "cboYesNoReportedOnThisReturnPage6"};
  platform::ui::Label lblReportedOnThisReturnYesNo{FrameRemarks, "lblReportedOnThisReturnYesNo"};
  platform::ui::Label lblRemarks{FrameRemarks, "lblRemarks"};
  platform::ui::TextBox txtRemarks1{FrameRemarks, "txtRemarks1"};
  platform::ui::TextBox txtRemarks2{FrameRemarks, "txtRemarks2"};
  platform::ui::TextBox txtRemarks3{FrameRemarks, "txtRemarks3"};

  // ---- After the fields in tab order: the note between questions E and F, and two buttons ----
  platform::ui::RichTextBox RichTextBox1{FrameBusinessActivity, "RichTextBox1"};
  platform::ui::CommandButton Command1{Picture1, "Command1"};  // has no handler
  // Hidden; nothing shows it.
  platform::ui::CommandButton cmdGetTotalGrossSales{FrameBusinessActivity, "cmdGetTotalGrossSales"};

  void Form_Load();
  // "Get Page 1 Total Gross Sales" (never shown): page 1's amount into this window's.
  void cmdGetTotalGrossSales_Click();

 private:
  void Design();
  void Connect();
  // The two lower remark lines: scroll into view, then twice their height further, within the range.
  void RemarkLineGotFocus(platform::ui::TextBox& box);
};

}  // namespace varno::corporate
