// Each field of an official number's change traced to the columns it stores, on both engines
// (MapeoGrabacion.h): the final settlement LF 00002 B 3-123 of producer 2-45 moved to the form C 6-50,
// each value of one kind its own, saved into a fresh company and then once per field with only that
// field changed. A field of the voucher's key changed alone names another stored settlement, one per
// field, whose rows change instead.
#include "grain/official_number/posting/GrabarNumeroOficial.h"
#include "tests/grain/official_number/NumeroOficial.h"
#include "tests/support/MapeoGrabacion.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace numerooficialtest;
namespace numero = grain::official_number;
using R = numero::NumeroOficialAGrabar;
using prueba::Clase;

class MapeoNumeroOficial : public NumeroOficial {
  protected:
    void SetUp() override {
        NumeroOficial::SetUp();
        if (IsSkipped()) return;
        s().GLO_Usuario = "ANA";
        // The settlements' forms "C" of branches 6 and 7 and "D" of branch 6.
        talonario("LF", "C", 6, db::DateTime::date(2030, 12, 31));
        talonario("LF", "C", 7, db::DateTime::date(2030, 12, 31));
        talonario("LF", "D", 6, db::DateTime::date(2030, 12, 31));
        // The settlement and one twin per field of its key, each with its partial row.
        liquidacion("00002", "B", 3, 123, 2, 45);
        liquidacion("00004", "B", 3, 123, 2, 45);
        liquidacion("00002", "E", 3, 123, 2, 45);
        liquidacion("00002", "B", 8, 123, 2, 45);
        liquidacion("00002", "B", 3, 125, 2, 45);
        liquidacion("00002", "B", 3, 123, 7, 45);
        liquidacion("00002", "B", 3, 123, 2, 46);
    }
    void liquidacion(const char* codigo, const char* letra, int sucursal, std::int32_t numero, int uen,
                     std::int32_t cuenta) {
        for (const char* tabla : {"FINALCOMPRA", "PARCIALCOMPRA"}) {
            const std::string p = tabla[0] == 'F' ? "FIC_" : "PAC_";
            prueba::fila(*admin, tabla,
                         {{p + "TIPOCOMPROBANTE", Value("LF")},
                          {p + "CODIGOCOMPROBANTE", Value(codigo)},
                          {p + "LETRACOMPROBANTE", Value(letra)},
                          {p + "SUCURSALCOMPROBANTE", i16(sucursal)},
                          {p + "NUMEROCOMPROBANTE", Value(numero)},
                          {p + "UENPRODUCTOR", i16(uen)},
                          {p + "CODIGOPRODUCTOR", Value(cuenta)},
                          {p + "AFECTAF1116B", Value("B")},
                          {p + "UENOFICIAL", i16(1)},
                          {p + "NUMEROOFICIAL", Value(20)}});
        }
    }
    db::Connection& grabar(const R& n) {
        empresaNueva();
        std::string rechazo;
        if (!numero::GrabarNumeroOficial(s(), n, rechazo)) throw std::runtime_error("refused: " + rechazo);
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoNumeroOficial);

R Registro() {
    R n;
    n.tipo = "LF";
    n.clave = {"LF", "00002", "B", 3, 123, 2, 45, db::DateTime::date(2024, 3, 5)};
    n.letra = "C";
    n.sucursal = 6;
    n.numero = 50;
    n.sucursalTipeada = "6";
    n.numeroTipeado = "50";
    n.operacion = "M";
    return n;
}

TEST_P(MapeoNumeroOficial, EachFieldOfAChangeFeedsItsColumns) {
    // The rows with the new number: the settlement's and its partial's, told apart from the twin's by
    // the key's column.
    const auto nuevas = [](const char* columna) {
        return std::vector<std::string>{std::string("FINALCOMPRA.FIC_") + columna,
                                        std::string("PARCIALCOMPRA.PAC_") + columna};
    };
    const auto y = [](std::vector<std::string> a, const std::string& b) {
        a.push_back(b);
        return a;
    };
    const std::string texto = "AUDITORIA.AUD_INFORMACION";
    prueba::VerificarMapeo<R>(
        Registro(),
        {
            // A partial settlement changes its partial row alone, audited under its own table.
            {"the kind",
             Clase::Opcion,
             "LF",
             [](R& n) { n.tipo = "LP"; },
             {"FINALCOMPRA.FIC_UENOFICIAL", "FINALCOMPRA.FIC_NUMEROOFICIAL", "AUDITORIA.AUD_TABLA"}},
            // Each field of the key names the settlement: changed alone it names the twin, whose rows
            // take the new number while the settlement's keep theirs. The audit's text is kept to its
            // column's 50 characters: of the key it keeps the code, the branch and the head of the number,
            // not the number's last digits nor the producer. The date is no part of the match (it dates the
            // form's C.A.C.).
            {"the voucher's code", Clase::Codigo, "00002", [](R& n) { n.clave.Codigo = "00004"; },
             y(nuevas("CODIGOCOMPROBANTE"), texto)},
            {"the voucher's letter", Clase::Codigo, "B", [](R& n) { n.clave.Letra = "E"; },
             nuevas("LETRACOMPROBANTE")},
            {"the voucher's branch", Clase::Codigo, "3", [](R& n) { n.clave.Sucursal = 8; },
             y(nuevas("SUCURSALCOMPROBANTE"), texto)},
            {"the voucher's number", Clase::Codigo, "123", [](R& n) { n.clave.Numero = 125; },
             nuevas("NUMEROCOMPROBANTE")},
            {"the producer's UEN", Clase::Codigo, "2", [](R& n) { n.clave.UenCuenta = 7; },
             nuevas("UENPRODUCTOR")},
            {"the producer", Clase::Codigo, "45", [](R& n) { n.clave.CodigoCuenta = 46; },
             nuevas("CODIGOPRODUCTOR")},
            {"the voucher's date",
             Clase::Fecha,
             "2024-03-05",
             [](R& n) { n.clave.Fecha = db::DateTime::date(2024, 3, 6); },
             {}},
            // The form's letter picks the book the new number is checked in; it is not stored.
            {"the form's letter", Clase::Codigo, "C", [](R& n) { n.letra = "D"; }, {}},
            {"the new branch",
             Clase::Codigo,
             "6",
             [](R& n) { n.sucursal = 7; },
             {"FINALCOMPRA.FIC_UENOFICIAL", "PARCIALCOMPRA.PAC_UENOFICIAL", texto}},
            {"the new number",
             Clase::Codigo,
             "50",
             [](R& n) { n.numero = 51; },
             {"FINALCOMPRA.FIC_NUMEROOFICIAL", "PARCIALCOMPRA.PAC_NUMEROOFICIAL", texto}},
            // As typed, they only name the number in a refusal.
            {"the new branch as typed", Clase::Texto, "6", [](R& n) { n.sucursalTipeada = "06"; }, {}},
            {"the new number as typed", Clase::Texto, "50", [](R& n) { n.numeroTipeado = "050"; }, {}},
            // The settlements keep no stamp of the change: the operation is the audit's.
            {"the operation",
             Clase::Opcion,
             "M",
             [](R& n) { n.operacion = "A"; },
             {"AUDITORIA.AUD_OPERACION"}},
        },
        [&](const R& n) -> db::Connection& { return grabar(n); });
}

}  // namespace
