/*
 * Finds help pages and opens them, and web addresses, through the launcher service, with a message
 * for each kind of failure. Both topic functions go through ShowHelpFile, which looks for the page
 * with FindHelpFolder, records it in program.HelpFile and then asks the launcher. The launcher
 * pointer may be null, so both opening paths test it first. The About window is laid out once, in
 * its constructor, from the edition, version and deployment values.
 */
#include "shell/help.h"

#include <filesystem>

#include "platform/basic/runtime.h"
#include "platform/os/launcher.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/version.h"

namespace varno {

using namespace platform::ui;

namespace {

// One page serves both editions here, while the tax help page comes from the edition.
const char* const kProgramHelpFile = "program.html";
// The help viewer's own message when it does not open the page.
const char* const kViewerNotStarted = "HH.exe not found!";

std::string WithSeparator(std::string folder) {
  // Folder and file name are joined by plain concatenation later, so "/usr/bin" has to become
  // "/usr/bin/". A closing backslash counts as a separator too, and an empty folder would become
  // "/".
  if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder += '/';
  return folder;
}

bool HasFile(const std::string& folder, const std::string& fileName) {
  // The overload with an error code does not throw: a folder that is missing or cannot be read
  // counts as not having the file. A directory of the same name does not count either.
  std::error_code ec;
  return std::filesystem::is_regular_file(folder + fileName, ec);
}

// Each folder of the search path, in order, with a separator at its end.
std::vector<std::string> SearchPathFolders(Program& program) {
  std::vector<std::string> folders;
  // The environment service may hold no function, and calling an empty one would throw; the path
  // is then empty and the loop below does not run.
  const std::string path = program.services().environment ? program.services().environment("PATH") : "";
  std::size_t start = 0;
  // Each round cuts one piece up to the next colon or the end. "/usr/bin::/opt" gives "/usr/bin/"
  // and "/opt/"; the empty piece between the colons is dropped. After the last piece start is one
  // past the size, which ends the loop.
  while (start <= path.size() && !path.empty()) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) folders.push_back(WithSeparator(path.substr(start, end - start)));
    start = end + 1;
  }
  return folders;
}

void ShowHelpFile(Program& program, const std::string& fileName) {
  const std::string folder = FindHelpFolder(program, fileName);
  if (folder.empty()) {
    program.ui().MsgBox("Help file " + fileName + " not found.");
    return;
  }
  // Set before the launcher is asked, so the page stays the application help file even when it
  // fails to open.
  program.HelpFile = folder + fileName;
  platform::os::Launcher* launcher = program.services().launcher;
  if (launcher == nullptr) {
    program.ui().MsgBox(kViewerNotStarted);
    return;
  }
  const platform::os::OpenOutcome outcome = launcher->OpenDocument(program.HelpFile);
  if (outcome) return;
  // The help viewer here is the desktop's opener. When it ran but could not open the page, or is
  // not installed, the person is told what failed and what to install; any other failure to start
  // it keeps the viewer's own message.
  if (outcome.kind == platform::os::OpenOutcome::Kind::kFailed) {
    program.ui().MsgBox(OpenerFailedMessage(program.HelpFile, outcome.exitStatus));
    return;
  }
  if (!launcher->OpenerAvailable()) {
    program.ui().MsgBox(OpenerMissingMessage());
    return;
  }
  program.ui().MsgBox(kViewerNotStarted);
}

}  // namespace

std::string OpenerMissingMessage() {
  const std::string opener(platform::os::kDesktopOpener);
  const std::string package(platform::os::kDesktopOpenerPackage);
  return opener + " not found! The help pages open with " + opener + ", the desktop's opener of documents." +
         "\r\nInstall the package " + package + " (sudo apt-get install " + package + ") and choose Help again.";
}

std::string OpenerFailedMessage(const std::string& page, int exitStatus) {
  const std::string opener(platform::os::kDesktopOpener);
  const std::string package(platform::os::kDesktopOpenerPackage);
  // The first operand is made a string because two character pointers cannot be joined with +.
  return std::string(kViewerNotStarted) + "\r\nThe help viewer here is " + opener +
         ", and it could not open the help page " + page + " (exit status " + std::to_string(exitStatus) + ")." +
         "\r\nThe help pages open in the desktop's web browser. Install a web browser (for example sudo apt-get "
         "install firefox-esr) and the package " +
         package + " (sudo apt-get install " + package + "), then choose Help again.";
}

std::string FindHelpFolder(Program& program, const std::string& fileName) {
  std::string programFolder = program.ProgramFolderSlash();
  if (HasFile(programFolder, fileName)) return programFolder;
  // The PATH is read and split again on each search, and only when the program folder lacks the
  // file.
  for (const std::string& folder : SearchPathFolders(program)) {
    if (HasFile(folder, fileName)) return folder;
  }
  return "";
}

