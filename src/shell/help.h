#pragma once
// The Help menu's operations: the help pages found in the program folder or along the search path
// and opened with the desktop's opener, web pages in the browser, the update notice and the About
// window.
#include <cstdint>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace varno {

class Program;

// The folder that holds a help file: the program folder, else the first folder of the search path
// (PATH) that has it; "" when none has. The folder ends with a separator.
std::string FindHelpFolder(Program& program, const std::string& fileName);

// The message when the desktop's opener of the help pages is not installed: it names the program
// and the package that brings it.
std::string OpenerMissingMessage();

// The message when the opener ran but could not open the help page: the help viewer's own
// failure message, then the page, the opener's exit status and what to install.
std::string OpenerFailedMessage(const std::string& page, int exitStatus);

// Opens the tax help pages (the edition's) or the program help pages. A file found becomes the
// application help file; a file found nowhere is reported and nothing is opened. The topic is the
// help system's topic number; the pages open at their start.
void ShowTaxHelpTopic(Program& program, std::int32_t topic);
void ShowProgramHelpTopic(Program& program, std::int32_t topic);

// Opens a web page in the browser; "Could not find a browser" when there is none to start, "Web
// Page not Opened" when the opener ran and failed.
void OpenUrlInBrowser(Program& program, const std::string& address);

// The notice that the program checks for no updates itself.
void ShowUpdateNotice(Program& program);

class frmAbout : public platform::ui::Form {
 public:
  explicit frmAbout(Program& program);

  Program& program;
  platform::ui::PictureBox picIcon{*this, "picIcon"};
  platform::ui::Label lblTitle{*this, "lblTitle"};
  platform::ui::Label lblVersion{*this, "lblVersion"};
  platform::ui::Label lblCompany{*this, "lblCompany"};
  platform::ui::Label lblPostalBox{*this, "lblPostalBox"};
  platform::ui::Label lblTown{*this, "lblTown"};
  platform::ui::Label lblTelephone{*this, "lblTelephone"};
  platform::ui::Label lblFax{*this, "lblFax"};
  platform::ui::Label lblEmail{*this, "lblEmail"};
  platform::ui::Label lblWeb{*this, "lblWeb"};
  platform::ui::Label lblDisclaimer{*this, "lblDisclaimer"};
  platform::ui::Line linSeparator{*this, "linSeparator"};
  platform::ui::CommandButton cmdOK{*this, "cmdOK"};
  platform::ui::CommandButton cmdSysInfo{*this, "cmdSysInfo"};

 private:
  void Design();
};

}  // namespace varno
