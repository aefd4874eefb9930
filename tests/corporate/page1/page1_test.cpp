// Page 1 of Form 1: its saved controls, change marking, the entity-type group, key filters,
// highlighting, the copies to other windows, scrolling into view and the web buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "shell/main_window.h"
#include "support/colors.h"
#include "support/program_test.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;
using varno::testing::ProgramTest;
using varno::testing::TestProgram;

using testing::kCyan;
// Drives page 1 with simulated keys, clicks and focus moves, or writes controls from code, then
// reads back controls, dialogs, captions and the return's changed flag. Many tests loop over a
// table of rows, and SCOPED_TRACE names the row that fails. State carries over between rows, so
// loops reset what they measure, such as the changed flag or the scroll position, or compare with
// a count taken before the action. ChangeRows feeds the same actions to one test with tracking on
// and to another with it off.
constexpr long kWhiteColor = 0xFFFFFF;

// Each test gets a freshly started program whose return is unmarked. The check in SetUp matters
// because many tests expect a mark: if start-up left one, they would pass without the action
// having done anything.
class Page1Test : public ProgramTest {
 protected:
  void SetUp() override {
    t.Start();
    ASSERT_FALSE(t->Return().ReturnChanged);
  }
  frmPage1& page() { return corporate::frmPage1::Of(t.program()); }
  std::string MainCaption() { return t->MainWindow().Caption(); }
};

// ---- Saved controls by name ----

