// The sales voucher's save from its record, with no form, held to the values its rules fix: the
// header's constant condition, the empty authorisation of a book that is not electronic, the number
// the book draws; the code each perception takes by its kind and the voucher's side; the register rows
// only for a branch that keeps entries; an internal voucher's silence; a remito's direction as its
// record says.
#include "documents/posting/CuentaComprobante.h"
#include "tests/vouchers/sales_invoicing/GrabacionFacturacion.h"
#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"

#include <functional>
#include <optional>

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
              "NODEBCREPENDIENTES", "AUDITORIA", "REMITOSCABEZA", "REMITOSRENGLON", "FACTURAVENTAQR"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41");
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 0");
    }
};

ORV_ON_BOTH_ENGINES(PosteoFacturaVenta);

// The header of an invoice on a book that is not electronic: the number the book draws (the one
// typed set aside), the sale's condition "CC", the internal taxes in the second additional amount,
// no CAE and its empty due date, the standard audit row; the row of its QR image (on disk) under the
// same key, without an accounting document.
TEST_P(PosteoFacturaVenta, TheHeaderOfABookThatIsNotElectronic) {
    si::NumerosFacturaVenta n;
    si::FacturaVentaAGrabar r = registro();
    r.conQR = true;
    ASSERT_TRUE(grabarRegistro(r, n));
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
    db::RecordSet q = admin->query("SELECT * FROM FACTURAVENTAQR");
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q["QR_TIPOCOMPROBANTE"].toText() + q["QR_CODIGOCOMPROBANTE"].toText() +
                  q["QR_LETRACOMPROBANTE"].toText(),
              "DAFVA");
    EXPECT_EQ(q["QR_SUCURSALCOMPROBANTE"].toInt32(), 1);
    EXPECT_EQ(q["QR_NUMEROCOMPROBANTE"].toInt32(), 42);
    EXPECT_EQ(q["QR_CODIGOUENCTA"].toInt32(), 1);
    EXPECT_EQ(q["QR_CODIGOMAE"].toInt32(), 100);
    EXPECT_EQ(q["QR_FECHA"].toDate().dateOnly(), kFecha);
    EXPECT_TRUE(q["QR_IMAGENQR"].isNull());  // the image comes after the save
    EXPECT_EQ(q["TRA_OPERACION"].toText() + q["TRA_SUCURSAL"].toText(), "A1");
}

