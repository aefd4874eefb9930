/*
 * Fills a corporate return with values that can be told apart, and takes a saved file to pieces to
 * see where each value went. Splitting keeps every byte, delimiters included; labelling then walks
 * the pieces through the field-order tables, sizing decoy groups from the numbers in the file's
 * own header. Replacing an item and making a prior-year file both work on that labelled list and
 * join the raw pieces again. Filling walks the same order tables, so the items it fills and the
 * items the walker labels share one numbering.
 */
#include "support/return_file_fixture.h"

#include <fstream>
#include <iterator>

#include "corporate/file/field_order.h"
#include "corporate/show_location.h"
#include "letters/frmedit.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "returnfile/return_file.h"
#include "shell/clearing.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/page_window.h"
#include "shell/program.h"

namespace varno::filetest {

using platform::Value;
using namespace platform::ui;

// Each item keeps its leading blanks and its delimiter, so the items joined again give the input
// exactly. For example, "a,b",5 followed by CR LF splits into "a,b", with its comma and 5 with its
// line end.
std::vector<std::string> RawItems(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  const std::size_t n = bytes.size();
  const auto lineEnd = [&](std::size_t p) { return bytes[p] == '\r' || bytes[p] == '\n'; };
  while (pos < n) {
    const std::size_t start = pos;
    while (pos < n && (bytes[pos] == ' ' || bytes[pos] == '\t')) ++pos;
    if (pos < n && bytes[pos] == '"') {
      const std::size_t close = bytes.find('"', pos + 1);
      // A quoted text may hold commas and line ends, so the scan jumps past the closing quote;
      // without one, the item takes the rest of the bytes.
      pos = close == std::string::npos ? n : close + 1;
    }
    while (pos < n && bytes[pos] != ',' && !lineEnd(pos)) ++pos;
    if (pos < n) {
      // CR LF is one delimiter; taken as two it would leave an empty item after each line.
      if (bytes[pos] == '\r' && pos + 1 < n && bytes[pos + 1] == '\n') pos += 2;
      else ++pos;
    }
    out.push_back(bytes.substr(start, pos - start));
  }
  return out;
}

std::string ItemText(const std::string& raw) {
  std::string s = raw;
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ',')) s.pop_back();
  // Quotes come off only when they are the first and last characters, so a text with blanks before
  // its quote keeps both.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

std::vector<std::string> Labels(const std::vector<LabelledItem>& items) {
  std::vector<std::string> out;
  out.reserve(items.size());
  for (const LabelledItem& i : items) out.push_back(i.label);
  return out;
}

std::vector<LabelledItem> LabelItems(const std::string& bytes, const DecoyScheme& scheme) {
  const std::vector<std::string> raw = RawItems(bytes);
  std::vector<LabelledItem> out;
  std::size_t at = 0;
  bool shortFile = false;
  // Past the end it adds nothing and returns an empty text, so the walk can run on through the
  // tables and the shortage is reported once at the end.
  const auto take = [&](const std::string& label) {
    if (at >= raw.size()) {
      shortFile = true;
      return std::string();
    }
    out.push_back({label, raw[at]});
    return raw[at++];
  };
  LayoutNumbers numbers{};
  for (int h = 1; h <= 11; ++h) {
    const std::string item = take("H" + std::to_string(h));
    // H7 to H10 hold the four layout numbers, needed before the first decoy group can be sized.
    // The test of `shortFile` keeps an empty text away from std::stoi, which would throw.
    if (h >= 7 && h <= 10 && !shortFile) numbers[static_cast<std::size_t>(h - 7)] = std::stoi(ItemText(item));
  }
  if (shortFile) {
    ADD_FAILURE() << "file ends in its header";
    return out;
  }
  const LayoutKeys keys = DecoyScheme::KeysFromNumbers(numbers);
  const auto decoy = [&](const DecoyGroup& g) {
    // A wrong size here would shift the label of every item that follows.
    const int count = scheme.ItemCount(g.kind, DecoyScheme::KeyDigit(keys.Of(g.key), g.digit));
    for (int k = 0; k < count; ++k) take("D");
  };
  const auto rows = [&](const char* prefix, std::span<const OrderRow> table) {
    for (const OrderRow& row : table) {
      if (row.IsDecoy()) decoy(row.decoy);
      else take(std::string(prefix) + std::to_string(row.item));
    }
  };
  rows("B2.", Block2Order());
  take("B3.begin");
  const int n = shortFile ? 0 : std::stoi(ItemText(take("B3.count")));
  for (int i = 1; i <= n && !shortFile; ++i) {
    for (const LocationItem& it : LocationGroupOrder()) {
      if (it.kind == LocationItemKind::kDecoy) decoy(it.decoy);
      else take("L" + std::to_string(i) + "." + std::to_string(it.item));
    }
  }
  take("B3.end");
  rows("P6.", Page6Order());
  rows("SI.", SpecialInstructionsOrder());
  rows("P5.", Page5Order());
  const GridOrder& g = Sd1GridOrder();
  // The grid is stored column by column: all rows of one column come before the next column.
  for (int c = g.firstCol; c <= g.lastCol; ++c) {
    for (int r = g.firstRow; r <= g.lastRow; ++r) take("G." + std::to_string(c) + "." + std::to_string(r));
  }
  for (int k = 1; k <= 22; ++k) take("N" + std::to_string(k));
  rows("B6.", Block6Order());
  if (shortFile) ADD_FAILURE() << "file shorter than its tables";
  // Surplus items fail the test and are not in the result, so a file rebuilt from the list would
  // lack them.
  if (at != raw.size()) ADD_FAILURE() << (raw.size() - at) << " items after the last one of the tables";
  return out;
}

