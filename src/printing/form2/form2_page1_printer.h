#pragma once
// Form 2 page 1 of 4, drawn whole on a portrait sheet from the page-1 window: the title and year
// box, Section I (type of business, owner, mailing address, department ID, employer number, nature
// of business, gross sales, workers, e-mail) and Section II (the physical location with the county
// in mixed case, questions B to H). An empty gross sales is printed as a zero and kept in its box
// unless the print dialog's "Print without "NONE"" is ticked.
#include <span>
#include <string>
#include <string_view>

#include "platform/print/printtarget.h"
#include "printing/form2/form2_page.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::individual {
class frmPage1;
}  // namespace varno::individual

namespace varno::printing::individual {

inline constexpr std::string_view kForm2Page1ErrorWhat = "page 1.";

// A Form 2 page drawn from the page-1 window.
struct Page1Writer : Form2Page {
  windows::frmPage1& form;
};

// Regions of the page that an older layout of it draws too, with what that layout moves as
// parameters.
void PrintPage1YearBox(Page1Writer& p, double bottom);
void PrintPage1SectionIHeadingAndItem1(Page1Writer& p);
// A bold item caption at design (x, top).
void PrintPage1Caption(Page1Writer& p, double x, double top, std::string_view text);
// A bold value standing on its answer line at design `lineY`.
void PrintPage1Value(Page1Writer& p, double x, double lineY, const std::string& text);
// Where items 4 to 6 stand: the tops of their captions and the rules their values stand on, and
// whether item 5 says it is required for interagency reporting.
struct Page1IdentificationPlaces {
  double departmentTop = 78, departmentRule = 85;
  double employerTop = 89.5, employerRule = 95;
  bool interagencyLine = true;
  double natureTop = 102.5, natureRule = 105;
};
// Items 4 to 6: the department ID, the federal employer number and the nature of business, each
// value on its rule.
void PrintPage1Identification(Page1Writer& p, const Page1IdentificationPlaces& places = {});
// The heading and item A; the change-of-location box's left edge at design `boxX`.
void PrintPage1SectionIIHeading(Page1Writer& p, double boxX);
// The location box with its two labels and the two lines written in it.
void PrintPage1LocationBox(Page1Writer& p, const std::string& street, const std::string& cityCountyZip);
// Question E with its bold note, its Yes and No boxes, and the signature line when asked for.
void PrintPage1QuestionE(Page1Writer& p, std::span<const std::string_view> note, bool signLine);

// Draws the page; never starts or ends one. A run-time error ends the page with the "Print Error"
// message and the printer returns normally.
void PrintForm2Page1(Program& program, platform::print::PrintTarget& target);

}  // namespace varno::printing::individual
