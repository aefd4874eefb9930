/*
 * Runs save, clear and reopen cycles on the open return from a test button's click, and shows
 * stored data as plain text in two windows. A click settles the number of passes first and the
 * file second. Each pass then writes the return, clears it and reads the same file back, so the
 * next pass saves what was just read. A step that fails or is refused ends the loop, but the
 * closing steps still run. The read trace gathers in the return's own text, while the location
 * dump is built afresh on each call by looking up stored names.
 */
#include "superseded/developer_tools.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/ui/dialogs.h"
#include "returnfile/return_file.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/tax_year.h"
#include "superseded/developer_viewers.h"

namespace varno::superseded {

using namespace platform::ui;
namespace vb = platform::vb;

namespace {

// Caps the "Create Files" button; the count for "TestIO" has no upper limit here.
constexpr int kMostFilesCreated = 10;
const char kCrLf[] = "\r\n";

// How many passes, and after how many a pause (0: none).
struct Passes {
  // Zero or a negative count gives no pass at all, because the loop starts at 1.
  int count = 0;
  // Compared with a counter that is at least 1 by then, so zero or a negative number never brings
  // a pause.
  int pauseEvery = 0;
};

// Val reads the number at the start of the text and Fix cuts towards zero: "7.9" gives 7 and
// "-2.5" gives -2.
int WholePart(const std::string& answer) { return static_cast<int>(vb::Fix(vb::Val(answer))); }

// The questions of the pressed button; nothing when an answer is not a number (the "TestIO"
// button then says it was aborted).
std::optional<Passes> AskPasses(Program& program, CommandButton& button, int index) {
  // An index other than this one falls through to the two "TestIO" questions.
  if (index == kCreateFilesButton) {
    const std::string answer = program.ui().InputBox("How Many Files do you want to create?");
    if (!vb::IsNumeric(answer)) return std::nullopt;
    // An answer of 25 becomes 10, while -3 stays -3 and leads to no pass.
    return Passes{std::min(WholePart(answer), kMostFilesCreated), 0};
  }
  // Both questions are put before either answer is checked, so a first answer that is not a number
  // still brings the second question.
  const std::string count = program.ui().InputBox("How Many I/O attempts do you want?");
  const std::string pause = program.ui().InputBox("How many I/O attempts before a pause?");
  if (!vb::IsNumeric(count) || !vb::IsNumeric(pause)) {
    button.SetCaption("TestIO Aborted");
    return std::nullopt;
  }
  return Passes{WholePart(count), WholePart(pause)};
}

// A numbered copy never replaces a file without the user's word.
bool MayWrite(Program& program, const std::string& path) {
  // With an error_code argument, exists() reports trouble through ec instead of throwing out of
  // the click.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  // The second button, No, is the default, so pressing Enter keeps the existing file. An answer
  // other than Yes ends the whole run in the caller, not just this pass.
  return program.ui().MsgBox(path + " already exists." + kCrLf + "Do you want to replace it?",
                             vbYesNo + vbExclamation + vbDefaultButton2, "Create Files") == vbYes;
}

// Writes the return (atomically), clears it and reads the file back. False when a step failed;
// the step has said why.
bool RunPass(Program& program, const ReturnFileFormat& format, const std::string& path) {
  // A failed write returns before ReturnChanged is touched, so unsaved changes stay marked and the
  // return is not cleared.
  if (!WriteReturnFile(program, format, path)) return false;
  program.Return().ReturnChanged = false;
  // The clear comes only after the write has succeeded, since from here on the file is what the
  // return is restored from.
  if (!program.ClearReturn(false)) return false;
  // As File > Open does: the file read back is the return's file.
  program.Return().CurrentReturnPath = path;
  return program.OpenReturnFile(path);
}

}  // namespace

// Works on the last path component alone, so a dot in a folder name is not taken for an extension:
// "a.b/ret" with pass 3 gives "a.b/ret3". With several dots the last one counts: "ret.v1.dat" with
// pass 2 becomes "ret.v12.dat".
std::string NumberedCopyName(const std::string& path, int pass) {
  const std::filesystem::path file(path);
  std::string name = file.filename().string();
  const std::size_t dot = name.rfind('.');
  name.insert(dot == std::string::npos ? name.size() : dot, std::to_string(pass));
  return (file.parent_path() / name).string();
}

// Both ways out before the loop, a refused number and a cancelled file choice, leave the return
// and its files untouched.
void cmdTestIO_Click(Program& program, const ReturnFileFormat& format, ControlArray<CommandButton>& buttons,
                     int index) {
  CommandButton& button = buttons(index);
  const std::optional<Passes> passes = AskPasses(program, button, index);
  if (!passes) return;
  const std::optional<std::string> chosen = AskSaveAsFileName(program, program.Return().CurrentReturnPath);
  if (!chosen) return;
  const bool numbered = index == kCreateFilesButton;
  std::string path = *chosen;
  // Counts the passes since the last pause: with 5 passes and a pause after every 2, the message
  // comes after passes 2 and 4.
  int counter = 0;
  for (int pass = 1; pass <= passes->count; ++pass) {
    ++counter;
    // The name is built on the path of the pass before, so the numbers add up: "ret.dat" gives
    // "ret1.dat", then "ret12.dat", then "ret123.dat".
    if (numbered) path = NumberedCopyName(path, pass);
    if (numbered && !MayWrite(program, path)) break;
    // Leaves the loop rather than the function, so the recent file list and the two resets below
    // are still dealt with.
    if (!RunPass(program, format, path)) break;
    // Set after the pass has succeeded, so when a later pass fails the caption still names the
    // last complete one.
    button.SetCaption((numbered ? "Create Files " : "TestIO ") + std::to_string(pass));
    if (counter == passes->pauseEvery) {
      counter = 0;
      program.ui().MsgBox("Interval Pause " + std::to_string(pass), vbOKOnly);
    }
  }
  const std::string current = program.Return().CurrentReturnPath;
  // An error while adding to the recent list is swallowed, so that it cannot keep the two resets
  // below from running.
  if (!current.empty()) platform::RunIgnoringErrors([&] { program.AddRecentFile(current); });
  program.Return().PriorYearImported = false;
  program.MainWindow().CMDialog1.FileName = "";
}

// ---- The read trace ----

void AppendReadTrace(Program& program, const std::string& name, const platform::Value& value) {
  // A reference into the return, so the lines pile up there from call to call; nothing in this
  // function empties it.
  std::string& trace = program.Return().ReadTraceText;
  if (!name.empty()) trace += name + " = " + value.ToText();
  trace += kCrLf;
}

// The text is set after Show because the window's Load handler empties the box; set earlier, it
// would be lost if Show raised Load.
void cmdSeeReadData_Click(Program& program) {
  frmReadData& window = frmReadData::Of(program);
  window.Show();
  window.RichTextBox1.SetText(program.Return().ReadTraceText);
}

// ---- The location dump ----

namespace {

// Collects the dump's lines in one string. The methods that add lines return the object, so calls
// can be chained. It keeps a reference to the location, which must outlive it.
class Dump {
 public:
  explicit Dump(const clsLocation& location) : location_(location) {}
  Dump& Line(const std::string& text = "") {
    text_ += text + kCrLf;
    return *this;
  }
  // Writes bare values without their names, so a line can be told only by its place in the
  // caller's list; reordering a list changes how the dump reads.
  Dump& Values(std::initializer_list<const char*> names) {
    for (const char* name : names) Line(location_.Get(name).ToText());
    return *this;
  }
  std::string Cell(const char* grid, int col, int row) const { return location_.GetCell(grid, col, row).ToText(); }
  // The cells of columns 2 to 9, rows 2 to 10 within each, between the grid's two headings.
  Dump& CostGrid(const char* grid, const std::string& title) {
    // Adds 75 lines: the heading, 8 columns of 9 cells, the closing heading and a blank line.
    Line("**********" + title + " Start****************");
    for (int col = 2; col <= 9; ++col) {
      for (int row = 2; row <= 10; ++row) Line(Cell(grid, col, row));
    }
    return Line("**********" + title + " End****************").Line();
  }
  // "(i, j) cell" for every cell of a question grid.
  Dump& IndexedGrid(const char* grid, int firsts, int seconds) {
    // The first index is passed as the grid's column and the second as its row, both counted from
    // 1. Sizes 8 and 5 give 40 lines, from "(1, 1) " to "(8, 5) ".
    for (int i = 1; i <= firsts; ++i) {
      for (int j = 1; j <= seconds; ++j)
        Line("(" + std::to_string(i) + ", " + std::to_string(j) + ") " + Cell(grid, i, j));
    }
    return *this;
  }
  // Row 2 of a one-row grid, columns 2 to 10 under its heading; the column number after each cell
  // when asked.
  Dump& OneRowGrid(const char* grid, bool withColumn) {
    // The grid's stored name doubles as the heading. No closing heading follows, so the next
    // block's heading marks the end of these nine cells.
    Line("**********" + std::string(grid) + " Start****************").Line();
    for (int col = 2; col <= 10; ++col) Line(Cell(grid, col, 2) + (withColumn ? ", " + std::to_string(col) : ""));
    return *this;
  }
  Dump& Labelled(const std::string& label, const char* name) { return Line(label + location_.Get(name).ToText()); }
  std::string Text() const { return text_; }

