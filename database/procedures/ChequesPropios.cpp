/*
 * Reads the cheques of one account and narrows them in memory, because the cleaned number exists
 * only after NumeroChequeLimpio has parsed the stored text. LeerChequesPropiosRango copies each
 * row that falls within the range, appends the number as an extra last column, sorts the copies
 * and returns them as a new record set.
 */
#include "database/procedures/ChequesPropios.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace procedimientos {

namespace {

constexpr std::string_view kSeparadores = ".- ,+/*";
constexpr std::string_view kOrdinal = "\xC2\xBA";  // º

bool esMarca(char ch) {
    switch (ch) {
        case 'N':
        case 'n':
        case 'C':
        case 'c':
        case 'H':
        case 'h':
        case 'A':
        case 'a':
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<double> NumeroChequeLimpio(std::string_view numero) {
    std::string digitos;
    for (std::size_t i = 0; i < numero.size(); ++i) {
        const char ch = numero[i];
        // The ordinal sign takes two bytes in UTF-8, so it is matched as a pair before the
        // single-byte tests, which would reject its first byte as a foreign character. The loop's
        // own increment skips the second byte's successor step, hence size minus one.
        if (numero.substr(i, kOrdinal.size()) == kOrdinal) {
            i += kOrdinal.size() - 1;
            continue;
        }
        if (kSeparadores.find(ch) != std::string_view::npos || esMarca(ch)) continue;
        if (ch < '0' || ch > '9') return std::nullopt;
        digitos += ch;
    }
    if (digitos.empty()) return std::nullopt;
    // Leading zeros vanish here: "N 0012-345" gathers "0012345" and gives 12345.
    return std::strtod(digitos.c_str(), nullptr);
}

db::RecordSet LeerChequesPropiosRango(db::Connection& c, std::int16_t clase, const std::string& banco,
                                      const std::string& cuenta, double desde, double hasta,
                                      bool porImporte) {
    db::RecordSet rs = c.query(
        "SELECT D.DOC_CLASEVALOR, D.DOC_EMISOR, D.DOC_NUMERODOC, D.DOC_CLASEDOC, D.DOC_ORIGENDOC, "
        "D.DOC_ESTADODOC, D.DOC_CODIGOCTACTE, D.DOC_FECHAEMISION, D.DOC_CODIGOMONEDA, D.DOC_TOTALMONEDA, "
        "D.DOC_FECHAVENC, D.DOC_ING_ENTREGADOPOR, D.DOC_ING_CODPOSTAL, D.DOC_SAL_ENTREGADOA, "
        "D.DOC_SAL_SUCURSAL, D.DOC_SAL_CARATULA, "
        "M.MON_DENOMINACION FROM IEDOCUMENTOS D LEFT JOIN IEMONEDAS M ON M.MON_CODIGO = D.DOC_CODIGOMONEDA "
        "WHERE D.DOC_CLASEVALOR = ? AND D.DOC_EMISOR = ? AND D.DOC_CODIGOCTACTE = ? AND D.DOC_ORIGENDOC = 1",
        {db::Value(clase), db::Value(banco), db::Value(cuenta)});
    std::vector<db::Column> columnas = rs.columns();
    // Goes last, matching the value appended to each row below, so the column indexes taken from
    // the query also hold for the copied rows.
    columnas.push_back({kNumeroLimpio, db::Type::Double});
    const int numero = rs.columnIndex("DOC_NUMERODOC"), importe = rs.columnIndex("DOC_TOTALMONEDA");
    struct Fila {
        double limpio;
        db::RecordSet::Row valores;
    };
    std::vector<Fila> filas;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // A null number is read as empty text, which has no digits, so its cheque is left out.
        const std::optional<double> n = NumeroChequeLimpio(rs[numero].isNull() ? "" : rs[numero].toText());
        if (!n || *n < desde || *n > hasta) continue;
        Fila f{*n, {}};
        for (int i = 0; i < rs.fieldCount(); ++i) f.valores.push_back(rs[i]);
        f.valores.emplace_back(*n);
        filas.push_back(std::move(f));
    }
    // A null amount sorts as zero.
    auto monto = [&](const Fila& f) {
        const db::Value& v = f.valores[static_cast<std::size_t>(importe)];
        return v.isNull() ? db::Currency{} : v.toCurrency();
    };
    // Different texts can share a cleaned number, such as "0012" and "12", so the stored text
    // breaks the tie and "0012" comes first.
    std::stable_sort(filas.begin(), filas.end(), [&](const Fila& a, const Fila& b) {
        if (porImporte && monto(a) != monto(b)) return monto(a) < monto(b);
        if (a.limpio != b.limpio) return a.limpio < b.limpio;
        return a.valores[static_cast<std::size_t>(numero)].toText() <
               b.valores[static_cast<std::size_t>(numero)].toText();
    });
    std::vector<db::RecordSet::Row> valores;
    valores.reserve(filas.size());
    for (Fila& f : filas) valores.push_back(std::move(f.valores));
    return db::RecordSet(std::move(columnas), std::move(valores));
}

}  // namespace procedimientos
