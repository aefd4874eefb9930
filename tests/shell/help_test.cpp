// The Help menu: help pages found in the program folder or along the search path, web pages, the
// update notice and the About window.
#include "shell/help.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/main_window.h"
#include "shell/rollover_notes.h"
#include "shell/version.h"
#include "support/scoped_env.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno {
namespace {

using platform::os::LaunchRecord;
using testing::TempFolder;
using testing::TestProgram;
using namespace platform::ui;

// Where the help pages are found: the program folder first, then each folder of the search path in
// order, the last one with no separator after it too.
TEST(Help, PagesAreLookedForInTheProgramFolderThenAlongTheSearchPath) {
  TempFolder first, second;
  struct Case {
    const char* name;
    bool inProgramFolder;
    bool inFirst;
    bool inSecond;
    int expected;  // 0 none, 1 program folder, 2 first, 3 second
  };
  const Case cases[] = {
      {"program folder wins", true, true, true, 1},
      {"first folder of the path", false, true, true, 2},
      {"last folder of the path", false, false, true, 3},
      {"nowhere", false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    std::filesystem::remove(first.Path() / "taborn.html");
    std::filesystem::remove(second.Path() / "taborn.html");
    if (c.inProgramFolder) t.programFolder().Write("taborn.html", "<html></html>");
    if (c.inFirst) first.Write("taborn.html", "<html></html>");
    if (c.inSecond) second.Write("taborn.html", "<html></html>");
    t.environment()["PATH"] = "/nonexistent:" + first.Str() + ":" + second.Str();
    const std::string expected[] = {"", t->ProgramFolderSlash(), first.Str() + "/", second.Str() + "/"};
    EXPECT_EQ(FindHelpFolder(t.program(), "taborn.html"), expected[c.expected]);
  }
}

TEST(Help, TaxHelpOpensTheFoundPagesAndRemembersThem) {
  TestProgram t;
  t.programFolder().Write("taborn.html", "<html></html>");
  t.Start();
  t->MainWindow().mnuTaxHelp.UserClick();
  ASSERT_EQ(t.launcher().Launches().size(), 1u);
  EXPECT_EQ(t.launcher().Launches()[0].kind, LaunchRecord::Kind::kDocument);
  EXPECT_EQ(t.launcher().Launches()[0].target, t->ProgramFolderSlash() + "taborn.html");
  EXPECT_EQ(t->HelpFile, t->ProgramFolderSlash() + "taborn.html");
}

// A help file found nowhere is reported; the pages found before are not opened in its place.
TEST(Help, MissingPagesAreReportedAndNothingElseOpens) {
  TestProgram t;
  t.programFolder().Write("program.html", "<html></html>");
  t.environment()["PATH"] = "";
  t.Start();
  t->MainWindow().mnuProgramHelp.UserClick();
  ASSERT_EQ(t.launcher().Launches().size(), 1u);
  t.dialogs().AnswerMsgBox(vbOK);
  t->MainWindow().mnuTaxHelp.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Help file taborn.html not found.");
  EXPECT_EQ(t.launcher().Launches().size(), 1u);
  EXPECT_EQ(t->HelpFile, t->ProgramFolderSlash() + "program.html");
}

// A viewer that does not open the page is reported: an opener that ran and failed with the page
// and its exit status; an opener that is not installed with the program and its package; any other
// failure to start it with the viewer's own message.
TEST(Help, ViewerThatDoesNotOpenThePageIsReported) {
  struct Case {
    const char* name;
    bool started;
    int openerStatus;
    bool openerAvailable;
    bool expectedFailure;  // the opener's failure message, else `expected`
    std::string expected;
  };
  const Case cases[] = {
      {"opener ran and failed", true, 3, true, true, ""},
      {"opener installed but not started", false, 0, true, false, "HH.exe not found!"},
      {"opener missing", false, 0, false, false, OpenerMissingMessage()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    t.programFolder().Write("program.html", "<html></html>");
    t.Start();
    t.launcher().SetResult(c.started);
    t.launcher().SetOpenerStatus(c.openerStatus);
    t.launcher().SetOpenerAvailable(c.openerAvailable);
    t.dialogs().AnswerMsgBox(vbOK);
    t->MainWindow().mnuProgramHelp.UserClick();
    const std::string page = t->ProgramFolderSlash() + "program.html";
    EXPECT_EQ(t.dialogs().LastBox().prompt, c.expectedFailure ? OpenerFailedMessage(page, c.openerStatus) : c.expected);
    EXPECT_EQ(t.dialogs().LastBox().title, t->ui().Title());
  }
}

TEST(Help, FailureMessageNamesThePageTheStatusAndWhatToInstall) {
  const std::string message = OpenerFailedMessage("/opt/varno/taborn.html", 4);
  EXPECT_EQ(message.rfind("HH.exe not found!\r\n", 0), 0u) << message;
  for (const char* part : {"xdg-open", "/opt/varno/taborn.html", "exit status 4", "web browser", "xdg-utils"}) {
    EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
  }
}

// The desktop's own opener, found on the search path: one that exits with a failure and none at all,
// in both editions' tax help.
TEST(Help, ARealOpenerThatFailsOrIsMissingIsReported) {
  struct Case {
    const char* name;
    bool installed;
  };
  const Case cases[] = {{"opener fails", true}, {"no opener", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder bin;
    if (c.installed) {
      const auto opener = bin.Write("xdg-open", "#!/bin/sh\necho 'no browser' >&2\nexit 3\n");
      std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    testsupport::ScopedEnv path("PATH", bin.Str());
    platform::os::SpawnLauncher launcher;
    auto check = [&](Program& program, TempFolder& programFolder, platform::ui::ScriptedDialogs& dialogs) {
      const std::string page = program.edition().taxHelpFile;
      programFolder.Write(page, "<html></html>");
      program.services().launcher = &launcher;
      dialogs.AnswerMsgBox(vbOK);
      program.MainWindow().mnuTaxHelp.UserClick();
      const std::string expected = c.installed ? OpenerFailedMessage(program.ProgramFolderSlash() + page, 3)
                                               : OpenerMissingMessage();
      EXPECT_EQ(dialogs.LastBox().prompt, expected);
    };
    TestProgram taborn;
    taborn.Start();
    check(taborn.program(), taborn.programFolder(), taborn.dialogs());
    testing::TestMirest mirest;
    mirest.Start();
    check(mirest.program(), mirest.programFolder(), mirest.dialogs());
  }
}

TEST(Help, MissingOpenerMessageNamesTheProgramAndThePackage) {
  const std::string message = OpenerMissingMessage();
  EXPECT_EQ(message.rfind("xdg-open not found!", 0), 0u) << message;
  EXPECT_NE(message.find("package xdg-utils"), std::string::npos) << message;
  EXPECT_EQ(message.find("HH.exe"), std::string::npos) << message;
}

TEST(Help, WebPagesOpenInTheBrowser) {
  struct Case {
    const char* name;
    Menu mdiMain::*item;
    std::string DeploymentSettings::*address;
    bool minimises;
  };
  const Case cases[] = {
      {"home page", &mdiMain::mnuHomePage, &DeploymentSettings::makerHomePage, true},
      {"state page", &mdiMain::mnuStatePage, &DeploymentSettings::agencyPersonalPropertyUrl, true},
      {"product information", &mdiMain::mnuProductInformation, &DeploymentSettings::makerProductInformationUrl, false},
      {"questions", &mdiMain::mnuFAQ, &DeploymentSettings::makerFaqUrl, false},
      {"support", &mdiMain::mnuOnlineSupport, &DeploymentSettings::makerOnlineSupportUrl, false},
      {"feedback", &mdiMain::mnuSendFeedback, &DeploymentSettings::makerFeedbackUrl, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t;
    t.Start();
    mdiMain& main = t->MainWindow();
    // Some of the items are hidden: their handlers run as code would call them.
    (main.*c.item).Click();
    ASSERT_EQ(t.launcher().Launches().size(), 1u);
    EXPECT_EQ(t.launcher().Launches()[0].kind, LaunchRecord::Kind::kUrl);
    EXPECT_EQ(t.launcher().Launches()[0].target, t->Deployment.*c.address);
    EXPECT_EQ(main.WindowState() == vbMinimized, c.minimises);

    TestProgram u;
    u.Start();
    u.launcher().SetResult(false);
    u.dialogs().AnswerMsgBox(vbOK);
    (u->MainWindow().*c.item).Click();
    EXPECT_EQ(u.dialogs().LastBox().prompt, "Could not find a browser");
    EXPECT_NE(u->MainWindow().WindowState(), vbMinimized);

    // The opener ran and could not open the page: the browser did not start.
    TestProgram v;
    v.Start();
    v.launcher().SetOpenerStatus(4);
    v.dialogs().AnswerMsgBox(vbOK);
    (v->MainWindow().*c.item).Click();
    EXPECT_EQ(v.dialogs().BoxCount(), 1);
    EXPECT_EQ(v.dialogs().LastBox().prompt, c.minimises ? "Could not find a browser" : "Web Page not Opened");
    EXPECT_NE(v->MainWindow().WindowState(), vbMinimized);
  }
}

TEST(Help, UpdateNoticeNamesTheMenuEntry) {
  TestProgram t;
  t.Start();
  t.dialogs().AnswerMsgBox(vbOK);
  t->MainWindow().mnuCheckForUpdates.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().prompt,
            "You can no longer update from within the program.  To update to the newest version of our software, "
            "do the following:\r\n Go to Windows Start Button,\r\n Scroll down to " +
                t->Deployment.startMenuEntry +
                " menu item and then click the arrow and then \r\n Select \u201cCheck for Updates\u201d");
}

TEST(Help, AboutShowsTitleVersionAndMakerAndCloses) {
  TestProgram t;
  t.Start();
  t->MainWindow().mnuAbout.UserClick();
  frmAbout& about = t->About();
  EXPECT_TRUE(about.Visible());
  EXPECT_EQ(about.Caption(), "About VARNO Extensions");
  EXPECT_EQ(about.lblTitle.Caption(), "Personal Property Tax - 2025");
  EXPECT_EQ(about.lblVersion.Caption(), "Version 25.1.31 - VARNO25AF");
  EXPECT_EQ(about.lblCompany.Caption(), t->Deployment.makerCompanyName);
  t.dialogs().AnswerMsgBox(vbOK);
  about.cmdSysInfo.UserClick();
  EXPECT_EQ(t.dialogs().LastBox().prompt, "System Information Is Unavailable At This Time");
  about.cmdOK.UserClick();
  t->ui().CollectUnloaded();
  EXPECT_FALSE(t->ui().Forms().empty());
  for (Form* form : t->ui().Forms()) EXPECT_NE(form->Name(), "frmAbout");
}

// The what's-new notes are built anew each time they open.
TEST(Help, WhatsNewOpensAgainWithTheSameNotes) {
  TestProgram t;
  t.Start();
  t->MainWindow().mnuWhatsNew.UserClick();
  const std::string first = t->RolloverNotes().RichTextBox1.Text();
  EXPECT_NE(first.find("Note 6: You will only see this message once."), std::string::npos);
  t->RolloverNotes().cmdOK.UserClick();
  t->ui().CollectUnloaded();
  t->MainWindow().mnuWhatsNew.UserClick();
  EXPECT_TRUE(t->RolloverNotes().Visible());
  EXPECT_EQ(t->RolloverNotes().RichTextBox1.Text(), first);
}

}  // namespace
}  // namespace varno
