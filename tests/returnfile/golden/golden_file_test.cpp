// A corporate return file typed by hand from the layout (corporate_sample.C25 beside this file:
// Windows-1252, CR LF line ends, two locations, values on pages 1 and 2, in the SD-1 windows, the
// notes, the billing clock, the letters and Sections V to IX) against the program: the reader must
// put its values where the layout says, and the writer, given the file's own layout keys, must
// write the same bytes again.
//
// The file is what a save right after opening it writes: a field that a load fills from another
// item (page 1's preparer fields from Section IX's, for one) holds the same text as that item, the
// fields that a load leaves alone hold what clearing gives them, and the decoy copies hold the
// copied controls' values. Its layout keys (A 105724680, B 134820615) make decoy groups of every
// kind, with fixed copy sequences, empty groups and drawn items; the drawn items were typed to look
// like what each kind draws.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "letters/frmedit.h"
#include "platform/basic/cp1252.h"
#include "platform/ui/controls.h"
#include "returnfile/decoys.h"
#include "returnfile/golden/golden_layout.h"
#include "returnfile/return_file.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/page_window.h"
#include "support/program_test.h"

namespace varno::golden {
namespace {

using namespace platform::ui;

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::filesystem::path kFixture =
    std::filesystem::path(VARNO_SOURCE_DIR) / "tests" / "returnfile" / "golden" / "corporate_sample.C25";

// What a control holds, in the form its item has in the file: a box's text, a check box's value
// as a number, an option's value as #TRUE# or #FALSE#.
std::string HeldAsItem(const Control& control) {
  if (const auto* box = dynamic_cast<const TextBox*>(&control)) return box->Text();
  if (const auto* masked = dynamic_cast<const MaskEdBox*>(&control)) return masked->Text();
  if (const auto* combo = dynamic_cast<const ComboBox*>(&control)) return combo->Text();
  if (const auto* check = dynamic_cast<const CheckBox*>(&control)) return std::to_string(check->Value());
  if (const auto* option = dynamic_cast<const OptionButton*>(&control)) return option->Value() ? "#TRUE#" : "#FALSE#";
  return "(a control of another kind)";
}

class GoldenFile : public testing::ProgramTest {
 protected:
  GoldenFile() : testing::ProgramTest(testing::LeftoverAnswers::kAllowed) {}
  void SetUp() override {
    // The hourly rate of the preparer who saved the file: the billing label (N8) shows the clock's
    // time at that rate.
    t.WritePreferences("[PELVAR" + YearText() + "]\r\nBILLING RATE=60\r\n");
    t.Start();
    fixture = ReadBytes(kFixture);
    ASSERT_FALSE(fixture.empty()) << kFixture;
    items = LabelFile(SplitItems(fixture), layoutError);
    ASSERT_EQ(layoutError, "");
    byLabel = ByLabel(items);
  }

  // Opens a copy of the fixture as the File menu does: the return is cleared first.
  bool Load() {
    const std::filesystem::path copy = t.programFolder().Write("corporate_sample.C25", fixture);
    t->MakeNew();
    return t->OpenReturnFile(copy.string());
  }

  // The text of the item of that label as the file holds it (Windows-1252).
  std::string FileTextAt(const std::string& label) {
    auto it = byLabel.find(label);
    return it == byLabel.end() ? "(no item " + label + ")" : ItemText(it->second->raw);
  }
  // The same as the program holds text (UTF-8).
  std::string TextAt(const std::string& label) { return platform::Cp1252ToUtf8(FileTextAt(label)); }

  Control& ControlNamed(const char* window, const char* control) {
    PageWindow* page = t->Windows().PageWindowByName(window);
    if (page == nullptr) throw std::runtime_error(std::string("no window ") + window);
    return page->ControlByName(control);
  }

