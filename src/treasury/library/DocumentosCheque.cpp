/*
 * Reads cheque documents (IEDOCUMENTOS), their transits and the value lines that point at them,
 * and turns codes into the texts and combo entries the forms show. A document is found by class,
 * issuer and number; the functions that start from a bank code first convert it to the issuer
 * text. Queries go either through the by-key helpers on the session or through ctacte::leer, which
 * is handed a neutral default such as zero, false or the empty date. Nothing here writes to the
 * database.
 */
#include "treasury/library/DocumentosCheque.h"

#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Caratulas.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/LineaValor.h"

#include <cstdio>
#include <iterator>
#include <optional>
#include <utility>

namespace treasury {

namespace {

// The reading of one document by its full key. Callers that take several columns read them back by
// their position in `columnas`, so that list and the indexes must change together.
Lectura documento(std::uint8_t claseValor, const std::string& emisor, const std::string& numero,
                  const char* columnas) {
    return {"IEDOCUMENTOS",
            {{"DOC_CLASEVALOR", db::Value(std::int16_t{claseValor})},
             {"DOC_EMISOR", db::Value(emisor)},
             {"DOC_NUMERODOC", db::Value(numero)}},
            columnas};
}

// The issuer of a cheque is its bank's code, stored as text.
std::string emisor(std::int16_t banco) {
    // There is no padding: bank 7 gives "7", while ArmarClaveBloqueoCheque writes it as 00007.
    return std::to_string(banco);
}

// The value lines of a carátula joined with their documents (same class, issuer and number).
const char* kValoresConDocumento =
    "IECARATULASVAL JOIN IEDOCUMENTOS ON DOC_CLASEVALOR = VAL_CLASEVALOR AND DOC_EMISOR = VAL_EMISOR AND "
    "DOC_NUMERODOC = VAL_NUMERODOC";
// The same four codes are written out in AbrirClasesValores; a class added in only one place would
// be offered in the combo but not checked here, or the reverse.
const char* kClasesCheque = "VAL_CLASEVALOR IN (2, 10, 11, 12)";

// The first value of one column of a reading on a connection, or nullopt (an empty text key, no row,
// a null). Raises what the read raises.
std::optional<db::Value> primerValorEn(db::Connection& c, const Lectura& l) {
    if (l.claveVacia()) return std::nullopt;
    db::RecordSet rs = c.query(l.sql(1), l.parametros());
    if (rs.eof() || rs[0].isNull()) return std::nullopt;
    return rs[0];
}

std::int32_t entero(const db::Value& v) {
    // Lets a null fail a "greater than 0" test without a separate check.
    return v.isNull() ? 0 : v.toInt32();
}

}  // namespace

std::string ObtenerNombreClaseCheque(std::uint8_t claseValor) {
    switch (claseValor) {
        case kValorChequeElectronico:
            return "CHEQUE ELECTRONICO";
        case kValorCuponCredito:
            return "TARJETA DE CREDITO";
        case kValorCuponDebito:
            return "TARJETA DE DEBITO";
        // Every class not named above reads as a physical cheque, unknown codes included.
        default:
            return "CHEQUE FISICO";
    }
}

void AbrirClasesValores(data::Session& s, data::Recordset& rs) {
    Lectura l{"IECLASESVALORES", {}, "CVA_CODIGO, CVA_ABREVIATURA"};
    l.donde({"CVA_CODIGO IN (2, 10, 11, 12)", {}}).orden = "CVA_CODIGO";
    abrirPorClave(s, l, rs);
}

std::string ObtenerDescripcionOrigenDoc(std::uint8_t origen) {
    // A two-way choice: any code other than third parties, even an unknown one, reads "Propio".
    return origen == kOrigenDocTerceros ? "Terceros" : "Propio";
}

std::string ObtenerDescripcionClaseDoc(std::uint8_t clase) {
    return clase == kClaseDocNormal ? "Normal" : "Diferido";
}

std::string ObtenerNombreEstadoDetalle(std::uint8_t estado) {
    // Only the partial state has a text of its own here; the rest come from the shared
    // description.
    return estado == kEstadoDocRegParcial ? "REG. PARCIAL" : ObtenerDescripcionEstadoDoc(estado);
}

std::string ObtenerNombreEstadoLista(std::uint8_t estado) {
    // The position in the table is the state code, so the order must not change: 1 gives
    // "CARTERA", 8 gives "REG. PARCIAL", and 9 or more gives "".
    static const char* const kNombres[] = {"NO CARTERA", "CARTERA",      "DEPOSITADO",
                                           "RECHAZADO",  "REGULARIZADO", "SALIDA",
                                           "ANULADO",    "TRANSITO",     "REG. PARCIAL"};
    return estado < std::size(kNombres) ? kNombres[estado] : "";
}

bool EsEventoDocumentoCumplido(const db::Value& fecha, const db::Value& sucursal, const db::Value& caratula) {
    // All three must be present, but one positive number is enough: a date with branch 3 and
    // carátula 0 counts as fulfilled.
    if (fecha.isNull() || sucursal.isNull() || caratula.isNull()) return false;
    return sucursal.toInt32() > 0 || caratula.toInt32() > 0;
}

// Builds a key of fixed width so that the same cheque gives the same text wherever it is locked.
// Class 2, bank 11 and number " 123 " give "0200011", then "123", then 27 spaces: 37 characters.
std::string ArmarClaveBloqueoCheque(std::uint8_t claseValor, std::int16_t banco, const std::string& numero) {
    char cabeza[16];
    std::snprintf(cabeza, sizeof cabeza, "%02d%05d", static_cast<int>(claseValor), static_cast<int>(banco));
    std::string clave = cabeza;
    // The cut to 30 comes before the padding, so the number of spaces added below cannot go
    // negative. Both steps count characters, not bytes.
    const std::string_view n = os::utf8Prefix(os::trimSpaces(numero), 30);
    clave += n;
    clave.append(30 - os::utf8Length(n), ' ');
    return clave;
}

void AbrirDocumentoCheque(data::Session& s, std::uint8_t claseValor, const std::string& emisor,
                          const std::string& numero, data::Recordset& rs) {
    // A blank key closes the set without a query. The trimming serves only this test; the query
    // receives `emisor` and `numero` as they were given.
    if (claseValor == 0 || os::trimSpaces(emisor).empty() || os::trimSpaces(numero).empty()) {
        rs.reset();
        return;
    }
    abrirPorClave(s, documento(claseValor, emisor, numero, "*"), rs);
}

void AbrirTransitosDocumento(data::Session& s, std::uint8_t claseValor, const std::string& emisor,
                             const std::string& numero, data::Recordset& rs) {
    // The same guard as in AbrirDocumentoCheque; here the set holds the transits of the document,
    // in the order of their numbers.
    if (claseValor == 0 || os::trimSpaces(emisor).empty() || os::trimSpaces(numero).empty()) {
        rs.reset();
        return;
    }
    Lectura l{"IEDOCUMENTOSTRA",
              {{"DOT_CLASEVALOR", db::Value(std::int16_t{claseValor})},
               {"DOT_EMISOR", db::Value(emisor)},
               {"DOT_NUMERODOC", db::Value(numero)}}};
    l.orden = "DOT_NROTRANSITO";
    abrirPorClave(s, l, rs);
}

void LlenarComboClasesCheque(data::Session& s, ui::ComboBox& combo) {
    // The selection is remembered by its item data, the class code, because clear() discards the
    // entries and the refilled list may have the class at another index. It has to be read before
    // the clear.
    const int anterior = combo.listIndex();
    const long dato = anterior >= 0 ? combo.itemData(anterior) : 0;
    combo.clear();
    data::Recordset rs;
    AbrirClasesValores(s, rs);
    if (rs)
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            const db::Value codigo = (*rs)["CVA_CODIGO"];
            // A code that is not numeric gets item data 0 instead of raising in the conversion.
            const long item = codigo.isNumeric() ? codigo.toInt32() : 0;
            combo.addItem(forms::TextoItemCombo(codigo, (*rs)["CVA_ABREVIATURA"], 5), item);
        }
    // Nothing is selected after a refill unless something was before: if class 10 was chosen, the
    // entry whose data is 10 is looked up again.
    combo.setListIndex(-1);
    if (combo.listCount() > 0 && anterior >= 0) combo.setListIndex(combo.findItemData(dato));
}

