#pragma once
// The letters of a new return: both letters back to the default templates, whichever letters the
// previous return had.
namespace varno {

class Program;

// Empties both letters, unloads the letter editor and loads it anew with the default preparer and
// billing templates; the editor stays hidden.
void ReloadDefaultLetters(Program& program);

}  // namespace varno
