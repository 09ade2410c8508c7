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
#include <utility>
#include <vector>

namespace {

using namespace numerooficialtest;
namespace numero = grain::official_number;
using R = numero::NumeroOficialAGrabar;
using prueba::Clase;

// The change's audit rows are dated with the session's working day (the clock gives only the time).
prueba::OpcionesMapeo PorDia() {
    prueba::OpcionesMapeo o;
    o.diaAuditoria = true;
    return o;
}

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

// The change of the voucher `clave` of kind `tipo` to the form `letra` 6-50, as typed.
R CambioA650(const char* tipo, business::ClaveDocumento clave, const char* letra) {
    R n;
    n.tipo = tipo;
    n.clave = std::move(clave);
    n.letra = letra;
    n.sucursal = 6;
    n.numero = 50;
    n.sucursalTipeada = "6";
    n.numeroTipeado = "50";
    n.operacion = "M";
    return n;
}

R Registro() {
    return CambioA650("LF", {"LF", "00002", "B", 3, 123, 2, 45, db::DateTime::date(2024, 3, 5)}, "C");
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
            // Its audit row, written anew, is dated the session's working day, not the voucher's.
            {"the new number",
             Clase::Codigo,
             "50",
             [](R& n) { n.numero = 51; },
             {"FINALCOMPRA.FIC_NUMEROOFICIAL", "PARCIALCOMPRA.PAC_NUMEROOFICIAL", texto},
             {{"AUDITORIA.AUD_FECHA", "2024-03-10"}}},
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
        [&](const R& n) -> db::Connection& { return grabar(n); }, PorDia());
}

// A deposit certificate's and a C1116RT certificate's change, each through its own writer, with the
// installation's UEN the change runs under.
struct Cambio {
    R n;
    std::int16_t uen = 1;
    db::DateTime resto = db::DateTime::date(2024, 3, 10);  // the session's working day
};

