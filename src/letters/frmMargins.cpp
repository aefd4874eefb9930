/*
 * Moves the margins of the editor's current letter kind into four text boxes and, once all four
 * pass the check, back into the editor. Accepting runs in a fixed order: validate, store margins
 * and letter, mark the return if either differed, refit the text to the printer, then resize the
 * editor window around the new line width. The order left, right, top, bottom is shared by the
 * table of sides, the labels and the margin array, so it must change in all of them together.
 */
#include "letters/frmMargins.h"

#include <cmath>
#include <limits>

#include "assessment/window_placement.h"
#include "letters/frmedit.h"
#include "letters/letter_printing.h"
#include "letters/letter_template.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "shell/program.h"

namespace varno {

using namespace platform::ui;
namespace vb = platform::vb;

namespace {

struct Side {
  TextBox frmMargins::*box;
  const char* word;
};
// One table serves both layout and checking, so its order decides the tab order and which bad box
// is reported first.
constexpr Side kSides[] = {{&frmMargins::txtLeft, "left"},
                           {&frmMargins::txtRight, "right"},
                           {&frmMargins::txtTop, "top"},
                           {&frmMargins::txtBottom, "bottom"}};

// A margin as typed: a number (as the runtime reads one) of 0 or more that a Single can hold.
bool IsMargin(const std::string& text) {
  double value = 0;
  try {
    if (!vb::TryParseNumber(text, value)) return false;
  } catch (const platform::RuntimeError&) {
    return false;  // beyond the range of a number
  }
  // The upper bound protects the later narrowing to float: 1e39 fits a double but is refused here.
  // A negative such as -0.5 is refused as well.
  return value >= 0 && value <= std::numeric_limits<float>::max();
}

// Call this only after the text has passed IsMargin; the conversion and the narrowing have no
// checks of their own.
float MarginOf(const TextBox& box) { return static_cast<float>(vb::CDbl(box.Text())); }

}  // namespace

frmMargins::frmMargins(Program& program) : Form(program.ui(), "frmMargins"), program(program) {
  SetCaption("Page Setup");
  SetBorderStyle(vbFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  Move(0, 0, 3870, 2715);
  Frame1.SetCaption("Margins");
  Frame1.Move(120, 120, 2310, 2055);
  Label* labels[] = {&lblLeft, &lblRight, &lblTop, &lblBottom};
  const char* captions[] = {"Left", "Right", "Top", "Bottom"};
  for (int i = 0; i < 4; ++i) {
    labels[i]->SetCaption(captions[i]);
    labels[i]->Move(180, 330 + 420.0 * i, 800, 255);
    TextBox& box = this->*kSides[i].box;
    box.Move(1080, 300 + 420.0 * i, 1035, 315);
    // The boxes take tab positions 0 to 3, in step with the table, and the buttons follow with 4
    // and 5.
    box.SetTabIndex(i);
  }
  cmdOK.SetCaption("&OK");
  cmdOK.SetDefault(true);
  cmdOK.Move(2580, 210, 1095, 375);
  cmdOK.SetTabIndex(4);
  cmdCancel.SetCaption("&Cancel");
  cmdCancel.SetCancel(true);
  cmdCancel.Move(2580, 690, 1095, 375);
  cmdCancel.SetTabIndex(5);
  Load.connect([this] { Form_Load(); });
  cmdOK.Click.connect([this] { cmdOK_Click(); });
  cmdCancel.Click.connect([this] { cmdCancel_Click(); });
}

void frmMargins::Form_Load() {
  CentreOnScreen(*this);
  const frmedit& editor = frmedit::Of(program);
  // Any suffix other than the preparer's shows the billing margins.
  const bool preparer = editor.TemplateFileSuffix == program.edition().preparerSuffix;
  txtLeft.SetText(MarginText(preparer ? editor.PreparerLeftMargin : editor.BillingLeftMargin));
  txtRight.SetText(MarginText(preparer ? editor.PreparerRightMargin : editor.BillingRightMargin));
  txtTop.SetText(MarginText(preparer ? editor.PreparerTopMargin : editor.BillingTopMargin));
  txtBottom.SetText(MarginText(preparer ? editor.PreparerBottomMargin : editor.BillingBottomMargin));
}

bool frmMargins::MarginsValid() {
  for (const Side& side : kSides) {
    TextBox& box = this->*side.box;
    if (IsMargin(box.Text())) continue;
    program.ui().MsgBox(std::string("Please enter a valid number for the ") + side.word + " margin.");
    // The message has already told the user which side is wrong, so a failure to move the focus is
    // ignored.
    platform::RunIgnoringErrors([&] { box.SetFocus(); });
    return false;
  }
  return true;
}

void frmMargins::cmdOK_Click() {
  // A refused box leaves the window open and the editor untouched, since nothing is stored before
  // this check.
  if (!MarginsValid()) return;
  const LetterMargins typed = {MarginOf(txtLeft), MarginOf(txtRight), MarginOf(txtTop), MarginOf(txtBottom)};
  frmedit& editor = frmedit::Of(program);
  if (KeepForLetterInHand(editor, typed)) program.MarkReturnChanged();
  long lineWidth = 0, pageHeight = 0;
  // The margins go in as twips, 1440 to the inch, so 0.5 becomes 720. This has to come before
  // Form_Resize, which takes its width from the fitted box; the two lengths returned here are not
  // used further.
  FitRichTextToPrinter(editor.RichTextBox1, MarginTwips(typed[0]), MarginTwips(typed[1]), MarginTwips(typed[2]),
                       MarginTwips(typed[3]), lineWidth, pageHeight);
  editor.Form_Resize();
  UnloadForm();
}

// The margins and the letter in the editor become the letter in hand's, for either kind of the
// edition; both travel in the return file, so a change of either marks the return changed. The
// letter kept is the template view's, with its fields, also while the resolved view is shown.
bool frmMargins::KeepForLetterInHand(frmedit& editor, const LetterMargins& margins) {
  const Edition& edition = program.edition();
  if (editor.TemplateFileSuffix != edition.preparerSuffix && editor.TemplateFileSuffix != edition.billingSuffix) {
    return false;
  }
  const std::string letter = editor.TemplateViewRtf();
  // The comparison must come before the two assignments, which would make both sides equal.
  // Margins compare as numbers, so retyping 1 as 1.0 is no change, while 1 to 0.5 on one side is
  // enough to report one.
  const bool changed = editor.KindMargins() != margins || editor.KindLetter() != letter;
  editor.SetKindMargins(margins);
  editor.KindLetter() = letter;
  return changed;
}

// Typed values stay in the boxes until OK, so there is nothing to put back.
void frmMargins::cmdCancel_Click() { UnloadForm(); }

}  // namespace varno
