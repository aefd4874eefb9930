// The fixed texts of the individual page windows: every caption the pages show, as the pages give
// them, and the controls' captions, limits and masks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage3.h"
#include "individual/windows/frmSD1.h"
#include "platform/ui/controls.h"
#include "platform/ui/maskedit.h"
#include "windows_fixture.h"

namespace varno::individual {
namespace {

using windowstest::WindowsTest;

// The captions a window shows: labels, frames, check boxes, options and buttons.
std::set<std::string> CaptionsOf(const platform::ui::Form& window) {
  // Gathers the captions by trying each control against the four kinds that have one; a pointer
  // cast gives null for the other kinds, which add nothing. Being a set, it keeps a caption shared
  // by several controls once, so it can tell whether a text is shown but not how often or by which
  // control.
  std::set<std::string> out;
  for (const platform::ui::Control* c : window.Controls()) {
    if (auto* l = dynamic_cast<const platform::ui::Label*>(c)) out.insert(l->Caption());
    if (auto* b = dynamic_cast<const platform::ui::CommandButton*>(c)) out.insert(b->Caption());
    if (auto* k = dynamic_cast<const platform::ui::CheckBox*>(c)) out.insert(k->Caption());
    if (auto* o = dynamic_cast<const platform::ui::OptionButton*>(c)) out.insert(o->Caption());
  }
  return out;
}

// One window with texts it has to show. The list is a selection: a caption missing from the window
// fails the test, but a further caption on the window does not, so a new label needs a row here
// only if its text is to be held fixed.
struct PageTexts {
  // The name under which the window is looked up, which is also printed when a text is missing.
  const char* window;
  // Whole captions, character for character. Spaces at the ends count, as in "Address: ", and a
  // doubled ampersand stays doubled, as in "Transfers OUT && DISPOSALS During Period", because the
  // stored caption is compared and not what is painted. A sentence laid out over two labels is
  // listed as two texts.
  std::vector<const char*> texts;
};

// clang-format off
const std::vector<PageTexts> kTexts = {
    {"frmPage1",
     {"BUSINESS PERSONAL PROPERTY RETURN", "FORM 2", "Due April 15th", "Date Received", " by Department",
      "SECTION I - ALL ENTITIES COMPLETE -", "1.  Check One:", "Sole Proprietorship    (L)   - $0 -",
      "General Partnership    (L)   - $0 -", "Check here if this is an amended return", "2.  NAME OF OWNER",
      "Check here if this is a change of mailing address", "3.  MAILING ADDRESS", "4. DEPARTMENT ID NUMBER",
      "Required in order to correctly credit your account", "5. FEDERAL EMPLOYER IDENTIFICATION NUMBER",
      "(9-digit number assigned by the IRS)", "6. NATURE OF BUSINESS:", "7. TOTAL GROSS SALES", "Email Address",
      "WORKERS ASSOCIATED WITH THIS BUSINESS", "EMPLOYER OBLIGATIONS", "Supplemental Info",
      "SECTION II - ALL ENTITIES COMPLETE", "(ONLY SOLE PROPRIETORS COMPLETE QUESTIONS B AND C)",
      "A. PLEASE PROVIDE THE ACTUAL, PHYSICAL LOCATION OF ALL PERSONAL PROPERTY ", "IN VAREVAVA.",
      "P.O. Boxes are not acceptable.", "Check here if this is a change of location.",
      "ACTUAL, PHYSICAL LOCATION OF ALL PERSONAL PROPERTY IN VAREVAVA.", "County:", "Incorporated Town:",
      "Copy Address from Above", "B. Is any business conducted in Varevava?", "(Yes or No)",
      "C. Fiscal year start date", "Fiscal year end date",
      "D. Does the business own, lease, or use personal property located in Varevava?",
      "G. If yes, is that property reported on this return?",
      "Sign or initial here ______________________________ Required"}},
    {"frmPage2",
     {"FORM 2", "Department ID #", "Remarks", "SECTION III - ALL BUSINESS ENTITIES COMPLETE",
      "Describe property identified in B - G above:", "Click Button to Enter Additional B-G Information ",
      "Average Monthly Inventory $", "Opening Inventory Date", "Closing Inventory Date", "Amount $",
      "3.  Supplies Average Cost $", "must", "report commercial inventory here."}},
    {"frmPage3",
     {"FORM 2", "Department ID #",
      "5.  Tools, machinery, and/or equipment used for manufacturing or research and development:",
      "Supporting Schedule for Question 5", "Total Cost", "$", "7. Non-farming livestock:", "Book Value ($)",
      "Market Value ($)", "8. Other personal property:", "Schedule 8", "Schedule 9", "Schedule 10",
      "Taxpayer\u2019s Signature", "Name", "Signature and Date", "Mailing Address", "Phone Number",
      "Click to Enter Preparer's Information"}},
    {"frmSD1",
     {"End Month/Day/Year BUSINESS ENTITY ANNUAL REPORT (FORM 1)", "Department ID # (required):",
      "BUSINESS PERSONAL PROPERTY RETURN SUPPLEMENTAL DETAILS (SECTION IV)", "Beginning Month/Day/Year ",
      "Month/Day/Year", "Types of Property", "Balance at Beginning of Period", "Acquisitions During period",
      "Transfers IN During Period", "Transfers OUT && DISPOSALS During Period", "Balance at the End of Period",
      "* EXEMPTION CLAIMED", "Type of Organization", "Type of Property", "SPECIFY", "Charitable/Education",
      "Religious", "Veterans", "Other", "Vehicles (Registered)", "Aircraft", "Rental Heavy Equipment",
      "Vessels (under 100 ft)", "Farming Implements (Farmers Only)", "TRANSFERS", "Date of transfer:",
      "Location where transferred?", "Address: ", "City:", "State:", "DISPOSALS", "Date of disposal:",
      "Manner of disposal? (sale, junked, donation, etc.)", "Name of buyer? (For Sales Only)"}},
    {"frmPage4", {"SECTION VII - ALL ENTITIES COMPLETE", "FORM 2", "PAGE 4 of 5", "County:", "Incorporated Town:",
                  "A.  Is the personal property located inside the limits of an incorporated town?"}},
    {"frmPage5",
     {"SECTION VII (con't) - ALL ENTITIES COMPLETE", "SECTION VIII - ALL BUSINESS ENTITIES COMPLETE", "PAGE 5 of 5",
      "F.  Tools, machinery, and/or equipment used for manufacturing or research and development:",
      "G.  Vehicles with interchangeable Registration and/or Unregistered vehicles:", "H.  Non-farming livestock:",
      "I.  Other personal property not already identified:",
      "J.  Property owned by others and used or held by the business as lessee or otherwise:",
      "K.  Property owned by the business, but used or held by others as lessee or otherwise:",
      "Describe property identified above:"}},
};
// clang-format on

class DesignTest : public WindowsTest {};

// Looks up every listed text in the captions of its window. The match is exact, so a changed space
// or full stop on a page has to be changed in the table as well.
TEST_F(DesignTest, EveryPageShowsItsFixedTexts) {
  for (const PageTexts& page : kTexts) {
    // The captions are gathered once for each window and then searched. EXPECT is used for the
    // texts, so one run reports every missing caption and not just the first.
    const std::set<std::string> captions = CaptionsOf(p().Windows().Window(page.window));
    for (const char* text : page.texts) EXPECT_TRUE(captions.count(text) == 1) << page.window << ": " << text;
  }
}

// Holds the typing limits, the date masks and a few fonts of page 1. The limits differ from box to
// box even for the same sort of content, so they are listed one by one.
TEST_F(DesignTest, TextLimitsAndMasksOfPage1) {
  frmPage1& page = frmPage1::Of(p());
  struct Limit {
    // A reference to the live control on the page, so the table reads the limit the window really
    // set; the page has to outlive the table, as it does within this test.
    const platform::ui::TextBox& box;
    int max;
  };
  // The numbers are counts of characters and include any punctuation typed. Ten for the ZIP code,
  // for example, just holds 12345-6789: five digits, a hyphen and four digits.
  const Limit limits[] = {{page.txtNameOfBusiness, 62},
                          {page.txtAddress1, 62},
                          {page.txtMailingAddressCity, 30},
                          {page.txtMailingAddressState, 13},
                          {page.txtMailingAddressZipCode, 10},
                          {page.txtDepartmentIDNumber, 9},
                          {page.txtFedEmpIDNo, 11},
                          {page.txtNatureOfBusinessPage1, 62},
                          {page.txtEmailAddress, 62},
                          {page.txtWorkersAssociatedWithThisBusiness, 62},
                          {page.txtFedPrincBusinessCode, 6},
                          {page.txtDirectorNames1, 41},
                          {page.txtStateOfIncorporation, 24},
                          {page.txtNatureOfBusiness, 56}};
  // The control's name goes into the message, since the line number is the same for every row of
  // the loop.
  for (const Limit& l : limits) EXPECT_EQ(l.box.MaxLength(), l.max) << l.box.Name();
  // Each # takes one digit and the slashes are fixed. A box with nothing typed therefore reads
  // "__/__/____" and not an empty text, which code that tests for a blank date has to allow for.
  EXPECT_EQ(page.mskStartDate.Mask(), "##/##/####");
  EXPECT_EQ(page.mskDateOfIncorp.Mask(), "##/##/####");
  // 9.75 has an exact binary form, so comparing it with EXPECT_EQ is sound here; a size such as
  // 9.8 would need a tolerance.
  EXPECT_EQ(page.optSoleProprietorship.FontSize(), 9.75);
  EXPECT_TRUE(page.optSoleProprietorship.FontBold());
  EXPECT_EQ(page.lbl1996.FontSize(), 18);
}

// Takes samples from three windows of each kind of masked box, amounts, dates and phone numbers,
// and then the text limits that differ between the pages.
TEST_F(DesignTest, AmountsDatesAndPhonesOfPages2And3AndSd1) {
  frmPage2& page2 = frmPage2::Of(p());
  frmPage3& page3 = frmPage3::Of(p());
  frmSD1& sd1 = frmSD1::Of(p());
  // The list holds pointers because an initializer list cannot hold references. Format governs how
  // an amount is shown, apart from the Mask that governs typing: with "#,##0", 1234567 shows as
  // 1,234,567 and zero shows as 0.
  for (const platform::ui::MaskEdBox* m :
       {&page2.mskDollarAmountAverageCommercialInventory, &page2.mskDollarAmountAverageCostSupplies,
        &page3.mskBookValueNonFarmingLivestock, &page3.mskTotalOtherPersonalProperty}) {
    EXPECT_EQ(m->Format(), "#,##0") << m->Name();
  }
  // The dates share one mask across the pages, although only some of them are also checked for a
  // real date when the focus leaves.
  for (const platform::ui::MaskEdBox* m :
       {&page2.mskDateOpeningCommercialInventory, &page3.mskCorpOfficerDate, &page3.mskPreparerDate,
        &sd1.mskBeginningPeriodDate, &sd1.mskDateOfDisposalsSD1}) {
    EXPECT_EQ(m->Mask(), "##/##/####") << m->Name();
  }
  // The mask takes ten digits and supplies the brackets, space and hyphen itself, which makes a
  // text of 14 characters.
  EXPECT_EQ(page3.mskCorpOfficerPhoneNumber.Mask(), "(###) ###-####");
  EXPECT_EQ(page3.mskPreparerPhoneNo.Mask(), "(###) ###-####");
  // The first and the last of the five remark lines stand for the whole block; the three between
  // them are not looked at here.
  for (const platform::ui::TextBox* t : {&page2.txtRemarks1, &page2.txtRemarks5}) EXPECT_EQ(t->MaxLength(), 90);
  EXPECT_EQ(page2.txtDescribeBGProp1.MaxLength(), 70);
  EXPECT_EQ(page2.txtDescribeBGProp2.MaxLength(), 100);
  // A state box takes 14 characters here, 13 in the mailing address of page 1 and 19 in the
  // transfers of SD-1, so a limit cannot be carried over from one page to another by the kind of
  // field.
  EXPECT_EQ(page3.txtCorpOfficerState.MaxLength(), 14);
  EXPECT_EQ(sd1.txtStateTransfersSD1.MaxLength(), 19);
  EXPECT_EQ(sd1.txtNameOfBuyerDisposalsSD1.MaxLength(), 23);
  EXPECT_EQ(sd1.txtMannerDisposalsSD1.MaxLength(), 35);
  // These two boxes show totals that are worked out from the cells of the grids on page 3. They
  // are locked so that the user cannot type a figure that disagrees with the cells.
  EXPECT_TRUE(page3.txtTotalCostToolsMachineryEquipment.Locked());
  EXPECT_TRUE(page3.txtTotalVehiclesWithInterchangeableRegistration.Locked());
}

}  // namespace
}  // namespace varno::individual
