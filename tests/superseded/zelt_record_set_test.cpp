// The record set over a dBASE table: fields by name and position with their Nulls and kinds, the
// look-up by a criteria text, and tables that cannot be read refused with a message that names them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "superseded/dbase_record_set.h"
#include "superseded/zelt_fixture.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

using zelttest::FieldSpec;
using zelttest::Row;

std::string BytesOfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class RecordSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<FieldSpec> fields = {{"CODE", FTString, 10, 0},
                                           {"NAME", FTString, 20, 0},
                                           {"AMOUNT", FTDouble, 10, 2},
                                           {"OPENED", FTDate, 8, 0},
                                           {"ACTIVE", FTLogical, 1, 0}};
    zelttest::WriteTable(
        table(), fields,
        {Row{{"CODE", "A100"}, {"NAME", "Harbor Tools"}, {"AMOUNT", "1500.5"}, {"OPENED", "19961231"}, {"ACTIVE", "T"}},
         Row{{"CODE", "b200"}, {"NAME", "Caf\xE9 Birch"}}});
  }
  std::filesystem::path table() const { return folder.Path() / "TABLE.DBF"; }

  testing::TempFolder folder;
};

TEST_F(RecordSetTest, FieldsComeByNameAndPositionWithTheirKindsAndNulls) {
  RecordSet set = RecordSet::Open(table());
  ASSERT_EQ(set.FieldCount(), 5);
  ASSERT_EQ(set.RecordCount(), 2);
  EXPECT_EQ(set.FieldName(2), "AMOUNT");
  EXPECT_EQ(set.CurrentRecord(), 0);
  EXPECT_EQ(set.Field("code"), FieldValue(platform::Value("A100")));
  EXPECT_EQ(set.Field(1), FieldValue(platform::Value("Harbor Tools")));
  EXPECT_EQ(set.Field("Amount"), FieldValue(platform::Value(1500.5)));
  EXPECT_EQ(set.Field("OPENED"), FieldValue(platform::Value("12/31/1996")));
  EXPECT_EQ(set.Field("ACTIVE"), FieldValue(platform::Value(true)));
  set.Move(1);
  // The table's single-byte text comes as UTF-8; empty fields are Null.
  EXPECT_EQ(set.Field("NAME"), FieldValue(platform::Value("Caf\xC3\xA9 Birch")));
  for (const char* name : {"AMOUNT", "OPENED", "ACTIVE"}) EXPECT_FALSE(set.Field(name).has_value()) << name;
  EXPECT_THROW(set.Field("NOSUCH"), platform::RuntimeError);
  EXPECT_THROW(set.Field(5), platform::RuntimeError);
  EXPECT_THROW(set.Move(2), platform::RuntimeError);
}

// Names that differ only in case or trailing blanks are one name: the first field of it is the one
// read by name.
TEST_F(RecordSetTest, ANameThatComesTwiceReadsItsFirstField) {
  const std::filesystem::path twice = folder.Path() / "TWICE.DBF";
  zelttest::WriteTable(twice, {{"Code", FTString, 10, 0}, {"CODE", FTString, 10, 0}},
                       {Row{{"Code", "first"}, {"CODE", "second"}}});
  RecordSet set = RecordSet::Open(twice);
  for (const char* name : {"code", "CODE", "Code  "}) {
    EXPECT_TRUE(set.HasField(name)) << name;
    EXPECT_EQ(set.Field(name), FieldValue(platform::Value("first"))) << name;
  }
  EXPECT_EQ(set.Field(1), FieldValue(platform::Value("second")));
  EXPECT_FALSE(set.HasField("COD"));
}

TEST_F(RecordSetTest, FindFirstMatchesWithoutRegardToCaseAndLeavesNoRecordWithoutAMatch) {
  RecordSet set = RecordSet::Open(table());
  struct Case {
    const char* criteria;
    bool found;
    int record;
  };
  const Case cases[] = {
      {"CODE = 'B200' ", true, 1},         {"code='a100'", true, 0},
      {"CODE = 'A100   ' ", true, 0},      {"CODE = 'Z999' ", false, -1},
      {"NAME = 'Harbor Tools' ", true, 0},
  };
  for (const Case& c : cases) {
    set.Move(1);
    set.FindFirst(c.criteria);
    EXPECT_EQ(set.NoMatch(), !c.found) << c.criteria;
    EXPECT_EQ(set.CurrentRecord(), c.record) << c.criteria;
  }
  // Without a current record every field reads as Null, never another company's value.
  set.FindFirst("CODE = 'Z999' ");
  EXPECT_FALSE(set.Field("CODE").has_value());
  for (const char* bad : {"CODE 'A100'", "CODE = A100", "NOSUCH = 'A100' ", "CODE = 'A100' AND"}) {
    EXPECT_THROW(set.FindFirst(bad), platform::RuntimeError) << bad;
  }
}

