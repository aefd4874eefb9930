// A new return keeps nothing of the return open before it: no value of the previous client,
// hidden or shown, reaches the file of the next one.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "individual/file/field_order.h"
#include "individual/file/individual_file_fixture.h"
#include "individual/file/individual_return_file.h"
#include "individual/windows/frmPage1.h"
#include "platform/ui/dialogs.h"
#include "shell/program.h"

namespace varno::individual::filetest {
namespace {

class NewReturnLeftoversTest : public IndividualFileTest {
 protected:
  // The saved items a started program writes before anything is entered.
  std::map<int, std::string> FreshItems() { return FieldItems(Save("fresh.I25")); }
  void OpenFilledReturnOfAnotherClient() {
    FillReturn(p());
    Save("other_client.I25");
    ASSERT_TRUE(Open("other_client.I25"));
  }
};

// The other client's file was read (hidden fields of older layouts included); New, then the next
// client's file is saved: every item is what a started program writes.
TEST_F(NewReturnLeftoversTest, TheNextClientsFileHoldsNothingOfThePreviousClient) {
  const std::map<int, std::string> fresh = FreshItems();
  OpenFilledReturnOfAnotherClient();
  ASSERT_TRUE(p().MakeNew());
  const std::map<int, std::string> next = FieldItems(Save("next_client.I25"));
  ASSERT_EQ(next.size(), fresh.size());
  for (const auto& [n, text] : fresh) EXPECT_EQ(next.at(n), text) << "item " << n << " " << DescribeItem(ItemAt(n));
}

// The hidden fields in particular: filled by the read, empty after New.
TEST_F(NewReturnLeftoversTest, HiddenOlderFieldsAreEmptiedByNew) {
  // Older officers, directors and questions of page 1, a former and another business on page 3.
  constexpr int kHiddenItems[] = {34, 41, 42, 50, 56, 70, 71, 177, 179, 180, 237, 247, 256};
  std::map<int, std::string> fresh;
  for (int n : kHiddenItems) fresh[n] = ItemValue(p(), ItemAt(n));
  OpenFilledReturnOfAnotherClient();
  for (int n : kHiddenItems) ASSERT_NE(ItemValue(p(), ItemAt(n)), fresh.at(n)) << "not filled: " << n;
  ASSERT_TRUE(p().MakeNew());
  for (int n : kHiddenItems) {
    EXPECT_EQ(ItemValue(p(), ItemAt(n)), fresh.at(n)) << n << " " << DescribeItem(ItemAt(n));
  }
}

}  // namespace
}  // namespace varno::individual::filetest
