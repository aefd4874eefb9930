// The file's header and the byte forms of its items: quoted texts, plain numbers, Booleans, empty
// items, every line ended by CR LF.
#include <gtest/gtest.h>

#include <string>

#include "corporate/clear_return.h"
#include "letters/frmedit.h"
#include "platform/os/version.h"
#include "returnfile/return_file.h"
#include "shell/location.h"
#include "shell/program.h"
#include "support/return_file_fixture.h"

namespace varno::filetest {
namespace {

using platform::Value;

class Header : public FileTest {};

// A plain nine-digit number and CR LF.
bool IsNineDigitLine(const std::string& raw) {
  if (raw.size() != 11 || raw.substr(9) != "\r\n" || raw[0] == '0') return false;
  for (int i = 0; i < 9; ++i) {
    if (raw[static_cast<std::size_t>(i)] < '0' || raw[static_cast<std::size_t>(i)] > '9') return false;
  }
  return true;
}

TEST_F(Header, ItemsH1ToH11ByteForByte) {
  t.clock().SetDateTime(2025, 3, 14, 15, 9, 26);
  const std::string bytes = Save("header.C25");
  const auto items = LabelItems(bytes);
  ASSERT_GE(items.size(), 11u);
  struct Expect {
    const char* label;
    std::string raw;  // empty: checked by pattern
    bool nineDigits;
  };
  const Expect cases[] = {
      {"H1", "\"Pelvar2025v01.31.2025\"\r\n", false},
      {"H2", "\"VARNO25AF\"\r\n", false},
      {"H3", "\"Version 25.1.31\"\r\n", false},
      {"H4", "\"3/14/2025 3:09:26 PM\"\r\n", false},
      {"H5", "\"Regular IO - no MakeNew\"\r\n", false},
      {"H6", "\"Operating System: " + platform::os::OsVersionText() + "\"\r\n", false},
      {"H7", "", true},
      {"H8", "", true},
      {"H9", "", true},
      {"H10", "", true},
      {"H11", "\"Variant 3 Field Order\"\r\n", false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].label);
    EXPECT_EQ(items[i].label, cases[i].label);
    if (cases[i].nineDigits) {
      EXPECT_TRUE(IsNineDigitLine(items[i].raw)) << items[i].raw;
    } else {
      EXPECT_EQ(items[i].raw, cases[i].raw);
    }
  }
  // After a clearing the header says so.
  ASSERT_TRUE(ClearReturn(p(), false));
  EXPECT_EQ(LabelItems(Save("cleared.C25"))[4].raw, "\"Regular IO - after MakeNew\"\r\n");
}

TEST_F(Header, EveryLineEndsWithCarriageReturnAndLineFeed) {
  FillReturn(p());
  const std::string bytes = Save("lines.C25");
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at " << i;
    }
    if (bytes[i] == '\r') {
      ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare return at " << i;
    }
  }
}

// Numbers, Booleans, texts and empty items in their forms, located by their neighbours.
TEST_F(Header, ItemFormsOfChecksOptionsRatesAndUnsetProperties) {
  SetField(p(), "frmPage1.txtTreasurerZipcode", Value("21999"));
  SetField(p(), "frmPage1.optInitialReturn", Value(true));
  SetField(p(), "frmPage1.chkWaiverVarevavaSaves", Value(1));
  SetField(p(), "frmPage1.optSignedByCorporateOfficer", Value(true));
  clsLocation& loc = p().Return().locations()(1);
  loc.Let("txtNoteBGPropertyDescription", Value("Racks in the back"));
  loc.Let("CountyRate", Value(0.0125));
  loc.Let("CityRate", Value(0.0068));
  loc.Let("CustomTaxRate", Value(-1));
  const auto items = RealItems(Save("forms.C25"));
  struct Expect {
    const char* label;
    const char* raw;
  };
  const Expect cases[] = {
      {"B2.65", "\"21999\"\r\n"},  // a text
      {"B2.70", "#FALSE#\r\n"},    // optAmendedReturn
      {"B2.71", "#TRUE#\r\n"},     // optInitialReturn
      {"B2.72", "1\r\n"},          // chkWaiverVarevavaSaves
      {"B2.73", "#TRUE#\r\n"},     // optSignedByCorporateOfficer
      {"B2.74", "#FALSE#\r\n"},
      {"B2.23", "0\r\n"},  // chkChangeOfAddress unticked
      {"B3.begin", "\"Begin Additional Locations\"\r\n"},
      {"B3.count", "1\r\n"},
      {"L1.1", "\"Begining Location 1 of 1\"\r\n"},
      {"L1.2", "\"Original Location\"\r\n"},
      {"L1.3", "\r\n"},        // a property never set
      {"L1.20", "\"0\"\r\n"},  // a zeroed total
      {"L1.299", "\"Racks in the back\"\r\n"},
      {"L1.300", "0.0125\r\n"},
      {"L1.301", "0.0068\r\n"},
      {"L1.302", "-1\r\n"},
      {"B3.end", "\"End Additional Locations\"\r\n"},
      {"N21", "\"\"\r\n"},
      {"N22", "\"\"\r\n"},
  };
  for (const Expect& e : cases) {
    SCOPED_TRACE(e.label);
    ASSERT_TRUE(items.count(e.label));
    EXPECT_EQ(items.at(e.label), e.raw);
  }
}

// A double quote never ends a text early: a plain text gets an apostrophe, a letter RTF's escape.
TEST_F(Header, DoubleQuotesInTextsAndLetters) {
  SetField(p(), "frmPage1.txtNameOfBusiness", Value("The \"Best\" Shop"));
  frmedit::Of(p()).PreparerLetter = "{\\rtf1 Say \"hello\"}";
  const auto items = RealItems(Save("quotes.C25"));
  EXPECT_EQ(items.at("B2.22"), "\"The 'Best' Shop\"\r\n");
  EXPECT_EQ(items.at("N10"), "\"{\\rtf1 Say \\'22hello\\'22}\"\r\n");
}

}  // namespace
}  // namespace varno::filetest
