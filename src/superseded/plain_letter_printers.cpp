#include "superseded/plain_letter_printers.h"

#include <string>
#include <string_view>

#include "letters/plain_letter_windows.h"
#include "platform/basic/clock.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "platform/ui/textwrap.h"
#include "printing/note_pages.h"
#include "printing/page_drawing.h"
#include "shell/frmPreparer.h"
#include "shell/main_window.h"
#include "shell/program.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;

constexpr int kLetterColumn = 10;        // the indent of the letter's left margin, in print columns
constexpr double kClosingMargin = 2520;  // twips left free right of the preparer's name
constexpr int kFootLines = 4;            // lines of a page that the text does not take

// The preparer's settings as the letter prints them.
enum Setup { kName = 0, kCompany = 1, kAddress = 2, kAddress2 = 3, kCity = 4, kPhone = 5 };

struct Letter {
  Program& program;
  pp::PrintTarget& t;
  const platform::ui::TextBox& body;
  bool billing;
  int lines = 0;  // the lines the page holds so far, as the letter counts them
  int pages = 0;

  std::string Setup(int index) { return program.Preparer().txtSetup(index).Text(); }
  // At print column 10; a line that would pass the sheet's edge from there is made smaller.
  void AtColumn(const std::string& text) {
    t.PrintItems({pp::Tab(kLetterColumn)}, pp::LineEnd::Stay);
    printing::PrintFittedToSheet(t, text);
  }
  void Blank(int count) {
    for (int i = 0; i < count; ++i) t.Print();
  }
  double ClosingColumn() { return t.ScaleWidth() - kClosingMargin - t.TextWidth(Setup(kName)); }
  void AtClosingColumn(const std::string& text) {
    t.SetCurrentX(ClosingColumn());
    t.Print(text);
  }
};

// Arial at the box's size scaled from the box's width to the page's, so that a line of the box
// fills a line of the page.
int SetUpFont(Letter& l) {
  l.t.SetFontName("Arial");
  l.t.SetFontBold(false);
  l.t.SetFontSize(l.body.Font().size * (l.t.ScaleWidth() / l.body.Width()));
  return static_cast<int>(l.t.ScaleHeight() / l.t.TextHeight("M")) - kFootLines;
}

void PrintDate(Letter& l) {
  l.Blank(3);
  const platform::Clock* clock = l.program.ui().Clock();
  l.AtClosingColumn(platform::vb::FormatDate(clock != nullptr ? clock->Now() : 0, "m/d/yy"));
  l.Blank(1);
}

void PrintCompanyAddress(Letter& l) {
  l.AtColumn(l.Setup(kCompany));
  l.AtColumn(l.Setup(kAddress));
  l.lines = 7;
  for (int optional : {kAddress2, kCity}) {
    if (l.Setup(optional).empty()) continue;
    l.AtColumn(l.Setup(optional));
    ++l.lines;
  }
}

// A text box of the edition's page-1 window, whose client fields both editions name alike.
std::string Page1Text(Program& program, std::string_view name) {
  const auto& page1 = program.Windows().WindowAs<platform::ui::Form>("frmPage1");
  const auto* box = dynamic_cast<const platform::ui::TextBox*>(&page1.ControlByName(name));
  if (box == nullptr) throw platform::RuntimeError(platform::kErrTypeMismatch, "Type mismatch");
  return box->Text();
}

void PrintClientAddress(Letter& l) {
  l.Blank(2);
  for (const char* field : {"txtNameOfBusiness", "txtAddress1", "txtAddress2"}) l.AtColumn(Page1Text(l.program, field));
  l.lines += 5;
  const std::string city = Page1Text(l.program, "txtMailingAddressCity");
  if (city.empty()) return;
  l.AtColumn(city + ", " + Page1Text(l.program, "txtMailingAddressState") + " " +
             Page1Text(l.program, "txtMailingAddressZipCode"));
  ++l.lines;
}

// A full page gets its number on its last line, and the text goes on two lines down the next.
void TurnPage(Letter& l) {
  ++l.pages;
  l.t.SetCurrentY(l.t.ScaleHeight() - l.t.TextHeight("M"));
  printing::PrintCenteredOnPage(l.t, "Page " + std::to_string(l.pages));
  l.t.NewPage();
  l.Blank(2);
  l.lines = 3;
}

void PrintText(Letter& l, int usableLines) {
  const long count = platform::ui::DisplayLineCount(l.body);
  for (long i = 0; i < count; ++i) {
    if (l.lines >= usableLines) TurnPage(l);
    l.AtColumn(printing::GetTextBoxLine(l.body, i));
    ++l.lines;
  }
}

void PrintClosing(Letter& l) {
  if (l.billing) {
    l.Blank(2);
    const std::string amount = l.program.MainWindow().lblBillings.Caption();
    if (amount != "$0.00") printing::PrintCenteredOnPage(l.t, amount);
  }
  l.Blank(2);
  l.AtClosingColumn("Sincerely,");
  l.Blank(2);
  l.AtClosingColumn(l.Setup(kName));
  l.AtClosingColumn(l.Setup(kPhone));
}

void PrintLetter(Program& program, pp::PrintTarget& target, const platform::ui::TextBox& body, bool billing,
                 const char* errorWhat) {
  printing::DrawReportingErrors(program.ui(), errorWhat, [&] {
    const int callersScale = target.ScaleMode();
    target.SetScaleMode(pp::vbTwips);
    Letter l{program, target, body, billing};
    const int usableLines = SetUpFont(l);
    PrintDate(l);
    PrintCompanyAddress(l);
    PrintClientAddress(l);
    l.Blank(2);
    if (!body.Text().empty()) {
      PrintText(l, usableLines);
      PrintClosing(l);
    }
    target.SetScaleMode(callersScale);
  });
}

}  // namespace

void PrintPreparerLetterPage(Program& program, pp::PrintTarget& target) {
  const auto& letter = program.Windows().WindowAs<frmPreparerLetter>("frmPreparerLetter");
  PrintLetter(program, target, letter.txtSetupBody1, false, "form letter page.");
}

void PrintBillingLetterPage(Program& program, pp::PrintTarget& target) {
  const auto& letter = program.Windows().WindowAs<frmBillingLetter>("frmBillingLetter");
  PrintLetter(program, target, letter.txtSetupBody1, true, "billing letter page.");
}

}  // namespace varno::superseded
