#include "printing/return_identity.h"

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage4.h"
#include "platform/ui/lists.h"
#include "platform/ui/textbox.h"
#include "shell/program.h"

namespace varno::printing {
namespace {

template <class Page1>
ReturnIdentity IdentityOf(Page1& page) {
  return {page.txtDepartmentIDNumber.Text(), page.txtNameOfBusiness.Text()};
}

template <class LocationPage>
LocationAddress AddressOf(LocationPage& page) {
  return {page.txtPhysicalPropertyAddress1.Text(), page.txtPhysicalPropertyCity.Text(), page.cboCounty.Text(),
          page.txtPhysicalPropertyZipcode.Text()};
}

}  // namespace

ReturnIdentity ReadReturnIdentity(Program& program) {
  if (program.edition().corporate) return IdentityOf(corporate::frmPage1::Of(program));
  return IdentityOf(individual::frmPage1::Of(program));
}

LocationAddress ReadLocationAddress(Program& program) {
  if (program.edition().corporate) return AddressOf(corporate::frmPage3::Of(program));
  return AddressOf(individual::frmPage4::Of(program));
}

}  // namespace varno::printing
