#include "letters/default_letters.h"

#include "letters/frmedit.h"
#include "platform/ui/controls.h"
#include "shell/program.h"

namespace varno {

void ReloadDefaultLetters(Program& program) {
  frmedit& editor = frmedit::Of(program);
  editor.PreparerLetter.clear();
  editor.BillingLetter.clear();
  editor.UnloadForm(platform::ui::vbFormCode);
  // The next reference loads the editor anew with its design values.
  frmedit& fresh = frmedit::Of(program);
  fresh.ChangeFrmedit("", "", "Preparer", "First Time");
  fresh.ChangeFrmedit("", "", "Billing", "First Time");
}

}  // namespace varno