std::uint8_t ObtenerEstadoDocumento(db::Connection& conexion, std::uint8_t claseValor, std::int16_t banco,
                                    const std::string& numero) {
    return ctacte::leer(conexion, std::uint8_t{0}, [&](db::Connection& c) {
        // The answer 0 is ambiguous: it stands for a document not found, a null state and a stored
        // state of 0.
        auto v = primerValorEn(c, documento(claseValor, emisor(banco), numero, "DOC_ESTADODOC"));
        return v ? v->toByte() : std::uint8_t{0};
    });
}

std::int16_t ContarTransitosDocumento(db::Connection& conexion, std::uint8_t claseValor,
                                      const std::string& emisor, const std::string& numero) {
    Lectura l{"IEDOCUMENTOSTRA",
              {{"DOT_CLASEVALOR", db::Value(std::int16_t{claseValor})},
               {"DOT_EMISOR", db::Value(emisor)},
               {"DOT_NUMERODOC", db::Value(numero)}},
              "COUNT(*)"};
    return ctacte::leer(conexion, std::int16_t{0}, [&](db::Connection& c) {
        // COUNT(*) gives a row even when nothing matches, so an absent value comes from an empty
        // key, and that too counts as 0.
        auto v = primerValorEn(c, l);
        return v ? v->toInt16() : std::int16_t{0};
    });
}

