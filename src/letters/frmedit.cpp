#include "letters/frmedit.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "letters/letter_merge.h"
#include "letters/letter_printing.h"
#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/print/recordingtarget.h"
#include "shell/data_entry.h"
#include "shell/printer_handoff.h"
#include "shell/program.h"

namespace varno {

using namespace platform::ui;
namespace vb = platform::vb;

namespace {

// System colours of the box: the window background, and the tool-tip background of the resolved view.
constexpr long kWindowBackground = 0x80000005;
constexpr long kToolTipBackground = 0x80000018;

// Common dialog flags: hide read-only; overwrite prompt, hide read-only, no read-only return, path
// must exist; return a device context without page numbers, and print the selection.
constexpr long kOpenTemplateFlags = 4;
constexpr long kSaveTemplateFlags = 34822;
constexpr long kPrintLetterFlags = 264;
constexpr long kPrintSelectionFlag = 1;

struct MenuDesign {
  Menu frmedit::*menu;
  const char* caption;
  bool visible;
};

const MenuDesign kMenus[] = {
    {&frmedit::mnuFile, "&File", true},
    {&frmedit::mnuFileNew, "&New Template", true},
    {&frmedit::mnuFileOpen, "&Open Template...", true},
    {&frmedit::mnuFileSaveAs, "Save &As Template...", true},
    {&frmedit::mnuFileSep1, "-", true},
    {&frmedit::mnuFileAssign, "&Assign this Template to Current Client", true},
    {&frmedit::mnuFileSep2, "-", true},
    {&frmedit::mnuFilePageSetup, "Page &Setup", true},
    {&frmedit::mnuFilePrint, "&Print", true},
    {&frmedit::mnuFileSep3, "-", true},
    {&frmedit::mnuFileClose, "&Close and Return to Property Tax Program", true},
    {&frmedit::mnuEdit, "&Edit", true},
    {&frmedit::mnuEditUndo, "Undo", true},
    {&frmedit::mnuEditSep1, "-", true},
    {&frmedit::mnuEditCut, "&Cut", true},
    {&frmedit::mnuEditCopy, "C&opy", true},
    {&frmedit::mnuEditPaste, "&Paste", true},
    {&frmedit::mnuEditSep2, "-", true},
    {&frmedit::mnuEditSelectAll, "&Select All", true},
    {&frmedit::mnuFind, "&Find", false},
    {&frmedit::mnuEditorInsert, "&Insert", true},
    {&frmedit::mnuEditorFields, "&Fields", true},
    {&frmedit::mnuEditorView, "&View", true},
    {&frmedit::mnuFormat, "&Format", true},
    {&frmedit::mnuFormatFonts, "&Fonts...", true},
    {&frmedit::mnuFormatSep1, "-", true},
    {&frmedit::mnuFormatMargins, "&Margins...", true},
    {&frmedit::mnuFormatSep2, "-", true},
    {&frmedit::mnuFormatBold, "&Bold", true},
    {&frmedit::mnuFormatItalic, "&Italic", true},
    {&frmedit::mnuFormatUnderline, "&Underline", true},
};

// Toolbar buttons by key with their tool tips; an empty key is a separator between groups.
struct ButtonDesign {
  const char* key;
  const char* toolTip;
  int style;
};

const ButtonDesign kButtons[] = {
    {"New", "New Letter for Client", tbrDefault},
    {"Open", "Open Client Letter", tbrDefault},
    {"Save", "Save Client Letter", tbrDefault},
    {"Print", "Print", tbrDefault},
    {"", "", tbrSeparator},
    {"Cut", "Cut", tbrDefault},
    {"Copy", "Copy", tbrDefault},
    {"Paste", "Paste", tbrDefault},
    {"", "", tbrSeparator},
    {"Left", "Left", tbrDefault},
    {"Right", "Right", tbrDefault},
    {"Center", "Center", tbrDefault},
    {"", "", tbrSeparator},
    {"Bold", "Bold", tbrCheck},
    {"Italic", "Italic", tbrCheck},
    {"Underline", "Underline", tbrCheck},
    {"", "", tbrSeparator},
    {"Bullets", "Bullets", tbrDefault},
};

// The commands the editor's own menus and toolbar send (the letter type is empty).
struct ToolbarCommand {
  const char* key;
  const char* function;
};
const ToolbarCommand kToolbarCommands[] = {{"New", "New"}, {"Open", "Open"}, {"Save", "Save"}, {"Print", "Print"}};

// Sets a flag for a scope and puts its value back at the end.
class FlagScope {
 public:
  FlagScope(bool& flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
  ~FlagScope() { flag_ = saved_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

// A folder without the separator at its end.
std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

constexpr double kInch = 1440;  // twips
constexpr long kRulerGrey = 0x808080;

// The scale of the ruler: from the text's left edge (`origin` twips into the ruler) over `width`
// twips, a figure at every inch and ticks at the halves, quarters and eighths, longer the coarser.
void DrawRulerScale(PictureBox& ruler, double origin, double width) {
  platform::print::PrintTarget& surface = ruler.Surface();
  const double foot = ruler.Height() - 15;
  surface.SetFontName("MS Sans Serif");
  surface.SetFontSize(7);
  surface.Line(origin, foot, origin + width, foot, kRulerGrey);
  for (int eighth = 0; eighth * kInch / 8 <= width; ++eighth) {
    const double x = origin + eighth * kInch / 8;
    const double length = eighth % 8 == 0 ? 0.5 : eighth % 4 == 0 ? 0.35 : eighth % 2 == 0 ? 0.25 : 0.15;
    surface.Line(x, foot - length * ruler.Height(), x, foot, kRulerGrey);
    if (eighth % 8 != 0 || eighth == 0) continue;
    const std::string figure = std::to_string(eighth / 8);
    surface.SetCurrentX(x - surface.TextWidth(figure) / 2);
    surface.SetCurrentY(0);
    surface.Print(figure);
  }
}

// The indents of a paragraph as marks on the ruler: its first line's indent at the head, the other
// lines' left indent and the right indent at the foot.
void DrawRulerIndents(PictureBox& ruler, double origin, double width, const ParaFormat& para) {
  platform::print::PrintTarget& surface = ruler.Surface();
  constexpr double kMark = 60;
  const double left = origin + static_cast<double>(para.leftIndent);
  const double first = left + static_cast<double>(para.firstIndent);
  // The right indent stays on the ruler where the line runs as wide as the box.
  const double right = std::min(origin + width - static_cast<double>(para.rightIndent), ruler.Width() - kMark / 2);
  const double foot = ruler.Height() - 15;
  surface.BoxFilled(first - kMark / 2, 0, first + kMark / 2, kMark, 0);
  surface.BoxFilled(left - kMark / 2, foot - kMark, left + kMark / 2, foot, 0);
  surface.BoxFilled(right - kMark / 2, foot - kMark, right + kMark / 2, foot, 0);
}

}  // namespace

frmedit& frmedit::Of(Program& program) { return program.Windows().WindowAs<frmedit>("frmedit"); }

frmedit::frmedit(Program& program) : Form(program.ui(), "frmedit"), program(program) {
  SetCaption("Client Preparation Letter");
  Move(0, 0, 7260, 5370);
  SetKeyPreview(true);
  // No button leads out of the editor: Esc closes it as its close box does, asking about a changed
  // letter first.
  SetCloseOnEscape(true);
  CoolBar1.SetHeight(420);
  Toolbar1.Move(0, 0, 7160, 390);
  CoolBar2.SetHeight(390);
  cbofonts.Move(0, 0, 2800, 315);
  cbofonts.SetSorted(true);
  cboFontSize.Move(2900, 0, 800, 315);
  PicRuler.Move(100, 810, 7060, 255);
  RichTextBox1.Move(100, 1065, 7060, 3300);
  StatusBar1.SetHeight(300);
  BuildMenus();
  BuildToolbar();
  ConnectHandlers();
}

void frmedit::BuildMenus() {
  for (const MenuDesign& design : kMenus) {
    Menu& menu = this->*design.menu;
    menu.SetCaption(design.caption);
    menu.SetVisible(design.visible);
  }
}

void frmedit::BuildToolbar() {
  Toolbar1.SetImageList(&ImageList1);
  for (const ButtonDesign& design : kButtons) {
    if (design.style != tbrSeparator) ImageList1.Add(design.key);
    const std::string image = design.style == tbrSeparator ? "" : design.key;
    ToolbarButton& button = Toolbar1.AddButton(design.key, image, design.style);
    button.ToolTipText = design.toolTip;
  }
}

void frmedit::ConnectHandlers() {
  Load.connect([this] { Form_Load(); });
  Resize.connect([this] { Form_Resize(); });
  QueryUnload.connect([this](bool& cancel, int mode) { Form_QueryUnload(cancel, mode); });
  RichTextBox1.Change.connect([this] { RichTextBox1_Change(); });
  RichTextBox1.Click.connect([this] { RichTextBox1_Click(); });
  RichTextBox1.SelChange.connect([this] { RichTextBox1_SelChange(); });
  RichTextBox1.KeyPress.connect([this](int& key) { RichTextBox1_KeyPress(key); });
  Toolbar1.ButtonClick.connect([this](ToolbarButton& button) { Toolbar1_ButtonClick(button.Key); });
  cbofonts.Click.connect([this] { cbofonts_Click(); });
  cboFontSize.Click.connect([this] { cboFontSize_Click(); });

  auto command = [this](const char* function) { return [this, function] { ChangeFrmedit("", "", "", function); }; };
  mnuFileNew.Click.connect(command("New"));
  mnuFileOpen.Click.connect(command("Open"));
  mnuFileSaveAs.Click.connect(command("Save As"));
  mnuFileAssign.Click.connect(command("Save"));
  mnuFilePrint.Click.connect(command("Print"));
  mnuFileClose.Click.connect(command("Exit"));
  auto show = [this](const char* window) {
    return [this, window] {
      if (Form* form = program.Windows().FormByName(window)) form->Show(vbModeless);
    };
  };
  mnuFilePageSetup.Click.connect(show("frmMargins"));
  mnuFormatMargins.Click.connect(show("frmMargins"));
  mnuFormatFonts.Click.connect(show("frmFont"));
  mnuEditUndo.Click.connect([this] { UndoEdit(); });
  mnuEditCut.Click.connect([this] { CutToClipboard(); });
  mnuEditCopy.Click.connect([this] { CopyToClipboard(); });
  mnuEditPaste.Click.connect([this] { PasteFromClipboard(); });
  mnuEditSelectAll.Click.connect([this] { SelectAll(); });
  mnuEditorView.Click.connect([this] { mnuEditorView_Click(); });
  mnuFind.Click.connect([this] { mnuFind_Click(); });
  mnuFormatBold.Click.connect([this] { mnuFormatBold_Click(); });
  mnuFormatItalic.Click.connect([this] { mnuFormatItalic_Click(); });
  mnuFormatUnderline.Click.connect([this] { mnuFormatUnderline_Click(); });
  mnuEditorInsertField.Connect(&Control::Click, [this](int index) {
    InsertMergeField(RichTextBox1, resolved, mnuEditorInsertField(index).Caption());
  });
}

void frmedit::Form_Load() {
  PreparerCaptionPrefix = "Preparer Letter - ";
  BillingCaptionPrefix = "Billing Letter - ";
  program.SizeAndCenterForm(*this, 640, 480);
  EditorLoadFields();
  FillFontLists();
}

// Item 1 of the Insert > Fields menu exists from the start; the others are loaded here.
void frmedit::EditorLoadFields() {
  const auto captions = MergeFieldCaptions();
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    Menu& item = mnuEditorInsertField.Exists(index) ? mnuEditorInsertField(index) : mnuEditorInsertField.Load(index);
    item.SetCaption(captions[i]);
    item.SetVisible(true);
  }
}

// The screen's fonts and the sizes 5 to 72; the lists then select the insertion point's font and
// the whole number of its size, which applies them to what is typed first.
void frmedit::FillFontLists() {
  for (const std::string& name : App().Screen().Fonts()) cbofonts.AddItem(name);
  for (int size = 5; size <= 72; ++size) cboFontSize.AddItem(std::to_string(size));
  platform::RunIgnoringErrors([this] {
    if (auto name = RichTextBox1.SelFontName()) cbofonts.SetListIndex(cbofonts.FindExact(*name));
  });
  platform::RunIgnoringErrors([this] {
    if (auto size = RichTextBox1.SelFontSize()) {
      cboFontSize.SetListIndex(cboFontSize.FindExact(std::to_string(static_cast<int>(vb::Int(*size)))));
    }
  });
}

void frmedit::Form_QueryUnload(bool& cancel, int mode) {
  if (mode != vbFormControlMenu) return;
  ChangeFrmedit("", "", "", "Exit");
  cancel = true;
}

// ---- The dispatcher ----

void frmedit::ChangeFrmedit(const std::string& /*fileName*/, const std::string& /*directory*/,
                            const std::string& letterType, const std::string& function) {
  FlagScope batch(BatchMode, true);
  const Edition& edition = program.edition();
  if (letterType == "Preparer") TemplateFileSuffix = edition.preparerSuffix;
  if (letterType == "Billing") TemplateFileSuffix = edition.billingSuffix;
  const std::string command = letterType + " " + function;
  if (command == "Preparer First Time" || command == "Billing First Time") FirstTime();
  else if (command == "Preparer Show" || command == "Billing Show") ShowLetter();
  else if (command == " New") NewTemplate();
  else if (command == " Open") OpenTemplate();
  else if (command == " Save") AssignTemplate();
  else if (command == " Save As") SaveAsTemplate();
  else if (command == " Print") PrintLetter();
  else if (command == " Exit") ExitEditor();
}

// A default template that cannot be read leaves the kind without a template: an empty letter and a
// caption that names no file.
void frmedit::FirstTime() {
  const Edition& edition = program.edition();
  const std::string name = PreparerKind() ? edition.preparerTemplate : edition.billingTemplate;
  KindDirectory() = WithoutTrailingSeparator(program.services().programFolder);
  const std::optional<std::string> letter = LoadLetter(program.ProgramFolderSlash() + name);
  KindFileName() = letter ? name : std::string();
  KindLetter() = letter.value_or(std::string());
  RichTextBox1.SetTextRTF(KindLetter());
  SetKindCaption();
  editchanged = false;
  SetCancelVariables();
  program.SizeAndCenterForm(*this, 640, 480);
}

// A letter shown while the resolved view is up comes in the template view, so that switching the
// view back cannot bring the other letter's text into the box.
void frmedit::ShowLetter() {
  if (resolved) mnuEditorView_Click();
  SetCancelVariables();
  RichTextBox1.SetTextRTF(KindLetter());
  SetKindCaption();
  FitBoxToPrinter();
  program.SizeAndCenterForm(*this, 640, 480);
  Show(vbModeless);
  editchanged = false;
}

void frmedit::NewTemplate() {
  if (editchanged && AskLetterChanged("Letter has changed, do you want to save it?")) {
    SaveAsTemplate();
    return;
  }
  KindDirectory() = WithoutTrailingSeparator(program.services().programFolder);
  KindFileName().clear();
  KindLetter().clear();
  SetCancelVariables();
  RichTextBox1.SetText("");
  SetCaption(KindCaptionPrefix());
  editchanged = false;
}

void frmedit::OpenTemplate() {
  if (editchanged && AskLetterChanged("Letter has changed, do you want to save it?")) SaveAsTemplate();
  CommonDialog1.Filter = TemplateFilter();
  CommonDialog1.Flags = kOpenTemplateFlags;
  CommonDialog1.CancelError = false;
  CommonDialog1.cancelled = false;
  program.dialogs().ShowOpen(CommonDialog1);
  if (CommonDialog1.cancelled || CommonDialog1.FileName.empty()) return;
  SetVariablesFromCommonDialog();
}

void frmedit::AssignTemplate() {
  if (KindFileName().empty() || KindDirectory().empty()) {
    SaveAsTemplate();
    return;
  }
  KindLetter() = RichTextBox1.TextRTF();
  program.MarkReturnChanged();
  CancelLetter = KindLetter();
}

// A failed write leaves the letter in the box and in the letter member as they were, so nothing
// is loaded back from a file that was not written.
bool frmedit::SaveAsTemplate() {
  CommonDialog1.Filter = TemplateFilter();
  CommonDialog1.Flags = kSaveTemplateFlags;
  CommonDialog1.CancelError = true;
  try {
    program.dialogs().ShowSave(CommonDialog1);
  } catch (const platform::RuntimeError&) {
    return false;  // cancelled: nothing changes
  }
  const bool wasChanged = editchanged;
  editchanged = false;
  if (!WriteLetter(CommonDialog1.FileName)) {
    editchanged = wasChanged;
    return false;
  }
  SetVariablesFromCommonDialog();
  return true;
}

// The printer dialog proposes the remembered print folder and offers the machine's printers; it
// asks for no copies, as the letter prints once. The folder chosen is remembered for every print.
void frmedit::PrintLetter() {
  CommonDialog1.Flags = kPrintLetterFlags + (RichTextBox1.SelLength() > 0 ? kPrintSelectionFlag : 0);
  CommonDialog1.CancelError = true;
  CommonDialog1.Copies = 0;
  CommonDialog1.PrinterFolder = ProposedPrintFolder(program);
  OfferPrinters(CommonDialog1);
  try {
    program.dialogs().ShowPrinter(CommonDialog1);
    RememberPrintFolder(program, CommonDialog1.PrinterFolder);
    const std::string destination =
        PrintLetterBox(program, RichTextBox1, KindMarginsTwips(), CommonDialog1.PrinterFolder,
                       PreparerKind() ? "Preparer Letter" : "Billing Letter", CommonDialog1.PrinterName);
    StatusBar1.SetSimpleText("Printed to " + destination);
  } catch (const platform::RuntimeError&) {
    // A cancelled printer dialog, or a PDF file that could not be written: the command ends without
    // a message (a printer that refuses the file says so itself).
  } catch (const std::filesystem::filesystem_error&) {
    // A folder that cannot be looked at ends it the same way.
  }
}

void frmedit::ExitEditor() {
  if (editchanged && AskLetterChanged("Letter has changed, do you want to save it as a Template?")) {
    if (resolved) mnuEditorView_Click();
    CommonDialog1.FileName = KindDirectory() + "/" + KindFileName();
    SaveAsTemplate();
  }
  if (editchanged) GetCancelVariables();
  Hide();
  if (resolved) mnuEditorView_Click();
}

bool frmedit::AskLetterChanged(const std::string& question) {
  return program.ui().MsgBox(question, vbYesNo, "Letter Changed") == vbYes;
}

std::string frmedit::TemplateFilter() const {
  return "Template Files (*." + TemplateFileSuffix + ")|*." + TemplateFileSuffix;
}

// ---- Templates ----

// A template that was not read changes neither the margins nor the edited state: the letter in
// hand stays as it was. A failure to close still gives the letter read.
std::optional<std::string> frmedit::LoadLetter(const std::string& fileNameWithPath) {
  const TemplateRead read = ReadLetterTemplate(fileNameWithPath);
  if (read.failure) {
    program.ui().MsgBox(TemplateFailureText(*read.failure, fileNameWithPath), vbOKOnly,
                        TemplateFailureTitle(read.failure->step));
  }
  const bool wasRead = !read.failure || read.failure->step == TemplateStep::kClose;
  if (wasRead) {
    LetterMargins margins = KindMargins();
    for (std::size_t i = 0; i < margins.size(); ++i) {
      if (read.margins[i]) margins[i] = *read.margins[i];
    }
    SetKindMargins(margins);
    editchanged = false;
  }
  FitBoxToPrinter();
  if (!wasRead) return std::nullopt;
  return read.rtf;
}

bool frmedit::WriteLetter(const std::string& theFileNameWithPath) {
  try {
    WriteLetterTemplate(theFileNameWithPath, KindMargins(), RichTextBox1.TextRTF());
  } catch (const platform::RuntimeError& e) {
    program.ui().MsgBox(TemplateSaveFailureText(e, theFileNameWithPath), vbOKOnly);
    return false;
  }
  editchanged = false;
  return true;
}

std::string frmedit::ParsePathWithFileName(const std::string& pathWithFileName, const std::string& theFunction) {
  return varno::ParsePathWithFileName(pathWithFileName, theFunction);
}

// A template that cannot be read is said and changes nothing: the letter, its file name and the
// caption stay those of the letter in hand.
void frmedit::SetVariablesFromCommonDialog() {
  const std::string path = CommonDialog1.FileName;
  std::optional<std::string> letter = LoadLetter(path);
  if (!letter) return;
  KindLetter() = std::move(*letter);
  KindDirectory() = ParsePathWithFileName(path, "Directory");
  KindFileName() = ParsePathWithFileName(path, "FileName");
  SetCancelVariables();
  RichTextBox1.SetTextRTF(KindLetter());
  SetKindCaption();
}

void frmedit::SetCancelVariables() {
  CancelDirectory = KindDirectory();
  CancelFileName = KindFileName();
  CancelLetter = KindLetter();
}

void frmedit::GetCancelVariables() {
  editchanged = false;
  KindDirectory() = CancelDirectory;
  KindFileName() = CancelFileName;
  KindLetter() = CancelLetter;
  FlagScope batch(BatchMode, true);
  RichTextBox1.SetTextRTF(KindLetter());
}

void frmedit::FitBoxToPrinter() {
  const std::array<long, 4> m = KindMarginsTwips();
  long lineWidth = 0;
  long pageHeight = 0;
  FitRichTextToPrinter(RichTextBox1, m[0], m[1], m[2], m[3], lineWidth, pageHeight);
  Form_Resize();
}

void frmedit::SetKindCaption() { SetCaption(KindCaptionPrefix() + KindFileName()); }

// ---- The current kind ----

bool frmedit::PreparerKind() const { return TemplateFileSuffix == program.edition().preparerSuffix; }
std::string& frmedit::KindLetter() { return PreparerKind() ? PreparerLetter : BillingLetter; }
std::string& frmedit::KindFileName() { return PreparerKind() ? PreparerFileName : BillingFileName; }
std::string& frmedit::KindDirectory() { return PreparerKind() ? PreparerDirectory : BillingDirectory; }
const std::string& frmedit::KindCaptionPrefix() const {
  return PreparerKind() ? PreparerCaptionPrefix : BillingCaptionPrefix;
}

LetterMargins frmedit::KindMargins() const {
  if (PreparerKind()) return {PreparerLeftMargin, PreparerRightMargin, PreparerTopMargin, PreparerBottomMargin};
  return {BillingLeftMargin, BillingRightMargin, BillingTopMargin, BillingBottomMargin};
}

void frmedit::SetKindMargins(const LetterMargins& m) {
  if (PreparerKind()) {
    PreparerLeftMargin = m[0], PreparerRightMargin = m[1], PreparerTopMargin = m[2], PreparerBottomMargin = m[3];
  } else {
    BillingLeftMargin = m[0], BillingRightMargin = m[1], BillingTopMargin = m[2], BillingBottomMargin = m[3];
  }
}

std::array<long, 4> frmedit::KindMarginsTwips() const {
  const LetterMargins m = KindMargins();
  return {MarginTwips(m[0]), MarginTwips(m[1]), MarginTwips(m[2]), MarginTwips(m[3])};
}

// ---- Views ----

int HighlightAllMatches(RichTextBox& box, const std::string& text) {
  const long length = static_cast<long>(platform::vb::Len(text));
  int count = 0;
  for (long at = box.Find(text, 0, -1, rtfMatchCase | rtfNoHighlight); at >= 0;
       at = box.Find(text, at + length, -1, rtfMatchCase | rtfNoHighlight)) {
    box.SetSelStart(at);
    box.SetSelLength(length);
    box.SetSelColor(0xFF);
    box.SetSelBold(true);
    box.SetSelLength(0);
    ++count;
  }
  return count;
}

void frmedit::mnuFind_Click() {
  const std::string answer = program.ui().InputBox("Enter the string to find.", "Findit", "");
  if (answer.empty()) return;
  const int count = HighlightAllMatches(RichTextBox1, " " + answer + " ");
  program.ui().MsgBox(platform::vb::Str(count) + " instances found.", vbOKOnly);
}

void frmedit::mnuEditorView_Click() {
  FlagScope batch(BatchMode, true);
  if (!resolved) {
    templateViewRtf_ = RichTextBox1.TextRTF();
    RichTextBox1.SetTextRTF(ResolveTemplateFields(program, templateViewRtf_));
    mnuEditorInsert.SetEnabled(false);
    RichTextBox1.SetBackColor(kToolTipBackground);
    resolved = true;
  } else {
    RichTextBox1.SetTextRTF(templateViewRtf_);
    mnuEditorInsert.SetEnabled(true);
    RichTextBox1.SetBackColor(kWindowBackground);
    resolved = false;
  }
  mnuFileAssign.SetEnabled(!resolved);
  Toolbar1.Button("Save").Enabled = !resolved;
}

std::string frmedit::TemplateViewRtf() const { return resolved ? templateViewRtf_ : RichTextBox1.TextRTF(); }

// ---- Layout ----

// The window follows the printable line width of the letter; before the box is fitted to the
// printer there is no width to follow.
void frmedit::Form_Resize() {
  const double lineWidth = RichTextBox1.TargetLineWidth();
  if (lineWidth <= 0) return;
  auto step = [](auto&& work) { platform::RunIgnoringErrors(work); };
  step([&] { CoolBar1.SetWidth(Width() - 100); });
  step([&] { CoolBar2.SetWidth(Width() - 100); });
  step([&] { Toolbar1.SetWidth(Width() - 100); });
  step([&] { RichTextBox1.SetTop(CoolBar2.Top() + CoolBar2.Height() + PicRuler.Height()); });
  step([&] { RichTextBox1.SetLeft(100); });
  step([&] { RichTextBox1.SetWidth(lineWidth); });
  step([&] {
    const double height =
        InnerHeightTwips() - StatusBar1.Height() - CoolBar1.Height() - CoolBar2.Height() - PicRuler.Height();
    if (height >= 0) RichTextBox1.SetHeight(height);
  });
  step([&] { SetWidth(lineWidth + 350); });
  step([&] { PicRuler.Move(RichTextBox1.Left(), PicRuler.Top(), RichTextBox1.Width(), PicRuler.Height()); });
  step([&] { DrawRuler(); });
  step([&] {
    CoolBar1.ZOrder(0);
    CoolBar2.ZOrder(0);
    StatusBar1.ZOrder(0);
  });
}

// ---- Editing ----

// A letter put into the box, or typed, shows its font at the caret as a click would.
void frmedit::RichTextBox1_Change() {
  RefreshFromSelection();
  if (BatchMode) return;
  editchanged = true;
  program.MarkReturnChanged();
}

void frmedit::RichTextBox1_KeyPress(int& keyAscii) {
  if (program.entry().FilterDoubleQuote(keyAscii)) keyAscii = '\'';
}

// The font lists, the attribute buttons and the check marks show the selection; a mixed
// attribute counts as off.
void frmedit::RichTextBox1_Click() { RefreshFromSelection(); }

// The keys and the mouse move the caret without a click: the controls follow it all the same.
void frmedit::RichTextBox1_SelChange() { RefreshFromSelection(); }

void frmedit::RefreshFromSelection() {
  platform::RunIgnoringErrors([this] {
    if (auto name = RichTextBox1.SelFontName()) cbofonts.SetText(*name);
  });
  platform::RunIgnoringErrors([this] {
    if (auto size = RichTextBox1.SelFontSize()) cboFontSize.SetText(vb::CStr(*size));
  });
  const bool bold = RichTextBox1.SelBold().value_or(false);
  const bool italic = RichTextBox1.SelItalic().value_or(false);
  const bool underline = RichTextBox1.SelUnderline().value_or(false);
  Toolbar1.Button("Bold").Value = bold ? 1 : 0;
  Toolbar1.Button("Italic").Value = italic ? 1 : 0;
  Toolbar1.Button("Underline").Value = underline ? 1 : 0;
  mnuFormatBold.SetChecked(bold);
  mnuFormatItalic.SetChecked(italic);
  mnuFormatUnderline.SetChecked(underline);
  DrawRuler();
}

void frmedit::DrawRuler() {
  PicRuler.Cls();
  const RichTextDocument& doc = RichTextBox1.Document();
  const ParaFormat& para = doc.ParagraphFormat(doc.ParagraphOf(RichTextBox1.SelStart()));
  DrawRulerScale(PicRuler, kRichTextInset, RichTextBox1.LayoutWidth());
  DrawRulerIndents(PicRuler, kRichTextInset, RichTextBox1.LayoutWidth(), para);
}

void frmedit::ToggleAttribute(Menu& item, const char* buttonKey, void (RichTextBox::*set)(bool),
                              std::optional<bool> (RichTextBox::*get)() const) {
  item.SetChecked(!item.Checked());
  (RichTextBox1.*set)(item.Checked());
  Toolbar1.Button(buttonKey).Value = (RichTextBox1.*get)().value_or(false) ? 1 : 0;
}

void frmedit::mnuFormatBold_Click() {
  ToggleAttribute(mnuFormatBold, "Bold", &RichTextBox::SetSelBold, &RichTextBox::SelBold);
}
void frmedit::mnuFormatItalic_Click() {
  ToggleAttribute(mnuFormatItalic, "Italic", &RichTextBox::SetSelItalic, &RichTextBox::SelItalic);
}
void frmedit::mnuFormatUnderline_Click() {
  ToggleAttribute(mnuFormatUnderline, "Underline", &RichTextBox::SetSelUnderline, &RichTextBox::SelUnderline);
}

void frmedit::Align(int alignment) {
  RichTextBox1.SetSelAlignment(alignment);
  platform::RunIgnoringErrors([this] { RichTextBox1.SetFocus(); });
}

void frmedit::Bullets() {
  const std::optional<bool> bullets = RichTextBox1.SelBullet();
  if (!bullets.value_or(false)) {
    RichTextBox1.SetSelBullet(true);
    return;
  }
  RichTextBox1.SetSelBullet(false);
  RichTextBox1.SetSelIndent(0);
}

void frmedit::cbofonts_Click() { RichTextBox1.SetSelFontName(cbofonts.Text()); }

void frmedit::cboFontSize_Click() { RichTextBox1.SetSelFontSize(vb::Val(cboFontSize.Text())); }

void frmedit::Toolbar1_ButtonClick(const std::string& key) {
  for (const ToolbarCommand& c : kToolbarCommands) {
    if (key == c.key) {
      ChangeFrmedit("", "", "", c.function);
      return;
    }
  }
  if (key == "Cut") CutToClipboard();
  else if (key == "Copy") CopyToClipboard();
  else if (key == "Paste") PasteFromClipboard();
  else if (key == "Left") Align(rtfLeft);
  else if (key == "Right") Align(rtfRight);
  else if (key == "Center") Align(rtfCenter);
  else if (key == "Bold") mnuFormatBold_Click();
  else if (key == "Italic") mnuFormatItalic_Click();
  else if (key == "Underline") mnuFormatUnderline_Click();
  else if (key == "Bullets") Bullets();
}

// ---- Clipboard and undo: plain text ----

void frmedit::CutToClipboard() {
  undoText_ = RichTextBox1.Text();
  ClipboardModel& clipboard = App().Clipboard();
  clipboard.Clear();
  clipboard.SetText(RichTextBox1.SelText());
  RichTextBox1.SetSelText("");
}

void frmedit::CopyToClipboard() { App().Clipboard().SetText(RichTextBox1.SelText()); }

void frmedit::PasteFromClipboard() {
  undoText_ = RichTextBox1.Text();
  RichTextBox1.SetSelText(App().Clipboard().GetText());
}

// After a cut or paste the plain text before it comes back, without its formatting; before any,
// the box's own undo runs.
void frmedit::UndoEdit() {
  if (!undoText_.empty()) {
    RichTextBox1.SetText(undoText_);
    return;
  }
  RichTextBox1.Undo();
}

void frmedit::SelectAll() {
  RichTextBox1.SetSelStart(0);
  RichTextBox1.SetSelLength(RichTextBox1.Document().Length());
}

}  // namespace varno
