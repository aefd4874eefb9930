// The Form 4 windows as built: name, tag and picture; every control that clearing the return, the
// return file's decoy items, page 1 and the start-up reach by name, with its kind and design
// value; the grids' sizes, locks, colours, number ranges and captions.
#include <string>
#include <vector>

#include "corporate/clear_return.h"
#include "forms4_fixture.h"
#include "shell/clearing.h"
#include "shell/tax_year.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

// Pins the built state of the two Form 4 windows by comparing them with tables of expected values.
// The fixture builds and shows fresh windows before each test, so a test can type, scroll or clear
// without touching the next one. One control table drives both the check of kinds and design
// values and the check that clearing accepts each field; a second table drives the grid locks and
// colours. Most tests use the fixture's own a4 and b4, while the test of registered windows looks
// at the program's copies, which start-up has already written to.
TEST_F(Forms4Test, WindowsCarryTheirNameTagCaptionAndPicture) {
  struct Row {
    const char* window;
    const char* tag;
    const char* caption;
    double pictureWidth;
    // 10000 and 15900 are both more than the 8670 the fixture gives the windows as height, so the
    // scroll bar has somewhere to go in the resize check.
    double pictureHeight;
  };
  const Row rows[] = {
      {"frm4A", "form4a", "Form 4A", 9350, 10000},
      {"frm4B4C", "form4b4c", "Forms 4B and 4C", 9600, 15900},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.window);
    PageWindow& w = Window(r.window);
    EXPECT_EQ(w.Name(), r.window);
    EXPECT_EQ(w.Tag(), r.tag);
    EXPECT_EQ(w.Caption(), r.caption);
    EXPECT_EQ(w.BorderStyle(), vbBSNone);
    EXPECT_EQ(w.Picture1.Width(), r.pictureWidth);
    EXPECT_EQ(w.Picture1.Height(), r.pictureHeight);
    // A resize keeps the scroll position (the picture does not go back to the top-left corner).
    w.VScroll1.SetValue(w.VScroll1.Max());
    w.Move(0, 0, 11000, 6000);
    // The page scrolls by moving the picture upwards, so its top is the scroll value negated: a
    // value of 1500 would put it at -1500.
    EXPECT_EQ(w.Picture1.Top(), -w.VScroll1.Value());
    // Without this the line above would also pass with the scroll value and the top both at zero,
    // which is the very jump to the corner it has to rule out.
    EXPECT_NE(w.Picture1.Top(), 0);
  }
}

// The kind follows the control's class and not its name: cboCharitable is a check box and
// cboSpecifyTypeOfOrganization a text box, though both begin with cbo.
enum class ControlKind { Label, Date, Check, Text, Grid, Button, Picture };

// One expected control. Which fields count depends on the kind: a date, grid or picture row leaves
// design empty because it is not compared for them.
struct Forms4Control {
  const char* window;
  const char* name;
  ControlKind kind;
  const char* design;     // caption of labels, check boxes and buttons; text of text boxes
  // Compared for text boxes only; rows of other kinds carry 0 as a filler, not as a limit.
  int maxLength;          // text boxes
  const char* container;  // "" for the page picture
};

