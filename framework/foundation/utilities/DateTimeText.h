#pragma once

#include <string>

#include "framework/foundation/utilities/DateTime.h"

namespace core {

// Date-time texts of the invariant culture.
class DateTimeText {
 public:
  // The general form, "MM/dd/yyyy HH:mm:ss": "03/14/2024 18:05:09".
  static std::string InvariantGeneral(const DateTime& dateTime);
  // "yyyy-MM-dd HH-mm-ss", fit for a file name: "2024-03-05 14-07-09".
  static std::string FileStamp(const DateTime& dateTime);

  struct Parts {
    int year, month, day, hour, minute, second;
  };
  // The calendar date and time of day (proleptic Gregorian).
  static Parts Split(const DateTime& dateTime);
};

}  // namespace core
