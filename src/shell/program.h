#pragma once
// One run of a program: the run-wide state of the open return, the services, the rate table, the
// locations and every window. Nothing of a run is static; tests make as many programs as they like.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ini/preferences.h"
#include "platform/ui/application.h"
#include "rates/tax_rates.h"
#include "shell/deployment.h"
#include "shell/edition.h"
#include "shell/tax_year.h"

namespace platform {
class Clock;
}
namespace platform::os {
class Launcher;
}

namespace varno {

class Locations;
class DataEntry;
class ReturnFileFormat;
class mdiMain;
class Splash;
class frmPreparer;
class frmDefaultDirectories;
class frmDefaultDirectoriesBrowse;
class frmedit;
class frmRolloverNotes;
class PageWindow;
namespace corporate {
class frmPage1;
class frmPage3;
class frmPage4;
class frmOtherPersonalPropertyGrid;
class NoteWindow;
}  // namespace corporate

// What a run gets from outside: the dialog service, the clock, the program launcher, the folders,
// the environment and the second-copy check. Tests hand in scripted ones.
struct ProgramServices {
  platform::ui::Dialogs* dialogs = nullptr;
  platform::Clock* clock = nullptr;
  platform::os::Launcher* launcher = nullptr;
  std::string programFolder;                   // App.Path
  std::function<std::string()> settingsFolder;  // the folder of the preferences file
  platform::ini::EnvironmentLookup environment;
  std::function<bool()> anotherCopyRunning;     // App.PrevInstance
  // Called while the program waits (Pause): sleeps, or advances a test's manual clock.
  std::function<void(double seconds)> idle;
};

// Run-wide record of the file dialogs' remembered folders and the double-quote warning.
struct SessionRecord {
  std::string importFolder;
  std::string openFolder;
  bool doubleQuoteWarningShown = false;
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

  // ---- The state of the open return ----
  bool ReturnChanged = false;
  bool TrackingEnabled = true;
  std::string CurrentReturnPath;
  std::int16_t PriorYearImported = 0;
  // The last OpenReturnFile imported last year's file.
  bool LastOpenWasImport = false;
  std::string FileIoMode;
  bool ExitRequested = false;
  std::int16_t ExitAnswer = 0;
  std::int16_t FirstRunOfYear = -1;
  std::string FirstResizePending = "Y";
  std::int16_t BatchRunActive = 0;
  std::int16_t BatchImportActive = 0;
  std::string BatchPrintActive = "N";
  // Rates of the shown location.
  std::int16_t CustomTaxRateInUse = 0;
  double CurrentCountyRate = 0;
  double CurrentCityRate = 0;
  SessionRecord Session;
  // The deployment's addresses.
  DeploymentSettings Deployment;
  // The application help file (the Help menu replaces it by the full path it finds).
  std::string HelpFile;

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
  // Puts a path first in the five recent files and refreshes the File menu's entries.
  void AddRecentFile(const std::string& path);

  // ---- Rates and locations ----
  TaxRates TaxRateTable;
  Locations& locations() { return *locations_; }
  std::int16_t ShownLocationIndex = 1;
  std::int16_t LocationMenuCount = 1;

  // ---- Data-entry helpers shared by the page windows ----
  DataEntry& entry() { return *entry_; }

  // ---- Start-up ----
  // Runs the start-up sequence. Afterwards the main window is shown, unless the user declined a
  // second copy (ui().Ended() is then true).
  virtual void Main();
  void MigrateSettingsForNewYear(const std::string& markerName);
  void Pause(double seconds);
  void SizeAndCenterForm(platform::ui::Form& form, int widthPixels, int heightPixels);
  virtual void SetTaxYearCaptions();
  // Moves a page window to fill the main window's client area (loading it when needed).
  void FitWindow(const std::string& name);

  // ---- The return: clearing, opening, saving ----
  // The edition's return-file reader and writer.
  virtual const ReturnFileFormat& ReturnFormat() const;
  // Clears the return for a new one; false when the user cancelled at the save question.
  virtual bool MakeNew();
  // Opens a return file (this year's or, after asking, last year's); true when it loaded.
  virtual bool OpenReturnFile(const std::string& path);
  bool SaveReturn(const std::string& path);
  // Asks for a file name and saves; `path` takes the chosen file. False when cancelled or failed.
  bool SaveReturnAs(std::string& path);
  // The remembered folder of the file dialogs ("Get"/"Set", "Open"/"Save As"/"Import"); "Set"
  // remembers the folder of `path`.
  std::string DefaultDirectory(const std::string& action, const std::string& kind, const std::string& path = "");

  // ---- Neighbouring services ----
  virtual void ComputeAssessment();
  void ShowPrintDialog();
  void ShowCalculator();

  // ---- Windows ----
  mdiMain& MainWindow();
  Splash& SplashWindow();
  bool SplashLoaded() const;
  void UnloadSplash();
  frmPreparer& Preparer();
  frmDefaultDirectories& DefaultDirectories();
  frmDefaultDirectoriesBrowse& DefaultDirectoriesBrowse();
  void UnloadDefaultDirectoriesBrowse();
  frmedit& LetterEditor();
  frmRolloverNotes& RolloverNotes();

  // The windows behind the tabs, the location pages and their note windows: every page window,
  // by name ("frmPage1", "frmSectionV", ...); loads it on first reference. nullptr for an unknown
  // name.
  PageWindow* PageWindowByName(const std::string& name);
  corporate::frmPage1& frmPage1();
  corporate::frmPage3& frmPage3();
  corporate::frmPage4& frmPage4();
  corporate::frmOtherPersonalPropertyGrid& frmOtherPersonalPropertyGrid();
  // Page windows that carry no fields of their own yet.
  PageWindow& Window(const std::string& name);
  bool IsWindowLoaded(const std::string& name) const;

 protected:
  // Start-up steps that differ by edition.
  virtual void RunLoadingRows();
  virtual void ShowFirstPage();
  virtual void FocusFirstEntityOption();
  void ReadPreferencesIntoWindows();

 private:
  struct WindowSet;
  const Edition* edition_;
  ProgramServices services_;
  platform::ui::Application ui_;
  platform::ini::PreferencesFile preferences_;
  std::unique_ptr<Locations> locations_;
  std::unique_ptr<DataEntry> entry_;
  std::unique_ptr<WindowSet> windows_;
};

// Writes a text into a text, masked or combo box as code does.
void SetControlText(platform::ui::Control& control, const std::string& text);

}  // namespace varno
