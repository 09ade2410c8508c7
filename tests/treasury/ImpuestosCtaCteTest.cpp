// The tax side of current-account vouchers on both engines: the taxable base and the tax of a paid
// voucher from its tax line, an account's period totals by income-tax regime, the certificate rows
// of a voucher and of a period, and the certificates of a tax line.
#include "tests/treasury/Impuestos.h"
#include "treasury/library/FallosLectura.h"
#include "treasury/library/ImpuestosCtaCte.h"
#include "treasury/library/Retenciones.h"

#include <string>
#include <vector>

namespace {

using ctactetest::factura;
using impuestostest::pesos;
using treasury::ClaveComprobanteCtaCte;

class ImpuestosCtaCte : public impuestostest::Impuestos {
  protected:
    // The tax line of a voucher: instalment 1, tax voucher type "CB" and code "I3337".
    void lineaImpuesto(const ClaveComprobanteCtaCte& k, const char* base, const char* impuesto,
                       const db::Value& cancelado = db::Value()) {
        prueba::fila(*admin, "IECTASCTESIM",
                     clave("DIM_", k.conCuota(1),
                           {{"DIM_IMPUESTO", std::int16_t{1}},
                            {"DIM_TIPCOMCONIMPOSITIV", "CB"},
                            {"DIM_CODCOMCONIMPOSITIV", "I3337"},
                            {"DIM_BASEIMPONIBLE", pesos(base)},
                            {"DIM_TOTALIMPUESTO", pesos(impuesto)},
                            {"DIM_MONTOCANCELADO", cancelado}}));
    }
};

TEST_P(ImpuestosCtaCte, TheBaseAndTaxOfAPaidVoucherFollowWhatIsPaid) {
    // Two instalments of 600 and 400; the line: base 800, tax 168.
    auto k = factura();
    cuota(k.conCuota(1), {{"DEU_IMPORTEMONEDA", pesos("600")}});
    cuota(k.conCuota(2), {{"DEU_IMPORTEMONEDA", pesos("400")}});
    lineaImpuesto(k, "800", "168");
    struct Caso {
        const char* nombre;
        std::int16_t modo;
        const char* pagado;
        const char* base;
        const char* impuesto;
    };
    const Caso casos[] = {
        {"mode 0, half the voucher paid: half the base and the tax", 0, "500", "400", "84"},
        {"mode 0, a third: to four decimals", 0, "333.33", "266.664", "55.9994"},
        {"another mode: the whole line", 1, "500", "800", "168"},
    };
    for (const auto& c : casos) {
        db::Currency impuesto = pesos("-1");
        EXPECT_EQ(
            treasury::CalcularBaseImponibleCuota(s(), k, c.modo, pesos(c.pagado), "CB", "I3337", impuesto),
            pesos(c.base))
            << c.nombre;
        EXPECT_EQ(impuesto, pesos(c.impuesto)) << c.nombre;
    }
    db::Currency base = pesos("-1");
    EXPECT_EQ(treasury::CalcularImpuestoCuota(s(), k, pesos("500"), "CB", "I3337", base), pesos("84"));
    EXPECT_EQ(base, pesos("400"));
    EXPECT_EQ(treasury::CalcularImpuestoCuota(s(), k, pesos("0"), "CB", "I3337", base), pesos("168"));
    EXPECT_EQ(base, pesos("800"));

    // A voucher of no stored instalment: its whole line whatever is paid.
    const auto sinCuotas = factura(102);
    lineaImpuesto(sinCuotas, "800", "168");
    db::Currency impuestoSinCuotas = pesos("-1");
    EXPECT_EQ(treasury::CalcularBaseImponibleCuota(s(), sinCuotas, 0, pesos("500"), "CB", "I3337",
                                                   impuestoSinCuotas),
              pesos("800"));
    EXPECT_EQ(impuestoSinCuotas, pesos("168"));
    // A base of one ten-thousandth is shared too: half of it is 0 at four decimals.
    admin->execute("UPDATE IECTASCTESIM SET DIM_BASEIMPONIBLE = 0.0001 WHERE DIM_NUMEROCBANTE = ?",
                   {db::Value(k.Numero)});
    EXPECT_EQ(treasury::CalcularBaseImponibleCuota(s(), k, 0, pesos("500"), "CB", "I3337", impuestoSinCuotas),
              db::Currency{});
    EXPECT_EQ(impuestoSinCuotas, pesos("84"));
    admin->execute("UPDATE IECTASCTESIM SET DIM_BASEIMPONIBLE = 800 WHERE DIM_NUMEROCBANTE = ?",
                   {db::Value(k.Numero)});

    // A line already cancelled: nothing left for the withholding; the instalment's tax still counts.
    admin->execute("UPDATE IECTASCTESIM SET DIM_MONTOCANCELADO = 10");
    db::Currency impuesto = pesos("-1");
    EXPECT_EQ(treasury::CalcularBaseImponibleCuota(s(), k, 0, pesos("500"), "CB", "I3337", impuesto),
              db::Currency{});
    EXPECT_EQ(impuesto, db::Currency{});
    EXPECT_EQ(treasury::CalcularImpuestoCuota(s(), k, pesos("500"), "CB", "I3337", base), pesos("84"));

    // No line of that tax, an empty tax code, an empty key: 0 and 0 without reading.
    std::vector<std::pair<ClaveComprobanteCtaCte, std::string>> vacios{
        {k, "I2459"}, {k, ""}, {factura(101), "I3337"}, {ClaveComprobanteCtaCte{}, "I3337"}};
    for (const auto& [clave, codigo] : vacios) {
        impuesto = base = pesos("-1");
        EXPECT_EQ(treasury::CalcularBaseImponibleCuota(s(), clave, 1, pesos("500"), "CB", codigo, impuesto),
                  db::Currency{});
        EXPECT_EQ(impuesto, db::Currency{});
        EXPECT_EQ(treasury::CalcularImpuestoCuota(s(), clave, pesos("500"), "CB", codigo, base),
                  db::Currency{});
        EXPECT_EQ(base, db::Currency{});
    }

    // A line that cannot be read: 0 and 0, and a computation watching its reads is told.
    admin->execute("ALTER TABLE IECTASCTESIM RENAME TO IECTASCTESIM_FUERA");
    treasury::VigilanciaLecturas v;
    impuesto = pesos("-1");
    EXPECT_EQ(treasury::CalcularBaseImponibleCuota(s(), k, 0, pesos("500"), "CB", "I3337", impuesto),
              db::Currency{});
    EXPECT_EQ(impuesto, db::Currency{});
    EXPECT_TRUE(v.HuboFallo());
    admin->execute("ALTER TABLE IECTASCTESIM_FUERA RENAME TO IECTASCTESIM");
}

TEST_P(ImpuestosCtaCte, PeriodTotalsByIncomeTaxRegime) {
    codigo("FC", "FCS", 1, db::Value(std::int16_t{4}));     // services
    codigo("NC", "NCS", 3, db::Value(std::int16_t{4}));     // a credit note of services
    codigo("FC", "FCE", 2, db::Value(std::int16_t{6}));     // sale of goods
    codigo("FC", "FCN", 1);                                 // no regime
    codigo("FC", "FCT", 10, db::Value(std::int16_t{255}));  // every regime of its group
    codigo("RC", "RCS", 5, db::Value(std::int16_t{4}));     // a receipt
    codigo("FC", "FCX", 4, db::Value(std::int16_t{4}));     // a class outside the totals
    std::int32_t numero = 0;
    auto comprobante = [&](const char* tipo, const char* cod, db::Value afectacion, const char* importe,
                           db::DateTime fecha, std::int32_t cuenta = 500) {
        ClaveComprobanteCtaCte k = factura(++numero);
        k.TipoConcepto = tipo;
        k.Concepto = cod;
        k.CodigoCuenta = cuenta;
        k.Fecha = fecha.ddmmyyyy();
        cuota(k.conCuota(1), {{"DEU_AFECTACION", afectacion}, {"DEU_IMPORTELOCAL", pesos(importe)}});
    };
    const db::DateTime desde = db::DateTime::date(2023, 6, 2), hasta = db::DateTime::date(2024, 6, 1);
    auto general = [&] { return treasury::ObtenerTotalGeneralCtaCte(s(), 1, 500, desde, hasta, 0); };

    comprobante("FC", "FCS", "H", "100", db::DateTime::date(2024, 3, 1));
    comprobante("NC", "NCS", "D", "30", hasta);  // both ends of the window count
    EXPECT_EQ(general(), pesos("70"));

    comprobante("FC", "FCE", "H", "200", desde);
    comprobante("FC", "FCN", "H", "50", db::DateTime::date(2024, 1, 15));
    comprobante("FC", "FCT", "H", "1000", db::DateTime::date(2024, 2, 1));
    comprobante("RC", "RCS", "H", "999", db::DateTime::date(2024, 2, 1));
    comprobante("FC", "FCX", "H", "999", db::DateTime::date(2024, 2, 1));
    comprobante("FC", "FCS", db::Value(), "999", db::DateTime::date(2024, 2, 1));  // no side
    comprobante("FC", "FCS", "X", "999", db::DateTime::date(2024, 2, 1));
    comprobante("FC", "FCS", "H", "999", db::DateTime::date(2023, 6, 1));  // the day before the window
    comprobante("FC", "FCS", "H", "999", db::DateTime::date(2024, 6, 2));  // the day after it
    comprobante("FC", "FCS", "H", "999", db::DateTime::date(2024, 3, 1), 501);
    struct Caso {
        const char* nombre;
        db::Currency total;
        const char* esperado;
    };
    const Caso casos[] = {
        {"general: every regime, a null one too", general(), "1320"},
        {"services, asked for a services regime: 255 counts",
         treasury::ObtenerTotalServiciosCtaCte(s(), 1, 500, desde, hasta, 4), "1070"},
        {"services, asked for another regime",
         treasury::ObtenerTotalServiciosCtaCte(s(), 1, 500, desde, hasta, 6), "70"},
        {"sale of goods, asked for 6: 255 counts",
         treasury::ObtenerTotalEnajenacionCtaCte(s(), 1, 500, desde, hasta, 6), "1200"},
        {"sale of goods, asked for a services regime",
         treasury::ObtenerTotalEnajenacionCtaCte(s(), 1, 500, desde, hasta, 4), "200"},
        {"UEN 0", treasury::ObtenerTotalGeneralCtaCte(s(), 0, 500, desde, hasta, 0), "0"},
        {"account 0", treasury::ObtenerTotalServiciosCtaCte(s(), 1, 0, desde, hasta, 4), "0"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.total, pesos(c.esperado)) << c.nombre;
}

class Certificados : public impuestostest::Impuestos {
  protected:
    void SetUp() override {
        Impuestos::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "PROVINCIAS",
                     {{"PCI_CODIGO", std::int16_t{7}}, {"PCI_CODIGOFISCAL", std::int16_t{902}}});
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", std::int16_t{8000}}, {"CPT_PROVINCIA", std::int16_t{7}}});
        prueba::fila(*admin, "CODIGOPOSTAL", {{"CPT_CODIGO", std::int16_t{6000}}});
    }
    // The movement key of the invoice 0001-00000100 A of account 1/500 of 10/03/2024, with its letter.
    static std::string claveMovimiento(const std::string& letra = "A", const char* codigo = "FCV  ") {
        return "CC" + std::string(codigo) + letra + "0001" + "00000100" + "01" + "000500" + "20240310";
    }
    void certificado(std::int32_t id, const char* tipo, const char* codigo, const char* total,
                     const std::string& claveMov, db::DateTime fecha, const db::Value& postal = db::Value()) {
        retencion({{"PRR_SUCURSAL", std::int16_t{1}},
                   {"PRR_IDCERTIFICADO", id},
                   {"PRR_TIPOENTIDAD", std::int16_t{1}},
                   {"PRR_CODIGOUEN", std::int16_t{1}},
                   {"PRR_CODIGOMAE", std::int32_t{500}},
                   {"PRR_TIPCOMRETENCION", tipo},
                   {"PRR_CODCOMRETENCION", codigo},
                   {"PRR_TOTALRETENCION", pesos(total)},
                   {"PRR_TIPOCONCTACTE", "CC"},
                   {"PRR_CONCEPTOCTACTE", "FCV"},
                   {"PRR_CLAVEMOVIMIENTO", claveMov},
                   {"PRR_FECHACERTIFICADO", fecha},
                   {"PRR_RAZONCERTIFICADO", "Cuenta 500"},
                   {"PRR_CUITCERTIFICADO", "20123456786"},
                   {"PRR_CODIGOPOSTAL", postal}});
    }
    // The certificate ids of a set, in its order, with the fiscal code of each.
    static std::vector<std::string> filas(const data::Recordset& rs) {
        std::vector<std::string> ids;
        if (!rs) return {"no object"};
        for (db::RecordSet r = *rs; !r.eof(); r.moveNext())
            ids.push_back(r["PRR_IDCERTIFICADO"].toText() + "/" + r["PCI_CODIGOFISCAL"].toText());
        return ids;
    }
};

using Ids = std::vector<std::string>;

TEST_P(Certificados, TheRowsOfAVoucherAndOfAPeriodByGroup) {
    const auto marzo = db::DateTime::date(2024, 3, 10), abril = db::DateTime::date(2024, 4, 2);
    certificado(3, "CB", "I2459", "12", claveMovimiento(), abril, db::Value(std::int32_t{8000}));
    certificado(1, "PB", "I3337", "50", claveMovimiento(), marzo, db::Value(std::int32_t{6000}));
    certificado(2, "CB", "D3337", "0", claveMovimiento(), marzo);  // nothing withheld: left out
    certificado(4, "CB", "B3895", "30", claveMovimiento(), marzo, db::Value(std::int32_t{8000}));
    certificado(5, "RB", "B3895", "30", claveMovimiento(), marzo);  // a type outside the IIBB group
    certificado(6, "PB", "D939", "-5", claveMovimiento(), abril);
    certificado(7, "CB", "I3337", "9", claveMovimiento("B"),
                db::DateTime::date(2024, 3, 11));                  // another voucher
    certificado(8, "CB", "G2784", "9", claveMovimiento(), marzo);  // in neither group
    data::Recordset rs;
    auto iva = [&](const std::string& letra, const std::string& codigo = "FCV  ") {
        treasury::AbrirPercepcionesIvaMovimiento(s(), "01", "000500", "CC", codigo, letra, "0001", "00000100",
                                                 "20240310", rs);
        return filas(rs);
    };
    // Ordered by branch and certificate date; no province: fiscal code 1.
    EXPECT_EQ(iva("A"), (Ids{"1/1", "3/902"}));
    treasury::AbrirPercepcionesIIBBMovimiento(s(), "01", "000500", "CC", "FCV  ", "A", "0001", "00000100",
                                              "20240310", rs);
    EXPECT_EQ(filas(rs), (Ids{"4/902", "6/1"}));
    // The key parts as their places hold them: a code without its blanks is the same code, one that
    // is wider than its place matches nothing.
    EXPECT_EQ(iva("A", "FCV"), (Ids{"1/1", "3/902"}));
    EXPECT_EQ(iva("A", "FCVXYZ"), Ids{});
    // An empty letter is the blank of a voucher without one; any other empty part reads nothing.
    certificado(9, "CB", "I3337", "9", claveMovimiento(" "), db::DateTime::date(2024, 3, 12));
    EXPECT_EQ(iva(""), Ids{"9/1"});
    treasury::AbrirPercepcionesIvaMovimiento(s(), "01", "000500", "CC", "FCV  ", "A", "", "00000100",
                                             "20240310", rs);
    EXPECT_EQ(filas(rs), Ids{"no object"});

    treasury::AbrirPercepcionesIvaPeriodo(s(), "20240310", "20240402", rs);
    EXPECT_EQ(filas(rs), (Ids{"1/1", "7/1", "9/1", "3/902"}));
    treasury::AbrirPercepcionesIvaPeriodo(s(), "20240313", "20240401", rs);
    EXPECT_EQ(filas(rs), Ids{});
    treasury::AbrirPercepcionesIIBBPeriodo(s(), "20240401", "20240430", rs);
    EXPECT_EQ(filas(rs), Ids{"6/1"});
    for (const auto& [desde, hasta] : std::vector<std::pair<std::string, std::string>>{
             {"", "20240430"}, {"20240401", ""}, {"20241301", "20240430"}}) {
        rs = admin->query("SELECT * FROM UEN");
        treasury::AbrirPercepcionesIIBBPeriodo(s(), desde, hasta, rs);
        EXPECT_FALSE(rs) << desde << " " << hasta;
    }
}

TEST_P(Certificados, TheCertificatesOfAVoucherTaxLineHaveItsAmount) {
    auto k = factura();
    prueba::fila(*admin, "IECTASCTESIM",
                 {{"DIM_TIPOENTIDAD", std::int16_t{1}},
                  {"DIM_CODIGOUEN", std::int16_t{1}},
                  {"DIM_CODIGOMAE", std::int32_t{500}},
                  {"DIM_TIPOCONCTACTE", "CC"},
                  {"DIM_CONCEPTOCTACTE", "FCV"},
                  {"DIM_LETRACBANTE", "A"},
                  {"DIM_PUNTOVENTACBANTE", std::int16_t{1}},
                  {"DIM_NUMEROCBANTE", std::int32_t{100}},
                  {"DIM_FECHACBANTE", *k.fecha()},
                  {"DIM_CUOTA", std::int16_t{1}},
                  {"DIM_IMPUESTO", std::int16_t{1}},
                  {"DIM_TIPCOMCONIMPOSITIV", "CB"},
                  {"DIM_CODCOMCONIMPOSITIV", "I3337"},
                  {"DIM_TOTALIMPUESTO", pesos("50")}});
    const auto dia = db::DateTime::date(2024, 3, 10);
    certificado(12, "CB", "I3337", "50", claveMovimiento(), dia);
    certificado(11, "PB", "I3337", "50", claveMovimiento(), dia);
    certificado(13, "CB", "I3337", "40", claveMovimiento(), dia);  // another amount
    certificado(14, "CB", "I2459", "50", claveMovimiento(), dia);  // another code
    certificado(15, "CB", "I3337", "50", claveMovimiento("B"), dia);
    data::Recordset rs;
    treasury::AbrirCertificadosImpuestoComprobante(s(), k, "CB", "I3337", rs);
    ASSERT_TRUE(rs);
    std::vector<std::string> ids;
    for (; !rs->eof(); rs->moveNext())
        ids.push_back((*rs)["PRR_IDCERTIFICADO"].toText() + " " + (*rs)["PRR_CUITCERTIFICADO"].toText());
    EXPECT_EQ(ids, (Ids{"11 20123456786", "12 20123456786"}));

    // Another tax line of the voucher, or none: nothing; an empty part: no object without reading.
    treasury::AbrirCertificadosImpuestoComprobante(s(), k, "CB", "I2459", rs);
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->eof());
    treasury::AbrirCertificadosImpuestoComprobante(s(), k, "CB", "", rs);
    EXPECT_FALSE(rs);

    // A failed read: the gateway's box, and no object.
    admin->execute("ALTER TABLE IETIPOSENTRETEN RENAME TO IETIPOSENTRETEN_FUERA");
    rs = admin->query("SELECT * FROM UEN");
    host().expectMessage("No se puede obtener el ADO Recorset", ui::MsgResult::OK, "Advertencia");
    treasury::AbrirCertificadosImpuestoComprobante(s(), k, "CB", "I3337", rs);
    EXPECT_FALSE(rs);
    EXPECT_EQ(host().messages().size(), 1u);
}

ORV_ON_BOTH_ENGINES(ImpuestosCtaCte);
ORV_ON_BOTH_ENGINES(Certificados);

}  // namespace
