/*
 * Writes a return as a header followed by the entries of FieldOrder() in their order, real items
 * and decoy groups mixed. WriteItems makes one Writing per file, and its layout keys, filled from
 * the header, serve every later decoy group. A real item goes through Writing::Write, which hands
 * letter and editor sources on to WriteLetterItem. The reader walks the same FieldOrder(), so
 * order, item form and keys have to agree on both sides.
 */
#include "individual/file/individual_return_file.h"

#include <algorithm>
#include <string>

#include "individual/file/field_order.h"
#include "individual/file/individual_decoys.h"
#include "letters/frmedit.h"
#include "platform/basic/errors.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "returnfile/field_index.h"
#include "returnfile/file_frame.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno::individual {

using platform::ItemWriter;
using platform::Random;
using platform::Value;
using platform::ui::Control;
using platform::ui::Grid;

namespace {

// The marker of a tax year's files: "Domwick2025v01.31.2025".
std::string Marker(int year) {
  const std::string y = std::to_string(year);
  return "Domwick" + y + "v01.31." + y;
}

// `margin` counts 0 left, 1 right, 2 top, 3 bottom and indexes the arrays directly, so a
// field-order entry must keep to 0 to 3.
float MarginOf(const frmedit& editor, bool preparer, int margin) {
  const float p[4] = {editor.PreparerLeftMargin, editor.PreparerRightMargin, editor.PreparerTopMargin,
                      editor.PreparerBottomMargin};
  const float b[4] = {editor.BillingLeftMargin, editor.BillingRightMargin, editor.BillingTopMargin,
                      editor.BillingBottomMargin};
  return preparer ? p[margin] : b[margin];
}

// A control of another kind raises a type mismatch, which ends the write at that item.
Grid& GridOf(Control& control) {
  auto* grid = dynamic_cast<Grid*>(&control);
  if (grid == nullptr) throw platform::RuntimeError(platform::kErrTypeMismatch);
  return *grid;
}

// The writing state of one file.
struct Writing {
  Program& program;
  ItemWriter& out;
  Random& rnd;
  const DecoyScheme& decoys;
  // Built from `program`, so it must stay declared after it: members are initialised in
  // declaration order.
  FieldIndex fields{program};
  LayoutKeys keys{};

  void Write(const FieldItem& f);
  void WriteLetterItem(const FieldItem& f);
};

void Writing::Write(const FieldItem& f) {
  mdiMain& main = program.MainWindow();
  switch (f.source) {
    // The reader passes the same `f.form` to ReadItemOfForm, so a changed form changes the file
    // layout.
    case ItemSource::kControl: WriteItemOfForm(out, f.form, fields.Resolve(f.window, f.control).DefaultValue()); return;
    case ItemSource::kGridCell:
      out.WriteText(GridOf(fields.Resolve(f.window, f.control)).GetText(f.col, f.row));
      return;
    case ItemSource::kStartingNew: out.WriteText("Starting New"); return;
    case ItemSource::kClockCaption: out.WriteText(main.lblClockTime.Caption()); return;
    case ItemSource::kBillingsCaption: out.WriteText(main.lblBillings.Caption()); return;
    // One number stands for both clock times: 0.25 elapsed and 0.5 accumulated write 0.5, which
    // the reader puts into both.
    case ItemSource::kClockTime: out.WriteNumber(std::max(main.ClockElapsed, main.ClockAccumulated)); return;
    default: WriteLetterItem(f); return;
  }
}

void Writing::WriteLetterItem(const FieldItem& f) {
  frmedit& editor = frmedit::Of(program);
  switch (f.source) {
    case ItemSource::kPreparerLetter: out.WriteText(RtfItem(editor.PreparerLetter)); return;
    case ItemSource::kBillingLetter: out.WriteText(RtfItem(editor.BillingLetter)); return;
    case ItemSource::kPreparerMargin: out.WriteSingle(MarginOf(editor, true, f.margin)); return;
    case ItemSource::kBillingMargin: out.WriteSingle(MarginOf(editor, false, f.margin)); return;
    // Taken from the box's current text, while the two letters above come from the editor's stored
    // strings.
    case ItemSource::kEditorRtf: out.WriteText(RtfItem(editor.RichTextBox1.TextRTF())); return;
    case ItemSource::kPlainLetter:
      out.WriteText(
          program.Windows().WindowAs<platform::ui::Form>(f.window).ControlByName(f.control).DefaultValue().ToText());
      return;
    // A source that neither switch knows raises here; leaving the item out would shift all later
    // items for the reader.
    default: throw platform::RuntimeError(platform::kErrInvalidCall);
  }
}

}  // namespace

// Only a reference is kept, so the scheme passed in must outlive this format.
IndividualReturnFileFormat::IndividualReturnFileFormat(const DecoyScheme& decoys) : decoys_(decoys) {}
IndividualReturnFileFormat::IndividualReturnFileFormat() : decoys_(IndividualDecoys()) {}

std::string IndividualReturnFileFormat::ThisYearMarker() const { return Marker(kTaxYear); }
std::string IndividualReturnFileFormat::PriorYearMarker() const { return Marker(kPriorTaxYear); }

void IndividualReturnFileFormat::PreSaveCheck(Program& program) const { CheckToolsGridAgainstGrossSales(program); }

void IndividualReturnFileFormat::WriteItems(Program& program, ItemWriter& out, Random& rnd,
                                            const std::optional<LayoutNumbers>& numbers) const {
  Writing w{program, out, rnd, decoys_};
  // Numbers from the caller fix the layout; otherwise they are drawn from `rnd` before any decoy
  // group draws from it.
  const LayoutNumbers keyNumbers = numbers ? *numbers : decoys_.DrawLayoutNumbers(rnd);
  // Must precede the loop, since the decoy groups are laid out by these keys.
  w.keys = WriteFileHeader(program, out, decoys_, ThisYearMarker(), keyNumbers);
  for (const FieldItem& f : FieldOrder()) {
    if (f.IsDecoy()) decoys_.WriteGroup(program, out, rnd, w.keys, f.decoy);
    else w.Write(f);
  }
}

const ReturnFileFormat& IndividualReturnFile() {
  static const IndividualReturnFileFormat format;
  return format;
}

void CheckToolsGridAgainstGrossSales(Program& program) {
  FieldIndex fields(program);
  const std::string cell = GridOf(fields.Resolve("frmPage3", "grdTools")).GetText(2, 1);
  const std::string sales = fields.Resolve("frmPage3", "mskTotalGrossSales").DefaultValue().ToText();
  // The comparison is on text, so "1000" and "1000.00" count as different. Two blank fields are
  // equal, and the second test keeps them from warning.
  if (cell != sales || sales.empty()) return;
  const std::string br = "\n\r";
  program.dialogs().MsgBox(
      "Warning - A potential problem has occurred on this return. " + br + br +
          "Please check Page 3, Tools, machinery and equipment used for manufacturing or research and development - "
          "question 5;  There is a value (" +
          cell + ") in the first cell of the grid that equals the value in Page 3, Section III A, Total Gross Sales (" +
          sales + ")." + br + br + "This may be an error but please review for accuracy. " + br,
      platform::ui::vbOKOnly);
}

}  // namespace varno::individual
