#pragma once
// The letter editor: a modeless rich-text editor for the client's preparer letter and billing
// letter. Its public letter members are the run's copy of both letters: the return file stores
// and restores them, the print job prints them, and clearing the return loads the editor anew
// with the default templates. Every command goes through ChangeFrmedit. Closing the window only
// hides it.
//
// The box is laid out for the printer: whoever fits it (FitRichTextToPrinter) sets the box's
// target line width, and Form_Resize sizes the box and the window to that width.
#include <array>
#include <optional>
#include <string>

#include "letters/letter_template.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/richtext.h"
#include "platform/ui/toolbar.h"

namespace varno {

class Program;

// Marks every occurrence of `text` in the box, left to right without overlapping and with case,
// red (&HFF) and bold, leaving the caret after the last; the number of occurrences.
int HighlightAllMatches(platform::ui::RichTextBox& box, const std::string& text);

class frmedit : public platform::ui::Form {
 public:
  explicit frmedit(Program& program);
  // The run's letter editor (loaded on first reference, and anew after clearing unloaded it).
  static frmedit& Of(Program& program);

  Program& program;

  // ---- The letters (public members, in this order) ----
  std::string PreparerFileName;   // template the preparer letter came from, without folder
  std::string PreparerDirectory;  // its folder, without a separator at the end
  std::string PreparerCaptionPrefix;
  std::string PreparerLetter;  // RTF
  float PreparerLeftMargin = 1, PreparerRightMargin = 1, PreparerTopMargin = 1, PreparerBottomMargin = 1;
  // The kind in hand: the edition's preparer suffix ("ctp") for the preparer letter, any other
  // value for the billing letter.
  std::string TemplateFileSuffix;
  std::string BillingFileName;
  std::string BillingDirectory;
  std::string BillingCaptionPrefix;
  std::string BillingLetter;
  float BillingLeftMargin = 1, BillingRightMargin = 1, BillingTopMargin = 1, BillingBottomMargin = 1;
  // The current kind's file name, letter and folder as they were at the last load, show, new,
  // open, save as or assign; put back when the user leaves without keeping changes.
  std::string CancelFileName;
  std::string CancelLetter;
  std::string CancelDirectory;
  // Set while the editor itself changes the box, so that the change counts as no edit.
  bool BatchMode = false;
  // The letter in the box was edited since it was loaded, shown or saved.
  bool editchanged = false;
  // The box shows the letter with its merge fields resolved.
  bool resolved = false;

  // ---- Controls ----
  platform::ui::CoolBar CoolBar1{*this, "CoolBar1"};
  platform::ui::Toolbar Toolbar1{CoolBar1, "Toolbar1"};
  platform::ui::CoolBar CoolBar2{*this, "CoolBar2"};
  platform::ui::ComboBox cbofonts{CoolBar2, "cbofonts"};
  platform::ui::ComboBox cboFontSize{CoolBar2, "cboFontSize"};
  platform::ui::PictureBox PicRuler{*this, "PicRuler"};
  platform::ui::RichTextBox RichTextBox1{*this, "RichTextBox1"};
  platform::ui::StatusBar StatusBar1{*this, "StatusBar1"};
  platform::ui::ImageList ImageList1{*this, "ImageList1"};
  platform::ui::CommonDialogState CommonDialog1;

  // ---- Menus ----
  platform::ui::Menu mnuFile{*this, "mnuFile"};
  platform::ui::Menu mnuFileNew{mnuFile, "mnuFileNew"};
  platform::ui::Menu mnuFileOpen{mnuFile, "mnuFileOpen"};
  platform::ui::Menu mnuFileSaveAs{mnuFile, "mnuFileSaveAs"};
  platform::ui::Menu mnuFileSep1{mnuFile, "mnuFileSep1"};
  platform::ui::Menu mnuFileAssign{mnuFile, "mnuFileAssign"};
  platform::ui::Menu mnuFileSep2{mnuFile, "mnuFileSep2"};
  platform::ui::Menu mnuFilePageSetup{mnuFile, "mnuFilePageSetup"};
  platform::ui::Menu mnuFilePrint{mnuFile, "mnuFilePrint"};
  platform::ui::Menu mnuFileSep3{mnuFile, "mnuFileSep3"};
  platform::ui::Menu mnuFileClose{mnuFile, "mnuFileClose"};
  platform::ui::Menu mnuEdit{*this, "mnuEdit"};
  platform::ui::Menu mnuEditUndo{mnuEdit, "mnuEditUndo"};
  platform::ui::Menu mnuEditSep1{mnuEdit, "mnuEditSep1"};
  platform::ui::Menu mnuEditCut{mnuEdit, "mnuEditCut"};
  platform::ui::Menu mnuEditCopy{mnuEdit, "mnuEditCopy"};
  platform::ui::Menu mnuEditPaste{mnuEdit, "mnuEditPaste"};
  platform::ui::Menu mnuEditSep2{mnuEdit, "mnuEditSep2"};
  platform::ui::Menu mnuEditSelectAll{mnuEdit, "mnuEditSelectAll"};
  platform::ui::Menu mnuFind{*this, "mnuFind"};
  platform::ui::Menu mnuEditorInsert{*this, "mnuEditorInsert"};
  platform::ui::Menu mnuEditorFields{mnuEditorInsert, "mnuEditorFields"};
  // Items 1 to 26, one per merge field: item 1 is built here, EditorLoadFields loads the others.
  platform::ui::ControlArray<platform::ui::Menu> mnuEditorInsertField{mnuEditorFields, "mnuEditorInsertField", {1}};
  platform::ui::Menu mnuEditorView{*this, "mnuEditorView"};
  platform::ui::Menu mnuFormat{*this, "mnuFormat"};
  platform::ui::Menu mnuFormatFonts{mnuFormat, "mnuFormatFonts"};
  platform::ui::Menu mnuFormatSep1{mnuFormat, "mnuFormatSep1"};
  platform::ui::Menu mnuFormatMargins{mnuFormat, "mnuFormatMargins"};
  platform::ui::Menu mnuFormatSep2{mnuFormat, "mnuFormatSep2"};
  platform::ui::Menu mnuFormatBold{mnuFormat, "mnuFormatBold"};
  platform::ui::Menu mnuFormatItalic{mnuFormat, "mnuFormatItalic"};
  platform::ui::Menu mnuFormatUnderline{mnuFormat, "mnuFormatUnderline"};

