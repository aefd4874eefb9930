#include "rates/tax_rates.h"

#include <cctype>
#include <charconv>

#include "platform/basic/errors.h"
#include "platform/ui/dialogs.h"
#include "rates/tax_rate_rows.h"

namespace varno {
namespace {

// Collection keys match without regard to letter case.
std::string FoldKey(std::string_view text) {
  std::string key(text);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

// A rate row's key: "County, Town", letter case folded.
std::string RateKey(std::string_view county, std::string_view town) {
  std::string key(county);
  key += ", ";
  key += town;
  return FoldKey(key);
}

// The leading number of a text: blanks skipped, then sign, digits, one point and an exponent
// as far as they go; a text that does not start with a number is 0.
double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::size_t end = i;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  bool digits = false;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end, digits = true;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end, digits = true;
  }
  if (!digits) return 0;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exp = end + 1;
    if (exp < text.size() && (text[exp] == '+' || text[exp] == '-')) ++exp;
    if (exp < text.size() && std::isdigit(static_cast<unsigned char>(text[exp]))) {
      end = exp;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    }
  }
  // from_chars reads what strtod reads, less a leading plus sign.
  if (text[i] == '+') ++i;
  double value = 0;
  std::from_chars(text.data() + i, text.data() + end, value);
  return value;
}

// A rate per $100 turned into the rate per dollar that the table's items hold: the quotient as
// plain number text of at most 15 significant digits, read back as a number.
double PerDollar(double per100) {
  char text[40];
  const auto written = std::to_chars(text, text + sizeof text, per100 / 100, std::chars_format::general, 15);
  double value = 0;
  std::from_chars(text, written.ptr, value);
  return value;
}

}  // namespace

void TaxRates::Generate() { GenerateFrom(BuiltInTaxRateRows()); }

void TaxRates::GenerateFrom(std::span<const std::string_view> rows) {
  rateItems_.clear();
  counties_.clear();
  countyTowns_.clear();
  countyTownIndex_.clear();

  // The rows in use end at the first empty entry after the first.
  std::size_t count = rows.size();
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].empty()) {
      count = i;
      break;
    }
  }

  std::string previousCounty;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view row = rows[i];
    const std::size_t p1 = row.find(',');
    const std::size_t p2 = p1 == std::string_view::npos ? p1 : row.find(',', p1 + 1);
    const std::size_t p3 = p2 == std::string_view::npos ? p2 : row.find(',', p2 + 1);
    if (p3 == std::string_view::npos) continue;  // not a row of the table

    const std::string county(row.substr(0, p1));
    // The blank after the first comma is not part of the town; the county-only row's town is empty.
    const std::string town(p2 > p1 + 2 ? row.substr(p1 + 2, p2 - p1 - 2) : std::string_view());
    const double countyRate = LeadingNumber(row.substr(p2 + 1, p3 - p2 - 1));
    const double townRate = LeadingNumber(row.substr(p3 + 1));

    rateItems_.emplace(RateKey(county, town), RatePair{PerDollar(countyRate), PerDollar(townRate)});

    if (i == 0 || county != previousCounty) {
      counties_.push_back(county);
      countyTowns_.emplace_back();
      countyTownIndex_.emplace(FoldKey(county), countyTowns_.size() - 1);
      previousCounty = county;
    }
    countyTowns_.back().push_back(town);
  }
}

const std::vector<std::string>& TaxRates::CountyCities() const {
  const auto found = countyTownIndex_.find(FoldKey(countyName_));
  if (found == countyTownIndex_.end()) throw platform::RuntimeError(platform::kErrInvalidCall);
  return countyTowns_[found->second];
}

bool TaxRates::LookUp(const std::string& county, const std::string& town) {
  const auto found = rateItems_.find(RateKey(county, town));
  if (found == rateItems_.end()) {
    countyRate_ = 0;
    cityRate_ = 0;
    return false;
  }
  countyRate_ = found->second.county;
  cityRate_ = found->second.city;
  return true;
}

bool TaxRates::GetRates() { return LookUp(countyName_, cityName_); }

bool TaxRates::CheckIfCityExists(const std::string& county, const std::string& town) {
  if (county.empty() && town.empty()) {
    countyRate_ = 0;
    cityRate_ = 0;
    return true;
  }
  return LookUp(county, town);
}

bool TaxRates::ShowMissingCityMessage(bool cityDoesNotExist, const std::string& doesNotExistCities, bool batchImport,
                                      const std::string& programName, platform::ui::Dialogs& dialogs) const {
  if (batchImport || !cityDoesNotExist) return true;

  const std::string paragraphBreak = "\r\n\r\n";
  std::string prompt = "We have detected an incorporated town (" + doesNotExistCities +
                       ") that does not exist in the tax tables this year.  To correct this problem "
                       "follow these steps. ";
  prompt += paragraphBreak;
  prompt +=
      "1.  Please reselect the county and incorporated town on the Page 2 tab.  When selecting the "
      "county, pick a different county first and then pick the desired county; this forces a reload "
      "of the incorporated towns.";
  prompt += paragraphBreak;
  prompt += "2.  Select the assessment tab to lock in the this year's tax rates.";
  if (programName == "Pelvar") {
    prompt += paragraphBreak;
    prompt += "3.  If this is a multiple location return, please repeat these steps for each location.";
  }
  dialogs.MsgBox(prompt, platform::ui::vbOKOnly, "");
  return true;
}

}  // namespace varno
