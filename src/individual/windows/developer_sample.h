#pragma once
// The developer mode's sample data of the individual edition: recognisable values in every page
// and note window, written as a user would type them, so the usual change handlers run.
namespace varno {
class Program;
}

namespace varno::individual {

// Asks how many locations (the answer is not used: the edition keeps one location); an empty
// answer changes nothing.
void GenerateSampleData(Program& program);

}  // namespace varno::individual
