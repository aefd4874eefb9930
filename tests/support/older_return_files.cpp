#include "support/older_return_files.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "corporate/file/corporate_return_file.h"
#include "corporate/file/field_order.h"
#include "individual/file/field_order.h"
#include "individual/file/individual_decoys.h"
#include "individual/file/individual_return_file.h"
#include "platform/basic/clock.h"
#include "platform/basic/itemfile.h"
#include "support/return_file_fixture.h"

namespace varno::testing {

namespace {

using filetest::LabelledItem;

constexpr const char* kCorporateMarker = "\"Pelvar2023v01.31.2023\"\r\n";
constexpr const char* kIndividualMarker = "\"Domwick2023v01.31.2023\"\r\n";

// `count` filler items, as the older layouts hold items that no reader uses.
std::string Fillers(int count, const std::string& text = "older item") {
  std::string out;
  for (int k = 0; k < count; ++k) out += "\"" + text + "\"\r\n";
  return out;
}

std::string CorporateThisYear(Program& program) {
  platform::ItemWriter out;
  platform::Random rnd(20251217);
  CorporateReturnFile().WriteItems(program, out, rnd, OlderFixtureNumbers());
  return out.Buffer();
}

// The location group's item numbers of the two year grids, which the oldest layout lacks.
std::set<int> YearGridItems() {
  std::set<int> items;
  for (const LocationItem& it : LocationGroupOrder()) {
    const std::string grid = it.property != nullptr ? it.property : "";
    if (grid == "grdToolsMachineryEquipmentNew" || grid == "grdVehiclesWithInterchangeableRegistrationNew") {
      items.insert(it.item);
    }
  }
  return items;
}

// "L<i>.<n>" -> n; -1 for any other label.
int LocationItemOf(const std::string& label) {
  if (label.size() < 2 || label[0] != 'L' || label.find('.') == std::string::npos) return -1;
  return std::stoi(label.substr(label.find('.') + 1));
}

bool OneOf(const std::string& label, std::initializer_list<const char*> labels) {
  for (const char* l : labels) {
    if (label == l) return true;
  }
  return false;
}

// This year's options and block-2 items 2 to 4 that the older layouts do not hold, and block 6.
bool NotInOldLayout(const std::string& l) {
  return OneOf(l, {"B2.2", "B2.3", "B2.4", "B2.5", "B2.9", "B2.14", "B2.16", "B2.18", "B2.21"}) ||
         l.rfind("B6.", 0) == 0;
}

// The oldest layout's items after block 2's item 69, up to the locations' count: the directors,
// the corporate officer and the preparer, the phones, two digit-string decoy groups written by the
// decoy writer, the date began and dropped items.
std::string OldestTail(Program& program, const std::function<std::string(const std::string&)>& raw) {
  std::string s = raw("B2.75") + raw("B2.76") + Fillers(2);
  for (int k = 90; k <= 96; ++k) s += raw("B2." + std::to_string(k));
  for (int k = 97; k <= 103; ++k) s += raw("B2." + std::to_string(k));
  s += Fillers(2) + raw("B2.106") + raw("B2.107") + raw("B2.108") + Fillers(3);
  const LayoutKeys keys = DecoyScheme::KeysFromNumbers(OlderFixtureNumbers());
  platform::Random rnd(7);
  const auto decoys = [&](int digit) {
    platform::ItemWriter out;
    CorporateDecoyScheme().WriteGroup(program, out, rnd, keys,
                                      DecoyGroup{DecoyKind::kDigitStrings, LayoutKey::kB, digit,
                                                 "txtDepartmentIDNumber"});
    return out.Buffer();
  };
  s += decoys(1) + Fillers(1) + decoys(4) + Fillers(6) + raw("B2.34") + Fillers(20) + raw("B3.count");
  return s;
}

// ---- The individual file's items labelled by the field order ----

std::vector<LabelledItem> LabelIndividualItems(const std::string& bytes) {
  const std::vector<std::string> raw = filetest::RawItems(bytes);
  std::vector<LabelledItem> out;
  std::size_t at = 0;
  const auto take = [&](const std::string& label) {
    if (at < raw.size()) out.push_back({label, raw[at++]});
  };
  for (int h = 1; h <= 11; ++h) take("H" + std::to_string(h));
  const LayoutKeys keys = DecoyScheme::KeysFromNumbers(OlderFixtureNumbers());
  for (const individual::FieldItem& f : individual::FieldOrder()) {
    if (!f.IsDecoy()) {
      take(std::to_string(f.item));
      continue;
    }
    const int count = individual::IndividualDecoys().ItemCount(f.decoy.kind, DecoyScheme::KeyDigit(keys.Of(f.decoy.key),
                                                                                                   f.decoy.digit));
    for (int k = 0; k < count; ++k) take("D");
  }
  return out;
}

std::string IndividualLayout(Program& program, bool older) {
  platform::ItemWriter out;
  platform::Random rnd(20251217);
  individual::IndividualReturnFile().WriteItems(program, out, rnd, OlderFixtureNumbers());
  std::string s;
  for (const LabelledItem& i : LabelIndividualItems(out.Buffer())) {
    if (i.label == "H1") {
      s += kIndividualMarker;
      continue;
    }
    const int n = i.label == "D" || i.label[0] == 'H' ? 0 : std::stoi(i.label);
    // Neither layout holds the workers count nor the employer questions; the older one lacks the
    // diversity page.
    if (n == 90 || n >= 447 || (older && n >= 258 && n <= 283)) continue;
    s += i.raw;
    // The older layout's own Section II answers.
    if (older && (n == 79 || n == 81 || n == 82)) s += Fillers(1, "Yes");
  }
  return s;
}

}  // namespace

LayoutNumbers OlderFixtureNumbers() { return DecoyScheme::NumbersForKeys(213574869, 420356781); }

std::string CorporateOldLayoutFile(Program& program, int* firstBlockItems) {
  std::string s;
  int kept = 0;
  for (const LabelledItem& i : filetest::LabelItems(CorporateThisYear(program))) {
    if (i.label == "H1") s += kCorporateMarker;
    else if (!NotInOldLayout(i.label)) s += i.raw;
    if (i.label.rfind("L1.", 0) == 0) ++kept;
  }
  if (firstBlockItems != nullptr) *firstBlockItems = kept;
  return s;
}

std::string CorporateOldestLayoutFile(Program& program, int* firstBlockItems) {
  int kept = 0;
  const std::vector<LabelledItem> items = filetest::LabelItems(CorporateThisYear(program));
  const auto raw = [&](const std::string& label) {
    for (const LabelledItem& i : items) {
      if (i.label == label) return i.raw;
    }
    return std::string();
  };
  const std::set<int> yearGrids = YearGridItems();
  std::string s;
  bool inTail = false;
  for (const LabelledItem& i : items) {
    const std::string& l = i.label;
    if (l == "B2.70") {
      s += OldestTail(program, raw);
      inTail = true;
    }
    if (inTail) {
      inTail = l != "B3.count";
      continue;
    }
    if (l == "H1") s += kCorporateMarker;
    else if (l == "B3.end") s += Fillers(17);
    else if (NotInOldLayout(l) || l.rfind("P6.", 0) == 0 || yearGrids.count(LocationItemOf(l)) > 0) continue;
    else {
      s += i.raw;
      if (l.rfind("L1.", 0) == 0) ++kept;
    }
  }
  if (firstBlockItems != nullptr) *firstBlockItems = kept;
  return s;
}

std::string IndividualLastYearLayoutFile(Program& program) { return IndividualLayout(program, false); }
std::string IndividualOlderLayoutFile(Program& program) { return IndividualLayout(program, true); }

}  // namespace varno::testing
