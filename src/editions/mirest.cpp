/*
 * Puts together the individual edition of the program: it registers window factories under text
 * names and answers the shared Program's virtual calls with Form 2's procedures, return file and
 * print job. Tabs, start-up rows, year captions and copied labels all reach their windows by those
 * names, so a renamed window must be renamed in the tables as well. The constructor registers the
 * windows and the destructor closes them. At start-up the tax rates are generated before the pages
 * are fitted; later a tab click shows a window and refreshes what it repeats from page 1.
 * MirestNameTables gathers the checks of these names.
 */
#include "editions/mirest.h"

#include <cstdint>
#include <functional>
#include <memory>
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
#include "corporate/windows/frm4A.h"
#include "corporate/windows/frm4B4C.h"
#include "corporate/windows/frmSpecialInstructions.h"
#include "corporate/windows/frmSupplemental.h"
#include "corporate/windows/return_notes.h"
#include "editions/edition_name_tables.h"
#include "individual/assessment_inputs.h"
#include "individual/file/field_order.h"
#include "individual/file/individual_return_file.h"
#include "individual/location_data_window.h"
#include "individual/locations.h"
#include "individual/new_return.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/register_windows.h"
#include "individual/windows/supplemental_hidden_field.h"
#include "letters/frmFont.h"
#include "letters/frmMargins.h"
#include "letters/frmedit.h"
#include "letters/plain_letter_windows.h"
#include "platform/basic/runtime.h"
#include "platform/ui/controls.h"
#include "printing/print_dialog.h"
#include "printing/print_status.h"
#include "returnfile/return_file.h"
#include "shell/edition.h"
#include "shell/main_window.h"
#include "shell/name_tables.h"
#include "shell/page_window.h"
#include "shell/splash.h"
#include "shell/tax_year.h"
#include "superseded/conversion_windows.h"
#include "superseded/hidden_print_items.h"
#include "superseded/individual_locations_menu.h"
#include "superseded/print_preview.h"
#include "superseded/superseded_windows.h"

