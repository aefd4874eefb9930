#pragma once
// What the letter tests share: a file's bytes as written, a letter's plain text, and a letter
// around one body text.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/ui/richtext_model.h"
#include "platform/ui/richtext_rtf.h"

namespace varno::testing {

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string PlainText(const std::string& rtf) {
  platform::ui::RichTextDocument doc;
  platform::ui::SetDocumentRtf(doc, rtf);
  return doc.Text();
}

// A letter holding one text in its body, in a font of its own.
inline std::string Letter(const std::string& body) {
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 " + body + "\\par}";
}

}  // namespace varno::testing
