#include "shell/program.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "corporate/windows/frm4A.h"
#include "corporate/windows/frm4B4C.h"
#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage2.h"
#include "corporate/windows/frmPage5.h"
#include "corporate/windows/frmPage6.h"
#include "corporate/windows/frmSpecialInstructions.h"
#include "corporate/windows/return_notes.h"
#include "corporate/windows/frmSectionIX.h"
#include "corporate/windows/frmSectionV.h"
#include "corporate/windows/frmSectionVI.h"
#include "corporate/windows/frmSupplemental.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "corporate/windows/note_window.h"
#include "letters/frmPreparer.h"
#include "letters/frmedit.h"
#include "platform/basic/clock.h"
#include "platform/basic/itemfile.h"
#include "platform/basic/runtime.h"
#include "platform/ini/profile.h"
#include "returnfile/location.h"
#include "returnfile/return_file.h"
#include "shell/make_new.h"
#include "shell/data_entry.h"
#include "shell/default_directories.h"
#include "shell/main_window.h"
#include "shell/placeholder_page.h"
#include "shell/rollover_notes.h"
#include "shell/splash.h"

namespace varno {

using namespace platform::ui;
namespace vb = platform::vb;

namespace {

struct PlaceholderSpec {
  const char* name;
  const char* tag;
  const char* caption;
  bool yearLabel;
  bool departmentIdLabel;
  bool backToTopLeft;
};

// The page and note windows whose own fields come later.
constexpr PlaceholderSpec kPlaceholders[] = {
    {"frmAssess", "assessment", "Assessment", false, false, false},
};

}  // namespace

// A page window of the run, reached by its name.
struct PageEntry {
  std::unique_ptr<FormHolderBase> holder;
  std::function<PageWindow*()> get;
  std::function<bool()> loaded;
};

template <class T, class Factory>
PageEntry MakePageEntry(Program& p, Factory factory) {
  auto holder = std::make_unique<FormHolder<T>>(p.ui(), factory);
  FormHolder<T>* raw = holder.get();
  return PageEntry{std::move(holder), [raw] { return static_cast<PageWindow*>(&raw->Get()); },
                   [raw] { return raw->IsLoaded(); }};
}

struct Program::WindowSet {
  explicit WindowSet(Program& p)
      : main(p.ui(), [&p] { return std::make_unique<mdiMain>(p); }),
        splash(p.ui(), [&p] { return std::make_unique<Splash>(p); }),
        preparer(p.ui(), [&p] { return std::make_unique<frmPreparer>(p); }),
        defaultDirectories(p.ui(), [&p] { return std::make_unique<frmDefaultDirectories>(p); }),
        defaultDirectoriesBrowse(p.ui(), [&p] { return std::make_unique<frmDefaultDirectoriesBrowse>(p); }),
        letterEditor(p.ui(), [&p] { return std::make_unique<frmedit>(p); }),
        rolloverNotes(p.ui(), [&p] { return std::make_unique<frmRolloverNotes>(p); }) {
    pages.emplace("frmPage1", MakePageEntry<corporate::frmPage1>(p, [&p] { return std::make_unique<corporate::frmPage1>(p); }));
    pages.emplace("frmPage3", MakePageEntry<corporate::frmPage3>(p, [&p] { return std::make_unique<corporate::frmPage3>(p); }));
    pages.emplace("frmPage4", MakePageEntry<corporate::frmPage4>(p, [&p] { return std::make_unique<corporate::frmPage4>(p); }));
    pages.emplace("frmOtherPersonalPropertyGrid",
                  MakePageEntry<corporate::frmOtherPersonalPropertyGrid>(
                      p, [&p] { return std::make_unique<corporate::frmOtherPersonalPropertyGrid>(p); }));
    pages.emplace("frmPage2", MakePageEntry<corporate::frmPage2>(p, [&p] { return std::make_unique<corporate::frmPage2>(p); }));
    pages.emplace("frmSectionV",
                  MakePageEntry<corporate::frmSectionV>(p, [&p] { return std::make_unique<corporate::frmSectionV>(p); }));
    pages.emplace("frmSectionVI",
                  MakePageEntry<corporate::frmSectionVI>(p, [&p] { return std::make_unique<corporate::frmSectionVI>(p); }));
    pages.emplace("frmSectionIX",
                  MakePageEntry<corporate::frmSectionIX>(p, [&p] { return std::make_unique<corporate::frmSectionIX>(p); }));
    pages.emplace("frmSupplemental", MakePageEntry<corporate::frmSupplemental>(
                                         p, [&p] { return std::make_unique<corporate::frmSupplemental>(p); }));
    pages.emplace("frm4A", MakePageEntry<corporate::frm4A>(p, [&p] { return std::make_unique<corporate::frm4A>(p); }));
    pages.emplace("frm4B4C", MakePageEntry<corporate::frm4B4C>(p, [&p] { return std::make_unique<corporate::frm4B4C>(p); }));
    pages.emplace("frmPage5", MakePageEntry<corporate::frmPage5>(p, [&p] { return std::make_unique<corporate::frmPage5>(p); }));
    pages.emplace("frmPage6", MakePageEntry<corporate::frmPage6>(p, [&p] { return std::make_unique<corporate::frmPage6>(p); }));
    pages.emplace("frmSpecialInstructions", MakePageEntry<corporate::frmSpecialInstructions>(
                                                p, [&p] { return std::make_unique<corporate::frmSpecialInstructions>(p); }));
    pages.emplace("frmNoteGeneral", MakePageEntry<corporate::frmNoteGeneral>(
                                        p, [&p] { return std::make_unique<corporate::frmNoteGeneral>(p); }));
    pages.emplace("frmNotePage5VIIIB", MakePageEntry<corporate::frmNotePage5VIIIB>(
                                           p, [&p] { return std::make_unique<corporate::frmNotePage5VIIIB>(p); }));
    pages.emplace("frmNotePage5VIIIC", MakePageEntry<corporate::frmNotePage5VIIIC>(
                                           p, [&p] { return std::make_unique<corporate::frmNotePage5VIIIC>(p); }));
    pages.emplace("frmDispo", MakePageEntry<corporate::frmDispo>(p, [&p] { return std::make_unique<corporate::frmDispo>(p); }));
    pages.emplace("Line14BalanceSheet", MakePageEntry<corporate::Line14BalanceSheet>(
                                            p, [&p] { return std::make_unique<corporate::Line14BalanceSheet>(p); }));
    for (const std::string& name : corporate::NoteWindow::WindowNames()) {
      pages.emplace(name, MakePageEntry<corporate::NoteWindow>(
                              p, [&p, name] { return std::make_unique<corporate::NoteWindow>(p, name); }));
    }
    for (const PlaceholderSpec& spec : kPlaceholders) {
      if (pages.count(spec.name) != 0) continue;
      pages.emplace(spec.name, MakePageEntry<PlaceholderPage>(p, [&p, spec] {
                      return std::make_unique<PlaceholderPage>(p, spec.name, spec.tag, spec.caption, spec.yearLabel,
                                                               spec.departmentIdLabel, spec.backToTopLeft);
                    }));
    }
  }

