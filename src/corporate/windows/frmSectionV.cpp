#include "corporate/windows/frmSectionV.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "corporate/windows/design.h"
#include "shell/data_entry.h"

namespace varno::corporate {

using namespace platform::ui;
using namespace design;

SignatureBlocksPage::SignatureBlocksPage(Program& program, std::string name, std::string tag,
                                         std::string sectionTitle, double pictureWidth, double pictureHeight,
                                         double officerFrameTop, double preparerFrameTop)
    : PageWindow(program, std::move(name), std::move(tag), pictureWidth, pictureHeight) {
  // The year box at the page's top right.
  heading.Design(pictureWidth - 2140);
  DesignLabel(lblSectionTitle, std::move(sectionTitle), 240, 600, 9600);
  lblSectionTitle.SetFontBold(true);

  officer.Design(officerFrameTop, "A. Corporate Officer or Principal of Entity");
  preparer.Design(preparerFrameTop,
                  "B. Firm or Individual, other than taxpayer, preparing this Annual Report/Personal Property Tax "
                  "Return:");
}

void SignatureBlocksPage::JumpOnFocus(Control& field, double value, Control* companion) {
  field.GotFocus.replace([this, &field, value, companion] {
    const int lo = std::min(VScroll1.Min(), VScroll1.Max());
    const int hi = std::max(VScroll1.Min(), VScroll1.Max());
    VScroll1.SetValue(std::clamp(static_cast<int>(value), lo, hi));
    if (companion != nullptr) {
      program.entry().HighlightControlPair(&field, companion, Highlight::kOn);
    } else {
      program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
    }
  });
}

// ---- Section V ----

frmSectionV::frmSectionV(Program& program)
    : SignatureBlocksPage(program, "frmSectionV", "SectionV", "SECTION V - ALL BUSINESS ENTITIES COMPLETE", 12946,
                          39600, 2280, 6840) {
  SetCaption("frmSectionV");
  // The vertical user scale: tops below Picture1, the picture's height and the scroll values are
  // in units of 0.8232408 twips.
  SetScaleHeight(InnerHeightTwips() / kTwipsPerUnit);
  Connect();
}

void frmSectionV::Connect() {
  Load.connect([this] { Form_Load(); });
  ConnectBlock(officer);
  ConnectBlock(preparer);
  // Block B: every field scrolls the page to the same fixed position, also when it is in view.
  for (Control* field : std::initializer_list<Control*>{&preparer.txtName, &preparer.mskDate, &preparer.txtAddress1,
                                                        &preparer.txtAddress2, &preparer.txtEmailAddress,
                                                        &preparer.mskPhoneNumber}) {
    JumpOnFocus(*field, kPreparerScrollValue);
  }
  JumpOnFocus(preparer.txtCity, kPreparerScrollValue, &preparer.lblCity);
  JumpOnFocus(preparer.txtState, kPreparerScrollValue, &preparer.lblState);
  JumpOnFocus(preparer.txtZipCode, kPreparerScrollValue, &preparer.lblZipCode);
}

void frmSectionV::ConnectBlock(SignatureBlock& block) {
  // Highlight and scroll into view; City, State and Zip Code with their caption boxes. Name,
  // address lines and e-mail also mark the return changed on a click into them.
  FieldOptions inBlock;
  inBlock.frame = &block.frame;
  FieldOptions markOnClick = inBlock;
  markOnClick.change = ChangeStyle::kMarkOnClick;
  for (TextBox* box : {&block.txtName, &block.txtAddress1, &block.txtAddress2, &block.txtEmailAddress}) {
    UseTextBox(*box, markOnClick);
  }
  for (auto [box, caption] : {std::pair{&block.txtCity, &block.lblCity}, std::pair{&block.txtState, &block.lblState},
                              std::pair{&block.txtZipCode, &block.lblZipCode}}) {
    FieldOptions withCaption = inBlock;
    withCaption.companion = caption;
    UseTextBox(*box, withCaption);
  }
  for (MaskEdBox* box : {&block.mskDate, &block.mskPhoneNumber}) UseMaskedBox(*box, inBlock);
}

void frmSectionV::Form_Load() { Picture1.SetTop(0); }

}  // namespace varno::corporate
