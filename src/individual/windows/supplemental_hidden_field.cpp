#include "individual/windows/supplemental_hidden_field.h"

#include "shell/page_design.h"
#include "shell/tax_year.h"

namespace varno::individual {

using namespace platform::ui;

void DesignHiddenFirstField(TextBox& box) {
  box.Move(60, 60, 300, design::kFieldHeight);
  box.SetLocked(true);
  box.SetBorderStyle(0);
  box.SetBackColor(kPageGrey);
  box.SetTabIndex(0);
  // The focus highlight of the page would paint it; it keeps the page's grey instead.
  box.GotFocus.connect([&box] { box.SetBackColor(kPageGrey); });
}

}  // namespace varno::individual
