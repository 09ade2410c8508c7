// The fields of a new receipt's current-account side and entry traced to the columns they store, on
// both engines (MapeoGrabacion.h): the receipt to account 1-1 carrying a credit and a debit note and its
// own movement, every date its own day, saved into a fresh company and then once per field with only
// that field changed. Through it the document kit's D/C note writer, the own movement's writer and the
// carátula's entry writer.
#include "tests/support/MapeoGrabacion.h"
#include "tests/treasury/receipt/RegistrosRecibo.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace recibostest;
using R = treasury::receipt::ReciboAGrabar;
using prueba::Clase;

class MapeoReciboCtaCte : public RegistrosRecibo {
  protected:
    db::Connection& grabar(const R& r) {
        empresaNueva();
        certificados();
        R copia = r;
        treasury::receipt::NumerosRecibo n;
        std::uint8_t estado = 0;
        if (!treasury::receipt::GrabarRecibo(s(), copia, n, estado))
            throw std::runtime_error("nothing saved");
        return *admin;
    }
    // In every company: the withholding's certificate numbers, the cash desk 4 and the groupings 7 and 28,
    // each with a ledger account of its own.
    void certificados() {
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_CERTIFICADOS', 7)");
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL) "
            "VALUES ('RB', 1, 'X', 20, 999999)");
        admin->execute(
            "INSERT INTO IECAJASCTAS (CAC_SUCURSAL, CAC_CAJA, CAC_MONEDA, CAC_CLAVE, CAC_CUENTAFISICA) "
            "VALUES "
            "(1, 4, 1, 'CAJA_EFECTIVO', 'CTA-CAJA-4')");
        admin->execute("UPDATE AGRUPACIONES SET AGP_IMPUTACION = 'CTA-ZONA-NORTE' WHERE AGP_CODIGO = 7");
        admin->execute(
            "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION, AGP_IMPUTACION) VALUES (28, 'Zona Sur', "
            "'CTA-ZONA-SUR')");
    }
};
ORV_ON_BOTH_ENGINES(MapeoReciboCtaCte);

R Registro() {
    R r = reciboDeRegistros();
    r.lineas.dcCtaCte[0].monto = "1010.15";
    r.lineas.dcCtaCte[1].monto = "1020.25";
    r.lineas.dcCtaCte[1].detalle = "Intereses";
    r.lineas.dcCtaCte[0].vencimiento = "20/12/2024";
    r.lineas.dcCtaCte[1].vencimiento = "21/12/2024";
    r.lineas.fecha = "03/12/2024";
    treasury::receipt::CtaCteRecibo& c = *r.ctaCte;
    c.documento.fecha = "04/12/2024";
    c.dc.fecha = "05/12/2024";
    c.dc.agrupacion = Value("17");
    c.movimiento->fecha = "06/12/2024";
    c.movimiento->referencia = "Cobranza propia";
    r.asiento->registros.fecha = db::DateTime::date(2024, 12, 9);
    r.asiento->registros.dcCtaCte = {{"H", "DRNDCOB", tesoreriatest::pesos("1030.35")},
                                     {"D", "DRNDCOB", tesoreriatest::pesos("1040.45")}};
    return r;
}

