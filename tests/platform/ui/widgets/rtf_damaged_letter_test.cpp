// A client letter as the editor writes it, damaged as files get damaged: cut at every byte, and
// with groups opened or closed where they should not be. The reader never fails, and the text it
// reads ends cleanly: what it gives is the start of the letter's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/richtext_model.h"
#include "platform/ui/richtext_rtf.h"

namespace platform::ui {
namespace {

RichTextDocument ReadDocument(const std::string& rtf) {
  RichTextDocument doc;
  doc.SetContent(ReadRtf(rtf));
  return doc;
}

// Fields, attributes, colours, sizes, a centred bullet, characters outside ASCII and the
// characters RTF escapes.
std::string Letter() {
  RichTextDocument d;
  auto add = [&d](const std::string& text, auto&& format) {
    d.SetSelStart(d.Length());
    format(d);
    d.SetSelText(text);
  };
  add("<Current Date>\r\n\r\nDear <Preparer's Name>,\r\n", [](RichTextDocument& x) { x.SetSelFontName("Arial"); });
  add("Your <Tax Year> return is enclosed.", [](RichTextDocument& x) { x.SetSelBold(true); });
  add(" Please sign it by <Tax Due Date>.\r\n", [](RichTextDocument& x) {
    x.SetSelBold(false);
    x.SetSelColor(0x0000FF);
    x.SetSelFontSize(13.5);
  });
  add("Fees \xE2\x80\x94 <Charge Total> for Caf\xC3\xA9 {North} \\ South\r\nTotal due\r\n", [](RichTextDocument& x) {
    x.SetSelItalic(true);
    x.SetSelColor(0);
  });
  d.SetSelStart(d.Length() - 4);
  d.SetSelBullet(true);
  d.SetSelAlignment(rtfCenter);
  return DocumentRtf(d);
}

bool StartsCleanly(const std::u32string& full, const std::u32string& text) {
  return full.compare(0, text.size(), text) == 0;
}

std::u32string Chars(const RichTextDocument& doc) {
  std::u32string s;
  for (long i = 0; i < doc.Length(); ++i) s.push_back(doc.CharAt(i));
  return s;
}

TEST(RtfDamagedLetter, CutAtEveryByteReadsTheStartOfTheLetter) {
  const std::string rtf = Letter();
  const RichTextDocument whole = ReadDocument(rtf);
  ASSERT_EQ(whole.Text(),
            "<Current Date>\r\n\r\nDear <Preparer's Name>,\r\nYour <Tax Year> return is enclosed."
            " Please sign it by <Tax Due Date>.\r\nFees \xE2\x80\x94 <Charge Total> for Caf\xC3\xA9 "
            "{North} \\ South\r\nTotal due\r\n");
  const std::u32string full = Chars(whole);
  long longest = 0;
  for (std::size_t n = 0; n <= rtf.size(); ++n) {
    const RichTextDocument cut = ReadDocument(rtf.substr(0, n));
    ASSERT_GE(cut.ParagraphCount(), 1);
    const std::u32string text = Chars(cut);
    EXPECT_TRUE(StartsCleanly(full, text)) << "cut at " << n;
    EXPECT_GE(static_cast<long>(text.size()), longest) << "a longer cut never reads less, cut at " << n;
    longest = std::max(longest, static_cast<long>(text.size()));
    for (char32_t c : text) EXPECT_TRUE(c >= 0x20 || c == U'\r' || c == U'\n') << "cut at " << n;
  }
  EXPECT_EQ(longest, whole.Length());
}

// Letters written by hand or by other programs: negative indents of hanging bullets, ignorable
// destinations, a Unicode character with its stand-in, a hexadecimal escape. A cut inside "\fi-360"
// before its digits must not leave the minus sign as text.
TEST(RtfDamagedLetter, ForeignLettersCutAtEveryByteReadTheStartOfTheirText) {
  const std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs24 Dear client:\\par\r\n"
      "\\pard{\\pntext\\f0\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li360 sign it;\\par\r\n"
      "\\pard\\li-720\\ri-1 caf\\'e9 \\u8212? \\{done\\}}";
  const std::u32string full = Chars(ReadDocument(rtf));
  ASSERT_EQ(ReadDocument(rtf).Text(), "Dear client:\r\nsign it;\r\ncaf\xC3\xA9 \xE2\x80\x94 {done}");
  for (std::size_t n = 0; n <= rtf.size(); ++n) {
    EXPECT_TRUE(StartsCleanly(full, Chars(ReadDocument(rtf.substr(0, n))))) << "cut at " << n;
  }
}

TEST(RtfDamagedLetter, UnbalancedGroupsKeepTheTextReadSoFar) {
  const std::string rtf = Letter();
  const RichTextDocument whole = ReadDocument(rtf);
  const std::u32string full = Chars(whole);
  // Every paragraph end of the body is a place to damage.
  std::vector<std::size_t> places;
  for (std::size_t at = rtf.find("\\par\r\n"); at != std::string::npos; at = rtf.find("\\par\r\n", at + 1)) {
    places.push_back(at + 6);
  }
  ASSERT_GE(places.size(), 4u);
  for (std::size_t at : places) {
    SCOPED_TRACE(at);
    const RichTextDocument opened = ReadDocument(rtf.substr(0, at) + "{{{" + rtf.substr(at));
    EXPECT_EQ(opened.Text(), whole.Text()) << "groups never closed hold the rest of the text";
    const RichTextDocument closed = ReadDocument(rtf.substr(0, at) + "}}" + rtf.substr(at));
    EXPECT_TRUE(StartsCleanly(full, Chars(closed)));
    const RichTextDocument both = ReadDocument(rtf.substr(0, at) + "}{" + rtf.substr(at, 40));
    EXPECT_TRUE(StartsCleanly(full, Chars(both)));
  }
  EXPECT_EQ(ReadDocument("{{{{" + rtf).Text(), whole.Text());
  EXPECT_TRUE(StartsCleanly(full, Chars(ReadDocument(rtf.substr(0, rtf.size() / 2) + std::string(50, '}')))));
}

}  // namespace
}  // namespace platform::ui
