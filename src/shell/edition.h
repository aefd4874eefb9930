#pragma once
// The values that differ between the corporate and the individual edition for the same role.
#include <string>

namespace varno {

struct Edition {
  bool corporate = true;
  std::string programName;          // "Taborn" / "Mirest"
  std::string extensionLetter;      // "C" / "I": return files are *.C25, last year's *.C24
  std::string fieldOrderTag;        // header item of the return file
  std::string fileFilterWord;       // "Company Files (C" / "Individual Files (I"
  std::string browserFileTypeWord;  // "Corporation(*.C" / "Individual(*.I"
  std::string preferencesFileName;  // "VARNOQAX.INI" / "VARNO97I.INI"
  // The folder inside the settings folder that holds the edition's own first-run marker: the two
  // editions share the settings folder, and each sets its own folders on its own first run. The
  // corporate marker stays where it always was, in the settings folder itself.
  std::string markerFolder;        // "" / "mirest"
  std::string helpFileName;        // application help file set at start-up
  std::string taxHelpFile;         // the tax help pages: "taborn.html" / "mirest.html"
  std::string splashTitleWord;     // "Welcome to VARNO Corporate " + year
  std::string startupCaptionTail;  // year + this
  int mainWidthPixels = 1000;
  int mainHeightPixels = 600;
  std::string otherProgram;        // "Mirest" / "Taborn", as the messages name it
  std::string otherProgramFile;    // "mirest" / "taborn", the built program in the program folder
  std::string otherProgramButton;  // toolbar key "Individual" / "Corporation"
  std::string iconFile;            // the program's icon in the program folder (the About window)
  std::string preparerTemplate;    // "FORMLET1.ctp" / "FORMLETU.itp"
  std::string billingTemplate;     // "BILLLET1.ctb" / "BILLLETU.itb"
  std::string preparerSuffix;      // "ctp" / "itp"
  std::string billingSuffix;       // "ctb" / "itb"

  static const Edition& Corporate();
  static const Edition& Individual();
};

}  // namespace varno
