// Each field of a withholding voucher's modification traced to the columns it stores, on both engines
// (MapeoGrabacion.h): the new purchase voucher of the field tables is saved, then modified with
// values of its own in every box the modification rewrites; once per field the modification (or the
// stored voucher under it) changes that field alone. The modification rewrites the header's contract,
// product, observations, taxpayer and reference voucher; the amounts, dates, lines, movement and
// register line stay as the stored voucher wrote them. A deletion takes the voucher away by its key.
#include "tests/vouchers/withholding/MapeoRetencion.h"

namespace {

using namespace mapeoretencion;
using prueba::Clase;

// The stored voucher and the modification saved over it.
struct Modificacion {
    R guardado;
    R cambio;
};
using M = Modificacion;

class MapeoRetencionModificacion : public MapeoRetencion {
  protected:
    db::Connection& modificar(const M& m) {
        grabar(m.guardado);
        retencion::NumerosRetencion n;
        R r = m.cambio;
        r.compraVentaCodigo = s().GLO_CompraVenta;
        r.subdiarioIva = s().GLO_SubdiarioIva;
        r.claseMovimiento = s().GLO_ClaseMovimiento;
        if (!retencion::GrabarRetencion(s(), r, n)) throw std::runtime_error("nothing modified");
        return *admin;
    }