// Finds which cash desk holds a cheque, as a branch and desk pair. The latest transit of type 1
// decides; failing that, the carátula by which the cheque came in. Both outputs are 0 when the
// cheque is not held by a desk or none can be determined.
void ObtenerCajaChequeCartera(data::Session& s, std::uint8_t claseValor, std::int16_t banco,
                              const std::string& numero, std::int16_t& sucursal, std::int32_t& caja) {
    // Cleared before the read, so the caller's old values do not survive if it raises.
    sucursal = 0;
    caja = 0;
    using Tenedor = std::pair<std::int16_t, std::int32_t>;
    Tenedor t = ctacte::leer(s, Tenedor{0, 0}, [&](db::Connection& c) {
        Lectura l = documento(claseValor, emisor(banco), numero,
                              "DOC_ORIGENDOC, DOC_ESTADODOC, DOC_ING_SUCURSAL, DOC_ING_CARATULA");
        if (l.claveVacia()) return Tenedor{0, 0};
        db::RecordSet doc = c.query(l.sql(1), l.parametros());
        // Only a cheque of third parties in portfolio is held by a cash desk.
        if (doc.eof() || doc[0].isNull() || doc[1].isNull() || doc[0].toInt32() != 0 ||
            doc[1].toInt32() != kEstadoDocCartera)
            return Tenedor{0, 0};
        // The cash desk of a carátula that names one; nullopt otherwise.
        auto cajaDe = [&](const db::Value& suc, const db::Value& car) -> std::optional<Tenedor> {
            // Nulls count as 0 here, so the conversions below run only on present, positive
            // values.
            if (entero(suc) <= 0 || entero(car) <= 0) return std::nullopt;
            // The carátula gives the desk, while the branch of the answer is the carátula's own.
            std::int16_t desk = ObtenerCajaCaratula(s, suc.toInt16(), car.toInt32());
            if (desk <= 0) return std::nullopt;
            return Tenedor{suc.toInt16(), desk};
        };
        // "IS NULL" sorts as 0 for dated rows and 1 for undated ones, so dated transits come
        // first, then the latest date, then the highest number. With transit 1 of 3 May, transit 2
        // of 5 May and transit 3 undated, number 2 is taken. The document's key values are reused,
        // in the same order.
        db::RecordSet tra = c.query(
            "SELECT DOT_TRA_SUCURSAL, DOT_TRA_CARATULA FROM IEDOCUMENTOSTRA WHERE DOT_CLASEVALOR = ? AND "
            "DOT_EMISOR = ? AND DOT_NUMERODOC = ? AND DOT_TIPOTRANSITO = 1 ORDER BY DOT_TRA_FECHA IS NULL, "
            "DOT_TRA_FECHA DESC, DOT_NROTRANSITO DESC LIMIT 1",
            l.parametros());
        // A transit whose carátula is not named or has no desk does not end the search; the entry
        // carátula is tried next.
        if (!tra.eof())
            if (auto h = cajaDe(tra[0], tra[1])) return *h;
        return cajaDe(doc[2], doc[3]).value_or(Tenedor{0, 0});
    });
    sucursal = t.first;
    caja = t.second;
}

std::string ObtenerCuitDocumento(data::Session& s, std::uint8_t claseValor, const std::string& emisor,
                                 const std::string& numero) {
    return obtenerPorClave(s, documento(claseValor, emisor, numero, "DOC_CUIT"), std::string());
}

std::string ObtenerEntregadoPorValor(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                                     std::int16_t linea, std::uint8_t direccion) {
    // The join text ends inside its ON clause, so the condition appended here becomes part of the
    // join: a document with the same key but another origin gives no name.
    Lectura l{std::string(kValoresConDocumento) + " AND DOC_ORIGENDOC = VAL_ORIGENDOC",
              {{"VAL_SUCURSAL", db::Value(sucursal)},
               {"VAL_CARATULA", db::Value(caratula)},
               {"VAL_NROLINEA", db::Value(linea)},
               {"VAL_VALORINGEGR", db::Value(std::int16_t{direccion})}},
              "DOC_ING_ENTREGADOPOR"};
    return os::Trim(obtenerPorClave(s, l, std::string()));
}

double ObtenerNumeroChequePropio(data::Session& s, std::uint8_t claseValor, std::int16_t banco,
                                 const std::string& cuenta) {
    Lectura l{"IEDOCUMENTOS",
              {{"DOC_CLASEVALOR", db::Value(std::int16_t{claseValor})},
               {"DOC_EMISOR", db::Value(emisor(banco))},
               {"DOC_CODIGOCTACTE", db::Value(cuenta)}},
              "DOC_NUMERODOC"};
    // Origin 1 keeps own cheques only. Of those of the bank and account, the first in
    // DOC_NUMERODOC order is taken, and a number that cannot be parsed gives 0.
    l.donde({"DOC_ORIGENDOC = 1", {}}).orden = "DOC_NUMERODOC";
    return db::parseDouble(obtenerPorClave(s, l, std::string())).value_or(0);
}

