// The conversion out of the older product's database: its helpers, the conversion window from the
// hidden menu item through the look-up to Convert, which fills page 2's hidden fields, descrambled
// texts, and damaged databases said without a crash.
#include "superseded/zelt_conversion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "corporate/windows/frmPage2.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage3.h"
#include "platform/basic/errors.h"
#include "platform/ui/lists.h"
#include "shell/main_window.h"
#include "superseded/conversion_windows.h"
#include "superseded/zelt_fixture.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

using platform::Value;
using platform::ui::vbOK;

TEST(ZeltHelpers, NullTextLettersTypesAndSums) {
  EXPECT_EQ(ChkNullText(std::nullopt), Value(""));
  EXPECT_EQ(ChkNullText(Value(12.5)), Value(12.5));
  // Only the single letters count, in either case; a whole word such as "yes" gives empty text,
  // just like an unknown letter.
  const std::pair<const char*, const char*> letters[] = {{"Y", "Yes"}, {"y", "Yes"}, {"N", "No"}, {"n", "No"},
                                                         {"yes", ""},  {"", ""},     {"X", ""}};
  for (const auto& [in, out] : letters) EXPECT_EQ(YesNoFromLetter(Value(in)), Value(out)) << in;
  // Three outcomes to keep apart: an empty type gives one blank, a type in the table gives its
  // name whether it comes as a number or as text, and 0, 13 or a letter gives no value at all.
  EXPECT_EQ(BusinessTypeText(Value("")), " ");
  EXPECT_EQ(BusinessTypeText(Value(1.0)), "Domestic Stock");
  EXPECT_EQ(BusinessTypeText(Value(7.0)), "Domestic Limited Liability Co.");
  EXPECT_EQ(BusinessTypeText(Value("12")), "Foreign Limited Liability Partnership");
  EXPECT_FALSE(BusinessTypeText(Value(13.0)));
  EXPECT_FALSE(BusinessTypeText(Value(0.0)));
  EXPECT_FALSE(BusinessTypeText(Value("A")));
}

TEST(ZeltHelpers, TheOpeningDateIsTheDayAfterTheClosingDateWithItsOwnYear) {
  // The day is added on the calendar, so the year turns after 12/31 and February 28 of the leap
  // year 2024 leads to the 29th. Empty text and a number are not dates and give no value.
  EXPECT_EQ(OpeningDateAfter(Value("12/31/1996")), "01/01/1997");
  EXPECT_EQ(OpeningDateAfter(Value("11/30/2023")), "12/01/2023");
  EXPECT_EQ(OpeningDateAfter(Value("02/28/2024")), "02/29/2024");
  EXPECT_FALSE(OpeningDateAfter(Value("")));
  EXPECT_FALSE(OpeningDateAfter(Value(4200.0)));
}

TEST(ZeltHelpers, TheDescramblingTableMapsItsCharactersAndWithoutOneTextsStay) {
  const DescrambleTable none;
  EXPECT_EQ(none.Decript(Value("Xli Hsgo")), Value("Xli Hsgo"));
  // The table is two lines of equal length matched by position: X becomes T, l becomes h, i
  // becomes e, and so on. Characters missing from the first line, here the blank and the digits,
  // stay as they are, and a value that isn't text is returned untouched.
  const DescrambleTable table = DescrambleTable::FromText("XliHsgo\r\nTheDock\r\n", "T.TXT");
  EXPECT_EQ(table.Decript(Value("Xli Hsgo 12")), Value("The Dock 12"));
  EXPECT_EQ(table.Decript(Value(5.0)), Value(5.0));
  // No lines, two lines of different lengths and a single line are each refused with an error,
  // since the characters could not be paired.
  for (const char* damaged : {"", "abc\r\nab\r\n", "abc"}) {
    EXPECT_THROW(DescrambleTable::FromText(damaged, "T.TXT"), platform::RuntimeError) << damaged;
  }
}

class ZeltConversionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    zelttest::WriteDatabase(database.Path(), {zelttest::HarborCompany(), zelttest::BirchCompany()},
                            {zelttest::HarborLocation(), zelttest::BirchLocation()});
  }
  void TearDown() override {
    // A message box that was not expected fails the test, and so does a queued answer that was not
    // used; a test therefore also proves that the dialogs it answered did come up.
    for (const std::string& box : t.dialogs().Unexpected()) ADD_FAILURE() << box;
    EXPECT_EQ(t.dialogs().PendingAnswers(), 0);
  }
  Program& p() { return t.program(); }
  frmSelectConversion& window() { return frmSelectConversion::Of(p()); }
  corporate::frmPage2& page2() { return p().Windows().WindowAs<corporate::frmPage2>("frmPage2"); }

  // The hidden menu item, with the company table chosen in the browse dialog.
  // failing: the database's message is answered too.
  void OpenConversion(bool failing = false) {
    // The answers have to be waiting before the click, because the dialogs come up while it runs.
    t.dialogs().AnswerOpen((database.Path() / zelttest::CompanyFile()).string());
    if (failing) t.dialogs().AnswerMsgBox(vbOK);
    // As the developer's reveal leaves it.
    p().MainWindow().mnuConZelt.SetVisible(true);
    p().MainWindow().mnuConZelt.SetEnabled(true);
    p().MainWindow().mnuConZelt.UserClick();
  }
  // Goes by the entry's whole text, because the list keeps its own order and not the table's. FAIL
  // ends only this helper, so the calling test runs on with nothing picked.
  void Pick(const std::string& entry) {
    for (int i = 0; i < window().List1.ListCount(); ++i) {
      if (window().List1.List(i) == entry) return window().List1.UserPick(i);
    }
    FAIL() << "no entry " << entry;
  }

  testing::TestProgram t;
  testing::TempFolder database;
};

TEST_F(ZeltConversionTest, TheHiddenItemListsTheCompaniesAndThePickShowsOneForReview) {
  EXPECT_FALSE(p().MainWindow().mnuConZelt.Visible());
  OpenConversion();
  ASSERT_TRUE(window().Visible());
  EXPECT_EQ(window().Caption(), "Zelt Conversion");
  ASSERT_EQ(window().List1.ListCount(), 2);
  EXPECT_EQ(window().List1.List(0), "A100 Harbor Tools");
  Pick("A100 Harbor Tools");
  // Box number and expected text. Box 4 is empty because the row has no Address_2 and a Null is
  // shown as empty text; box 9 shows type 7 by its name; boxes 18 and 27 are the first and the
  // tenth director.
  const std::pair<int, const char*> boxes[] = {
      {1, "A100"},       {2, "Harbor Tools"}, {3, "12 Dock Street"},
      {4, ""},           {5, "Port Alba"},    {6, "D1234567"},
      {7, "12-3456789"}, {8, "3321"},         {9, "Domestic Limited Liability Co."},
      {10, "Ann Reed"},  {11, "1 Elm Road"},  {12, ""},
      {18, "Ann Reed"},  {27, "Tom Ash"}};
  for (const auto& [box, text] : boxes) EXPECT_EQ(window().Text(box).Text(), text) << "Text" << box;
  // The tabs show their own boxes.
  EXPECT_TRUE(window().Text(1).Visible());
  EXPECT_FALSE(window().Text(10).Visible());
  window().SSTab1.UserSelectTab(1);
  EXPECT_TRUE(window().Text(10).Visible());
  EXPECT_FALSE(window().Text(1).Visible());
}

TEST_F(ZeltConversionTest, ACodeNotFoundIsSaidAndATypeOutsideTheTableKeepsTheBox) {
  OpenConversion();
  Pick("A100 Harbor Tools");
  // An entry with no record behind it: the pick looks the code up in the table, so this brings
  // about a miss.
  window().List1.AddItem("Z999 Nobody");
  t.dialogs().AnswerMsgBox(vbOK);
  Pick("Z999 Nobody");
  EXPECT_EQ(t.dialogs().LastBox().prompt, "No hit,,Code not found");
  // No other company's values: the boxes are filled from nothing, the type box shows one blank.
  EXPECT_EQ(window().Text(1).Text(), "");
  EXPECT_EQ(window().Text(3).Text(), "");
  EXPECT_EQ(window().Text(9).Text(), " ");
  Pick("B200 Birch Mill");
  EXPECT_EQ(window().Text(9).Text(), "Foreign Stock");
}

