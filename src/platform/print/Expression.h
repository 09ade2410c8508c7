#pragma once
// Expressions of the report templates: column names, report parameters (param.N or
// param.Name), page and pages, literals, arithmetic (+ - * /), text joining (&), comparisons
// (= <> < > <= >=), and/or/not, if(cond, a, b), format(value, mask) (the value as a field with that
// mask prints it, as a text: "Saldo: " & format(SALDO, "#,##0.00")), and the aggregates sum, count, avg, min,
// max over the rows of the band's scope, or with a last argument `report` or `page` over the rows so far of
// the whole report or of the page (sum(DEBE, report) in a page footer is the amount carried to the next page,
// in its page header the amount brought from the pages before).
//
// Integer and currency arithmetic is exact and checked: a result that does not fit throws
// OverflowError rather than printing a wrapped-around number.

#include "platform/print/PageModel.h"
#include "platform/print/RowSource.h"
#include "platform/print/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace print {

enum class AggFunc { Sum, Count, Avg, Min, Max };

// Deepest expression tree the parser builds: evaluating, copying and freeing a tree recurse
// over its depth, so a hostile template must not reach the end of the stack.
constexpr int kMaxExpressionDepth = 128;

// The most of an expression, or of one of its words or numbers, a parse error quotes (in bytes, cut at
// a character's start, "..." after it): the message has to fit in a box.
constexpr std::size_t kShownExpressionLength = 80;

// A calculation whose integer or currency result does not fit in 64 bits.
class OverflowError : public Error {
  public:
    using Error::Error;
};

struct Expr {
    enum class Kind { Literal, Column, Param, Page, Pages, Unary, Binary, If, Format, Aggregate };
    Kind kind = Kind::Literal;
    Value literal;
    std::string name;  // column or parameter name as written
    int slot = -1;     // column slot, parameter position (0-based) or aggregate slot
    std::string op;    // operator of Unary / Binary; "report" / "page" scope word of an Aggregate
    AggFunc agg = AggFunc::Sum;
    std::vector<std::unique_ptr<Expr>> args;
};
using ExprPtr = std::unique_ptr<Expr>;

// Names the parser resolves while it builds the tree.
class ExprScope {
  public:
    virtual ~ExprScope() = default;
    virtual int columnSlot(std::string_view name) = 0;
    virtual int paramPosition(std::string_view nameOrNumber) = 0;  // -1 when unknown
    virtual int aggregateSlot(Expr& node) = 0;                     // the node's args are set; -1 refuses
};

// Throws Error with a message that says what was expected where (also for an expression nested
// deeper than kMaxExpressionDepth).
ExprPtr parseExpression(std::string_view text, ExprScope& scope);

// Running value of one aggregate; add() throws OverflowError when an exact total stops fitting.
class Accumulator {
  public:
    void reset() { *this = Accumulator(); }
    void add(const Value& v);
    Value result(AggFunc f) const;

  private:
    int kind_ = 0;  // 0 nothing, 1 integer, 2 currency, 3 double
    std::int64_t sumInt_ = 0;
    double sumDouble_ = 0;
    std::size_t count_ = 0;
    Value min_, max_;
};

struct EvalContext {
    const RowSource* rows = nullptr;
    std::size_t row = 0;
    bool hasRow = false;
    const std::vector<int>* columns = nullptr;  // column slot -> column index of `rows`
    const std::vector<Value>* params = nullptr;
    const std::vector<Accumulator>* aggregates = nullptr;
    int page = 1;
    int pages = 0;  // 0 while unknown
};

// Throws OverflowError (see above).
Value evaluate(const Expr& e, const EvalContext& ctx);
bool usesPages(const Expr& e);

// Ordering of two values: numbers numerically, texts and dates as text; null first.
int compareValues(const Value& a, const Value& b);

}  // namespace print
