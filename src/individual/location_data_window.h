#pragma once
// The location-data window: one rich-text box that shows a location's stored values as text.
#include "platform/ui/controls.h"
#include "platform/ui/richtext.h"
#include "shell/program.h"

namespace varno::individual {

class ZZZ : public platform::ui::Form {
 public:
  explicit ZZZ(Program& program);
  static ZZZ& Of(Program& program) { return program.Windows().WindowAs<ZZZ>("ZZZ"); }

  platform::ui::RichTextBox RichTextBox1{*this, "RichTextBox1"};
};

}  // namespace varno::individual
