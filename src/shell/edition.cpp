/*
 * Builds the two sets of edition values, one per function, each filled by a lambda on the first
 * call and then handed out by const reference. Callers share that one object for the rest of the
 * run, so a reference stays valid. Both lists set the same fields; a field added to Edition needs
 * a value in each, or it keeps its default.
 */
#include "shell/edition.h"

#include "shell/tax_year.h"

namespace varno {

const Edition& Edition::Corporate() {
  static const Edition e = [] {
    Edition x;
    x.corporate = true;
    x.programName = "Taborn";
    x.extensionLetter = "C";
    x.fieldOrderTag = "Variant 3 Field Order";
    x.fileFilterWord = "Company Files (C";
    x.browserFileTypeWord = "Corporation(*.C";
    x.preferencesFileName = "VARNOQAX.INI";
    x.markerFolder = "";
    x.helpFileName = "taborn.html";
    x.taxHelpFile = "taborn.html";
    x.splashTitleWord = "Welcome to VARNO Corporate ";
    x.startupCaptionTail = " Varevava Corporate Personal Property Tax Return";
    x.mainWidthPixels = 1000;
    x.mainHeightPixels = 600;
    // The three values from here name the other edition: otherProgram repeats the programName set
    // in Individual(), and that function points back the same way, so a renaming has to be made in
    // both.
    x.otherProgram = "Mirest";
    x.otherProgramFile = "mirest";
    x.otherProgramButton = "Individual";
    x.iconFile = "icons/varno-corporation.png";
    x.preparerTemplate = "FORMLET1.ctp";
    x.billingTemplate = "BILLLET1.ctb";
    x.preparerSuffix = "ctp";
    x.billingSuffix = "ctb";
    return x;
  }();
  return e;
}

const Edition& Edition::Individual() {
  static const Edition e = [] {
    Edition x;
    x.corporate = false;
    x.programName = "Mirest";
    x.extensionLetter = "I";
    x.fieldOrderTag = "Variant 5 Field Order";
    x.fileFilterWord = "Individual Files (I";
    x.browserFileTypeWord = "Individual(*.I";
    x.preferencesFileName = "VARNO97I.INI";
    x.markerFolder = "mirest";
    x.helpFileName = "mirest.html";
    x.taxHelpFile = "mirest.html";
    x.splashTitleWord = "Welcome to VARNO Individual ";
    x.startupCaptionTail = " Varevava Business Personal Property Tax Return";
    x.mainWidthPixels = 800;
    x.mainHeightPixels = 600;
    x.otherProgram = "Taborn";
    x.otherProgramFile = "taborn";
    x.otherProgramButton = "Corporation";
    x.iconFile = "icons/varno-individual.png";
    x.preparerTemplate = "FORMLETU.itp";
    x.billingTemplate = "BILLLETU.itb";
    x.preparerSuffix = "itp";
    x.billingSuffix = "itb";
    return x;
  }();
  return e;
}

}  // namespace varno
