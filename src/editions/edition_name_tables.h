#pragma once
// The name tables both editions have above the shell, for the check of every table that names
// windows or controls by text (shell/name_tables.h).
#include <vector>

#include "shell/name_tables.h"

namespace varno {

// The shell's tables, then the print job's note windows and its current-page Tags, the status
// report's columns, the pages the assessment reads, the dates the printed general notes begin with
// and where "Finished" of the return-level note windows goes.
std::vector<NameTable> EditionNameTables();

// Every table of the corporate edition (Taborn) that names windows or controls by text: the
// edition's tables, then its clearing rows, its return file's field order and its year and
// department ID labels.
std::vector<NameTable> TabornNameTables();

// Every such table of the individual edition (Mirest): the edition's tables, then its clearing
// rows, its return file's field order and plain-text letter boxes, its year labels and the labels
// a tab copies page 1 into.
std::vector<NameTable> MirestNameTables();

}  // namespace varno
