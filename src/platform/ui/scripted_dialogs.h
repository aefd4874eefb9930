#pragma once
// The dialog service of tests: every box is recorded (prompt, title as shown, buttons, icon,
// default button) and answered from a queue of expected answers. A box that finds no answer of
// its kind at the head of the queue, or an answer its buttons do not offer, is recorded in
// Unexpected() and throws UnexpectedDialog. UnexpectedDialog is not a std::exception, so code that
// runs a step with errors ignored cannot swallow it; a test fixture should also check that
// Unexpected() is empty.
#include <deque>
#include <string>
#include <vector>

#include "platform/ui/dialogs.h"

namespace platform::ui {

struct UnexpectedDialog {
  std::string message;
  const char* what() const noexcept { return message.c_str(); }
};

enum class BoxKind { MsgBox, InputBox, Open, Save, Printer, PrinterSetup, Color };

// "MsgBox", "InputBox", "Open", ...
const char* BoxKindName(BoxKind kind);

struct RecordedBox {
  BoxKind kind = BoxKind::MsgBox;
  std::string prompt;       // MsgBox and InputBox
  std::string title;        // as shown: the application title when the caller gave none
  int buttons = vbOKOnly;   // vbOKOnly .. vbRetryCancel
  int icon = 0;             // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
  int defaultButton = 1;    // 1, 2 or 3
  std::string defaultText;  // InputBox
  bool masked = false;      // InputBox
  CommonDialogState state;  // common dialogs: the state as the caller passed it
  int result = 0;           // MsgBox: the answer given
  std::string text;         // InputBox: the text returned; common dialogs: the path chosen
  bool cancelled = false;
};

class ScriptedDialogs : public Dialogs {
 public:
  // Queue answers, in the order the boxes will appear.
  void AnswerMsgBox(int result);
  void AnswerInputBox(std::string text);
  void CancelInputBox();
  void AnswerOpen(std::string path);
  void AnswerSave(std::string path);
  void CancelOpen();
  void CancelSave();
  // The printer dialog: the folder print jobs are written to (the PDF file target chosen).
  void AnswerPrinter(std::string folder);
  // The printer dialog: the folder and the PDF file's name the user types over the proposed one.
  void AnswerPrinterFile(std::string folder, std::string fileName);
  // The printer dialog: one of the printers it lists (a printer it does not list is unexpected).
  void AnswerPrinterChoice(std::string printer);
  void CancelPrinter();
  void AnswerPrinterSetup();
  // The printer set-up dialog: one of the printers it lists (a printer it does not list is unexpected).
  void AnswerPrinterSetupChoice(std::string printer);
  void CancelPrinterSetup();
  void AnswerColor(long color);
  void CancelColor();

  int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "") override;
  std::string InputBox(const std::string& prompt, const std::string& title = "", const std::string& defaultText = "",
                       bool masked = false) override;
  void ShowOpen(CommonDialogState& state) override;
  void ShowSave(CommonDialogState& state) override;
  void ShowPrinter(CommonDialogState& state) override;
  void ShowPrinterSetup(CommonDialogState& state) override;
  void ShowColor(CommonDialogState& state) override;
  void Beep() override { ++beeps_; }

  const std::vector<RecordedBox>& Boxes() const { return boxes_; }
  // The last box shown; std::logic_error when none.
  const RecordedBox& LastBox() const;
  int BoxCount() const { return static_cast<int>(boxes_.size()); }
  // Descriptions of boxes that came without a fitting answer.
  const std::vector<std::string>& Unexpected() const { return unexpected_; }
  // Answers queued but not used yet.
  int PendingAnswers() const { return static_cast<int>(answers_.size()); }
  int Beeps() const { return beeps_; }
  // Forgets the boxes, the beeps, the failures and the queued answers.
  void Reset();

 private:
  struct Answer {
    BoxKind kind;
    int result = 0;
    std::string text;
    long color = 0;
    bool cancel = false;
    bool printer = false;    // a printer dialog's answer names a printer, not a folder
    std::string fileName{};  // a printer dialog's answer: the PDF file's name; empty keeps the proposed one
  };
  Answer Take(RecordedBox& box);
  [[noreturn]] void Fail(const RecordedBox& box, const std::string& why);
  void RunCommon(BoxKind kind, CommonDialogState& state);
  void ChoosePrinterTarget(const Answer& a, CommonDialogState& state);

  std::deque<Answer> answers_;
  std::vector<RecordedBox> boxes_;
  std::vector<std::string> unexpected_;
  int beeps_ = 0;
};

}  // namespace platform::ui
