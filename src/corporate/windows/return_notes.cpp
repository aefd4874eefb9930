/*
 * Builds the note windows of the whole return. The general notes window lays out three date rows
 * and a text box, and each row's button writes today's date into the box of that row. The
 * supporting-documentation windows share one class that takes its names, heading and return target
 * from a constant design; the small classes at the end only choose which design. In both kinds the
 * constructor does all the work: it creates the controls, places them, and then connects the focus
 * and click handling.
 */
#include "corporate/windows/return_notes.h"

#include "platform/basic/clock.h"
#include "platform/basic/runtime.h"
#include "shell/data_entry.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;

namespace {

// The designs hold only pointers to string literals, so they are ready before any window is built.
// Values are matched to the members by position: window, tag, heading, box, box tag, target
// window, target field.
const SupportingNoteWindow::Design kSection8B{"frmNotePage5VIIIB",
                                              "transfers",
                                              "Page 5 Section VIII B -- Supporting Documentation",
                                              "txtNotePage5VIIIB",
                                              "transfers",
                                              "frmPage4",
                                              "mskTotalCostPropertyOwnedByBusiness"};
// "Finished" goes to the same field of frmPage4 as in the Section VIII B design.
const SupportingNoteWindow::Design kSection8C{"frmNotePage5VIIIC",
                                              "schedule8",
                                              "Page 5 Section VIII C -- Supporting Documentation",
                                              "txtNotePage5VIIIC",
                                              "txtNotes8",
                                              "frmPage4",
                                              "mskTotalCostPropertyOwnedByBusiness"};
const SupportingNoteWindow::Design kDisposals{
    "frmDispo", "disposals",        "Disposals  -- Supporting Documentation", "txtNotesDisposals", " disposals",
    "frm4B4C",  "mskDateOfDisposal"};
// The empty last value means that "Finished" brings frm4A forward without naming a field for the
// focus. The blanks around the box tag are part of the string.
const SupportingNoteWindow::Design kLine14{"Line14BalanceSheet",
                                           "line14",
                                           "Supporting Schedule for Balance Sheet Line Item 14",
                                           "txtLine14BalanceSheet",
                                           " txtLine14BalanceSheet ",
                                           "frm4A",
                                           ""};

}  // namespace

// ---- Status and notes ----

