/*
 * Parses an address from its end: the last word is taken as the ZIP code, the one or two words
 * before it as the state, and the city is gathered backwards until a street type or a number shows
 * where the street ends. The officer and mailing splitters tidy the text first, look for the state
 * and write the pieces into frmPage1; the street-and-city splitter expects no state or ZIP and
 * writes into the first location. Where no split is found, the whole text goes into a street or
 * address line and the other pieces are left blank.
 */
#include "superseded/address_parser.h"

#include <cstddef>
#include <span>
#include <vector>

#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"
#include "platform/basic/value.h"
#include "platform/ui/controls.h"
#include "returnfile/field_index.h"
#include "shell/location.h"
#include "shell/program.h"

namespace varno::superseded {

namespace vb = platform::vb;
using platform::Value;

namespace {

// The states as the parser knows them; two-word names stand without their blank, since the
// parser tests two words joined.
constexpr const char* kStateNames[] = {
    "MD",
    "Varevava",
    "Alabama",
    "AK",
    "AL",
    "AZ",
    "AR",
    "CA",
    "CO",
    "CT",
    "DE",
    "FL",
    "GA",
    "HI",
    "ID",
    "IL",
    "IN",
    "IA",
    "KS",
    "KY",
    "LA",
    "ME",
    "MA",
    "MI",
    "MN",
    "MS",
    "MO",
    "MT",
    "NE",
    "NV",
    "NH",
    "NJ",
    "NM",
    "NY",
    "NC",
    "ND",
    "OH",
    "OK",
    "OR",
    "PA",
    "RI",
    "SC",
    "SD",
    "TN",
    "TX",
    "UT",
    "VT",
    "VA",
    "WA",
    "WV",
    "WI",
    "WY",
    "Alaska",
    "Arizona",
    "Arkansas",
    "California",
    "Colorado",
    "Connecticut",
    "Delaware",
    "Florida",
    "Georgia",
    "Hawaii",
    "Idaho",
    "Illinois",
    "Indiana",
    "Iowa",
    "Kansas",
    "Kentucky",
    "Louisiana",
    "Maine",
    "Massachusetts",
    "Michigan",
    "Minnesota",
    "Mississippi",
    "Missouri",
    "Montana",
    "Nebraska",
    "Nevada",
    "NewHampshire",
    "NewJersey",
    "NewMexico",
    "NewYork",
    "NorthCarolina",
    "NorthDakota",
    "Ohio",
    "Oklahoma",
    "Oregon",
    "Pennsylvania",
    "RhodeIsland",
    "SouthCarolina",
    "SouthDakota",
    "Tennessee",
    "Texas",
    "Utah",
    "Vermont",
    "Virginia",
    "Washington",
    "WestVirginia",
    "Wisconsin",
    "Wyoming",
};

// Some entries, such as CT, KY, LA, MT and IA, are state codes as well. The word's place decides
// which list is asked: FindState looks just before the last word, and the city walk of a full
// address starts before the state.
constexpr const char* kStreetSuffixes[] = {
    "ALLEY",     "ALLEE",      "ALY",       "ALLY",       "ANNEX",      "ANEX",    "ANX",        "ANNX",
    "ARCADE",    "ARC",        "AVENUE",    "AV",         "AVE",        "AVEN",    "AVENU",      "AVN",
    "AVNUE",     "BAYOO",      "BYU",       "BAYOU",      "BEACH",      "BCH",     "BEND",       "BND",
    "BLUFF",     "BLF",        "BLUF",      "BLUFFS",     "BLFS",       "BOTTOM",  "BOT",        "BTM",
    "BOTTM",     "BOULEVARD",  "BLVD",      "BOUL",       "BOULV",      "BRANCH",  "BR",         "BRNCH",
    "BRIDGE",    "BRDGE",      "BRG",       "BROOK",      "BRK",        "BROOKS",  "BRKS",       "BURG",
    "BG",        "BURGS",      "BGS",       "BYPASS",     "BYP",        "BYPA",    "BYPAS",      "BYPS",
    "CAMP",      "CP",         "CMP",       "CANYON",     "CANYN",      "CYN",     "CNYN",       "CAPE",
    "CPE",       "CAUSEWAY",   "CSWY",      "CAUSWAY",    "CENTER",     "CEN",     "CTR",        "CENT",
    "CENTR",     "CENTRE",     "CNTER",     "CNTR",       "CENTERS",    "CTRS",    "CIRCLE",     "CIR",
    "CIRC",      "CIRCL",      "CRCL",      "CRCLE",      "CIRCLES",    "CIRS",    "CLIFF",      "CLF",
    "CLIFFS",    "CLFS",       "CLUB",      "CLB",        "COMMON",     "CMN",     "CORNER",     "COR",
    "CORNERS",   "CORS",       "COURSE",    "CRSE",       "COURT",      "CT",      "CRT",        "COURTS",
    "CTS",       "COVE",       "CV",        "COVES",      "CVS",        "CREEK",   "CK",         "CRK",
    "CR",        "CRESCENT",   "CRECENT",   "CRES",       "CRESENT",    "CRSCNT",  "CRSENT",     "CRSNT",
    "CREST",     "CRST",       "CROSSING",  "XING",       "CRSSING",    "CRSSNG",  "CROSSROAD",  "XRD",
    "CURVE",     "CURV",       "DALE",      "DL",         "DAM",        "DM",      "DIVIDE",     "DIV",
    "DV",        "DVD",        "DRIVE",     "DR",         "DRIV",       "DRV",     "DRIVES",     "DRS",
    "ESTATE",    "EST",        "ESTATES",   "ESTS",       "EXPRESSWAY", "EXP",     "EXPY",       "EXPR",
    "EXPRESS",   "EXPW",       "EXTENSION", "EXT",        "EXTN",       "EXTNSN",  "EXTENSIONS", "EXTS",
    "FALL",      "FALLS",      "FLS",       "FERRY",      "FRY",        "FRRY",    "FIELD",      "FLD",
    "FIELDS",    "FLDS",       "FLAT",      "FLT",        "FLATS",      "FLTS",    "FORD",       "FRD",
    "FORDS",     "FRDS",       "FOREST",    "FRST",       "FORESTS",    "FORGE",   "FORG",       "FRG",
    "FORGES",    "FRGS",       "FORK",      "FRK",        "FORKS",      "FRKS",    "FORT",       "FT",
    "FRT",       "FREEWAY",    "FWY",       "FREEWY",     "FRWAY",      "FRWY",    "GARDEN",     "GDN",
    "GARDN",     "GRDEN",      "GRDN",      "GARDENS",    "GDNS",       "GRDNS",   "GATEWAY",    "GTWY",
    "GATEWY",    "GATWAY",     "GTWAY",     "GLEN",       "GLN",        "GLENS",   "GLNS",       "GREEN",
    "GRN",       "GREENS",     "GRNS",      "GROVE",      "GROV",       "GRV",     "GROVES",     "GRVS",
    "HARBOR",    "HARB",       "HBR",       "HARBR",      "HRBOR",      "HARBORS", "HBRS",       "HAVEN",
    "HVN",       "HAVN",       "HEIGHTS",   "HEIGHT",     "HTS",        "HGTS",    "HT",         "HIGHWAY",
    "HWY",       "HIGHWY",     "HIWAY",     "HIWY",       "HWAY",       "HILL",    "HL",         "HILLS",
    "HLS",       "HOLLOW",     "HLLW",      "HOLW",       "HOLLOWS",    "HOLWS",   "INLET",      "INLT",
    "ISLAND",    "IS",         "ISLND",     "ISLANDS",    "SS",         "I",       "SLNDS",      "ISS",
    "ISLE",      "ISLES",      "JUNCTION",  "JCT",        "JCTION",     "JCTN",    "JUNCTN",     "JUNCTON",
    "JUNCTIONS", "JCTNS",      "JCTS",      "KEY",        "KY",         "KEYS",    "KYS",        "KNOLL",
    "KNL",       "KNOL",       "KNOLLS",    "KNLS",       "LAKE",       "LK",      "LAKES",      "LKS",
    "LAND",      "LANDING",    "LNDG",      "LNDNG",      "LANE",       "LA",      "LN",         "LANES",
    "LIGHT",     "LGT",        "LIGHTS",    "LGTS",       "LOAF",       "LF",      "LOCK",       "LCK",
    "LOCKS",     "LCKS",       "LODGE",     "LDG",        "LDGE",       "LODG",    "LOOP",       "LOOPS",
    "MALL",      "MANOR",      "MNR",       "MANORS",     "MNRS",       "MEADOW",  "MDW",        "MEADOWS",
    "MDWS",      "MEDOWS",     "MEWS",      "MILL",       "ML",         "MILLS",   "MLS",        "MISSION",
    "MSN",       "MISSN",      "MSSN",      "MOTORWAY",   "MTWY",       "MOUNT",   "MNT",        "MT",
    "MOUNTAIN",  "MNTAIN",     "MTN",       "MNTN",       "MOUNTIN",    "MTIN",    "MOUNTAINS",  "MNTNS",
    "MTNS",      "NECK",       "NCK",       "ORCHARD",    "ORCH",       "ORCHRD",  "OVAL",       "OVL",
    "OVERPASS",  "OPAS",       "PARK",      "PK",         "PRK",        "PARKS",   "PARKWAY",    "PKWY",
    "PARKWY",    "PKWAY",      "PKY",       "PARKWAYS",   "PKWYS",      "PASS",    "PASSAGE",    "PSGE",
    "PATH",      "PATHS",      "PIKE",      "PIKES",      "PINE",       "PNE",     "PINES",      "PNES",
    "PLACE",     "PL",         "PLAIN",     "PLN",        "PLAINS",     "PLAINES", "PLNS",       "PLAZA",
    "PLZ",       "PLZA",       "POINT",     "PT",         "POINTS",     "PTS",     "PORT",       "PRT",
    "PORTS",     "PRTS",       "PRAIRIE",   "PR",         "PRARIE",     "PRR",     "RADIAL",     "RAD",
    "RADL",      "RADIEL",     "RAMP",      "RANCH",      "RNCH",       "RANCHES", "RNCHS",      "RAPID",
    "RPD",       "RAPIDS",     "RPDS",      "REST",       "RST",        "RIDGE",   "RDG",        "RDGE",
    "RIDGES",    "RDGS",       "RIVER",     "RIV",        "RIVR",       "RVR",     "ROAD",       "RD",
    "ROADS",     "RDS",        "ROUTE",     "RTE",        "ROW",        "RUE",     "RUN",        "SHOAL",
    "SHL",       "SHOALS",     "SHLS",      "SHORE",      "SHOAR",      "SHR",     "SHORES",     "SHOARS",
    "SHRS",      "SKYWAY",     "SKWY",      "SPRING",     "SPG",        "SPNG",    "SPRNG",      "SPRINGS",
    "SPGS",      "SPNGS",      "SPRNGS",    "SPUR",       "SPURS",      "SQUARE",  "SQ",         "SQR",
    "SQRE",      "SQU",        "SQUARES",   "SQRS",       "SQS",        "STATION", "STA",        "STATN",
    "STN",       "STRAVENUE",  "STRA",      "STRAV",      "STRAVE",     "STRAVEN", "STRAVN",     "STRVN",
    "STRVNUE",   "STREAM",     "STRM",      "STREME",     "STREET",     "ST",      "STR",        "STRT",
    "STREETS",   "STS",        "SUMMIT",    "SMT",        "SUMIT",      "SUMITT",  "TERRACE",    "TER",
    "TERR",      "THROUGHWAY", "TRWY",      "TRACE",      "TRCE",       "TRACES",  "TRACK",      "TRAK",
    "TRACKS",    "TRK",        "TRKS",      "TRAFFICWAY", "TRFY",       "TRAIL",   "TR",         "TRL",
    "TRAILS",    "TRLS",       "TUNNEL",    "TUNEL",      "TUNL",       "TUNLS",   "TUNNELS",    "TUNNL",
    "TURNPIKE",  "TPK",        "TPKE",      "TRNPK",      "TRPK",       "TURNPK",  "UNDERPASS",  "UPAS",
    "UNION",     "UN",         "UNIONS",    "UNS",        "VALLEY",     "VLY",     "VALLY",      "VLLY",
    "VALLEYS",   "VLYS",       "VIADUCT",   "VDCT",       "IA",         "VIA",     "VIADCT",     "VIEW",
    "VW",        "VIEWS",      "VWS",       "VILLAGE",    "VILL",       "VLG",     "VILLAG",     "VILLG",
    "VILLIAGE",  "VILLAGES",   "VLGS",      "VILLE",      "VL",         "VISTA",   "VIS",        "VIST",
    "VST",       "VSTA",       "WALK",      "WALKS",      "WALL",       "WAY",     "WY",         "WAYS",
    "WELL",      "WL",         "WELLS",     "WLS",
};

using Words = std::vector<std::string>;

// An entry of the list equals the text, bare or with "." appended, without regard to case.
bool InList(std::span<const char* const> list, std::string_view text) {
  // Both sides are put in upper case, so "Ave" and "ave." both match the entry AVE. One final dot
  // is allowed, not two. An empty word matches nothing, as neither list has an empty entry.
  const std::string upper = vb::UCase(text);
  for (const char* entry : list) {
    const std::string e = vb::UCase(entry);
    if (upper == e || upper == e + ".") return true;
  }
  return false;
}

// The pieces of a text between blanks, as VB's Split gives them.
Words SplitWords(const std::string& text) {
  Words words;
  // The result has at least one word, since even an empty text gives one empty word; callers rely
  // on this when they take the last word without a test. Two blanks in a row give an empty word
  // between them, which is why the callers reduce runs of blanks first.
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = text.find(' ', start);
    words.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
    if (blank == std::string::npos) return words;
    start = blank + 1;
  }
}

// Words first..last joined with blanks.
std::string JoinWords(const Words& words, int first, int last) {
  // Both ends are included. When `last` is less than `first` the loop does not run and the result
  // is empty.
  std::string out;
  for (int i = first; i <= last; ++i) {
    if (i > first) out += ' ';
    out += words[static_cast<std::size_t>(i)];
  }
  return out;
}

// Each # stands for one digit, so "21201" and "21201-1234" pass, while "2120" and "212011234" do
// not. The longer form passes only without blanks around its hyphen, which NormaliseAddress takes
// out.
bool IsZipCode(const std::string& text) { return vb::Like(text, "#####") || vb::Like(text, "#####-####"); }

// Where the state stands before the ZIP code (the last word): the word before it, or the two
// words before it joined. `first` is the state's first word, -1 when there is none.
struct StateAt {
  int first = -1;
  std::string state;
};
// The last word is taken to be the ZIP code and is not looked at here. In "Laurel MD 20707" there
// are three words and word 1 is a state, so `first` is 1. The joined pair is tried only when the
// single word fails: in "Concord New Hampshire 03301" the words "New" and "Hampshire" match as
// "NewHampshire", `first` is again 1, and the state is given back with its blank.
StateAt FindState(const Words& w) {
  const int n = static_cast<int>(w.size());
  if (n >= 2 && IsStateName(w[static_cast<std::size_t>(n - 2)])) return {n - 2, w[static_cast<std::size_t>(n - 2)]};
  if (n >= 3) {
    const std::string& a = w[static_cast<std::size_t>(n - 3)];
    const std::string& b = w[static_cast<std::size_t>(n - 2)];
    if (IsStateName(a + b)) return {n - 3, a + " " + b};
  }
  return {};
}

// The city walks back from the word before `last` and takes every word up to the first street
// type or number; that word is where the street ends. `stop` is -1 when the walk found none.
struct CityWalk {
  std::string city;
  int stop = -1;
};
// `last` must be a valid index. The word there is taken into the city untested, so the city has at
// least that word. With "10 Main St Ellicott City" and `last` 4, the walk takes "City" and
// "Ellicott" and stops at "St", giving `stop` 2 and the city "Ellicott City". When nothing stops
// it, the city holds all words from 0 to `last`.
CityWalk WalkCity(const Words& w, int last) {
  CityWalk walk{w[static_cast<std::size_t>(last)], -1};
  for (int j = last - 1; j >= 0; --j) {
    const std::string& word = w[static_cast<std::size_t>(j)];
    if (IsStreetSuffix(word) || ContainsDigit(word)) {
      walk.stop = j;
      return walk;
    }
    // The walk runs backwards, so each word goes in front to keep the city in reading order.
    walk.city = word + " " + walk.city;
  }
  return walk;
}

// Writes one field of page 1. An error from the lookup or the write is dropped, so one field that
// fails does not keep the fields after it from being written.
void SetField(Program& program, const char* control, const std::string& text) {
  platform::RunIgnoringErrors([&] { ResolveField(program, "frmPage1", control).SetDefaultValue(Value(text)); });
}

// The text stays empty when the field can't be read; the mailing splitter then sees no valid ZIP
// code and takes its fallback.
std::string FieldText(Program& program, const char* control) {
  std::string text;
  platform::RunIgnoringErrors([&] { text = ResolveField(program, "frmPage1", control).DefaultValue().ToText(); });
  return text;
}

// One officer's title, compared letter for letter with the caller's, and the page 1 controls that
// take the pieces of the address.
struct OfficerFields {
  const char* title;
  const char* street;
  const char* city;
  const char* state;
  const char* zip;
};
// The control names can't be built from the title: those of "Vice-President" have no hyphen, and
// the ending of the ZIP names varies in case between "ZipCode", "zipcode" and "Zipcode".
constexpr OfficerFields kOfficers[] = {
    {"President", "txtPresidentAddress", "txtPresidentCity", "txtPresidentState", "txtPresidentZipCode"},
    {"Vice-President", "txtVicePresidentAddress", "txtVicePresidentCity", "txtVicePresidentState",
     "txtVicePresidentzipcode"},
    {"Secretary", "txtSecretaryAddress", "txtSecretaryCity", "txtSecretaryState", "txtSecretaryZipcode"},
    {"Treasurer", "txtTreasurerAddress", "txtTreasurerCity", "txtTreasurerState", "txtTreasurerZipcode"},
};

// A mailing line parsed into page 1's city, state and ZIP fields; false when it held no state.
bool ParseMailingLine(Program& program, std::string& line) {
  // The tidied text goes back into the caller's string, so the caller's fallback joins the tidied
  // line.
  line = NormaliseAddress(line);
  const Words w = SplitWords(line);
  const int n = static_cast<int>(w.size());
  // The last word is written as the ZIP code without a test; SplitMailingAddressLines checks the
  // field afterwards and clears it if it doesn't hold a ZIP code.
  SetField(program, "txtMailingAddressZipCode", w.back());
  const StateAt at = FindState(w);
  if (at.first >= 0) SetField(program, "txtMailingAddressState", at.state);
  // The city is everything before the state, or everything before the last word when no state was
  // found. "Ellicott City MD 21043" has its state at 2, so the city is words 0 to 1. With "MD
  // 21043" the state is at 0, `cityLast` is -1 and the city is written empty.
  const int cityLast = at.first >= 0 ? at.first - 1 : n - 2;
  SetField(program, "txtMailingAddressCity", cityLast >= 0 ? JoinWords(w, 0, cityLast) : "");
  return at.first >= 0;
}

}  // namespace

