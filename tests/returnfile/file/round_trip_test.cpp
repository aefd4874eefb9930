// Write, read, write: a full return with three locations comes back with the same real items,
// except the items that the reader takes from another item or leaves as clearing gave them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "corporate/file/field_order.h"
#include "returnfile/return_file.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "support/return_file_fixture.h"

namespace varno::filetest {
namespace {

using platform::Value;

// Items whose value after a read comes from another item of the file.
const std::map<std::string, std::string> kTakenFrom = {
    {"B2.34", "B6.38"},  {"B2.35", "B2.1"},   {"B2.77", "B6.56"},  {"B2.78", "B6.57"},  {"B2.79", "B6.58"},
    {"B2.80", "B6.59"},  {"B2.81", "B6.60"},  {"B2.82", "B6.61"},  {"B2.83", "B6.62"},  {"B2.84", "B6.64"},
    {"B2.85", "B6.66"},  {"B2.86", "B2.75"},  {"B2.87", "B2.76"},  {"B2.88", "B2.108"}, {"B2.90", "B6.49"},
    {"B2.91", "B6.50"},  {"B2.92", "B6.51"},  {"B2.93", "B6.52"},  {"B2.94", "B6.53"},  {"B2.95", "B6.54"},
    {"B2.96", "B6.55"},  {"B2.97", "B6.56"},  {"B2.98", "B6.57"},  {"B2.99", "B6.58"},  {"B2.100", "B6.59"},
    {"B2.101", "B6.60"}, {"B2.102", "B6.61"}, {"B2.103", "B6.62"}, {"B2.104", "B6.63"}, {"B2.105", "B6.64"},
    {"B2.106", "B6.66"}, {"B2.107", "B6.65"}, {"B2.110", "B2.3"},  {"B6.27", "B6.37"},  {"B6.42", "B2.3"},
};

// Items the reader drops; the control keeps what the reading program had before the read.
const std::map<std::string, std::string> kNotRestored = {
    {"B2.7", "frmPage1.cboYesNoVarevavaSaves"},
    {"B2.27", "frmPage1.mskDateOfIncorp"},
    {"B2.28", "frmPage1.txtStateOfIncorporation"},
    {"B2.49", "frmPage1.chkAmendedReturn"},
};

TEST_F(FileTest, FullReturnWithThreeLocationsComesBackItemForItem) {
  FillReturn(p());
  const std::string first = Save("full.C25");

  // A second program reads it, as a new run would.
  testing::TestProgram other;
  other.Start();
  std::map<std::string, std::string> before;
  for (const auto& [label, field] : kNotRestored) before[label] = FieldText(other.program(), field);
  other->Return().CurrentReturnPath = PathOf("full.C25");
  ASSERT_TRUE(other.program().OpenReturnFile(PathOf("full.C25")));
  Program& q = other.program();
  EXPECT_EQ(q.MainWindow().Caption(), Program::UnchangedCaption(PathOf("full.C25")));
  ASSERT_TRUE(WriteReturnFile(other.program(), CorporateReturnFile(), PathOf("again.C25")));
  const std::string second = ReadBytes(PathOf("again.C25"));
  EXPECT_TRUE(other.dialogs().Unexpected().empty());

  const auto a = RealItems(first);
  const auto b = RealItems(second);
  ASSERT_EQ(a.size(), b.size());
  int compared = 0;
  for (const auto& [label, raw] : a) {
    SCOPED_TRACE(label);
    if (label == "H4" || label == "H7" || label == "H8" || label == "H9" || label == "H10") continue;
    if (label == "N7" || label == "N8") continue;  // the clock's captions: checked below
    if (auto from = kTakenFrom.find(label); from != kTakenFrom.end()) {
      EXPECT_EQ(b.at(label), a.at(from->second)) << "taken from " << from->second;
    } else if (auto kept = kNotRestored.find(label); kept != kNotRestored.end()) {
      EXPECT_EQ(ItemText(b.at(label)), before[label]);
      EXPECT_NE(b.at(label), raw);
    } else if (label == "B2.53") {
      EXPECT_EQ(b.at(label), "\"\"\r\n");  // the mailing country comes back empty
    } else {
      EXPECT_EQ(b.at(label), raw);
      ++compared;
    }
  }
  EXPECT_GT(compared, 1200);

  // The reading program's state.
  ASSERT_EQ(q.Return().locations().Count(), 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(q.Return().locations()(i).Name(), "Site " + std::to_string(i));
    EXPECT_EQ(q.MainWindow().mnudisplayadditionallocations(i).Caption(), "Site " + std::to_string(i));
    EXPECT_EQ(q.MainWindow().mnudisplayadditionallocations(i).Checked(), i == 1);
  }
  EXPECT_EQ(q.Return().LocationMenuCount, 3);
  EXPECT_EQ(q.Return().ShownLocationIndex(), 1);
  EXPECT_EQ(FieldText(q, "frmPage3.txtPhysicalPropertyAddress1"), "L1-3");
  EXPECT_DOUBLE_EQ(q.Return().CurrentCountyRate, 1.0225);  // location 1's rates after showing it
  EXPECT_FALSE(q.Return().CustomTaxRateInUse);
  EXPECT_EQ(q.Return().locations()(2).Get("CustomTaxRate").ToInt16(), -1);
  EXPECT_FALSE(q.Return().ReturnChanged);
  EXPECT_TRUE(q.Return().TrackingEnabled);
  EXPECT_FALSE(q.Return().PriorYearImported);
  // The clock's time goes into both of its times, and its labels show it.
  EXPECT_DOUBLE_EQ(q.MainWindow().ClockElapsed, 1.5 / 24);
  EXPECT_DOUBLE_EQ(q.MainWindow().ClockAccumulated, 1.5 / 24);
  EXPECT_EQ(q.MainWindow().lblClockTime.Caption(), "01:30");
  EXPECT_EQ(q.MainWindow().chkTime.Value(), 0);
}

TEST_F(FileTest, TwoSavesDifferInTimeKeysAndDecoysButReadBackEqual) {
  FillReturn(p());
  const std::string first = Save("one.C25");
  t.clock().Advance(61);
  const std::string second = Save("two.C25");

  const auto la = LabelItems(first);
  const auto lb = LabelItems(second);
  const auto a = RealItems(first);
  const auto b = RealItems(second);
  EXPECT_NE(a.at("H4"), b.at("H4"));
  for (const char* h : {"H7", "H8", "H9", "H10"}) EXPECT_NE(a.at(h), b.at(h)) << h;
  std::string decoysA, decoysB;
  for (const auto& i : la) {
    if (i.label == "D") decoysA += i.raw;
  }
  for (const auto& i : lb) {
    if (i.label == "D") decoysB += i.raw;
  }
  EXPECT_NE(decoysA, decoysB);
  EXPECT_NE(Labels(la), Labels(lb));  // the groups stand at other sizes

  // Both read back to the same return.
  std::map<std::string, std::string> written;
  for (const char* name : {"one.C25", "two.C25"}) {
    testing::TestProgram reader;
    reader.Start();
    reader->Return().CurrentReturnPath = PathOf(name);
    ASSERT_TRUE(reader.program().OpenReturnFile(PathOf(name)));
    ASSERT_TRUE(WriteReturnFile(reader.program(), CorporateReturnFile(), PathOf(std::string("re-") + name)));
    written[name] = ReadBytes(PathOf(std::string("re-") + name));
  }
  auto ra = RealItems(written["one.C25"]);
  auto rb = RealItems(written["two.C25"]);
  for (const char* h : {"H4", "H7", "H8", "H9", "H10"}) ra.erase(h), rb.erase(h);
  EXPECT_EQ(ra, rb);
}

// After the file is read: page 2's fields of block 2, then location 1 on the location pages, then
// page 1's fields; page 1's gross sales overwrite Section VI's and page 2's copy.
TEST_F(FileTest, ReaderRestoresPageTwoThenLocationOneThenPageOne) {
  FillReturn(p());
  SetField(p(), "frmPage1.mskTotalGrossSales", Value("123456"));
  SetField(p(), "frmSectionVI.mskTotalGrossSales", Value("999"));
  Save("order.C25");

  testing::TestProgram other;
  other.Start();
  Program& q = other.program();
  // A watch takes the place of the field's own change handling (marking the return changed, which
  // a read does not do anyway).
  std::vector<std::string> events;
  const auto watch = [&](const char* dotted, const char* label) {
    const std::string d = dotted;
    ResolveField(q, d.substr(0, d.find('.')).c_str(), d.substr(d.find('.') + 1).c_str())
        .Change.replace([&events, label] { events.push_back(label); });
  };
  watch("frmPage2.txtStreetAddressPage2", "page 2");
  watch("frmPage3.txtPhysicalPropertyAddress1", "location 1");
  watch("frmPage1.txtNameOfBusiness", "page 1");
  watch("frmSectionVI.mskTotalGrossSales", "Section VI gross sales");
  q.Return().CurrentReturnPath = PathOf("order.C25");
  ASSERT_TRUE(q.OpenReturnFile(PathOf("order.C25")));
  // Block 6 restores Section VI's own item first; page 1's gross sales (block 2 item 3) come
  // before its business name (item 22) and bring Section VI's along.
  const std::vector<std::string> expected = {"Section VI gross sales", "page 2", "location 1", "Section VI gross sales",
                                             "page 1"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(FieldText(q, "frmSectionVI.mskTotalGrossSales"), "123456");
  EXPECT_EQ(FieldText(q, "frmPage1.mskTotalGrossSales"), "123456");
  EXPECT_EQ(FieldText(q, "frmPage2.mskTotalGrossSales"), "123456");
}

}  // namespace
}  // namespace varno::filetest
