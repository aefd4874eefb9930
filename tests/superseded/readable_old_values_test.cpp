// Long values stay readable on the older printers' pages too: each fitted field that has room
// above its rule, filled with a realistic long value, prints every word of it at 6 pt or more
// inside that room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage2.h"
#include "individual/windows/frmPage1.h"
#include "platform/ui/textbox.h"
#include "printing/readable_fields.h"
#include "superseded/old_page1_printers.h"
#include "superseded/old_return_page1.h"
#include "superseded/older_form2_page1.h"
#include "superseded/previous_form1_page2.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno::superseded {
namespace {

using namespace printing::readable;
using printing::PageFactors;

// The order is fixed: first line, second line, city, state, ZIP code. The fill functions below
// pick the parts by index, v[0] to v[4].
const std::vector<std::string> kLongAddress = {
    "Chesapeake Commerce Center Building C, Suite 1450, Attention Accounts Payable Department",
    "1201 Wilkens Avenue Industrial Park", "Baltimore", "MD", "21223-4410"};

// Each entry gives a name for messages, the long values, a function that types them into the
// window, the printer to run and the room the text must stay in. The room is written in design
// coordinates, left, right, top, bottom, and takes the page's factors; its first argument goes
// unused because none of these rooms depends on it.
std::vector<Field> CorporateFields() {
  return {
      {"previous Form 1 page 1, trade name",
       {"Chesapeake Commerce Center Restaurant Supply and Kitchen Equipment"},
       [](Program& p, const auto& v) { corporate::frmPage1::Of(p).txtTradeName.SetText(v[0]); },
       PrintForm1Page1OldFullAddress,
       [](const auto&, const PageFactors& f) { return Design(f, 17, 74, 99.5, 105); }},
      {"previous Form 1 page 1, mailing address of the entity", kLongAddress,
       [](Program& p, const auto& v) {
         // Five boxes feed one printed field: the words of all the parts share a room 127 wide (78
         // to 205) and 5.5 high. It starts 4 to the right of the trade name's, which ends at 74 on
         // the same row.
         corporate::frmPage1& w = corporate::frmPage1::Of(p);
         w.txtAddress1.SetText(v[0]);
         w.txtAddress2.SetText(v[1]);
         w.mailingAddressRow.txtCity.SetText(v[2]);
         w.mailingAddressRow.txtState.SetText(v[3]);
         w.mailingAddressRow.txtZipCode.SetText(v[4]);
       },
       PrintForm1Page1OldFullAddress, [](const auto&, const PageFactors& f) { return Design(f, 78, 205, 99.5, 105); }},
      {"previous Form 1 page 1, preparer's mailing address", kLongAddress,
       [](Program& p, const auto& v) {
         // The preparer's boxes are on the same window as the entity's, but the printed room is
         // tighter: 102 wide (103 to 205) and 5 high, for the same long address.
         corporate::SignatureFields& preparer = corporate::frmPage1::Of(p).preparer;
         preparer.txtAddress1.SetText(v[0]);
         preparer.txtAddress2.SetText(v[1]);
         preparer.txtCity.SetText(v[2]);
         preparer.txtState.SetText(v[3]);
         preparer.txtZipCode.SetText(v[4]);
       },
       PrintForm1Page1OldFullAddress, [](const auto&, const PageFactors& f) { return Design(f, 103, 205, 251, 256); }},
      {"previous Form 1 page 2, description of business activity",
       {"Wholesale distribution, installation and repair of commercial kitchen equipment, restaurant supplies, "
        "refrigeration systems and replacement parts"},
       [](Program& p, const auto& v) {
         // The page 2 window is fetched by its name, which must match the type given to WindowAs.
         p.Windows().WindowAs<corporate::frmPage2>("frmPage2").txtDescriptionOfBusinessActivity.SetText(v[0]);
       },
       PrintForm1Page2Old,
       [](const auto&, const PageFactors& f) { return Design(f, 72, 205, 135.5, 141); }},
      {"previous Form 1 page 2, name of the other business",
       {"Chesapeake Commerce Center Restaurant Supply and Commercial Kitchen Equipment Company LLC"},
       [](Program& p, const auto& v) {
         // At 85 wide (120 to 205) this room is much narrower than the 133 of the business
         // activity on the same page, so the name is tested on its own.
         p.Windows().WindowAs<corporate::frmPage2>("frmPage2").txtAnotherNameOfBusiness.SetText(v[0]);
       },
       PrintForm1Page2Old,
       [](const auto&, const PageFactors& f) { return Design(f, 120, 205, 168.5, 174); }},
      {"older return page 1, nature of business",
       {"Wholesale distribution and installation of commercial kitchen equipment and supplies"},
       [](Program& p, const auto& v) { corporate::frmPage1::Of(p).txtNatureOfBusiness.SetText(v[0]); },
       PrintOldReturnPage1,
       [](const auto&, const PageFactors& f) { return Design(f, 84, 168, 147.5, 153.7); }},
  };
}

TEST(ReadableOldValues, EachFittedFieldOfThePreviousCorporatePagesKeepsItsLongValueReadableInItsSpace) {
  // The template argument picks the edition to start; these fields write to the corporate windows,
  // so they need the corporate test program.
  ExpectEachReadableInItsSpace<testing::TestProgram>(CorporateFields());
}

TEST(ReadableOldValues, TheOlderForm2MailingAddressKeepsItsLongValueReadableInItsSpace) {
  // The individual edition has its own windows and printer, so this field cannot join the
  // corporate list and runs as a list of one.
  ExpectEachReadableInItsSpace<testing::TestMirest>(
      {{"older Form 2 page 1, mailing address", kLongAddress,
        [](Program& p, const auto& v) {
          // Here the city, state and ZIP code boxes belong to the window itself, not to a row
          // object as in the corporate one. The room is 94.5 wide (101.5 to 196) but 13.5 high,
          // more than twice the height of the corporate address rooms.
          individual::frmPage1& w = individual::frmPage1::Of(p);
          w.txtAddress1.SetText(v[0]);
          w.txtAddress2.SetText(v[1]);
          w.txtMailingAddressCity.SetText(v[2]);
          w.txtMailingAddressState.SetText(v[3]);
          w.txtMailingAddressZipCode.SetText(v[4]);
        },
        PrintForm2Page1Old, [](const auto&, const PageFactors& f) { return Design(f, 101.5, 196, 56, 69.5); }}});
}

}  // namespace
}  // namespace varno::superseded
