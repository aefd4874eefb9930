/*
 * Runs the font dialog around one piece of shared state, the sample label: each handler writes its
 * choice there, and accepting copies the label's font and colour onto the editor's selection.
 * Loading first fills both lists and then picks the entries that match the selection, so the same
 * Click handlers that serve the user also set up the sample. The size box and the size list drive
 * each other, with checks that end the exchange once they agree. Strikethrough travels beside the
 * label in a flag.
 */
#include "letters/frmFont.h"

#include <cmath>
#include <optional>
#include <string>

#include "assessment/window_placement.h"
#include "letters/frmedit.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/ui/richtext.h"
#include "shell/program.h"

namespace varno {

using namespace platform::ui;
namespace vb = platform::vb;

namespace {

constexpr int kSmallestSize = 5;
constexpr int kLargestSize = 72;
constexpr double kLargestFontSize = 1638;  // what a rich-text box takes

// Selects the entry equal to `entry` (raising the list's Click); nothing when there is none.
void SelectEntry(ListControl& list, const std::optional<std::string>& entry) {
  // No value means the selection has no single font name or size, so the list stays without a
  // choice.
  if (!entry) return;
  const int index = list.FindExact(*entry);
  if (index >= 0) list.SetListIndex(index);
}

// The list holds whole sizes only, so a fraction is dropped to find a row: 10.5 gives "10". No
// size stays no size.
std::optional<std::string> WholeSize(std::optional<double> size) {
  if (!size) return std::nullopt;
  return std::to_string(static_cast<long>(std::floor(*size)));
}

}  // namespace

frmFont::frmFont(Program& program) : Form(program.ui(), "frmFont"), program(program) {
  SetCaption("Font");
  SetBorderStyle(vbFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  Move(0, 0, 6255, 4425);
  Label1.SetCaption("Font Face");
  Label1.Move(120, 120, 2535, 255);
  List1.SetSorted(true);
  List1.Move(120, 390, 2535, 2790);
  Label2.SetCaption("Size");
  Label2.Move(2820, 120, 855, 255);
  Text1.Move(2820, 390, 855, 315);
  List2.Move(2820, 705, 855, 2475);
  Frame1.SetCaption("Appearance");
  Frame1.Move(3840, 120, 2175, 1575);
  CheckBox* boxes[] = {&chkBold, &chkItalic, &chkUnderline, &chkStrikethru};
  const char* captions[] = {"Bold", "Italic", "Underline", "Strikethru"};
  for (int i = 0; i < 4; ++i) {
    boxes[i]->SetCaption(captions[i]);
    // The tops run 270, 570, 870 and 1170, so the last box ends at 1425, inside the frame's height
    // of 1575.
    boxes[i]->Move(150, 270 + 300.0 * i, 1800, 255);
  }
  Frame2.SetCaption("Color");
  Frame2.Move(3840, 1800, 2175, 735);
  picColor.Move(150, 270, 1860, 330);
  picColor.SetBackColor(0);
  Label4.SetCaption("Sample Text");
  Label4.SetAlignment(vbCenter);
  Label4.SetBackColor(0xFFFFFF);
  Label4.SetBorderStyle(vbFixedSingle);
  Label4.Move(120, 3300, 3555, 615);
  cmdAccept.SetCaption("Accept");
  cmdAccept.Move(3840, 2760, 1035, 375);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.SetCancel(true);
  cmdCancel.Move(4980, 2760, 1035, 375);

  Load.connect([this] { Form_Load(); });
  List1.Click.connect([this] { List1_Click(); });
  List2.Click.connect([this] { List2_Click(); });
  Text1.Change.connect([this] { Text1_Change(); });
  chkBold.Click.connect([this] { Label4.SetFontBold(chkBold.Value() == vbChecked); });
  chkItalic.Click.connect([this] { Label4.SetFontItalic(chkItalic.Value() == vbChecked); });
  chkUnderline.Click.connect([this] { Label4.SetFontUnderline(chkUnderline.Value() == vbChecked); });
  chkStrikethru.Click.connect([this] { sampleStrikethru_ = chkStrikethru.Value() == vbChecked; });
  picColor.Click.connect([this] { picColor_Click(); });
  cmdAccept.Click.connect([this] { cmdAccept_Click(); });
  cmdCancel.Click.connect([this] { cmdCancel_Click(); });
}

void frmFont::Form_Load() {
  CentreOnScreen(*this);
  // Both lists must be full before the editor's font is selected, because the selection searches
  // their entries.
  for (const std::string& name : program.ui().Screen().Fonts()) List1.AddItem(name);
  for (int size = kSmallestSize; size <= kLargestSize; ++size) List2.AddItem(std::to_string(size));
  SelectEditorFont(frmedit::Of(program).RichTextBox1);
}

void frmFont::SelectEditorFont(const RichTextBox& box) {
  SelectEntry(List1, box.SelFontName());
  SelectEntry(List2, WholeSize(box.SelFontSize()));
  // Only a true attribute is written, since the boxes start unchecked; a mixed one has no value
  // and counts as off.
  if (box.SelBold().value_or(false)) chkBold.SetValue(vbChecked);
  if (box.SelItalic().value_or(false)) chkItalic.SetValue(vbChecked);
  if (box.SelUnderline().value_or(false)) chkUnderline.SetValue(vbChecked);
  if (box.SelStrikeThru().value_or(false)) chkStrikethru.SetValue(vbChecked);
}

void frmFont::List1_Click() {
  if (List1.ListIndex() >= 0) Label4.SetFontName(List1.List(List1.ListIndex()));
}

void frmFont::List2_Click() {
  if (List2.ListIndex() < 0) return;
  const std::string size = List2.List(List2.ListIndex());
  // The comparison keeps the list and the text box from setting each other again: when typing
  // chose this row, the text already matches and is left alone.
  if (Text1.Text() != size) Text1.SetText(size);
  Label4.SetFontSize(vb::Val(size));
}

void frmFont::Text1_Change() {
  double size = 0;
  // Text that is no number leaves the sample at its last size.
  if (!vb::TryParseNumber(Text1.Text(), size)) return;
  // Typing 12 finds row 7, as the rows start at 5, and selecting it raises the list's Click. A
  // size such as 10.5 has no row, so the list keeps its choice and only the sample follows.
  const int index = List2.FindExact(vb::CStr(size));
  if (index >= 0 && index != List2.ListIndex()) List2.SetListIndex(index);
  // A size outside the range is not shown: after 200, one more zero makes 2000, and the sample
  // stays at 200.
  if (size > 0 && size <= kLargestFontSize) Label4.SetFontSize(size);
}

void frmFont::picColor_Click() {
  // With this set, closing the dialog without a choice arrives as an error. That one number ends
  // the command with the colours as they were; other errors are passed on.
  CommonDialog1.CancelError = true;
  try {
    program.dialogs().ShowColor(CommonDialog1);
  } catch (const platform::RuntimeError& e) {
    if (e.number != platform::kErrCancel) throw;
    return;
  }
  picColor.SetBackColor(CommonDialog1.Color);
  Label4.SetForeColor(CommonDialog1.Color);
}

void frmFont::cmdAccept_Click() {
  RichTextBox& box = frmedit::Of(program).RichTextBox1;
  // The sample is read rather than the lists, so a typed size without a row, such as 10.5, is
  // applied too.
  const platform::print::FontSpec& sample = Label4.Font();
  box.SetSelFontName(sample.name);
  box.SetSelFontSize(sample.size);
  box.SetSelBold(sample.bold);
  box.SetSelItalic(sample.italic);
  box.SetSelUnderline(sample.underline);
  box.SetSelStrikeThru(sampleStrikethru_);
  box.SetSelColor(Label4.ForeColor());
  UnloadForm();
}

void frmFont::cmdCancel_Click() { UnloadForm(); }

}  // namespace varno