TEST_P(MapeoReciboCtaCte, EachFieldOfTheCurrentAccountSideFeedsItsColumns) {
    prueba::VerificarMapeo<R>(
        Registro(),
        {
            {"the lines' UEN",
             Clase::Codigo,
             "1",
             [](R& r) { r.lineas.uen = "2"; },
             {"IECARATULASIMPDET.IMD_SUCURSAL", "LST_CARATULASIMPDET.IMD_SUCURSAL"}},
            {"the lines' date",
             Clase::Fecha,
             "2024-12-03",
             [](R& r) { r.lineas.fecha = "10/12/2024"; },
             {"IECARATULASIMPDET.IMD_FECHAMOVIMIENTO", "IECARATULASIMPDET.IMD_REFERENCIA",
              "LST_CARATULASIMPDET.IMD_FECHAMOVIMIENTO", "LST_CARATULASIMPDET.IMD_REFERENCIA"}},
            {"the lines' grouping",
             Clase::Codigo,
             "7",
             [](R& r) { r.lineas.agrupacion = "8"; },
             {"IECARATULASIMPDET.IMD_AGRUPACION"}},
            // It dates the payments of the instalments the grid pays: this receipt pays none.
            {"the imputing document's date",
             Clase::Fecha,
             "2024-12-04",
             [](R& r) { r.ctaCte->documento.fecha = "11/12/2024"; },
             {}},
            {"the notes' date",
             Clase::Fecha,
             "2024-12-05",
             [](R& r) { r.ctaCte->dc.fecha = "12/12/2024"; },
             {"IECTASCTES.DEU_FECHACBANTE"}},
            {"the notes' grouping",
             Clase::Codigo,
             "17",
             [](R& r) { r.ctaCte->dc.agrupacion = Value("18"); },
             {"IECTASCTES.DEU_AGRUPACION"}},
            {"the entry's date",
             Clase::Fecha,
             "2024-12-09",
             [](R& r) { r.asiento->registros.fecha = db::DateTime::date(2024, 12, 14); },
             {"IECTBASIENTO.ASE_FECHA"}},
            {"the entry's entity",
             Clase::Codigo,
             "01000001",
             [](R& r) { r.asiento->registros.codigoEntidad = "01000002"; },
             {"IECTBASIENTO.ASE_CODIGOENTIDAD"}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

// The receipt to account 1-1 of cash and a gross-income withholding the payer kept, no notes: the
// value line, the withholding's line and register row with its certificate, the own movement's two
// pieces and the entry's lines.
R RegistroValores() {
    R r = reciboDeRegistros();
    r.lineas.dcCtaCte.clear();
    r.asiento->registros.dcCtaCte.clear();
    documents::FilaValor efectivo;
    for (const auto& [columna, valor] : {std::pair{1, "1"}, std::pair{21, "1"}, std::pair{22, "2050.65"},
                                         std::pair{23, "1"}, std::pair{25, "2060.75"}})
        efectivo.celdas[static_cast<std::size_t>(columna)] = valor;
    r.valores = {{efectivo}, "Cuenta 1"};
    const documents::CeldasRetencion iibb{"RB",  "B4396", "1 - IIBB", "3070.85", "1080.95",
                                          "3.5", "",      "1",        "3090.15", "1100.25"};
    r.retenciones.filas = {treasury::receipt::RetencionReciboFila(1, iibb, true)};
    documents::RetencionMensualAGrabar& sujeto = r.retenciones.sujeto;
    sujeto.paso = "SsprRetenciones_GrabarDetalle";
    sujeto.sucursal = 1;
    sujeto.uen = "1";
    sujeto.tipoEntidad = Value("1");
    sujeto.codigoUen = "1";
    sujeto.codigoMae = "1";
    sujeto.fecha = "16/12/2024";
    sujeto.razon = "Cuenta 1 S.A.";
    sujeto.domicilio = "Mitre 12 (2600) Venado Tuerto";
    sujeto.cuit = "20123456786";
    sujeto.referencia = "Retenida en la cobranza";
    sujeto.tipoConCtaCte = Value("RC");
    sujeto.conceptoCtaCte = Value("CL");
    r.ctaCte->movimiento->fecha = "06/12/2024";
    r.ctaCte->movimiento->referencia = "Cobranza propia";
    r.ctaCte->fuentes = {{tesoreriatest::pesos("1110.35"), "H", "H", "17/12/2024", " - Efectivo", 1},
                         {tesoreriatest::pesos("1120.45"), "D", "D", "18/12/2024", "IIBB retenido", 0}};
    documents::AsientoCaratula& e = r.asiento->registros;
    documents::ValorAsiento valor;
    valor.fila = 1;
    valor.clase = 1;
    valor.moneda = 1;
    valor.totalMoneda = tesoreriatest::pesos("1130.55");
    valor.cambio = tesoreriatest::pesos("1");
    valor.totalLocal = tesoreriatest::pesos("1140.65");
    e.valores = {valor};
    e.retenciones = {{"B4396", tesoreriatest::pesos("1150.75")}};
    e.anticipo = tesoreriatest::pesos("1160.85");
    r.ctaCte->antiguedad.anticipo = tesoreriatest::pesos("1170.95");
    return r;
}

TEST_P(MapeoReciboCtaCte, EachFieldOfTheValuesAndWithholdingsFeedsItsColumns) {
    const auto celdaValor = [](std::size_t c) {
        return [c](R& r) -> std::string& { return r.valores.filas[0].celdas[c]; };
    };
    const auto retencion = [](R& r) -> documents::CeldasRetencion& { return r.retenciones.filas[0].celdas; };
    const auto fuente = [](std::size_t i) {
        return [i](R& r) -> documents::FuenteMovimientoPropio& { return r.ctaCte->fuentes[i]; };
    };
    const auto cobro = fuente(0), retenido = fuente(1);
    prueba::VerificarMapeo<R>(
        RegistroValores(),
        {
            {"the value's total in its currency",
             Clase::Importe,
             "2050.65",
             [=](R& r) { celdaValor(22)(r) = "2055.70"; },
             {"IECARATULASVAL.VAL_TOTALMONEDA", "LST_CARATULASVAL.VAL_TOTALMONEDA"}},
            {"the value's total in pesos",
             Clase::Importe,
             "2060.75",
             [=](R& r) { celdaValor(25)(r) = "2065.80"; },
             {"IECARATULASVAL.VAL_TOTAL", "LST_CARATULASVAL.VAL_TOTAL"}},
            // Only a deposit's detail ends with the account's name: cash names none.
            {"the values' account name",
             Clase::Texto,
             "Cuenta 1",
             [](R& r) { r.valores.referencia = "Cuenta uno"; },
             {}},
            {"the withholding's computed base",
             Clase::Importe,
             "3070.85",
             [=](R& r) { retencion(r).baseCalculada = "3075.90"; },
             {"IECARATULASIMPDET.IMD_BRUTOMONEDA", "LST_CARATULASIMPDET.IMD_BRUTOMONEDA"}},
            {"the withholding's computed amount",
             Clase::Importe,
             "1080.95",
             [=](R& r) { retencion(r).retCalculada = "1085.10"; },
             {"IECARATULASIMPDET.IMD_NETOMONEDA", "LST_CARATULASIMPDET.IMD_NETOMONEDA"}},
            {"the withholding's rate",
             Clase::Cambio,
             "3.5",
             [=](R& r) { retencion(r).tasa = "4.5"; },
             {"IECARATULASIMPDET.IMD_PORCDRR", "IETIPOSENTRETEN.PRR_TASA",
              "LST_CARATULASIMPDET.IMD_PORCDRR"}},
            // Something was withheld: the register row keeps the applied base, not the computed one.
            {"the withholding's applied base",
             Clase::Importe,
             "3090.15",
             [=](R& r) { retencion(r).baseAplicada = "3095.20"; },
             {"IECARATULASIMPDET.IMD_BRUTOLOCAL", "IETIPOSENTRETEN.PRR_BASERETENCION",
              "LST_CARATULASIMPDET.IMD_BRUTOLOCAL"}},
            {"the withholding's applied amount",
             Clase::Importe,
             "1100.25",
             [=](R& r) { retencion(r).retAplicada = "1105.30"; },
             {"IECARATULASIMPDET.IMD_NETOLOCAL", "IETIPOSENTRETEN.PRR_TOTALRETENCION",
              "LST_CARATULASIMPDET.IMD_NETOLOCAL"}},
            {"the withholding's name",
             Clase::Texto,
             "1 - IIBB",
             [=](R& r) { retencion(r).retencion = "1 - Ingresos Brutos"; },
             {"IECARATULASIMPDET.IMD_CLAVEMOVIMIENTO", "LST_CARATULASIMPDET.IMD_CLAVEMOVIMIENTO",
              "LST_CARATULASIMPDET.IMD_DENOMINACION"}},
            // Moved to another month, so that the register's month moves too.
            {"the payee's date",
             Clase::Fecha,
             "2024-12-16",
             [](R& r) { r.retenciones.sujeto.fecha = "20/01/2025"; },
             {"IETIPOSENTRETEN.PRR_ANIOMES", "IETIPOSENTRETEN.PRR_FECHACERTIFICADO",
              "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            {"the payee's name",
             Clase::Texto,
             "Cuenta 1 S.A.",
             [](R& r) { r.retenciones.sujeto.razon = "Cuenta uno S.A."; },
             {"IETIPOSENTRETEN.PRR_RAZONCERTIFICADO"}},
            {"the payee's address",
             Clase::Texto,
             "Mitre 12 (2600) Venado Tuerto",
             [](R& r) { r.retenciones.sujeto.domicilio = "Mitre 14 (2600) Venado Tuerto"; },
             {"IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the payee's tax id",
             Clase::Codigo,
             "20123456786",
             [](R& r) { r.retenciones.sujeto.cuit = "20123456794"; },
             {"IETIPOSENTRETEN.PRR_CUITCERTIFICADO"}},
            {"the payee's reference",
             Clase::Texto,
             "Retenida en la cobranza",
             [](R& r) { r.retenciones.sujeto.referencia = "Retenida"; },
             {"IETIPOSENTRETEN.PRR_REFERENCIA"}},
            // The movement's side, date and reference are read against the debts the receipt pays: it pays
            // none.
            {"the own movement's date",
             Clase::Fecha,
             "2024-12-06",
             [](R& r) { r.ctaCte->movimiento->fecha = "13/12/2024"; },
             {}},
            {"the own movement's reference",
             Clase::Texto,
             "Cobranza propia",
             [](R& r) { r.ctaCte->movimiento->referencia = "Otra cobranza"; },
             {}},
            {"the cash piece's amount",
             Clase::Importe,
             "1110.35",
             [=](R& r) { cobro(r).monto = tesoreriatest::pesos("1115.40"); },
             {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA"}},
            {"the cash piece's due date",
             Clase::Fecha,
             "2024-12-17",
             [=](R& r) { cobro(r).vencimiento = "20/12/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA"}},
            {"the cash piece's detail",
             Clase::Texto,
             " - Efectivo",
             [=](R& r) { cobro(r).detalle = " - Contado"; },
             {"IECTASCTES.DEU_DETALLE"}},
            {"the withheld piece's amount",
             Clase::Importe,
             "1120.45",
             [=](R& r) { retenido(r).monto = tesoreriatest::pesos("1125.50"); },
             {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA"}},
            {"the withheld piece's due date",
             Clase::Fecha,
             "2024-12-18",
             [=](R& r) { retenido(r).vencimiento = "21/12/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA"}},
            {"the withheld piece's detail",
             Clase::Texto,
             "IIBB retenido",
             [=](R& r) { retenido(r).detalle = "1 - Ingresos"; },
             {"IECTASCTES.DEU_DETALLE"}},
            // A value in pesos is posted by its total in pesos; the total in its currency counts only for a
            // foreign value whose two totals differ (the exchange difference's line).
            {"the entry's value in its currency",
             Clase::Importe,
             "1130.55",
             [](R& r) { r.asiento->registros.valores[0].totalMoneda = tesoreriatest::pesos("1135.60"); },
             {}},
            // The values' side is the smaller one: the entry writer puts the difference back on its first
            // line in pesos, so only its amount in currency moves.
            {"the entry's value in pesos",
             Clase::Importe,
             "1140.65",
             [](R& r) { r.asiento->registros.valores[0].totalLocal = tesoreriatest::pesos("1145.70"); },
             {"IECTBASIENTODET.ASD_TOTALMONEDA"}},
            // Cash desk 4 keeps its cash on an account of its own.
            {"the entry's cash desk",
             Clase::Codigo,
             "3",
             [](R& r) { r.asiento->registros.caja = 4; },
             {"IECTBASIENTODET.ASD_CUENTAFISICA"}},
            // The advance the debts did not take goes on the grouping's account.
            {"the entry's grouping",
             Clase::Codigo,
             "7",
             [](R& r) { r.asiento->registros.agrupacion = 28; },
             {"IECTBASIENTODET.ASD_CUENTAFISICA"}},
            {"the entry's withholding",
             Clase::Importe,
             "1150.75",
             [](R& r) { r.asiento->registros.retenciones[0].aplicada = tesoreriatest::pesos("1155.80"); },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the entry's advance",
             Clase::Importe,
             "1160.85",
             [](R& r) { r.asiento->registros.anticipo = tesoreriatest::pesos("1165.90"); },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            // Not imputed by age: the whole advance is the listing's "PAGO ANTICIPADO GENERADO" line.
            {"the advance imputed by age",
             Clase::Importe,
             "1170.95",
             [](R& r) { r.ctaCte->antiguedad.anticipo = tesoreriatest::pesos("1175.15"); },
             {"LST_CARATULASIMPDET.IMD_BRUTOLOCAL", "LST_CARATULASIMPDET.IMD_BRUTOMONEDA",
              "LST_CARATULASIMPDET.IMD_DEUDALOCAL", "LST_CARATULASIMPDET.IMD_DEUDAMONEDA",
              "LST_CARATULASIMPDET.IMD_NETOLOCAL", "LST_CARATULASIMPDET.IMD_NETOMONEDA"}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

}  // namespace
