#include "letters/letter_template.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "platform/basic/cp1252.h"
#include "platform/basic/errors.h"
#include "platform/basic/itemfile.h"
#include "platform/basic/runtime.h"

namespace varno {

namespace {

namespace vb = platform::vb;

TemplateFailure FailureOf(TemplateStep step, int number) {
  return TemplateFailure{step, number, platform::ErrorText(number)};
}

// An error of opening: the process out of file handles stands for having no free file number.
TemplateFailure OpenFailure(int err, const std::filesystem::path& path) {
  if (err == EMFILE || err == ENFILE) return FailureOf(TemplateStep::kNoFreeFile, platform::kErrTooManyFiles);
  if (err == ENOENT) {
    std::error_code ec;
    const std::filesystem::path parent = path.parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
      return FailureOf(TemplateStep::kOpen, platform::kErrPathNotFound);
    }
  }
  return FailureOf(TemplateStep::kOpen, platform::ErrorNumberFromErrno(err));
}

int ReadErrorNumber(int err) {
  if (err == EISDIR) return platform::kErrPathFileAccess;
  return err != 0 ? platform::ErrorNumberFromErrno(err) : platform::kErrDeviceIO;
}

// The file's bytes; sets `failure` when opening or reading failed, or (a warning) closing.
std::string ReadBytes(const std::filesystem::path& path, std::optional<TemplateFailure>& failure) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    failure = OpenFailure(errno, path);
    return {};
  }
  std::string bytes;
  char buffer[65536];
  std::size_t n = 0;
  do {
    errno = 0;
    n = std::fread(buffer, 1, sizeof buffer, file);
    bytes.append(buffer, n);
  } while (n == sizeof buffer);
  if (std::ferror(file)) {
    failure = FailureOf(TemplateStep::kRead, ReadErrorNumber(errno));
    std::fclose(file);
    return {};
  }
  errno = 0;
  if (std::fclose(file) != 0) failure = FailureOf(TemplateStep::kClose, ReadErrorNumber(errno));
  return bytes;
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

}  // namespace

TemplateRead ParseLetterTemplate(std::string_view bytes) {
  TemplateRead read;
  platform::LineReader reader{std::string(bytes)};
  try {
    for (std::optional<float>& margin : read.margins) {
      margin = vb::CSng(vb::CDbl(reader.ReadLine()));
    }
    while (!reader.AtEnd()) read.rtf += reader.ReadLine() + "\r\n";
  } catch (const platform::RuntimeError& e) {
    read.rtf.clear();
    read.failure = TemplateFailure{TemplateStep::kRead, e.number, e.description};
  }
  return read;
}

TemplateRead ReadLetterTemplate(const std::filesystem::path& path) {
  std::optional<TemplateFailure> fileFailure;
  const std::string bytes = ReadBytes(path, fileFailure);
  if (fileFailure && fileFailure->step != TemplateStep::kClose) {
    TemplateRead failed;
    failed.failure = fileFailure;
    return failed;
  }
  TemplateRead read = ParseLetterTemplate(bytes);
  // A close that failed after a good read is only a warning; a bad read is what the user hears of.
  if (!read.failure) read.failure = fileFailure;
  return read;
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
  platform::LineWriter out = platform::LineWriter::OpenFile(path);
  for (float margin : margins) out.WriteLine(MarginText(margin));
  out.WriteLine(rtf);
  out.Close();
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
