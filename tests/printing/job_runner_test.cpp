// The print-job runner on a small table of its own, apart from either edition's items: what each
// of the dialog's modes runs, the log lines, the empty rules and the printer's orientation.
#include "printing/job_runner.h"

#include <gtest/gtest.h>

#include <string>

#include "corporate/show_location.h"
#include "corporate/windows/frmPage3.h"
#include "platform/basic/value.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/buttons.h"
#include "printing/page_drawing.h"
#include "printing/print_dialog.h"
#include "printing/print_status.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/page_window.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
using I = PrintItem;
using platform::ui::vbChecked;

void PrintA(Program&, pp::PrintTarget& t) { t.Print("A"); }
// A landscape page, as the landscape pages of the forms turn the printer themselves.
void PrintB(Program&, pp::PrintTarget& t) {
  t.SetOrientation(pp::vbPRORLandscape);
  t.Print("B");
}
std::string HeadingOfA(Program&) { return "Heading\r\n"; }

bool gridEmpty = true;
bool GridEmpty(Program&) { return gridEmpty; }

constexpr JobItem kItems[] = {
    {.item = I::Page1, .logLine = "Item A", .print = PrintA, .heading = HeadingOfA},
    {.item = I::Page2, .logLine = "Item B", .print = PrintB, .landscape = true},
    {.item = I::Page3, .logLine = "Item without a printer"},
    {.item = I::BGPropertyNotes,
     .logLine = "Notes",
     .print = PrintA,
     .noteWindow = "frmNoteBGPropertyDescription",
     .blankLine = "Notes blank"},
    {.item = I::Question8Grid, .logLine = "Grid", .print = PrintA, .isEmpty = GridEmpty, .blankLine = "Grid blank"},
};

// Page 4 has no row: the job stops at it, as at any failing step.
bool AllPages(JobRun& job) {
  return RunItems(job, {I::Page2, I::Page3, I::BGPropertyNotes, I::Question8Grid, I::Page4, I::Page1});
}

// Items at the print location that print the city box of location page 1; one writes the box
// after printing it.
void PrintCity(Program& p, pp::PrintTarget& t) {
  t.Print(corporate::frmPage3::Of(p).txtPhysicalPropertyCity.Text() + ";");
}
void PrintCityAndScribble(Program& p, pp::PrintTarget& t) {
  PrintCity(p, t);
  corporate::frmPage3::Of(p).txtPhysicalPropertyCity.SetText("Scribbled");
}

constexpr JobItem kLocationItems[] = {
    {.item = I::Page5, .logLine = "Writes", .print = PrintCityAndScribble, .atPrintLocation = true},
    {.item = I::Page6, .logLine = "Reads", .print = PrintCity, .atPrintLocation = true, .readsOnly = true},
};

// An item that writes only zero-fills: it prints the city box, zero-fills it when empty, and
// marks the state box, which no show came to undo while the location stays shown.
void PrintCityZeroFilledAndMarked(Program& p, pp::PrintTarget& t) {
  corporate::frmPage3& page = corporate::frmPage3::Of(p);
  PrintCity(p, t);
  ZeroFillIfEmpty(page.txtPhysicalPropertyCity, false);
  page.txtPhysicalPropertyState.SetText("marked");
}
void PrintCityAndState(Program& p, pp::PrintTarget& t) {
  t.Print(corporate::frmPage3::Of(p).txtPhysicalPropertyCity.Text() + "," +
          corporate::frmPage3::Of(p).txtPhysicalPropertyState.Text() + ";");
}

constexpr JobItem kZeroFillItems[] = {
    {.item = I::Page5,
     .logLine = "Zero-fills",
     .print = PrintCityZeroFilledAndMarked,
     .atPrintLocation = true,
     .zeroFillsOnly = true},
    {.item = I::Page6, .logLine = "Reads", .print = PrintCityAndState, .atPrintLocation = true, .readsOnly = true},
};

// Each location's writing item, then its reading item twice.
bool LocationPages(JobRun& job) {
  for (const std::int16_t location : {std::int16_t{1}, std::int16_t{2}}) {
    job.dialog.CurrentLocationIndex = location;
    if (!RunItems(job, {I::Page5, I::Page6, I::Page6})) return false;
  }
  return true;
}

constexpr PrintJobTable kLocationTable{kLocationItems, LocationPages, {}, {}};
constexpr PrintJobTable kZeroFillTable{kZeroFillItems, LocationPages, {}, {}};

constexpr SelectedRow kSelected[] = {{&frmVARNO::ChkPrintPage1, I::Page1}, {&frmVARNO::ChkPrintPage2, I::Page2}};
constexpr TagRow kTags[] = {{"page1", I::Page1, I::Page2}};
constexpr PrintJobTable kTable{kItems, AllPages, kSelected, kTags};

class JobRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  Program& p() { return t.program(); }
  frmVARNO& dialog() { return frmVARNO::Of(p()); }
  // Runs the table; the log as it stood when the job closed the status window.
  std::string Run(pp::RecordingTarget& target) {
    std::string log;
    frmPrintMsg::Of(p()).Unload.connect([&](bool&) { log = frmPrintMsg::Of(p()).RichTextBox1.Text(); });
    EXPECT_TRUE(RunJob(p(), target, kTable, "").completed);
    return log;
  }
  static std::string Printed(const pp::RecordingTarget& target) {
    std::string texts;
    for (const pp::DrawOp* op : target.TextOps()) texts += op->text;
    return texts;
  }

  // A location added after the first, its cost totals zero as a new location's are.
  clsLocation& AddLocation() {
    clsLocation& added = p().Return().locations().Add();
    added.setGrdOriginalCostZeros();
    return added;
  }

  testing::TestProgram t;
};

TEST_F(JobRunnerTest, AllPagesRunsTheEditionsSequenceUntilAStepFails) {
  struct Case {
    bool gridEmpty;
    const char* log;
    const char* printed;
    size_t pages;
  };
  const Case cases[] = {
      {true, "Copy 1\r\n\r\nItem B\r\nNotes blank\r\nGrid blank\r\n", "B", 1},
      {false, "Copy 1\r\n\r\nItem B\r\nNotes blank\r\nGrid\r\n", "BA", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    gridEmpty = c.gridEmpty;
    pp::RecordingTarget target;
    EXPECT_EQ(Run(target), c.log);
    EXPECT_EQ(Printed(target), c.printed);
    // The landscape item's page, and portrait again after it.
    ASSERT_EQ(target.Pages().size(), c.pages);
    EXPECT_EQ(target.Pages()[0].info.orientation, pp::vbPRORLandscape);
    if (c.pages > 1) {
      EXPECT_EQ(target.Pages()[1].info.orientation, pp::vbPRORPortrait);
    }
  }
}

TEST_F(JobRunnerTest, SelectedPagesRunInTheTablesOrderWithTheirHeadings) {
  dialog().OptPrintSelectedPages.SetValue(true);
  dialog().ChkPrintPage2.SetValue(vbChecked);
  dialog().ChkPrintPage1.SetValue(vbChecked);
  pp::RecordingTarget target;
  EXPECT_EQ(Run(target), "Copy 1\r\n\r\nHeading\r\nItem A\r\nItem B\r\n");
  EXPECT_EQ(Printed(target), "AB");
}

TEST_F(JobRunnerTest, CurrentPagePrintsTheItemOfTheActivePagesTagAtItsLocation) {
  dialog().OptPrintCurrentPage.SetValue(true);
  PageWindow& page1 = p().Windows().Window("frmPage1");
  ASSERT_EQ(page1.Tag(), "page1");
  p().MainWindow().SetActiveForm(&page1);
  struct Case {
    std::int16_t shownLocation;
    const char* printed;
  };
  for (const Case& c : {Case{1, "A"}, Case{2, "B"}}) {
    pp::RecordingTarget target;
    p().Return().SetShownLocationIndex(c.shownLocation);
    Run(target);
    EXPECT_EQ(Printed(target), c.printed) << c.shownLocation;
  }
}

// A location is shown again for an item after one that may have written the pages, and for a
// location other than the one shown last; never is a written box printed as the location's.
TEST_F(JobRunnerTest, EachItemAtThePrintLocationPrintsTheLocationAsStored) {
  using platform::Value;
  clsLocation& first = p().Return().locations()(1);
  first.Let("txtPhysicalPropertyCity", Value("Towson"));
  clsLocation& second = AddLocation();
  second.Let("txtPhysicalPropertyCity", Value("Easton"));
  pp::RecordingTarget target;
  EXPECT_TRUE(RunJob(p(), target, kLocationTable, "").completed);
  EXPECT_EQ(Printed(target), "Towson;Towson;Towson;Easton;Easton;Easton;");
}

// After an item that writes only zero-fills, the location is shown again when it filled an amount
// (location 1's empty city) and stays shown when it filled none (location 2's state box keeps what
// the item wrote, as the windows keep it).
TEST_F(JobRunnerTest, AnItemThatZeroFillsOnlyIsFollowedByAShowWhenItFilled) {
  using platform::Value;
  clsLocation& first = p().Return().locations()(1);
  first.Let("txtPhysicalPropertyState", Value("MD"));
  clsLocation& second = AddLocation();
  second.Let("txtPhysicalPropertyCity", Value("Easton"));
  second.Let("txtPhysicalPropertyState", Value("DE"));
  pp::RecordingTarget target;
  EXPECT_TRUE(RunJob(p(), target, kZeroFillTable, "").completed);
  EXPECT_EQ(Printed(target), ";,MD;,MD;Easton;Easton,marked;Easton,marked;");
}

}  // namespace
}  // namespace varno::printing
