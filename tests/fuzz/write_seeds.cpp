// Writes the seed corpora of the fuzz targets from files the programs write: this year's return
// files of both editions (empty and filled in every saved field), last year's made from them as the
// import tests make them, the preferences file after a save, the letter templates the editor writes.
// Each file is kept without its marker where the target supplies the marker's place.
//
//   fuzz_seeds <corpus folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "corporate/file/corporate_return_file.h"
#include "individual/file/individual_file_fixture.h"
#include "individual/file/individual_return_file.h"
#include "letters/letter_template.h"
#include "platform/ui/richtext_model.h"
#include "platform/ui/richtext_rtf.h"
#include "returnfile/return_file.h"
#include "shell/location.h"
#include "superseded/zelt_fixture.h"
#include "support/older_return_files.h"
#include "support/return_file_fixture.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace {

namespace fs = std::filesystem;
using namespace varno;

constexpr int kManyLocations = 20;

void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string Read(const fs::path& file) { return filetest::ReadBytes(file.string()); }

// The file without its first item (the marker), which the return-file targets supply.
std::string AfterMarker(const std::string& bytes) { return bytes.substr(bytes.find('\n') + 1); }

template <class Edition>
std::string SavedReturn(Edition& t, const ReturnFileFormat& format, void (*fill)(Program&)) {
  if (fill != nullptr) fill(t.program());
  const std::string path = (t.programFolder().Path() / "seed.ret").string();
  WriteReturnFile(t.program(), format, path);
  return Read(path);
}

// The filled return with many locations, so that the readers meet long location blocks: each
// added location has a name and a county of its own.
void FillManyLocations(Program& program) {
  filetest::FillReturn(program);
  Locations& locations = program.Return().locations();
  while (locations.Count() < kManyLocations) {
    clsLocation& added = locations.Add();
    added.setGrdOriginalCostZeros();
    added.SetName("Branch " + std::to_string(locations.Count()));
    added.Let("cboCounty", platform::Value("County " + std::to_string(locations.Count())));
  }
}

void WriteReturnSeeds(const fs::path& corpus) {
  for (bool filled : {false, true}) {
    const std::string name = filled ? "filled" : "empty";
    varno::testing::TestProgram taborn;
    taborn.Start();
    const std::string corporate = SavedReturn(taborn, CorporateReturnFile(), filled ? &filetest::FillReturn : nullptr);
    Write(corpus / "taborn_this_year" / name, AfterMarker(corporate));
    Write(corpus / "taborn_last_year" / name, AfterMarker(filetest::ToPriorYearFile(corporate)));
    // The preferences file as opening and saving leave it: recent files and remembered folders.
    const std::string saved = (taborn.programFolder().Path() / "seed.ret").string();
    taborn->AddRecentFile(saved);
    taborn->DefaultDirectory("Set", "Open", saved);
    Write(corpus / "ini" / name, taborn.PreferencesText());
    varno::testing::TestMirest mirest;
    mirest.Start();
    const std::string individual =
        SavedReturn(mirest, individual::IndividualReturnFile(), filled ? &individual::filetest::FillReturn : nullptr);
    Write(corpus / "mirest_this_year" / name, AfterMarker(individual));
    Write(corpus / "mirest_last_year" / name, AfterMarker(individual::filetest::ToPriorYearFile(individual)));
  }
  varno::testing::TestProgram taborn;
  taborn.Start();
  const std::string many = SavedReturn(taborn, CorporateReturnFile(), &FillManyLocations);
  Write(corpus / "taborn_this_year" / "many_locations", AfterMarker(many));
  Write(corpus / "taborn_last_year" / "many_locations", AfterMarker(filetest::ToPriorYearFile(many)));
}

