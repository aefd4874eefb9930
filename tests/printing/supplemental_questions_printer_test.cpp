// The supplemental employer questions as printed: the lines flowing down from the target's own
// top margin, the answer squares with a cross for each answer given and the spacing that a cross
// changes, the e-mail line fitted between its parentheses, the closing notes, the footer with the
// department ID on its rule, the text kept above the footer alone and in a print job, the print
// job's item, and the page in a PDF file.
#include "printing/supplemental_questions_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage2.h"
#include "corporate/windows/frmSupplemental.h"
#include "platform/print/fontmetrics.h"
#include "platform/print/pdftarget.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/buttons.h"
#include "platform/ui/textbox.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"
#include "printing/print_status.h"
#include "printing/printer_test_support.h"
#include "shell/main_window.h"
#include "support/pdf_tools.h"
#include "support/printed_rows.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
using testing::RunTool;
namespace ui = platform::ui;
using corporate::frmSupplemental;

constexpr const char* kWorkerLabels[] = {"0", "1 - 4", "5 - 19", "20 - 99", "100 - 299", "300 - 499", "500+"};
constexpr const char* kObligationLabels[] = {
    "I have reviewed and understand the 'Employer Obligations'",
    "I have reviewed the 'Employer Obligations' and need more information.",
    "I have registered for an Unemployment Insurance account.",
    "I have obtained Workers' Compensation Insurance.",
    "I pay my workers by 1099.",
    "I have registered for a Tax Withholding Account with the Comptroller.",
};

// The sizes of the page's ladder steps and its line heights, in target millimetres.
struct Metrics {
  PageFactors f;
  double text, notes, title, footer;  // ladder 17, 16, 22 and 14 in points
  double hText, hNotes, hTitle, hAfterEmail, hStart;

  Metrics(const pp::RecordingTarget& target, double startSize) : f(FactorsOf(target)) {
    text = 10.54 * f.font;
    notes = 9.92 * f.font;
    title = 13.64 * f.font;
    footer = 8.68 * f.font;
    hText = HeightMm(Arial(text));
    hNotes = HeightMm(Arial(notes));
    hTitle = HeightMm(Arial(title, true));
    hAfterEmail = HeightMm(Arial(8.5));
    hStart = HeightMm(Arial(startSize));
  }
  double square() const { return 3.75 * f.y; }
};

// Where the page's lines start, computed down the page from the rules of its flow: each plain
// line one text line below the one before, each answer two lines below its square's bottom or,
// when chosen, three lines below its label's top. A text line is `share` of its font's height.
struct Flow {
  double share = 1;
  double titleTop = 0;
  double instructionsTop = 0;
  double question1Top = 0;
  std::vector<double> workerTops;
  double question2Top = 0;
  std::vector<double> obligationTops;
  double emailLineTop = 0;
  double notesTop = 0;
  double lastTop = 0;  // the last closing note's
  double bottom = 0;   // the last closing note's, a whole font height below its top
};

Flow FlowOfShare(const Metrics& m, int chosenWorkers, int chosenObligation, double share) {
  Flow flow;
  flow.share = share;
  const double text = share * m.hText, email = share * m.hAfterEmail;
  flow.titleTop = 3 * share * m.hStart;
  const double afterTitle = flow.titleTop + share * m.hTitle;
  flow.instructionsTop = afterTitle + text;
  flow.question1Top = afterTitle + 6 * text;
  double y = afterTitle + 8 * text;
  for (int k = 0; k < 7; ++k) {
    flow.workerTops.push_back(y);
    y = k == chosenWorkers ? y + 3 * text : y + m.square() + 2 * text;
  }
  flow.question2Top = y + 4 * text;
  y += 6 * text;
  for (int k = 0; k < 6; ++k) {
    flow.obligationTops.push_back(y);
    if (k == 1) {
      flow.emailLineTop = y + text;
      y = k == chosenObligation ? y + 4 * email : y + m.square() + 3 * email;
    } else if (k == 5) {
      y += 2 * text;
    } else {
      y = k == chosenObligation ? y + 3 * text : y + m.square() + 2 * text;
    }
  }
  flow.notesTop = y;
  flow.lastTop = y + 7 * share * m.hNotes;
  flow.bottom = flow.lastTop + m.hNotes;
  return flow;
}

