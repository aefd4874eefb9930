#pragma once
// The individual edition: the program with Form 2's page windows and its SD-1 page, eight tabs,
// one business location, its own clearing of a return, its own assessment inputs and its own
// return file. It sits above every folder whose windows and procedures it brings together.
#include <span>
#include <string>

#include "shell/program.h"

namespace varno {

class ReturnFileFormat;

class Mirest : public Program {
 public:
  explicit Mirest(ProgramServices services);
  ~Mirest() override;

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
  void RegisterSharedWindows();
  // The hidden locations menu's handlers.
  void ConnectHiddenLocationsMenu(mdiMain& main);
};

}  // namespace varno
