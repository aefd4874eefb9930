// The return-level windows as built: their names, tags and pictures, every control the return file
// reads and writes by name with its kind and design value, and the SD-1 grid's layout.
#include <algorithm>
#include <string>
#include <vector>

#include "returnwindows_fixture.h"
#include "shell/tax_year.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

// ---- The windows ----

TEST_F(ReturnWindowsTest, WindowsCarryTheirNameTagAndPicture) {
  struct Row {
    const char* window;
    const char* tag;
    double pictureWidth;  // 0: no page picture
    double pictureHeight;
  };
  const Row rows[] = {
      {"frmPage5", "page5", 14700, 19300},
      {"frmPage6", "page6", 14700, 19300},
      {"frmSpecialInstructions", "Special Instructions", 11500, 25000},
      {"frmNoteGeneral", "general notes", 0, 0},
      {"frmNotePage5VIIIB", "transfers", 0, 0},
      {"frmNotePage5VIIIC", "schedule8", 0, 0},
      {"frmDispo", "disposals", 0, 0},
      {"Line14BalanceSheet", "line14", 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.window);
    auto w = Make(r.window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Name(), r.window);
    EXPECT_EQ(w->Tag(), r.tag);
    EXPECT_EQ(w->BorderStyle(), vbBSNone);
    EXPECT_FALSE(w->ControlBox());
    // Each window has the page picture and the two scroll bars as members, including the notes. A
    // window without a page must therefore hide them.
    if (r.pictureWidth > 0) {
      EXPECT_TRUE(w->Picture1.Visible());
      EXPECT_EQ(w->Picture1.Width(), r.pictureWidth);
      EXPECT_EQ(w->Picture1.Height(), r.pictureHeight);
    } else {
      EXPECT_FALSE(w->Picture1.Visible());
      EXPECT_FALSE(w->VScroll1.Visible());
      EXPECT_FALSE(w->HScroll1.Visible());
    }
  }
}

TEST_F(ReturnWindowsTest, SpecialInstructionsCountsItsHeightInUnitsOfTheUserScale) {
  frmSpecialInstructions w(t.program());
  // The outer height and the inner units are proportional: 5130 / 8670 is about 0.592 units for
  // each unit of outer height.
  w.Move(0, 0, 12000, 8670);  // the designed window: 5130 units high
  EXPECT_NEAR(w.ScaleHeight(), 5130, 1);
  // Half the height gives half the units, 4335 * 5130 / 8670 = 2565, so the scale follows the
  // window instead of staying at its designed value. The tolerance of 1 leaves room for rounding.
  w.Move(0, 0, 12000, 4335);
  EXPECT_NEAR(w.ScaleHeight(), 2565, 1);
  // The vertical range is the picture's 25000 units less the visible part.
  EXPECT_NEAR(w.VScroll1.Max(), 25000 - w.HScroll1.Top(), 1);
}

// ---- Saved controls by name ----

enum class Kind { Text, Date, Check, Grid, Label };

// One expected control. The window is left empty in the list shared by the two SD-1 windows and
// filled in by AllRows.
struct ControlRow {
  const char* window;
  const char* name;
  Kind kind;
  int maxLength;  // text boxes: MaxLength (0 without a limit)
};

