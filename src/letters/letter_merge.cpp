/*
 * Turns bracketed captions in a letter's RTF into text read from the program's windows, its clock
 * and its assessment code. One static table pairs a caption with a function that fetches its
 * value, and the menu captions, the lookup and the insert check all read that table, so they stay
 * in step. ResolveTemplateFields scans the RTF and passes bracketed stretches to MergeFieldValue,
 * which maps older names to current captions before searching the table. Values are not kept
 * between calls, so a field that occurs twice is fetched twice.
 */
#include "letters/letter_merge.h"

#include <functional>
#include <vector>

#include "assessment/frmGrandTotalAssessment.h"
#include "assessment/summary_assessment.h"
#include "platform/basic/clock.h"
#include "platform/basic/runtime.h"
#include "platform/ui/form.h"
#include "platform/ui/richtext.h"
#include "platform/ui/richtext_rtf.h"
#include "shell/frmPreparer.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/tax_year.h"

namespace varno {

namespace vb = platform::vb;

namespace {

using ValueOf = std::function<std::string(Program&)>;

// A control's text on a window of the edition, found by name (page 1 has the same control names
// in both editions).
std::string ControlText(Program& program, const char* window, const char* control) {
  platform::ui::Form* form = program.Windows().FormByName(window);
  // A window that is not found raises a run-time error, which ends the whole resolution instead of
  // leaving a blank in the letter.
  if (form == nullptr) throw platform::RuntimeError(platform::kErrObjectRequired);
  return form->ControlByName(control).DefaultValue().ToText();
}

ValueOf Page1(const char* control) {
  // The lambda keeps only the pointer, so the control name must live as long as the table; the
  // rows pass string literals. The window is read when the field is resolved, not when the table
  // is built.
  return [control](Program& p) { return ControlText(p, "frmPage1", control); };
}

ValueOf PreparerBox(int index) {
  return [index](Program& p) { return p.Preparer().txtSetup[index].Text(); };
}

std::string CurrentDate(Program& program) {
  const platform::Clock* clock = program.services().clock;
  const double now = clock != nullptr ? clock->Now() : platform::SystemClock().Now();
  return vb::FormatDate(now, "mmmm d, yyyy");
}

std::string TotalAssessment(Program& program) {
  // The callback shows a location by its index, so fetching this field can do more than read
  // values.
  const std::string sum = TotalAssessedValue(program, [](Program& p, int index) { p.ShowLocation(index); });
  // Val stops at the first character that cannot belong to a number, so the sum must come without
  // thousands separators: "1234.6" becomes "$1,235", but "1,234" would become "$1". An empty sum
  // gives "$0".
  return vb::Format(vb::Val(sum), "$#,##0");
}

// The ZIP code box holds its mask's prompts until something is typed; the letter then gets nothing,
// as the preferences file does.
std::string PreparerZipCode(Program& program) {
  const auto& box = program.Preparer().mskPreparerZipCode;
  return box.ClipText().empty() ? std::string() : box.Text();
}

struct FieldRow {
  const char* caption;
  ValueOf value;
};

const std::vector<FieldRow>& FieldRows() {
  // Row order is menu order. Captions are compared with the raw RTF, so a caption must not contain
  // ">" or characters that RTF escapes.
  static const std::vector<FieldRow> rows = {
      {"Business's Name", Page1("txtNameOfBusiness")},
      {"Business's Address Line 1", Page1("txtAddress1")},
      {"Business's Address Line 2", Page1("txtAddress2")},
      {"Business's City", Page1("txtMailingAddressCity")},
      {"Business's State", Page1("txtMailingAddressState")},
      {"Business's Zip Code", Page1("txtMailingAddressZipCode")},
      {"Business's Email Address", Page1("txtEmailAddress")},
      {"Charge Rate", [](Program& p) { return p.Preparer().mskHourlyRate.FormattedText(); }},
      {"Charge Time", [](Program& p) { return p.MainWindow().lblClockTime.Caption(); }},
      {"Charge Total", [](Program& p) { return p.MainWindow().lblBillings.Caption(); }},
      {"Current Date", CurrentDate},
      {"Department ID Number", Page1("txtDepartmentIDNumber")},
      {"Preparer's Name", PreparerBox(0)},
      {"Preparer's Company Name", PreparerBox(1)},
      {"Preparer's Company Address Line 1", PreparerBox(2)},
      {"Preparer's Company Address Line 2", PreparerBox(3)},
      {"Preparer's City", PreparerBox(4)},
      {"Preparer's State", PreparerBox(7)},
      {"Preparer's Zip Code", PreparerZipCode},
      {"Preparer's Phone Number", PreparerBox(5)},
      {"Preparer's Email Address", PreparerBox(6)},
      {"Tax Due Date", [](Program&) { return "April " + std::to_string(15) + ", " + YearText(); }},
      {"Tax Extension Date", [](Program&) { return std::string("June 16, ") + YearText(); }},
      {"Tax Year", [](Program&) { return YearText(); }},
      {"Total Taxes Due", SummaryTaxesDue},
      {"Total Assessment", TotalAssessment},
  };
  return rows;
}

// The names earlier letters used, each with the caption it now stands for ("Business Address
// Line 3" stands for none: it has a value of its own).
struct OldMergeField {
  const char* name;
  const char* currentCaption;  // nullptr: a value of its own
};
constexpr OldMergeField kOldFields[] = {
    {"Business Name", "Business's Name"},
    {"Business Address Line 1", "Business's Address Line 1"},
    {"Business Address Line 2", "Business's Address Line 2"},
    {"Business Address Line 3", nullptr},
};

// The older third address line: city, state and ZIP code of page 1.
std::string OldAddressLine3(Program& program) {
  // The separators are added even when a box is empty, so three empty boxes give ", , ".
  return ControlText(program, "frmPage1", "txtMailingAddressCity") + ", " +
         ControlText(program, "frmPage1", "txtMailingAddressState") + ", " +
         ControlText(program, "frmPage1", "txtMailingAddressZipCode");
}

const FieldRow* RowOf(std::string_view caption) {
  for (const FieldRow& row : FieldRows()) {
    if (caption == row.caption) return &row;
  }
  return nullptr;
}

}  // namespace

std::span<const char* const> MergeFieldCaptions() {
  static const std::vector<const char*> captions = [] {
    std::vector<const char*> list;
    for (const FieldRow& row : FieldRows()) list.push_back(row.caption);
    return list;
  }();
  return captions;
}

std::optional<std::string> MergeFieldValue(Program& program, std::string_view field) {
  // The length test comes first: it protects front() and back() on empty text and keeps size() - 2
  // from wrapping around.
  if (field.size() < 2 || field.front() != '<' || field.back() != '>') return std::nullopt;
  std::string_view name = field.substr(1, field.size() - 2);
  for (const OldMergeField& old : kOldFields) {
    if (name != old.name) continue;
    if (old.currentCaption == nullptr) return OldAddressLine3(program);
    // The loop runs on with the new name, which is harmless because no current caption is also an
    // old name.
    name = old.currentCaption;
  }
  const FieldRow* row = RowOf(name);
  // An unknown name gives nullopt and its text stays in the letter, while a known field with an
  // empty value gives an empty string and disappears.
  if (row == nullptr) return std::nullopt;
  return row->value(program);
}

std::string ResolveTemplateFields(Program& program, const std::string& rtf) {
  std::string out;
  out.reserve(rtf.size());
  std::size_t from = 0;
  while (true) {
    const std::size_t open = rtf.find('<', from);
    const std::size_t close = open == std::string::npos ? std::string::npos : rtf.find('>', open + 1);
    if (close == std::string::npos) break;
    out.append(rtf, from, open - from);
    const std::optional<std::string> value =
        MergeFieldValue(program, std::string_view(rtf).substr(open, close - open + 1));
    if (value) {
      // Escaping keeps braces and backslashes in a value from acting as RTF. The scan resumes
      // after the ">", so brackets inside a value are not resolved again.
      out += platform::ui::RtfEscapeText(*value);
      from = close + 1;
    } else {
      // Not a field: the "<" stays, and a field may still start after it.
      out += '<';
      // In "a<b<Tax Year>" the first try, "<b<Tax Year>", is no field; the scan resumes at "b" and
      // then finds "<Tax Year>".
      from = open + 1;
    }
  }
  out.append(rtf, from, std::string::npos);
  return out;
}

bool InsertMergeField(platform::ui::RichTextBox& box, bool resolvedViewShown, std::string_view caption) {
  if (resolvedViewShown) return false;
  // Older field names are refused here, since RowOf knows only the current captions.
  if (RowOf(caption) == nullptr) return false;
  box.SetSelText("<" + std::string(caption) + ">");
  return true;
}

}  // namespace varno
