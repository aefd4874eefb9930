#include "corporate/windows/return_notes.h"

#include "shell/data_entry.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;

namespace {

constexpr double kLeft = 360;
constexpr double kWidth = 8544;

// A heading: 12 points, bold, centred.
void DesignHeading(Label& l, std::string caption, double top) {
  l.SetCaption(std::move(caption));
  l.Move(kLeft, top, kWidth, 330);
  l.SetAlignment(vbCenter);
  l.SetBackStyle(vbTransparent);
  l.SetFontName("MS Sans Serif");
  l.SetFontSize(12);
  l.SetFontBold(true);
}

void DesignNoteBox(TextBox& t, std::string tag, double top, double height) {
  t.Move(kLeft, top, kWidth, height);
  t.SetMultiLine(true);
  t.SetScrollBars(vbVertical);
  t.SetTag(std::move(tag));
}

const SupportingNoteWindow::Design kSection8B{"frmNotePage5VIIIB", "transfers",
                                              "Page 5 Section VIII B -- Supporting Documentation",
                                              "txtNotePage5VIIIB", "transfers"};
const SupportingNoteWindow::Design kSection8C{"frmNotePage5VIIIC", "schedule8",
                                              "Page 5 Section VIII C -- Supporting Documentation",
                                              "txtNotePage5VIIIC", "txtNotes8"};
const SupportingNoteWindow::Design kDisposals{"frmDispo", "disposals", "Disposals  -- Supporting Documentation",
                                              "txtNotesDisposals", " disposals"};
const SupportingNoteWindow::Design kLine14{"Line14BalanceSheet", "line14",
                                           "Supporting Schedule for Balance Sheet Line Item 14",
                                           "txtLine14BalanceSheet", " txtLine14BalanceSheet "};

}  // namespace

// ---- Shared ----

ReturnNoteWindow::ReturnNoteWindow(Program& program, std::string name, std::string tag, std::string caption)
    : PageWindow(program, std::move(name), std::move(tag), 0, 0) {
  SetCaption(std::move(caption));
  // No page picture and no resize handling: the controls keep their design places.
  Resize.disconnect();
  VScroll1.Change.disconnect();
  VScroll1.Scroll.disconnect();
  HScroll1.Change.disconnect();
  HScroll1.Scroll.disconnect();
  Picture1.SetVisible(false);
  VScroll1.SetVisible(false);
  HScroll1.SetVisible(false);
}

void ReturnNoteWindow::UseNoteBox(TextBox& box) {
  box.KeyPress.connect([this](int& key) {
    if (program.entry().FilterDoubleQuote(key) == "Yes") key = 39;
  });
  box.Change.connect([this] { program.MarkReturnChanged(); });
}

// ---- Status and notes ----

frmNoteGeneral::frmNoteGeneral(Program& program)
    : ReturnNoteWindow(program, "frmNoteGeneral", "general notes", "Status and Notes"),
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
  struct DateRow {
    Label* label;
    const char* caption;
    MaskEdBox* box;
    CommandButton* today;
  };
  const DateRow rows[] = {
      {&lblDateReturnCompleted, "Date return completed:", &mskDateReturnCompleted, &Command1},
      {&lblDateReturnFiled, "Date return filed:", &mskDateReturnFiled, &Command3},
      {&lblDateOfExtensionRequest, "Date of extension request:", &mskDateOfExtensionRequest, &Command2},
  };
  double top = 600;
  for (const DateRow& r : rows) {
    r.label->SetCaption(r.caption);
    r.label->Move(kLeft, top + 30, 2880, 255);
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
}

// ---- Supporting documentation ----

SupportingNoteWindow::SupportingNoteWindow(Program& program, const Design& design)
    : ReturnNoteWindow(program, design.window, design.tag, design.heading),
      Label1(*this, "Label1"),
      txtNote(*this, design.box),
      Command1(*this, "Command1") {
  DesignHeading(Label1, design.heading, 60);
  DesignNoteBox(txtNote, design.boxTag, 456, 4020);
  Command1.SetCaption("Finished");
  Command1.Move(3960, 4620, 1335, 375);
  UseNoteBox(txtNote);
}

frmNotePage5VIIIB::frmNotePage5VIIIB(Program& program) : SupportingNoteWindow(program, kSection8B) {}
frmNotePage5VIIIC::frmNotePage5VIIIC(Program& program) : SupportingNoteWindow(program, kSection8C) {}
frmDispo::frmDispo(Program& program) : SupportingNoteWindow(program, kDisposals) {}
Line14BalanceSheet::Line14BalanceSheet(Program& program) : SupportingNoteWindow(program, kLine14) {}

}  // namespace varno::corporate