TEST_F(ZeltConversionTest, ConvertFillsPageTwosHiddenFieldsFromThePickedCompany) {
  OpenConversion();
  Pick("A100 Harbor Tools");
  window().Command1.UserClick();
  EXPECT_FALSE(window().Visible());
  EXPECT_FALSE(p().FirstRunOfYear);
  corporate::frmPage2& page = page2();
  EXPECT_EQ(page.txtStreetNumberName.Text(), "12 Dock Street");
  EXPECT_EQ(page.txtZipCode.Text(), "21001");
  EXPECT_EQ(page.cboCounty.Text(), "Alba");
  EXPECT_EQ(page.cboYesNoInsideIncorpTown.Text(), "Yes");
  EXPECT_EQ(page.cboIncorpTown.Text(), "Port Alba");
  struct Cell {
    int col, row;
    const char* text;
  };
  // Each column takes eight amounts, so AMT36 opens column 2 and AMT84, 48 further on, opens
  // column 8. Rows 2 to 7 take one amount and row 8 adds two, 200 + 300 = 500. An amount of 0 or
  // Null leaves its cell empty, and so does row 8 of column 8, where AMT90 is 50 but AMT91 is
  // Null.
  const Cell cells[] = {{2, 2, "1,500"}, {2, 3, ""}, {2, 8, "500"}, {8, 2, "700"}, {8, 8, ""}, {5, 5, ""}};
  for (const Cell& c : cells) EXPECT_EQ(page.grdOriginalCost.GetText(c.col, c.row), c.text) << c.col << "," << c.row;
  // The closing date is stored as 19961231 and arrives as the following day. The amount goes in
  // without the thousands comma the grid uses, and an amount of 0, as in minv_c_a, leaves its
  // field empty.
  EXPECT_EQ(page.mskOpeningDate.Text(), "01/01/1997");
  EXPECT_EQ(page.mskPage2Amount1.Text(), "4200");
  EXPECT_EQ(page.mskOpeningDateManuf.Text(), "12/01/2023");
  EXPECT_EQ(page.mskPage2Amount1Manuf.Text(), "");
  EXPECT_EQ(page.txtDescribeBGProp1.Text(), "");
  EXPECT_FALSE(page.txtDescribeBGProp1.Enabled());
}

TEST_F(ZeltConversionTest, TextsAreDescrambledThroughTheTableThePreferencesName) {
  const std::filesystem::path tableFile = database.Path() / "descramble.txt";
  // Binary mode keeps the line ends as written. The pairs are Q to a, X to b and Z to c, so "ZXQ"
  // comes out as "cba".
  std::ofstream(tableFile, std::ios::binary) << "QXZ\r\nabc\r\n";
  p().WriteIniValue("ZELT CONVERSION", "DESCRAMBLE TABLE", tableFile.string());
  zelttest::Row company = zelttest::HarborCompany();
  company["Address_1"] = "12 QXZ Street";
  zelttest::Row location = zelttest::HarborLocation();
  location["County"] = "ZXQ";
  zelttest::WriteDatabase(database.Path(), {company}, {location});
  OpenConversion();
  Pick("A100 Harbor Tools");
  EXPECT_EQ(window().Text(3).Text(), "12 abc Street");
  EXPECT_EQ(window().Text(1).Text(), "A100");  // the code is taken as stored
  window().Command1.UserClick();
  EXPECT_EQ(page2().cboCounty.Text(), "cba");
}

