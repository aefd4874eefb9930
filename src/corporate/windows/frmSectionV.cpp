#include "corporate/windows/frmSectionV.h"

#include <algorithm>
#include <initializer_list>

#include "corporate/windows/design.h"
#include "shell/data_entry.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
using namespace design;

namespace {

// Columns inside a block's frame.
constexpr double kCaptionLeft = 120;
constexpr double kFieldLeft = 2280;
constexpr double kFieldWidth = 6600;
constexpr double kBlockWidth = 12400;
constexpr double kBlockHeight = 3900;

struct BlockDesign {
  Frame* frame;
  double top;
  const char* title;
  Label* titleLabel;
  Label* nameLabel;
  TextBox* name;
  Label* signatureLabel;
  Label* signatureBox;
  MaskEdBox* date;
  Label* addressLabel;
  TextBox* address1;
  TextBox* address2;
  TextBox* city;
  TextBox* state;
  TextBox* zip;
  TextBox* cityCaption;
  TextBox* stateCaption;
  TextBox* zipCaption;
  Label* emailLabel;
  TextBox* email;
  Label* phoneLabel;
  MaskEdBox* phone;
};

void DesignBlock(const BlockDesign& b) {
  DesignFrame(*b.frame, "", 240, b.top, kBlockWidth, kBlockHeight);
  DesignLabel(*b.titleLabel, b.title, kCaptionLeft, 180, 8000, 420);
  b.titleLabel->SetFontBold(true);
  DesignLabel(*b.nameLabel, "Name", kCaptionLeft, 660, 2000);
  DesignText(*b.name, 62, kFieldLeft, 660, kFieldWidth);
  DesignLabel(*b.signatureLabel, "Signature and Date", kCaptionLeft, 1080, 2000);
  DesignLabel(*b.signatureBox, "", kFieldLeft, 1080, 4200, kFieldHeight);
  b.signatureBox->SetBorderStyle(1);
  DesignDate(*b.date, 6600, 1080);
  DesignLabel(*b.addressLabel, "Mailing Address", kCaptionLeft, 1500, 2000);
  DesignText(*b.address1, 62, kFieldLeft, 1500, kFieldWidth);
  DesignText(*b.address2, 62, kFieldLeft, 1860, kFieldWidth);
  DesignText(*b.city, 30, kFieldLeft, 2220, 3000);
  DesignText(*b.state, 13, 5400, 2220, 1500);
  DesignText(*b.zip, 10, 7020, 2220, 1860);
  DesignCaptionBox(*b.cityCaption, "City", kFieldLeft, 2520, 3000);
  DesignCaptionBox(*b.stateCaption, "State", 5400, 2520, 1500);
  DesignCaptionBox(*b.zipCaption, "Zip Code", 7020, 2520, 1860);
  DesignLabel(*b.emailLabel, "Email Address", kCaptionLeft, 2940, 2000);
  DesignText(*b.email, 62, kFieldLeft, 2940, kFieldWidth);
  DesignLabel(*b.phoneLabel, "Phone Number", kCaptionLeft, 3360, 2000);
  DesignMasked(*b.phone, "(###) ###-####", kFieldLeft, 3360, 1800);
}

}  // namespace

