// Page 2, Sections V, VI and IX and the supplemental employer questions: every control that the
// return file stores exists under its name with its kind and design value, and the field families
// mark the return changed only while tracking is on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corporate/windows/frmPage2.h"
#include "corporate/windows/frmSectionIX.h"
#include "corporate/windows/frmSectionV.h"
#include "corporate/windows/frmSectionVI.h"
#include "corporate/windows/frmSupplemental.h"
#include "platform/basic/runtime.h"
#include "platform/ui/controls.h"
#include "sections_fixture.h"
#include "shell/main_window.h"
#include "support/test_program.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;
using testing::TestProgram;

// Opens section windows on a started program and compares their controls with tables of expected
// names, kinds, design values and visibility, then works sample fields to check change tracking,
// the quote filter and scrolling on focus. Table rows come mostly from the small builders Text,
// Masked, YesNo and Option, and ExpectSavedControls looks each one up by name in the window.
// Windows come from Open, which loads, sizes and shows them in that order. They share one program
// and so one changed flag, which tests clear before each edit they check.
const std::vector<std::string> kYesNo = {"Yes", "No", ""};

// One saved control: its kind, its design value (Text, Value), its maximum length (0: not
// checked), whether it is shown on the page, and for combo boxes whether the list is Yes/No.
struct Saved {
  const char* name;
  const char* kind;
  // Compared with the control's DefaultValue, so its type matters as well: text for boxes, a
  // Boolean for option buttons.
  platform::Value value;
  long maxLength = 0;
  // False also for a control that is itself visible but sits in a hidden container, since Shown
  // looks at both.
  bool shown = true;
  bool yesNoList = false;
};

Saved Text(const char* name, long maxLength, bool shown = true) {
  return {name, "TextBox", platform::Value(""), maxLength, shown};
}
// A masked box with nothing typed still has text, namely its blanks, so the caller passes that
// text: "___" for a three-digit count. The length stays 0, which leaves it out of the check.
Saved Masked(const char* name, const std::string& empty, bool shown = true) {
  return {name, "MaskEdBox", platform::Value(empty), 0, shown};
}
// The last flag asks for the Yes/No list. Combo boxes with another list, such as the county box,
// are written out as plain rows without it.
Saved YesNo(const char* name, bool shown = true) { return {name, "ComboBox", platform::Value(""), 0, shown, true}; }
Saved Option(const char* name) { return {name, "OptionButton", platform::Value(false), 0, true}; }

// A control is on the page when it and every container around it are visible.
bool Shown(const Control& control) {
  if (!control.Visible()) return false;
  // Visible is asked of each level in turn, because a control inside a hidden frame can still
  // report itself as visible. The walk ends at the control that has no container.
  for (const Control* c = control.Container(); c != nullptr; c = c->Container()) {
    if (!c->Visible()) return false;
  }
  return true;
}

// Keeps the order of the list, so comparing the result checks the order of the entries and not
// just their presence.
std::vector<std::string> ListOf(const ComboBox& box) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(box.ListCount()));
  for (int i = 0; i < box.ListCount(); ++i) items.push_back(box.List(i));
  return items;
}

void ExpectSavedControls(const Form& window, const std::vector<Saved>& table) {
  for (const Saved& s : table) {
    SCOPED_TRACE(window.Name() + "." + s.name);
    Control* control = window.FindControl(s.name);
    // A failed ASSERT returns from this function only: the remaining rows are skipped, while the
    // calling test goes on with its next statement.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Kind(), s.kind);
    EXPECT_EQ(control->DefaultValue(), s.value);
    EXPECT_EQ(Shown(*control), s.shown);
    if (s.maxLength != 0) {
      // Lengths are compared on text boxes only; a masked box that needs the check gets a line of
      // its own in its test.
      if (auto* box = dynamic_cast<TextBox*>(control)) {
        EXPECT_EQ(box->MaxLength(), s.maxLength);
      }
    }
    if (s.yesNoList) {
      EXPECT_EQ(ListOf(*dynamic_cast<ComboBox*>(control)), kYesNo);
    }
  }
}

