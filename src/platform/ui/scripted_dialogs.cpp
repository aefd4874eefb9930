/*
 * Replays queued answers to the boxes a program opens and keeps a record of each box. The Answer
 * and Cancel methods append to one queue; a box method appends its record to boxes_, takes the
 * answer at the head of the queue and writes the outcome into that record. Answers must therefore
 * be queued in the order the boxes open, across all kinds. A mismatch ends in Fail, which notes a
 * message and throws, while the box stays recorded.
 */
#include "platform/ui/scripted_dialogs.h"

#include <algorithm>
#include <stdexcept>

#include "platform/basic/errors.h"

namespace platform::ui {

// A value outside the enumeration drops out of the switch and gives "?", so callers can append the
// result to a string without a null check.
const char* BoxKindName(BoxKind kind) {
  switch (kind) {
    case BoxKind::MsgBox: return "MsgBox";
    case BoxKind::InputBox: return "InputBox";
    case BoxKind::Open: return "Open";
    case BoxKind::Save: return "Save";
    case BoxKind::Printer: return "Printer";
    case BoxKind::PrinterSetup: return "PrinterSetup";
    case BoxKind::Color: return "Color";
  }
  return "?";
}

namespace {

// Whether a MsgBox with this button set offers the answer.
bool Offers(int buttons, int result) {
  // Expects the button-set bits alone, as MsgBox masks them; icon bits left in would land in the
  // default case. A set not listed here offers nothing, so every answer to it fails.
  switch (buttons) {
    case vbOKOnly: return result == vbOK;
    case vbOKCancel: return result == vbOK || result == vbCancel;
    case vbAbortRetryIgnore: return result == vbAbort || result == vbRetry || result == vbIgnore;
    case vbYesNoCancel: return result == vbYes || result == vbNo || result == vbCancel;
    case vbYesNo: return result == vbYes || result == vbNo;
    case vbRetryCancel: return result == vbRetry || result == vbCancel;
    default: return false;
  }
}

}  // namespace

// Nothing is checked while queuing: whether the result fits is only known once the box brings its
// buttons.
void ScriptedDialogs::AnswerMsgBox(int result) { answers_.push_back({BoxKind::MsgBox, result, "", 0, false}); }
void ScriptedDialogs::AnswerInputBox(std::string text) {
  answers_.push_back({BoxKind::InputBox, 0, std::move(text), 0, false});
}
// The cancel flag is kept apart from the text, because an empty text is also a valid answer.
void ScriptedDialogs::CancelInputBox() { answers_.push_back({BoxKind::InputBox, 0, "", 0, true}); }
void ScriptedDialogs::AnswerOpen(std::string path) {
  answers_.push_back({BoxKind::Open, 0, std::move(path), 0, false});
}
void ScriptedDialogs::AnswerSave(std::string path) {
  answers_.push_back({BoxKind::Save, 0, std::move(path), 0, false});
}
void ScriptedDialogs::CancelOpen() { answers_.push_back({BoxKind::Open, 0, "", 0, true}); }
void ScriptedDialogs::CancelSave() { answers_.push_back({BoxKind::Save, 0, "", 0, true}); }
void ScriptedDialogs::AnswerPrinter(std::string folder) {
  answers_.push_back({BoxKind::Printer, 0, std::move(folder), 0, false});
}
void ScriptedDialogs::AnswerPrinterFile(std::string folder, std::string fileName) {
  // The file name is the last member of Answer, so the printer flag before it has to be spelled
  // out as false: the text is a folder.
  answers_.push_back({BoxKind::Printer, 0, std::move(folder), 0, false, false, std::move(fileName)});
}
void ScriptedDialogs::AnswerPrinterChoice(std::string printer) {
  // The final true marks the text as a printer name; without it ChoosePrinterTarget would store it
  // as a folder.
  answers_.push_back({BoxKind::Printer, 0, std::move(printer), 0, false, true});
}
void ScriptedDialogs::CancelPrinter() { answers_.push_back({BoxKind::Printer, 0, "", 0, true}); }
// Carries neither text nor the printer flag, which RunCommon takes as a confirmed set-up that
// changes no target.
void ScriptedDialogs::AnswerPrinterSetup() { answers_.push_back({BoxKind::PrinterSetup, 0, "", 0, false}); }
void ScriptedDialogs::AnswerPrinterSetupChoice(std::string printer) {
  answers_.push_back({BoxKind::PrinterSetup, 0, std::move(printer), 0, false, true});
}
void ScriptedDialogs::CancelPrinterSetup() { answers_.push_back({BoxKind::PrinterSetup, 0, "", 0, true}); }
void ScriptedDialogs::AnswerColor(long color) { answers_.push_back({BoxKind::Color, 0, "", color, false}); }
void ScriptedDialogs::CancelColor() { answers_.push_back({BoxKind::Color, 0, "", 0, true}); }

// Builds, for example, unexpected MsgBox "Delete?" titled "App": no answer queued. The message is
// stored before the throw, so it can still be found in Unexpected() if some code catches the
// exception.
void ScriptedDialogs::Fail(const RecordedBox& box, const std::string& why) {
  std::string message = std::string("unexpected ") + BoxKindName(box.kind);
  if (!box.prompt.empty()) message += " \"" + box.prompt + "\"";
  if (!box.title.empty()) message += " titled \"" + box.title + "\"";
  message += ": " + why;
  unexpected_.push_back(message);
  throw UnexpectedDialog{message};
}

ScriptedDialogs::Answer ScriptedDialogs::Take(RecordedBox& box) {
  if (answers_.empty()) Fail(box, "no answer queued");
  // An answer of the wrong kind stays at the head of the queue and still counts in
  // PendingAnswers().
  if (answers_.front().kind != box.kind)
    Fail(box, std::string("the next answer is for a ") + BoxKindName(answers_.front().kind));
  // Copied first, since pop_front destroys the element that front() refers to.
  Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

int ScriptedDialogs::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  RecordedBox box;
  box.kind = BoxKind::MsgBox;
  box.prompt = prompt;
  box.title = title.empty() ? AppTitle() : title;
  // Splits the packed argument. For 0x124 the button set is 4, the icon is 0x20, and the default
  // button is (0x100 >> 8) + 1 = 2.
  box.buttons = buttons & 7;
  box.icon = buttons & 0x70;
  box.defaultButton = ((buttons & 0x300) >> 8) + 1;
  // Recorded before an answer is taken, so a box that fails is still in Boxes(). The vector holds
  // a copy: from here on, results must go to boxes_.back(), not to the local box.
  boxes_.push_back(box);
  Answer a = Take(boxes_.back());
  // Take has already removed the answer, so one refused here is used up, unlike one of the wrong
  // kind.
  if (!Offers(box.buttons, a.result))
    Fail(boxes_.back(), "its buttons do not offer answer " + std::to_string(a.result));
  boxes_.back().result = a.result;
  return a.result;
}

std::string ScriptedDialogs::InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText, bool masked) {
  RecordedBox box;
  box.kind = BoxKind::InputBox;
  box.prompt = prompt;
  box.title = title.empty() ? AppTitle() : title;
  box.defaultText = defaultText;
  box.masked = masked;
  boxes_.push_back(box);
  Answer a = Take(boxes_.back());
  boxes_.back().cancelled = a.cancel;
  // The caller gets an empty string both for a cancel and for an empty answer; only the record
  // tells them apart.
  boxes_.back().text = a.cancel ? std::string() : a.text;
  return boxes_.back().text;
}

