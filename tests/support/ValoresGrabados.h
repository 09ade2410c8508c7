#pragma once
// The values a save must have stored, one row of a table each: what the row checks, the query that
// reads the one value back and the value expected, written as a person reads it:
//
//   prueba::EsperarValores(*admin, {
//       {"the entry's number", "SELECT TCE_ASIENTOINGRESO FROM IETERCEROSCOM", "51"},
//       {"no CAE on paper", "SELECT TCE_CAI FROM IETERCEROSCOM", prueba::kNulo},
//       {"the issue date", "SELECT TCE_FECHAEMISION FROM IETERCEROSCOM", "2024-03-15"},
//   });
//
// A date is compared by its day ("yyyy-mm-dd"), a number by its value (121 is 121.0000 on either
// engine), any other text with its trailing blanks dropped (a CHAR column pads); kNulo asks for NULL.
// A query that finds no row, or more than one, fails its row: each row names one stored value.
#include "platform/db/Connection.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace prueba {

inline const char* const kNulo = "<NULL>";

struct ValorGrabado {
    std::string que;
    std::string sql;
    std::string esperado;
    db::Params params = {};
};

inline bool EsDia(const std::string& t) {
    return t.size() == 10 && t[4] == '-' && t[7] == '-';
}

inline std::string SinBlancosFinales(std::string t) {
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
    return t;
}

// The stored value as the table writes it, given what the row expects.
inline std::string ComoSeLee(const db::Value& v, const std::string& esperado) {
    if (v.isNull()) return kNulo;
    if (EsDia(esperado)) return v.toDate().iso().substr(0, 10);
    const auto e = db::Currency::parse(esperado);
    const auto leido = db::Currency::parse(SinBlancosFinales(v.toText()));
    if (e && leido) return *leido == *e ? esperado : leido->toString();
    return SinBlancosFinales(v.toText());
}

inline void EsperarValores(db::Connection& c, const std::vector<ValorGrabado>& valores) {
    for (const ValorGrabado& v : valores) {
        db::RecordSet r = c.query(v.sql, v.params);
        if (r.eof()) {
            ADD_FAILURE() << v.que << ": no row (" << v.sql << ")";
            continue;
        }
        EXPECT_EQ(ComoSeLee(r[0], v.esperado), v.esperado) << v.que << " (" << v.sql << ")";
        r.moveNext();
        EXPECT_TRUE(r.eof()) << v.que << ": more than one row (" << v.sql << ")";
    }
}

}  // namespace prueba
