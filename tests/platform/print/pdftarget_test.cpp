#include "platform/print/pdftarget.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <hpdf.h>
#include <hpdf_utils.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/basic/errors.h"

namespace platform::print {
namespace {

namespace fs = std::filesystem;

// Runs a poppler tool and returns what it writes on standard output.
std::string RunTool(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  ::pclose(pipe);
  return out;
}

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

struct Word {
  double xMin, yMin, xMax, yMax;
  std::string text;
};

// The words pdftotext finds on one page, with their boxes in points from the top left corner.
std::vector<Word> WordsOnPage(const fs::path& pdf, int page) {
  const std::string html = RunTool("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " " +
                                   Quoted(pdf) + " - 2>/dev/null");
  std::vector<Word> words;
  size_t at = 0;
  while ((at = html.find("<word ", at)) != std::string::npos) {
    Word w{};
    int consumed = 0;
    if (std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%n", &w.xMin, &w.yMin,
                    &w.xMax, &w.yMax, &consumed) == 4 &&
        consumed > 0) {
      const size_t start = at + static_cast<size_t>(consumed);
      const size_t end = html.find("</word>", start);
      w.text = html.substr(start, end - start);
      words.push_back(w);
    }
    ++at;
  }
  return words;
}

// Page count and page sizes ("612 x 792") as pdfinfo reports them.
struct PdfInfo {
  int pages = 0;
  std::vector<std::string> sizes;
};

PdfInfo ReadInfo(const fs::path& pdf) {
  PdfInfo info;
  std::istringstream lines(RunTool("pdfinfo -f 1 -l 99 " + Quoted(pdf) + " 2>&1"));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string first, second;
    words >> first;
    if (first == "Pages:") {
      words >> info.pages;
    } else if (first == "Page") {
      int number = 0;
      std::string w, x, h;
      if (words >> number >> second >> w >> x >> h && second == "size:")
        info.sizes.push_back(w.append(" x ").append(h));
    }
  }
  return info;
}

const Word* FindWord(const std::vector<Word>& words, const std::string& text) {
  for (const Word& w : words) {
    if (w.text == text) return &w;
  }
  return nullptr;
}

class PdfTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "varno-print-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path().filename());
    return files;
  }

  fs::path dir;
};

