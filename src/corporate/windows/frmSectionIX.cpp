#include "corporate/windows/frmSectionIX.h"

namespace varno::corporate {

using namespace platform::ui;

frmSectionIX::frmSectionIX(Program& program)
    : SignatureBlocksPage(program, "frmSectionIX", "SectionIX", "SECTION IX - ALL BUSINESS ENTITIES COMPLETE", 13541,
                          30000, 1680, 7080) {
  SetCaption("frmSectionIX");
  Connect();
}

void frmSectionIX::Connect() {
  Load.connect([this] { Form_Load(); });

  // Every field highlights without scrolling; the first and the last field of each block (name and
  // phone) first bring the block's frame to the top. Every change marks the return changed, the
  // date boxes keep whatever is typed, and the masked boxes filter a double quote like text boxes.
  FieldOptions officer;
  officer.frame = &FrameCorporateOfficer;
  officer.focus = FocusStyle::kHighlightOnly;
  officer.validateDate = false;
  FieldOptions preparer = officer;
  preparer.frame = &FramePreparer;

  for (TextBox* box : {&txtCorpOfficerName, &txtCorpOfficerAddress1, &txtCorpOfficerAddress2, &txtCorpOfficerCity,
                       &txtCorpOfficerState, &txtCorpOfficerZipcode, &txtCorpOfficerEmailAddress}) {
    UseTextBox(*box, officer);
  }
  for (MaskEdBox* box : {&mskCorpOfficerDate, &mskCorpOfficerPhoneNumber}) {
    UseMaskedBox(*box, officer);
    TextBoxKeys(*box);
  }
  for (TextBox* box : {&txtPreparerName, &txtPreparerAddress1, &txtPreparerAddress2, &txtPreparerMailingAddressCity,
                       &txtPreparerMailingAddressState, &txtPreparerMailingAddressZipCode,
                       &txtPreparerEmailAddress}) {
    UseTextBox(*box, preparer);
  }
  for (MaskEdBox* box : {&mskPreparerDate, &mskPreparerPhoneNumber}) {
    UseMaskedBox(*box, preparer);
    TextBoxKeys(*box);
  }
  JumpOnFocus(txtCorpOfficerName, FrameCorporateOfficer.Top());
  JumpOnFocus(mskCorpOfficerPhoneNumber, FrameCorporateOfficer.Top());
  JumpOnFocus(txtPreparerName, FramePreparer.Top());
  JumpOnFocus(mskPreparerPhoneNumber, FramePreparer.Top());
}

void frmSectionIX::Form_Load() { Picture1.Move(0, 0); }

}  // namespace varno::corporate