// A company table of many companies (narrow fields, so that it stays a small input), which fills the
// conversion window's list.
void WriteDbaseSeeds(const fs::path& corpus) {
  std::vector<zelttest::FieldSpec> fields = zelttest::CompanyFields();
  for (zelttest::FieldSpec& f : fields) f.width = f.name == "Code" || f.name == "Name" ? 8 : 1;
  Write(corpus / "dbase" / "many_companies", zelttest::TableBytes(fields, 400, [](int r, int f) -> std::string {
          if (f == 0) return "C" + std::to_string(1000 - r);
          if (f == 1) return "Firm" + std::to_string(r);
          return f == 8 ? std::to_string(r % 13) : "";  // Bus_Type
        }));
}

// A letter as the editor writes it: fonts, sizes, attributes, colours, alignment, bullets.
std::string EditorLetter() {
  using namespace platform::ui;
  RichTextDocument doc;
  auto append = [&doc](const std::string& text, auto&& format) {
    doc.SetSelStart(doc.Length());
    format(doc);
    doc.SetSelText(text);
  };
  append("<Current Date>\r\n\r\nDear <Preparer's Name>,\r\n", [](RichTextDocument& d) { d.SetSelFontName("Arial"); });
  append("Your return for <Tax Year> is enclosed. ", [](RichTextDocument& d) { d.SetSelBold(true); });
  append("Sign and mail it by <Tax Due Date>.\r\n", [](RichTextDocument& d) {
    d.SetSelBold(false);
    d.SetSelColor(0x0000FF);
    d.SetSelFontSize(13.5);
  });
  append("Charges \xE2\x80\x94 <Charge Total> {caf\xC3\xA9} \\ \"quoted\"\r\nitem\r\n", [](RichTextDocument& d) {
    d.SetSelItalic(true);
    d.SetSelUnderline(true);
  });
  doc.SetSelStart(doc.Length() - 3);
  doc.SetSelBullet(true);
  doc.SetSelAlignment(rtfCenter);
  return DocumentRtf(doc);
}

void WriteLetterSeeds(const fs::path& corpus, const fs::path& dataFolder) {
  const std::string letter = EditorLetter();
  Write(corpus / "rtf" / "editor_letter", letter);
  Write(corpus / "letter_template" / "editor_letter", LetterTemplateBytes({1, 1.25f, 0.5f, 1}, letter));
  for (const char* name : {"FORMLET1.ctp", "BILLLETU.itb"}) {
    const std::string bytes = Read(dataFolder / name);
    Write(corpus / "letter_template" / name, bytes);
    Write(corpus / "rtf" / name, ParseLetterTemplate(bytes).rtf);
  }
}

// The older layouts' files, written from the filled return as their reader tests write them; the
// individual ones once for each mode (the target's first byte: "L" loads, "I" imports).
void WriteOlderSeeds(const fs::path& corpus) {
  varno::testing::TestProgram taborn;
  taborn.Start();
  filetest::FillReturn(taborn.program());
  Write(corpus / "taborn_old_layout" / "filled", AfterMarker(varno::testing::CorporateOldLayoutFile(taborn.program())));
  Write(corpus / "taborn_oldest_layout" / "filled",
        AfterMarker(varno::testing::CorporateOldestLayoutFile(taborn.program())));
  varno::testing::TestMirest mirest;
  mirest.Start();
  individual::filetest::FillReturn(mirest.program());
  const std::string older = AfterMarker(varno::testing::IndividualOlderLayoutFile(mirest.program()));
  const std::string lastYear = AfterMarker(varno::testing::IndividualLastYearLayoutFile(mirest.program()));
  for (const char* mode : {"L", "I"}) {
    Write(corpus / "mirest_older_layout" / (std::string("filled_") + mode), mode + older);
    Write(corpus / "mirest_last_year_layout" / (std::string("filled_") + mode), mode + lastYear);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
    return 2;
  }
  WriteReturnSeeds(argv[1]);
  WriteDbaseSeeds(argv[1]);
  WriteLetterSeeds(argv[1], fs::path(VARNO_SOURCE_DIR) / "data");
  WriteOlderSeeds(argv[1]);
  return 0;
}
