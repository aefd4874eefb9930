#pragma once
// The two signature blocks of the return: the corporate officer or principal of the entity who
// signs, and the firm or individual other than the taxpayer who prepared the return. Sections V
// and IX show both blocks with their captions; page 2 (both) and page 1 (the preparer's) keep
// hidden copies of the nine saved fields under the same names, which the return file fills.
#include <array>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"

namespace varno::corporate {

// The names a block's controls carry, by which the return file and the windows find them.
struct SignatureNames {
  // The nine saved fields.
  const char* name;
  const char* date;
  const char* address1;
  const char* address2;
  const char* city;
  const char* state;
  const char* zip;
  const char* email;
  const char* phone;
  // The frame and the captions of the shown block.
  const char* frame;
  const char* title;
  const char* nameCaption;
  const char* signatureCaption;
  const char* signatureBox;
  const char* addressCaption;
  const char* cityCaption;
  const char* stateCaption;
  const char* zipCaption;
  const char* emailCaption;
  const char* phoneCaption;
};

// Block A, the corporate officer or principal of the entity.
extern const SignatureNames kOfficerNames;
// Block B, the preparer.
extern const SignatureNames kPreparerNames;

// A shown block in its own frame: each field with its caption, in tab order name, date, address
// lines, city, state, ZIP code (with the grey caption boxes under them), e-mail and phone.
struct SignatureBlock {
  // The frame is built on the page picture.
  SignatureBlock(platform::ui::Control& page, const SignatureNames& names);
  // Lays the frame out at `top` of the page and the block inside it, under its title.
  void Design(double top, std::string title);
  // Buttons of the block's window that stand in the block's frame: "Today ->" between the
  // signature box and the date box it fills, and a button at the top right that fills the block
  // from elsewhere.
  void DesignTodayButton(platform::ui::CommandButton& button);
  void DesignFillButton(platform::ui::CommandButton& button, std::string caption);
  // The nine saved fields in tab order: name, date, address lines, city, state, ZIP code, e-mail
  // and phone.
  std::array<platform::ui::Control*, 9> Fields();

  const SignatureNames& names;
  platform::ui::Frame frame;
  platform::ui::Label lblTitle{frame, names.title};
  platform::ui::Label lblName{frame, names.nameCaption};
  platform::ui::TextBox txtName{frame, names.name};
  platform::ui::Label lblSignature{frame, names.signatureCaption};
  platform::ui::Label lblSignatureBox{frame, names.signatureBox};
  platform::ui::MaskEdBox mskDate{frame, names.date};
  platform::ui::Label lblAddress{frame, names.addressCaption};
  platform::ui::TextBox txtAddress1{frame, names.address1};
  platform::ui::TextBox txtAddress2{frame, names.address2};
  platform::ui::TextBox txtCity{frame, names.city};
  platform::ui::TextBox txtState{frame, names.state};
  platform::ui::TextBox txtZipCode{frame, names.zip};
  platform::ui::TextBox lblCity{frame, names.cityCaption};
  platform::ui::TextBox lblState{frame, names.stateCaption};
  platform::ui::TextBox lblZipCode{frame, names.zipCaption};
  platform::ui::Label lblEmail{frame, names.emailCaption};
  platform::ui::TextBox txtEmailAddress{frame, names.email};
  platform::ui::Label lblPhone{frame, names.phoneCaption};
  platform::ui::MaskEdBox mskPhoneNumber{frame, names.phone};
};

// Today's date as a signature date box takes it ("mm/dd/yyyy"), by the clock of the program that
// holds `control`.
std::string TodaysDate(const platform::ui::Control& control);

// The nine saved fields of a block without captions, as the hidden copies keep them: name,
// address lines, city, state, ZIP code, e-mail, date and phone.
struct SignatureFields {
  // Where each field stands inside its container (twips).
  struct Place {
    double left, top, width;
  };
  struct Layout {
    Place name, address1, address2, city, state, zip, email, date, phone;
    int emailMaxLength = 62;
  };

  // The fields are built inside `container`.
  SignatureFields(platform::ui::Control& container, const SignatureNames& names);
  void Design(const Layout& layout);
  // The fields in the order above.
  std::array<platform::ui::Control*, 9> Fields();

  platform::ui::TextBox txtName;
  platform::ui::TextBox txtAddress1;
  platform::ui::TextBox txtAddress2;
  platform::ui::TextBox txtCity;
  platform::ui::TextBox txtState;
  platform::ui::TextBox txtZipCode;
  platform::ui::TextBox txtEmailAddress;
  platform::ui::MaskEdBox mskDate;
  platform::ui::MaskEdBox mskPhoneNumber;
};

}  // namespace varno::corporate
