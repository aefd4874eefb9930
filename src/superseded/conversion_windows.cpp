#include "superseded/conversion_windows.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "assessment/window_placement.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/ui/dialogs.h"
#include "shell/program.h"
#include "shell/tax_year.h"
#include "superseded/developer_tools.h"

namespace varno::superseded {

using namespace platform::ui;
using platform::Value;

namespace {

// How a review box takes its field: as stored, through the type table, or descrambled.
enum class Fill { kAsStored, kBusinessType, kDescrambled };

struct ReviewBox {
  int tab;
  const char* label;  // the label above the box, or nullptr when it shares the one before
  const char* field;
  Fill fill;
};

// Text1 to Text27 in order.
constexpr ReviewBox kReviewBoxes[] = {
    {0, "Code", "Code", Fill::kAsStored},
    {0, "Name and Address", "Name", Fill::kAsStored},
    {0, nullptr, "Address_1", Fill::kDescrambled},
    {0, nullptr, "Address_2", Fill::kDescrambled},
    {0, nullptr, "Address_3", Fill::kDescrambled},
    {0, "Department ID", "Corp_id", Fill::kDescrambled},
    {0, "Federal Employer ID", "Fed_id", Fill::kDescrambled},
    {0, "Business Code", "Fed_Code", Fill::kDescrambled},
    {0, "Type of Corporation", "Bus_Type", Fill::kBusinessType},
    {1, "President", "Pres_Name", Fill::kDescrambled},
    {1, nullptr, "Pres_add", Fill::kDescrambled},
    {1, "Vice-President", "VP_Name", Fill::kDescrambled},
    {1, nullptr, "vp_add", Fill::kDescrambled},
    {1, "Secretary", "sec_name", Fill::kDescrambled},
    {1, nullptr, "sec_add", Fill::kDescrambled},
    {1, "Treasurer", "trea_name", Fill::kDescrambled},
    {1, nullptr, "trea_add", Fill::kDescrambled},
    {2, "Directors", "Dir_1", Fill::kDescrambled},
    {2, nullptr, "Dir_2", Fill::kDescrambled},
    {2, nullptr, "Dir_3", Fill::kDescrambled},
    {2, nullptr, "Dir_4", Fill::kDescrambled},
    {2, nullptr, "Dir_5", Fill::kDescrambled},
    {2, nullptr, "Dir_6", Fill::kDescrambled},
    {2, nullptr, "Dir_7", Fill::kDescrambled},
    {2, nullptr, "Dir_8", Fill::kDescrambled},
    {2, nullptr, "Dir_9", Fill::kDescrambled},
    {2, nullptr, "Dir_10", Fill::kDescrambled},
};
constexpr int kReviewBoxCount = static_cast<int>(std::size(kReviewBoxes));

// The open dialog's flag that takes only a file that exists.
constexpr long kFileMustExist = 0x1000;

constexpr const char* kTabCaptions[] = {"Company Info", "Officers", "Directors"};

// The review boxes stand on the right of the list, one row each, a tab's rows from the top.
constexpr double kBoxLeft = 4200, kBoxTop = 720, kRowHeight = 360, kBoxWidth = 5400;

// The entries of the company list, in the list's order: the code, a blank and the name of the
// table's first companies, as many as a list holds.
std::vector<std::string> ListEntries(RecordSet& companies) {
  const int count = std::min(companies.RecordCount(), kMaxListEntries);
  std::vector<std::string> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (int r = 0; r < count; ++r) {
    companies.Move(r);
    entries.push_back(ChkNullText(companies.Field("Code")).ToText() + " " +
                      ChkNullText(companies.Field("Name")).ToText());
  }
  // In the sorted list's order (letters without regard to case), so that each entry goes in at the
  // end of the list.
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  std::stable_sort(entries.begin(), entries.end(), [&](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return lower(x) < lower(y); });
  });
  if (count > 0) companies.Move(0);
  return entries;
}

std::string LeftOutMessage(int companies, int listed) {
  return "The database holds " + std::to_string(companies) + " companies, more than the list can hold: the first " +
         std::to_string(listed) + " of the company table are listed, and the last " +
         std::to_string(companies - listed) + " were left out.";
}

// The company code of a list entry: up to its first blank, the whole entry without one.
std::string CodeOfEntry(const std::string& entry) { return entry.substr(0, entry.find(' ')); }

}  // namespace

// ---- "Zelt Conversion" ----

