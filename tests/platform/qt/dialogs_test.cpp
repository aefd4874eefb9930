// Message boxes, input boxes, the file, printer and colour dialogs of the Dialogs service, and
// the model's modal windows, on the desktop and answered with real input events.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <filesystem>
#include <fstream>

#include "all_kinds_form.h"
#include "platform/basic/errors.h"
#include "platform/qt/qt_dialogs.h"

namespace platform::qt::testing {
namespace {

using namespace platform::ui;
namespace fs = std::filesystem;

// A temporary folder, removed with its files.
struct Folder {
  // mkdtemp replaces the six X characters inside the pattern's own buffer and returns a pointer to
  // it, so the buffer must be writable and path takes a copy before it goes away.
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "varno-qt-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  // The error_code overload reports a failed removal in ec, where the plain one would throw out of
  // a destructor and end the program.
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  // The temporary stream is closed at the end of its statement, so the one-byte file is complete
  // before its path is returned.
  fs::path Touch(const std::string& name) const {
    std::ofstream(path / name) << "x";
    return path / name;
  }
  fs::path path;
};

// Gives nullptr when the dialog has no button box or the box lacks that button; Click then reports
// the null widget as a failure.
QPushButton* DialogButton(QWidget& dialog, QDialogButtonBox::StandardButton which) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  return buttons ? buttons->button(which) : nullptr;
}

// Each row gives the flags passed in, the button to press, and the result, default button and icon
// that must follow from them. The flags are sums of one button set, at most one icon and at most
// one default-button choice.
TEST_F(DesktopTest, MessageBoxesShowTheModelsButtonsIconTitleAndDefault) {
  app_.SetTitle("Personal Property Tax - 2025");
  struct Case {
    int flags;
    QMessageBox::StandardButton clicked;
    int result;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::Icon icon;
  };
  const Case cases[] = {
      {vbOKOnly, QMessageBox::Ok, vbOK, QMessageBox::Ok, QMessageBox::NoIcon},
      {vbYesNo + vbQuestion, QMessageBox::No, vbNo, QMessageBox::Yes, QMessageBox::Question},
      {vbYesNoCancel + vbExclamation + vbDefaultButton2, QMessageBox::Cancel, vbCancel, QMessageBox::No,
       QMessageBox::Warning},
      {vbOKCancel + vbCritical, QMessageBox::Ok, vbOK, QMessageBox::Ok, QMessageBox::Critical},
      {vbRetryCancel + vbInformation, QMessageBox::Retry, vbRetry, QMessageBox::Retry, QMessageBox::Information},
  };
  for (const Case& c : cases) {
    // The answer must be set up before MsgBox is called, because that call returns only once the
    // box is closed. Being local to the loop, it also fails the pass in which its box did not
    // appear.
    Answer answer("MsgBox", [&](QWidget& w) {
      auto& box = static_cast<QMessageBox&>(w);
      EXPECT_EQ(box.windowTitle(), "Personal Property Tax - 2025");
      EXPECT_EQ(box.text(), "Save changes?\nThe return was changed.");
      EXPECT_EQ(box.icon(), c.icon);
      EXPECT_EQ(box.defaultButton(), box.button(c.defaultButton));
      // The low three bits of the flags hold the button set. For vbYesNoCancel + vbExclamation +
      // vbDefaultButton2, 3 + 48 + 256 = 307, and 307 & 7 = 3, so three buttons are expected.
      EXPECT_EQ(box.buttons().size(), (c.flags & 7) == vbYesNoCancel ? 3 : (c.flags & 7) == vbOKOnly ? 1 : 2);
      Click(box.button(c.clicked));
    });
    // The prompt's "\r\n" has to reach the box as a single "\n", which the text check inside the
    // answer relies on.
    EXPECT_EQ(app_.MsgBox("Save changes?\r\nThe return was changed.", c.flags), c.result) << c.flags;
  }
}

TEST_F(DesktopTest, InputBoxReturnsWhatIsTypedAndNothingOnCancel) {
  {
    Answer answer("InputBox", [](QWidget& w) {
      auto* edit = w.findChild<QLineEdit*>("text");
      EXPECT_EQ(edit->text(), "Original Location");
      EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
      // No text is selected by the test: the default must already be selected when the box opens,
      // or the result would hold both the old name and the typed one.
      QTest::keyClicks(edit, "Warehouse");
      Click(DialogButton(w, QDialogButtonBox::Ok));
    });
    EXPECT_EQ(app_.InputBox("Name of the location:", "Rename", "Original Location"), "Warehouse");
  }
  {
    Answer answer("InputBox", [](QWidget& w) {
      auto* edit = w.findChild<QLineEdit*>("text");
      EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
      QTest::keyClicks(edit, "secret");
      Click(DialogButton(w, QDialogButtonBox::Cancel));
    });
    // The last argument asks for hidden typing. Cancel has to discard the typed "secret" and give
    // an empty string.
    EXPECT_EQ(app_.InputBox("Access word:", "", "", true), "");
  }
}

TEST_F(DesktopTest, OpenDialogGivesTheChosenFilesFullPath) {
  Folder folder;
  folder.Touch("acme.C25");
  CommonDialogState state;
  state.Filter = "Company Files (C25)|*.C25|All Files (*.*)|*.*";
  state.InitDir = folder.path.string();
  state.Flags = 0x1000;  // the file must exist
  Answer answer("OpenDialog", [](QWidget& w) {
    // This is the object name Qt's own file dialog gives its name field. The ASSERT below leaves
    // only the lambda, not the test; Answer then closes the dialog that stays up, so ShowOpen can
    // return.
    auto* name = w.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, "acme.C25");
    QTest::keyClick(name, Qt::Key_Return);
  });
  app_.DialogService().ShowOpen(state);
  EXPECT_FALSE(state.cancelled);
  EXPECT_EQ(state.FileName, (folder.path / "acme.C25").string());
}

