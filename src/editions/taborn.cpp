/*
 * Puts together the corporate edition of the program: tables of window names and makers are
 * registered in the constructor, and the shared Program's virtual calls are answered with Form 1's
 * procedures, return file and print job. A tab click computes the assessment if that tab needs it,
 * lets Program show the window, then copies page 1's department ID and sets the focus. Start-up
 * generates the tax rates first and then fits the windows row by row, each row free to fail alone.
 * TabornNameTables gathers the checks that the names used here belong to real controls.
 */
#include "editions/taborn.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "assessment/Calculator.h"
#include "assessment/compute_assessment.h"
#include "assessment/frmAssess.h"
#include "assessment/frmGrandTotalAssessment.h"
#include "assessment/frmModTaxRates.h"
#include "assessment/frmReadAssumptions.h"
#include "batch/batch_import.h"
#include "batch/frmReturnsCompleted.h"
#include "batch/frmStatusOfReturns.h"
#include "batch/returns_browser.h"
#include "corporate/clear_return.h"
#include "corporate/file/corporate_return_file.h"
#include "corporate/file/field_order.h"
#include "corporate/locations_menu.h"
#include "corporate/show_location.h"
#include "corporate/windows/frm4A.h"
#include "corporate/windows/frm4B4C.h"
#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage2.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "corporate/windows/frmPage5.h"
#include "corporate/windows/frmPage6.h"
#include "corporate/windows/frmSectionIX.h"
#include "corporate/windows/frmSectionV.h"
#include "corporate/windows/frmSectionVI.h"
#include "corporate/windows/frmSpecialInstructions.h"
#include "corporate/windows/frmSupplemental.h"
#include "corporate/windows/note_window.h"
#include "corporate/windows/return_notes.h"
#include "editions/edition_name_tables.h"
#include "letters/frmFont.h"
#include "letters/frmMargins.h"
#include "letters/frmedit.h"
#include "letters/plain_letter_windows.h"
#include "platform/basic/runtime.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "printing/form1/form1_print_job.h"
#include "printing/print_dialog.h"
#include "printing/print_status.h"
#include "returnfile/return_file.h"
#include "shell/edition.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/name_tables.h"
#include "shell/splash.h"
#include "shell/tax_year.h"
#include "superseded/conversion_windows.h"
#include "superseded/hidden_print_items.h"
#include "superseded/print_preview.h"
#include "superseded/superseded_windows.h"

