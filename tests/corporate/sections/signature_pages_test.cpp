// Sections V and IX as a user works them: the preparer button, "Today ->", the officer copy of
// Section IX, the date check of Section V, the tab order and the texts their loads write.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "corporate/windows/frmSectionIX.h"
#include "corporate/windows/frmSectionV.h"
#include "platform/ui/controls.h"
#include "sections_fixture.h"
#include "shell/frmPreparer.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;
using testing::TestProgram;

// The window of a tab as its signature blocks.
SignatureBlocksPage& ShowBlocks(TestProgram& t, int tab) { return ShowTab<SignatureBlocksPage>(t, tab); }

// Block B after the preparer button, for the preparer's settings of a preferences file.
struct PreparerCase {
  const char* what;
  // These lines are put after the settings that every case shares, so a case holds just what
  // differs: its PHONE line, or nothing at all.
  const char* settings;              // the PELVAR2025 section's lines
  // The order must match the `got` array of the test, since the two are compared index by index.
  // The block's date is not among the eight; it is checked apart because the button must leave it
  // alone.
  std::array<const char*, 8> block;  // name, address lines, city, state, ZIP code, e-mail, phone
};

// Each case starts its own program on each of the two tabs, eight starts in all, so no field can
// keep text from the case before.
TEST(PreparerButton, CopiesThePreparersSettingsIntoBlockB) {
  // Every line ends in a line break, so a case's PHONE line can follow directly. COMPANY is set
  // although no field is expected to take it, which lets the test notice a stray copy.
  const std::string full =
      "PREPARER=Ann Preparer\r\nCOMPANY=Ledger & Co\r\nADDRESS1=1 Main St\r\nADDRESS2=Suite 4\r\nCITY=Annapolis\r\n"
      "STATE=VV\r\nZIPCODE=21401\r\nEMAIL=ann@ledger.example\r\n";
  // A phone number is taken over only with exactly ten digits, counted without blanks: "555 123
  // 4567" gives "(555) 123-4567". Nine or eleven digits leave the empty mask; the leading 1 of "1
  // 555 123 4567" is not dropped to make ten.
  const PreparerCase cases[] = {
      {"ten digits with blanks",
       "PHONE=555 123 4567\r\n",
       {"Ann Preparer", "1 Main St", "Suite 4", "Annapolis", "VV", "21401", "ann@ledger.example", "(555) 123-4567"}},
      {"nine digits",
       "PHONE=555-123-456\r\n",
       {"Ann Preparer", "1 Main St", "Suite 4", "Annapolis", "VV", "21401", "ann@ledger.example", "(___) ___-____"}},
      {"eleven digits",
       "PHONE=1 555 123 4567\r\n",
       {"Ann Preparer", "1 Main St", "Suite 4", "Annapolis", "VV", "21401", "ann@ledger.example", "(___) ___-____"}},
      {"no phone",
       "",
       {"Ann Preparer", "1 Main St", "Suite 4", "Annapolis", "VV", "21401", "ann@ledger.example", "(___) ___-____"}},
  };
  for (int tab : {kSectionVTab, kSectionIXTab}) {
    for (const PreparerCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (tab == kSectionVTab ? ", Section V" : ", Section IX"));
      TestProgram t;
      // The file is written before Start, so the settings are in place when the program comes up.
      t.WritePreferences("[PELVAR2025]\r\n" + full + c.settings);
      t.Start();
      SignatureBlocksPage& w = ShowBlocks(t, tab);
      // Only digits are typed; the mask supplies the slashes, so 01022025 reads as 01/02/2025
      // further down.
      ASSERT_TRUE(w.preparer.mskDate.TypeText("01022025"));
      // Cleared after the typing and before the click, so that a true flag at the end comes from
      // the button and not from the date typed above.
      t->Return().ReturnChanged = false;
      w.cmdUsePreparers.UserClick();
      SignatureBlock& b = w.preparer;
      const std::array<std::string, 8> got = {b.txtName.Text(),         b.txtAddress1.Text(),   b.txtAddress2.Text(),
                                              b.txtCity.Text(),         b.txtState.Text(),      b.txtZipCode.Text(),
                                              b.txtEmailAddress.Text(), b.mskPhoneNumber.Text()};
      for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.block[i]) << "field " << i;
      // The date stays; the company name is written nowhere in the block; the return changed.
      EXPECT_EQ(b.mskDate.Text(), "01/02/2025");
      // Fields() also takes in the date and phone boxes, and DefaultValue() reads text and masked
      // boxes alike, so one loop covers the whole block.
      for (Control* field : b.Fields()) EXPECT_NE(field->DefaultValue().ToText(), "Ledger & Co");
      EXPECT_TRUE(t->Return().ReturnChanged);
    }
  }
}

