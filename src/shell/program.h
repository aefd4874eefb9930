#pragma once
// One run of a program, whichever edition: its start-up, the services, the preferences, the rate
// table and the shell's own windows. The open return's state is Return(), the edition's windows by
// name are Windows(). The edition (a class derived from this one) registers its own windows and
// supplies what differs between the editions: its tabs, its return file, its clearing and its
// start-up pages. Nothing of a run is static; tests make as many programs as they like.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/ini/preferences.h"
#include "platform/ui/application.h"
#include "rates/tax_rates.h"
#include "shell/deployment.h"
#include "shell/developer_settings.h"
#include "shell/edition.h"
#include "shell/return_state.h"
#include "shell/tax_year.h"
#include "shell/window_registry.h"

namespace platform {
class Clock;
}
namespace platform::os {
class Launcher;
}
namespace varno::printing {
struct EditionPrinting;
}

namespace varno {

class DataEntry;
class mdiMain;
class Splash;
class frmPreparer;
class frmDefaultDirectories;
class frmDefaultDirectoriesBrowse;
class frmRolloverNotes;
class frmAbout;
class PageWindow;

// What a run gets from outside: the dialog service, the clock, the program launcher, the folders,
// the environment and the second-copy check. Tests hand in scripted ones.
struct ProgramServices {
  platform::ui::Dialogs* dialogs = nullptr;
  platform::Clock* clock = nullptr;
  platform::os::Launcher* launcher = nullptr;
  std::string programFolder;                    // App.Path
  std::function<std::string()> settingsFolder;  // the folder of the preferences file
  // The user's documents folder, created when missing: the default folder of returns.
  std::function<std::string()> documentsFolder;
  platform::ini::EnvironmentLookup environment;
  std::function<bool()> anotherCopyRunning;  // App.PrevInstance
  // Called while the program waits (Pause): sleeps, or advances a test's manual clock.
  std::function<void(double seconds)> idle;
};

// Run-wide record of the file dialogs' remembered folders and the double-quote warning.
struct SessionRecord {
  std::string importFolder;
  std::string openFolder;
  bool doubleQuoteWarningShown = false;
};

// A tab of the main window's tab strip: its caption and the page window behind it.
struct TabPage {
  const char* caption;
  const char* window;
};

class Program {
 public:
  Program(const Edition& edition, ProgramServices services);
  virtual ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const Edition& edition() const { return *edition_; }
  platform::ui::Application& ui() { return ui_; }
  ProgramServices& services() { return services_; }
  platform::ui::Dialogs& dialogs() { return ui_.DialogService(); }
  // The program folder with a separator at its end.
  std::string ProgramFolderSlash() const;
  // Where the person's returns go unless a folder was chosen: the documents folder (the program
  // folder of an installation is no place for them).
  std::string ReturnsFolder() const;

  // ---- The open return and the edition's windows ----
  ReturnState& Return() { return return_; }
  const ReturnState& Return() const { return return_; }
  WindowRegistry& Windows() { return windows_; }

  // ---- The run ----
  // The user asked to leave (the main window closes), and the answer to the save question then.
  bool ExitRequested = false;
  std::int16_t ExitAnswer = 0;
  // This tax year's settings were missing at start-up: last year's were carried over.
  bool FirstRunOfYear = true;
  // The first resize of the main window (while it is sized at start-up) does not refit the pages.
  bool FirstResizePending = true;
  SessionRecord Session;
  // The deployment's addresses.
  DeploymentSettings Deployment;
  // The developer mode's access word, read from the program folder at start-up.
  DeveloperSettings Developer;
  // The developer mode accepted its access word in this run (page 1's prompt): the text front end's
  // `reveal` is open for the rest of the run, whatever is answered later.
  bool DeveloperModeAccepted = false;
  // The application help file (the Help menu replaces it by the full path it finds).
  std::string HelpFile;
  // The dots per inch of the device context that the last page printer drew on, across and down:
  // every page printer sets them at its start (printing/page_drawing.h, SetPrinterDpi) and places
  // rotated text with them.
  double PrinterDpiX = 0;
  double PrinterDpiY = 0;

  // Sets ReturnChanged and the changed caption while tracking is on.
  void MarkReturnChanged();
  // The main window's caption texts.
  std::string StartupCaption() const;
  static std::string NewReturnCaption();
  static std::string ClosedReturnCaption();
  static std::string UnchangedCaption(const std::string& path);
  static std::string ChangedCaption(const std::string& path);
  static std::string ChangedNewCaption();
  void SetMainCaption(const std::string& caption);

  // ---- Preferences ----
  platform::ini::PreferencesFile& Preferences() { return preferences_; }
  int ReadIniValue(std::string_view section, std::string_view key, std::string& value);
  int WriteIniValue(std::string_view section, std::string_view key, std::string_view value);
  // As ReadIniValue, for a stored path: one written in Windows' form (backslashes and no slash, as
  // an older installation's preferences hold them) comes back with slashes. A path of this system
  // that holds a backslash in a name is kept as it is.
  int ReadIniPath(std::string_view section, std::string_view key, std::string& value);
  // Puts a path first in the five recent files and refreshes the File menu's entries. A path the
  // preferences file cannot hold exactly (not in its code page) is left out of the list.
  void AddRecentFile(const std::string& path);
  // "Settings Not Saved": the preferences file could not be written, with the reason.
  void TellSettingsNotSaved(const platform::ini::WriteFailure& failure);

