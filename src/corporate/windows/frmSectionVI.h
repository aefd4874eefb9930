#pragma once
// Form 1 page 4, Section VI: whether business is conducted in Varevava, when it began, its fiscal
// year and total gross sales, an explanation when gross sales come without personal property, the
// other business whose property is used, the succession question, the fully depreciated property
// questions and three lines of remarks.
//
// Every field belongs to the return as a whole and is saved by the return file, the hidden nature
// of business included. The total gross sales also receive page 1's amount.
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "shell/page_window.h"

namespace varno::corporate {

class frmSectionVI : public PageWindow {
 public:
  explicit frmSectionVI(Program& program);

  // The window's vertical user scale: twips per unit.
  static constexpr double kTwipsPerUnit = 0.8232408;

  // ---- Header ----
  platform::ui::Frame FrameForm1;
  platform::ui::Label lblDue;
  platform::ui::Label lbl1996;  // the tax year, written at start-up
  platform::ui::Label lblForm1;
  platform::ui::Label lblDepartmentID;
  platform::ui::Label lblDepartmentIDNumberPage2;  // page 1's department ID, written by the tab strip
  platform::ui::Label lblSectionVI;

  // ---- Questions A to F ----
  platform::ui::Frame FrameBusinessActivity;
  platform::ui::Label lblBusinessConductedInVarevava;
  platform::ui::ComboBox cboYesNoBusinessConductedInVarevava;
  platform::ui::Label lblBusinessConductedYesNo;
  platform::ui::Label lblDateBegan;
  platform::ui::MaskEdBox mskDateBegan;
  platform::ui::Label lblBusinessFiscalYearStart;
  platform::ui::MaskEdBox mskBusinessFiscalYearStart;
  platform::ui::Label lblBusinessFiscalYearEnd;
  platform::ui::MaskEdBox mskBusinessFiscalYearEnd;
  platform::ui::Label lblNatureOfBusiness;  // hidden
  platform::ui::TextBox txtNatureOfBusiness;  // hidden and disabled; still saved
  platform::ui::Label lblTotalGrossSales;
  platform::ui::MaskEdBox mskTotalGrossSales;
  platform::ui::Label lblFromPage1;
  platform::ui::Label lblExplanation;
  platform::ui::TextBox txtExplanation1;
  platform::ui::TextBox txtExplanation2;

  // ---- The other business ----
  platform::ui::Frame FrameOtherBusiness;
  platform::ui::Label lblOtherBusinessName;
  platform::ui::TextBox txtOtherBusinessName;
  platform::ui::Label lblOtherBusinessMDDeptID;
  platform::ui::TextBox txtOtherBusinessMDDeptID;
  platform::ui::Label lblOtherBusinessLocation;
  platform::ui::TextBox txtOtherBusinessAddress1;
  platform::ui::TextBox txtOtherBusinessAddress2;
  platform::ui::TextBox txtOtherBusinessCity;
  platform::ui::TextBox txtOtherBusinessState;
  platform::ui::TextBox txtOtherBusinessZipCode;
  platform::ui::TextBox lblOtherBusinessCity;
  platform::ui::TextBox lblOtherBusinessState;
  platform::ui::TextBox lblOtherBusinessZipCode;

  // ---- Questions G and H, remarks ----
  platform::ui::Frame FrameRemarks;
  platform::ui::Label lblSucceedsBusiness;
  platform::ui::TextBox txtFirstVarevavaPersonalPropertyReturnSucceedsBusinessPage6;
  platform::ui::Label lblOwnFullyDeprecatedProperty;
  platform::ui::ComboBox cboYesNoOwnFullyDeprecatedPropertyPage6;
  platform::ui::Label lblOwnFullyDeprecatedYesNo;
  platform::ui::Label lblReportedOnThisReturn;
  platform::ui::ComboBox cboYesNoReportedOnThisReturnPage6;
  platform::ui::Label lblReportedOnThisReturnYesNo;
  platform::ui::Label lblRemarks;
  platform::ui::TextBox txtRemarks1;
  platform::ui::TextBox txtRemarks2;
  platform::ui::TextBox txtRemarks3;

  void Form_Load();

 private:
  void Design();
  void Connect();
  // The two lower remark lines: scroll into view, then twice their height further, within the range.
  void RemarkLineGotFocus(platform::ui::TextBox& box);
};

}  // namespace varno::corporate
