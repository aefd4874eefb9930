/*
 * Builds the preparer's window and moves its settings between the boxes and a section of the
 * preferences file. The constructor places the boxes, sets the tab order and connects the events,
 * whose handlers lean on the program's shared data entry helpers for keys and highlighting. One
 * key table serves both directions: Save writes each box under its key, and ReadSettings finds the
 * box for each key through BoxFor. Cancel hides the window and then reads the stored values back
 * over what was typed.
 */
#include "shell/frmPreparer.h"

#include "shell/data_entry.h"
#include "shell/program.h"

namespace varno {

using namespace platform::ui;

namespace {

// The keys in the order Save writes them, with the control each belongs to.
struct KeyBox {
  const char* key;
  int setupIndex;  // -1: the ZIP box, -2: the hourly rate
};
constexpr KeyBox kKeys[] = {{"PREPARER", 0}, {"COMPANY", 1},  {"ADDRESS1", 2}, {"ADDRESS2", 3}, {"CITY", 4},
                            {"STATE", 7},    {"ZIPCODE", -1}, {"PHONE", 5},    {"EMAIL", 6},    {"BILLING RATE", -2}};

// Indexed by control number, not by place on the window: kLabels[7], "State", belongs to
// txtSetup(7), which stands right below the city box.
constexpr const char* kLabels[] = {
    "Preparer's Name:",   "Company Name:", "Company Address:", "Company Address:  ", "City", "Phone:",
    "Preparer's E-Mail:", "State"};

// The first text boxes top to bottom as the window shows them, which is also their tab order.
constexpr int kBoxOrder[] = {0, 1, 2, 3, 4, 7};

}  // namespace

frmPreparer::frmPreparer(Program& program) : Form(program.ui(), "frmPreparer"), program(program) {
  SetCaption("Preparer's Information");
  SetStartUpPosition(vbStartUpScreen);
  SetBackColor(kPageGrey);
  SetControlBox(false);
  SetMinButton(false);
  SetMaxButton(false);
  SetBorderStyle(vbFixedDialog);
  // Wide enough for the phone box's hint on its line.
  Move(0, 0, 7700, 5400);
  DesignBoxes();
  SetTabOrder();
  ConnectEvents();
}

void frmPreparer::DesignBoxes() {
  // The running position of the current row. Six boxes at 420 apart put the ZIP row at 240 + 6 *
  // 420 = 2760; phone, e-mail and rate follow at 3180, 3600 and 4020, and the buttons at 4560. A
  // row added to kBoxOrder moves everything below it.
  double top = 240;
  for (int i : kBoxOrder) {
    lblSetup(i).SetCaption(kLabels[i]);
    lblSetup(i).Move(240, top, 1800, 285);
    txtSetup(i).Move(2100, top, 4000, 285);
    top += 420;
  }
  txtSetup(4).SetMaxLength(32);
  txtSetup(7).SetMaxLength(32);
  lblZipCode.SetCaption("Zip Code");
  lblZipCode.Move(240, top, 1800, 285);
  mskPreparerZipCode.Move(2100, top, 900, 285);
  mskPreparerZipCode.SetMask("#####");
  top += 420;
  lblSetup(5).SetCaption(kLabels[5]);
  lblSetup(5).Move(240, top, 1800, 285);
  txtSetup(5).Move(2100, top, 1600, 285);
  lblPhoneHint.SetCaption("(nnn) nnn-nnnn <-- Phone Number Format");
  lblPhoneHint.Move(3800, top, 3700, 285);
  top += 420;
  lblSetup(6).SetCaption(kLabels[6]);
  lblSetup(6).Move(240, top, 1800, 285);
  txtSetup(6).Move(2100, top, 4000, 285);
  top += 420;
  lblHourlyRate.SetCaption("Hourly Rate:");
  lblHourlyRate.Move(240, top, 1800, 285);
  mskHourlyRate.Move(2100, top, 1200, 285);
  mskHourlyRate.SetFormat("$#,##0.00;($#,##0.00)");
  top += 540;
  cmdSave.SetCaption("Save");
  cmdSave.Move(2100, top, 1200, 375);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.SetCancel(true);
  cmdCancel.Move(3500, top, 1200, 375);
}

// Tab order as the boxes stand.
void frmPreparer::SetTabOrder() {
  int tab = 0;
  for (int i : kBoxOrder) txtSetup(i).SetTabIndex(tab++);
  mskPreparerZipCode.SetTabIndex(tab++);
  txtSetup(5).SetTabIndex(tab++);
  txtSetup(6).SetTabIndex(tab++);
  mskHourlyRate.SetTabIndex(tab++);
  cmdSave.SetTabIndex(tab++);
  cmdCancel.SetTabIndex(tab++);
}

void frmPreparer::ConnectEvents() {
  txtSetup.Connect(&Control::KeyPress, [this](int index, int& key) { txtSetup_KeyPress(index, key); });
  txtSetup.Connect(&Control::LostFocus, [this](int index) { txtSetup_LostFocus(index); });
  txtSetup.Connect(&Control::GotFocus,
                   [this](int) { this->program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn); });
  mskPreparerZipCode.GotFocus.connect([this] {
    this->program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
  });
  mskPreparerZipCode.LostFocus.connect([this] {
    this->program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOff);
  });
  mskPreparerZipCode.KeyPress.connect([this](int& key) {
    // EnterToTab has to see the 13 before it is zeroed, or the Enter would not be recognised; the
    // 0 then leaves the box no key to take.
    this->program.entry().EnterToTab(key);
    if (key == 13) key = 0;
  });
  mskHourlyRate.GotFocus.connect([this] {
    this->program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
  });
  mskHourlyRate.LostFocus.connect([this] {
    this->program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOff);
  });
  mskHourlyRate.KeyPress.connect([this](int& key) {
    if (key == 13) {
      // The rate box has tab index 9, Save 10 and Cancel 11, so three tabs carry the focus past
      // both buttons and round to the name box.
      this->program.ui().SendKeys("{TAB}{TAB}{TAB}");
      key = 0;
    }
    // 39 is the apostrophe: it takes the place of a key that the filter reports as a double quote.
    if (this->program.entry().FilterDoubleQuote(key)) key = 39;
  });
  cmdSave.Click.connect([this] { cmdSave_Click(); });
  cmdCancel.Click.connect([this] { cmdCancel_Click(); });
}