namespace varno {

using namespace platform::ui;

namespace {

// A tab's number is its zero-based place here, and the constants below and
// kTabsCopyingDepartmentId depend on it. Captions, numbers and window names run apart: tab 4 is
// captioned "Page 5" and opens frmPage3, and tab 6 is "Page  7 (SD-1)" and opens frmPage5.
constexpr TabPage kTabs[] = {
    {" Page 1", "frmPage1"},
    {"Page 2", "frmPage2"},
    {"Page 3", "frmSectionV"},
    {"Page 4", "frmSectionVI"},
    {"Page 5", "frmPage3"},
    {"Page 6", "frmPage4"},
    {"Page  7 (SD-1)", "frmPage5"},
    {"Page 8", "frmSectionIX"},
    {"Assessments", "frmAssess"},
    {"Extensions/Diversity", "frmSpecialInstructions"},
    {"Status and Notes", "frmNoteGeneral"},
    {"Sup Emp Quest", "frmSupplemental"},
};
// The tabs whose window shows page 1's department ID.
constexpr int kTabsCopyingDepartmentId[] = {1, 2, 3, 4, 6, 7};
// These four are rows of kTabs counted from zero, and they must move with it when a tab is added
// or reordered.
constexpr int kAssessmentTab = 8;
// Row 4 is frmPage3, the window ShowTab casts its focus on.
constexpr int kLocationPage1Tab = 4;
// Row 6 is frmPage5, the window in which ShowTab looks for the grid grdSD1.
constexpr int kSd1Tab = 6;
// Row 7 is also among the tabs that copy the department ID, but ShowTab treats an empty ID
// differently for it.
constexpr int kSectionIXTab = 7;

// clang-format off
constexpr const char* kTabWindows[] = {"frmPage1",     "frmPage2",         "frmPage3",      "frmPage4",
                                       "frmPage5",     "frmPage6",         "frmSpecialInstructions",
                                       "frm4A",        "frm4B4C",          "frmAssess",     "frmNoteGeneral",
                                       "frmSectionV",  "frmSectionVI",     "frmSectionIX",  "frmSupplemental"};
// clang-format on

// clang-format off
constexpr const char* kFittedWindows[] = {
    "frmNoteBGPropertyDescription", "frmNoteToolsMachineryEquipment", "frmOtherPersonalPropertyGrid",
    "Line14BalanceSheet",           "frmNotePage5VIIIB",              "frmNotePage5VIIIC",
    "frmNoteQuestion8",             "frmNoteQuestion9",               "frmNoteQuestion10",
    "frmPage5",                     "frmNoteGeneral",                 "frmAssess",
    "frm4A",                        "frm4B4C",                        "frmSpecialInstructions",
    "frmPage6",                     "frmPage4",                       "frmPage3",
    "frmSectionV",                  "frmSectionVI",                   "frmSectionIX",
    "frmSupplemental",              "frmPage2",                       "frmPage1"};
// clang-format on

// The Form 1 windows whose year label shows the tax year.
constexpr const char* kYearLabelWindows[] = {"frmPage1",     "frmSectionV", "frmSectionVI", "frmSupplemental",
                                             "frmSectionIX", "frmPage2",    "frmPage3",     "frmPage4",
                                             "frm4A",        "frm4B4C"};

// Tab 5, frmPage4, is not in the list, so its click copies no ID; nor do the tabs from 8 on.
bool CopiesDepartmentId(int tab) {
  for (int t : kTabsCopyingDepartmentId) {
    if (t == tab) return true;
  }
  return false;
}

// Whatever follows the failing statement inside the same step is skipped, so work that must happen
// regardless belongs in a step of its own.
void IgnoringErrors(const std::function<void()>& step) { platform::RunIgnoringErrors(step); }

// A window's maker as a plain function, so that the windows below are tables and one factory
// type serves them all; the window goes straight into a pointer to its form, so that no owning
// pointer type is built for each window.
template <class Window>
std::unique_ptr<Form> Make(Program& program) {
  // The window is owned through a pointer to its base, so Window must derive from Form and is
  // deleted through Form's destructor.
  return std::unique_ptr<Form>(new Window(program));
}

// A row pairs the name a window is looked up by with the function that makes it. The plain
// function pointer lets the tables be constant expressions, which a std::function would not.
struct WindowMaker {
  const char* name;
  std::unique_ptr<Form> (*make)(Program&);
};

// The Form 1 windows, registered before the note windows.
constexpr WindowMaker kReturnWindows[] = {
    {"frmPage1", Make<corporate::frmPage1>},
    {"frmPage2", Make<corporate::frmPage2>},
    {"frmPage3", Make<corporate::frmPage3>},
    {"frmPage4", Make<corporate::frmPage4>},
    {"frmPage5", Make<corporate::frmPage5>},
    {"frmPage6", Make<corporate::frmPage6>},
    {"frmOtherPersonalPropertyGrid", Make<corporate::frmOtherPersonalPropertyGrid>},
    {"frmSectionV", Make<corporate::frmSectionV>},
    {"frmSectionVI", Make<corporate::frmSectionVI>},
    {"frmSectionIX", Make<corporate::frmSectionIX>},
    {"frmSupplemental", Make<corporate::frmSupplemental>},
    {"frm4A", Make<corporate::frm4A>},
    {"frm4B4C", Make<corporate::frm4B4C>},
    {"frmSpecialInstructions", Make<corporate::frmSpecialInstructions>},
    {"frmNoteGeneral", Make<corporate::frmNoteGeneral>},
    {"frmNotePage5VIIIB", Make<corporate::frmNotePage5VIIIB>},
    {"frmNotePage5VIIIC", Make<corporate::frmNotePage5VIIIC>},
    {"frmDispo", Make<corporate::frmDispo>},
    {"Line14BalanceSheet", Make<corporate::Line14BalanceSheet>},
};
// The assessment, letter, print and batch windows, registered after the note windows.
constexpr WindowMaker kSharedWindows[] = {
    {"frmAssess", Make<frmAssess>},
    {"frmReadAssumptions", Make<frmReadAssumptions>},
    {"frmModTaxRates", Make<frmModTaxRates>},
    {"frmGrandTotalAssessment", Make<frmGrandTotalAssessment>},
    {"Calculator", Make<Calculator>},
    {"frmedit", Make<frmedit>},
    {"frmMargins", Make<frmMargins>},
    {"frmFont", Make<frmFont>},
    {"frmPreparerLetter", Make<frmPreparerLetter>},
    {"frmBillingLetter", Make<frmBillingLetter>},
    {"frmVARNO", Make<printing::frmVARNO>},
    {"frmPrintMsg", Make<printing::frmPrintMsg>},
    {"WinSeek", Make<batch::WinSeek>},
    {"frmBatchConvert", Make<batch::frmBatchConvert>},
    {"frmReturnsCompleted", Make<batch::frmReturnsCompleted>},
    {"frmStatusOfReturns", Make<batch::frmStatusOfReturns>},
    {"frmSelectConversion", Make<superseded::frmSelectConversion>},
    {"frm97Changes", Make<superseded::frm97Changes>},
};

}  // namespace

// The registration needs the base's window registry, so it waits for the constructor body. It
// stores factories that refer back to this object.
Taborn::Taborn(ProgramServices services) : Program(Edition::Corporate(), std::move(services)) { RegisterWindows(); }

// Closing the windows here lets them go while the object is still a Taborn. In the base
// destructor, a window that calls back into the program would no longer reach the overrides of
// this class.
Taborn::~Taborn() { CloseWindows(); }

void Taborn::RegisterWindows() {
  // The maker is copied into the factory, which therefore keeps no reference to the table row
  // passed in. One lambda type thus serves both tables.
  auto add = [this](const WindowMaker& window) {
    Windows().RegisterWindow<Form>(window.name, [this, make = window.make] { return make(*this); });
  };
  for (const WindowMaker& window : kReturnWindows) add(window);
  // A single class stands behind all the note windows and is told by its name which one to be. The
  // name is captured by value, because the factory outlives the loop variable.
  for (const std::string& name : corporate::NoteWindow::WindowNames()) {
    Windows().RegisterWindow<corporate::NoteWindow>(name, [this, name] {
      return std::make_unique<corporate::NoteWindow>(*this, name);
    });
  }
  // These follow the note windows, so the order of registration is return windows, note windows,
  // shared windows, then the preview and the superseded ones.
  for (const WindowMaker& window : kSharedWindows) add(window);
  superseded::RegisterPrintPreview(*this, superseded::Form1PreviewItems());
  superseded::RegisterCorporateSupersededWindows(*this, ReturnFormat());
}

// ---- The return ----

const ReturnFileFormat& Taborn::ReturnFormat() const { return CorporateReturnFile(); }
// The varno:: prefix here and below picks the free function; the bare name would find this member,
// which hides it.
bool Taborn::ClearReturn(bool askToSave) { return varno::ClearReturn(*this, askToSave); }
// This clears the page totals together with the locations, and start-up runs it too, just before
// page 1 is fitted.
void Taborn::ClearLocations() { ClearLocationsAndPageTotals(*this); }
void Taborn::ShowLocation(int index) { varno::ShowLocation(*this, index); }
bool Taborn::OpenReturnFile(const std::string& path) { return varno::OpenReturnFile(*this, ReturnFormat(), path); }
bool Taborn::SaveReturn(const std::string& path) { return varno::SaveReturn(*this, ReturnFormat(), path); }
// The path can be changed by the save, so that the caller learns where the return went. All three
// file calls use ReturnFormat(), which keeps reading and writing in step.
bool Taborn::SaveReturnAs(std::string& path) { return varno::SaveReturnAs(*this, ReturnFormat(), path); }

// ---- The main window ----

std::span<const TabPage> Taborn::Tabs() const { return kTabs; }
std::span<const char* const> Taborn::TabWindows() const { return kTabWindows; }
std::span<const char* const> Taborn::FittedWindows() const { return kFittedWindows; }

// The assessment is computed before its tab shows; the pages after page 1 show its department ID,
// the SD-1 page copies it into its grid, and location page 1 starts on its address.
PageWindow* Taborn::ShowTab(int tab) {
  // An error in the computation is swallowed, so the tab opens even when the figures could not be
  // worked out.
  if (tab == kAssessmentTab) IgnoringErrors([&] { ComputeAssessment(); });
  PageWindow* window = Program::ShowTab(tab);
  if (window == nullptr) return nullptr;
  // Read once, after the window shows, and used for both the label and the grid below.
  const std::string id = corporate::frmPage1::Of(*this).txtDepartmentIDNumber.Text();
  // An empty ID blanks the label on the other copying tabs, but on Section IX it leaves the label
  // as it was. With "123" on page 1 all of them show "123"; with the box emptied, tab 1 goes blank
  // and tab 7 keeps its old text.
  if (CopiesDepartmentId(tab) && (tab != kSectionIXTab || !id.empty())) {
    if (auto* label = window->FindChild<Label>("lblDepartmentIDNumberPage2")) label->SetCaption(id);
  }
  if (tab == kLocationPage1Tab) {
    // The focus moves only while Frame8 is visible. The step is guarded because a control that
    // cannot take the focus may raise an error, and the tab is already on screen by then.
    IgnoringErrors([&] {
      corporate::frmPage3& page = corporate::frmPage3::Of(*this);
      if (page.Frame8.Visible()) page.txtPhysicalPropertyAddress1.SetFocus();
    });
  }
  if (tab == kSd1Tab) {
    IgnoringErrors([&] {
      auto* grid = window->FindChild<Grid>("grdSD1");
      if (grid == nullptr) return;
      // The current cell goes to row 1, column 1 on each visit, whether or not there is an ID. The
      // text is written only when there is one, so an empty ID on page 1 does not wipe what the
      // cell holds.
      grid->SetRow(1);
      grid->SetCol(1);
      if (!id.empty()) grid->SetText(1, 1, id);
    });
  }
  return window;
}

void Taborn::ComputeAssessment() { varno::ComputeAssessment(*this); }

void Taborn::ShowCalculator() { ShowCalculatorWindow(*this); }

// Modeless, so this returns at once and the dialog stays open beside the main window.
void Taborn::ShowPrintDialog() { printing::frmVARNO::Of(*this).Show(platform::ui::vbModeless); }

bool Taborn::HasWhatsNew() const { return true; }

// The live job with the items behind the print dialog's hidden boxes.
const printing::EditionPrinting& Taborn::Printing() const { return superseded::Form1PrintingWithHiddenItems(); }

// ---- The name tables ----

namespace {

// The year label of each window that shows the tax year.
std::vector<ControlName> YearLabelNames() {
  // Each window is expected to have lbl1996, the one label name SetTaxYearCaptions looks for in
  // it.
  std::vector<ControlName> names;
  for (const char* window : kYearLabelWindows) names.push_back({window, "lbl1996"});
  return names;
}

// The department ID label of each tab's window that shows page 1's department ID.
std::vector<ControlName> DepartmentLabelNames() {
  // The names are built the way ShowTab reaches the labels, from the tab number through kTabs: tab
  // 2 gives frmSectionV with lblDepartmentIDNumberPage2. A tab moved without its number would show
  // up in this check.
  std::vector<ControlName> names;
  for (int tab : kTabsCopyingDepartmentId) names.push_back({kTabs[tab].window, "lblDepartmentIDNumberPage2"});
  return names;
}

// The saved controls of location page 1 that no control answers to, and those whose location
// property is no property of a location: either would be passed over when the page stores a value.
std::vector<std::string> UnknownLocationPropertyNames(Program& program) {
  // Each saved control is checked twice: that the window has it, and that the property derived
  // from its name exists on a location.
  std::vector<ControlName> controls;
  std::vector<std::string> unknown;
  for (const std::string& name : corporate::frmPage3::SavedControlNames()) {
    controls.push_back({"frmPage3", name});
    const std::string property = corporate::frmPage3::LocationProperty(name);
    if (!clsLocation::PropertyNamed(property)) unknown.push_back("location property " + property);
  }
  std::vector<std::string> missing = UnknownNames(program, controls);
  // Missing controls are put ahead of the unknown properties, so the report lists the windows'
  // faults first.
  unknown.insert(unknown.begin(), missing.begin(), missing.end());
  return unknown;
}

}  // namespace

std::vector<NameTable> TabornNameTables() {
  // The shared tables must be in the list before the next call, which marks an exception in one of
  // them.
  std::vector<NameTable> tables = EditionNameTables();
  // The older SD-1 page's row of the hidden print items: no window of this edition carries its Tag.
  MarkAbsentOnPurpose(tables, "print current page Tags", {"pageSD1"});
  // The entries are functions that take the program, so the names are looked up only when the
  // check is run.
  tables.push_back({"clearing rows", [](Program& p) { return ClearingMissingControls(p); }});
  tables.push_back({"return file field order", [](Program& p) { return MissingControls(p); }});
  tables.push_back({"year labels", [](Program& p) { return UnknownNames(p, YearLabelNames()); }});
  tables.push_back({"department ID labels", [](Program& p) { return UnknownNames(p, DepartmentLabelNames()); }});
  tables.push_back({"location page 1 properties", [](Program& p) { return UnknownLocationPropertyNames(p); }});
  return tables;
}

void Taborn::ConnectEditionMenus(mdiMain& main) {
  // The handlers hold this program by pointer, so it must live at least as long as the menu can be
  // clicked.
  main.mnuPrint.Click.connect([this] { ShowPrintDialog(); });
  main.mnuAddLocation.Click.connect([this] { mnuAddLocation_Click(*this); });
  // The location menus are control arrays: one connection covers all items, and the index passed
  // on says which was clicked.
  main.mnudisplayadditionallocations.Connect(&Control::Click,
                                             [this](int index) { mnuDisplayLocation_Click(*this, index); });
  main.mnudeleteadditionallocations.Connect(&Control::Click,
                                            [this](int index) { mnuDeleteLocation_Click(*this, index); });
  main.mnurenameadditionallocations.Connect(&Control::Click,
                                            [this](int index) { mnuRenameLocation_Click(*this, index); });
  main.mnuSummaryAssessment.Click.connect([this] { mnuSummaryAssessment_Click(*this); });
  // The preparer and billing items open the same editor; the third text selects the letter and
  // "Show" the action. Start-up calls it with "First Time" instead.
  main.mnuPreparerLetter.Click.connect([this] { frmedit::Of(*this).ChangeFrmedit("", "", "Preparer", "Show"); });
  main.mnuBillingLetter.Click.connect([this] { frmedit::Of(*this).ChangeFrmedit("", "", "Billing", "Show"); });
  main.mnuStatusOfReturns.Click.connect([this] { batch::ShowStatusOfReturnsPicker(*this); });
  main.mnuBatchPrint.Click.connect([this] { batch::ShowBatchPrintBrowser(*this); });
  main.mnuImportMultiple.Click.connect([this] { batch::ShowBatchImportBrowser(*this); });
  main.mnuConZelt.Click.connect([this] { superseded::mnuConZelt_Click(*this); });
  main.mnuPrintPrev.Click.connect([this] { superseded::ShowPrintPreview(*this); });
}

// ---- Start-up ----

// The page windows load behind the splash, one status row each; the rate table comes first, since
// the location pages fill their county lists from it.
void Taborn::RunLoadingRows() {
  // With no splash loaded the pointer is null, and the rows do their work without showing it.
  Splash* splash = SplashLoaded() ? &SplashWindow() : nullptr;
  // The work runs between the status text and the advance. If it fails, that row neither moves the
  // bar nor clears its text, and the next row carries on. A null work is allowed and makes a row
  // that only shows its status.
  auto row = [&](const char* status, bool advance, const std::function<void()>& work) {
    IgnoringErrors([&] {
      if (splash != nullptr) splash->ShowStatus(status);
      if (work) work();
      if (advance && splash != nullptr) splash->Advance(6.25);
      if (splash != nullptr) splash->Label1.SetCaption("");
    });
  };
  // The names are copied into a vector held by the returned function, since the array behind an
  // initializer list does not last beyond the call. The windows are fitted when that function
  // runs, not when fit is called.
  auto fit = [this](std::initializer_list<const char*> list) {
    return [this, names = std::vector<const char*>(list)] {
      for (const char* n : names) FitWindow(n);
    };
  };
  row("Load in Progress", true, nullptr);
  row("Loading Supporting Schedules", true, [&] {
    // A new table replaces any earlier one before it is filled, so no old rates remain in it.
    TaxRateTable = TaxRates();
    TaxRateTable.Generate();
    // The second pair of parentheses runs the fitting at once, after Generate. These four windows
    // are fitted again in later rows, so FitWindow has to bear being repeated for the same name.
    fit({"frmPage5", "frmSectionV", "frmSectionVI", "frmSupplemental"})();
  });
  row("Loading Note 8", false, nullptr);
  row("Loading Note 10", true, nullptr);
  row("Loading Note 11", true, nullptr);
  // This row fetches the window through Of and drops the result; it does not call FitWindow.
  row("Loading Other Personal Property Grid", true, [&] { corporate::frmOtherPersonalPropertyGrid::Of(*this); });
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
  // Clearing comes first, so page 1 is fitted with the locations already emptied. An error in the
  // clearing skips the fitting in this row.
  row("Loading Page 1", true, [&] {
    ClearLocations();
    FitWindow("frmPage1");
  });
}

// The editor is used twice, once for each letter, and hidden only after both so that start-up ends
// with it out of view.
void Taborn::LoadLetterTemplates() {
  frmedit& editor = frmedit::Of(*this);
  editor.ChangeFrmedit("", "", "Preparer", "First Time");
  editor.ChangeFrmedit("", "", "Billing", "First Time");
  editor.Hide();
}

// Each window is a separate step: one that is missing or fails keeps its caption and the rest
// still get the year.
void Taborn::SetTaxYearCaptions() {
  for (const char* name : kYearLabelWindows) {
    IgnoringErrors([&] {
      PageWindow* window = Windows().PageWindowByName(name);
      if (window == nullptr) return;
      if (auto* label = window->FindChild<Label>("lbl1996")) label->SetCaption(YearText());
    });
  }
  // The form's title is set in its own step, so it does not depend on how the year labels fared. A
  // page 1 without Label2 is left unchanged.
  IgnoringErrors([&] {
    if (auto* label = corporate::frmPage1::Of(*this).FindChild<Label>("Label2"))
      label->SetCaption("BUSINESS ENTITY ANNUAL REPORT (FORM 1)");
  });
}

void Taborn::ShowFirstPage() { corporate::frmPage1::Of(*this).Show(); }

void Taborn::FocusFirstEntityOption() {
  // The highlight marks the option without choosing it. Focusing an option button can select it,
  // so the value is set to false afterwards; in the other order an entity type could be left
  // chosen. A failure to focus is ignored and the value is still cleared.
  corporate::frmPage1& page = corporate::frmPage1::Of(*this);
  page.optDomesticLimitedLiab.SetBackColor(kHighlightColor);
  IgnoringErrors([&] { page.optDomesticLimitedLiab.SetFocus(); });
  page.optDomesticLimitedLiab.SetValue(false);
}

}  // namespace varno
