// The text front end driving a small main window through scripted input.
#include "platform/console/console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/basic/clock.h"
#include "platform/console/console_dialogs.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"

namespace {

using namespace platform::ui;
using platform::console::ConsoleDialogs;
using platform::console::RunConsole;
using Log = std::vector<std::string>;

// The main window: a File menu with a submenu, an Edit menu, a tab strip of three tabs, a tool
// bar and a timer.
struct mdiTest : MdiForm {
  // The controls are default member initializers, so they exist before this body runs and sets
  // them up. The handlers hold a reference to the log, which must outlive the window; the fixture
  // declares it earlier for that reason.
  mdiTest(Application& app, Log& log) : MdiForm(app, "mdiMain") {
    SetCaption("2025 Varevava Test Return");
    Move(0, 0, 12000, 8000);
    Picture1.SetAlign(vbAlignTop);
    Picture1.SetHeight(400);
    Toolbar1.AddButton("Save");
    // Left disabled as the target for refused clicks, and to show that reveal doesn't enable
    // toolbar buttons.
    Toolbar1.AddButton("Print").Enabled = false;
    SSTab1.SetTabs(3);
    const char* captions[] = {" Page 1", "Page 2", "Page  3"};
    for (int i = 0; i < 3; ++i) {
      // SetTabCaption applies to the current tab, so each tab is selected before it is captioned.
      // The odd blanks in the captions let the `show` test prove that they are printed unchanged.
      SSTab1.SetTab(i);
      SSTab1.SetTabCaption(captions[i]);
    }
    // Back to the first tab, the one that matches the page the fixture shows. The fixture connects
    // its Click handler later, so these selections log nothing.
    SSTab1.SetTab(0);
    // Milliseconds: a tick every ten seconds, so `wait 25` gives two.
    Timer1.SetInterval(10000);

    struct Item {
      Menu& menu;
      const char* caption;
    };
    for (const Item& i : {Item{mnuFile, "&File"}, Item{mnuNew, "&New"}, Item{mnuOpen, "&Open ..."}, Item{mnuSep1, "-"},
                          Item{mnuImport, "&Import Prior Year"}, Item{mnuSingle, "&Single Client"},
                          Item{mnuAdditional, "&Additional Location"}, Item{mnuSaveAs, "Save &As ..."},
                          Item{mnuPrint, "&Print..."}, Item{mnuPreparer, "&Preparer's Information..."},
                          Item{mnuExit, "E&xit"}, Item{mnuEdit, "&Edit"}, Item{mnuUndo, "&Undo       Ctrl+Z"}}) {
      i.menu.SetCaption(i.caption);
      // The lambda below captures this pointer by value. Capturing the loop variable by reference
      // instead would leave the handler with an Item from a temporary list that is gone after the
      // loop.
      Menu* m = &i.menu;
      // Separators get no handler. ShownCaption drops the access-key mark but keeps dots and
      // shortcut text, so the log reads "menu Save As ..." and "menu Undo       Ctrl+Z".
      if (!m->IsSeparator()) m->Click.connect([&log, m] { log.push_back("menu " + ShownCaption(m->Caption())); });
    }
    // One hidden item and one disabled item, so that both kinds of refusal can be tested, as well
    // as what reveal changes.
    mnuAdditional.SetVisible(false);
    mnuPrint.SetEnabled(false);
    Toolbar1.ButtonClick.connect([&log](ToolbarButton& b) { log.push_back("toolbar " + b.Key); });
    Timer1.Tick.connect([&log] { log.push_back("tick"); });
  }
  // The first constructor argument is the parent, which builds the tree: Toolbar1 sits in
  // Picture1, and mnuSingle in mnuImport in mnuFile. A parent must be declared before its
  // children, since members are constructed in this order.
  PictureBox Picture1{*this, "Picture1"};
  Toolbar Toolbar1{Picture1, "Toolbar1"};
  SSTab SSTab1{*this, "SSTab1"};
  Timer Timer1{*this, "Timer1"};
  Menu mnuFile{*this, "mnuFile"};
  Menu mnuNew{mnuFile, "mnuNew"};
  Menu mnuOpen{mnuFile, "mnuOpen"};
  Menu mnuSep1{mnuFile, "mnuSep1"};
  Menu mnuImport{mnuFile, "mnuImport"};
  Menu mnuSingle{mnuImport, "mnuSingle"};
  Menu mnuAdditional{mnuImport, "mnuAdditional"};
  Menu mnuSaveAs{mnuFile, "mnuSaveAs"};
  Menu mnuPrint{mnuFile, "mnuPrint"};
  Menu mnuPreparer{mnuFile, "mnuPreparer"};
  Menu mnuExit{mnuFile, "mnuExit"};
  Menu mnuEdit{*this, "mnuEdit"};
  Menu mnuUndo{mnuEdit, "mnuUndo"};
};

// The first page: a name box whose KeyPress turns a double quote into an apostrophe and Enter
// into a Tab, a digits-only zip box, a county combo, a check box, an option group in a frame, a
// masked date box, a grid, a control array and a button that asks a question.
struct frmPage1 : Form {
  frmPage1(Application& app, Log& log) : Form(app, "frmPage1") {
    SetMDIChild(true);
    SetBorderStyle(vbBSNone);
    SetCaption("Form 1 Page 1");
    lblName.SetCaption("Company &Name");
    // The key is passed by reference: writing another code replaces the character, and 0 swallows
    // it. For Enter, the Tab is sent through SendKeys and the Enter itself is dropped, so no
    // character reaches the text.
    txtName.KeyPress.connect([this](int& key) {
      if (key == 34) key = 39;
      if (key == 13) {
        App().SendKeys("{TAB}");
        key = 0;
      }
    });
    lblZip.SetCaption("Zip Code");
    txtZip.KeyPress.connect([](int& key) {
      // Code 8, the backspace, passes along with the digits; otherwise the box could not be
      // corrected from the keyboard.
      if (key != 8 && (key < '0' || key > '9')) key = 0;
    });
    // Logs on every change, so a test can count which typed keys were accepted and see the text
    // after each.
    txtZip.Change.connect([&log, this] { log.push_back("txtZip.Change " + txtZip.Text()); });
    txtZip.GotFocus.connect([&log] { log.push_back("txtZip.GotFocus"); });
    for (const char* county : {"Allegany", "Anne Arundel", "Baltimore"}) cboCounty.AddItem(county);
    cboCounty.DropDown.connect([&log] { log.push_back("cboCounty.DropDown"); });
    cboCounty.Click.connect([&log, this] { log.push_back("cboCounty.Click " + cboCounty.Text()); });
    chkTime.SetCaption("Clock &on");
    fraType.SetCaption("Entity");
    optCorp.SetCaption("Corporation");
    optLLC.SetCaption("LLC");
    mskDate.SetMask("##/##/####");
    grdCost.SetMaxCols(3);
    grdCost.SetMaxRows(4);
    // Columns 2 and 3 take numbers in rows 1 to 4, while column 1 stays text. The tests see this
    // as "1500" shown as "1,500" and as "12x" entered as 12.
    grdCost.SetNumberCells(2, 1, 3, 4, NumberCellType{0, 99999999, true, 0});
    grdCost.SetText(1, 1, "Furniture");
    grdCost.Change.connect([&log](int col, int row) {
      log.push_back("grdCost.Change " + std::to_string(col) + "," + std::to_string(row));
    });
    txtHidden.SetVisible(false);
    cmdCheck.SetCaption("&Check");
    cmdCheck.Click.connect([&log, this] {
      // The call doesn't return until the box is answered, so the log entry below comes after any
      // commands that run while the box waits. It records the button's number: 7 for No and 2 for
      // Cancel.
      const int answer = App().MsgBox("Tax Forms Changed\r\nSave them?", vbYesNoCancel + vbQuestion + vbDefaultButton3,
                                      "Save Your Changes?");
      log.push_back("answer " + std::to_string(answer));
    });
  }
  // `show` lists the controls in this order, and the focus moves along it: Tab goes from txtName
  // to txtZip because a label takes no focus. A label also names the text box declared right after
  // it, which is how txtName gets label="Company Name".
  Label lblName{*this, "lblName"};
  TextBox txtName{*this, "txtName"};
  Label lblZip{*this, "lblZip"};
  TextBox txtZip{*this, "txtZip"};
  ComboBox cboCounty{*this, "cboCounty"};
  CheckBox chkTime{*this, "chkTime"};
  Frame fraType{*this, "fraType"};
  OptionButton optCorp{fraType, "optCorp"};
  OptionButton optLLC{fraType, "optLLC"};
  MaskEdBox mskDate{*this, "mskDate"};
  Grid grdCost{*this, "grdCost"};
  // Two elements, with indexes 0 and 1; commands must give the index, as in txtSetup(1).
  ControlArray<TextBox> txtSetup{*this, "txtSetup", 2};
  TextBox txtHidden{*this, "txtHidden"};
  CommandButton cmdCheck{*this, "cmdCheck"};
};

struct frmPage : Form {
  // A plain child page with a single box, which takes its name and caption from the caller so that
  // one type can serve as pages 2 and 3.
  frmPage(Application& app, std::string name, std::string caption) : Form(app, std::move(name)) {
    SetMDIChild(true);
    SetCaption(std::move(caption));
  }
  TextBox txtNote{*this, "txtNote"};
};

// A dialog shown modally: Save hides it.
struct frmPreparer : Form {
  explicit frmPreparer(Application& app) : Form(app, "frmPreparer") {
    SetCaption("Preparer");
    cmdSave.SetCaption("&Save");
    // Hiding a window that was shown modally lets its Show call return. The window stays loaded,
    // so the caller can still read the text typed into it.
    cmdSave.Click.connect([this] { Hide(); });
  }
  TextBox txtPreparer{*this, "txtPreparer"};
  CommandButton cmdSave{*this, "cmdSave"};
};

// Drives the whole application through scripts. Run feeds a script to the front end, handlers
// write what happened to the log, and a test compares both the printed output and the log. Box
// answers come from the same script as the commands.
class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() {
    app.SetTitle("Personal Property Tax - 2025");
    // Pages 2 and 3 are loaded without being shown, so commands can name them while they are
    // hidden. Page 1 is shown last and is the active window at the start of a test.
    main.Show();
    page2.LoadForm();
    page3.LoadForm();
    page1.Show();
    pages = {&page1, &page2, &page3};
    main.SSTab1.Click.connect([this](int previous) {
      // The event passes the tab that was left, while Tab() already gives the new one: selecting
      // tab 2 from tab 0 logs "tab 0->2".
      log.push_back("tab " + std::to_string(previous) + "->" + std::to_string(main.SSTab1.Tab()));
      for (Form* p : pages)
        if (p != pages[static_cast<std::size_t>(main.SSTab1.Tab())]) p->Hide();
      // Shown after the other pages have been hidden, so the selected page ends up as the active
      // child window.
      pages[static_cast<std::size_t>(main.SSTab1.Tab())]->Show();
    });
    // replace drops the logging handler that mdiTest connected, so choosing this item logs no
    // "menu" line of its own.
    main.mnuPreparer.Click.replace([this] {
      // Blocks until the window is hidden and meanwhile runs the script's next commands. The log
      // line after it therefore marks the point where the modal window was left.
      preparer.Show(vbModal);
      log.push_back("after modal " + preparer.txtPreparer.Text());
    });
    main.mnuExit.Click.replace([this] { app.End(); });
    // Drops whatever the setup logged while windows were shown, so a test sees only the events of
    // its own commands.
    log.clear();
  }

