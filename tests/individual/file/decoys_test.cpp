// Every decoy group of the individual file with every key digit: the file holds exactly the items
// its groups' counts give, the real items stand where the order puts them, and the reader reads
// the file back. The date copies of the digits with fixed copies hold the controls' values.
#include <gtest/gtest.h>

#include <set>

#include "individual/file/individual_decoys.h"
#include "individual/file/individual_file_fixture.h"
#include "platform/ui/dialogs.h"

namespace varno::individual::filetest {
namespace {

using platform::Value;

// A nine-digit key whose every digit is d; the leading digit of a key is never 0, so digit 0
// stands at positions 2 to 9 only.
std::int32_t KeyOfDigit(int d) {
  if (d == 0) return 100000000;
  std::int32_t k = 0;
  for (int i = 0; i < 9; ++i) k = k * 10 + d;
  return k;
}

class EveryDigit : public IndividualFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryDigit, GroupsWriteTheirCountsAndTheFileReadsBack) {
  const int d = GetParam();
  FillReturn(p());
  ResolveField(p(), "frm4A", "mskBeginningPeriod").SetDefaultValue(Value("01/02/2024"));
  const std::string bytes = SaveWithKeys("a.I25", KeyOfDigit(d), KeyOfDigit(d));
  // The decoy items, group by group, as the order and the counts place them.
  int expected = 0;
  for (const FieldItem& f : FieldOrder()) {
    if (!f.IsDecoy()) continue;
    const int digit = f.decoy.digit == 1 && d == 0 ? 1 : d;
    expected += IndividualDecoys().ItemCount(f.decoy.kind, digit);
  }
  const std::vector<LabelledItem> items = LabelItems(bytes);
  EXPECT_EQ(items.size(), 11u + kFieldItems + static_cast<std::size_t>(expected));
  // Every real item holds its control's value, so no group wrote more or fewer items than counted.
  const std::map<int, std::string> fields = FieldItems(bytes);
  for (int n = 1; n <= kFieldItems; ++n) {
    const FieldItem& f = ItemAt(n);
    if (f.source != ItemSource::kControl && f.source != ItemSource::kGridCell) continue;
    std::string value = ItemValue(p(), f);
    if (f.form == ItemForm::kBoolean) value = value == "True" ? "#TRUE#" : "#FALSE#";
    ASSERT_EQ(fields.at(n), value) << "item " << n;
  }
  p().ClearReturn(false);
  ASSERT_TRUE(Open("a.I25"));
  // The second file holds the same items but those the reader does not give back.
  std::map<int, std::string> again = FieldItems(SaveWithKeys("b.I25", KeyOfDigit(d), KeyOfDigit(d)));
  std::map<int, std::string> first = fields;
  for (int n : {23, 24, 431, 432}) {
    again.erase(n);
    first.erase(n);
  }
  EXPECT_EQ(again, first);
}

INSTANTIATE_TEST_SUITE_P(Digits, EveryDigit, ::testing::Range(0, 10));

// The date copies of the digits that copy fixed controls, in their order.
struct DateCopies {
  int digit;
  std::vector<const char*> copies;
};

class FixedDateCopies : public IndividualFileTest, public ::testing::WithParamInterface<DateCopies> {};

TEST_P(FixedDateCopies, HoldTheControlsValues) {
  const struct {
    const char* window;
    const char* control;
    const char* value;
  } values[] = {{"frmPage1", "mskDateBegan", "03/04/2020"},         {"frmPage1", "mskDateOfIncorp", "05/06/2019"},
                {"frmPage2", "mskAvCommInventory", "111"},          {"frmPage2", "mskAvManufInventory", "222"},
                {"frmPage2", "mskOpeningDate", "01/01/2024"},       {"frmPage2", "mskOpeningDateManuf", "02/01/2024"},
                {"frmPage2", "mskCloseInvDateManuf", "12/30/2024"}, {"frm4A", "mskBeginningPeriod", "01/02/2024"},
                {"frm4A", "mskEndingPeriod", "12/29/2024"}};
  for (const auto& v : values) ResolveField(p(), v.window, v.control).SetDefaultValue(Value(v.value));
  platform::ManualClock clock;
  platform::Random rnd(clock);
  platform::ItemWriter out;
  IndividualDecoys().WriteDateCopies(p(), out, rnd, GetParam().digit);
  const std::vector<std::string> raw = RawItems(out.Buffer());
  ASSERT_EQ(raw.size(), GetParam().copies.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const std::string dotted = GetParam().copies[i];
    const std::size_t dot = dotted.find('.');
    EXPECT_EQ(ItemText(raw[i]),
              ResolveField(p(), dotted.substr(0, dot).c_str(), dotted.substr(dot + 1).c_str()).DefaultValue().ToText())
        << dotted;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Digits, FixedDateCopies,
    ::testing::Values(DateCopies{1, {"frmPage1.mskDateBegan", "frm4A.mskBeginningPeriod"}},
                      DateCopies{3, {"frmPage2.mskAvManufInventory", "frmPage2.mskOpeningDateManuf"}},
                      DateCopies{
                          4, {"frmPage2.mskAvCommInventory", "frmPage2.mskOpeningDate", "frmPage1.mskDateOfIncorp"}},
                      DateCopies{6, {}}, DateCopies{8, {"frmPage2.mskCloseInvDateManuf"}},
                      DateCopies{9, {"frm4A.mskEndingPeriod", "frmPage1.mskDateBegan"}}));

TEST_F(IndividualFileTest, DrawnDateCopiesAreTheBlankDateOrTheDepreciationDate) {
  ResolveField(p(), "frm4B4C", "mskDepreciationDate").SetDefaultValue(Value("07/08/2023"));
  const std::string depreciation = ResolveField(p(), "frm4B4C", "mskDepreciationDate").DefaultValue().ToText();
  platform::ManualClock clock;
  platform::Random rnd(clock);
  std::set<std::string> seen;
  for (int d : {0, 2, 5, 7}) {
    for (int k = 0; k < 10; ++k) {
      platform::ItemWriter out;
      IndividualDecoys().WriteDateCopies(p(), out, rnd, d);
      for (const std::string& raw : RawItems(out.Buffer())) seen.insert(ItemText(raw));
    }
  }
  EXPECT_EQ(seen, (std::set<std::string>{"__/__/____", depreciation}));
}

}  // namespace
}  // namespace varno::individual::filetest
