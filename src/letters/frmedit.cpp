#include "letters/frmedit.h"

#include "platform/basic/itemfile.h"
#include "platform/basic/runtime.h"
#include "shell/program.h"

namespace varno {

frmedit& frmedit::Of(Program& program) { return program.WindowAs<frmedit>("frmedit"); }

frmedit::frmedit(Program& program)
    : Form(program.ui(), "frmedit"), program(program), RichTextBox1(*this, "RichTextBox1") {
  SetCaption("Letter Editor");
  Move(0, 0, 9600, 7200);
  RichTextBox1.Move(0, 0, 9400, 6600);
}

bool frmedit::LoadLetter(const std::string& path, std::string& letter, float margins[4]) {
  try {
    platform::LineReader reader = platform::LineReader::OpenFile(path);
    for (int i = 0; i < 4 && !reader.AtEnd(); ++i) margins[i] = static_cast<float>(platform::vb::Val(reader.ReadLine()));
    std::string text;
    bool first = true;
    while (!reader.AtEnd()) {
      if (!first) text += "\r\n";
      text += reader.ReadLine();
      first = false;
    }
    letter = text;
    return true;
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

void frmedit::ChangeFrmedit(const std::string& fileName, const std::string& folder, const std::string& kind,
                            const std::string& function) {
  if (function != "First Time") return;
  const Edition& e = program.edition();
  if (kind == "Preparer") {
    TemplateSuffix = e.preparerSuffix;
    PreparerFolder = folder.empty() ? program.services().programFolder : folder;
    PreparerFileName = fileName.empty() ? e.preparerTemplate : fileName;
    float m[4] = {PreparerLeftMargin, PreparerRightMargin, PreparerTopMargin, PreparerBottomMargin};
    if (LoadLetter(program.ProgramFolderSlash() + PreparerFileName, PreparerLetter, m)) {
      PreparerLeftMargin = m[0], PreparerRightMargin = m[1], PreparerTopMargin = m[2], PreparerBottomMargin = m[3];
    }
    SetCaption("Preparer Letter");
  } else if (kind == "Billing") {
    TemplateSuffix = e.billingSuffix;
    BillingFolder = folder.empty() ? program.services().programFolder : folder;
    BillingFileName = fileName.empty() ? e.billingTemplate : fileName;
    float m[4] = {BillingLeftMargin, BillingRightMargin, BillingTopMargin, BillingBottomMargin};
    if (LoadLetter(program.ProgramFolderSlash() + BillingFileName, BillingLetter, m)) {
      BillingLeftMargin = m[0], BillingRightMargin = m[1], BillingTopMargin = m[2], BillingBottomMargin = m[3];
    }
    SetCaption("Billing Letter");
  }
}

}  // namespace varno
