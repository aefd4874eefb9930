#pragma once
// Page 2 of Form 1: Section III, the yes/no questions A to D on the corporate diversity addendum
// with question E (the numbers of directors and of female directors), and Section IV, the two
// yes/no questions on whether the business personal property return must be completed.
//
// Every field belongs to the return as a whole; nothing is stored into a location. The window also
// keeps hidden fields of older layouts that the return file still writes (the officer and preparer
// blocks in the "Dead Fields" frame, older Section VI questions, the page-2 physical location), and
// a hidden frame of older per-location fields ("Dead Variables") that are not saved.
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "shell/page_window.h"

namespace varno::corporate {

class frmPage2 : public PageWindow {
 public:
  explicit frmPage2(Program& program);

  // ---- Header ----
  platform::ui::Frame FrameForm1;
  platform::ui::Label lblDue;
  platform::ui::Label lbl1996;  // the tax year, written at start-up
  platform::ui::Label lblForm1;
  platform::ui::Label lblDepartmentID;
  platform::ui::Label lblDepartmentIDNumberPage2;  // page 1's department ID, written by the tab strip

  // ---- Section III, questions A to D ----
  platform::ui::Label lblSectionIIIA;
  platform::ui::ComboBox cboSectionIIIABusiness;
  platform::ui::Label lblSectionIIIAInstruction;
  platform::ui::Label lblSectionIIIB;
  platform::ui::ComboBox cboSectionIIIBLLC;
  platform::ui::Label lblSectionIIIC;
  platform::ui::ComboBox cboSectionIIIC75;
  platform::ui::Label lblSectionIIID;
  platform::ui::ComboBox cboSectionIIIDStateBenefit;

  // ---- Section III, question E ----
  platform::ui::Frame FrameSectionIIIE;
  platform::ui::Label lblSectionIIIE;
  platform::ui::Label lblTotalNumberOfDirectors;
  platform::ui::MaskEdBox mskTotalNumberOfDirectors;
  platform::ui::Label lblTotalNumberOfFemaleDirectors;
  platform::ui::MaskEdBox mskTotalNumberOfFemaleDirectors;

  // ---- Section IV ----
  platform::ui::Frame FrameSectionIV;
  platform::ui::Label lblSectionIV;
  platform::ui::ComboBox cboSectionIVA20000;
  platform::ui::ComboBox cboSectionIVBJanuary1;

  // ---- Hidden saved fields: "Dead Fields" (hidden and disabled) ----
  platform::ui::Frame FrameDeadFields;
  platform::ui::TextBox txtCorpOfficerName;
  platform::ui::TextBox txtCorpOfficerAddress1;
  platform::ui::TextBox txtCorpOfficerAddress2;
  platform::ui::TextBox txtCorpOfficerCity;
  platform::ui::TextBox txtCorpOfficerState;
  platform::ui::TextBox txtCorpOfficerZipcode;
  platform::ui::TextBox txtCorpOfficerEmailAddress;
  platform::ui::MaskEdBox mskCorpOfficerDate;
  platform::ui::MaskEdBox mskCorpOfficerPhoneNumber;
  platform::ui::MaskEdBox mskNoOfDirectors;
  platform::ui::MaskEdBox mskNoOfFemaleDirectors;
  platform::ui::TextBox txtPreparerName;
  platform::ui::TextBox txtPreparerAddress1;
  platform::ui::TextBox txtPreparerAddress2;
  platform::ui::TextBox txtPreparerMailingAddressCity;
  platform::ui::TextBox txtPreparerMailingAddressState;
  platform::ui::TextBox txtPreparerMailingAddressZipCode;
  platform::ui::TextBox txtPreparerEmailAddress;
  platform::ui::MaskEdBox mskPreparerDate;
  platform::ui::MaskEdBox mskPreparerPhoneNumber;
  platform::ui::ComboBox cboYesNoDisposeSellTransferALLOfProperty;

  // ---- Hidden saved fields: older questions A to D and the physical location ----
  platform::ui::Frame FrameQuestionA;
  platform::ui::Label lblQuestionA;
  platform::ui::ComboBox cboYesNoInVarevavaBusi;
  platform::ui::Frame FrameQuestionB;
  platform::ui::Label lblQuestionB;
  platform::ui::TextBox txtDescriptionOfBusinessActivity;
  platform::ui::Frame FrameQuestionC;
  platform::ui::Label lblQuestionC;
  platform::ui::MaskEdBox mskTotalGrossSales;
  platform::ui::Frame FrameQuestionD;
  platform::ui::Label lblQuestionD;
  platform::ui::TextBox txtAnotherDepartmentIDNumber;
  platform::ui::TextBox txtAnotherFedEmpIDNo;
  platform::ui::TextBox txtAnotherNameOfBusiness;
  platform::ui::TextBox txtAnotherAddress;
  platform::ui::Frame FramePhysicalLocation;
  platform::ui::Label lblPhysicalLocation;
  platform::ui::Label lblStreetAddressPage2;
  platform::ui::TextBox txtStreetAddressPage2;
  platform::ui::Label lblCountyPage2;
  platform::ui::ComboBox cboCountyPage2;
  platform::ui::Label lblIncorpTownPage2;
  platform::ui::ComboBox cboIncorpTownPage2;

  // ---- Hidden per-location fields of an older layout, not saved ----
  platform::ui::Frame frmDeadVariables;
  platform::ui::ComboBox cboCounty;
  platform::ui::ComboBox cboIncorpTown;
  platform::ui::ComboBox cboYesNoInsideIncorpTown;
  platform::ui::CheckBox chkLocationChange;
  platform::ui::TextBox txtZipCode;
  platform::ui::TextBox txtStreetNumberName;
  platform::ui::TextBox txtDescribeBGProp1;
  platform::ui::TextBox txtDescribeBGProp2;
  platform::ui::TextBox txtDescribeBGProp3;
  platform::ui::CommandButton cmdBGPropertyDescription;
  platform::ui::MaskEdBox mskAvCommInventory;
  platform::ui::MaskEdBox mskAvManufInventory;
  platform::ui::MaskEdBox mskAvSuppliesCost;
  platform::ui::MaskEdBox mskOpeningDate;
  platform::ui::MaskEdBox mskCloseInvDate;
  platform::ui::MaskEdBox mskOpeningDateManuf;
  platform::ui::MaskEdBox mskCloseInvDateManuf;
  platform::ui::MaskEdBox mskPage2Amount1;
  platform::ui::MaskEdBox mskPage2Amount2;
  platform::ui::MaskEdBox mskPage2Amount1Manuf;
  platform::ui::MaskEdBox mskPage2Amount2Manuf;
  platform::ui::ComboBox cboYesNoEntityIsExempt;
  platform::ui::Grid grdOriginalCost;

  void Form_Load();

 private:
  void Design();
  void DesignHidden();
  void Connect();
  // The director boxes: highlight, scroll into view, and an empty box puts the caret first.
  void DirectorBoxGotFocus(platform::ui::MaskEdBox& box);
};

}  // namespace varno::corporate