TEST_F(Page1Test, SavedControlsAreFoundByNameWithTheirKindAndLimit) {
  // The names are the keys of this table, so renaming a control on the page fails here, as does a
  // change of its kind, its length limit or its visibility.
  struct Row {
    const char* name;
    const char* kind;
    long maxLength;  // -1: not a box with a limit
    bool visible;    // the control and every container up to the page are visible
  };
  const Row rows[] = {
      {"txtNameOfBusiness", "TextBox", 62, true},
      {"txtAddress1", "TextBox", 62, true},
      {"txtAddress2", "TextBox", 62, true},
      {"txtMailingAddressCity", "TextBox", 30, true},
      {"txtMailingAddressState", "TextBox", 13, true},
      {"txtMailingAddressZipCode", "TextBox", 10, true},
      {"chkChangeOfAddress", "CheckBox", -1, true},
      {"txtDepartmentIDNumber", "TextBox", 9, true},
      {"txtFedEmpIDNo", "TextBox", 9, true},
      {"txtFedPrincBusinessCode", "TextBox", 6, true},
      {"txtNatureOfBusiness", "TextBox", 62, true},
      {"mskTotalGrossSales", "MaskEdBox", 15, true},
      {"txtWorkersAssociatedWithThisBusiness", "TextBox", 62, true},
      {"txtTradeName", "TextBox", 62, true},
      {"txtEmailAddress", "TextBox", 62, true},
      {"txtPresident", "TextBox", 62, true},
      {"txtPresidentAddress", "TextBox", 60, true},
      {"txtPresidentCity", "TextBox", 30, true},
      {"txtPresidentState", "TextBox", 15, true},
      {"txtPresidentZipCode", "TextBox", 10, true},
      {"txtVP", "TextBox", 62, true},
      {"txtVicePresidentAddress", "TextBox", 60, true},
      {"txtVicePresidentCity", "TextBox", 30, true},
      {"txtVicePresidentState", "TextBox", 15, true},
      {"txtVicePresidentzipcode", "TextBox", 10, true},
      {"txtSecretary", "TextBox", 62, true},
      {"txtSecretaryAddress", "TextBox", 60, true},
      {"txtSecretaryCity", "TextBox", 30, true},
      {"txtSecretaryState", "TextBox", 15, true},
      {"txtSecretaryZipcode", "TextBox", 10, true},
      {"txtTreasurer", "TextBox", 62, true},
      {"txtTreasurerAddress", "TextBox", 60, true},
      {"txtTreasurerCity", "TextBox", 30, true},
      {"txtTreasurerState", "TextBox", 15, true},
      {"txtTreasurerZipcode", "TextBox", 10, true},
      {"txtDirectorNames1", "TextBox", 41, true},
      {"txtDirectorsName", "TextBox", 41, true},
      {"txtDirectorsName6", "TextBox", 41, true},
      {"txtDirectorsName7", "TextBox", 41, true},
      {"cboAnnualReportFilingFee", "ComboBox", -1, true},
      {"optInitialReturn", "OptionButton", -1, true},
      {"optAmendedReturn", "OptionButton", -1, true},
      {"optDomesticStock", "OptionButton", -1, true},
      {"OptForeignBusinessTrust", "OptionButton", -1, true},
      // Hidden saved controls.
      {"chkWaiverVarevavaSaves", "CheckBox", -1, false},
      {"cboPage1SectionIIIA", "ComboBox", -1, false},
      {"cboPage1SectionIIIB", "ComboBox", -1, false},
      {"cboPage1SectionIIIC", "ComboBox", -1, false},
      {"cboPage1SectionIIID", "ComboBox", -1, false},
      {"txtStateOfIncorporation", "TextBox", 24, false},
      {"txtMailingAddressCountry", "TextBox", 62, false},
      {"chkAmendedReturn", "CheckBox", -1, false},
      {"cboYesNoVarevavaSaves", "ComboBox", -1, false},
      {"mskDateOfIncorp", "MaskEdBox", -1, false},
      {"mskDateBegan", "MaskEdBox", -1, false},
      {"cboLeaseOwn", "ComboBox", -1, false},
      {"chkUsePreparer", "CheckBox", -1, false},
      {"mskNoOfDirectors", "MaskEdBox", -1, false},
      {"mskNoOfFemaleDirectors", "MaskEdBox", -1, false},
      {"optSignedByCorporateOfficer", "OptionButton", -1, false},
      {"optSignedByFirmOrIndividual", "OptionButton", -1, false},
      {"txtPreparerName", "TextBox", 62, false},
      {"txtPreparerAddress1", "TextBox", 62, false},
      {"txtPreparerAddress2", "TextBox", 62, false},
      {"txtPreparerMailingAddressCity", "TextBox", 30, false},
      {"txtPreparerMailingAddressState", "TextBox", 13, false},
      {"txtPreparerMailingAddressZipCode", "TextBox", 10, false},
      {"txtPreparerEmailAddress", "TextBox", 62, false},
      {"mskPreparerDate", "MaskEdBox", -1, false},
      {"mskPreparerPhoneNumber", "MaskEdBox", -1, false},
      {"OLDtxtFedPrincBusinessCode", "TextBox", 6, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Control* c = page().FindControl(row.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Kind(), row.kind);
    // Text boxes and masked boxes each have their own MaxLength, so the limit is read through the
    // concrete type. Rows with -1 skip the check; the masked date boxes are among them.
    if (row.maxLength >= 0) {
      if (auto* text = dynamic_cast<TextBox*>(c)) {
        EXPECT_EQ(text->MaxLength(), row.maxLength);
      }
      if (auto* masked = dynamic_cast<MaskEdBox*>(c)) {
        EXPECT_EQ(masked->MaxLength(), row.maxLength);
      }
    }
    // A control's own flag is not enough: one that is visible itself but sits in a hidden frame
    // cannot be seen. The loop climbs from container to container and a single hidden one makes
    // the result false.
    bool shown = c->Visible();
    for (Control* k = c->Container(); k != nullptr; k = k->Container()) shown = shown && k->Visible();
    EXPECT_EQ(shown, row.visible);
  }
  // The amount has a display format but no mask. The box therefore holds the plain digits, and the
  // grouping appears only in the formatted text.
  EXPECT_EQ(page().mskTotalGrossSales.Mask(), "");
  EXPECT_EQ(page().mskTotalGrossSales.Format(), "#,##0");
  // An empty masked box does not read as "": its text is the mask with an underscore in each open
  // place. Code that tests for an empty date, phone or count has to expect this form.
  EXPECT_EQ(page().mskDateBegan.Text(), "__/__/____");
  EXPECT_EQ(page().preparer.mskPhoneNumber.Text(), "(___) ___-____");
  EXPECT_EQ(page().mskNoOfDirectors.Text(), "___");
  EXPECT_FALSE(page().txtStateOfIncorporation.Enabled());
  EXPECT_FALSE(page().txtMailingAddressCountry.Enabled());
  EXPECT_EQ(page().Frame2.Caption(), "Dead Fields");
  EXPECT_EQ(page().Frame4.Caption(), "Board of director membership");
  EXPECT_EQ(page().Tag(), "page1");
}

// The texts of the hidden groups, by control name: captions of labels, frames, buttons, options
// and check boxes, the text of the grey caption boxes.
TEST_F(Page1Test, TheHiddenGroupsCarryEveryTextOfTheirDesign) {
  // Fetches the text from wherever the control's kind keeps it: Caption for five kinds, Text for
  // text boxes. An unexpected kind gives "(no text)", which no row expects, so it fails instead of
  // passing unnoticed.
  const auto textOf = [](const Control& c) -> std::string {
    if (const auto* l = dynamic_cast<const Label*>(&c)) return l->Caption();
    if (const auto* f = dynamic_cast<const Frame*>(&c)) return f->Caption();
    if (const auto* b = dynamic_cast<const CommandButton*>(&c)) return b->Caption();
    if (const auto* o = dynamic_cast<const OptionButton*>(&c)) return o->Caption();
    if (const auto* k = dynamic_cast<const CheckBox*>(&c)) return k->Caption();
    if (const auto* t = dynamic_cast<const TextBox*>(&c)) return t->Text();
    return "(no text)";
  };
  struct Row {
    const char* name;
    const char* text;
  };
  const Row rows[] = {
      // The preparer block.
      {"cmdUsePreparers", "Click to Enter Preparer's Information"},
      {"cmdUndoPreparerInfo", "Undo"},
      {"Command1", "<- Today"},
      {"lblPreparerName", "Name"},
      {"lblPreparerMailingAddress", "Mailing Address"},
      {"lblPreparerPhoneNumber", "Phone Number"},
      {"lblPreparerEmailAddress", "Email Address"},
      {"lblPreparerSignatureAndDate", "Signature and Date"},
      {"lblPreparerMailingAddressCity", "City"},
      {"lblPreparerMailingAddressState", "State"},
      {"lblPreparerMailingAddressZipCode", "Zip Code"},
      // The signer choice.
      {"optSignedByCorporateOfficer", "Corporate Officer or Principal of Entity"},
      {"optSignedByFirmOrIndividual",
       "Firm or Individual, other than taxpayer, preparing this Annual Report/Personal Property Tax Return:"},
      {"lblSignerOption1", "Check one: Option #1:"},
      {"lblSignerOption2", " Option #2:"},
      // The directors.
      {"Frame4", "Board of director membership"},
      {"lblNoOfDirectors", "Total number"},
      {"lblNoOfFemaleDirectors", "Number of females"},
      {"Frame2", "Dead Fields"},
      // The old timeline.
      {"lblDeadTimeline", "DEAD TIMELINE DEAD ****"},
      {"lblFormDue", "This Form Due"},
      {"lblFormDueDate", "April 15, 2024"},
      {"lblExtensionRequestDue", "Extension Request Due"},
      {"lblExtensionRequestDueDate", "April 15, 2024"},
      {"lblFormDueIfExtended", "This form Due if Extended"},
      {"lblFormDueIfExtendedDate", "June 17, 2024"},
      {"lblCountyTaxBills", "County Tax Bills begin to be issued."},
      {"lblCountyTaxBillsDate", "July 1, 2024"},
      // Alone.
      {"chkUsePreparer", "Check1"},
      {"lblSectionIV", "SECTION IV"},
      {"lblAsOfJanuary1", "AS OF JANUARY 1, 1997"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Control* c = page().FindControl(row.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(textOf(*c), row.text);
    // The result must be false here, so one hidden link in the chain of containers is enough; the
    // control's own flag may still be true.
    bool shown = c->Visible();
    for (const Control* k = c->Container(); k != nullptr; k = k->Container()) shown = shown && k->Visible();
    EXPECT_FALSE(shown);
  }
  // These frames must be hidden by their own flag, not just through a container. Showing one of
  // them would bring up whatever it holds that is not hidden itself.
  for (const char* frame : {"Frame1", "Frame2", "Frame4", "Frame5", "Frame6"}) {
    SCOPED_TRACE(frame);
    ASSERT_NE(page().FindControl(frame), nullptr);
    EXPECT_FALSE(page().FindControl(frame)->Visible());
  }
  EXPECT_FALSE(page().Frame2.Enabled());
  // The container decides which hidden frame covers a control. Moving one of these out of its
  // frame could make it appear on the page.
  EXPECT_EQ(page().chkWaiverVarevavaSaves.Container(), &page().Frame1);
  EXPECT_EQ(page().RichTextBoxPage1SectionIII.Container(), &page().Frame2);
  EXPECT_EQ(page().lineTimeline.Container(), &page().Frame1);
}

TEST_F(Page1Test, LoadFillsTheListsAndTheDisplayTexts) {
  for (ComboBox* c : {&page().cboAnnualReportFilingFee, &page().cboPage1SectionIIIA, &page().cboPage1SectionIIIB,
                      &page().cboPage1SectionIIIC, &page().cboPage1SectionIIID, &page().cboLeaseOwn}) {
    SCOPED_TRACE(c->Name());
    // The third entry is empty, so that a choice can be taken back to blank as well as switched
    // between Yes and No.
    ASSERT_EQ(c->ListCount(), 3);
    EXPECT_EQ(c->List(0), "Yes");
    EXPECT_EQ(c->List(1), "No");
    EXPECT_EQ(c->List(2), "");
  }
  // This box gets no list entries, which is why the change table below sets its text directly
  // instead of choosing an index.
  EXPECT_EQ(page().cboYesNoVarevavaSaves.ListCount(), 0);

  const RichTextBox& header = page().RichTextBoxHeader;
  // The third line comes from the settings object and not from a literal, so the check still holds
  // when the agency's postal address is configured differently.
  EXPECT_EQ(header.Text(),
            "Form 1 Annual Report and Business Personal Property Return\r\n"
            "VAREVAVA STATE DEPARTMENT OF ASSESSMENTS AND TAXATION\r\n" +
                page().settings.agencyPostalAddress);
  const RichTextDocument& doc = header.Document();
  // Alignment belongs to a paragraph, so all of them are checked; centring the first line alone
  // would not pass.
  for (long p = 0; p < doc.ParagraphCount(); ++p) EXPECT_EQ(doc.ParagraphFormat(p).alignment, rtfCenter);
  EXPECT_EQ(doc.FormatAt(0).fontName, "MS Sans Serif");
  EXPECT_EQ(doc.FormatAt(0).fontSize, 8);

  // A bold title on its own line, then the plain hint.
  struct Titled {
    const RichTextBox* box;
    std::string title;
    std::string hint;
  };
  const Titled titled[] = {
      {&page().RichTextBoxDepartmentID, "MD Department ID Number", "(Letter Prefix followed by 8-digit number)"},
      {&page().RichTextBoxFedEmpID, "Federal Employer Identification #", "(9-digit number assigned by the IRS)"},
      {&page().RichTextBoxFedPrincBusinessCode, "Federal Principal Business Code",
       "(4-digit number on file with the IRS)"},
  };
  for (const Titled& row : titled) {
    SCOPED_TRACE(row.title);
    EXPECT_EQ(row.box->Text(), row.title + "\r\n" + row.hint);
    EXPECT_TRUE(row.box->Document().FormatAt(0).bold);
    // Adding 2 skips the carriage return and line feed after the title. "Federal Principal
    // Business Code" has 31 characters, so position 33 is the opening bracket of the hint, which
    // must no longer be bold.
    EXPECT_FALSE(row.box->Document().FormatAt(static_cast<long>(row.title.size()) + 2).bold);
  }
  EXPECT_EQ(page().RichTextBoxTradeName.Text(), "Trading as Name");
  EXPECT_TRUE(page().RichTextBoxTradeName.Document().FormatAt(0).bold);
  const std::string mailing = page().RichTextBoxMailingAddress.Text();
  // Searching backwards from position 0 can match only at the very start, so this is a "starts
  // with" test; the rest of the text is left open.
  EXPECT_EQ(mailing.rfind("MAILING ADDRESS\r\n\r\n       Check here if this is a change of mailing address.", 0), 0u);
  // The last character stands for the end of the text: the bold formatting must reach that far.
  EXPECT_TRUE(page()
                  .RichTextBoxMailingAddress.Document()
                  .FormatAt(page().RichTextBoxMailingAddress.Document().Length() - 1)
                  .bold);
  EXPECT_EQ(page().RichTextBoxNatureOfBusiness.Text(), "Nature of Business");
  // The text is filled in although the box stays hidden, so loading does not depend on visibility.
  EXPECT_FALSE(page().RichTextBoxSectionIII3.Text().empty());
  EXPECT_FALSE(page().RichTextBoxSectionIII3.Visible());
}

// ---- Change marking ----

struct ChangeRow {
  const char* what;
  // The action receives the page as an argument, so the table can be built without a running
  // program and applied to whichever page a test supplies.
  std::function<void(frmPage1&)> act;
};

// Covers the different ways a field can change: typing, clicking, a key on a list, picking an
// entry, and values set by code. The hidden fields use SetText, SetValue or SetListIndex because a
// user cannot reach them. When a new kind of field is added to the page, a row here puts it
// through both tracking tests.
std::vector<ChangeRow> ChangeRows() {
  return {
      {"typing a name", [](frmPage1& p) { p.txtNameOfBusiness.TypeText("Acme"); }},
      {"typing a city (pair)", [](frmPage1& p) { p.mailingAddressRow.txtCity.TypeText("Town"); }},
      {"typing an officer name", [](frmPage1& p) { p.secretary.txtName.TypeText("Sam"); }},
      {"typing a director", [](frmPage1& p) { p.txtDirectorsName7.TypeText("Dee"); }},
      {"typing the e-mail", [](frmPage1& p) { p.txtEmailAddress.TypeText("a@b.c"); }},
      {"typing gross sales", [](frmPage1& p) { p.mskTotalGrossSales.TypeText("5"); }},
      {"ticking change of address", [](frmPage1& p) { p.chkChangeOfAddress.UserClick(); }},
      {"choosing an entity type", [](frmPage1& p) { p.optForeignStock.UserClick(); }},
      {"choosing Amended", [](frmPage1& p) { p.optAmendedReturn.UserClick(); }},
      {"Y key on the waiver box", [](frmPage1& p) { p.cboAnnualReportFilingFee.TypeChar('y'); }},
      {"picking on the waiver box", [](frmPage1& p) { p.cboAnnualReportFilingFee.UserPick(1); }},
      {"hidden Section III box", [](frmPage1& p) { p.cboPage1SectionIIIB.SetListIndex(0); }},
      {"hidden lease box by text", [](frmPage1& p) { p.cboLeaseOwn.SetText("No"); }},
      {"hidden waiver yes/no box", [](frmPage1& p) { p.cboYesNoVarevavaSaves.SetText("Yes"); }},
      {"hidden waiver check box", [](frmPage1& p) { p.chkWaiverVarevavaSaves.SetValue(1); }},
      {"hidden preparer check box", [](frmPage1& p) { p.chkUsePreparer.SetValue(1); }},
      {"hidden amended check box", [](frmPage1& p) { p.chkAmendedReturn.SetValue(1); }},
      {"hidden signer option", [](frmPage1& p) { p.optSignedByFirmOrIndividual.SetValue(true); }},
      {"hidden director count", [](frmPage1& p) { p.mskNoOfDirectors.SetText("12"); }},
      {"hidden date began", [](frmPage1& p) { p.mskDateBegan.SetText("01/02/2020"); }},
      {"hidden date of incorporation", [](frmPage1& p) { p.mskDateOfIncorp.SetText("03/04/2019"); }},
      {"hidden country", [](frmPage1& p) { p.txtMailingAddressCountry.SetText("Elsewhere"); }},
      {"hidden state of incorporation", [](frmPage1& p) { p.txtStateOfIncorporation.SetText("VV"); }},
      {"hidden preparer phone", [](frmPage1& p) { p.preparer.mskPhoneNumber.SetText("4105551212"); }},
      {"hidden preparer date", [](frmPage1& p) { p.preparer.mskDate.SetText("05/06/2025"); }},
  };
}

TEST_F(Page1Test, EveryFieldFamilyMarksTheReturnChangedWhileTracking) {
  for (const ChangeRow& row : ChangeRows()) {
    SCOPED_TRACE(row.what);
    t->Return().ReturnChanged = false;
    // The caption is overwritten before each action. Without this, the text left by the first row
    // would satisfy the caption check for all the later ones.
    t->MainWindow().SetCaption("before");
    row.act(page());
    EXPECT_TRUE(t->Return().ReturnChanged);
    // No path has been set for this return, so the caption uses the wording for a new one; the
    // next caption test but one covers a return with a path.
    EXPECT_EQ(MainCaption(), "VARNO25 NEW -- NOT SAVED and HAS CHANGED");
  }
}

// Runs the same actions with tracking off, when fields can be written without the return counting
// as changed. Neither the flag nor the caption may move, so the caption is compared with the one
// read before the first action.
TEST_F(Page1Test, NoFieldMarksTheReturnWhileTrackingIsOff) {
  t->Return().TrackingEnabled = false;
  const std::string caption = MainCaption();
  for (const ChangeRow& row : ChangeRows()) {
    SCOPED_TRACE(row.what);
    row.act(page());
    EXPECT_FALSE(t->Return().ReturnChanged);
    EXPECT_EQ(MainCaption(), caption);
  }
}

TEST_F(Page1Test, AChangeWithAPathShowsThePathChanged) {
  // Setting the path alone is enough here; no file is opened. The caption is built from this path
  // once a change is marked.
  t->Return().CurrentReturnPath = "/returns/acme.C25";
  page().txtFedEmpIDNo.TypeText("1");
  EXPECT_EQ(MainCaption(), "VARNO25 using /returns/acme.C25 (Changed)");
}

TEST_F(Page1Test, ClickIntoWorkersOrPreparerBoxesMarksTheReturnChanged) {
  // Nothing is typed: for this box the click by itself counts as a change, even though its text
  // stays the same.
  page().txtWorkersAssociatedWithThisBusiness.UserClick();
  EXPECT_TRUE(t->Return().ReturnChanged);

  // The hidden preparer texts cannot be clicked by a user; their Click handler marks all the same.
  for (TextBox* box :
       {&page().preparer.txtName, &page().preparer.txtAddress1, &page().preparer.txtAddress2, &page().preparer.txtCity,
        &page().preparer.txtState, &page().preparer.txtZipCode, &page().preparer.txtEmailAddress}) {
    SCOPED_TRACE(box->Name());
    t->Return().ReturnChanged = false;
    box->Click();
    EXPECT_TRUE(t->Return().ReturnChanged);
  }
}

TEST_F(Page1Test, TypingIntoClickMarkedBoxesMarksTheReturnChangedToo) {
  // Reached by Enter from the gross-sales box: no click.
  page().mskTotalGrossSales.UserFocus();
  // 13 is the Enter key, which passes the focus to the next field in tab order.
  page().mskTotalGrossSales.TypeChar(13);
  ASSERT_EQ(page().ActiveControl(), &page().txtWorkersAssociatedWithThisBusiness);
  // Enter alone must not mark the return. This check makes sure that the mark seen below comes
  // from the typing.
  ASSERT_FALSE(t->Return().ReturnChanged);
  page().txtWorkersAssociatedWithThisBusiness.TypeText("Five");
  EXPECT_TRUE(t->Return().ReturnChanged);

  // A preparer text written while tracking is on (the sample data does so).
  t->Return().ReturnChanged = false;
  page().preparer.txtEmailAddress.SetText("prep@example.com");
  EXPECT_TRUE(t->Return().ReturnChanged);
}

// A write to this box does not mark the return, even with tracking on, so a change made here alone
// goes unnoticed by the changed flag.
TEST_F(Page1Test, OldPrincipalBusinessCodeHasNoHandler) {
  page().OLDtxtFedPrincBusinessCode.SetText("123456");
  EXPECT_FALSE(t->Return().ReturnChanged);
}

// ---- Entity type, Initial and Amended ----

TEST_F(Page1Test, ChoosingAnEntityTypeLeavesOnlyThatOneChosen) {
  std::vector<OptionButton*> options;
  // The options are collected by type from their frame instead of being listed by name. The count
  // of 16 below then fails when one is added or taken away, which is the reminder to extend the
  // caption table too.
  for (Control* c : page().ControlsIn(&page().FrameTypeOfBusiness)) {
    if (auto* o = dynamic_cast<OptionButton*>(c)) options.push_back(o);
  }
  ASSERT_EQ(options.size(), 16u);
  page().optInitialReturn.UserClick();
  for (OptionButton* chosen : options) {
    SCOPED_TRACE(chosen->Name());
    t->Return().ReturnChanged = false;
    chosen->UserClick();
    // Compares each option with the one just clicked, so the test catches both an old choice that
    // stays on and a click that does not take.
    for (OptionButton* o : options) EXPECT_EQ(o->Value(), o == chosen) << o->Name();
    EXPECT_TRUE(page().optInitialReturn.Value());  // a group of its own
    EXPECT_TRUE(t->Return().ReturnChanged);
  }
}

TEST_F(Page1Test, EntityOptionsCarryTheirCaptionsInTabOrder) {
  const char* expected[] = {
      "Domestic Limited Liability Company   (W)   $300",
      "Domestic Limited Liability Partnership  (A)   $300",
      "Domestic Stock Corporation    (D)              $300",
      "Domestic Non Stock Corporation  (D)         $0 ",
      "Domestic Limited Partnership   (M)            $300",
      "Domestic Statutory Trust   (E)                    $300",
      "VERU Cert. Family Farm   (A,D,M,W)         $100",
      "Real Estate Investment Trust   (D)             $300",
      "Foreign Limited Liability Company   (Z)   $300",
      "Foreign Limited Liability Partnership  (E)   $300",
      "Foreign Stock Corporation   (F)               $300",
      "Foreign Non Stock Corporation   (F)         $0 ",
      "Foreign Limited Partnership    (P)            $300",
      "Foreign Statutory Trust   (S)                    $300",
      "Foreign Insurance Corp.   (F)                     $300",
      "Foreign Interstate Corp.     (F)                      $0",
  };
  std::vector<OptionButton*> options;
  for (Control* c : page().ControlsIn(&page().FrameTypeOfBusiness)) {
    if (auto* o = dynamic_cast<OptionButton*>(c)) options.push_back(o);
  }
  ASSERT_EQ(options.size(), 16u);
  // Each option is compared with the one before it, starting at the second. Rising tab indexes
  // make the order of the list the tab order, and so the caption check below also fixes which
  // option comes where.
  for (std::size_t i = 1; i < options.size(); ++i) EXPECT_LT(options[i - 1]->TabIndex(), options[i]->TabIndex());
  for (std::size_t i = 0; i < options.size(); ++i) EXPECT_EQ(options[i]->Caption(), expected[i]);
}

TEST_F(Page1Test, ClearLeavesNeitherInitialNorAmended) {
  struct Row {
    const char* before;  // "", "Initial", "Amended"
    bool marks;
  };
  const Row rows[] = {{"Amended", true}, {"Initial", true}, {"", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.before);
    // Both options are turned off first, so that the choice left by the previous row cannot leak
    // into this one; the row with an empty name then really starts with neither chosen.
    page().optInitialReturn.SetValue(false);
    page().optAmendedReturn.SetValue(false);
    if (std::string(row.before) == "Initial") page().optInitialReturn.UserClick();
    if (std::string(row.before) == "Amended") page().optAmendedReturn.UserClick();
    // Choosing an option has just marked the return, so the flag is cleared to isolate the effect
    // of Clear.
    t->Return().ReturnChanged = false;
    page().cmdClearInitialOrAmendedReturn.UserClick();
    EXPECT_FALSE(page().optInitialReturn.Value());
    EXPECT_FALSE(page().optAmendedReturn.Value());
    // Clear marks the return only when there was a choice to remove. With neither option chosen
    // nothing changes, and the flag stays false.
    EXPECT_EQ(t->Return().ReturnChanged, row.marks);
  }
  EXPECT_EQ(page().cmdClearInitialOrAmendedReturn.Caption(), "Clear");
}

// ---- Keys ----

TEST_F(Page1Test, EnterMovesToTheNextFieldAndTypesNothing) {
  struct Row {
    Control* from;
    Control* to;
  };
  frmPage1& p = page();
  const Row rows[] = {
      {&p.cboAnnualReportFilingFee, &p.txtNameOfBusiness},
      {&p.txtNameOfBusiness, &p.txtAddress1},
      {&p.txtAddress2, &p.mailingAddressRow.txtCity},  // the caption boxes are passed over
      {&p.mailingAddressRow.txtCity, &p.mailingAddressRow.txtState},
      {&p.mailingAddressRow.txtZipCode, &p.chkChangeOfAddress},
      {&p.chkChangeOfAddress, &p.txtDepartmentIDNumber},
      {&p.txtDepartmentIDNumber, &p.txtFedEmpIDNo},
      {&p.txtFedPrincBusinessCode, &p.txtNatureOfBusiness},
      {&p.txtNatureOfBusiness, &p.mskTotalGrossSales},
      {&p.mskTotalGrossSales, &p.txtWorkersAssociatedWithThisBusiness},
      {&p.txtWorkersAssociatedWithThisBusiness, &p.txtTradeName},
      {&p.txtTradeName, &p.txtEmailAddress},
      {&p.txtEmailAddress, &p.president.txtName},
      {&p.president.txtName, &p.president.txtAddress},
      {&p.president.row.txtZipCode, &p.vicePresident.txtName},
      {&p.treasurer.row.txtZipCode, &p.txtDirectorNames1},
      {&p.txtDirectorNames1, &p.txtDirectorsName},
      {&p.txtDirectorsName6, &p.txtDirectorsName7},
      // An option group is one stop: none chosen, Enter leaves for the next group or control.
      {&p.optDomesticLimitedLiab, &p.optInitialReturn},
      {&p.optInitialReturn, &p.cmdClearInitialOrAmendedReturn},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.from->Name());
    ASSERT_TRUE(row.from->UserFocus());
    // The displayed text is read before and after the key, which shows that Enter is consumed as a
    // move. DisplayText is available on the general control type, so one comparison serves boxes,
    // lists and options.
    const std::string before = row.from->DisplayText();
    row.from->TypeChar(13);
    EXPECT_EQ(p.ActiveControl(), row.to) << (p.ActiveControl() ? p.ActiveControl()->Name() : "none");
    EXPECT_EQ(row.from->DisplayText(), before);
  }
  // Checked once after all rows: moving through the fields with Enter must not count as editing,
  // whichever of them the focus passes.
  EXPECT_FALSE(t->Return().ReturnChanged);
}

TEST_F(Page1Test, DoubleQuoteBecomesAnApostropheWithAOneTimeWarning) {
  // A single answer is queued for the whole test, since only the first double quote may raise the
  // message.
  t.dialogs().AnswerMsgBox(vbOK);
  page().txtNameOfBusiness.TypeText("A\"B");
  EXPECT_EQ(page().txtNameOfBusiness.Text(), "A'B");
  ASSERT_EQ(t.dialogs().BoxCount(), 1);
  EXPECT_EQ(t.dialogs().LastBox().prompt,
            "Sorry we cannot allow double quotes.\r\nTo simulate double quotes, type in two single quotes.\r\n"
            "This message will appear only once.\r\nAfter this, typing a double quote will produce a single quote.");
  EXPECT_EQ(t.dialogs().Beeps(), 1);

  // Later quotes anywhere on the page: an apostrophe, silently.
  for (TextBox* box :
       {&page().treasurer.txtName, &page().txtDirectorsName6, &page().txtWorkersAssociatedWithThisBusiness}) {
    // These boxes belong to different groups of the page, so the "only once" rule must be shared
    // between them and not kept per box. Two quotes are typed into each, and "x" in quotes becomes
    // 'x'.
    SCOPED_TRACE(box->Name());
    box->TypeText("\"x\"");
    EXPECT_EQ(box->Text(), "'x'");
  }
  // Both totals still stand at 1, so the six later quotes caused neither a message nor a beep.
  EXPECT_EQ(t.dialogs().BoxCount(), 1);
  EXPECT_EQ(t.dialogs().Beeps(), 1);
}

TEST_F(Page1Test, GrossSalesTakesDigitsOnly) {
  t.dialogs().AnswerMsgBox(vbOK);
  // The letter is refused with a message, and the typing goes on after it: "12a3" leaves "123",
  // not "12".
  page().mskTotalGrossSales.TypeText("12a3");
  EXPECT_EQ(page().mskTotalGrossSales.Text(), "123");
  ASSERT_EQ(t.dialogs().BoxCount(), 1);
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Please enter:\r\n\r\n A number between 0 and 9 ");
}

TEST_F(Page1Test, GrossSalesShowsGroupedOnceTheFocusLeaves) {
  // Typing puts the raw digits into the box. Once the focus has left, Text still gives "12345"
  // while the formatted and displayed texts give "12,345", so code that copies the amount should
  // read Text to get it without commas.
  page().mskTotalGrossSales.TypeText("12345");
  page().txtTradeName.UserFocus();
  EXPECT_EQ(page().mskTotalGrossSales.Text(), "12345");
  EXPECT_EQ(page().mskTotalGrossSales.FormattedText(), "12,345");
  EXPECT_EQ(page().mskTotalGrossSales.DisplayText(), "12,345");
}

// One key replaces the whole content of the box. Y and N work in either case, the space bar and
// Backspace (8) blank it, and a wrong key such as x blanks it too but also shows the message:
// "Yes" followed by x leaves "".
TEST_F(Page1Test, WaiverBoxTakesTheYesNoKeys) {
  struct Row {
    int key;
    const char* start;
    const char* expected;
    bool message;
  };
  const Row rows[] = {
      {'y', "", "Yes", false}, {'Y', "No", "Yes", false}, {'n', "Yes", "No", false}, {'N', "", "No", false},
      {' ', "Yes", "", false}, {8, "No", "", false},      {'x', "Yes", "", true},
  };
  ComboBox& box = page().cboAnnualReportFilingFee;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    box.SetText(row.start);
    // Boxes add up over the whole test, so the row looks at the difference. The expected answer is
    // queued before the key, because the message appears while the key is being handled.
    const int boxes = t.dialogs().BoxCount();
    if (row.message) t.dialogs().AnswerMsgBox(vbOK);
    box.TypeChar(row.key);
    EXPECT_EQ(box.Text(), row.expected);
    EXPECT_EQ(t.dialogs().BoxCount() - boxes, row.message ? 1 : 0);
    if (row.message) {
      EXPECT_EQ(t.dialogs().LastBox().prompt, "Please enter:\r\n\r\n Y or N or Press Space Bar or Back Space to Blank");
    }
  }
}

// The key sets the box and does not toggle it: after the second and third press the value is still
// 1. Only other means, such as a click, can untick it.
TEST_F(Page1Test, XTicksTheChangeOfAddressBoxAndNeverClearsIt) {
  CheckBox& box = page().chkChangeOfAddress;
  for (char key : {'x', 'X', 'x'}) {
    box.TypeChar(key);
    EXPECT_EQ(box.Value(), 1);
  }
}

// ---- Highlighting ----

TEST_F(Page1Test, PairFieldsPaintTheirCaptionBoxWithThem) {
  // Each field is paired with the caption box beside it. The three address parts repeat for the
  // mailing address and four officers, so a caption wired to the wrong group would show up as a
  // box that stays unpainted.
  frmPage1& p = page();
  struct Row {
    TextBox* field;
    TextBox* caption;
    const char* captionText;
  };
  const Row rows[] = {
      {&p.mailingAddressRow.txtCity, &p.mailingAddressRow.txtCityCaption, "City"},
      {&p.mailingAddressRow.txtState, &p.mailingAddressRow.txtStateCaption, "State"},
      {&p.mailingAddressRow.txtZipCode, &p.mailingAddressRow.txtZipCodeCaption, "Zip Code"},
      {&p.president.txtName, &p.president.txtCaption, "President"},
      {&p.president.row.txtCity, &p.president.row.txtCityCaption, "City"},
      {&p.president.row.txtState, &p.president.row.txtStateCaption, "State"},
      {&p.president.row.txtZipCode, &p.president.row.txtZipCodeCaption, "Zip Code"},
      {&p.vicePresident.txtName, &p.vicePresident.txtCaption, "Vice-President"},
      {&p.vicePresident.row.txtCity, &p.vicePresident.row.txtCityCaption, "City"},
      {&p.vicePresident.row.txtState, &p.vicePresident.row.txtStateCaption, "State"},
      {&p.vicePresident.row.txtZipCode, &p.vicePresident.row.txtZipCodeCaption, "Zip Code"},
      {&p.secretary.txtName, &p.secretary.txtCaption, "Secretary"},
      {&p.secretary.row.txtCity, &p.secretary.row.txtCityCaption, "City"},
      {&p.secretary.row.txtState, &p.secretary.row.txtStateCaption, "State"},
      {&p.secretary.row.txtZipCode, &p.secretary.row.txtZipCodeCaption, "Zip Code"},
      {&p.treasurer.txtName, &p.treasurer.txtCaption, "Treasurer"},
      {&p.treasurer.row.txtCity, &p.treasurer.row.txtCityCaption, "City"},
      {&p.treasurer.row.txtState, &p.treasurer.row.txtStateCaption, "State"},
      {&p.treasurer.row.txtZipCode, &p.treasurer.row.txtZipCodeCaption, "Zip Code"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.field->Name());
    EXPECT_EQ(row.caption->Text(), row.captionText);
    // The caption is built as a text box but is disabled, so the user cannot enter it; its colour
    // has to follow the field's focus.
    EXPECT_FALSE(row.caption->Enabled());
    ASSERT_TRUE(row.field->UserFocus());
    EXPECT_EQ(row.field->BackColor(), kCyan);
    EXPECT_EQ(row.caption->BackColor(), kCyan);
    // Moving to the business name makes the pair lose the focus. Both boxes must return to white
    // together, otherwise a caption would stay highlighted beside an inactive field.
    ASSERT_TRUE(p.txtNameOfBusiness.UserFocus());
    EXPECT_EQ(row.field->BackColor(), kWhiteColor);
    EXPECT_EQ(row.caption->BackColor(), kWhiteColor);
  }
}

// The street address belongs to the same officer group as two kinds of caption boxes but is paired
// with none of them. Focusing it must leave both the title caption and the city caption unpainted.
TEST_F(Page1Test, AFieldWithoutCaptionBoxPaintsOnlyItself) {
  ASSERT_TRUE(page().president.txtAddress.UserFocus());
  EXPECT_EQ(page().president.txtAddress.BackColor(), kCyan);
  EXPECT_NE(page().president.txtCaption.BackColor(), kCyan);
  EXPECT_NE(page().president.row.txtCityCaption.BackColor(), kCyan);
  ASSERT_TRUE(page().president.row.txtCity.UserFocus());
  EXPECT_EQ(page().president.txtAddress.BackColor(), kWhiteColor);
}

// ---- Copies into other windows ----

// The control of another window, or a stand-in of that name when that window does not have it yet.
template <class T>
T& ControlOf(PageWindow& window, const std::string& name, std::unique_ptr<T>& standIn) {
  // A control found under the name is used only if it also has the requested type; otherwise the
  // code below creates one.
  if (Control* c = window.FindControl(name)) {
    if (auto* typed = dynamic_cast<T*>(c)) return *typed;
  }
  // The caller's pointer owns the new control, so it has to outlive every use of the returned
  // reference. When the window's own control is found, the pointer stays empty.
  standIn = std::make_unique<T>(window, name);
  return *standIn;
}

TEST_F(Page1Test, GrossSalesIsCopiedIntoSectionVI) {
  std::unique_ptr<MaskEdBox> standIn;
  MaskEdBox& sectionVI = ControlOf(t->Windows().Window("frmSectionVI"), "mskTotalGrossSales", standIn);
  page().mskTotalGrossSales.TypeText("12345");
  EXPECT_EQ(sectionVI.Text(), "12345");
  // Written by code as the readers do.
  t->Return().TrackingEnabled = false;
  // The copy still has to happen with tracking off: tracking governs the changed mark, not the
  // passing on of the amount.
  page().mskTotalGrossSales.SetText("987");
  EXPECT_EQ(sectionVI.Text(), "987");
}

TEST_F(Page1Test, LeavingTradeNameWritesTheBusinessNameIntoForm4A) {
  std::unique_ptr<Label> nameStandIn, idStandIn;
  Label& name = ControlOf(t->Windows().Window("frm4A"), "lblPg4ANameOfCorp", nameStandIn);
  Label& id = ControlOf(t->Windows().Window("frm4A"), "lblPg4ACorpID", idStandIn);

  // The name is typed here, but the check comes after leaving the trade name, which is the event
  // that writes the business name to the other window.
  page().txtNameOfBusiness.TypeText("Acme Widgets");
  page().txtTradeName.TypeText("Acme");
  EXPECT_EQ(page().txtTradeName.BackColor(), kCyan);
  page().txtEmailAddress.UserFocus();
  EXPECT_EQ(name.Caption(), "Acme Widgets");
  EXPECT_EQ(page().txtTradeName.BackColor(), kWhiteColor);

  page().txtDepartmentIDNumber.TypeText("D12345678");
  // Unlike the gross sales, which are copied while typing, the ID is still empty in the other
  // window at this point. It arrives when the focus leaves the box.
  EXPECT_EQ(id.Caption(), "");
  page().txtFedEmpIDNo.UserFocus();
  EXPECT_EQ(id.Caption(), "D12345678");
  EXPECT_EQ(page().txtDepartmentIDNumber.BackColor(), kWhiteColor);
}

// ---- Scrolling into view ----

// Where the page scrolls for a field at page position `top` (twips), by the main window's client
// height H and tab-strip height T: below the view to about the middle, above it near the top.
int ScrollFor(double top, double height, int value, int maximum, double H, double T) {
  // Starts from the current position, so a field already in view causes no scrolling. With H 8000,
  // T 400, height 300 and value 0, the limit is 7500: a field at 10000 is below it and gives 10000
  // - 3800 = 6200.
  double result = value;
  if (top > H - 0.5 * T - height + value) result = std::nearbyint(top - 0.5 * (H - T));
  // For a field above the view, with the same H and T, a top of 5000 seen from position 20000
  // gives 5000 - 760 = 4240, leaving a tenth of the usable height above the field.
  if (top < value) result = std::nearbyint(top - 0.1 * (H - T));
  // The result is kept inside the scroll range. A field close to the top can give a negative
  // value, which becomes 0, and one near the bottom stops at the maximum.
  if (result > maximum) result = maximum;
  if (result < 0) result = 0;
  return static_cast<int>(result);
}

TEST_F(Page1Test, FocusScrollsTheFieldIntoView) {
  frmPage1& p = page();
  mdiMain& main = t->MainWindow();
  const double H = main.ScaleHeight();
  const double T = main.SSTab1.Height();
  // Some rows start at position 20000, so the range must reach beyond it; otherwise they would not
  // begin where the expected value assumes.
  ASSERT_GT(p.VScroll1.Max(), 20000);
  struct Row {
    Control* field;
    // A control's Top counts from its container. Adding the frame's Top turns it into a page
    // position; the rows with false use the plain Top, because the scrolling for those fields does
    // the same.
    bool addsFrameTop;
    int start;
  };
  const Row rows[] = {
      {&p.txtDirectorsName7, true, 0},
      {&p.txtDirectorNames1, true, 0},
      {&p.mskTotalGrossSales, true, 0},
      {&p.txtWorkersAssociatedWithThisBusiness, true, 0},
      {&p.cboAnnualReportFilingFee, true, 20000},
      {&p.treasurer.row.txtZipCode, false, 0},
      {&p.txtEmailAddress, false, 20000},
      // The entity options, Initial and Amended scroll by their own Top inside their frame.
      {&p.optForeignStock, false, 20000},
      {&p.optDomesticLimitedLiab, false, 20000},
      {&p.optAmendedReturn, false, 20000},
      {&p.optInitialReturn, false, 20000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.field->Name());
    p.VScroll1.SetValue(row.start);
    const double top = row.field->Top() + (row.addsFrameTop ? row.field->Container()->Top() : 0);
    const int expected = ScrollFor(top, row.field->Height(), row.start, p.VScroll1.Max(), H, T);
    ASSERT_TRUE(row.field->UserFocus());
    EXPECT_EQ(p.VScroll1.Value(), expected);
    // The scroll bar alone moves nothing on screen. The picture that carries the page has to shift
    // up by the same amount, hence the negative Top.
    EXPECT_EQ(p.Picture1.Top(), -expected);
    EXPECT_EQ(row.field->BackColor(), kCyan);
    // Takes the focus away so that the next row enters its field afresh. Any scrolling this causes
    // does no harm, since each row sets its own start position.
    p.txtNameOfBusiness.UserFocus();
  }
}

// This option goes straight to position 0, whereas the other options tested above scroll to a
// place worked out from their own Top.
TEST_F(Page1Test, DomesticStockScrollsThePageToTheTop) {
  page().VScroll1.SetValue(15000);
  ASSERT_TRUE(page().optDomesticStock.UserFocus());
  EXPECT_EQ(page().VScroll1.Value(), 0);
  EXPECT_EQ(page().optDomesticStock.BackColor(), kCyan);
}

// ---- Web buttons ----

TEST_F(Page1Test, WebButtonsOpenTheirAddressOrReportTheFailure) {
  // Each button is tried with a launcher that succeeds and with one that fails, so both outcomes
  // are covered for both addresses.
  struct Row {
    CommandButton* button;
    std::string url;
    bool launcherWorks;
  };
  const Row rows[] = {
      {&page().cmdFileOnline, page().settings.onlineFilingUrl, true},
      {&page().cmdStateForms, page().settings.stateFormsUrl, true},
      {&page().cmdFileOnline, page().settings.onlineFilingUrl, false},
      {&page().cmdStateForms, page().settings.stateFormsUrl, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button->Name() + (row.launcherWorks ? " works" : " fails"));
    EXPECT_EQ(row.button->Caption(), row.url);
    t.launcher().SetResult(row.launcherWorks);
    // Forgets the launches of earlier rows, so that exactly one record is expected and index 0
    // belongs to this click.
    t.launcher().Clear();
    const int boxes = t.dialogs().BoxCount();
    if (!row.launcherWorks) t.dialogs().AnswerMsgBox(vbOK);
    row.button->UserClick();
    // The record is expected in the failing rows as well: the button must try to open the address
    // before it reports an error.
    ASSERT_EQ(t.launcher().Launches().size(), 1u);
    EXPECT_EQ(t.launcher().Launches()[0].kind, platform::os::LaunchRecord::Kind::kUrl);
    EXPECT_EQ(t.launcher().Launches()[0].target, row.url);
    EXPECT_EQ(t.dialogs().BoxCount() - boxes, row.launcherWorks ? 0 : 1);
    if (!row.launcherWorks) {
      EXPECT_EQ(t.dialogs().LastBox().prompt,
                "Error accessing the internet, cut and paste URL to your favorate browser.");
      EXPECT_EQ(t.dialogs().LastBox().buttons, vbOKOnly);
    }
  }
  // Opening a web page is not an edit, so after all four clicks the return is still unmarked.
  EXPECT_FALSE(t->Return().ReturnChanged);
}

// Needs no program: it looks at the values a default-constructed settings object carries. An
// address emptied or mistyped there fails here, with the text itself in the message.
TEST(Page1Settings, WebAddressesAreWebAddresses) {
  const DeploymentSettings settings;
  for (const std::string& url : {settings.onlineFilingUrl, settings.stateFormsUrl, settings.savingsProgrammeUrl,
                                 settings.agencyWebAddress, settings.extensionRequestUrl}) {
    EXPECT_TRUE(platform::os::IsWebAddress(url)) << url;
  }
  EXPECT_FALSE(settings.agencyPostalAddress.empty());
}

// ---- The "FORM 1" box ----

TEST_F(Page1Test, Form1BoxShowsTheDueDateTheYearAndTheFormName) {
  EXPECT_EQ(page().form1.lblDue.Caption(), "Due: April 15th 2025");
  EXPECT_EQ(page().form1.lbl1996.Caption(), "2025");  // written at start-up over the design "1997"
  EXPECT_EQ(page().form1.lblForm1.Caption(), "FORM 1");
  EXPECT_EQ(page().form1.lbl1996.Container(), &page().form1.frame);
  // Checked before the double-click too, so that the second check shows the Cancel left things as
  // they were.
  EXPECT_FALSE(page().cmdGenerateData.Visible());
  // A double-click asks for the developer access word; a Cancel leaves the button hidden.
  t.dialogs().CancelInputBox();
  page().form1.frame.UserDblClick();
  // The question counts among the recorded boxes, so exactly one box means that Cancel led to no
  // further message.
  ASSERT_EQ(t.dialogs().BoxCount(), 1);
  EXPECT_EQ(t.dialogs().LastBox().prompt, "How old are you:");
  EXPECT_FALSE(page().cmdGenerateData.Visible());
}

// The program is created but not started, so the label still has its design text. Together with
// the "2025" check above, this shows that the year is written during the start and does not come
// from the design.
TEST(Page1Design, YearLabelStartsWithItsDesignText) {
  TestProgram t;
  EXPECT_EQ(corporate::frmPage1::Of(t.program()).form1.lbl1996.Caption(), "1997");
}

}  // namespace
}  // namespace varno::corporate