// Every name that clearing the return, the decoy items, page 1, the start-up's year captions and
// the location menu's passing visit reach, and the rest of each window's data fields.
const Forms4Control kControls[] = {
    {"frm4A", "lbl1996", ControlKind::Label, "1997", 0, "Frame1"},
    {"frm4A", "lblPg4ANameOfCorp", ControlKind::Label, "", 0, ""},
    {"frm4A", "lblPg4ACorpID", ControlKind::Label, "", 0, ""},
    {"frm4A", "mskBeginningPeriod", ControlKind::Date, "", 0, ""},
    {"frm4A", "mskEndingPeriod", ControlKind::Date, "", 0, ""},
    {"frm4A", "chkUseRubberStamp", ControlKind::Check, "Use Rubber Stamp On Balance Sheet", 0, ""},
    {"frm4A", "txtStamp", ControlKind::Text, "See Attached Balance Sheet", 40, ""},
    {"frm4A", "grdBalanceSheet", ControlKind::Grid, "", 0, ""},
    {"frm4A", "lblBeginningPeriod", ControlKind::Label, "Beginning of Period", 0, ""},
    {"frm4A", "lblBalanceSheet", ControlKind::Label, "Balance Sheet", 0, ""},
    {"frm4A", "lblForm4A", ControlKind::Label, "FORM 4A", 0, "Frame1"},
    {"frm4A", "lblOmitTotalColumns", ControlKind::Label,
     "* Omit TOTAL columns when all assets are located in Varevava.", 0, ""},
    {"frm4B4C", "lbl1996", ControlKind::Label, "1997", 0, "Frame1"},
    {"frm4B4C", "mskDepreciationDate", ControlKind::Date, "", 0, ""},
    {"frm4B4C", "lblPropertyAsOf", ControlKind::Label, "PROPERTY IN VAREVAVA AS OF ", 0, ""},
    {"frm4B4C", "grdForm4B", ControlKind::Grid, "", 0, ""},
    {"frm4B4C", "picExemptionClaimed", ControlKind::Picture, "", 0, ""},
    {"frm4B4C", "cboCharitable", ControlKind::Check, "Charitable", 0, "picExemptionClaimed"},
    {"frm4B4C", "cboEducational", ControlKind::Check, "Educational", 0, "picExemptionClaimed"},
    {"frm4B4C", "cboReligious", ControlKind::Check, "Religious", 0, "picExemptionClaimed"},
    {"frm4B4C", "cboVeterans", ControlKind::Check, "Veterans", 0, "picExemptionClaimed"},
    {"frm4B4C", "cboOther", ControlKind::Check, "Other", 0, "picExemptionClaimed"},
    {"frm4B4C", "cboSpecifyTypeOfOrganization", ControlKind::Text, "", 32, "picExemptionClaimed"},
    {"frm4B4C", "Picture3", ControlKind::Picture, "", 0, ""},
    {"frm4B4C", "cboVehiclesRegistered", ControlKind::Check, "Vehicles (Registered)", 0, "Picture3"},
    {"frm4B4C", "cboAircraft", ControlKind::Check, "Aircraft", 0, "Picture3"},
    {"frm4B4C", "cboRentalHeavyEquipment", ControlKind::Check, "Rental Heavy Equipment", 0, "Picture3"},
    {"frm4B4C", "cboOther2", ControlKind::Check, "Other", 0, "Picture3"},
    {"frm4B4C", "cboVessels", ControlKind::Check, "Vessels (under 100 ft)", 0, "Picture3"},
    {"frm4B4C", "cboFarming", ControlKind::Check, "Farming Implements (Farmers Only)", 0, "Picture3"},
    {"frm4B4C", "cboSpecifyTypeOfProperty", ControlKind::Text, "", 32, "Picture3"},
    {"frm4B4C", "grdDisposal", ControlKind::Grid, "", 0, ""},
    {"frm4B4C", "mskDateOfTransfer", ControlKind::Date, "", 0, ""},
    {"frm4B4C", "txtCity", ControlKind::Text, "", 28, ""},
    {"frm4B4C", "txtState", ControlKind::Text, "", 19, ""},
    {"frm4B4C", "mskDateOfDisposal", ControlKind::Date, "", 0, ""},
    {"frm4B4C", "txtMannerDisposal", ControlKind::Text, "", 35, ""},
    {"frm4B4C", "txtNameOfBuyer", ControlKind::Text, "", 23, ""},
    {"frm4B4C", "cmdDisposalDetails", ControlKind::Button, "Disposal Details", 0, ""},
    {"frm4B4C", "cmdTransferDetails", ControlKind::Button, "Transfer Details", 0, ""},
    {"frm4B4C", "Check1", ControlKind::Check, "Check1", 0, ""},
};

