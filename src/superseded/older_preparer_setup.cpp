/*
 * Keeps the preparer's details, the print rotation choice and two letters in a folder of their own
 * below the settings folder. Saving and loading walk the same key table, so a key stays paired
 * with its box in both directions. The letters go through SaveLetter and LoadLetter, which turn
 * file failures into a message and let the run go on. LoadOlderPreparerSettings uses the same keys
 * but reads the program's own preferences. RecentFilesInTurn fills the file menu in rotation and
 * records its entries in the older settings file.
 */
#include "superseded/older_preparer_setup.h"

#include <filesystem>
#include <functional>

#include "letters/plain_letter_windows.h"
#include "platform/basic/errors.h"
#include "platform/basic/guarded_read.h"
#include "platform/basic/itemfile.h"
#include "platform/basic/runtime.h"
#include "platform/basic/safe_write.h"
#include "platform/ini/profile.h"
#include "platform/ui/dialogs.h"
#include "shell/frmPreparer.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::superseded {

using namespace platform::ui;

namespace {

// The size limit for reading a letter is 1024 * 1024 = 1,048,576 bytes.
constexpr platform::FileKind kLetterFileKind{"letter file", std::uintmax_t{1024} * 1024};

// The older keys and the preparer window's boxes: txtSetup(index), or the hourly rate for -1.
struct OlderKey {
  const char* key;
  int box;
};
// Saving and loading both depend on these pairs: changing a key name cuts off values already
// stored under the old one, and changing a number sends a stored value to another box.
constexpr OlderKey kOlderKeys[] = {{"PREPARER", 0},       {"COMPANY", 1}, {"ADDRESS1", 2},     {"ADDRESS2", 3},
                                   {"CITY_STATE_ZIP", 4}, {"PHONE", 5},   {"BILLING RATE", -1}};
constexpr char kRotateKey[] = "DO NOT ROTATE PRINT";

// The year is part of the section name, so settings are kept apart by tax year: a year text of
// 2024 gives "PELVAR2024".
std::string Section() { return "PELVAR" + YearText(); }

std::string BoxText(frmPreparer& preparer, int box) {
  return box < 0 ? preparer.mskHourlyRate.Text() : preparer.txtSetup(box).Text();
}

// Must pick boxes by the same rule as BoxText, or a value would be loaded into a different box
// from the one it was saved from.
void SetBoxText(frmPreparer& preparer, int box, const std::string& text) {
  if (box < 0) {
    preparer.mskHourlyRate.SetText(text);
  } else {
    preparer.txtSetup(box).SetText(text);
  }
}

// A stage of a letter file and what its failure message says.
struct Stage {
  // Starts with a blank because it is joined straight onto the error number.
  const char* occurred;
  const char* explanation;
  const char* consequence;  // nullptr: the message ends after the description
  const char* title;
};

struct LetterFile {
  // `step` is the writing stage when a letter is saved and the reading stage when it is loaded.
  Stage open, step, close;
};

// A letter file is replaced whole or not at all, so a failed write or close leaves the file as it
// was: their messages say that nothing was saved, as a failed open's does.
constexpr const char* kFormNotSaved = "As a result of this error, no form letter modifications were saved.";
constexpr const char* kBillingNotSaved = "As a result of this error, no billing letter modifications were saved.";
constexpr LetterFile kSavingForm{
    {" occurred opening file ",
     "This error occurred while opening the file intended to contain the modified form letter.", kFormNotSaved,
     "Open Failure"},
    {" occurred writing file ", "This error occurred while writing modified form letter to disk.", kFormNotSaved,
     "Write Failure"},
    {" occurred closing file ",
     "This error occurred while closing the file intended to contain the modified form letter.", kFormNotSaved,
     "Close Failure"}};
constexpr LetterFile kSavingBilling{
    {" occurred opening file ",
     "This error occurred while opening the file intended to contain the modified billing letter.", kBillingNotSaved,
     "Open Failure"},
    {" occurred writing file ", "This error occurred while writing modified billing letter to disk.", kBillingNotSaved,
     "Write Failure"},
    {" occurred closing file ",
     "This error occurred while closing the file intended to contain the modified billing letter.", kBillingNotSaved,
     "Close Failure"}};
// The close stage is left empty because LoadLetter picks only the open or the step message.
constexpr LetterFile kLoadingForm{
    {" occurred opening file ", "This error occurred while opening the file containing the form letter.",
     "As a result of this error, no form letter could be loaded.", "Open Failure"},
    {" occurred reading file ", "This error occurred while reading the form letter from disk.",
     "As a result of this error, the form letter could not be loaded.", "Read Failure"},
    {}};
constexpr LetterFile kLoadingBilling{
    {" occurred opening file ", "This error occurred while opening the file containing the billing letter.", nullptr,
     "Open Failure"},
    {" occurred reading file ", "This error occurred while reading the billing letter from disk.",
     "As a result of this error, the billing letter could not be loaded.", "Read Failure"},
    {}};

void ShowFailure(Program& program, const Stage& stage, const std::string& path, const platform::RuntimeError& e) {
  // Error 53 while opening a form letter reads "Error 53 occurred opening file", the path, the
  // trimmed description on the next line, and then the explanation and any consequence, each after
  // an empty line.
  std::string message = "Error " + std::to_string(e.number) + stage.occurred + path + "\n" +
                        platform::vb::Trim(e.description) + "\n\n" + stage.explanation;
  if (stage.consequence != nullptr) message += std::string("\n\n") + stage.consequence;
  program.dialogs().MsgBox(message, vbOKOnly, stage.title);
}

// The stage of a letter file's save at which a replacing write failed.
const Stage& StageOf(const LetterFile& messages, platform::WriteStep step) {
  switch (step) {
    case platform::WriteStep::kCreate: return messages.open;
    case platform::WriteStep::kWrite: return messages.step;
    // Leaves the switch for the return below it, so the commit step, where the new file takes the
    // old one's place, is reported as a failed close.
    case platform::WriteStep::kCommit: break;
  }
  return messages.close;
}

// Writes the letter as one quoted item, replacing the file whole (written beside it, then renamed
// over it), so that a failure leaves the file that was there.
void SaveLetter(Program& program, const std::string& path, const std::string& text, const LetterFile& messages) {
  // The whole item is built in memory first, so the file is not touched until its content is
  // complete.
  platform::ItemWriter item;
  item.WriteText(text);
  try {
    platform::ReplaceFileWhole(path, item.Buffer());
  } catch (const platform::FileWriteError& e) {
    // The failure ends here, in a message; the caller is not told and goes on with its next step.
    ShowFailure(program, StageOf(messages, e.step), path, e);
  }
}

// The letter file's one text item; empty, after the message, when it cannot be read.
std::string LoadLetter(Program& program, const std::string& path, const LetterFile& messages) {
  try {
    platform::ItemReader reader(platform::ReadGuardedFile(path, kLetterFileKind));
    return reader.ReadText();
  } catch (const platform::FileReadError& e) {
    // Only a failed open gets the open message; any other problem the guarded read reports, such
    // as a file over the size limit, counts as a failed read.
    ShowFailure(program, e.problem == platform::FileProblem::kOpen ? messages.open : messages.step, path, e);
  } catch (const platform::RuntimeError& e) {
    // Covers content that was read but does not parse as a text item. It has to stay after the
    // more specific handler, which would otherwise never be reached.
    ShowFailure(program, messages.step, path, e);
  }
  return "";
}

std::string LetterPath(Program& program, const std::string& name) {
  return (std::filesystem::path(OlderSetupFolder(program)) / name).string();
}

}  // namespace

