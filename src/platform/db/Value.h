// The tagged value that travels between the program and its database: the kinds a stored-procedure
// argument, a parameter or a record-set field can hold, with the conversion rules of the original's
// variants (numbers round half to even, Null refuses to become a number, True is -1 as a number,
// dates are serial days from 30/12/1899; bound to a database a Boolean is 1 or 0).
//
//   db::Value v = 12;                 // Int32
//   v.toText();                       // "12"
//   db::Value::ofAdo(db::adSmallInt, db::Value("7")).type();   // Type::Int16
//
// Dates travel as DateTime; they are stored as ISO text ("yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss") and
// DateTime::yyyymmdd() gives the text the original compares.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace db {

// Kinds of a Value, in the order of the variant below.
enum class Type : std::uint8_t { Null, Text, Int16, Int32, Double, Currency, Bool, Date, Byte };

const char* typeName(Type type);

// ADO parameter type codes the program passes (ArgumentoSP.Tipo).
enum AdoType : int {
    adSmallInt = 2,
    adInteger = 3,
    adDouble = 5,
    adBoolean = 11,
    adTinyInt = 16,
    adVarChar = 200,
    adLongVarChar = 201,
};

// The Value kind of an ADO code; throws ConversionError for a code the program never passes.
Type typeOfAdo(int adoCode);
// The ADO code of a kind (Currency and Double -> 5, Date -> 200 as the program sends dates as text).
int adoOfType(Type type);

// A conversion the rules refuse (Null to a number, "abc" to an integer, an overflow).
class ConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
// The same refusal worded for the user, naming the field it was given to ("Valor inválido en Kilos: no
// puede ser negativo."): the boxes show its words as they are.
class ValueRefused : public ConversionError {
  public:
    using ConversionError::ConversionError;
};

// Fixed point with 4 decimals: 1.5 is stored as 15000.
struct Currency {
    static constexpr std::int64_t kScale = 10000;
    std::int64_t units = 0;

    static Currency fromUnits(std::int64_t u) { return Currency{u}; }
    // Rounds half to even on the decimal value of d (0.00005 -> 0.0000, 0.00015 -> 0.0002).
    static Currency fromDouble(double d);
    // "123.45", "-0.5", "  7 "; more than 4 decimals round half to even. nullopt when not a number.
    static std::optional<Currency> parse(std::string_view text);

    double toDouble() const { return static_cast<double>(units) / kScale; }
    // Shortest form: "1.5", "-3", "0.0001".
    std::string toString() const;
    // Always 4 decimals: "1.5000" (the form written to the database).
    std::string toFixed() const;

    friend auto operator<=>(const Currency&, const Currency&) = default;
    friend Currency operator+(Currency a, Currency b) { return Currency{a.units + b.units}; }
    friend Currency operator-(Currency a, Currency b) { return Currency{a.units - b.units}; }
};

// A calendar date with an optional time of day (no time zone, as the original).
struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    static DateTime date(int y, int m, int d) { return DateTime{y, m, d, 0, 0, 0}; }
    // Accepts "dd/mm/yyyy", "d/m/yyyy", "yyyymmdd", "yyyy-mm-dd", each optionally followed by a
    // time "hh:mm[:ss[.fff]]" after a blank or "T". nullopt when not a valid date.
    static std::optional<DateTime> parse(std::string_view text);
    // Days since 1899-12-30 (the original's serial date; 0 is 30/12/1899), time as fraction.
    static DateTime fromSerial(double serial);
    double toSerial() const;
    static DateTime now();

    bool valid() const;
    bool hasTime() const { return hour != 0 || minute != 0 || second != 0; }
    std::string iso() const;       // "2024-03-05" or "2024-03-05 14:30:00" (storage form)
    std::string yyyymmdd() const;  // "20240305" (the form the original compares)
    std::string ddmmyyyy() const;  // "05/03/2024" (screen form)
    DateTime dateOnly() const { return date(year, month, day); }

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

class Value {
  public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::string text) : v_(std::move(text)) {}
    Value(std::string_view text) : v_(std::string(text)) {}
    Value(const char* text) : v_(std::string(text)) {}
    Value(std::int16_t i) : v_(i) {}
    Value(std::int32_t i) : v_(i) {}
    // Wider integers (counts, int64 keys) become Int32 when they fit, else Double.
    Value(long i) : Value(static_cast<long long>(i)) {}
    Value(long long i);
    Value(double d) : v_(d) {}
    Value(Currency c) : v_(c) {}
    Value(bool b) : v_(b) {}
    Value(DateTime d) : v_(d) {}
    static Value byte(std::uint8_t b) {
        Value v;
        v.v_ = b;
        return v;
    }
    static Value null() { return Value(); }

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    // Null or the empty text (the original's "empty" test for a field).
    bool isEmpty() const;
    bool isNumeric() const;  // a number kind, or a text that converts to a number

    // Conversions; each throws ConversionError when the rules refuse. Null converts only to text ("").
    std::string toText() const;  // Null gives "": a field's text or the empty text, no test needed
    std::int16_t toInt16() const;
    std::int32_t toInt32() const;
    double toDouble() const;
    Currency toCurrency() const;
    bool toBool() const;  // numbers: non-zero; texts "True"/"False"/"S"/"N"/numbers
    DateTime toDate() const;
    std::uint8_t toByte() const;
    // The same, with a fallback for Null only (a bad text still throws).
    std::int32_t toInt32Or(std::int32_t ifNull) const { return isNull() ? ifNull : toInt32(); }
    double toDoubleOr(double ifNull) const { return isNull() ? ifNull : toDouble(); }
    Currency toCurrencyOr(Currency ifNull) const { return isNull() ? ifNull : toCurrency(); }
    bool toBoolOr(bool ifNull) const { return isNull() ? ifNull : toBool(); }

    // This value as another kind (Null stays Null).
    Value convert(Type target) const;
    // A value given for a parameter of an ADO type, converted to that type's kind. Empty-value rule:
    // Null stays Null; the empty text becomes 0 for number types, False for Boolean, stays "" for text.
    static Value ofAdo(int adoCode, const Value& given);
    // A text read from a database or an exec text, as the given kind (empty text -> Null for non-text).
    static Value fromText(Type target, std::string_view text);

    // Typed access without conversion (throws std::bad_variant_access on another kind).
    const std::string& text() const { return std::get<std::string>(v_); }

    // Same kind and same value (Null == Null).
    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }
    // Ordering used by record-set sort and find: Null first, numbers by value across kinds,
    // texts by the Spanish collation, dates chronologically; mixed kinds by text.
    static int compare(const Value& a, const Value& b);

  private:
    std::variant<std::monostate, std::string, std::int16_t, std::int32_t, double, Currency, bool, DateTime,
                 std::uint8_t>
        v_;
};

// Shortest text of a double that reads back the same, at most 15 significant digits ("0.3", "1e+20").
std::string formatDouble(double d);
// Parses a number with "." as decimal separator and optional blanks around; nullopt when not a number.
std::optional<double> parseDouble(std::string_view text);

}  // namespace db
