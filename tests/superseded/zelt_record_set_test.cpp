// The record set over a dBASE table: fields by name and position with their Nulls and kinds, the
// look-up by a criteria text, and tables that cannot be read refused with a message that names them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

}  // namespace
}  // namespace varno::superseded
