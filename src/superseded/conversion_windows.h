#pragma once
// The windows of the conversion out of the older product's database: "Zelt Conversion", which
// lists the companies of the database and shows the one picked for review, and the options window
// on the 1997 category changes. The File menu's hidden "Convert &Zelt..." item opens the first.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/controls.h"
#include "platform/ui/lists.h"
#include "platform/ui/sstab.h"
#include "platform/ui/textbox.h"
#include "superseded/zelt_conversion.h"

namespace varno {
class Program;
}

namespace varno::superseded {

class frmSelectConversion : public platform::ui::Form {
 public:
  explicit frmSelectConversion(Program& program);
  static frmSelectConversion& Of(Program& program);

  Program& program;
  // One entry per company: its code, a blank and its name.
  platform::ui::ListBox List1{*this, "List1"};
  platform::ui::Line Line1{*this, "Line1"};
  platform::ui::SSTab SSTab1{*this, "SSTab1"};
  platform::ui::CommandButton Command1{*this, "Command1"};
  platform::ui::CommandButton mnuSelectNewDbase{*this, "mnuSelectNewDbase"};
  platform::ui::CommandButton Command2{*this, "Command2"};
  platform::ui::CommandButton Command3{*this, "Command3"};
  // The review boxes Text1 to Text27.
  platform::ui::TextBox& Text(int number) { return *texts_[static_cast<std::size_t>(number - 1)]; }

  // The database the list shows; nothing before one was opened.
  const std::optional<ZeltDatabase>& Database() const { return database_; }
  // Opens the database in a folder and lists its companies (as many as the list holds; how many
  // were left out is said); false (after saying why) when the folder holds no readable database or
  // one that lacks a field the window reads, which leaves the window as it was.
  bool OpenDatabase(const std::string& folder);
  // Asks for the company table of a database and opens its folder; false when cancelled or failed.
  bool BrowseForDatabase();

  void List1_Click();
  void Command1_Click();
  void mnuSelectNewDbase_Click();
  void Command2_Click();
  void SSTab1_Click();
  // Moves the list's selection past the first entry of each initial in turn.
  void StepListByInitials();

 private:
  void Design();
  void DesignReviewBoxes();
  void FillList(const std::vector<std::string>& entries);
  void FillReviewBoxes();

  std::vector<std::unique_ptr<platform::ui::Label>> labels_;
  std::vector<std::unique_ptr<platform::ui::TextBox>> texts_;
  std::optional<ZeltDatabase> database_;
  bool companyLookedUp_ = false;
};

// "Varevava 1997 Personal Property Tax CHANGES": the conversion options that no code reads.
class frm97Changes : public platform::ui::Form {
 public:
  explicit frm97Changes(Program& program);
  static frm97Changes& Of(Program& program);

  Program& program;
  platform::ui::Label lblWarning{*this, "lblWarning"};
  platform::ui::Label lblChanges{*this, "lblChanges"};
  platform::ui::Label lblChoose{*this, "lblChoose"};
  platform::ui::Frame fraCategoryC{*this, "fraCategoryC"};
  platform::ui::OptionButton optCatCOnly{fraCategoryC, "optCatCOnly"};
  platform::ui::OptionButton optCatBC{fraCategoryC, "optCatBC"};
  platform::ui::OptionButton optCnocarryover{fraCategoryC, "optCnocarryover"};
  platform::ui::OptionButton mnuRollover1{fraCategoryC, "mnuRollover1"};
  platform::ui::Frame fraCategoryE{*this, "fraCategoryE"};
  platform::ui::OptionButton optCatEonly{fraCategoryE, "optCatEonly"};
  platform::ui::OptionButton optcatDE{fraCategoryE, "optcatDE"};
  platform::ui::OptionButton optEnocarryover{fraCategoryE, "optEnocarryover"};
  platform::ui::OptionButton optrollover2{fraCategoryE, "optrollover2"};
  platform::ui::Label lblNote{*this, "lblNote"};
  platform::ui::CommandButton cmdconvert{*this, "cmdconvert"};
  platform::ui::CommandButton cmdCancel{*this, "cmdCancel"};
  // 0 after Convert, -1 after Cancel.
  std::int16_t cancelkey = 0;

  void cmdconvert_Click();
  void cmdCancel_Click();
  void Form_QueryUnload(bool& cancel, int mode);

 private:
  void Design();
};

// File > "Convert &Zelt...": asks for the database first on the first run of the year or while
// none is open, then shows the conversion window.
void mnuConZelt_Click(Program& program);

// The message of a folder that holds no readable database of last year, with the error's number.
std::string InvalidZeltFolderMessage(int errorNumber);
// The message of a database whose table lacks a field the conversion reads: the same message with
// the table and the fields it lacks named above its last lines.
std::string MissingFieldsMessage(const MissingFieldsError& error);

}  // namespace varno::superseded
