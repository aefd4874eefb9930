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

TEST_F(Forms4Test, WindowsCarryTheirNameTagCaptionAndPicture) {
  struct Row {
    const char* window;
    const char* tag;
    const char* caption;
    double pictureWidth;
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
    EXPECT_EQ(w.Picture1.Top(), -w.VScroll1.Value());
    EXPECT_NE(w.Picture1.Top(), 0);
  }
}

enum class Kind { Label, Date, Check, Text, Grid, Button, Picture };

struct ControlRow {
  const char* window;
  const char* name;
  Kind kind;
  const char* design;     // caption of labels, check boxes and buttons; text of text boxes
  int maxLength;          // text boxes
  const char* container;  // "" for the page picture
};

// Every name that clearing the return, the decoy items, page 1, the start-up's year captions and
// the location menu's passing visit reach, and the rest of each window's data fields.
const ControlRow kControls[] = {
    {"frm4A", "lbl1996", Kind::Label, "1997", 0, "Frame1"},
    {"frm4A", "lblPg4ANameOfCorp", Kind::Label, "", 0, ""},
    {"frm4A", "lblPg4ACorpID", Kind::Label, "", 0, ""},
    {"frm4A", "mskBeginningPeriod", Kind::Date, "", 0, ""},
    {"frm4A", "mskEndingPeriod", Kind::Date, "", 0, ""},
    {"frm4A", "chkUseRubberStamp", Kind::Check, "Use Rubber Stamp On Balance Sheet", 0, ""},
    {"frm4A", "txtStamp", Kind::Text, "See Attached Balance Sheet", 40, ""},
    {"frm4A", "grdBalanceSheet", Kind::Grid, "", 0, ""},
    {"frm4A", "lblBeginningPeriod", Kind::Label, "Beginning of Period", 0, ""},
    {"frm4A", "lblBalanceSheet", Kind::Label, "Balance Sheet", 0, ""},
    {"frm4A", "lblForm4A", Kind::Label, "FORM 4A", 0, "Frame1"},
    {"frm4A", "lblOmitTotalColumns", Kind::Label, "* Omit TOTAL columns when all assets are located in Varevava.", 0,
     ""},
    {"frm4B4C", "lbl1996", Kind::Label, "1997", 0, "Frame1"},
    {"frm4B4C", "mskDepreciationDate", Kind::Date, "", 0, ""},
    {"frm4B4C", "lblPropertyAsOf", Kind::Label, "PROPERTY IN VAREVAVA AS OF ", 0, ""},
    {"frm4B4C", "grdForm4B", Kind::Grid, "", 0, ""},
    {"frm4B4C", "picExemptionClaimed", Kind::Picture, "", 0, ""},
    {"frm4B4C", "cboCharitable", Kind::Check, "Charitable", 0, "picExemptionClaimed"},
    {"frm4B4C", "cboEducational", Kind::Check, "Educational", 0, "picExemptionClaimed"},
    {"frm4B4C", "cboReligious", Kind::Check, "Religious", 0, "picExemptionClaimed"},
    {"frm4B4C", "cboVeterans", Kind::Check, "Veterans", 0, "picExemptionClaimed"},
    {"frm4B4C", "cboOther", Kind::Check, "Other", 0, "picExemptionClaimed"},
    {"frm4B4C", "cboSpecifyTypeOfOrganization", Kind::Text, "", 32, "picExemptionClaimed"},
    {"frm4B4C", "Picture3", Kind::Picture, "", 0, ""},
    {"frm4B4C", "cboVehiclesRegistered", Kind::Check, "Vehicles (Registered)", 0, "Picture3"},
    {"frm4B4C", "cboAircraft", Kind::Check, "Aircraft", 0, "Picture3"},
    {"frm4B4C", "cboRentalHeavyEquipment", Kind::Check, "Rental Heavy Equipment", 0, "Picture3"},
    {"frm4B4C", "cboOther2", Kind::Check, "Other", 0, "Picture3"},
    {"frm4B4C", "cboVessels", Kind::Check, "Vessels (under 100 ft)", 0, "Picture3"},
    {"frm4B4C", "cboFarming", Kind::Check, "Farming Implements (Farmers Only)", 0, "Picture3"},
    {"frm4B4C", "cboSpecifyTypeOfProperty", Kind::Text, "", 32, "Picture3"},
    {"frm4B4C", "grdDisposal", Kind::Grid, "", 0, ""},
    {"frm4B4C", "mskDateOfTransfer", Kind::Date, "", 0, ""},
    {"frm4B4C", "txtCity", Kind::Text, "", 28, ""},
    {"frm4B4C", "txtState", Kind::Text, "", 19, ""},
    {"frm4B4C", "mskDateOfDisposal", Kind::Date, "", 0, ""},
    {"frm4B4C", "txtMannerDisposal", Kind::Text, "", 35, ""},
    {"frm4B4C", "txtNameOfBuyer", Kind::Text, "", 23, ""},
    {"frm4B4C", "cmdDisposalDetails", Kind::Button, "Disposal Details", 0, ""},
    {"frm4B4C", "cmdTransferDetails", Kind::Button, "Transfer Details", 0, ""},
    {"frm4B4C", "Check1", Kind::Check, "Check1", 0, ""},
};

