#pragma once
// Form 1 page 3, Section V: block A, the corporate officer or principal of the entity who signs,
// and block B, the firm or individual other than the taxpayer who prepared the return.
//
// Section IX (page 8) carries the same two blocks under the same control names, so both windows
// build them through SignatureBlocksPage. Every field of both blocks belongs to the return as a
// whole and is saved by the return file.
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "shell/page_window.h"

namespace varno::corporate {

// The year box, the department-ID line and the two signature blocks with their eighteen saved
// fields, built in tab order: block A's name, date, address lines, city, state, ZIP code, e-mail
// and phone, then block B's in the same order.
class SignatureBlocksPage : public PageWindow {
 public:
  // The blocks' frames lie at officerFrameTop and preparerFrameTop inside the page picture.
  SignatureBlocksPage(Program& program, std::string name, std::string tag, std::string sectionTitle,
                      double pictureWidth, double pictureHeight, double officerFrameTop, double preparerFrameTop);

  // ---- The year box and the department ID ----
  platform::ui::Frame FrameForm1;
  platform::ui::Label lblDue;
  platform::ui::Label lbl1996;  // the tax year, written at start-up
  platform::ui::Label lblForm1;
  platform::ui::Label lblDepartmentID;
  platform::ui::Label lblDepartmentIDNumberPage2;  // page 1's department ID, written by the tab strip
  platform::ui::Label lblSectionTitle;

  // ---- Block A: the corporate officer or principal ----
  platform::ui::Frame FrameCorporateOfficer;
  platform::ui::Label lblCorporateOfficerTitle;
  platform::ui::Label lblOfficerName;
  platform::ui::TextBox txtCorpOfficerName;
  platform::ui::Label lblOfficerSignature;
  platform::ui::Label lblOfficerSignatureBox;
  platform::ui::MaskEdBox mskCorpOfficerDate;
  platform::ui::Label lblOfficerAddress;
  platform::ui::TextBox txtCorpOfficerAddress1;
  platform::ui::TextBox txtCorpOfficerAddress2;
  platform::ui::TextBox txtCorpOfficerCity;
  platform::ui::TextBox txtCorpOfficerState;
  platform::ui::TextBox txtCorpOfficerZipcode;
  platform::ui::TextBox lblCorpOfficerCity;
  platform::ui::TextBox lblCorpOfficerState;
  platform::ui::TextBox lblCorpOfficerZipcode;
  platform::ui::Label lblOfficerEmail;
  platform::ui::TextBox txtCorpOfficerEmailAddress;
  platform::ui::Label lblOfficerPhone;
  platform::ui::MaskEdBox mskCorpOfficerPhoneNumber;

  // ---- Block B: the preparer ----
  platform::ui::Frame FramePreparer;
  platform::ui::Label lblPreparerTitle;
  platform::ui::Label lblPreparerNameCaption;
  platform::ui::TextBox txtPreparerName;
  platform::ui::Label lblPreparerSignature;
  platform::ui::Label lblPreparerSignatureBox;
  platform::ui::MaskEdBox mskPreparerDate;
  platform::ui::Label lblPreparerAddress;
  platform::ui::TextBox txtPreparerAddress1;
  platform::ui::TextBox txtPreparerAddress2;
  platform::ui::TextBox txtPreparerMailingAddressCity;
  platform::ui::TextBox txtPreparerMailingAddressState;
  platform::ui::TextBox txtPreparerMailingAddressZipCode;
  platform::ui::TextBox lblPreparerMailingAddressCity;
  platform::ui::TextBox lblPreparerMailingAddressState;
  platform::ui::TextBox lblPreparerMailingAddressZipCode;
  platform::ui::Label lblPreparerEmail;
  platform::ui::TextBox txtPreparerEmailAddress;
  platform::ui::Label lblPreparerPhone;
  platform::ui::MaskEdBox mskPreparerPhoneNumber;

 protected:
  // A click into the box marks the return changed (besides its change handler).
  void MarkOnClick(platform::ui::Control& control);
  // The text-box key handling: Enter moves on and is discarded, a double quote becomes an apostrophe.
  void TextBoxKeys(platform::ui::Control& control);
  // Focus gained: VScroll1 goes to a fixed position (limited to the bar's range, so a window taller
  // than the page does not fail), then the field is highlighted, with its caption box when given.
  void JumpOnFocus(platform::ui::Control& field, double value, platform::ui::Control* companion = nullptr);
};

class frmSectionV : public SignatureBlocksPage {
 public:
  explicit frmSectionV(Program& program);

  // The window's vertical user scale: twips per unit.
  static constexpr double kTwipsPerUnit = 0.8232408;
  // Block B's fields scroll the page here (the window's units).
  static constexpr double kPreparerScrollValue = 5000;

  void Form_Load();

 private:
  void Connect();
};

}  // namespace varno::corporate
