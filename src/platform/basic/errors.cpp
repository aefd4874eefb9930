// Error texts and the mapping from C errno values to the runtime's error numbers.
#include "platform/basic/errors.h"

#include <cerrno>

namespace platform {

namespace {

// One row of the lookup table below. The text points to a string literal, so it stays valid for
// the whole run and the table can be constexpr.
struct ErrorEntry {
  int number;
  const char* text;
};

// The runtime's own texts, as its messages print them.
constexpr ErrorEntry kErrorTexts[] = {
    {3, "Return without GoSub"},
    {5, "Invalid procedure call or argument"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {9, "Subscript out of range"},
    {10, "This array is fixed or temporarily locked"},
    {11, "Division by zero"},
    {13, "Type mismatch"},
    {14, "Out of string space"},
    {16, "Expression too complex"},
    {17, "Can't perform requested operation"},
    {18, "User interrupt occurred"},
    {20, "Resume without error"},
    {28, "Out of stack space"},
    {35, "Sub or Function not defined"},
    {47, "Too many DLL application clients"},
    {48, "Error in loading DLL"},
    {49, "Bad DLL calling convention"},
    {51, "Internal error"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {54, "Bad file mode"},
    {55, "File already open"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {59, "Bad record length"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {63, "Bad record number"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {74, "Can't rename with different drive"},
    {75, "Path/File access error"},
    {76, "Path not found"},
    {91, "Object variable or With block variable not set"},
    {92, "For loop not initialized"},
    {93, "Invalid pattern string"},
    {94, "Invalid use of Null"},
    {380, "Invalid property value"},
    {381, "Invalid property array index"},
    {382, "Set not supported at runtime"},
    {383, "Set not supported (read-only property)"},
    {385, "Need property array index"},
    {387, "Set not permitted"},
    {393, "Get not supported at runtime"},
    {394, "Get not supported (write-only property)"},
    {400, "Form already displayed; can't show modally"},
    {402, "Code must close topmost modal form first"},
    {419, "Permission to use object denied"},
    {422, "Property not found"},
    {423, "Property or method not found"},
    {424, "Object required"},
    {429, "ActiveX component can't create object"},
    {430, "Class does not support Automation or does not support expected interface"},
    {438, "Object doesn't support this property or method"},
    {440, "Automation error"},
    {445, "Object doesn't support this action"},
    {449, "Argument not optional"},
    {450, "Wrong number of arguments or invalid property assignment"},
    {457, "This key is already associated with an element of this collection"},
    {458, "Variable uses an Automation type not supported"},
    {461, "Method or data member not found"},
    {481, "Invalid picture"},
    {482, "Printer error"},
    {483, "Printer driver does not support specified property"},
    {484, "Problem getting printer information from the system. Make sure the printer is set up correctly."},
    {32755, "Cancel was selected."},
};

}  // namespace

// Searches the table from the top and returns a copy of the first matching text. RuntimeError's
// one-argument constructor calls this, so a new row also changes the description of errors raised
// by number alone.
std::string ErrorText(int number) {
  for (const ErrorEntry& e : kErrorTexts) {
    if (e.number == number) return e.text;
  }
  return "Application-defined or object-defined error";
}

// Takes the errno value as an argument instead of reading errno, so a caller can save it before
// other calls overwrite it. Several values share one result, so the original errno cannot be
// recovered from the number returned.
int ErrorNumberFromErrno(int err) {
  switch (err) {
    // The system also gives ENOENT when a directory in the path is missing, so that case reports
    // File not found. Path not found comes only from ENOTDIR, where a part of the path exists but
    // is not a directory.
    case ENOENT: return kErrFileNotFound;
    case ENOTDIR: return kErrPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kErrPermissionDenied;
    case EEXIST: return kErrFileExists;
    case ENOSPC:
#ifdef EDQUOT
    // Not every platform defines EDQUOT, hence the guard. A used-up quota counts as a full disk,
    // as does a file that would exceed the size limit.
    case EDQUOT:
#endif
    case EFBIG: return kErrDiskFull;
    // EMFILE is the limit of this process and ENFILE that of the whole system; both give the same
    // number.
    case EMFILE:
    case ENFILE: return kErrTooManyFiles;
    case EIO: return kErrDeviceIO;
    case ENOMEM: return kErrOutOfMemory;
    case ENODEV:
    // errors.h has no constant for this number or for 74 below, so each literal must match its row
    // in kErrorTexts, or ErrorText returns the general text.
    case ENXIO: return 68;  // "Device unavailable"
    case EBADF:
    case ENAMETOOLONG:
    case EINVAL: return kErrBadFileNameOrNumber;
    case EXDEV: return 74;               // "Can't rename with different drive"
    // Zero lands here as well and becomes 75, so call this only after an operation has failed.
    default: return kErrPathFileAccess;  // EISDIR, EBUSY, ETXTBSY and the rest
  }
}

}  // namespace platform
