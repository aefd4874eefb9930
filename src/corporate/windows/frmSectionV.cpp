#include "corporate/windows/frmSectionV.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "corporate/windows/design.h"
#include "shell/data_entry.h"
#include "shell/frmPreparer.h"

namespace varno::corporate {

using namespace platform::ui;
using namespace design;

namespace {

// What FormatPhoneNumber answers for a phone that has not ten digits.
constexpr const char* kNotAPhoneNumber = "Not a Legal Phone Number";
constexpr const char* kEmptyPhone = "(___) ___-____";

// The preparer's phone as block B's phone box takes it: the bracketed form of ten digits, else
// the empty mask.
std::string PreparerPhone(const frmPreparer& settings) {
  std::string formatted = DataEntry::FormatPhoneNumber(settings.txtSetup(5).Text());
  if (formatted.empty() || formatted == kNotAPhoneNumber) return kEmptyPhone;
  return formatted;
}

// The preparer's ZIP code: what is typed into its masked box, or nothing when nothing is (not the
// mask's prompt characters).
std::string PreparerZipCode(const frmPreparer& settings) {
  const MaskEdBox& zip = settings.mskPreparerZipCode;
  return zip.ClipText().empty() ? std::string() : zip.Text();
}

}  // namespace

SignatureBlocksPage::SignatureBlocksPage(Program& program, std::string name, std::string tag, std::string sectionTitle,
                                         double pictureWidth, double pictureHeight, double officerFrameTop,
                                         double preparerFrameTop)
    : PageWindow(program, std::move(name), std::move(tag), pictureWidth, pictureHeight) {
  // The year box at the page's top right.
  heading.Design(pictureWidth - 2140);
  DesignLabel(lblSectionTitle, std::move(sectionTitle), 240, 600, 9600);
  lblSectionTitle.SetFontBold(true);

  officer.Design(officerFrameTop, "A. Corporate Officer or Principal of Entity");
  preparer.Design(preparerFrameTop,
                  "B. Firm or Individual, other than taxpayer, preparing this Annual Report/Personal Property Tax "
                  "Return:");
  preparer.DesignFillButton(cmdUsePreparers, "Click to Enter Preparer's Information");
  officer.DesignTodayButton(cmdCorporateDateToday);
  preparer.DesignTodayButton(cmdPreparerDateToday);

  cmdUsePreparers.Click.connect([this] { cmdUsePreparers_Click(); });
  cmdCorporateDateToday.Click.connect([this] { PutTodaysDate(officer.mskDate); });
  cmdPreparerDateToday.Click.connect([this] { PutTodaysDate(preparer.mskDate); });
}

void SignatureBlocksPage::cmdUsePreparers_Click() {
  const frmPreparer& settings = program.Preparer();
  preparer.txtName.SetText(settings.txtSetup(0).Text());
  preparer.txtAddress1.SetText(settings.txtSetup(2).Text());
  preparer.txtAddress2.SetText(settings.txtSetup(3).Text());
  preparer.txtEmailAddress.SetText(settings.txtSetup(6).Text());
  preparer.txtCity.SetText(settings.txtSetup(4).Text());
  preparer.txtState.SetText(settings.txtSetup(7).Text());
  preparer.txtZipCode.SetText(PreparerZipCode(settings));
  preparer.mskPhoneNumber.SetText(PreparerPhone(settings));
}

void SignatureBlocksPage::PutTodaysDate(MaskEdBox& box) {
  DataEntry::ClearDate(box);
  box.SetText(TodaysDate(box));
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

void SignatureBlocksPage::TodayButtonsLast() {
  const int last = static_cast<int>(Controls().size()) - 1;
  cmdCorporateDateToday.SetTabIndex(last);
  cmdPreparerDateToday.SetTabIndex(last);
}

// ---- Section V ----

frmSectionV::frmSectionV(Program& program)
    : SignatureBlocksPage(program, "frmSectionV", "SectionV", "SECTION V - ALL BUSINESS ENTITIES COMPLETE", 12946,
                          39600, 2280, 6840) {
  SetCaption("frmSectionV");
  // The vertical user scale: the picture's height (32600 twips) and the scroll values are in units
  // of 0.8232408 twips; the controls inside the picture keep its twips.
  SetScaleHeight(InnerHeightTwips() / kTwipsPerUnit);
  Design();
  TodayButtonsLast();
  Connect();
}

void frmSectionV::Design() {
  // The attestation ends left of the "FORM 1" box, which reaches down beside it.
  DesignRichLabel(RichTextBox1, 240, 960, 10440, 1200);
  RichTextBox1.SetText(
      "By signing this form below, you declare and attest, under penalty of perjury, and pursuant to Tax-Property "
      "Article §1-201 of the Annotated Code of Varevava, that the statements made in this Annual Report, "
      "including those on any accompanying forms, schedules, and/or statements, has been examined by you and, to "
      "the best of your knowledge and belief, is a true, correct, and complete Annual Report for the entity listed "
      "in Section I. Further, you are aware that the entity may be required to report Beneficial Ownership "
      "Information to the U.S. Department of the Treasury's Financial Crimes and Enforcement Network at " +
      program.Deployment.beneficialOwnershipUrl);
  DesignRichLabel(RichTextBox2, 240, 12240, 12400, 3000);
}

void frmSectionV::Connect() {
  Load.connect([this] { Form_Load(); });
  ConnectBlock(officer);
  ConnectBlock(preparer);
  // Block B: every field scrolls the page to the same fixed position, also when it is in view.
  for (Control* field :
       std::initializer_list<Control*>{&preparer.txtName, &preparer.mskDate, &preparer.txtAddress1,
                                       &preparer.txtAddress2, &preparer.txtEmailAddress, &preparer.mskPhoneNumber}) {
    JumpOnFocus(*field, kPreparerScrollValue);
  }
  JumpOnFocus(preparer.txtCity, kPreparerScrollValue, &preparer.lblCity);
  JumpOnFocus(preparer.txtState, kPreparerScrollValue, &preparer.lblState);
  JumpOnFocus(preparer.txtZipCode, kPreparerScrollValue, &preparer.lblZipCode);
}

void frmSectionV::ConnectBlock(SignatureBlock& block) {
  // Highlight and scroll into view; City, State and Zip Code with their caption boxes. Name,
  // address lines and e-mail also mark the return changed on a click into them. Leaving a date box
  // checks its date.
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

void frmSectionV::Form_Load() {
  Picture1.SetTop(0);
  FillFilingInstructions();
}

void frmSectionV::FillFilingInstructions() {
  const DeploymentSettings& agency = program.Deployment;
  RunLook link;
  link.bold = true;
  link.underline = true;
  RichTextRuns(RichTextBox2, kLabelFont)
      .Break()
      .Bold("PLEASE BE SURE TO SIGN THIS ANNUAL REPORT TO AVOID REJECTION BY THE DEPARTMENT")
      .Break()
      .Break()
      .Bold(
          "PLEASE MAKE CHECK PAYABLE TO DEPT. OF ASSESSMENTS & TAXATION. PLEASE INCLUDE YOUR DEPT. ID# ON THE "
          "CHECK.")
      .Break()
      .Bold(agency.agencyPostalBoxAddress)
      .Break()
      .Break()
      .Break()
      .Bold("If filing by mail, please return with applicable filing fee to:")
      .Break()
      .Break()
      .Bold("File Online: ")
      .Run(agency.onlineFilingUrl, link)
      .Break()
      .Bold(agency.agencyGeneralPhone + " * Email: ")
      .Run(agency.agencyCustomerServiceEmail, link);
  CentreAll(RichTextBox2, /*bold=*/true);
}

}  // namespace varno::corporate
