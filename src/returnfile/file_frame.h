#pragma once
// The frame that both editions' return files share: the header (marker, description, version,
// save time, FileIoMode, operating system, the four layout-key numbers, the field-order tag), items
// read and written in the form a control's kind gives them, the letters' rich text as an item, the
// billing clock's stored time, and the report of a failure while the read values are set.
#include <exception>
#include <span>
#include <string>

#include "platform/basic/itemfile.h"
#include "platform/basic/value.h"
#include "returnfile/decoys.h"
#include "returnfile/field_index.h"

namespace varno {

class Program;

// ---- The header, H1 to H11 ----
enum class HeaderContent {
  kMarker,           // the edition's ReturnFileMarker
  kDescription,      // the program's description
  kVersion,          // "Version " + major.minor.revision
  kSaveTime,         // date and time of the save
  kFileIoMode,       // FileIoMode
  kOperatingSystem,  // "Operating System: " + OsVersionText
  kLayoutNumber,     // one of the four layout-key numbers
  kFieldOrderTag,    // the edition's field-order tag
};
struct HeaderRow {
  const char* item;  // "H1" .. "H11"
  ItemForm form;
  HeaderContent content;
};
std::span<const HeaderRow> HeaderOrder();

// Writes H1 to H11 with `marker` first and the edition's field-order tag last; the four numbers
// go where H7 stands. Returns the layout keys they carry.
LayoutKeys WriteFileHeader(Program& program, platform::ItemWriter& out, const DecoyScheme& decoys,
                           const std::string& marker, const LayoutNumbers& numbers);
// Reads H2 to H10 of a file positioned after its marker and gives the layout keys; the tag (H11)
// is left to the caller.
LayoutKeys ReadHeaderUpToKeys(platform::ItemReader& in, const DecoyScheme& decoys);

// ---- Items ----
// An item in the given form (a text, a 16-bit number, #TRUE#/#FALSE#).
platform::Value ReadItemOfForm(platform::ItemReader& in, ItemForm form);
void WriteItemOfForm(platform::ItemWriter& out, ItemForm form, const platform::Value& value);

// A letter's rich text as an item: a double quote would end the item, so it becomes RTF's escape.
std::string RtfItem(const std::string& rtf);

// The billing clock's stored time (days). RuntimeError 6 for a time no clock can have run (below 0
// or above a hundred years), so such a file is not taken.
double ReadClockTime(platform::ItemReader& in);

// Reports a failure while the read values are set ("File Data Not Successfully Loaded"). The reader
// then clears the return, so the message says that no data was loaded.
void ReportNotLoaded(Program& program, const std::exception& e);

}  // namespace varno
