#pragma once
// The status-of-returns list: which returns a status choice lists, under which heading, and the
// printed list itself. The list has a page layout of its own, written in millimetres for a page of
// 203 by 271 mm and shrunk to a smaller printable area; a page holds 64 returns, each under a rule.
#include <functional>
#include <string>
#include <vector>

#include "platform/print/printtarget.h"

namespace varno::batch {

// One return of the report, as its row of the grid holds it.
struct ReturnStatus {
  std::string name;
  std::string departmentId;
  std::string completed;
  std::string filed;
  std::string extensionRequested;
};

// The choices of "Print Business Where a Date Exists For", in the window's order; None when no
// choice is selected.
enum class StatusChoice { None, Completed, NotCompleted, Filed, ExtensionRequested, NoExtension, NotFiledNoExtension };

inline constexpr int kStatusRowsPerPage = 64;

// Three characters, one for each of the completed, filed and extension-request dates: "1" where
// the text is a date, "0" where it is not (empty, or only the mask's prompts).
std::string StatusFlags(const ReturnStatus& row);

// The heading under the title: the choice's, or "(Listing of All Clients)" for None.
std::string HeadingOf(StatusChoice choice);

// Whether the list holds the return: a return without a business name never; with `all`, or
// without a choice, every other one; otherwise one whose dates pass the choice's test.
bool IsListed(const ReturnStatus& row, StatusChoice choice, bool all);

// The title of the first page, and of the pages after it with " (Continued)".
std::string StatusTitle(bool continued);

// Draws one copy of the list as a document of its own on `target` and ends it. The printer's
// scale becomes millimetres. `rowPrinted` runs after each row; when it returns true (the user
// cancelled) the document is discarded and the result is false.
bool DrawStatusList(platform::print::PrintTarget& target, const std::vector<ReturnStatus>& rows, StatusChoice choice,
                    bool all, const std::function<bool()>& rowPrinted);

}  // namespace varno::batch