// Settings without a second address line or a ZIP code empty those fields: the ZIP box's prompt
// characters are not copied.
TEST(PreparerButton, MissingSettingsEmptyTheirFields) {
  TestProgram t;
  t.WritePreferences("[PELVAR2025]\r\nPREPARER=Bo Ruiz\r\nADDRESS1=9 Elm\r\n");
  t.Start();
  SignatureBlocksPage& w = ShowBlocks(t, kSectionIXTab);
  // Both fields are filled first: an empty field afterwards then shows that the button cleared it,
  // not that it was never used.
  ASSERT_TRUE(w.preparer.txtAddress2.TypeText("Old line"));
  ASSERT_TRUE(w.preparer.txtZipCode.TypeText("99999"));
  w.cmdUsePreparers.UserClick();
  EXPECT_EQ(w.preparer.txtName.Text(), "Bo Ruiz");
  EXPECT_EQ(w.preparer.txtAddress2.Text(), "");
  EXPECT_EQ(w.preparer.txtZipCode.Text(), "");
  EXPECT_EQ(w.preparer.mskPhoneNumber.Text(), kEmptyPhone);
}

using SignaturePagesTest = ShownSectionsTest;

// The expected 03/07/2025 is a fixed day, so the test depends on the fixture's program taking that
// day as today.
TEST_F(SignaturePagesTest, TodayButtonsPutTodaysDateIntoTheirBlock) {
  struct Case {
    int tab;
    bool officer;
  };
  const Case cases[] = {{kSectionVTab, true}, {kSectionVTab, false}, {kSectionIXTab, true}, {kSectionIXTab, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tab) + (c.officer ? " officer" : " preparer"));
    SignatureBlocksPage& w = ShowBlocks(t, c.tab);
    // `date` is the box whose button is clicked and `other` is the date of the opposite block on
    // the same page, which must stay empty.
    MaskEdBox& date = c.officer ? w.officer.mskDate : w.preparer.mskDate;
    MaskEdBox& other = c.officer ? w.preparer.mskDate : w.officer.mskDate;
    // An older date is typed first, so the button has to replace a value and not just fill an
    // empty box.
    ASSERT_TRUE(date.TypeText("01012020"));
    t->Return().ReturnChanged = false;
    (c.officer ? w.cmdCorporateDateToday : w.cmdPreparerDateToday).UserClick();
    EXPECT_EQ(date.Text(), "03/07/2025");
    EXPECT_EQ(other.Text(), kEmptyDate);
    EXPECT_TRUE(t->Return().ReturnChanged);
    // The cases share one program. Without this the officer's date would still stand when the
    // preparer case of the same page expects the other box to be empty.
    date.SetText(kEmptyDate);
  }
}

TEST_F(SignaturePagesTest, OfficerCopyTakesSectionVsBlockAWithItsEmptyFields) {
  // Name, first address line, ZIP code and phone are filled; the date, second address line, city,
  // state and e-mail stay empty, so the copy has both kinds of field to carry over.
  auto& v = Show<frmSectionV>(kSectionVTab);
  ASSERT_TRUE(v.officer.txtName.TypeText("Ann Lee"));
  ASSERT_TRUE(v.officer.txtAddress1.TypeText("1 Main St"));
  ASSERT_TRUE(v.officer.txtZipCode.TypeText("21401"));
  ASSERT_TRUE(v.officer.mskPhoneNumber.TypeText("5551234567"));

  auto& ix = Show<frmSectionIX>(kSectionIXTab);
  // Section IX gets old values before the copy. The date, "Suite 9" and the e-mail have empty
  // counterparts in Section V, so they must be wiped; a copy that skipped empty fields would leave
  // them standing.
  ASSERT_TRUE(ix.officer.txtName.TypeText("Old Name"));
  ASSERT_TRUE(ix.officer.mskDate.TypeText("01012024"));
  ASSERT_TRUE(ix.officer.txtAddress2.TypeText("Suite 9"));
  ASSERT_TRUE(ix.officer.txtEmailAddress.TypeText("old@example.com"));
  t->Return().ReturnChanged = false;
  ix.cmdGetCorporateOfficer.UserClick();

  // The blocks are paired by position, which works because Fields() lists the same fields in the
  // same order for both.
  auto from = v.officer.Fields();
  auto to = ix.officer.Fields();
  for (std::size_t i = 0; i < to.size(); ++i) {
    SCOPED_TRACE(to[i]->Name());
    EXPECT_EQ(to[i]->DefaultValue(), from[i]->DefaultValue());
  }
  // Equal blocks alone would not show which way the copy went: Section IX's old values written
  // into Section V would pass the loop too. The literal texts settle the direction.
  EXPECT_EQ(ix.officer.txtName.Text(), "Ann Lee");
  EXPECT_EQ(ix.officer.mskDate.Text(), kEmptyDate);
  EXPECT_EQ(ix.officer.txtAddress2.Text(), "");
  EXPECT_EQ(ix.officer.mskPhoneNumber.Text(), "(555) 123-4567");
  EXPECT_TRUE(t->Return().ReturnChanged);
  // Nothing goes back, and block B is left alone.
  EXPECT_EQ(v.officer.txtName.Text(), "Ann Lee");
  EXPECT_EQ(ix.preparer.txtName.Text(), "");
}

