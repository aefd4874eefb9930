// The interactive dialog service of the text front end.
#include "platform/console/console_dialogs.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <utility>
#include <vector>

#include "platform/basic/errors.h"
#include "platform/console/command_line.h"

namespace platform::console {

namespace fs = std::filesystem;
using namespace platform::ui;

namespace {

// Open and save dialog flags the console honours.
constexpr long kOfnOverwritePrompt = 0x2;
constexpr long kOfnPathMustExist = 0x800;
constexpr long kOfnFileMustExist = 0x1000;
// Tested only when saving over a file that exists; a new name passes without this check.
constexpr long kOfnNoReadOnlyReturn = 0x8000;

// The name is printed and also compared with the answer, ignoring case; result is what MsgBox
// returns for it.
struct Button {
  const char* name;
  int result;
};

// The order of the buttons matters: MsgBox counts the default button from 0 in this order.
struct ButtonSet {
  const char* name;
  std::vector<Button> buttons;
};

// A printer dialog's answer as a path, as a desktop dialog takes what is typed: a relative one in
// the dialog's folder, "." and ".." resolved ("sub/.." is the folder itself).
fs::path InDialogFolder(const std::string& word, const std::string& folder) {
  fs::path path(word);
  std::error_code ec;
  if (path.is_relative() && !folder.empty()) path = fs::path(folder) / path;
  // Reached when the folder is empty or itself relative; the current directory then completes the
  // path.
  if (path.is_relative()) path = fs::absolute(path, ec);
  path = path.lexically_normal();
  // "sub/.." in /out normalises to "/out/", which has no last part, so the trailing slash is cut
  // to give "/out". The root "/" has no relative part and stays as it is.
  if (path.has_relative_path() && !path.has_filename()) path = path.parent_path();
  return path;
}

// Whether an answer names a PDF file: its last part ends in ".pdf" in any case (".pdf" and "..pdf"
// are names too).
bool NamesPdf(const std::string& word) {
  // The last four characters are compared because extension() is empty for a file named just
  // ".pdf".
  const std::string name = fs::path(word).filename().string();
  return name.size() >= 4 && EqualsNoCase(name.substr(name.size() - 4), ".pdf");
}

ButtonSet ButtonsOf(int flags) {
  // The low three bits choose the button set, so icon and default-button bits may be added freely.
  // Values without a case get the single OK button.
  switch (flags & 7) {
    case vbOKCancel: return {"OKCancel", {{"OK", vbOK}, {"Cancel", vbCancel}}};
    case vbAbortRetryIgnore:
      return {"AbortRetryIgnore", {{"Abort", vbAbort}, {"Retry", vbRetry}, {"Ignore", vbIgnore}}};
    case vbYesNoCancel: return {"YesNoCancel", {{"Yes", vbYes}, {"No", vbNo}, {"Cancel", vbCancel}}};
    case vbYesNo: return {"YesNo", {{"Yes", vbYes}, {"No", vbNo}}};
    case vbRetryCancel: return {"RetryCancel", {{"Retry", vbRetry}, {"Cancel", vbCancel}}};
    default: return {"OK", {{"OK", vbOK}}};
  }
}

// Turns the terminal's echo off while a masked answer is typed (only when the input is the
// terminal itself; piped input is never echoed by the front end).
class EchoOff {
 public:
  // Each early return leaves active_ false, so the destructor touches the terminal only if the
  // echo was really turned off.
  EchoOff(bool want, std::istream& in) {
    if (!want || &in != &std::cin || !::isatty(STDIN_FILENO)) return;
    if (::tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    active_ = ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet) == 0;
  }
  ~EchoOff() {
    if (active_) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;
  bool active() const { return active_; }

 private:
  termios saved_{};
  bool active_ = false;
};

// Expects a lower-case word; ReadAnswer lowers it first.
bool IsLookCommand(const std::string& word) {
  return word == "show" || word == "get" || word == "prop" || word == "caption";
}

// Reads "&H" hex digits with an optional closing "&", or else a plain number that is not negative.
// "&HFF&" gives 255, while "&H&" has no digits left and is refused. The upper limit is left to the
// caller.
std::optional<long> ParseColor(const std::string& text) {
  if (text.size() > 2 && (text[0] == '&') && (text[1] == 'h' || text[1] == 'H')) {
    std::string digits = text.substr(2);
    if (!digits.empty() && digits.back() == '&') digits.pop_back();
    // The limit of eight digits bounds the value before the loop multiplies it up.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    long value = 0;
    for (char c : digits) {
      int d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else return std::nullopt;
      value = value * 16 + d;
    }
    return value;
  }
  auto value = ParseInteger(text);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

}  // namespace

// Streams cannot be copied, so both are held by reference and must outlive this object.
ConsoleDialogs::ConsoleDialogs(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

// Reads lines until one starts with "answer" or the input ends. Blank lines are skipped, look
// commands are served while the box stays open, and other commands get an error. On End, text is
// left unchanged.
ConsoleDialogs::Read ConsoleDialogs::ReadAnswer(std::string& text, bool masked) {
  while (true) {
    std::string line;
    bool got;
    {
      // The inner block limits the silence to this one read; the echo is back before the line is
      // acted on. The user's Enter is not echoed either, so a newline is written in its place.
      EchoOff echo(masked, in_);
      got = ReadLine(in_, line);
      if (echo.active()) out_ << '\n';
    }
    if (!got) {
      // Stays set so that later boxes take their end-of-input result at once instead of reading
      // again.
      inputEnded_ = true;
      return Read::End;
    }
    SplitWord split = SplitFirstWord(line);
    const std::string word = ToLower(split.word);
    if (word.empty()) continue;
    if (word == "answer") {
      text = split.rest;
      return Read::Answer;
    }
    // The look command gets the whole line as typed, since only the copy in word was lowered.
    if (IsLookCommand(word) && look_) {
      look_(line);
    } else if (IsLookCommand(word)) {
      out_ << "error: there is no window to look at yet" << std::endl;
    } else {
      out_ << "error: a box is waiting: answer it first (answer WORD); show, get, prop and caption may look"
           << std::endl;
    }
  }
}

void ConsoleDialogs::PrintPromptLines(const std::string& prompt) {
  for (const std::string& line : SplitPromptLines(prompt)) out_ << line << '\n';
  out_ << std::flush;
}

int ConsoleDialogs::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  const ButtonSet set = ButtonsOf(buttons);
  // Bits 8 and 9 hold the default button's index. vbYesNo + vbExclamation + vbDefaultButton2 is 4
  // + 48 + 256 = 308: 308 & 7 is 4 (YesNo) and 308 >> 8 is 1, so No is the default. An index past
  // the last button falls back to the first.
  std::size_t defaultIndex = static_cast<std::size_t>((buttons >> 8) & 3);
  if (defaultIndex >= set.buttons.size()) defaultIndex = 0;
  out_ << "[MSGBOX] title=" << (title.empty() ? AppTitle() : title) << " buttons=" << set.name
       << " default=" << set.buttons[defaultIndex].name << '\n';
  PrintPromptLines(prompt);

  std::string text;
  while (true) {
    // With no more input the box must still return: Cancel if the set has it, otherwise the
    // default button.
    if (inputEnded_ || ReadAnswer(text, false) == Read::End) {
      for (const Button& b : set.buttons) {
        if (b.result == vbCancel) return vbCancel;
      }
      return set.buttons[defaultIndex].result;
    }
    const std::string word = Trim(text);
    for (const Button& b : set.buttons) {
      if (EqualsNoCase(word, b.name)) return b.result;
    }
    out_ << "error: answer one of";
    for (std::size_t i = 0; i < set.buttons.size(); ++i) out_ << (i ? ", " : " ") << set.buttons[i].name;
    out_ << std::endl;
  }
}

// Cancel and the end of input both return an empty string, which a caller cannot tell from an
// empty answer.
std::string ConsoleDialogs::InputBox(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText, bool masked) {
  out_ << "[INPUTBOX] title=" << (title.empty() ? AppTitle() : title) << " default=" << defaultText << '\n';
  PrintPromptLines(prompt);
  std::string text;
  if (inputEnded_ || ReadAnswer(text, masked) == Read::End) return "";
  const std::string word = Trim(text);
  if (EqualsNoCase(word, "cancel")) return "";
  if (EqualsNoCase(word, "ok")) return defaultText;
  // Trimming serves only the comparison with the two keywords; the text goes back as it was read.
  // An empty answer does not select the default, only "ok" does.
  return text;
}

// With CancelError set the cancel leaves as an exception and the cancelled flag is not written;
// otherwise the caller must look at the flag.
void ConsoleDialogs::Cancel(CommonDialogState& state) {
  if (state.CancelError) throw platform::RuntimeError(platform::kErrCancel);
  state.cancelled = true;
}

// Asks until a name passes every check. FileName is written only at the end, so a refused answer
// leaves the proposal in place for a later "ok".
void ConsoleDialogs::FileDialog(CommonDialogState& state, bool save) {
  auto announce = [&] {
    out_ << (save ? "[SAVE]" : "[OPEN]") << " filter=" << state.Filter << " initdir=" << state.InitDir
         << " filename=" << state.FileName;
    if (!state.DialogTitle.empty()) out_ << " title=" << state.DialogTitle;
    out_ << std::endl;
  };
  announce();

  std::string text;
  while (true) {
    if (inputEnded_ || ReadAnswer(text, false) == Read::End) return Cancel(state);
    const std::string word = Trim(text);
    if (EqualsNoCase(word, "cancel")) return Cancel(state);
    // "ok" takes the proposed name, which then goes through the same checks as a typed one.
    const std::string typed = EqualsNoCase(word, "ok") ? state.FileName : word;
    if (typed.empty()) {
      out_ << "error: enter a file name (answer PATH) or answer cancel" << std::endl;
      continue;
    }
    fs::path path(typed);
    std::error_code ec;
    // The dialog gives a full path: a relative name is taken in the dialog's folder.
    if (path.is_relative() && !state.InitDir.empty()) path = fs::path(state.InitDir) / path;
    if (path.is_relative()) path = fs::absolute(path, ec);
    // Done before the checks so that they see the final name: "report" with extension "txt"
    // becomes "report.txt", while "report.old" is kept.
    if (!path.has_extension() && !state.DefaultExt.empty()) path += "." + state.DefaultExt;
    const bool exists = fs::exists(path, ec);
    // When exists is false, is_directory is not called, so ec still holds the error from
    // fs::exists for the message below.
    if (exists && fs::is_directory(path, ec)) {
      out_ << "error: " << path.string() << " is a folder" << std::endl;
      continue;
    }
    if ((state.Flags & kOfnFileMustExist) && !exists) {
      // A name that is there but cannot be followed (a link in a circle) is said as the readers say
      // it, not as a missing file.
      const std::string why = ec ? ErrorText(ErrorNumberFromErrno(ec.value())) : "file not found";
      out_ << "error: " << why << ": " << path.string() << std::endl;
      continue;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::current_path(ec);
    if ((state.Flags & kOfnPathMustExist) && !fs::is_directory(folder, ec)) {
      out_ << "error: folder not found: " << folder.string() << std::endl;
      continue;
    }
    if (save && exists && (state.Flags & kOfnNoReadOnlyReturn) && ::access(path.c_str(), W_OK) != 0) {
      out_ << "error: " << path.string() << " is read-only" << std::endl;
      continue;
    }
    // Asked last, so the user is only asked to replace a file that passed the other checks. If the
    // input ends here, MsgBox returns its default No, the dialog is announced again and the next
    // pass cancels.
    if (save && exists && (state.Flags & kOfnOverwritePrompt)) {
      const int reply = MsgBox(path.string() + " already exists.\r\nDo you want to replace it?",
                               vbYesNo + vbExclamation + vbDefaultButton2,
                               state.DialogTitle.empty() ? "Save As" : state.DialogTitle);
      if (reply != vbYes) {
        announce();  // the dialog is on the screen again
        continue;
      }
    }
    state.FileName = path.string();
    state.cancelled = false;
    return;
  }
}

void ConsoleDialogs::ShowOpen(CommonDialogState& state) { FileDialog(state, false); }
void ConsoleDialogs::ShowSave(CommonDialogState& state) { FileDialog(state, true); }

void ConsoleDialogs::PrinterDialog(CommonDialogState& state, bool setup) {
  // Both dialogs choose the printer; only the printer dialog of a caller that reads a count asks for copies.
  out_ << (setup ? "[PRINTSETUP]" : "[PRINTER]") << " folder=" << state.PrinterFolder;
  // A caller that proposes the PDF file's name shows it; a path of a .pdf file answers both.
  const bool namesFile = !setup && !state.FileName.empty();
  if (namesFile) out_ << " file=" << state.FileName;
  if (!setup && state.Copies > 0) out_ << " copies=" << state.Copies;
  if (!state.PrinterName.empty()) out_ << " printer=" << state.PrinterName;
  out_ << '\n';
  for (const std::string& printer : state.Printers) out_ << "printer " << printer << '\n';
  out_ << std::flush;
  std::string text;
  while (true) {
    if (inputEnded_ || ReadAnswer(text, false) == Read::End) return Cancel(state);
    const std::string word = Trim(text);
    if (EqualsNoCase(word, "cancel")) return Cancel(state);
    // Printer names and "pdf" are tried before paths, so a folder called pdf has to be given as
    // "./pdf".
    if (ChoosePrinter(state, word)) break;
    std::error_code ec;
    const fs::path answer = InDialogFolder(word, state.PrinterFolder);
    // Only the parent folder must exist, not the file. With folder /out, "jobs/a.pdf" sets
    // PrinterFolder to /out/jobs and FileName to a.pdf.
    if (namesFile && NamesPdf(word) && fs::is_directory(answer.parent_path(), ec)) {
      state.PrinterFolder = answer.parent_path().string();
      state.FileName = answer.filename().string();
      state.PrinterName.clear();
      break;
    }
    // "ok" skips this block and keeps the proposed folder, file and printer.
    if (!EqualsNoCase(word, "ok")) {
      // An empty word needs its own test, because it would resolve to the dialog's folder and be
      // accepted.
      if (word.empty() || !fs::is_directory(answer, ec)) {
        out_ << "error: answer OK, cancel" << (state.Printers.empty() ? "" : ", a printer's name, pdf")
             << " or an existing folder for the printed files" << (namesFile ? " (or a .pdf file's path in one)" : "")
             << std::endl;
        continue;
      }
      state.PrinterFolder = answer.string();
      state.PrinterName.clear();
    }
    break;
  }
  state.cancelled = false;
}

// Returns false, with the state unchanged, when the word is neither "pdf" nor a listed printer. A
// match stores the list's spelling, not the user's.
bool ConsoleDialogs::ChoosePrinter(CommonDialogState& state, const std::string& word) {
  if (EqualsNoCase(word, "pdf")) {
    state.PrinterName.clear();
    return true;
  }
  for (const std::string& printer : state.Printers) {
    if (EqualsNoCase(word, printer)) {
      state.PrinterName = printer;
      return true;
    }
  }
  return false;
}

void ConsoleDialogs::ShowPrinter(CommonDialogState& state) { PrinterDialog(state, false); }
void ConsoleDialogs::ShowPrinterSetup(CommonDialogState& state) { PrinterDialog(state, true); }

void ConsoleDialogs::ShowColor(CommonDialogState& state) {
  char shown[16];
  // The mask keeps six hex digits at most, so the text always fits the buffer: 255 is shown as
  // &H0000FF.
  std::snprintf(shown, sizeof shown, "&H%06lX", state.Color & 0xFFFFFFL);
  out_ << "[COLOR] color=" << shown << std::endl;
  std::string text;
  while (true) {
    if (inputEnded_ || ReadAnswer(text, false) == Read::End) return Cancel(state);
    const std::string word = Trim(text);
    if (EqualsNoCase(word, "cancel")) return Cancel(state);
    if (!EqualsNoCase(word, "ok")) {
      auto color = ParseColor(word);
      // ParseColor lets through up to eight hex digits; the dialog accepts only 24-bit colours.
      if (!color || *color > 0xFFFFFF) {
        out_ << "error: answer OK, cancel or a colour (&HBBGGRR or a number)" << std::endl;
        continue;
      }
      state.Color = *color;
    }
    state.cancelled = false;
    return;
  }
}

}  // namespace platform::console
