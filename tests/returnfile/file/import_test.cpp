// Last year's file into this year's return: fields that moved between windows, and the data that
// move one year on (original cost, questions 5 and 6, the SD-1 balances and period).
#include <gtest/gtest.h>

#include <string>

#include "corporate/file/field_order.h"
#include "corporate/show_location.h"
#include "letters/frmedit.h"
#include "platform/ui/grid.h"
#include "returnfile/return_file.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "support/return_file_fixture.h"

namespace varno::filetest {
namespace {

using platform::Value;
using namespace platform::ui;

// Builds last year's return in the fixture's own program, saves it and turns the bytes into a
// prior-year file, then opens that file in a second, fresh program. What a test finds there can
// only have come through the file. Values are chosen so that each one shows where it came from.
// SetUpLastYear must run before ImportInto, which opens the client.C24 it writes.
class Import : public FileTest {
 protected:
  // Last year's return as last year's program would have kept it.
  void SetUpLastYear(int locations) {
    Program& a = p();
    SetField(a, "frmPage1.txtNameOfBusiness", Value("Acme Tools"));
    SetField(a, "frmPage1.optDomesticStock", Value(true));
    SetField(a, "frmPage1.txtPreparerName", Value("Pat Preparer"));
    SetField(a, "frmPage1.txtPreparerAddress1", Value("9 Ledger Lane"));
    SetField(a, "frmPage1.mskPreparerPhoneNumber", Value("4105551234"));
    SetField(a, "frmPage1.mskNoOfDirectors", Value("5"));
    SetField(a, "frmPage1.txtMailingAddressCountry", Value("USA"));
    SetField(a, "frmPage2.cboYesNoInVarevavaBusi", Value("Yes"));
    SetField(a, "frmPage2.txtDescriptionOfBusinessActivity", Value("Tool rental"));
    SetField(a, "frmPage2.txtAnotherDepartmentIDNumber", Value("D7654321"));
    SetField(a, "frmPage2.txtAnotherNameOfBusiness", Value("Old Owner Inc"));
    // One-line addresses, here and in txtStreetAddressPage2, which the import has to split into
    // separate street, city, state and zip fields.
    SetField(a, "frmPage2.txtAnotherAddress", Value("5 Oak Ave, Easton, MD 21601"));
    SetField(a, "frmPage2.txtStreetAddressPage2", Value("123 Main St Suite 5, Rockville, MD 20850"));
    SetField(a, "frmPage2.cboCountyPage2", Value("MONTGOMERY"));
    SetField(a, "frmPage2.cboIncorpTownPage2", Value("Rockville"));
    SetField(a, "frmPage5.mskBeginningPeriodDate", Value("01/01/2024"));
    // 29 February has no counterpart in 2025, so the period end must come out as 02/28/2025.
    SetField(a, "frmPage5.mskEndingPeriodDate", Value("02/29/2024"));
    SetField(a, "frmPage5.txtCityTransfersSD1", Value("Dover"));
    SetField(a, "frmPage5.chkAircraftSD1", Value(1));
    SetField(a, "frmNoteGeneral.txtGeneralNotes", Value("Call in March"));
    SetField(a, "frmNoteGeneral.mskDateReturnFiled", Value("04/15/2024"));
    auto& sd1 = dynamic_cast<Grid&>(ResolveField(a, "frmPage5", "grdSD1"));
    // The figures at 10 and 11 are the end balances that should return at 2 and 3 as opening
    // balances. The 555 and the 77 below are entries of the old period and must not come across.
    sd1.SetText(10, 3, "10000");
    sd1.SetText(11, 3, "12000");
    sd1.SetText(4, 3, "555");
    sd1.SetText(9, 14, "77");
    // Uses a placeholder in last year's wording, so that the test can see it upgraded on import.
    frmedit::Of(a).PreparerLetter = "{\\rtf1 Dear <Business Name>}";

    Locations& all = a.Return().locations();
    // A started program already has one location, so only the others are added. Each new one gets
    // its zeros right away, before the loop below fills in its cells.
    while (all.Count() < locations) {
      all.Add().setGrdOriginalCostZeros();
      ZeroLocationPageTotals(a);
    }
    for (int i = 1; i <= locations; ++i) {
      clsLocation& loc = all(i);
      loc.SetName(i == 1 ? "Main Shop" : "Branch " + std::to_string(i));
      // The site number shows whether a location kept its own address or took the one of page 2.
      loc.Let("txtPhysicalPropertyAddress1", Value("Site " + std::to_string(i)));
      loc.Let("cboCounty", Value("KENT"));
      loc.Let("chkLocationChange", Value(1));
      // Original cost: years in rows 2 to 9 (row 9 "& prior"), totals in row 10 and column 9.
      for (int r = 2; r <= 9; ++r) loc.LetCell("grdOriginalCost", 2, r, Value(std::to_string(r * 100)));
      // Rows 8 and 9 replace the loop's values with 1000 and 500. They are to be merged into one
      // row, and 1500 tells a true sum from the joined text "1000500".
      loc.LetCell("grdOriginalCost", 2, 8, Value("1000"));
      loc.LetCell("grdOriginalCost", 2, 9, Value("500"));
      // Deliberately not the sum of the rows above, so a recalculated total would show up as a
      // change.
      loc.LetCell("grdOriginalCost", 2, 10, Value("9999"));
      // An empty row total, to see that it arrives as "0" one row further down.
      loc.LetCell("grdOriginalCost", 9, 5, Value(""));
      // Question 5: last year's one-block grid, and the left block's newest row.
      for (int c = 2; c <= 4; ++c) {
        for (int r = 2; r <= 9; ++r) {
          // The value spells out its own cell: 34 was column 3, row 4. After the import a
          // misplaced value can be traced back to its origin.
          loc.LetCell("grdToolsMachineryEquipmentNew", c, r, Value(std::to_string(c * 10 + r)));
        }
      }
      // Again two rows that get merged; 200 and 300 must give 500.
      loc.LetCell("grdToolsMachineryEquipmentNew", 2, 8, Value("200"));
      loc.LetCell("grdToolsMachineryEquipmentNew", 2, 9, Value("300"));
      // Belongs to the newest row of the left block, which the rebuild must leave as it is.
      loc.LetCell("grdToolsMachineryEquipment", 2, 2, Value("7"));
      // Question 6: last year's column, and this year's newest cell.
      for (int r = 2; r <= 5; ++r) {
        // Gives 22, 33, 44 and 55 in rows 2 to 5. Row 6 below holds their total, 154.
        loc.LetCell("grdVehiclesWithInterchangeableRegistrationNew", 2, r, Value(std::to_string(r * 11)));
      }
      loc.LetCell("grdVehiclesWithInterchangeableRegistrationNew", 2, 6, Value("154"));
      loc.LetCell("grdVehiclesWithInterchangeableRegistration", 2, 2, Value("9"));
      // A text that could not be a total, so the import has to replace it.
      loc.Let("txtTotalVehiclesWithInterchangeableRegistration", Value("stale"));
      loc.Let("DollarAmountAverageCostSupplies", Value("640"));
      loc.Let("DollarAmountOpeningCommercialInventory", Value("800"));
      loc.Let("mskBookValueNonFarmingLivestock", Value("300"));
      loc.LetCell("grdOtherPersonalPropertyNew", 3, 4, Value("25"));
      loc.Let("CountyRate", Value(0.012));
      loc.Let("CityRate", Value(0.004));
      loc.Let("CustomTaxRate", Value(-1));
    }
    // Saving comes last, so a field set after this call does not reach the file.
    WriteBytes(PathOf("client.C24"), ToPriorYearFile(Save("lastyear.C25")));
  }

