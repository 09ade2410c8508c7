/*
 * Brings cheques picked in a selection dialog into a document's values grid. ElegirChequesCartera
 * prepares the dialog's properties and hands CargarSeleccion two callbacks, one to add a chosen
 * row and one to finish the grid. AgregarChequeCartera reads that row from the answer, where each
 * column is stored under the row number, a point and the column name. It rejects duplicates before
 * asking for the record lock, and the cells are written by a callback given to
 * EscribirFilaBloqueada.
 */
#include "documents/CarteraCheques.h"

#include "data/Bloqueos.h"
#include "documents/GrillaValores.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "treasury/library/DocumentosCheque.h"

#include <algorithm>
#include <optional>

namespace documents {

namespace {

constexpr const char* kTablaCheques = "IEDOCUMENTOS";
constexpr int kColumnaClave = 26;

// A column of the chosen row as a cell takes it: dates "yyyymmdd", amounts in their shortest decimal
// form, null as "".
std::string textoCheque(const RespuestaSeleccion& r, const std::string& prefijo, const char* columna) {
    const auto it = r.find(prefijo + columna);
    // A column absent from the answer is treated like a null one.
    if (it == r.end() || it->second.isNull()) return {};
    const db::Value& v = it->second;
    if (v.type() == db::Type::Date) return v.toDate().yyyymmdd();
    // Doubles pass through Currency as well, so both kinds of amount are written alike.
    if (v.type() == db::Type::Currency || v.type() == db::Type::Double) return v.toCurrency().toString();
    return v.toText();
}

}  // namespace

std::vector<forms::PropiedadApertura> PropiedadesCarteraCheques(std::uint8_t estado) {
    return {{"FI_ClaseValor", db::Value::byte(0)},
            {"paruen", db::Value(std::int16_t{0})},
            {"codigobanco", db::Value(std::int16_t{0})},
            {"clasecheque", db::Value(std::int16_t{-1})},
            {"ParFechaHasta", db::Value("")},
            {"Action", db::Value::byte(5)},
            {"primeractivacion", db::Value(true)},
            {"parestado", db::Value::byte(estado)},
            {"origencheque", db::Value(std::int16_t{0})},
            {"parmoneda", db::Value(std::int16_t{0})}};
}

void ElegirChequesCartera(const CarteraCheques& c) {
    ui::Grid& g = c.grilla.Grilla();
    forms::ConManejoError(c.form.host(), false, [&] {
        forms::Apertura a{c.s, "IEMFRMSelCheques"};
        a.propiedades = PropiedadesCarteraCheques(c.estado);
        // A filter replaces the whole value of its name, type included, and an unknown name is
        // appended. A filter codigobanco of 11 thus takes the place of the default 0, and if
        // filtros repeats a name the last one holds.
        for (const forms::PropiedadApertura& f : c.filtros) {
            auto p = std::find_if(a.propiedades.begin(), a.propiedades.end(),
                                  [&](const forms::PropiedadApertura& q) { return q.first == f.first; });
            if (p == a.propiedades.end())
                a.propiedades.push_back(f);
            else
                p->second = f.second;
        }
        CargarSeleccion(
            c.form, c.fondo, g, a,
            [&](int n) {
                // This inner handler keeps an error within its cheque; left to the outer one, it
                // would end the whole selection.
                forms::ConManejoError(c.form.host(), false,
                                      [&] { return AgregarChequeCartera(c, a.resultado, n); });
            },
            [&] {
                // Set from the rows really filled, so skipped cheques leave no gap: 3 data rows
                // give 4 rows in all.
                g.setMaxRows(g.dataRowCnt() + 1);
                c.totales();
            });
        return true;
    });
}

bool AgregarChequeCartera(const CarteraCheques& c, const RespuestaSeleccion& r, int n) {
    const std::string prefijo = std::to_string(n) + ".";
    // Without a document number the answer holds no such row, and nothing is added.
    if (r.find(prefijo + "DOC_NUMERODOC") == r.end()) return false;
    const auto campo = [&](const char* columna) { return textoCheque(r, prefijo, columna); };
    ui::Grid& g = c.grilla.Grilla();
    forms::DefinicionTabla& t = c.grilla.Tabla();
    std::string clase = campo("DOC_CLASEVALOR");
    // The default is applied before the duplicate test and the key, so both work with the class
    // that is written to the row.
    if (clase.empty()) clase = "2";
    const std::string emisor = campo("DOC_EMISOR"), numero = campo("DOC_NUMERODOC");
    // Classes are compared as numbers, but number and issuer must match as text.
    for (int fila = 1; fila <= g.dataRowCnt(); ++fila)
        if (NumeroCeldaValor(g.value(fila, 1)) == NumeroCeldaValor(clase) && g.text(fila, 5) == numero &&
            g.text(fila, 6) == emisor)
            return false;
    // The key is built from class, issuer and number; a class or issuer that is not a number goes
    // in as 0.
    const std::string clave = treasury::ArmarClaveBloqueoCheque(
        static_cast<std::uint8_t>(NumeroCeldaValor(clase).value_or(0)),
        static_cast<std::int16_t>(NumeroCeldaValor(emisor).value_or(0)), numero);
    // A row whose class has no name yet was never completed: the cheque takes its place.
    const int datos = g.dataRowCnt();
    // With 3 data rows the cheque goes to row 3 if its column 4 is empty and to row 4 otherwise;
    // an empty grid gives row 1, and the first test avoids reading row 0.
    const int fila = datos >= 1 && g.text(datos, 4).empty() ? datos : datos + 1;
    const GrillaLineas lineas{c.form, g, t, c.s};
    return EscribirFilaBloqueada(
        lineas, fila,
        [&] { return data::IEBloquearRegPuesto(c.s, data::kBaseDeDatos, kTablaCheques, clave, c.tarea); },
        kTablaCheques, clave,
        [&](int f) {
            // Writes to the row handed to the callback, `f`, rather than to the `fila` worked out
            // above.
            const auto poner = [&](int columna, std::string valor, const char* formato = "") {
                forms::AsignarCelda(c.form, g, t, f, columna, false, formato, valor);
            };
            poner(1, clase);
            poner(12, campo("DOC_CLASEDOC"));
            poner(13, campo("DOC_ORIGENDOC"));
            poner(6, emisor);
            poner(5, numero);
            poner(10, campo("DOC_FECHAEMISION"), "AAAAMMDD");
            poner(11, campo("DOC_FECHAVENC"), "AAAAMMDD");
            poner(14, campo("DOC_ESTADODOC"));
            // Blanked because the row may be an uncompleted one that already holds values.
            poner(16, "");
            poner(17, "");
            poner(21, campo("DOC_CODIGOMONEDA"));
            poner(22, campo("DOC_TOTALMONEDA"));
            poner(23, campo("DOC_CAMBIOMONEDA"));
            poner(18, "");
            poner(25, campo("DOC_TOTAL"));
            poner(kColumnaClave, clave);
            // Filled last, since these cells are derived from the ones written above.
            for (int columna : {3, 4, 24}) c.llenarCelda(f, columna);
            forms::BloquearCeldas(c.form, g, f, 1, f, 2);
        });
}

}  // namespace documents
