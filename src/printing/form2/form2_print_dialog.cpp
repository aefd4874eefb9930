/*
 * Fits the shared print dialog to Form 2 by setting captions, visibility, enabled states and
 * values on the dialog it is given. It keeps no state of its own: what a click leaves in the boxes
 * is what the print job later reads.
 */
#include "printing/form2/form2_print_dialog.h"

#include <initializer_list>

#include "printing/print_dialog.h"

namespace varno::printing::individual {

using platform::ui::CheckBox;
using platform::ui::vbChecked;
using platform::ui::vbUnchecked;

namespace {

// Clears the boxes in both cases, so newly enabled ones also start unchecked.
void EnableAndUncheck(std::initializer_list<CheckBox*> boxes, bool enabled) {
  for (CheckBox* box : boxes) {
    box->SetEnabled(enabled);
    box->SetValue(vbUnchecked);
  }
}

// Enabling leaves the choice between Short and Long alone; only disabling clears it.
void SetOptions(frmVARNO& d, bool enabled) {
  for (platform::ui::OptionButton* option : {&d.OptPrintAssessmentShort, &d.OptPrintAssessmentLong}) {
    option->SetEnabled(enabled);
    if (!enabled) option->SetValue(false);
  }
}

}  // namespace

// The captions follow the schedule numbers, not the member names: the I, J and K boxes stand for
// Schedules 8, 9 and 10, as in the job's kSelectedRows.
void DesignForm2PageSelection(frmVARNO& d) {
  d.ChkSupEmpQuest.SetCaption("Print Supplemental Employer Questions");
  d.ChkBGDoc.SetCaption("Print BG Property ");
  d.ChkSchedule5Doc.SetCaption("Print Schedule 5");
  d.ChkScheduleIDoc.SetCaption("Print Schedule 8");
  d.ChkScheduleJDoc.SetCaption("Print Schedule 9");
  d.ChkScheduleKdoc.SetCaption("Print Schedule 10");
  for (CheckBox* box : {&d.ChkPrintPage5, &d.ChkPrintPage6, &d.ChkPrintPage7, &d.ChkPrintPage8, &d.ChkScheduleIGrid,
                        &d.ChkSummaryAssessment, &d.ChkPrintDiversity}) {
    box->SetVisible(false);
  }
  d.cbolocations.SetVisible(false);
}

void Form2SelectedPagesClicked(frmVARNO& d) {
  EnableAndUncheck({&d.ChkPrintPage1, &d.ChkPrintPage2, &d.ChkPrintPage3, &d.ChkPrintPage4, &d.ChkSupEmpQuest,
                    &d.ChkBGDoc, &d.ChkSchedule5Doc, &d.ChkScheduleIDoc, &d.ChkScheduleJDoc, &d.ChkScheduleKdoc,
                    &d.chkPrintGeneralNotes, &d.ChkPrintAssessment, &d.Chkprintformletter, &d.chkPrintBillingLetter,
                    &d.ChkPrintSD1, &d.ChkSummaryAssessment, &d.ChkPrintAddLocPage1, &d.ChkPrintAddLocPage2},
                   true);
  // Only disabled: unlike the boxes around it, this one keeps its value.
  d.ChkPrintDiversity.SetEnabled(false);
  EnableAndUncheck({&d.chkIncludeSupportDoc, &d.chkIncludeGeneralNotes, &d.chkIncludePreparerLetter,
                    &d.chkIncludeBillingLetter, &d.chkIncludeAssessment},
                   false);
  for (platform::ui::OptionButton* option : {&d.OptIncludeAssessmentShort, &d.OptIncludeAssessmentLong}) {
    option->SetEnabled(false);
    option->SetValue(false);
  }
}

// Any value other than vbChecked counts as unchecked.
void Form2PrintAssessmentClicked(frmVARNO& d) { SetOptions(d, d.ChkPrintAssessment.Value() == vbChecked); }

}  // namespace varno::printing::individual
