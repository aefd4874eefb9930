// Mutation fuzzing of the RTF reader and writer. Rich text reaches the program from template files
// and return files that may be damaged, so the reader must take any bytes: this program mutates a
// corpus of letters (built-in ones and the letter files found in the folders it is given) with a
// fixed seed, reads every mutant, writes what it read, reads that again and lays it out. Any
// crash is left to the sanitizers; a broken round trip prints the input and fails the run.
//
//   fuzz_rtf [--count N] [--seed S] [folder or file ...]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/richtext_layout.h"
#include "platform/ui/richtext_model.h"
#include "platform/ui/richtext_rtf.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::ui;

// A letter as the editor writes it: fonts, sizes, attributes, colours, alignment, bullets.
std::string EditorLetter() {
  RichTextDocument doc;
  auto append = [&doc](const std::string& text, auto&& format) {
    doc.SetSelStart(doc.Length());
    format(doc);
    doc.SetSelText(text);
  };
  append("<Current Date>\r\n\r\nDear <Preparer's Name>,\r\n", [](RichTextDocument& d) { d.SetSelFontName("Arial"); });
  append("Your return for <Tax Year> is enclosed. ", [](RichTextDocument& d) { d.SetSelBold(true); });
  append("Sign and mail it by <Tax Due Date>.\r\n", [](RichTextDocument& d) {
    d.SetSelBold(false);
    d.SetSelColor(0x0000FF);
    d.SetSelFontSize(13.5);
  });
  append("Charges \xE2\x80\x94 <Charge Total> {caf\xC3\xA9} \\ \"quoted\"\r\nitem\r\n", [](RichTextDocument& d) {
    d.SetSelItalic(true);
    d.SetSelUnderline(true);
  });
  doc.SetSelStart(doc.Length() - 3);
  doc.SetSelBullet(true);
  doc.SetSelAlignment(rtfCenter);
  return DocumentRtf(doc);
}

std::vector<std::string> BuiltInSeeds() {
  return {
      EditorLetter(),
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New "
      "Roman;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0"
      "\\fs28 <Business's Name>\\par\\pard\\ql\\cf0\\b0\\fs20 Line\\tab two\\line three\\par{\\pntext\\f1\\'B7\\tab}"
      "{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-720\\li720 bullet\\par}",
      "{\\rtf1{\\*\\generator x;}{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}\\u8212?\\uc2\\u937\\'3f\\'3f"
      "{\\pict\\wmetafile8\\picw1\\pich1 0123abcd}\\bin4 \x01\x02{}\\trowd\\cellx100 a\\cell b\\cell\\row\\page z}",
      "{\\rtf1 {{{{nested {\\i italic {\\ul under {\\strike gone}}}}}}}\\plain\\fs-4 neg\\li99999999 big\\par}",
  };
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsLetterFile(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".ctp" || ext == ".ctb" || ext == ".itp" || ext == ".itb" || ext == ".rtf";
}

void AddFileSeeds(const fs::path& where, std::vector<std::string>& seeds) {
  std::error_code ec;
  if (fs::is_regular_file(where, ec)) {
    seeds.push_back(ReadFile(where));
    return;
  }
  for (const auto& entry : fs::directory_iterator(where, ec)) {
    if (entry.is_regular_file() && IsLetterFile(entry.path())) seeds.push_back(ReadFile(entry.path()));
  }
}

// Pieces that steer mutants into the reader's harder paths.
const std::vector<std::string> kTokens = {
    "{",        "}",      "\\",      "\\'",       "\\'e9",     "\\u",       "\\u-10179?", "\\uc0",
    "\\uc9",    "\\bin",  "\\bin9 ", "\\*",       "{\\*\\x ",  "\\fonttbl", "\\colortbl", "\\red300;",
    "\\par",    "\\pard", "\\plain", "\\f99",     "\\fs0",     "\\fs99999", "\\cf7",      "\\li-1",
    "\\pntext", "\\pn",   "\\ls1",   "\\fldrslt", "\\fldinst", ";",         "<Tax Year>", "\r\n",
    "\\-",      "\\~",    "\\{",     "\\}",       "\\\\",      "\xC3",      "\xFF",       std::string(1, '\0'),
};

class Mutator {
 public:
  Mutator(std::uint32_t seed, const std::vector<std::string>& seeds) : rng_(seed), seeds_(seeds) {}

  std::string Next() {
    std::string s = seeds_[Pick(seeds_.size())];
    const int steps = 1 + static_cast<int>(Pick(8));
    for (int i = 0; i < steps; ++i) Mutate(s);
    return s;
  }

 private:
  std::size_t Pick(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng_() % n); }

  void Mutate(std::string& s) {
    const std::size_t at = Pick(s.size() + 1);
    switch (Pick(7)) {
      case 0:
        if (at < s.size()) s[at] = static_cast<char>(rng_());
        break;
      case 1: s.insert(at, kTokens[Pick(kTokens.size())]); break;
      case 2: s.erase(at, Pick(64)); break;
      case 3: s.resize(at); break;
      case 4: s.insert(at, s.substr(Pick(s.size() + 1), Pick(128))); break;
      case 5: s.insert(at, std::string(1 + Pick(300), "{}\\"[Pick(3)])); break;
      default: {
        const std::string& other = seeds_[Pick(seeds_.size())];
        s = s.substr(0, at) + other.substr(Pick(other.size() + 1));
      }
    }
  }

  std::mt19937 rng_;
  const std::vector<std::string>& seeds_;
};

std::string Printable(std::string_view bytes) {
  std::string out;
  char hex[8];
  for (unsigned char c : bytes) {
    if (c >= 32 && c < 127 && c != '\\') {
      out += static_cast<char>(c);
    } else {
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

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

// Reads one input, writes it, reads that back and lays it out; false (with the difference told)
// when the round trip changed the text.
bool Check(const std::string& input) {
  RichTextDocument first;
  first.SetContent(ReadRtf(input));
  const std::string written = WriteRtf(first.Content());
  RichTextDocument second;
  second.SetContent(ReadRtf(written));
  if (first.ParagraphCount() < 1) return false;
  if (second.Text() != first.Text()) {
    std::fprintf(stderr, "%s\nwritten: %s\n", Difference(first.Text(), second.Text()).c_str(),
                 Printable(written).substr(0, 3000).c_str());
    return false;
  }
  if (!SameFormats(first, second)) {
    std::fprintf(stderr, "the formats changed; written: %s\n", Printable(written).substr(0, 3000).c_str());
    return false;
  }
  long start = 0;
  for (int page = 0; page < 50 && start < second.Length(); ++page) {
    start = LayoutRichText(second, 9360, 12960, start).next;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int count = 4000;
  std::uint32_t seed = 20251217;
  std::vector<std::string> seeds = BuiltInSeeds();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--count" && i + 1 < argc) {
      count = std::atoi(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else {
      AddFileSeeds(arg, seeds);
    }
  }
  for (const std::string& s : seeds) {
    if (!Check(s)) {
      std::fprintf(stderr, "round trip changed a seed: %s\n", Printable(s).c_str());
      return 1;
    }
  }
  Mutator mutator(seed, seeds);
  for (int i = 0; i < count; ++i) {
    const std::string input = mutator.Next();
    if (!Check(input)) {
      std::fprintf(stderr, "round trip changed the text of input %d (seed %u): %s\n", i, seed,
                   Printable(input).c_str());
      return 1;
    }
  }
  std::printf("%d mutated inputs from %zu seeds (seed %u): read, written and read back\n", count, seeds.size(), seed);
  return 0;
}