  // Logs the focus events of the name box.
  void WatchName() {
    // Connected on request only, because these two events would otherwise turn up in the logs of
    // tests that compare them in full.
    page1.txtName.Validate.connect([this](bool&) { log.push_back("txtName.Validate"); });
    page1.txtName.LostFocus.connect([this] { log.push_back("txtName.LostFocus"); });
  }

  // Runs the script through the front end; the output.
  std::string Run(const std::string& script) {
    in.str(script);
    // Clears the end-of-file state left by an earlier run; without it, a second script in the same
    // test would not be read.
    in.clear();
    RunConsole(app, in, out);
    // The output stream isn't emptied here, so it adds up over several runs. Tests that run more
    // than one script call out.str("") in between.
    return out.str();
  }

  // A final line break adds no empty entry, but an empty line inside the text is kept as "". That
  // matters for `get`, which prints an empty line for an empty value.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream s(text);
    for (std::string line; std::getline(s, line);) lines.push_back(line);
    return lines;
  }
  static std::size_t CountErrors(const std::string& text) {
    std::size_t n = 0;
    // The comparison is a bool that adds 1 for a line starting with the mark and 0 otherwise.
    for (const std::string& line : Lines(text)) n += line.rfind("error: ", 0) == 0;
    return n;
  }

  // The order of these members matters. The streams come before the dialogs, the dialogs and the
  // clock before the application, and the application and the log before the windows that refer to
  // them. Destruction runs the other way round, so the windows go first.
  std::istringstream in;
  std::ostringstream out;
  // Shares both streams with the console, so an `answer` line follows the command that raised the
  // box, and box text and command output keep their order.
  ConsoleDialogs dialogs{in, out};
  // Lets `wait` move the time on without the test really waiting, and lets the test read how far
  // it moved.
  platform::ManualClock clock;
  Application app{&dialogs, &clock};
  Log log;
  mdiTest main{app, log};
  frmPage1 page1{app, log};
  frmPage page2{app, "frmPage2", "Form 1 Page 2"};
  frmPage page3{app, "frmPage3", "Form 1 Page 3"};
  frmPreparer preparer{app};
  std::vector<Form*> pages;
};

// Every menu along the path fires its own Click as it opens, before the chosen item fires. Naming
// an item directly, as in `menu mnuSingle`, opens the menus above it just the same, and a control
// name may also stand for a caption inside a path.
TEST_F(ConsoleTest, MenuPathsMatchWithoutCaseAccessKeysOrTrailingDots) {
  struct Case {
    std::string command;
    Log events;
  };
  const Case cases[] = {
      {"menu File > Save As", {"menu File", "menu Save As ..."}},
      {"menu file > save as ...", {"menu File", "menu Save As ..."}},
      {"menu FILE > Open", {"menu File", "menu Open ..."}},
      {"menu File > Import Prior Year > Single Client", {"menu File", "menu Import Prior Year", "menu Single Client"}},
      {"menu Edit > Undo", {"menu Edit", "menu Undo       Ctrl+Z"}},
      {"menu mnuSingle", {"menu File", "menu Import Prior Year", "menu Single Client"}},
      {"menu File > mnuNew", {"menu File", "menu New"}},
  };
  for (const Case& c : cases) {
    log.clear();
    out.str("");
    const std::string output = Run(c.command + "\n");
    EXPECT_EQ(log, c.events) << c.command;
    EXPECT_EQ(CountErrors(output), 0u) << output;
  }
}

