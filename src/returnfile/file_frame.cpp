/*
 * Writes and reads the parts of a return file that do not depend on an edition's field order. The
 * header is written by walking the kHeader table, so the order of its rows is the order of the
 * items in the file. Both the header writer and the header reader hand back the layout keys, which
 * the decoy groups need to be written or skipped. The other functions convert single items between
 * values and their form in the file, check the stored clock time and report a failed load.
 */
#include "returnfile/file_frame.h"

#include "platform/basic/clock.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/os/version.h"
#include "platform/ui/dialogs.h"
#include "shell/program.h"
#include "shell/version.h"

namespace varno {

namespace vb = platform::vb;
using platform::ItemReader;
using platform::ItemWriter;
using platform::Value;

namespace {

constexpr ItemForm T = ItemForm::kText;
constexpr ItemForm N = ItemForm::kNumber;

constexpr HeaderRow kHeader[] = {
    {"H1", T, HeaderContent::kMarker},         {"H2", T, HeaderContent::kDescription},
    {"H3", T, HeaderContent::kVersion},        {"H4", T, HeaderContent::kSaveTime},
    {"H5", T, HeaderContent::kFileIoMode},     {"H6", T, HeaderContent::kOperatingSystem},
    {"H7", N, HeaderContent::kLayoutNumber},   {"H8", N, HeaderContent::kLayoutNumber},
    {"H9", N, HeaderContent::kLayoutNumber},   {"H10", N, HeaderContent::kLayoutNumber},
    {"H11", T, HeaderContent::kFieldOrderTag},
};

// The longest billing-clock time a file may carry: a hundred years, in days.
constexpr double kMaxClockDays = 36525.0;

}  // namespace

std::span<const HeaderRow> HeaderOrder() { return kHeader; }

LayoutKeys WriteFileHeader(Program& program, ItemWriter& out, const DecoyScheme& decoys, const std::string& marker,
                           const LayoutNumbers& numbers) {
  platform::Clock* clock = program.ui().Clock();
  platform::SystemClock system;
  // The time is taken once, so the date and the time of H4 belong to the same moment even when a
  // save runs over midnight. The system clock serves when the user interface supplies none.
  const double now = clock != nullptr ? clock->Now() : system.Now();
  LayoutKeys keys;
  for (const HeaderRow& h : HeaderOrder()) {
    switch (h.content) {
      case HeaderContent::kMarker: out.WriteText(marker); break;
      case HeaderContent::kDescription: out.WriteText(kVersionDescription); break;
      case HeaderContent::kVersion: out.WriteText(VersionText()); break;
      case HeaderContent::kSaveTime:
        out.WriteText(vb::FormatDate(now, "Short Date") + " " + vb::FormatDate(now, "Long Time"));
        break;
      case HeaderContent::kFileIoMode: out.WriteText(program.Return().FileIoMode); break;
      case HeaderContent::kOperatingSystem: out.WriteText("Operating System: " + platform::os::OsVersionText()); break;
      // Four rows arrive here, but H8 to H10 write nothing, as the H7 row has already put out all
      // four numbers.
      case HeaderContent::kLayoutNumber:
        // The four numbers are written together, where H7 stands.
        if (h.item == std::string("H7")) keys = decoys.WriteLayoutKeys(out, numbers);
        break;
      case HeaderContent::kFieldOrderTag: out.WriteText(program.edition().fieldOrderTag); break;
    }
  }
  return keys;
}

LayoutKeys ReadHeaderUpToKeys(ItemReader& in, const DecoyScheme& decoys) {
  // The values are dropped, yet they must be read to bring the reader to H7. The count has to
  // match the rows between the marker and H7 in kHeader.
  for (int i = 0; i < 5; ++i) in.ReadValue();  // H2 to H6
  return decoys.ReadLayoutKeys(in);            // H7 to H10
}

// The form must be the one the item was written with, since it selects the read call. The empty
// value at the end is reached only by a form outside the enumeration.
Value ReadItemOfForm(ItemReader& in, ItemForm form) {
  switch (form) {
    case ItemForm::kText: return Value(in.ReadText());
    case ItemForm::kNumber: return Value(in.ReadInt16());
    case ItemForm::kBoolean: return Value(in.ReadBoolean());
  }
  return Value();
}

void WriteItemOfForm(ItemWriter& out, ItemForm form, const Value& v) {
  switch (form) {
    case ItemForm::kText: out.WriteText(v.ToText()); break;
    case ItemForm::kNumber: out.WriteNumber(v.ToNumber()); break;
    case ItemForm::kBoolean: out.WriteBoolean(v.ToBoolean()); break;
  }
}

// In RTF, \'22 is the character with hexadecimal code 22, the double quote, so the text a"b is
// stored as a\'22b and still shows as a"b.
std::string RtfItem(const std::string& rtf) { return vb::Replace(rtf, "\"", "\\'22"); }

double ReadClockTime(ItemReader& in) {
  // The range test is written as a negation so that a NaN, for which both comparisons are false,
  // is refused as well. Exactly 0 and 36525 pass, while -0.5 throws.
  const double days = in.ReadDouble();
  // The clock shows and bills its time in whole minutes; a time no clock can have run is not taken.
  if (!(days >= 0 && days <= kMaxClockDays)) throw platform::RuntimeError(platform::kErrOverflow);
  return days;
}

void ReportNotLoaded(Program& program, const std::exception& e) {
  int number = platform::kErrInvalidCall;
  std::string text = e.what();
  // Only a RuntimeError carries its own number and description; any other exception is reported as
  // kErrInvalidCall with its what() text.
  if (const auto* re = dynamic_cast<const platform::RuntimeError*>(&e)) {
    number = re->number;
    text = re->description;
  }
  program.dialogs().MsgBox("The input file was not successfully loaded.\nError = " + std::to_string(number) + "\n" +
                               text +
                               "\n\nA value read from the file could not be set.\nBecause of this error, no data was "
                               "loaded.",
                           platform::ui::vbOKOnly, "File Data Not Successfully Loaded");
}

}  // namespace varno
