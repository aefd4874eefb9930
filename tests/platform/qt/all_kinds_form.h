#pragma once
// A window holding one control of every kind of the window model, drawn by the graphical front
// end in the tests of this folder.
#include <memory>

#include "platform/basic/clock.h"
#include "platform/qt/front_end.h"
#include "platform/qt/screen.h"
#include "platform/ui/controls.h"
#include "qt_test_support.h"

namespace platform::qt::testing {

class AllKinds : public platform::ui::Form {
 public:
  explicit AllKinds(platform::ui::Application& app);

  platform::ui::CommandButton cmdOK{*this, "cmdOK"};
  platform::ui::CommandButton cmdCancel{*this, "cmdCancel"};
  platform::ui::CheckBox chkTicked{*this, "chkTicked"};
  platform::ui::Frame fraGroup{*this, "fraGroup"};
  platform::ui::OptionButton optFirst{fraGroup, "optFirst"};
  platform::ui::OptionButton optSecond{fraGroup, "optSecond"};
  platform::ui::Label lblCaption{*this, "lblCaption"};
  platform::ui::TextBox txtName{*this, "txtName"};
  platform::ui::TextBox txtNotes{*this, "txtNotes"};
  platform::ui::MaskEdBox mskDate{*this, "mskDate"};
  platform::ui::ComboBox cboCounty{*this, "cboCounty"};
  platform::ui::ListBox lstTowns{*this, "lstTowns"};
  platform::ui::Grid grdCost{*this, "grdCost"};
  platform::ui::VScrollBar VScroll1{*this, "VScroll1"};
  platform::ui::HScrollBar HScroll1{*this, "HScroll1"};
  platform::ui::SSTab SSTab1{*this, "SSTab1"};
  platform::ui::PictureBox picSwatch{*this, "picSwatch"};
  platform::ui::Image imgLogo{*this, "imgLogo"};
  platform::ui::Line linRule{*this, "linRule"};
  platform::ui::Shape shpBox{*this, "shpBox"};
  platform::ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};
  platform::ui::UpDown UpDown1{*this, "UpDown1"};
  platform::ui::RichTextBox rtfLetter{*this, "rtfLetter"};
  platform::ui::Toolbar Toolbar1{*this, "Toolbar1"};
  platform::ui::ImageList ImageList1{*this, "ImageList1"};
  platform::ui::CoolBar CoolBar1{*this, "CoolBar1"};
  platform::ui::StatusBar StatusBar1{*this, "StatusBar1"};
  platform::ui::DriveListBox drvList{*this, "drvList"};
  platform::ui::DirListBox dirList{*this, "dirList"};
  platform::ui::FileListBox filList{*this, "filList"};
  platform::ui::Timer Timer1{*this, "Timer1"};
  platform::ui::Menu mnuFile{*this, "mnuFile"};
  platform::ui::Menu mnuSave{mnuFile, "mnuSave"};
  platform::ui::Menu mnuRotate{mnuFile, "mnuRotate"};
};

// The desktop drawing an application whose window is AllKinds.
class DesktopTest : public ::testing::Test {
 protected:
  DesktopTest();
  ~DesktopTest() override;

  // The widget of a control; fails the test when it is not drawn.
  QWidget* WidgetOf(const platform::ui::Control& control);
  template <class W>
  W* ViewOf(const platform::ui::Control& control) {
    auto* w = qobject_cast<W*>(WidgetOf(control));
    EXPECT_NE(w, nullptr) << control.Name() << " is not drawn as the expected widget";
    return w;
  }
  AllKinds& form() { return *form_; }

  bool desktop_ = (Desktop(), true);  // before the front end, which would make its own
  platform::ManualClock clock_;
  FrontEnd front_;
  platform::ui::Application app_;
  std::unique_ptr<AllKinds> form_;
};

}  // namespace platform::qt::testing
