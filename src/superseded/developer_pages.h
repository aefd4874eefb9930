#pragma once
// The page windows as the editions build them with the developers' hidden buttons: page 1 of both
// editions with the test buttons "TestIO" and "Create Files" (and, in the corporate edition, "See
// Read Data"), and the corporate location page 2 whose "See Location Data" dumps the shown
// location. The buttons are invisible and nothing shows them.
#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage4.h"
#include "individual/windows/frmPage1.h"
#include "platform/ui/buttons.h"
#include "platform/ui/control.h"
#include "returnfile/return_file.h"
#include "shell/location.h"
#include "shell/page_design.h"
#include "superseded/developer_tools.h"

namespace varno::superseded {

// A page 1 with the two test buttons.
template <class Page>
class WithTestButtons : public Page {
 public:
  WithTestButtons(Program& program, const ReturnFileFormat& format) : Page(program) {
    design::DesignButton(cmdTestIO(kTestIoButton), "TestIO", 120, 120, 1400);
    design::DesignButton(cmdTestIO(kCreateFilesButton), "Create Files", 1620, 120, 1400);
    cmdTestIO.ForEach([](platform::ui::CommandButton& b) { b.SetVisible(false); });
    cmdTestIO.Connect(&platform::ui::Control::Click,
                      [this, &format](int index) { cmdTestIO_Click(this->program, format, cmdTestIO, index); });
  }

  platform::ui::ControlArray<platform::ui::CommandButton> cmdTestIO{this->Picture1, "cmdTestIO", 2};
};

// The corporate page 1: the test buttons and "See Read Data" (invisible and disabled).
class DeveloperCorporatePage1 : public WithTestButtons<corporate::frmPage1> {
 public:
  DeveloperCorporatePage1(Program& program, const ReturnFileFormat& format)
      : WithTestButtons<corporate::frmPage1>(program, format) {
    design::DesignButton(cmdSeeReadData, "See Read Data", 3120, 120, 1600);
    cmdSeeReadData.SetVisible(false);
    cmdSeeReadData.SetEnabled(false);
    cmdSeeReadData.Click.connect([this] { cmdSeeReadData_Click(this->program); });
  }

  platform::ui::CommandButton cmdSeeReadData{Picture1, "cmdSeeReadData"};
};

using DeveloperIndividualPage1 = WithTestButtons<individual::frmPage1>;

// The corporate location page 2: "See Location Data" dumps the shown location.
class DeveloperLocationPage2 : public corporate::frmPage4 {
 public:
  explicit DeveloperLocationPage2(Program& program) : corporate::frmPage4(program) {
    cmdSeeLocationData.Click.connect([this] { SeeData(this->program, this->program.Return().ShownLocation()); });
  }
};

}  // namespace varno::superseded