frmSelectConversion::frmSelectConversion(Program& p) : Form(p.ui(), "frmSelectConversion"), program(p) {
  Design();
  List1.Click.connect([this] { List1_Click(); });
  Command1.Click.connect([this] { Command1_Click(); });
  mnuSelectNewDbase.Click.connect([this] { mnuSelectNewDbase_Click(); });
  Command2.Click.connect([this] { Command2_Click(); });
  SSTab1.Click.connect([this](int) { SSTab1_Click(); });
  // Closed from its title bar the window only hides; it stays loaded for the run.
  QueryUnload.connect([this](bool& cancel, int mode) {
    if (mode != vbFormControlMenu) return;
    cancel = true;
    Hide();
  });
}

frmSelectConversion& frmSelectConversion::Of(Program& program) {
  return program.Windows().WindowAs<frmSelectConversion>("frmSelectConversion");
}

void frmSelectConversion::Design() {
  SetCaption("Zelt Conversion");
  Move(0, 0, 10200, 6600);
  CentreOnScreen(*this);
  List1.SetSorted(true);
  List1.SetFont({"Fixedsys", 9});
  List1.Move(120, 120, 3600, 5160);
  Line1.SetPoints(3900, 120, 3900, 5280);
  SSTab1.SetTabs(3);
  for (int tab = 0; tab < 3; ++tab) {
    SSTab1.SetTab(tab);
    SSTab1.SetTabCaption(kTabCaptions[tab]);
  }
  SSTab1.SetTab(0);
  SSTab1.Move(4080, 120, 5880, 5160);
  DesignReviewBoxes();
  const std::pair<CommandButton*, const char*> buttons[] = {
      {&Command1, "Convert"}, {&mnuSelectNewDbase, "Select New Database"}, {&Command2, "Cancel"}, {&Command3, ""}};
  double left = 120;
  for (const auto& [button, caption] : buttons) {
    button->SetCaption(caption);
    button->Move(left, 5520, 2280, 495);
    left += 2460;
  }
  Command2.SetCancel(true);
  Command3.SetVisible(false);
  Command3.SetEnabled(false);
}

void frmSelectConversion::DesignReviewBoxes() {
  int row = 0, tab = 0;
  for (int i = 0; i < kReviewBoxCount; ++i) {
    const ReviewBox& box = kReviewBoxes[i];
    if (box.tab != tab) row = 0, tab = box.tab;
    if (box.label != nullptr) {
      auto& label = *labels_.emplace_back(std::make_unique<Label>(*this, "lblText" + std::to_string(i + 1)));
      label.SetCaption(box.label);
      label.Move(kBoxLeft, kBoxTop + row++ * kRowHeight, kBoxWidth, kRowHeight);
      label.SetTag(std::to_string(tab));
    }
    auto& text = *texts_.emplace_back(std::make_unique<TextBox>(*this, "Text" + std::to_string(i + 1)));
    text.Move(kBoxLeft, kBoxTop + row++ * kRowHeight, kBoxWidth, kRowHeight - 30);
    text.SetTag(std::to_string(tab));
  }
  SSTab1_Click();
}

// The selected tab shows its own labels and boxes only.
void frmSelectConversion::SSTab1_Click() {
  const std::string tab = std::to_string(SSTab1.Tab());
  for (auto& label : labels_) label->SetVisible(label->Tag() == tab);
  for (auto& text : texts_) text->SetVisible(text->Tag() == tab);
}

// The database and its list entries are read whole before the window takes them: a folder whose
// tables cannot be read or lack a field the window reads leaves the window with the database it had.
bool frmSelectConversion::OpenDatabase(const std::string& folder) {
  std::vector<std::string> fields;
  for (const ReviewBox& box : kReviewBoxes) fields.emplace_back(box.field);
  std::optional<ZeltDatabase> opened;
  std::vector<std::string> entries;
  try {
    opened =
        OpenZeltDatabase(folder, ConfiguredDescrambleTable(program), std::move(fields), !program.edition().corporate);
    entries = ListEntries(opened->selection);
  } catch (const MissingFieldsError& e) {
    program.dialogs().MsgBox(MissingFieldsMessage(e), vbOKOnly);
    return false;
  } catch (const platform::RuntimeError& e) {
    // The message is the older product's own; which file failed, and why, goes to the read trace.
    AppendReadTrace(program, "Zelt database not opened", e.description);
    program.dialogs().MsgBox(InvalidZeltFolderMessage(e.number), vbOKOnly);
    return false;
  }
  const int companies = opened->selection.RecordCount();
  database_ = std::move(opened);
  companyLookedUp_ = false;
  FillList(entries);
  if (companies > List1.ListCount()) program.dialogs().MsgBox(LeftOutMessage(companies, List1.ListCount()), vbOKOnly);
  return true;
}

