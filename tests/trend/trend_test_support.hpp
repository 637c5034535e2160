// Small helpers shared by the trend tests: a database built in memory, files
// in a fresh temporary folder.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/dates.hpp"
#include "base/session_state.hpp"
#include "trend/trend_model.hpp"

namespace zephora::testing {

inline Date Ymd(int y, int m, int d) { return *DateFromCivil(y, m, d); }

// The trend tests read and write dates in the M/d/yyyy form.
class MonthFirstDatesTest : public ::testing::Test {
 protected:
  void SetUp() override { SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'}); }
  void TearDown() override { SetShortDateForm(ShortDateForm{DateOrder::MonthDayYear, '/'}); }
};

// The data values of records 1 to RecordCount, in row order.
inline std::vector<double> Values(const SessionState& state) {
  std::vector<double> values;
  for (int r = 1; r <= state.RecordCount; ++r) values.push_back(CellNumber(state.WorkTable(2, r)));
  return values;
}

// A menu just opened, then records (date, value) put in rows 1.. as given.
inline SessionState DatabaseWith(const std::vector<std::pair<Cell, double>>& records) {
  SessionState state;
  state.CurrencySymbol.assign(1, '$');
  InitialTrendReset(state);
  int r = 0;
  for (const auto& [date, value] : records) {
    ++r;
    state.WorkTable(0, r) = static_cast<Int16>(r);
    state.WorkTable(1, r) = date;
    state.WorkTable(2, r) = value;
  }
  state.RecordCount = static_cast<Int16>(r);
  return state;
}

// Weekly records, latest first, from `latest` back.
inline SessionState WeeklyDatabase(int count, Date latest, double firstValue = 100, double step = 1) {
  std::vector<std::pair<Cell, double>> records;
  for (int i = 0; i < count; ++i) {
    records.emplace_back(AddDays(latest, -7 * i), firstValue + step * i);
  }
  return DatabaseWith(records);
}

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zephora-trend-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline const char* const kExampleFile =
    "2,2,\"Sample\",10\r\n"
    "1997,2.35\r\n"
    "1996,2.1\r\n"
    "1,#1998-05-15#,125.5\r\n"
    "2,#1998-05-08#,123\r\n";

}  // namespace zephora::testing
