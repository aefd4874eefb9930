// The individual print job's items behind the print dialog's hidden boxes: their captions, their
// log lines and pages in the job's order after the live items under "Print Selected Pages", the
// SD-1 page landscape with the next page portrait, and nothing of them while the boxes stay
// unticked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "individual_pages_test_support.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "printing/print_status.h"
#include "shell/main_window.h"
#include "superseded/hidden_print_items.h"

namespace varno::superseded {
namespace {

// Opens the print dialog of an individual return with "Print Selected Pages" chosen, so that the
// job prints what the boxes say. The job draws into the recording target of the base class.
class Form2HiddenItemsTest : public IndividualPageTest {
 protected:
  void SetUp() override {
    // The base class has to start the program first, since the menu and the dialog belong to it.
    IndividualPageTest::SetUp();
    t->MainWindow().mnuPrint.UserClick();
    dialog().OptPrintSelectedPages.UserClick();
  }
  printing::frmVARNO& dialog() { return printing::frmVARNO::Of(t.program()); }
  // A developer's reach: the box made visible and enabled (no click enables "Print Page 5"), then
  // ticked.
  void Tick(platform::ui::CheckBox& box) {
    box.SetVisible(true);
    box.SetEnabled(true);
    box.UserClick();
  }
  // Runs the job and returns the text of its status window. The text is taken while that window
  // unloads, so the handler is connected before the job starts. It writes into a local variable
  // and has to run before this method returns; if the window never unloads, the result is empty.
  std::string Job() {
    std::string log;
    printing::frmPrintMsg::Of(t.program()).Unload.connect([&](bool&) {
      log = printing::frmPrintMsg::Of(t.program()).RichTextBox1.Text();
    });
    printing::RunPrintJob(t.program(), target);
    return log;
  }
};

TEST_F(Form2HiddenItemsTest, TheHiddenBoxesCarryTheirCaptionsAndStayHidden) {
  printing::frmVARNO& d = dialog();
  struct Box {
    platform::ui::CheckBox& box;
    const char* caption;
  };
  for (const Box& b :
       {Box{d.ChkPrintPage5, "Print Page 5"}, Box{d.ChkPrintSD1, "Print Page SD1"},
        Box{d.ChkPrintAddLocPage1, "Print Additional 1"}, Box{d.ChkPrintAddLocPage2, "Print Additional 2"}}) {
    EXPECT_EQ(b.box.Caption(), b.caption);
    EXPECT_FALSE(b.box.Visible()) << b.caption;
  }
}

TEST_F(Form2HiddenItemsTest, TheTickedBoxesPrintAfterTheLiveItemsInTheJobsOrder) {
  printing::frmVARNO& d = dialog();
  d.ChkPrintPage1.UserClick();
  // The boxes are ticked in another order than the one expected in the log, which shows that the
  // order comes from the job and not from the clicks.
  for (platform::ui::CheckBox* box :
       {&d.ChkPrintSD1, &d.ChkPrintAddLocPage2, &d.ChkPrintAddLocPage1, &d.ChkPrintPage5}) {
    Tick(*box);
  }
  d.TxtCopies.SetText("2");
  const std::string log = Job();
  const std::string copy =
      "Printing Page 1\r\nPrinting Page 5\r\nPrinting Additional Page 1\r\nPrinting Additional Page 2\r\n"
      "Printing Form SD-1\r\n";
  // The five lines must stand together and in this order. The second search starts one character
  // past the first match and so finds the second copy: the job prints a whole set before it begins
  // the next.
  EXPECT_NE(log.find(copy), std::string::npos) << log;
  EXPECT_NE(log.find(copy, log.find(copy) + 1), std::string::npos) << log;
  // Five pages in each of two copies.
  ASSERT_EQ(target.Pages().size(), 10u);
  const std::vector<const char*> firsts = {"BUSINESS PERSONAL PROPERTY RETURN", "Page 5 of 5", "Page 1 of 2",
                                           "Page 2 of 2", "SUPPLEMENTAL DETAILS"};
  for (int page = 0; page < 10; ++page) {
    SCOPED_TRACE(page);
    // Pages count from 0, so the SD-1 pages are 4 and 9. Page 5 opens the second copy and must be
    // portrait again right after a landscape page.
    const bool sd1 = page % 5 == 4;
    EXPECT_EQ(target.Pages()[static_cast<size_t>(page)].info.orientation,
              sd1 ? pp::vbPRORLandscape : pp::vbPRORPortrait);
  }
  // The loop leaves out the title of page 1, which is in the list to keep each index equal to its
  // page. "Page 2 of 2", at index 3, is expected on pages 3 and 8.
  for (size_t i = 1; i < firsts.size(); ++i) {
    const auto found = target.FindAllText(firsts[i]);
    ASSERT_EQ(found.size(), 2u) << firsts[i];
    EXPECT_EQ(found[0]->page, static_cast<int>(i)) << firsts[i];
    EXPECT_EQ(found[1]->page, static_cast<int>(i) + 5) << firsts[i];
  }
}

TEST_F(Form2HiddenItemsTest, TheSectionVIIINoteBoxesPrintTheReturnsNotesAfterTheSD1Page) {
  printing::frmVARNO& d = dialog();
  struct Note {
    const char* window;
    const char* box;
    const char* text;
  };
  for (const Note& note : {Note{"frmNotePage5VIIIB", "txtNotePage5VIIIB", "Sold the lathe"},
                           Note{"frmNotePage5VIIIC", "txtNotePage5VIIIC", "Moved the press"}}) {
    // The notes are typed into their own windows, found by name, because the printed pages take
    // their text from the return and not from the print dialog.
    auto* box = t->Windows().WindowAs<platform::ui::Form>(note.window).FindChild<platform::ui::TextBox>(note.box);
    ASSERT_NE(box, nullptr) << note.box;
    box->SetText(note.text);
  }
  // Ticked in the reverse of the printing order, again to show that the job sets the order.
  for (platform::ui::CheckBox* box : {&d.ChkSectionVIIICdoc, &d.ChkSectionVIIIBdoc, &d.ChkPrintSD1}) Tick(*box);
  const std::string log = Job();
  EXPECT_NE(log.find("Printing Form SD-1\r\nPrinting Section VIII B\r\nPrinting Section VIII C\r\n"), std::string::npos)
      << log;
  // The SD-1 page is page 0, so the notes of B and C follow on pages 1 and 2.
  ASSERT_EQ(target.Pages().size(), 3u);
  const struct {
    const char* text;
    int page;
  } kPages[] = {{"Section VIII B Supporting Documentation", 1},
                {"Sold the lathe", 1},
                {"Section VIII C Supporting Documentation", 2},
                {"Moved the press", 2}};
  for (const auto& row : kPages) {
    const auto found = target.FindAllText(row.text);
    ASSERT_FALSE(found.empty()) << row.text;
    EXPECT_EQ(found[0]->page, row.page) << row.text;
  }
  // The first note page comes straight after the landscape SD-1 page and has to set the
  // orientation back.
  EXPECT_EQ(target.Pages()[1].info.orientation, pp::vbPRORPortrait);
}

TEST_F(Form2HiddenItemsTest, UntickedHiddenBoxesPrintNothingOfThem) {
  dialog().ChkPrintPage1.UserClick();
  const std::string log = Job();
  // Proves that the log was caught at all. An empty log would pass the checks for missing lines
  // below.
  EXPECT_NE(log.find("Printing Page 1\r\n"), std::string::npos) << log;
  for (const char* line :
       {"Printing Page 5", "Printing Additional Page", "Printing Form SD-1", "Printing Section VIII"}) {
    EXPECT_EQ(log.find(line), std::string::npos) << line;
  }
  // The page count also catches a hidden item that printed without writing a log line.
  EXPECT_EQ(target.Pages().size(), 1u);
}

}  // namespace
}  // namespace varno::superseded
