#pragma once
// Message boxes, input boxes and the common dialogs as one service.
// The program asks through this interface; tests answer from a script, the text front end asks the person.
#include <string>
#include <vector>

namespace platform::ui {

// MsgBox button, icon and default-button flags (combined by addition, as the callers write them).
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;  // stop icon
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;  // warning icon
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

// MsgBox results.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// The state of a common dialog control (open, save, printer, printer set-up, colour).
// The caller fills the inputs, the service fills FileName / Color / printer choice on OK.
// With CancelError set, a Cancel raises RuntimeError(kErrCancel); otherwise it returns with
// `cancelled` true and the inputs untouched.
struct CommonDialogState {
  std::string DialogTitle;
  std::string Filter;  // "Company Files (C25)|*.C25|All Files (*.*)|*.*"
  int FilterIndex = 1;
  long Flags = 0;
  std::string InitDir;
  std::string FileName;    // proposed in, chosen path out
  std::string DefaultExt;  // "C25"
  bool CancelError = false;
  int Copies = 1;
  int Min = 0, Max = 0, FromPage = 0, ToPage = 0;
  long Color = 0;
  std::string PrinterFolder;  // the printer dialog: the folder PDF jobs are written to
  // The printer dialog also offers the machine's printers, listed above the PDF file target.
  // PrinterName is the printer chosen (proposed in, chosen out); empty: PDF files in PrinterFolder.
  std::vector<std::string> Printers;
  std::string PrinterName;
  bool cancelled = false;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // title empty: the application title is shown. Returns vbOK, vbCancel, vbYes, vbNo, ...
  virtual int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "") = 0;
  // Returns the text entered; "" on Cancel. `masked`: what is typed is not echoed (access words).
  virtual std::string InputBox(const std::string& prompt, const std::string& title = "",
                               const std::string& defaultText = "", bool masked = false) = 0;
  virtual void ShowOpen(CommonDialogState& state) = 0;
  virtual void ShowSave(CommonDialogState& state) = 0;
  virtual void ShowPrinter(CommonDialogState& state) = 0;
  virtual void ShowPrinterSetup(CommonDialogState& state) = 0;
  virtual void ShowColor(CommonDialogState& state) = 0;
  // The application title that a box without a title of its own shows.
  void SetAppTitle(std::string title) { appTitle_ = std::move(title); }
  const std::string& AppTitle() const { return appTitle_; }
  // Beep (recorded by tests; the front end prints nothing).
  virtual void Beep() {}

 private:
  std::string appTitle_;
};

}  // namespace platform::ui