// The SD-1 exemption, transfer and disposal fields, which both SD-1 windows carry.
const ControlRow kSd1Fields[] = {
    {"", "chkCharitableSD1", Kind::Check, 0},
    {"", "chkReligiousSD1", Kind::Check, 0},
    {"", "chkVeteransSD1", Kind::Check, 0},
    {"", "chkOtherTypeOfOrganizationSD1", Kind::Check, 0},
    {"", "txtSpecifyTypeOfOrganizationSD1", Kind::Text, 32},
    {"", "chkRegisteredVehiclesSD1", Kind::Check, 0},
    {"", "chkAircraftSD1", Kind::Check, 0},
    {"", "chkRentalHeavyEquipment", Kind::Check, 0},
    {"", "chkOtherTypeOfPropertySD1", Kind::Check, 0},
    {"", "chkVesselsSD1", Kind::Check, 0},
    {"", "chkFarmingImplementsSD1", Kind::Check, 0},
    {"", "txtOtherSpecifyTypeOfProperty", Kind::Text, 32},
    {"", "mskDateOfTransfersSD1", Kind::Date, 0},
    {"", "txtCityTransfersSD1", Kind::Text, 28},
    {"", "txtAddressTransfersSD1", Kind::Text, 28},
    {"", "txtStateTransfersSD1", Kind::Text, 19},
    {"", "mskDateOfDisposalsSD1", Kind::Date, 0},
    {"", "txtMannerDisposalsSD1", Kind::Text, 35},
    {"", "txtNameOfBuyerDisposalsSD1", Kind::Text, 23},
};

// The fields that belong to a single window. Of the notes here, only txtGeneralNotes has a length
// limit.
const ControlRow kOtherFields[] = {
    {"frmPage5", "mskBeginningPeriodDate", Kind::Date, 0},
    {"frmPage5", "mskEndingPeriodDate", Kind::Date, 0},
    {"frmPage5", "grdSD1", Kind::Grid, 0},
    {"frmPage5", "lblDepartmentIDNumberPage2", Kind::Label, 0},
    {"frmSpecialInstructions", "txtAffidavitName", Kind::Text, 62},
    {"frmSpecialInstructions", "txtAffidavitTitle", Kind::Text, 62},
    {"frmSpecialInstructions", "txtDepartmentIDNumberDiversity", Kind::Text, 9},
    {"frmSpecialInstructions", "txtFedEmpIDNoDiversity", Kind::Text, 9},
    {"frmSpecialInstructions", "txtNameOfBusinessDiversity", Kind::Text, 62},
    {"frmSpecialInstructions", "mskAffidavitDate", Kind::Date, 0},
    {"frmSpecialInstructions", "chk1", Kind::Check, 0},
    {"frmSpecialInstructions", "chk2", Kind::Check, 0},
    {"frmSpecialInstructions", "chk3", Kind::Check, 0},
    {"frmSpecialInstructions", "chk4", Kind::Check, 0},
    {"frmSpecialInstructions", "chk5", Kind::Check, 0},
    {"frmSpecialInstructions", "chk6", Kind::Check, 0},
    {"frmSpecialInstructions", "chk7", Kind::Check, 0},
    {"frmSpecialInstructions", "chk8", Kind::Check, 0},
    {"frmSpecialInstructions", "chk9", Kind::Check, 0},
    {"frmSpecialInstructions", "chk10", Kind::Check, 0},
    {"frmSpecialInstructions", "chk11", Kind::Check, 0},
    {"frmSpecialInstructions", "chk12", Kind::Check, 0},
    {"frmSpecialInstructions", "chkAlaska", Kind::Check, 0},
    {"frmSpecialInstructions", "chkAsianPacific", Kind::Check, 0},
    {"frmSpecialInstructions", "chkBlack", Kind::Check, 0},
    {"frmSpecialInstructions", "chkHispanic", Kind::Check, 0},
    {"frmSpecialInstructions", "chkNativeAmerican", Kind::Check, 0},
    {"frmSpecialInstructions", "chkNativeHawaiian", Kind::Check, 0},
    {"frmSpecialInstructions", "chkNone", Kind::Check, 0},
    {"frmSpecialInstructions", "chkOneOrMore", Kind::Check, 0},
    {"frmNotePage5VIIIB", "txtNotePage5VIIIB", Kind::Text, 0},
    {"frmNotePage5VIIIC", "txtNotePage5VIIIC", Kind::Text, 0},
    {"frmNoteGeneral", "mskDateOfExtensionRequest", Kind::Date, 0},
    {"frmNoteGeneral", "mskDateReturnCompleted", Kind::Date, 0},
    {"frmNoteGeneral", "mskDateReturnFiled", Kind::Date, 0},
    {"frmNoteGeneral", "txtGeneralNotes", Kind::Text, 4800},
    {"frmDispo", "txtNotesDisposals", Kind::Text, 0},
    {"Line14BalanceSheet", "txtLine14BalanceSheet", Kind::Text, 0},
};