 private:
  const clsLocation& location_;
  std::string text_;
};

void DumpLocationPage1(Dump& d) {
  d.Line().Line("Page 2 of 4 PPR Start ***********************");
  d.Values({"txtDescribeBGProp1", "txtDescribeBGProp2", "txtDescribeBGProp3", "txtPhysicalPropertyAddress1",
            "txtPhysicalPropertyAddress2", "txtPhysicalPropertyCity", "txtPhysicalPropertyState",
            "txtPhysicalPropertyZipcode", "chkLocationChange", "cboYesNoPropertyInIncorporatedTown", "cboCounty",
            "cboIncorpTown"});
  d.CostGrid("grdOriginalCost", "grdOriginalCost");
  // These strings are lookup keys, so their uneven spelling ("Manufacturing" beside
  // "Manfacturing") has to stay; a corrected key would ask for a different value.
  d.Values({"DateOpeningCommercialInventory", "DateClosingCommercialInventory", "DateOpeningManufacturingRandD",
            "DateClosingManufacturingRandD", "DollarAmountAverageManfacturingRandD",
            "DollarAmountOpeningCommercialInventory", "DollarAmountClosingCommercialInventory",
            "DollarAmountAverageCommercialInventory", "DollarAmountAverageCostSupplies",
            "DollarAmountOpeningManfacturingRandD", "DollarAmountClosingManfacturingRandD"});
  d.Line("Page 2 of 4 PPR End ****").Line().Line();
}

void DumpLocationPage2(Dump& d) {
  d.Line("Page 3 of 4 PPR start " + std::string(138, '*'));
  d.Line().Line("grdToolsMachineryEquipment *******************************");
  d.IndexedGrid("grdToolsMachineryEquipment", 8, 5).Line();
  d.Labelled("Total Cost Tools Machinery Equipment ", "txtTotalCostToolsMachineryEquipment").Line();
  d.Values({"txtDescribeQuestion5Line1", "txtDescribeQuestion5Line2"});
  d.Line().Line("grdVehiclesWithInterchangeableRegistration *******************************");
  d.IndexedGrid("grdVehiclesWithInterchangeableRegistration", 4, 3).Line();
  d.Labelled("Total Cost Vehicles with Interchangeable Registration ",
             "txtTotalVehiclesWithInterchangeableRegistration");
  d.Line().Line("********************************");
  d.Values({"mskBookValueNonFarmingLivestock", "mskMarketValueNonFarmingLivestock", "mskTotalOtherPersonalProperty",
            "mskTotalCostPropertyOwnedByOthers", "mskTotalCostPropertyOwnedByBusiness"});
  d.CostGrid("grdOtherPersonalPropertyNew", "grdOtherPersonalPropertyNew Question 8");
  // This grid alone shows column numbers, as in "cell, 2"; the four in the loop below print the
  // cells only.
  d.OneRowGrid("grdToolsMachinery", true);
  for (const char* grid : {"grdVehicles", "grdOtherPersonalProperty", "grdPropertyOwnedByOthersUsedByBusiness",
                           "grdPropertyOwnedByBusinessUsedByOthers"}) {
    d.OneRowGrid(grid, false);
  }
  d.Values({"txtOtherPersonalProperty", "txtPropertyOwnedByBusinessUsedByOthers",
            "txtPropertyOwnedByOthersUsedByBusiness", "cboYesNoReportedInSectionVII",
            "cboYesNoOwnFullyDeprecatedPropery", "cboYesNoDisposedOrTransferedAssets"});
}

void DumpSchedulesAndRates(Dump& d) {
  d.Line().Line("**Page 5 Schedules ***");
  // The notes carry a label, so an empty note still leaves a line that can be recognised.
  d.Labelled("Schedule 5 - ", "txtNoteToolsMachineryEquipment");
  d.Labelled("Schedule I - ", "txtNotePage5I");
  d.Labelled("Schedule J - ", "txtNotePage5J");
  d.Labelled("Schedule K - ", "txtNotePage5K");
  d.Labelled("Page BG Property - ", "txtNoteBGPropertyDescription");
  d.Line().Line("**County, city, custom rates***");
  // Printed without names, in the order county, city, custom.
  d.Values({"CountyRate", "CityRate", "CustomTaxRate"});
  d.Line().Line(" that is all folks");
}

}  // namespace

// One Dump passes through the three sections in turn, so their order here is the order of the
// text, with the location's name on top.
std::string LocationDumpText(const clsLocation& location) {
  Dump d(location);
  d.Line(location.Name());
  DumpLocationPage1(d);
  DumpLocationPage2(d);
  DumpSchedulesAndRates(d);
  return d.Text();
}

void SeeData(Program& program, const clsLocation& location) {
  // Built before the window is fetched, so an exception while reading the location leaves the
  // window as it was.
  const std::string text = LocationDumpText(location);
  BlankPage& window = BlankPage::Of(program);
  window.Show();
  window.RichTextBox1.SetText(text);
}

// ---- Procedures nothing calls ----

void ShowKool(Program& program) { program.ui().MsgBox("kool", vbOKOnly); }

// The key codes of the space bar and Backspace equal their character codes, 32 and 8, so they can
// stand beside the letters here. In the SendKeys notation a plus sign means Shift, so "+{DELETE}"
// is Shift+Delete. Y is the one key that sends no keystrokes.
platform::Value FilterYesNoKeyOld(Program& program, int keyAscii) {
  switch (keyAscii) {
    case 'Y':
    case 'y': return platform::Value(std::string());
    case 'N':
    case 'n':
      program.ui().SendKeys("+{DELETE}");
      program.ui().SendKeys("{Right}");
      program.ui().SendKeys("{Right}");
      return platform::Value(std::string("No"));
    case vbKeySpace:
    case vbKeyBack: program.ui().SendKeys("+{DELETE}"); return platform::Value(std::string("   "));
    default:
      program.ui().MsgBox(std::string("Please enter:") + kCrLf + kCrLf +
                              " Y or N or Press Space Bar or Back Space to Blank",
                          vbOKOnly);
      program.ui().SendKeys("+{DELETE}");
      return platform::Value(std::string());
  }
}

}  // namespace varno::superseded
