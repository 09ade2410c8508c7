// Each field of a received voucher's modification traced to the columns it stores, on both engines
// (MapeoGrabacion.h): a supplier's invoice in dollars with its own-farm distribution is saved new,
// then saved over by a modification whose values all differ from the stored ones; once per field the
// modification (or the stored voucher under it) changes that field alone. An open VAT month writes
// the voucher again under its numbers and its distribution with new internal numbers; a closed one
// keeps the header, the movements and the perception records the stored voucher wrote, and writes
// its entry again on the stored entry's date; a modification's perception grid rows and instalment
// plan write their records, entry lines and movements in place of the stored voucher's. A deletion
// takes the stored voucher away by the keys of its stored row, and its quality orders' applications
// by the identifications the selection's list shows.
#include "tests/documents/distribution/DistribucionEP.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/vouchers/received/CuotasFacturaVarios.h"
#include "tests/vouchers/received/RegistroFacturaVarios.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

namespace facturavariostest {
namespace {

namespace rv = vouchers::received;
using prueba::Clase;
using R = rv::FacturaVariosAGrabar;

// The stored voucher and the modification saved over it.
struct Modificacion {
    R guardado;
    R cambio;
};

class MapeoFacturaVariosModificacion : public DistribucionEP {
  protected:
    void SetUp() override {
        DistribucionEP::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR, SUN_TOPE) VALUES (1, "
            "'NUMERADOR_CERTIFICADOS', 700, 999999)");
        // The grid's expense account is a bridge account of the farm.
        admin->execute(
            "INSERT INTO EXPLOTACIONESCUENTA (EXC_CODIGOUENCTA, EXC_CODIGOMAE, EXC_CODIGOEXP, "
            "EXC_DESCRIPCION, EXC_IMPUTACION) VALUES (1, 300, 14, 'Gastos', ?)",
            {Value(kCuentaGasto)});
    }

    // `cerrado`: the purchases VAT month is closed over the stored voucher's once it is saved.
    db::Connection& grabar(const Modificacion& m, bool cerrado) {
        const rv::EstadoFacturaVarios nuevo = guardar(m.guardado);
        if (cerrado) {
            admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202406'");
            treasury::IECargarParametros(s());
        }
        // The modification as the form holds it: the stored row read, its keys as the save's numbers.
        R r = m.cambio;
        r.accion = 2;
        r.periodoIvaCerrado = cerrado;
        rv::EstadoFacturaVarios e;
        leerGuardado(r, e, "TCE_SUCURSAL = ? AND TCE_IDCOMPROBANTE = ?",
                     {Value(nuevo.numeros.sucursal), Value(nuevo.numeros.id)});
        std::uint8_t estado = 0;
        if (!rv::GrabarFacturaVarios(s(), r, e, estado)) throw std::runtime_error("nothing saved");
        return *admin;
    }

    // The stored voucher's row as the form reads it (the one `donde` finds), and its keys as the
    // save's numbers.
    void leerGuardado(R& r, rv::EstadoFacturaVarios& e,
                      const std::string& donde = "TCE_REFERENCIA = 'Honorarios de febrero'",
                      const db::Params& valores = {}) {
        db::RecordSet rs = admin->query(
            "SELECT TCE_ASIENTOINGRESO, TCE_SUCURSAL, TCE_TIPOENTIDAD, TCE_TIPOCONCTACTE, "
            "TCE_CONCEPTOCTACTE, "
            "TCE_LETRA, TCE_PUNTOVENTA, TCE_COMPROBANTE, TCE_IDCOMPROBANTE, TCE_FECHAEMISION FROM "
            "IETERCEROSCOM WHERE " +
                donde,
            valores);
        if (rs.eof()) throw std::runtime_error("no stored voucher");
        r.guardada =
            rv::FacturaVariosGuardada{rs[0], rs[1], rs[2], rs[3], rs[4], rs[5], rs[6], rs[7], rs[8], rs[9]};
        e.numeros.sucursal = static_cast<std::int16_t>(rs[1].toInt32Or(0));
        e.numeros.orden = e.numeros.id = rs[8].toInt32Or(0);
        e.numeros.asiento = rs[0].toInt32Or(0);
    }