// Joins both lists into one with a window name in every row: the 19 shared fields once for each
// SD-1 window, then the 38 others, 76 rows in all.
std::vector<ControlRow> AllRows() {
  std::vector<ControlRow> rows;
  for (const char* window : {"frmPage5", "frmPage6"}) {
    // Taken by value, because the shared list is constant and each copy gets its own window name.
    for (ControlRow r : kSd1Fields) {
      r.window = window;
      rows.push_back(r);
    }
  }
  rows.insert(rows.end(), std::begin(kOtherFields), std::end(kOtherFields));
  return rows;
}

// Checks the control's real class first and then its state in a window that nobody has filled in.
// A wrong class ends this helper and names the kind that was found, while the caller goes on with
// the next row.
void ExpectDesign(const Control& c, const ControlRow& r) {
  switch (r.kind) {
    case Kind::Text: {
      auto* box = dynamic_cast<const TextBox*>(&c);
      ASSERT_NE(box, nullptr) << c.Kind();
      EXPECT_EQ(box->Text(), "");
      // The maximum length is compared for text boxes only; in the rows of other kinds it is an
      // unused 0.
      EXPECT_EQ(box->MaxLength(), r.maxLength);
      break;
    }
    case Kind::Date: {
      auto* box = dynamic_cast<const MaskEdBox*>(&c);
      ASSERT_NE(box, nullptr) << c.Kind();
      EXPECT_EQ(box->Mask(), "##/##/####");
      EXPECT_EQ(box->PromptChar(), "_");
      // The text of a masked box includes the slashes and the prompt characters, so an empty date
      // reads like this and not as an empty string.
      EXPECT_EQ(box->Text(), "__/__/____");
      break;
    }
    case Kind::Check: {
      auto* box = dynamic_cast<const CheckBox*>(&c);
      ASSERT_NE(box, nullptr) << c.Kind();
      EXPECT_EQ(box->Value(), vbUnchecked);
      // Only the presence of a caption is checked here; chosen wordings are compared in the
      // caption test.
      EXPECT_FALSE(box->Caption().empty());
      break;
    }
    // The class is enough here, since the grid's size, texts and locks have a test of their own.
    case Kind::Grid: EXPECT_NE(dynamic_cast<const Grid*>(&c), nullptr) << c.Kind(); break;
    case Kind::Label: {
      auto* label = dynamic_cast<const Label*>(&c);
      ASSERT_NE(label, nullptr) << c.Kind();
      // What the label shows as long as no department ID has been entered.
      EXPECT_EQ(label->Caption(), "Enter Department ID on AR Page 1");
      break;
    }
  }
}

TEST_F(ReturnWindowsTest, EverySavedControlIsFoundByNameWithItsKindAndDesignValue) {
  const std::vector<ControlRow> rows = AllRows();
  for (const char* window : {"frmPage5", "frmPage6", "frmSpecialInstructions", "frmNoteGeneral", "frmNotePage5VIIIB",
                             "frmNotePage5VIIIC", "frmDispo", "Line14BalanceSheet"}) {
    auto w = Make(window);
    ASSERT_NE(w, nullptr);
    // Counts the rows that matched this window, for the check after the loop.
    int found = 0;
    for (const ControlRow& r : rows) {
      // Compared as strings: both sides are character pointers, and comparing those would compare
      // addresses.
      if (std::string(r.window) != window) continue;
      SCOPED_TRACE(std::string(window) + "." + r.name);
      // Looked up without a cast, so a missing control is reported here and one of the wrong kind
      // by ExpectDesign.
      Control* c = w->FindControl(r.name);
      ASSERT_NE(c, nullptr);
      // One control of that name: the return file must not meet a twin.
      EXPECT_EQ(std::count_if(w->Controls().begin(), w->Controls().end(),
                              [&](const Control* x) { return x->Name() == r.name; }),
                1);
      EXPECT_TRUE(c->Visible());
      ExpectDesign(*c, r);
      ++found;
    }
    // Without this, a window name that matches no row would pass with nothing checked.
    EXPECT_GT(found, 0) << window;
  }
}

