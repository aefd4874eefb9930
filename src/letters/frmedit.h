#pragma once
// The letter editor: holds the open return's preparer and billing letters (RTF) and their margins,
// and loads the default letter templates.
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/richtext.h"

namespace varno {

class Program;

class frmedit : public platform::ui::Form {
 public:
  explicit frmedit(Program& program);
  // The run's letter editor (loaded anew after MakeNew unloaded it).
  static frmedit& Of(Program& program);

  Program& program;
  platform::ui::RichTextBox RichTextBox1;

  // The open return's two letters (RTF) and their margins in inches.
  std::string PreparerLetter;
  std::string BillingLetter;
  float PreparerLeftMargin = 1, PreparerRightMargin = 1, PreparerTopMargin = 1, PreparerBottomMargin = 1;
  float BillingLeftMargin = 1, BillingRightMargin = 1, BillingTopMargin = 1, BillingBottomMargin = 1;

  // With function "First Time": loads the default template of the letter kind ("Preparer" or
  // "Billing") from the program folder into that letter.
  void ChangeFrmedit(const std::string& fileName, const std::string& folder, const std::string& kind,
                     const std::string& function);

  std::string TemplateSuffix;
  std::string PreparerFolder, PreparerFileName;
  std::string BillingFolder, BillingFileName;

 private:
  // Reads a template: four margin lines, then the letter's RTF text.
  bool LoadLetter(const std::string& path, std::string& letter, float margins[4]);
};

}  // namespace varno
