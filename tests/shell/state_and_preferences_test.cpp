// The return's state and caption, the recent files, the preferences menu, the default folders and
// the preparer's settings window.
#include <gtest/gtest.h>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage4.h"
#include "platform/ui/controls.h"
#include "shell/default_directories.h"
#include "shell/frmPreparer.h"
#include "shell/main_window.h"
#include "shell/page_window.h"
#include "support/file_size_limit.h"
#include "support/test_program.h"

namespace varno {
namespace {

using testing::TestProgram;
using namespace platform::ui;

// Runs the program inside TestProgram, where message boxes, file dialogs, the launcher and the
// clock are under the test's control, and checks what the user would see or what reaches the
// preferences file. Stored preferences are written before Start, so that the program finds them
// when it comes up. Answers to boxes and dialogs are queued before the action that opens them and
// are used in that order. Clock tests advance the time and then call DoEvents, after which the
// labels are read.
TEST(ReturnState, MarkReturnChangedFollowsTrackingAndPath) {
  struct Case {
    bool tracking;
    std::string path;
    bool changed;
    std::string caption;
  };
  // With tracking off the call changes nothing, so the caption from the start stays even when a
  // path is set. With tracking on the path picks the text: an empty one gives the not-saved
  // caption, any other the one that names the file.
  const Case cases[] = {
      {false, "", false, "2025 Varevava Corporate Personal Property Tax Return"},
      {false, "/r/a.C25", false, "2025 Varevava Corporate Personal Property Tax Return"},
      {true, "", true, "VARNO25 NEW -- NOT SAVED and HAS CHANGED"},
      {true, "/r/a.C25", true, "VARNO25 using /r/a.C25 (Changed)"},
  };
  for (const Case& c : cases) {
    TestProgram t;
    t.Start();
    // Both are set after Start and directly on the state. The second case shows that setting a
    // path does not by itself touch the caption.
    t->Return().TrackingEnabled = c.tracking;
    t->Return().CurrentReturnPath = c.path;
    t->MarkReturnChanged();
    EXPECT_EQ(t->Return().ReturnChanged, c.changed) << c.path;
    EXPECT_EQ(t->MainWindow().Caption(), c.caption) << c.path;
  }
}

// These texts need no running program. The import test below builds its expected caption with
// UnchangedCaption, so the wording itself is held here.
TEST(ReturnState, CaptionTexts) {
  EXPECT_EQ(Program::NewReturnCaption(), "VARNO25 NEW -- NOT SAVED!");
  EXPECT_EQ(Program::ClosedReturnCaption(), "VARNO25 EMPTY -- NOT SAVED!");
  EXPECT_EQ(Program::UnchangedCaption("/r/x.C25"), "VARNO25 using /r/x.C25 (Unchanged)");
  EXPECT_EQ(Program::ChangedCaption("/r/x.C25"), "VARNO25 using /r/x.C25 (Changed)");
}

// Tracking is not switched on here, so this also holds that Start leaves it on. No path is set,
// which gives the not-saved form of the caption.
TEST(ReturnState, TypingOnPageOneMarksTheReturnChanged) {
  TestProgram t;
  t.Start();
  corporate::frmPage1::Of(t.program()).txtNameOfBusiness.TypeText("Acme");
  EXPECT_TRUE(t->Return().ReturnChanged);
  EXPECT_EQ(t->MainWindow().Caption(), "VARNO25 NEW -- NOT SAVED and HAS CHANGED");
}

TEST(RecentFiles, AddRecentFileKeepsFiveNewestFirst) {
  struct Case {
    const char* name;
    std::vector<std::string> before;  // FILE1..FILE5
    std::string added;
    std::vector<std::string> after;
  };
  // Adding "c" to a, b, c, d, e takes it out of the third place, moves a and b down by one and
  // leaves d and e alone. A name not yet in the list moves all five down, and e falls off the end.
  const Case cases[] = {
      {"third moves first", {"a", "b", "c", "d", "e"}, "c", {"c", "a", "b", "d", "e"}},
      {"first stays", {"a", "b", "c", "d", "e"}, "a", {"a", "b", "c", "d", "e"}},
      {"sixth drops the oldest", {"a", "b", "c", "d", "e"}, "f", {"f", "a", "b", "c", "d"}},
      {"other letter case is new", {"a", "b", "c", "d", "e"}, "C", {"C", "a", "b", "c", "d"}},
      {"into an empty list", {"", "", "", "", ""}, "x", {"x", "", "", "", ""}},
      {"a name in the file's code page", {"a", "b", "c", "d", "e"}, "\u20acuro", {"\u20acuro", "a", "b", "c", "d"}},
      // The preferences file could only hold these as other names, which would then not open.
      {"a name outside the file's code page", {"a", "b", "c", "d", "e"}, "\u65e5\u672c", {"a", "b", "c", "d", "e"}},
      {"a name that is no text", {"a", "b", "c", "d", "e"}, "bad\xff", {"a", "b", "c", "d", "e"}},
  };
  for (const Case& c : cases) {
    TestProgram t;
    std::string prefs = "[FILESOPENED2025]\r\n";
    for (int i = 0; i < 5; ++i) {
      // Empty places get no line at all, so the empty list starts from a section without keys. The
      // keys count from 1, the vectors from 0.
      if (!c.before[i].empty()) prefs += "FILE" + std::to_string(i + 1) + "=/r/" + c.before[i] + "\r\n";
    }
    t.WritePreferences(prefs);
    t.Start();
    t->AddRecentFile("/r/" + c.added);
    mdiMain& main = t->MainWindow();
    for (int i = 0; i < 5; ++i) {
      // A new string for each key, so that a key that is not found cannot pass with the value read
      // before it.
      std::string value;
      t->ReadIniValue("FILESOPENED2025", "FILE" + std::to_string(i + 1), value);
      std::string expected = c.after[i].empty() ? "" : "/r/" + c.after[i];
      EXPECT_EQ(value, expected) << c.name << " FILE" << i + 1;
      // The menu has to agree with the file, entry by entry. Places without a file are checked in
      // the file only.
      if (!expected.empty()) {
        EXPECT_EQ(main.mnufilearray(i + 1).Caption(), expected) << c.name;
        EXPECT_TRUE(main.mnufilearray(i + 1).Visible()) << c.name;
      }
    }
    // The file entries start at 1; element 0 holds no path but has to show once the list has a
    // file.
    EXPECT_TRUE(main.mnufilearray(0).Visible()) << c.name;
  }
}

// A preferences file that cannot be written (here: a full disk) is said once per run, with the
// reason; the file and the File menu keep the recent files they had.
TEST(RecentFiles, SettingsThatCannotBeSavedAreSaidOncePerRunWithTheReason) {
  TestProgram t;
  t.WritePreferences("[FILESOPENED2025]\r\nFILE1=/r/a.C25\r\n");
  t.Start();
  // Taken after Start, so the comparison below covers just the three failed writes.
  const std::string before = t.PreferencesText();
  // One answer for three failed writes: only the first may ask.
  t.dialogs().AnswerMsgBox(vbOK);
  {
    // The limit lasts as long as this object. The block ends it before the checks, and the later
    // AddRecentFile can write again.
    testsupport::FileSizeLimit fullDisk(16);
    t->AddRecentFile("/r/b.C25");
    t->AddRecentFile("/r/c.C25");
    // Another section and key, to show that the message is held back for settings of every kind
    // and not just for the recent files.
    t->WriteIniValue("PELVAR2025", "DO NOT ROTATE PRINT", "True");
  }
  ASSERT_EQ(t.dialogs().BoxCount(), 1);
  EXPECT_EQ(t.dialogs().LastBox().title, "Settings Not Saved");
  EXPECT_EQ(t.dialogs().LastBox().icon, vbExclamation);
  EXPECT_EQ(t.dialogs().LastBox().prompt,
            "The settings could not be saved in " + t.PreferencesPath() +
                ".\nError = 61\nDisk full (File too large)\n\nSettings changed in this run, such as the recent "
                "files, may not be there when the program is started again. This message is shown once per run.");
  // A failed write must leave the old text whole, neither cut short nor partly replaced.
  EXPECT_EQ(t.PreferencesText(), before);
  // The menu follows what the file holds, so neither b nor c may appear in it.
  EXPECT_EQ(t->MainWindow().mnufilearray(1).Caption(), "/r/a.C25");
  EXPECT_FALSE(t->MainWindow().mnufilearray(2).Visible());
  // Once the disk has room again, the list goes on from what the file holds.
  t->AddRecentFile("/r/d.C25");
  // The new file d takes the first place and moves a to the second. The names b and c are not kept
  // for a later write; otherwise c would stand here.
  EXPECT_EQ(t->MainWindow().mnufilearray(2).Caption(), "/r/a.C25");
  EXPECT_EQ(t.dialogs().BoxCount(), 1);
}

// Paths stored in Windows' form by an older installation are read with slashes; a path of this
// system that has a backslash in a name stays as it is.
TEST(RecentFiles, StoredWindowsPathsAreReadWithSlashes) {
  TestProgram t;
  // FILE1 and THISYEAR have backslashes only and are turned round. FILE2 starts with a slash, so
  // its backslash is part of a name, and changing it would point to another file.
  t.WritePreferences(
      "[FILESOPENED2025]\r\nFILE1=\\returns\\ACME.C25\r\nFILE2=/returns/odd\\name.C25\r\n"
      "[DEFAULTDIRECTORIES2025]\r\nTHISYEAR=\\returns\\2025\\\r\n");
  t.Start();
  mdiMain& main = t->MainWindow();
  EXPECT_EQ(main.mnufilearray(1).Caption(), "/returns/ACME.C25");
  EXPECT_EQ(main.mnufilearray(2).Caption(), "/returns/odd\\name.C25");
  EXPECT_EQ(t->DefaultDirectories().txtThisYear.Text(), "/returns/2025/");
  // The lookup has to give the same folder as the text box, with its closing slash kept.
  EXPECT_EQ(t->DefaultDirectory("Get", "Open"), "/returns/2025/");
}

TEST(PreferencesMenu, DoNotRotatePrintToggleIsWrittenAndReRead) {
  TestProgram t;
  t.Start();
  mdiMain& main = t->MainWindow();
  EXPECT_FALSE(main.mnuNoRotate.Checked());
  main.mnuNoRotate.UserClick();
  EXPECT_TRUE(main.mnuNoRotate.Checked());
  // The click itself writes the setting; no save step follows it.
  EXPECT_NE(t.PreferencesText().find("DO NOT ROTATE PRINT=True"), std::string::npos);
  // Another program changed the file: opening the menu reads it again; junk leaves the mark.
  const std::pair<std::string, bool> values[] = {{"false", false}, {"1", true}, {"0", false}, {"maybe", false}};
  for (const auto& [text, expected] : values) {
    // This changes the file but not the menu; the mark is brought up to date when the Preferences
    // menu is opened on the next line.
    t->WriteIniValue("PELVAR2025", "DO NOT ROTATE PRINT", text);
    main.mnuPreferences.UserClick();
    EXPECT_EQ(main.mnuNoRotate.Checked(), expected) << text;
  }
}

TEST(DefaultFolders, SaveWritesAndCancelRestoresFromTheFile) {
  TestProgram t;
  t.Start();
  frmDefaultDirectories& w = t->DefaultDirectories();
  t->MainWindow().mnuDefaultDirectories.UserClick();
  ASSERT_TRUE(w.Visible());
  w.txtThisYear.SetText("/returns/2025");
  w.txtLastYear.SetText("");
  w.cmdSave.UserClick();
  EXPECT_FALSE(w.Visible());
  std::string value;
  // The result is above 0 for a stored text and 0 for an empty one.
  EXPECT_GT(t->ReadIniValue("DEFAULTDIRECTORIES2025", "THISYEAR", value), 0);
  EXPECT_EQ(value, "/returns/2025");
  EXPECT_EQ(t->ReadIniValue("DEFAULTDIRECTORIES2025", "LASTYEAR", value), 0);
  // The 0 above does not prove that the key was written. The raw text shows it standing there with
  // an empty value, which Cancel needs below to empty the box again.
  EXPECT_NE(t.PreferencesText().find("LASTYEAR=\r\n"), std::string::npos);

  // Neither text is saved this time. Cancel has to put back the stored folder in one box and the
  // stored empty text in the other, so "/typed" must go.
  w.Show();
  w.txtThisYear.SetText("/elsewhere");
  w.txtLastYear.SetText("/typed");
  w.cmdCancel.UserClick();
  EXPECT_EQ(w.txtThisYear.Text(), "/returns/2025");
  EXPECT_EQ(w.txtLastYear.Text(), "");
}

TEST(DefaultFolders, BrowseFillsTheBoxItWasOpenedFor) {
  TestProgram t;
  t.Start();
  testing::TempFolder folder;
  frmDefaultDirectories& w = t->DefaultDirectories();
  w.Show();
  // Both buttons share one browse window, so the program has to remember which box the chosen
  // folder belongs to.
  w.cmdThisYear.UserClick();
  t->DefaultDirectoriesBrowse().Dir1.SetPath(folder.Str());
  t->DefaultDirectoriesBrowse().cmdOK.UserClick();
  t->ui().DoEvents();
  EXPECT_EQ(w.txtThisYear.Text(), folder.Str());
  // The button's Tag is back to a single space once the folder has been taken over, before the
  // other button opens the same window.
  EXPECT_EQ(w.cmdThisYear.Tag(), " ");
  w.cmdLastYear.UserClick();
  t->DefaultDirectoriesBrowse().Dir1.SetPath(folder.Str());
  t->DefaultDirectoriesBrowse().cmdOK.UserClick();
  EXPECT_EQ(w.txtLastYear.Text(), folder.Str());
}

TEST(Preparer, PhoneIsFormattedOrRefused) {
  struct Case {
    std::string typed;
    std::string shown;
    bool refused;
  };
  // Only the digits count: "410-555 1212" has ten and is set out anew, while "5551212" has seven
  // and stays as typed for the user to correct. An empty box is accepted without a message.
  const Case cases[] = {
      {"4105551212", "(410) 555-1212", false},
      {"410-555 1212", "(410) 555-1212", false},
      {"5551212", "5551212", true},
      {"", "", false},
  };
  for (const Case& c : cases) {
    TestProgram t;
    t.Start();
    frmPreparer& w = t->Preparer();
    w.Show();
    // The number is checked when the focus leaves box 5, so the test enters the box, types, and
    // then moves on to box 6. The answer to a refusal must be queued before that move.
    w.txtSetup(5).UserFocus();
    if (!c.typed.empty()) w.txtSetup(5).TypeText(c.typed);
    if (c.refused) t.dialogs().AnswerMsgBox(vbOK);
    w.txtSetup(6).UserFocus();
    EXPECT_EQ(w.txtSetup(5).Text(), c.shown) << c.typed;
    if (c.refused) {
      EXPECT_EQ(t.dialogs().LastBox().prompt, "Not a legal phone number, must have 10 digits (nnn) nnn-nnnn");
      // A refused number brings the focus back to its box, although the user had gone on to the
      // next one.
      EXPECT_EQ(w.ActiveControl(), &w.txtSetup(5));
    } else {
      EXPECT_EQ(t.dialogs().BoxCount(), 0) << c.typed;
    }
  }
}

TEST(Preparer, SaveWritesEveryKeyAndCancelRereadsThem) {
  TestProgram t;
  t.Start();
  frmPreparer& w = t->Preparer();
  t->MainWindow().mnuPreparer.UserClick();
  ASSERT_TRUE(w.Visible());
  w.txtSetup(0).SetText("Pat Preparer");
  w.txtSetup(6).SetText("");
  // Box 6 is stored under EMAIL. Saving it empty still writes the key, as the check of the raw
  // text below shows.
  w.mskHourlyRate.SetText("80");
  w.cmdSave.UserClick();
  std::string value;
  t->ReadIniValue("PELVAR2025", "PREPARER", value);
  EXPECT_EQ(value, "Pat Preparer");
  EXPECT_NE(t.PreferencesText().find("EMAIL=\r\n"), std::string::npos);
  t->ReadIniValue("PELVAR2025", "BILLING RATE", value);
  EXPECT_EQ(value, "80");
  // Cancel restores stored values; a never-saved key keeps the typed text.
  w.Show();
  w.txtSetup(0).SetText("Changed");
  w.txtSetup(6).SetText("typed@example.com");
  w.cmdCancel.UserClick();
  EXPECT_EQ(w.txtSetup(0).Text(), "Pat Preparer");
  // EMAIL was stored empty, and an empty value does not overwrite this box. The default folders
  // window differs: there Cancel empties the box.
  EXPECT_EQ(w.txtSetup(6).Text(), "typed@example.com");
}

TEST(BillingClock, RunsBillsAndContinuesAfterAStop) {
  TestProgram t;
  t.Start();
  mdiMain& main = t->MainWindow();
  // The rate is put in the box without saving, so the bill is worked out from the window and not
  // from the preferences file.
  t->Preparer().mskHourlyRate.SetText("75.50");
  main.chkTime.UserClick();
  // Starting the clock already counts as a change to the return, before any time has passed.
  EXPECT_TRUE(t->Return().ReturnChanged);
  // 90 minutes are 1.5 hours, and 1.5 times 75.50 gives 113.25.
  t.clock().Advance(90 * 60);
  t->ui().DoEvents();
  EXPECT_EQ(main.lblClockTime.Caption(), "01:30");
  EXPECT_EQ(main.lblBillings.Caption(), "$113.25");
  main.chkTime.UserClick();  // stop
  // These ten minutes pass while the clock is stopped and must not be counted later either: the
  // next 25 minutes make 01:55 out of 01:30, not 02:05.
  t.clock().Advance(600);
  t->ui().DoEvents();
  EXPECT_EQ(main.lblClockTime.Caption(), "01:30");
  main.chkTime.UserClick();  // start again
  t.clock().Advance(25 * 60);
  t->ui().DoEvents();
  EXPECT_EQ(main.lblClockTime.Caption(), "01:55");
}

TEST(BillingClock, WholeHoursBeyondADayAreShownAndBilled) {
  TestProgram t;
  t.Start();
  mdiMain& main = t->MainWindow();
  t->Preparer().mskHourlyRate.SetText("10");
  main.chkTime.UserClick();
  // 25 hours and 10 minutes in seconds. Hours taken modulo a day would show 01:10. The bill is 10
  // times 25.1667 hours, rounded to the cent as 251.67.
  t.clock().Advance((25 * 60 + 10) * 60);
  t->ui().DoEvents();
  EXPECT_EQ(main.lblClockTime.Caption(), "25:10");
  EXPECT_EQ(main.lblBillings.Caption(), "$251.67");
}

TEST(MainWindow, ExitAsksAndEndsOnlyOnYes) {
  TestProgram t;
  t.Start();
  // A changed return brings two questions at exit: first whether to save, then whether to leave.
  // Cancel at the first ends the exit at once, so one answer is enough there.
  t->MarkReturnChanged();
  // Cancel at the save question keeps the program.
  t.dialogs().AnswerMsgBox(vbCancel);
  t->MainWindow().mnuExit.UserClick();
  EXPECT_FALSE(t->ui().Ended());
  // 2 is the value of vbCancel; the answer stays readable after the exit was given up.
  EXPECT_EQ(t->ExitAnswer, 2);
  EXPECT_EQ(t.dialogs().LastBox().title, "Exit");
  // No, then No at the confirmation.
  t.dialogs().AnswerMsgBox(vbNo);
  t.dialogs().AnswerMsgBox(vbNo);
  t->MainWindow().mnuExit.UserClick();
  EXPECT_FALSE(t->ui().Ended());
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Are you sure you want to exit?");
  EXPECT_EQ(t.dialogs().LastBox().title, "VARNO");
  // Closing by the close box runs Exit; No refuses the unload.
  t.dialogs().AnswerMsgBox(vbNo);
  t.dialogs().AnswerMsgBox(vbNo);
  EXPECT_FALSE(t->MainWindow().UserClose());
  EXPECT_FALSE(t->ui().Ended());
  // Answering No to saving does not clear the changed state, so the save question comes again at
  // each attempt and every round needs two answers.
  t.dialogs().AnswerMsgBox(vbNo);
  t.dialogs().AnswerMsgBox(vbYes);
  t->MainWindow().mnuExit.UserClick();
  EXPECT_TRUE(t->ui().Ended());
}

TEST(MainWindow, ImportPriorYearOfThisYearsFileOpensItUnchanged) {
  TestProgram t;
  t.Start();
  testing::TempFolder returns;
  const std::string path = (returns.Path() / "acme.C25").string();
  corporate::frmPage1::Of(t.program()).txtNameOfBusiness.SetText("Acme");
  t.dialogs().AnswerSave(path);
  t->MainWindow().mnuSaveAs.UserClick();
  ASSERT_EQ(t->Return().CurrentReturnPath, path);
  t->MainWindow().mnuNew.UserClick();
  // The name must be gone before the import, or "Acme" further down would prove nothing about the
  // file being read.
  ASSERT_EQ(corporate::frmPage1::Of(t.program()).txtNameOfBusiness.Text(), "");
  t.dialogs().AnswerOpen(path);
  t->MainWindow().mnuImportSingle.UserClick();
  EXPECT_EQ(corporate::frmPage1::Of(t.program()).txtNameOfBusiness.Text(), "Acme");
  // Filling the windows from the file must not count as the user's typing.
  EXPECT_FALSE(t->Return().ReturnChanged);
  EXPECT_EQ(t->MainWindow().Caption(), Program::UnchangedCaption(path));
}

TEST(MainWindow, UnchangedReturnAsksOnlyTheConfirmation) {
  TestProgram t;
  t.Start();
  // A single answer is enough, because without changes the save question is left out.
  t.dialogs().AnswerMsgBox(vbYes);
  t->MainWindow().UserClose();
  EXPECT_EQ(t.dialogs().BoxCount(), 1);
  EXPECT_TRUE(t->ui().Ended());
}

TEST(MainWindow, OtherEditionButton) {
  TestProgram t;
  t.Start();
  t->MainWindow().Toolbar1.UserClickButton("Individual");
  ASSERT_EQ(t.launcher().Launches().size(), 1u);
  // The built program's file name is in lower case; the message keeps the edition's name.
  EXPECT_EQ(t.launcher().Launches()[0].target, t->ProgramFolderSlash() + "mirest");
  // After a successful launch this program makes way by minimizing its own window.
  EXPECT_EQ(t->MainWindow().WindowState(), vbMinimized);

  // A second program, so that the failed launch starts from a fresh window and an empty launcher.
  TestProgram u;
  u.Start();
  u.launcher().SetResult(false);
  u.dialogs().AnswerMsgBox(vbOK);
  u->MainWindow().Toolbar1.UserClickButton("Individual");
  EXPECT_EQ(u.dialogs().LastBox().prompt, "Mirest.exe not found at " + u.programFolder().Str());
}

TEST(MainWindow, TabsShowTheirWindowsAndCopyTheDepartmentId) {
  TestProgram t;
  t.Start();
  mdiMain& main = t->MainWindow();
  corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D12345678");
  // Tab 0 comes last, so that page 1 is brought back from another tab. The index is not the page
  // number: tab 2 shows frmSectionV.
  const std::pair<int, const char*> tabs[] = {{1, "frmPage2"},     {2, "frmSectionV"},      {3, "frmSectionVI"},
                                              {7, "frmSectionIX"}, {11, "frmSupplemental"}, {0, "frmPage1"}};
  for (auto [tab, window] : tabs) {
    main.SSTab1.UserSelectTab(tab);
    EXPECT_EQ(main.ActiveForm(), t->Windows().PageWindowByName(window)) << tab;
    EXPECT_TRUE(t->Windows().PageWindowByName(window)->Visible());
    // Page 4 belongs to none of these tabs and must stay hidden whichever is selected.
    EXPECT_FALSE(corporate::frmPage4::Of(t.program()).Visible());
  }
  auto* label = dynamic_cast<Label*>(t->Windows().Window("frmPage2").FindControl("lblDepartmentIDNumberPage2"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Caption(), "D12345678");
  // Tab 7 keeps the old caption when the ID is empty; the others write the empty text.
  corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("");
  main.SSTab1.UserSelectTab(7);
  auto* label9 = dynamic_cast<Label*>(t->Windows().Window("frmSectionIX").FindControl("lblDepartmentIDNumberPage2"));
  EXPECT_EQ(label9->Caption(), "D12345678");
  main.SSTab1.UserSelectTab(1);
  EXPECT_EQ(label->Caption(), "");
}

TEST(MainWindow, ResizeRefitsEveryPageWindowWithoutBringingOneForward) {
  TestProgram t;
  t.Start();
  mdiMain& main = t->MainWindow();
  Form* active = main.ActiveForm();
  main.Move(0, 0, 12000, 8000);
  EXPECT_EQ(main.ActiveForm(), active);
  // The test never opens this window, so it is the resize that loads it. Loading must not make it
  // the active one.
  EXPECT_TRUE(t->Windows().IsWindowLoaded("frmNoteQuestion8"));
  for (const char* name : {"frmPage1", "frmPage4", "frmSectionV", "frmNoteGeneral"}) {
    PageWindow* w = t->Windows().PageWindowByName(name);
    // The windows fill the inner area of the main window, so they are compared with its scale size
    // and not with its outer width and height.
    EXPECT_EQ(w->Width(), main.ScaleWidth()) << name;
    EXPECT_EQ(w->Height(), main.ScaleHeight()) << name;
  }
  EXPECT_EQ(main.SSTab1.Width(), main.ScaleWidth());
}

}  // namespace
}  // namespace varno
