// The letter templates shipped with each edition survive the return file: a new return holding
// them is saved, opened and saved again, and the letter items of the two files are the same bytes,
// so that the first round trip changes no line of a letter.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "letters/frmedit.h"
#include "support/temp_folder.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace fs = std::filesystem;

std::string Shipped(const std::string& name) {
  return testsupport::ReadBytes((fs::path(VARNO_SOURCE_DIR) / "data" / name).string());
}

// The rich-text items of a return file, in order: each from "{\rtf" to its closing quote.
std::vector<std::string> LetterItems(const std::string& bytes) {
  std::vector<std::string> items;
  for (size_t at = bytes.find("{\\rtf"); at != std::string::npos; at = bytes.find("{\\rtf", at + 1)) {
    const size_t end = bytes.find('"', at);
    items.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end;
  }
  return items;
}

template <class Edition>
void ExpectLettersSurviveARoundTrip(Edition& t, const char* extension) {
  const auto& e = t->edition();
  t.programFolder().Write(e.preparerTemplate, Shipped(e.preparerTemplate));
  t.programFolder().Write(e.billingTemplate, Shipped(e.billingTemplate));
  t.Start();
  const std::string preparer = frmedit::Of(t.program()).PreparerLetter;
  const std::string billing = frmedit::Of(t.program()).BillingLetter;
  ASSERT_NE(preparer.find("<Preparer's Name>"), std::string::npos) << preparer;
  ASSERT_NE(billing.find("<Preparer's Company Address Line 1>"), std::string::npos) << billing;

  const fs::path first = t.programFolder().Path() / (std::string("first.") + extension);
  const fs::path second = t.programFolder().Path() / (std::string("second.") + extension);
  ASSERT_TRUE(t->SaveReturn(first.string()));
  ASSERT_TRUE(t->MakeNew());
  ASSERT_TRUE(t->OpenReturnFile(first.string()));
  EXPECT_EQ(frmedit::Of(t.program()).PreparerLetter, preparer);
  EXPECT_EQ(frmedit::Of(t.program()).BillingLetter, billing);
  ASSERT_TRUE(t->SaveReturn(second.string()));

  const std::vector<std::string> before = LetterItems(testsupport::ReadBytes(first.string()));
  const std::vector<std::string> after = LetterItems(testsupport::ReadBytes(second.string()));
  ASSERT_GE(before.size(), 2u);
  ASSERT_EQ(before.size(), after.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i], after[i]) << "letter item " << i;
  for (const std::string& box : t.dialogs().Unexpected()) ADD_FAILURE() << "unexpected box: " << box;
}

TEST(LetterTemplatesRoundTripTest, CorporateTemplatesSurviveSaveOpenSave) {
  testing::TestProgram t;
  ExpectLettersSurviveARoundTrip(t, "C25");
}

TEST(LetterTemplatesRoundTripTest, IndividualTemplatesSurviveSaveOpenSave) {
  testing::TestMirest t;
  ExpectLettersSurviveARoundTrip(t, "I25");
}

}  // namespace
}  // namespace varno::printing