    // The stored voucher saved new into a fresh company; the numbers it took.
    rv::EstadoFacturaVarios guardar(const R& g = guardado()) {
        empresaNueva();
        rv::EstadoFacturaVarios nuevo;
        std::uint8_t estado = 0;
        if (!rv::GrabarFacturaVarios(s(), g, nuevo, estado))
            throw std::runtime_error("the stored voucher was not saved");
        return nuevo;
    }

    // The deletion of the stored voucher, its row read once; the audit's boxes given values of their
    // own, so that one taken from the stored row shows.
    R registroBaja() {
        guardar();
        R r = guardado();
        r.accion = 3;
        rv::EstadoFacturaVarios e;
        leerGuardado(r, e);
        r.tipo = "CX";
        r.codigo = "FACP2";
        r.letra = "B";
        r.sucursal = "24";
        r.comprobante = "1502";
        return r;
    }

    // The deletion saved over the stored voucher `g`.
    db::Connection& borrar(const R& r, const R& g = guardado()) {
        guardar(g);
        R leido = r;  // only the numbers are taken from the row: the record keeps its own
        rv::EstadoFacturaVarios e;
        leerGuardado(leido, e);
        std::uint8_t estado = 0;
        if (!rv::GrabarFacturaVarios(s(), r, e, estado)) throw std::runtime_error("nothing deleted");
        return *admin;
    }

    static data::DistribucionEP reparto(std::int32_t fila, const char* importe, const char* observacion) {
        data::DistribucionEP l = linea(fila, "EGEP", importe, observacion);
        l.TEP_IMPUTACIONCONCEPTO = "5.01.01.00.00";
        return l;
    }

    // Supplier 3-125's invoice "A" 4-1500 of branch 1 in dollars at 4.25: two grid lines on the
    // bridge account, the first distributed to the farm in two lines.
    static R modificacion() {
        R r = RegistroFacturaVarios();
        r.accion = 2;
        r.uenCompro = "1";
        // The account's boxes as numbers are the same boxes: the stored movements are taken away by
        // them.
        r.uenCuentaValor = 3;
        r.codigoCuentaValor = 125;
        // The entry balances: the grid's lines and the taxes are the total.
        r.asientoImpuestos = {"1210.31", "1310.41", "1410.51", "1610.71", "1510.61", "10192.92"};
        r.renglones = {{"057", "501010000", "D", "2080.24", "21", "", "", "", "", "", ""},
                       {"057", "501010000", "D", "1060.13", "10.5", "", "", "", "", "", ""}};
        r.distribucion = {reparto(1, "1030.11", "Siembra"), reparto(1, "1050.13", "Cosecha")};
        return r;
    }

