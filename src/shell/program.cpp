/*
 * Carries one run from start-up to the closing of its windows. Main brings up the splash and the
 * disabled main window, settles which tax year's settings apply, lets the edition load its rows,
 * copies the preferences into the windows and only then shows and enables the main window. The
 * settings of different years lie side by side in one preferences file, because the section names
 * end in the year. Later steps rely on earlier ones: the preferences are read after the carry-over
 * that may have just written them. The shell's windows are reached through holders that live until
 * CloseWindows.
 */
#include "shell/program.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/basic/clock.h"
#include "platform/basic/cp1252.h"
#include "platform/basic/itemfile.h"
#include "platform/basic/runtime.h"
#include "platform/ini/profile.h"
#include "platform/os/folders.h"
#include "shell/data_entry.h"
#include "shell/default_directories.h"
#include "shell/frmPreparer.h"
#include "shell/help.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/page_window.h"
#include "shell/rollover_notes.h"
#include "shell/splash.h"

namespace varno {

using namespace platform::ui;
namespace vb = platform::vb;

// The windows of the shell that every edition has.
struct Program::ShellWindows {
  // Each factory keeps a reference to the program, and p.ui() is used right here, so the program's
  // ui_ has to exist before this is built and the program has to outlive the holders.
  explicit ShellWindows(Program& p)
      : main(p.ui(), [&p] { return std::make_unique<mdiMain>(p); }),
        splash(p.ui(), [&p] { return std::make_unique<Splash>(p); }),
        preparer(p.ui(), [&p] { return std::make_unique<frmPreparer>(p); }),
        defaultDirectories(p.ui(), [&p] { return std::make_unique<frmDefaultDirectories>(p); }),
        defaultDirectoriesBrowse(p.ui(), [&p] { return std::make_unique<frmDefaultDirectoriesBrowse>(p); }),
        rolloverNotes(p.ui(), [&p] { return std::make_unique<frmRolloverNotes>(p); }),
        about(p.ui(), [&p] { return std::make_unique<frmAbout>(p); }) {}