void frmPreparer::txtSetup_KeyPress(int /*index*/, int& key) {
  program.entry().EnterToTab(key);
  if (key == 13) key = 0;
  if (program.entry().FilterDoubleQuote(key)) key = 39;
}

void frmPreparer::txtSetup_LostFocus(int index) {
  program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOff);
  if (index != 5) return;
  std::string formatted = DataEntry::FormatPhoneNumber(txtSetup(5).Text());
  // The formatter reports failure through its return text, so this literal must stay equal to the
  // one it returns; otherwise the message itself would be written into the phone box.
  if (formatted == "Not a Legal Phone Number") {
    program.ui().MsgBox("Not a legal phone number, must have 10 digits (nnn) nnn-nnnn");
    // Setting the focus can raise an error, for instance when the window is no longer visible; it
    // is ignored so that the handler still ends normally.
    platform::RunIgnoringErrors([&] { txtSetup(5).SetFocus(); });
  } else {
    txtSetup(5).SetText(formatted);
  }
}

void frmPreparer::cmdSave_Click() {
  // The year is part of the section name, so each year's settings stand apart. Cancel builds the
  // same name and has to keep matching this one.
  const std::string section = "PELVAR" + YearText();
  for (const KeyBox& k : kKeys) {
    std::string text = k.setupIndex >= 0 ? txtSetup(k.setupIndex).Text()
                       : k.setupIndex == -1
                           ? (mskPreparerZipCode.ClipText().empty() ? std::string() : mskPreparerZipCode.Text())
                           : mskHourlyRate.Text();
    program.WriteIniValue(section, k.key, text);
  }
  Hide();
}

void frmPreparer::cmdCancel_Click() {
  Hide();
  ReadSettings("PELVAR" + YearText());
}

Control* frmPreparer::BoxFor(std::string_view key) {
  if (key == "CITY_STATE_ZIP") return &txtSetup(4);
  for (const KeyBox& k : kKeys) {
    if (key != k.key) continue;
    if (k.setupIndex >= 0) return &txtSetup(k.setupIndex);
    // The cast gives both arms of the conditional the common type Control*, which two different
    // classes would not supply by themselves.
    return k.setupIndex == -1 ? static_cast<Control*>(&mskPreparerZipCode) : &mskHourlyRate;
  }
  return nullptr;
}

void frmPreparer::ReadSettings(const std::string& section) {
  for (const KeyBox& k : kKeys) {
    std::string value;
    // BoxFor cannot give nullptr here, because the key comes from the same table that it searches.
    // A result of 0 leaves the box untouched.
    if (program.ReadIniValue(section, k.key, value) > 0) BoxFor(k.key)->SetDefaultValue(platform::Value(value));
  }
}

}  // namespace varno
