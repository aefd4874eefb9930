// The address parser: a table of one-line addresses split into street, city, state and ZIP code
// (two-word states, full stops, ZIP+4 and wrong ZIP shapes, splits that fail), the officer fields
// by title, the mailing lines of page 1 and the individual edition's street and city.
#include "superseded/address_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "returnfile/field_index.h"
#include "shell/location.h"
#include "support/program_test.h"
#include "support/test_mirest.h"

namespace varno::superseded {
namespace {

// Pairs one typed address with the texts that the officer's split must leave in the street, city,
// state and ZIP code fields. A single program serves the whole table, so a row with an empty city,
// state and ZIP code also shows that a failed split clears what the row before it wrote:
// "Baltimore" must be gone when the four-digit ZIP code "2085" follows. "9 Mill Rd - Suite 4"
// shows the normalising, as the blanks around the hyphen are dropped.
struct AddressCase {
  const char* typed;
  const char* street;
  const char* city;
  const char* state;
  const char* zip;
};

// The officer's split of typed addresses; a failed split leaves the normalised text as the street.
const AddressCase kAddresses[] = {
    {"12 Oak Avenue Silver Spring MD 20901", "12 Oak Avenue", "Silver Spring", "MD", "20901"},
    {"500 Elm Rd Trenton New Jersey 08601", "500 Elm Rd", "Trenton", "New Jersey", "08601"},
    {"500 Elm Rd Albany New York 12207-1234", "500 Elm Rd", "Albany", "New York", "12207-1234"},
    {"7 Main St.,  Annapolis,  md. 21401", "7 Main St.", "Annapolis", "md.", "21401"},
    {"40 Harbor Way Baltimore Varevava 21202", "40 Harbor Way", "Baltimore", "Varevava", "21202"},
    {"1 Pine Lane Rockville MD 2085", "1 Pine Lane Rockville MD 2085", "", "", ""},
    {"1 Pine Lane Rockville MD 20850-12", "1 Pine Lane Rockville MD 20850-12", "", "", ""},
    {"1 Pine Lane Rockville MD ABCDE", "1 Pine Lane Rockville MD ABCDE", "", "", ""},
    {"PO Box Rockville MD 20850", "PO Box Rockville MD 20850", "", "", ""},
    {"12 Rockville MD 20850", "12 Rockville MD 20850", "", "", ""},
    {"12 Oak Avenue Rockville Ontario 20850", "12 Oak Avenue Rockville Ontario 20850", "", "", ""},
    {"20850", "20850", "", "", ""},
    {"9 Mill Rd - Suite 4 Frederick MD 21701", "9 Mill Rd-Suite 4", "Frederick", "MD", "21701"},
};

class AddressParserTest : public testing::ProgramTest {
 protected:
  // Looks the control up on frmPage1 at the moment of the call and compares as text, so a call
  // after a split sees what the split wrote.
  std::string Field(const char* control) {
    return ResolveField(t.program(), "frmPage1", control).DefaultValue().ToText();
  }
  void SetField(const char* control, const char* text) {
    ResolveField(t.program(), "frmPage1", control).SetDefaultValue(platform::Value(text));
  }
};

TEST(AddressWordTest, TheListsHoldTheirEntriesBareAndWithAFullStopInAnyCase) {
  // Two-word states are listed as one word: "NewHampshire" is found, while "New Hampshire" below
  // is not. One closing full stop is allowed, so "md." passes and "MD.." fails.
  for (const char* state : {"MD", "md.", "Varevava", "NewHampshire", "newhampshire.", "WY", "Wyoming"}) {
    EXPECT_TRUE(IsStateName(state)) << state;
  }
  for (const char* notState : {"New Hampshire", "Ontario", "M", "MD..", ""}) EXPECT_FALSE(IsStateName(notState));
  // The whole word must match, not its beginning: "Ave." is a suffix but "Avenues" is not. The
  // single letter "I" counts as one too.
  for (const char* suffix : {"ALLEY", "Ave.", "blvd", "WLS", "XING", "I"}) EXPECT_TRUE(IsStreetSuffix(suffix));
  for (const char* word : {"Oak", "Avenues", "Rockville"}) EXPECT_FALSE(IsStreetSuffix(word));
  EXPECT_TRUE(ContainsDigit("Suite4"));
  EXPECT_FALSE(ContainsDigit("Suite"));
}

TEST_F(AddressParserTest, AnOfficersAddressIsSplitIntoTheFourFields) {
  for (const AddressCase& c : kAddresses) {
    // A fresh copy for each row, because the split rewrites the string it is given.
    std::string address = c.typed;
    SplitOfficerAddress(t.program(), address, "Treasurer");
    EXPECT_EQ(Field("txtTreasurerAddress"), c.street) << c.typed;
    EXPECT_EQ(Field("txtTreasurerCity"), c.city) << c.typed;
    EXPECT_EQ(Field("txtTreasurerState"), c.state) << c.typed;
    EXPECT_EQ(Field("txtTreasurerZipCode"), c.zip) << c.typed;
    // The expected text comes from NormaliseAddress itself, so this shows that the caller's string
    // gets the same normalising, also when the split fails. What the normalising does is shown by
    // the street column of the table.
    EXPECT_EQ(address, NormaliseAddress(c.typed)) << "the address is normalised in place";
  }
}

TEST_F(AddressParserTest, EachTitleWritesItsOwnOfficerAndAnyOtherWordingNothing) {
  struct Title {
    const char* title;
    const char* street;
    const char* zip;
  };
  // The ZIP code names are spelt with differing letter case, and the Treasurer's also differs from
  // the spelling in the test above, so these lookups rely on case being ignored.
  const Title titles[] = {{"President", "txtPresidentAddress", "txtPresidentZipCode"},
                          {"Vice-President", "txtVicePresidentAddress", "txtVicePresidentzipcode"},
                          {"Secretary", "txtSecretaryAddress", "txtSecretaryZipcode"},
                          {"Treasurer", "txtTreasurerAddress", "txtTreasurerZipcode"}};
  for (const Title& title : titles) {
    std::string address = "3 Bay Ct Easton MD 21601";
    SplitOfficerAddress(t.program(), address, title.title);
    EXPECT_EQ(Field(title.street), "3 Bay Ct") << title.title;
    EXPECT_EQ(Field(title.zip), "21601") << title.title;
  }
  // The first loop left "3 Bay Ct" in the four streets. They are blanked so that a write under a
  // wrong title, which would store the same text, can be seen.
  for (const Title& title : titles) SetField(title.street, "");
  // The title must match exactly: a small first letter or a blank in place of the hyphen is enough
  // to write nothing.
  for (const char* other : {"president", "Vice President", "Director", ""}) {
    std::string address = "3 Bay Ct Easton MD 21601";
    SplitOfficerAddress(t.program(), address, other);
  }
  for (const Title& title : titles) EXPECT_EQ(Field(title.street), "") << title.title;
  // A text this short is dropped even under a valid title, while the longer "20850" in the table
  // is kept whole as the street. The number of words does not decide it, as "1 MD" has two and
  // "20850" has one.
  std::string shortText = "1 MD";
  SplitOfficerAddress(t.program(), shortText, "President");
  EXPECT_EQ(Field("txtPresidentAddress"), "");
}

// The first two texts are the mailing lines handed in, the other four what page 1 must show
// afterwards. A split that fails puts both lines, joined by a blank, into address2.
struct MailingCase {
  const char* second;
  const char* last;
  const char* address2;
  const char* city;
  const char* state;
  const char* zip;
};

TEST_F(AddressParserTest, TheMailingLinesGoIntoPage1sCityStateAndZipOrStayTogether) {
  const MailingCase cases[] = {
      {"Suite 200", "Silver Spring MD 20901", "Suite 200", "Silver Spring", "MD", "20901"},
      {"Suite 200", "Trenton New Jersey 08601-1111", "Suite 200", "Trenton", "New Jersey", "08601-1111"},
      {"Baltimore MD 21202", "", "", "Baltimore", "MD", "21202"},
      {"Suite 200", "Silver Spring MD 2090", "Suite 200 Silver Spring MD 2090", "", "", ""},
      {"Suite 200", "Silver Spring 20901", "Suite 200 Silver Spring 20901", "", "", ""},
      {"Apt", "B", "Apt B", "", "", ""},
  };
  for (const MailingCase& c : cases) {
    // Lines that are too short leave the ZIP code field alone, as the next test shows, so it is
    // blanked to keep one row's ZIP code out of the next. City and state are not blanked: after
    // the Baltimore row, the failed split must empty them itself.
    SetField("txtMailingAddressZipCode", "");
    std::string second = c.second;
    std::string last = c.last;
    SplitMailingAddressLines(t.program(), second, last);
    EXPECT_EQ(Field("txtAddress2"), c.address2) << c.second << " | " << c.last;
    EXPECT_EQ(Field("txtMailingAddressCity"), c.city) << c.second << " | " << c.last;
    EXPECT_EQ(Field("txtMailingAddressState"), c.state) << c.second << " | " << c.last;
    EXPECT_EQ(Field("txtMailingAddressZipCode"), c.zip) << c.second << " | " << c.last;
  }
}

// "Apt B" is too short to be tried as city, state and ZIP code. The joined text still goes to
// txtAddress2, but the city and ZIP code set beforehand must stay.
TEST_F(AddressParserTest, ShortMailingLinesKeepAZipCodeTheFieldAlreadyHolds) {
  SetField("txtMailingAddressCity", "Easton");
  SetField("txtMailingAddressZipCode", "21601");
  std::string second = "Apt";
  std::string last = "B";
  SplitMailingAddressLines(t.program(), second, last);
  EXPECT_EQ(Field("txtAddress2"), "Apt B");
  EXPECT_EQ(Field("txtMailingAddressCity"), "Easton");
  EXPECT_EQ(Field("txtMailingAddressZipCode"), "21601");
}

TEST(StreetAndCityTest, TheIndividualEditionSplitsStreetAndCityIntoTheFirstLocation) {
  testing::TestMirest m;
  // The program must be started before its return and locations are used.
  m.Start();
  struct Case {
    const char* typed;
    const char* street;
    const char* city;
  };
  // The city starts after the street suffix, so "Ocean City" stays whole behind "Ave.". Without a
  // suffix, as in "12 Frederick", the whole text is the street and the city is empty.
  const Case cases[] = {
      {"12 Oak Avenue, Silver Spring", "12 Oak Avenue", "Silver Spring"},
      {"12   Oak Ave.  Ocean City", "12 Oak Ave.", "Ocean City"},
      {"PO Box Frederick", "PO Box Frederick", ""},
      {"12 Frederick", "12 Frederick", ""},
  };
  for (const Case& c : cases) {
    std::string address = c.typed;
    SplitStreetAndCity(m.program(), address);
    const clsLocation& first = m.program().Return().locations()(1);
    EXPECT_EQ(first.Get("txtPhysicalPropertyAddress1").ToText(), c.street) << c.typed;
    EXPECT_EQ(first.Get("txtPhysicalPropertyCity").ToText(), c.city) << c.typed;
  }
  // Too short to be split: the call must write nothing, so the first location still shows the
  // street of the last case above.
  std::string shortText = "1 Rd";
  SplitStreetAndCity(m.program(), shortText);
  EXPECT_EQ(m.program().Return().locations()(1).Get("txtPhysicalPropertyAddress1").ToText(), "12 Frederick");
}

}  // namespace
}  // namespace varno::superseded