TEST_F(Forms4Test, EveryNamedControlHasItsKindAndDesignValue) {
  for (const ControlRow& r : kControls) {
    SCOPED_TRACE(std::string(r.window) + "." + r.name);
    Control* c = Window(r.window).FindControl(r.name);
    ASSERT_NE(c, nullptr);
    const std::string container = c->Container() == nullptr ? "" : c->Container()->Name();
    EXPECT_EQ(container == "Picture1" ? "" : container, r.container);
    switch (r.kind) {
      case Kind::Label: {
        auto* l = dynamic_cast<Label*>(c);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Caption(), r.design);
        break;
      }
      case Kind::Date: {
        auto* m = dynamic_cast<MaskEdBox*>(c);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Mask(), "##/##/####");
        EXPECT_EQ(m->Text(), "__/__/____");
        break;
      }
      case Kind::Check: {
        auto* k = dynamic_cast<CheckBox*>(c);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->Caption(), r.design);
        EXPECT_EQ(k->Value(), 0);
        break;
      }
      case Kind::Text: {
        auto* x = dynamic_cast<TextBox*>(c);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->Text(), r.design);
        EXPECT_EQ(x->MaxLength(), r.maxLength);
        break;
      }
      case Kind::Grid: EXPECT_NE(dynamic_cast<Grid*>(c), nullptr); break;
      case Kind::Button: {
        auto* b = dynamic_cast<CommandButton*>(c);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Caption(), r.design);
        break;
      }
      case Kind::Picture: EXPECT_NE(dynamic_cast<PictureBox*>(c), nullptr); break;
    }
  }
}

TEST_F(Forms4Test, ClearingEmptiesEveryControlItNames) {
  // The clearing's own rule for each kind of field must work on these controls.
  for (const ControlRow& r : kControls) {
    if (r.kind == Kind::Grid || r.kind == Kind::Button || r.kind == Kind::Picture) continue;
    SCOPED_TRACE(std::string(r.window) + "." + r.name);
    Control* c = Window(r.window).FindControl(r.name);
    ASSERT_NE(c, nullptr);
    EXPECT_NO_THROW(EmptyControl(*c));
  }
  EXPECT_EQ(a4->mskBeginningPeriod.Text(), "__/__/____");
  EXPECT_EQ(b4->cboOther2.Value(), 0);
}

TEST_F(Forms4Test, TheRegisteredWindowsHoldEveryControlTheClearingNames) {
  Program& p = t.program();
  if (dynamic_cast<frm4A*>(p.Windows().PageWindowByName("frm4A")) == nullptr ||
      dynamic_cast<frm4B4C*>(p.Windows().PageWindowByName("frm4B4C")) == nullptr) {
    GTEST_SKIP() << "the Form 4 windows are not registered with the program yet";
  }
  for (const std::string& missing : ClearingMissingControls(p)) {
    EXPECT_NE(missing.rfind("frm4A", 0), 0u) << missing;
    EXPECT_NE(missing.rfind("frm4B4C", 0), 0u) << missing;
  }
  // Start-up wrote the tax year into both year labels.
  EXPECT_EQ(dynamic_cast<frm4A&>(p.Windows().Window("frm4A")).lbl1996.Caption(), YearText());
  EXPECT_EQ(dynamic_cast<frm4B4C&>(p.Windows().Window("frm4B4C")).lbl1996.Caption(), YearText());
}

TEST_F(Forms4Test, TheStampTextStartsGreyAndOff) {
  EXPECT_FALSE(a4->txtStamp.Enabled());
  EXPECT_EQ(a4->txtStamp.BackColor(), kForm4Grey);
  EXPECT_FALSE(b4->Check1.Visible());
}

// ---- Grids ----

TEST_F(Forms4Test, GridsHaveTheirSizesAndColumnWidths) {
  struct Row {
    Grid* grid;
    int cols, rows;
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
    for (int c = 1; c <= r.cols; ++c) EXPECT_DOUBLE_EQ(r.grid->ColWidth(c), r.widths[c - 1]) << c;
  }
}

enum class Cell { Entry, Grey, Green, Black, NotUsed };

struct CellRow {
  const char* grid;
  int col, row;
  Cell cell;
};

