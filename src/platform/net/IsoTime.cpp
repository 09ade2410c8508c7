#include "platform/net/IsoTime.h"

#include <cctype>
#include <cstdio>

namespace net {

namespace {

bool digits(std::string_view s, std::size_t pos, std::size_t count, int& out) {
    if (pos + count > s.size()) return false;
    int v = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

}  // namespace

std::string formatIsoTime(TimePoint t, int offsetMinutes) {
    using namespace std::chrono;
    auto local = t + minutes(offsetMinutes);
    auto day = floor<days>(local);
    year_month_day ymd{day};
    hh_mm_ss hms{local - day};
    char sign = offsetMinutes < 0 ? '-' : '+';
    int off = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d", int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()), int(hms.hours().count()),
                  int(hms.minutes().count()), int(hms.seconds().count()), sign, off / 60, off % 60);
    return buf;
}

std::optional<TimePoint> parseIsoTime(std::string_view s) {
    using namespace std::chrono;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    int y, mo, d, h, mi, se;
    if (!digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !digits(s, 5, 2, mo) || s[7] != '-' ||
        !digits(s, 8, 2, d) || (s[10] != 'T' && s[10] != ' ') || !digits(s, 11, 2, h) || s[13] != ':' ||
        !digits(s, 14, 2, mi) || s[16] != ':' || !digits(s, 17, 2, se))
        return std::nullopt;
    std::size_t pos = 19;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        std::size_t start = pos;
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) ++pos;
        if (pos == start) return std::nullopt;
    }
    int offset = 0;
    if (pos < s.size()) {
        if (s[pos] == 'Z' && pos + 1 == s.size()) {
            ++pos;
        } else if ((s[pos] == '+' || s[pos] == '-') && pos + 6 == s.size() && s[pos + 3] == ':') {
            int oh, om;
            if (!digits(s, pos + 1, 2, oh) || !digits(s, pos + 4, 2, om) || oh > 23 || om > 59)
                return std::nullopt;
            offset = (oh * 60 + om) * (s[pos] == '-' ? -1 : 1);
            pos += 6;
        } else {
            return std::nullopt;
        }
    }
    year_month_day ymd{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    if (!ymd.ok() || h > 23 || mi > 59 || se > 60) return std::nullopt;
    TimePoint t = time_point_cast<seconds>(sys_days{ymd}) + hours(h) + minutes(mi) + seconds(se);
    return t - minutes(offset);
}

bool isAfipDate(std::string_view t) {
    if (t.size() != 8 || t.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const auto numero = [&](std::size_t desde, std::size_t largo) {
        unsigned n = 0;
        for (char c : t.substr(desde, largo)) n = n * 10 + static_cast<unsigned>(c - '0');
        return n;
    };
    const int anio = static_cast<int>(numero(0, 4));
    if (anio < kFirstCalendarYear || anio > kLastCalendarYear) return false;
    const std::chrono::year_month_day d{std::chrono::year{anio}, std::chrono::month{numero(4, 2)},
                                        std::chrono::day{numero(6, 2)}};
    return d.ok();
}

}  // namespace net