// The codes each tax takes by its kind and the voucher's side, and the cases that write fewer rows:
// the VAT perception "I3337" in the detail, "I3337" or (a credit side) "D3337" in the register; a
// single gross-income row "B3895", "D3895" in a credit side's register (none when it is 0); of several
// rows only the jurisdictions 2 ("B3895") and 13 ("B939") with an amount (902 is not 2); a branch
// without entries the detail but no register row; an internal voucher neither, nor its barter row; the
// barter row of a barter invoice; each instalment on the voucher's side; a VAT perception of a few cents
// is written as any other; the detail's base in the voucher's currency, as it is when no rate was typed.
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
        {"one gross-income row of 0",
         [&](si::FacturaVentaAGrabar& r) {
             conFilas(r, {{"IB_PERCEPCION_002_0000", "0", "2.5"}});
         },
         {},
         {},
         0,
         "D"},
        {"several rows: jurisdictions 2 and 13 with an amount",
         [&](si::FacturaVentaAGrabar& r) {
             conFilas(r, {{"IB_PERCEPCION_002_0000", "25", "2.5"},
                          {"IB_PERCEPCION_005_0000", "7", "1"},
                          {"IB_PERCEPCION_902_0000", "4", "1"},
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
        {"a VAT perception of cents",
         [](si::FacturaVentaAGrabar& r) {
             r.percIva = "0.6";
             r.tasaPercepcionIva = 3;
         },
         {"I3337"},
         {"I3337"},
         0,
         "D"},
        {"no rate typed",
         [&](si::FacturaVentaAGrabar& r) {
             percepcionIva(r);
             r.cotizacionNota = 0;
         },
         {"I3337"},
         {"I3337"},
         0,
         "D"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        si::FacturaVentaAGrabar r = registro();
        c.preparar(r);
        si::NumerosFacturaVenta n;
        ASSERT_TRUE(grabarRegistro(r, n));
        EXPECT_EQ(codigos("SELECT DIM_CODCOMCONIMPOSITIV FROM IECTASCTESIM ORDER BY DIM_CODCOMCONIMPOSITIV"),
                  c.detalle);
        // Every base is 1000 at a rate of 1, and without a rate it is kept as it is.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM WHERE DIM_BASEIMPONIBLE <> 1000"), 0);
        EXPECT_EQ(codigos("SELECT PRR_CODCOMRETENCION FROM IETIPOSENTRETEN ORDER BY PRR_CODCOMRETENCION"),
                  c.registro);
        EXPECT_EQ(filas("NODEBCREPENDIENTES"), c.nodebcre);
        EXPECT_EQ(codigos("SELECT DEU_AFECTACION FROM IECTASCTES"), std::vector<std::string>{c.lado});
        vaciar();
    }
}

// A remito writes its header and lines with the direction its record carries, whatever the session
// was left with, and no current account. Each column is read back: the book of its own point of sale
// (3, not the account's UEN 1) numbers it, the account's address (read from the account) and every
// transport box differ from one another, and the line's order key has a different value in each part.
TEST_P(PosteoFacturaVenta, ARemitoTakesItsDirectionFromTheRecord) {
    prueba::fila(*admin, "IETCOMPROBSUC",
                 {{"TCO_TIPO", Value("RA")},
                  {"TCO_SUCURSAL", Value(i16(3))},
                  {"TCO_LETRA", Value("A")},
                  {"TCO_NUMEROINICIO", Value(60)},
                  {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 2, 20))}});
    for (const char* direccion : {"S", "E"}) {
        SCOPED_TRACE(direccion);
        s().GLO_EntradaSalidaRemito = std::string(direccion) == "S" ? "E" : "S";
        si::FacturaVentaAGrabar r = registro();
        r.clave.Tipo = "RA";
        r.clave.Codigo = "RP";
        r.clave.Sucursal = 3;
        r.remito = true;
        r.entradaSalidaRemito = direccion;
        r.numeraRemito = true;
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_CALLE = 'Mitre', MAE_NUMERO = 123, MAE_BLOQUE = 'B1', MAE_PISO = "
            "'2', "
            "MAE_DEPTO = 'C', MAE_CODIGOPOSTAL = 2000, MAE_PROVINCIA = 21, MAE_CODIGOIDENTIFICACION = 80, "
            "MAE_DNICUIT = '20123456789' WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100");
        r.cuenta = documents::LeerCuentaComprobante(
            admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100"),
            db::RecordSet());
        r.observaciones = "Frágil";
        r.lugarEntrega = "4";
        r.horaSalida = "0930";
        r.tteCalle = "Ruta 9";
        r.tteNumero = "450";
        r.ttePiso = "PB";
        r.tteDepto = "D";
        r.codigoPostalEntrega = 2100;
        r.tteUenTransportista = "5";
        r.tteCodigoTransportista = "300";
        r.tteCodigoConductor = "77";
        r.ttePatenteChasis = "AB123CD";
        r.ttePatenteAcoplado = "EF456GH";
        r.tteCuitTransportista = "30712345678";
        r.tipoRecorrido = "L";
        r.importeRemito = "1500.5";
        r.bruto = "30000";
        r.tara = "12000";
        r.neto = "18000";
        si::RenglonFacturaVentaAGrabar& l = r.renglones.front();
        l.precio = 3;  // a remito's warehouse
        l.pedidoTipo = "PE";
        l.pedidoCodigo = "PED";
        l.pedidoLetra = "B";
        l.pedidoSucursal = 4;
        l.pedidoNumero = 90;
        l.pedidoRenglon = 2;
        l.fechaPedido = "01/03/2024";
        si::NumerosFacturaVenta n;
        ASSERT_TRUE(grabarRegistro(r, n));
        EXPECT_EQ(n.numero, 61);
        db::RecordSet h = admin->query("SELECT * FROM REMITOSCABEZA");
        ASSERT_FALSE(h.eof());
        const std::vector<std::pair<const char*, std::string>> cabeza = {
            {"CRE_ENTRADASALIDA", direccion},
            {"CRE_TIPOCOMPROBANTE", "RA"},
            {"CRE_CODIGOCOMPROBANTE", "RP"},
            {"CRE_LETRACOMPROBANTE", "A"},
            {"CRE_SUCURSALCOMPROBANTE", "3"},
            {"CRE_NUMEROCOMPROBANTE", "61"},
            {"CRE_CODIGOUENCTA", "1"},
            {"CRE_CODIGOMAE", "100"},
            {"CRE_RAZONSOCIALMAE", "Cuenta 100"},
            {"CRE_CALLEMAE", "Mitre"},
            {"CRE_NUMEROMAE", "123"},
            {"CRE_BLOQUEMAE", "B1"},
            {"CRE_PISOMAE", "2"},
            {"CRE_DEPTOMAE", "C"},
            {"CRE_CODIGOPOSTALMAE", "2000"},
            {"CRE_PROVINCIAMAE", "21"},
            {"CRE_CODIGOIDENTIFICACIONMAE", "80"},
            {"CRE_DNICUITMAE", "20123456789"},
            {"CRE_OBSERVACION", "Frágil"},
            {"CRE_LUGARENTREGA", "4"},
            {"CRE_HORASALIDA", "930"},
            {"CRE_CALLEENTREGA", "Ruta 9"},
            {"CRE_NUMEROENTREGA", "450"},
            {"CRE_PISOENTREGA", "PB"},
            {"CRE_DEPTOENTREGA", "D"},
            {"CRE_CODIGOPOSTALENTREGA", "2100"},
            {"CRE_CODIGOUENTRANSP", "5"},
            {"CRE_CODIGOMAETRANSP", "300"},
            {"CRE_CODIGOCONDUCTOR", "77"},
            {"CRE_PATENTECHASIS", "AB123CD"},
            {"CRE_PATENTEACOPLADO", "EF456GH"},
            {"CRE_DNICUITTTE", "30712345678"},
            {"CRE_RECORRIDO", "L"},
            {"CRE_BRUTO", "30000"},
            {"CRE_TARA", "12000"},
            {"CRE_NETO", "18000"},
            {"TRA_SUCURSAL", "1"}};
        for (const auto& [columna, valor] : cabeza)
            EXPECT_EQ(os::Trim(h[columna].toText()), valor) << columna;
        EXPECT_EQ(h["CRE_FECHA"].toDate().dateOnly(), kFecha);
        EXPECT_DOUBLE_EQ(h["CRE_IMPORTEREMITO"].toDouble(), 1500.5);
        db::RecordSet g = admin->query("SELECT * FROM REMITOSRENGLON");
        ASSERT_FALSE(g.eof());
        const std::vector<std::pair<const char*, std::string>> renglon = {{"RRE_ENTRADASALIDA", direccion},
                                                                          {"RRE_SUCURSALCOMPROBANTE", "3"},
                                                                          {"RRE_NUMEROCOMPROBANTE", "61"},
                                                                          {"RRE_RENGLON", "1"},
                                                                          {"RRE_CODIGOUENCTA", "1"},
                                                                          {"RRE_CODIGOMAE", "100"},
                                                                          {"RRE_RUBRO", "VS"},
                                                                          {"RRE_SUBRUBRO", "VS"},
                                                                          {"RRE_ARTICULO", "7"},
                                                                          {"RRE_DEPOSITO", "3"},
                                                                          {"RRE_PEDIDOTIPO", "PE"},
                                                                          {"RRE_PEDIDOCODIGO", "PED"},
                                                                          {"RRE_PEDIDOLETRA", "B"},
                                                                          {"RRE_PEDIDOSUCURSAL", "4"},
                                                                          {"RRE_PEDIDONUMERO", "90"},
                                                                          {"RRE_PEDIDORENGLON", "2"},
                                                                          {"TRA_SUCURSAL", "1"}};
        for (const auto& [columna, valor] : renglon)
            EXPECT_EQ(os::Trim(g[columna].toText()), valor) << columna;
        EXPECT_DOUBLE_EQ(g["RRE_CANTIDAD"].toDouble(), 2);
        EXPECT_EQ(g["RRE_FECHA"].toDate().dateOnly(), kFecha);
        EXPECT_EQ(g["RRE_PEDIDOFECHA"].toDate().dateOnly(), db::DateTime::date(2024, 3, 1));
        EXPECT_EQ(filas("IECTASCTES") + filas("FACTURAVENTACABEZA"), 0);
        vaciar();
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 60 WHERE TCO_SUCURSAL = 3");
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

namespace {

// The number a header is stored under, on its lines and instalment too: the book's next (its first
// number 1 included) on a pre-numbered book; AFIP's on an electronic book, or the book's when AFIP gave
// none; on a book the system does not number, the one the header's procedure gives a voucher nobody
// numbered (the next of its key), the book left as it was.
TEST_P(PosteoFacturaVenta, TheNumberAHeaderIsStoredUnder) {
    struct Caso {
        const char* nombre;
        std::function<void(si::FacturaVentaAGrabar&)> preparar;
        std::int32_t numero, libro;
    };
    const auto electronico = [](si::FacturaVentaAGrabar& r) {
        r.electronico = true;
        r.cae = "74123456789012";
        r.vencimientoCae = db::DateTime::date(2024, 3, 15);
    };
    const std::vector<Caso> casos = {
        {"pre-numbered", [](si::FacturaVentaAGrabar&) {}, 42, 42},
        {"the book's first voucher",
         [&](si::FacturaVentaAGrabar&) { admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 0"); },
         1, 1},
        {"electronic, AFIP's number", electronico, 7, 42},
        {"electronic, no number from AFIP",
         [&](si::FacturaVentaAGrabar& r) {
             electronico(r);
             r.clave.Numero = 0;
         },
         42, 42},
        {"numbered by the header",
         [&](si::FacturaVentaAGrabar& r) {
             r.prenumerado = false;
             r.clave.Numero = 0;
             // The book's key already holds voucher 7, of another day.
             prueba::fila(*admin, "FACTURAVENTACABEZA",
                          {{"FVE_TIPOCOMPROBANTE", Value("DA")},
                           {"FVE_CODIGOCOMPROBANTE", Value("FV")},
                           {"FVE_LETRACOMPROBANTE", Value("A")},
                           {"FVE_SUCURSALCOMPROBANTE", Value(i16(1))},
                           {"FVE_NUMEROCOMPROBANTE", Value(7)},
                           {"FVE_FECHA", Value(db::DateTime::date(2024, 3, 1))},
                           {"FVE_CODIGOUENCTA", Value(i16(1))},
                           {"FVE_CODIGOMAE", Value(100)}});
         },
         8, 41},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        si::FacturaVentaAGrabar r = registro();
        c.preparar(r);
        si::NumerosFacturaVenta n;
        ASSERT_TRUE(grabarRegistro(r, n));
        EXPECT_EQ(n.numero, c.numero);
        EXPECT_EQ(s().GLO_NumeroComprobante, c.numero);
        const std::string numero = std::to_string(c.numero);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_NUMEROCOMPROBANTE = " + numero),
                  1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTARENGLON WHERE RVE_NUMEROCOMPROBANTE = " + numero),
                  1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = " + numero), 1);
        EXPECT_EQ(filas("FACTURAVENTARENGLON") + filas("IECTASCTES"), 2);
        EXPECT_EQ(libro("DA"), c.libro);
        // An electronic voucher keeps AFIP's CAE and its due date.
        db::RecordSet h = admin->query(
            "SELECT FVE_CAI, FVE_VENCIMIENTOCAI FROM FACTURAVENTACABEZA WHERE FVE_NUMEROCOMPROBANTE = " +
            numero);
        EXPECT_EQ(os::Trim(h[0].toText()), r.electronico ? "74123456789012" : "");
        EXPECT_EQ(h[1].toDate().dateOnly(),
                  r.electronico ? db::DateTime::date(2024, 3, 15) : db::DateTime::date(1900, 1, 1));
        vaciar();
    }
}

// A header procedure that answers no number for a voucher nobody numbered fails the save: nothing is
// stored under a number nobody drew. An electronic voucher without AFIP's number on a book the system
// does not number is never numbered by the header: it fails the same way.
TEST_P(PosteoFacturaVenta, AHeaderThatGivesNoNumberFailsTheSave) {
    for (bool electronico : {false, true}) {
        SCOPED_TRACE(electronico ? "electronic, no number from AFIP" : "the header answers none");
        std::optional<prueba::CatalogoConPaso> catalogo;
        if (!electronico)
            catalogo.emplace("ALTA_FACTURAVENTACABEZA",
                             [](db::ProcedureCall& c) { c.setOutput("NUMEROCOMPROBANTE", Value()); });
        const db::Catalogue* propio = s().Catalogo;
        if (catalogo) s().Catalogo = catalogo->get();
        si::FacturaVentaAGrabar r = registro();
        r.prenumerado = false;
        r.electronico = electronico;
        r.clave.Numero = 0;
        host_.expectMessage(kGrabar, ui::MsgResult::OK);
        si::NumerosFacturaVenta n;
        EXPECT_FALSE(grabarRegistro(r, n));
        s().Catalogo = propio;
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(s().ProcesoGrabacion, "GrabarAltaCabeza");
        EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("FACTURAVENTARENGLON") + filas("IECTASCTES"), 0);
    }
}

// A deletion from its record stops at the first writer that refuses (the header's, an application
// row's, a barter invoice's pending row, the journal entry's): the answer is False, the error box shows
// once and nothing is deleted or audited. Nothing refused, the same deletion removes the voucher with
// its pending row and audits "B" with its entry's branch and number.
TEST_P(PosteoFacturaVenta, ARefusedDeletionWriterDeletesNothing) {
    struct Caso {
        const char* procedimiento;  // nullptr: nothing refused
        std::function<void(si::FacturaVentaAGrabar&)> preparar;
    };
    const std::vector<Caso> casos = {
        {"BAJA_FACTURAVENTA", [](si::FacturaVentaAGrabar&) {}},
        {"Baja_APLIFACVTAREMITO",
         [](si::FacturaVentaAGrabar& b) {
             b.aplicaciones = {{"", 9}};
         }},
        {"BAJA_NODEBCREPENDIENTES", [](si::FacturaVentaAGrabar&) {}},
        {"Baja_Logica_Asientos",
         [](si::FacturaVentaAGrabar& b) {
             b.asientoSucursal = 1;
             b.asientoNumero = 501;
         }},
        {nullptr,
         [](si::FacturaVentaAGrabar& b) {
             b.asientoSucursal = 1;
             b.asientoNumero = 501;
         }},
    };
    const auto guardadas = [&] {
        return filas("FACTURAVENTACABEZA") + filas("FACTURAVENTARENGLON") + filas("IECTASCTES") +
               filas("NODEBCREPENDIENTES");
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.procedimiento ? c.procedimiento : "nothing refused");
        // A barter invoice "FK" with its pending row.
        si::FacturaVentaAGrabar alta = registro();
        alta.clave.Codigo = "FK";
        alta.altaCanje = true;
        si::NumerosFacturaVenta n;
        ASSERT_TRUE(grabarRegistro(alta, n));
        const std::int32_t escritas = guardadas();
        ASSERT_EQ(filas("NODEBCREPENDIENTES"), 1);
        si::FacturaVentaAGrabar baja = registro();
        baja.modo = "B";
        baja.clave.Codigo = "FK";
        baja.clave.Numero = n.numero;
        c.preparar(baja);
        admin->execute("DELETE FROM AUDITORIA");
        if (c.procedimiento) {
            prueba::CatalogoConFalla catalogo(c.procedimiento, 547);
            const db::Catalogue* propio = s().Catalogo;
            s().Catalogo = catalogo.get();
            host_.expectMessage(kGrabar, ui::MsgResult::OK);
            const std::size_t cajas = host_.messages().size();
            EXPECT_FALSE(grabarRegistro(baja, n));
            s().Catalogo = propio;
            EXPECT_EQ(host_.messages().size(), cajas + 1);
            EXPECT_EQ(guardadas(), escritas);
            EXPECT_EQ(filas("AUDITORIA"), 0);
        } else {
            EXPECT_TRUE(grabarRegistro(baja, n));
            EXPECT_EQ(guardadas(), 0);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);
            // The audit row names the entry the deletion took.
            EXPECT_EQ(contar("SELECT AUD_SUCURSAL FROM AUDITORIA"), 1);
            EXPECT_EQ(contar("SELECT AUD_ASIENTO FROM AUDITORIA"), 501);
        }
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        vaciar();
    }
}

// Either audit row of an add refused (the date-change row, then the standard one) fails the save:
// nothing of the voucher stays and the book keeps its number.
TEST_P(PosteoFacturaVenta, ARefusedAuditRowFailsTheAdd) {
    for (int llamada : {1, 2}) {
        SCOPED_TRACE(llamada);
        si::FacturaVentaAGrabar r = registro();
        r.fechaLibro = db::DateTime::date(2024, 3, 6);
        r.autorizoFecha = "gerente";
        prueba::CatalogoConFallaEn catalogo("Alta_Auditoria_NUE", llamada, 547);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = catalogo.get();
        host_.expectMessage(kGrabar, ui::MsgResult::OK);
        si::NumerosFacturaVenta n;
        EXPECT_FALSE(grabarRegistro(r, n));
        s().Catalogo = propio;
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("FACTURAVENTARENGLON") + filas("IECTASCTES") +
                      filas("AUDITORIA"),
                  0);
        EXPECT_EQ(libro("DA"), 41);
    }
}

