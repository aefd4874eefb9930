// The decoy scheme: the layout keys, every kind of group at every key digit and digit position,
// and whole files written with every key digit at every place.
#include "returnfile/decoys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "corporate/file/corporate_return_file.h"
#include "platform/basic/errors.h"
#include "platform/basic/itemfile.h"
#include "returnfile/return_file.h"
#include "shell/program.h"
#include "support/return_file_fixture.h"

namespace varno::filetest {
namespace {

using platform::ItemReader;
using platform::ItemWriter;
using platform::Value;

TEST(LayoutKeys, KeyDigitCountsFromTheLeft) {
  for (int position = 1; position <= 9; ++position) {
    EXPECT_EQ(DecoyScheme::KeyDigit(123456789, position), position);
    EXPECT_EQ(DecoyScheme::KeyDigit(987654321, position), 10 - position);
  }
  struct Bad {
    std::int32_t key;
    int position;
  };
  for (const Bad& b : {Bad{12345678, 1}, Bad{123456789, 0}, Bad{123456789, 10}}) {
    try {
      DecoyScheme::KeyDigit(b.key, b.position);
      ADD_FAILURE() << b.key << " at " << b.position;
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.number, platform::kErrInvalidCall);
    }
  }
}

TEST(LayoutKeys, DrawnNumbersHaveNineDigitsAndCarryTheirKeys) {
  const DecoyScheme& scheme = CorporateDecoyScheme();
  platform::Random rnd(std::uint64_t{42});
  std::set<std::int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const LayoutNumbers n = scheme.DrawLayoutNumbers(rnd);
    for (std::int32_t x : n) {
      ASSERT_GE(x, 100000000);
      ASSERT_LE(x, 999999999);
      seen.insert(x);
    }
    const LayoutKeys k = DecoyScheme::KeysFromNumbers(n);
    ASSERT_GE(k.a, 100000000);
    ASSERT_GE(k.b, 100000000);
    ASSERT_LE(k.b, 999999999);
    // Written and read back, the header numbers give the same keys.
    ItemWriter out;
    const LayoutKeys written = scheme.WriteLayoutKeys(out, n);
    ItemReader in(out.Buffer());
    const LayoutKeys read = scheme.ReadLayoutKeys(in);
    ASSERT_EQ(written.a, read.a);
    ASSERT_EQ(written.b, read.b);
  }
  EXPECT_GT(seen.size(), 7900u);
  for (auto [a, b] :
       {std::pair{111111111, 999999999}, std::pair{987654321, 100000000}, std::pair{500000000, 123456789}}) {
    const LayoutKeys k = DecoyScheme::KeysFromNumbers(DecoyScheme::NumbersForKeys(a, b));
    EXPECT_EQ(k.a, a);
    EXPECT_EQ(k.b, b);
  }
}

// A key whose digit at `position` is d (the other digits 1 to 9 in turn, never a leading 0).
std::int32_t KeyWith(int position, int d) {
  std::string text = "314159265";
  text[static_cast<std::size_t>(position - 1)] = static_cast<char>('0' + d);
  return std::stoi(text);
}

class DecoyGroups : public FileTest {};

