#pragma once
// The corporate edition: the program with Form 1's page windows, its tab strip, its locations
// menu, its clearing of a return, its return file, its assessment and its printing. It sits above
// every folder whose windows and procedures it brings together.
#include <span>
#include <string>

#include "shell/program.h"

namespace varno {

class ReturnFileFormat;

class Taborn : public Program {
 public:
  explicit Taborn(ProgramServices services);
  ~Taborn() override;

  // The corporate return file's reader and writer.
  const ReturnFileFormat& ReturnFormat() const;

  bool ClearReturn(bool askToSave) override;
  void ClearLocations() override;
  void ShowLocation(int index) override;
  bool OpenReturnFile(const std::string& path) override;
  bool SaveReturn(const std::string& path) override;
  bool SaveReturnAs(std::string& path) override;

  std::span<const TabPage> Tabs() const override;
  std::span<const char* const> TabWindows() const override;
  std::span<const char* const> FittedWindows() const override;
  PageWindow* ShowTab(int tab) override;
  void ConnectEditionMenus(mdiMain& main) override;
  void ComputeAssessment() override;
  void ShowCalculator() override;
  void ShowPrintDialog() override;
  bool HasWhatsNew() const override;
  const printing::EditionPrinting& Printing() const override;

 protected:
  void RunLoadingRows() override;
  void LoadLetterTemplates() override;
  void SetTaxYearCaptions() override;
  void ShowFirstPage() override;
  void FocusFirstEntityOption() override;

 private:
  void RegisterWindows();
};

}  // namespace varno
