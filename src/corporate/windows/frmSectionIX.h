#pragma once
// Form 1 page 8, Section IX: the attestation, the two signature blocks again (the corporate
// officer or principal, and the preparer) under the same control names as Section V, and the
// reminders, penalty clauses and depreciation categories of the form's last page. Every field of
// both blocks is saved by the return file.
#include "corporate/windows/frmSectionV.h"

namespace varno::corporate {

class frmSectionIX : public SignatureBlocksPage {
 public:
  explicit frmSectionIX(Program& program);

  // The attestation, the instructions (written by Form_Load) and the button that fills block A
  // from Section V.
  platform::ui::Label Label5{Picture1, "Label5"};
  platform::ui::RichTextBox RichTextBox1{Picture1, "RichTextBox1"};
  platform::ui::CommandButton cmdGetCorporateOfficer{officer.frame, "cmdGetCorporateOfficer"};

  // Copies block A of Section V (page 3) into block A here, empty fields included.
  void cmdGetCorporateOfficer_Click();

  void Form_Load();

 private:
  void Design();
  void Connect();
  void ConnectBlock(SignatureBlock& block);
  void FillInstructions();
};

}  // namespace varno::corporate