// The year label and, where the tab strip copies the department ID, its label.
void ExpectShellLabels(const Form& window, bool departmentId) {
  SCOPED_TRACE(window.Name());
  auto* year = dynamic_cast<Label*>(window.FindControl("lbl1996"));
  // The cast gives null both for a missing control and for one that is not a label, so this one
  // check covers the two cases.
  ASSERT_NE(year, nullptr);
  // The lookup goes by the control's name, lbl1996, while the caption it shows has to read 1997.
  EXPECT_EQ(year->Caption(), "1997");
  auto* id = dynamic_cast<Label*>(window.FindControl("lblDepartmentIDNumberPage2"));
  if (departmentId) {
    ASSERT_NE(id, nullptr);
    // The prompt expected right after start-up, before any department ID has been typed.
    EXPECT_EQ(id->Caption(), "Enter Department ID on AR Page 1");
  } else {
    // Passing false demands that the window has no such label, rather than leaving the matter
    // unchecked.
    EXPECT_EQ(id, nullptr);
  }
}

// Both signature blocks, as Sections V and IX hold them.
std::vector<Saved> SignatureBlocks() {
  // Nine rows for the officer followed by nine for the preparer, in the same order of fields. All
  // are expected to be visible, so the hidden copies on Page 2 need rows of their own.
  return {Text("txtCorpOfficerName", 62),
          Masked("mskCorpOfficerDate", kEmptyDate),
          Text("txtCorpOfficerAddress1", 62),
          Text("txtCorpOfficerAddress2", 62),
          Text("txtCorpOfficerCity", 30),
          Text("txtCorpOfficerState", 13),
          Text("txtCorpOfficerZipcode", 10),
          Text("txtCorpOfficerEmailAddress", 62),
          Masked("mskCorpOfficerPhoneNumber", kEmptyPhone),
          Text("txtPreparerName", 62),
          Masked("mskPreparerDate", kEmptyDate),
          Text("txtPreparerAddress1", 62),
          Text("txtPreparerAddress2", 62),
          Text("txtPreparerMailingAddressCity", 30),
          Text("txtPreparerMailingAddressState", 13),
          Text("txtPreparerMailingAddressZipCode", 10),
          Text("txtPreparerEmailAddress", 62),
          Masked("mskPreparerPhoneNumber", kEmptyPhone)};
}

// Builds its windows itself instead of reaching them through the tabs, so a test can hold several
// at once and resize each one on its own.
class SectionsTest : public ::testing::Test {
 protected:
  void SetUp() override { t.Start(); }

  // A window as start-up leaves it: loaded, fitted to the main window and shown.
  template <class W>
  std::unique_ptr<W> Open() {
    // The caller owns the window. As a local of the test body it is destroyed before the fixture's
    // program, which it was built on and still refers to.
    auto w = std::make_unique<W>(t.program());
    w->LoadForm();
    mdiMain& main = t->MainWindow();
    // Takes the inner size of the main window. The scroll range follows from this size, so the
    // tests on scrolling depend on it.
    w->Move(0, 0, main.ScaleWidth(), main.ScaleHeight());
    w->Show();
    // Cleared last, so nothing that loading, sizing or showing does to the flag reaches the test.
    // Opening a further window clears it again.
    t->Return().ReturnChanged = false;
    return w;
  }

  // A member rather than a local, so that it outlives every window a test opens.
  TestProgram t;
};

