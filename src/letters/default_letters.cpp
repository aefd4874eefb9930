#include "letters/default_letters.h"

#include <sys/stat.h>

#include <array>
#include <string>

#include "letters/frmedit.h"
#include "platform/ui/controls.h"
#include "platform/ui/noting_dialogs.h"
#include "shell/program.h"

namespace varno {

namespace {

using Cleared = ReturnState::ClearedLetters;

// The two template files as they are now: a change of either shows in its size, its times or its
// identity; a missing one is named so.
std::string TemplatesAsFound(Program& program) {
  std::string found;
  for (const std::string* name : {&program.edition().preparerTemplate, &program.edition().billingTemplate}) {
    const std::string path = program.ProgramFolderSlash() + *name;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
      found += "missing;";
      continue;
    }
    for (const auto number :
         {static_cast<long long>(st.st_dev), static_cast<long long>(st.st_ino), static_cast<long long>(st.st_size),
          static_cast<long long>(st.st_mtim.tv_sec), static_cast<long long>(st.st_mtim.tv_nsec),
          static_cast<long long>(st.st_ctim.tv_sec), static_cast<long long>(st.st_ctim.tv_nsec)}) {
      found += std::to_string(number) + ":";
    }
    found += ";";
  }
  return found;
}

std::array<float*, 8> MarginsOf(frmedit& e) {
  return {&e.PreparerLeftMargin, &e.PreparerRightMargin, &e.PreparerTopMargin, &e.PreparerBottomMargin,
          &e.BillingLeftMargin,  &e.BillingRightMargin,  &e.BillingTopMargin,  &e.BillingBottomMargin};
}

// Since the last clearing loaded the default templates, the editor window is the same and was
// neither shown nor moved, and the templates are as they were: only what a return fills, the two
// letters and their margins, can have changed.
bool OnlyTheLettersChanged(Program& program, const Cleared& cleared) {
  if (!cleared.kept || !program.Windows().IsWindowLoaded("frmedit")) return false;
  const frmedit& editor = frmedit::Of(program);
  return &editor == cleared.editor && editor.ZOrderPosition() == cleared.editorZOrder && !editor.ShownSinceLoad() &&
         !editor.Visible() && TemplatesAsFound(program) == cleared.templates;
}

void PutBackTheLetters(frmedit& editor, const Cleared& cleared) {
  editor.PreparerLetter = cleared.preparer;
  editor.BillingLetter = cleared.billing;
  const std::array<float*, 8> margins = MarginsOf(editor);
  for (std::size_t i = 0; i < margins.size(); ++i) *margins[i] = cleared.margins[i];
}

// What the editor holds after loading the templates. A load that showed a message (a damaged
// template) is not kept: the next clearing loads the templates again and tells it again.
Cleared WhatWasLoaded(Program& program, frmedit& editor, bool quiet) {
  Cleared cleared{
      quiet, &editor, editor.ZOrderPosition(), TemplatesAsFound(program), editor.PreparerLetter, editor.BillingLetter,
      {}};
  const std::array<float*, 8> margins = MarginsOf(editor);
  for (std::size_t i = 0; i < margins.size(); ++i) cleared.margins[i] = *margins[i];
  return cleared;
}

}  // namespace

void ReloadDefaultLetters(Program& program) {
  Cleared& cleared = program.Return().LettersOfNewReturn;
  if (OnlyTheLettersChanged(program, cleared)) return PutBackTheLetters(frmedit::Of(program), cleared);
  cleared.kept = false;
  frmedit& editor = frmedit::Of(program);
  editor.PreparerLetter.clear();
  editor.BillingLetter.clear();
  editor.UnloadForm(platform::ui::vbFormCode);
  // The next reference loads the editor anew with its design values.
  frmedit& fresh = frmedit::Of(program);
  platform::ui::NotingDialogs told(program.ui());
  fresh.ChangeFrmedit("", "", "Preparer", "First Time");
  fresh.ChangeFrmedit("", "", "Billing", "First Time");
  cleared = WhatWasLoaded(program, fresh, told.TakePrompts().empty());
}

}  // namespace varno