// Looks each control up by name, as the callers of these windows do, so a renamed control fails
// here even if its C++ member still compiles.
TEST_F(Forms4Test, EveryNamedControlHasItsKindAndDesignValue) {
  for (const Forms4Control& r : kControls) {
    SCOPED_TRACE(std::string(r.window) + "." + r.name);
    Control* c = Window(r.window).FindControl(r.name);
    // A missing control ends the whole test, since the lines below use the pointer; rows after it
    // are then not looked at until it is found again.
    ASSERT_NE(c, nullptr);
    // A control may report no container or the page picture. Both count as lying directly on the
    // page and are compared as "", while a nested one keeps its name, such as Frame1 or Picture3.
    const std::string container = c->Container() == nullptr ? "" : c->Container()->Name();
    EXPECT_EQ(container == "Picture1" ? "" : container, r.container);
    switch (r.kind) {
      case ControlKind::Label: {
        // The cast gives null when the control is of another class, so the assertion after it
        // checks the kind and also guards the caption read. The other cases work the same way.
        auto* l = dynamic_cast<Label*>(c);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Caption(), r.design);
        break;
      }
      case ControlKind::Date: {
        auto* m = dynamic_cast<MaskEdBox*>(c);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Mask(), "##/##/####");
        // An empty date box does not read as "": its text is the mask with an underscore for each
        // digit still to be typed.
        EXPECT_EQ(m->Text(), "__/__/____");
        break;
      }
      case ControlKind::Check: {
        auto* k = dynamic_cast<CheckBox*>(c);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->Caption(), r.design);
        EXPECT_EQ(k->Value(), 0);
        break;
      }
      case ControlKind::Text: {
        auto* x = dynamic_cast<TextBox*>(c);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->Text(), r.design);
        // The limit is part of the design: txtState takes 19 characters and txtCity 28, so
        // widening a field means changing its row too.
        EXPECT_EQ(x->MaxLength(), r.maxLength);
        break;
      }
      case ControlKind::Grid: EXPECT_NE(dynamic_cast<Grid*>(c), nullptr); break;
      case ControlKind::Button: {
        auto* b = dynamic_cast<CommandButton*>(c);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Caption(), r.design);
        break;
      }
      case ControlKind::Picture: EXPECT_NE(dynamic_cast<PictureBox*>(c), nullptr); break;
    }
  }
}

// Runs the same table through EmptyControl, so a control added to the table is tested for clearing
// as well.
TEST_F(Forms4Test, ClearingEmptiesEveryControlItNames) {
  // The clearing's own rule for each kind of field must work on these controls.
  for (const Forms4Control& r : kControls) {
    // Grids, buttons and pictures are not passed to EmptyControl here; labels, dates, check boxes
    // and text boxes are.
    if (r.kind == ControlKind::Grid || r.kind == ControlKind::Button || r.kind == ControlKind::Picture) continue;
    SCOPED_TRACE(std::string(r.window) + "." + r.name);
    Control* c = Window(r.window).FindControl(r.name);
    ASSERT_NE(c, nullptr);
    EXPECT_NO_THROW(EmptyControl(*c));
  }
  // Emptying a date box must leave the blank mask and not an empty string, because the blank mask
  // is what this box shows when it holds no date.
  EXPECT_EQ(a4->mskBeginningPeriod.Text(), "__/__/____");
  EXPECT_EQ(b4->cboOther2.Value(), 0);
}

// Uses the windows registered with the started program, since ClearingMissingControls is given the
// program and knows nothing of the fixture's a4 and b4.
TEST_F(Forms4Test, TheRegisteredWindowsHoldEveryControlTheClearingNames) {
  Program& p = t.program();
  ASSERT_NE(dynamic_cast<frm4A*>(p.Windows().PageWindowByName("frm4A")), nullptr);
  ASSERT_NE(dynamic_cast<frm4B4C*>(p.Windows().PageWindowByName("frm4B4C")), nullptr);
  // The list may name controls of other windows, which this test lets pass. rfind with position 0
  // matches only at the start of the string, so an entry beginning with "frm4A" gives 0 and fails,
  // while one beginning with another window's name does not.
  for (const std::string& missing : ClearingMissingControls(p)) {
    EXPECT_NE(missing.rfind("frm4A", 0), 0u) << missing;
    EXPECT_NE(missing.rfind("frm4B4C", 0), 0u) << missing;
  }
  // Start-up wrote the tax year into both year labels.
  EXPECT_EQ(dynamic_cast<frm4A&>(p.Windows().Window("frm4A")).lbl1996.Caption(), YearText());
  // A freshly built window still shows the design caption "1997", as the control table expects;
  // only the registered windows have had the tax year written over it.
  EXPECT_EQ(dynamic_cast<frm4B4C&>(p.Windows().Window("frm4B4C")).lbl1996.Caption(), YearText());
}

