#pragma once
// The individual edition's return file: its markers, its writer (with the guard against last
// year's file and the pre-save warning), this year's reader and last year's import. The frame
// (atomic save, Save As, the routing of a file by its first item) is returnfile/return_file.h;
// the edition hands IndividualReturnFile() to it:
//
//   varno::OpenReturnFile(program, individual::IndividualReturnFile(), path);
//   varno::SaveReturn(program, individual::IndividualReturnFile(), path);
//   varno::SaveReturnAs(program, individual::IndividualReturnFile(), path);
#include <optional>
#include <string>

#include "returnfile/return_file.h"

namespace varno::individual {

class IndividualReturnFileFormat : public ReturnFileFormat {
 public:
  // `decoys` lets tests write with another scheme; the edition uses the default.
  explicit IndividualReturnFileFormat(const DecoyScheme& decoys);
  IndividualReturnFileFormat();

  // "Domwick2025v01.31.2025" and "Domwick2024v01.31.2024".
  std::string ThisYearMarker() const override;
  std::string PriorYearMarker() const override;
  std::string EditionWord() const override { return "Pelvar"; }
  // CheckToolsGridAgainstGrossSales.
  void PreSaveCheck(Program& program) const override;

  void WriteItems(Program& program, platform::ItemWriter& out, platform::Random& rnd,
                  const std::optional<LayoutNumbers>& numbers) const override;
  bool ReadItems(Program& program, platform::ItemReader& in) const override;
  bool ImportItems(Program& program, platform::ItemReader& in) const override;

  const DecoyScheme& decoys() const { return decoys_; }

 private:
  const DecoyScheme& decoys_;
};

// The individual edition's return file.
const ReturnFileFormat& IndividualReturnFile();

// The pre-save warning: shown when the first value cell of page 3's hidden older question-5 grid
// equals page 3's hidden gross sales and those are not empty. Never stops the save.
void CheckToolsGridAgainstGrossSales(Program& program);

// The incorporated-town name an imported return stores for a town name of last year's file:
// towns that this year's rate table no longer has are mapped or emptied.
std::string MapObsoleteTownName(const std::string& town);

}  // namespace varno::individual