// Lists one level: a submenu shows as its caption with ">", and its items stay unlisted until it
// is opened. Dots are kept, the separator is a plain "-", and a disabled item is marked rather
// than left out.
TEST_F(ConsoleTest, OpeningAMenuListsItsShownItems) {
  const std::string output = Run("menu File\n");
  EXPECT_EQ(log, (Log{"menu File"}));
  const std::string expected =
      "[MENU] File\n"
      "  New\n"
      "  Open ...\n"
      "  -\n"
      "  Import Prior Year >\n"
      "  Save As ...\n"
      "  Print... (disabled)\n"
      "  Preparer's Information...\n"
      "  Exit\n";
  EXPECT_EQ(output, expected);
}

// A path is walked from the left, so the menus before the faulty step have already opened and
// logged their events. The faulty item fires none: "File > New > Thing" doesn't click New, because
// New has no items to open. "Save" isn't accepted as a short form of "Save As".
TEST_F(ConsoleTest, MenuItemsThatCannotBeChosenPrintAnErrorAndAreNotClicked) {
  struct Case {
    std::string command;
    std::string error;
    Log events;  // the open events that ran before the item was found unusable
  };
  const Case cases[] = {
      {"menu File > Print", "error: menu item 'Print' is disabled", {"menu File"}},
      {"menu File > Import Prior Year > Additional Location",
       "error: menu item 'Additional Location' is not shown",
       {"menu File", "menu Import Prior Year"}},
      {"menu File > Nothing", "error: no menu item 'Nothing' in 'File'", {"menu File"}},
      {"menu Fil", "error: no menu item 'Fil'", {}},
      {"menu File > Save > As", "error: no menu item 'Save' in 'File'", {"menu File"}},
      {"menu File > New > Thing", "error: menu item 'New' has no items", {"menu File"}},
      {"menu", "error: menu needs a path, e.g. menu File > Save As", {}},
  };
  for (const Case& c : cases) {
    log.clear();
    out.str("");
    EXPECT_EQ(Run(c.command + "\n"), c.error + "\n") << c.command;
    EXPECT_EQ(log, c.events) << c.command;
  }
}

TEST_F(ConsoleTest, TabSelectsTheChildWindowAsAClick) {
  // Tabs count from 0, so 2 is the last of the three and 3 is out of range.
  const std::string output = Run("tab 2\nshow\ntab 2\ntab 3\n");
  EXPECT_EQ(log, (Log{"tab 0->2"}));  // selecting the shown tab again is no click
  EXPECT_EQ(main.SSTab1.Tab(), 2);
  EXPECT_EQ(main.ActiveForm(), &page3);
  EXPECT_FALSE(page1.Visible());
  EXPECT_NE(output.find("[WINDOW] frmPage3 caption=Form 1 Page 3\n"), std::string::npos) << output;
  EXPECT_NE(output.find("    tab 2 \"Page  3\" (selected)\n"), std::string::npos) << output;
  EXPECT_NE(output.find("error: no tab 3 (the tabs are 0 to 2)\n"), std::string::npos) << output;
  // The tab handler hid page 1, and `show` without a name lists just the main window and the
  // active page.
  EXPECT_EQ(output.find("frmPage1"), std::string::npos) << output;
}

TEST_F(ConsoleTest, ShowListsTheMainWindowAndTheActivePage) {
  page1.txtName.SetText("Acme");
  page1.chkTime.SetValue(1);
  page1.optLLC.SetValue(true);
  page1.grdCost.SetText(2, 3, "1500");
  page1.txtZip.SetFocus();
  // In the expected list ">" marks the control with the focus. txtHidden is missing because it is
  // not visible, and the grid prints only rows and cells that hold something, as "column=value".
  // The value set as "1500" appears in the cell's display form, "1,500".
  const Log lines = Lines(Run("show\n"));
  const Log expected = {
      "[WINDOW] mdiMain caption=2025 Varevava Test Return",
      "menus: File | Edit",
      "  Picture1 PictureBox",
      "  Toolbar1 Toolbar",
      "    button Save",
      "    button Print (disabled)",
      "  SSTab1 SSTab value=\"0\"",
      "    tab 0 \" Page 1\" (selected)",
      "    tab 1 \"Page 2\"",
      "    tab 2 \"Page  3\"",
      "[WINDOW] frmPage1 caption=Form 1 Page 1",
      "  lblName Label value=\"Company Name\"",
      "  txtName TextBox label=\"Company Name\" value=\"Acme\"",
      "  lblZip Label value=\"Zip Code\"",
      "> txtZip TextBox label=\"Zip Code\" value=\"\"",
      "  cboCounty ComboBox value=\"\"",
      "    items: \"Allegany\" \"Anne Arundel\" \"Baltimore\"",
      "  chkTime CheckBox label=\"Clock on\" value=\"1\"",
      "  fraType Frame label=\"Entity\"",
      "  optCorp OptionButton label=\"Corporation\" value=\"False\"",
      "  optLLC OptionButton label=\"LLC\" value=\"True\"",
      "  mskDate MaskEdBox value=\"__/__/____\"",
      "  grdCost Grid cols=3 rows=4",
      "    row 1: 1=\"Furniture\"",
      "    row 3: 2=\"1,500\"",
      "  txtSetup(0) TextBox value=\"\"",
      "  txtSetup(1) TextBox value=\"\"",
      "  cmdCheck CommandButton label=\"Check\"",
  };
  EXPECT_EQ(lines, expected);
}

// A print preview's page keeps its drawing: `show` lists the texts drawn on it, a turned one with
// its angle; a box that does not keep its drawing lists none.
TEST_F(ConsoleTest, ShowListsTheTextsDrawnOnAPictureBoxThatKeepsItsDrawing) {
  platform::print::RecordingTarget& surface = main.Picture1.Surface();
  // Both texts are drawn while AutoRedraw is still off. The first listing leaves them out and the
  // second shows them, so `show` looks at the setting when it runs, not at the time of drawing.
  surface.Print("Personal Property Return");
  surface.DrawRotatedText(100, 200, "EDGE TEXT", surface.Font(), 90);
  const Log plain = Lines(Run("show mdiMain\n"));
  // Ends the test on a short listing, before the indexing below could go past the end.
  ASSERT_GE(plain.size(), 4u);
  EXPECT_EQ(plain[2], "  Picture1 PictureBox");
  EXPECT_EQ(plain[3], "  Toolbar1 Toolbar");
  out.str("");
  main.Picture1.SetAutoRedraw(true);
  const Log kept = Lines(Run("show mdiMain\n"));
  ASSERT_GE(kept.size(), 6u);
  EXPECT_EQ(kept[2], "  Picture1 PictureBox");
  EXPECT_EQ(kept[3], "    text \"Personal Property Return\"");
  EXPECT_EQ(kept[4], "    text \"EDGE TEXT\" turned 90");
  EXPECT_EQ(kept[5], "  Toolbar1 Toolbar");
}