    // The stored voucher's key, and a value of its own in every box the modification rewrites.
    static R modificacion() {
        R r = registro();
        r.modo = "M";
        r.uenContrato = "8";
        r.numeroContrato = "1235";
        r.secuenciaContrato = "9";
        r.producto = "MAIZ";
        r.observaciones = "Segun nota";
        retencion::ContribuyenteAGrabar& c = r.contribuyente;
        c.uen = "14";
        c.cuenta = "310";
        c.razonSocial = "Agro del Norte SA";
        c.calle = "Belgrano";
        c.numero = "850";
        c.codigoPostal = 2601;
        c.dniCuit = "30712345689";
        c.condicionIva = 16;
        r.tipoReferencia = "DB";
        r.numeroReferencia = "78";
        r.fechaReferencia = "02/03/2024";
        // Boxes the modification does not write again, apart from the stored voucher's too.
        r.total = "1130.40";
        r.descripcion = "Retencion IIBB corregida";
        return r;
    }
};
ORV_ON_BOTH_ENGINES(MapeoRetencionModificacion);

TEST_P(MapeoRetencionModificacion, EachFieldOfAModificationFeedsItsColumns) {
    prueba::VerificarMapeo<M>(
        {registro(), modificacion()},
        {
            // The stored voucher's values the modification writes again reach nothing; those it keeps
            // stay where the stored voucher put them: the amounts, the movement's detail and due date,
            // and the register line, whose certificate keeps the stored taxpayer.
            {"the stored product", Clase::Texto, "SOJA", [](M& m) { m.guardado.producto = "TRIGO"; }, {}},
            {"the stored taxpayer's name",
             Clase::Texto,
             "Agro del Sur SA",
             [](M& m) { m.guardado.contribuyente.razonSocial = "Agro del Oeste SA"; },
             {"IETIPOSENTRETEN.PRR_RAZONCERTIFICADO"}},
            {"the stored total",
             Clase::Importe,
             "1100.20",
             [](M& m) { m.guardado.total = "1110.25"; },
             {"IECTASCTES.DEU_IMPORTELOCAL", "IECTASCTES.DEU_IMPORTEMONEDA",
              "IETIPOSENTRETEN.PRR_TOTALRETENCION", "RETENCIONESCABEZA.REC_IMPORTETOTAL"}},
            {"the stored description",
             Clase::Texto,
             "Retencion IIBB marzo",
             [](M& m) { m.guardado.descripcion = "Retencion IIBB abril"; },
             {"IECTASCTES.DEU_DETALLE"}},
            {"the stored due date",
             Clase::Fecha,
             "2024-04-05",
             [](M& m) { m.guardado.vencimiento = "08/04/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA", "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            // The modification's boxes.
            {"the contract's UEN",
             Clase::Codigo,
             "8",
             [](M& m) { m.cambio.uenContrato = "18"; },
             {"RETENCIONESCABEZA.REC_UENCONTRATO"}},
            {"the contract's number",
             Clase::Codigo,
             "1235",
             [](M& m) { m.cambio.numeroContrato = "1237"; },
             {"RETENCIONESCABEZA.REC_NUMEROCONTRATO"}},
            {"the contract's sequence",
             Clase::Codigo,
             "9",
             [](M& m) { m.cambio.secuenciaContrato = "19"; },
             {"RETENCIONESCABEZA.REC_SECUENCIACONTRATO"}},
            {"the product",
             Clase::Texto,
             "MAIZ",
             [](M& m) { m.cambio.producto = "GIRASOL"; },
             {"RETENCIONESCABEZA.REC_PRODUCTO"}},
            {"the observations",
             Clase::Texto,
             "Segun nota",
             [](M& m) { m.cambio.observaciones = "Segun acta"; },
             {"RETENCIONESCABEZA.REC_DETALLE"}},
            {"the taxpayer's UEN",
             Clase::Codigo,
             "14",
             [](M& m) { m.cambio.contribuyente.uen = "24"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTEUEN"}},
            {"the taxpayer's account",
             Clase::Codigo,
             "310",
             [](M& m) { m.cambio.contribuyente.cuenta = "320"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTECODIGO"}},
            {"the taxpayer's name",
             Clase::Texto,
             "Agro del Norte SA",
             [](M& m) { m.cambio.contribuyente.razonSocial = "Agro del Este SA"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTERAZONSOCIAL"}},
            {"the taxpayer's street",
             Clase::Texto,
             "Belgrano",
             [](M& m) { m.cambio.contribuyente.calle = "Mitre"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTECALLE"}},
            {"the street number",
             Clase::Codigo,
             "850",
             [](M& m) { m.cambio.contribuyente.numero = "860"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTENUMERO"}},
            {"the postal code",
             Clase::Codigo,
             "2601",
             [](M& m) { m.cambio.contribuyente.codigoPostal = 2602; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTEPOSTAL"}},
            {"the tax id",
             Clase::Codigo,
             "30712345689",
             [](M& m) { m.cambio.contribuyente.dniCuit = "30712345697"; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTEDNICUIT"}},
            {"the VAT condition",
             Clase::Codigo,
             "16",
             [](M& m) { m.cambio.contribuyente.condicionIva = 17; },
             {"RETENCIONESCABEZA.REC_CONTRIBUYENTESITUACIONIVA"}},
            {"the reference's type",
             Clase::Codigo,
             "DB",
             [](M& m) { m.cambio.tipoReferencia = "DC"; },
             {"RETENCIONESCABEZA.REC_COMPROBANTETIPO"}},
            {"the reference's number",
             Clase::Codigo,
             "78",
             [](M& m) { m.cambio.numeroReferencia = "79"; },
             {"RETENCIONESCABEZA.REC_COMPROBANTENUMERO"}},
            {"the reference's date",
             Clase::Fecha,
             "2024-03-02",
             [](M& m) { m.cambio.fechaReferencia = "03/03/2024"; },
             {"RETENCIONESCABEZA.REC_COMPROBANTEFECHA"}},
            // What the modification does not write again.
            {"the total", Clase::Importe, "1130.40", [](M& m) { m.cambio.total = "1120.35"; }, {}},
            {"the rate", Clase::Cambio, "4.25", [](M& m) { m.cambio.cotizacion = "3.75"; }, {}},
            {"the date", Clase::Fecha, "2024-03-06", [](M& m) { m.cambio.fecha = "07/03/2024"; }, {}},
            {"the description",
             Clase::Texto,
             "Retencion IIBB corregida",
             [](M& m) { m.cambio.descripcion = "Retencion IIBB mayo"; },
             {}},
            {"the taxable base",
             Clase::Importe,
             "1200.30",
             [](M& m) { m.cambio.baseImponible = "1210.45"; },
             {}},
        },
        [&](const M& m) -> db::Connection& { return modificar(m); });
}

// A deletion ("B"): the voucher's key (the heading's) takes its header, lines, movement, tax item and
// register line away and names it in the audit row, with the voucher's name.
TEST_P(MapeoRetencionModificacion, EachFieldOfADeletionFeedsItsColumns) {
    R base = registro();
    base.modo = "B";
    // Another key finds nothing: the voucher's rows stay. The audit text names the key but its date.
    const std::vector<std::string> quedan = {"IECTASCTES.*", "IETIPOSENTRETEN.*", "RETENCIONESCABEZA.*",
                                             "RETENCIONESRENGLON.*"};
    std::vector<std::string> todo = quedan;
    todo.push_back("AUDITORIA.AUD_INFORMACION");
    prueba::VerificarMapeo<R>(
        base,
        {
            {"the letter", Clase::Codigo, "A", [](R& r) { r.clave.Letra = "B"; }, todo},
            {"the point of sale", Clase::Codigo, "3", [](R& r) { r.clave.Sucursal = 13; }, todo},
            {"the number", Clase::Codigo, "42", [](R& r) { r.clave.Numero = 52; }, todo},
            {"the date", Clase::Fecha, "2024-03-05",
             [](R& r) { r.clave.Fecha = db::DateTime::date(2024, 3, 8); }, quedan},
            {"the account's UEN", Clase::Codigo, "1", [](R& r) { r.clave.UenCuenta = 2; }, todo},
            {"the account", Clase::Codigo, "100", [](R& r) { r.clave.CodigoCuenta = 110; }, todo},
            {"the name (audit)",
             Clase::Texto,
             "Cuenta 100",
             [](R& r) { r.nombre = "Cuenta 110"; },
             {"AUDITORIA.AUD_INFORMACION"}},
            {"the code's name (audit)",
             Clase::Texto,
             "Ret. IIBB",
             [](R& r) { r.denominacion = "Ret. Ganancias"; },
             {"AUDITORIA.AUD_TABLA"}},
        },
        [&](const R& r) -> db::Connection& {
            grabar(registro());
            retencion::NumerosRetencion n;
            R b = r;
            b.compraVentaCodigo = s().GLO_CompraVenta;
            b.subdiarioIva = s().GLO_SubdiarioIva;
            b.claseMovimiento = s().GLO_ClaseMovimiento;
            if (!retencion::GrabarRetencion(s(), b, n)) throw std::runtime_error("nothing deleted");
            return *admin;
        });
}

}  // namespace