TEST_F(PdfTargetTest, WritesOnePdfPerDocumentWithEachPagesOrientationAndText) {
  const fs::path file = dir / "job 1.pdf";
  PdfTarget t({}, file);
  t.SetScaleMode(vbMillimeters);
  t.SetFontName("Arial");
  t.SetFontSize(12);
  t.SetCurrentX(20);
  t.SetCurrentY(20);
  t.Print("Portrait \xC2\xA7 12 taxpayer\xE2\x80\x99s copy");  // § and ’
  t.NewPage();
  t.SetOrientation(vbPRORLandscape);
  t.SetFontName("Times New Roman");
  t.SetFontItalic(true);
  t.Print("Landscape \xE2\x80\x9CSupplemental\xE2\x80\x9D \xE2\x80\x93 details");
  t.NewPage();
  t.SetFontName("Courier New");
  t.Print("Back to portrait");
  EXPECT_FALSE(fs::exists(file));  // nothing is written before the end of the document
  t.EndDoc();

  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(t.LastWrittenFile(), file);
  const PdfInfo info = ReadInfo(file);
  EXPECT_EQ(info.pages, 3);
  EXPECT_EQ(info.sizes, (std::vector<std::string>{"612 x 792", "792 x 612", "612 x 792"}));

  const std::string text = RunTool("pdftotext " + Quoted(file) + " - 2>&1");
  EXPECT_NE(text.find("Portrait \xC2\xA7 12 taxpayer\xE2\x80\x99s copy"), std::string::npos) << text;
  EXPECT_NE(text.find("Landscape \xE2\x80\x9CSupplemental\xE2\x80\x9D \xE2\x80\x93 details"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Back to portrait"), std::string::npos) << text;
  EXPECT_EQ(Files().size(), 1u);  // no temporary file left behind
}

// A text placed from measured widths lands where the PDF puts it: a text printed right-aligned at
// x ends at x in the PDF, for each font family and style.
TEST_F(PdfTargetTest, MeasuredWidthsEqualTheWidthsInThePdf) {
  struct Case {
    std::string font;
    bool bold, italic;
    double size;
    std::string word;
  };
  const Case cases[] = {
      {"Arial", false, false, 12, "Assessment"},
      {"Arial", true, false, 9.3, "WWiillMM"},
      {"MS Sans Serif", false, true, 14.88, "Department"},
      {"Times New Roman", false, false, 11, "Acquisitions"},
      {"Times New Roman", true, true, 7.75, "Transfers"},
      {"Courier New", false, false, 10, "Disposals"},
      {"Arial", false, false, 10, "\xC2\xA7\xE2\x80\x99\xC2\xA7"},
  };
  const fs::path file = dir / "widths.pdf";
  PdfTarget t({}, file);
  t.SetScaleMode(vbMillimeters);
  const double right = 150;  // mm from the printable corner
  double y = 10;
  for (const Case& c : cases) {
    t.SetFontName(c.font);
    t.SetFontBold(c.bold);
    t.SetFontItalic(c.italic);
    t.SetFontSize(c.size);
    t.SetCurrentX(right - t.TextWidth(c.word));
    t.SetCurrentY(y);
    t.Print(c.word);
    y += 15;
  }
  t.EndDoc();

  const std::vector<Word> words = WordsOnPage(file, 1);
  const double rightPt = 18 + right / 25.4 * 72;
  y = 10;
  for (const Case& c : cases) {
    const Word* w = FindWord(words, c.word);
    ASSERT_NE(w, nullptr) << c.word;
    EXPECT_NEAR(w->xMax, rightPt, 0.05) << c.font << " " << c.word;
    EXPECT_NEAR(w->xMax - w->xMin, TextWidthPoints({c.font, c.size, c.bold, c.italic}, c.word), 0.05) << c.word;
    EXPECT_GE(w->yMin, 18 + y / 25.4 * 72 - 0.5) << c.word;  // the text hangs below CurrentY
    EXPECT_LT(w->yMin, 18 + y / 25.4 * 72 + c.size) << c.word;
    y += 15;
  }
}

TEST_F(PdfTargetTest, RotatedTextRunsUpThePage) {
  const fs::path file = dir / "rotated.pdf";
  PdfTarget t({}, file);
  FontSpec font;
  font.name = "Arial";
  font.size = 20;
  font.bold = true;
  t.SetBkMode(kBkTransparent);
  t.DrawRotatedText(1200, 3000, "Rotated", font, 90);
  t.EndDoc();
  const std::vector<Word> words = WordsOnPage(file, 1);
  const Word* w = FindWord(words, "Rotated");
  ASSERT_NE(w, nullptr);
  const double width = TextWidthPoints(font, "Rotated");
  EXPECT_NEAR(w->yMax - w->yMin, width, 0.5);         // the text's length runs vertically
  EXPECT_LT(w->xMax - w->xMin, font.size * 1.5);      // and its height horizontally
  EXPECT_NEAR(w->yMax, 18 + 3000 / 600.0 * 72, 0.5);  // turned about its start: it ends above it
}

// The page as pixels: black BF box, grey-filled box, filled circle, and an opaque text's white
// background over the black box, where a transparent text leaves the black.
TEST_F(PdfTargetTest, FillsAndOpaqueTextOnThePage) {
  const fs::path file = dir / "fills.pdf";
  VirtualPrinter noMargins;
  noMargins.offsetXInches = noMargins.offsetYInches = 0;
  PdfTarget t(noMargins, file);
  t.SetScaleMode(vbTwips);              // 20 twips = 1 point = 1 pixel at 72 dpi
  t.BoxFilled(1440, 1440, 4320, 2880);  // black: x 72-216, y 72-144 pt
  t.SetFillStyle(vbFSSolid);
  t.SetFillColor(RGB(220, 220, 220));
  t.SetDrawWidth(3);
  t.Box(1440, 4320, 4320, 5760);  // grey with a black outline: x 72-216, y 216-288 pt
  t.SetFillColor(RGB(0, 0, 0));
  t.Circle(7200, 7200, 720);  // black disc at (360, 360) pt, radius 36
  t.SetFontName("Courier New");
  t.SetFontSize(20);
  t.SetFontTransparent(false);
  t.SetCurrentX(1600);
  t.SetCurrentY(1600);
  t.Print("    ");  // opaque blanks: a white box 48 x ~21 pt from (80, 80)
  t.SetFontTransparent(true);
  t.SetCurrentX(3000);
  t.SetCurrentY(1600);
  t.Print("    ");  // transparent blanks leave the black
  t.EndDoc();

  const std::string prefix = (dir / "page").string();
  RunTool("pdftoppm -r 72 -gray -f 1 -l 1 -singlefile " + Quoted(file) + " '" + prefix + "'");
  std::ifstream in(prefix + ".pgm", std::ios::binary);
  ASSERT_TRUE(in.good());
  std::string magic;
  int width = 0, height = 0, maxValue = 0;
  in >> magic >> width >> height >> maxValue;
  in.get();
  ASSERT_EQ(magic, "P5");
  ASSERT_EQ(width, 612);
  ASSERT_EQ(height, 792);
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height);
  in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
  const auto at = [&](int x, int y) { return static_cast<int>(pixels[static_cast<size_t>(y) * width + x]); };

  struct Probe {
    const char* what;
    int x, y;
    int expected;
  };
  const Probe probes[] = {
      {"BF box", 200, 130, 0},
      {"opaque blanks", 100, 90, 255},
      {"transparent blanks", 170, 90, 0},
      {"grey fill", 144, 252, 220},
      {"box outline", 72, 252, 0},
      {"circle centre", 360, 360, 0},
      {"circle edge inside", 360, 327, 0},
      {"outside the circle", 400, 400, 255},
      {"blank paper", 500, 100, 255},
  };
  for (const Probe& p : probes) EXPECT_NEAR(at(p.x, p.y), p.expected, 8) << p.what;
}

TEST_F(PdfTargetTest, KillDocAndEmptyDocumentsWriteNothing) {
  const fs::path file = dir / "nothing.pdf";
  PdfTarget t({}, file);
  t.Print("to be discarded");
  t.NewPage();
  t.Print("also discarded");
  t.KillDoc();
  EXPECT_FALSE(t.DocumentStarted());
  t.EndDoc();  // the document was discarded: nothing left to write
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(t.LastWrittenFile().empty());
  EXPECT_TRUE(Files().empty());

  // After a discarded document the next one is complete and alone.
  t.Print("kept");
  t.EndDoc();
  ASSERT_TRUE(fs::exists(file));
  const std::string text = RunTool("pdftotext " + Quoted(file) + " - 2>&1");
  EXPECT_NE(text.find("kept"), std::string::npos);
  EXPECT_EQ(text.find("discarded"), std::string::npos);
}

TEST_F(PdfTargetTest, AnExistingFileIsReplacedWhole) {
  const fs::path file = dir / "job.pdf";
  {
    std::ofstream old(file);
    old << "an older, much longer file that must not survive in any part of the new one";
  }
  PdfTarget t({}, file);
  t.Print("new");
  t.EndDoc();
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str().rfind("%PDF-", 0), 0u);
  EXPECT_EQ(bytes.str().find("older"), std::string::npos);
  EXPECT_EQ(Files().size(), 1u);
}

