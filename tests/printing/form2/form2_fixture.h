#pragma once
// The individual program for the Form 2 printer tests: the edition started headless with scripted
// dialogs, its print dialog registered when the edition does not register it itself.
#include <gtest/gtest.h>

#include <string>

#include "editions/mirest.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/test_mirest.h"

namespace varno::printing::individual {

class Form2Fixture : public ::testing::Test {
 protected:
  Form2Fixture();
  void TearDown() override {
    for (const std::string& box : dialogs.Unexpected()) ADD_FAILURE() << "unexpected box: " << box;
  }

  Mirest& program() { return t.program(); }

  testing::TestMirest t;
  platform::ui::ScriptedDialogs& dialogs = t.dialogs();
};

}  // namespace varno::printing::individual
