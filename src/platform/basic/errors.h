#pragma once
// Runtime errors with the error numbers and texts that the program's messages print.
#include <exception>
#include <string>
#include <utility>

namespace platform {

// Error numbers the program relies on.
inline constexpr int kErrInvalidCall = 5;           // "Invalid procedure call or argument"
inline constexpr int kErrOverflow = 6;              // "Overflow"
inline constexpr int kErrOutOfMemory = 7;           // "Out of memory"
inline constexpr int kErrSubscript = 9;             // "Subscript out of range"
inline constexpr int kErrTypeMismatch = 13;         // "Type mismatch"
inline constexpr int kErrBadFileNameOrNumber = 52;  // "Bad file name or number"
inline constexpr int kErrFileNotFound = 53;         // "File not found"
inline constexpr int kErrBadFileMode = 54;          // "Bad file mode"
inline constexpr int kErrFileAlreadyOpen = 55;      // "File already open"
inline constexpr int kErrDeviceIO = 57;             // "Device I/O error"
inline constexpr int kErrFileExists = 58;           // "File already exists"
inline constexpr int kErrDiskFull = 61;             // "Disk full"
inline constexpr int kErrInputPastEnd = 62;         // "Input past end of file"
inline constexpr int kErrTooManyFiles = 67;         // "Too many files"
inline constexpr int kErrPermissionDenied = 70;     // "Permission denied"
inline constexpr int kErrPathFileAccess = 75;       // "Path/File access error"
inline constexpr int kErrPathNotFound = 76;         // "Path not found"
inline constexpr int kErrObjectRequired = 424;      // "Object required"
inline constexpr int kErrCancel = 32755;            // a common dialog's Cancel

// The system's error text for a number ("Application-defined or object-defined error" when unknown).
std::string ErrorText(int number);

// The error number that best matches a C errno value (file operations).
int ErrorNumberFromErrno(int err);

struct RuntimeError : std::exception {
  int number;
  std::string description;
  explicit RuntimeError(int n) : number(n), description(ErrorText(n)) {}
  RuntimeError(int n, std::string d) : number(n), description(std::move(d)) {}
  const char* what() const noexcept override { return description.c_str(); }
};

// Runs a step with errors ignored: a RuntimeError it raises is swallowed. Returns false when the
// step failed. Anything else (a bad index, a null window, a logic error) is a fault of the program,
// not a run-time error, and goes on to the caller.
template <class F>
bool RunIgnoringErrors(F&& step) {
  try {
    step();
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

}  // namespace platform