class MapeoNumeroOficialCertificados : public NumeroOficial {
  protected:
    void SetUp() override {
        NumeroOficial::SetUp();
        if (IsSkipped()) return;
        s().GLO_Usuario = "ANA";
        for (const char* tipo : {"CD", "RT"}) {
            const char* c = tipo[0] == 'C' ? "C" : "X";
            talonario(tipo, c, 6, db::DateTime::date(2030, 12, 31));
            talonario(tipo, c, 7, db::DateTime::date(2030, 12, 31));
        }
        talonario("CD", "D", 6, db::DateTime::date(2030, 12, 31));
        // The certificate CD 00002 B 3-125 of producer 2-45 and one twin per part of its key; the
        // C1116RT 00003 T 4-130 and its twins.
        certificado("00002", "B", 3, 125, 2, 45);
        certificado("00004", "B", 3, 125, 2, 45);
        certificado("00002", "E", 3, 125, 2, 45);
        certificado("00002", "B", 8, 125, 2, 45);
        certificado("00002", "B", 3, 127, 2, 45);
        certificado("00002", "B", 3, 125, 7, 45);
        certificado("00002", "B", 3, 125, 2, 46);
        c1116rt("00003", "T", 4, 130);
        c1116rt("00005", "T", 4, 130);
        c1116rt("00003", "R", 4, 130);
        c1116rt("00003", "T", 9, 130);
        c1116rt("00003", "T", 4, 132);
    }
    void certificado(const char* codigo, const char* letra, int sucursal, std::int32_t numero, int uen,
                     std::int32_t cuenta) {
        prueba::fila(*admin, "CERTIFICADOS",
                     {{"CDO_TIPOCERTIFICADO", Value("CD")},
                      {"CDO_CODIGOCERTIFICADO", Value(codigo)},
                      {"CDO_LETRACERTIFICADO", Value(letra)},
                      {"CDO_SUCURSALCERTIFICADO", i16(sucursal)},
                      {"CDO_NUMEROCERTIFICADO", Value(numero)},
                      {"CDO_FECHACERTIFICADO", Value(db::DateTime::date(2024, 3, 5))},
                      {"CDO_UENPRODUCTOR", i16(uen)},
                      {"CDO_CODIGOPRODUCTOR", Value(cuenta)},
                      {"CDO_UENOFICIAL", i16(1)},
                      {"CDO_NUMEROOFICIAL", Value(30)}});
    }
    void c1116rt(const char* codigo, const char* letra, int sucursal, std::int32_t numero) {
        prueba::fila(*admin, "C1116RT",
                     {{"CRT_TIPOC1116RT", Value("RT")},
                      {"CRT_CODIGOC1116RT", Value(codigo)},
                      {"CRT_LETRAC1116RT", Value(letra)},
                      {"CRT_SUCUC1116RT", i16(sucursal)},
                      {"CRT_NUMEC1116RT", Value(numero)},
                      {"CRT_SUCUC1116RTOFICIAL", i16(1)},
                      {"CRT_NUMEC1116RTOFICIAL", Value(31)},
                      {"TRA_OPERACION", Value("A")},
                      {"TRA_SUCURSAL", i16(9)}});
    }
    db::Connection& grabar(const Cambio& c) {
        empresaNueva();
        s().GLO_CodigoUEN = c.uen;
        s().GLO_FechaResto = c.resto;
        std::string rechazo;
        if (!numero::GrabarNumeroOficial(s(), c.n, rechazo)) throw std::runtime_error("refused: " + rechazo);
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoNumeroOficialCertificados);

Cambio CambioDe(const char* tipo, business::ClaveDocumento clave, const char* letra) {
    return Cambio{CambioA650(tipo, std::move(clave), letra)};
}

TEST_P(MapeoNumeroOficialCertificados, EachFieldOfADepositCertificatesChangeFeedsItsColumns) {
    const std::string cdo = "CERTIFICADOS.CDO_", texto = "AUDITORIA.AUD_INFORMACION";
    const auto clave = [&](const char* columna) { return cdo + columna + "CERTIFICADO"; };
    prueba::VerificarMapeo<Cambio>(
        CambioDe("CD", {"CD", "00002", "B", 3, 125, 2, 45, db::DateTime::date(2024, 3, 5)}, "C"),
        {
            // Each part of the key names the certificate: changed alone it names the twin, which takes
            // the new number. The audit's text keeps the code and the branch within its 50 characters.
            {"the certificate's code",
             Clase::Codigo,
             "00002",
             [](Cambio& c) { c.n.clave.Codigo = "00004"; },
             {clave("CODIGO"), texto}},
            {"the certificate's letter",
             Clase::Codigo,
             "B",
             [](Cambio& c) { c.n.clave.Letra = "E"; },
             {clave("LETRA")}},
            {"the certificate's branch",
             Clase::Codigo,
             "3",
             [](Cambio& c) { c.n.clave.Sucursal = 8; },
             {clave("SUCURSAL"), texto}},
            {"the certificate's number",
             Clase::Codigo,
             "125",
             [](Cambio& c) { c.n.clave.Numero = 127; },
             {clave("NUMERO")}},
            {"the producer's UEN",
             Clase::Codigo,
             "2",
             [](Cambio& c) { c.n.clave.UenCuenta = 7; },
             {cdo + "UENPRODUCTOR"}},
            {"the producer",
             Clase::Codigo,
             "45",
             [](Cambio& c) { c.n.clave.CodigoCuenta = 46; },
             {cdo + "CODIGOPRODUCTOR"}},
            // The date dates the book's C.A.C. only.
            {"the certificate's date",
             Clase::Fecha,
             "2024-03-05",
             [](Cambio& c) { c.n.clave.Fecha = db::DateTime::date(2024, 3, 6); },
             {}},
            {"the form's letter", Clase::Opcion, "C", [](Cambio& c) { c.n.letra = "D"; }, {}},
            {"the new branch",
             Clase::Codigo,
             "6",
             [](Cambio& c) { c.n.sucursal = 7; },
             {cdo + "UENOFICIAL", texto}},
            {"the new number",
             Clase::Codigo,
             "50",
             [](Cambio& c) { c.n.numero = 51; },
             {cdo + "NUMEROOFICIAL", texto}},
            {"the new branch as typed", Clase::Texto, "6", [](Cambio& c) { c.n.sucursalTipeada = "06"; }, {}},
            {"the new number as typed", Clase::Texto, "50", [](Cambio& c) { c.n.numeroTipeado = "050"; }, {}},
            // The certificate keeps no stamp of the change: operation and UEN are the audit's.
            {"the operation",
             Clase::Opcion,
             "M",
             [](Cambio& c) { c.n.operacion = "A"; },
             {"AUDITORIA.AUD_OPERACION"}},
            {"the installation's UEN",
             Clase::Codigo,
             "1",
             [](Cambio& c) { c.uen = 4; },
             {"AUDITORIA.AUD_UEN"}},
            // The audit's day; the certificate's own date reaches no audit column.
            {"the working day",
             Clase::Fecha,
             "2024-03-10",
             [](Cambio& c) { c.resto = db::DateTime::date(2024, 3, 12); },
             {"AUDITORIA.AUD_FECHA"},
             {{"AUDITORIA.AUD_FECHA", "2024-03-12"}}},
        },
        [&](const Cambio& c) -> db::Connection& { return grabar(c); }, PorDia());
}

TEST_P(MapeoNumeroOficialCertificados, EachFieldOfAC1116RTsChangeFeedsItsColumns) {
    const std::string crt = "C1116RT.CRT_", texto = "AUDITORIA.AUD_INFORMACION";
    prueba::VerificarMapeo<Cambio>(
        CambioDe("RT", {"RT", "00003", "T", 4, 130, 2, 45, db::DateTime::date(2024, 3, 5)}, "T"),
        {
            // The certificate's key is its five parts: the account is no part of it.
            {"the certificate's code",
             Clase::Codigo,
             "00003",
             [](Cambio& c) { c.n.clave.Codigo = "00005"; },
             {crt + "CODIGOC1116RT", texto}},
            {"the certificate's letter",
             Clase::Codigo,
             "T",
             [](Cambio& c) { c.n.clave.Letra = "R"; },
             {crt + "LETRAC1116RT"}},
            {"the certificate's branch",
             Clase::Codigo,
             "4",
             [](Cambio& c) { c.n.clave.Sucursal = 9; },
             {crt + "SUCUC1116RT", texto}},
            {"the certificate's number",
             Clase::Codigo,
             "130",
             [](Cambio& c) { c.n.clave.Numero = 132; },
             {crt + "NUMEC1116RT"}},
            // The account reaches the audit's text past its 50 characters only.
            {"the account's UEN", Clase::Codigo, "2", [](Cambio& c) { c.n.clave.UenCuenta = 7; }, {}},
            {"the account", Clase::Codigo, "45", [](Cambio& c) { c.n.clave.CodigoCuenta = 46; }, {}},
            {"the certificate's date",
             Clase::Fecha,
             "2024-03-05",
             [](Cambio& c) { c.n.clave.Fecha = db::DateTime::date(2024, 3, 6); },
             {}},
            // Transfer and withdrawal forms share the books of "X".
            {"the form's letter", Clase::Opcion, "T", [](Cambio& c) { c.n.letra = "R"; }, {}},
            {"the new branch",
             Clase::Codigo,
             "6",
             [](Cambio& c) { c.n.sucursal = 7; },
             {crt + "SUCUC1116RTOFICIAL", texto}},
            {"the new number",
             Clase::Codigo,
             "50",
             [](Cambio& c) { c.n.numero = 51; },
             {crt + "NUMEC1116RTOFICIAL", texto}},
            {"the new branch as typed", Clase::Texto, "6", [](Cambio& c) { c.n.sucursalTipeada = "06"; }, {}},
            {"the new number as typed", Clase::Texto, "50", [](Cambio& c) { c.n.numeroTipeado = "050"; }, {}},
            // The certificate's stamp records the change.
            {"the operation",
             Clase::Opcion,
             "M",
             [](Cambio& c) { c.n.operacion = "A"; },
             {"C1116RT.TRA_OPERACION", "AUDITORIA.AUD_OPERACION"}},
            {"the installation's UEN",
             Clase::Codigo,
             "1",
             [](Cambio& c) { c.uen = 3; },
             {"C1116RT.TRA_SUCURSAL", "AUDITORIA.AUD_UEN"}},
            {"the working day",
             Clase::Fecha,
             "2024-03-10",
             [](Cambio& c) { c.resto = db::DateTime::date(2024, 3, 12); },
             {"AUDITORIA.AUD_FECHA"},
             {{"AUDITORIA.AUD_FECHA", "2024-03-12"}}},
        },
        [&](const Cambio& c) -> db::Connection& { return grabar(c); }, PorDia());
}

}  // namespace