SignatureBlocksPage::SignatureBlocksPage(Program& program, std::string name, std::string tag,
                                         std::string sectionTitle, double pictureWidth, double pictureHeight,
                                         double officerFrameTop, double preparerFrameTop)
    : PageWindow(program, std::move(name), std::move(tag), pictureWidth, pictureHeight),
      FrameForm1(Picture1, "FrameForm1"),
      lblDue(FrameForm1, "lblDue"),
      lbl1996(FrameForm1, "lbl1996"),
      lblForm1(FrameForm1, "lblForm1"),
      lblDepartmentID(Picture1, "lblDepartmentID"),
      lblDepartmentIDNumberPage2(Picture1, "lblDepartmentIDNumberPage2"),
      lblSectionTitle(Picture1, "lblSectionTitle"),
      FrameCorporateOfficer(Picture1, "FrameCorporateOfficer"),
      lblCorporateOfficerTitle(FrameCorporateOfficer, "lblCorporateOfficerTitle"),
      lblOfficerName(FrameCorporateOfficer, "lblOfficerName"),
      txtCorpOfficerName(FrameCorporateOfficer, "txtCorpOfficerName"),
      lblOfficerSignature(FrameCorporateOfficer, "lblOfficerSignature"),
      lblOfficerSignatureBox(FrameCorporateOfficer, "lblOfficerSignatureBox"),
      mskCorpOfficerDate(FrameCorporateOfficer, "mskCorpOfficerDate"),
      lblOfficerAddress(FrameCorporateOfficer, "lblOfficerAddress"),
      txtCorpOfficerAddress1(FrameCorporateOfficer, "txtCorpOfficerAddress1"),
      txtCorpOfficerAddress2(FrameCorporateOfficer, "txtCorpOfficerAddress2"),
      txtCorpOfficerCity(FrameCorporateOfficer, "txtCorpOfficerCity"),
      txtCorpOfficerState(FrameCorporateOfficer, "txtCorpOfficerState"),
      txtCorpOfficerZipcode(FrameCorporateOfficer, "txtCorpOfficerZipcode"),
      lblCorpOfficerCity(FrameCorporateOfficer, "lblCorpOfficerCity"),
      lblCorpOfficerState(FrameCorporateOfficer, "lblCorpOfficerState"),
      lblCorpOfficerZipcode(FrameCorporateOfficer, "lblCorpOfficerZipcode"),
      lblOfficerEmail(FrameCorporateOfficer, "lblOfficerEmail"),
      txtCorpOfficerEmailAddress(FrameCorporateOfficer, "txtCorpOfficerEmailAddress"),
      lblOfficerPhone(FrameCorporateOfficer, "lblOfficerPhone"),
      mskCorpOfficerPhoneNumber(FrameCorporateOfficer, "mskCorpOfficerPhoneNumber"),
      FramePreparer(Picture1, "FramePreparer"),
      lblPreparerTitle(FramePreparer, "lblPreparerTitle"),
      lblPreparerNameCaption(FramePreparer, "lblPreparerNameCaption"),
      txtPreparerName(FramePreparer, "txtPreparerName"),
      lblPreparerSignature(FramePreparer, "lblPreparerSignature"),
      lblPreparerSignatureBox(FramePreparer, "lblPreparerSignatureBox"),
      mskPreparerDate(FramePreparer, "mskPreparerDate"),
      lblPreparerAddress(FramePreparer, "lblPreparerAddress"),
      txtPreparerAddress1(FramePreparer, "txtPreparerAddress1"),
      txtPreparerAddress2(FramePreparer, "txtPreparerAddress2"),
      txtPreparerMailingAddressCity(FramePreparer, "txtPreparerMailingAddressCity"),
      txtPreparerMailingAddressState(FramePreparer, "txtPreparerMailingAddressState"),
      txtPreparerMailingAddressZipCode(FramePreparer, "txtPreparerMailingAddressZipCode"),
      lblPreparerMailingAddressCity(FramePreparer, "lblPreparerMailingAddressCity"),
      lblPreparerMailingAddressState(FramePreparer, "lblPreparerMailingAddressState"),
      lblPreparerMailingAddressZipCode(FramePreparer, "lblPreparerMailingAddressZipCode"),
      lblPreparerEmail(FramePreparer, "lblPreparerEmail"),
      txtPreparerEmailAddress(FramePreparer, "txtPreparerEmailAddress"),
      lblPreparerPhone(FramePreparer, "lblPreparerPhone"),
      mskPreparerPhoneNumber(FramePreparer, "mskPreparerPhoneNumber") {
  // The year box at the page's top right.
  DesignForm1Box(FrameForm1, lblDue, lbl1996, lblForm1, pictureWidth - 2140);

  DesignLabel(lblDepartmentID, "Department ID #", 240, 240, 1500);
  DesignLabel(lblDepartmentIDNumberPage2, "Enter Department ID on AR Page 1", 1800, 240, 4200);
  DesignLabel(lblSectionTitle, std::move(sectionTitle), 240, 600, 9600);
  lblSectionTitle.SetFontBold(true);

  DesignBlock({&FrameCorporateOfficer, officerFrameTop, "A. Corporate Officer or Principal of Entity",
               &lblCorporateOfficerTitle, &lblOfficerName, &txtCorpOfficerName, &lblOfficerSignature,
               &lblOfficerSignatureBox, &mskCorpOfficerDate, &lblOfficerAddress, &txtCorpOfficerAddress1,
               &txtCorpOfficerAddress2, &txtCorpOfficerCity, &txtCorpOfficerState, &txtCorpOfficerZipcode,
               &lblCorpOfficerCity, &lblCorpOfficerState, &lblCorpOfficerZipcode, &lblOfficerEmail,
               &txtCorpOfficerEmailAddress, &lblOfficerPhone, &mskCorpOfficerPhoneNumber});
  DesignBlock({&FramePreparer, preparerFrameTop,
               "B. Firm or Individual, other than taxpayer, preparing this Annual Report/Personal Property Tax "
               "Return:",
               &lblPreparerTitle, &lblPreparerNameCaption, &txtPreparerName, &lblPreparerSignature,
               &lblPreparerSignatureBox, &mskPreparerDate, &lblPreparerAddress, &txtPreparerAddress1,
               &txtPreparerAddress2, &txtPreparerMailingAddressCity, &txtPreparerMailingAddressState,
               &txtPreparerMailingAddressZipCode, &lblPreparerMailingAddressCity, &lblPreparerMailingAddressState,
               &lblPreparerMailingAddressZipCode, &lblPreparerEmail, &txtPreparerEmailAddress, &lblPreparerPhone,
               &mskPreparerPhoneNumber});
}