TEST_F(ReturnWindowsTest, SavedCheckBoxesCarryTheirCaptions) {
  struct Row {
    const char* window;
    const char* name;
    const char* caption;
  };
  // A sample from each page with check boxes, with the punctuation and the long sentences of the
  // addendum compared in full.
  const Row rows[] = {
      {"frmPage5", "chkCharitableSD1", "Charitable/Education"},
      {"frmPage5", "chkFarmingImplementsSD1", "Farming Implements (Farmers Only)"},
      {"frmPage6", "chkVesselsSD1", "Vessels (under 100 ft)"},
      {"frmPage6", "chkRegisteredVehiclesSD1", "Vehicles (Registered)"},
      {"frmSpecialInstructions", "chkOneOrMore", "One or more of the racial or ethnic groups listed above"},
      {"frmSpecialInstructions", "chk1",
       "Entity maintains written workforce diversity, equity, and inclusion (<DEI>) policies."},
      {"frmSpecialInstructions", "chk3",
       "Entity assigns a senior-level employee as responsible for oversight and direction of the entity’sDEI "
       "efforts."},
      {"frmSpecialInstructions", "chk12",
       "Entity provides support and outreach to underrepresented communities and/or organizations that represent "
       "underrepresented communities."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto w = Make(r.window);
    // The cast gives null for a missing control as well as for one of another class, so a single
    // check covers both.
    auto* box = dynamic_cast<CheckBox*>(w->FindControl(r.name));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Caption(), r.caption);
  }
}

TEST_F(ReturnWindowsTest, NoteTextsAreMultiLineWithTheirTags) {
  struct Row {
    const char* window;
    const char* box;
    const char* tag;
  };
  // The spaces around some tags belong to the expected value: " disposals" begins with one, and
  // the last tag has one at each end.
  const Row rows[] = {
      {"frmNoteGeneral", "txtGeneralNotes", "txtNotes9"},
      {"frmNotePage5VIIIB", "txtNotePage5VIIIB", "transfers"},
      {"frmNotePage5VIIIC", "txtNotePage5VIIIC", "txtNotes8"},
      {"frmDispo", "txtNotesDisposals", " disposals"},
      {"Line14BalanceSheet", "txtLine14BalanceSheet", " txtLine14BalanceSheet "},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.window);
    auto w = Make(r.window);
    auto* box = dynamic_cast<TextBox*>(w->FindControl(r.box));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->MultiLine());
    EXPECT_EQ(box->ScrollBars(), vbVertical);
    // Both sides are turned into strings so that the characters are compared.
    EXPECT_EQ(std::string(box->Tag()), std::string(r.tag));
  }
}

// ---- The SD-1 grid ----