  // ---- Commands ----
  // The dispatcher: `letterType` "Preparer", "Billing" or empty, `function` "First Time", "Show",
  // "New", "Open", "Save As", "Save", "Print" or "Exit". The file name and folder are not used.
  void ChangeFrmedit(const std::string& fileName, const std::string& directory, const std::string& letterType,
                     const std::string& function);
  // Toggles between the template view and the resolved view.
  void mnuEditorView_Click();
  // Find (a menu the editor never shows): asks for a word and marks every place where it stands
  // between blanks red and bold, then tells how many there were.
  void mnuFind_Click();
  // The letter of the template view, with its fields: the box's RTF, or while the resolved view is
  // shown the text kept for switching back.
  std::string TemplateViewRtf() const;
  // Lays the window out to the line width the box is fitted to.
  void Form_Resize();
  // Toggles bullets on the selection.
  void Bullets();
  void mnuFormatBold_Click();
  void mnuFormatItalic_Click();
  void mnuFormatUnderline_Click();

  // ---- Templates ----
  // Reads a template into the current kind's margins and returns its RTF text; nothing after a
  // failure (a damaged or cut-off letter among them), which it reports and which leaves the margins
  // and the edited state as they were. Then fits the box to the printer and lays the window out.
  std::optional<std::string> LoadLetter(const std::string& fileNameWithPath);
  // Writes the current kind's margins and the box's RTF as a template, replacing the file whole;
  // "Error Saving Letter" with the error and the file on failure, which leaves the file as it was.
  // True when the file was written.
  bool WriteLetter(const std::string& theFileNameWithPath);
  static std::string ParsePathWithFileName(const std::string& pathWithFileName, const std::string& theFunction);
  // Loads the template chosen in CommonDialog1 into the current kind and the box; one that cannot
  // be read changes nothing.
  void SetVariablesFromCommonDialog();
  void SetCancelVariables();
  void GetCancelVariables();

  // ---- The current kind ----
  bool PreparerKind() const;
  std::string& KindLetter();
  std::string& KindFileName();
  std::string& KindDirectory();
  const std::string& KindCaptionPrefix() const;
  // The current kind's margins, in inches and in twips (left, right, top, bottom).
  LetterMargins KindMargins() const;
  void SetKindMargins(const LetterMargins& margins);
  std::array<long, 4> KindMarginsTwips() const;

 private:
  void BuildMenus();
  void BuildToolbar();
  void ConnectHandlers();
  void Form_Load();
  void Form_QueryUnload(bool& cancel, int mode);
  void RichTextBox1_Change();
  void RichTextBox1_Click();
  void RichTextBox1_SelChange();
  void RichTextBox1_KeyPress(int& keyAscii);
  void Toolbar1_ButtonClick(const std::string& key);
  void cbofonts_Click();
  void cboFontSize_Click();
  void FillFontLists();
  void EditorLoadFields();

  // The commands of the dispatcher.
  void FirstTime();
  void ShowLetter();
  void NewTemplate();
  void OpenTemplate();
  void AssignTemplate();
  // False when the user cancelled the save dialog or the save failed.
  bool SaveAsTemplate();
  void PrintLetter();
  void ExitEditor();
  // "Letter has changed, ..." asked when the letter was edited; true on Yes.
  bool AskLetterChanged(const std::string& question);
  std::string TemplateFilter() const;
  // Points the box at the printer with the current kind's margins.
  void FitBoxToPrinter();
  void SetKindCaption();

  // The Bold, Italic and Underline menu items and buttons follow the selection.
  void ToggleAttribute(platform::ui::Menu& item, const char* buttonKey, void (platform::ui::RichTextBox::*set)(bool),
                       std::optional<bool> (platform::ui::RichTextBox::*get)() const);
  void RefreshFromSelection();
  // The ruler over the box: its scale and the indents of the caret's paragraph.
  void DrawRuler();
  void Align(int alignment);
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  void UndoEdit();
  void SelectAll();

  // The template view's RTF while the resolved view is shown.
  std::string templateViewRtf_;
  // The box's plain text before the last cut or paste.
  std::string undoText_;
};

}  // namespace varno
