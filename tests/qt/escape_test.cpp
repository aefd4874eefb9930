// The desktop's Esc key reaches the window model: in a dialog's box it runs the dialog's cancel
// button, as the text front end's `key ESCAPE` does, and is not typed into the box; the letter
// editor closes on it as by its close box.
#include <QLineEdit>
#include <QWidget>

#include "desktop_program.h"
#include "letters/frmedit.h"
#include "shell/default_directories.h"

namespace varno::desktop_testing {
namespace {

using namespace platform::ui;

bool ShownInProgram(Program& program, const std::string& name) {
  for (Form* form : program.ui().Forms()) {
    if (form->Name() == name && form->IsLoaded() && form->Visible()) return true;
  }
  return false;
}

TEST_F(DesktopProgram, EscInADialogsBoxRunsItsCancelButton) {
  frmDefaultDirectories& folders = program_->DefaultDirectories();
  folders.Show(vbModeless);
  front_.Refresh();
  QWidget* window = screen().WindowOf(folders);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  TypeInto(folders.txtThisYear, "/typed/but/not/saved");
  ASSERT_EQ(folders.txtThisYear.Text(), "/typed/but/not/saved");
  QTest::keyClick(WidgetOf(folders.txtThisYear), Qt::Key_Escape);
  // Cancel hid the window and read the folders back from the preferences, which hold none.
  EXPECT_FALSE(folders.Visible());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(folders.txtThisYear.Text(), "");

  Window("Calculator").Show(vbModeless);
  front_.Refresh();
  QWidget* calculator = screen().WindowOf(Window("Calculator"));
  ASSERT_NE(calculator, nullptr);
  QTest::keyClick(calculator, Qt::Key_Escape);
  EXPECT_FALSE(ShownInProgram(program_.program(), "Calculator"));
}

// Esc in Modify Tax Rate Form's rate box runs its Cancel without a word about the key; Esc in the
// letter editor's text closes an unchanged letter as its close box does.
TEST_F(DesktopProgram, EscInARateBoxAndInTheLetterEditor) {
  Form& rates = Window("frmModTaxRates");
  rates.Show(vbModeless);
  front_.Refresh();
  auto& rateBox = Control<MaskEdBox>("frmModTaxRates", "mskCountyTaxRate");
  TypeInto(rateBox, "1");
  QTest::keyClick(WidgetOf(rateBox), Qt::Key_Escape);
  EXPECT_FALSE(ShownInProgram(program_.program(), "frmModTaxRates"));
  EXPECT_EQ(program_.dialogs().BoxCount(), 0);

  ChooseMenu("&Letters", "Preparer...");
  frmedit& editor = frmedit::Of(program_.program());
  ASSERT_TRUE(editor.Visible());
  QWidget* text = WidgetOf(editor.RichTextBox1);
  ASSERT_NE(text, nullptr);
  text->setFocus();
  QTest::keyClick(text, Qt::Key_Escape);
  EXPECT_FALSE(editor.Visible());
  EXPECT_EQ(program_.dialogs().BoxCount(), 0);
}

}  // namespace
}  // namespace varno::desktop_testing