db::DateTime ObtenerFechaSalidaDocumento(data::Session& s, std::uint8_t claseValor, std::int16_t banco,
                                         const std::string& numero) {
    // Read once, outside the lambda, because it serves as the default, as the "no date" answer and
    // as the value that stored dates are compared with.
    const db::DateTime vacia = ctacte::fechaVacia(s);
    return ctacte::leer(s, vacia, [&](db::Connection& c) {
        Lectura l =
            documento(claseValor, emisor(banco), numero,
                      "DOC_ESTADODOC, DOC_DEP_SUCURSAL, DOC_DEP_CARATULA, DOC_DEP_FECHA, DOC_SAL_SUCURSAL, "
                      "DOC_SAL_CARATULA, DOC_SAL_FECHA");
        if (l.claveVacia()) return vacia;
        db::RecordSet rs = c.query(l.sql(1), l.parametros());
        // A document in portfolio has not left it, whatever its other columns hold.
        if (rs.eof() || rs[0].isNull() || rs[0].toInt32() == kEstadoDocCartera) return vacia;
        // The date of an event whose carátula is named.
        auto fechaDe = [&](int columna) -> std::optional<db::DateTime> {
            // The select list holds triples of branch, carátula and date after the state: the
            // deposit starts at column 1 and the exit at column 4. Moving a column there breaks
            // these offsets.
            const db::Value &suc = rs[columna], &car = rs[columna + 1], &f = rs[columna + 2];
            if (!EsEventoDocumentoCumplido(f, suc, car)) return std::nullopt;
            db::DateTime d = f.toDate();
            // A stored date equal to the empty date counts as no date, so the next event gets its
            // turn.
            if (d.dateOnly() == vacia.dateOnly()) return std::nullopt;
            return d;
        };
        // The deposit goes before the exit whichever is later: a deposit of 3 May and an exit of 5
        // May give 3 May.
        if (auto d = fechaDe(1)) return *d;
        return fechaDe(4).value_or(vacia);
    });
}

bool ExisteValorConOtroEstado(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                              std::uint8_t direccion, std::uint8_t estado) {
    // The join is inner and a null state satisfies no comparison, so a cheque line without a
    // document, or whose document has no state, is not reported. A carátula without cheque lines
    // gives false.
    Lectura l{kValoresConDocumento,
              {{"VAL_SUCURSAL", db::Value(sucursal)},
               {"VAL_CARATULA", db::Value(caratula)},
               {"VAL_VALORINGEGR", db::Value(std::int16_t{direccion})}},
              "VAL_NROLINEA"};
    l.donde({kClasesCheque, {}}).donde({"DOC_ESTADODOC <> ?", {db::Value(std::int16_t{estado})}});
    return existePorClave(s, l);
}

bool EsCaratulaRechazoCheque(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    return ctacte::leer(s, false, [&](db::Connection& c) {
        Lectura l{kValoresConDocumento,
                  {{"VAL_SUCURSAL", db::Value(sucursal)},
                   {"VAL_CARATULA", db::Value(caratula)},
                   {"VAL_VALORINGEGR", db::Value(std::int16_t{1})}},
                  "DOC_ESTADODOC, DOC_REC_SUCURSAL, DOC_REC_CARATULA, DOC_REG_SUCURSAL, DOC_REG_CARATULA"};
        // The order matters: only the first incoming cheque line is examined, and it decides for
        // the whole carátula.
        l.donde({kClasesCheque, {}}).orden = "VAL_NROLINEA";
        db::RecordSet rs = c.query(l.sql(1), l.parametros());
        if (rs.eof() || rs[0].isNull()) return false;
        // The event of the document's state names the carátula that made it.
        auto es = [&](int columna) {
            // Both halves of the pair must be present and match, since carátula numbers are looked
            // up together with their branch.
            return !rs[columna].isNull() && !rs[columna + 1].isNull() && rs[columna].toInt32() == sucursal &&
                   rs[columna + 1].toInt32() == caratula;
        };
        // The current state selects which pair is compared. A cheque rejected by carátula 50 and
        // later regularized by carátula 80 gives true for 80 and no longer for 50; in any other
        // state the answer is false, whatever the pairs hold.
        switch (rs[0].toInt32()) {
            case kEstadoDocRechazado:
                return es(1);
            case kEstadoDocRegularizado:
                return es(3);
            default:
                return false;
        }
    });
}

}  // namespace treasury