  FormHolder<mdiMain> main;
  FormHolder<Splash> splash;
  FormHolder<frmPreparer> preparer;
  FormHolder<frmDefaultDirectories> defaultDirectories;
  FormHolder<frmDefaultDirectoriesBrowse> defaultDirectoriesBrowse;
  FormHolder<frmedit> letterEditor;
  FormHolder<frmRolloverNotes> rolloverNotes;
  std::map<std::string, PageEntry> pages;
};

Program::Program(const Edition& edition, ProgramServices services)
    : edition_(&edition),
      services_(std::move(services)),
      ui_(services_.dialogs, services_.clock),
      preferences_(edition.preferencesFileName, services_.environment, services_.settingsFolder),
      locations_(std::make_unique<Locations>()),
      entry_(std::make_unique<DataEntry>(*this)),
      windows_(std::make_unique<WindowSet>(*this)) {}

Program::~Program() {
  // Windows go first: their controls refer to the program's state.
  ui_.End();
  ui_.CollectUnloaded();
  windows_.reset();
}

std::string Program::ProgramFolderSlash() const {
  std::string folder = services_.programFolder;
  if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder += '/';
  return folder;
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
  if (!TrackingEnabled) return;
  ReturnChanged = true;
  SetMainCaption(CurrentReturnPath.empty() ? ChangedNewCaption() : ChangedCaption(CurrentReturnPath));
}

// ---- Preferences ----

int Program::ReadIniValue(std::string_view section, std::string_view key, std::string& value) {
  return preferences_.ReadIniValue(section, key, value);
}

int Program::WriteIniValue(std::string_view section, std::string_view key, std::string_view value) {
  return preferences_.WriteIniValue(section, key, value);
}

void Program::AddRecentFile(const std::string& path) {
  mdiMain& main = MainWindow();
  const std::string section = "FILESOPENED" + YearText();
  std::string old[6];
  int found = 0;
  for (int i = 1; i <= 5; ++i) {
    old[i] = main.mnufilearray(i).Caption();
    if (found == 0 && old[i] == path) found = i;
  }
  WriteIniValue(section, "FILE1", path);
  if (found != 0) {
    for (int i = 2; i <= found; ++i) WriteIniValue(section, "FILE" + std::to_string(i), old[i - 1]);
  } else {
    for (int i = 2; i <= 5; ++i) WriteIniValue(section, "FILE" + std::to_string(i), old[i - 1]);
  }
  main.RefreshRecentFiles();
}

// ---- Start-up ----

void Program::Pause(double seconds) {
  platform::Clock* clock = ui_.Clock();
  if (clock == nullptr) return;
  const double start = clock->Timer();
  for (;;) {
    ui_.DoEvents();
    double elapsed = clock->Timer() - start;
    if (elapsed < 0) elapsed += 86400;  // the wait spans midnight
    if (elapsed >= seconds) return;
    // Without a way to wait, a clock that does not move would never end the pause.
    if (!services_.idle) return;
    services_.idle(0.01);
  }
}

void Program::SizeAndCenterForm(Form& form, int widthPixels, int heightPixels) {
  if (form.WindowState() == vbMaximized) return;
  const ScreenModel& screen = ui_.Screen();
  form.SetHeight(heightPixels * screen.TwipsPerPixelY());
  form.SetWidth(widthPixels * screen.TwipsPerPixelX());
  double top = screen.Height() / 2 - form.Height() / 2;
  double left = screen.Width() / 2 - form.Width() / 2;
  form.SetTop(top < 0 ? 0 : top);
  form.SetLeft(left < 0 ? 0 : left);
}

void Program::MigrateSettingsForNewYear(const std::string& markerName) {
  const std::string path = ProgramFolderSlash() + markerName;
  {
    std::ifstream probe(path, std::ios::binary);
    if (probe.is_open()) {
      FirstRunOfYear = 0;
      return;
    }
  }
  // The marker is missing. The settings are carried over only while this year's sections are
  // absent too: a marker that cannot be written (a read-only program folder) must not overwrite
  // this year's settings at every start.
  const std::string thisDirs = "DEFAULTDIRECTORIES" + YearText();
  const std::string thisPrefs = "PELVAR" + YearText();
  const std::string lastDirs = "DEFAULTDIRECTORIES" + PriorYearText();
  const std::string lastPrefs = "PELVAR" + PriorYearText();
  platform::RunIgnoringErrors([&] {
    platform::ItemWriter writer = platform::ItemWriter::OpenFile(path);
    writer.WriteText("Hello World " + YearText());
    writer.Close();
  });
  bool thisYearPresent = false;
  for (const char* key : {"THISYEAR", "LASTYEAR"}) {
    std::string value;
    if (ReadIniValue(thisDirs, key, value) > 0) thisYearPresent = true;
  }
  for (const char* key : {"PREPARER", "COMPANY", "ADDRESS1", "ADDRESS2", "CITY", "STATE", "ZIPCODE", "PHONE",
                          "EMAIL", "BILLING RATE", "DO NOT ROTATE PRINT"}) {
    std::string value;
    if (ReadIniValue(thisPrefs, key, value) > 0) thisYearPresent = true;
  }
  if (thisYearPresent) {
    FirstRunOfYear = 0;
    return;
  }
  FirstRunOfYear = -1;

  platform::RunIgnoringErrors([&] {
    std::string lastThisYear;
    if (ReadIniValue(lastDirs, "THISYEAR", lastThisYear) > 0) DefaultDirectories().txtLastYear.SetText(lastThisYear);
    WriteIniValue(thisDirs, "THISYEAR", services_.programFolder);
    WriteIniValue(thisDirs, "LASTYEAR", lastThisYear);
    const std::string files = "FILESOPENED" + YearText();
    for (int i = 1; i <= 5; ++i) WriteIniValue(files, "FILE" + std::to_string(i), "");

    frmPreparer& preparer = Preparer();
    struct Carry {
      const char* key;
      platform::ui::Control* box;
    };
    const Carry carries[] = {
        {"PREPARER", &preparer.txtSetup(0)},   {"COMPANY", &preparer.txtSetup(1)},
        {"ADDRESS1", &preparer.txtSetup(2)},   {"ADDRESS2", &preparer.txtSetup(3)},
        {"CITY_STATE_ZIP", &preparer.txtSetup(4)},
        {"CITY", &preparer.txtSetup(4)},       {"STATE", &preparer.txtSetup(7)},
        {"ZIPCODE", &preparer.mskPreparerZipCode},
        {"PHONE", &preparer.txtSetup(5)},      {"EMAIL", &preparer.txtSetup(6)},
        {"BILLING RATE", &preparer.mskHourlyRate},
        {"DO NOT ROTATE PRINT", nullptr},
    };
    for (const Carry& c : carries) {
      std::string value;
      if (ReadIniValue(lastPrefs, c.key, value) > 0 && c.box != nullptr) SetControlText(*c.box, value);
      WriteIniValue(thisPrefs, c.key, value);
    }
  });
}

void Program::ReadPreferencesIntoWindows() {
  const std::string prefs = "PELVAR" + YearText();
  const std::string dirs = "DEFAULTDIRECTORIES" + YearText();
  std::string value;
  if (ReadIniValue(prefs, "DO NOT ROTATE PRINT", value) > 0) {
    if (auto b = platform::ini::ParseIniBoolean(value)) MainWindow().mnuNoRotate.SetChecked(*b);
  }
  frmPreparer& preparer = Preparer();
  const std::pair<const char*, platform::ui::Control*> table[] = {
      {"PREPARER", &preparer.txtSetup(0)}, {"COMPANY", &preparer.txtSetup(1)},
      {"ADDRESS1", &preparer.txtSetup(2)}, {"ADDRESS2", &preparer.txtSetup(3)},
      {"CITY", &preparer.txtSetup(4)},     {"STATE", &preparer.txtSetup(7)},
      {"ZIPCODE", &preparer.mskPreparerZipCode}, {"PHONE", &preparer.txtSetup(5)},
      {"EMAIL", &preparer.txtSetup(6)},    {"BILLING RATE", &preparer.mskHourlyRate},
  };
  for (auto& [key, box] : table) {
    if (ReadIniValue(prefs, key, value) > 0) SetControlText(*box, value);
  }
  frmDefaultDirectories& folders = DefaultDirectories();
  if (ReadIniValue(dirs, "THISYEAR", value) > 0) folders.txtThisYear.SetText(value);
  if (ReadIniValue(dirs, "LASTYEAR", value) > 0) folders.txtLastYear.SetText(value);
}

void Program::SetTaxYearCaptions() {
  const char* windows[] = {"frmPage1", "frmSectionV", "frmSectionVI", "frmSupplemental", "frmSectionIX",
                           "frmPage2", "frmPage3",    "frmPage4",     "frm4A",           "frm4B4C"};
  for (const char* name : windows) {
    platform::RunIgnoringErrors([&] {
      PageWindow* window = PageWindowByName(name);
      if (window == nullptr) return;
      if (auto* label = dynamic_cast<Label*>(window->FindControl("lbl1996"))) label->SetCaption(YearText());
    });
  }
  platform::RunIgnoringErrors([&] {
    if (auto* label = dynamic_cast<Label*>(frmPage1().FindControl("Label2")))
      label->SetCaption("BUSINESS ENTITY ANNUAL REPORT (FORM 1)");
  });
}

void Program::FitWindow(const std::string& name) {
  platform::RunIgnoringErrors([&] {
    PageWindow* window = PageWindowByName(name);
    if (window == nullptr) return;
    mdiMain& main = MainWindow();
    window->Move(0, 0, main.ScaleWidth(), main.ScaleHeight());
  });
}

void Program::Main() {
  auto step = [](auto&& f) { platform::RunIgnoringErrors(f); };

  // 1. A second copy.
  if (services_.anotherCopyRunning && services_.anotherCopyRunning()) {
    int answer = ui_.MsgBox(
        "A copy of this program is already running and can be selected from the taskbar.  Choose YES to "
        "start an additional copy.",
        vbYesNo + vbDefaultButton1);
    if (answer == vbNo) {
      ui_.End();
      return;
    }
  }
  // 2. Run-wide settings.
  step([&] {
    ui_.SetTitle("Personal Property Tax - " + YearText());
    HelpFile = edition_->helpFileName;
    ReturnChanged = false;
    TrackingEnabled = true;
    FirstRunOfYear = -1;
    PriorYearImported = 0;
  });
  // 3. Splash.
  step([&] {
    Splash& splash = SplashWindow();
    splash.Label2.SetCaption(edition_->splashTitleWord + YearText());
    splash.Label1.SetCaption("");
    splash.Label3.SetCaption("");
    splash.Show(vbModeless);
    splash.Refresh();
    splash.ProgressBar1.SetValue(0);
  });
  // 4. The main window, disabled (its load fills the recent files).
  step([&] { MainWindow().SetEnabled(false); });
  // 5. First run of the tax year.
  step([&] { MigrateSettingsForNewYear("VARNO" + TwoDigitYear() + ".int"); });
  // 6.
  FirstResizePending = "Y";
  // 7. Load the page windows.
  RunLoadingRows();
  // 8. Preferences.
  step([&] { ReadPreferencesIntoWindows(); });
  // 9. Letters.
  step([&] {
    frmedit& editor = LetterEditor();
    editor.ChangeFrmedit("", "", "Preparer", "First Time");
    editor.ChangeFrmedit("", "", "Billing", "First Time");
    editor.Hide();
  });
  // 10.
  step([&] { SetTaxYearCaptions(); });
  // 11-13. Close the splash.
  step([&] {
    Splash& splash = SplashWindow();
    splash.Label1.SetCaption("");
    splash.Label3.SetCaption("Thanks for waiting.");
    splash.Label1.SetCaption("P.S., Thanks for choosing Brellin!");
    splash.ProgressBar1.SetValue(100);
  });
  step([&] { Pause(1); });
  step([&] { windows_->splash.Unload(); });
  // 14-15. The main window.
  step([&] { SizeAndCenterForm(MainWindow(), edition_->mainWidthPixels, edition_->mainHeightPixels); });
  step([&] {
    mdiMain& main = MainWindow();
    main.SetCaption(StartupCaption());
    main.Show();
    ShowFirstPage();
    main.SSTab1.SetTab(0);
    main.SetEnabled(true);
  });
  // 16. Start on the first entity type with none chosen.
  step([&] { FocusFirstEntityOption(); });
  // 17.
  FileIoMode = "Regular IO - no MakeNew";
  // 18. What's new, once a tax year.
  if (FirstRunOfYear == -1 && edition_->corporate) {
    step([&] { RolloverNotes().Show(vbModal); });
  }
}

void Program::RunLoadingRows() {
  Splash* splash = windows_->splash.IfLoaded();
  auto row = [&](const char* status, bool advance, const std::function<void()>& work) {
    platform::RunIgnoringErrors([&] {
      if (splash != nullptr) splash->Label1.SetCaption(status);
      if (work) work();
      if (advance && splash != nullptr) splash->Advance(6.25);
      if (splash != nullptr) splash->Label1.SetCaption("");
    });
  };
  auto fit = [&](std::initializer_list<const char*> list) {
    return [this, names = std::vector<const char*>(list)] {
      for (const char* n : names) FitWindow(n);
    };
  };
  row("Load in Progress", true, nullptr);
  row("Loading Supporting Schedules", true, [&] {
    TaxRateTable = TaxRates();
    TaxRateTable.Generate();
    fit({"frmPage5", "frmSectionV", "frmSectionVI", "frmSupplemental"})();
  });
  row("Loading Note 8", false, nullptr);
  row("Loading Note 10", true, nullptr);
  row("Loading Note 11", true, nullptr);
  row("Loading Other Personal Property Grid", true, [&] { frmOtherPersonalPropertyGrid(); });
  row("Loading General Notes", true, fit({"frmNoteGeneral"}));
  row("Loading Assessment Form", true, fit({"frmAssess"}));
  row("Loading Disposal Form", true, fit({"frmDispo"}));
  row("Loading Transportation Form", true, nullptr);
  row("Loading Line 14 Balance Sheet", true, fit({"Line14BalanceSheet"}));
  row("Loading Form 4A", true, fit({"frm4A"}));
  row("Loading Form 4B and 4C", true, fit({"frm4B4C"}));
  row("Loading Page 5", true, fit({"frmPage5"}));
  row("Loading Special Instructions", false, fit({"frmPage6"}));
  row("Loading Page 6", true, fit({"frmSpecialInstructions"}));
  row("Loading Page 4", true, fit({"frmPage4"}));
  row("Loading Page 3", true, fit({"frmPage3", "frmSectionV", "frmSectionVI", "frmSupplemental"}));
  row("Loading Page 2", true, fit({"frmPage2"}));
  row("Loading Page 1", true, [&] {
    ClearLocations(*this);
    FitWindow("frmPage1");
  });
}

void Program::ShowFirstPage() { frmPage1().Show(); }

void Program::FocusFirstEntityOption() {
  corporate::frmPage1& page = frmPage1();
  page.optDomesticLimitedLiab.SetBackColor(kHighlightColor);
  platform::RunIgnoringErrors([&] { page.optDomesticLimitedLiab.SetFocus(); });
  page.optDomesticLimitedLiab.SetValue(false);
}

// ---- Windows ----

mdiMain& Program::MainWindow() { return windows_->main.Get(); }
Splash& Program::SplashWindow() { return windows_->splash.Get(); }
bool Program::SplashLoaded() const { return windows_->splash.IsLoaded(); }
void Program::UnloadSplash() { windows_->splash.Unload(); }
frmPreparer& Program::Preparer() { return windows_->preparer.Get(); }
frmDefaultDirectories& Program::DefaultDirectories() { return windows_->defaultDirectories.Get(); }
frmDefaultDirectoriesBrowse& Program::DefaultDirectoriesBrowse() { return windows_->defaultDirectoriesBrowse.Get(); }
void Program::UnloadDefaultDirectoriesBrowse() { windows_->defaultDirectoriesBrowse.Unload(); }
frmedit& Program::LetterEditor() { return windows_->letterEditor.Get(); }
frmRolloverNotes& Program::RolloverNotes() { return windows_->rolloverNotes.Get(); }
corporate::frmPage1& Program::frmPage1() { return static_cast<corporate::frmPage1&>(Window("frmPage1")); }
corporate::frmPage3& Program::frmPage3() { return static_cast<corporate::frmPage3&>(Window("frmPage3")); }
corporate::frmPage4& Program::frmPage4() { return static_cast<corporate::frmPage4&>(Window("frmPage4")); }
corporate::frmOtherPersonalPropertyGrid& Program::frmOtherPersonalPropertyGrid() {
  return static_cast<corporate::frmOtherPersonalPropertyGrid&>(Window("frmOtherPersonalPropertyGrid"));
}

PageWindow& Program::Window(const std::string& name) {
  PageWindow* window = PageWindowByName(name);
  if (window == nullptr) throw platform::RuntimeError(platform::kErrObjectRequired);
  return *window;
}

PageWindow* Program::PageWindowByName(const std::string& name) {
  auto it = windows_->pages.find(name);
  return it == windows_->pages.end() ? nullptr : it->second.get();
}

bool Program::IsWindowLoaded(const std::string& name) const {
  auto it = windows_->pages.find(name);
  return it != windows_->pages.end() && it->second.loaded();
}

void SetControlText(platform::ui::Control& control, const std::string& text) {
  SetControlValue(control, platform::Value(text));
}

// ---- The return: clearing, opening, saving ----

bool Program::MakeNew() { return ClearReturn(*this, true); }
const ReturnFileFormat& Program::ReturnFormat() const { return CorporateReturnFile(); }
bool Program::OpenReturnFile(const std::string& path) { return varno::OpenReturnFile(*this, ReturnFormat(), path); }
bool Program::SaveReturn(const std::string& path) { return varno::SaveReturn(*this, ReturnFormat(), path); }
bool Program::SaveReturnAs(std::string& path) { return varno::SaveReturnAs(*this, ReturnFormat(), path); }
std::string Program::DefaultDirectory(const std::string& action, const std::string& kind, const std::string& path) {
  return varno::DefaultDirectory(*this, action, kind, path);
}

// ---- Neighbouring services ----

void Program::ComputeAssessment() {}
void Program::ShowPrintDialog() {}
void Program::ShowCalculator() {}


}  // namespace varno
