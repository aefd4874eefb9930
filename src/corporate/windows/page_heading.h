#pragma once
// The heading blocks of the Form 1 pages: the "FORM 1" box at a page's top right, and the heading
// of the pages that also show the department ID. Each block builds its controls in design order
// under the names the start-up and the tab strip look for (lbl1996 takes the tax year,
// lblDepartmentIDNumberPage2 page 1's department ID).
#include <string>

#include "platform/ui/controls.h"

namespace varno::corporate {

// The "FORM 1" box: the due date, the tax year (design text "1997") and "FORM 1".
struct Form1Box {
  enum class Look {
    kTall,     // 1140 twips high, the year and "FORM 1" in 13.5 points
    kCompact,  // 900 twips high, "FORM 1" in the labels' own size
  };

  // The frame is built on the page picture under frameName.
  Form1Box(platform::ui::Control& page, std::string frameName);
  // Lays the box out with its left edge at `left`, 120 twips below the page's top.
  void Design(double left, Look look = Look::kTall);

  platform::ui::Frame frame;
  platform::ui::Label lblDue{frame, "lblDue"};
  platform::ui::Label lbl1996{frame, "lbl1996"};
  platform::ui::Label lblForm1{frame, "lblForm1"};
};

// The heading of a page that names the return's department ID: the "FORM 1" box (frame
// "FrameForm1") and the line "Department ID #" with the number written there by the tab strip.
struct PageHeading {
  explicit PageHeading(platform::ui::Control& page);
  // The box with its left edge at form1Left; the department-ID line at the page's top left.
  void Design(double form1Left, Form1Box::Look look = Form1Box::Look::kTall);

  Form1Box form1;
  platform::ui::Label lblDepartmentID;
  platform::ui::Label lblDepartmentIDNumberPage2;
};

}  // namespace varno::corporate