// One blank separates the name from the value, so in the second case the two further blanks belong
// to the text. `set` with nothing after the name empties the box, and the date's eight digits are
// spread over the mask, turning 12312024 into 12/31/2024.
TEST_F(ConsoleTest, SetAndGetRoundTrip) {
  struct Case {
    std::string set;
    std::string get;
    std::string value;
  };
  const Case cases[] = {
      {"set txtName Acme Holdings", "get txtName", "Acme Holdings"},
      {"set frmPage1.txtName   two  blanks ", "get frmPage1.txtName", "  two  blanks "},
      {"set txtName ", "get txtName", ""},
      {"set cboCounty Baltimore", "get cboCounty", "Baltimore"},
      {"set mskDate 12312024", "get mskDate", "12/31/2024"},
      {"set txtSetup(1) second", "get txtSetup(1)", "second"},
      {"set frmPage2.txtNote hidden page", "get frmPage2.txtNote", ""},
  };
  // Old text shows that `set` replaces the content rather than adding to it.
  page1.txtName.SetText("Old Name");
  for (const Case& c : cases) {
    out.str("");
    const std::string output = Run(c.set + "\n" + c.get + "\n");
    const Log lines = Lines(output);
    ASSERT_FALSE(lines.empty()) << c.set;
    if (c.set.find("frmPage2") != std::string::npos) {
      // A field of a hidden window cannot take the focus: refused, unchanged.
      EXPECT_EQ(
          output,
          "error: 'frmPage2.txtNote' cannot take the focus (its window frmPage2 is not shown: show it first)\n\n");
      continue;
    }
    EXPECT_EQ(lines, (Log{c.value})) << c.set;
  }
  EXPECT_EQ(page1.txtName.Text(), "");
  EXPECT_EQ(page1.cboCounty.Text(), "Baltimore");
}

TEST_F(ConsoleTest, TypedKeysGoThroughTheKeyPressFilters) {
  // Of "12a3-4" the letter and the dash are swallowed by the zip box's filter. The quotes typed
  // into the name box arrive as apostrophes, which shows that the text is sent key by key and not
  // set as a whole.
  const std::string output =
      Run("focus txtZip\ntype 12a3-4\nfocus txtName\ntype Say \"hi\"\nget txtZip\nget txtName\n");
  EXPECT_EQ(output, "1234\nSay 'hi'\n");
  // One Change per accepted key, none for the refused ones.
  const Log changes(std::count_if(log.begin(), log.end(),
                                  [](const std::string& e) { return e.rfind("txtZip.Change", 0) == 0; }),
                    "");
  EXPECT_EQ(changes.size(), 4u);
  EXPECT_EQ(CountErrors(output), 0u);
}

TEST_F(ConsoleTest, EnterMovesTheFocusThroughTheHandlersSendKeys) {
  WatchName();
  ASSERT_TRUE(page1.txtName.HasFocus());  // the first field of the page shown
  // The Tab that the handler queues must take effect before the next command runs, or "21" would
  // go into the name box.
  Run("key ENTER\ntype 21\n");
  EXPECT_TRUE(page1.txtZip.HasFocus());
  EXPECT_EQ(page1.txtZip.Text(), "21");
  EXPECT_EQ(page1.txtName.Text(), "");  // the Enter itself was swallowed
  EXPECT_EQ(log,
            (Log{"txtName.Validate", "txtName.LostFocus", "txtZip.GotFocus", "txtZip.Change 2", "txtZip.Change 21"}));
}

TEST_F(ConsoleTest, FocusRunsValidateLostFocusGotFocus) {
  WatchName();
  const std::string output = Run("focus txtZip\nfocus txtHidden\nfocus lblName\n");
  // One round of events for three commands: a refused focus doesn't validate or leave the control
  // that has it.
  EXPECT_EQ(log, (Log{"txtName.Validate", "txtName.LostFocus", "txtZip.GotFocus"}));
  EXPECT_EQ(output,
            "error: 'txtHidden' cannot take the focus (hidden or disabled)\n"
            "error: 'lblName' does not take the focus\n");
  EXPECT_TRUE(page1.txtZip.HasFocus());
}

// A pick acts like the mouse: it takes the focus, opens the list and clicks the entry. Entries
// match without regard to case, and the unknown "Howard" is refused before the list opens, so the
// log has a single DropDown.
TEST_F(ConsoleTest, PickChoosesAListEntryAsAUserClick) {
  const std::string output = Run("pick cboCounty anne arundel\npick cboCounty Howard\nget cboCounty\n");
  EXPECT_EQ(output, "error: no entry 'Howard' in cboCounty\nAnne Arundel\n");
  EXPECT_EQ(page1.cboCounty.ListIndex(), 1);
  EXPECT_EQ(log, (Log{"cboCounty.DropDown", "cboCounty.Click Anne Arundel"}));
  EXPECT_TRUE(page1.cboCounty.HasFocus());
}

// A toolbar button is written as TOOLBAR.BUTTON, with or without the window in front, and both
// forms reach the same button. Choosing one option clears the other in its frame, as the "False"
// of optCorp shows.
TEST_F(ConsoleTest, ClickTogglesChecksSetsOptionsAndPressesToolbarButtons) {
  const std::string output =
      Run("click chkTime\nget chkTime\nclick optLLC\nget optLLC\nget optCorp\nclick Toolbar1.Save\n"
          "click mdiMain.Toolbar1.Save\nclick Toolbar1.Print\nclick Toolbar1.Fax\n");
  EXPECT_EQ(output,
            "1\nTrue\nFalse\n"
            "error: toolbar button 'Print' cannot be clicked (hidden or disabled)\n"
            "error: no button 'Fax' on Toolbar1\n");
  EXPECT_EQ(log, (Log{"toolbar Save", "toolbar Save"}));
}

TEST_F(ConsoleTest, CellTypesIntoTheGridAndLeavesTheCell) {
  page1.grdCost.SetText(3, 2, "700");
  // Cells are given as column, then row. "cell grdCost 3 2 " with no text after the blank empties
  // the cell that held 700, and `get` then prints an empty line. The number filter leaves out the
  // x of "12x".
  const std::string output =
      Run("cell grdCost 2 3 12500\nget grdCost 2 3\ncell grdCost 2 4 12x\nget grdCost 2 4\n"
          "get grdCost 1 1\ncell grdCost 3 2 \nget grdCost 3 2\nget grdCost 9 1\n"
          "cell txtName 1 1 x\ncell grdCost 1\n");
  EXPECT_EQ(output,
            "12,500\n12\nFurniture\n\n"
            "error: no cell (9, 1) in grdCost (columns 1 to 3, rows 1 to 4)\n"
            "error: 'txtName' is not a grid\n"
            "error: give the cell as COL ROW (numbers from 1), e.g. 2 3\n");
  // One Change for each cell that was left, not one for each key typed; clearing a cell counts as
  // a change too.
  EXPECT_EQ(log, (Log{"grdCost.Change 2,3", "grdCost.Change 2,4", "grdCost.Change 3,2"}));
  // The value is the plain number, while `get` prints the display text "12,500".
  EXPECT_EQ(page1.grdCost.GetValue(2, 3), 12500);
  EXPECT_EQ(page1.grdCost.GetText(3, 2), "");
}