TEST_F(PdfTargetTest, AFileThatCannotBeWrittenRaisesARuntimeError) {
  struct Case {
    const char* what;
    fs::path output;
  };
  const Case cases[] = {
      {"missing folder", dir / "no such folder" / "job.pdf"},
      {"no file chosen", fs::path()},
  };
  for (const Case& c : cases) {
    PdfTarget t({}, c.output);
    t.Print("text");
    try {
      t.EndDoc();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_NE(e.number, 0) << c.what;
      EXPECT_NE(e.description.find(c.output.empty() ? "no file" : "job.pdf"), std::string::npos)
          << c.what << ": " << e.description;
    }
    EXPECT_FALSE(t.DocumentStarted()) << c.what;
    EXPECT_TRUE(t.LastWrittenFile().empty()) << c.what;
    // The target goes on working: the next document is written once a usable file is given.
    t.SetOutputPath(dir / "retry.pdf");
    t.Print("again");
    t.EndDoc();
    EXPECT_TRUE(fs::exists(dir / "retry.pdf")) << c.what;
    fs::remove(dir / "retry.pdf");
  }
  EXPECT_TRUE(Files().empty());
}

// A target that notes the temporary file's name pattern, and makes the folder or the disk fail.
class WatchedPdfTarget : public PdfTarget {
 public:
  using PdfTarget::PdfTarget;
  std::vector<std::string> patterns;  // as handed in, and as the file was created
  int createError = 0;                // errno of a folder that takes no new file
  int writeError = 0;                 // errno of a disk that takes no more bytes
  int syncError = 0;                  // errno of a disk that fails to make the file durable

