/*
 * Picks the returns that a status choice covers and prints them as a paged table. One rule table
 * supplies both the heading and the test, which is compared with a string of flags built from a
 * row's three dates. Drawing first sets the scale, then prints the page top and the rows that
 * pass, starting a new page when the current one is full. The vertical position is kept by the
 * print target, so each helper continues where the one before it stopped and their order matters.
 */
#include "batch/status_report.h"

#include "platform/basic/runtime.h"
#include "printing/page_drawing.h"
#include "shell/tax_year.h"

namespace varno::batch {

namespace pp = platform::print;

namespace {

// Each choice's heading, and the characters of the flags it tests with the text they must equal.
struct ChoiceRule {
  StatusChoice choice;
  const char* heading;
  // Index into the text from StatusFlags: 0 completed, 1 filed, 2 extension requested.
  std::size_t firstFlag;
  const char* mustEqual;
};

// None has no entry, so its lookup gives null. NotFiledNoExtension tests two flags from index 1:
// "100" passes, "101" does not.
constexpr ChoiceRule kChoiceRules[] = {
    {StatusChoice::Completed, "(Listing of Clients With Completed Returns)", 0, "1"},
    {StatusChoice::NotCompleted, "(Listing of Clients Without Completed Returns)", 0, "0"},
    {StatusChoice::Filed, "(Listing of Clients With Filed Returns)", 1, "1"},
    {StatusChoice::ExtensionRequested, "(Listing of Clients With Extension Requested)", 2, "1"},
    {StatusChoice::NoExtension, "(Listing of Clients Without Extension Requested)", 2, "0"},
    {StatusChoice::NotFiledNoExtension, "(Listing of Clients Without Filed Return nor Extension Requested)", 1, "00"},
};

constexpr const char* kAllClientsHeading = "(Listing of All Clients)";

const ChoiceRule* RuleOf(StatusChoice choice) {
  for (const ChoiceRule& rule : kChoiceRules) {
    if (rule.choice == choice) return &rule;
  }
  return nullptr;
}

// The layout is written for this page, in millimetres.
constexpr printing::DesignFrame kListFrame{203, 271};
constexpr double kTitlePoints = 12.4;
constexpr double kColumnPoints = 8.68;
constexpr int kRuleWidth = 3;
constexpr double kRuleLeft = 5;
constexpr double kRuleRight = 200;

// The columns of a row and of the last heading line, left to right.
constexpr double kColumnX[] = {5, 125, 145, 165, 185};

struct ListPage {
  pp::PrintTarget& target;
  printing::PageFactors factors;

  // Sets only the horizontal position; with Stay the next cell lands on the same line.
  void PrintAt(double xMm, const std::string& text, pp::LineEnd end) {
    target.SetCurrentX(xMm * factors.x);
    target.Print(text, end);
  }
  void Rule() {
    const double y = target.CurrentY();
    target.Line(kRuleLeft * factors.x, y, kRuleRight * factors.x, y);
  }
};

// The headings are stacked over three lines, so column 185 reads Date, Extension, Requested and
// column 145 reads Date, Completed.
void PrintColumnHeadings(ListPage& page) {
  page.PrintAt(185, "Date", pp::LineEnd::NewLine);
  page.PrintAt(145, "Date", pp::LineEnd::Stay);
  page.PrintAt(185, "Extension", pp::LineEnd::NewLine);
  const char* const lastLine[] = {"Business Name", "Dept ID", "Completed", "Date Filed", "Requested"};
  for (std::size_t i = 0; i < std::size(lastLine); ++i) {
    page.PrintAt(kColumnX[i], lastLine[i], i + 1 < std::size(lastLine) ? pp::LineEnd::Stay : pp::LineEnd::NewLine);
  }
}

// The title, the heading, the column headings and the rule under them; a continuation page has one
// blank line more above the column headings.
void PrintPageTop(ListPage& page, const std::string& heading, bool continued) {
  pp::PrintTarget& t = page.target;
  t.SetFontSize(kTitlePoints * page.factors.font);
  t.SetFontBold(true);
  t.SetCurrentX(13 * page.factors.x);
  t.SetCurrentY(8 * page.factors.y);
  t.Print(StatusTitle(continued));
  page.PrintAt(18, heading, pp::LineEnd::NewLine);
  // Printed before the font shrinks, so this blank line has the height of the title font.
  if (continued) t.Print();
  t.SetFontSize(kColumnPoints * page.factors.font);
  PrintColumnHeadings(page);
  t.SetFontBold(false);
  t.SetDrawWidth(kRuleWidth);
  t.Print();
  page.Rule();
}

void PrintRow(ListPage& page, const ReturnStatus& row) {
  // The order must match kColumnX, as cells and columns are paired by index.
  const std::string* const cells[] = {&row.name, &row.departmentId, &row.completed, &row.filed,
                                      &row.extensionRequested};
  for (std::size_t i = 0; i < std::size(cells); ++i) {
    page.PrintAt(kColumnX[i], *cells[i], i + 1 < std::size(cells) ? pp::LineEnd::Stay : pp::LineEnd::NewLine);
  }
}

}  // namespace

// A row with completed and filed dates but no extension date gives "110".
std::string StatusFlags(const ReturnStatus& row) {
  std::string flags;
  for (const std::string* date : {&row.completed, &row.filed, &row.extensionRequested}) {
    flags += platform::vb::IsDate(*date) ? '1' : '0';
  }
  return flags;
}

std::string HeadingOf(StatusChoice choice) {
  const ChoiceRule* rule = RuleOf(choice);
  return rule == nullptr ? kAllClientsHeading : rule->heading;
}

bool IsListed(const ReturnStatus& row, StatusChoice choice, bool all) {
  // Comes before the test of `all`, so a nameless row is left out even when everything is listed.
  if (row.name.empty()) return false;
  const ChoiceRule* rule = RuleOf(choice);
  if (all || rule == nullptr) return true;
  const std::string test = rule->mustEqual;
  // Compares just the flags the rule names: for Filed, "110" from index 1 for one character is
  // "1", a match.
  return StatusFlags(row).compare(rule->firstFlag, test.size(), test) == 0;
}

std::string StatusTitle(bool continued) {
  return "State of Varevava " + YearText() + " Status of Corporate Returns" + (continued ? " (Continued)" : "");
}

bool DrawStatusList(pp::PrintTarget& target, const std::vector<ReturnStatus>& rows, StatusChoice choice, bool all,
                    const std::function<bool()>& rowPrinted) {
  // Must precede reading the page size, which the factors need in millimetres.
  target.SetScaleMode(pp::vbMillimeters);
  ListPage page{target, printing::ComputeFactors(target.ScaleWidth(), target.ScaleHeight(), kListFrame)};
  const std::string heading = HeadingOf(choice);
  PrintPageTop(page, heading, false);
  int rowsOnPage = 0;
  for (const ReturnStatus& row : rows) {
    if (!IsListed(row, choice, all)) continue;
    // Checked before a row is printed, and skipped rows are not counted: 64 listed rows fill one
    // page, and a 65th opens the next.
    if (rowsOnPage == kStatusRowsPerPage) {
      rowsOnPage = 0;
      target.NewPage();
      PrintPageTop(page, heading, true);
    }
    PrintRow(page, row);
    if (rowPrinted && rowPrinted()) {
      target.KillDoc();
      return false;
    }
    ++rowsOnPage;
    page.Rule();
  }
  // With no listed rows the document still has one page, holding the headings alone.
  target.EndDoc();
  return true;
}

}  // namespace varno::batch
