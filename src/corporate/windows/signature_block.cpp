/*
 * Creates and lays out the officer's and the preparer's signature blocks from one set of code,
 * with the control names supplied by a table for each person. One type builds the full block with
 * frame and captions; the other builds only the nine fields, at places the caller gives. Both use
 * the same length limits and phone mask, apart from an e-mail limit that the caller of the second
 * may set. Construction creates the controls under their names, and Design must follow to place
 * them.
 */
#include "corporate/windows/signature_block.h"

#include <utility>

#include "corporate/windows/design.h"
#include "platform/basic/clock.h"
#include "platform/basic/runtime.h"

namespace varno::corporate {

using namespace platform::ui;
using namespace design;

// The entries must stay in the order in which SignatureNames declares its members, as designated
// initialisers require. A member left out would be a null pointer and reach a control's
// constructor as its name.
const SignatureNames kOfficerNames = {
    .name = "txtCorpOfficerName",
    .date = "mskCorpOfficerDate",
    .address1 = "txtCorpOfficerAddress1",
    .address2 = "txtCorpOfficerAddress2",
    .city = "txtCorpOfficerCity",
    .state = "txtCorpOfficerState",
    .zip = "txtCorpOfficerZipcode",
    .email = "txtCorpOfficerEmailAddress",
    .phone = "mskCorpOfficerPhoneNumber",
    .frame = "FrameCorporateOfficer",
    .title = "lblCorporateOfficerTitle",
    .nameCaption = "lblOfficerName",
    .signatureCaption = "lblOfficerSignature",
    .signatureBox = "lblOfficerSignatureBox",
    .addressCaption = "lblOfficerAddress",
    .cityCaption = "lblCorpOfficerCity",
    .stateCaption = "lblCorpOfficerState",
    .zipCaption = "lblCorpOfficerZipcode",
    .emailCaption = "lblOfficerEmail",
    .phoneCaption = "lblOfficerPhone",
};

// These names do not follow the officer's pattern, for example txtPreparerMailingAddressCity
// beside txtCorpOfficerCity, so one table cannot be derived from the other by changing a prefix.
const SignatureNames kPreparerNames = {
    .name = "txtPreparerName",
    .date = "mskPreparerDate",
    .address1 = "txtPreparerAddress1",
    .address2 = "txtPreparerAddress2",
    .city = "txtPreparerMailingAddressCity",
    .state = "txtPreparerMailingAddressState",
    .zip = "txtPreparerMailingAddressZipCode",
    .email = "txtPreparerEmailAddress",
    .phone = "mskPreparerPhoneNumber",
    .frame = "FramePreparer",
    .title = "lblPreparerTitle",
    .nameCaption = "lblPreparerNameCaption",
    .signatureCaption = "lblPreparerSignature",
    .signatureBox = "lblPreparerSignatureBox",
    .addressCaption = "lblPreparerAddress",
    .cityCaption = "lblPreparerMailingAddressCity",
    .stateCaption = "lblPreparerMailingAddressState",
    .zipCaption = "lblPreparerMailingAddressZipCode",
    .emailCaption = "lblPreparerEmail",
    .phoneCaption = "lblPreparerPhone",
};

namespace {

// The lengths and the phone mask every copy of a block shares.
constexpr int kNameLength = 62;
// Also limits the e-mail address in the full block. The fields-only type takes its e-mail limit
// from the layout, which starts at the same 62.
constexpr int kAddressLength = 62;
constexpr int kCityLength = 30;
constexpr int kStateLength = 13;
constexpr int kZipLength = 10;
// Takes ten digits; with brackets, blank and hyphen the text is 14 characters long.
constexpr const char* kPhoneMask = "(###) ###-####";

// Columns inside a shown block's frame.
constexpr double kCaptionLeft = 120;
constexpr double kFieldLeft = 2280;
// Fields end at 2280 + 6600 = 8880. The city row ends there too: city 2280 to 5280, state 5400 to
// 6900 and ZIP code 7020 to 8880, with gaps of 120. Changing a width means moving its neighbours.
constexpr double kFieldWidth = 6600;
// The row of the signature box, the "Today ->" button and the date box.
constexpr double kDateRowTop = 1080;
constexpr double kTodayLeft = 5400;
constexpr double kDateLeft = 6600;

}  // namespace

// The block keeps a reference to the names, so they must outlive it; the two constant tables do.
// In the struct, names and frame must stay declared before the controls, whose initialisers use
// both.
SignatureBlock::SignatureBlock(Control& page, const SignatureNames& blockNames)
    : names(blockNames), frame(page, blockNames.frame) {}

void SignatureBlock::Design(double top, std::string title) {
  DesignFrame(frame, "", 240, top, 12400, 3900);
  DesignLabel(lblTitle, std::move(title), kCaptionLeft, 180, 8000, 420);
  lblTitle.SetFontBold(true);
  DesignLabel(lblName, "Name", kCaptionLeft, 660, 2000);
  DesignText(txtName, kNameLength, kFieldLeft, 660, kFieldWidth);
  DesignLabel(lblSignature, "Signature and Date", kCaptionLeft, kDateRowTop, 2000);
  DesignLabel(lblSignatureBox, "", kFieldLeft, kDateRowTop, 3000, kFieldHeight);
  lblSignatureBox.SetBorderStyle(1);
  DesignDate(mskDate, kDateLeft, kDateRowTop);
  DesignLabel(lblAddress, "Mailing Address", kCaptionLeft, 1500, 2000);
  DesignText(txtAddress1, kAddressLength, kFieldLeft, 1500, kFieldWidth);
  DesignText(txtAddress2, kAddressLength, kFieldLeft, 1860, kFieldWidth);
  DesignText(txtCity, kCityLength, kFieldLeft, 2220, 3000);
  DesignText(txtState, kStateLength, 5400, 2220, 1500);
  DesignText(txtZipCode, kZipLength, 7020, 2220, 1860);
  // The captions under the city row are text boxes, unlike the other captions, and stand 300 below
  // the fields they name.
  DesignCaptionBox(lblCity, "City", kFieldLeft, 2520, 3000);
  DesignCaptionBox(lblState, "State", 5400, 2520, 1500);
  DesignCaptionBox(lblZipCode, "Zip Code", 7020, 2520, 1860);
  DesignLabel(lblEmail, "Email Address", kCaptionLeft, 2940, 2000);
  DesignText(txtEmailAddress, kAddressLength, kFieldLeft, 2940, kFieldWidth);
  DesignLabel(lblPhone, "Phone Number", kCaptionLeft, 3360, 2000);
  DesignMasked(mskPhoneNumber, kPhoneMask, kFieldLeft, 3360, 1800);
}

void SignatureBlock::DesignTodayButton(CommandButton& button) {
  // The width is what remains between the button's left edge and a gap of 120 before the date box:
  // 6600 - 120 - 5400 = 1080. Moving the date box therefore resizes the button. It starts 15
  // higher than the row.
  DesignButton(button, "Today ->", kTodayLeft, kDateRowTop - 15, kDateLeft - 120 - kTodayLeft, 315);
}

void SignatureBlock::DesignFillButton(CommandButton& button, std::string caption) {
  // Starts to the right of the title, which ends at 120 + 8000 = 8120, and ends at 8640 + 3600 =
  // 12240, inside the frame's width of 12400.
  DesignButton(button, std::move(caption), 8640, 150, 3600);
}

std::array<Control*, 9> SignatureBlock::Fields() {
  // The date comes second here but eighth in SignatureFields::Fields, so the two arrays cannot be
  // paired by index: entry 1 is the date here and the first address line there.
  return {&txtName,  &mskDate,    &txtAddress1,     &txtAddress2,   &txtCity,
          &txtState, &txtZipCode, &txtEmailAddress, &mskPhoneNumber};
}

std::string TodaysDate(const Control& control) {
  // The clock is reached through the control's program, so no program has to be passed in. If that
  // program has no clock, the system clock gives the date.
  const platform::Clock* clock = control.App().Clock();
  const platform::SystemClock system;
  return platform::vb::FormatDate(clock != nullptr ? clock->Now() : system.Now(), "mm/dd/yyyy");
}

SignatureFields::SignatureFields(Control& container, const SignatureNames& names)
    : txtName(container, names.name),
      txtAddress1(container, names.address1),
      txtAddress2(container, names.address2),
      txtCity(container, names.city),
      txtState(container, names.state),
      txtZipCode(container, names.zip),
      txtEmailAddress(container, names.email),
      mskDate(container, names.date),
      mskPhoneNumber(container, names.phone) {}

void SignatureFields::Design(const Layout& at) {
  // Unpacks a place for the text boxes, so that each line below states only the box, its limit and
  // its place.
  auto text = [](TextBox& box, int maxLength, const Place& p) { DesignText(box, maxLength, p.left, p.top, p.width); };
  text(txtName, kNameLength, at.name);
  text(txtAddress1, kAddressLength, at.address1);
  text(txtAddress2, kAddressLength, at.address2);
  text(txtCity, kCityLength, at.city);
  text(txtState, kStateLength, at.state);
  text(txtZipCode, kZipLength, at.zip);
  text(txtEmailAddress, at.emailMaxLength, at.email);
  // The date box takes only a left and a top, so the width in its place has no effect.
  DesignDate(mskDate, at.date.left, at.date.top);
  DesignMasked(mskPhoneNumber, kPhoneMask, at.phone.left, at.phone.top, at.phone.width);
}

std::array<Control*, 9> SignatureFields::Fields() {
  return {&txtName,    &txtAddress1,     &txtAddress2, &txtCity,       &txtState,
          &txtZipCode, &txtEmailAddress, &mskDate,     &mskPhoneNumber};
}

}  // namespace varno::corporate