TEST_F(SectionsTest, WindowFacts) {
  auto page2 = Open<frmPage2>();
  auto v = Open<frmSectionV>();
  auto vi = Open<frmSectionVI>();
  auto ix = Open<frmSectionIX>();
  auto sup = Open<frmSupplemental>();
  struct Case {
    // Borrowed from the unique_ptrs above, which stay alive until the end of the test.
    PageWindow* window;
    const char* tag;
    const char* caption;
    // Below 1 where the window measures in units smaller than a twip: at 0.8232408, the 25509
    // units of Section VI come to about 21000 twips.
    double twipsPerUnit;
    double pictureHeight;  // in the window's units
  };
  const Case cases[] = {
      {page2.get(), "page2", "Page 2", 1, 16000},
      {v.get(), "SectionV", "frmSectionV", 0.8232408, 39600},
      {vi.get(), "SectionVI", "frmSectionVI", 0.8232408, 25509},
      {ix.get(), "SectionIX", "frmSectionIX", 1, 30000},
      {sup.get(), "frmSupplemental", "Supplemental", 1, 22000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(c.window->Tag(), c.tag);
    EXPECT_EQ(c.window->Caption(), c.caption);
    // The table gives the factor to seven decimals, hence the tolerance; an exact comparison could
    // fail on the digits left out.
    EXPECT_NEAR(c.window->TwipsPerUnitY(), c.twipsPerUnit, 1e-7);
    EXPECT_EQ(c.window->Picture1.Height(), c.pictureHeight);
    // The scroll range is the picture less the visible part, in the window's units.
    EXPECT_EQ(c.window->VScroll1.Max(),
              static_cast<int>(platform::vb::Round(c.pictureHeight - c.window->HScroll1.Top())));
  }
}

TEST_F(SectionsTest, Page2SavedControls) {
  auto w = Open<frmPage2>();
  ExpectShellLabels(*w, true);
  // The hidden officer and preparer rows cannot come from SignatureBlocks: they expect shown to be
  // false, and txtCorpOfficerEmailAddress takes 10 characters here instead of 62.
  ExpectSavedControls(*w, {
                              // Sections III and IV, shown.
                              YesNo("cboSectionIIIABusiness"),
                              YesNo("cboSectionIIIBLLC"),
                              YesNo("cboSectionIIIC75"),
                              YesNo("cboSectionIIIDStateBenefit"),
                              YesNo("cboSectionIVA20000"),
                              YesNo("cboSectionIVBJanuary1"),
                              Masked("mskTotalNumberOfDirectors", "___"),
                              Masked("mskTotalNumberOfFemaleDirectors", "___"),
                              // Hidden, in "Dead Fields".
                              Masked("mskNoOfDirectors", "___", false),
                              Masked("mskNoOfFemaleDirectors", "___", false),
                              YesNo("cboYesNoDisposeSellTransferALLOfProperty", false),
                              Text("txtCorpOfficerAddress1", 62, false),
                              Text("txtCorpOfficerAddress2", 62, false),
                              Text("txtCorpOfficerCity", 30, false),
                              Text("txtCorpOfficerEmailAddress", 10, false),
                              Text("txtCorpOfficerName", 62, false),
                              Text("txtCorpOfficerState", 13, false),
                              Text("txtCorpOfficerZipcode", 10, false),
                              Text("txtPreparerAddress1", 62, false),
                              Text("txtPreparerAddress2", 62, false),
                              Text("txtPreparerMailingAddressCity", 30, false),
                              Text("txtPreparerEmailAddress", 62, false),
                              Text("txtPreparerName", 62, false),
                              Text("txtPreparerMailingAddressState", 13, false),
                              Text("txtPreparerMailingAddressZipCode", 10, false),
                              Masked("mskCorpOfficerDate", kEmptyDate, false),
                              Masked("mskPreparerDate", kEmptyDate, false),
                              Masked("mskPreparerPhoneNumber", kEmptyPhone, false),
                              Masked("mskCorpOfficerPhoneNumber", kEmptyPhone, false),
                              // Hidden, older questions and the physical location.
                              YesNo("cboYesNoInVarevavaBusi", false),
                              Text("txtDescriptionOfBusinessActivity", 62, false),
                              Masked("mskTotalGrossSales", "", false),
                              Text("txtAnotherDepartmentIDNumber", 9, false),
                              Text("txtAnotherFedEmpIDNo", 9, false),
                              Text("txtAnotherNameOfBusiness", 62, false),
                              Text("txtAnotherAddress", 85, false),
                              Text("txtStreetAddressPage2", 85, false),
                              {"cboCountyPage2", "ComboBox", platform::Value(""), 0, false},
                              {"cboIncorpTownPage2", "ComboBox", platform::Value(""), 0, false},
                          });
  // Guards the comparison below, which two empty lists would pass as well.
  ASSERT_FALSE(t->TaxRateTable.Counties().empty());
  EXPECT_EQ(ListOf(w->cboCountyPage2), t->TaxRateTable.Counties());
  // Unlike the county list, the town list starts out empty.
  EXPECT_EQ(w->cboIncorpTownPage2.ListCount(), 0);
  // Groups the digits by thousands and shows at least one digit: 1234567 appears as 1,234,567 and
  // zero as 0.
  EXPECT_EQ(w->mskTotalGrossSales.Format(), "#,##0");
  // Matches the three blanks of the mask. It is checked here because Masked rows carry no length.
  EXPECT_EQ(w->mskTotalNumberOfDirectors.MaxLength(), 3);
}

TEST_F(SectionsTest, SignatureBlocksOfSectionsVAndIX) {
  auto v = Open<frmSectionV>();
  auto ix = Open<frmSectionIX>();
  // The list type is spelled out because the two pointers have different window types, from which
  // the compiler could not deduce a common one.
  for (Form* w : std::initializer_list<Form*>{v.get(), ix.get()}) {
    ExpectShellLabels(*w, true);
    ExpectSavedControls(*w, SignatureBlocks());
  }
}

TEST_F(SectionsTest, SectionVISavedControls) {
  auto w = Open<frmSectionVI>();
  ExpectShellLabels(*w, true);
  // txtNatureOfBusiness is written out in full because it is the one text box here whose design
  // value is not empty, which Text cannot express.
  ExpectSavedControls(*w, {
                              YesNo("cboYesNoBusinessConductedInVarevava"),
                              YesNo("cboYesNoOwnFullyDeprecatedPropertyPage6"),
                              YesNo("cboYesNoReportedOnThisReturnPage6"),
                              Text("txtOtherBusinessName", 62),
                              Text("txtOtherBusinessMDDeptID", 9),
                              Text("txtOtherBusinessAddress1", 62),
                              Text("txtOtherBusinessAddress2", 62),
                              Text("txtOtherBusinessCity", 30),
                              Text("txtOtherBusinessState", 15),
                              Text("txtOtherBusinessZipCode", 10),
                              Masked("mskDateBegan", kEmptyDate),
                              {"txtNatureOfBusiness", "TextBox", platform::Value("Hidden just in case"), 62, false},
                              Masked("mskBusinessFiscalYearStart", kEmptyDate),
                              Masked("mskBusinessFiscalYearEnd", kEmptyDate),
                              Masked("mskTotalGrossSales", ""),
                              Text("txtExplanation1", 68),
                              Text("txtExplanation2", 78),
                              Text("txtFirstVarevavaPersonalPropertyReturnSucceedsBusinessPage6", 100),
                              Text("txtRemarks1", 90),
                              Text("txtRemarks2", 90),
                              Text("txtRemarks3", 90),
                          });
  EXPECT_EQ(w->mskTotalGrossSales.Format(), "#,##0");
  EXPECT_FALSE(w->txtNatureOfBusiness.Enabled());
  // The three boxes share one Tag, although each has its own name.
  for (TextBox* remark : {&w->txtRemarks1, &w->txtRemarks2, &w->txtRemarks3}) EXPECT_EQ(remark->Tag(), "txtRemarks");
}

TEST_F(SectionsTest, SupplementalSavedControls) {
  auto w = Open<frmSupplemental>();
  ExpectShellLabels(*w, false);
  // The worker options are numbered from 0 to 6 and the obligation options from 1 to 6, so there
  // is no EmployerObligationsOption0 to look for.
  ExpectSavedControls(*w, {Option("NoOfWorkersOption0"), Option("NoOfWorkersOption1"), Option("NoOfWorkersOption2"),
                           Option("NoOfWorkersOption3"), Option("NoOfWorkersOption4"), Option("NoOfWorkersOption5"),
                           Option("NoOfWorkersOption6"), Option("EmployerObligationsOption1"),
                           Option("EmployerObligationsOption2"), Option("EmployerObligationsOption3"),
                           Option("EmployerObligationsOption4"), Option("EmployerObligationsOption5"),
                           Option("EmployerObligationsOption6"), Text("txtEmailNeedMoreInfo", 62)});
  // One answer per question: the two groups do not clear each other.
  w->NoOfWorkersOption1.UserClick();
  w->NoOfWorkersOption3.UserClick();
  w->EmployerObligationsOption2.UserClick();
  EXPECT_FALSE(w->NoOfWorkersOption1.Value());
  // Looked at after the click in the other group, so it shows both that option 3 replaced option 1
  // and that the second question left it alone.
  EXPECT_TRUE(w->NoOfWorkersOption3.Value());
  EXPECT_TRUE(w->EmployerObligationsOption2.Value());
}

// Each family: an edit marks the return changed while tracking is on, and not while it is off.
TEST_F(SectionsTest, EditsMarkTheReturnChangedOnlyWhileTracking) {
  auto page2 = Open<frmPage2>();
  auto v = Open<frmSectionV>();
  auto vi = Open<frmSectionVI>();
  auto ix = Open<frmSectionIX>();
  auto sup = Open<frmSupplemental>();
  struct Case {
    const char* what;
    Control* field;
    int key;  // 0: a mouse click
  };
  // Each key is one its box accepts, such as a digit for the masked boxes. A refused key would
  // stop the test at the ASSERT on TypeChar.
  const Case cases[] = {
      {"text box", &v->officer.txtCity, 'a'},
      {"text box marking on a click too, typed", &v->officer.txtName, 'a'},
      {"text box marking on a click too, clicked", &vi->txtOtherBusinessName, 0},
      {"text box without the quote filter", &vi->txtFirstVarevavaPersonalPropertyReturnSucceedsBusinessPage6, 'a'},
      {"date box", &v->officer.mskDate, '1'},
      {"phone box", &ix->preparer.mskPhoneNumber, '5'},
      {"director count", &page2->mskTotalNumberOfDirectors, '7'},
      {"amount box", &vi->mskTotalGrossSales, '5'},
      {"Yes/No box", &page2->cboSectionIIIABusiness, 'y'},
      {"Yes/No box of question H", &vi->cboYesNoReportedOnThisReturnPage6, 'n'},
      {"option", &sup->NoOfWorkersOption4, 0},
      {"e-mail box", &sup->txtEmailNeedMoreInfo, 'a'},
  };
  for (bool tracking : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (tracking ? ", tracking" : ", not tracking"));
      t->Return().TrackingEnabled = tracking;
      // Cleared on every pass, since the edit before it and the restoring of its value may have
      // left the flag set.
      t->Return().ReturnChanged = false;
      const platform::Value before = c.field->DefaultValue();
      if (c.key == 0) {
        c.field->UserClick();
      } else {
        ASSERT_TRUE(c.field->TypeChar(c.key));
      }
      // The expected flag is simply the tracking setting: the same edit has to set it in the first
      // round and leave it false in the second.
      EXPECT_EQ(t->Return().ReturnChanged, tracking);
      if (c.key != 0) {
        // Proves that the key reached the box. Without it, the round with tracking off would also
        // pass if the edit had done nothing. Clicks are left out, as a click into a text box
        // changes no text.
        EXPECT_NE(c.field->DefaultValue(), before);
      }
      // Puts the old value back for the second round. Otherwise 'y' would meet a box already at
      // Yes, and the check that the value changed would fail.
      c.field->SetDefaultValue(before);
    }
  }
  t->Return().TrackingEnabled = true;
}