TEST_F(ZeltConversionTest, ADamagedOrMissingDatabaseIsSaidAndNothingIsShown) {
  for (bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "missing location table" : "damaged company table");
    // Both tables are written again on each pass, because the first pass leaves the company table
    // damaged and the second must fail on the missing location table alone.
    zelttest::WriteDatabase(database.Path(), {zelttest::HarborCompany()}, {zelttest::HarborLocation()});
    if (missing) {
      std::filesystem::remove(database.Path() / zelttest::LocationFile());
    } else {
      std::ofstream(database.Path() / zelttest::CompanyFile(), std::ios::binary) << "no table here";
    }
    OpenConversion(true);
    EXPECT_FALSE(window().Visible());
    // The message is the older product's own, word for word; the file and the reason are in the
    // read trace.
    EXPECT_EQ(t.dialogs().LastBox().prompt,
              InvalidZeltFolderMessage(missing ? platform::kErrFileNotFound : kErrDatabaseFormat));
    EXPECT_EQ(InvalidZeltFolderMessage(53), "The Directory selected does not contain a valid Zelt " + PriorYearText() +
                                                " Database\n\nError = 53\nPlease select a Directory where a valid "
                                                "Zelt database exists.\nA valid Directory contains a dataset with the "
                                                "name VOSKEL" +
                                                PriorYearText().substr(2) + ".DBF");
    const std::string& trace = p().Return().ReadTraceText;
    EXPECT_NE(trace.find("Zelt database not opened = "), std::string::npos) << trace;
    EXPECT_NE(trace.find(missing ? zelttest::LocationFile() : zelttest::CompanyFile()), std::string::npos) << trace;
  }
}

// A table without a field the window or the page filler reads is refused when it is opened, with
// the fields it lacks named; the window keeps the database it had, its list and its pick.
TEST_F(ZeltConversionTest, ATableWithoutAFieldTheConversionReadsIsRefusedNamingTheField) {
  OpenConversion();
  Pick("A100 Harbor Tools");
  const std::string opened = window().Database()->folder;
  const auto without = [](std::vector<zelttest::FieldSpec> fields, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      std::erase_if(fields, [&](const zelttest::FieldSpec& f) { return f.name == name; });
    }
    return fields;
  };
  const auto firstFields = [](std::vector<zelttest::FieldSpec> fields, std::size_t count) {
    fields.resize(count);
    return fields;
  };
  struct Case {
    const char* what;
    std::vector<zelttest::FieldSpec> companyFields, locationFields;
    std::string named;
  };
  // The original cost amounts are read by position, 36 to 91, hence the 92 fields needed. A cut at
  // 60 keeps all the named fields, which lie in the first 36, so only the count is wrong there.
  // Dropping Name or two directors also makes the table shorter than 92, yet the message is
  // expected to name the missing fields.
  const Case cases[] = {
      {"no Name", without(zelttest::CompanyFields(), {"Name"}), zelttest::LocationFields(),
       "/" + zelttest::CompanyFile() + " has no field Name."},
      {"no directors 9 and 10", without(zelttest::CompanyFields(), {"Dir_9", "Dir_10"}), zelttest::LocationFields(),
       " has no fields Dir_9, Dir_10."},
      {"too few amounts", firstFields(zelttest::CompanyFields(), 60), zelttest::LocationFields(),
       " has 60 fields; the original cost amounts need 92."},
      {"no town", zelttest::CompanyFields(), without(zelttest::LocationFields(), {"town"}),
       "/" + zelttest::LocationFile() + " has no field town."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder other;
    // WriteTable goes through the table's fields, not the row's, so the row's value for a dropped
    // field is simply not written.
    zelttest::WriteTable(other.Path() / zelttest::CompanyFile(), c.companyFields, {zelttest::HarborCompany()});
    zelttest::WriteTable(other.Path() / zelttest::LocationFile(), c.locationFields, {zelttest::HarborLocation()});
    t.dialogs().AnswerMsgBox(vbOK);
    EXPECT_FALSE(window().OpenDatabase(other.Str()));
    const std::string prompt = t.dialogs().LastBox().prompt;
    EXPECT_NE(prompt.find("\n\nError = 3265\nThe table " + other.Str()), std::string::npos) << prompt;
    EXPECT_NE(prompt.find(c.named), std::string::npos) << prompt;
    EXPECT_EQ(window().Database()->folder, opened);
    EXPECT_EQ(window().List1.ListCount(), 2);
    EXPECT_EQ(window().Text(2).Text(), "Harbor Tools");
  }
}

