#pragma once
// The tools with which the return file was tried out and the stored data looked into: the test
// buttons' save-clear-reopen cycle ("TestIO" and "Create Files"), the read trace, the dump of a
// corporate location into the "Blank Page" window, a message box nothing shows, and an older
// Yes/No key filter.
#include <string>

#include "platform/basic/value.h"
#include "platform/ui/buttons.h"
#include "platform/ui/control.h"

namespace varno {
class Program;
class ReturnFileFormat;
class clsLocation;
}  // namespace varno

namespace varno::superseded {

// The members of the test button array.
inline constexpr int kTestIoButton = 0;
inline constexpr int kCreateFilesButton = 1;

// A click of member `index` of the test buttons: asks how many passes (and, for "TestIO", how many
// before a pause), lets the user choose the file, then writes the return, clears it and reads it
// back, pass after pass. "Create Files" writes numbered copies beside the chosen file (at most 10)
// and asks before it replaces a file; the first write or read that fails ends the passes after its
// own message.
void cmdTestIO_Click(Program& program, const ReturnFileFormat& format,
                     platform::ui::ControlArray<platform::ui::CommandButton>& buttons, int index);

// The chosen file's name with the pass number put before the extension of the file's own name.
std::string NumberedCopyName(const std::string& path, int pass);

// Appends "name = value" and a line end to the read trace; an empty name appends the line end only.
void AppendReadTrace(Program& program, const std::string& name, const platform::Value& value);
// The read trace shown in its window.
void cmdSeeReadData_Click(Program& program);

// The location's stored values as text, one per line, in the "Blank Page" window.
std::string LocationDumpText(const clsLocation& location);
void SeeData(Program& program, const clsLocation& location);

// The message box of a page-1 procedure that nothing calls.
void ShowKool(Program& program);

// The older Yes/No key filter: "No" for N, three blanks for the space bar and Backspace, empty
// otherwise (a key other than Y is refused with a message).
platform::Value FilterYesNoKeyOld(Program& program, int keyAscii);

}  // namespace varno::superseded
