// The page procedures both editions share, run on each edition's own windows: the developer
// trigger, the county and town pick, clearing a grid cell, the empty-row total, scrolling a field
// into view, the grids' Enter walk, the SD-1 end balances and the note boxes' keys and store.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "corporate/windows/frmPage5.h"
#include "corporate/windows/note_window.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage3.h"
#include "individual/windows/frmPage5.h"
#include "individual/windows/frmSD1.h"
#include "individual/windows/note_windows.h"
#include "platform/basic/value.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "shell/developer_settings.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/shared_page_procedures.h"
#include "shell/tax_year.h"
#include "support/test_program.h"
#include "windows_fixture.h"

namespace varno {
namespace {

using platform::Value;
using platform::ui::ComboBox;
using platform::ui::Grid;
using platform::ui::vbKeyReturn;

// The corporate program started beside the individual windows' host of the fixture.
class SharedProceduresTest : public individual::windowstest::WindowsTest {
 protected:
  // The fixture's constructor has set up the individual program. This gives the corporate one the
  // same access word, written before its start, and a return that counts as unchanged.
  void SetUp() override {
    corporate_.programFolder().Write(kDeveloperSettingsFile, std::string("[") + kDeveloperSection + "]\r\n" +
                                                                 kAccessWordKey + "=" +
                                                                 individual::windowstest::kTestWord + "\r\n");
    corporate_.Start();
    corporate_->Return().ReturnChanged = false;
  }
  // The fixture's own check covers the individual program's dialogs only, so the corporate ones
  // are checked here.
  void TearDown() override {
    WindowsTest::TearDown();
    EXPECT_TRUE(corporate_.dialogs().Unexpected().empty());
  }
  Program& c() { return corporate_.program(); }
  platform::ui::ScriptedDialogs& cdialogs() { return corporate_.dialogs(); }

  // Both editions' county and town combos, with their program.
  struct LocationCombos {
    // References into a running program: they hold only as long as both programs of the test do.
    Program& program;
    ComboBox& county;
    ComboBox& town;
  };
  // Selects the corporate location tab, then pairs each edition's combos with the program whose
  // return they write to.
  std::vector<LocationCombos> BothEditions() {
    c().MainWindow().SSTab1.UserSelectTab(4);
    return {{c(), corporate::frmPage3::Of(c()).cboCounty, corporate::frmPage3::Of(c()).cboIncorpTown},
            {p(), individual::frmPage1::Of(p()).cboCounty, individual::frmPage1::Of(p()).cboIncorpTown}};
  }

