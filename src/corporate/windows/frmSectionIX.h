#pragma once
// Form 1 page 8, Section IX: the attestation and the two signature blocks again (the corporate
// officer or principal, and the preparer), under the same control names as Section V. Every field
// of both blocks is saved by the return file.
#include "corporate/windows/frmSectionV.h"

namespace varno::corporate {

class frmSectionIX : public SignatureBlocksPage {
 public:
  explicit frmSectionIX(Program& program);

  void Form_Load();

 private:
  void Connect();
  void ConnectBlock(SignatureBlock& block);
};

}  // namespace varno::corporate
