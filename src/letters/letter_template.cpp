#include "letters/letter_template.h"

#include <charconv>

#include "platform/basic/cp1252.h"
#include "platform/basic/errors.h"
#include "platform/basic/guarded_read.h"
#include "platform/basic/itemfile.h"
#include "platform/basic/runtime.h"
#include "platform/basic/safe_write.h"
#include "platform/ui/richtext_rtf.h"

namespace varno {

namespace {

namespace vb = platform::vb;

// A letter template is a page or two of rich text; nothing near this size is a letter.
constexpr platform::FileKind kLetterTemplate{"letter template", std::uintmax_t{16} * 1024 * 1024};

// The file's bytes through the guarded read; sets `failure` when the file was not read. A process
// out of file handles stands for having no free file number.
std::string ReadBytes(const std::filesystem::path& path, std::optional<TemplateFailure>& failure) {
  try {
    return platform::ReadGuardedFile(path, kLetterTemplate);
  } catch (const platform::FileReadError& e) {
    TemplateStep step = e.problem == platform::FileProblem::kRead ? TemplateStep::kRead : TemplateStep::kOpen;
    if (e.number == platform::kErrTooManyFiles && e.problem == platform::FileProblem::kOpen) {
      step = TemplateStep::kNoFreeFile;
    }
    failure = TemplateFailure{step, e.number, e.description};
    return {};
  }
}

struct FailureRow {
  TemplateStep step;
  const char* verb;
  const char* where;
  const char* consequence;
  const char* title;
};

constexpr FailureRow kFailureRows[] = {
    {TemplateStep::kNoFreeFile, " occurred preparing to open file ",
     "This error occurred while preparing to open the file containing the form letter. Possibly not enough files "
     "specified in the CONFIG.SYS \"Files=\" entry.",
     "As a result of this error, no form letter was loaded.", "No Free File Numbers Available in the System"},
    {TemplateStep::kOpen, " occurred opening file ",
     "This error occurred while opening the file containing the form letter.",
     "As a result of this error, no form letter could be loaded.", "Open Failure"},
    {TemplateStep::kRead, " occurred reading file ", "This error occurred while reading the form letter from disk.",
     "As a result of this error, the form letter could not be loaded.", "Read Failure"},
    {TemplateStep::kClose, " occurred closing file ",
     "This error occurred while closing the file containing the form letter.",
     "The form letter WAS successfully loaded, though, so this is definitely a strange error.",
     "Close Failure (Warning)"},
};

const FailureRow& RowOf(TemplateStep step) {
  for (const FailureRow& row : kFailureRows) {
    if (row.step == step) return row;
  }
  return kFailureRows[1];
}

// Rich text, or rich text cut off inside its "{\rtf" start.
bool IsRichText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  if (first == std::string_view::npos) return false;
  const std::string_view start = text.substr(first, last - first + 1);
  return platform::ui::LooksLikeRtf(text) || std::string_view("{\\rtf").starts_with(start);
}

// A letter whose rich text ends before its groups close was cut off (a disk that filled up, a copy
// broken off) or damaged: half a letter is not taken for the letter. Without a letter, the file
// ends with the line end of its last margin, or it was cut inside that margin.
void CheckLetterIsWhole(std::string_view bytes, const std::string& rtf) {
  const bool cutMargin = rtf.empty() && !bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r';
  if (cutMargin || (IsRichText(rtf) && !platform::ui::RtfGroupsClose(rtf))) {
    throw platform::RuntimeError(platform::kErrInputPastEnd,
                                 "The letter ends before its rich text does: the template is damaged or cut off.");
  }
}

}  // namespace

TemplateRead ParseLetterTemplate(std::string_view bytes) {
  TemplateRead read;
  platform::LineReader reader{std::string(bytes)};
  try {
    for (std::optional<float>& margin : read.margins) {
      margin = vb::CSng(vb::CDbl(reader.ReadLine()));
    }
    while (!reader.AtEnd()) read.rtf += reader.ReadLine() + "\r\n";
    CheckLetterIsWhole(bytes, read.rtf);
  } catch (const platform::RuntimeError& e) {
    read.rtf.clear();
    read.failure = TemplateFailure{TemplateStep::kRead, e.number, e.description};
  }
  return read;
}

TemplateRead ReadLetterTemplate(const std::filesystem::path& path) {
  std::optional<TemplateFailure> fileFailure;
  const std::string bytes = ReadBytes(path, fileFailure);
  if (!fileFailure) return ParseLetterTemplate(bytes);
  TemplateRead failed;
  failed.failure = fileFailure;
  return failed;
}

std::string MarginText(float inches) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, inches);
  return std::string(text, result.ptr);
}

std::string LetterTemplateBytes(const LetterMargins& margins, std::string_view rtf) {
  std::string text;
  for (float margin : margins) text += MarginText(margin) + "\r\n";
  text += std::string(rtf) + "\r\n";
  return platform::Utf8ToCp1252(text);
}

void WriteLetterTemplate(const std::filesystem::path& path, const LetterMargins& margins, std::string_view rtf) {
  platform::ReplaceFileWhole(path, LetterTemplateBytes(margins, rtf));
}

std::string TemplateSaveFailureText(const platform::RuntimeError& error, const std::string& path) {
  return "Error Saving Letter\nError = " + std::to_string(error.number) + "\n" + vb::Trim(error.description) + ": " +
         path + "\n\nBecause of this error, the letter was not saved; the file keeps what it held.";
}

std::string TemplateFailureText(const TemplateFailure& failure, const std::string& path) {
  const FailureRow& row = RowOf(failure.step);
  return "Error " + std::to_string(failure.number) + row.verb + path + "\n" + vb::Trim(failure.description) + "\n\n" +
         row.where + "\n\n" + row.consequence;
}

std::string TemplateFailureTitle(TemplateStep step) { return RowOf(step).title; }

std::string ParsePathWithFileName(const std::string& pathWithFileName, const std::string& theFunction) {
  const std::size_t cut = pathWithFileName.find_last_of('/');
  if (theFunction == "Directory") return cut == std::string::npos ? std::string() : pathWithFileName.substr(0, cut);
  if (theFunction == "FileName") {
    return cut == std::string::npos ? pathWithFileName : pathWithFileName.substr(cut + 1);
  }
  return {};
}

}  // namespace varno
