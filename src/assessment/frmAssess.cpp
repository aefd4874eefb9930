/*
 * Lays out the assessment page and writes those grid texts that do not depend on the calculation.
 * The constructor creates the controls on Picture1, places them, sizes and locks the grid, and
 * then connects the handlers; the load handler writes the years, headings, titles and total marks.
 * Titles come from the edition's profile, while their cells come from assessment_grid, the same
 * table ComputeAssessment uses to place the figures. The figure labels start with placeholder
 * captions that ComputeAssessment replaces. The two buttons open other windows modally, found by
 * name.
 */
#include "assessment/frmAssess.h"

#include <string>

#include "assessment/assessment_grid.h"
#include "platform/ui/application.h"
#include "shell/tax_year.h"

namespace varno {

using namespace platform::ui;
namespace ag = assessment_grid;

namespace {

// The label beside a number, its caption fixed; transparent on the grey canvas.
void PlaceLabel(Label& label, double left, double top, double width, const std::string& caption,
                int alignment = vbLeftJustify) {
  // The height is fixed at 255, so a caption meant to wrap needs SetHeight and SetWordWrap after
  // this call, as lblTownshipTax and Label9 get.
  label.Move(left, top, width, 255);
  label.SetCaption(caption);
  label.SetAlignment(alignment);
  label.SetBackStyle(vbTransparent);
}

}  // namespace

// Only the address of the profile is kept, so the profile must outlive the window; the default one
// is a static and does.
frmAssess::frmAssess(Program& program, const AssessmentProfile& profile)
    : PageWindow(program, "frmAssess", "assessment", kCanvasWidth, kCanvasHeight),
      lblCountyAssessPg(Picture1, "lblCountyAssessPg"),
      lblCountyTax(Picture1, "lblCountyTax"),
      lblIncorporatedTown(Picture1, "lblIncorporatedTown"),
      lblTownshipTax(Picture1, "lblTownshipTax"),
      Label1(Picture1, "Label1"),
      Label4(Picture1, "Label4"),
      lblTotalAG(Picture1, "lblTotalAG"),
      lblTotalAG2(Picture1, "lblTotalAG2"),
      Label2(Picture1, "Label2"),
      Label3(Picture1, "Label3"),
      Label8(Picture1, "Label8"),
      Label7(Picture1, "Label7"),
      lblCountyRate(Picture1, "lblCountyRate"),
      lblCityRate(Picture1, "lblCityRate"),
      Line1(Picture1, "Line1"),
      Line2(Picture1, "Line2"),
      Line3(Picture1, "Line3"),
      Line4(Picture1, "Line4"),
      Label5(Picture1, "Label5"),
      lblCountyTaxesDue(Picture1, "lblCountyTaxesDue"),
      Label6(Picture1, "Label6"),
      lblCityTaxesDue(Picture1, "lblCityTaxesDue"),
      cmdReadAssumptions(Picture1, "cmdReadAssumptions"),
      Label9(Picture1, "Label9"),
      lblTotalTaxesDue(Picture1, "lblTotalTaxesDue"),
      cmdModTaxRates(Picture1, "cmdModTaxRates"),
      grdAssessment(Picture1, "grdAssessment"),
      Label10(Picture1, "Label10"),
      Label11(Picture1, "Label11"),
      profile_(&profile) {
  SetCaption("Assessment");
  BuildControls();
  SetUpGrid();
  Load.connect([this] { Form_Load(); });
  cmdReadAssumptions.Click.connect([this] { cmdReadAssumptions_Click(); });
  cmdModTaxRates.Click.connect([this] { cmdModTaxRates_Click(); });
}

void frmAssess::BuildControls() {
  PlaceLabel(lblCountyAssessPg, 195, 30, 720, "County:");
  PlaceLabel(lblCountyTax, 930, 30, 3800, "Not Selected");
  PlaceLabel(lblIncorporatedTown, 4875, 30, 1800, "Incorporated Town :");
  PlaceLabel(lblTownshipTax, 6705, 30, 2835, "Not Selected");
  lblTownshipTax.SetHeight(435);
  lblTownshipTax.SetWordWrap(true);

  // Left: the county's multiplication; right: the town's.
  PlaceLabel(Label1, 195, 510, 1600, "Assessed Value:");
  PlaceLabel(Label4, 4875, 510, 1600, "Assessed Value:");
  // The right-aligned figures of each side share one right edge so that they stand in a column:
  // 1905 + 1440 and 2565 + 780 both give 3345, where Line1 and Line2 end. On the town's side the
  // edge is 8535.
  PlaceLabel(lblTotalAG, 1905, 510, 1440, "AssessValue", vbRightJustify);
  PlaceLabel(lblTotalAG2, 7095, 510, 1440, "AssessValue", vbRightJustify);
  PlaceLabel(Label2, 195, 780, 1000, "Tax Rate:");
  PlaceLabel(Label3, 4875, 780, 1000, "Tax Rate:");
  PlaceLabel(Label8, 2355, 780, 200, "X");
  PlaceLabel(Label7, 7545, 780, 200, "X");
  PlaceLabel(lblCountyRate, 2565, 780, 780, "Tax Rate", vbRightJustify);
  PlaceLabel(lblCityRate, 7755, 780, 780, "Tax Rate", vbRightJustify);
  Line1.SetPoints(2085, 1050, 3345, 1050);
  Line2.SetPoints(2085, 1110, 3345, 1110);
  Line3.SetPoints(7215, 1050, 8535, 1050);
  Line4.SetPoints(7215, 1110, 8535, 1110);
  PlaceLabel(Label5, 195, 1230, 1700, "County Taxes Due:");
  PlaceLabel(lblCountyTaxesDue, 1905, 1230, 1440, "Taxes Due", vbRightJustify);
  PlaceLabel(Label6, 4875, 1230, 1700, "City Taxes Due:");
  PlaceLabel(lblCityTaxesDue, 7065, 1230, 1470, "Taxes Due", vbRightJustify);

  cmdReadAssumptions.Move(120, 1560, 2055, 375);
  cmdReadAssumptions.SetCaption("Read Assumptions");
  PlaceLabel(Label9, 2685, 1590, 1515, "Total Taxes Due for This Location");
  Label9.SetHeight(465);
  Label9.SetWordWrap(true);
  PlaceLabel(lblTotalTaxesDue, 4245, 1800, 1500, "Total Taxes Due");
  cmdModTaxRates.Move(6840, 1560, 2055, 375);
  cmdModTaxRates.SetCaption("Modify Tax Rates");

  grdAssessment.Move(240, 2115, 9120, 15510);
  PlaceLabel(Label10, 240, 17880, 9200,
             "The above assessment calculation is to be used as an estimate only.    Actual assessments ");
  PlaceLabel(Label11, 240, 18120, 9200, "will be calculated by the State of Varevava.");

  cmdReadAssumptions.SetTabIndex(0);
  cmdModTaxRates.SetTabIndex(1);
  grdAssessment.SetTabIndex(2);
}

// Every cell is the calculation's, locked against typing. The amounts are written as whole
// dollars with thousands separators; each reads back as its number.
void frmAssess::SetUpGrid() {
  Grid& g = grdAssessment;
  g.SetMaxCols(ag::kCols);
  g.SetMaxRows(ag::kRows);
  g.SetDisplayRowHeaders(false);
  g.SetDisplayColHeaders(false);
  g.SetColWidth(1, 6);
  // Columns 5 and 9 are the narrow gaps between the blocks, since (5 - 1) % 4 and (9 - 1) % 4 are
  // 0. The next loop narrows the percent columns 3, 7 and 11, which this one has just set to 10,
  // so it must come second.
  for (int col = 2; col <= ag::kCols; ++col) g.SetColWidth(col, (col - 1) % 4 == 0 ? 1.5 : 10);
  for (int col : {2, 6, 10}) g.SetColWidth(col + 1, 6);
  g.SetLocked(1, 1, ag::kCols, ag::kRows, true);
}

void frmAssess::Form_Load() {
  WriteGridFixedTexts();
  Picture1.Move(0, 0);
}

void frmAssess::WriteGridFixedTexts() {
  Grid& g = grdAssessment;
  g.SetText(1, 1, "Year");
  for (int col : {2, 6, 10}) {
    g.SetText(col, 1, "Orig. Cost");
    g.SetText(col + 1, 1, "%");
    g.SetText(col + 2, 1, "Assess. Val.");
  }
  for (std::size_t k = 0; k < ag::kSections.size(); ++k) {
    g.SetText(ag::kSections[k].costCol, ag::kSections[k].titleRow, profile_->sectionTitles[k]);
  }
  g.SetText(ag::kVehiclesCostCol, ag::kVehiclesTitleRow, profile_->vehiclesTitle);

  // One run of years in column 1 serves all blocks that start at the same title row. Row titleRow
  // + 1 gets kPriorTaxYear, row titleRow + 7 gets kPriorTaxYear - 6, and the eighth row takes the
  // rest. This must match the year index that sets the percent in each row.
  for (int titleRow : {2, 13, 24, 35}) {
    for (int i = 1; i < ag::kYears; ++i) g.SetText(1, titleRow + i, std::to_string(kPriorTaxYear + 1 - i));
    g.SetText(1, titleRow + ag::kYears, "Prior");
  }

  // Takes the row before the column, the reverse of SetText. The amount belongs in col + 2, where
  // ComputeAssessment writes it.
  auto total = [&g](int row, int col) {
    g.SetText(col, row, "Total");
    g.SetText(col + 1, row, "=");
  };
  // Title rows 2, 13 and 35 plus 9, as TotalRow gives them. The numbers are written out here and
  // in the year loop, so moving a section in kSections means changing both.
  for (int row : {11, 22, 44}) {
    for (int col : {2, 6, 10}) total(row, col);
  }
  // The band at row 24 holds two blocks of unequal length: question 1-G has eight years and totals
  // in row 33, question 6 has four and totals in row 29. Neither fits the loop above.
  total(33, 2);
  total(ag::kVehiclesTotalRow, ag::kVehiclesCostCol);
}

// If no window of this name is found, the click does nothing; the same holds for the rate override
// below.
void frmAssess::cmdReadAssumptions_Click() {
  if (Form* window = program.Windows().FormByName("frmReadAssumptions")) window->Show(vbModal);
}

void frmAssess::cmdModTaxRates_Click() {
  if (Form* window = program.Windows().FormByName("frmModTaxRates")) window->Show(vbModal, program.ui().MainWindow());
}

}  // namespace varno