TEST_F(ReturnWindowsTest, Sd1GridHasItsSizeCaptionsAndCellKinds) {
  // The window is not shown here: size, captions, locks and colours have to be in place as soon as
  // it is built.
  frmPage5 w(t.program());
  Grid& g = w.grdSD1;
  EXPECT_EQ(g.MaxCols(), 11);
  EXPECT_EQ(g.MaxRows(), 14);
  // The caption column is the widest, the amount columns are 9 wide and the two end balance
  // columns 11.5.
  EXPECT_DOUBLE_EQ(g.ColWidth(1), 19.75);
  EXPECT_DOUBLE_EQ(g.ColWidth(2), 9);
  EXPECT_DOUBLE_EQ(g.ColWidth(9), 9);
  EXPECT_DOUBLE_EQ(g.ColWidth(10), 11.5);
  EXPECT_DOUBLE_EQ(g.ColWidth(11), 11.5);

  struct Cell {
    int col;
    int row;
    const char* text;
    bool locked;
    // Whether the cell is a number cell, which is independent of the lock: the end balances are
    // both.
    bool number;
    long color;  // -1: not checked
  };
  // Samples from the edges of each area. Headings and captions are locked text, amounts are
  // unlocked numbers, and end balances are locked numbers. In the sampled amount cells the even
  // columns are grey and the odd ones white, and the end columns keep one colour from heading to
  // last row.
  const Cell cells[] = {
      {1, 1, "Department ID# (required)", true, false, -1},
      {2, 1, "Within", true, false, -1},
      {3, 1, "Total", true, false, -1},
      {2, 2, "Varevava", true, false, -1},
      {3, 2, "", true, false, -1},
      {10, 1, "Within", true, false, kSd1WithinEnd},
      {11, 2, "", true, false, kSd1TotalEnd},
      {1, 3, "1. Inventory", true, false, -1},
      {1, 8, "6. Tools, Machinery & Equipment for Manufacturing or Research & Development (Exempt)", true, false, -1},
      {1, 12, "10.  Leased Property", true, false, -1},
      {1, 14, "12.  Exempt Personal Property *See Below", true, false, -1},
      {2, 3, "", false, true, kSd1EntryGrey},
      {3, 3, "", false, true, kSd1EntryWhite},
      {8, 14, "", false, true, kSd1EntryGrey},
      {9, 14, "", false, true, kSd1EntryWhite},
      {10, 3, "", true, true, kSd1WithinEnd},
      {11, 14, "", true, true, kSd1TotalEnd},
  };
  for (const Cell& c : cells) {
    SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
    EXPECT_EQ(g.GetText(c.col, c.row), c.text);
    EXPECT_EQ(g.Locked(c.col, c.row), c.locked);
    EXPECT_EQ(g.IsNumberCell(c.col, c.row), c.number);
    // Skips the cells whose colour is given as -1.
    if (c.color >= 0) {
      EXPECT_EQ(g.CellBackColor(c.col, c.row), c.color);
    }
  }
}

TEST_F(ReturnWindowsTest, Sd1AmountCellsTakeEightDigitsAtMost) {
  frmPage5 w(t.program());
  ShowAt(w);
  struct Row {
    const char* typed;
    double value;
  };
  // The limit works digit by digit: of 123456789 the ninth digit is dropped and 12345678 stays, so
  // a number that is too long is cut off and not refused. 0 is tried last, and the end balance
  // check after the loop relies on that.
  const Row rows[] = {{"99999999", 99999999}, {"123456789", 12345678}, {"0", 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    // Clears the one cell at column 4, row 5, so that each row types into an empty cell and not
    // onto the previous amount.
    w.grdSD1.ClearRange(4, 5, 4, 5);
    ASSERT_TRUE(w.grdSD1.UserTypeIntoCell(4, 5, r.typed));
    // Enter ends the editing, and the value is read only after that.
    w.grdSD1.PressKey(vbKeyReturn);
    EXPECT_DOUBLE_EQ(w.grdSD1.GetValue(4, 5), r.value);
    // Matters for the 0: an entered zero has to be shown, while a value of 0 alone would not tell
    // it from an empty cell.
    EXPECT_EQ(w.grdSD1.GetText(4, 5).empty(), false);
  }
  // A locked end balance refuses typing: it keeps the balance of the row's 0.
  w.grdSD1.UserTypeIntoCell(10, 5, "7");
  w.grdSD1.PressKey(vbKeyReturn);
  EXPECT_EQ(w.grdSD1.GetText(10, 5), "0");
}

}  // namespace
}  // namespace varno::corporate