// Whole lines when the flow ends above the footer's top (258 after the y factor); otherwise the
// share of a line that ends it there.
Flow ExpectedFlow(const Metrics& m, int chosenWorkers, int chosenObligation) {
  Flow whole = FlowOfShare(m, chosenWorkers, chosenObligation, 1);
  const double footerTop = 258 * m.f.y;
  if (whole.bottom <= footerTop) return whole;
  const Flow none = FlowOfShare(m, chosenWorkers, chosenObligation, 0);
  const double share = (footerTop - none.bottom) / (whole.bottom - none.bottom);
  Flow fitted = FlowOfShare(m, chosenWorkers, chosenObligation, share);
  EXPECT_NEAR(fitted.bottom, footerTop, kTol);
  return fitted;
}

class SupplementalPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }
  void TearDown() override { EXPECT_TRUE(t.dialogs().Unexpected().empty()); }

  frmSupplemental& window() { return t->Windows().WindowAs<frmSupplemental>("frmSupplemental"); }
  ui::OptionButton& workers(int k) {
    ui::OptionButton* options[] = {&window().NoOfWorkersOption0, &window().NoOfWorkersOption1,
                                   &window().NoOfWorkersOption2, &window().NoOfWorkersOption3,
                                   &window().NoOfWorkersOption4, &window().NoOfWorkersOption5,
                                   &window().NoOfWorkersOption6};
    return *options[k];
  }
  ui::OptionButton& obligation(int k) {
    ui::OptionButton* options[] = {&window().EmployerObligationsOption1, &window().EmployerObligationsOption2,
                                   &window().EmployerObligationsOption3, &window().EmployerObligationsOption4,
                                   &window().EmployerObligationsOption5, &window().EmployerObligationsOption6};
    return *options[k];
  }
  void ChooseNothing() {
    for (int k = 0; k < 7; ++k) workers(k).SetValue(false);
    for (int k = 0; k < 6; ++k) obligation(k).SetValue(false);
  }

  testing::TestProgram t;
};

// With no answer given: every fixed text at its x after the factors, one line below the other
// from three lines of the target's starting font, at its ladder size and weight.
TEST_F(SupplementalPrinterTest, FixedTextsFlowDownThePage) {
  ChooseNothing();
  pp::RecordingTarget target(WideMargins());
  const double startSize = target.FontSize();
  PrintSupplementalEmployerQuestions(t.program(), target);
  const Metrics m(target, startSize);
  ASSERT_LT(m.f.x, 1);
  ASSERT_LT(m.f.y, 1);
  const Flow flow = ExpectedFlow(m, -1, -1);
  EXPECT_LT(flow.share, 1);
  const double line = flow.share * m.hText, noteLine = flow.share * m.hNotes;
  const std::string title = "Supplemental Employer Questions";
  using Row = testing::PrintedRow;
  const double xf = m.f.x;
  const std::string& web = t->Deployment.labourNewEmployersUrl;
  std::vector<Row> rows = {
      {title, (105 - WidthMm(Arial(m.title, true), title) / 2) * xf, flow.titleTop, m.title, true},
      {"Instructions:", 15 * xf, flow.instructionsTop, m.text, false},
      {"Please estimate the total number of full time, part time, contractual, and other workers the business", 15 * xf,
       flow.instructionsTop + 2 * line, m.text, false},
      {"will employ this year. This data helps us better understand the jobs Varevava businesses create.", 15 * xf,
       flow.instructionsTop + 3 * line, m.text, false},
      {"1.  How many workers will be affiliated with this business this year?", 25 * xf, flow.question1Top, m.text,
       false},
      {"Visit the 'Employer Obligations' link (below) to review State employer obligations. If you'd like", 15 * xf,
       flow.question2Top - 3 * line, m.text, false},
      {"additional information from the Varevava Department of Labor, please provide an email address.", 15 * xf,
       flow.question2Top - 2 * line, m.text, false},
      {"2. Please select one of the following:", 25 * xf, flow.question2Top, m.text, false},
      {"Please email me at : ( ", 37 * xf, flow.emailLineTop, m.text, false},
      {"This data helps us better understand Varevava business' employment activities.", 15 * xf, flow.notesTop,
       m.notes, false},
      {"For Unemployment Insurance, visit:", 15 * xf, flow.notesTop + 2 * noteLine, m.notes, false},
      {web + ":", 15 * xf, flow.notesTop + 3 * noteLine, m.notes, false},
      {"Department ID #", 15 * xf, 258 * m.f.y, m.footer, false},
      {"1100", 7.5 * xf, 262.5 * m.f.y, m.footer, false},
  };
  for (int k = 0; k < 7; ++k) rows.push_back({kWorkerLabels[k], 37 * xf, flow.workerTops[k], m.text, false});
  for (int k = 0; k < 6; ++k) rows.push_back({kObligationLabels[k], 37 * xf, flow.obligationTops[k], m.text, false});
  testing::ExpectPrintedRows(target, rows, {.arial = true, .transparent = true});
  // The three resources after the new-employers page, each on the next line.
  const pp::DrawOp* compensation = target.FindTextContaining("For information on Workers' Compensation Insurance");
  ASSERT_NE(compensation, nullptr);
  EXPECT_EQ(compensation->text,
            "For information on Workers' Compensation Insurance, visit : wcc.varevava.gov and select :");
  EXPECT_NEAR(compensation->y, flow.notesTop + 4 * noteLine, kTol);
  const pp::DrawOp* classification =
      target.FindText("For information on Worker Classification, visit : " + t->Deployment.labourWorkplaceUrl);
  ASSERT_NE(classification, nullptr);
  EXPECT_NEAR(classification->y, flow.notesTop + 6 * noteLine, kTol);
  const pp::DrawOp* withholding =
      target.FindTextContaining("For a Tax Withholding account with the Comptroller, visit : https://");
  ASSERT_NE(withholding, nullptr);
  EXPECT_NEAR(withholding->y, flow.lastTop, kTol);
  EXPECT_EQ(target.Pages().size(), 1u);
}

