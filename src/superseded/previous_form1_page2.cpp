/*
 * Prints page 2 of the previous edition's Form 1 from the entries in the page-2 window. The blocks
 * are drawn from top to bottom, shading and rules before the text that stands on them, between the
 * shared heading and footer. Coordinates are design millimetres, and an answer repeats the numbers
 * of the rule it stands on, so the two change together. Font size, weight and print position carry
 * over from one block to the next, and some blocks rely on what the one before has set.
 */
#include "superseded/previous_form1_page2.h"

#include <array>
#include <string_view>

#include "corporate/windows/frmPage2.h"
#include "platform/basic/runtime.h"
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "shell/program.h"
#include "superseded/previous_edition_page.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
using printing::PrintBoldFitted;
using printing::PrintBoldLabel;

constexpr double kPanelSize = 9.92;
constexpr double kQuestionSize = 8.68;
constexpr double kCaptionSize = 6.82;
constexpr double kNoticeSize = 7.44;
constexpr int kAnswerPen = 4;
// The left edge of the running text, 2 mm inside the boxes that start at x 15.
constexpr double kTextX = 17;

// A county whose municipalities are listed: its words, the rest of its first line, its second
// line (empty when it has none).
struct CountyParagraph {
  // The pieces of the first line are printed end to end, so the spaces between them are part of
  // the texts: `county` ends with one and `rest` begins with one.
  std::string_view county;
  std::string_view rest;
  std::string_view secondLine;
};
constexpr std::array<CountyParagraph, 7> kCounties{{
    {"Frederick County ",
     " any of the following municipalities: Burkittsville, Emmitsburg, Middletown, Myersville, Mt.",
     "Airy, New Market, Rosemount Thurmont, Walkersville, or Woodsboro."},
    {"Garrett County ",
     " any of the following municipalities: Accident, Deer Park, Friendsville, Grantsville, Kitzmiller,",
     "Loch Lynn Heights, Mountain Lake Park, or Oakland."},
    {"Kent County ", " any of the following municipalities: Betterton or Rock Hall.", ""},
    {"Queen Anne's County ", " any of the following municipalities: Barclay, Church Hill, Queen Anne, Queenstown,",
     "Sudlersville, or Templeville."},
    {"Talbot County ", " any of the following municipalities: Easton, Queen Anne, St. Michaels, or Trappe", ""},
    {"Dorchester County ", " any of the following municipalities: Brookview, Cambridge, Church Creek, East New",
     "Market, Eldorado, Galestown, Hurlock, Secretary, or Vienna"},
    {"Caroline County ", " any of the following municipalities: Denton, Federalsburg, Goldsboro, Greensboro,",
     "Henderson, Hillsboro, or Marydel"},
}};

struct Page2 : PreviousEditionPage {
  corporate::frmPage2& window;

  // Plain, bold or underlined pieces of one line run on from where the last one ended.
  void Piece(std::string_view text, bool bold, bool underline, pp::LineEnd end = pp::LineEnd::Stay) {
    // Weight and underline are set anew for each piece. The underline is cleared afterwards, but
    // the weight stays, so a bold piece needs a regular one after it before plain text is printed.
    t.SetFontBold(bold);
    t.SetFontUnderline(underline);
    printing::PrintFittedToSheet(t, text, end);
    t.SetFontUnderline(false);
  }
  // An answer printed bold on the line that ends at design y, shrunk to fit its span.
  void Fitted(double x1, double x2, double y, std::string_view text, double spaceTop = printing::kOneLineField) {
    // `spaceTop` is the design y up to which the answer may reach; callers with more room above
    // the rule than one line pass their own.
    PrintBoldFitted(t, x1, x2, y, xf(), yf(), text, spaceTop);
  }
  // An answer printed bold from design x on the line that ends at design y, at full size.
  void Label(double x, double y, std::string_view text) { PrintBoldLabel(t, x, y, xf(), yf(), text); }
};

void TitleBandAndPanel(Page2& p) {
  p.Box(15, 29, 210, 37);
  // The panel's fill covers what is already there, so it is drawn before the texts from y 39 on
  // and before the rule at 52.
  p.GreyBox(15, 37, 210, 118);
  p.Line(15, 52, 210, 52);
}

