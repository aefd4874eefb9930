#pragma once
// Showing one business location on the location pages, and naming the location tabs after it.
#include <cstdint>
#include <string>

namespace platform::ui {
class SSTab;
}

namespace varno {

class Program;

// Copies location `index` (1-based) into every control and grid of the location pages and its
// rates into the run's rate state. Changes neither ShownLocationIndex nor TrackingEnabled: the
// callers switch tracking off around it. Fills the location's empty inventory dates with their
// defaults.
void ShowLocation(Program& program, int index);

// "0" into location page 2's question-5 and question-6 total boxes, as a new location's totals are
// zeroed (their change handling runs). Whatever location is shown.
void ZeroLocationPageTotals(Program& program);

// The corporate edition's clearing of the locations: one zeroed "Original Location"
// (ResetToOriginalLocation), and its zero totals on location page 2.
void ClearLocationsAndPageTotals(Program& program);

// With more than one location: tabs 4, 5 and 8 carry the name of location `index` followed by
// " Pg 5", " Pg 6" and " Assess", and tab 4 is selected. With one location: the plain captions
// return and tab 0 is selected.
void SetLocationTabs(Program& program, int index);

// Gives a tab of the strip its caption. The strip renames only its selected tab, so the tab is
// selected first, which runs the strip's tab handling while the strip is enabled.
void RenameTab(platform::ui::SSTab& tabs, int tab, const std::string& caption);

}  // namespace varno
