#pragma once
// The estimated assessment of the shown location, computed from what the location pages hold at
// the moment of the call and shown in the assessment window. Nothing is kept: every caller (the
// assessment tab, the rate override, the summary) computes it again. Only the rates used are
// written back, into the shown location.
namespace varno {

class Program;

// Takes the rates (the table's for the location page's county and town, or the custom rates
// while they are in use), assesses question 1 by category, question 5 and question 6 by year of
// acquisition, and fills frmAssess: the grid, the summary block, the county and town, the rates,
// the assessed value and the taxes. The rates and the custom-rate flag are stored into the shown
// location whatever tracking is. A county and town that the table lacks give rates of 0 without
// a message.
void ComputeAssessment(Program& program);

}  // namespace varno