// Thirteen squares, 3.75 mm each way after the factors, from x 30 with the top of their label;
// the answers given are crossed, and a cross moves what follows its answer.
TEST_F(SupplementalPrinterTest, ChosenAnswersAreCrossedAndMoveWhatFollows) {
  struct Case {
    int workers;     // -1: none chosen
    int obligation;  // -1: none chosen
  };
  for (const Case& c : {Case{-1, -1}, Case{3, -1}, Case{0, 0}, Case{6, 1}, Case{-1, 5}, Case{2, 3}}) {
    SCOPED_TRACE(std::to_string(c.workers) + " / " + std::to_string(c.obligation));
    ChooseNothing();
    if (c.workers >= 0) workers(c.workers).SetValue(true);
    if (c.obligation >= 0) obligation(c.obligation).SetValue(true);
    pp::RecordingTarget target(WideMargins());
    const double startSize = target.FontSize();
    PrintSupplementalEmployerQuestions(t.program(), target);
    const Metrics m(target, startSize);
    const Flow flow = ExpectedFlow(m, c.workers, c.obligation);
    const auto boxes = target.OpsOfKind(pp::OpKind::Box);
    ASSERT_EQ(boxes.size(), 13u);
    std::vector<double> tops = flow.workerTops;
    tops.insert(tops.end(), flow.obligationTops.begin(), flow.obligationTops.end());
    const int chosen[] = {c.workers, c.obligation < 0 ? -1 : 7 + c.obligation};
    for (size_t k = 0; k < boxes.size(); ++k) {
      SCOPED_TRACE(k);
      const pp::DrawOp& box = *boxes[k];
      EXPECT_NEAR(box.x, 30 * m.f.x, kTol);
      EXPECT_NEAR(box.x2, 33.75 * m.f.x, kTol);
      EXPECT_NEAR(box.y, tops[k], kTol);
      EXPECT_NEAR(box.y2, tops[k] + m.square(), kTol);
      EXPECT_EQ(box.drawWidth, 4);
      const bool crossed = static_cast<int>(k) == chosen[0] || static_cast<int>(k) == chosen[1];
      EXPECT_EQ(LineAt(target, box.x, box.y, box.x2, box.y2), crossed);
      EXPECT_EQ(LineAt(target, box.x, box.y2, box.x2, box.y), crossed);
    }
    // The labels follow the squares; the closing notes follow the last answer.
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(target.FindText(kWorkerLabels[k])->y, flow.workerTops[k], kTol) << k;
    for (int k = 0; k < 6; ++k) {
      EXPECT_NEAR(target.FindText(kObligationLabels[k])->y, flow.obligationTops[k], kTol) << k;
    }
    const pp::DrawOp* notes =
        target.FindText("This data helps us better understand Varevava business' employment activities.");
    ASSERT_NE(notes, nullptr);
    EXPECT_NEAR(notes->y, flow.notesTop, kTol);
    // Two crosses of two diagonals at most, besides the department ID's rule.
    const int answers = (c.workers >= 0) + (c.obligation >= 0);
    EXPECT_EQ(target.OpsOfKind(pp::OpKind::Line).size(), 2u * answers + 1);
  }
}

