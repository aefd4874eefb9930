/*
 * Draws the parts the agency's form pages have in common: the heading with its contact line, the
 * year box, the shaded note band, the footer, and lines that change between bold and plain.
 * Positions are given in page units and scaled by the page's x and y factors. The heading, year
 * box and footer set their own fonts; the text runs change only the bold setting.
 */
#include "superseded/agency_form_page.h"

#include "shell/tax_year.h"

namespace varno::superseded {

namespace pp = platform::print;

namespace {

constexpr long kShade = pp::RGB(220, 220, 220);
constexpr double kDotRadius = 0.3;
constexpr double kDotBelowTop = 1.6;
constexpr double kEmailBelowDots = 1;
// Equals the sum of the two distances above, 1.6 + 1, but is added without the y factor, so the
// two e-mail positions differ only where that factor is not 1.
constexpr double kEmailBelowTopUnscaled = 2.6;

// The four pieces of the contact line, each closed by a small filled dot 1.6 mm below the line's
// top; returns the line's top.
double PrintContactLine(AgencyFormPage& p) {
  p.Font(kAgencyAddressSize, false);
  p.t.SetCurrentX(22 * p.xf());
  const double top = p.t.CurrentY();
  const std::string pieces[] = {"P.O. Box 17052, Baltimore, Varevava 21297-1052 ",
                                " " + p.agency.agencyWebAddress + "  ", "  (410) 767-1170  ",
                                "  (888) 246-5941 within Varevava  "};
  const double dotY = top + kDotBelowTop * p.yf();
  for (const std::string& piece : pieces) {
    p.t.Print(piece, pp::LineEnd::Stay);
    // The position is saved and set again after the dot, so the next piece starts at the dot's
    // centre and on the same line, wherever drawing the circle leaves it.
    const double x = p.t.CurrentX();
    p.t.SetFillStyle(pp::vbFSSolid);
    p.t.Circle(x, dotY, kDotRadius * p.xf());
    p.t.SetFillStyle(pp::vbFSTransparent);
    p.t.SetCurrentX(x);
    p.t.SetCurrentY(top);
  }
  return top;
}

}  // namespace

void AgencyFormPage::Runs(double x, double y, std::initializer_list<std::pair<std::string_view, bool>> runs) {
  t.SetCurrentY(y * yf());
  t.SetCurrentX(x * xf());
  RunsHere(runs);
}

// Starts at the current position. The runs stay on one line, and the empty Print at the end closes
// it with bold switched off for what follows.
void AgencyFormPage::RunsHere(std::initializer_list<std::pair<std::string_view, bool>> runs) {
  for (const auto& [text, bold] : runs) {
    t.SetFontBold(bold);
    t.Print(text, pp::LineEnd::Stay);
  }
  t.SetFontBold(false);
  t.Print();
}

void PrintAgencyHeading(AgencyFormPage& p, double titleX, std::string_view title, EmailGap gap) {
  p.Font(kAgencyTitleSize, true);
  p.TextAt(titleX, 2, title);
  p.Font(kAgencyHeadingSize, false);
  p.PrintFrom(16, "STATE OF VAREVAVA, DEPARTMENT OF ASSESSMENTS AND TAXATION, TAXPAYER SERVICES DIVISION");
  const double top = PrintContactLine(p);
  // Measured from the contact line's top, not from where its last piece left the position.
  p.t.SetCurrentY(gap == EmailGap::BelowDots ? top + (kDotBelowTop + kEmailBelowDots) * p.yf()
                                             : top + kEmailBelowTopUnscaled);
  p.PrintFrom(70, p.agency.agencyEmailAddress);
}

void PrintAgencyYearBox(AgencyFormPage& p, YearBoxForm form, std::string_view pageCaption) {
  p.t.SetDrawWidth(kAgencyBoxPen);
  p.Box(174, 8.5, 208.5, 33);
  p.Font(kAgencyYearSize, true);
  p.CentredAt(174, 208, 9.5, YearText());
  p.Line(177, 19, 206, 19);
  if (form == YearBoxForm::Form2) {
    p.Font(kAgencyPageSize, true);
    p.CentredAt(174, 208, 20.5, "Form 2");
  } else {
    p.Font(kAgencyHeadingSize, true);
    p.CentredAt(174, 208, 19.5, "Additional Business");
    // No y is given, so this line goes where the caption line before it left the position.
    printing::PrintCenteredBetween(p.t, 174, 208, p.xf(), "Locations");
  }
  p.Font(kAgencyPageSize, true);
  p.CentredAt(174, 208, 27, pageCaption);
  p.t.SetFontBold(false);
}

void DrawAgencyNoteBand(AgencyFormPage& p) {
  p.t.SetFillColor(kShade);
  p.t.SetFillStyle(pp::vbFSSolid);
  p.Box(25, 17, 173, 33);
  // Black and transparent are set again so that boxes drawn later are not filled with the shade.
  p.t.SetFillColor(pp::RGB(0, 0, 0));
  p.t.SetFillStyle(pp::vbFSTransparent);
}

void PrintAgencyFooter(AgencyFormPage& p, std::string_view formCode) {
  p.Line(5, 265, 90, 265);
  p.Line(110, 265, 196, 265);
  p.Line(5, 270, 196, 270);
  p.Font(kAgencyLabelSize, false);
  p.TextAt(7.5, 266.5, formCode);
  p.TextAt(7.5, 270.5, "1100");
}

}  // namespace varno::superseded
