// The desktop libraries keep caches for the life of the process (fonts, the platform plugin); they
// are not leaks of this program.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libQt6\nleak:libglib\nleak:libdbus\nleak:libxcb\nleak:libX11\nleak:libxkbcommon\n";
}