// More companies than a list holds: the table's first 32,767 are listed, in order, and the message
// says how many were left out; any of them can be picked and looked up.
TEST_F(ZeltConversionTest, MoreCompaniesThanTheListHoldsAreListedUpToItsSizeAndTheRestCounted) {
  // 1233 more than the 32,767 the list holds makes 34,000 companies, and 1233 is the number the
  // message has to give as left out.
  constexpr int kCompanies = platform::ui::kMaxListEntries + 1233;
  std::vector<zelttest::FieldSpec> fields = zelttest::CompanyFields();
  // The fields other than the two shown in the list shrink to one character, which keeps the
  // records small; they can't be dropped, since the table would then be refused when opened.
  for (zelttest::FieldSpec& f : fields) f.width = f.name == "Code" || f.name == "Name" ? 8 : 1;
  // Codes counting down, so that the list's order is not the table's.
  const auto code = [](int r) { return "C" + std::to_string(kCompanies - r); };
  // Built in memory because this many records are too many to write field by field. Fields 0 and 1
  // are Code and Name and the rest stay blank; record 0 gets C34000 and record 33999 gets C1.
  const std::string bytes = zelttest::TableBytes(fields, kCompanies, [&](int r, int f) -> std::string {
    if (f == 0) return code(r);
    return f == 1 ? "Firm" + std::to_string(r) : "";
  });
  std::ofstream(database.Path() / zelttest::CompanyFile(), std::ios::binary) << bytes;
  OpenConversion(true);  // the left-out companies are said
  ASSERT_TRUE(window().Visible());
  EXPECT_EQ(t.dialogs().LastBox().prompt, "The database holds " + std::to_string(kCompanies) +
                                              " companies, more than the list can hold: the first " +
                                              std::to_string(platform::ui::kMaxListEntries) +
                                              " of the company table are listed, and the last 1233 were left out.");
  ASSERT_EQ(window().List1.ListCount(), platform::ui::kMaxListEntries);
  // The order is that of text, in which C10000 comes before C9999. ASSERT stops at the first pair
  // out of order, where EXPECT could report thousands.
  for (int i = 1; i < window().List1.ListCount(); ++i) {
    ASSERT_LE(window().List1.List(i - 1), window().List1.List(i)) << i;
  }
  // The table's first company is listed, its last is not.
  EXPECT_GE(window().List1.FindExact(code(0) + " Firm0"), 0);
  EXPECT_LT(window().List1.FindExact(code(kCompanies - 1) + " Firm" + std::to_string(kCompanies - 1)), 0);
  // Record 100 has the code C33900 and sits elsewhere in the sorted list, so the look-up has to go
  // by the entry's code and not by its index.
  Pick(code(100) + " Firm100");
  EXPECT_EQ(window().Text(2).Text(), "Firm100");
}

TEST_F(ZeltConversionTest, SelectNewDatabaseAsksAgainAndCancelHides) {
  OpenConversion();
  // An empty answer stands for a browse dialog closed without a choice. TearDown fails on an
  // unused answer, and that is what proves the menu item asked again.
  t.dialogs().AnswerOpen("");
  window().mnuSelectNewDbase.UserClick();
  EXPECT_TRUE(p().FirstRunOfYear);
  window().Command2.UserClick();
  EXPECT_FALSE(window().Visible());
  // Closed from its title bar it only hides.
  window().Show();
  EXPECT_FALSE(window().UserClose());
  EXPECT_FALSE(window().Visible());
  EXPECT_TRUE(p().Windows().IsWindowLoaded("frmSelectConversion"));
}

// Without a database open, a selection looks nothing up.
TEST_F(ZeltConversionTest, StepListByInitialsAndAnEmptyListSaysItsError) {
  for (const char* entry : {"A1 a", "A2 b", "B1 c", "C1 d"}) window().List1.AddItem(entry);
  window().StepListByInitials();
  // Each initial is looked at once, in turn: past "A1" to "A2", which no later letter moves.
  EXPECT_EQ(window().List1.Text(), "A2 b");
  window().List1.Clear();
  // On an empty list there is nothing to select, and the error is caught and shown as its bare
  // number.
  t.dialogs().AnswerMsgBox(vbOK);
  window().StepListByInitials();
  EXPECT_EQ(t.dialogs().LastBox().prompt, "380");
}

