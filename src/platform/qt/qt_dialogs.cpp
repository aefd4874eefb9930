// The Dialogs service drawn with Qt.
#include "platform/qt/qt_dialogs.h"

#include <unistd.h>

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/basic/errors.h"
#include "platform/qt/qt_common.h"
#include "platform/qt/screen.h"

namespace platform::qt {

namespace fs = std::filesystem;
using namespace platform::ui;

namespace {

// Open and save dialog flags the desktop dialogs honour.
constexpr long kOfnOverwritePrompt = 0x2;
// Checked by FileDialog itself after each choice, for opening and saving alike.
constexpr long kOfnPathMustExist = 0x800;
// Honoured for opening only: FileDialog ignores it when saving, as a new file's name must be
// allowed.
constexpr long kOfnFileMustExist = 0x1000;

// Pairs a desktop button with the answer the model expects for it. MsgBox uses the pair both ways:
// to build the box and to turn the click back into a result.
struct BoxButton {
  QMessageBox::StandardButton button;
  int result;
};

// The low three bits choose the set; a value without a case gets OK alone, so the set is never
// empty. The order matters, because MsgBox's default button index counts along it.
std::vector<BoxButton> ButtonsOf(int flags) {
  switch (flags & 7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
      return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
  }
}

// The three bits are compared as one number, not tested one by one: vbExclamation (48) holds the
// bits of both vbCritical (16) and vbQuestion (32).
QMessageBox::Icon IconOf(int flags) {
  switch (flags & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// "\r\n" of the model's prompts as the desktop's line breaks.
QString PromptText(const std::string& prompt) {
  QString text = ToQ(prompt);
  // The pair goes first; replacing lone CRs before it would turn each "\r\n" into two line breaks.
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  return text;
}

// "Company Files (C25)|*.C25|All Files (*.*)|*.*" as the desktop's name filters; a pattern
// matches without regard to case, as the model's file lists do.
QStringList NameFilters(const std::string& filter) {
  const QStringList parts = ToQ(filter).split('|');
  QStringList out;
  // Parts go in twos, description then patterns. A last part without a partner is dropped, so an
  // empty filter gives an empty list.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      patterns << p.trimmed();
      // "*.C25" becomes "*.C25 *.c25", while "*.*" has no other lower-case form and is listed
      // once.
      if (p.trimmed().toLower() != p.trimmed()) patterns << p.trimmed().toLower();
    }
    out << parts[i] + " (" + patterns.join(' ') + ")";
  }
  return out;
}

// Message and input boxes keep their size: a title bar with the close box only, no maximise button.
void FixBoxFrame(QDialog& box) {
  // Must run before the box is shown, since changing the window flags of a visible widget hides
  // it.
  box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

// Called after Run has returned, so the box is already marked closed if this throws. On the throw,
// state.cancelled keeps its earlier value.
void Cancel(CommonDialogState& state) {
  if (state.CancelError) throw platform::RuntimeError(platform::kErrCancel);
  state.cancelled = true;
}

}  // namespace

void QtDialogs::Run(const std::function<void(QWidget* owner)>& box) {
  // The sync precedes the owner's lookup, because ActiveWindow finds only windows that have
  // already been drawn.
  if (screen_) screen_->Sync();
  QWidget* owner = screen_ ? screen_->ActiveWindow() : nullptr;
  if (screen_) screen_->SetBoxOpen(true);
  try {
    box(owner);
  } catch (...) {
    // An open box holds back Screen's timers and focus handling, so the mark has to be cleared on
    // an exception too.
    if (screen_) screen_->SetBoxOpen(false);
    throw;
  }
  if (screen_) screen_->SetBoxOpen(false);
}

int QtDialogs::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
  const std::vector<BoxButton> set = ButtonsOf(buttons);
  // Bits 8 and 9 hold the default button's index: vbDefaultButton2 (256) gives 1, which is No in a
  // Yes/No box. An index past the set, such as 2 with two buttons, falls back to the first.
  std::size_t defaultIndex = static_cast<std::size_t>((buttons >> 8) & 3);
  if (defaultIndex >= set.size()) defaultIndex = 0;
  // Stands as the answer if exec returns something that matches no button of the set.
  int result = set[defaultIndex].result;
  Run([&](QWidget* owner) {
    QMessageBox box(IconOf(buttons), ToQ(TitleOr(title)), PromptText(prompt), QMessageBox::NoButton, owner);
    box.setObjectName("MsgBox");
    for (const BoxButton& b : set) box.addButton(b.button);
    box.setDefaultButton(set[defaultIndex].button);
    // Esc and the close box answer Cancel where the box has one, else its only button.
    for (const BoxButton& b : set)
      if (b.result == vbCancel || set.size() == 1) box.setEscapeButton(b.button);
    FixBoxFrame(box);
    const int clicked = box.exec();
    for (const BoxButton& b : set)
      if (b.button == clicked) result = b.result;
  });
  return result;
}

// Cancel returns an empty string, so a caller can't tell it from OK on an empty field.
std::string QtDialogs::InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                                bool masked) {
  std::string result;
  Run([&](QWidget* owner) {
    QDialog box(owner);
    box.setObjectName("InputBox");
    box.setWindowTitle(ToQ(TitleOr(title)));
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(PromptText(prompt), &box);
    label->setWordWrap(true);
    auto* edit = new QLineEdit(ToQ(defaultText), &box);
    edit->setObjectName("text");
    edit->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    // Typing replaces the proposed text at once.
    edit->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    box.setMinimumWidth(360);
    FixBoxFrame(box);
    if (box.exec() == QDialog::Accepted) result = FromQ(edit->text());
  });
  return result;
}