// A chosen worker count moves the rest of the page by one line less the square's height (whole
// lines: a small held font leaves the page room above its footer).
TEST_F(SupplementalPrinterTest, ACrossMovesTheLinesBelowSlightly) {
  auto question2Top = [&](bool chooseOne) {
    ChooseNothing();
    if (chooseOne) workers(4).SetValue(true);
    pp::RecordingTarget target(WideMargins());
    target.SetFontSize(1);
    PrintSupplementalEmployerQuestions(t.program(), target);
    return target.FindText("2. Please select one of the following:")->y;
  };
  const double unchosen = question2Top(false);
  const double chosen = question2Top(true);
  pp::RecordingTarget probe(WideMargins());
  const PageFactors f = FactorsOf(probe);
  EXPECT_NEAR(chosen - unchosen, HeightMm(Arial(10.54 * f.font)) - 3.75 * f.y, kTol);
  EXPECT_GT(chosen, unchosen);
}

// The address stands bold on the e-mail line, from the end of "Please email me at : ( " and
// within the run of blanks before " )": at 9 points, or smaller until it fits; an empty box prints
// nothing there. The line is printed whatever answer is chosen.
TEST_F(SupplementalPrinterTest, EmailLineHoldsTheAddressFittedInItsParentheses) {
  struct Case {
    std::string email;
    int obligation;
    bool shrunk;
  };
  const std::string longAddress(62, 'w');
  const Case cases[] = {
      {"hr@widgets.example", 1, false},
      {"hr@widgets.example", 4, false},
      {longAddress, -1, true},
      {"", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.email);
    ChooseNothing();
    if (c.obligation >= 0) obligation(c.obligation).SetValue(true);
    window().txtEmailNeedMoreInfo.SetText(c.email);
    pp::RecordingTarget target(WideMargins());
    const double startSize = target.FontSize();
    PrintSupplementalEmployerQuestions(t.program(), target);
    const Metrics m(target, startSize);
    const Flow flow = ExpectedFlow(m, -1, c.obligation);
    const pp::DrawOp* opening = target.FindText("Please email me at : ( ");
    ASSERT_NE(opening, nullptr);
    const double runStart = opening->x + WidthMm(opening->font, opening->text);
    const pp::DrawOp* run = target.FindText(std::string(92, ' '));
    ASSERT_NE(run, nullptr);
    EXPECT_NEAR(run->x, runStart, kTol);
    const double runEnd = runStart + WidthMm(run->font, run->text);
    const pp::DrawOp* closing = target.FindText(" )");
    ASSERT_NE(closing, nullptr);
    EXPECT_NEAR(closing->x, runEnd, kTol);
    EXPECT_NEAR(closing->y, opening->y, kTol);
    EXPECT_NEAR(opening->y, flow.emailLineTop, kTol);
    const double lineEnd = opening->y + flow.share * m.hText;
    std::vector<const pp::DrawOp*> between;
    for (const pp::DrawOp* op : target.TextOps()) {
      if (op->font.bold && std::abs(op->x - runStart) < kTol) between.push_back(op);
    }
    if (c.email.empty()) {
      EXPECT_TRUE(between.empty());
      continue;
    }
    ASSERT_EQ(between.size(), 1u);
    const pp::DrawOp& address = *between[0];
    EXPECT_EQ(address.text, c.email);
    EXPECT_NEAR(address.y, lineEnd - HeightMm(address.font), kTol);
    EXPECT_LE(WidthMm(address.font, c.email), runEnd - runStart + kTol);
    if (c.shrunk) {
      EXPECT_LT(address.font.size, 9);
    } else {
      EXPECT_NEAR(address.font.size, 9, kTol);
    }
  }
}