frmNoteGeneral::frmNoteGeneral(Program& program)
    : NotePage(program, "frmNoteGeneral", "general notes", "Status and Notes"),
      lblStatusInformation(*this, "lblStatusInformation"),
      lblDateReturnCompleted(*this, "lblDateReturnCompleted"),
      mskDateReturnCompleted(*this, "mskDateReturnCompleted"),
      Command1(*this, "Command1"),
      lblDateReturnFiled(*this, "lblDateReturnFiled"),
      mskDateReturnFiled(*this, "mskDateReturnFiled"),
      Command3(*this, "Command3"),
      lblDateOfExtensionRequest(*this, "lblDateOfExtensionRequest"),
      mskDateOfExtensionRequest(*this, "mskDateOfExtensionRequest"),
      Command2(*this, "Command2"),
      lblPreparationAndFilingNotes(*this, "lblPreparationAndFilingNotes"),
      txtGeneralNotes(*this, "txtGeneralNotes") {
  DesignHeading(lblStatusInformation, "Status Information", 120);
  // Ties a label, its caption, the date box and the button of one row together, so that the
  // placing loop and the click loop below use the same pairing.
  struct DateRow {
    Label* label;
    const char* caption;
    MaskEdBox* box;
    CommandButton* today;
  };
  // The buttons are not numbered in row order: the filed date has Command3 and the extension
  // request has Command2.
  const DateRow rows[] = {
      {&lblDateReturnCompleted, "Date return completed:", &mskDateReturnCompleted, &Command1},
      {&lblDateReturnFiled, "Date return filed:", &mskDateReturnFiled, &Command3},
      {&lblDateOfExtensionRequest, "Date of extension request:", &mskDateOfExtensionRequest, &Command2},
  };
  // Rows are 480 apart, so the boxes stand at 600, 1080 and 1560. The last one ends at 1875, above
  // the next heading at 2160; a fourth row would run into that heading.
  double top = 600;
  for (const DateRow& r : rows) {
    r.label->SetCaption(r.caption);
    r.label->Move(kNoteLeft, top + 30, 2880, 255);
    r.label->SetBackStyle(vbTransparent);
    r.box->SetMask("##/##/####");
    r.box->Move(3360, top, 1400, 315);
    r.today->SetCaption("<-Today");
    r.today->Move(4920, top - 30, 1000, 375);
    top += 480;
  }
  DesignHeading(lblPreparationAndFilingNotes, "Preparation and Filing Notes", 2160);
  DesignNoteBox(txtGeneralNotes, "txtNotes9", 2580, 4020);
  txtGeneralNotes.SetMaxLength(kNotesMaxLength);

  // Date boxes: highlighted while they have the focus (the window does not scroll); the date is
  // checked when the focus leaves.
  FieldOptions date;
  date.focus = FocusStyle::kHighlightOnly;
  for (MaskEdBox* box : {&mskDateReturnCompleted, &mskDateReturnFiled, &mskDateOfExtensionRequest}) {
    UseMaskedBox(*box, date);
  }
  UseNoteBox(txtGeneralNotes);
  for (const DateRow& r : rows) {
    // The box pointer is copied into the handler because the rows array is gone once the
    // constructor returns. The box itself is a member of the window, as is the button that holds
    // the handler.
    r.today->Click.connect([this, box = r.box] { SetToday(*box); });
  }
}

void frmNoteGeneral::SetToday(MaskEdBox& box) {
  // The program's clock comes first, so a clock set there decides what "today" is; the system
  // clock is used only when there is none.
  const platform::Clock* clock = program.services().clock;
  const double today = clock != nullptr ? clock->Now() : platform::SystemClock().Now();
  // The old date is cleared before the new text goes in. The format gives two digits for month and
  // day and four for the year, as in 03/05/1998, which fills the mask ##/##/#### exactly.
  DataEntry::ClearDate(box);
  // The box's change marks the return changed.
  box.SetText(platform::vb::FormatDate(today, "mm/dd/yyyy"));
}

// ---- Supporting documentation ----

SupportingNoteWindow::SupportingNoteWindow(Program& program, const Design& design)
    : NotePage(program, design.window, design.tag, design.heading),
      Label1(*this, "Label1"),
      txtNote(*this, design.box),
      Command1(*this, "Command1"),
      targetWindow_(design.targetWindow),
      targetField_(design.targetField) {
  // The heading serves twice: the base class received it above, and here it becomes the label's
  // text. The target names were copied into strings, so "Finished" does not depend on the design
  // object later.
  DesignHeading(Label1, design.heading, 60);
  DesignNoteBox(txtNote, design.boxTag, 456, 4020);
  DesignFinishedButton(Command1);
  UseNoteBox(txtNote);
  Command1.Click.connect([this] { Command1_Click(); });
}

void SupportingNoteWindow::Command1_Click() { BringPageForward(targetWindow_, targetField_); }

// Each class passes its design to the shared constructor. The box reference declared in the class
// is bound after that and is a second name for txtNote, not another control.
frmNotePage5VIIIB::frmNotePage5VIIIB(Program& program) : SupportingNoteWindow(program, kSection8B) {}
frmNotePage5VIIIC::frmNotePage5VIIIC(Program& program) : SupportingNoteWindow(program, kSection8C) {}
frmDispo::frmDispo(Program& program) : SupportingNoteWindow(program, kDisposals) {}
Line14BalanceSheet::Line14BalanceSheet(Program& program) : SupportingNoteWindow(program, kLine14) {}

}  // namespace varno::corporate
