/*
 * Places and captions the controls of the "FORM 1" box and of the department-ID heading, which
 * contains such a box and passes its look on. The constructors only create the controls; Design
 * must run afterwards to give them text and position.
 */
#include "corporate/windows/page_heading.h"

#include <utility>

#include "corporate/windows/design.h"
#include "shell/tax_year.h"

namespace varno::corporate {

using namespace platform::ui;
using namespace design;

Form1Box::Form1Box(Control& page, std::string frameName) : frame(page, std::move(frameName)) {}

void Form1Box::Design(double left, Look look) {
  // The look picks the frame height and the rows together. In the tall box the last row starts at
  // 780 and is 300 high, so it ends at 1080, inside the 1140 of the frame.
  const bool tall = look == Look::kTall;
  DesignFrame(frame, "", left, 120, 1900, tall ? 1140 : 900);
  // The year is read when Design runs, so this caption keeps the year that was set at that moment.
  DesignLabel(lblDue, "Due: April 15th " + YearText(), 120, tall ? 180 : 120, 1660);
  DesignLabel(lbl1996, "1997", 120, tall ? 450 : 360, 1660, 300);
  lbl1996.SetAlignment(vbCenter);
  lbl1996.SetFontSize(13.5);
  DesignLabel(lblForm1, "FORM 1", 120, tall ? 780 : 600, 1660, tall ? 300 : kLineHeight);
  lblForm1.SetAlignment(vbCenter);
  if (tall) lblForm1.SetFontSize(13.5);
}

PageHeading::PageHeading(Control& page)
    : form1(page, "FrameForm1"),
      lblDepartmentID(page, "lblDepartmentID"),
      lblDepartmentIDNumberPage2(page, "lblDepartmentIDNumberPage2") {}

void PageHeading::Design(double form1Left, Form1Box::Look look) {
  form1.Design(form1Left, look);
  DesignLabel(lblDepartmentID, "Department ID #", 240, 240, 1500);
  DesignLabel(lblDepartmentIDNumberPage2, "Enter Department ID on AR Page 1", 1800, 240, 4200);
}

}  // namespace varno::corporate