// This is the state that goes with an unticked chkUseRubberStamp; ticking it enables the text and
// turns it white.
TEST_F(Forms4Test, TheStampTextStartsGreyAndOff) {
  EXPECT_FALSE(a4->txtStamp.Enabled());
  EXPECT_EQ(a4->txtStamp.BackColor(), kForm4Grey);
  // Hidden, yet it stays in the control table: it must still be found by name and accept clearing.
  EXPECT_FALSE(b4->Check1.Visible());
}

// ---- Grids ----

TEST_F(Forms4Test, GridsHaveTheirSizesAndColumnWidths) {
  struct Row {
    Grid* grid;
    int cols, rows;
    // One width per column, from the left; the list needs as many entries as cols, because the
    // loop below indexes it by column.
    std::vector<double> widths;
  };
  const Row rows[] = {
      {&a4->grdBalanceSheet, 5, 31, {27.37, 11.25, 11.25, 11.25, 11.25}},
      {&b4->grdForm4B, 5, 13, {27, 10, 12, 12, 10.12}},
      {&b4->grdDisposal, 6, 7, {20, 11, 11, 11, 11, 11}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.grid->Name());
    EXPECT_EQ(r.grid->MaxCols(), r.cols);
    EXPECT_EQ(r.grid->MaxRows(), r.rows);
    // Grid columns count from 1 and the vector from 0, so column 1 is compared with widths[0]. The
    // column number is added to the failure message, as the trace names only the grid.
    for (int c = 1; c <= r.cols; ++c) EXPECT_DOUBLE_EQ(r.grid->ColWidth(c), r.widths[c - 1]) << c;
  }
}

// The role of a cell, which settles both its lock and its colour. Entry is the one role the user
// can type into; the other four are locked and differ only in colour.
enum class CellKind { Entry, Grey, Green, Black, NotUsed };

struct CellRow {
  const char* grid;
  // Column first, then row, the order the grid's own calls take.
  int col, row;
  CellKind cell;
};

// A sample of cells from each region, chosen at its edges, and not the full grid. In grdForm4B,
// for instance, 3,2 is unused but 3,3 just below it is an entry cell, which pins where the unused
// block stops.
const CellRow kCells[] = {
    // Form 4A: header, captions, headings, totals, the separator, entry cells.
    {"grdBalanceSheet", 2, 1, CellKind::Grey},
    {"grdBalanceSheet", 1, 3, CellKind::Grey},
    {"grdBalanceSheet", 1, 18, CellKind::Grey},
    {"grdBalanceSheet", 3, 2, CellKind::Grey},
    {"grdBalanceSheet", 4, 8, CellKind::Grey},
    {"grdBalanceSheet", 5, 16, CellKind::Grey},
    {"grdBalanceSheet", 2, 21, CellKind::Grey},
    {"grdBalanceSheet", 3, 24, CellKind::Grey},
    {"grdBalanceSheet", 2, 13, CellKind::Green},
    {"grdBalanceSheet", 3, 15, CellKind::Green},
    {"grdBalanceSheet", 4, 19, CellKind::Green},
    {"grdBalanceSheet", 5, 31, CellKind::Green},
    {"grdBalanceSheet", 1, 20, CellKind::Black},
    {"grdBalanceSheet", 4, 20, CellKind::Black},
    {"grdBalanceSheet", 2, 3, CellKind::Entry},
    {"grdBalanceSheet", 5, 7, CellKind::Entry},
    {"grdBalanceSheet", 3, 14, CellKind::Entry},
    {"grdBalanceSheet", 4, 18, CellKind::Entry},
    {"grdBalanceSheet", 2, 22, CellKind::Entry},
    {"grdBalanceSheet", 5, 30, CellKind::Entry},
    // Form 4B.
    {"grdForm4B", 3, 1, CellKind::Grey},
    {"grdForm4B", 1, 2, CellKind::Grey},
    {"grdForm4B", 1, 11, CellKind::Grey},
    {"grdForm4B", 1, 10, CellKind::Entry},
    {"grdForm4B", 2, 2, CellKind::Entry},
    {"grdForm4B", 3, 2, CellKind::NotUsed},
    {"grdForm4B", 4, 2, CellKind::NotUsed},
    {"grdForm4B", 5, 2, CellKind::Grey},
    {"grdForm4B", 5, 10, CellKind::Grey},
    {"grdForm4B", 3, 3, CellKind::Entry},
    {"grdForm4B", 4, 10, CellKind::Entry},
    {"grdForm4B", 2, 11, CellKind::Green},
    {"grdForm4B", 5, 11, CellKind::Green},
    {"grdForm4B", 2, 12, CellKind::Entry},
    {"grdForm4B", 2, 13, CellKind::Entry},
    {"grdForm4B", 3, 12, CellKind::NotUsed},
    {"grdForm4B", 5, 13, CellKind::NotUsed},
    // Form 4C.
    {"grdDisposal", 2, 1, CellKind::Grey},
    {"grdDisposal", 1, 4, CellKind::Grey},
    {"grdDisposal", 2, 2, CellKind::Entry},
    {"grdDisposal", 5, 6, CellKind::Entry},
    {"grdDisposal", 6, 2, CellKind::Grey},
    {"grdDisposal", 6, 6, CellKind::Grey},
    {"grdDisposal", 3, 7, CellKind::Green},
    {"grdDisposal", 6, 7, CellKind::Green},
};