void ShowTaxHelpTopic(Program& program, std::int32_t /*topic*/) {
  ShowHelpFile(program, program.edition().taxHelpFile);
}

void ShowProgramHelpTopic(Program& program, std::int32_t /*topic*/) { ShowHelpFile(program, kProgramHelpFile); }

void OpenUrlInBrowser(Program& program, const std::string& address) {
  platform::os::Launcher* launcher = program.services().launcher;
  // Without a launcher a NotStarted outcome takes the place of a real one, so both cases run
  // through the same tests below.
  const platform::os::OpenOutcome outcome = launcher != nullptr ? launcher->OpenUrl(address)
                                                                : platform::os::OpenOutcome::NotStarted();
  if (outcome) return;
  // The opener ran, so there is a browser to ask for; it did not open the page.
  if (outcome.kind == platform::os::OpenOutcome::Kind::kFailed) {
    program.ui().MsgBox("Web Page not Opened");
    return;
  }
  program.ui().MsgBox("Could not find a browser");
}

void ShowUpdateNotice(Program& program) {
  program.ui().MsgBox(
      "You can no longer update from within the program.  To update to the newest version of our software, do "
      "the following:\r\n Go to Windows Start Button,\r\n Scroll down to " +
      program.Deployment.startMenuEntry +
      " menu item and then click the arrow and then \r\n Select \u201c"
      "Check for Updates\u201d");
}

frmAbout::frmAbout(Program& program) : Form(program.ui(), "frmAbout"), program(program) { Design(); }

void frmAbout::Design() {
  SetCaption("About VARNO Extensions");
  SetStartUpPosition(vbStartUpScreen);
  SetBorderStyle(vbFixedDialog);
  SetShowInTaskbar(false);
  Move(0, 0, 6300, 4400);
  // The maker's lines come from the deployment settings, so a change of address or telephone needs
  // no change here.
  const DeploymentSettings& maker = program.Deployment;
  // The program's icon, 40 pixels square.
  picIcon.Move(240, 240, 600, 600);
  picIcon.SetBorderStyle(0);
  picIcon.SetPicture(program.ProgramFolderSlash() + program.edition().iconFile);
  struct Text {
    Label* label;
    std::string caption;
    double top;
  };
  // Each row pairs a label with its caption and its top, and the loop below gives them a common
  // left edge and size. The last row ends at 2440 + 240 = 2680, above the separator at 2800; a
  // further row would need the lower part moved down.
  const Text texts[] = {
      {&lblTitle, program.ui().Title(), 240},
      {&lblVersion, VersionText() + " - " + kVersionDescription, 600},
      {&lblCompany, maker.makerCompanyName, 1000},
      {&lblPostalBox, maker.makerPostalBox, 1240},
      {&lblTown, maker.makerTown, 1480},
      {&lblTelephone, maker.makerTelephone, 1720},
      {&lblFax, maker.makerFax, 1960},
      {&lblEmail, maker.makerEmail, 2200},
      {&lblWeb, maker.makerWebAddress, 2440},
  };
  for (const Text& text : texts) {
    text.label->Move(1050, text.top, 4900, 240);
    text.label->SetCaption(text.caption);
  }
  linSeparator.SetPoints(120, 2800, 6060, 2800);
  // The warning wraps: three lines of the desktop's sans face between the separator and the buttons.
  lblDisclaimer.SetWordWrap(true);
  // Starts just below the separator and ends at 2860 + 630 = 3490, right above the buttons at
  // 3500, so a longer warning needs more room between them.
  lblDisclaimer.Move(240, 2860, 5820, 630);
  lblDisclaimer.SetCaption(
      "Warning: This program is protected by copyright law.  Unauthorized reproduction or distribution of this "
      "program, or any portion of it, may result in civil and criminal penalties.");
  cmdOK.SetCaption("OK");
  cmdOK.Move(4700, 3500, 1260, 345);
  // As both default and cancel button, OK answers Enter as well as Escape.
  cmdOK.SetDefault(true);
  cmdOK.SetCancel(true);
  cmdSysInfo.SetCaption("&System Info...");
  cmdSysInfo.Move(3300, 3500, 1260, 345);
  // This window is unloaded when closed, not hidden as the preparer's window is.
  cmdOK.Click.connect([this] { UnloadForm(); });
  // There is no system-information tool to start here.
  cmdSysInfo.Click.connect([this] { this->program.ui().MsgBox("System Information Is Unavailable At This Time"); });
}

}  // namespace varno