  // Members are destroyed in reverse order of declaration, so the main window's holder, being
  // first, goes last.
  FormHolder<mdiMain> main;
  FormHolder<Splash> splash;
  FormHolder<frmPreparer> preparer;
  FormHolder<frmDefaultDirectories> defaultDirectories;
  FormHolder<frmDefaultDirectoriesBrowse> defaultDirectoriesBrowse;
  FormHolder<frmRolloverNotes> rolloverNotes;
  FormHolder<frmAbout> about;
};

// Members are initialised in the order the class declares them, not in the order of this list.
// services_ has to be declared before ui_ and preferences_, which read from it: the parameter
// itself has been moved from by then.
Program::Program(const Edition& edition, ProgramServices services)
    : edition_(&edition),
      services_(std::move(services)),
      ui_(services_.dialogs, services_.clock),
      preferences_(edition.preferencesFileName, services_.environment, services_.settingsFolder),
      windows_(ui_),
      entry_(std::make_unique<DataEntry>(*this)),
      shellWindows_(std::make_unique<ShellWindows>(*this)) {
  // The callback holds this and shows its message through ui_, which is declared before
  // preferences_ and so is still there for as long as preferences_ exists.
  preferences_.SetWriteReport([this](const platform::ini::WriteFailure& failure) { TellSettingsNotSaved(failure); });
}

Program::~Program() { CloseWindows(); }

// The edition's windows go first, then the shell's, as they always have.
void Program::CloseWindows() {
  // An edition's destructor calls this first and ~Program calls it again; the empty pointer makes
  // the second call do nothing.
  if (!shellWindows_) return;
  windows_.CloseWindows();
  // reset() empties the pointer before it destroys the holders, so MainWindow() and the other
  // window accessors must not be called from here on.
  shellWindows_.reset();
}

std::string Program::ProgramFolderSlash() const {
  std::string folder = services_.programFolder;
  // A backslash at the end counts as a separator too, so nothing is added after it. An empty
  // folder becomes "/".
  if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder += '/';
  return folder;
}

std::string Program::ReturnsFolder() const {
  // Without a documentsFolder function the program folder serves instead.
  return services_.documentsFolder ? services_.documentsFolder() : services_.programFolder;
}

// ---- Caption and state ----

std::string Program::StartupCaption() const { return YearText() + edition_->startupCaptionTail; }
std::string Program::NewReturnCaption() { return "VARNO" + TwoDigitYear() + " NEW -- NOT SAVED!"; }
std::string Program::ClosedReturnCaption() { return "VARNO" + TwoDigitYear() + " EMPTY -- NOT SAVED!"; }
std::string Program::UnchangedCaption(const std::string& path) {
  return "VARNO" + TwoDigitYear() + " using " + path + " (Unchanged)";
}
std::string Program::ChangedCaption(const std::string& path) {
  return "VARNO" + TwoDigitYear() + " using " + path + " (Changed)";
}
std::string Program::ChangedNewCaption() { return "VARNO" + TwoDigitYear() + " NEW -- NOT SAVED and HAS CHANGED"; }

void Program::SetMainCaption(const std::string& caption) { MainWindow().SetCaption(caption); }

void Program::MarkReturnChanged() {
  // Code that fills the pages itself switches tracking off around its work, so that only the
  // user's edits reach the lines below.
  if (!return_.TrackingEnabled) return;
  return_.ReturnChanged = true;
  // An empty path means that the return has no file yet, which picks the caption without a path.
  const std::string& path = return_.CurrentReturnPath;
  SetMainCaption(path.empty() ? ChangedNewCaption() : ChangedCaption(path));
}

// ---- Preferences ----

int Program::ReadIniValue(std::string_view section, std::string_view key, std::string& value) {
  return preferences_.ReadIniValue(section, key, value);
}

int Program::ReadIniPath(std::string_view section, std::string_view key, std::string& value) {
  const int length = ReadIniValue(section, key, value);
  // "C:\Returns\A" comes back as "C:/Returns/A", while "/home/a\b" already holds a slash and is
  // left alone.
  if (value.find('\\') != std::string::npos && value.find('/') == std::string::npos) {
    std::replace(value.begin(), value.end(), '\\', '/');
  }
  // One character replaces one character, so the length from ReadIniValue still fits the changed
  // value.
  return length;
}

int Program::WriteIniValue(std::string_view section, std::string_view key, std::string_view value) {
  return preferences_.WriteIniValue(section, key, value);
}

namespace {

// The preferences file holds its values in its single-byte code page: a path it cannot hold
// exactly would come back as another path.
bool PreferencesCanHold(const std::string& text) {
  // The text goes to the code page and back and must come out equal. An "é" survives the trip, a
  // Cyrillic letter does not.
  return platform::Cp1252ToUtf8(platform::Utf8ToCp1252(text)) == text;
}

}  // namespace

// Once per run (the preferences file tells only its first failure): every later write would fail
// the same way.
void Program::TellSettingsNotSaved(const platform::ini::WriteFailure& failure) {
  ui_.DialogService().MsgBox("The settings could not be saved in " + failure.path +
                                 ".\nError = " + std::to_string(failure.number) + "\n" + failure.reason + "\n\n" +
                                 "Settings changed in this run, such as the recent files, may not be there when "
                                 "the program is started again. This message is shown once per run.",
                             vbOKOnly + vbExclamation, "Settings Not Saved");
}

void Program::AddRecentFile(const std::string& path) {
  if (!PreferencesCanHold(path)) return;
  mdiMain& main = MainWindow();
  const std::string section = "FILESOPENED" + YearText();
  // Six places, so that the indexes 1 to 5 match the numbers of the FILE keys; place 0 is not
  // used.
  std::string old[6];
  int found = 0;
  for (int i = 1; i <= 5; ++i) {
    // The old list is taken from the menu captions and not from the preferences file, so the menu
    // has to be current when this runs. It is read in full before anything is written.
    old[i] = main.mnufilearray(i).Caption();
    if (found == 0 && old[i] == path) found = i;
  }
  // The list moves down by one as far as the path's old place (or to the end): one rewrite of the
  // preferences file, since a batch opens hundreds of returns.
  std::vector<platform::ini::ProfileFile::KeyValue> keys{{"FILE1", path}};
  // With A, B, C, D, E listed, opening C gives found = 3: FILE1 to FILE3 become C, A, B, and D and
  // E are not touched. Opening a new path F gives last = 5: the list becomes F, A, B, C, D, and E
  // drops out.
  const int last = found != 0 ? found : 5;
  for (int i = 2; i <= last; ++i) keys.emplace_back("FILE" + std::to_string(i), old[i - 1]);
  preferences_.WriteKeys(section, keys);
  main.RefreshRecentFiles();
}

// ---- Start-up ----

void Program::Pause(double seconds) {
  // A run without a clock does not pause at all. Otherwise each round handles the waiting events
  // before it looks at the time, so windows keep working during the pause, and even a pause of 0
  // seconds handles them once.
  platform::Clock* clock = ui_.Clock();
  if (clock == nullptr) return;
  const double start = clock->Timer();
  for (;;) {
    ui_.DoEvents();
    double elapsed = clock->Timer() - start;
    // Timer() counts the seconds since midnight. A pause begun at 86399.5 and checked at 0.5 gives
    // -86399, and adding a day makes it 1 second.
    if (elapsed < 0) elapsed += 86400;  // the wait spans midnight
    if (elapsed >= seconds) return;
    // Without a way to wait, a clock that does not move would never end the pause.
    if (!services_.idle) return;
    // The wait ends when the pause does or a timer is due, whichever comes first: waking more
    // often costs the processor and changes nothing.
    services_.idle(std::min(seconds - elapsed, ui_.SecondsToNextTimer().value_or(seconds)));
  }
}

void Program::SizeAndCenterForm(Form& form, int widthPixels, int heightPixels) {
  // A maximized window keeps its size and place.
  if (form.WindowState() == vbMaximized) return;
  const ScreenModel& screen = ui_.Screen();
  // Form sizes are in twips: at 15 twips per pixel, 800 pixels become 12000. The size is set
  // before the position, because the centring below reads it back from the form.
  form.SetHeight(heightPixels * screen.TwipsPerPixelY());
  form.SetWidth(widthPixels * screen.TwipsPerPixelX());
  // On a screen 15360 twips wide, a form 12000 wide gets left = 7680 - 6000 = 1680.
  double top = screen.Height() / 2 - form.Height() / 2;
  double left = screen.Width() / 2 - form.Width() / 2;
  // A form larger than the screen would get a negative position; 0 keeps its top left corner, and
  // with it the title bar, in view.
  form.SetTop(top < 0 ? 0 : top);
  form.SetLeft(left < 0 ? 0 : left);
}

std::string Program::FirstRunMarkerPath(const std::string& markerName) const {
  // The marker lives with the preferences: the program folder of an installation is not writable.
  std::string folder = services_.settingsFolder ? services_.settingsFolder() : std::string();
  // An edition with an empty markerFolder has its marker directly in the settings folder.
  if (!edition_->markerFolder.empty()) folder = platform::os::JoinPath(folder, edition_->markerFolder);
  return platform::os::JoinPath(folder, markerName);
}

// Decides between three cases. If the marker opens, this year has been started before and nothing
// is written. If it is missing but this year's sections hold a value, only the marker is written.
// If both are missing, last year's settings are carried over and FirstRunOfYear stays true, which
// later lets Main show the notes of what is new.
void Program::MigrateSettingsForNewYear(const std::string& markerName) {
  const std::string path = FirstRunMarkerPath(markerName);
  // The marker is only opened, never read; a pipe in its place does not make start-up wait.
  const int probe = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // Any failure to open, not just a missing file, counts as a missing marker and leads on to the
  // check of the settings.
  if (probe >= 0) {
    ::close(probe);
    FirstRunOfYear = false;
    return;
  }
  // The marker is missing. The settings are carried over only while this year's sections are
  // absent too: a marker that cannot be written (a read-only program folder) must not overwrite
  // this year's settings at every start.
  const std::string thisDirs = "DEFAULTDIRECTORIES" + YearText();
  const std::string thisPrefs = "PELVAR" + YearText();
  const std::string lastDirs = "DEFAULTDIRECTORIES" + PriorYearText();
  const std::string lastPrefs = "PELVAR" + PriorYearText();
  // The marker is written before the settings are looked at, in both remaining cases, so that the
  // next start ends at the probe above. A failure here is ignored, since the check of this year's
  // sections still protects them.
  platform::RunIgnoringErrors([&] {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    platform::ItemWriter writer = platform::ItemWriter::OpenFile(path);
    writer.WriteText("Hello World " + YearText());
    writer.Close();
  });
  // One value of length above 0 is enough to count the year as present. Keys that exist but are
  // empty do not count, so the blank entries a carry-over may write prove nothing by themselves.
  bool thisYearPresent = false;
  for (const char* key : {"THISYEAR", "LASTYEAR"}) {
    std::string value;
    if (ReadIniValue(thisDirs, key, value) > 0) thisYearPresent = true;
  }
  for (const char* key : {"PREPARER", "COMPANY", "ADDRESS1", "ADDRESS2", "CITY", "STATE", "ZIPCODE", "PHONE", "EMAIL",
                          "BILLING RATE", "DO NOT ROTATE PRINT"}) {
    std::string value;
    if (ReadIniValue(thisPrefs, key, value) > 0) thisYearPresent = true;
  }
  if (thisYearPresent) {
    FirstRunOfYear = false;
    return;
  }
  FirstRunOfYear = true;

  // All of the carry-over is one guarded block: an error ends the rest of it, but not start-up.
  platform::RunIgnoringErrors([&] {
    std::string lastThisYear;
    // The folders move on by a year: what last year's section calls THISYEAR is now the folder of
    // last year's returns. It goes into the window here and into the new section as LASTYEAR
    // below, while THISYEAR starts at the default folder.
    if (ReadIniPath(lastDirs, "THISYEAR", lastThisYear) > 0) DefaultDirectories().txtLastYear.SetText(lastThisYear);
    WriteIniValue(thisDirs, "THISYEAR", ReturnsFolder());
    WriteIniValue(thisDirs, "LASTYEAR", lastThisYear);
    const std::string files = "FILESOPENED" + YearText();
    for (int i = 1; i <= 5; ++i) WriteIniValue(files, "FILE" + std::to_string(i), "");

    // Last year's preparer settings, each also written for this year.
    frmPreparer& preparer = Preparer();
    for (const char* key : {"PREPARER", "COMPANY", "ADDRESS1", "ADDRESS2", "CITY_STATE_ZIP", "CITY", "STATE", "ZIPCODE",
                            "PHONE", "EMAIL", "BILLING RATE", "DO NOT ROTATE PRINT"}) {
      // Declared inside the loop, so that the text of one key cannot end up under the next.
      std::string value;
      Control* box = preparer.BoxFor(key);
      // A key without a box on the preparer window is still copied in the file; only the window
      // step is left out.
      if (ReadIniValue(lastPrefs, key, value) > 0 && box != nullptr) box->SetDefaultValue(platform::Value(value));
      WriteIniValue(thisPrefs, key, value);
    }
  });
}

// Must run after MigrateSettingsForNewYear, because it reads this year's sections. A control whose
// key has no value keeps what it already shows.
void Program::ReadPreferencesIntoWindows() {
  const std::string prefs = "PELVAR" + YearText();
  const std::string dirs = "DEFAULTDIRECTORIES" + YearText();
  std::string value;
  if (ReadIniValue(prefs, "DO NOT ROTATE PRINT", value) > 0) {
    // Text that cannot be read as a boolean leaves the menu item as it was.
    if (auto b = platform::ini::ParseIniBoolean(value)) MainWindow().mnuNoRotate.SetChecked(*b);
  }
  Preparer().ReadSettings(prefs);
  frmDefaultDirectories& folders = DefaultDirectories();
  if (ReadIniPath(dirs, "THISYEAR", value) > 0) folders.txtThisYear.SetText(value);
  if (ReadIniPath(dirs, "LASTYEAR", value) > 0) folders.txtLastYear.SetText(value);
}

void Program::FitWindow(const std::string& name) {
  platform::RunIgnoringErrors([&] {
    // A name without a page window gives null and is passed over, so a caller may run through a
    // list of names without checking them.
    PageWindow* window = windows_.PageWindowByName(name);
    if (window == nullptr) return;
    mdiMain& main = MainWindow();
    window->Move(0, 0, main.ScaleWidth(), main.ScaleHeight());
  });
}

namespace {

void IgnoringErrors(const std::function<void()>& step) { platform::RunIgnoringErrors(step); }

}  // namespace

// Start-up. Each step runs with errors ignored, so that a failing step is skipped and the program
// still comes up.
void Program::Main() {
  // Asked before any window or state is set up, so that a No can leave at once. Without an
  // anotherCopyRunning function the question is not asked.
  if (services_.anotherCopyRunning && services_.anotherCopyRunning()) {
    const int answer = ui_.MsgBox(
        "A copy of this program is already running and can be selected from the taskbar.  Choose YES to "
        "start an additional copy.",
        vbYesNo + vbDefaultButton1);
    if (answer == vbNo) {
      ui_.End();
      return;
    }
  }
  // FirstRunOfYear starts as true, and MigrateSettingsForNewYear turns it off when it finds the
  // marker or this year's settings.
  IgnoringErrors([&] {
    ui_.SetTitle("Personal Property Tax - " + YearText());
    HelpFile = edition_->helpFileName;
    return_.ReturnChanged = false;
    return_.TrackingEnabled = true;
    FirstRunOfYear = true;
    return_.PriorYearImported = false;
  });
  IgnoringErrors([&] { StartSplash(); });
  // The main window loads disabled; loading it fills the recent files.
  IgnoringErrors([&] { MainWindow().SetEnabled(false); });
  IgnoringErrors([&] { MigrateSettingsForNewYear("VARNO" + TwoDigitYear() + ".int"); });
  IgnoringErrors([&] { Developer = ReadDeveloperSettings(ProgramFolderSlash()); });
  // Has to be set before SizeAndCenterForm below, whose resize of the main window is the one that
  // must not refit the pages.
  FirstResizePending = true;
  // The edition's own step is called without the guard, so an error that it lets out ends Main;
  // the edition has to deal with its errors itself.
  RunLoadingRows();
  IgnoringErrors([&] { ReadPreferencesIntoWindows(); });
  IgnoringErrors([&] { LoadLetterTemplates(); });
  IgnoringErrors([&] { SetTaxYearCaptions(); });
  CloseSplash();
  IgnoringErrors([&] { SizeAndCenterForm(MainWindow(), edition_->mainWidthPixels, edition_->mainHeightPixels); });
  IgnoringErrors([&] { ShowMainWindow(); });
  // The first page waits on the first entity type, with none chosen.
  IgnoringErrors([&] { FocusFirstEntityOption(); });
  return_.FileIoMode = "Regular IO - no MakeNew";
  // What's new, once a tax year.
  if (FirstRunOfYear && HasWhatsNew()) {
    IgnoringErrors([&] { RolloverNotes().Show(vbModal); });
  }
}

void Program::StartSplash() {
  Splash& splash = SplashWindow();
  splash.Label2.SetCaption(edition_->splashTitleWord + YearText());
  splash.Label1.SetCaption("");
  splash.Label3.SetCaption("");
  // Shown modeless, so that start-up goes on behind it. Refresh then paints it at once, as no
  // events are handled while the loading steps run.
  splash.Show(vbModeless);
  splash.Refresh();
  splash.ProgressBar1.SetValue(0);
}

// The captions, the pause and the unloading are guarded separately, so that the splash is still
// unloaded when one of the first two fails. The pause of one second gives the user time to see the
// last captions.
void Program::CloseSplash() {
  IgnoringErrors([&] {
    Splash& splash = SplashWindow();
    splash.Label1.SetCaption("");
    splash.Label3.SetCaption("Thanks for waiting.");
    splash.Label1.SetCaption("P.S., Thanks for choosing Brellin!");
    splash.ProgressBar1.SetValue(100);
  });
  IgnoringErrors([&] { Pause(1); });
  IgnoringErrors([&] { shellWindows_->splash.Unload(); });
}

void Program::ShowMainWindow() {
  mdiMain& main = MainWindow();
  main.SetCaption(StartupCaption());
  main.Show();
  ShowFirstPage();
  main.SSTab1.SetTab(0);
  // Ends the disabled state that Main set at the beginning. It comes last, so that the user cannot
  // act on the window before the first page and the first tab are in place.
  main.SetEnabled(true);
}

// ---- Windows ----

mdiMain& Program::MainWindow() { return shellWindows_->main.Get(); }
Splash& Program::SplashWindow() { return shellWindows_->splash.Get(); }
bool Program::SplashLoaded() const { return shellWindows_->splash.IsLoaded(); }
void Program::UnloadSplash() { shellWindows_->splash.Unload(); }
frmPreparer& Program::Preparer() { return shellWindows_->preparer.Get(); }
frmDefaultDirectories& Program::DefaultDirectories() { return shellWindows_->defaultDirectories.Get(); }
frmDefaultDirectoriesBrowse& Program::DefaultDirectoriesBrowse() {
  return shellWindows_->defaultDirectoriesBrowse.Get();
}
void Program::UnloadDefaultDirectoriesBrowse() { shellWindows_->defaultDirectoriesBrowse.Unload(); }
frmRolloverNotes& Program::RolloverNotes() { return shellWindows_->rolloverNotes.Get(); }
frmAbout& Program::About() { return shellWindows_->about.Get(); }

PageWindow* Program::ShowTab(int tab) {
  const std::span<const TabPage> tabs = Tabs();
  // A tab number outside the edition's list gives nullptr, just as a tab does whose window name is
  // not found.
  if (tab < 0 || tab >= static_cast<int>(tabs.size())) return nullptr;
  PageWindow* window = windows_.PageWindowByName(tabs[static_cast<std::size_t>(tab)].window);
  if (window != nullptr) window->Show();
  return window;
}

// ---- The return ----

void Program::ClearLocations() { ResetToOriginalLocation(*this); }

std::string Program::DefaultDirectory(const std::string& action, const std::string& kind, const std::string& path) {
  return RememberedFolder(*this, action, kind, path);
}

}  // namespace varno