// Checks lock and colour together, so a cell that looks open but refuses typing, or the reverse,
// fails.
TEST_F(Forms4Test, GridCellsAreLockedAndColouredByTheirRole) {
  for (const CellRow& r : kCells) {
    SCOPED_TRACE(std::string(r.grid) + " " + std::to_string(r.col) + "," + std::to_string(r.row));
    // The std::string makes this a comparison of characters; two plain const char pointers would
    // be compared by address. Any grid other than grdBalanceSheet is looked up in frm4B4C, so a
    // grid on a further window would need its own branch.
    auto* g = dynamic_cast<Grid*>(
        (r.grid == std::string("grdBalanceSheet") ? Window("frm4A") : Window("frm4B4C")).FindControl(r.grid));
    ASSERT_NE(g, nullptr);
    long colour = kWhite;
    switch (r.cell) {
      case CellKind::Entry: colour = kWhite; break;
      case CellKind::Grey: colour = kForm4Grey; break;
      case CellKind::Green: colour = kForm4Green; break;
      case CellKind::Black: colour = kForm4Black; break;
      case CellKind::NotUsed: colour = kForm4NotUsed; break;
    }
    // The lock must be exactly the opposite of being an entry cell: 4,20 of the balance sheet is
    // black and so locked, 4,18 is an entry cell and so open.
    EXPECT_EQ(g->Locked(r.col, r.row), r.cell != CellKind::Entry);
    EXPECT_EQ(g->CellBackColor(r.col, r.row), colour);
  }
}

// Tries the number format by typing and not by reading a range, so the digit limit, the sign and
// the thousands separators are tested as the user meets them.
TEST_F(Forms4Test, AmountCellsTakeTenDigitsEitherSign) {
  struct Row {
    Grid* grid;
    int col, row;
  };
  const Row rows[] = {
      // Cash and accounts payable of one column take the same amounts, so the sheet stays balanced.
      {&a4->grdBalanceSheet, 2, 3}, {&a4->grdBalanceSheet, 2, 22}, {&b4->grdForm4B, 2, 2},
      {&b4->grdForm4B, 2, 13},      {&b4->grdDisposal, 3, 3},      {&b4->grdDisposal, 5, 6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.grid->Name() + " " + std::to_string(r.col) + "," + std::to_string(r.row));
    EXPECT_TRUE(r.grid->IsNumberCell(r.col, r.row));
    // An eleventh digit is refused; ten digits and a minus sign are taken.
    r.grid->SetActiveCell(r.col, r.row);
    // Eleven nines go in and ten come out: the digit too many is dropped and the rest of the
    // typing is kept.
    r.grid->UserTypeIntoCell(r.col, r.row, "99999999999");
    // The edit has to end before the text is read, since it is the finished cell that is compared
    // with its separators.
    r.grid->SetEditMode(false);
    EXPECT_EQ(r.grid->GetText(r.col, r.row), "9,999,999,999");
    // Typing into the filled cell replaces its amount instead of adding to it. The minus sign does
    // not use up one of the ten digits.
    r.grid->UserTypeIntoCell(r.col, r.row, "-9999999999");
    r.grid->SetEditMode(false);
    EXPECT_EQ(r.grid->GetText(r.col, r.row), "-9,999,999,999");
  }
  // The captions stay text.
  EXPECT_FALSE(a4->grdBalanceSheet.IsNumberCell(1, 3));
  // This cell is open for typing but holds words, the user's own description on the "Other
  // (Specify)" line, so it must not be a number cell.
  EXPECT_FALSE(b4->grdForm4B.IsNumberCell(1, 10));
  EXPECT_FALSE(b4->grdDisposal.IsNumberCell(2, 1));
}