namespace varno {

using namespace platform::ui;

namespace {

// A tab's number is its zero-based place in this table. kAssessmentTab and the tab column of
// kCopiedLabels rely on that, so a row inserted or moved here means changing those numbers too.
// The captions need not match the window names: tab 6, "Page 4", opens frmSD1, not frmPage4.
constexpr TabPage kTabs[] = {
    {"Page 1", "frmPage1"},      {"Page 2", "frmPage2"},
    {"Page 3", "frmPage3"},      {"Extensions", "frmSpecialInstructions"},
    {"Assessment", "frmAssess"}, {"Status and  Notes", "frmNoteGeneral"},
    {"Page 4", "frmSD1"},        {"Sup Emp Quest", "frmSupplemental"},
};
// Row 4 of kTabs, counted from zero, which is frmAssess. ShowTab compares the clicked tab with it
// to decide whether to compute first.
constexpr int kAssessmentTab = 4;

// A tab click hides all of these, the note windows included, before it shows the tab's window.
// clang-format off
constexpr const char* kTabWindows[] = {
    "frmPage1",          "frmPage2",          "frmPage3",         "frmPage4",
    "frmPage5",          "frmSpecialInstructions", "frm4A",       "frm4B4C",
    "frmAssess",         "frmNoteGeneral",    "frmSD1",           "frmNotePage5I",
    "frmNotePage5J",     "frmNotePage5K",     "frmNoteBGPropertyDescription",
    "frmNotePage5VIIIB", "frmNotePage5VIIIC", "frmNoteToolsMachineryEquipment",
    "frmSupplemental"};
// clang-format on

// clang-format off
constexpr const char* kFittedWindows[] = {
    "frmNoteBGPropertyDescription", "frmNoteToolsMachineryEquipment", "Line14BalanceSheet", "frmSupplemental",
    "frmNotePage5VIIIB",            "frmNotePage5VIIIC",              "frmNotePage5I",      "frmNotePage5J",
    "frmNotePage5K",                "frmSD1",                         "frmNoteGeneral",     "frmAssess",
    "frm4A",                        "frm4B4C",                        "frmSpecialInstructions",
    "frmPage5",                     "frmPage4",                       "frmPage3",           "frmPage2",
    "frmPage1"};
// clang-format on

// The windows whose year label shows the tax year (the label is lbl1996 or lblYear).
constexpr const char* kYearLabelWindows[] = {"frmPage1", "frmPage2", "frmPage3", "frmPage4",
                                             "frmPage5", "frm4A",    "frm4B4C"};
// SetTaxYearCaptions fills whichever of these a window has, and UnknownYearLabels accepts a window
// that has at least one. The texts are control names and stay the same whatever the tax year is.
constexpr const char* kYearLabels[] = {"lbl1996", "lblYear"};

// What a tab click copies from page 1 into the window it shows.
enum class Page1Value { kDepartmentId, kBusinessName };
// One label to fill: tab is an index into kTabs, label a control name looked up in that tab's
// window, value the page 1 text it takes. A tab may have several rows, as tab 2 does, and a tab
// without rows gets nothing copied.
struct CopiedLabel {
  int tab;
  const char* label;
  Page1Value value;
};
constexpr CopiedLabel kCopiedLabels[] = {
    {1, "lblDepartmentIDNumberPage2", Page1Value::kDepartmentId},
    {2, "lblNameOfBusinessPage3", Page1Value::kBusinessName},
    {2, "lblDepartmentIDNumberPage3", Page1Value::kDepartmentId},
    // Page 3 names its department label as page 2 does.
    {2, "lblDepartmentIDNumberPage2", Page1Value::kDepartmentId},
    {6, "lblDepartmentIDNumberPage2", Page1Value::kDepartmentId},
};

// Callers wrap the smallest piece of work that may fail without harm to the rest. An error ends
// that step at the point where it arose, so whatever comes later inside the same step is not done.
void IgnoringErrors(const std::function<void()>& step) { platform::RunIgnoringErrors(step); }

// The window goes straight into a pointer to its form, so that no factory and owning pointer types
// are built for each window.
template <class T>
void Register(Program& program, const char* name) {
  // The factory holds the program by reference, so it must not be called after the program is
  // gone. T needs a constructor that takes just the program and must derive from Form, through
  // whose pointer the window is later deleted.
  program.Windows().RegisterWindow<platform::ui::Form>(name, [&program] {
    return std::unique_ptr<platform::ui::Form>(new T(program));
  });
}

}  // namespace

// Registration runs in the body, after the base class is built, because it needs the base's window
// registry. The factories keep a reference to this object.
Mirest::Mirest(ProgramServices services) : Program(Edition::Individual(), std::move(services)) { RegisterWindows(); }

// The windows are closed here and not left to the base destructor: they were made with a reference
// to this program, and once this body ends the object is no longer a Mirest, so virtual calls from
// a closing window would miss the overrides.
Mirest::~Mirest() { CloseWindows(); }

void Mirest::RegisterWindows() {
  individual::RegisterIndividualWindows(*this);
  RegisterSharedWindows();
  // The assessment window and the assumptions window below take a second argument, the individual
  // profile, so they cannot go through Register, which passes the program alone. Both must get the
  // same profile to work from the same inputs.
  Windows().RegisterWindow<frmAssess>("frmAssess", [this] {
    return std::make_unique<frmAssess>(*this, individual::IndividualAssessmentProfile());
  });
  Windows().RegisterWindow<frmReadAssumptions>("frmReadAssumptions", [this] {
    return std::make_unique<frmReadAssumptions>(*this, individual::IndividualAssessmentProfile());
  });
  Register<individual::ZZZ>(*this, "ZZZ");
  Register<superseded::frmSelectConversion>(*this, "frmSelectConversion");
  Register<superseded::frm97Changes>(*this, "frm97Changes");
  superseded::RegisterPrintPreview(*this, superseded::Form2PreviewItems());
  // The superseded windows get the same return file format that opening and saving use below.
  superseded::RegisterIndividualSupersededWindows(*this, individual::IndividualReturnFile());
}

// The windows both Forms share, with the letters, the assessment's dialogs and the batch windows.
void Mirest::RegisterSharedWindows() {
  Register<corporate::frmSpecialInstructions>(*this, "frmSpecialInstructions");
  // The corporate window is wrapped for this edition but registered under its usual name, so the
  // "Sup Emp Quest" tab and the start-up row find the wrapped one without knowing of it.
  Register<individual::WithHiddenFirstField<corporate::frmSupplemental>>(*this, "frmSupplemental");
  Register<corporate::frm4A>(*this, "frm4A");
  Register<corporate::frm4B4C>(*this, "frm4B4C");
  Register<corporate::frmNoteGeneral>(*this, "frmNoteGeneral");
  Register<corporate::frmNotePage5VIIIB>(*this, "frmNotePage5VIIIB");
  Register<corporate::frmNotePage5VIIIC>(*this, "frmNotePage5VIIIC");
  Register<corporate::frmDispo>(*this, "frmDispo");
  Register<corporate::Line14BalanceSheet>(*this, "Line14BalanceSheet");
  Register<frmModTaxRates>(*this, "frmModTaxRates");
  Register<frmGrandTotalAssessment>(*this, "frmGrandTotalAssessment");
  Register<Calculator>(*this, "Calculator");
  Register<frmedit>(*this, "frmedit");
  Register<frmMargins>(*this, "frmMargins");
  Register<frmFont>(*this, "frmFont");
  Register<frmPreparerLetter>(*this, "frmPreparerLetter");
  Register<frmBillingLetter>(*this, "frmBillingLetter");
  Register<printing::frmVARNO>(*this, "frmVARNO");
  Register<printing::frmPrintMsg>(*this, "frmPrintMsg");
  Register<batch::WinSeek>(*this, "WinSeek");
  Register<batch::frmBatchConvert>(*this, "frmBatchConvert");
  Register<batch::frmReturnsCompleted>(*this, "frmReturnsCompleted");
  Register<batch::frmStatusOfReturns>(*this, "frmStatusOfReturns");
}

// ---- The return ----

bool Mirest::ClearReturn(bool askToSave) { return individual::ClearReturn(*this, askToSave); }
// The individual namespace must be named here and in the line below: the bare name would find this
// member first. RunLoadingRows also calls this, before it fits page 1.
void Mirest::ClearLocations() { individual::ClearLocations(*this); }
void Mirest::ShowLocation(int index) { individual::ShowLocation(*this, index); }

// The varno:: prefix is needed: inside the class the bare name finds this member, which hides the
// free function. Opening and both ways of saving pass the same IndividualReturnFile(), so that a
// return is read in the format it was written in.
bool Mirest::OpenReturnFile(const std::string& path) {
  return varno::OpenReturnFile(*this, individual::IndividualReturnFile(), path);
}
bool Mirest::SaveReturn(const std::string& path) {
  return varno::SaveReturn(*this, individual::IndividualReturnFile(), path);
}
// The path is a reference that can be written to, so the save can hand a different path back to
// the caller.
bool Mirest::SaveReturnAs(std::string& path) {
  return varno::SaveReturnAs(*this, individual::IndividualReturnFile(), path);
}

// ---- The main window ----

std::span<const TabPage> Mirest::Tabs() const { return kTabs; }
// The returned spans point at tables with static storage, so callers may keep them for as long as
// the program runs.
std::span<const char* const> Mirest::TabWindows() const { return kTabWindows; }
std::span<const char* const> Mirest::FittedWindows() const { return kFittedWindows; }

// The assessment is computed before its tab shows; pages 2, 3 and 4 show page 1's department ID
// (page 3 also its business name).
PageWindow* Mirest::ShowTab(int tab) {
  // A failed computation is ignored so that the tab still opens.
  if (tab == kAssessmentTab) IgnoringErrors([&] { ComputeAssessment(); });
  PageWindow* window = Program::ShowTab(tab);
  // With no window there is nothing to copy into, and the caller gets the null back.
  if (window == nullptr) return nullptr;
  // All rows are tried, with no stop at the first match. A click on tab 2 runs through three of
  // them: the business name and the department ID under two label names. A label the window lacks
  // is passed over.
  for (const CopiedLabel& copied : kCopiedLabels) {
    if (copied.tab != tab) continue;
    // Each label is a step of its own, so an error in one does not keep the next from being
    // filled.
    IgnoringErrors([&] {
      auto* label = window->FindChild<Label>(copied.label);
      if (label == nullptr) return;
      // Page 1 is read at the moment of the click. The labels are therefore as fresh as the last
      // visit to the tab, and an empty box on page 1 empties them.
      const individual::frmPage1& page1 = individual::frmPage1::Of(*this);
      label->SetCaption(copied.value == Page1Value::kDepartmentId ? page1.txtDepartmentIDNumber.Text()
                                                                  : page1.txtNameOfBusiness.Text());
    });
  }
  return window;
}

void Mirest::ComputeAssessment() { varno::ComputeAssessment(*this); }

void Mirest::ShowCalculator() { ShowCalculatorWindow(*this); }

// Modeless: the call returns while the dialog is still open, and the main window stays usable
// beside it.
void Mirest::ShowPrintDialog() { printing::frmVARNO::Of(*this).Show(platform::ui::vbModeless); }

// The edition has no notes of what is new in the tax year.
bool Mirest::HasWhatsNew() const { return false; }

// The print dialog prints Form 2.
const printing::EditionPrinting& Mirest::Printing() const { return superseded::Form2PrintingWithHiddenItems(); }

// ---- The name tables ----

namespace {

// The windows whose year label shows the tax year lacking either label, as "window.lbl1996|lblYear";
// a label name of the table that none of them has.
std::vector<std::string> UnknownYearLabels(Program& program) {
  // Two checks in one pass: each window must have one of the labels, and each label must be found
  // in some window. A window named frm4A with neither gives "frm4A.lbl1996|lblYear".
  std::vector<std::string> unknown;
  std::vector<bool> labelFound(std::size(kYearLabels), false);
  for (const char* name : kYearLabelWindows) {
    PageWindow* window = program.Windows().PageWindowByName(name);
    bool found = false;
    for (std::size_t k = 0; k < std::size(kYearLabels); ++k) {
      // A window that cannot be found counts as lacking both labels and so is reported. The loop
      // goes on after a hit, since stopping at lbl1996 would leave lblYear unmarked in a window
      // that has both.
      if (window == nullptr || window->FindChild<Label>(kYearLabels[k]) == nullptr) continue;
      labelFound[k] = true;
      found = true;
    }
    if (!found) unknown.push_back(std::string(name) + "." + kYearLabels[0] + "|" + kYearLabels[1]);
  }
  for (std::size_t k = 0; k < std::size(kYearLabels); ++k) {
    if (!labelFound[k]) unknown.push_back(std::string("(no window has) ") + kYearLabels[k]);
  }
  return unknown;
}

// The label of each tab's window that takes a value of page 1.
std::vector<ControlName> CopiedLabelNames() {
  // The tab number is turned into its window's name through kTabs, just as a click would reach it:
  // the row for tab 6 becomes frmSD1 with lblDepartmentIDNumberPage2.
  std::vector<ControlName> names;
  for (const CopiedLabel& copied : kCopiedLabels) names.push_back({kTabs[copied.tab].window, copied.label});
  return names;
}

// The plain-text letter windows' boxes that the return file holds.
std::vector<ControlName> PlainLetterItems() {
  // Decoy entries are left out, as are fields whose source is something other than a plain letter.
  std::vector<ControlName> names;
  for (const individual::FieldItem& f : individual::FieldOrder()) {
    if (!f.IsDecoy() && f.source == individual::ItemSource::kPlainLetter) names.push_back({f.window, f.control});
  }
  return names;
}

}  // namespace

std::vector<NameTable> MirestNameTables() {
  // The tables shared by both editions come first, because the exception marked next belongs to
  // one of them and must find it in the list.
  std::vector<NameTable> tables = EditionNameTables();
  // Form 1's Section VIII B and C note windows keep their "Finished" onto Form 1's location page 2;
  // nothing in this edition opens them.
  MarkAbsentOnPurpose(tables, "return note windows' Finished", {"frmPage4.mskTotalCostPropertyOwnedByBusiness"});
  // The checks are stored as functions and do their work when they are given a program, so
  // building this list needs no windows.
  tables.push_back({"clearing rows", [](Program& p) { return individual::ClearingMissingControls(p); }});
  tables.push_back({"return file field order", [](Program& p) { return individual::MissingControls(p); }});
  tables.push_back({"return file plain letters", [](Program& p) { return UnknownNames(p, PlainLetterItems()); }});
  tables.push_back({"year labels", UnknownYearLabels});
  tables.push_back({"labels a tab copies page 1 into", [](Program& p) { return UnknownNames(p, CopiedLabelNames()); }});
  tables.push_back({"fields a new location empties", [](Program& p) {
                      return UnknownNames(p, superseded::individual_edition::NewLocationEmptiedNames());
                    }});
  return tables;
}

// The locations menu, and the summary assessment with it, stay hidden: the edition keeps one
// location. Its handlers are there for a developer who reveals it.
void Mirest::ConnectEditionMenus(mdiMain& main) {
  // Hiding the menu does not disconnect it: the handlers are attached all the same, so making it
  // visible is enough to use them.
  main.mnuAdditionalLocations.SetVisible(false);
  ConnectHiddenLocationsMenu(main);
  main.mnuPrint.Click.connect([this] { ShowPrintDialog(); });
  main.mnuBatchPrint.Click.connect([this] { batch::ShowBatchPrintBrowser(*this); });
  // The command "Show" brings up the editor with the named letter; LoadLetterTemplates uses the
  // same call with "First Time". The texts choose the branch, so they must match what frmedit
  // expects.
  main.mnuPreparerLetter.Click.connect([this] { frmedit::Of(*this).ChangeFrmedit("", "", "Preparer", "Show"); });
  main.mnuBillingLetter.Click.connect([this] { frmedit::Of(*this).ChangeFrmedit("", "", "Billing", "Show"); });
  main.mnuStatusOfReturns.Click.connect([this] { batch::ShowStatusOfReturnsPicker(*this); });
  main.mnuImportMultiple.Click.connect([this] { batch::ShowBatchImportBrowser(*this); });
  main.mnuConZelt.Click.connect([this] { superseded::mnuConZelt_Click(*this); });
  main.mnuPrintPrev.Click.connect([this] { superseded::ShowPrintPreview(*this); });
}

void Mirest::ConnectHiddenLocationsMenu(mdiMain& main) {
  namespace menu = superseded::individual_edition;
  main.mnuAddLocation.Click.connect([this] { menu::mnuaddlocation_Click(*this); });
  // These menus are control arrays, so one handler serves every item and the item's index tells
  // which was clicked. The handlers take a 16-bit index, hence the explicit cast.
  main.mnudisplayadditionallocations.Connect(&Control::Click, [this](int index) {
    menu::mnudisplayadditionallocations_Click(*this, static_cast<std::int16_t>(index));
  });
  main.mnudeleteadditionallocations.Connect(&Control::Click, [this](int index) {
    menu::mnudeleteadditionallocations_Click(*this, static_cast<std::int16_t>(index));
  });
  main.mnurenameadditionallocations.Connect(&Control::Click, [this](int index) {
    menu::mnurenameadditionallocations_Click(*this, static_cast<std::int16_t>(index));
  });
  main.mnuSummaryAssessment.Click.connect([this] { menu::mnuGrandTotalAssessment_Click(*this); });
}

// ---- Start-up ----

// The windows load behind the splash, one status row each; the rate table comes first, since
// page 1 fills its county list from it.
void Mirest::RunLoadingRows() {
  // Without a loaded splash the pointer stays null and the rows do the same loading with no
  // display.
  Splash* splash = SplashLoaded() ? &SplashWindow() : nullptr;
  // A row is one step: an error skips the rest of its windows and leaves its status text standing,
  // but the next row still runs. The bar advances ahead of the loading, so a failed window does
  // not hold it back. The before function runs ahead of the fitting, for what the windows depend
  // on.
  auto row = [&](const char* status, bool advance, std::vector<const char*> windows,
                 const std::function<void()>& before = nullptr) {
    IgnoringErrors([&] {
      if (splash != nullptr) splash->ShowStatus(status);
      if (advance && splash != nullptr) splash->Advance(6.25);
      if (before) before();
      for (const char* name : windows) FitWindow(name);
      if (splash != nullptr) splash->Label1.SetCaption("");
    });
  };
  // A row without windows only shows its status and moves the bar.
  row("Load in Progress", true, {});
  row("Loading Supporting Schedules", true, {}, [&] {
    // Starting from a fresh table keeps rates of an earlier run out of the newly generated ones.
    TaxRateTable = TaxRates();
    TaxRateTable.Generate();
  });
  row("Loading Note 8", false, {});
  row("Loading Note 10", true, {});
  row("Loading Note 11", true, {});
  row("Loading General Notes", true, {"frmNoteGeneral"});
  row("Loading Assessment Form", true, {"frmAssess"});
  row("Loading SD1 Form", true, {"frmSD1", "frmSupplemental"});
  row("Loading Disposal Form", true, {"frmDispo"});
  row("Loading Transportation Form", true, {});
  row("Loading Line 14 Balance Sheet", true, {"Line14BalanceSheet"});
  row("Loading Form 4A", true, {"frm4A"});
  row("Loading Form 4B and 4C", true, {"frm4B4C"});
  row("Loading Page 5", true, {"frmPage5"});
  row("Loading Special Instructions", true, {"frmSpecialInstructions"});
  row("Loading Page 4", true, {"frmPage4"});
  row("Loading Page 3", true, {"frmPage3"});
  row("Loading Page 2", true, {"frmPage2"});
  // The locations are cleared before page 1 is fitted. If the clearing fails, this row does not
  // fit the page.
  row("Loading Page 1", true, {"frmPage1"}, [&] { ClearLocations(); });
}

void Mirest::LoadLetterTemplates() {
  // Both letters go through the one editor window, which is hidden at the end so that start-up
  // does not leave it in view.
  frmedit& editor = frmedit::Of(*this);
  editor.ChangeFrmedit("", "", "Preparer", "First Time");
  editor.ChangeFrmedit("", "", "Billing", "First Time");
  editor.Hide();
}

// Both label names are tried in each window with no stop at the first, so a window that has both
// gets the year in both. A failure in one window leaves the others to be done.
void Mirest::SetTaxYearCaptions() {
  for (const char* name : kYearLabelWindows) {
    IgnoringErrors([&] {
      PageWindow* window = Windows().PageWindowByName(name);
      if (window == nullptr) return;
      for (const char* labelName : kYearLabels) {
        if (auto* label = window->FindChild<Label>(labelName)) label->SetCaption(YearText());
      }
    });
  }
}

void Mirest::ShowFirstPage() { individual::frmPage1::Of(*this).Show(); }

// Page 1 waits on "Sole Proprietorship", highlighted, with neither business type chosen.
void Mirest::FocusFirstEntityOption() {
  // Setting the focus may fail, for instance while the page cannot take it, and that must not stop
  // start-up. The value is cleared last because focusing an option button can select it, which
  // would count as an answer the user never gave.
  individual::frmPage1& page = individual::frmPage1::Of(*this);
  page.optSoleProprietorship.SetBackColor(kHighlightColor);
  IgnoringErrors([&] { page.optSoleProprietorship.SetFocus(); });
  page.optSoleProprietorship.SetValue(false);
}

}  // namespace varno