std::string OlderSetupFolder(Program& program) {
  const auto& folder = program.services().settingsFolder;
  // The folder is supplied by a function that may be unset; the path is then the relative
  // "older-setup".
  return (std::filesystem::path(folder ? folder() : std::string()) / "older-setup").string();
}

std::string OlderSetupFile(Program& program) {
  return (std::filesystem::path(OlderSetupFolder(program)) / program.edition().preferencesFileName).string();
}

void SaveOlderPreparerSetup(Program& program) {
  frmPreparer& preparer = program.Preparer();
  std::error_code ec;
  // Comes before the writes, which need the folder to be there. An existing folder is no error,
  // and with `ec` a failure does not throw here.
  std::filesystem::create_directories(OlderSetupFolder(program), ec);
  const platform::ini::ProfileFile file(OlderSetupFile(program));
  // Empty boxes are written too, so a value cleared in the window replaces the one stored earlier.
  for (const OlderKey& k : kOlderKeys) file.WriteIniValue(Section(), k.key, BoxText(preparer, k.box));
  file.WriteIniValue(Section(), kRotateKey, program.MainWindow().mnuNoRotate.Checked() ? "True" : "False");
  const Edition& edition = program.edition();
  // The two letters are saved independently: when the form letter fails, its message is shown and
  // the billing letter is still written.
  SaveLetter(program, LetterPath(program, edition.preparerTemplate),
             program.Windows().WindowAs<frmPreparerLetter>("frmPreparerLetter").txtSetupBody1.Text(), kSavingForm);
  SaveLetter(program, LetterPath(program, edition.billingTemplate),
             program.Windows().WindowAs<frmBillingLetter>("frmBillingLetter").txtSetupBody1.Text(), kSavingBilling);
}

