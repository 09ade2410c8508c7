#pragma once
// A typed cell or parameter value as the report engine sees it. The database adapter maps its
// record-set values onto these; currency keeps the fixed point (ten-thousandths) so that sums
// over thousands of rows stay exact.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace print {

struct Currency {
    std::int64_t units = 0;  // ten-thousandths
    static constexpr std::int64_t kScale = 10000;
    friend bool operator==(Currency, Currency) = default;
};

struct Date {
    std::string iso;  // "yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss" (a 'T' is accepted too)
    friend bool operator==(const Date&, const Date&) = default;
};

enum class ValueType { Null, Text, Integer, Double, Currency, Bool, Date };

class Value {
  public:
    Value() = default;
    static Value text(std::string s) { return Value(Storage(std::move(s))); }
    static Value integer(std::int64_t v) { return Value(Storage(v)); }
    static Value real(double v) { return Value(Storage(v)); }
    static Value currency(Currency c) { return Value(Storage(c)); }
    static Value currencyUnits(std::int64_t units) { return Value(Storage(Currency{units})); }
    static Value boolean(bool b) { return Value(Storage(b)); }
    static Value date(std::string iso) { return Value(Storage(Date{std::move(iso)})); }

    ValueType type() const { return static_cast<ValueType>(v_.index()); }
    bool isNull() const { return v_.index() == 0; }
    bool isNumber() const;  // integer, double or currency

    const std::string& asText() const { return std::get<std::string>(v_); }
    std::int64_t asInteger() const { return std::get<std::int64_t>(v_); }
    double asDouble() const { return std::get<double>(v_); }
    Currency asCurrency() const { return std::get<Currency>(v_); }
    bool asBool() const { return std::get<bool>(v_); }
    const Date& asDate() const { return std::get<Date>(v_); }

    // Numeric view of any value (texts parsed leniently, null = 0); for arithmetic and tests.
    double toDouble() const;
    // Truth of a value in a condition: non-zero numbers, true, "S"/"1"/"true" texts.
    bool truthy() const;
    // The value shown with no mask: numbers with "." as decimal point (doubles to 15 significant
    // digits), dates as dd/mm/yyyy.
    std::string display() const;

    friend bool operator==(const Value&, const Value&) = default;

  private:
    using Storage = std::variant<std::monostate, std::string, std::int64_t, double, Currency, bool, Date>;
    explicit Value(Storage s) : v_(std::move(s)) {}
    Storage v_;
};

// Parses a decimal text ("-1234.5678") into currency units, rounding half away from zero past
// four decimals. Returns false when the text is not a number.
bool parseCurrency(std::string_view text, Currency& out);
// Currency units as a plain decimal text with up to four decimals, trailing zeros dropped.
std::string currencyText(Currency c);
// Shortest decimal text that reads back as the same double ("0.1", "1e-07" written out).
std::string doubleText(double d);

}  // namespace print