 protected:
  int CreateTemporaryFile(std::string& pattern) override {
    patterns.push_back(pattern);
    if (createError != 0) {
      errno = createError;
      return -1;
    }
    const int fd = PdfTarget::CreateTemporaryFile(pattern);
    patterns.push_back(pattern);
    return fd;
  }
  ssize_t WriteToFile(int fd, const char* bytes, size_t size) override {
    if (writeError != 0) {
      errno = writeError;
      return -1;
    }
    return PdfTarget::WriteToFile(fd, bytes, size);
  }
  int SyncFile(int fd) override {
    if (syncError != 0) {
      errno = syncError;
      return -1;
    }
    return PdfTarget::SyncFile(fd);
  }
};

TEST_F(PdfTargetTest, TheTemporaryFileHasAnUnforeseeableNameAndFollowsNoLink) {
  const fs::path file = dir / "job.pdf";
  // A link planted where a foreseeable temporary name would be, pointing at someone else's file.
  const fs::path victim = dir / "victim.txt";
  std::ofstream(victim) << "keep me";
  fs::create_symlink(victim, dir / (".job.pdf." + std::to_string(::getpid()) + ".tmp"));
  WatchedPdfTarget t({}, file);
  t.Print("text");
  t.EndDoc();
  ASSERT_EQ(t.patterns.size(), 2u);
  EXPECT_EQ(t.patterns[0], (dir / ".varno-pdf-XXXXXX").string());
  EXPECT_EQ(t.patterns[1].size(), t.patterns[0].size());
  EXPECT_NE(t.patterns[1], t.patterns[0]);
  EXPECT_FALSE(fs::exists(t.patterns[1]));  // renamed into place
  std::ifstream in(victim);
  std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "keep me");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
}

// Every name the folder takes is written, to the longest (255 bytes here), whatever its letters;
// a longer one is an error that names the file before a page is drawn, and at EndDoc too.
TEST_F(PdfTargetTest, EveryNameTheFolderTakesIsWrittenAndALongerOneIsAnError) {
  const long longest = ::pathconf(dir.c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 8);
  const auto name = [](size_t stemBytes, const std::string& letter) {
    std::string stem;
    while (stem.size() + letter.size() <= stemBytes) stem += letter;
    return stem + std::string(stemBytes - stem.size(), 'x') + ".pdf";
  };
  struct Case {
    std::string name;
    bool written;
  };
  const auto limit = static_cast<size_t>(longest) - 4;
  for (const Case& c : {Case{name(limit, "a"), true}, Case{name(limit - 8, "a"), true},
                        Case{name(limit, "\xC3\xA9"), true}, Case{".pdf", true}, Case{"..pdf", true},
                        Case{name(limit + 1, "a"), false}, Case{name(limit + 60, "\xC3\xA9"), false}}) {
    SCOPED_TRACE(std::to_string(c.name.size()) + " bytes: " + c.name.substr(0, 12));
    const fs::path file = dir / c.name;
    EXPECT_EQ(PdfFileNameError(file).has_value(), !c.written);
    PdfTarget t({}, file);
    t.Print("text");
    if (c.written) {
      t.EndDoc();
      EXPECT_EQ(t.LastWrittenFile(), file);
      EXPECT_EQ(Files(), std::vector<fs::path>{c.name});
      fs::remove(file);
      continue;
    }
    try {
      t.EndDoc();
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number, kErrBadFileNameOrNumber);
      EXPECT_EQ(e.description, PdfFileNameError(file)->description);
      EXPECT_NE(e.description.find(file.string() + " (File name too long)"), std::string::npos) << e.description;
    }
    EXPECT_TRUE(Files().empty());
  }
}

TEST_F(PdfTargetTest, TheFileGetsTheModeOfTheUsersFileCreationMask) {
  for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
    const mode_t before = ::umask(mask);
    const fs::path file = dir / ("mask" + std::to_string(mask) + ".pdf");
    PdfTarget t({}, file);
    t.Print("text");
    t.EndDoc();
    ::umask(before);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
  }
}