    // The stored voucher under it: the same supplier's "A" 4-1400, issued, worked and due on days of
    // its own, with another reference, amounts and one distribution line.
    static R guardado() {
        R r = modificacion();
        r.accion = 1;
        r.comprobante = "1400";
        r.comprobanteValor = 1401;
        r.fechaEmision = "02/03/2024";
        r.fechaTrabajo = "03/03/2024";
        r.fechaVencimiento = "02/04/2024";
        r.referencia = "Honorarios de febrero";
        r.subtotal = "2200.10";
        r.total = "10302.80";
        r.asientoImpuestos.total = "10292.92";
        r.renglones[0].monto = "2180.24";
        r.distribucion = {reparto(1, "2180.24", "Riego")};
        return r;
    }
};
ORV_ON_BOTH_ENGINES(MapeoFacturaVariosModificacion);

using M = Modificacion;

// The stored distribution's internal voucher goes, its entry stays marked deleted: it keeps the
// stored voucher's issue date, in its key too.
const std::vector<std::string> kEntradaRepartoGuardado = {"IECTBASIENTO.ASE_CLAVEMOVIMIENTO",
                                                          "IECTBASIENTO.ASE_FECHA"};
// A distribution line's amount: its internal voucher, its row and its entry.
const std::vector<std::string> kImporteReparto = {"FACTURAVENTACABEZA.FVE_IMPORTETOTAL",
                                                  "FACTURAVENTARENGLON.RVE_PRECIOVENTA",
                                                  "IECTBASIENTO.ASE_IMPORTE",
                                                  "IECTBASIENTODET.ASD_TOTAL",
                                                  "IECTBASIENTODET.ASD_TOTALMONEDA",
                                                  "IETERCEROSCOMEP.TEP_IMPORTE"};
// A line's observation: its internal voucher, its row and its audit row.
const std::vector<std::string> kObservacionReparto = {
    "AUDITORIA.AUD_INFORMACION", "FACTURAVENTACABEZA.FVE_OBSERVACIONES", "IETERCEROSCOMEP.TEP_OBSERVACIONES"};

TEST_P(MapeoFacturaVariosModificacion, EachFieldOfAnOpenMonthsModificationFeedsItsColumns) {
    prueba::VerificarMapeo<M>(
        {guardado(), modificacion()},
        {
            // The stored voucher's values: the modification takes away all it wrote, by its own keys.
            // Its own audit row stays, a log.
            {"the stored number",
             Clase::Codigo,
             "1400",
             [](M& m) { m.guardado.comprobante = "1402"; },
             {"AUDITORIA.AUD_INFORMACION"}},
            {"the stored issue date", Clase::Fecha, "2024-03-02",
             [](M& m) { m.guardado.fechaEmision = "01/03/2024"; }, kEntradaRepartoGuardado},
            {"the stored reference",
             Clase::Texto,
             "Honorarios de febrero",
             [](M& m) { m.guardado.referencia = "Honorarios de enero"; },
             {}},
            {"the stored total", Clase::Importe, "10302.80", [](M& m) { m.guardado.total = "10402.85"; }, {}},
            {"the stored distribution's amount",
             Clase::Importe,
             "2180.24",
             [](M& m) { m.guardado.distribucion[0].TEP_IMPORTE = *db::Currency::parse("2190.29"); },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            // The modification keeps the stored voucher's branch and numbers.
            {"the branch that would number a new one",
             Clase::Opcion,
             "1",
             [](M& m) { m.cambio.sucursalComprobante = 2; },
             {}},
            {"the letter",
             Clase::Codigo,
             "A",
             [](M& m) { m.cambio.letra = "B"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_DETALLE", "IECTASCTES.DEU_LETRACBANTE",
              "IECTASCTESIM.DIM_LETRACBANTE", "IECTBASIENTO.ASE_IVACOMPROBANTE",
              "IECTBASIENTO.ASE_REFERENCIA", "IETERCEROSCOM.TCE_LETRA"}},
            {"the number",
             Clase::Codigo,
             "1500",
             [](M& m) { m.cambio.comprobante = "1502"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_DETALLE", "IECTASCTES.DEU_NUMEROCBANTE",
              "IECTASCTESIM.DIM_NUMEROCBANTE", "IECTBASIENTO.ASE_IVACOMPROBANTE",
              "IETERCEROSCOM.TCE_COMPROBANTE"}},
            {"the issue date",
             Clase::Fecha,
             "2024-03-04",
             [](M& m) { m.cambio.fechaEmision = "07/03/2024"; },
             {"FACTURAVENTACABEZA.FVE_FECHA", "FACTURAVENTARENGLON.RVE_FECHA", "IECTASCTES.DEU_FECHACBANTE",
              "IECTASCTESIM.DIM_FECHACBANTE", "IECTBASIENTO.ASE_CLAVEMOVIMIENTO", "IECTBASIENTO.ASE_FECHA",
              "IETCOMPROBSUC.TCO_ULTIMAGENERACION", "IETERCEROSCOM.TCE_FECHAEMISION",
              "IETERCEROSCOMEP.TEP_FECHA", "IETIPOSENTRETEN.PRR_FECHACERTIFICADO"}},
            {"the work date",
             Clase::Fecha,
             "2024-03-06",
             [](M& m) { m.cambio.fechaTrabajo = "08/03/2024"; },
             {"IETERCEROSCOM.TCE_FECHAINGRESO"}},
            {"the due date",
             Clase::Fecha,
             "2024-04-04",
             [](M& m) { m.cambio.fechaVencimiento = "09/04/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA", "IETERCEROSCOM.TCE_FECHAVENC",
              "IETERCEROSCOM.TCE_FECHAVENCORIGINAL", "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            {"the reference",
             Clase::Texto,
             "Honorarios de marzo",
             [](M& m) { m.cambio.referencia = "Honorarios de abril"; },
             {"IECTASCTES.DEU_DETALLE", "IECTBASIENTO.ASE_REFERENCIA", "IETERCEROSCOM.TCE_REFERENCIA",
              "IETIPOSENTRETEN.PRR_REFERENCIA"}},
            {"the total",
             Clase::Importe,
             "10202.80",
             [](M& m) { m.cambio.total = "10302.85"; },
             {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA", "IETERCEROSCOM.TCE_TOTALLOCAL",
              "IETERCEROSCOM.TCE_TOTALMONEDA"}},
            {"the entry's total",
             Clase::Importe,
             "10192.92",
             [](M& m) { m.cambio.asientoImpuestos.total = "10193.97"; },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the first line's amount",
             Clase::Importe,
             "2080.24",
             [](M& m) { m.cambio.renglones[0].monto = "2081.29"; },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA",
              "IETERCEROSCOMIMP.TCD_TOTALLOCAL", "IETERCEROSCOMIMP.TCD_TOTALMONEDA"}},
            {"the first distribution line's amount", Clase::Importe, "1030.11",
             [](M& m) { m.cambio.distribucion[0].TEP_IMPORTE = *db::Currency::parse("1031.16"); },
             kImporteReparto},
            {"the second distribution line's observation", Clase::Texto, "Cosecha",
             [](M& m) { m.cambio.distribucion[1].TEP_OBSERVACIONES = "Fumigacion"; }, kObservacionReparto},
        },
        [&](const M& m) -> db::Connection& { return grabar(m, false); });
}

// A closed VAT month: the stored voucher's header, movements and perception records stay as it wrote
// them, and its entry is written again on the stored entry's date and VAT month; the modification
// writes the lines, the entry's other values, its audit row and the distribution.
TEST_P(MapeoFacturaVariosModificacion, EachFieldOfAClosedMonthsModificationFeedsItsColumns) {
    M base{guardado(), modificacion()};
    base.cambio.periodoIva = "042024";
    prueba::VerificarMapeo<M>(
        base,
        {
            {"the stored number",
             Clase::Codigo,
             "1400",
             [](M& m) { m.guardado.comprobante = "1402"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTASCTES.DEU_DETALLE", "IECTASCTES.DEU_NUMEROCBANTE",
              "IECTASCTESIM.DIM_NUMEROCBANTE", "IETERCEROSCOM.TCE_COMPROBANTE"}},
            {"the stored issue date",
             Clase::Fecha,
             "2024-03-02",
             [](M& m) { m.guardado.fechaEmision = "01/03/2024"; },
             {"IECTASCTES.DEU_FECHACBANTE", "IECTASCTESIM.DIM_FECHACBANTE",
              "IECTBASIENTO.ASE_CLAVEMOVIMIENTO", "IECTBASIENTO.ASE_FECHA", "IETERCEROSCOM.TCE_FECHAEMISION",
              "IETIPOSENTRETEN.PRR_FECHACERTIFICADO"}},
            {"the stored due date",
             Clase::Fecha,
             "2024-04-02",
             [](M& m) { m.guardado.fechaVencimiento = "03/04/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA", "IETERCEROSCOM.TCE_FECHAVENC",
              "IETERCEROSCOM.TCE_FECHAVENCORIGINAL", "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            {"the stored reference",
             Clase::Texto,
             "Honorarios de febrero",
             [](M& m) { m.guardado.referencia = "Honorarios de enero"; },
             {"IECTASCTES.DEU_DETALLE", "IETERCEROSCOM.TCE_REFERENCIA", "IETIPOSENTRETEN.PRR_REFERENCIA"}},
            {"the stored total",
             Clase::Importe,
             "10302.80",
             [](M& m) { m.guardado.total = "10402.85"; },
             {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA", "IETERCEROSCOM.TCE_TOTALLOCAL",
              "IETERCEROSCOM.TCE_TOTALMONEDA"}},
            // A month after the issue's: the entry is dated on its first day (an earlier one dates it on
            // the issue, in the month).
            {"the stored VAT month",
             Clase::Codigo,
             "032024",
             [](M& m) { m.guardado.periodoIva = "052024"; },
             {"IECTBASIENTO.ASE_ANIOMESIVA", "IECTBASIENTO.ASE_FECHA", "IETERCEROSCOM.TCE_ANIOMESIVA",
              "IETIPOSENTRETEN.PRR_ANIOMES"}},
            {"the stored distribution's amount",
             Clase::Importe,
             "2180.24",
             [](M& m) { m.guardado.distribucion[0].TEP_IMPORTE = *db::Currency::parse("2190.29"); },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            // The header and the movements stay: what only they take reaches nothing.
            {"the work date",
             Clase::Fecha,
             "2024-03-06",
             [](M& m) { m.cambio.fechaTrabajo = "08/03/2024"; },
             {}},
            {"the due date",
             Clase::Fecha,
             "2024-04-04",
             [](M& m) { m.cambio.fechaVencimiento = "09/04/2024"; },
             {}},
            {"the total", Clase::Importe, "10202.80", [](M& m) { m.cambio.total = "10302.85"; }, {}},
            {"the VAT perception",
             Clase::Importe,
             "1400.50",
             [](M& m) { m.cambio.ivaPercepcion = "1440.55"; },
             {}},
            {"the letter",
             Clase::Codigo,
             "A",
             [](M& m) { m.cambio.letra = "B"; },
             {"AUDITORIA.AUD_INFORMACION", "IECTBASIENTO.ASE_IVACOMPROBANTE", "IECTBASIENTO.ASE_REFERENCIA"}},
            // The entry keeps the stored entry's date; the distribution is dated on the issue.
            {"the issue date",
             Clase::Fecha,
             "2024-03-04",
             [](M& m) { m.cambio.fechaEmision = "07/03/2024"; },
             {"FACTURAVENTACABEZA.FVE_FECHA", "FACTURAVENTARENGLON.RVE_FECHA",
              "IECTBASIENTO.ASE_CLAVEMOVIMIENTO", "IETCOMPROBSUC.TCO_ULTIMAGENERACION",
              "IETERCEROSCOMEP.TEP_FECHA"}},
            // The distribution's entries are dated in it: the stored voucher's entry keeps its own.
            {"the VAT month",
             Clase::Codigo,
             "042024",
             [](M& m) { m.cambio.periodoIva = "062024"; },
             {"IECTBASIENTO.ASE_ANIOMESIVA", "IECTBASIENTO.ASE_FECHA"}},
            {"the reference",
             Clase::Texto,
             "Honorarios de marzo",
             [](M& m) { m.cambio.referencia = "Honorarios de abril"; },
             {"IECTBASIENTO.ASE_REFERENCIA"}},
            {"the entry's total",
             Clase::Importe,
             "10192.92",
             [](M& m) { m.cambio.asientoImpuestos.total = "10193.97"; },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA"}},
            {"the first line's amount",
             Clase::Importe,
             "2080.24",
             [](M& m) { m.cambio.renglones[0].monto = "2081.29"; },
             {"IECTBASIENTO.ASE_IMPORTE", "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA",
              "IETERCEROSCOMIMP.TCD_TOTALLOCAL", "IETERCEROSCOMIMP.TCD_TOTALMONEDA"}},
            {"the first distribution line's amount", Clase::Importe, "1030.11",
             [](M& m) { m.cambio.distribucion[0].TEP_IMPORTE = *db::Currency::parse("1031.16"); },
             kImporteReparto},
            {"the second distribution line's observation", Clase::Texto, "Cosecha",
             [](M& m) { m.cambio.distribucion[1].TEP_OBSERVACIONES = "Fumigacion"; }, kObservacionReparto},
        },
        [&](const M& m) -> db::Connection& { return grabar(m, true); });
}

// A deletion: the stored row's keys take the movements and tax rows away, its entry number marks the
// entry deleted, and the audit rows (the voucher's and its distribution's) are written from the boxes.
TEST_P(MapeoFacturaVariosModificacion, EachFieldOfADeletionFeedsItsColumns) {
    const R base = registroBaja();
    const auto texto = [](const Value& v) { return v.toText(); };
    using G = rv::FacturaVariosGuardada;
    const auto guardada = [](Value G::*campo, Value v) {
        return [campo, v](R& r) { (*r.guardada).*campo = v; };
    };
    const std::vector<std::string> movimientos = {"IECTASCTES.*", "IECTASCTESIM.*"};
    const std::vector<std::string> asiento = {"IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION"};
    prueba::VerificarMapeo<R>(
        base,
        {
            {"the stored voucher type", Clase::Codigo, texto(base.guardada->tipoConCtaCte),
             guardada(&G::tipoConCtaCte, Value("CY")), movimientos},
            {"the stored voucher code", Clase::Codigo, texto(base.guardada->conceptoCtaCte),
             guardada(&G::conceptoCtaCte, Value("FACP3")), movimientos},
            {"the stored letter", Clase::Codigo, texto(base.guardada->letra), guardada(&G::letra, Value("C")),
             movimientos},
            {"the stored point of sale", Clase::Codigo, texto(base.guardada->puntoVenta),
             guardada(&G::puntoVenta, Value(std::int16_t{34})), movimientos},
            {"the stored number", Clase::Codigo, texto(base.guardada->comprobante),
             guardada(&G::comprobante, Value(std::int32_t{1404})), movimientos},
            {"the stored issue date", Clase::Fecha, "2024-03-02",
             guardada(&G::fechaEmision, Value(db::DateTime::date(2024, 3, 1))), movimientos},
            {"the stored entry's number", Clase::Codigo, texto(base.guardada->asientoIngreso),
             guardada(&G::asientoIngreso, Value(std::int32_t{59})), asiento},
            {"the stored branch (the entry's)", Clase::Codigo, texto(base.guardada->sucursal),
             guardada(&G::sucursal, Value(std::int16_t{2})), asiento},
            {"the account's UEN", Clase::Codigo, "3", [](R& r) { r.uenCuentaValor = 23; }, movimientos},
            {"the account's code", Clase::Codigo, "125", [](R& r) { r.codigoCuentaValor = 135; },
             movimientos},
            {"the voucher type's box (audit)",
             Clase::Codigo,
             "CX",
             [](R& r) { r.tipo = "CZ"; },
             {"AUDITORIA.AUD_INFORMACION"}},
            {"the voucher code's box (audit)",
             Clase::Codigo,
             "FACP2",
             [](R& r) { r.codigo = "FACP4"; },
             {"AUDITORIA.AUD_INFORMACION"}},
            {"the letter's box (audit)",
             Clase::Codigo,
             "B",
             [](R& r) { r.letra = "D"; },
             {"AUDITORIA.AUD_INFORMACION"}},
            {"the point of sale's box (audit)",
             Clase::Codigo,
             "24",
             [](R& r) { r.sucursal = "44"; },
             {"AUDITORIA.AUD_INFORMACION"}},
            {"the number's box (audit)",
             Clase::Codigo,
             "1502",
             [](R& r) { r.comprobante = "1506"; },
             {"AUDITORIA.AUD_INFORMACION"}},
        },
        [&](const R& r) -> db::Connection& { return borrar(r); });
}

// The perception grid and the instalment plan through a modification of an open VAT month: the
// stored voucher's perception records and movements go (the kit's deletion writers), the
// modification's perception rows each write their register record and their entry line on their
// jurisdiction's key, and each instalment its movement.
class MapeoFacturaVariosPercepciones : public MapeoFacturaVariosModificacion {
  protected:
    void SetUp() override {
        MapeoFacturaVariosModificacion::SetUp();
        if (IsSkipped()) return;
        jurisdicciones();
    }
    // The stored voucher with its gross income in one row of its own jurisdiction; the modification
    // with it in two, whose entry lines replace the header's gross income line, and in two instalments.
    static M conPercepciones() {
        M base{guardado(), modificacion()};
        base.guardado.percepciones = {{"1610.71", "INGRESOS_BRUTOS_02000"}};
        base.cambio.percepciones = {{"1100.36", "INGRESOS_BRUTOS_01900"},
                                    {"1200.45", "INGRESOS_BRUTOS_02000"}};
        base.cambio.asientoImpuestos.total = "10883.02";
        DosCuotas(base.cambio);
        return base;
    }
    // A perception's amount changed with the entry's total, which must still balance: the stored
    // voucher's only one, and the first of the modification's.
    static void otroImporteGuardado(M& m) {
        m.guardado.percepciones[0].importe = "1620.76";
        m.guardado.asientoImpuestos.total = "10302.97";
    }
    static void otroImportePrimera(M& m) {
        m.cambio.percepciones[0].importe = "1105.41";
        m.cambio.asientoImpuestos.total = "10888.07";
    }
};
ORV_ON_BOTH_ENGINES(MapeoFacturaVariosPercepciones);

TEST_P(MapeoFacturaVariosPercepciones, EachPerceptionRowAndInstalmentOfAModificationFeedsItsColumns) {
    const M base = conPercepciones();
    // A perception's amount: its record and its entry line (the entry's total moves with it, so that
    // it still balances).
    const std::vector<std::string> montoPercepcion = {
        "IETIPOSENTRETEN.PRR_TOTALRETENCION", "IETIPOSENTRETEN.PRR_TASA", "IECTBASIENTODET.ASD_TOTAL",
        "IECTBASIENTODET.ASD_TOTALMONEDA", "IECTBASIENTO.ASE_IMPORTE"};
    prueba::VerificarMapeo<M>(
        base,
        {
            // What the stored voucher wrote goes with it.
            {"the stored perception's amount", Clase::Importe, "1610.71", otroImporteGuardado, {}},
            {"the stored perception's jurisdiction",
             Clase::Texto,
             "INGRESOS_BRUTOS_02000",
             [](M& m) { m.guardado.percepciones[0].clave = "INGRESOS_BRUTOS_01900"; },
             {}},
            {"the first perception's amount", Clase::Importe, "1100.36", otroImportePrimera, montoPercepcion},
            {"the second perception's amount", Clase::Importe, "1200.45",
             [](M& m) {
                 m.cambio.percepciones[1].importe = "1207.52";
                 m.cambio.asientoImpuestos.total = "10890.09";
             },
             montoPercepcion},
            // A jurisdiction: the record's postal code and address, the entry line's key and account.
            {"the first perception's jurisdiction",
             Clase::Texto,
             "INGRESOS_BRUTOS_01900",
             [](M& m) { m.cambio.percepciones[0].clave = "INGRESOS_BRUTOS_02000"; },
             {"IETIPOSENTRETEN.PRR_CODIGOPOSTAL", "IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO",
              "IECTBASIENTODET.ASD_CLAVELOGICAMODELO", "IECTBASIENTODET.ASD_CUENTAFISICA"}},
            {"the first instalment's date",
             Clase::Fecha,
             "2024-04-05",
             [](M& m) { m.cambio.plan.Cuotas[0].Vencimiento = "08/04/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA"}},
            {"the second instalment's date",
             Clase::Fecha,
             "2024-05-06",
             [](M& m) { m.cambio.plan.Cuotas[1].Vencimiento = "07/05/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA"}},
            // The instalments add up to the total: an amount moves from one to the other.
            {"the instalments' pesos",
             Clase::Importe,
             "5100.40",
             [](M& m) { MoverEntreCuotas(m.cambio, "pesos", "100.10"); },
             {"IECTASCTES.DEU_IMPORTELOCAL"}},
            {"the instalments' dollars",
             Clase::Importe,
             "1200.09",
             [](M& m) { MoverEntreCuotas(m.cambio, "moneda", "10.01"); },
             {"IECTASCTES.DEU_IMPORTEMONEDA"}},
        },
        [&](const M& m) -> db::Connection& { return grabar(m, false); });
}

// The same modification over a closed VAT month: the stored voucher's perception records and
// movements stay as it wrote them; the modification's perception rows reach only the entry written
// again, and its instalments nothing.
TEST_P(MapeoFacturaVariosPercepciones, EachPerceptionRowOfAClosedMonthsModificationFeedsItsColumns) {
    M base = conPercepciones();
    base.cambio.periodoIva = "042024";
    const std::vector<std::string> lineaAsiento = {
        "IECTBASIENTODET.ASD_TOTAL", "IECTBASIENTODET.ASD_TOTALMONEDA", "IECTBASIENTO.ASE_IMPORTE"};
    prueba::VerificarMapeo<M>(
        base,
        {
            {"the stored perception's amount",
             Clase::Importe,
             "1610.71",
             otroImporteGuardado,
             {"IETIPOSENTRETEN.PRR_TOTALRETENCION", "IETIPOSENTRETEN.PRR_TASA"}},
            {"the stored perception's jurisdiction",
             Clase::Texto,
             "INGRESOS_BRUTOS_02000",
             [](M& m) { m.guardado.percepciones[0].clave = "INGRESOS_BRUTOS_01900"; },
             {"IETIPOSENTRETEN.PRR_CODIGOPOSTAL", "IETIPOSENTRETEN.PRR_DOMICILIOCERTIFICADO"}},
            {"the first perception's amount", Clase::Importe, "1100.36", otroImportePrimera, lineaAsiento},
            {"the first perception's jurisdiction",
             Clase::Texto,
             "INGRESOS_BRUTOS_01900",
             [](M& m) { m.cambio.percepciones[0].clave = "INGRESOS_BRUTOS_02000"; },
             {"IECTBASIENTODET.ASD_CLAVELOGICAMODELO", "IECTBASIENTODET.ASD_CUENTAFISICA"}},
            {"the first instalment's date",
             Clase::Fecha,
             "2024-04-05",
             [](M& m) { m.cambio.plan.Cuotas[0].Vencimiento = "08/04/2024"; },
             {}},
        },
        [&](const M& m) -> db::Connection& { return grabar(m, true); });
}

// A deletion of a voucher that applied quality orders: each order of the selection's list takes its
// application row away by the identification the list shows; without the selection they stay.
TEST_P(MapeoFacturaVariosModificacion, EachQualityOrderOfADeletionTakesItsApplicationAway) {
    const auto ordenes = [](R& r) {
        r.ordenesCalidad = true;
        r.ordenes = {{true, "1", "3101", "20240301", "0", "", "1100.10", "", ""},
                     {true, "1", "3102", "20240302", "0", "", "1200.20", "", ""}};
    };
    R base = registroBaja();
    ordenes(base);
    base.ordenes[0].identificacion = "1";
    base.ordenes[1].identificacion = "2";
    prueba::VerificarMapeo<R>(base,
                              {
                                  {"the selection opened",
                                   Clase::Opcion,
                                   "yes",
                                   [](R& r) { r.ordenesCalidad = false; },
                                   {"APLICACIONCOMPROBANTES.*"}},
                                  {"the first order's application",
                                   Clase::Codigo,
                                   "1",
                                   [](R& r) { r.ordenes[0].identificacion = "7"; },
                                   {"APLICACIONCOMPROBANTES.*"}},
                                  {"the second order's application",
                                   Clase::Codigo,
                                   "2",
                                   [](R& r) { r.ordenes[1].identificacion = "8"; },
                                   {"APLICACIONCOMPROBANTES.*"}},
                                  // What the stored voucher's applications held goes with them.
                                  {"the first order's number",
                                   Clase::Codigo,
                                   "3101",
                                   [](R& r) { r.ordenes[0].numero = "3103"; },
                                   {}},
                              },
                              [&](const R& r) -> db::Connection& {
                                  R g = guardado();
                                  ordenes(g);
                                  // The stored voucher applied what this record names as its own orders.
                                  g.ordenes = r.ordenes;
                                  return borrar(r, g);
                              });
}

}  // namespace
}  // namespace facturavariostest
