#pragma once
// What the print preview's end-to-end tests share: the script that opens the hidden preview after
// the access word, the texts each `show frmPrintPrev` lists of the drawn page, the PDF files a
// folder holds, and where pdftotext places a word.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/developer_mode_support.h"
#include "e2e/e2e_support.h"
#include "shell/developer_settings.h"
#include "support/pdf_tools.h"

namespace varno::e2e::preview {

// Page 1's developer prompt answered with the word, then the hidden menu item revealed and chosen.
inline std::string OpenPreviewScript() {
  return OpenDeveloperModeScript() +
         "reveal menu File > Print Preview\n"
         "menu File > Print Preview\n";
}

// The drawn texts each `show frmPrintPrev` listed, one list per show, in order.
inline std::vector<std::vector<std::string>> DrawnTextsPerShow(const ProgramRun& run) {
  std::vector<std::vector<std::string>> shows;
  bool inPreview = false;
  for (const std::string& line : run.Lines()) {
    if (line.rfind("[WINDOW] ", 0) == 0) {
      inPreview = line.rfind("[WINDOW] frmPrintPrev ", 0) == 0;
      if (inPreview) shows.emplace_back();
      continue;
    }
    const std::string prefix = "    text \"";
    if (!inPreview || line.rfind(prefix, 0) != 0) continue;
    const size_t end = line.find('"', prefix.size());
    shows.back().push_back(line.substr(prefix.size(), end - prefix.size()));
  }
  return shows;
}

inline bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  for (const std::string& t : texts) {
    if (t == text) return true;
  }
  return false;
}

inline std::vector<std::filesystem::path> PdfFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

// The box pdftotext gives the first word `word` of the PDF's first page; all zero when none.
struct WordBox {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool Found() const { return xMax > xMin || yMax > yMin; }
  bool Upright() const { return (yMax - yMin) > 2 * (xMax - xMin); }
};
inline WordBox BoxOfWord(const std::filesystem::path& pdf, const std::string& word) {
  const std::string html = testing::RunTool("pdftotext -bbox -f 1 -l 1 '" + pdf.string() + "' - 2>/dev/null");
  std::istringstream in(html);
  for (std::string line; std::getline(in, line);) {
    const size_t close = line.find('>');
    if (line.find("<word ") == std::string::npos || close == std::string::npos) continue;
    if (line.substr(close + 1, line.find("</word>") - close - 1) != word) continue;
    WordBox box;
    auto number = [&](const char* key) {
      const size_t at = line.find(std::string(key) + "=\"");
      return at == std::string::npos ? 0.0 : std::stod(line.substr(at + std::string(key).size() + 2));
    };
    box.xMin = number("xMin");
    box.yMin = number("yMin");
    box.xMax = number("xMax");
    box.yMax = number("yMax");
    return box;
  }
  return {};
}

}  // namespace varno::e2e::preview
