/*
 * Lets the user set the folders for this year's and last year's files, and works out the folder a
 * file dialog starts in. The picker writes its choice into a text box of the folders window;
 * nothing reaches the ini file until Save there. RememberedFolder later reads the same section and
 * keys, so the names must agree in both places. The picker is modeless and returns nothing, so the
 * Tag of cmdThisYear tells it which box to fill.
 */
#include "shell/default_directories.h"

#include <filesystem>

#include "platform/basic/runtime.h"
#include "shell/data_entry.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno {

using namespace platform::ui;
namespace vb = platform::vb;

frmDefaultDirectories::frmDefaultDirectories(Program& program)
    : Form(program.ui(), "frmDefaultDirectories"),
      program(program),
      lblTitle(*this, "lblTitle"),
      lblThisYear(*this, "lblThisYear"),
      txtThisYear(*this, "txtThisYear"),
      cmdThisYear(*this, "cmdThisYear"),
      lblLastYear(*this, "lblLastYear"),
      txtLastYear(*this, "txtLastYear"),
      cmdLastYear(*this, "cmdLastYear"),
      lblNote(*this, "lblNote"),
      lblNoteText(*this, "lblNoteText"),
      cmdSave(*this, "cmdSave"),
      cmdCancel(*this, "cmdCancel") {
  SetCaption("Default Directories");
  // Without a control box there is no close button in the title bar; the user leaves through Save
  // or Cancel.
  SetControlBox(false);
  SetMinButton(false);
  SetMaxButton(false);
  SetBorderStyle(vbFixedDialog);
  // Centred on the main window, as the other dialogs of the Preferences menu stand.
  SetStartUpPosition(vbStartUpOwner);
  Move(0, 0, 7800, 4200);
  lblTitle.SetCaption("Specify Default Directories For VARNO Files:");
  lblTitle.SetFont({"MS Sans Serif", 12, true});
  lblTitle.Move(240, 120, 7200, 375);
  lblThisYear.SetCaption("Location of This Year's Files:");
  lblThisYear.Move(240, 600, 3000, 285);
  txtThisYear.Move(240, 900, 5600, 285);
  cmdThisYear.SetCaption("Browse...");
  cmdThisYear.Move(6000, 870, 1200, 345);
  lblLastYear.SetCaption("Location of Last Years Files:");
  lblLastYear.Move(240, 1400, 3000, 285);
  txtLastYear.Move(240, 1700, 5600, 285);
  cmdLastYear.SetCaption("Browse...");
  cmdLastYear.Move(6000, 1670, 1200, 345);
  lblNote.SetCaption("NOTE:");
  lblNote.Move(240, 2200, 700, 285);
  lblNoteText.SetCaption(
      "Microsoft recommends that you do NOT store your data files in the Microsoft C:\\Program Files directory "
      "or Microsoft C:\\Program Files sub directories.");
  lblNoteText.SetWordWrap(true);
  lblNoteText.Move(1000, 2200, 6200, 600);
  cmdSave.SetCaption("Save");
  cmdSave.Move(2400, 3000, 1200, 375);
  cmdCancel.SetCaption("Cancel");
  // Makes Esc act as a click on this button.
  cmdCancel.SetCancel(true);
  cmdCancel.Move(3800, 3000, 1200, 375);

  for (TextBox* box : {&txtThisYear, &txtLastYear}) {
    box->KeyPress.connect([this](int& key) {
      // The key arrives by reference, so writing 39 turns the double quote into an apostrophe. The
      // member is reached through this-> because the constructor's parameter has the same name and
      // is not captured.
      if (this->program.entry().FilterDoubleQuote(key)) key = 39;
    });
  }
  cmdThisYear.Click.connect([this] {
    // "Y" directs the picker's result to this year's box. The other button leaves the tag alone
    // and relies on the picker's OK and Cancel having set it back to " ".
    cmdThisYear.SetTag("Y");
    this->program.DefaultDirectoriesBrowse().Show(vbModeless);
  });
  cmdLastYear.Click.connect([this] { this->program.DefaultDirectoriesBrowse().Show(vbModeless); });
  cmdSave.Click.connect([this] { cmdSave_Click(); });
  cmdCancel.Click.connect([this] { cmdCancel_Click(); });
}

void frmDefaultDirectories::cmdSave_Click() {
  // The year is part of the section name, so each tax year keeps its own pair of folders.
  const std::string section = "DEFAULTDIRECTORIES" + YearText();
  program.WriteIniValue(section, "THISYEAR", txtThisYear.Text());
  program.WriteIniValue(section, "LASTYEAR", txtLastYear.Text());
  Hide();
}

void frmDefaultDirectories::cmdCancel_Click() {
  // The window is only hidden and keeps its texts, so the abandoned edits are replaced by the
  // saved values for the next showing. Emptying the boxes first leaves a box blank when its key
  // has no value.
  txtThisYear.SetText("");
  txtLastYear.SetText("");
  Hide();
  const std::string section = "DEFAULTDIRECTORIES" + YearText();
  std::string value;
  if (program.ReadIniPath(section, "THISYEAR", value) > 0) txtThisYear.SetText(value);
  if (program.ReadIniPath(section, "LASTYEAR", value) > 0) txtLastYear.SetText(value);
}