// The same wrong date is left with the Tab key in all four boxes. Section V reports it, empties
// the box and keeps the focus there; Section IX lets the user go and keeps what was typed.
TEST_F(SignaturePagesTest, OnlySectionVRefusesAnInvalidDateWhenLeft) {
  struct Case {
    int tab;
    bool officer;
    bool refused;
  };
  const Case cases[] = {{kSectionVTab, true, true},
                        {kSectionVTab, false, true},
                        {kSectionIXTab, true, false},
                        {kSectionIXTab, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tab) + (c.officer ? " officer" : " preparer"));
    SignatureBlocksPage& w = ShowBlocks(t, c.tab);
    MaskEdBox& date = c.officer ? w.officer.mskDate : w.preparer.mskDate;
    // Month 13 and day 45 fill every place of the mask, so the date is complete but cannot exist.
    ASSERT_TRUE(date.TypeText("13452025"));
    // The answer has to be ready before the key is pressed, because the message box comes up while
    // the key is being handled.
    if (c.refused) t.dialogs().AnswerMsgBox(vbOK);
    // Boxes add up over the cases, so the test compares with the count taken here and not with a
    // fixed number.
    const int boxes = t.dialogs().BoxCount();
    ASSERT_TRUE(date.PressKey(vbKeyTab));
    if (c.refused) {
      // An assertion, because without a new box LastBox() would not be the one this case is about.
      ASSERT_EQ(t.dialogs().BoxCount(), boxes + 1);
      EXPECT_EQ(t.dialogs().LastBox().prompt, "The Date 13/45/2025 is invalid. \r\n\r\nPlease enter a valid date.\n");
      EXPECT_EQ(date.Text(), kEmptyDate);
      EXPECT_TRUE(date.HasFocus());
    } else {
      EXPECT_EQ(t.dialogs().BoxCount(), boxes);
      EXPECT_EQ(date.Text(), "13/45/2025");
      EXPECT_FALSE(date.HasFocus());
    }
    // The impossible date stays in Section IX's box after its case, so it is taken out before the
    // next case moves the focus in the same program.
    date.SetText(kEmptyDate);
  }
}