void SignatureBlocksPage::MarkOnClick(Control& control) {
  control.Click.connect([this] { this->program.MarkReturnChanged(); });
}

void SignatureBlocksPage::JumpOnFocus(Control& field, double value, Control* companion) {
  field.GotFocus.connect([this, &field, value, companion] {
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

void SignatureBlocksPage::TextBoxKeys(Control& control) {
  control.KeyPress.connect([this](int& key) {
    program.entry().EnterToTab(key);
    if (key == 13) key = 0;
    if (program.entry().FilterDoubleQuote(key)) key = 39;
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

  FieldOptions officer;
  officer.frame = &FrameCorporateOfficer;
  auto withCaption = [](FieldOptions o, TextBox& caption) {
    o.companion = &caption;
    return o;
  };

  // Block A: highlight and scroll into view; City, State and Zip Code with their caption boxes.
  // Name, address lines and e-mail also mark the return changed on a click into them.
  UseTextBox(txtCorpOfficerName, officer);
  MarkOnClick(txtCorpOfficerName);
  UseMaskedBox(mskCorpOfficerDate, officer);
  UseTextBox(txtCorpOfficerAddress1, officer);
  MarkOnClick(txtCorpOfficerAddress1);
  UseTextBox(txtCorpOfficerAddress2, officer);
  MarkOnClick(txtCorpOfficerAddress2);
  UseTextBox(txtCorpOfficerCity, withCaption(officer, lblCorpOfficerCity));
  UseTextBox(txtCorpOfficerState, withCaption(officer, lblCorpOfficerState));
  UseTextBox(txtCorpOfficerZipcode, withCaption(officer, lblCorpOfficerZipcode));
  UseTextBox(txtCorpOfficerEmailAddress, officer);
  MarkOnClick(txtCorpOfficerEmailAddress);
  UseMaskedBox(mskCorpOfficerPhoneNumber, officer);

  // Block B: every field scrolls the page to the same fixed position, also when it is in view.
  FieldOptions preparer;
  preparer.frame = &FramePreparer;
  UseTextBox(txtPreparerName, preparer);
  MarkOnClick(txtPreparerName);
  UseMaskedBox(mskPreparerDate, preparer);
  UseTextBox(txtPreparerAddress1, preparer);
  MarkOnClick(txtPreparerAddress1);
  UseTextBox(txtPreparerAddress2, preparer);
  MarkOnClick(txtPreparerAddress2);
  UseTextBox(txtPreparerMailingAddressCity, withCaption(preparer, lblPreparerMailingAddressCity));
  UseTextBox(txtPreparerMailingAddressState, withCaption(preparer, lblPreparerMailingAddressState));
  UseTextBox(txtPreparerMailingAddressZipCode, withCaption(preparer, lblPreparerMailingAddressZipCode));
  UseTextBox(txtPreparerEmailAddress, preparer);
  MarkOnClick(txtPreparerEmailAddress);
  UseMaskedBox(mskPreparerPhoneNumber, preparer);
  for (Control* field : std::initializer_list<Control*>{&txtPreparerName, &mskPreparerDate, &txtPreparerAddress1,
                                                        &txtPreparerAddress2, &txtPreparerEmailAddress,
                                                        &mskPreparerPhoneNumber}) {
    JumpOnFocus(*field, kPreparerScrollValue);
  }
  JumpOnFocus(txtPreparerMailingAddressCity, kPreparerScrollValue, &lblPreparerMailingAddressCity);
  JumpOnFocus(txtPreparerMailingAddressState, kPreparerScrollValue, &lblPreparerMailingAddressState);
  JumpOnFocus(txtPreparerMailingAddressZipCode, kPreparerScrollValue, &lblPreparerMailingAddressZipCode);
}

void frmSectionV::Form_Load() { Picture1.SetTop(0); }

}  // namespace varno::corporate
