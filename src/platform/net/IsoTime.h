#pragma once
// The xs:dateTime and "yyyymmdd" texts of the AFIP services and the clock their clients use.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace net {

using Clock = std::chrono::system_clock;
using TimePoint = std::chrono::time_point<Clock, std::chrono::seconds>;

// "2026-12-21T10:15:00-03:00": the xs:dateTime form the AFIP services read and write.
// offsetMinutes is the zone the text is written in (the instant is the same whatever it is).
std::string formatIsoTime(TimePoint t, int offsetMinutes = 0);

// Reads xs:dateTime with an optional fraction of a second and a zone ("Z", "+hh:mm", "-hh:mm",
// or none, taken as UTC). Fractions are dropped.
std::optional<TimePoint> parseIsoTime(std::string_view text);

// The years a date the program stores may have: the company's working range, 01/01/1900 to 31/12/2100,
// which the records and the date boxes keep too.
inline constexpr int kFirstCalendarYear = 1900;
inline constexpr int kLastCalendarYear = 2100;

// A date as AFIP writes it, "yyyymmdd", that the calendar has (29 February only in a leap year) within
// the years a stored date may have: an AFIP date outside them (9999, 0000) is no date of a voucher.
bool isAfipDate(std::string_view yyyymmdd);

}  // namespace net

namespace net {
// The current time to the second; the default clock of the AFIP clients.
inline TimePoint systemNow() {
    return std::chrono::time_point_cast<std::chrono::seconds>(Clock::now());
}
}  // namespace net