TEST_F(SignaturePagesTest, TabGoesThroughBothBlocksThenTheButtons) {
  // Nine officer fields, nine preparer fields and the preparer button, the part of the order that
  // both pages share. In each block the date comes second, straight after the name.
  const std::vector<std::string> fields = {"txtCorpOfficerName",
                                           "mskCorpOfficerDate",
                                           "txtCorpOfficerAddress1",
                                           "txtCorpOfficerAddress2",
                                           "txtCorpOfficerCity",
                                           "txtCorpOfficerState",
                                           "txtCorpOfficerZipcode",
                                           "txtCorpOfficerEmailAddress",
                                           "mskCorpOfficerPhoneNumber",
                                           "txtPreparerName",
                                           "mskPreparerDate",
                                           "txtPreparerAddress1",
                                           "txtPreparerAddress2",
                                           "txtPreparerMailingAddressCity",
                                           "txtPreparerMailingAddressState",
                                           "txtPreparerMailingAddressZipCode",
                                           "txtPreparerEmailAddress",
                                           "mskPreparerPhoneNumber",
                                           "cmdUsePreparers"};
  struct Case {
    int tab;
    std::vector<std::string> buttons;  // after the preparer button; then the order starts again
  };
  const Case cases[] = {
      {kSectionVTab, {"cmdCorporateDateToday", "cmdPreparerDateToday"}},
      {kSectionIXTab, {"cmdGetCorporateOfficer", "cmdCorporateDateToday", "cmdPreparerDateToday"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    SignatureBlocksPage& w = ShowBlocks(t, c.tab);
    std::vector<std::string> expected = fields;
    expected.insert(expected.end(), c.buttons.begin(), c.buttons.end());
    // The first field again at the end proves that the order wraps round. Section V then expects
    // 19 + 2 + 1 = 22 names and Section IX 23.
    expected.push_back("txtCorpOfficerName");
    // The list counts the starting control as its first entry, so the length asked for is that of
    // the whole expected list.
    EXPECT_EQ(TabOrderFrom(w.officer.txtName, static_cast<int>(expected.size())), expected);
  }
}

TEST_F(SignaturePagesTest, EnterMovesOnWithoutChangingTheField) {
  for (int tab : {kSectionVTab, kSectionIXTab}) {
    SignatureBlocksPage* w = &ShowBlocks(t, tab);
    SCOPED_TRACE(w->Name());
    // The pairs cover a text box leading to a masked one, the step from the last field of block A
    // to the first of block B, and a masked box leading to a text box.
    for (auto [field, next] : {std::pair<Control*, Control*>{&w->officer.txtName, &w->officer.mskDate},
                               {&w->officer.mskPhoneNumber, &w->preparer.txtName},
                               {&w->preparer.mskDate, &w->preparer.txtAddress1}}) {
      SCOPED_TRACE(field->Name());
      // Taken before the key, so a line break or any other change that Enter made to the field
      // would show.
      const platform::Value before = field->DefaultValue();
      ASSERT_TRUE(field->PressKey(vbKeyReturn));
      EXPECT_TRUE(next->HasFocus());
      EXPECT_EQ(field->DefaultValue(), before);
    }
  }
}

TEST_F(SignaturePagesTest, SectionVWritesItsFilingInstructionsCentredAndBold) {
  auto& v = Show<frmSectionV>(kSectionVTab);
  // Addresses and phone number are read from the running program's settings, so other deployment
  // values do not break the test.
  const DeploymentSettings& d = t->Deployment;
  const std::string crlf = "\r\n";
  const std::string expected =
      crlf + "PLEASE BE SURE TO SIGN THIS ANNUAL REPORT TO AVOID REJECTION BY THE DEPARTMENT" + crlf + crlf +
      "PLEASE MAKE CHECK PAYABLE TO DEPT. OF ASSESSMENTS & TAXATION. PLEASE INCLUDE YOUR DEPT. ID# ON THE CHECK." +
      crlf + d.agencyPostalBoxAddress + crlf + crlf + crlf +
      "If filing by mail, please return with applicable filing fee to:" + crlf + crlf +
      "File Online: " + d.onlineFilingUrl + crlf + d.agencyGeneralPhone + " * Email: " + d.agencyCustomerServiceEmail;
  RichTextBox& box = v.RichTextBox2;
  EXPECT_EQ(box.Text(), expected);
  // All of it centred in 8 points; only the two addresses are underlined.
  ExpectRun(box, {expected, rtfCenter, 8, std::nullopt});
  // "File Online: " is the counterexample: the comparison gives false for it and true for the two
  // addresses, so an underline that starts too early is caught.
  for (const std::string& text : {d.onlineFilingUrl, d.agencyCustomerServiceEmail, std::string("File Online: ")}) {
    ExpectRun(box, {text, rtfCenter, 8, text != "File Online: "});
  }
  // The attestation ends with the beneficial-ownership address.
  EXPECT_TRUE(EndsWith(v.RichTextBox1.Text(),
                       "Financial Crimes and Enforcement Network at " + d.beneficialOwnershipUrl));
}

TEST_F(SignaturePagesTest, SectionIXWritesItsRemindersAndCategoriesByPart) {
  auto& ix = Show<frmSectionIX>(kSectionIXTab);
  RichTextBox& box = ix.RichTextBox1;
  const std::string text = box.Text();
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the text begins with these words.
  EXPECT_EQ(text.rfind("IMPORTANT REMINDER\r\n\r\nIf you discontinued business prior to January 1, 2025, notify", 0),
            0u);
  // Each entry gives text, alignment, size in points and underlining. They are samples from top to
  // bottom, not the full text; those that span several lines also check that the format holds
  // across the line breaks.
  const ExpectedRun parts[] = {
      {"IMPORTANT REMINDER", rtfCenter, 10, false},
      {"on or before October 1, 2025.", rtfLeft, 8, false},
      {"PENALTY CLAUSES", rtfCenter, 8, true},
      {"2. Do not prepay any anticipated penalty. The Dept. will be the entity for any late filed penalty owed.",
       rtfLeft, 8, false},
      {"CATEGORY D 30% per annum** \r\nData processing equipment, canned software.\r\n\r\nCATEGORY E", rtfLeft, 8,
       false},
      {"CATEGORY G 5% per annum*** Boats, ships, vessels,(over100 feet).\r\n\r\n\r\nLONG-LIVED ASSETS", rtfLeft, 8,
       false},
      {"* Subject to a minimum assessment of 10% of the original cost.\r\n", rtfCenter, 8, false},
      {"***Subject to a minimum assessment of 25% of the original cost", rtfCenter, 8, false},
  };
  for (const ExpectedRun& part : parts) ExpectRun(box, part);
  EXPECT_TRUE(EndsWith(text, "cost.\r\n***Subject to a minimum assessment of 25% of the original cost\r\n"));
}

}  // namespace
}  // namespace varno::corporate