  // As a member of the derived class it is built after the individual program and destroyed before
  // it.
  varno::testing::TestProgram corporate_;
};

// A double-click on the year box asks for a word. The right word shows the button for generating
// data and a wrong one hides it again.
TEST_F(SharedProceduresTest, DeveloperTriggerOnBothPage1YearBoxes) {
  struct Box {
    platform::ui::ScriptedDialogs& dialogs;
    platform::ui::Control& yearBox;
    platform::ui::Control& button;
  };
  const Box boxes[] = {
      {cdialogs(), corporate::frmPage1::Of(c()).form1.frame, corporate::frmPage1::Of(c()).cmdGenerateData},
      {dialogs(), individual::frmPage1::Of(p()).FrmForm1Page1, individual::frmPage1::Of(p()).cmdGenerateData}};
  for (const Box& b : boxes) {
    // Differs from the word in the settings file only in its capital, so the comparison ignores
    // case. The answer is queued first, because the box opens during the double-click.
    b.dialogs.AnswerInputBox("Marigold");
    b.yearBox.UserDblClick();
    EXPECT_TRUE(b.button.Visible());
    // One letter too many is a wrong word: a matching beginning is not enough.
    b.dialogs.AnswerInputBox("marigolds");
    b.yearBox.UserDblClick();
    EXPECT_FALSE(b.button.Visible());
    EXPECT_EQ(b.dialogs.Boxes().back().title, "Input Required");
  }
}

TEST_F(SharedProceduresTest, CountyAndTownPickOnBothEditionsLocationCombos) {
  for (LocationCombos& e : BothEditions()) {
    SCOPED_TRACE(e.county.Parent().Name());
    clsLocation& shown = e.program.Return().ShownLocation();
    // A custom tax rate is in use before the pick, so that the pick can be seen to switch it off.
    shown.Let("CustomTaxRate", Value(-1));
    e.program.Return().CustomTaxRateInUse = true;
    // Choosing the county fills the town list with its towns, ending in a blank entry that stands
    // for no town.
    e.county.UserPick(e.county.FindExact("CALVERT"));
    ASSERT_GT(e.town.ListCount(), 1);
    EXPECT_EQ(e.town.List(e.town.ListCount() - 1), "");
    EXPECT_NE(e.town.List(0), "");
    EXPECT_EQ(shown.Get("cboCounty"), Value("CALVERT"));
    EXPECT_FALSE(e.program.Return().CustomTaxRateInUse);
    EXPECT_EQ(e.county.Tag(), "CALVERT");
    // Switched on again, because the county pick has just cleared it and the town pick must do so
    // by itself.
    e.program.Return().CustomTaxRateInUse = true;
    e.town.UserPick(0);
    EXPECT_EQ(shown.Get("cboIncorpTown"), Value(e.town.List(0)));
    EXPECT_FALSE(e.program.Return().CustomTaxRateInUse);
    EXPECT_TRUE(e.program.Return().ReturnChanged);
  }
}

// A typed space empties the active cell and brings the total up to date, in both editions.
TEST_F(SharedProceduresTest, ClearCellOnBothEditionsToolsGrids) {
  c().MainWindow().SSTab1.UserSelectTab(5);
  ClickTab(2);
  struct Tools {
    Grid& grid;
    platform::ui::TextBox& total;
  };
  auto& corp = corporate::frmPage4::Of(c());
  auto& ind = individual::frmPage3::Of(p());
  Tools both[] = {{corp.grdToolsMachineryEquipment, corp.txtTotalCostToolsMachineryEquipment},
                  {ind.grdToolsMachineryEquipment, ind.txtTotalCostToolsMachineryEquipment}};
  for (Tools& t : both) {
    SCOPED_TRACE(t.grid.Parent().Name());
    // Both tabs were selected above, so each grid can take the focus and receive the key.
    ASSERT_TRUE(t.grid.UserFocus());
    t.grid.SetText(3, 4, "4,000");
    t.grid.SetActiveCell(3, 4);
    t.grid.TypeText(" ");
    EXPECT_EQ(t.grid.GetText(3, 4), "");
    // Unlike the one-row grids, which clear the total of an empty row, this total box shows "0"
    // when nothing is left.
    EXPECT_EQ(t.total.Text(), "0");
  }
  // The shared procedure alone: a one-cell block on the active cell.
  Grid& g = ind.grdVehiclesWithInterchangeableRegistration;
  g.SetText(4, 2, "9");
  g.SetText(4, 3, "8");
  g.SetActiveCell(4, 2);
  // Called without a key press. Only the active cell (4, 2) is cleared, and its neighbour in row 3
  // keeps its "8".
  shared_page::ClearCell(p(), g);
  EXPECT_EQ(g.GetText(4, 2), "");
  EXPECT_EQ(g.GetText(4, 3), "8");
}

// The call covers columns 2 to 9 of row 2, with the total in column 10. A total of "0" is cleared
// when they are all empty and kept once one of them holds even a zero.
TEST_F(SharedProceduresTest, EmptyRowTotalOnBothEditionsOneRowGrids) {
  auto& corp = corporate::frmPage4::Of(c());
  auto& ind = individual::frmPage5::Of(p());
  // The corporate grid is looked up by name and may come back as null, hence the fatal check
  // before its use.
  Grid* grids[] = {corp.FindChild<Grid>("grdToolsMachinery"), &ind.grdToolsMachinery};
  for (Grid* g : grids) {
    ASSERT_NE(g, nullptr);
    g->SetText(10, 2, "0");
    shared_page::ClearIfAllCellsInRowEmpty(*g, 2, 2, 9);
    EXPECT_EQ(g->GetText(10, 2), "");
    g->SetText(4, 2, "0");
    g->SetText(10, 2, "0");
    shared_page::ClearIfAllCellsInRowEmpty(*g, 2, 2, 9);
    EXPECT_EQ(g->GetText(10, 2), "0");
  }
}

TEST_F(SharedProceduresTest, Sd1EndBalancesOnBothEditionsSd1Grids) {
  auto& corp = corporate::frmPage5::Of(c());
  auto& ind = individual::frmSD1::Of(p());
  struct Sd1 {
    Grid& grid;
    // The two pages are different classes, so their change handlers are wrapped to be called
    // alike.
    std::function<void(int, int)> change;
  };
  Sd1 both[] = {{corp.grdSD1, [&](int col, int row) { corp.grdSD1_Change(col, row); }},
                {ind.grdSD1, [&](int col, int row) { ind.grdSD1_Change(col, row); }}};
  for (Sd1& s : both) {
    SCOPED_TRACE(s.grid.Parent().Name());
    s.grid.SetText(2, 7, "100");
    s.grid.SetText(4, 7, "50");
    s.grid.SetText(6, 7, "20");
    s.grid.SetText(8, 7, "30");
    // Columns 2, 4 and 6 less column 8 give 100 + 50 + 20 - 30 = 140. The odd columns are empty
    // and so is their balance in column 11.
    s.change(2, 7);
    EXPECT_EQ(s.grid.GetText(10, 7), "140");
    EXPECT_EQ(s.grid.GetText(11, 7), "");
  }
}

TEST_F(SharedProceduresTest, EnterWalkOnBothEditionsSd1Grids) {
  c().MainWindow().SSTab1.UserSelectTab(6);
  ClickTab(6);
  Grid* grids[] = {&corporate::frmPage5::Of(c()).grdSD1, &individual::frmSD1::Of(p()).grdSD1};
  for (Grid* g : grids) {
    SCOPED_TRACE(g->Parent().Name());
    ASSERT_TRUE(g->UserFocus());
    // From the last row of column 5, Enter goes to row 3 of column 6, the first entry row below
    // the headings.
    g->SetActiveCell(5, 14);
    g->PressKey(vbKeyReturn);
    EXPECT_EQ(g->ActiveCol(), 6);
    EXPECT_EQ(g->ActiveRow(), 3);
  }
}

// The walk acts only on Enter or Down in the last row. It reports whether it moved to a new
// column, stood on the last cell or did nothing.
TEST_F(SharedProceduresTest, WalkToNextColumnStopsOnTheLastCellAndSkipsALabelColumn) {
  Grid& g = individual::frmPage3::Of(p()).grdToolsMachineryEquipment;
  // The limits are those of the test and not the grid's own: row 5 is the last, a new column
  // starts at row 1, and column 5 is passed over.
  const shared_page::ColumnWalk walk{.lastRow = 5, .lastCol = 8, .maxCol = 8, .topRow = 1, .skipCol = 5};
  struct Case {
    int key, col, row;
    shared_page::WalkResult result;
    int newCol, newRow;
  };
  // From column 4 the next would be 5, which is skipped, so the walk lands on (6, 1). On (8, 5)
  // there is no further column and the cell stays. Row 4 is not the last row, and a letter is no
  // walking key.
  const Case cases[] = {{vbKeyReturn, 4, 5, shared_page::WalkResult::kNextColumn, 6, 1},
                        {platform::ui::vbKeyDown, 2, 5, shared_page::WalkResult::kNextColumn, 3, 1},
                        {vbKeyReturn, 8, 5, shared_page::WalkResult::kLastCell, 8, 5},
                        {vbKeyReturn, 3, 4, shared_page::WalkResult::kNone, 3, 4},
                        {'A', 3, 5, shared_page::WalkResult::kNone, 3, 5}};
  for (const Case& k : cases) {
    g.SetActiveCell(k.col, k.row);
    int left = 0;
    EXPECT_EQ(shared_page::WalkToNextColumn(g, k.key, walk, left), k.result) << k.col << "," << k.row;
    EXPECT_EQ(g.ActiveCol(), k.newCol);
    EXPECT_EQ(g.ActiveRow(), k.newRow);
  }
}

TEST_F(SharedProceduresTest, HighlightAndScrollIntoViewOnBothEditionsSd1Pages) {
  c().MainWindow().SSTab1.UserSelectTab(6);
  ClickTab(6);
  struct Page {
    PageWindow& window;
    platform::ui::Control& field;
    // How far down the page the field's frame begins, since a field's own position counts from its
    // frame.
    double offset;
  };
  auto& corp = corporate::frmPage5::Of(c());
  auto& ind = individual::frmSD1::Of(p());
  Page pages[] = {{corp, corp.ControlByName("txtMannerDisposalsSD1"),
                   corp.ControlByName("txtMannerDisposalsSD1").Container()->Top()},
                  {ind, ind.txtMannerDisposalsSD1, ind.Frame11.Top()}};
  for (Page& pg : pages) {
    SCOPED_TRACE(pg.window.Name());
    // Starts at the top, so a value above 0 shows that the page scrolled down to the field.
    pg.window.VScroll1.SetValue(0);
    shared_page::HighlightAndScrollIntoView(pg.window, pg.field, pg.offset);
    EXPECT_EQ(pg.field.BackColor(), kHighlightColor);
    EXPECT_GT(pg.window.VScroll1.Value(), 0);
  }
}

// Both windows are handled through their common base NoteBoxWindow, so typing, Finished and the
// store run the same steps for each edition.
TEST_F(SharedProceduresTest, NoteBoxKeysAndStoreOnBothEditionsNoteWindows) {
  auto& corp = c().Windows().WindowAs<corporate::NoteWindow>("frmNoteQuestion8");
  auto& ind = individual::NoteWindow::Of(p(), "frmNotePage5I");
  struct Note {
    Program& program;
    platform::ui::ScriptedDialogs& dialogs;
    NoteBoxWindow& window;
  };
  Note both[] = {{c(), cdialogs(), corp}, {p(), dialogs(), ind}};
  for (Note& n : both) {
    SCOPED_TRACE(n.window.Name());
    n.window.Show();
    ASSERT_TRUE(n.window.txtNote.UserFocus());
    // Each program gives its double-quote warning once, so each needs one answer.
    n.dialogs.AnswerMsgBox(platform::ui::vbOK);
    n.window.txtNote.TypeText("say \"hi\"");
    EXPECT_EQ(n.window.txtNote.Text(), "say 'hi'");
    // The store must work with tracking off. Tracking is switched back on before the results are
    // read.
    n.program.Return().TrackingEnabled = false;
    n.window.Command1.UserClick();
    n.program.Return().TrackingEnabled = true;
    // The two windows have different names, yet both notes are found under the same key.
    EXPECT_EQ(n.program.Return().ShownLocation().Get("txtNotePage5I"), Value("say 'hi'"));
    EXPECT_TRUE(n.program.Return().ReturnChanged);
  }
}

}  // namespace
}  // namespace varno