frmDefaultDirectoriesBrowse::frmDefaultDirectoriesBrowse(Program& program)
    : Form(program.ui(), "frmDefaultDirectoriesBrowse"),
      program(program),
      Label1(*this, "Label1"),
      Drive1(*this, "Drive1"),
      Dir1(*this, "Dir1"),
      cmdOK(*this, "cmdOK"),
      cmdCancel(*this, "cmdCancel") {
  SetCaption("Select Default Directory");
  SetStartUpPosition(vbStartUpScreen);
  SetBorderStyle(vbFixedDialog);
  Move(0, 0, 5400, 5000);
  Label1.SetCaption("Please Select Your Default Directory ");
  Label1.Move(240, 120, 4800, 285);
  Drive1.Move(240, 480, 4800, 315);
  Dir1.Move(240, 900, 4800, 3000);
  cmdOK.SetCaption("O.K.");
  cmdOK.Move(1200, 4100, 1200, 375);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.SetCancel(true);
  cmdCancel.Move(2800, 4100, 1200, 375);
  Load.connect([this] {
    this->program.SizeAndCenterForm(*this, 360, 333);
    std::error_code ec;
    // With the error code a failed lookup gives an empty path instead of an exception, and the
    // list then starts at "/".
    std::string current = std::filesystem::current_path(ec).string();
    platform::RunIgnoringErrors([&] { Dir1.SetPath(current.empty() ? "/" : current); });
  });
  Drive1.Change.connect([this] { Drive1_Change(); });
  cmdOK.Click.connect([this] { cmdOK_Click(); });
  cmdCancel.Click.connect([this] { cmdCancel_Click(); });
}

void frmDefaultDirectoriesBrowse::Drive1_Change() {
  // Taken before the change, so that a drive that cannot be read, such as one without a disk, can
  // be undone in the drive list after the message.
  rememberedPath_ = Dir1.Path();
  try {
    Dir1.SetPath(Drive1.Drive());
  } catch (const platform::RuntimeError& e) {
    program.ui().MsgBox("Error = " + std::to_string(e.number) + kLf + kLf + e.description);
    platform::RunIgnoringErrors([&] { Drive1.SetDrive(rememberedPath_); });
  }
}

void frmDefaultDirectoriesBrowse::cmdOK_Click() {
  // A highlighted entry wins over the opened folder: with C:\Returns open and C:\Returns\Old
  // highlighted, the latter is chosen. ListIndex is negative when no subfolder is highlighted.
  std::string chosen = Dir1.ListIndex() >= 0 ? Dir1.List(Dir1.ListIndex()) : Dir1.Path();
  frmDefaultDirectories& folders = program.DefaultDirectories();
  if (folders.cmdThisYear.Tag() == "Y") {
    folders.txtThisYear.SetText(chosen);
  } else {
    folders.txtLastYear.SetText(chosen);
  }
  folders.cmdThisYear.SetTag(" ");
  // Kept last, since this call unloads the very window whose handler is running.
  program.UnloadDefaultDirectoriesBrowse();
}

void frmDefaultDirectoriesBrowse::cmdCancel_Click() {
  program.DefaultDirectories().cmdThisYear.SetTag(" ");
  program.UnloadDefaultDirectoriesBrowse();
}

std::string FolderOf(const std::string& path) {
  const std::size_t at = path.find_last_of("\\/");
  // Both separators count, and the last one is kept: "C:\Returns\a.dat" gives "C:\Returns\", and
  // plain "a.dat" gives "".
  return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

std::string RememberedFolder(Program& program, const std::string& action, const std::string& kind,
                             const std::string& path) {
  const std::string k = vb::UCase(kind);
  const bool import = k == "IMPORT";
  std::string* slot = nullptr;
  // Open and Save As share one folder, so saving somewhere also moves the next Open there; Import
  // keeps its own.
  if (k == "OPEN" || k == "SAVE AS") slot = &program.Session.openFolder;
  else if (import) slot = &program.Session.importFolder;
  else return "";
  // A path without a folder part empties the slot, and the search goes on with the defaults below.
  if (vb::UCase(action) == "SET") *slot = FolderOf(path);
  if (!slot->empty()) return *slot;

  const std::string year = YearText();
  std::string value;
  // Defaults found from here on are returned without being stored in the slot, so a folder changed
  // in the preferences takes effect at the next call as long as no file has set the slot. Import
  // starts from last year's folder, the other kinds from this year's.
  program.ReadIniPath("DEFAULTDIRECTORIES" + year, import ? "LASTYEAR" : "THISYEAR", value);
  if (!value.empty()) return value;
  value.clear();
  program.ReadIniPath("FILESOPENED" + year, "FILE1", value);
  // FILE1 names a file, so it is cut back to its folder; the preference above is already a folder
  // and is returned whole.
  if (!value.empty()) return FolderOf(value);
  return program.ReturnsFolder();
}

}  // namespace varno
