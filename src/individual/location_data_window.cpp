/*
 * Builds a form filled by one rich text box and centres it after its size is set.
 */
#include "individual/location_data_window.h"

#include "assessment/window_placement.h"

namespace varno::individual {

ZZZ::ZZZ(Program& program) : Form(program.ui(), "ZZZ") {
  SetCaption("Form1");
  Move(0, 0, 7200, 6600);
  RichTextBox1.Move(120, 120, 6840, 5940);
  CentreOnScreen(*this);
}

}  // namespace varno::individual
