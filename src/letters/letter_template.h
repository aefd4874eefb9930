#pragma once
// The letter template file: a letter kept on disk as the pattern for every client. Lines ended by
// CR LF in Windows-1252: the left, right, top and bottom margin in inches, one a line, then the
// letter's RTF text followed by one CR LF. No header, version or checksum.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/basic/errors.h"

namespace varno {

// Left, right, top, bottom, in inches.
using LetterMargins = std::array<float, 4>;

// The step of reading a template that failed; each has its own message.
enum class TemplateStep { kNoFreeFile, kOpen, kRead, kClose };

struct TemplateFailure {
  TemplateStep step = TemplateStep::kOpen;
  int number = 0;
  std::string description;
};

// A read that fails leaves no part of a letter: a file whose letter ends before its rich text's
// groups close is a read failure too.
struct TemplateRead {
  // The margins in file order; a margin that was not read stays empty.
  std::array<std::optional<float>, 4> margins;
  // Every line after the fourth, each followed by CR LF; empty when the read failed.
  std::string rtf;
  // A failure to close leaves the text as read; any other failure empties it.
  std::optional<TemplateFailure> failure;
};

// Reads a template file.
TemplateRead ReadLetterTemplate(const std::filesystem::path& path);
// Reads a template's content (the bytes of the file, Windows-1252).
TemplateRead ParseLetterTemplate(std::string_view bytes);

// The content of a template file for these margins and this RTF text.
std::string LetterTemplateBytes(const LetterMargins& margins, std::string_view rtf);
// A margin as the file holds it: the shortest decimal text that reads back as the same value.
std::string MarginText(float inches);
// Writes a template file, replacing any file of that name whole: the file is written beside it and
// renamed over it, so a failure (platform::FileWriteError) leaves the file that was there.
void WriteLetterTemplate(const std::filesystem::path& path, const LetterMargins& margins, std::string_view rtf);
// The message of a template that could not be saved at `path`: "Error Saving Letter", the error's
// number and text, and that the file keeps what it held.
std::string TemplateSaveFailureText(const platform::RuntimeError& error, const std::string& path);

// The message shown for a failure to read the template at `path`, and its title.
std::string TemplateFailureText(const TemplateFailure& failure, const std::string& path);
std::string TemplateFailureTitle(TemplateStep step);

// "Directory": the part of a path before its last separator; "FileName": the part after it; any
// other request: an empty text.
std::string ParsePathWithFileName(const std::string& pathWithFileName, const std::string& theFunction);

}  // namespace varno