// Serves both opening and saving. On Cancel the state's FileName and FilterIndex stay as they
// were.
void QtDialogs::FileDialog(CommonDialogState& state, bool save) {
  bool chosen = false;
  Run([&](QWidget* owner) {
    QFileDialog dialog(owner, ToQ(state.DialogTitle.empty() ? (save ? "Save As" : "Open") : state.DialogTitle));
    dialog.setObjectName(save ? "SaveDialog" : "OpenDialog");
    // The desktop's own dialog would run outside this process's widgets; Qt's is the same on
    // every desktop and can be driven by tests.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The loop below asks about overwriting, and only when the flag wants it; Qt's own question
    // would come regardless.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save || !(state.Flags & kOfnFileMustExist) ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(state.Filter);
    if (!filters.isEmpty()) {
      dialog.setNameFilters(filters);
      // FilterIndex counts from 1: 2 selects filters[1], 0 selects the first, and an index past
      // the end also falls back to the first.
      dialog.selectNameFilter(filters.value(std::max(0, state.FilterIndex - 1), filters.front()));
    }
    if (!state.DefaultExt.empty()) dialog.setDefaultSuffix(ToQ(state.DefaultExt));
    if (!state.InitDir.empty()) dialog.setDirectory(ToQ(state.InitDir));
    if (!state.FileName.empty()) dialog.selectFile(ToQ(state.FileName));
    // Each refused choice runs the same dialog again, until a path passes the checks or the person
    // cancels.
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      const fs::path path(FromQ(dialog.selectedFiles().front()));
      // With an error code the file checks don't throw; a path that can't be examined counts as
      // missing.
      std::error_code ec;
      const bool exists = fs::exists(path, ec);
      if ((state.Flags & kOfnPathMustExist) && !fs::is_directory(path.parent_path(), ec)) continue;
      // This box runs inside the file dialog's own Run, so Run calls nest. No is the default
      // button, so a hasty Enter keeps the existing file.
      if (save && exists && (state.Flags & kOfnOverwritePrompt) &&
          MsgBox(path.string() + " already exists.\r\nDo you want to replace it?",
                 vbYesNo + vbExclamation + vbDefaultButton2, FromQ(dialog.windowTitle())) != vbYes)
        continue;
      state.FileName = path.string();
      // Back to counting from 1; without a matching filter, indexOf gives -1 and the index becomes
      // 0.
      state.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
      chosen = true;
      break;
    }
  });
  if (!chosen) return Cancel(state);
  // Clears the mark a cancelled earlier call may have left in the same state.
  state.cancelled = false;
}

void QtDialogs::ShowOpen(CommonDialogState& state) { FileDialog(state, false); }
void QtDialogs::ShowSave(CommonDialogState& state) { FileDialog(state, true); }

void QtDialogs::ShowColor(CommonDialogState& state) {
  bool chosen = false;
  Run([&](QWidget* owner) {
    // Only the low 24 bits, the three colour bytes, go to the dialog.
    QColorDialog dialog(ColorOf(state.Color & 0xFFFFFF), owner);
    dialog.setObjectName("ColorDialog");
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Leaves only the lambda; chosen stays false and Cancel is reached below.
    if (dialog.exec() != QDialog::Accepted) return;
    const QColor c = dialog.selectedColor();
    // Red takes the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
    state.Color = static_cast<long>(c.red()) | (static_cast<long>(c.green()) << 8) |
                  (static_cast<long>(c.blue()) << 16);
    chosen = true;
  });
  if (!chosen) return Cancel(state);
  state.cancelled = false;
}

void QtDialogs::Beep() { QApplication::beep(); }

}  // namespace platform::qt
