// Clearing the return for a new one: the save question, the emptied pages, the locations and
// their menus and tabs, the billing clock, the letters and the run state afterwards.
#include "corporate/clear_return.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "corporate/locations_menu.h"
#include "corporate/windows/frmOtherPersonalPropertyGrid.h"
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage4.h"
#include "letters/frmedit.h"
#include "platform/basic/value.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "shell/clearing.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "support/program_test.h"

namespace varno {
namespace {

using namespace platform::ui;
using platform::Value;
using testing::ProgramTest;
using testing::TestProgram;

// What a control shows, as one text: a box's text, a check box's value, an option's state, a
// label's caption.
std::string StateOf(const Control& control) {
  // The casts are tried from top to bottom and the first match decides. Each kind gives its own
  // text: a ticked check box gives "1", a chosen option "on". A control of none of these kinds
  // gives "?", so a table row that names one fails its comparison instead of passing unseen.
  if (auto* m = dynamic_cast<const MaskEdBox*>(&control)) return m->Text();
  if (auto* t = dynamic_cast<const TextBox*>(&control)) return t->Text();
  if (auto* c = dynamic_cast<const ComboBox*>(&control)) return c->Text();
  if (auto* k = dynamic_cast<const CheckBox*>(&control)) return std::to_string(k->Value());
  if (auto* o = dynamic_cast<const OptionButton*>(&control)) return o->Value() ? "on" : "off";
  if (auto* l = dynamic_cast<const Label*>(&control)) return l->Caption();
  return "?";
}

// Fills a control as a user or a reader would leave it.
void Fill(Control& control, const std::string& value) {
  // Options and check boxes need typed values, so they are handled first: "on" selects an option
  // and anything else switches it off, while a check box's text goes through stoi, which throws on
  // text that is not a number. Every other control takes the text as its default value.
  if (auto* o = dynamic_cast<OptionButton*>(&control)) return o->SetValue(value == "on");
  if (auto* k = dynamic_cast<CheckBox*>(&control)) return k->SetValue(std::stoi(value));
  control.SetDefaultValue(Value(value));
}

// The program under test belongs to the inherited t. The helpers fetch the program and its main
// window anew at each call, so a test never holds a stale copy of either.
class ClearReturnTest : public ProgramTest {
 protected:
  Program& p() { return t.program(); }
  mdiMain& main() { return p().MainWindow(); }

  // A page window of the program by name; none when the program has no such window.
  PageWindow* BuiltWindow(const std::string& name) { return p().Windows().PageWindowByName(name); }

