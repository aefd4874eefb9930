#include "superseded/additional_locations_worksheet.h"

#include <array>
#include <string>
#include <string_view>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "platform/basic/runtime.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "shell/program.h"
#include "shell/tax_year.h"
#include "superseded/design_page.h"

namespace varno::superseded {
namespace {

namespace pp = platform::print;
using corporate::frmPage3;

// Ladder steps of the page (0.62 pt times the font factor each).
constexpr int kYearSize = 36;
constexpr int kHeadingSize = 18;
constexpr int kPageSize = 17;
constexpr int kCaptionSize = 13;
constexpr int kQuestionSize = 12;
constexpr int kAddressSize = 11;
constexpr int kLabelSize = 10;
constexpr int kNoteSize = 9;
constexpr long kShade = pp::RGB(220, 220, 220);

struct Worksheet : DesignPage {
  corporate::frmPage1& page1;
  frmPage3& page3;
  const DeploymentSettings& agency;

  void Label(double x, double lineY, const std::string& text) {
    printing::PrintBoldLabel(t, x, lineY, xf(), yf(), text);
  }
  // Runs of one line, the marked ones bold.
  void Runs(double x, double y, std::initializer_list<std::pair<std::string_view, bool>> runs) {
    t.SetCurrentY(y * yf());
    t.SetCurrentX(x * xf());
    for (const auto& [text, bold] : runs) {
      t.SetFontBold(bold);
      t.Print(text, pp::LineEnd::Stay);
    }
    t.SetFontBold(false);
    t.Print();
  }
};

// The four pieces of the address line, each closed by a small filled dot 1.6 mm below the line's
// top; the e-mail address stands under them from x 70.
void PrintAgencyAddressLine(Worksheet& p) {
  p.Font(kAddressSize, false);
  p.t.SetCurrentX(22 * p.xf());
  const double top = p.t.CurrentY();
  const std::string pieces[] = {"P.O. Box 17052, Baltimore, Varevava 21297-1052 ",
                                " " + p.agency.agencyWebAddress + "  ", "  (410) 767-1170  ",
                                "  (888) 246-5941 within Varevava  "};
  const double dotY = top + 1.6 * p.yf();
  for (const std::string& piece : pieces) {
    p.t.Print(piece, pp::LineEnd::Stay);
    const double x = p.t.CurrentX();
    p.t.SetFillStyle(pp::vbFSSolid);
    p.t.Circle(x, dotY, 0.3 * p.xf());
    p.t.SetFillStyle(pp::vbFSTransparent);
    p.t.SetCurrentX(x);
    p.t.SetCurrentY(top);
  }
  p.t.SetCurrentY(dotY + 1 * p.yf());
  p.PrintFrom(70, p.agency.agencyEmailAddress);
}

void PrintAgencyHeading(Worksheet& p) {
  p.Font(kHeadingSize, true);
  p.TextAt(48, 2, "ADDITIONAL BUSINESS LOCATIONS WORKSHEET");
  p.Font(kCaptionSize, false);
  p.PrintFrom(16, "STATE OF VAREVAVA, DEPARTMENT OF ASSESSMENTS AND TAXATION, TAXPAYER SERVICES DIVISION");
  PrintAgencyAddressLine(p);
}

void PrintYearBox(Worksheet& p) {
  p.t.SetDrawWidth(5);
  p.Box(174, 8.5, 208.5, 33);
  p.Font(kYearSize, true);
  p.CentredAt(174, 208, 9.5, std::to_string(kTaxYear));
  p.Line(177, 19, 206, 19);
  p.Font(kCaptionSize, true);
  p.CentredAt(174, 208, 19.5, "Additional Business");
  printing::PrintCenteredBetween(p.t, 174, 208, p.xf(), "Locations");
  p.Font(kPageSize, true);
  p.CentredAt(174, 208, 27, "Page 1 of 2");
  p.t.SetFontBold(false);
}

void PrintNameAndIdBox(Worksheet& p) {
  p.Box(20, 16, 168, 30);
  p.Line(20, 23, 168, 23);
  p.Line(66, 16, 66, 30);
  p.Font(kLabelSize, false);
  p.TextAt(21, 16.5, "NAME OF BUSINESS");
  p.TextAt(21, 23.5, "MD DEPARTMENT ID NUMBER");
  p.Font(kNoteSize, false);
  p.PrintFrom(21, "(Letter Prefix followed by 8-digit number)");
  p.Runs(25, 31.5,
         {{"Please include the ", false},
          {"Name of the Business ", true},
          {"and the ", false},
          {"MD Department ID ", true},
          {"from your ", false},
          {"Annual Report ", true},
          {"in the spaces above.", false}});
  p.t.SetCurrentX(25 * p.xf());
  p.t.Print(
      "All other data, below, should reflect all personal property (as indicated) for this business at the "
      "location provided at the top of  ",
      pp::LineEnd::Stay);
  p.t.SetFontBold(true);
  p.t.Print("Section VII.");
  p.t.SetFontBold(false);
  p.Label(67, 20.5, p.page1.txtNameOfBusiness.Text());
  p.Label(67, 27.5, p.page1.txtDepartmentIDNumber.Text());
}

void PrintSectionTitle(Worksheet& p) {
  p.t.SetDrawWidth(8);
  p.Line(13.5, 37, 206, 37);
  p.t.SetDrawWidth(2);
  p.Font(kCaptionSize, true);
  p.TextAt(33, 39, "SECTION VII - ALL BUSINESS ENTITIES COMPLETE");
  p.t.SetFontBold(false);
}

void PrintPhysicalLocation(Worksheet& p) {
  p.Box(13.5, 44, 206, 65);
  p.Line(60, 51, 206, 51);
  p.Line(60, 58, 206, 58);
  p.Line(60, 44, 60, 65);
  p.Line(116, 58, 116, 65);
  p.Line(148, 58, 148, 65);
  p.Font(kLabelSize, false);
  p.TextAt(14, 45.5, "PLEASE PROVIDE THE ACTUAL");
  p.PrintFrom(14, "PHYSICAL LOATION OF ALL");
  p.PrintFrom(14, "PERSONAL PROPERTY (address)");
  p.Font(kNoteSize, false);
  p.TextAt(20, 57, "Check here if this is a change of ", pp::LineEnd::Stay);
  p.t.SetFontUnderline(true);
  p.t.Print("location");
  p.t.SetFontUnderline(false);
  p.Label(60.5, 48, p.page3.txtPhysicalPropertyAddress1.Text());
  p.Label(60.5, 55, p.page3.txtPhysicalPropertyAddress2.Text());
  p.Label(60.5, 62, p.page3.txtPhysicalPropertyCity.Text());
  p.Label(116.5, 62, p.page3.txtPhysicalPropertyState.Text());
  p.Label(148.5, 62, p.page3.txtPhysicalPropertyZipcode.Text());
}

void PrintQuestionA(Worksheet& p) {
  p.Font(kQuestionSize, false);
  p.TextAt(38, 69, "A. Is the personal property located inside the limits of an incorporated town?", pp::LineEnd::Stay);
  p.PrintFrom(180, "Yes", pp::LineEnd::Stay);
  p.PrintFrom(197, "No");
  p.Box(172, 67, 177, 72);
  p.Box(190, 67, 195, 72);
  const std::string answer = platform::vb::UCase(p.page3.cboYesNoPropertyInIncorporatedTown.Text());
  const double crossLeft = answer == "YES" ? 172 : answer == "NO" ? 190 : 0;
  if (crossLeft > 0) {
    p.t.SetDrawWidth(4);
    printing::DrawBoxCross(p.t, crossLeft, 67, crossLeft + 5, 72, p.xf(), p.yf());
  }
  p.Font(kNoteSize, false);
  p.t.SetFontItalic(true);
  p.Runs(20, 76, {{"if you answer \"", false}, {"Yes", true}, {"\" , please complete this section.", false}});
  p.t.SetFontItalic(false);
}

void PrintIncorporatedTown(Worksheet& p) {
  p.Box(13.5, 79, 206, 93);
  p.Line(13.5, 86, 206, 86);
  p.Line(60, 79, 60, 93);
  p.Font(kLabelSize, false);
  p.TextAt(14, 80.5, "NAME OF INCORPORATED TOWN");
  p.TextAt(14, 87.5, "COUNTY OF INCORPORATED TOWN");
  p.Label(60.5, 83, p.page3.cboIncorpTown.Text());
  p.Label(60.5, 90, p.page3.cboCounty.Text());
}

// ---- question B: the original-cost grid

constexpr std::array<double, 9> kBandEdges{32.5, 51.5, 70.5, 89.5, 108.5, 127.5, 146.5, 165.5, 206};

void DrawQuestionBFrame(Worksheet& p) {
  p.Font(kQuestionSize, false);
  p.TextAt(38, 96,
           "B. Please provide the original cost, by year of acquisition, for any furniture, fixtures, tools, "
           "machinery and/or equipment not used for");
  p.PrintFrom(38, "manufacturing or research & development.");
  p.Box(13.5, 105, 206, 175);
  for (double y = 112; y <= 168; y += 7) p.Line(13.5, y, 206, y);
  for (int i = 0; i < 7; ++i) p.Line(kBandEdges[i], 105, kBandEdges[i], 168);
  p.Line(165.5, 105, 165.5, 175);
}

void PrintQuestionBHeadings(Worksheet& p) {
  p.Font(kLabelSize, false);
  p.Centred(13.5, 32.5, 109, "Year");
  p.Centred(13.5, 32.5, 111, "Acquired");
  const char* columns[] = {"A", "B", "C", "D", "E", "F", "G", "Total Cost"};
  for (int i = 0; i < 8; ++i) p.Centred(kBandEdges[i], kBandEdges[i + 1], 110, columns[i]);
  for (int year = 1; year <= 7; ++year) p.Centred(13.5, 32.5, 110 + 7 * year, std::to_string(kTaxYear - year));
  p.Centred(13.5, 32.5, 166, std::to_string(kTaxYear - 8) + " & Prior");
  p.Centred(127.5, 165.5, 173, "Total Cost in Columns A - G");
}

void PrintQuestionBCells(Worksheet& p) {
  platform::ui::Grid& grid = p.page3.grdOriginalCost;
  for (int col = 2; col <= 9; ++col) {
    for (int row = 2; row <= 9; ++row) {
      printing::PrintBoldGridCellRight(p.t, kBandEdges[col - 1], 119 + 7 * (row - 2), p.xf(), p.yf(), grid, col, row);
    }
  }
  printing::PrintBoldGridCellRight(p.t, 206, 175, p.xf(), p.yf(), grid, 9, 10);
}

void PrintDescription(Worksheet& p) {
  p.Font(kQuestionSize, false);
  p.TextAt(13.5, 179, "Describe property identified in B - G above:", pp::LineEnd::Stay);
  const double after = p.AfterText(1);
  p.Line(after, 182, 206, 182);
  p.Line(13.5, 189, 206, 189);
  p.Label(after, 182, p.page3.txtDescribeBGProp1.Text());
  p.Label(14, 189, p.page3.txtDescribeBGProp2.Text());
}

// ---- questions C to E

void DrawQuestionsFrame(Worksheet& p) {
  p.Box(13.5, 196, 206, 252);
  for (double y : {203.0, 224.0, 231.0}) p.Line(13.5, y, 206, y);
  for (double y : {210.0, 217.0, 238.0, 245.0}) p.Line(116, y, 206, y);
  for (double x : {116.0, 146.0, 176.0}) p.Line(x, 196, x, 252);
  p.t.SetFillStyle(pp::vbFSSolid);
  p.t.SetFillColor(kShade);
  for (double top : {217.0, 224.0, 245.0}) p.Box(146, top, 176, top + 7);
  p.t.SetFillStyle(pp::vbFSTransparent);
}

void PrintQuestionsCaptions(Worksheet& p) {
  p.Font(kLabelSize, false);
  p.t.SetFontItalic(true);
  p.TextAt(17, 198, "*Please provide amounts from your most recent Varevava Income Tax Return");
  p.t.SetFontItalic(false);
  p.Font(kQuestionSize, false);
  p.TextAt(17, 207, "C. Commercial Inventory:");
  p.TextAt(17, 226, "D. Supplies:");
  p.TextAt(17, 235, "E. Manufacturing and/or Research and Development (R&D):");
  p.Centred(116, 146, 201, "Inventory Type");
  p.Centred(146, 176, 201, "Date");
  p.Centred(176, 206, 201, "US Dollar ($) Amount");
  const std::pair<double, const char*> kinds[] = {{208, "Opening"},      {215, "Closing"}, {222, "Average"},
                                                  {229, "Average Cost"}, {236, "Opening"}, {243, "Closing"},
                                                  {250, "Average"}};
  for (const auto& [lineY, kind] : kinds) p.Centred(116, 146, lineY, kind);
}

void PrintQuestionsValues(Worksheet& p) {
  frmPage3& w = p.page3;
  p.t.SetFontBold(true);
  const std::pair<double, platform::ui::MaskEdBox*> dates[] = {{208, &w.mskDateOpeningCommercialInventory},
                                                               {215, &w.mskDateClosingCommercialInventory},
                                                               {236, &w.mskDateOpeningManufacturingRandD},
                                                               {243, &w.mskDateClosingManufacturingRandD}};
  for (const auto& [lineY, box] : dates) p.Centred(146, 176, lineY, box->Text());
  const std::pair<double, platform::ui::MaskEdBox*> amounts[] = {
      {208, &w.mskDollarAmountOpeningCommercialInventory}, {215, &w.mskDollarAmountClosingCommercialInventory},
      {222, &w.mskDollarAmountAverageCommercialInventory}, {229, &w.mskDollarAmountAverageCostSupplies},
      {236, &w.mskDollarAmountOpeningManfacturingRandD},   {243, &w.mskDollarAmountClosingManfacturingRandD},
      {250, &w.mskDollarAmountAverageManfacturingRandD}};
  for (const auto& [lineY, box] : amounts) p.Centred(176, 206, lineY, box->FormattedText());
  p.t.SetFontBold(false);
}

void PrintFooter(Worksheet& p) {
  p.Line(5, 265, 90, 265);
  p.Line(110, 265, 196, 265);
  p.Line(5, 270, 196, 270);
  p.Font(kLabelSize, false);
  p.TextAt(7.5, 266.5, "(SDATPPR_AdditionalLocations_01.2018.1)");
  p.TextAt(7.5, 270.5, "1100");
}

}  // namespace

void PrintAdditionalLocationsWorksheetOld(Program& program, pp::PrintTarget& target) {
  const printing::FormPage page = printing::BeginFormPage(target, printing::PortraitPage());
  printing::DrawReportingErrors(program.ui(), "page 1.", [&] {
    printing::MakeTextTransparent(target);
    Worksheet p{{{target, page}}, corporate::frmPage1::Of(program), frmPage3::Of(program), program.Deployment};
    PrintAgencyHeading(p);
    PrintYearBox(p);
    PrintNameAndIdBox(p);
    PrintSectionTitle(p);
    PrintPhysicalLocation(p);
    PrintQuestionA(p);
    PrintIncorporatedTown(p);
    DrawQuestionBFrame(p);
    PrintQuestionBHeadings(p);
    PrintQuestionBCells(p);
    PrintDescription(p);
    DrawQuestionsFrame(p);
    PrintQuestionsCaptions(p);
    PrintQuestionsValues(p);
    PrintFooter(p);
  });
}

}  // namespace varno::superseded