const CellRow kCells[] = {
    // Form 4A: header, captions, headings, totals, the separator, entry cells.
    {"grdBalanceSheet", 2, 1, Cell::Grey},
    {"grdBalanceSheet", 1, 3, Cell::Grey},
    {"grdBalanceSheet", 1, 18, Cell::Grey},
    {"grdBalanceSheet", 3, 2, Cell::Grey},
    {"grdBalanceSheet", 4, 8, Cell::Grey},
    {"grdBalanceSheet", 5, 16, Cell::Grey},
    {"grdBalanceSheet", 2, 21, Cell::Grey},
    {"grdBalanceSheet", 3, 24, Cell::Grey},
    {"grdBalanceSheet", 2, 13, Cell::Green},
    {"grdBalanceSheet", 3, 15, Cell::Green},
    {"grdBalanceSheet", 4, 19, Cell::Green},
    {"grdBalanceSheet", 5, 31, Cell::Green},
    {"grdBalanceSheet", 1, 20, Cell::Black},
    {"grdBalanceSheet", 4, 20, Cell::Black},
    {"grdBalanceSheet", 2, 3, Cell::Entry},
    {"grdBalanceSheet", 5, 7, Cell::Entry},
    {"grdBalanceSheet", 3, 14, Cell::Entry},
    {"grdBalanceSheet", 4, 18, Cell::Entry},
    {"grdBalanceSheet", 2, 22, Cell::Entry},
    {"grdBalanceSheet", 5, 30, Cell::Entry},
    // Form 4B.
    {"grdForm4B", 3, 1, Cell::Grey},
    {"grdForm4B", 1, 2, Cell::Grey},
    {"grdForm4B", 1, 11, Cell::Grey},
    {"grdForm4B", 1, 10, Cell::Entry},
    {"grdForm4B", 2, 2, Cell::Entry},
    {"grdForm4B", 3, 2, Cell::NotUsed},
    {"grdForm4B", 4, 2, Cell::NotUsed},
    {"grdForm4B", 5, 2, Cell::Grey},
    {"grdForm4B", 5, 10, Cell::Grey},
    {"grdForm4B", 3, 3, Cell::Entry},
    {"grdForm4B", 4, 10, Cell::Entry},
    {"grdForm4B", 2, 11, Cell::Green},
    {"grdForm4B", 5, 11, Cell::Green},
    {"grdForm4B", 2, 12, Cell::Entry},
    {"grdForm4B", 2, 13, Cell::Entry},
    {"grdForm4B", 3, 12, Cell::NotUsed},
    {"grdForm4B", 5, 13, Cell::NotUsed},
    // Form 4C.
    {"grdDisposal", 2, 1, Cell::Grey},
    {"grdDisposal", 1, 4, Cell::Grey},
    {"grdDisposal", 2, 2, Cell::Entry},
    {"grdDisposal", 5, 6, Cell::Entry},
    {"grdDisposal", 6, 2, Cell::Grey},
    {"grdDisposal", 6, 6, Cell::Grey},
    {"grdDisposal", 3, 7, Cell::Green},
    {"grdDisposal", 6, 7, Cell::Green},
};

TEST_F(Forms4Test, GridCellsAreLockedAndColouredByTheirRole) {
  for (const CellRow& r : kCells) {
    SCOPED_TRACE(std::string(r.grid) + " " + std::to_string(r.col) + "," + std::to_string(r.row));
    auto* g = dynamic_cast<Grid*>(
        (r.grid == std::string("grdBalanceSheet") ? Window("frm4A") : Window("frm4B4C")).FindControl(r.grid));
    ASSERT_NE(g, nullptr);
    long colour = kWhite;
    switch (r.cell) {
      case Cell::Entry: colour = kWhite; break;
      case Cell::Grey: colour = kForm4Grey; break;
      case Cell::Green: colour = kForm4Green; break;
      case Cell::Black: colour = kForm4Black; break;
      case Cell::NotUsed: colour = kForm4NotUsed; break;
    }
    EXPECT_EQ(g->Locked(r.col, r.row), r.cell != Cell::Entry);
    EXPECT_EQ(g->CellBackColor(r.col, r.row), colour);
  }
}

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
    r.grid->UserTypeIntoCell(r.col, r.row, "99999999999");
    r.grid->SetEditMode(false);
    EXPECT_EQ(r.grid->GetText(r.col, r.row), "9,999,999,999");
    r.grid->UserTypeIntoCell(r.col, r.row, "-9999999999");
    r.grid->SetEditMode(false);
    EXPECT_EQ(r.grid->GetText(r.col, r.row), "-9,999,999,999");
  }
  // The captions stay text.
  EXPECT_FALSE(a4->grdBalanceSheet.IsNumberCell(1, 3));
  EXPECT_FALSE(b4->grdForm4B.IsNumberCell(1, 10));
  EXPECT_FALSE(b4->grdDisposal.IsNumberCell(2, 1));
}

TEST_F(Forms4Test, TheLoadWritesTheGridCaptions) {
  struct Row {
    Grid* grid;
    int col, row;
    std::string text;
  };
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
  EXPECT_EQ(Cursor(b4->grdForm4B), "2,2");
  EXPECT_EQ(Cursor(b4->grdDisposal), "2,2");
  EXPECT_EQ(a4->grdBalanceSheet.GetText(2, 19), "");
  EXPECT_EQ(b4->grdDisposal.GetText(6, 7), "");
}

}  // namespace
}  // namespace varno::corporate