TEST_F(PdfTargetTest, AFolderOrDiskThatFailsLeavesNoFileAndSaysWhy) {
  struct Case {
    const char* what;
    int createError, writeError, syncError;
    const char* systemText;
  };
  for (const Case& c : {Case{"read-only folder", EROFS, 0, 0, "Read-only file system"},
                        Case{"folder without the right to write", EACCES, 0, 0, "Permission denied"},
                        Case{"full disk", 0, ENOSPC, 0, "No space left on device"},
                        Case{"disk that fails to flush", 0, 0, EIO, "Input/output error"}}) {
    WatchedPdfTarget t({}, dir / "job.pdf");
    t.createError = c.createError;
    t.writeError = c.writeError;
    t.syncError = c.syncError;
    t.Print("text");
    try {
      t.EndDoc();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_NE(e.description.find(c.systemText), std::string::npos) << c.what << ": " << e.description;
      EXPECT_NE(e.description.find("job.pdf"), std::string::npos) << c.what << ": " << e.description;
    }
    EXPECT_TRUE(t.LastWrittenFile().empty()) << c.what;
    EXPECT_TRUE(Files().empty()) << c.what;  // no temporary file left behind
  }
}

TEST_F(PdfTargetTest, LargeFontsDashesAndUnderlinesDraw) {
  const fs::path file = dir / "styles.pdf";
  PdfTarget t({}, file);
  t.SetScaleMode(vbMillimeters);
  t.SetFontName("Arial");
  t.SetFontSize(650);  // beyond the PDF library's own font size limit
  t.Print("il");
  t.SetFontSize(10);
  t.SetFontUnderline(true);
  t.Print("Signature");
  for (int style = vbSolid; style <= vbInsideSolid; ++style) {
    t.SetDrawStyle(style);
    t.SetDrawWidth(style + 1);
    t.Line(10, 200 + style * 5, 150, 200 + style * 5);
  }
  t.EndDoc();
  const std::vector<Word> words = WordsOnPage(file, 1);
  const Word* big = FindWord(words, "il");
  ASSERT_NE(big, nullptr);
  EXPECT_NEAR(big->xMax - big->xMin, TextWidthPoints({"Arial", 650}, "il"), 1);
  EXPECT_NE(FindWord(words, "Signature"), nullptr);
}

