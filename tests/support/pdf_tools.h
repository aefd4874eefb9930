#pragma once
// Reading a printed PDF back in tests through the PDF tools' reports (pdfinfo, pdftotext).
#include <string>

namespace varno::testing {

// What a shell command writes on its standard output; "" when it cannot be started.
std::string RunTool(const std::string& command);

// A tool's report with each run of blanks made one blank (pdfinfo pads its columns).
std::string Squeezed(const std::string& text);

}  // namespace varno::testing
