#pragma once
// Form 1 page 3, Section V: the attestation, block A, the corporate officer or principal of the
// entity who signs, block B, the firm or individual other than the taxpayer who prepared the
// return, and the filing instructions.
//
// Section IX (page 8) carries the same two blocks under the same control names, so both windows
// build them through SignatureBlocksPage. Every field of both blocks belongs to the return as a
// whole and is saved by the return file.
#include <string>

#include "corporate/windows/page_heading.h"
#include "corporate/windows/signature_block.h"
#include "platform/ui/controls.h"
#include "shell/page_window.h"

namespace varno::corporate {

// The year box, the department-ID line and the two signature blocks with their eighteen saved
// fields, built in tab order: block A's name, date, address lines, city, state, ZIP code, e-mail
// and phone, then block B's in the same order; then the preparer button.
class SignatureBlocksPage : public PageWindow {
 public:
  // The blocks' frames lie at officerFrameTop and preparerFrameTop inside the page picture.
  SignatureBlocksPage(Program& program, std::string name, std::string tag, std::string sectionTitle,
                      double pictureWidth, double pictureHeight, double officerFrameTop, double preparerFrameTop);

  // ---- The year box and the department ID ----
  PageHeading heading{Picture1};
  platform::ui::Label lblSectionTitle{Picture1, "lblSectionTitle"};

  // ---- Block A: the corporate officer or principal ----
  SignatureBlock officer{Picture1, kOfficerNames};

  // ---- Block B: the preparer ----
  SignatureBlock preparer{Picture1, kPreparerNames};

  // ---- Buttons: the preparer button after the fields; the window puts "Today ->" last ----
  platform::ui::CommandButton cmdUsePreparers{preparer.frame, "cmdUsePreparers"};
  platform::ui::CommandButton cmdCorporateDateToday{officer.frame, "cmdCorporateDateToday"};
  platform::ui::CommandButton cmdPreparerDateToday{preparer.frame, "cmdPreparerDateToday"};

  // Copies the preparer's settings (the preparer window's fields) into block B; the company name
  // and the date are left alone.
  void cmdUsePreparers_Click();
  // "Today ->": the date box is reset to its empty mask, then takes today's date.
  static void PutTodaysDate(platform::ui::MaskEdBox& box);

 protected:
  // Focus gained: VScroll1 goes to a fixed position (limited to the bar's range, so a window taller
  // than the page does not fail), then the field is highlighted, with its caption box when given.
  void JumpOnFocus(platform::ui::Control& field, double value, platform::ui::Control* companion = nullptr);
  // The "Today ->" buttons go last in the tab order, after the window's own texts and buttons.
  void TodayButtonsLast();
};

class frmSectionV : public SignatureBlocksPage {
 public:
  explicit frmSectionV(Program& program);

  // The window's vertical user scale: twips per unit.
  static constexpr double kTwipsPerUnit = 0.8232408;
  // Block B's fields scroll the page here (the window's units).
  static constexpr double kPreparerScrollValue = 5000;

  // The attestation (fixed) and the filing instructions (written by Form_Load).
  platform::ui::RichTextBox RichTextBox1{Picture1, "RichTextBox1"};
  platform::ui::RichTextBox RichTextBox2{Picture1, "RichTextBox2"};

  void Form_Load();

 private:
  void Design();
  void Connect();
  void ConnectBlock(SignatureBlock& block);
  void FillFilingInstructions();
};

}  // namespace varno::corporate
