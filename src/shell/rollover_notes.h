#pragma once
// The what's-new notes, shown once on the first run of a tax year and from the Help menu.
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/richtext.h"

namespace varno {

class Program;
class RichTextRuns;

class frmRolloverNotes : public platform::ui::Form {
 public:
  explicit frmRolloverNotes(Program& program);

  Program& program;
  platform::ui::RichTextBox RichTextBox1;
  platform::ui::CommandButton cmdOK;

 private:
  void Form_Load();
  // The first note: the lead line, its explanation in small print and the article's address.
  void AppendRansomwareNote(RichTextRuns& runs, const std::string& lead, long color);
};

}  // namespace varno