  // ---- Rates ----
  // The county and town rates, generated at start-up.
  TaxRates TaxRateTable;

  // ---- Data-entry helpers shared by the page windows ----
  DataEntry& entry() { return *entry_; }

  // ---- Start-up ----
  // Runs the start-up sequence. Afterwards the main window is shown, unless the user declined a
  // second copy (ui().Ended() is then true).
  void Main();
  void MigrateSettingsForNewYear(const std::string& markerName);
  // Where this edition keeps the first-run marker of that name: its own place in the settings
  // folder.
  std::string FirstRunMarkerPath(const std::string& markerName) const;
  void Pause(double seconds);
  void SizeAndCenterForm(platform::ui::Form& form, int widthPixels, int heightPixels);
  // Moves a page window to fill the main window's client area (loading it when needed).
  void FitWindow(const std::string& name);

  // ---- The return: clearing, opening, saving ----
  // Clears the return for a new one; false when the user cancelled at the save question.
  bool MakeNew() { return ClearReturn(true); }
  // Clears the return; with askToSave a changed return gets the save question first. False when
  // the user cancelled there (or the save it asked for did not complete).
  virtual bool ClearReturn(bool askToSave) = 0;
  // Replaces the locations by one new location "Original Location" shown as location 1.
  virtual void ClearLocations();
  // Copies location `index` (1-based) into the location pages and its rates into the run's rate
  // state; the caller switches tracking off around it.
  virtual void ShowLocation(int index) = 0;
  // Opens a return file (this year's or, after asking, last year's); true when it loaded.
  virtual bool OpenReturnFile(const std::string& path) = 0;
  virtual bool SaveReturn(const std::string& path) = 0;
  // Asks for a file name and saves; `path` takes the chosen file. False when cancelled or failed.
  virtual bool SaveReturnAs(std::string& path) = 0;
  // The remembered folder of the file dialogs ("Get"/"Set", "Open"/"Save As"/"Import"); "Set"
  // remembers the folder of `path`.
  std::string DefaultDirectory(const std::string& action, const std::string& kind, const std::string& path = "");

  // ---- Neighbouring services ----
  virtual void ComputeAssessment() {}
  virtual void ShowPrintDialog() {}
  virtual void ShowCalculator() {}

  // ---- What the main window asks of the edition ----
  // The tabs of the tab strip, in order.
  virtual std::span<const TabPage> Tabs() const = 0;
  // The windows a tab click hides before it shows the tab's window.
  virtual std::span<const char* const> TabWindows() const = 0;
  // The windows a resize of the main window refits, in order.
  virtual std::span<const char* const> FittedWindows() const = 0;
  // Shows the window behind a tab (a click on the tab strip has hidden the others); nullptr when
  // the tab has no window.
  virtual PageWindow* ShowTab(int tab);
  // Connects the menus whose handlers are the edition's (the locations menu).
  virtual void ConnectEditionMenus(mdiMain& /*main*/) {}
  // Whether the Help menu offers the notes of what is new in the tax year.
  virtual bool HasWhatsNew() const = 0;

  // ---- What printing asks of the edition ----
  // The edition's print job, its print dialog's page selection and how the shared printers read
  // the return's identity and shown location.
  virtual const printing::EditionPrinting& Printing() const = 0;

  // ---- The shell's windows ----
  mdiMain& MainWindow();
  Splash& SplashWindow();
  bool SplashLoaded() const;
  void UnloadSplash();
  frmPreparer& Preparer();
  frmDefaultDirectories& DefaultDirectories();
  frmDefaultDirectoriesBrowse& DefaultDirectoriesBrowse();
  void UnloadDefaultDirectoriesBrowse();
  frmRolloverNotes& RolloverNotes();
  frmAbout& About();

 protected:
  // Unloads and destroys every window. Windows go before the program's state, since their
  // controls and handlers refer to it; an edition calls this from its destructor, while its own
  // overrides are still there for the handlers that unloading runs.
  void CloseWindows();
  // Start-up steps that differ by edition.
  virtual void RunLoadingRows() = 0;
  virtual void LoadLetterTemplates() {}
  virtual void SetTaxYearCaptions() {}
  virtual void ShowFirstPage() = 0;
  virtual void FocusFirstEntityOption() {}
  void ReadPreferencesIntoWindows();

 private:
  struct ShellWindows;
  void StartSplash();
  void CloseSplash();
  void ShowMainWindow();
  const Edition* edition_;
  ProgramServices services_;
  platform::ui::Application ui_;
  platform::ini::PreferencesFile preferences_;
  ReturnState return_;
  WindowRegistry windows_;
  std::unique_ptr<DataEntry> entry_;
  std::unique_ptr<ShellWindows> shellWindows_;
};

}  // namespace varno