TEST_F(RecordSetTest, DamagedTablesAreRefusedWithAMessageThatNamesThem) {
  const std::string good = BytesOfFile(table());
  std::string promisesMore = good;
  promisesMore[4] = '\x7F';  // the record count's low byte
  std::string fieldOutside = good;
  fieldOutside[10] = '\x05';  // the record length's low byte: shorter than the fields
  fieldOutside[11] = '\x00';
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"a header cut short", good.substr(0, 20)},
      {"not a table", "this is no dBASE table at all, only text"},
      {"more records promised than held", promisesMore},
      {"fields outside the record", fieldOutside},
      {"records cut short", good.substr(0, good.size() - 30)},
  };
  for (const Case& c : cases) {
    try {
      RecordSet::FromBytes(c.bytes, "DAMAGED.DBF");
      ADD_FAILURE() << c.what << ": read";
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.number, kErrDatabaseFormat) << c.what;
      EXPECT_NE(e.description.find("DAMAGED.DBF"), std::string::npos) << c.what << ": " << e.description;
    }
  }
}

TEST_F(RecordSetTest, OnlyARegularFileIsRead) {
  const std::filesystem::path fifo = folder.Path() / "PIPE.DBF";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::filesystem::path& file :
       {fifo, folder.Path(), std::filesystem::path("/dev/zero"), folder.Path() / "MISSING.DBF"}) {
    EXPECT_THROW(RecordSet::Open(file), platform::RuntimeError) << file;
  }
}

// Records marked deleted are left out of the positions and the look-up, across the blocks in which
// the set counts them; a walk record by record and a jump to a position agree.
TEST(RecordSetRecords, DeletedRecordsAreLeftOutOfPositionsAndLookUps) {
  constexpr int kRecords = 10000;
  // Record r holds its number; every third record and the whole range 4000 to 8999 are deleted.
  const auto deleted = [](int r) { return r % 3 == 0 || (r >= 4000 && r < 9000); };
  const std::string bytes = zelttest::TableBytes({{"CODE", FTString, 6, 0}}, kRecords, [&](int r, int) {
    return (deleted(r) ? "*" : "") + std::to_string(r);
  });
  RecordSet set = RecordSet::FromBytes(bytes, "T.DBF");
  std::vector<std::string> live;
  for (int r = 0; r < kRecords; ++r) {
    if (!deleted(r)) live.push_back(std::to_string(r));
  }
  ASSERT_EQ(set.RecordCount(), static_cast<int>(live.size()));
  for (int i = 0; i < set.RecordCount(); ++i) {
    set.Move(i);
    ASSERT_EQ(set.Field(0), FieldValue(platform::Value(live[static_cast<std::size_t>(i)]))) << i;
  }
  for (int i : {static_cast<int>(live.size()) - 1, 0, 2700, 2666, 2667, 1}) {
    set.Move(i);
    EXPECT_EQ(set.Field(0), FieldValue(platform::Value(live[static_cast<std::size_t>(i)]))) << i;
  }
  set.FindFirst("CODE = '9001' ");
  EXPECT_EQ(set.CurrentRecord(), std::find(live.begin(), live.end(), "9001") - live.begin());
  set.FindFirst("CODE = '4001' ");  // deleted
  EXPECT_TRUE(set.NoMatch());
}

// The peak of the memory a piece of work takes, run in a child process so that nothing else of the
// test counts: the child resets its resident-size high-water mark, does the work and reports how far
// the mark rose. The mark counts what the kernel really gave the process, so it holds for any
// allocator, the sanitizers' among them (whose address-space reservations are huge and not
// resident, which rules out a limit on the address space).
long PeakMemoryGrowth(const std::function<void()>& work) {
  const auto highWaterMark = [] {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) * 1024;
    }
    return -1L;
  };
  int channel[2];
  if (pipe(channel) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = highWaterMark();
    long growth = -1;
    try {
      work();
      growth = highWaterMark() - before;
    } catch (...) {
    }
    (void)!write(channel[1], &growth, sizeof growth);
    _exit(0);
  }
  close(channel[1]);
  long growth = -1;
  if (read(channel[0], &growth, sizeof growth) != sizeof growth) growth = -1;
  close(channel[0]);
  waitpid(child, nullptr, 0);
  return growth;
}

// A table of tiny records (a deletion flag and one character each) takes no more than twice its
// size and 16 MB while it is opened, looked through and read: the records are read where they lie.
TEST(RecordSetRecords, ATableOfTinyRecordsTakesLittleMoreMemoryThanItsSize) {
  constexpr int kRecords = 15 * 1024 * 1024;
  testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "TINY.DBF";
  std::ofstream(file, std::ios::binary) << zelttest::TinyRecordTable(kRecords);
  const long size = static_cast<long>(std::filesystem::file_size(file));
  ASSERT_GT(size, 30L * 1000 * 1000);
  // The child reports no growth unless it read the table right.
  const long growth = PeakMemoryGrowth([&] {
    RecordSet set = RecordSet::Open(file);
    set.FindFirst("CODE = 'Z' ");
    if (set.RecordCount() != kRecords || set.CurrentRecord() != kRecords - 1) throw std::runtime_error("not found");
    set.Move(kRecords / 2);
    if (set.Field("CODE") != FieldValue(platform::Value("A"))) throw std::runtime_error("misread");
  });
  ASSERT_GE(growth, 0) << "the child did not read the table";
  RecordProperty("table_bytes", std::to_string(size));
  RecordProperty("peak_growth_bytes", std::to_string(growth));
  EXPECT_LE(growth, 2 * size + 16L * 1024 * 1024) << "table of " << size << " bytes";
  EXPECT_GE(growth, size / 2) << "the measure does not see the table's own bytes";
}

}  // namespace
}  // namespace varno::superseded
