// The sales voucher's save from its record, with no form, held to the values its rules fix: the
// header's constant condition, the empty authorisation of a book that is not electronic, the number
// the book draws; the code each perception takes by its kind and the voucher's side; the register rows
// only for a branch that keeps entries; an internal voucher's silence; a remito's direction as its
// record says.
#include "documents/posting/CuentaComprobante.h"
#include "tests/vouchers/sales_invoicing/GrabacionFacturacion.h"
#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"

#include <functional>

namespace {

using namespace facturacion;
namespace si = vouchers::sales_invoicing;

class PosteoFacturaVenta : public GrabacionFacturacion {
  protected:
    // An invoice "FV" of 1000 + 21 % VAT to account 1-100 on a pre-numbered book, one instalment, one
    // line, no journal entry (the entry's values are the entry tests').
    si::FacturaVentaAGrabar registro() {
        si::FacturaVentaAGrabar r;
        r.modo = "A";
        r.clave = {"DA", "FV", "A", 1, 7, 1, 100, kFecha};
        r.nombre = "Cuenta 100";
        r.denominacion = "Factura";
        r.prenumerado = true;
        r.afectacion = "D";
        r.fecha = "05/03/2024";
        r.cuenta = documents::LeerCuentaComprobante(
            admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100"),
            db::RecordSet());
        r.subtotal = "1000";
        r.iva = "210";
        r.acrecIva = r.percIva = r.percIibb = "0";
        r.impuestosInternos = "12.5";
        r.total = "1222.5";
        r.cotizacion = "1";
        r.cotizacionNota = 1;
        r.conCuentaCorriente = true;
        r.plan.Cargado = true;
        r.plan.Descripcion = "Factura";
        r.plan.Cuotas = {{"05/04/2024", db::Currency::fromDouble(1222.5), db::Currency::fromDouble(1222.5)}};
        si::RenglonFacturaVentaAGrabar l;
        l.rubro = "VS";
        l.articulo = 7;
        l.cantidad = 2;
        l.precio = 500;
        l.tasaIva = 21;
        r.renglones = {l};
        return r;
    }
    bool grabarRegistro(const si::FacturaVentaAGrabar& r, si::NumerosFacturaVenta& n) {
        return si::GrabarFacturaVenta(s(), r, n);
    }
    std::vector<std::string> codigos(const char* sql) {
        std::vector<std::string> v;
        for (db::RecordSet r = admin->query(sql); !r.eof(); r.moveNext()) v.push_back(r[0].toText());
        return v;
    }
    void vaciar() {
        for (const char* t :
             {"FACTURAVENTACABEZA", "FACTURAVENTARENGLON", "IECTASCTES", "IECTASCTESIM", "IETIPOSENTRETEN",
              "NODEBCREPENDIENTES", "AUDITORIA", "REMITOSCABEZA", "REMITOSRENGLON"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41");
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 0");
    }
};

ORV_ON_BOTH_ENGINES(PosteoFacturaVenta);

// The header of an invoice on a book that is not electronic: the number the book draws (the one
// typed set aside), the sale's condition "CC", the internal taxes in the second additional amount,
// no CAE and its empty due date, the standard audit row.
TEST_P(PosteoFacturaVenta, TheHeaderOfABookThatIsNotElectronic) {
    si::NumerosFacturaVenta n;
    ASSERT_TRUE(grabarRegistro(registro(), n));
    EXPECT_EQ(n.numero, 42);
    db::RecordSet h = admin->query("SELECT * FROM FACTURAVENTACABEZA");
    ASSERT_FALSE(h.eof());
    EXPECT_EQ(h["FVE_NUMEROCOMPROBANTE"].toInt32(), 42);
    EXPECT_EQ(os::Trim(h["FVE_CONDICIONVENTA"].toText()), "CC");
    EXPECT_DOUBLE_EQ(h["FVE_IMPORTEADICIONAL02"].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(h["FVE_IMPORTEADICIONAL01"].toDouble(), 0);
    EXPECT_TRUE(h["FVE_CAI"].isNull() || os::Trim(h["FVE_CAI"].toText()).empty());
    EXPECT_EQ(h["FVE_VENCIMIENTOCAI"].toDate().dateOnly(), db::DateTime::date(1900, 1, 1));
    EXPECT_EQ(libro("DA"), 42);
    EXPECT_EQ(admin->scalar("SELECT AUD_INFORMACION FROM AUDITORIA").toText(),
              "FV A 0001-00000042 (01-000100) Cuenta 100");
}

// The codes each tax takes by its kind and the voucher's side, and the cases that write fewer rows:
// the VAT perception "I3337" in the detail, "I3337" or (a credit side) "D3337" in the register; a
// single gross-income row "B3895", "D3895" in a credit side's register; of several rows only the
// jurisdictions 2 ("B3895") and 13 ("B939") with an amount; a branch without entries the detail but no
// register row; an internal voucher neither, nor its barter row; the barter row of a barter invoice;
// each instalment on the voucher's side.
TEST_P(PosteoFacturaVenta, TheTaxCodesByKindAndSide) {
    struct Caso {
        const char* nombre;
        std::function<void(si::FacturaVentaAGrabar&)> preparar;
        std::vector<std::string> detalle, registro;
        int nodebcre;
        const char* lado;
    };
    const auto percepcionIva = [](si::FacturaVentaAGrabar& r) {
        r.percIva = "30";
        r.tasaPercepcionIva = 3;
    };
    const auto conFilas = [](si::FacturaVentaAGrabar& r,
                             std::vector<std::tuple<const char*, const char*, const char*>> p) {
        double total = 0;
        for (auto [clave, importe, tasa] : p) {
            r.percepciones.push_back({clave, importe, tasa, "1000", "0"});
            total += NumeroTexto(importe);
        }
        r.percIibb = std::to_string(total);
    };
    const std::vector<Caso> casos = {
        {"VAT perception, debit side", percepcionIva, {"I3337"}, {"I3337"}, 0, "D"},
        {"VAT perception, credit side",
         [&](si::FacturaVentaAGrabar& r) {
             percepcionIva(r);
             r.afectacion = "H";
         },
         {"I3337"},
         {"D3337"},
         0,
         "H"},
        {"one gross-income row, debit side",
         [&](si::FacturaVentaAGrabar& r) {
             conFilas(r, {{"IB_PERCEPCION_013_0000", "25", "2.5"}});
         },
         {"B3895"},
         {"B3895"},
         0,
         "D"},
        {"one gross-income row, credit side",
         [&](si::FacturaVentaAGrabar& r) {
             conFilas(r, {{"IB_PERCEPCION_002_0000", "25", "2.5"}});
             r.afectacion = "H";
         },
         {"B3895"},
         {"D3895"},
         0,
         "H"},
        {"several rows: jurisdictions 2 and 13 with an amount",
         [&](si::FacturaVentaAGrabar& r) {
             conFilas(r, {{"IB_PERCEPCION_002_0000", "25", "2.5"},
                          {"IB_PERCEPCION_005_0000", "7", "1"},
                          {"IB_PERCEPCION_013_0000", "10", "1"},
                          {"IB_PERCEPCION_013_0000", "0", "1"}});
         },
         {"B3895", "B939"},
         {"B3895", "B939"},
         0,
         "D"},
        {"several rows on a credit side",
         [&](si::FacturaVentaAGrabar& r) {
             conFilas(r, {{"IB_PERCEPCION_002_0000", "25", "2.5"}, {"IB_PERCEPCION_013_0000", "10", "1"}});
             r.afectacion = "H";
         },
         {"B3895", "B939"},
         {"D3895", "D939"},
         0,
         "H"},
        {"a branch without entries",
         [&](si::FacturaVentaAGrabar& r) {
             admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2");
             percepcionIva(r);
         },
         {"I3337"},
         {},
         0,
         "D"},
        {"internal",
         [&](si::FacturaVentaAGrabar& r) {
             percepcionIva(r);
             r.facturaInterno = true;
             r.altaCanje = true;
         },
         {},
         {},
         0,
         "D"},
        {"barter", [](si::FacturaVentaAGrabar& r) { r.altaCanje = true; }, {}, {}, 1, "D"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        si::FacturaVentaAGrabar r = registro();
        c.preparar(r);
        si::NumerosFacturaVenta n;
        ASSERT_TRUE(grabarRegistro(r, n));
        EXPECT_EQ(codigos("SELECT DIM_CODCOMCONIMPOSITIV FROM IECTASCTESIM ORDER BY DIM_CODCOMCONIMPOSITIV"),
                  c.detalle);
        EXPECT_EQ(codigos("SELECT PRR_CODCOMRETENCION FROM IETIPOSENTRETEN ORDER BY PRR_CODCOMRETENCION"),
                  c.registro);
        EXPECT_EQ(filas("NODEBCREPENDIENTES"), c.nodebcre);
        EXPECT_EQ(codigos("SELECT DEU_AFECTACION FROM IECTASCTES"), std::vector<std::string>{c.lado});
        vaciar();
    }
}

// A remito writes its header and lines with the direction its record carries, whatever the session
// was left with, and no current account.
TEST_P(PosteoFacturaVenta, ARemitoTakesItsDirectionFromTheRecord) {
    for (const char* direccion : {"S", "E"}) {
        SCOPED_TRACE(direccion);
        s().GLO_EntradaSalidaRemito = std::string(direccion) == "S" ? "E" : "S";
        si::FacturaVentaAGrabar r = registro();
        r.clave.Tipo = "RA";
        r.clave.Codigo = "RP";
        r.remito = true;
        r.entradaSalidaRemito = direccion;
        r.numeraRemito = true;
        r.renglones.front().precio = 3;  // a remito's warehouse
        si::NumerosFacturaVenta n;
        ASSERT_TRUE(grabarRegistro(r, n));
        EXPECT_EQ(codigos("SELECT CRE_ENTRADASALIDA FROM REMITOSCABEZA"),
                  std::vector<std::string>{direccion});
        EXPECT_EQ(codigos("SELECT RRE_ENTRADASALIDA FROM REMITOSRENGLON"),
                  std::vector<std::string>{direccion});
        EXPECT_EQ(filas("IECTASCTES") + filas("FACTURAVENTACABEZA"), 0);
        vaciar();
    }
}

}  // namespace

namespace {

// A new application row of an input line takes the invoice's side letter from the record (a credit
// side here, while the session was left on the debit one) and the remito part of the line's row.
TEST_P(PosteoFacturaVenta, AnApplicationRowTakesTheRecordsSide) {
    s().GLO_AfectacionComprobante = "D";
    si::FacturaVentaAGrabar r = registro();
    r.afectacion = "H";
    r.renglones.front().pedido = "G1";
    vouchers::AplicacionPedidoAGrabar a;
    a.pedido = "G1";
    a.tipoInsumo = "A";
    a.cantidad = a.pendiente = 2;
    a.fila = {"PE", "PED", "A", 1, 90,           1,   "01/03/2024", "RA", "RP",
              "R",  1,     55,  1, "01/03/2024", "S", "VS",         7};
    r.aplicacionesPedido = {a};
    si::NumerosFacturaVenta n;
    ASSERT_TRUE(grabarRegistro(r, n));
    db::RecordSet f = admin->query("SELECT * FROM APLIFACVTAREMITO");
    ASSERT_FALSE(f.eof());
    EXPECT_EQ(f["ARF_AFECTACION"].toText(), "H");
    EXPECT_EQ(f["ARF_FACTURANUMERO"].toInt32(), 42);
    EXPECT_EQ(f["ARF_FACTURARENGLON"].toInt32(), 1);
    EXPECT_EQ(f["ARF_REMITOCODIGO"].toText() + f["ARF_REMITOENTSAL"].toText(), "RPS");
}

}  // namespace

namespace {

// An instalment's movement takes the side its caller gives (the voucher's record), never the session's:
// the sales and purchase invoices and the sales note all build theirs here.
TEST_P(PosteoFacturaVenta, AnInstalmentTakesTheSideItIsGiven) {
    documents::PlanVencimientos plan;
    plan.Descripcion = "Factura";
    plan.Cuotas = {{"05/04/2024", db::Currency::fromDouble(100), db::Currency::fromDouble(100)}};
    for (const char* lado : {"D", "H"}) {
        SCOPED_TRACE(lado);
        s().GLO_AfectacionComprobante = std::string(lado) == "D" ? "H" : "D";
        const documents::MovimientoCtaCte m =
            vouchers::MovimientoCuotaVenta(s(), registro().clave, plan, 1, lado, 7, 1, "1");
        EXPECT_EQ(m.AFECTACION.toText(), lado);
        EXPECT_EQ(m.CUOTA.toInt32(), 1);
        EXPECT_EQ(m.FECHADEUDA.toText(), "05/04/2024");
    }
}

}  // namespace