bool frmSelectConversion::BrowseForDatabase() {
  CommonDialogState dialog;
  dialog.DialogTitle = "Select the Zelt Database";
  dialog.Filter = "Zelt Database (" + CompanyTableName() + ")|" + CompanyTableName() + "|All Files (*.*)|*.*";
  dialog.InitDir = program.ReturnsFolder();
  dialog.Flags = kFileMustExist;
  program.dialogs().ShowOpen(dialog);
  if (dialog.cancelled || dialog.FileName.empty()) return false;
  return OpenDatabase(std::filesystem::path(dialog.FileName).parent_path().string());
}

void frmSelectConversion::FillList(const std::vector<std::string>& entries) {
  List1.Clear();
  for (const std::string& entry : entries) List1.AddItem(entry);
}

// Looks the picked company up in both tables and shows it; a code the company table lacks is said,
// and the boxes show the record the table stands on all the same.
void frmSelectConversion::List1_Click() {
  if (!database_ || List1.ListIndex() < 0) return;
  const std::string criteria = "CODE = '" + CodeOfEntry(List1.Text()) + "' ";
  try {
    database_->selection.FindFirst(criteria);
    database_->selection4abc.FindFirst(criteria);
    if (database_->selection.NoMatch()) program.dialogs().MsgBox("No hit,,Code not found", vbOKOnly);
    FillReviewBoxes();
    companyLookedUp_ = true;
  } catch (const platform::RuntimeError& e) {
    program.dialogs().MsgBox("The company could not be read: " + e.description, vbOKOnly + vbExclamation);
  }
}

void frmSelectConversion::FillReviewBoxes() {
  const RecordSet& company = database_->selection;
  for (int i = 0; i < kReviewBoxCount; ++i) {
    const ReviewBox& box = kReviewBoxes[i];
    const Value value = ChkNullText(company.Field(box.field));
    if (box.fill == Fill::kAsStored) Text(i + 1).SetText(value.ToText());
    if (box.fill == Fill::kDescrambled) Text(i + 1).SetText(database_->table.Decript(value).ToText());
    if (box.fill == Fill::kBusinessType) {
      if (std::optional<std::string> type = BusinessTypeText(value)) Text(i + 1).SetText(*type);
    }
  }
}

// Convert: the window goes and the picked company fills the pages.
void frmSelectConversion::Command1_Click() {
  Hide();
  program.FirstRunOfYear = false;
  if (!database_ || !companyLookedUp_) return;
  try {
    FillPage2FromOldRecord(program, *database_);
  } catch (const platform::RuntimeError& e) {
    program.dialogs().MsgBox("The company could not be converted: " + e.description, vbOKOnly + vbExclamation);
  }
}

void frmSelectConversion::mnuSelectNewDbase_Click() {
  program.FirstRunOfYear = true;
  mnuConZelt_Click(program);
}

void frmSelectConversion::Command2_Click() { Hide(); }

void frmSelectConversion::StepListByInitials() {
  try {
    List1.SetListIndex(0);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      const std::string entry = List1.Text();
      if (!entry.empty() && platform::vb::UCase(entry.substr(0, 1)) == std::string(1, letter) &&
          List1.ListIndex() < List1.ListCount() - 1) {
        List1.SetListIndex(List1.ListIndex() + 1);
      }
    }
  } catch (const platform::RuntimeError& e) {
    program.dialogs().MsgBox(std::to_string(e.number), vbOKOnly);
  }
}

// ---- The 1997 options ----

frm97Changes::frm97Changes(Program& p) : Form(p.ui(), "frm97Changes"), program(p) {
  Design();
  cmdconvert.Click.connect([this] { cmdconvert_Click(); });
  cmdCancel.Click.connect([this] { cmdCancel_Click(); });
  QueryUnload.connect([this](bool& cancel, int mode) { Form_QueryUnload(cancel, mode); });
}

frm97Changes& frm97Changes::Of(Program& program) { return program.Windows().WindowAs<frm97Changes>("frm97Changes"); }