  std::string fixture;
  std::vector<FileItem> items;
  std::string layoutError;
  std::map<std::string, const FileItem*> byLabel;
};

TEST_F(GoldenFile, FixtureFollowsTheLayoutInWindows1252WithCrLf) {
  EXPECT_EQ(items.size(), SplitItems(fixture).size());
  for (std::size_t i = 0; i < fixture.size(); ++i) {
    if (fixture[i] != '\n') continue;
    ASSERT_TRUE(i > 0 && fixture[i - 1] == '\r') << "a bare line feed at byte " << i;
  }
  EXPECT_EQ(byLabel["B2.22"]->raw, "\"Caf\xE9 Quill & Sons, Inc.\"\r\n");
  EXPECT_EQ(byLabel["L2.8"]->raw, "\"QUEEN ANNE\x92S\"\r\n");
}

// A control and the item that its value comes from; most controls take their own item, some take
// another one as the layout says (page 1's preparer fields take Section IX's, page 1's starting date
// Section VI's, Section VI's gross sales page 1's).
struct ControlRow {
  const char* item;
  const char* window;
  const char* control;
  const char* value;
};

constexpr ControlRow kControls[] = {
    {"B2.3", "frmPage1", "mskTotalGrossSales", "250000"},
    {"B2.6", "frmPage1", "optDomesticStock", "#TRUE#"},
    {"B2.5", "frmPage1", "optForeignStock", "#FALSE#"},
    {"B2.22", "frmPage1", "txtNameOfBusiness", "Café Quill & Sons, Inc."},
    {"B2.25", "frmPage1", "txtDepartmentIDNumber", "D12345678"},
    {"B2.26", "frmPage1", "txtFedEmpIDNo", "52-1234567"},
    {"B2.31", "frmPage1", "txtAddress1", "12 Harbor Street"},
    {"B2.33", "frmPage1", "chkUsePreparer", "1"},
    {"B2.71", "frmPage1", "optInitialReturn", "#TRUE#"},
    {"B2.75", "frmPage1", "mskNoOfDirectors", "4__"},
    {"B6.60", "frmPage1", "txtPreparerName", "Pat Ledger"},
    {"B6.38", "frmPage1", "mskDateBegan", "07/01/2019"},
    {"B2.89", "frmPage2", "cboYesNoDisposeSellTransferALLOfProperty", "No"},
    {"B2.109", "frmPage2", "txtDescriptionOfBusinessActivity", "Binding, printing and repair of books"},
    {"B6.53", "frmPage2", "txtCorpOfficerName", "Ada Quill"},
    {"L1.3", "frmPage3", "txtPhysicalPropertyAddress1", "12 Harbor Street"},
    {"L1.8", "frmPage3", "cboCounty", "ALLEGANY"},
    {"L1.11", "frmPage3", "cboIncorpTown", "Cumberland"},
    {"P6.6", "frmPage6", "chkRegisteredVehiclesSD1", "1"},
    {"P6.19", "frmPage6", "txtNameOfBuyerDisposalsSD1", "Old Press Traders"},
    {"SI.1", "frmSpecialInstructions", "txtAffidavitName", "Ada Quill"},
    {"SI.25", "frmSpecialInstructions", "chkNone", "1"},
    {"P5.16", "frmPage5", "txtCityTransfersSD1", "Dover"},
    {"P5.18", "frmPage5", "mskDateOfDisposalsSD1", "11/30/2024"},
    {"N4", "frmNoteGeneral", "mskDateReturnCompleted", "03/12/2025"},
    {"N6", "frmNoteGeneral", "txtGeneralNotes", "Client brings receipts in March.\r\nCall before the 15th, not after."},
    {"B2.3", "frmSectionVI", "mskTotalGrossSales", "250000"},
    {"B6.46", "frmSectionVI", "txtRemarks1", "Second location opened in 2024."},
    {"B6.60", "frmSectionIX", "txtPreparerName", "Pat Ledger"},
    {"B6.70", "frmSupplemental", "NoOfWorkersOption3", "#TRUE#"},
    {"B6.75", "frmSupplemental", "EmployerObligationsOption2", "#TRUE#"},
    {"B6.80", "frmSupplemental", "txtEmailNeedMoreInfo", "questions@cafequill.example"},
};

TEST_F(GoldenFile, ReaderPutsTheValuesIntoTheirControls) {
  ASSERT_TRUE(Load());
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(std::string(row.window) + "." + row.control + " from " + row.item);
    EXPECT_EQ(TextAt(row.item), row.value);
    EXPECT_EQ(HeldAsItem(ControlNamed(row.window, row.control)), row.value);
  }
}

// A grid cell of a page window and its item.
struct CellRow {
  const char* item;
  const char* window;
  const char* grid;
  int col;
  int row;
  const char* value;
};

constexpr CellRow kCells[] = {
    {"SD1.2.3", "frmPage5", "grdSD1", 2, 3, "12,000"},       {"SD1.3.3", "frmPage5", "grdSD1", 3, 3, "15,500"},
    {"SD1.3.9", "frmPage5", "grdSD1", 3, 9, "1,998"},        {"SD1.11.14", "frmPage5", "grdSD1", 11, 14, ""},
    {"L1.12", "frmPage3", "grdOriginalCost", 2, 2, "1,000"}, {"L1.83", "frmPage3", "grdOriginalCost", 9, 10, "4,000"},
};

TEST_F(GoldenFile, ReaderPutsTheCellsIntoTheirGrids) {
  ASSERT_TRUE(Load());
  for (const CellRow& row : kCells) {
    SCOPED_TRACE(std::string(row.window) + "." + row.grid + " from " + row.item);
    EXPECT_EQ(TextAt(row.item), row.value);
    auto* grid = dynamic_cast<Grid*>(&ControlNamed(row.window, row.grid));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetText(row.col, row.row), row.value);
  }
}