bool IsStateName(std::string_view text) { return InList(kStateNames, text); }
bool IsStreetSuffix(std::string_view word) { return InList(kStreetSuffixes, word); }

bool ContainsDigit(std::string_view text) {
  for (char c : text) {
    if (c >= '0' && c <= '9') return true;
  }
  return false;
}

std::string NormaliseAddress(std::string_view text) {
  std::string s(text);
  // One pass turns each pair of blanks into one, which halves a run, rounded up. Six passes bring
  // a run of up to 64 blanks down to one: 64, 32, 16, 8, 4, 2, 1.
  for (int i = 0; i < 6; ++i) s = vb::Replace(s, "  ", " ");
  // Closes up a hyphen typed with blanks, so that "21201 - 1234" becomes the single word
  // "21201-1234" and can pass as a ZIP code. The last argument limits each pattern to its first
  // occurrence.
  for (const char* hyphen : {" - ", "- ", " -"}) s = vb::Replace(s, hyphen, "-", 1, 1);
  s = vb::Replace(s, ",", "");
  return vb::Trim(s);
}

// Expects text from NormaliseAddress. "10 Main St Ellicott City MD 21043" has its state at word 5;
// the city walk starts at word 4 and stops at "St", word 2. The pieces are "10 Main St", "Ellicott
// City", "MD" and "21043".
AddressPieces SplitAddressPieces(const std::string& normalised) {
  AddressPieces failed{normalised, "", "", "", false};
  const Words w = SplitWords(normalised);
  const StateAt at = FindState(w);
  if (at.first < 2) return failed;  // no state, or no word for the city and the street before it
  const CityWalk walk = WalkCity(w, at.first - 1);
  // Covers both a walk that found no street end (-1) and one that stopped at the very first word
  // (0), which would leave a street of one word: "10 Laurel MD 20707" is not split.
  if (walk.stop < 1) return failed;
  const std::string& zip = w.back();
  // A last word that is no ZIP code undoes the whole split, even when street, city and state were
  // found.
  if (!IsZipCode(zip)) return failed;
  // The word that stopped the walk belongs to the street. In "10 Main St Suite 5 Laurel MD 20707"
  // the walk stops at "5", so the suite stays with the street.
  return {vb::Trim(JoinWords(w, 0, walk.stop)), vb::Trim(walk.city), vb::Trim(at.state), vb::Trim(zip), true};
}