// The fixture has already loaded the windows, so the captions are simply read back here.
TEST_F(Forms4Test, TheLoadWritesTheGridCaptions) {
  struct Row {
    Grid* grid;
    int col, row;
    std::string text;
  };
  // The texts are compared exactly, runs of spaces included: columns 2 and 4 of the balance sheet
  // have the same words with different spacing. Captions that name a year are put together from
  // YearText and PriorYearText, so the rows hold for any tax year.
  const Row rows[] = {
      {&a4->grdBalanceSheet, 2, 1, "   WITHIN   VAREVAVA"},
      {&a4->grdBalanceSheet, 3, 1, "TOTAL*"},
      {&a4->grdBalanceSheet, 4, 1, "   WITHIN     VAREVAVA"},
      {&a4->grdBalanceSheet, 1, 2, "ASSETS - CURRENT ASSETS"},
      {&a4->grdBalanceSheet, 1, 3, "  1. Cash"},
      {&a4->grdBalanceSheet, 1, 13, " 10. SubTotal Property, Plant, Equipment"},
      {&a4->grdBalanceSheet, 1, 18, " 14. Other (provide schedule)"},
      {&a4->grdBalanceSheet, 1, 20, ""},
      {&a4->grdBalanceSheet, 1, 21, " Liabilities & Equity - Current Liabilities"},
      {&a4->grdBalanceSheet, 1, 31, " 24. TOTAL LIABILITIES AND EQUITY"},
      {&b4->grdForm4B, 1, 1, ""},
      {&b4->grdForm4B, 3, 1, "DEPRECIATION THIS YEAR"},
      {&b4->grdForm4B, 1, 2, "1.  Land"},
      {&b4->grdForm4B, 1, 6, "5.  Transportation Equipment (Not Registered and Interchangable Registrations)"},
      {&b4->grdForm4B, 1, 10, "8.  Other (Specify)"},
      {&b4->grdForm4B, 1, 11, "9.  TOTALS: (B)"},
      {&b4->grdForm4B, 1, 13,
       "11.  Exempt Personal Property (D) (Included in line 9 above & not reported on the return.)"},
      {&b4->grdDisposal, 2, 1, "  Balance  January 1," + PriorYearText()},
      {&b4->grdDisposal, 5, 1, "Transfers Out & Disposals during " + PriorYearText()},
      {&b4->grdDisposal, 6, 1, "Balance    January 1, " + YearText()},
      {&b4->grdDisposal, 1, 2,
       "1.  Furniture, Fixtures, Tools" + std::string(15, ' ') + "Machinery and" + std::string(30, ' ') + "Equipment"},
      {&b4->grdDisposal, 1, 6, "4.  Leased Property"},
      {&b4->grdDisposal, 1, 7, "5.  Totals"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.grid->GetText(r.col, r.row), r.text) << r.grid->Name() << " " << r.col << "," << r.row;
  }
  // The grids start on their first entry cell, and the amounts are empty.
  EXPECT_EQ(Cursor(a4->grdBalanceSheet), "2,3");
  // Column, then row. Both grids of this window start at 2,2, while the balance sheet starts one
  // row lower because its row 2 is a heading.
  EXPECT_EQ(Cursor(b4->grdForm4B), "2,2");
  EXPECT_EQ(Cursor(b4->grdDisposal), "2,2");
  // A total cell of an untouched grid shows nothing, not a zero.
  EXPECT_EQ(a4->grdBalanceSheet.GetText(2, 19), "");
  EXPECT_EQ(b4->grdDisposal.GetText(6, 7), "");
}

}  // namespace
}  // namespace varno::corporate