// The page starts three empty lines down in the font the target holds: whole lines while the
// page's text still ends above the footer, closer lines when a larger font would push it lower.
TEST_F(SupplementalPrinterTest, TheTopMarginFollowsTheTargetsFont) {
  ChooseNothing();
  double lastTitleTop = 0;
  for (double size : {1.0, 2.0, 8.25, 12.0, 20.0}) {
    SCOPED_TRACE(size);
    pp::RecordingTarget target(WideMargins());
    target.SetFontSize(size);
    PrintSupplementalEmployerQuestions(t.program(), target);
    const Metrics m(target, size);
    const Flow flow = ExpectedFlow(m, -1, -1);
    EXPECT_EQ(flow.share == 1, size <= 2);
    const pp::DrawOp* title = target.FindText("Supplemental Employer Questions");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->y, 3 * flow.share * HeightMm(Arial(size)), kTol);
    EXPECT_GT(title->y, lastTitleTop);
    lastTitleTop = title->y;
    const pp::DrawOp* last = target.FindTextContaining("For a Tax Withholding account");
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->y, flow.lastTop, kTol);
  }
}

// The department ID stands bold on its 4-pixel rule from x 40 at y 261.5.
TEST_F(SupplementalPrinterTest, FooterCarriesTheDepartmentIdOnItsRule) {
  corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D01234567");
  pp::RecordingTarget target(WideMargins());
  PrintSupplementalEmployerQuestions(t.program(), target);
  const PageFactors f = FactorsOf(target);
  const pp::DrawOp* id = target.FindText("D01234567");
  ASSERT_NE(id, nullptr);
  EXPECT_TRUE(id->font.bold);
  EXPECT_NEAR(id->font.size, 9 * f.y, kTol);
  EXPECT_NEAR(id->x, 40 * f.x, kTol);
  EXPECT_NEAR(id->y, (261.5 - HeightMm(Arial(9 * f.y, true))) * f.y, kTol);
  const auto lines = target.OpsOfKind(pp::OpKind::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(LineAt(target, 40 * f.x, 261.5 * f.y, 80 * f.x, 261.5 * f.y));
  EXPECT_EQ(lines.back()->drawWidth, 4);
}

// The print job's item: "Supp Emp Questions" among the selected pages logs its line and prints
// the page on a sheet of its own.
TEST_F(SupplementalPrinterTest, ThePrintJobPrintsTheSelectedItem) {
  t->MainWindow().mnuPrint.UserClick();
  frmVARNO& dialog = frmVARNO::Of(t.program());
  dialog.OptPrintSelectedPages.UserClick();
  dialog.ChkSupEmpQuest.UserClick();
  std::string log;
  frmPrintMsg::Of(t.program()).Unload.connect([&](bool&) { log = frmPrintMsg::Of(t.program()).RichTextBox1.Text(); });
  pp::RecordingTarget target;
  RunPrintJob(t.program(), target);
  EXPECT_EQ(log, "Copy 1\r\n\r\nPrinting Supplemental Employer Questions\r\n");
  ASSERT_EQ(target.Pages().size(), 1u);
  EXPECT_NE(target.FindText("Supplemental Employer Questions"), nullptr);
}

// The lowest bottom of the page's texts other than the footer's, each a whole font height below
// its top, on the page that holds the title; the footer's top after the y factor and where the
// footer's first line stands.
struct PageEnd {
  double lowest = 0;
  double footerTop = 0;
  double footerY = -1;  // where "Department ID #" stands
};

PageEnd EndOfSupplementalPage(const pp::RecordingTarget& target) {
  PageEnd end;
  end.footerTop = 258 * FactorsOf(target).y;
  for (const pp::RecordedPage& page : target.Pages()) {
    bool supplemental = false;
    for (const pp::DrawOp& op : page.ops) supplemental |= op.text == "Supplemental Employer Questions";
    if (!supplemental) continue;
    for (const pp::DrawOp& op : page.ops) {
      if (op.text == "Department ID #") end.footerY = op.y;
      if (op.kind != pp::OpKind::Text || op.text == "Department ID #" || op.text == "1100" || op.text == "D07654321") {
        continue;
      }
      end.lowest = std::max(end.lowest, op.y + op.heightPt / 72 * 25.4);
    }
  }
  return end;
}

// The longest page (a worker count and the first obligation chosen, a long address) ends its text
// above the footer: alone on a new target, and in the print job after the pages before it, whose
// last font the page starts in, on the job's sheet without margins and on one with margins.
TEST_F(SupplementalPrinterTest, TheTextEndsAboveTheFooterAloneAndInAPrintJob) {
  struct Case {
    bool job;
    bool locationPages;  // Section IV A "Yes": pages 4 to 8 come before
    double offsetInches;
  };
  for (const Case& c : {Case{false, false, 0}, Case{false, false, 0.25}, Case{true, false, 0}, Case{true, true, 0},
                        Case{true, true, 0.25}}) {
    SCOPED_TRACE(std::to_string(c.job) + " " + std::to_string(c.locationPages) + " " + std::to_string(c.offsetInches));
    testing::TestProgram job;
    job.Start();
    auto& page = job->Windows().WindowAs<frmSupplemental>("frmSupplemental");
    page.NoOfWorkersOption0.SetValue(true);
    page.EmployerObligationsOption1.SetValue(true);
    page.txtEmailNeedMoreInfo.SetText(std::string(62, 'W'));
    corporate::frmPage1::Of(job.program()).txtDepartmentIDNumber.SetText("D07654321");
    if (c.locationPages) job->Windows().WindowAs<corporate::frmPage2>("frmPage2").cboSectionIVA20000.SetText("Yes");
    pp::VirtualPrinter printer;
    printer.offsetXInches = printer.offsetYInches = c.offsetInches;
    pp::RecordingTarget target(printer);
    if (c.job) {
      job->MainWindow().mnuPrint.UserClick();
      RunPrintJob(job.program(), target);
    } else {
      PrintSupplementalEmployerQuestions(job.program(), target);
    }
    const PageEnd end = EndOfSupplementalPage(target);
    EXPECT_GT(end.lowest, 200);
    EXPECT_LE(end.lowest, end.footerTop + kTol);
    EXPECT_NEAR(end.footerY, end.footerTop, kTol);
    EXPECT_TRUE(job.dialogs().Unexpected().empty());
  }
}

// A filled page in a PDF file: one portrait letter sheet whose text holds the answers' labels,
// the address and the department ID.
TEST_F(SupplementalPrinterTest, PrintsIntoAPdf) {
  corporate::frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText("D07654321");
  ChooseNothing();
  workers(3).SetValue(true);
  obligation(1).SetValue(true);
  window().txtEmailNeedMoreInfo.SetText("hr@widgets.example");
  testing::TempFolder folder;
  const auto file = folder.Path() / "supplemental.pdf";
  {
    pp::VirtualPrinter printer;
    printer.offsetXInches = 0;
    printer.offsetYInches = 0;
    pp::PdfTarget target(printer, file);
    PrintSupplementalEmployerQuestions(t.program(), target);
    target.EndDoc();
  }
  const std::string info = RunTool("pdfinfo \"" + file.string() + "\" 2>&1");
  EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
  EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
  std::string pages = info.substr(info.find("Pages:") + 6);
  EXPECT_EQ(std::stoi(pages), 1) << info;
  const std::string text = RunTool("pdftotext \"" + file.string() + "\" - 2>&1");
  for (const char* key :
       {"Supplemental Employer Questions", "How many workers will be affiliated", "20 - 99", "Please email me at : (",
        "hr@widgets.example", "I pay my workers by 1099.", "For Unemployment Insurance, visit:", "D07654321", "1100"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key << "\n" << text;
  }
}

}  // namespace
}  // namespace varno::printing