TEST_F(DesktopTest, SaveDialogAddsTheExtensionAndAsksBeforeReplacing) {
  Folder folder;
  folder.Touch("acme.C25");
  CommonDialogState state;
  state.Filter = "Company Files (C25)|*.C25";
  state.DefaultExt = "C25";
  state.InitDir = folder.path.string();
  state.Flags = 0x2;  // ask before replacing
  // Two answers wait at once. Return in the save dialog opens the question while that dialog's
  // answer is still running, and this one's separate timer fires in the question's event loop. It
  // must exist before ShowSave, since nothing could be set up in between.
  Answer replace("MsgBox", [](QWidget& w) {
    auto& box = static_cast<QMessageBox&>(w);
    EXPECT_TRUE(box.text().contains("already exists"));
    Click(box.button(QMessageBox::Yes));
  });
  Answer answer("SaveDialog", [](QWidget& w) {
    auto* name = w.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    // "acme" becomes "acme.C25" through DefaultExt. As that file was created above, the completed
    // name is what triggers the question.
    QTest::keyClicks(name, "acme");
    QTest::keyClick(name, Qt::Key_Return);
  });
  app_.DialogService().ShowSave(state);
  EXPECT_EQ(state.FileName, (folder.path / "acme.C25").string());
}

TEST_F(DesktopTest, ACancelledDialogIsError32755WhenTheCallerAsksForIt) {
  CommonDialogState state;
  state.CancelError = true;
  Answer answer("OpenDialog", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); });
  try {
    app_.DialogService().ShowOpen(state);
    // Reached only when ShowOpen returns normally, which would mean the cancel raised no error.
    ADD_FAILURE() << "no error";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number, 32755);
  }
}