void LoadOlderPreparerSetup(Program& program) {
  frmPreparer& preparer = program.Preparer();
  const platform::ini::ProfileFile file(OlderSetupFile(program));
  std::string value;
  for (const OlderKey& k : kOlderKeys) {
    // A key that is absent or empty yields no length and leaves the box as it stands, so loading
    // does not clear details the file lacks.
    if (file.ReadIniValue(Section(), k.key, value) > 0) SetBoxText(preparer, k.box, value);
  }
  program.MainWindow().mnuNoRotate.SetChecked(file.ReadIniValue(Section(), kRotateKey, value) > 0);
  const Edition& edition = program.edition();
  const std::string form = LoadLetter(program, LetterPath(program, edition.preparerTemplate), kLoadingForm);
  // Unlike the boxes above, the letter is set in any case: after a failed read the text is empty
  // and replaces what the window held.
  program.Windows().WindowAs<frmPreparerLetter>("frmPreparerLetter").txtSetupBody1.SetText(form);
  const std::string billing = LoadLetter(program, LetterPath(program, edition.billingTemplate), kLoadingBilling);
  program.Windows().WindowAs<frmBillingLetter>("frmBillingLetter").txtSetupBody1.SetText(billing);
}

// Fills the preparer boxes alone; the rotation choice and the letters are not touched.
void LoadOlderPreparerSettings(Program& program) {
  frmPreparer& preparer = program.Preparer();
  std::string value;
  for (const OlderKey& k : kOlderKeys) {
    if (program.Preferences().ReadIniValueFreshName(Section(), k.key, value) > 0) SetBoxText(preparer, k.box, value);
  }
}

void RecentFilesInTurn::AddRecentFileInTurn(Program& program, const std::string& path) {
  auto& entries = program.MainWindow().mnufilearray;
  entries(0).SetVisible(true);
  // Slots run from 1 to 5 and then start over: after slot 5, 5 + 1 exceeds 5 and the next file
  // goes into slot 1, replacing the caption there.
  slot_ = static_cast<std::int16_t>(slot_ + 1 > 5 ? 1 : slot_ + 1);
  for (int i = 0; i < slot_; ++i) {
    if (entries.Exists(i) && entries(i).Caption() == path) {
      // The path is listed already, so the advance is taken back and a repeated file uses up no
      // slot.
      --slot_;
      return;
    }
  }
  // A menu entry is created only the first time its slot comes up; on later rounds it exists and
  // just gets a new caption.
  if (!entries.Exists(slot_)) entries.Load(slot_);
  entries(slot_).SetCaption(path);
  entries(slot_).SetVisible(true);
  std::error_code ec;
  // A file can be added before any setup was saved, so the folder is created here as well.
  std::filesystem::create_directories(OlderSetupFolder(program), ec);
  // Writes only the slot just filled: for slot 3 the key is "FILE3", in a section that carries the
  // year.
  platform::ini::ProfileFile(OlderSetupFile(program))
      .WriteIniValue("FILESOPENED" + YearText(), "FILE" + std::to_string(slot_), path);
}

}  // namespace varno::superseded