// A property of a location (a grid cell when col > 0) and its item.
struct LocationRow {
  const char* item;
  int location;
  const char* property;
  int col;
  int row;
  const char* value;
};

constexpr LocationRow kLocations[] = {
    {"L1.2", 1, "Name", 0, 0, "Main Bindery"},
    {"L1.5", 1, "txtPhysicalPropertyCity", 0, 0, "Cumberland"},
    {"L1.8", 1, "cboCounty", 0, 0, "ALLEGANY"},
    {"L1.19", 1, "grdOriginalCost", 2, 9, ""},
    {"L1.20", 1, "grdOriginalCost", 2, 10, "1,500"},
    {"L1.295", 1, "txtNoteToolsMachineryEquipment", 0, 0, "Guillotine replaced in May"},
    {"L1.300", 1, "CountyRate", 0, 0, "0.0225"},
    {"L2.2", 2, "Name", 0, 0, "Annex"},
    {"L2.3", 2, "txtPhysicalPropertyAddress1", 0, 0, "8 Mill Road"},
    {"L2.8", 2, "cboCounty", 0, 0, "QUEEN ANNE’S"},
    {"L2.10", 2, "cboYesNoPropertyInIncorporatedTown", 0, 0, "No"},
    {"L2.23", 2, "grdOriginalCost", 3, 4, "750"},
    {"L2.84", 2, "grdOriginalCost", 9, 10, "750"},
    {"L2.88", 2, "DateOpeningCommercialInventory", 0, 0, "01/01/2024"},
    {"L2.299", 2, "txtNoteBGPropertyDescription", 0, 0, "Storage shelving, leased"},
    {"L2.300", 2, "CountyRate", 0, 0, "0.0245"},
    {"L2.301", 2, "CityRate", 0, 0, "0.0075"},
    {"L2.302", 2, "CustomTaxRate", 0, 0, "-1"},
};