// The VAT-period check before anything is written: a sales VAT book whose last closed period is no
// "yyyymm" refuses a voucher with a perception, however small, with its box and nothing stored; a
// voucher without perceptions, or an internal one, places nothing in a period and is saved.
TEST_P(PosteoFacturaVenta, TheVatPeriodCheckOfTheSave) {
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVAVENTAS = '2023-1'");
    s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    struct Caso {
        const char* nombre;
        std::function<void(si::FacturaVentaAGrabar&)> preparar;
        bool grabada;
    };
    const std::vector<Caso> casos = {
        {"a VAT perception under a peso", [](si::FacturaVentaAGrabar& r) { r.percIva = "0.5"; }, false},
        {"a gross-income perception",
         [](si::FacturaVentaAGrabar& r) {
             r.percIibb = "0.4";
             r.percepciones = {{"IB_PERCEPCION_002_0000", "0.4", "0.04", "1000", "0"}};
         },
         false},
        {"no perceptions", [](si::FacturaVentaAGrabar&) {}, true},
        {"internal",
         [](si::FacturaVentaAGrabar& r) {
             r.percIva = "0.5";
             r.facturaInterno = true;
         },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        si::FacturaVentaAGrabar r = registro();
        c.preparar(r);
        // The check's own box, before anything is written (not the save's error box of a writer).
        if (!c.grabada)
            host_.expectMessage(ui::MsgIcon::Exclamation,
                                "En Parámetros, el último período cerrado del Subdiario de IVA Ventas "
                                "(PAR_GEN_ANIOMESIVAVENTAS) no es un período aaaamm: \"2023-1\"",
                                ui::MsgResult::OK, "Atención");
        const std::size_t cajas = host_.messages().size();
        si::NumerosFacturaVenta n;
        EXPECT_EQ(grabarRegistro(r, n), c.grabada);
        EXPECT_EQ(host_.messages().size(), cajas + (c.grabada ? 0u : 1u));
        EXPECT_EQ(filas("FACTURAVENTACABEZA"), c.grabada ? 1 : 0);
        EXPECT_EQ(filas("IECTASCTES") + filas("IECTASCTESIM") + filas("IETIPOSENTRETEN"), c.grabada ? 1 : 0);
        EXPECT_EQ(libro("DA"), c.grabada ? 42 : 41);
        vaciar();
    }
}

}  // namespace

