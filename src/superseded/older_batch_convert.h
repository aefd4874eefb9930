#pragma once
// The older form of the batch import's "O.K.": each return selected in the returns browser is read
// and written again, with this year's extension, into the folder chosen in "Browse for Destination
// Directory", asking before it replaces a file that is there already. No button runs it.
#include <string>
#include <vector>

namespace varno {
class Program;
}

namespace varno::superseded {

// Runs the conversion over the browser's selection; returns the files written, in order. A failure
// shows the message of a folder without a valid database and ends the run; the files written
// before it stay written.
std::vector<std::string> Command1_Clickold(Program& program);

}  // namespace varno::superseded