void SplitOfficerAddress(Program& program, std::string& address, const std::string& title) {
  // Returns before anything is changed, so a short address is not normalised either.
  if (vb::Len(address) < 5) return;
  address = NormaliseAddress(address);
  // A failed split is written too: the street field gets the whole address and the city, state and
  // ZIP fields are emptied, so no pieces of an earlier address stay beside it.
  const AddressPieces p = SplitAddressPieces(address);
  for (const OfficerFields& f : kOfficers) {
    if (title != f.title) continue;
    SetField(program, f.street, p.street);
    SetField(program, f.city, p.city);
    SetField(program, f.state, p.state);
    SetField(program, f.zip, p.zip);
  }
}

void SplitMailingAddressLines(Program& program, std::string& secondLine, std::string& lastLine) {
  // Stays true when neither line is long enough to parse; then the ZIP code already in the field
  // alone decides below whether city, state and ZIP are kept.
  bool stateFound = true;
  // The last line is parsed when it is longer than five characters, and the second line is kept as
  // it is. Otherwise the second line is parsed in its place, and the second address field is
  // emptied because its text moves to the city, state and ZIP fields.
  if (vb::Len(lastLine) > 5) {
    SetField(program, "txtAddress2", secondLine);
    stateFound = ParseMailingLine(program, lastLine);
  } else if (vb::Len(secondLine) > 5) {
    SetField(program, "txtAddress2", "");
    stateFound = ParseMailingLine(program, secondLine);
  } else {
    SetField(program, "txtAddress2", secondLine + " " + lastLine);
  }
  // The parse stands only with both a state and a ZIP code. The ZIP is judged by what the field
  // now holds, not by the parsed word.
  if (IsZipCode(FieldText(program, "txtMailingAddressZipCode")) && stateFound) return;
  // The fallback keeps the typed text together in one field. "Suite 5" with "Baltimore 21201" has
  // no state, so the second address line becomes "Suite 5 Baltimore 21201" and the three fields
  // that were just filled are emptied again.
  SetField(program, "txtAddress2", secondLine + " " + lastLine);
  for (const char* field : {"txtMailingAddressCity", "txtMailingAddressState", "txtMailingAddressZipCode"}) {
    SetField(program, field, "");
  }
}

void SplitStreetAndCity(Program& program, std::string& address) {
  if (vb::Len(address) <= 5) return;
  // Commas become blanks before the runs of blanks are reduced, so "12 Main St,Laurel" still parts
  // into "St" and "Laurel". Eight passes take care of runs of up to 256 blanks.
  std::string s = vb::Replace(address, ",", " ");
  for (int i = 0; i < 8; ++i) s = vb::Replace(s, "  ", " ");
  address = vb::Trim(s);
  const Words w = SplitWords(address);
  // No state or ZIP is expected here, so the walk starts at the last word. "12 Main St Laurel"
  // stops at "St", word 2, giving the street "12 Main St" and the city "Laurel".
  const CityWalk walk = WalkCity(w, static_cast<int>(w.size()) - 1);
  const bool split = walk.stop >= 1;
  clsLocation& first = program.Return().locations()(1);
  // City and street are both written whether or not the split succeeded. Without a split the city
  // is emptied and the street gets the whole tidied address, so no earlier city stays beside a new
  // street.
  first.Let("txtPhysicalPropertyCity", Value(split ? walk.city : ""));
  first.Let("txtPhysicalPropertyAddress1", Value(split ? JoinWords(w, 0, walk.stop) : address));
}

}  // namespace varno::superseded