void frm97Changes::Design() {
  SetCaption("Varevava 1997 Personal Property Tax CHANGES");
  SetMinButton(false);
  SetMaxButton(false);
  Move(0, 0, 9600, 7200);
  CentreOnScreen(*this);
  lblWarning.SetCaption("Warning!  Please read about Important 1997 Depreciation Rate and Category Changes Below");
  lblWarning.SetForeColor(0x0000FF);
  lblWarning.SetBackColor(0xC0FFFF);
  lblWarning.SetFont({"MS Sans Serif", 9.75, true});
  lblWarning.SetAlignment(vbCenter);
  lblWarning.Move(120, 120, 9240, 480);
  lblChanges.SetCaption(
      "The State of Varevava has changed depreciation rates and categories for 1997.  All property listed in "
      "Category B for 1996 has been moved to Category C for 1997.  All property listed in Category D for 1996 has "
      "been moved to Category E for 1997.  Data Processing Equipment and Canned Software listed in Category C for "
      "1996 have been split.  Mainframe Computers costing $500,000 or more are now in Category B for 1997.  Data "
      "Processing Equipment and Canned Software are now in Category D for 1997.  Please see Page 4 for complete "
      "information. ");
  lblChanges.SetWordWrap(true);
  lblChanges.Move(120, 720, 9240, 1440);
  lblChoose.SetCaption("Please Choose Desired Conversion Option(s)");
  lblChoose.Move(120, 2280, 9240, 300);
  const auto frame = [](Frame& f, const char* caption, double left, std::initializer_list<OptionButton*> options,
                        std::initializer_list<const char*> captions) {
    f.SetCaption(caption);
    f.Move(left, 2640, 4560, 2160);
    double top = 360;
    auto text = captions.begin();
    for (OptionButton* option : options) {
      option->SetCaption(*text++);
      option->Move(120, top, 4320, 360);
      top += 420;
    }
  };
  frame(fraCategoryC, "1997 Category C Conversion Option", 120,
        {&optCatCOnly, &optCatBC, &optCnocarryover, &mnuRollover1},
        {"Include 1996 Category C Only", "Add together 1996 Categories B and  C", "Blank out Categories B and C",
         "Roll Over 1996 to Same Columns for 1997"});
  frame(fraCategoryE, "1997 Category E Conversion Option", 4800,
        {&optCatEonly, &optcatDE, &optEnocarryover, &optrollover2},
        {"Include 1996 Category E Only", "Add together 1996 Categories D and E ", "Blank out Categories D and E",
         "Roll Over 1996 to Same Columns for 1997"});
  optCatBC.SetValue(true);
  optcatDE.SetValue(true);
  lblNote.SetCaption(
      "Note:  After Conversion you MUST deduct any Computer or Canned Software from the Category C totals and place "
      "it into the appropriate Category, either B or D.");
  lblNote.SetWordWrap(true);
  lblNote.Move(120, 4920, 9240, 720);
  cmdconvert.SetCaption("Convert");
  cmdconvert.Move(2400, 5880, 1800, 495);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.Move(5400, 5880, 1800, 495);
  cmdCancel.SetCancel(true);
}

void frm97Changes::cmdconvert_Click() {
  cancelkey = 0;
  Hide();
}

void frm97Changes::cmdCancel_Click() {
  cancelkey = -1;
  Hide();
}

// Whatever unloads the window, outside the program's exit, counts as Cancel.
void frm97Changes::Form_QueryUnload(bool& /*cancel*/, int /*mode*/) {
  if (!program.ExitRequested) cmdCancel_Click();
}

// ---- The menu item and the message ----

void mnuConZelt_Click(Program& program) {
  frmSelectConversion& window = frmSelectConversion::Of(program);
  if (program.FirstRunOfYear || !window.Database()) {
    if (!window.BrowseForDatabase()) return;
  }
  window.Show(vbModeless);
}

namespace {

// The last lines of both messages: what a valid database folder holds.
std::string SelectValidFolderLines() {
  return "Please select a Directory where a valid Zelt database exists.\n"
         "A valid Directory contains a dataset with the name VOSKEL" +
         PriorTwoDigitYear() + ".DBF";
}

}  // namespace

std::string InvalidZeltFolderMessage(int errorNumber) {
  return "The Directory selected does not contain a valid Zelt " + PriorYearText() +
         " Database\n\nError = " + std::to_string(errorNumber) + "\n" + SelectValidFolderLines();
}

std::string MissingFieldsMessage(const MissingFieldsError& error) {
  return "The Directory selected does not contain a valid Zelt " + PriorYearText() +
         " Database\n\nError = " + std::to_string(error.number) + "\n" + error.description + "\n" +
         SelectValidFolderLines();
}

}  // namespace varno::superseded