std::map<std::string, std::string> RealItems(const std::string& bytes) {
  std::map<std::string, std::string> out;
  for (const LabelledItem& i : LabelItems(bytes)) {
    // Decoys share the label "D" and would overwrite one another in the map.
    if (i.label != "D") out[i.label] = i.raw;
  }
  return out;
}

std::string ReplaceItem(const std::string& bytes, const std::string& label, const std::string& raw) {
  std::string out;
  // A label that no item has leaves the bytes as they were.
  for (const LabelledItem& i : LabelItems(bytes)) out += i.label == label ? raw : i.raw;
  return out;
}

std::string ToPriorYearFile(const std::string& bytes) {
  std::string out;
  bool replacedHeaderEnd = false;
  for (const LabelledItem& i : LabelItems(bytes)) {
    const std::string& l = i.label;
    if (l == "H1") {
      out += "\"Pelvar2024v01.31.2024\"\r\n";
      continue;
    }
    if (l == "H11" || l == "B2.1" || l == "B2.2" || l == "B2.3" || l == "B2.4") {
      // Five items give way to two: the first match, H11, writes both replacements, and B2.1 to
      // B2.4 then only disappear.
      if (!replacedHeaderEnd) out += "\"last year's header\"\r\n\"last year's item\"\r\n";
      replacedHeaderEnd = true;
      continue;
    }
    // This year's options that last year's file does not hold.
    if (l == "B2.5" || l == "B2.9" || l == "B2.14" || l == "B2.16" || l == "B2.18" || l == "B2.21") continue;
    if (l.rfind("B6.", 0) == 0) continue;
    out += i.raw;
  }
  return out;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

namespace {

std::pair<std::string, std::string> Split(const std::string& dotted) {
  const std::size_t dot = dotted.find('.');
  // Splits at the first dot; without a dot both halves are the whole text.
  return {dotted.substr(0, dot), dotted.substr(dot + 1)};
}

}  // namespace

// The kinds are tried in turn and the first match takes the value; a control of another kind, such
// as an option button, is left untouched.
void FillControl(Control& control, int n, int checkValue) {
  const std::string tag = std::to_string(n);
  if (auto* t = dynamic_cast<TextBox*>(&control)) return t->SetText("V" + tag);
  if (auto* m = dynamic_cast<MaskEdBox*>(&control)) {
    std::string digits;
    for (char c : m->Mask()) {
      // One digit for each digit place of the mask, counting up from n and wrapping after 9: n = 8
      // with three places gives "890".
      if (c == '#' || c == '9') digits += static_cast<char>('0' + (n + static_cast<int>(digits.size())) % 10);
    }
    if (m->Mask().empty()) digits = tag;
    return m->SetText(digits);
  }
  if (auto* c = dynamic_cast<ComboBox*>(&control)) {
    // The remainder keeps the index inside the list, so n = 7 in a list of three picks entry 1.
    if (c->ListCount() > 0) return c->SetListIndex(n % c->ListCount());
    return c->SetText("V" + tag);
  }
  if (auto* k = dynamic_cast<CheckBox*>(&control)) return k->SetValue(checkValue);
}

std::string FieldText(Program& program, const std::string& dotted) {
  const auto [w, c] = Split(dotted);
  return (ResolveField(program, w.c_str(), c.c_str())).DefaultValue().ToText();
}

void SetField(Program& program, const std::string& dotted, const Value& value) {
  const auto [w, c] = Split(dotted);
  (ResolveField(program, w.c_str(), c.c_str())).SetDefaultValue(value);
}

void FillReturn(Program& program) {
  int n = 1;
  for (auto table : {Block2Order(), Page6Order(), SpecialInstructionsOrder(), Page5Order(), Block6Order()}) {
    for (const OrderRow& row : table) {
      if (row.IsDecoy()) continue;
      if (Control* c = FindPageControl(program, row.window, row.control, row.index)) FillControl(*c, n);
      // Counts real rows even when no control was found, so a control's number depends only on its
      // place in the tables.
      ++n;
    }
  }
  // One option of each group.
  for (const char* option :
       {"frmPage1.optForeignLimitedLiab", "frmPage1.optInitialReturn", "frmPage1.optSignedByFirmOrIndividual",
        "frmSupplemental.NoOfWorkersOption3", "frmSupplemental.EmployerObligationsOption5"}) {
    SetField(program, option, Value(true));
  }
  auto* grid = dynamic_cast<Grid*>(FindPageControl(program, "frmPage5", "grdSD1"));
  if (grid != nullptr) {
    for (int c = 2; c <= 11; ++c) {
      // The value names its cell: column 2, row 3 holds 2003 and column 11, row 14 holds 11014.
      for (int r = 3; r <= 14; ++r) grid->SetText(c, r, std::to_string(c * 1000 + r));
    }
  }
  // Three locations, every saved property distinct.
  Locations& locations = program.Return().locations();
  // Locations already in the return count towards the three.
  while (locations.Count() < 3) {
    clsLocation& added = locations.Add();
    added.setGrdOriginalCostZeros();
    ZeroLocationPageTotals(program);
  }
  for (int i = 1; i <= 3; ++i) {
    clsLocation& loc = locations(i);
    loc.SetName("Site " + std::to_string(i));
    for (const LocationItem& it : LocationGroupOrder()) {
      const std::string v = "L" + std::to_string(i) + "-" + std::to_string(it.item);
      switch (it.kind) {
        case LocationItemKind::kProperty: loc.Let(it.property, Value(v)); break;
        case LocationItemKind::kCell:  // amounts: the import adds some of them
          // Location 2, item 15 gets 2015, so a cell read from the wrong location shows up.
          loc.LetCell(it.property, it.col, it.row, Value(std::to_string(i * 1000 + it.item)));
          break;
        default: break;
      }
    }
    // Set after the loop, so that these numbers replace any "L<i>-<n>" text the table gave the
    // same properties.
    loc.Let("chkLocationChange", Value(1));
    loc.Let("CountyRate", Value(0.0225 + i));
    loc.Let("CityRate", Value(0.0068 * i));
    // Only the second location carries the flag, as -1, Basic's True.
    loc.Let("CustomTaxRate", Value(i == 2 ? -1 : 0));
  }
  for (const char* note : {"frmNotePage5VIIIB.txtNotePage5VIIIB", "frmNotePage5VIIIC.txtNotePage5VIIIC",
                           "frmNoteGeneral.txtGeneralNotes"}) {
    // The line end and the comma inside the text check that a quoted item is not split at either.
    SetField(program, note, Value(std::string("Note of ") + note + "\r\nsecond line, with a comma"));
  }
  SetField(program, "frmNoteGeneral.mskDateOfExtensionRequest", Value("04/15/2025"));
  SetField(program, "frmNoteGeneral.mskDateReturnCompleted", Value("03/01/2025"));
  SetField(program, "frmNoteGeneral.mskDateReturnFiled", Value("03/02/2025"));
  frmedit& editor = frmedit::Of(program);
  editor.PreparerLetter = "{\\rtf1 Dear <Business's Name>,\r\n\\par Your return is filed.}";
  editor.BillingLetter = "{\\rtf1 Charge: <Charge Total>\r\n\\par <Preparer's City>, <Preparer's State>}";
  // All eight margins differ, so two that change places are noticed.
  editor.PreparerLeftMargin = 0.75f;
  editor.PreparerRightMargin = 1.25f;
  editor.PreparerTopMargin = 0.5f;
  editor.PreparerBottomMargin = 2.0f;
  editor.BillingLeftMargin = 1.5f;
  editor.BillingRightMargin = 0.25f;
  editor.BillingTopMargin = 1.75f;
  editor.BillingBottomMargin = 0.8f;
  mdiMain& main = program.MainWindow();
  // Times are fractions of a day: 1.5 / 24 is 0.0625, an hour and a half.
  main.ClockElapsed = 1.5 / 24;
  main.ClockAccumulated = 0.5 / 24;
}

std::string FileTest::Save(const std::string& name) {
  const std::string path = PathOf(name);
  // A failed write is recorded but does not stop here; the file is read all the same.
  EXPECT_TRUE(WriteReturnFile(p(), CorporateReturnFile(), path));
  return ReadBytes(path);
}

}  // namespace varno::filetest
