// The RTF reader's fuzz target. Rich text reaches the program from template files and return files
// that may be damaged, so the reader must take any bytes: each input is read, written, read again
// and laid out; the second reading must give the same text in the same formats.
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "platform/ui/richtext_layout.h"
#include "platform/ui/richtext_model.h"
#include "platform/ui/richtext_rtf.h"

namespace varno::fuzz {

const std::string_view kTokens[] = {
    "{",        "}",      "\\",      "\\'",       "\\'e9",     "\\u",       "\\u-10179?", "\\uc0",
    "\\uc9",    "\\bin",  "\\bin9 ", "\\*",       "{\\*\\x ",  "\\fonttbl", "\\colortbl", "\\red300;",
    "\\par",    "\\pard", "\\plain", "\\f99",     "\\fs0",     "\\fs99999", "\\cf7",      "\\li-1",
    "\\pntext", "\\pn",   "\\ls1",   "\\fldrslt", "\\fldinst", ";",         "<Tax Year>", "\r\n",
    "\\-",      "\\~",    "\\{",     "\\}",       "\\\\",      "\xC3",      "\xFF",       std::string_view("\0", 1),
};

const std::size_t kTokenCount = std::size(kTokens);

namespace {

using namespace platform::ui;

// Where two texts part, with a little of each from there.
std::string Difference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const std::size_t from = at < 40 ? 0 : at - 40;
  return "at " + std::to_string(at) + ": read \"" + Printable(a.substr(from, 120)) + "\", read back \"" +
         Printable(b.substr(from, 120)) + "\"";
}

// Every character and paragraph of the two documents in the same format.
bool SameFormats(const RichTextDocument& a, const RichTextDocument& b) {
  if (a.ParagraphCount() != b.ParagraphCount()) return false;
  for (long p = 0; p < a.ParagraphCount(); ++p) {
    if (!(a.ParagraphFormat(p) == b.ParagraphFormat(p))) {
      std::fprintf(stderr, "paragraph %ld\n", p);
      return false;
    }
  }
  for (long i = 0; i < a.Length(); ++i) {
    if (a.CharAt(i) != U'\r' && a.CharAt(i) != U'\n' && !(a.FormatAt(i) == b.FormatAt(i))) {
      const CharFormat& x = a.FormatAt(i);
      const CharFormat& y = b.FormatAt(i);
      std::fprintf(stderr, "character %ld: %s %g %d%d%d%d %ld / %s %g %d%d%d%d %ld\n", i, x.fontName.c_str(),
                   x.fontSize, x.bold, x.italic, x.underline, x.strike, x.color, y.fontName.c_str(), y.fontSize, y.bold,
                   y.italic, y.underline, y.strike, y.color);
      return false;
    }
  }
  return true;
}

// Reads one input, writes it, reads that back and lays it out; a changed text or format stops the
// run with the difference told.
void CheckRoundTrip(const std::string& input) {
  RichTextDocument first;
  first.SetContent(ReadRtf(input));
  const std::string written = WriteRtf(first.Content());
  RichTextDocument second;
  second.SetContent(ReadRtf(written));
  if (first.ParagraphCount() < 1) FuzzFailure("the reading gave no paragraph", input);
  if (second.Text() != first.Text()) {
    FuzzFailure(("the round trip changed the text " + Difference(first.Text(), second.Text()) + "; written:").c_str(),
                written);
  }
  if (!SameFormats(first, second)) FuzzFailure("the round trip changed the formats; written:", written);
  long start = 0;
  for (int page = 0; page < 50 && start < second.Length(); ++page) {
    start = LayoutRichText(second, 9360, 12960, start).next;
  }
}

}  // namespace

}  // namespace varno::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  varno::fuzz::CheckRoundTrip(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
