#pragma once
// The letters of a new return: both letters back to the default templates, whichever letters the
// previous return had.
namespace varno {

class Program;

// Empties both letters, unloads the letter editor and loads it anew with the default preparer and
// billing templates; the editor stays hidden. When nothing but the letters and margins that a
// return fills changed since the last time (the editor was not shown, the templates are as they
// were), those are put back as the templates gave them and the editor stays as it is.
void ReloadDefaultLetters(Program& program);

}  // namespace varno
