// Each filter bound of the listing of CUITs and exemptions that expire in a period
// (List_ExcencionesCuitPorVencer) traced to the expiries at it, on both engines (LimitesLectura.h):
// UENs 7 to 12 apart from accounts 500 to 800, expiries from 10/03 to 20/03/2024, classifiers 8 to 10,
// seller 14-33. Each account of UEN 8, classifier 9, that seller, its CUIT expiring 15/03/2024 unless its
// name says otherwise; each expiry named by its account and concept.
#include "tests/accounts/Cuentas.h"
#include "tests/support/LimitesLectura.h"

namespace {

using db::Value;
using prueba::Clase;

// Writes accounts that each have one expiry date set by the test, then checks which expiries the
// listing gives as one filter value at a time changes. A row starts from defaults that satisfy the
// whole base filter, and a small callback changes just what its case is about, so a missing or
// extra name points to one bound. Results are compared as "account: concept", which ties the
// account's name given on insertion to the concept the listing reports. The seven exemption
// columns go through the same path as the CUIT's date, with the column name swapped.
class LimitesExencionesCuit : public cuentastest::Cuentas {
  protected:
    struct Fila {
        std::int16_t uen = 8;
        std::int32_t codigo = 0;  // 0: the next from 601
        std::int32_t clasificador = 9;
        std::int16_t uenVendedor = 14;
        std::int32_t vendedor = 33;
        // The column of MAESTROCUENTAS that receives the date. It also settles the concept
        // expected after the account's name: this default gives "CUIT".
        std::string columna = "MAE_VTOCUIT";
        // Five days from either end of the period 10/03 to 20/03, so moving an end by one day does
        // not touch the rows that keep this date.
        db::DateTime vence = db::DateTime::date(2024, 3, 15);
    };
    void fila(const std::string& nombre, const std::function<void(Fila&)>& cambio = {}) {
        Fila f;
        if (cambio) cambio(f);
        // Runs after cambio so that a code chosen there, such as 499, is kept. The others count up
        // from 601 and stay between 500 and 800, clear of the account bounds.
        if (f.codigo == 0) f.codigo = ++codigo_;
        cuenta(f.uen, f.codigo, nombre, f.uenVendedor, f.vendedor, f.clasificador);
        // The column's name is joined into the statement because a parameter can stand for a value
        // but not for a column; the date and the account's key are bound. UEN and code together
        // pick the account just created.
        admin->execute(
            "UPDATE MAESTROCUENTAS SET " + f.columna + " = ? WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
            {Value(f.vence), Value(f.uen), Value(f.codigo)});
    }
    std::int32_t codigo_ = 600;
};
ORV_ON_BOTH_ENGINES(LimitesExencionesCuit);

TEST_P(LimitesExencionesCuit, EachBoundOfTheExpiriesMovesTheExpiriesAtIt) {
    struct Filtro {
        std::int32_t uenDesde = 7, uenHasta = 12, cuentaDesde = 500, cuentaHasta = 800;
        std::string desde = "20240310", hasta = "20240320";
        std::int32_t clasificador = 8, clasificadorHasta = 10, uenResponsable = 14, responsable = 33;
    };
    for (std::int16_t u : {6, 7, 12, 13}) fila("UEN " + std::to_string(u), [u](Fila& f) { f.uen = u; });
    // These keep UEN 8, classifier 9 and the date 15/03, so 499 and 801 are left out for their
    // code and nothing else.
    for (std::int32_t c : {499, 500, 800, 801})
        fila("account " + std::to_string(c), [c](Fila& f) { f.codigo = c; });
    for (int d : {9, 10, 20, 21})
        fila("expiring " + std::string(d < 10 ? "0" : "") + std::to_string(d) + "/03",
             [d](Fila& f) { f.vence = db::DateTime::date(2024, 3, d); });
    // 7 and 11 fall one outside the range 8 to 10, while 8 and 10 sit on its ends. The other
    // accounts have 9, which stays inside when either end moves by one.
    for (std::int32_t c : {7, 8, 10, 11})
        fila("classifier " + std::to_string(c), [c](Fila& f) { f.clasificador = c; });
    // Shares UEN 14 with the default seller and differs in the code alone, so a listing that
    // compared just the seller's UEN would wrongly show it.
    fila("seller 14-34", [](Fila& f) { f.vendedor = 34; });
    // Both halves of the seller are 0, the same pair the "unassigned" case asks for.
    fila("no seller", [](Fila& f) {
        f.uenVendedor = 0;
        f.vendedor = 0;
    });
    // Each exemption's own expiry, in the period.
    const std::pair<const char*, const char*> exenciones[] = {
        {"MAE_VENCERETIVAALT", "Retención IVA"},
        {"MAE_VENCEPERCIVA3337ALT", "Percepción IVA"},
        {"MAE_VENCERETIIBB4396ALT", "Retención IIBB"},
        {"MAE_VENCEPERCIIBB3895ALT", "Percepción IIBB"},
        {"MAE_VENCERETIIBBCABAALT", "Retención IIBB CABA"},
        {"MAE_VENCEPERCIIBBCABAALT", "Percepción IIBB CABA"},
        {"MAE_VENCETIPORETGCIASALT", "Retención Ganancias"}};
    // Starts with the CUIT expiries on or inside a bound; the exemptions are added below. The
    // accounts of the two other sellers are absent because the base filter asks for 14-33.
    std::vector<std::string> dentro = {"UEN 7: CUIT",        "UEN 12: CUIT",         "account 500: CUIT",
                                       "account 800: CUIT",  "expiring 10/03: CUIT", "expiring 20/03: CUIT",
                                       "classifier 8: CUIT", "classifier 10: CUIT"};
    // Has to finish before the cases are built, since two of the seller cases expect the whole of
    // dentro to leave and copy it as it stands then.
    for (const auto& [columna, concepto] : exenciones) {
        // The init capture copies the pointer under a new name, because C++17 does not let a
        // lambda capture a structured binding directly.
        fila(concepto, [c = columna](Fila& f) { f.columna = c; });
        // The account is named after its concept, so the expected text repeats it, as in
        // "Retención IVA: Retención IVA". A listing that took the date from one column and the
        // label of another would not match.
        dentro.push_back(std::string(concepto) + ": " + concepto);
    }
    // The suffix ": CUIT" given to each Rango completes the names it expects: prefix "UEN ",
    // number 7 and the suffix make "UEN 7: CUIT". The classifier's lower bound is the field named
    // plain clasificador.
    prueba::VerificarLimites<Filtro>(Filtro{}, dentro,
                                     prueba::Unir<Filtro>({prueba::Rango<Filtro>("UEN", &Filtro::uenDesde, 7,
                                                                                 &Filtro::uenHasta, 12,
                                                                                 "UEN ", ": CUIT"),
                                                           prueba::Rango<Filtro>("account",
                                                                                 &Filtro::cuentaDesde, 500,
                                                                                 &Filtro::cuentaHasta, 800,
                                                                                 "account ", ": CUIT"),
                                                           {{"the first day",
                                                             Clase::Fecha,
                                                             "2024-03-10",
                                                             "a day later",
                                                             [](Filtro& f) { f.desde = "20240311"; },
                                                             {},
                                                             {"expiring 10/03: CUIT"}},
                                                            {"the first day",
                                                             Clase::Fecha,
                                                             "2024-03-10",
                                                             "a day earlier",
                                                             [](Filtro& f) { f.desde = "20240309"; },
                                                             {"expiring 09/03: CUIT"},
                                                             {}},
                                                            {"the last day",
                                                             Clase::Fecha,
                                                             "2024-03-20",
                                                             "a day earlier",
                                                             [](Filtro& f) { f.hasta = "20240319"; },
                                                             {},
                                                             {"expiring 20/03: CUIT"}},
                                                            {"the last day",
                                                             Clase::Fecha,
                                                             "2024-03-20",
                                                             "a day later",
                                                             [](Filtro& f) { f.hasta = "20240321"; },
                                                             {"expiring 21/03: CUIT"},
                                                             {}}},
                                                           prueba::Rango<Filtro>("classifier",
                                                                                 &Filtro::clasificador, 8,
                                                                                 &Filtro::clasificadorHasta,
                                                                                 10, "classifier ", ": CUIT"),
                                                           {{"the seller's code",
                                                             Clase::Codigo,
                                                             "33",
                                                             "seller 14-34",
                                                             [](Filtro& f) { f.responsable = 34; },
                                                             {"seller 14-34: CUIT"},
                                                             dentro},
                                                            {"the seller",
                                                             Clase::Opcion,
                                                             "14-33",
                                                             "unassigned",
                                                             [](Filtro& f) {
                                                                 // Both fields change together: with 0 and 0 the
                                                                 // account without a seller enters, and all those of
                                                                 // 14-33 leave.
                                                                 f.uenResponsable = 0;
                                                                 f.responsable = 0;
                                                             },
                                                             {"no seller: CUIT"},
                                                             dentro},
                                                            {"the seller",
                                                             Clase::Opcion,
                                                             "14-33",
                                                             "any",
                                                             [](Filtro& f) {
                                                                 // This pair lifts the seller filter, so both other
                                                                 // accounts enter and nobody leaves. The remaining
                                                                 // bounds still hold, which is why "UEN 6" or
                                                                 // "classifier 11" are not expected here.
                                                                 f.uenResponsable = -99;
                                                                 f.responsable = -9999;
                                                             },
                                                             {"seller 14-34: CUIT", "no seller: CUIT"},
                                                             {}}}}),
                                     [&](const Filtro& f) {
                                         std::vector<std::string> filas;
                                         // Ten arguments by position, each range as lower then
                                         // upper bound, with the seller's UEN before the seller's
                                         // code.
                                         db::RecordSet rs =
                                             db::Catalogue::global()
                                                 .call(*admin, "List_ExcencionesCuitPorVencer",
                                                       {Value(f.uenDesde), Value(f.uenHasta),
                                                        Value(f.cuentaDesde), Value(f.cuentaHasta),
                                                        Value(f.desde), Value(f.hasta), Value(f.clasificador),
                                                        Value(f.clasificadorHasta), Value(f.uenResponsable),
                                                        Value(f.responsable)})
                                                 .firstResult();
                                         // One name is added per row returned, so an account
                                         // listed for two concepts would show up as two different
                                         // names.
                                         for (; !rs.eof(); rs.moveNext())
                                             filas.push_back(rs["MAE_RAZONSOCIAL"].toText() + ": " +
                                                             rs["CONCEPTO"].toText());
                                         return filas;
                                     });
}

}  // namespace
