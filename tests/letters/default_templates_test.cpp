// The two default letters shipped beside the program: they read as templates without a failure,
// every merge field they hold is one the editor offers (a misspelt field would reach the client as
// it stands), they resolve into a letter without angle brackets, and a cut-off copy is not taken for one.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "letters/frmedit.h"
#include "letters/letter_merge.h"
#include "letters/letter_template.h"
#include "letters/letter_test_support.h"
#include "platform/ui/richtext_model.h"
#include "platform/ui/richtext_rtf.h"
#include "shell/frmPreparer.h"
#include "support/test_program.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

fs::path Shipped(const std::string& name) { return fs::path(VARNO_SOURCE_DIR) / "data" / name; }

using testing::PlainText;

// The texts between "<" and the next ">" of a letter's plain text.
std::set<std::string> FieldsOf(const std::string& text) {
  std::set<std::string> fields;
  for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
    const std::size_t close = text.find('>', open);
    if (close == std::string::npos) break;
    fields.insert(text.substr(open + 1, close - open - 1));
  }
  return fields;
}

struct Shipment {
  const char* file;
  std::set<std::string> mustHold;  // fields the letter cannot do without
  const char* phrase;              // what the letter is for, in its own words
};

const Shipment kShipped[] = {
    {"FORMLET1.ctp",
     {"Business's Name", "Tax Year", "Tax Due Date", "Preparer's Name", "Current Date"},
     "sign and date the return"},
    {"BILLLET1.ctb",
     {"Business's Name", "Charge Time", "Charge Rate", "Charge Total", "Preparer's Name"},
     "Our charges for this work"},
    {"FORMLETU.itp",
     {"Business's Name", "Tax Year", "Tax Due Date", "Preparer's Name", "Current Date"},
     "sign and date it where it is marked"},
    {"BILLLETU.itb",
     {"Business's Name", "Charge Time", "Charge Rate", "Charge Total", "Preparer's Name"},
     "This statement covers our work"},
};

TEST(DefaultTemplates, ReadWithoutFailureAndHoldOnlyTheEditorsFields) {
  std::set<std::string> known;
  for (const char* caption : MergeFieldCaptions()) known.insert(caption);
  for (const Shipment& s : kShipped) {
    SCOPED_TRACE(s.file);
    const TemplateRead read = ReadLetterTemplate(Shipped(s.file));
    ASSERT_FALSE(read.failure.has_value());
    for (const auto& margin : read.margins) EXPECT_EQ(margin, 1.0f);
    const std::string text = PlainText(read.rtf);
    EXPECT_NE(text.find(s.phrase), std::string::npos) << text;
    const std::set<std::string> fields = FieldsOf(text);
    for (const std::string& field : fields) EXPECT_TRUE(known.count(field)) << "<" << field << ">";
    for (const std::string& field : s.mustHold) EXPECT_TRUE(fields.count(field)) << "<" << field << ">";
    // Each field stands together in the RTF, so that it resolves.
    for (const std::string& field : fields) EXPECT_NE(read.rtf.find("<" + field + ">"), std::string::npos) << field;
  }
}

TEST(DefaultTemplates, ResolveIntoALetterWithoutFields) {
  testing::TestProgram t;
  for (const Shipment& s : kShipped) {
    fs::copy_file(Shipped(s.file), t.programFolder().Path() / s.file, fs::copy_options::overwrite_existing);
  }
  t.Start();
  corporate::frmPage1::Of(t.program()).txtNameOfBusiness.SetText("Harbor Lights LLC");
  t->Preparer().txtSetup[0].SetText("Ann Preparer");
  for (const Shipment& s : kShipped) {
    SCOPED_TRACE(s.file);
    const TemplateRead read = ReadLetterTemplate(Shipped(s.file));
    const std::string letter = PlainText(ResolveTemplateFields(t.program(), read.rtf));
    EXPECT_EQ(letter.find('<'), std::string::npos) << letter;
    EXPECT_EQ(letter.find('>'), std::string::npos) << letter;
    EXPECT_NE(letter.find("Harbor Lights LLC"), std::string::npos) << letter;
    EXPECT_NE(letter.find("Ann Preparer"), std::string::npos) << letter;
  }
  // At start-up the editor holds them as its two letters.
  EXPECT_EQ(frmedit::Of(t.program()).PreparerLetter, ReadLetterTemplate(Shipped("FORMLET1.ctp")).rtf);
  EXPECT_EQ(frmedit::Of(t.program()).BillingLetter, ReadLetterTemplate(Shipped("BILLLET1.ctb")).rtf);
}

// Where a text of `size` bytes is cut: every `step`-th byte and each of its last 16 bytes.
std::vector<std::size_t> CutPoints(std::size_t size, std::size_t step) {
  std::vector<std::size_t> cuts;
  for (std::size_t n = 0; n <= size; n += step) cuts.push_back(n);
  for (std::size_t n = size > 16 ? size - 16 : 0; n <= size; ++n) cuts.push_back(n);
  return cuts;
}

// A template cut short (a disk that filled up, a copy broken off) is a read failure wherever it was
// cut before its letter's last brace (unless the cut leaves its four margins and nothing else), and
// is read whole when only the line end after the brace is lost; the rich-text reader itself reads
// the start of a cut letter.
TEST(DefaultTemplates, CutAnywhereBeforeItsLastBraceIsAReadFailure) {
  for (const Shipment& s : kShipped) {
    SCOPED_TRACE(s.file);
    const std::string bytes = testing::ReadBytes(Shipped(s.file));
    const std::string rtf = ReadLetterTemplate(Shipped(s.file)).rtf;
    const std::string whole = PlainText(rtf);
    ASSERT_FALSE(whole.empty());
    const std::size_t lastBrace = bytes.rfind('}');
    ASSERT_NE(lastBrace, std::string::npos);
    // The four margin lines whole, with or without the last line's LF, are a template without a
    // letter.
    std::size_t marginsEnd = 0;
    for (int line = 0; line < 4; ++line) marginsEnd = bytes.find('\n', marginsEnd) + 1;
    // Every cut of the first letter; the others, alike in build, at every 13th byte and their last
    // 16 bytes.
    const std::size_t step = &s == &kShipped[0] ? 1 : 13;
    for (std::size_t n : CutPoints(bytes.size(), step)) {
      const TemplateRead read = ParseLetterTemplate(std::string_view(bytes).substr(0, n));
      const bool complete = n > lastBrace || n == marginsEnd || n == marginsEnd - 1;
      ASSERT_EQ(read.failure.has_value(), !complete) << "cut at " << n;
      if (read.failure) {
        ASSERT_EQ(read.failure->step, TemplateStep::kRead) << "cut at " << n;
        ASSERT_EQ(read.rtf, "") << "cut at " << n;
      }
    }
    for (std::size_t n : CutPoints(rtf.size(), step)) {
      platform::ui::RichTextDocument cut;
      cut.SetContent(platform::ui::ReadRtf(std::string_view(rtf).substr(0, n)));
      const std::string text = cut.Text();
      ASSERT_EQ(whole.compare(0, text.size(), text), 0) << "cut at " << n << ": " << text;
    }
  }
}

}  // namespace
}  // namespace varno
