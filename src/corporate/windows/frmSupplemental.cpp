/*
 * Lays out a page with two groups of option buttons, an e-mail box and a block of links, and ties
 * the fields to the scroll bar and to the return's changed mark. The constructor places the
 * controls and then connects their events; the link text waits for the Load event. When an answer
 * field gets the focus, its handler scrolls VScroll1 to the field's question and then highlights
 * the active control. The second question's scroll position is read from its frame, so layout and
 * focus behaviour share that number.
 */
#include "corporate/windows/frmSupplemental.h"

#include <algorithm>
#include <initializer_list>

#include "corporate/windows/design.h"
#include "shell/data_entry.h"

namespace varno::corporate {

using namespace platform::ui;
using namespace design;

namespace {

constexpr double kFrameLeft = 240;
constexpr double kFrameWidth = 12400;
constexpr double kOptionStep = 300;

}  // namespace

// Design has to come before Connect: Connect reads the top of FrameEmployerObligations and stores
// it in the focus handlers, so the frame must already be in place.
frmSupplemental::frmSupplemental(Program& program)
    : PageWindow(program, "frmSupplemental", "frmSupplemental", 13000, 22000) {
  SetCaption("Supplemental");
  Design();
  Connect();
}

void frmSupplemental::DesignHeader() {
  form1.Design(10860);
  DesignLabel(lblTitle, "Supplemental Employer Questions", kFrameLeft, 360, 9000, 420);
  lblTitle.SetFontSize(14.5);
  DesignLabel(lblInstructions, "Instructions:", kFrameLeft, 1020, 3000);
  DesignLabel(lblInstructionsText,
              "Please estimate the total number of full time, part time, contractual, and other workers the business "
              "will employ this year. This data helps us better understand the jobs Varevava businesses create.",
              kFrameLeft, 1320, 10400, 600);
}

void frmSupplemental::Design() {
  DesignHeader();

  // Question 1.
  DesignFrame(FrameNoOfWorkers, "", kFrameLeft, 2040, kFrameWidth, 2940);
  DesignLabel(lblNoOfWorkers, "1.  How many workers will be affiliated with this business this year?", 120, 240, 9000);
  // Locked, borderless and in the page's grey, the box blends into the page to the right of the
  // question instead of looking like an input.
  Text1.Move(11400, 240, 600, 285);
  Text1.SetLocked(true);
  Text1.SetBorderStyle(0);
  Text1.SetBackColor(kPageGrey);
  // The two arrays run in parallel, so a button and its caption must keep the same index.
  // Positions count from the frame's top: index 0 lands at 600 and index 6 at 600 + 6 * 300 =
  // 2400, inside the frame's height of 2940.
  OptionButton* workers[] = {&NoOfWorkersOption0, &NoOfWorkersOption1, &NoOfWorkersOption2, &NoOfWorkersOption3,
                             &NoOfWorkersOption4, &NoOfWorkersOption5, &NoOfWorkersOption6};
  const char* workerCaptions[] = {"0", "1-4", "5-19", "20-99", "100-299", "300-499", "500+"};
  for (int i = 0; i < 7; ++i) DesignOption(*workers[i], workerCaptions[i], 480, 600 + i * kOptionStep, 3000);

  // Question 2, under the note on the employer obligations.
  DesignLabel(lblEmployerObligationsNote,
              "Visit the \"Employer Obligations\" link (below) to review State employer obligations. If you'd like "
              "additional information from the Varevava Department of Labor, please provide an email address.",
              kFrameLeft, 5400, kFrameWidth, 480);
  // The top, 6000, is also the scroll target of this question's fields, so moving the frame moves
  // the target too. The frame ends at 6000 + 3480 = 9480, which leaves 240 above RichTextBox6.
  DesignFrame(FrameEmployerObligations, "", kFrameLeft, 6000, kFrameWidth, 3480);
  DesignLabel(lblEmployerObligations, "2.  Please select one of the following :", 120, 240, 9000);
  DesignOption(EmployerObligationsOption1, "I have reviewed and understand the *Employer Obligations*", 480, 600,
               11000);
  DesignOption(EmployerObligationsOption2, "I have reviewed the 'Employer Obligations' and need more information.  ",
               480, 900, 11000);
  DesignLabel(lblEmailNeedMoreInfo, "Please email me at : ", 840, 1230, 2000);
  // The box goes with the second option and fills the wider gap between that one at 900 and the
  // third at 1560.
  DesignText(txtEmailNeedMoreInfo, 62, 2880, 1200, 6600);
  DesignOption(EmployerObligationsOption3, "I have registered for an Unemployment Insurance account. ", 480, 1560,
               11000);
  DesignOption(EmployerObligationsOption4, "I have obtained Workers' Compensation Insurance.", 480, 1860, 11000);
  DesignOption(EmployerObligationsOption5, "I pay my workers by 1099.", 480, 2160, 11000);
  DesignOption(EmployerObligationsOption6, "I have registered for a Tax Withholding Account with the Comptroller.", 480,
               2460, 11000);

  DesignRichLabel(RichTextBox6, kFrameLeft, 9720, kFrameWidth, 2400);
}

void frmSupplemental::Connect() {
  Load.connect([this] { Form_Load(); });

  // Question 1 scrolls the page to the top, question 2 to its frame; every answer marks the return
  // changed. The e-mail box filters no double quote, and marks the return changed on a click into it
  // as well as on a change of its text.
  FieldOptions first;
  first.frame = &FrameNoOfWorkers;
  FieldOptions second;
  second.frame = &FrameEmployerObligations;
  for (OptionButton* o : {&NoOfWorkersOption0, &NoOfWorkersOption1, &NoOfWorkersOption2, &NoOfWorkersOption3,
                          &NoOfWorkersOption4, &NoOfWorkersOption5, &NoOfWorkersOption6}) {
    UseOption(*o, first);
    // JumpOnFocus replaces the field's focus handler, so it comes after UseOption; its own handler
    // is then the one that stays.
    JumpOnFocus(*o, 0);
  }
  for (OptionButton* o : {&EmployerObligationsOption1, &EmployerObligationsOption2, &EmployerObligationsOption3,
                          &EmployerObligationsOption4, &EmployerObligationsOption5, &EmployerObligationsOption6}) {
    UseOption(*o, second);
    JumpOnFocus(*o, FrameEmployerObligations.Top());
  }
  // A copy keeps the second question's frame while the key filter set next stays out of the
  // buttons' options.
  FieldOptions email = second;
  email.keyFilter = PassEveryKey;
  UseTextBox(txtEmailNeedMoreInfo, email);
  JumpOnFocus(txtEmailNeedMoreInfo, FrameEmployerObligations.Top());
  txtEmailNeedMoreInfo.Click.connect([this] { program.MarkReturnChanged(); });

  Text1.GotFocus.connect([this] { VScroll1.SetValue(0); });
}

// The target is fixed when the handler is connected, but the bar's range is read at each focus, so
// a later change of the range is respected.
void frmSupplemental::JumpOnFocus(Control& field, double value) {
  field.GotFocus.replace([this, value] {
    // std::clamp needs a lower bound that does not exceed the upper one, so the ends are sorted in
    // case Min is the larger. With a range of 0 to 5000, a target of 6000 stops at 5000.
    const int lo = std::min(VScroll1.Min(), VScroll1.Max());
    const int hi = std::max(VScroll1.Min(), VScroll1.Max());
    VScroll1.SetValue(std::clamp(static_cast<int>(value), lo, hi));
    program.entry().HighlightActiveControl(ActiveControl(), Highlight::kOn);
  });
}

void frmSupplemental::Form_Load() {
  Picture1.Move(0, 0);
  FillEmployerResources();
}

// The addresses come from the program's deployment settings, so a changed address needs no edit
// here. The runs appear in call order, and the two spaces added after some addresses keep them
// apart from what follows.
void frmSupplemental::FillEmployerResources() {
  const DeploymentSettings& pages = program.Deployment;
  RunLook link;
  link.bold = true;
  link.underline = true;
  RichTextRuns(RichTextBox6, kLabelFont)
      .AlignLeft()
      .Break()
      .Bold("This data helps us better understand Varevava business' employment activities. ")
      .Break()
      .Break()
      .Bold("For Unemployment Insurance, visit :")
      .Break()
      .Run(pages.labourNewEmployersUrl, link)
      .Break()
      .Bold("For information on Workers' Compensation Insurance, visit ")
      .Run(pages.workersCompensationUrl + "  ", link)
      .Bold("and select ")
      .Break()
      .Run("Questions and Answers for Employers ", link)
      .Break()
      .Bold("For information on Worker Classification, visit : ")
      .Run(pages.labourWorkplaceUrl + "  ", link)
      .Break()
      .Bold("For a Tax Withholding account with the Comptroller, visit : ")
      .Run("Varevava Tax Connect ", link)
      .Break();
}

}  // namespace varno::corporate
