#include "individual/file/individual_decoys.h"

#include <array>

namespace varno::individual {

using platform::ItemWriter;
using platform::Random;

namespace {

// Digits whose date-copy group copies fixed controls; each entry holds exactly as many copies as
// the frame's field-copy skipper reads for its digit. Every other digit writes drawn items.
struct DateCopyEntry {
  int digit;
  std::array<const char*, 3> copies;
};
constexpr DateCopyEntry kDateCopies[] = {
    {1, {"frmPage1.mskDateBegan", "frm4A.mskBeginningPeriod"}},
    {3, {"frmPage2.mskAvManufInventory", "frmPage2.mskOpeningDateManuf"}},
    {4, {"frmPage2.mskAvCommInventory", "frmPage2.mskOpeningDate", "frmPage1.mskDateOfIncorp"}},
    {6, {}},
    {8, {"frmPage2.mskCloseInvDateManuf"}},
    {9, {"frm4A.mskEndingPeriod", "frmPage1.mskDateBegan"}},
};
// Drawn items: the blank date or a copy of the Form 4B depreciation date, at random.
constexpr const char* kBlankDate = "__/__/____";
constexpr const char* kDrawnDateCopy = "frm4B4C.mskDepreciationDate";
constexpr const char* kAddressDrawnCopy = "frmPage1.txtDirectorsName3";

const DateCopyEntry* FindDateEntry(int d) {
  for (const DateCopyEntry& e : kDateCopies) {
    if (e.digit == d) return &e;
  }
  return nullptr;
}

}  // namespace

void IndividualDecoyScheme::WriteDateCopies(Program& program, ItemWriter& out, Random& rnd, int d) const {
  const int count = FieldCopyCount(d);
  if (const DateCopyEntry* e = FindDateEntry(d)) {
    for (int i = 0; i < count; ++i) WriteCopyItem(out, CopyOfField(program, e->copies[static_cast<std::size_t>(i)]));
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (rnd.Next() < 0.5) out.WriteText(kBlankDate);
    else WriteCopyItem(out, CopyOfField(program, kDrawnDateCopy));
  }
}

const char* IndividualDecoyScheme::AddressDrawnCopy() const { return kAddressDrawnCopy; }

std::vector<std::string> IndividualDecoyScheme::CopiedControls() {
  std::vector<std::string> out;
  for (const std::string& s : DecoyScheme::CopiedControls()) {
    // The frame's own date copies and its drawn address copy are not this scheme's.
    if (s.rfind("frmPage2.", 0) == 0 || s == "frmPage1.txtDirectorNames1" || s == "frm4A.mskBeginningPeriod") continue;
    out.push_back(s);
  }
  for (const DateCopyEntry& e : kDateCopies) {
    for (const char* c : e.copies) {
      if (c != nullptr) out.emplace_back(c);
    }
  }
  out.emplace_back(kAddressDrawnCopy);
  return out;
}

const IndividualDecoyScheme& IndividualDecoys() {
  static const IndividualDecoyScheme scheme;
  return scheme;
}

}  // namespace varno::individual