  // Imports last year's file into a new program, as File > Import Prior Year does.
  Program& ImportInto(testing::TestProgram& b) {
    // The order matters: the program must run before its return is touched, and the answer to the
    // import question must be waiting before the file is opened. The returned reference belongs to
    // `b`, so the caller keeps `b` alive while using it.
    b.Start();
    b->Return().CurrentReturnPath = PathOf("client.C24");
    b.dialogs().AnswerMsgBox(vbYes);
    EXPECT_TRUE(b.program().OpenReturnFile(PathOf("client.C24")));
    // A message box that no answer was queued for fails the test here, before the caller looks at
    // the data.
    EXPECT_TRUE(b.dialogs().Unexpected().empty());
    return b.program();
  }
};

// Each year's row moves down by one, the two oldest are merged in row 9, and the newest is left
// empty for this year.
TEST_F(Import, OriginalCostMovesOneYearDown) {
  SetUpLastYear(1);
  testing::TestProgram b;
  clsLocation& loc = ImportInto(b).Return().locations()(1);
  const auto cell = [&](int c, int r) { return loc.GetCell("grdOriginalCost", c, r).ToText(); };
  // Row r now holds what row r - 1 held: row 3 shows "200" and row 7 shows "600".
  for (int r = 3; r <= 7; ++r) EXPECT_EQ(cell(2, r), std::to_string((r - 1) * 100)) << "row " << r;
  EXPECT_EQ(cell(2, 8), "700");
  EXPECT_EQ(cell(2, 9), "1500");   // last year's two oldest rows added
  EXPECT_EQ(cell(2, 10), "9999");  // the totals row unchanged
  EXPECT_EQ(cell(2, 2), "");       // this year's newest row empty ...
  EXPECT_EQ(cell(9, 2), "0");      // ... with a total of "0"
  EXPECT_EQ(cell(3, 9), "");       // two empty cells give the empty text
  EXPECT_EQ(cell(9, 6), "0");      // an empty row total shows "0"
}

// Last year's single block of eight rows is spread over a left block in columns 2 to 4 and a right
// block in columns 6 to 8. Question 6 is treated the same way with one column on each side.
TEST_F(Import, QuestionsFiveAndSixAreRebuilt) {
  SetUpLastYear(1);
  testing::TestProgram b;
  clsLocation& loc = ImportInto(b).Return().locations()(1);
  const auto e = [&](int c, int r) { return loc.GetCell("grdToolsMachineryEquipment", c, r).ToText(); };
  for (int c = 2; c <= 4; ++c) {
    SCOPED_TRACE("column " + std::to_string(c));
    // Rows 2 to 4 stay in their column and move down one row, which leaves row 2 for the newest
    // year.
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(e(c, r + 1), std::to_string(c * 10 + r));
    // Rows 5 to 7 go to the right block, four columns over and three rows up: 36 from column 3,
    // row 6 lands in column 7, row 3.
    for (int r = 5; r <= 7; ++r) EXPECT_EQ(e(c + 4, r - 3), std::to_string(c * 10 + r));
  }
  EXPECT_EQ(e(6, 5), "500");  // 200 and 300 added, never joined
  // The two oldest rows of column 3 are added as numbers, 38 + 39 = 77.
  EXPECT_EQ(e(7, 5), std::to_string(38 + 39));
  EXPECT_EQ(e(2, 2), "7");  // this year's newest row keeps last year's cell
  const auto q = [&](int c, int r) { return loc.GetCell("grdVehiclesWithInterchangeableRegistration", c, r).ToText(); };
  // The 22 moves down one row, the 33 opens the right column, and the 99 below it is 44 + 55.
  EXPECT_EQ(q(2, 3), "22");
  EXPECT_EQ(q(4, 2), "33");
  EXPECT_EQ(q(4, 3), "99");
  EXPECT_EQ(q(2, 2), "9");
  // This is the total of last year's column, 22 + 33 + 44 + 55. A sum over the rebuilt grid would
  // include the 9 in the newest cell and give 163.
  EXPECT_EQ(loc.Get("txtTotalVehiclesWithInterchangeableRegistration").ToText(), "154");
  // Averages and livestock start empty; openings, the question-8 grid and the rates are kept.
  EXPECT_EQ(loc.Get("DollarAmountAverageCostSupplies").ToText(), "");
  EXPECT_EQ(loc.Get("mskBookValueNonFarmingLivestock").ToText(), "");
  EXPECT_EQ(loc.Get("DollarAmountOpeningCommercialInventory").ToText(), "800");
  EXPECT_EQ(loc.GetCell("grdOtherPersonalPropertyNew", 3, 4).ToText(), "25");
  // The tick was set in last year's file and must not carry into the new year.
  EXPECT_EQ(loc.Get("chkLocationChange").ToInt16(), 0);
  EXPECT_EQ(loc.Get("CustomTaxRate").ToInt16(), -1);
  EXPECT_DOUBLE_EQ(loc.Get("CountyRate").ToNumber(), 0.012);
}

// With just one location, the address, county and town of page 2 replace the location's own, so
// "Site 1" and "KENT" must be gone.
TEST_F(Import, SingleLocationTakesPageTwosAddressAndFieldsMove) {
  SetUpLastYear(1);
  testing::TestProgram b;
  Program& q = ImportInto(b);
  clsLocation& loc = q.Return().locations()(1);
  EXPECT_EQ(loc.Name(), "Main Shop");
  struct Expect {
    std::string actual;
    const char* expected;
  };
  // The table pairs new places with the old ones they came from, so that a copy can be told from a
  // move. The business description appears in two fields and stays, while the department number is
  // moved and its old field is empty. Masked fields show unfilled places as underscores, hence
  // "5__" for five directors.
  const Expect cases[] = {
      {loc.Get("txtPhysicalPropertyAddress1").ToText(), "123 Main St"},
      {loc.Get("txtPhysicalPropertyAddress2").ToText(), "Suite 5"},
      {loc.Get("txtPhysicalPropertyCity").ToText(), "Rockville"},
      {loc.Get("txtPhysicalPropertyState").ToText(), "MD"},
      {loc.Get("txtPhysicalPropertyZipcode").ToText(), "20850"},
      {loc.Get("cboCounty").ToText(), "MONTGOMERY"},
      {loc.Get("cboIncorpTown").ToText(), "Rockville"},
      {FieldText(q, "frmPage2.cboCountyPage2"), "MONTGOMERY"},
      {FieldText(q, "frmPage2.cboIncorpTownPage2"), "Rockville"},
      {FieldText(q, "frmPage2.txtStreetAddressPage2"), ""},
      {FieldText(q, "frmPage1.txtNameOfBusiness"), "Acme Tools"},
      {FieldText(q, "frmPage1.optDomesticStock"), "True"},
      {FieldText(q, "frmPage1.txtNatureOfBusiness"), "Tool rental"},
      {FieldText(q, "frmPage1.txtMailingAddressCountry"), ""},
      {FieldText(q, "frmPage2.txtDescriptionOfBusinessActivity"), "Tool rental"},
      {FieldText(q, "frmPage2.cboSectionIVA20000"), "Yes"},
      {FieldText(q, "frmPage2.cboYesNoInVarevavaBusi"), ""},
      {FieldText(q, "frmSectionVI.cboYesNoBusinessConductedInVarevava"), "Yes"},
      {FieldText(q, "frmSectionVI.txtOtherBusinessMDDeptID"), "D7654321"},
      {FieldText(q, "frmPage2.txtAnotherDepartmentIDNumber"), ""},
      {FieldText(q, "frmSectionVI.txtOtherBusinessName"), "Old Owner Inc"},
      {FieldText(q, "frmSectionVI.txtOtherBusinessAddress1"), "5 Oak Ave"},
      {FieldText(q, "frmSectionVI.txtOtherBusinessCity"), "Easton"},
      {FieldText(q, "frmSectionVI.txtOtherBusinessZipCode"), "21601"},
      {FieldText(q, "frmPage2.mskTotalNumberOfDirectors"), "5__"},
      {FieldText(q, "frmPage1.mskNoOfDirectors"), "5__"},
      // The signer was the corporate officer: the preparer block goes into Section V's officer.
      {FieldText(q, "frmPage2.txtPreparerName"), "Pat Preparer"},
      {FieldText(q, "frmSectionV.txtCorpOfficerName"), "Pat Preparer"},
      {FieldText(q, "frmSectionV.txtCorpOfficerAddress1"), "9 Ledger Lane"},
      {FieldText(q, "frmSectionV.mskCorpOfficerPhoneNumber"), "(410) 555-1234"},
      {FieldText(q, "frmSectionV.txtPreparerName"), ""},
      {FieldText(q, "frmPage1.txtPreparerName"), ""},
      // SD-1: the period one year on, transfers empty, last year's end balances carried over.
      {FieldText(q, "frmPage5.mskBeginningPeriodDate"), "01/01/2025"},
      {FieldText(q, "frmPage5.mskEndingPeriodDate"), "02/28/2025"},
      {FieldText(q, "frmPage5.txtCityTransfersSD1"), ""},
      {FieldText(q, "frmPage5.chkAircraftSD1"), "1"},
      {FieldText(q, "frmPage5.mskDateOfTransfersSD1"), "__/__/____"},
      // Notes: the general notes kept, last year's status dates dropped.
      {FieldText(q, "frmNoteGeneral.txtGeneralNotes"), "Call in March"},
      {FieldText(q, "frmNoteGeneral.mskDateReturnFiled"), "__/__/____"},
      {frmedit::Of(q).PreparerLetter, "{\\rtf1 Dear <Business's Name>}"},
  };
  for (const Expect& e : cases) EXPECT_EQ(e.actual, e.expected);
  auto& sd1 = dynamic_cast<Grid&>(ResolveField(q, "frmPage5", "grdSD1"));
  // Last year's end balances open the new period, now shown with thousands commas. As the entries
  // of the period are empty, the end balance at 10 equals the opening one.
  EXPECT_EQ(sd1.GetText(2, 3), "10,000");
  EXPECT_EQ(sd1.GetText(3, 3), "12,000");
  EXPECT_EQ(sd1.GetText(4, 3), "");
  EXPECT_EQ(sd1.GetText(9, 14), "");
  EXPECT_EQ(sd1.GetText(10, 3), "10,000");
  // The end state of a completed import.
  EXPECT_FALSE(q.Return().PriorYearImported);
  // The import fills many fields, yet the return must count as unchanged afterwards, with change
  // tracking switched on again.
  EXPECT_FALSE(q.Return().ReturnChanged);
  EXPECT_TRUE(q.Return().TrackingEnabled);
  EXPECT_EQ(q.MainWindow().Caption(), Program::UnchangedCaption(PathOf("client.C24")));
  // The file holds a CustomTaxRate of -1 on the location, and the return as a whole must reflect
  // it after loading.
  EXPECT_TRUE(q.Return().CustomTaxRateInUse);
}

// Counterpart to the officer-signed case: the same preparer block must now fill the preparer
// fields of Section V and leave the officer's empty.
TEST_F(Import, PreparerSignedReturnFillsSectionFivesPreparer) {
  // Set before SetUpLastYear, which saves the file at its end and does not touch this option.
  SetField(p(), "frmPage1.optSignedByFirmOrIndividual", Value(true));
  SetUpLastYear(1);
  testing::TestProgram b;
  Program& q = ImportInto(b);
  EXPECT_EQ(FieldText(q, "frmSectionV.txtPreparerName"), "Pat Preparer");
  EXPECT_EQ(FieldText(q, "frmSectionV.txtPreparerAddress1"), "9 Ledger Lane");
  EXPECT_EQ(FieldText(q, "frmSectionV.txtCorpOfficerName"), "");
}

// With three locations, page 2's address goes to the first one only. The others keep their own
// address and county, and their cost grids still move one year on.
TEST_F(Import, SeveralLocationsAreAppendedAndOnlyTheFirstTakesPageTwo) {
  SetUpLastYear(3);
  testing::TestProgram b;
  Program& q = ImportInto(b);
  // Fatal, because the loop and the checks below index up to location 3.
  ASSERT_EQ(q.Return().locations().Count(), 3);
  const char* names[] = {"Main Shop", "Branch 2", "Branch 3"};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(q.Return().locations()(i).Name(), names[i - 1]);
    EXPECT_EQ(q.MainWindow().mnurenameadditionallocations(i).Caption(), names[i - 1]);
    // Of the three menu entries only the first location's is ticked.
    EXPECT_EQ(q.MainWindow().mnurenameadditionallocations(i).Checked(), i == 1);
  }
  EXPECT_EQ(q.Return().locations()(1).Get("txtPhysicalPropertyAddress1").ToText(), "123 Main St");
  EXPECT_EQ(q.Return().locations()(2).Get("txtPhysicalPropertyAddress1").ToText(), "Site 2");
  EXPECT_EQ(q.Return().locations()(2).Get("cboCounty").ToText(), "KENT");
  EXPECT_EQ(q.Return().locations()(3).GetCell("grdOriginalCost", 2, 9).ToText(), "1500");
  // The other business's name and address are left empty when there are several locations, but its
  // department number is still carried over.
  EXPECT_EQ(FieldText(q, "frmSectionVI.txtOtherBusinessName"), "");
  EXPECT_EQ(FieldText(q, "frmSectionVI.txtOtherBusinessAddress1"), "");
  EXPECT_EQ(FieldText(q, "frmPage2.cboCountyPage2"), "");
  EXPECT_EQ(FieldText(q, "frmSectionVI.txtOtherBusinessMDDeptID"), "D7654321");
}

// The loss is as late in the file as possible, so nearly everything could be read. The test shows
// that none of it is put into the return.
TEST_F(Import, FileEndingBeforeItsLastLetterTextLoadsNothing) {
  SetUpLastYear(1);
  const std::string prior = ReadBytes(PathOf("client.C24"));
  const auto raw = RawItems(prior);
  // Makes sure the piece cut off next is exactly one whole item, the four bytes of an empty quoted
  // text with its line end.
  ASSERT_EQ(raw.back(), "\"\"\r\n");  // N22, the last legacy letter text
  WriteBytes(PathOf("client.C24"), prior.substr(0, prior.size() - raw.back().size()));
  testing::TestProgram b;
  b.Start();
  b->Return().CurrentReturnPath = PathOf("client.C24");
  b.dialogs().AnswerMsgBox(vbYes);
  // Two boxes are expected, the import question and then the error message, so two answers are
  // queued in that order.
  b.dialogs().AnswerMsgBox(vbOK);
  EXPECT_FALSE(b.program().OpenReturnFile(PathOf("client.C24")));
  // The blank at the end of the title is part of the text compared.
  EXPECT_EQ(b.dialogs().LastBox().title, "Incorrect or Corrupted File ");
  Program& q = b.program();
  EXPECT_EQ(FieldText(q, "frmPage1.txtNameOfBusiness"), "");
  EXPECT_EQ(FieldText(q, "frmPage2.txtDescriptionOfBusinessActivity"), "");
  EXPECT_EQ(FieldText(q, "frmPage5.mskBeginningPeriodDate"), "__/__/____");
  EXPECT_EQ(q.Return().locations()(1).Name(), "Original Location");
  EXPECT_FALSE(q.Return().PriorYearImported);
  // The path was set before opening, so the failed import has to clear it again.
  EXPECT_EQ(q.Return().CurrentReturnPath, "");
  EXPECT_TRUE(q.Return().TrackingEnabled);
}

}  // namespace
}  // namespace varno::filetest
