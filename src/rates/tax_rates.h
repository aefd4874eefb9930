#pragma once
// The rate table: the built-in county and incorporated-town property tax rates of the tax year.
// The location pages fill their county and town lists from it and the assessment takes a
// location's county and town rate from it. Built once at start-up; nothing is read from a file.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::ui {
class Dialogs;
}

namespace varno {

class TaxRates {
 public:
  // Fills the rate items, the county list and the county town lists from this year's built-in rows.
  void Generate();

  // County names in table order (empty before Generate).
  const std::vector<std::string>& Counties() const { return counties_; }

  // County and town of the next lookup; CountyName also selects the list CountyCities returns.
  const std::string& CountyName() const { return countyName_; }
  void SetCountyName(std::string name) { countyName_ = std::move(name); }
  const std::string& CityName() const { return cityName_; }
  void SetCityName(std::string name) { cityName_ = std::move(name); }

  // Town names of CountyName in table order, the county-only row's empty name first.
  // A county the table does not hold raises RuntimeError 5, as a collection's missing key does.
  const std::vector<std::string>& CountyCities() const;

  // Looks up CountyName + ", " + CityName (letter case ignored). Found: CountyRate and CityRate
  // take the row's rates per dollar, result true. Otherwise both become 0, result false.
  bool GetRates();

  // Both empty: rates 0, result true. Otherwise the lookup of GetRates with these names in place
  // of CountyName and CityName (which stay as they are).
  bool CheckIfCityExists(const std::string& county, const std::string& town);

  // Rates per dollar of assessed value found by the last lookup (0 after a failed one).
  double CountyRate() const { return countyRate_; }
  double CityRate() const { return cityRate_; }

  // Tells the user how to replace a stored incorporated town that this year's table lacks.
  // Shows nothing while a batch import runs or when no town is missing;
  // otherwise one OK box with the application title. The step about repeating for each location
  // is added only for the edition word "Pelvar". Always returns true.
  bool ShowMissingCityMessage(bool cityDoesNotExist, const std::string& doesNotExistCities, bool batchImport,
                              const std::string& programName, platform::ui::Dialogs& dialogs) const;

 private:
  struct RatePair {
    double county = 0;
    double city = 0;
  };

  void GenerateFrom(std::span<const std::string_view> rows);
  bool LookUp(const std::string& county, const std::string& town);

  // Keyed by the folded text "county, town".
  std::unordered_map<std::string, RatePair> rateItems_;
  std::vector<std::string> counties_;
  // The town lists, one per county in table order, found through the folded county name.
  std::vector<std::vector<std::string>> countyTowns_;
  std::unordered_map<std::string, std::size_t> countyTownIndex_;

  std::string countyName_;
  std::string cityName_;
  double countyRate_ = 0;
  double cityRate_ = 0;
};

}  // namespace varno
