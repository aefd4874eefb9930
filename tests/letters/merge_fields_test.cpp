// Merge fields of the client letters: every field of the Insert > Fields menu and the older names
// resolved from a filled return, the preparer's settings, the clock and the assessment; values
// escaped into the RTF; text that is no field left as it stands; inserting a field.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assessment/assessment_fixture.h"
#include "corporate/show_location.h"
#include "corporate/windows/frmPage1.h"
#include "letters/frmedit.h"
#include "letters/letter_merge.h"
#include "letters/letter_test_support.h"
#include "platform/basic/value.h"
#include "platform/ui/richtext.h"
#include "platform/ui/richtext_rtf.h"
#include "shell/frmPreparer.h"
#include "shell/main_window.h"

namespace varno {
namespace {

using platform::Value;
using testing::kCatF;

// The letter's plain text as the editor shows it after reading the RTF.
using testing::PlainText;

using testing::Letter;

// Fixture for the merge tests: it sits on the assessment fixture for the program and its
// locations, and adds helpers that fill a return and resolve a letter against it. Resolving reads
// the program's state at that moment, so a test must set its values before it calls Resolve.
class MergeFieldsTest : public testing::AssessmentTest {
 protected:
  // The base set-up runs first because it provides the program and the clock used here. The date
  // is in March 2026 while the tax year expected below is 2025, so a field that mixed up the two
  // years would show.
  void SetUp() override {
    AssessmentTest::SetUp();
    t.clock().SetDateTime(2026, 3, 9, 14, 30);
  }
  // Finds the page-1 box by its name at run time, so a misspelled name shows up only when a test
  // runs. The value goes in through the control's default property, which lets one helper serve
  // all the boxes used here.
  void SetPage1(const char* control, const std::string& text) {
    p().Windows().Window("frmPage1").ControlByName(control).SetDefaultValue(Value(text));
  }
  // Gives each box that a text field reads its own value, except that both states are "VV". A
  // field wired to the wrong box therefore resolves to a visibly wrong text. The clock labels and
  // the locations are left to the test.
  void FillReturn() {
    SetPage1("txtNameOfBusiness", "Harbor Lights LLC");
    SetPage1("txtAddress1", "12 Pier Road");
    SetPage1("txtAddress2", "Suite 4");
    SetPage1("txtMailingAddressCity", "Baltimore");
    SetPage1("txtMailingAddressState", "VV");
    SetPage1("txtMailingAddressZipCode", "21230");
    SetPage1("txtEmailAddress", "office@harbor.example");
    SetPage1("txtDepartmentIDNumber", "D12345678");
    frmPreparer& prep = p().Preparer();
    // The position in this array is the index of the txtSetup box: 0 name, 1 company, 2 and 3
    // address lines, 4 city, 5 phone, 6 e-mail, 7 state. The state comes last, not after the city,
    // and the zip code and the hourly rate have boxes of their own.
    const char* boxes[] = {"Ann Preparer", "Ledger & Co",    "1 Main St",          "Floor 2",
                           "Towson",       "(410) 555-0101", "ann@ledger.example", "VV"};
    for (int i = 0; i < 8; ++i) prep.txtSetup[i].SetText(boxes[i]);
    prep.mskPreparerZipCode.SetText("21204");
    prep.mskHourlyRate.SetText("1250.5");
  }
  // Two locations: 10,000 assessed with $471 of taxes, and 4,000 with $97.
  void TwoLocations() {
    // The first location is entered through the page that shows it. The second is filled on the
    // location object by control name without being shown, so the totals must also take in a
    // location that is not on screen: 10,000 + 4,000 = 14,000 and $471 + $97 = $568.
    page3().cboCounty.SetText("ALLEGANY");
    page3().cboIncorpTown.SetText("Cumberland");
    SetOriginalCost(kCatF, 1, "20000");
    clsLocation& second = p().Return().locations().Add();
    second.setGrdOriginalCostZeros();
    ZeroLocationPageTotals(p());
    second.SetName("Warehouse");
    second.Let("cboCounty", Value("ALLEGANY"));
    second.Let("cboIncorpTown", Value(""));
    second.LetCell("grdOriginalCost", kCatF, 2, Value("8000"));
  }
  // Takes RTF and gives RTF, so a test wraps its text with Letter before the call and reads the
  // result with PlainText.
  std::string Resolve(const std::string& rtf) { return ResolveTemplateFields(p(), rtf); }
};

// A field in its angle brackets, or a whole letter text, with the plain text expected for it. The
// order of kFilledReturn matters: its first 26 entries are compared by position with the menu, so
// a new menu field goes at its menu place and older names stay at the end.
struct FieldCase {
  const char* field;
  const char* value;
};

// The Insert > Fields menu in order, then the older names.
const std::vector<FieldCase> kFilledReturn = {
    {"<Business's Name>", "Harbor Lights LLC"},
    {"<Business's Address Line 1>", "12 Pier Road"},
    {"<Business's Address Line 2>", "Suite 4"},
    {"<Business's City>", "Baltimore"},
    {"<Business's State>", "VV"},
    {"<Business's Zip Code>", "21230"},
    {"<Business's Email Address>", "office@harbor.example"},
    {"<Charge Rate>", "$1,250.50"},
    {"<Charge Time>", "01:45"},
    {"<Charge Total>", "$2,188.38"},
    {"<Current Date>", "March 9, 2026"},
    {"<Department ID Number>", "D12345678"},
    {"<Preparer's Name>", "Ann Preparer"},
    {"<Preparer's Company Name>", "Ledger & Co"},
    {"<Preparer's Company Address Line 1>", "1 Main St"},
    {"<Preparer's Company Address Line 2>", "Floor 2"},
    {"<Preparer's City>", "Towson"},
    {"<Preparer's State>", "VV"},
    {"<Preparer's Zip Code>", "21204"},
    {"<Preparer's Phone Number>", "(410) 555-0101"},
    {"<Preparer's Email Address>", "ann@ledger.example"},
    {"<Tax Due Date>", "April 15, 2025"},
    {"<Tax Extension Date>", "June 16, 2025"},
    {"<Tax Year>", "2025"},
    {"<Total Taxes Due>", "$568"},
    {"<Total Assessment>", "$14,000"},
    {"<Business Name>", "Harbor Lights LLC"},
    {"<Business Address Line 1>", "12 Pier Road"},
    {"<Business Address Line 2>", "Suite 4"},
    {"<Business Address Line 3>", "Baltimore, VV, 21230"},
};

TEST_F(MergeFieldsTest, TheMenuListsTheTwentySixFieldsInOrder) {
  const auto captions = MergeFieldCaptions();
  // Stops the test when the count is wrong, because the loop below indexes kFilledReturn by
  // caption position and a longer list could run past its end.
  ASSERT_EQ(captions.size(), 26u);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    // Captions carry no angle brackets; they are added here to give the form that stands in a
    // letter.
    EXPECT_EQ("<" + std::string(captions[i]) + ">", kFilledReturn[i].field) << i;
  }
}

TEST_F(MergeFieldsTest, EveryFieldCurrentAndOldResolvesFromAFilledReturn) {
  FillReturn();
  TwoLocations();
  // The time and the total are read from these two labels, so the test writes them directly. The
  // figures agree with the hourly rate: 1.75 hours at $1,250.50 is $2,188.375, shown as $2,188.38.
  p().MainWindow().lblClockTime.SetCaption("01:45");
  p().MainWindow().lblBillings.SetCaption("$2,188.38");
  for (const FieldCase& c : kFilledReturn) {
    SCOPED_TRACE(c.field);
    // Text on both sides of the field shows that only the field itself is replaced. The line end
    // in the expected text is the letter's closing paragraph.
    const std::string resolved = Resolve(Letter(std::string("Dear ") + c.field + ", thanks."));
    EXPECT_EQ(PlainText(resolved), std::string("Dear ") + c.value + ", thanks.\r\n");
    EXPECT_NE(resolved.find("\\f0\\fs24 Dear "), std::string::npos) << "the value keeps the field's formatting";
  }
  // Reading the assessment leaves the first location shown.
  EXPECT_EQ(p().Return().ShownLocationIndex(), 1);
}

// Nothing is filled in here. Text fields become empty, and so does the charge rate, while amounts
// still show a zero. The joined third address line keeps its separators even when city, state and
// zip code are all empty, which gives ", , ".
TEST_F(MergeFieldsTest, ANewReturnGivesTheClockAtZeroAndEmptyBoxes) {
  const std::vector<FieldCase> cases = {
      {"<Charge Time>", "00:00"},  {"<Charge Total>", "$0.00"},
      {"<Business's Name>", ""},   {"<Preparer's Zip Code>", ""},
      {"<Charge Rate>", ""},       {"<Total Assessment>", "$0"},
      {"<Total Taxes Due>", "$0"}, {"<Business Address Line 3>", ", , "},
  };
  for (const FieldCase& c : cases) {
    // The square brackets make an empty value visible: it must leave "[]" and not the unresolved
    // field.
    EXPECT_EQ(PlainText(Resolve(Letter(std::string("[") + c.field + "]"))), std::string("[") + c.value + "]\r\n")
        << c.field;
  }
}

TEST_F(MergeFieldsTest, ValuesAreEscapedForRtfAndReadBackExactly) {
  const std::string name = "Back\\slash {Braces} Caf\xC3\xA9 \xE2\x80\x94 Ltd";
  SetPage1("txtNameOfBusiness", name);
  // Put in raw, this name would close and open a group and then start a new paragraph, so the
  // letter would be damaged instead of showing the text.
  p().Preparer().txtSetup[0].SetText("}{\\par");
  const std::string resolved = Resolve(Letter("<Business's Name> / <Preparer's Name>"));
  EXPECT_NE(resolved.find("Back\\\\slash \\{Braces\\} Caf\\'e9 \\'97 Ltd"), std::string::npos) << resolved;
  EXPECT_NE(resolved.find("\\}\\{\\\\par"), std::string::npos) << resolved;
  EXPECT_EQ(PlainText(resolved), name + " / }{\\par\r\n");
}

// Every field whose value is a text the user types (the page-1 boxes, the preparer's boxes, and the
// clock's labels for good measure), current and older names, with RTF's own characters and letters
// outside ASCII: each value reads back from the resolved RTF exactly as it was typed.
TEST_F(MergeFieldsTest, EveryTextFieldCarriesRtfCharactersAndAccentsIntoTheLetter) {
  const std::string hard =
      "A\\B {C} D\xC3\xA9j\xC3\xA0 \xC5\x81\xC3\xB3"
      "d\xC5\xBA }{";
  // Pairs a field with the action that types a text into its source, since the sources are page-1
  // boxes, preparer boxes and labels. Fields with a fixed form, such as dates, amounts and the
  // masked zip code, are not in the list.
  struct Case {
    const char* field;
    std::function<void(const std::string&)> set;
  };
  // These helpers return setters that run later, inside the loop. The control name is captured as
  // a pointer, which is sound because the callers pass string literals.
  auto page1 = [this](const char* control) { return [this, control](const std::string& v) { SetPage1(control, v); }; };
  auto preparer = [this](int index) {
    return [this, index](const std::string& v) { p().Preparer().txtSetup[index].SetText(v); };
  };
  const std::vector<Case> cases = {
      {"<Business's Name>", page1("txtNameOfBusiness")},
      {"<Business's Address Line 1>", page1("txtAddress1")},
      {"<Business's Address Line 2>", page1("txtAddress2")},
      {"<Business's City>", page1("txtMailingAddressCity")},
      {"<Business's State>", page1("txtMailingAddressState")},
      {"<Business's Zip Code>", page1("txtMailingAddressZipCode")},
      {"<Business's Email Address>", page1("txtEmailAddress")},
      {"<Charge Time>", [this](const std::string& v) { p().MainWindow().lblClockTime.SetCaption(v); }},
      {"<Charge Total>", [this](const std::string& v) { p().MainWindow().lblBillings.SetCaption(v); }},
      {"<Department ID Number>", page1("txtDepartmentIDNumber")},
      {"<Preparer's Name>", preparer(0)},
      {"<Preparer's Company Name>", preparer(1)},
      {"<Preparer's Company Address Line 1>", preparer(2)},
      {"<Preparer's Company Address Line 2>", preparer(3)},
      {"<Preparer's City>", preparer(4)},
      {"<Preparer's State>", preparer(7)},
      {"<Preparer's Phone Number>", preparer(5)},
      {"<Preparer's Email Address>", preparer(6)},
      {"<Business Name>", page1("txtNameOfBusiness")},
      {"<Business Address Line 1>", page1("txtAddress1")},
      {"<Business Address Line 2>", page1("txtAddress2")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // The field's own name is part of the value. That makes each value different from the others
    // and shows that a value containing its own field is put in once and not resolved again.
    const std::string value = hard + " " + c.field;
    c.set(value);
    const std::string resolved = Resolve(Letter(std::string("[") + c.field + "]"));
    EXPECT_EQ(PlainText(resolved), "[" + value + "]\r\n");
    // C3 is the lead byte of several accented letters in the value, so finding it would mean that
    // raw UTF-8 had reached the RTF.
    EXPECT_EQ(resolved.find('\xC3'), std::string::npos) << "outside ASCII only as RTF escapes";
    // Current and older names share boxes, so the box is emptied before a later case can find a
    // leftover value in it.
    c.set("");
  }
  // The older third address line joins three such values.
  SetPage1("txtMailingAddressCity", "{City}");
  // A single backslash as a whole value: unescaped, it would join with the comma after it and be
  // read as an RTF control symbol.
  SetPage1("txtMailingAddressState", "\\");
  SetPage1("txtMailingAddressZipCode", "\xC3\xA9");
  EXPECT_EQ(PlainText(Resolve(Letter("<Business Address Line 3>"))), "{City}, \\, \xC3\xA9\r\n");
}

TEST_F(MergeFieldsTest, AFieldTwiceGetsTheValueInBothPlaces) {
  SetPage1("txtNameOfBusiness", "Harbor Lights LLC");
  EXPECT_EQ(PlainText(Resolve(Letter("<Business's Name> and <Business's Name>"))),
            "Harbor Lights LLC and Harbor Lights LLC\r\n");
}

TEST_F(MergeFieldsTest, TextThatIsNoFieldStaysAsItStands) {
  // The name is itself the text of a field, for the case below that expects it to stay unresolved.
  SetPage1("txtNameOfBusiness", "<Tax Year>");
  // A field must match exactly, including upper and lower case and blanks. A stray "<" does not
  // hide a field that follows it: in "<<Tax Year>>" the inner pair is resolved and the outer
  // brackets stay, giving "<2025>".
  const std::vector<FieldCase> cases = {
      {"a note <to myself> here", "a note <to myself> here"},
      {"<tax year>", "<tax year>"},
      {"< Tax Year>", "< Tax Year>"},
      {"<Tax Year >", "<Tax Year >"},
      {"<Tax {\\b Year}>", "<Tax Year>"},  // a formatting change inside breaks the field
      {"<Tax Year", "<Tax Year"},
      {"1 < 2 and <Tax Year>", "1 < 2 and 2025"},
      {"> <> <<Tax Year>>", "> <> <2025>"},
      {"<Business's Name>", "<Tax Year>"},  // a value is never resolved again
      {"no fields at all", "no fields at all"},
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(PlainText(Resolve(Letter(c.field))), std::string(c.value) + "\r\n") << c.field;
  }
  const std::string plain = Letter("nothing to do <here");
  // Compares the RTF itself and not just its plain text: a letter without fields must come back
  // byte for byte, even with an open "<" in it.
  EXPECT_EQ(Resolve(plain), plain);
}

// The flag passed to InsertMergeField tells whether the resolved view is shown. A refused insert
// returns false and must leave both text and selection alone, since the accepted insert further
// down relies on the selection made at the start.
TEST_F(MergeFieldsTest, InsertReplacesTheSelectionUnlessTheResolvedViewIsShown) {
  platform::ui::RichTextBox& box = frmedit::Of(p()).RichTextBox1;
  box.SetTextRTF(Letter("Dear {\\b NAME}, hello"));
  // "Dear " takes positions 0 to 4, so the selection of four characters from 5 is exactly the bold
  // word NAME.
  box.SetSelStart(5);
  box.SetSelLength(4);
  EXPECT_FALSE(InsertMergeField(box, true, "Business's Name"));
  EXPECT_FALSE(InsertMergeField(box, false, "Business Name"));  // an older name is no menu item
  EXPECT_FALSE(InsertMergeField(box, false, "Nonsense"));
  EXPECT_EQ(box.Text(), "Dear NAME, hello\r\n");
  EXPECT_TRUE(InsertMergeField(box, false, "Business's Name"));
  EXPECT_EQ(box.Text(), "Dear <Business's Name>, hello\r\n");
  box.SetSelStart(5);
  // The inserted field is 15 characters of caption plus two brackets, 17 in all, so a selection
  // from 5 must end at 22. A field cut short or left in several pieces of formatting would fail
  // here.
  box.SetSelLength(17);
  EXPECT_EQ(box.SelBold(), std::optional<bool>(true)) << "the field takes the selection's formatting";
  EXPECT_EQ(box.SelStart() + box.SelLength(), 22);
  SetPage1("txtNameOfBusiness", "Harbor Lights LLC");
  // Closes the circle: a field put in by the editor must be in a form that resolving recognizes in
  // the box's own RTF.
  EXPECT_EQ(PlainText(Resolve(box.TextRTF())), "Dear Harbor Lights LLC, hello\r\n");
}

}  // namespace
}  // namespace varno
