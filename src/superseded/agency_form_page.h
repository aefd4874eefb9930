#pragma once
// What the older portrait pages of the agency's own forms share (the additional business locations
// worksheet, Form 2 pages 4 and 5 of five): the title with the agency's name and contact line, the
// year box, the grey note band and the footer with the form's code, drawn by design millimetres.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "printing/page_drawing.h"
#include "shell/deployment.h"

namespace varno::superseded {

// Ladder steps of these pages (0.62 pt times the font factor each).
inline constexpr int kAgencyYearSize = 36;     // 22.32 pt
inline constexpr int kAgencyTitleSize = 18;    // 11.16 pt
inline constexpr int kAgencyPageSize = 17;     // 10.54 pt
inline constexpr int kAgencyHeadingSize = 13;  // 8.06 pt
inline constexpr int kAgencyItemSize = 12;     // 7.44 pt
inline constexpr int kAgencyAddressSize = 11;  // 6.82 pt
inline constexpr int kAgencyLabelSize = 10;    // 6.2 pt
inline constexpr int kAgencyNoteSize = 9;      // 5.58 pt
inline constexpr int kAgencyBoxPen = 5;
inline constexpr int kAgencyMarkPen = 4;

struct AgencyFormPage : printing::FormPageWriter {
  const DeploymentSettings& agency;

  // A value bold at 9 points times the y factor, its line ending at design y.
  void Label(double x, double lineY, const std::string& text) {
    printing::PrintBoldLabel(t, x, lineY, xf(), yf(), text);
  }
  // Runs of one line from design (x, y), the marked ones bold; the line ends after the last.
  void Runs(double x, double y, std::initializer_list<std::pair<std::string_view, bool>> runs);
  // The same on the current line.
  void RunsHere(std::initializer_list<std::pair<std::string_view, bool>> runs);
};

// Where the e-mail address under the contact line stands: 1 mm below the dots' centres on the
// page's scale, or 2.6 mm below the line's top unscaled.
enum class EmailGap { BelowDots, Unscaled };

// The bold title at (titleX, 2), the state's line, the contact line with a dot after each of its
// four pieces, and the agency's e-mail address.
void PrintAgencyHeading(AgencyFormPage& p, double titleX, std::string_view title, EmailGap gap);
// "PERSONAL PROPERTY TAX RETURN - Due by April 15th": Form 2's title.
inline constexpr std::string_view kForm2Title = "PERSONAL PROPERTY TAX RETURN - Due by April 15th";

// The year box at pen 5 with the tax year and its rule, then either "Form 2" (10.54 pt) or
// "Additional Business" and "Locations" (8.06 pt) under the rule, and the page caption.
enum class YearBoxForm { Form2, AdditionalLocations };
void PrintAgencyYearBox(AgencyFormPage& p, YearBoxForm form, std::string_view pageCaption);

// The grey band (25, 17)-(173, 33), bordered in the current pen.
void DrawAgencyNoteBand(AgencyFormPage& p);

// The footer rules in the current pen, the form's code and "1100".
void PrintAgencyFooter(AgencyFormPage& p, std::string_view formCode);

}  // namespace varno::superseded