// Fields without a change of their value: a click into them still marks the return changed.
TEST_F(SectionsTest, ClickIntoBoxMarksTheReturnChanged) {
  auto v = Open<frmSectionV>();
  auto vi = Open<frmSectionVI>();
  auto sup = Open<frmSupplemental>();
  Control* fields[] = {&v->officer.txtName,  &v->officer.txtAddress1,       &v->preparer.txtEmailAddress,
                       &vi->txtExplanation2, &vi->txtOtherBusinessMDDeptID, &sup->txtEmailNeedMoreInfo};
  for (Control* field : fields) {
    SCOPED_TRACE(field->Name());
    t->Return().ReturnChanged = false;
    // No key follows, so the click alone has to set the flag.
    field->UserClick();
    EXPECT_TRUE(t->Return().ReturnChanged);
  }
}

TEST_F(SectionsTest, DoubleQuoteFilterByField) {
  auto vi = Open<frmSectionVI>();
  auto ix = Open<frmSectionIX>();
  auto sup = Open<frmSupplemental>();
  struct Case {
    TextBox* box;
    std::string typed;
  };
  // The second member is what the box holds after a double quote is typed: an apostrophe where the
  // filter applies, the quote itself where it does not.
  const Case cases[] = {
      {&vi->txtRemarks1, "'"},
      {&vi->txtFirstVarevavaPersonalPropertyReturnSucceedsBusinessPage6, "\""},
      {&sup->txtEmailNeedMoreInfo, "\""},
      {&ix->officer.txtName, "'"},
  };
  t.dialogs().AnswerMsgBox(vbOK);  // the first filtered quote of the run warns once
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->Name());
    ASSERT_TRUE(c.box->TypeChar('"'));
    EXPECT_EQ(c.box->Text(), c.typed);
  }
  // Two of the four boxes filter the quote, in different windows, yet one message is expected: the
  // warning is given once for the program and not once per box or window.
  EXPECT_EQ(t.dialogs().BoxCount(), 1);
}

