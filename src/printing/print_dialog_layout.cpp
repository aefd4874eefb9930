// Where the controls of the print dialog stand in its window, in twips inside their frames:
// "Print Selection" with the copies, the "Print without "NONE"" box and the buttons on the left,
// "Page Selection" on the right.
#include <algorithm>
#include <initializer_list>

#include "printing/print_dialog.h"
#include "shell/program.h"

namespace varno::printing {

namespace {

using platform::ui::Control;

struct Place {
  Control& control;
  double left, top, width, height;
};

void Apply(std::initializer_list<Place> places) {
  for (const Place& p : places) p.control.Move(p.left, p.top, p.width, p.height);
}

// The window, wide enough for the two frames side by side.
constexpr double kWindowWidth = 9600;
constexpr double kWindowHeight = 7200;

// "Page Selection": one row per box, two boxes a row for the pages and the documents.
constexpr double kRowTop = 330;
constexpr double kRowStep = 370;
constexpr double kBoxHeight = 285;
constexpr double kLeftColumn = 240;
constexpr double kRightColumn = 2400;
constexpr double kHalfWidth = 2040;
constexpr double kFullWidth = 4200;
constexpr double kOptionWidth = 1860;

constexpr double Row(int row) { return kRowTop + row * kRowStep; }

void LayOutPageSelection(frmVARNO& d) {
  // The letters stand below a white rule under the last page box.
  const double lettersRule = Row(12) + kBoxHeight + 75;
  const double afterRule = lettersRule + 90;
  Apply({
      {d.FramePageSelection, 4800, 120, 4560, 6180},
      {d.ChkPrintPage1, kLeftColumn, Row(0), kHalfWidth, kBoxHeight},
      {d.ChkPrintPage5, kRightColumn, Row(0), kHalfWidth, kBoxHeight},
      {d.ChkPrintPage2, kLeftColumn, Row(1), kHalfWidth, kBoxHeight},
      {d.ChkPrintPage6, kRightColumn, Row(1), kHalfWidth, kBoxHeight},
      {d.ChkPrintPage3, kLeftColumn, Row(2), kHalfWidth, kBoxHeight},
      {d.ChkPrintPage7, kRightColumn, Row(2), kHalfWidth, kBoxHeight},
      {d.ChkPrintPage4, kLeftColumn, Row(3), kHalfWidth, kBoxHeight},
      {d.ChkPrintPage8, kRightColumn, Row(3), kHalfWidth, kBoxHeight},
      {d.ChkBGDoc, kLeftColumn, Row(4), kHalfWidth, kBoxHeight},
      {d.ChkSchedule5Doc, kRightColumn, Row(4), kHalfWidth, kBoxHeight},
      {d.ChkScheduleIDoc, kLeftColumn, Row(5), kHalfWidth, kBoxHeight},
      {d.ChkScheduleIGrid, kRightColumn, Row(5), kHalfWidth, kBoxHeight},
      {d.ChkScheduleJDoc, kLeftColumn, Row(6), kHalfWidth, kBoxHeight},
      {d.ChkScheduleKdoc, kRightColumn, Row(6), kHalfWidth, kBoxHeight},
      {d.chkPrintGeneralNotes, kLeftColumn, Row(7), kFullWidth, kBoxHeight},
      {d.ChkPrintAssessment, kLeftColumn, Row(8), kFullWidth, kBoxHeight},
      {d.OptPrintAssessmentShort, 600, Row(9), kOptionWidth, kBoxHeight},
      {d.OptPrintAssessmentLong, 2520, Row(9), kOptionWidth, kBoxHeight},
      {d.ChkSummaryAssessment, kLeftColumn, Row(10), kFullWidth, kBoxHeight},
      {d.ChkPrintDiversity, kLeftColumn, Row(11), kFullWidth, kBoxHeight},
      {d.ChkSupEmpQuest, kLeftColumn, Row(12), kFullWidth, kBoxHeight},
      {d.Chkprintformletter, kLeftColumn, afterRule, kFullWidth, kBoxHeight},
      {d.chkPrintBillingLetter, kLeftColumn, afterRule + kRowStep, kFullWidth, kBoxHeight},
  });
  d.LineLetters.SetPoints(kLeftColumn, lettersRule, kLeftColumn + kFullWidth, lettersRule);
  // The boxes that stay hidden get a place all the same, so that no control is left without one.
  for (Control* hidden : std::initializer_list<Control*>{
           &d.ChkPrintSD1, &d.ChkPrintAddLocPage1, &d.ChkPrintAddLocPage2, &d.ChkSectionVIIIBdoc, &d.ChkSectionVIIICdoc,
           &d.ChkPrintform4A, &d.ChkPrintForm4B4C, &d.ChkprintTransfers}) {
    hidden->Move(kRightColumn, Row(0), kHalfWidth, kBoxHeight);
  }
}

void LayOutPrintSelection(frmVARNO& d) {
  Apply({
      {d.FramePrintSelection, 120, 120, 4560, 4080},
      {d.OptPrintAllPages, 240, 330, 4200, kBoxHeight},
      {d.chkIncludeSupportDoc, 480, 690, 1830, kBoxHeight},
      {d.chkIncludeGeneralNotes, 480, 1020, 1830, kBoxHeight},
      {d.chkIncludePreparerLetter, 480, 1350, 1830, kBoxHeight},
      {d.chkIncludeBillingLetter, 480, 1680, 1830, kBoxHeight},
      {d.chkIncludeAssessment, 480, 2010, 1830, kBoxHeight},
      {d.FrameIncludeAssessment, 2400, 1380, 2040, 900},
      {d.OptIncludeAssessmentShort, 120, 180, kOptionWidth, kBoxHeight},
      {d.OptIncludeAssessmentLong, 120, 510, kOptionWidth, kBoxHeight},
      {d.OptPrintCurrentPage, 240, 2580, 4200, kBoxHeight},
      {d.OptPrintSelectedPages, 240, 2940, 4200, kBoxHeight},
      {d.cbolocations, 480, 3330, 3840, 315},
      {d.FrameCopies, 120, 4380, 1800, 1020},
      {d.TxtCopies, 300, 330, 1200, 495},
      {d.UpDown1, 1500, 330, 255, 495},
      {d.chkblankform, 2160, 4680, 2520, kBoxHeight},
      {d.cmdPrint, 120, 5820, 1440, 465},
      {d.Command1, 1680, 5820, 1440, 465},
      {d.cmdCancel, 3240, 5820, 1440, 465},
  });
}

}  // namespace

void frmVARNO::LayOut() {
  // Centred on the screen.
  const platform::ui::ScreenModel& screen = program.ui().Screen();
  Move(std::max(0.0, (screen.Width() - kWindowWidth) / 2), std::max(0.0, (screen.Height() - kWindowHeight) / 2),
       kWindowWidth, kWindowHeight);
  LayOutPrintSelection(*this);
  LayOutPageSelection(*this);
}

}  // namespace varno::printing