TEST_F(DesktopTest, PrinterDialogListsThePrintersItIsGivenAboveThePdfTarget) {
  Folder folder;
  CommonDialogState state;
  state.Printers = {"Office_Laser", "Front_Desk"};
  state.PrinterFolder = folder.path.string();
  state.Copies = 1;
  Answer answer("PrinterDialog", [](QWidget& w) {
    auto* list = w.findChild<QListWidget*>("printers");
    // Two printers plus the PDF entry make three rows: Office_Laser 0, Front_Desk 1, PDF file 2.
    // The PDF row starts as the current one, and the folder field is enabled only while it is
    // chosen.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Office_Laser");
    EXPECT_EQ(list->item(2)->text(), "PDF file");
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_TRUE(w.findChild<QLineEdit*>("folder")->isEnabled());
    // Item rectangles are in the coordinates of the list's viewport, so the click goes to the
    // viewport and not to the list itself.
    Click(list->viewport(), list->visualItemRect(list->item(1)).center());
    EXPECT_FALSE(w.findChild<QLineEdit*>("folder")->isEnabled());
    auto* copies = w.findChild<QSpinBox*>("copies");
    // The count starts at the caller's 1, and two steps up give the 3 expected below.
    QTest::keyClick(copies, Qt::Key_Up);
    QTest::keyClick(copies, Qt::Key_Up);
    Click(DialogButton(w, QDialogButtonBox::Ok));
  });
  app_.DialogService().ShowPrinter(state);
  EXPECT_FALSE(state.cancelled);
  EXPECT_EQ(state.PrinterName, "Front_Desk");
  EXPECT_EQ(state.Copies, 3);
}

TEST_F(DesktopTest, PrinterDialogWithoutPrintersOffersThePdfTargetInAChosenFolder) {
  Folder folder;
  CommonDialogState state;
  state.PrinterFolder = "/";
  Answer answer("PrinterDialog", [&](QWidget& w) {
    auto* list = w.findChild<QListWidget*>("printers");
    ASSERT_EQ(list->count(), 1);
    auto* edit = w.findChild<QLineEdit*>("folder");
    // Without the selection the typed path would be added to the "/" already in the field.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromStdString(folder.path.string()));
    Click(DialogButton(w, QDialogButtonBox::Ok));
  });
  app_.DialogService().ShowPrinter(state);
  // An empty printer name is how the caller learns that the PDF target was chosen; the folder then
  // says where the file goes.
  EXPECT_EQ(state.PrinterName, "");
  EXPECT_EQ(state.PrinterFolder, folder.path.string());
}

// The print dialog's printer dialog sets no count: its own Copies box decides, so none is offered.
TEST_F(DesktopTest, PrinterDialogOffersCopiesOnlyWhenTheCallerAsksForACount) {
  // A count of 0 means the caller asks for none: the field exists but is hidden, and 0 comes back.
  // With 2 it is visible, and 2 comes back as nobody changes it.
  for (int asked : {0, 2}) {
    Folder folder;
    CommonDialogState state;
    state.PrinterFolder = folder.path.string();
    state.Copies = asked;
    Answer answer("PrinterDialog", [&](QWidget& w) {
      auto* copies = w.findChild<QSpinBox*>("copies");
      ASSERT_NE(copies, nullptr);
      EXPECT_EQ(copies->isVisible(), asked > 0) << asked;
      Click(DialogButton(w, QDialogButtonBox::Ok));
    });
    app_.DialogService().ShowPrinter(state);
    EXPECT_FALSE(state.cancelled);
    EXPECT_EQ(state.Copies, asked);
  }
}

TEST_F(DesktopTest, AModalWindowBlocksTheOthersUntilItIsHidden) {
  AllKinds dialog(app_);
  dialog.SetBorderStyle(vbFixedDialog);
  // Hiding the window is what ends the modal Show below, so this handler must be connected before
  // it.
  dialog.cmdOK.Click.connect([&] { dialog.Hide(); });
  bool wasModal = false;
  // Show(vbModal) does not return until the window is hidden, so the check and the click are
  // scheduled beforehand and run in its event loop. The state is stored in wasModal because the
  // window is hidden again by the time the test goes on.
  QTimer::singleShot(50, [&] {
    QWidget* window = front_.screen().WindowOf(dialog);
    wasModal = window && window->isModal() && window->isVisible();
    Click(front_.screen().WidgetOf(dialog.cmdOK));
  });
  dialog.Show(vbModal);
  EXPECT_TRUE(wasModal);
  EXPECT_FALSE(dialog.Visible());
}

}  // namespace
}  // namespace platform::qt::testing
