#pragma once
// "Font": the font of the letter editor's selection. The window opens on the selection's font
// name, whole-number size and attributes, shows the choice on a sample, and Accept applies the
// sample's font, size, attributes and colour to the selection; Cancel changes nothing. Loaded when
// shown; it unloads itself on Accept and Cancel.
#include "platform/ui/containers.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

namespace platform::ui {
class RichTextBox;
}

namespace varno {

class Program;

class frmFont : public platform::ui::Form {
 public:
  explicit frmFont(Program& program);

  Program& program;
  platform::ui::Label Label1{*this, "Label1"};
  platform::ui::ListBox List1{*this, "List1"};
  platform::ui::Label Label2{*this, "Label2"};
  platform::ui::TextBox Text1{*this, "Text1"};
  platform::ui::ListBox List2{*this, "List2"};
  platform::ui::Frame Frame1{*this, "Frame1"};
  platform::ui::CheckBox chkBold{Frame1, "chkBold"};
  platform::ui::CheckBox chkItalic{Frame1, "chkItalic"};
  platform::ui::CheckBox chkUnderline{Frame1, "chkUnderline"};
  platform::ui::CheckBox chkStrikethru{Frame1, "chkStrikethru"};
  platform::ui::Frame Frame2{*this, "Frame2"};
  platform::ui::PictureBox picColor{Frame2, "picColor"};
  platform::ui::Label Label4{*this, "Label4"};
  platform::ui::CommandButton cmdAccept{*this, "cmdAccept"};
  platform::ui::CommandButton cmdCancel{*this, "cmdCancel"};
  platform::ui::CommonDialogState CommonDialog1;

  // The sample shows strikethrough through this flag (the label's font has none).
  bool SampleStrikethru() const { return sampleStrikethru_; }

  void cmdAccept_Click();
  void cmdCancel_Click();
  void picColor_Click();

 private:
  void Form_Load();
  void SelectEditorFont(const platform::ui::RichTextBox& box);
  void List1_Click();
  void List2_Click();
  void Text1_Change();
  bool sampleStrikethru_ = false;
};

}  // namespace varno