TEST_F(SectionsTest, FocusScrollsToTheFieldsFixedPosition) {
  auto v = Open<frmSectionV>();
  auto ix = Open<frmSectionIX>();
  auto sup = Open<frmSupplemental>();
  struct Case {
    PageWindow* window;
    Control* field;
    int start;
    int expected;
  };
  // The starts lie on both sides of the targets, so the bar has to move either way: txtName goes
  // from 0 down to 5000, and txtState comes back from 9000 to 5000.
  const Case cases[] = {
      {v.get(), &v->preparer.txtName, 0, 5000},
      {v.get(), &v->preparer.txtState, 9000, 5000},
      {ix.get(), &ix->preparer.txtName, 0, 7080},
      {ix.get(), &ix->officer.mskPhoneNumber, 3000, 1680},
      {ix.get(), &ix->officer.txtCity, 3000, 3000},  // highlight only
      {sup.get(), &sup->EmployerObligationsOption5, 0, 6000},
      {sup.get(), &sup->NoOfWorkersOption2, 4000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field->Name());
    // Makes sure the start lies inside the range; otherwise the bar could not stand where the case
    // wants it.
    ASSERT_GE(c.window->VScroll1.Max(), c.start);
    c.window->VScroll1.SetValue(c.start);
    ASSERT_TRUE(c.field->UserFocus());
    EXPECT_EQ(c.window->VScroll1.Value(), c.expected);
    // Holds for every case, including the one whose focus leaves the bar where it was.
    EXPECT_EQ(c.field->BackColor(), kHighlightColor);
  }
}

