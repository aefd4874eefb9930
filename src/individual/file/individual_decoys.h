#pragma once
// The individual edition's decoy scheme: the frame's scheme with this edition's choice of copied
// controls. Its address copies take the third director name where the corporate file takes the
// first, and its date copies take page 1's dates, the hidden page-2 inventory boxes and the Form 4A
// period. Every group writes as many items for a digit as the frame's skipper reads for it.
#include <string>
#include <vector>

#include "returnfile/decoys.h"

namespace varno::individual {

class IndividualDecoyScheme : public DecoyScheme {
 public:
  void WriteDateCopies(Program& program, platform::ItemWriter& out, platform::Random& rnd, int d) const override;

  // Every control a decoy writer of this scheme copies ("window.control").
  static std::vector<std::string> CopiedControls();

 protected:
  const char* AddressDrawnCopy() const override;
};

const IndividualDecoyScheme& IndividualDecoys();

}  // namespace varno::individual