// The first page of a PDF as 72 dpi grey pixels, one per point; empty when it cannot be rendered.
struct GrayPage {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;
  int At(double x, double y) const {
    return pixels[static_cast<size_t>(static_cast<int>(y)) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

GrayPage RenderFirstPage(const fs::path& pdf, const fs::path& dir) {
  const std::string prefix = (dir / "render").string();
  RunTool("pdftoppm -r 72 -gray -f 1 -l 1 -singlefile " + Quoted(pdf) + " '" + prefix + "'");
  GrayPage page;
  std::ifstream in(prefix + ".pgm", std::ios::binary);
  std::string magic;
  int maxValue = 0;
  if (!(in >> magic >> page.width >> page.height >> maxValue) || magic != "P5") return {};
  in.get();
  page.pixels.resize(static_cast<size_t>(page.width) * static_cast<size_t>(page.height));
  in.read(reinterpret_cast<char*>(page.pixels.data()), static_cast<std::streamsize>(page.pixels.size()));
  return page;
}

TEST_F(PdfTargetTest, UnderlinesSitBelowTheTextAndInvisibleLinesDrawNothing) {
  const fs::path file = dir / "lines.pdf";
  VirtualPrinter noMargins;
  noMargins.offsetXInches = noMargins.offsetYInches = 0;
  PdfTarget t(noMargins, file);
  t.SetScaleMode(vbTwips);
  t.SetFontName("Courier New");
  t.SetFontSize(60);
  t.SetFontUnderline(true);
  t.SetCurrentX(1440);
  t.SetCurrentY(1440);
  t.Print("    ");     // blanks from (72, 72) pt: the only ink is their underline, 3 pt thick
  t.SetDrawWidth(50);  // 6 pt at the printer's 600 dpi
  t.SetDrawStyle(vbInvisible);
  t.Line(1440, 7200, 7200, 7200);  // y 360 pt
  t.SetDrawStyle(vbSolid);
  t.Line(1440, 8640, 7200, 8640);  // y 432 pt
  t.EndDoc();

  const GrayPage page = RenderFirstPage(file, dir);
  ASSERT_EQ(page.width, 612);
  ASSERT_EQ(page.height, 792);
  const FontSpec font{"Courier New", 60};
  const double middle = 72 + TextWidthPoints(font, "    ") / 2;
  const double underline = 72 + AscentPoints(font) + 0.1 * 60;
  struct Probe {
    const char* what;
    double x, y;
    int expected;
  };
  const Probe probes[] = {
      {"underline", middle, underline, 0},
      {"above the underline", middle, underline - 10, 255},
      {"below the underline", middle, underline + 10, 255},
      {"invisible line", 300, 360, 255},
      {"solid line", 300, 432, 0},
  };
  for (const Probe& p : probes) EXPECT_NEAR(page.At(p.x, p.y), p.expected, 8) << p.what;
}

// In the background, EndDoc leaves the file's flush and rename to a thread of its own: the file is
// pending until settled, then in place as the foreground write puts it; a flush that fails is raised
// by Settle with the system's words and leaves no file; the target then writes its next document.
TEST_F(PdfTargetTest, InTheBackgroundTheFileIsPutInPlaceWhenSettled) {
  const fs::path file = dir / "job.pdf";
  WatchedPdfTarget t({}, file);
  t.SetCommitInBackground(true);
  t.Print("first");
  t.EndDoc();
  EXPECT_EQ(t.PendingFile(), file);
  EXPECT_TRUE(t.LastWrittenFile().empty());
  t.Settle();
  EXPECT_TRUE(t.PendingFile().empty());
  EXPECT_EQ(t.LastWrittenFile(), file);
  EXPECT_EQ(Files(), std::vector<fs::path>{"job.pdf"});  // the temporary file was renamed
  EXPECT_NE(RunTool("pdftotext " + Quoted(file) + " - 2>&1").find("first"), std::string::npos);

  fs::remove(file);
  t.syncError = EIO;
  t.Print("second");
  EXPECT_NO_THROW(t.EndDoc());
  try {
    t.Settle();
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_NE(e.description.find("Input/output error"), std::string::npos) << e.description;
    EXPECT_NE(e.description.find("job.pdf"), std::string::npos) << e.description;
  }
  EXPECT_TRUE(t.PendingFile().empty());
  EXPECT_TRUE(t.LastWrittenFile().empty());
  EXPECT_TRUE(Files().empty());  // neither the file nor its temporary file

  t.syncError = 0;
  t.Print("third");
  t.EndDoc();
  t.WaitForPendingFile();
  EXPECT_EQ(Files(), std::vector<fs::path>{"job.pdf"});
  t.Settle();
  EXPECT_EQ(t.LastWrittenFile(), file);
}

// The PDF library's fill routine, which it calls before every operator it writes, is the program's
// own: found by the library's name outside the library, it fills the bytes asked and answers the end
// of them as the library's routine does.
TEST(PdfLibraryFill, TheProgramsFillTakesTheLibrarysPlace) {
  void* found = ::dlsym(RTLD_DEFAULT, "HPDF_MemSet");
  ASSERT_NE(found, nullptr);
  Dl_info where{};
  ASSERT_NE(::dladdr(found, &where), 0);
  void* library = ::dlsym(RTLD_DEFAULT, "HPDF_New");
  Dl_info libraryWhere{};
  ASSERT_NE(::dladdr(library, &libraryWhere), 0);
  EXPECT_NE(where.dli_fbase, libraryWhere.dli_fbase) << "HPDF_MemSet comes from " << where.dli_fname;

  auto* fill = reinterpret_cast<void* (*)(void*, HPDF_BYTE, HPDF_UINT)>(found);
  std::array<HPDF_BYTE, 8> bytes{1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(fill(bytes.data() + 2, 7, 3), bytes.data() + 5);
  EXPECT_EQ(bytes, (std::array<HPDF_BYTE, 8>{1, 1, 7, 7, 7, 1, 1, 1}));
  EXPECT_EQ(fill(bytes.data(), 0, 0), bytes.data());
  EXPECT_EQ(bytes[0], 1);
}

}  // namespace
}  // namespace platform::print
