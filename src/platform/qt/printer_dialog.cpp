// The printer dialog of the Dialogs service: the machine's printers it is given, above the PDF
// file target; the copies when the caller asks for a count; the folder the PDF files are written to
// and, when the caller proposes one, the PDF file's name, which the user may change.
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/basic/errors.h"
#include "platform/qt/qt_common.h"
#include "platform/qt/qt_dialogs.h"

namespace platform::qt {

using namespace platform::ui;

namespace {

// A higher count from the caller is clamped by the spin box, so 1500 is shown as 999 and comes
// back as 999 on OK.
constexpr int kMaxCopies = 999;
const char kPdfTarget[] = "PDF file";

// The dialog owns these widgets through Qt's parent links, so the pointers hold only as long as
// the box they were built for.
struct PrinterDialogParts {
  QListWidget* targets;
  QSpinBox* copies;
  QLineEdit* folder;
  QPushButton* browse;
  QLineEdit* fileName;  // nullptr when the caller proposes no name
};

bool AsksForFileName(const CommonDialogState& state, bool setup) { return !setup && !state.FileName.empty(); }

// Decides both whether the copies row is shown and whether its value is written back, so a count
// the user never saw can't reach the state.
bool AsksForCopies(const CommonDialogState& state, bool setup) { return !setup && state.Copies > 0; }

PrinterDialogParts BuildPrinterDialog(QDialog& box, const CommonDialogState& state, bool setup) {
  auto* layout = new QVBoxLayout(&box);
  layout->addWidget(new QLabel("Printer:", &box));
  auto* targets = new QListWidget(&box);
  targets->setObjectName("printers");
  for (const std::string& name : state.Printers) targets->addItem(ToQ(name));
  targets->addItem(kPdfTarget);
  const auto chosen = std::find(state.Printers.begin(), state.Printers.end(), state.PrinterName);
  // Rows follow the order of state.Printers with the PDF target after them. With printers A and B,
  // the name B selects row 1, while an empty or unknown name selects row 2, the PDF target.
  targets->setCurrentRow(state.PrinterName.empty() || chosen == state.Printers.end()
                             ? targets->count() - 1
                             : static_cast<int>(chosen - state.Printers.begin()));
  layout->addWidget(targets);

  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(new QLabel("PDF folder:", &box));
  auto* folder = new QLineEdit(ToQ(state.PrinterFolder), &box);
  folder->setObjectName("folder");
  folderRow->addWidget(folder, 1);
  auto* browse = new QPushButton("Browse...", &box);
  browse->setObjectName("browse");
  folderRow->addWidget(browse);
  layout->addLayout(folderRow);
  QLineEdit* fileName = nullptr;
  if (AsksForFileName(state, setup)) {
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel("File name:", &box));
    fileName = new QLineEdit(ToQ(state.FileName), &box);
    fileName->setObjectName("fileName");
    fileRow->addWidget(fileName, 1);
    layout->addLayout(fileRow);
  }

  // The spin box is built even when no count is asked for, so parts.copies is never null, unlike
  // parts.fileName.
  auto* copies = new QSpinBox(&box);
  copies->setObjectName("copies");
  copies->setRange(1, kMaxCopies);
  copies->setValue(std::max(1, state.Copies));
  // A caller that sets no count (0) takes its copies from a box of its own window, so the dialog
  // offers none that would be ignored.
  if (AsksForCopies(state, setup)) {
    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(new QLabel("Copies:", &box));
    copiesRow->addWidget(copies);
    copiesRow->addStretch(1);
    layout->addLayout(copiesRow);
  } else {
    // A child left out of the layout would still appear with the dialog, over its top left corner,
    // unless hidden.
    copies->hide();
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  layout->addWidget(buttons);
  return {targets, copies, folder, browse, fileName};
}

}  // namespace

void QtDialogs::PrinterDialog(CommonDialogState& state, bool setup) {
  bool chosen = false;
  Run([&](QWidget* owner) {
    QDialog box(owner);
    box.setObjectName(setup ? "PrinterSetupDialog" : "PrinterDialog");
    box.setWindowTitle(setup ? "Print Setup" : "Print");
    box.setMinimumWidth(420);
    const PrinterDialogParts parts = BuildPrinterDialog(box, state, setup);
    // The PDF target is told by its position as the last row, not by its text, so a printer with
    // the same caption isn't mistaken for it.
    const int pdfRow = parts.targets->count() - 1;
    auto followTarget = [&] {
      const bool pdf = parts.targets->currentRow() == pdfRow;
      parts.folder->setEnabled(pdf);
      parts.browse->setEnabled(pdf);
      if (parts.fileName != nullptr) parts.fileName->setEnabled(pdf);
    };
    // The starting row was selected before the signal is connected, so the fields are set once by
    // hand here.
    followTarget();
    QObject::connect(parts.targets, &QListWidget::currentRowChanged, &box, followTarget);
    QObject::connect(parts.browse, &QPushButton::clicked, &box, [&] {
      const QString folder =
          QFileDialog::getExistingDirectory(&box, "PDF folder", parts.folder->text(),
                                            QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
      // Cancelling the folder chooser returns an empty string, which leaves the typed folder as it
      // was.
      if (!folder.isEmpty()) parts.folder->setText(folder);
    });
    // A rejected folder runs the same box again, so what the user entered is still there. The
    // state is written only after the check has passed.
    while (box.exec() == QDialog::Accepted) {
      // No selection (row -1) counts as the PDF target, which also keeps currentItem() below from
      // being null.
      const bool pdf = parts.targets->currentRow() == pdfRow || parts.targets->currentRow() < 0;
      const std::string folder = FromQ(parts.folder->text().trimmed());
      std::error_code ec;
      // With the error code argument, a path that can't be examined gives false instead of
      // throwing. An empty folder skips the check and leaves PrinterFolder unchanged.
      if (pdf && !folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        MsgBox("The folder " + folder + " does not exist.", vbOKOnly + vbExclamation, box.windowTitle().toStdString());
        continue;
      }
      // An empty printer name stands for the PDF target, the same meaning it has when the dialog
      // picks its starting row.
      state.PrinterName = pdf ? std::string() : FromQ(parts.targets->currentItem()->text());
      if (pdf && !folder.empty()) state.PrinterFolder = folder;
      if (pdf && parts.fileName != nullptr && !parts.fileName->text().trimmed().isEmpty()) {
        state.FileName = FromQ(parts.fileName->text().trimmed());
      }
      if (AsksForCopies(state, setup)) state.Copies = parts.copies->value();
      chosen = true;
      break;
    }
  });
  // Cancelling is reported in one of two ways: by the error when CancelError is set, leaving the
  // cancelled flag untouched, or else by the flag alone. The throw waits until Run has returned.
  if (!chosen) {
    if (state.CancelError) throw platform::RuntimeError(platform::kErrCancel);
    state.cancelled = true;
    return;
  }
  state.cancelled = false;
}

void QtDialogs::ShowPrinter(CommonDialogState& state) { PrinterDialog(state, false); }
void QtDialogs::ShowPrinterSetup(CommonDialogState& state) { PrinterDialog(state, true); }

}  // namespace platform::qt