TEST_F(DecoyGroups, EveryKindAtEveryDigitAndPositionIsSkippedExactly) {
  SetField(p(), "frmPage1.txtDepartmentIDNumber", Value("D1234567"));
  SetField(p(), "frmPage1.txtFedEmpIDNo", Value("52-1234567"));
  SetField(p(), "frmPage1.txtAddress1", Value("1 Mill Road"));
  SetField(p(), "frmPage1.optDomesticStock", Value(true));
  const DecoyScheme& scheme = CorporateDecoyScheme();
  const DecoyKind kinds[] = {DecoyKind::kYesNo,     DecoyKind::kDigitStrings, DecoyKind::kCountyNames,
                             DecoyKind::kAmounts,   DecoyKind::kEntityTypes,  DecoyKind::kAddressCopies,
                             DecoyKind::kDateCopies};
  std::set<int> emptyFieldCopyDigits, emptyEntityDigits;
  platform::Random rnd(std::uint64_t{7});
  for (DecoyKind kind : kinds) {
    for (int position = 1; position <= 8; ++position) {
      for (int d = position == 1 ? 1 : 0; d <= 9; ++d) {
        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)) + " position " + std::to_string(position) +
                     " digit " + std::to_string(d));
        for (LayoutKey key : {LayoutKey::kA, LayoutKey::kB}) {
          LayoutKeys keys{KeyWith(position, d), KeyWith(position, d)};
          const char* sample = kind == DecoyKind::kDigitStrings ? "txtDepartmentIDNumber" : nullptr;
          const DecoyGroup group{kind, key, position, sample};
          ItemWriter out;
          out.WriteText("before");
          scheme.WriteGroup(p(), out, rnd, keys, group);
          out.WriteText("after");
          const std::vector<std::string> raw = RawItems(out.Buffer());
          const int written = static_cast<int>(raw.size()) - 2;
          ASSERT_EQ(written, scheme.ItemCount(kind, d));
          const bool simple = kind == DecoyKind::kYesNo || kind == DecoyKind::kDigitStrings ||
                              kind == DecoyKind::kCountyNames || kind == DecoyKind::kAmounts;
          if (simple) {
            ASSERT_EQ(written, d + 1);  // digit 0: one item; digit 9: ten
          }
          if (written == 0 && kind == DecoyKind::kEntityTypes) emptyEntityDigits.insert(d);
          if (written == 0 && kind != DecoyKind::kEntityTypes && !simple) emptyFieldCopyDigits.insert(d);
          // The skipper lands on the next real item.
          ItemReader in(out.Buffer());
          ASSERT_EQ(in.ReadText(), "before");
          scheme.SkipGroup(in, keys, group);
          ASSERT_EQ(in.ReadText(), "after");
          ASSERT_TRUE(in.AtEnd());
          // A reader that knows nothing of the group reads a decoy where it expects "after".
          if (written > 0) {
            ItemReader naive(out.Buffer());
            naive.ReadText();
            EXPECT_NE(naive.ReadValue(), Value("after"));
          }
          // What the items look like.
          for (int i = 1; i <= written; ++i) {
            const std::string& item = raw[static_cast<std::size_t>(i)];
            const std::string text = ItemText(item);
            switch (kind) {
              case DecoyKind::kYesNo: EXPECT_TRUE(text == "Yes" || text == "No" || text.empty()) << text; break;
              case DecoyKind::kDigitStrings:
                EXPECT_EQ(text.size(), 8u);
                EXPECT_EQ(text[0], 'D');
                EXPECT_EQ(text.find_first_not_of("0123456789", 1), std::string::npos) << text;
                break;
              case DecoyKind::kCountyNames:
                EXPECT_FALSE(text.empty());
                EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ "), std::string::npos) << text;
                break;
              case DecoyKind::kEntityTypes: EXPECT_TRUE(item == "#TRUE#\r\n" || item == "#FALSE#\r\n") << item; break;
              default: EXPECT_EQ(item.front(), '"') << item; break;
            }
          }
        }
      }
    }
  }
  // Each count table has a digit that writes nothing.
  EXPECT_FALSE(emptyEntityDigits.empty());
  EXPECT_FALSE(emptyFieldCopyDigits.empty());
}

// Skips nothing: a reader that ignores the scheme.
class NoSkipping : public DecoyScheme {
 public:
  void SkipDecoyItems(ItemReader&, int) const override {}
  void SkipDecoyFieldCopies(ItemReader&, int) const override {}
  void SkipDecoyEntityTypes(ItemReader&, int) const override {}
};

// Whole files with every key digit 0 to 9 at every place of both keys read back item for item; a
// reader that ignores the scheme loses its place.
TEST_F(DecoyGroups, WholeFilesWithEveryDigitAtEveryPlaceReadBack) {
  FillReturn(p());
  // Page 2 takes Section VI's gross sales, Section VI page 1's: equal, one read gives a return that
  // reads back unchanged.
  const std::string gross = FieldText(p(), "frmPage1.mskTotalGrossSales");
  SetField(p(), "frmSectionVI.mskTotalGrossSales", Value(gross));
  SetField(p(), "frmPage2.mskTotalGrossSales", Value(gross));
  Save("filled.C25");
  testing::TestProgram base;
  base.Start();
  base->Return().CurrentReturnPath = PathOf("filled.C25");
  ASSERT_TRUE(base.program().OpenReturnFile(PathOf("filled.C25")));

  const CorporateReturnFileFormat& format = static_cast<const CorporateReturnFileFormat&>(CorporateReturnFile());
  for (int d = 0; d <= 9; ++d) {
    SCOPED_TRACE("digit " + std::to_string(d));
    // Every digit of both keys is d, the leading one too unless d is 0.
    std::string text(9, static_cast<char>('0' + d));
    if (d == 0) text[0] = '1';
    const std::int32_t key = std::stoi(text);
    const std::string name = "digit" + std::to_string(d) + ".C25";
    ASSERT_TRUE(WriteReturnFile(base.program(), format, PathOf(name), DecoyScheme::NumbersForKeys(key, key)));
    const std::string written = ReadBytes(PathOf(name));

    testing::TestProgram reader;
    reader.Start();
    reader->Return().CurrentReturnPath = PathOf(name);
    ASSERT_TRUE(reader.program().OpenReturnFile(PathOf(name)));
    ASSERT_TRUE(WriteReturnFile(reader.program(), CorporateReturnFile(), PathOf("re-" + name)));
    auto a = RealItems(written);
    auto b = RealItems(ReadBytes(PathOf("re-" + name)));
    for (const char* h : {"H4", "H7", "H8", "H9", "H10"}) a.erase(h), b.erase(h);
    EXPECT_EQ(a, b);

    if (d == 5) {
      const NoSkipping noSkipping;
      const CorporateReturnFileFormat naive(noSkipping);
      testing::TestProgram lost;
      lost.Start();
      lost.dialogs().AnswerMsgBox(platform::ui::vbOK);
      ItemReader in(written);
      in.ReadText();
      EXPECT_FALSE(ReadReturnFile(lost.program(), naive, in));
      EXPECT_EQ(lost.dialogs().LastBox().title, "Incorrect or Corrupted File ");
    }
  }
}

}  // namespace
}  // namespace varno::filetest
