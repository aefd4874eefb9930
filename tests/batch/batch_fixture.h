#pragma once
// What the returns-browser, batch-print and batch-import tests share: a started corporate program,
// a folder of return files made through the program's own writer (this year's, last year's and
// damaged ones), and the browser opened from its menus.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/returns_browser.h"
#include "corporate/windows/frmPage1.h"
#include "shell/main_window.h"
#include "shell/tax_year.h"
#include "support/program_test.h"
#include "support/return_file_fixture.h"

namespace varno::batch {

namespace fs = std::filesystem;

class BatchTest : public testing::ProgramTest {
 protected:
  Taborn& p() { return t.program(); }
  corporate::frmPage1& page1() { return corporate::frmPage1::Of(p()); }

  // Saves this year's return of `business` at `relative` below the folder (folders made as
  // needed) and clears the return again.
  std::string SaveReturn(const std::string& relative, const std::string& business, const std::string& address = "") {
    const fs::path path = folder.Path() / relative;
    fs::create_directories(path.parent_path());
    p().MakeNew();
    page1().txtNameOfBusiness.SetText(business);
    page1().txtAddress1.SetText(address);
    EXPECT_TRUE(p().SaveReturn(path.string())) << path;
    p().MakeNew();
    p().Return().CurrentReturnPath.clear();
    return path.string();
  }

  // Last year's return of `business` at `relative` (its name ends in this year's extension's
  // place with last year's).
  std::string SavePriorYearReturn(const std::string& relative, const std::string& business) {
    const std::string scratch = SaveReturn("scratch/this-year." + Extension(), business);
    const fs::path path = folder.Path() / relative;
    fs::create_directories(path.parent_path());
    filetest::WriteBytes(path.string(), filetest::ToPriorYearFile(filetest::ReadBytes(scratch)));
    fs::remove_all(folder.Path() / "scratch");
    return path.string();
  }

  // A file with a return file's name that holds no return.
  std::string WriteDamaged(const std::string& relative) {
    const fs::path path = folder.Path() / relative;
    fs::create_directories(path.parent_path());
    filetest::WriteBytes(path.string(), "this is no return file\r\n");
    return path.string();
  }

  static std::string Extension() { return "C" + TwoDigitYear(); }
  static std::string PriorExtension() { return "C" + PriorTwoDigitYear(); }

  WinSeek& OpenBrowser(bool importMode) {
    auto& menu = importMode ? p().MainWindow().mnuImportMultiple : p().MainWindow().mnuBatchPrint;
    menu.UserClick();
    return WinSeek::Of(p());
  }

  std::vector<std::string> Found(const WinSeek& browser) const {
    std::vector<std::string> found;
    found.reserve(static_cast<std::size_t>(browser.lstFoundFiles.ListCount()));
    for (int i = 0; i < browser.lstFoundFiles.ListCount(); ++i) found.push_back(browser.lstFoundFiles.List(i));
    return found;
  }

  std::string In(const std::string& relative) const { return (folder.Path() / relative).string(); }

  testing::TempFolder folder;
};

}  // namespace varno::batch