TEST_F(GoldenFile, ReaderBuildsBothLocations) {
  ASSERT_TRUE(Load());
  ASSERT_EQ(t->Return().locations().Count(), 2);
  for (const LocationRow& row : kLocations) {
    SCOPED_TRACE(std::string("location ") + std::to_string(row.location) + " " + row.property + " from " + row.item);
    EXPECT_EQ(TextAt(row.item), row.value);
    const clsLocation& loc = t->Return().locations()(row.location);
    const platform::Value v = row.col > 0 ? loc.GetCell(row.property, row.col, row.row) : loc.Get(row.property);
    EXPECT_EQ(v.ToText(), row.value);
  }
  EXPECT_EQ(t->MainWindow().mnudisplayadditionallocations(2).Caption(), "Annex");
}

TEST_F(GoldenFile, ReaderRestoresTheBillingClockAndTheLetters) {
  ASSERT_TRUE(Load());
  mdiMain& main = t->MainWindow();
  EXPECT_EQ(TextAt("N9"), "0.0625");  // an hour and a half, in days
  EXPECT_DOUBLE_EQ(main.ClockElapsed, 0.0625);
  EXPECT_EQ(main.chkTime.Value(), 0);
  // The labels' items are dropped; the labels show the time read, billed at the preparer's rate.
  EXPECT_EQ(main.lblClockTime.Caption(), "01:30");
  EXPECT_EQ(main.lblBillings.Caption(), "$90.00");
  frmedit& editor = frmedit::Of(t.program());
  EXPECT_EQ(editor.PreparerLetter, TextAt("N10"));
  EXPECT_EQ(editor.BillingLetter, TextAt("N15"));
  EXPECT_NE(editor.PreparerLetter.find("\\'22Thank you\\'22"), std::string::npos);
  const float margins[] = {editor.PreparerLeftMargin,   editor.PreparerRightMargin, editor.PreparerTopMargin,
                           editor.PreparerBottomMargin, editor.BillingLeftMargin,   editor.BillingRightMargin,
                           editor.BillingTopMargin,     editor.BillingBottomMargin};
  const char* labels[] = {"N11", "N12", "N13", "N14", "N16", "N17", "N18", "N19"};
  for (int m = 0; m < 8; ++m) EXPECT_FLOAT_EQ(margins[m], std::stof(TextAt(labels[m]))) << labels[m];
}

// Whether the writer's item may stand where the typed one stands. Every item must be the same
// bytes, except the two that vary by their nature with each save: H4, the date and time of the
// save, and H6, the operating system of the machine that saves (only its fixed start is compared).
// The decoy items that the writer draws at random (its generator is seeded from the clock at each
// save) must be in the same places and be something their kind can draw.
bool MayStandFor(const FileItem& typed, const std::string& written, const std::string& sample) {
  if (typed.label == "H4") return written.size() > 4 && written.front() == '"';
  if (typed.label == "H6") return written.rfind("\"Operating System: ", 0) == 0;
  if (typed.drawn != Drawn::kNone) return CanBeDrawn(typed.drawn, written, sample);
  return written == typed.raw;
}

TEST_F(GoldenFile, WriterWritesTheSameFileWithItsLayoutKeys) {
  ASSERT_TRUE(Load());
  const std::array<std::int32_t, 4> keys = LayoutNumbersOf(SplitItems(fixture));
  const LayoutNumbers numbers{keys[0], keys[1], keys[2], keys[3]};
  const std::string path = (t.programFolder().Path() / "rewritten.C25").string();
  ASSERT_TRUE(WriteReturnFile(t.program(), t->ReturnFormat(), path, numbers));
  const std::vector<std::string> written = SplitItems(ReadBytes(path));
  ASSERT_EQ(written.size(), items.size());

  std::string differences;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const FileItem& typed = items[i];
    const std::string sample = typed.sample.empty() ? "" : FileTextAt(typed.sample);
    if (!MayStandFor(typed, written[i], sample)) {
      differences += typed.label + ": typed " + typed.raw + "    written " + written[i];
    }
  }
  EXPECT_EQ(differences, "");
}

}  // namespace
}  // namespace varno::golden