void Title(Page2& p) {
  // This size and weight also serve WhoCompletes, OptionalNote and CountyParagraphs, which set no
  // size of their own.
  p.Size(kPanelSize, false);
  p.CentredAt(15, 210, 31, "BUSINESS PERSONAL PROPERTY RETURN (SECTION V)");
}

void WhoCompletes(Page2& p) {
  p.TextAt(kTextX, 39,
           "Complete the following if you are a business that owns, leases, or uses personal property, including");
  p.PrintFrom(kTextX, "inventory, located in Varevava with a total original cost of $20,000 or more.");
}

void OptionalNote(Page2& p) {
  // The line stays open so that "ALL" and the rest run on from it; the last piece is regular,
  // which also returns the weight to plain for the line below.
  p.TextAt(kTextX, 55, "Note: This section is optional if you are not applying for a trader's license AND ",
           pp::LineEnd::Stay);
  p.Piece("ALL", true, true);
  p.Piece(" of your Varevava business is", false, false, pp::LineEnd::NewLine);
  p.PrintFrom(kTextX, "conducted in one of the following:");
}

void CountyParagraphs(Page2& p) {
  // Only the first line gets a height; the others follow by line feeds. The seven counties take
  // twelve lines, five of them having a second one, in the 51 mm from 67 to the panel's end at
  // 118. That is about 4.25 mm a line, so more text or a larger size may run out of the panel.
  p.t.SetCurrentY(67 * p.yf());
  for (const CountyParagraph& c : kCounties) {
    // The pieces print from wherever the last one ended, so each paragraph has to go back to the
    // left edge itself.
    p.t.SetCurrentX(kTextX * p.xf());
    p.Piece("In ", false, false);
    p.Piece(c.county, true, false);
    p.Piece("AND outside", false, true);
    p.Piece(c.rest, false, false, pp::LineEnd::NewLine);
    if (!c.secondLine.empty()) p.PrintFrom(kTextX, c.secondLine);
  }
}

void QuestionA(Page2& p) {
  p.Box(15, 122, 210, 130);
  p.Size(kQuestionSize, false);
  p.TextAt(kTextX, 124, "A: Is any business conducted in Varevava?", pp::LineEnd::Stay);
  p.t.SetFontBold(true);
  p.PrintFrom(85, "Check one:", pp::LineEnd::Stay);
  p.t.SetFontBold(false);
  p.PrintFrom(110, "YES", pp::LineEnd::Stay);
  p.PrintFrom(125, "NO");
  // The squares take a thinner pen than the width of 5 the heading left. No later block of this
  // page sets a width of its own.
  p.t.SetDrawWidth(kAnswerPen);
  // Upper case makes "Yes" and "YES" alike. Any other text, an empty one included, leaves both
  // squares unticked.
  const std::string answer = platform::vb::UCase(p.window.cboYesNoInVarevavaBusi.Text());
  // Each square is 3 mm wide and ends 1 mm before its word: 106 to 109 before "YES" at 110, and
  // 121 to 124 before "NO" at 125.
  p.CheckSquare(106, 124, answer == "YES");
  p.CheckSquare(121, 124, answer == "NO");
}

void QuestionB(Page2& p) {
  p.Box(15, 135, 210, 143);
  p.Line(72, 141, 205, 141);
  p.Size(kQuestionSize, false);
  p.TextAt(kTextX, 137, "B: Description of business activity:");
  p.Fitted(72, 205, 141, p.window.txtDescriptionOfBusinessActivity.Text(), 135.5);  // up to the box's top
}

void QuestionC(Page2& p) {
  p.Box(15, 148, 210, 161);
  p.Line(162, 158, 205, 158);
  // Sets the weight again, since the answer to question B was printed bold.
  p.Size(kQuestionSize, false);
  p.TextAt(kTextX, 151, "C: Dollar amount of all business transactions for all locations in Varevava");
  p.PrintFrom(kTextX, "(e.g. rent collected, sales, charges for service):", pp::LineEnd::Stay);
  p.PrintFrom(160, "$");
  // Starts at 164 to clear the "$" printed at 160, and stands on the rule at 158.
  p.Label(164, 158, p.window.mskTotalGrossSales.FormattedText());
}

