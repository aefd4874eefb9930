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
  ConnectBlock(officer);
  ConnectBlock(preparer);
}

void frmSectionIX::ConnectBlock(SignatureBlock& block) {
  // Every field highlights without scrolling; the first and the last field of the block (name and
  // phone) first bring the block's frame to the top. Every change marks the return changed, the
  // date box keeps whatever is typed, and the masked boxes filter a double quote like text boxes.
  FieldOptions inBlock;
  inBlock.frame = &block.frame;
  inBlock.focus = FocusStyle::kHighlightOnly;
  inBlock.validateDate = false;
  for (TextBox* box : {&block.txtName, &block.txtAddress1, &block.txtAddress2, &block.txtCity, &block.txtState,
                       &block.txtZipCode, &block.txtEmailAddress}) {
    UseTextBox(*box, inBlock);
  }
  FieldOptions masked = inBlock;
  masked.keyFilter = DoubleQuoteFilter();
  for (MaskEdBox* box : {&block.mskDate, &block.mskPhoneNumber}) UseMaskedBox(*box, masked);
  JumpOnFocus(block.txtName, block.frame.Top());
  JumpOnFocus(block.mskPhoneNumber, block.frame.Top());
}

void frmSectionIX::Form_Load() { Picture1.Move(0, 0); }

}  // namespace varno::corporate