TEST_F(ZeltConversionTest, TheOptionsWindowCountsAnUnloadAsCancel) {
  frm97Changes& options = frm97Changes::Of(p());
  EXPECT_TRUE(options.optCatBC.Value());
  EXPECT_TRUE(options.optcatDE.Value());
  options.cmdconvert.UserClick();
  EXPECT_EQ(options.cancelkey, 0);
  OpenConversion();
  Pick("A100 Harbor Tools");
  window().Command1.UserClick();  // the page filler unloads the options window
  // Checked by name and not through options, since the window behind that reference has been
  // unloaded by now.
  EXPECT_FALSE(p().Windows().IsWindowLoaded("frm97Changes"));
}

TEST_F(ZeltConversionTest, SumRecordFieldsAddsNumbersAndCountsOthersAsZero) {
  OpenConversion();
  Pick("A100 Harbor Tools");
  const RecordSet& company = window().Database()->selection;
  // 1500 + 0 + 200 + 300 + 700 = 2700. The last position, 0, is the Code field, whose "A100" is no
  // number and adds nothing; the sum comes as plain text without a comma.
  EXPECT_EQ(SumRecordFields(company, 36, 37, 42, 43, 84, 0), "2700");
  EXPECT_EQ(SumRecordFields(company, 44, 45, 46, 47, 48, 49), "0");
}

// The individual edition fills its own page 2 and its hidden vehicle grid, and adds to its hidden
// tools grid.
TEST(ZeltConversionIndividual, ConvertFillsTheIndividualPagesAndTheToolsGridAdds) {
  testing::TestMirest t;
  t.Start();
  testing::TempFolder database;
  zelttest::Row company = zelttest::HarborCompany();
  company["veh_yr_1"] = "3";
  company["veh_yr_2"] = "0";
  company["veh_yr_3"] = "2";
  company["veh_yr_4"] = "5";
  zelttest::WriteDatabase(database.Path(), {company}, {zelttest::HarborLocation()});
  t.dialogs().AnswerOpen((database.Path() / zelttest::CompanyFile()).string());
  mnuConZelt_Click(t.program());
  frmSelectConversion& window = frmSelectConversion::Of(t.program());
  window.List1.UserPick(0);
  window.Command1.UserClick();
  individual::frmPage2& page = individual::frmPage2::Of(t.program());
  EXPECT_EQ(page.txtStreetNumberName.Text(), "12 Dock Street");
  EXPECT_EQ(page.grdOriginalCost.GetText(2, 2), "1,500");
  EXPECT_EQ(page.mskOpeningDate.Text(), "01/01/1997");
  platform::ui::Grid& vehicles = individual::frmPage3::Of(t.program()).grdVehicles;
  EXPECT_EQ(vehicles.GetText(2, 2), "3");
  // The hidden grid has two columns: the counts meant for column 4 have no cell to go to.
  EXPECT_EQ(vehicles.GetText(2, 1), "");

  platform::ui::Grid& tools = individual::frmPage3::Of(t.program()).grdTools;
  // The helper takes the row before the column, while GetText takes the column before the row, so
  // 3, 2 here is read back as 2, 3.
  AddToToolsGridCell(t.program(), 3, 2, Value(250.0));
  EXPECT_EQ(tools.GetText(2, 3), "250");
  // Adds to what the cell holds: 250 + 1000 is written with its comma, and that text has to be
  // read back as 1250 for the next step to reach 0, which empties the cell.
  AddToToolsGridCell(t.program(), 3, 2, Value(1000.0));
  EXPECT_EQ(tools.GetText(2, 3), "1,250");
  AddToToolsGridCell(t.program(), 3, 2, Value(-1250.0));
  EXPECT_EQ(tools.GetText(2, 3), "");
  // This test has no fixture whose TearDown looks for unexpected boxes, so it checks for them
  // itself.
  EXPECT_TRUE(t.dialogs().Unexpected().empty());
}

TEST_F(ZeltConversionTest, TheCorporateToolsGridHelperChangesNothing) {
  // Taken before the call so that a write to the preferences would show; in this edition the
  // helper must leave the grid, the preferences and ReturnChanged alone.
  const std::string before = t.PreferencesText();
  AddToToolsGridCell(p(), 2, 3, Value(250.0));
  EXPECT_EQ(page2().grdOriginalCost.GetText(3, 2), "");
  EXPECT_EQ(t.PreferencesText(), before);
  EXPECT_FALSE(p().Return().ReturnChanged);
}

}  // namespace
}  // namespace varno::superseded