// `get` and `caption` still work while the click handler is waiting inside MsgBox. An answer that
// names no button of the box leaves it up, and the run carries on with ordinary commands after
// "answer No".
TEST_F(ConsoleTest, MessageBoxPrintsItsFieldsAndTakesOnlyAFittingAnswer) {
  const std::string output = Run("click cmdCheck\nanswer Maybe\nget txtName\ncaption\nanswer No\ncaption\n");
  const Log expected = {
      "[MSGBOX] title=Save Your Changes? buttons=YesNoCancel default=Cancel",
      "Tax Forms Changed",
      "Save them?",
      "error: answer one of Yes, No, Cancel",
      "",  // get txtName while the box waits
      "2025 Varevava Test Return",
      "2025 Varevava Test Return",
  };
  EXPECT_EQ(Lines(output), expected);
  EXPECT_EQ(log, (Log{"answer 7"}));
}

// The script ends while the box is up. The box returns Cancel, its handler finishes and logs 2,
// and the run ends instead of waiting for more input.
TEST_F(ConsoleTest, EndOfInputWhileABoxIsUpCancelsItAndEndsTheRun) {
  const std::string output = Run("click cmdCheck\n");
  EXPECT_EQ(log, (Log{"answer 2"}));
  EXPECT_TRUE(dialogs.InputEnded());
  EXPECT_EQ(output.rfind("[MSGBOX] ", 0), 0u);
}

// Each bad command prints one line and the run goes on to the next. An answer without a box and a
// wrong argument count as errors too.
TEST_F(ConsoleTest, UnknownCommandsAndNamesPrintErrorsAndChangeNothing) {
  page1.txtName.SetText("Acme");
  const std::string output =
      Run("frobnicate now\nset txtNope x\nset frmNope.txtName x\nclick txtSetup\nset txtSetup(7) x\n"
          "get txtName(\nkey F13\nanswer yes\nwait soon\ncaption now\n");
  const Log expected = {
      "error: unknown command 'frobnicate' (help lists the commands)",
      "error: no control 'txtNope' on the active windows",
      "error: no window or toolbar 'frmNope'",
      "error: 'txtSetup' is a control array: give an index, e.g. txtSetup(0)",
      "error: no control 'txtSetup(7)' on the active windows",
      "error: 'txtName(' is not a control name ([WINDOW.]NAME or [WINDOW.]NAME(INDEX))",
      "error: unknown key 'F13' (ENTER, TAB, SPACE, BACKSPACE, DELETE, DOWN, UP, ESCAPE, PAGEUP, PAGEDOWN, HOME, END, LEFT, RIGHT, F1 to F12, A to Z and 0 to 9 with CTRL+ or ALT+)",
      "error: there is no box to answer",
      "error: wait needs a number of seconds, e.g. wait 10",
      "error: caption takes no argument",
  };
  EXPECT_EQ(Lines(output), expected);
  EXPECT_EQ(page1.txtName.Text(), "Acme");
  EXPECT_TRUE(log.empty());
  // The refused commands left the focus where it was, as well as the text and the log.
  EXPECT_EQ(app.ActiveControl(), &page1.txtName);
}

TEST_F(ConsoleTest, CaptionPrintsTheMainCaptionAloneAndQuitEndsTheRun) {
  EXPECT_EQ(Run("caption\nquit\ncaption\n"), "2025 Varevava Test Return\n");
  std::string rest;
  // Reads on from the stream the console used, so the line found here is the first one the run
  // left unread.
  std::getline(in, rest);
  EXPECT_EQ(rest, "caption");  // nothing after quit was read
}

TEST_F(ConsoleTest, AModalWindowRunsCommandsUntilItIsHiddenAndBlocksTheOthers) {
  // The first command doesn't return until `click cmdSave` hides the window, so the commands in
  // between run inside it. Commands that act on other windows are refused, but reading one with
  // `get` is allowed and prints 0. A bare name such as txtPreparer is found on the modal window.
  const std::string output =
      Run("menu File > Preparer's Information\nmenu File > New\nclick frmPage1.chkTime\ntab 1\n"
          "get frmPage1.chkTime\nset txtPreparer Joe\nclick cmdSave\ncaption\n");
  EXPECT_EQ(log, (Log{"menu File", "after modal Joe"}));
  EXPECT_FALSE(preparer.Visible());
  EXPECT_EQ(page1.chkTime.Value(), 0);
  EXPECT_EQ(main.SSTab1.Tab(), 0);
  const std::string blocked = " is behind the modal window frmPreparer, which waits for its answer\n";
  EXPECT_EQ(output, "[MODAL] frmPreparer caption=Preparer\nerror: mdiMain" + blocked + "error: frmPage1" + blocked +
                        "error: mdiMain" + blocked + "0\n2025 Varevava Test Return\n");
}

// The program ends from inside a click handler, while the menu command is still running. The
// console must notice this before it reads another line, so `caption` stays in the stream.
TEST_F(ConsoleTest, TheProgramEndingItselfEndsTheRun) {
  main.mnuExit.Click.replace([this] { app.End(); });
  EXPECT_EQ(Run("menu File > Exit\ncaption\n"), "");
  std::string rest;
  std::getline(in, rest);
  EXPECT_EQ(rest, "caption");
}

TEST_F(ConsoleTest, UnloadingTheMainWindowEndsTheRun) {
  // Unloads only the main window, without calling End; the run must stop for this reason alone.
  main.mnuExit.Click.replace([this] { main.UnloadForm(); });
  EXPECT_EQ(Run("menu File > Exit\ncaption\n"), "");
  EXPECT_FALSE(main.IsLoaded());
  std::string rest;
  std::getline(in, rest);
  EXPECT_EQ(rest, "caption");
}

// `click` on a menu item takes the same way as `menu`: the menus above it open and log first, even
// where the item then turns out to be disabled. `show` with a name reaches a loaded window that is
// hidden and marks it so.
TEST_F(ConsoleTest, ClickOnAMenuChoosesItAndShowNamesAHiddenWindow) {
  const std::string output = Run("click mnuSingle\nclick mnuPrint\nshow frmPage2\nshow frmNope\n");
  EXPECT_EQ(log, (Log{"menu File", "menu Import Prior Year", "menu Single Client", "menu File"}));
  EXPECT_EQ(output,
            "error: menu item 'Print...' is disabled\n"
            "[WINDOW] frmPage2 caption=Form 1 Page 2 (hidden)\n"
            "  txtNote TextBox value=\"\"\n"
            "error: no window 'frmNope'\n");
}

// A returns browser: the file list follows the folder list.
struct frmBrowse : Form {
  // The window's name is the string passed to Form, not the type's name, so the commands say
  // WinSeek.
  explicit frmBrowse(Application& app) : Form(app, "WinSeek") {
    filList.SetPattern("*.C24");
    // Changing the folder refills the file list, which is why a file can be picked right after the
    // folder that holds it.
    dirList.Change.connect([this] { filList.SetPath(dirList.Path()); });
  }
  DirListBox dirList{*this, "dirList"};
  FileListBox filList{*this, "filList"};
};

TEST_F(ConsoleTest, PickOpensFoldersAndChoosesFiles) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("varno_console_browse_" + std::to_string(::getpid()));
  fs::create_directories(root / "Clients");
  std::ofstream(root / "Clients" / "acme.C24") << "x";
  std::ofstream(root / "Clients" / "notes.txt") << "x";
  {
    // Scoped so that the window and its list boxes are gone before the folder is removed.
    frmBrowse browse(app);
    browse.dirList.SetPath(root.string());
    browse.Show();
    const std::string output =
        Run("pick dirList clients\nshow WinSeek\npick filList ACME.c24\nget filList\n"
            "pick filList notes.txt\npick dirList " +
            root.string() + "\nget dirList\n");
    const std::string expected =
        "[WINDOW] WinSeek caption=\n"
        "> dirList DirListBox value=\"" +
        (root / "Clients").string() +
        "\"\n"
        "  filList FileListBox value=\"\"\n"
        "    items: \"acme.C24\"\n"
        "acme.C24\n"
        "error: no entry 'notes.txt' in filList\n" +
        root.string() + "\n";
    EXPECT_EQ(output, expected);
  }
  fs::remove_all(root);
}