  // Adds a location through the locations menu.
  void AddLocation(const std::string& name) {
    // The answer has to be queued before the click, because the menu handler asks for the
    // location's name while it runs and takes the waiting answer.
    t.dialogs().AnswerInputBox(name);
    mnuAddLocation_Click(p());
  }
};

// ---- The save question ----

struct QuestionCase {
  // Names the row in the failure trace, since all rows run inside one test.
  const char* what;
  bool changed;
  bool batch;
  // Passed to ClearReturn as its second argument; false clears even a changed return without
  // asking.
  bool askToSave;
  int answer;         // 0: no question expected
  bool saveAsCancel;  // Yes on a return without a path: the Save As dialog is cancelled
  bool saveFails;     // Yes on a return whose folder is gone: the save reports its failure
  // The result expected from ClearReturn. It also selects which set of state checks applies:
  // emptied, or left as it was.
  bool cleared;
};

TEST_F(ClearReturnTest, SaveQuestionDecidesWhetherTheReturnIsCleared) {
  // Three conditions each suppress the question and still clear: no changes, a running batch, or
  // askToSave false. When the question is asked, No clears at once, Cancel keeps everything, and
  // Yes clears only if the save goes through, so both a cancelled Save As and a failed save leave
  // the return untouched.
  const QuestionCase cases[] = {
      {"unchanged return", false, false, true, 0, false, false, true},
      {"changed, No", true, false, true, vbNo, false, false, true},
      {"changed, Cancel", true, false, true, vbCancel, false, false, false},
      {"changed, Yes, Save As cancelled", true, false, true, vbYes, true, false, false},
      {"changed, Yes, save failed", true, false, true, vbYes, false, true, false},
      {"changed during a batch", true, true, true, 0, false, false, true},
      {"changed, no question wanted", true, false, false, 0, false, false, true},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row gets its own program instead of the fixture's t, so changes, recorded boxes and
    // unused answers of one row cannot reach the next.
    TestProgram run;
    run.Start();
    Program& prog = run.program();
    // A second location makes the outcome countable: two locations remain after a refused
    // clearing, one after a completed one.
    run.dialogs().AnswerInputBox("Warehouse");
    mnuAddLocation_Click(prog);
    corporate::frmPage1::Of(prog).txtNameOfBusiness.SetText("Acme Tools");
    // The flags are set after the location and the name are filled in, because editing a page
    // marks the return changed by itself. Set earlier, the "unchanged return" row would reach
    // ClearReturn as changed and bring up the question.
    prog.Return().ReturnChanged = c.changed;
    prog.Return().BatchRunActive = c.batch;
    if (c.answer != 0) run.dialogs().AnswerMsgBox(c.answer);
    if (c.saveAsCancel) run.dialogs().CancelSave();
    if (c.saveFails) {
      // The folder "gone" is not created here, so the save has a path to use but cannot write
      // there. The failure opens a second message box, whose OK is queued after the Yes that
      // answers the save question.
      prog.Return().CurrentReturnPath = (run.programFolder().Path() / "gone" / "acme.C25").string();
      run.dialogs().AnswerMsgBox(vbOK);
    }
    // Taken after the setup, so this number is also the index of the first box ClearReturn opens.
    // With 1 box recorded before, the save question is Boxes()[1].
    const int boxesBefore = run.dialogs().BoxCount();

    const bool result = ClearReturn(prog, c.askToSave);

    EXPECT_EQ(result, c.cleared);
    EXPECT_TRUE(run.dialogs().Unexpected().empty());
    // An answer left in the queue would mean an expected box never appeared, for example the
    // failure report after Yes.
    EXPECT_EQ(run.dialogs().PendingAnswers(), 0);
    if (c.answer != 0) {
      // More than one new box is allowed, since a failed save adds its own report after the
      // question. The assertion also guards the index used on the next line.
      ASSERT_GT(run.dialogs().BoxCount(), boxesBefore);
      const RecordedBox& box = run.dialogs().Boxes()[static_cast<std::size_t>(boxesBefore)];
      EXPECT_EQ(box.prompt, "Tax Forms Changed -- Do you wish to Save before clearing to start again?");
      EXPECT_EQ(box.title, "Save Modifications?");
      EXPECT_EQ(box.buttons, vbYesNoCancel);
      EXPECT_EQ(box.icon, vbQuestion);
      // Cancel is the third of the Yes, No and Cancel buttons, so pressing Enter without reading
      // keeps the return.
      EXPECT_EQ(box.defaultButton, 3);
    } else {
      EXPECT_EQ(run.dialogs().BoxCount(), boxesBefore);
    }
    // Set before the question, also when it is cancelled.
    EXPECT_EQ(prog.Return().FileIoMode, "Regular IO - after MakeNew");
    if (c.cleared) {
      EXPECT_EQ(corporate::frmPage1::Of(prog).txtNameOfBusiness.Text(), "");
      EXPECT_EQ(prog.Return().locations().Count(), 1);
      EXPECT_FALSE(prog.Return().ReturnChanged);
    } else {
      EXPECT_EQ(corporate::frmPage1::Of(prog).txtNameOfBusiness.Text(), "Acme Tools");
      EXPECT_EQ(prog.Return().locations().Count(), 2);
      // The added location was the one shown, and it must still be shown after a refusal, not only
      // still exist.
      EXPECT_EQ(prog.Return().ShownLocationIndex(), 2);
      EXPECT_TRUE(prog.Return().ReturnChanged);
      // Change tracking must be on when a refused clearing returns; otherwise later edits would no
      // longer mark the return changed.
      EXPECT_TRUE(prog.Return().TrackingEnabled);
    }
  }
}

// Yes saves the return under its path, then clears it.
TEST_F(ClearReturnTest, YesSavesUnderTheReturnsPathThenClears) {
  const std::string path = (t.programFolder().Path() / "acme.C25").string();
  corporate::frmPage1::Of(p()).txtNameOfBusiness.SetText("Acme Tools");
  // With a path set, the save can go straight to the file, so no answer for a Save As dialog is
  // prepared.
  p().Return().CurrentReturnPath = path;
  // Checks that filling the name marked the return changed. Without that the question would not be
  // asked, and the test would not reach the save at all.
  ASSERT_TRUE(p().Return().ReturnChanged);
  t.dialogs().AnswerMsgBox(vbYes);

  ASSERT_TRUE(ClearReturn(p(), true));

  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(corporate::frmPage1::Of(p()).txtNameOfBusiness.Text(), "");
  EXPECT_FALSE(p().Return().ReturnChanged);
}

// A cancelled clearing leaves the tab strip as the user had it.
TEST_F(ClearReturnTest, CancelKeepsTheLocationTabsAndTheSelectedPage) {
  AddLocation("Warehouse");
  // Tab indexes count from 0, so index 5 is the tab captioned "Pg 6". The page window in view at
  // that tab is frmPage4, which is why the last check looks at frmPage4 and not at a window
  // numbered like the tab.
  main().SSTab1.SetTab(5);
  t.dialogs().AnswerMsgBox(vbCancel);
  ASSERT_FALSE(ClearReturn(p(), true));
  SSTab& tabs = main().SSTab1;
  EXPECT_EQ(tabs.Tab(), 5);
  // The tabs at 4, 5 and 8 carry the name of the shown location while those at 2 and 3 keep plain
  // captions. A clearing that renamed the tabs before asking its question would show up in these
  // checks.
  EXPECT_EQ(tabs.TabCaptionAt(4), "Warehouse Pg 5");
  EXPECT_EQ(tabs.TabCaptionAt(5), "Warehouse Pg 6");
  EXPECT_EQ(tabs.TabCaptionAt(8), "Warehouse Assess");
  EXPECT_EQ(tabs.TabCaptionAt(2), "Page 3");
  EXPECT_EQ(tabs.TabCaptionAt(3), "Page 4");
  EXPECT_TRUE(corporate::frmPage4::Of(p()).Visible());
}

// ---- The emptied pages ----

struct FieldCase {
  // The window and control are looked up by these names at run time, so a wrong name is reported
  // by the test and not by the compiler.
  const char* window;
  const char* control;
  const char* filled;
  // The text StateOf must give after the clearing. For a cleared field it has to differ from
  // filled, or the row proves nothing; for a kept field the two are equal.
  const char* afterwards;
};

// An emptied mask box does not always read as an empty text: with a mask in place it shows the
// blanks and fixed characters, such as "__/__/____" for a date or "___" for a count, while
// mskTotalGrossSales reads "". A new row has to state the form its own control shows.
constexpr FieldCase kFields[] = {
    // Page 1, every kind of field.
    {"frmPage1", "txtNameOfBusiness", "Acme Tools", ""},
    {"frmPage1", "txtAddress1", "12 Pier Road", ""},
    {"frmPage1", "txtMailingAddressZipCode", "21201", ""},
    {"frmPage1", "txtMailingAddressCountry", "USA", ""},
    {"frmPage1", "chkChangeOfAddress", "1", "0"},
    {"frmPage1", "txtTradeName", "Acme", ""},
    {"frmPage1", "txtEmailAddress", "a@b.c", ""},
    {"frmPage1", "txtFedEmpIDNo", "52-1234567", ""},
    {"frmPage1", "txtFedPrincBusinessCode", "332000", ""},
    {"frmPage1", "txtNatureOfBusiness", "Tools", ""},
    {"frmPage1", "txtDepartmentIDNumber", "D12345678", ""},
    {"frmPage1", "cboLeaseOwn", "Yes", ""},
    {"frmPage1", "cboAnnualReportFilingFee", "No", ""},
    {"frmPage1", "mskTotalGrossSales", "125000", ""},
    {"frmPage1", "txtWorkersAssociatedWithThisBusiness", "12", ""},
    {"frmPage1", "txtPresident", "Ann Lee", ""},
    {"frmPage1", "txtVicePresidentzipcode", "21044", ""},
    {"frmPage1", "txtTreasurerCity", "Easton", ""},
    {"frmPage1", "txtDirectorsName7", "Bo Ray", ""},
    {"frmPage1", "mskNoOfDirectors", "5", "___"},
    {"frmPage1", "mskPreparerDate", "01/15/2025", "__/__/____"},
    {"frmPage1", "mskPreparerPhoneNumber", "4105551234", "(___) ___-____"},
    {"frmPage1", "txtPreparerEmailAddress", "p@q.r", ""},
    {"frmPage1", "mskDateBegan", "02/03/2004", "__/__/____"},
    {"frmPage1", "optSignedByFirmOrIndividual", "on", "off"},
    {"frmPage1", "optAmendedReturn", "on", "off"},
    {"frmPage1", "chkWaiverVarevavaSaves", "1", "0"},
    {"frmPage1", "chkUsePreparer", "1", "0"},
    {"frmPage1", "cboPage1SectionIIIC", "Yes", ""},
    {"frmPage1", "optForeignStock", "on", "off"},
    // Page 1 keeps its written-only legacy fields.
    {"frmPage1", "txtStateOfIncorporation", "Delaware", "Delaware"},
    {"frmPage1", "chkAmendedReturn", "1", "1"},
    {"frmPage1", "cboYesNoVarevavaSaves", "Yes", "Yes"},
    {"frmPage1", "mskDateOfIncorp", "03/04/1999", "03/04/1999"},
    // The location pages.
    {"frmPage3", "txtPhysicalPropertyAddress1", "7 Dock Road", ""},
    {"frmPage3", "txtPhysicalPropertyZipcode", "21601", ""},
    {"frmPage3", "txtDescribeBGProp2", "Racks", ""},
    {"frmPage3", "chkLocationChange", "1", "0"},
    {"frmPage3", "cboCounty", "TALBOT", ""},
    {"frmPage3", "mskDateOpeningCommercialInventory", "01/01/2023", "__/__/____"},
    {"frmPage3", "mskDollarAmountAverageCostSupplies", "640", ""},
    {"frmPage3", "mskDollarAmountClosingManfacturingRandD", "77", ""},
    {"frmPage4", "txtDescribeQuestion5Line1", "Lathes", ""},
    {"frmPage4", "mskBookValueNonFarmingLivestock", "900", ""},
    {"frmPage4", "mskTotalCostPropertyOwnedByOthers", "55", ""},
    {"frmPage4", "txtPropertyOwnedByOthersUsedByBusiness", "Copiers", ""},
    {"frmPage4", "cboYesNoDisposedOrTransferedAssets", "No", ""},
    // The pages and notes reached by name.
    {"frmPage2", "cboSectionIIIABusiness", "Yes", ""},
    {"frmPage2", "mskTotalNumberOfDirectors", "7", "___"},
    {"frmPage2", "mskCorpOfficerPhoneNumber", "4105551234", "(___) ___-____"},
    {"frmPage2", "txtStreetAddressPage2", "1 Main", ""},
    {"frmPage2", "txtAnotherNameOfBusiness", "Old Co", ""},
    {"frmPage2", "txtStreetNumberName", "9 Elm", "9 Elm"},
    {"frmPage2", "cboYesNoEntityIsExempt", "No", "No"},
    {"frmSectionV", "txtCorpOfficerName", "Ann Lee", ""},
    {"frmSectionV", "mskCorpOfficerDate", "02/02/2025", "__/__/____"},
    {"frmSectionVI", "txtRemarks3", "None", ""},
    {"frmSectionVI", "mskBusinessFiscalYearEnd", "12/31/2024", "__/__/____"},
    {"frmSectionVI", "cboYesNoOwnFullyDeprecatedPropertyPage6", "Yes", ""},
    {"frmSectionIX", "txtPreparerEmailAddress", "p@q.r", ""},
    {"frmSectionIX", "mskPreparerPhoneNumber", "4105551234", "(___) ___-____"},
    {"frmSupplemental", "NoOfWorkersOption3", "on", "off"},
    {"frmSupplemental", "EmployerObligationsOption5", "on", "off"},
    {"frmSupplemental", "txtEmailNeedMoreInfo", "x@y.z", ""},
    {"frmPage5", "chkAircraftSD1", "1", "0"},
    {"frmPage5", "mskEndingPeriodDate", "12/31/2024", "__/__/____"},
    {"frmPage5", "txtNameOfBuyerDisposalsSD1", "Bob", ""},
    {"frmPage6", "txtCityTransfersSD1", "Dover", ""},
    {"frmPage6", "chkVeteransSD1", "1", "0"},
    {"frmSpecialInstructions", "txtAffidavitTitle", "Owner", ""},
    {"frmSpecialInstructions", "chk7", "1", "0"},
    {"frmSpecialInstructions", "chkHispanic", "1", "0"},
    {"frmSpecialInstructions", "mskAffidavitDate", "03/03/2025", "__/__/____"},
    // Not cleared, but the clearing shows the window for the first time here, and laying it out
    // copies page 1's department ID, now empty.
    {"frmSpecialInstructions", "txtDepartmentID", "D1", ""},
    {"frm4A", "lblPg4ACorpID", "D12345678", ""},
    {"frm4A", "mskBeginningPeriod", "01/01/2024", "__/__/____"},
    {"frm4A", "chkUseRubberStamp", "1", "0"},
    {"frm4B4C", "cboOther2", "1", "0"},
    {"frm4B4C", "txtNameOfBuyer", "Bob", ""},
    {"frm4B4C", "mskDateOfDisposal", "05/05/2024", "__/__/____"},
    {"frm4B4C", "Check1", "1", "1"},
    {"frmNoteQuestion9", "txtNotePage5J", "Leased copiers", ""},
    {"frmNoteBGPropertyDescription", "txtNoteBGPropertyDescription", "Racks", ""},
    {"frmNotePage5VIIIC", "txtNotePage5VIIIC", "Sold", ""},
    {"frmDispo", "txtNotesDisposals", "Junked", ""},
    {"Line14BalanceSheet", "txtLine14BalanceSheet", "Loans", ""},
    {"frmNoteGeneral", "txtGeneralNotes", "Call back", ""},
    {"frmNoteGeneral", "mskDateReturnFiled", "04/15/2025", "__/__/____"},
};

TEST_F(ClearReturnTest, EveryPageFieldIsEmptiedAndTheLegacyFieldsAreKept) {
  // All fields are filled before the single clearing, so the check covers the whole return at
  // once, including any effect that emptying one window has on another.
  for (const FieldCase& c : kFields) {
    PageWindow* window = BuiltWindow(c.window);
    // Asserted, not just expected, because the pointer is used right after; the window and control
    // names in the message point to the row at fault.
    ASSERT_NE(window, nullptr) << c.window;
    Control* control = window->FindControl(c.control);
    ASSERT_NE(control, nullptr) << c.window << "." << c.control;
    Fill(*control, c.filled);
  }
  // Called with false because the filled fields may have marked the return changed, and no answer
  // to a save question is queued.
  ASSERT_TRUE(ClearReturn(p(), false));
  for (const FieldCase& c : kFields) {
    // The window is looked up again by name and no pointer is kept from the first loop, so the
    // text is read from whatever window the program holds after the clearing.
    EXPECT_EQ(StateOf(*BuiltWindow(c.window)->FindControl(c.control)), c.afterwards) << c.window << "." << c.control;
  }
}

TEST_F(ClearReturnTest, GridsAreEmptiedWithTheirTotalsReset) {
  // These references are used again after ClearReturn, so the test relies on the clearing emptying
  // these windows in place. If it came to unload and rebuild them, the references would dangle and
  // would have to be fetched again.
  corporate::frmPage3& page3 = corporate::frmPage3::Of(p());
  corporate::frmPage4& page4 = corporate::frmPage4::Of(p());
  Grid& q8 = corporate::frmOtherPersonalPropertyGrid::Of(p()).grdOtherPersonalPropertyNew;
  // The loops also write into the totals, column 9 and row 10, so those cells hold plain wrong
  // values that the clearing has to replace.
  for (int row = 2; row <= 10; ++row) {
    for (int col = 2; col <= 9; ++col) {
      page3.grdOriginalCost.SetText(col, row, "5");
      q8.SetText(col, row, "6");
    }
  }
  page4.grdToolsMachineryEquipment.SetText(3, 4, "300");
  // The test runs the change handler itself after writing the cell, so that the total box follows
  // the grid: 300 in the cell gives "300" in the total.
  page4.grdToolsMachineryEquipment_Change(3, 4);
  page4.grdVehiclesWithInterchangeableRegistration.SetText(4, 3, "40");
  page4.grdVehiclesWithInterchangeableRegistration_Change(4, 3);
  // Shows that the total was not already zero, so the "0" found after the clearing is a real
  // reset.
  ASSERT_EQ(page4.txtTotalCostToolsMachineryEquipment.Text(), "300");
  for (int col = 2; col <= 10; ++col) page4.grdVehicles.SetText(col, 2, "1");

  ASSERT_TRUE(ClearReturn(p(), false));

  for (Grid* grid : {&page3.grdOriginalCost, &q8}) {
    SCOPED_TRACE(grid->Name());
    for (int row = 2; row <= 10; ++row) {
      for (int col = 2; col <= 9; ++col) {
        // Totals go back to "0" and entry cells to an empty text. Cell (3, 4) is an entry and
        // reads "", while (9, 4) closes its row, (3, 10) closes its column, and both read "0".
        const bool total = row == 10 || col == 9;
        EXPECT_EQ(grid->GetText(col, row), total ? "0" : "") << col << "," << row;
      }
    }
  }
  EXPECT_EQ(page4.grdToolsMachineryEquipment.GetText(3, 4), "");
  EXPECT_EQ(page4.txtTotalCostToolsMachineryEquipment.Text(), "0");
  EXPECT_EQ(page4.grdVehiclesWithInterchangeableRegistration.GetText(4, 3), "");
  EXPECT_EQ(page4.txtTotalVehiclesWithInterchangeableRegistration.Text(), "0");
  // This grid is held to empty cells only; no zero is expected anywhere in the row.
  for (int col = 2; col <= 10; ++col) EXPECT_EQ(page4.grdVehicles.GetText(col, 2), "") << col;
}

TEST_F(ClearReturnTest, FormGridsOfTheScheduleWindowsAreEmptied) {
  struct GridCase {
    const char* window;
    const char* grid;
    int col, row;
    // Empty for an entry cell. Cell (1, 10) of grdForm4B holds a printed label instead, so the
    // clearing has to put the label's text back and not blank the cell.
    const char* afterwards;
  };
  const GridCase cases[] = {
      {"frmPage5", "grdSD1", 11, 14, ""},   {"frm4A", "grdBalanceSheet", 5, 31, ""},
      {"frm4B4C", "grdForm4B", 2, 2, ""},   {"frm4B4C", "grdForm4B", 1, 10, "8.  Other (Specify)"},
      {"frm4B4C", "grdDisposal", 6, 7, ""},
  };
  for (const GridCase& c : cases) {
    PageWindow* window = BuiltWindow(c.window);
    ASSERT_NE(window, nullptr) << c.window;
    auto* grid = dynamic_cast<Grid*>(window->FindControl(c.grid));
    // A control of another kind makes the cast give null, so this stops the test for a wrong name
    // as well as for a wrong type. The second loop relies on it and does not check again.
    ASSERT_NE(grid, nullptr) << c.window << "." << c.grid;
    grid->SetText(c.col, c.row, "123");
  }
  ASSERT_TRUE(ClearReturn(p(), false));
  for (const GridCase& c : cases) {
    auto* grid = dynamic_cast<Grid*>(BuiltWindow(c.window)->FindControl(c.grid));
    EXPECT_EQ(grid->GetText(c.col, c.row), c.afterwards) << c.grid;
  }
}

// ---- Locations, menus, tabs ----

TEST_F(ClearReturnTest, SeveralLocationsBecomeOneOriginalLocation) {
  AddLocation("Warehouse");
  AddLocation("Depot");
  // The rate flag is set on the first location, the position that is still filled after the
  // clearing, so dropping the added locations alone would not pass. Both this flag and the
  // return-wide CustomTaxRateInUse must be reset. Locations count from 1.
  p().Return().locations()(1).Let("CustomTaxRate", Value(-1));
  p().Return().CustomTaxRateInUse = true;
  // Hidden beforehand so that the later visibility check proves the clearing shows the frame
  // again.
  corporate::frmPage3::Of(p()).Frame8.SetVisible(false);

  ASSERT_TRUE(ClearReturn(p(), false));

  ASSERT_EQ(p().Return().locations().Count(), 1);
  EXPECT_EQ(p().Return().locations()(1).Name(), "Original Location");
  EXPECT_EQ(p().Return().locations()(1).Get("CustomTaxRate").ToInt16(), 0);
  EXPECT_FALSE(p().Return().CustomTaxRateInUse);
  EXPECT_EQ(p().Return().ShownLocationIndex(), 1);
  EXPECT_EQ(p().Return().LocationMenuCount, 1);
  // The display, delete and rename menus each hold one entry per location and have to shrink
  // together. Entries 2 and 3 must be gone and entry 1 must carry the original name and the check
  // mark; a leftover entry would offer a location that no longer exists.
  for (ControlArray<Menu>* array : {&main().mnudisplayadditionallocations, &main().mnudeleteadditionallocations,
                                    &main().mnurenameadditionallocations}) {
    SCOPED_TRACE(array->Name());
    EXPECT_EQ(array->Indexes(), std::vector<int>{1});
    EXPECT_EQ((*array)(1).Caption(), "Original Location");
    EXPECT_TRUE((*array)(1).Checked());
  }
  SSTab& tabs = main().SSTab1;
  // The captions are compared exactly, including the leading space in " Page 1". The location
  // names that the added locations put on the tabs must be gone.
  const std::pair<int, const char*> captions[] = {{0, " Page 1"}, {1, "Page 2"}, {2, "Page 3"}, {3, "Page 4"},
                                                  {4, "Page 5"},  {5, "Page 6"}, {7, "Page 8"}, {8, "Assessment"}};
  for (const auto& [tab, caption] : captions) EXPECT_EQ(tabs.TabCaptionAt(tab), caption) << tab;
  EXPECT_EQ(tabs.Tab(), 0);
  EXPECT_TRUE(corporate::frmPage3::Of(p()).Frame8.Visible());
  // The location page shows the new location; an edit is stored into it.
  corporate::frmPage3::Of(p()).txtPhysicalPropertyCity.SetText("Easton");
  // The location stores the value under the control's own name. Finding it in location 1 shows
  // that the page is bound to the new location and not to one that was removed.
  EXPECT_EQ(p().Return().locations()(1).Get("txtPhysicalPropertyCity").ToText(), "Easton");
}

// ---- Billing clock ----

TEST_F(ClearReturnTest, BillingClockStartsAgainFromZero) {
  main().chkTime.UserClick();
  // The test clock moves in seconds: 25 * 60 is 1500 seconds, which the caption shows as hours and
  // minutes, "00:25". The label changes only when the timer ticks, so the tick has to follow the
  // advance.
  t.clock().Advance(25 * 60);
  main().Timer1.Tick();
  ASSERT_EQ(main().lblClockTime.Caption(), "00:25");
  // Set by hand so that the amount is certain to differ from "$0.00" before the clearing.
  main().lblBillings.SetCaption("$31.25");

  ASSERT_TRUE(ClearReturn(p(), false));

  EXPECT_EQ(main().chkTime.Value(), 0);
  EXPECT_EQ(main().lblClockTime.Caption(), "00:00");
  EXPECT_EQ(main().lblBillings.Caption(), "$0.00");
  // The labels alone are not enough: elapsed or accumulated time left behind here would come back
  // at the next start.
  EXPECT_EQ(main().ClockElapsed, 0);
  EXPECT_EQ(main().ClockAccumulated, 0);
  // Unticking the clock and resetting its labels must not leave the new return marked as changed.
  EXPECT_FALSE(p().Return().ReturnChanged);
  // Started again, the clock counts from zero.
  main().chkTime.UserClick();
  t.clock().Advance(10 * 60);
  main().Timer1.Tick();
  // Ten minutes after the restart give "00:10"; had the earlier 25 minutes been kept, the label
  // would read "00:35".
  EXPECT_EQ(main().lblClockTime.Caption(), "00:10");
}

// ---- Letters ----

TEST_F(ClearReturnTest, LettersAreReloadedFromTheDefaultTemplates) {
  const Edition& e = p().edition();
  // A template starts with four margin lines, the left margin first, and the letter text follows.
  // The two files use different margins, 1 and 2, so a mix-up between the letters would be
  // noticed.
  t.programFolder().Write(e.preparerTemplate, "1\r\n1\r\n1\r\n1\r\n{\\rtf1 Dear client}");
  t.programFolder().Write(e.billingTemplate, "2\r\n2\r\n2\r\n2\r\n{\\rtf1 Your bill}");
  frmedit& before = frmedit::Of(p());
  before.PreparerLetter = "{\\rtf1 edited letter}";
  before.BillingLetter = "{\\rtf1 edited bill}";
  before.SetCaption("Edited");

  ASSERT_TRUE(ClearReturn(p(), false));

  // Fetched again because the clearing may replace the editor; the reference named before is not
  // used past that point.
  frmedit& editor = frmedit::Of(p());
  // The template ends without a line break, yet the loaded letter has one: each line read is given
  // its "\r\n".
  EXPECT_EQ(editor.PreparerLetter, "{\\rtf1 Dear client}\r\n");
  EXPECT_EQ(editor.BillingLetter, "{\\rtf1 Your bill}\r\n");
  EXPECT_EQ(editor.BillingLeftMargin, 2);
  // A fresh editor: the last template loaded names it.
  EXPECT_EQ(editor.Caption(), "Billing Letter - " + e.billingTemplate);
  EXPECT_FALSE(editor.Visible());
}

TEST_F(ClearReturnTest, LettersAreEmptyWhenTheTemplatesAreMissing) {
  std::filesystem::remove(t.programFolder().Path() / p().edition().preparerTemplate);
  std::filesystem::remove(t.programFolder().Path() / p().edition().billingTemplate);
  // Two answers are queued because each of the two missing templates reports its own failure.
  t.dialogs().AnswerMsgBox(vbOK);
  t.dialogs().AnswerMsgBox(vbOK);
  frmedit::Of(p()).PreparerLetter = "{\\rtf1 edited letter}";
  frmedit::Of(p()).BillingLetter = "{\\rtf1 edited bill}";
  ASSERT_TRUE(ClearReturn(p(), false));
  // The edited letters must not survive a failed load, or the last client's text would pass into
  // the new return.
  EXPECT_EQ(frmedit::Of(p()).PreparerLetter, "");
  EXPECT_EQ(frmedit::Of(p()).BillingLetter, "");
  EXPECT_EQ(t.dialogs().LastBox().title, "Open Failure");
}

// What a return fills in the letter editor (the two letters and their margins) is put back as the
// templates gave it; the editor is loaded again only when it was shown since, or when a template
// changed on disk.
TEST_F(ClearReturnTest, TheLetterEditorIsLoadedAgainOnlyWhenItWasShownOrATemplateChanged) {
  const Edition& e = p().edition();
  t.programFolder().Write(e.preparerTemplate, "1\r\n1\r\n1\r\n1\r\n{\\rtf1 Dear client}");
  t.programFolder().Write(e.billingTemplate, "2\r\n2\r\n2\r\n2\r\n{\\rtf1 Your bill}");
  // This first clearing loads the editor from the templates just written. The editor it leaves is
  // the starting point for the comparisons below.
  ASSERT_TRUE(ClearReturn(p(), false));
  frmedit* editor = &frmedit::Of(p());
  // The lambda captures the pointer by reference, so after editor is set again further down it
  // fills the new editor and not the old one. Its values all differ from the templates'.
  const auto fillAsAReturn = [&] {
    editor->PreparerLetter = "{\\rtf1 the client's letter}";
    editor->BillingLetter = "{\\rtf1 the client's bill}";
    editor->PreparerTopMargin = 3.5f;
    editor->BillingLeftMargin = 0.5f;
  };
  fillAsAReturn();
  ASSERT_TRUE(ClearReturn(p(), false));
  // The same address shows that the editor was kept, so the letters and margins checked next were
  // restored within it: the top margin from 3.5 to 1 and the billing left margin from 0.5 to 2.
  EXPECT_EQ(&frmedit::Of(p()), editor);
  EXPECT_EQ(editor->PreparerLetter, "{\\rtf1 Dear client}\r\n");
  EXPECT_EQ(editor->BillingLetter, "{\\rtf1 Your bill}\r\n");
  EXPECT_EQ(editor->PreparerTopMargin, 1);
  EXPECT_EQ(editor->BillingLeftMargin, 2);

  // Shown and typed into meanwhile: a fresh editor.
  editor->ChangeFrmedit("", "", "Billing", "Show");
  editor->RichTextBox1.SetText("typed");
  // Hidden again before the clearing, so having been shown at some time since the last load is
  // enough to call for a fresh editor; it need not be open at that moment.
  editor->Hide();
  fillAsAReturn();
  ASSERT_TRUE(ClearReturn(p(), false));
  editor = &frmedit::Of(p());
  // The typed text is checked and not the address, because a new object may be given the memory of
  // the one just destroyed.
  EXPECT_EQ(editor->RichTextBox1.Text().find("typed"), std::string::npos);
  EXPECT_EQ(editor->PreparerLetter, "{\\rtf1 Dear client}\r\n");

  // A template changed on disk: read again.
  t.programFolder().Write(e.preparerTemplate, "1.5\r\n1\r\n1\r\n1\r\n{\\rtf1 Dear new client}");
  fillAsAReturn();
  ASSERT_TRUE(ClearReturn(p(), false));
  EXPECT_EQ(frmedit::Of(p()).PreparerLetter, "{\\rtf1 Dear new client}\r\n");
  // The first line of the changed template is 1.5, and it arrives as the left margin. The billing
  // template was not changed, and its letter must come back as before.
  EXPECT_EQ(frmedit::Of(p()).PreparerLeftMargin, 1.5f);
  EXPECT_EQ(frmedit::Of(p()).BillingLetter, "{\\rtf1 Your bill}\r\n");
}

// ---- The run state afterwards ----

TEST_F(ClearReturnTest, LeavesPageOneInFrontTrackedUnchangedAndCaptionAlone) {
  // Held across the clearing and compared with the active form afterwards, so page 1 has to remain
  // the same window object.
  corporate::frmPage1& page1 = corporate::frmPage1::Of(p());
  page1.optForeignInsurance.UserClick();
  // Moves the colour away from the one expected at the end, so that its return is the work of the
  // clearing.
  page1.chkUsePreparer.SetBackColor(0xFFFFFF);
  p().Return().CurrentReturnPath = "/returns/acme.C25";
  main().SetCaption("caption before");
  main().SSTab1.SetTab(5);
  // Starts from another mode text so that the change to "after MakeNew" can be seen.
  p().Return().FileIoMode = "Regular IO - no MakeNew";
  ASSERT_TRUE(p().Return().ReturnChanged);

  ASSERT_TRUE(ClearReturn(p(), false));

  EXPECT_FALSE(p().Return().ReturnChanged);
  EXPECT_TRUE(p().Return().TrackingEnabled);
  EXPECT_EQ(p().Return().FileIoMode, "Regular IO - after MakeNew");
  // The clearing leaves the path and the main window's caption alone; a caller that wants a new,
  // unnamed return has to reset them itself.
  EXPECT_EQ(p().Return().CurrentReturnPath, "/returns/acme.C25");
  EXPECT_EQ(main().Caption(), "caption before");
  EXPECT_TRUE(main().Enabled());
  EXPECT_EQ(main().SSTab1.Tab(), 0);
  EXPECT_EQ(main().ActiveForm(), &page1);
  EXPECT_TRUE(page1.Visible());
  EXPECT_FALSE(corporate::frmPage3::Of(p()).Visible());
  EXPECT_FALSE(corporate::frmPage4::Of(p()).Visible());
  // The option has the focus but must not be chosen by it: both options are checked to be off just
  // below.
  EXPECT_EQ(page1.ActiveControl(), &page1.optDomesticLimitedLiab);
  for (OptionButton* option : {&page1.optDomesticLimitedLiab, &page1.optForeignInsurance})
    EXPECT_FALSE(option->Value()) << option->Name();
  EXPECT_EQ(page1.chkUsePreparer.BackColor(), 0xFFFF00);
  // Tracking is on again: the next edit marks the return changed.
  page1.txtNameOfBusiness.UserFocus();
  page1.txtNameOfBusiness.TypeText("B");
  EXPECT_TRUE(p().Return().ReturnChanged);
}

TEST_F(ClearReturnTest, ClearingTwiceInARowGivesTheSameEmptyReturn) {
  AddLocation("Warehouse");
  ASSERT_TRUE(ClearReturn(p(), false));
  // The second run starts from a return that is already empty. It must neither add a second
  // original location or menu entry nor leave tracking switched off.
  ASSERT_TRUE(ClearReturn(p(), false));
  EXPECT_EQ(p().Return().locations().Count(), 1);
  EXPECT_EQ(main().mnudisplayadditionallocations.Count(), 1);
  EXPECT_FALSE(p().Return().ReturnChanged);
  EXPECT_TRUE(p().Return().TrackingEnabled);
}

// Every window and control the clearing's tables name is one of the program's: a misspelt name,
// which the clearing would pass over, fails here.
TEST_F(ClearReturnTest, BuiltWindowsHaveEveryControlTheClearingNames) {
  // Compared as a list and not by its size, so a failure prints the names that were not found.
  EXPECT_EQ(ClearingMissingControls(p()), std::vector<std::string>{});
}

}  // namespace
}  // namespace varno