// A window taller than its page has a negative scroll range; a fixed position is then limited to
// that range instead of failing.
TEST_F(SectionsTest, FixedScrollPositionStaysInsideTheRange) {
  auto sup = Open<frmSupplemental>();
  sup->Move(0, 0, 14000, 30000);
  // The page is 22000 high and the window 30000, so the range comes out at several thousand below
  // zero.
  ASSERT_LT(sup->VScroll1.Max(), 0);
  ASSERT_TRUE(sup->EmployerObligationsOption1.UserFocus());
  // The range runs from 0 down to the negative Max, which makes 0 its upper end; a position above
  // that has to stop there.
  EXPECT_EQ(sup->VScroll1.Value(), 0);
  // The highlight has to appear even though the scroll position was limited.
  EXPECT_EQ(sup->EmployerObligationsOption1.BackColor(), kHighlightColor);
}

TEST_F(SectionsTest, DirectorBoxPutsTheCaretFirstWhenEmpty) {
  auto w = Open<frmPage2>();
  // Moves the caret away from the start, so finding it at 0 afterwards is the work of the focus
  // and not of its initial place.
  w->mskTotalNumberOfDirectors.SetSelStart(2);
  ASSERT_TRUE(w->mskTotalNumberOfDirectors.UserFocus());
  EXPECT_EQ(w->mskTotalNumberOfDirectors.SelStart(), 0);
  ASSERT_TRUE(w->mskTotalNumberOfDirectors.TypeText("12"));
  // Two digits fill the first two of three places and the last blank stays. From the old caret
  // place, 2, they could not have ended up there.
  EXPECT_EQ(w->mskTotalNumberOfDirectors.Text(), "12_");
}

}  // namespace
}  // namespace varno::corporate
