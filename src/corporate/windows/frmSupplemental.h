#pragma once
// The supplemental employer questions: question 1, how many workers the business will have this
// year, and question 2, its standing towards the State employer obligations, with an e-mail address
// for more information. Each question is a group of option buttons in its own frame, so one answer
// or none is chosen per question. The thirteen options and the e-mail address are saved by the
// return file.
#include "corporate/windows/page_heading.h"
#include "platform/ui/controls.h"
#include "platform/ui/richtext.h"
#include "shell/page_window.h"

namespace varno::corporate {

class frmSupplemental : public PageWindow {
 public:
  explicit frmSupplemental(Program& program);

  // ---- Header: the "FORM 1" box, the title and the instructions ----
  Form1Box form1{Picture1, "FrameForm1"};
  platform::ui::Label lblTitle{Picture1, "lblTitle"};
  platform::ui::Label lblInstructions{Picture1, "lblInstructions"};
  platform::ui::Label lblInstructionsText{Picture1, "lblInstructionsText"};

  // ---- Question 1 ----
  platform::ui::Frame FrameNoOfWorkers{Picture1, "FrameNoOfWorkers"};
  platform::ui::Label lblNoOfWorkers{FrameNoOfWorkers, "lblNoOfWorkers"};
  // Locked, empty and not saved; first in the tab order, so no answer is highlighted at first.
  platform::ui::TextBox Text1{FrameNoOfWorkers, "Text1"};
  platform::ui::OptionButton NoOfWorkersOption0{FrameNoOfWorkers, "NoOfWorkersOption0"};
  platform::ui::OptionButton NoOfWorkersOption1{FrameNoOfWorkers, "NoOfWorkersOption1"};
  platform::ui::OptionButton NoOfWorkersOption2{FrameNoOfWorkers, "NoOfWorkersOption2"};
  platform::ui::OptionButton NoOfWorkersOption3{FrameNoOfWorkers, "NoOfWorkersOption3"};
  platform::ui::OptionButton NoOfWorkersOption4{FrameNoOfWorkers, "NoOfWorkersOption4"};
  platform::ui::OptionButton NoOfWorkersOption5{FrameNoOfWorkers, "NoOfWorkersOption5"};
  platform::ui::OptionButton NoOfWorkersOption6{FrameNoOfWorkers, "NoOfWorkersOption6"};

  // ---- Question 2, after the note on the employer obligations ----
  platform::ui::Label lblEmployerObligationsNote{Picture1, "lblEmployerObligationsNote"};
  platform::ui::Frame FrameEmployerObligations{Picture1, "FrameEmployerObligations"};
  platform::ui::Label lblEmployerObligations{FrameEmployerObligations, "lblEmployerObligations"};
  platform::ui::OptionButton EmployerObligationsOption1{FrameEmployerObligations, "EmployerObligationsOption1"};
  platform::ui::OptionButton EmployerObligationsOption2{FrameEmployerObligations, "EmployerObligationsOption2"};
  platform::ui::Label lblEmailNeedMoreInfo{FrameEmployerObligations, "lblEmailNeedMoreInfo"};
  platform::ui::TextBox txtEmailNeedMoreInfo{FrameEmployerObligations, "txtEmailNeedMoreInfo"};
  platform::ui::OptionButton EmployerObligationsOption3{FrameEmployerObligations, "EmployerObligationsOption3"};
  platform::ui::OptionButton EmployerObligationsOption4{FrameEmployerObligations, "EmployerObligationsOption4"};
  platform::ui::OptionButton EmployerObligationsOption5{FrameEmployerObligations, "EmployerObligationsOption5"};
  platform::ui::OptionButton EmployerObligationsOption6{FrameEmployerObligations, "EmployerObligationsOption6"};

  // ---- The employer resources, written by Form_Load ----
  platform::ui::RichTextBox RichTextBox6{Picture1, "RichTextBox6"};

  void Form_Load();

 private:
  void Design();
  void DesignHeader();
  void Connect();
  void FillEmployerResources();
  // Focus gained: VScroll1 goes to a fixed position (limited to the bar's range), then the field is
  // highlighted.
  void JumpOnFocus(platform::ui::Control& field, double value);
};

}  // namespace varno::corporate