void ScriptedDialogs::RunCommon(BoxKind kind, CommonDialogState& state) {
  RecordedBox box;
  box.kind = kind;
  box.title = state.DialogTitle;
  // Copied before the answer changes the state, so the record shows what the caller passed in.
  box.state = state;
  boxes_.push_back(box);
  Answer a = Take(boxes_.back());
  boxes_.back().cancelled = a.cancel;
  if (a.cancel) {
    // With CancelError the throw comes before any write to the caller's state; only the record
    // shows the cancel.
    if (state.CancelError) throw RuntimeError(kErrCancel, "Cancel was selected.");
    state.cancelled = true;
    return;
  }
  // Cleared because a caller may pass again a state whose last dialog was cancelled.
  state.cancelled = false;
  boxes_.back().text = a.text;
  switch (kind) {
    case BoxKind::Open:
    case BoxKind::Save: state.FileName = a.text; break;
    case BoxKind::Printer: ChoosePrinterTarget(a, state); break;
    case BoxKind::PrinterSetup:
      // A plain set-up answer has an empty text; without this test it would empty PrinterFolder
      // and PrinterName.
      if (a.printer) ChoosePrinterTarget(a, state);
      break;
    case BoxKind::Color: state.Color = a.color; break;
    default: break;
  }
}

void ScriptedDialogs::ChoosePrinterTarget(const Answer& a, CommonDialogState& state) {
  if (!a.printer) {
    state.PrinterFolder = a.text;
    // An empty name keeps the FileName the caller proposed.
    if (!a.fileName.empty()) state.FileName = a.fileName;
    // Drops a printer chosen through the same state earlier, as the target is now a folder.
    state.PrinterName.clear();
    return;
  }
  // The name must match an entry of the caller's list exactly; with an empty list any choice
  // fails. Fail describes boxes_.back(), which is the box RunCommon has just added.
  if (std::find(state.Printers.begin(), state.Printers.end(), a.text) == state.Printers.end()) {
    Fail(boxes_.back(), "it does not list printer " + a.text);
  }
  state.PrinterName = a.text;
}

void ScriptedDialogs::ShowOpen(CommonDialogState& state) { RunCommon(BoxKind::Open, state); }
void ScriptedDialogs::ShowSave(CommonDialogState& state) { RunCommon(BoxKind::Save, state); }
void ScriptedDialogs::ShowPrinter(CommonDialogState& state) { RunCommon(BoxKind::Printer, state); }
void ScriptedDialogs::ShowPrinterSetup(CommonDialogState& state) { RunCommon(BoxKind::PrinterSetup, state); }
void ScriptedDialogs::ShowColor(CommonDialogState& state) { RunCommon(BoxKind::Color, state); }

// The reference lasts only until the next box is shown or Reset is called, as either can
// invalidate the vector's elements.
const RecordedBox& ScriptedDialogs::LastBox() const {
  if (boxes_.empty()) throw std::logic_error("no box was shown");
  return boxes_.back();
}

void ScriptedDialogs::Reset() {
  answers_.clear();
  boxes_.clear();
  unexpected_.clear();
  beeps_ = 0;
}

}  // namespace platform::ui
