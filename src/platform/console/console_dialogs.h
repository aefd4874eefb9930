#pragma once
// The interactive dialog service of the text front end.
//
// Product code asks its message boxes, input boxes and common dialogs synchronously, so while a
// box is up this service reads the next command lines from the front end's own input:
//   answer WORD     answers the box (a button name such as Yes, No, Cancel, OK; the text of an
//                   input box; the path of a file dialog; `answer cancel` cancels a dialog)
//   show, get, prop, caption
//                   look at the windows (handed to the look handler the front end installs)
// Any other command prints an error line and the box stays; so does an answer that does not fit
// the box. At the end of the input the box gets Cancel where it has one, else its default, and
// InputEnded() tells the front end to end the program.
//
// What a box prints:
//   [MSGBOX] title=<title> buttons=<OK|OKCancel|YesNo|YesNoCancel|...> default=<button>
//   [INPUTBOX] title=<title> default=<default text>
//   [OPEN] filter=<filter> initdir=<folder> filename=<proposed name>
//   [SAVE] filter=<filter> initdir=<folder> filename=<proposed name>
//   [PRINTER] folder=<print folder> [file=<proposed PDF name>] copies=<n> [printer=<the printer proposed>]
//   (then, when the machine has printers, one line "printer NAME" for each; `answer NAME` chooses
//   one, `answer pdf` or a folder chooses PDF files, and where a name is proposed, a path whose
//   name ends in ".pdf" chooses the folder and the name; a relative folder or path is taken in
//   the dialog's folder, and the folder is kept resolved)
//   [PRINTSETUP] folder=<print folder>
//   [COLOR] color=<&HBBGGRR>
// followed, for message and input boxes, by the prompt's lines.
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/ui/dialogs.h"

namespace platform::console {

class ConsoleDialogs : public platform::ui::Dialogs {
 public:
  ConsoleDialogs(std::istream& in, std::ostream& out);

  // Receives a `show`, `get`, `prop` or `caption` line typed while a box waits for its answer.
  using LookHandler = std::function<void(const std::string& line)>;
  void SetLookHandler(LookHandler handler) { look_ = std::move(handler); }

  // True once the input ended while a box was up (or a box was asked after the end).
  bool InputEnded() const { return inputEnded_; }

  int MsgBox(const std::string& prompt, int buttons = platform::ui::vbOKOnly, const std::string& title = "") override;
  std::string InputBox(const std::string& prompt, const std::string& title = "", const std::string& defaultText = "",
                       bool masked = false) override;
  void ShowOpen(platform::ui::CommonDialogState& state) override;
  void ShowSave(platform::ui::CommonDialogState& state) override;
  void ShowPrinter(platform::ui::CommonDialogState& state) override;
  void ShowPrinterSetup(platform::ui::CommonDialogState& state) override;
  void ShowColor(platform::ui::CommonDialogState& state) override;

 private:
  enum class Read { Answer, End };
  // Reads lines until an `answer` line; looks and wrong commands are handled here.
  // On Answer, `text` is what follows the word "answer" (one separating blank removed).
  Read ReadAnswer(std::string& text, bool masked);
  void PrintPromptLines(const std::string& prompt);
  void FileDialog(platform::ui::CommonDialogState& state, bool save);
  void PrinterDialog(platform::ui::CommonDialogState& state, bool setup);
  // The printer dialog's answer as a target: one of its printers, or "pdf" for PDF files. False
  // when the answer is neither.
  static bool ChoosePrinter(platform::ui::CommonDialogState& state, const std::string& word);
  // A dialog's Cancel: error 32755 with CancelError, else `cancelled`.
  static void Cancel(platform::ui::CommonDialogState& state);

  std::istream& in_;
  std::ostream& out_;
  LookHandler look_;
  bool inputEnded_ = false;
};

}  // namespace platform::console