namespace {

// An invoice in dollars at 1.5, worked on another day than its issue, with its entries on branch 2
// (the session's installation is branch 1): two instalments on different due dates, a VAT perception
// and two gross-income perceptions of jurisdictions 2 and 13 under a peso. Each row is read back
// whole: the header in both currencies, the line due with the last instalment, the instalments in
// both currencies with the rate; the tax detail's base in the voucher's currency, to the cent; the register
// rows with their branch's certificates, the VAT row due in the voucher's period and the gross-income rows on
// the first instalment's due date, their accumulations and imputations zero.
TEST_P(PosteoFacturaVenta, ADollarInvoiceWithInstalmentsAndPerceptionsReadBackWhole) {
    s().GLO_FechaResto = db::DateTime::date(2024, 3, 8);
    s().GLO_UenProceso = 2;
    prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", Value(i16(2))}});
    prueba::fila(*admin, "IESUCURSALESNUM",
                 {{"SUN_CODIGO", Value(i16(2))},
                  {"SUN_NUMERADOR", Value("NUMERADOR_CERTIFICADOS")},
                  {"SUN_VALOR", Value(700)}});
    si::FacturaVentaAGrabar r = registro();
    r.moneda = 2;
    r.agrupacion = 1;
    r.cotizacion = "1.5";
    r.cotizacionNota = 1.5;
    r.percIva = "30";
    r.tasaPercepcionIva = 3;
    r.minimoPercepcionIva = 100;
    r.percepciones = {{"IB_PERCEPCION_002_0000", "0.6", "0.06", "1000", "50"},
                      {"IB_PERCEPCION_013_0000", "0.3", "0.03", "1000", "0"}};
    r.percIibb = "0.9";
    r.total = "1253.4";
    r.plan.Cuotas = {{"05/04/2024", db::Currency::fromDouble(400), db::Currency::fromDouble(600)},
                     {"05/05/2024", db::Currency::fromDouble(435.6), db::Currency::fromDouble(653.4)}};
    // The certificate's name, CUIT and postal code all differ.
    r.cuenta.razonSocial = Value("Cereales del Sur SA");
    r.cuenta.dniCuit = Value("30712345678");
    r.cuenta.postalCodigo = Value(2000);
    si::NumerosFacturaVenta n;
    ASSERT_TRUE(grabarRegistro(r, n));

    db::RecordSet h = admin->query("SELECT * FROM FACTURAVENTACABEZA");
    ASSERT_FALSE(h.eof());
    EXPECT_EQ(h["FVE_MONEDA"].toInt32(), 2);
    EXPECT_DOUBLE_EQ(h["FVE_CAMBIO"].toDouble(), 1.5);
    EXPECT_EQ(h["FVE_CODIGOAGP"].toInt32(), 1);
    EXPECT_DOUBLE_EQ(h["FVE_IMPORTETOTAL"].toDouble(), 1253.4);
    EXPECT_DOUBLE_EQ(h["FVE_IMPORTEPERIVA"].toDouble(), 30);
    EXPECT_DOUBLE_EQ(h["FVE_IMPORTEPERIIBB"].toDouble(), 0.9);
    EXPECT_DOUBLE_EQ(h["FVE_TASAIIBB"].toDouble(), 0);  // several rows: no single rate
    // Not electronic, whatever its grouping: no CAE, its empty due date; the row stamped as added.
    EXPECT_TRUE(h["FVE_CAI"].isNull() || os::Trim(h["FVE_CAI"].toText()).empty());
    EXPECT_EQ(h["FVE_VENCIMIENTOCAI"].toDate().dateOnly(), db::DateTime::date(1900, 1, 1));
    EXPECT_EQ(h["TRA_OPERACION"].toText(), "A");

    // The line falls due with the last instalment, not the first.
    EXPECT_EQ(admin->scalar("SELECT RVE_FECHAMODIFICACION FROM FACTURAVENTARENGLON").toDate().dateOnly(),
              db::DateTime::date(2024, 5, 5));

    db::RecordSet c = admin->query("SELECT * FROM IECTASCTES ORDER BY DEU_FECHADEUDA");
    struct Cuota {
        db::DateTime vence;
        double moneda, pesos;
    };
    for (const Cuota& e : {Cuota{db::DateTime::date(2024, 4, 5), 400, 600},
                           Cuota{db::DateTime::date(2024, 5, 5), 435.6, 653.4}}) {
        ASSERT_FALSE(c.eof());
        EXPECT_EQ(c["DEU_FECHADEUDA"].toDate().dateOnly(), e.vence);
        EXPECT_EQ(c["DEU_FECHACBANTE"].toDate().dateOnly(), kFecha);
        EXPECT_DOUBLE_EQ(c["DEU_IMPORTEMONEDA"].toDouble(), e.moneda);
        EXPECT_DOUBLE_EQ(c["DEU_IMPORTELOCAL"].toDouble(), e.pesos);
        EXPECT_EQ(c["DEU_MONEDA"].toInt32(), 2);
        EXPECT_DOUBLE_EQ(c["DEU_CAMBIO"].toDouble(), 1.5);
        EXPECT_EQ(c["DEU_AGRUPACION"].toInt32(), 1);
        EXPECT_EQ(c["DEU_AFECTACION"].toText(), "D");
        EXPECT_EQ(os::Trim(c["DEU_DETALLE"].toText()), "Factura");
        EXPECT_DOUBLE_EQ(c["DEU_IMPORTEDIFCAMBIO"].toDouble(), 0);
        EXPECT_EQ(c["DEU_DIFCAMBIO"].toInt32Or(-1), 0);
        EXPECT_EQ(c["TRA_SUCURSAL"].toInt32(), 1);
        c.moveNext();
    }
    EXPECT_TRUE(c.eof());

    struct Detalle {
        const char* clave;
        double base, tasa, importe;
    };
    db::RecordSet d = admin->query("SELECT * FROM IECTASCTESIM ORDER BY DIM_CODCOMCONIMPOSITIV");
    for (const Detalle& e : {Detalle{"B3895", 666.67, 0.06, 0.6}, Detalle{"B939", 666.67, 0.03, 0.3},
                             Detalle{"I3337", 666.67, 0, 30}}) {
        SCOPED_TRACE(e.clave);
        ASSERT_FALSE(d.eof());
        EXPECT_EQ(d["DIM_CODCOMCONIMPOSITIV"].toText(), e.clave);
        EXPECT_DOUBLE_EQ(d["DIM_BASEIMPONIBLE"].toDouble(), e.base);
        EXPECT_DOUBLE_EQ(d["DIM_TASA"].toDouble(), e.tasa);
        EXPECT_DOUBLE_EQ(d["DIM_TOTALIMPUESTO"].toDouble(), e.importe);
        d.moveNext();
    }
    EXPECT_TRUE(d.eof());

    struct Registro {
        const char* clave;
        double base, tasa, minimo, importe;
        db::DateTime vence;
        std::int32_t certificado;
    };
    db::RecordSet g = admin->query("SELECT * FROM IETIPOSENTRETEN ORDER BY PRR_IDCERTIFICADO");
    for (const Registro& e : {Registro{"I3337", 1000, 3, 100, 30, kFecha, 701},
                              Registro{"B3895", 1000, 0.06, 50, 0.6, db::DateTime::date(2024, 4, 5), 702},
                              Registro{"B939", 1000, 0.03, 0, 0.3, db::DateTime::date(2024, 4, 5), 703}}) {
        SCOPED_TRACE(e.clave);
        ASSERT_FALSE(g.eof());
        EXPECT_EQ(g["PRR_CODCOMRETENCION"].toText(), e.clave);
        EXPECT_EQ(g["PRR_IDCERTIFICADO"].toInt32(), e.certificado);
        EXPECT_EQ(g["PRR_SUCURSAL"].toInt32(), 2);
        EXPECT_EQ(g["TRA_SUCURSAL"].toInt32(), 1);
        EXPECT_EQ(g["PRR_ANIOMES"].toText(), "202403");
        EXPECT_DOUBLE_EQ(g["PRR_BASERETENCION"].toDouble(), e.base);
        EXPECT_DOUBLE_EQ(g["PRR_TASA"].toDouble(), e.tasa);
        EXPECT_DOUBLE_EQ(g["PRR_MINIMONOIMPONIBLE"].toDouble(), e.minimo);
        EXPECT_DOUBLE_EQ(g["PRR_TOTALRETENCION"].toDouble(), e.importe);
        EXPECT_EQ(g["PRR_FECHAVENCIMIENTO"].toDate().dateOnly(), e.vence);
        for (const char* cero : {"PRR_IMPORTEACUMULADO", "PRR_RETENIDOANTERIOR", "PRR_CONCEPTO",
                                 "PRR_SUCURSALIMPUTACION", "PRR_NROIMPUTACION"})
            EXPECT_DOUBLE_EQ(g[cero].toDoubleOr(-1), 0) << cero;
        EXPECT_EQ(os::Trim(g["PRR_REFERENCIA"].toText()), "Factura");
        EXPECT_EQ(os::Trim(g["PRR_RAZONCERTIFICADO"].toText()), "Cereales del Sur SA");
        EXPECT_EQ(os::Trim(g["PRR_CUITCERTIFICADO"].toText()), "30712345678");
        EXPECT_EQ(g["PRR_CODIGOPOSTAL"].toInt32(), 2000);
        g.moveNext();
    }
    EXPECT_TRUE(g.eof());
    EXPECT_EQ(numerador("NUMERADOR_CERTIFICADOS"), 500);  // branch 1's, untouched
}

// The register row's certificate address: the account's street, number, block, floor and flat, then
// its postal code's official code and locality; any part missing leaves the address empty.
TEST_P(PosteoFacturaVenta, TheCertificateAddressOfARegisterRow) {
    struct Caso {
        const char* nombre;
        Value calle, oficial, localidad;
        Value domicilio;
    };
    for (const Caso& c : {Caso{"whole", Value("Mitre"), Value("2000"), Value("Rosario"),
                               Value("Mitre 123  2 B (2000) Rosario")},
                          Caso{"no street", Value(), Value("2000"), Value("Rosario"), Value()},
                          Caso{"no official code", Value("Mitre"), Value(), Value("Rosario"), Value()},
                          Caso{"no locality", Value("Mitre"), Value("2000"), Value(), Value()}}) {
        SCOPED_TRACE(c.nombre);
        si::FacturaVentaAGrabar r = registro();
        r.cuenta.calle = c.calle;
        r.cuenta.numero = Value("123");
        r.cuenta.bloque = Value("");
        r.cuenta.piso = Value("2");
        r.cuenta.depto = Value("B");
        r.cuenta.postalOficial = c.oficial;
        r.cuenta.postalDescripcion = c.localidad;
        r.percIva = "30";
        r.tasaPercepcionIva = 3;
        si::NumerosFacturaVenta n;
        ASSERT_TRUE(grabarRegistro(r, n));
        const Value domicilio = admin->scalar("SELECT PRR_DOMICILIOCERTIFICADO FROM IETIPOSENTRETEN");
        EXPECT_EQ(domicilio.isNull() ? "(null)" : domicilio.toText(),
                  c.domicilio.isNull() ? "(null)" : c.domicilio.toText());
        vaciar();
    }
}

}  // namespace