void QuestionD(Page2& p) {
  // The fill comes first, as it would cover the rules and captions drawn after it.
  p.GreyBox(15, 163, 210, 189);
  p.Line(17, 174, 60, 174);
  p.Line(62, 174, 118, 174);
  p.Line(120, 174, 205, 174);
  p.Line(17, 183, 205, 183);
  p.Size(kCaptionSize, true);
  p.TextAt(kTextX, 165,
           "D: Only Complete if the business is using the personal property of another entity and complete question "
           "9.");
  // The captions stand 1 mm under their rules, at 175 below 174 and at 184 below 183, leaving the
  // space above the rules to the answers.
  p.TextAt(kTextX, 175, "VERU ID NUMBER", pp::LineEnd::Stay);
  p.PrintFrom(62, "FEIN (FROM IRS)", pp::LineEnd::Stay);
  p.PrintFrom(120, "FULL BUSINESS NAME");
  p.TextAt(kTextX, 184, "MAILING ADDRESS OF ENTITY");
  corporate::frmPage2& w = p.window;
  // The two numbers print at full size, while the name and the address are shrunk to their spans,
  // being the entries that can grow long.
  p.Label(17, 174, w.txtAnotherDepartmentIDNumber.Text());
  p.Label(62, 174, w.txtAnotherFedEmpIDNo.Text());
  p.Fitted(120, 205, 174, w.txtAnotherNameOfBusiness.Text(), 168.5);  // up to the question's caption
  p.Fitted(17, 205, 183, w.txtAnotherAddress.Text());
}

void Notice(Page2& p) {
  p.GreyBox(15, 194, 210, 205);
  p.Size(kNoticeSize, true);
  p.TextAt(37, 196,
           "NOTICE: If the business owns any fully depreciated and/or expensed personal property it must be "
           "reported.");
  // Has no height of its own and follows the line at 196, inside the grey box that ends at 205.
  p.PrintFrom(38,
              "If you disposed of any or all personal property that was reported last year, you must complete "
              "Section VI.");
}

void PropertyLocation(Page2& p) {
  p.Box(25, 215, 193, 237);
  // The street has a rule to itself at 226; town and county share the height 232, from 61 to 110
  // and from 120 to 185. The answers below use the same spans.
  p.Line(27, 226, 185, 226);
  p.Line(61, 232, 110, 232);
  p.Line(120, 232, 185, 232);
  p.Size(kQuestionSize, false);
  p.TextAt(27, 216.5,
           "Provide the actual, physical location of all personal property in Varevava. PO Boxes are not acceptable.");
  p.Size(kCaptionSize, true);
  p.TextAt(27, 227, "STREET ADDRESS");
  p.TextAt(61, 233, "MUNICIPALITY (IF APPLICABLE)", pp::LineEnd::Stay);
  p.PrintFrom(120, "COUNTY OR BALTIMORE CITY");
  corporate::frmPage2& w = p.window;
  p.Fitted(27, 185, 226, w.txtStreetAddressPage2.Text());
  p.Fitted(61, 110, 232, w.cboIncorpTownPage2.Text());
  p.Fitted(120, 185, 232, w.cboCountyPage2.Text());
}

void DrawPage2(Page2& p) {
  const PreviousEditionFrame& frame = PreviousPortraitFrame();
  // Has to come first: it makes text transparent and sets the line width that the title band and
  // the panel are drawn with.
  PreviousEditionHeading(p, frame.heading, "Page 2");
  TitleBandAndPanel(p);
  Title(p);
  WhoCompletes(p);
  OptionalNote(p);
  CountyParagraphs(p);
  QuestionA(p);
  QuestionB(p);
  QuestionC(p);
  QuestionD(p);
  Notice(p);
  PropertyLocation(p);
  PreviousEditionFooter(p, frame.footer);
}

}  // namespace

void PrintForm1Page2Old(Program& program, pp::PrintTarget& target) {
  // Stands outside the error report, so a failure while the page is being started goes to the
  // caller.
  const printing::FormPage page = BeginPreviousEditionPage(target, PreviousPortraitFrame());
  printing::DrawReportingBareErrors(program.ui(), [&] {
    // The window is looked up inside the report, so a failure there is handled like a drawing
    // error. The page object holds references, and `page` outlives it because the drawing ends
    // before this function returns.
    Page2 p{{{target, page}, program.Deployment}, program.Windows().WindowAs<corporate::frmPage2>("frmPage2")};
    DrawPage2(p);
  });
}

}  // namespace varno::superseded