// The error leaves the click handler unhandled by the program. The console prints its number and
// text, and the next command still works.
TEST_F(ConsoleTest, AnErrorTheProgramDoesNotHandleIsReportedAndTheRunGoesOn) {
  page1.cmdCheck.Click.replace([] { throw platform::RuntimeError(platform::kErrInvalidCall); });
  EXPECT_EQ(Run("click cmdCheck\ncaption\n"),
            "error: run-time error 5: Invalid procedure call or argument\n2025 Varevava Test Return\n");
}

TEST_F(ConsoleTest, HelpListsEveryCommand) {
  const std::string output = Run("help\n");
  for (const char* word : {"show", "menu", "tab", "click", "dblclick", "focus", "type", "key", "set", "pick", "cell",
                           "get", "prop", "caption", "answer", "wait", "reveal", "help", "quit"}) {
    // The line break and indent before the word and the blank after it tie the match to a
    // command's own line, so "click" isn't found inside "dblclick".
    EXPECT_NE(output.find(std::string("\n  ") + word + " "), std::string::npos) << word;
  }
}

// A double click starts with an ordinary click and its effects: txtZip takes the focus first, and
// the check box is already ticked when DblClick reads its value. A label reacts without taking the
// focus. Menu items and toolbar buttons are refused with a hint at the right command.
TEST_F(ConsoleTest, DblClickClicksThenDoubleClicksWhatTheMouseReaches) {
  page1.lblName.DblClick.connect([this] { log.push_back("lblName.DblClick"); });
  page1.txtZip.DblClick.connect([this] { log.push_back("txtZip.DblClick"); });
  page1.txtHidden.DblClick.connect([this] { log.push_back("txtHidden.DblClick"); });
  page1.chkTime.DblClick.connect([this] {
    log.push_back("chkTime.DblClick " + std::to_string(page1.chkTime.Value()));
  });
  struct Case {
    std::string command;
    Log events;
    std::string output;
  };
  const Case cases[] = {
      {"dblclick lblName", {"lblName.DblClick"}, ""},
      {"dblclick frmPage1.txtZip", {"txtZip.GotFocus", "txtZip.DblClick"}, ""},
      {"dblclick chkTime", {"chkTime.DblClick 1"}, ""},  // the first click ticks the box
      {"dblclick txtHidden", {}, "error: 'txtHidden' cannot be clicked (hidden or disabled)\n"},
      {"dblclick mnuNew", {}, "error: 'mnuNew' is a menu item: use menu or click\n"},
      {"dblclick Toolbar1.Save", {}, "error: 'Toolbar1.Save' is a toolbar button: use click\n"},
      {"dblclick", {}, "error: dblclick needs a control, e.g. dblclick cmdOK\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    log.clear();
    out.str("");
    EXPECT_EQ(Run(c.command + "\n"), c.output);
    EXPECT_EQ(log, c.events);
  }
}

TEST_F(ConsoleTest, PageHomeEndAndFunctionKeysReachTheFocusedControl) {
  page1.txtName.KeyDown.connect([this](int& key, int) { log.push_back("txtName.KeyDown " + std::to_string(key)); });
  struct Case {
    std::string script;
    Log events;
  };
  // With nothing chosen, PAGEDOWN goes to the last of the three counties and PAGEUP back to the
  // first, each as a Click; HOME and END leave the choice alone. Key names match without regard to
  // case. In the last case the text box logs the code of each key, for example 112 for F1 and 123
  // for F12.
  const Case cases[] = {
      // The page keys step through a combo box's list; Home and End move in its edit field.
      {"focus cboCounty\nkey PAGEDOWN\nkey HOME\nkey pageup\nkey End\n",
       {"cboCounty.Click Baltimore", "cboCounty.Click Allegany"}},
      {"focus cboCounty\nkey F4\n", {"cboCounty.DropDown"}},  // F4 opens a combo box's list
      {"focus txtName\nkey F1\nkey f12\nkey Home\nkey End\nkey PageUp\nkey PageDown\n",
       {"txtName.KeyDown 112", "txtName.KeyDown 123", "txtName.KeyDown 36", "txtName.KeyDown 35", "txtName.KeyDown 33",
        "txtName.KeyDown 34"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    log.clear();
    out.str("");
    EXPECT_EQ(Run(c.script), "");
    EXPECT_EQ(log, c.events);
  }
  out.str("");
  // F0 and F1x begin like function keys, but the number must lie in 1 to 12 with nothing after it.
  EXPECT_EQ(Run("key F0\nkey F1x\n"),
            "error: unknown key 'F0' (ENTER, TAB, SPACE, BACKSPACE, DELETE, DOWN, UP, ESCAPE, PAGEUP, PAGEDOWN, "
            "HOME, END, LEFT, RIGHT, F1 to F12, A to Z and 0 to 9 with CTRL+ or ALT+)\n"
            "error: unknown key 'F1x' (ENTER, TAB, SPACE, BACKSPACE, DELETE, DOWN, UP, ESCAPE, PAGEUP, PAGEDOWN, "
            "HOME, END, LEFT, RIGHT, F1 to F12, A to Z and 0 to 9 with CTRL+ or ALT+)\n");
}

// Keys with Shift, Ctrl or Alt in front reach the control with that state, as the desktop sends
// them: Ctrl+A selects all, Shift+Tab goes back; a letter alone is refused (it is typed).
TEST_F(ConsoleTest, ModifierKeysReachTheFocusedControlWithTheirState) {
  page1.txtName.KeyDown.connect([this](int& key, int shift) {
    log.push_back("txtName.KeyDown " + std::to_string(key) + " " + std::to_string(shift));
  });
  page1.txtName.SetText("Acme Tools");
  const auto run = [this](const std::string& script) {
    out.str("");
    return Run(script);
  };
  EXPECT_EQ(run("focus txtName\nkey CTRL+A\ntype zed\n"), "");
  EXPECT_EQ(page1.txtName.Text(), "zed");
  // The second number is the modifier state: 2 for Ctrl and 0 for none. Since Ctrl+A selected
  // "Acme Tools", the first typed letter replaced it. Letters report their upper-case code, so the
  // z of "zed" arrives as 90.
  EXPECT_EQ(log, (Log{"txtName.KeyDown 65 2", "txtName.KeyDown 90 0", "txtName.KeyDown 69 0", "txtName.KeyDown 68 0"}));
  log.clear();
  EXPECT_EQ(run("key ctrl+home\nkey CTRL+END\nkey CTRL+SHIFT+END\nkey ALT+7\n"), "");
  // The states add up: Ctrl with Shift is 2 + 1 = 3, and Alt alone is 4.
  EXPECT_EQ(log, (Log{"txtName.KeyDown 36 2", "txtName.KeyDown 35 2", "txtName.KeyDown 35 3", "txtName.KeyDown 55 4"}));
  EXPECT_EQ(run("focus txtZip\nkey SHIFT+TAB\n"), "");
  EXPECT_TRUE(page1.txtName.HasFocus());
  log.clear();
  // Shift doesn't make a letter a key command, because a capital letter can simply be typed. The
  // error names the letter as written, without the modifier.
  EXPECT_EQ(run("key A\nkey SHIFT+b\n"),
            "error: key 'A' needs CTRL+ or ALT+ in front; type types it\n"
            "error: key 'b' needs CTRL+ or ALT+ in front; type types it\n");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(page1.txtName.Text(), "zed");
}

// A hidden window with a scroll bar, for `prop`.
struct frmScroll : Form {
  explicit frmScroll(Application& app) : Form(app, "frmScroll") {
    VScroll1.SetMax(500);
    VScroll1.SetSmallChange(32);
    VScroll1.SetLargeChange(126);
    VScroll1.SetValue(40);
    VScroll1.SetTag("Y");
  }
  VScrollBar VScroll1{*this, "VScroll1"};
};

TEST_F(ConsoleTest, PropPrintsOnePropertyAloneOnALine) {
  frmScroll scroll(app);
  // Loaded but not shown, so `prop` has to reach a control on a hidden window by the window's
  // name.
  scroll.LoadForm();
  page1.txtZip.SetLocked(true);
  page1.txtName.SetBackColor(0xFFFF00);
  page1.txtName.SetTag("Y ");
  page1.chkTime.SetValue(1);
  struct Case {
    std::string command;
    std::string output;
  };
  // Visible is the control's own setting: the scroll bar says True although its window is hidden.
  // A check box gives its Value as a number and an option button as True or False. Captions keep
  // their "&", colours are eight hexadecimal digits, and a trailing blank in a Tag survives. Names
  // match without regard to case, and errors print the property in its standard spelling.
  const Case cases[] = {
      {"prop frmScroll.VScroll1 Max", "500"},
      {"prop frmScroll.VScroll1 SmallChange", "32"},
      {"prop frmScroll.VScroll1 LargeChange", "126"},
      {"prop frmScroll.VScroll1 Value", "40"},
      {"prop frmScroll.VScroll1 Tag", "Y"},
      {"prop frmScroll.VScroll1 Visible", "True"},
      {"prop chkTime Value", "1"},
      {"prop optCorp value", "False"},
      {"prop txtHidden Visible", "False"},
      {"prop txtName Enabled", "True"},
      {"prop txtName Locked", "False"},
      {"prop txtZip Locked", "True"},
      {"prop cmdCheck Caption", "&Check"},
      {"prop fraType Caption", "Entity"},
      {"prop lblName Caption", "Company &Name"},
      {"prop txtName BackColor", "&H00FFFF00"},
      {"prop txtZip BackColor", "&H80000005"},
      {"prop txtName Tag", "Y "},
      {"prop cboCounty ListCount", "3"},
      {"prop grdcost ROWS", "4"},
      {"prop grdCost Cols", "3"},
      {"prop txtName Max", "error: 'txtName' (TextBox) has no property Max"},
      {"prop grdCost caption", "error: 'grdCost' (Grid) has no property Caption"},
      {"prop txtName Colour",
       "error: unknown property 'Colour' (Max, SmallChange, LargeChange, Value, Visible, Enabled, Locked, Caption, "
       "BackColor, ListCount, Rows, Cols, Tag)"},
      {"prop txtName", "error: prop needs a control and a property, e.g. prop VScroll1 Max"},
      {"prop frmNope.txtName Max", "error: no window or toolbar 'frmNope'"},
  };
  for (const Case& c : cases) {
    out.str("");
    EXPECT_EQ(Run(c.command + "\n"), c.output + "\n") << c.command;
  }
  // Reading properties raises no events in the program.
  EXPECT_TRUE(log.empty());
}

// `prop` counts as a look command, so it is carried out while the box is up and isn't refused as
// an unfit answer.
TEST_F(ConsoleTest, PropLooksWhileABoxWaitsForItsAnswer) {
  const std::string output = Run("click cmdCheck\nprop txtName Enabled\nanswer No\n");
  EXPECT_EQ(Lines(output), (Log{"[MSGBOX] title=Save Your Changes? buttons=YesNoCancel default=Cancel",
                                "Tax Forms Changed", "Save them?", "True"}));
  EXPECT_EQ(log, (Log{"answer 7"}));
}

TEST_F(ConsoleTest, ShowNamesEveryLoadedWindowShownOrHidden) {
  page2.txtNote.SetText("hidden note");
  const std::string hidden = Run("show frmPage2\n");
  EXPECT_EQ(hidden,
            "[WINDOW] frmPage2 caption=Form 1 Page 2 (hidden)\n"
            "  txtNote TextBox value=\"hidden note\"\n");
  out.str("");
  // Selecting tab 1 swaps the pages: page 2 loses its "(hidden)" mark and page 1 gains it. Window
  // names match without regard to case.
  const std::string shown = Run("tab 1\nshow FRMPAGE2\nshow frmPage1\n");
  EXPECT_EQ(shown.substr(0, shown.find('\n')), "[WINDOW] frmPage2 caption=Form 1 Page 2");
  EXPECT_NE(shown.find("\n[WINDOW] frmPage1 caption=Form 1 Page 1 (hidden)\n"), std::string::npos) << shown;
  out.str("");
  // A window that is not loaded is not there to show.
  EXPECT_EQ(Run("show frmPreparer\n"), "error: no window 'frmPreparer'\n");
  // The window object exists throughout the test, so this checks that asking for its name doesn't
  // load it as a side effect.
  EXPECT_FALSE(preparer.IsLoaded());
}

TEST_F(ConsoleTest, WaitLetsTheTimersRun) {
  Run("wait 25\n");
  // With a ten-second interval, ticks fall at 10 and 20 seconds; the next one, at 30, lies beyond
  // the 25 waited.
  EXPECT_EQ(log, (Log{"tick", "tick"}));
  // The clock counts in days, hence the division by 86400 seconds. The tolerance of 1e-6 day is
  // about 0.09 seconds.
  EXPECT_NEAR(clock.Now(), platform::ManualClock().Now() + 25.0 / 86400, 1e-6);
}

// ---- the developer's reach ----

class RevealTest : public ConsoleTest {
 protected:
  RevealTest() { HideAgain(); }

  // What the program keeps out of the user's way: a hidden box, a hidden and disabled frame around
  // a disabled option, a hidden menu item, a disabled one, a hidden page and a window not loaded
  // whose box is hidden.
  void HideAgain() {
    page1.txtHidden.SetVisible(false);
    page1.fraType.SetVisible(false);
    page1.fraType.SetEnabled(false);
    page1.optLLC.SetEnabled(false);
    main.mnuAdditional.SetVisible(false);
    main.mnuPrint.SetEnabled(false);
    // Page 1 is shown again after page 2 is hidden, because an earlier case may have made page 2
    // the active page.
    page2.Hide();
    page1.Show();
    preparer.UnloadForm();
    preparer.txtPreparer.SetVisible(false);
    // Comes after the hiding and showing above, so that events from the reset don't reach a test's
    // log.
    log.clear();
    out.str("");
  }

  // Runs the script through a front end that the program has given its developer reach; the
  // program's preparer window is only loaded when the reach asks for it.
  std::string RunWithReach(const std::string& script) {
    in.str(script);
    in.clear();
    // A new console over the same streams for each script. Going around RunConsole allows the
    // reach to be set before the run starts.
    platform::console::Console console(app, in, out);
    // Two functions make up the reach. The first says whether the developer mode is on; the second
    // loads a window by name and returns it, or null for a name it doesn't know. Both work through
    // `this`, so a test can set modeOpen before a run.
    console.SetDeveloperReach({[this] { return modeOpen; },
                               [this](const std::string& name) -> Form* {
                                 if (!platform::console::EqualsNoCase(name, preparer.Name())) return nullptr;
                                 // Loads without showing: the form exists for the console to find,
                                 // and it appears on screen only if the reveal names the window
                                 // itself.
                                 preparer.LoadForm();
                                 return &preparer;
                               }});
    console.Run();
    return out.str();
  }

  bool modeOpen = true;
};

// Each case first checks that the target is out of reach, reveals it, and then uses an ordinary
// command on it. Revealing optLLC also shows and enables the frame around it, since a control in a
// hidden or disabled frame can't be used. Menu paths work with or without the word "menu", and a
// menu item or a window can be given by name.
TEST_F(RevealTest, RevealMakesHiddenControlsMenuItemsAndWindowsReachable) {
  struct Case {
    std::string script;  // the reveal, then ordinary commands that now work
    std::string output;
    std::function<bool()> reachable;
    Log events{};
  };
  const Case cases[] = {
      {"reveal txtHidden\nset txtHidden abc\nget txtHidden", "revealed frmPage1.txtHidden\nabc",
       [this] { return page1.txtHidden.CanFocus(); }},
      {"reveal frmPage1.optLLC\nclick optLLC\nget optLLC", "revealed frmPage1.optLLC\nTrue",
       [this] { return page1.fraType.Visible() && page1.fraType.Enabled() && page1.optLLC.CanFocus(); }},
      {"reveal menu File > Import Prior Year > Additional Location\nmenu File > Import Prior Year > Additional Location",
       "revealed mdiMain.mnuAdditional",
       [this] { return main.mnuAdditional.Reachable(); },
       {"menu File", "menu Import Prior Year", "menu Additional Location"}},
      {"reveal file > print\nmenu File > Print",
       "revealed mdiMain.mnuPrint",
       [this] { return main.mnuPrint.Reachable(); },
       {"menu File", "menu Print..."}},
      {"reveal MNUADDITIONAL\nclick mnuAdditional",
       "revealed mdiMain.mnuAdditional",
       [this] { return main.mnuAdditional.Reachable(); },
       {"menu File", "menu Import Prior Year", "menu Additional Location"}},
      {"reveal frmPage2\nset txtNote seen\nget frmPage2.txtNote", "revealed frmPage2\nseen",
       [this] { return page2.Visible() && main.ActiveForm() == &page2; }},
      {"reveal frmpreparer\nfocus cmdSave", "revealed frmPreparer",
       [this] { return preparer.IsLoaded() && preparer.Visible() && preparer.cmdSave.HasFocus(); }},
      {"reveal frmPreparer.txtPreparer\nprop frmPreparer.txtPreparer Visible",
       "revealed frmPreparer.txtPreparer (frmPreparer is not shown: reveal frmPreparer first)\nTrue",
       [this] { return preparer.IsLoaded() && preparer.txtPreparer.Visible(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HideAgain();
    // Proves that the reset worked, so that the reachable state checked afterwards comes from this
    // case's own reveal.
    ASSERT_FALSE(c.reachable());
    EXPECT_EQ(RunWithReach(c.script + "\n"), c.output + "\n");
    EXPECT_TRUE(c.reachable());
    // The logged menu events all come from the ordinary command after the reveal; the reveal
    // itself opens and clicks nothing.
    EXPECT_EQ(log, c.events);
  }
}

// Revealing a control does not show its window: the reveal says which window to show, and so
// does the refused click or focus until that window is shown.
TEST_F(RevealTest, AControlOnAWindowOffTheScreenNamesTheWindowToShow) {
  HideAgain();
  page2.txtNote.SetVisible(false);
  // The box is made visible by the first command, yet it stays unusable because its page is
  // hidden. Once `reveal frmPage2` shows the page, the same `set` succeeds.
  const std::string output = RunWithReach(
      "reveal frmPage2.txtNote\nclick frmPage2.txtNote\nset frmPage2.txtNote early\nreveal frmPage2\n"
      "set frmPage2.txtNote seen\nget frmPage2.txtNote\n");
  EXPECT_EQ(Lines(output),
            (Log{"revealed frmPage2.txtNote (frmPage2 is not shown: reveal frmPage2 first)",
                 "error: 'frmPage2.txtNote' cannot be clicked (its window frmPage2 is not shown: show it first)",
                 "error: 'frmPage2.txtNote' cannot take the focus (its window frmPage2 is not shown: show it first)",
                 "revealed frmPage2", "seen"}));
  page2.txtNote.SetVisible(true);
}

TEST_F(RevealTest, RevealRefusesUnknownNamesAndAClosedDeveloperMode) {
  struct Case {
    std::string command;
    bool modeOpen;
    std::string error;
  };
  // With the mode off, names that would otherwise work all get the same error. With it on, a
  // reveal reports a wrong name much as the ordinary commands do. frmPreparer.txtNope finds the
  // window through the reach and fails only at the control.
  const Case cases[] = {
      {"reveal txtHidden", false, "error: the developer mode is off"},
      {"reveal menu File > Print", false, "error: the developer mode is off"},
      {"reveal frmPreparer", false, "error: the developer mode is off"},
      {"reveal txtNope", true, "error: no control 'txtNope' on the active windows"},
      {"reveal frmNope.txtName", true, "error: no window or toolbar 'frmNope'"},
      {"reveal frmPreparer.txtNope", true, "error: no control 'txtNope' on frmPreparer"},
      {"reveal menu File > Nothing", true, "error: no menu item 'Nothing' in 'File'"},
      {"reveal Fil > Print", true, "error: no menu item 'Fil'"},
      {"reveal menu", true, "error: reveal menu needs a path, e.g. reveal menu File > Print Preview"},
      {"reveal", true, "error: reveal needs a window, a control or a menu path, e.g. reveal menu File > Print Preview"},
      {"reveal Toolbar1.Print", true,
       "error: 'Toolbar1.Print' is a toolbar button: reveal takes windows, controls and menu items"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    HideAgain();
    modeOpen = c.modeOpen;
    EXPECT_EQ(RunWithReach(c.command + "\n"), c.error + "\n");
    // None of the refused reveals may have a partial effect, so everything HideAgain put out of
    // reach is checked after each case, along with the disabled toolbar button.
    EXPECT_FALSE(page1.txtHidden.Visible());
    EXPECT_FALSE(page1.fraType.Visible());
    EXPECT_FALSE(main.mnuPrint.Enabled());
    EXPECT_FALSE(main.mnuAdditional.Visible());
    EXPECT_FALSE(page2.Visible());
    EXPECT_FALSE(preparer.Visible());
    EXPECT_FALSE(main.Toolbar1.Button("Print").Enabled);
  }
}

// RunConsole is given no reach here, and a console without one answers as if the mode were off.
TEST_F(ConsoleTest, WithoutADeveloperReachRevealChangesNothing) {
  EXPECT_EQ(Run("reveal txtHidden\nreveal menu File > Print\n"),
            "error: the developer mode is off\nerror: the developer mode is off\n");
  EXPECT_FALSE(page1.txtHidden.Visible());
  EXPECT_FALSE(main.mnuPrint.Enabled());
}

}  // namespace
