// The sales adjustment note: the voucher type an account gives, the account and point-of-sale
// checks, the imputation grid's checks, the totals with their roundings, the grouped
// exchange-difference note and the locked fields' colour.
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"
#include "vouchers/sales_adjustment/TotalesAjuste.h"

#include <functional>

namespace {

using namespace retenciones;
using vouchers::MFRMVentasAjustes;

constexpr const char* kCuitValida = "20123456786";
constexpr const char* kCaja = "00001000010000200003000040000000000";    // 1.01.02.03.04
constexpr const char* kVentas = "00004000010000100001000010000000000";  // 4.01.01.01.01
const db::DateTime kFechaGuardada = db::DateTime::date(2024, 3, 5);

class VentasAjustes : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = "
            "2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, PAR_CTB_DIGITOSNIVEL5 = 2");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        s().Ini.GLO_ComprobanteCreditoVentaA = "XA";
        s().Ini.GLO_ComprobanteCreditoVentaB = "XB";
        s().Ini.GLO_ComprobanteDebitoVentaA = "YA";
        s().Ini.GLO_ComprobanteDebitoVentaB = "YB";
        for (const auto& [codigo, discrimina] : {std::pair{0, "N"}, {1, "D"}, {5, "N"}})
            prueba::fila(*admin, "CONDICIONIVA",
                         {{"IVA_CODIGO", Value(i16(codigo))},
                          {"IVA_SITUACION", Value(codigo == 1 ? "Responsable Inscripto" : "Monotributo")},
                          {"IVA_DISCRIMINAIVA", Value(discrimina)}});
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", Value(i16(1))},
                      {"ITO_CODIGO", Value(i16(1))},
                      {"ITO_PORCENTAJE", Value(db::Currency::fromDouble(21))}});
        prueba::fila(*admin, "AGRUPACIONES",
                     {{"AGP_CODIGO", Value(1)}, {"AGP_DESCRIPCION", Value("General")}});
        prueba::fila(
            *admin, "AGRUPACIONESCUENTA",
            {{"ACU_CODIGOUEN", Value(i16(1))}, {"ACU_CODIGOMAE", Value(100)}, {"ACU_CODIGOAGP", Value(1)}});
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_DNICUIT = ?, MAE_CODIGOIDENTIFICACION = 80, MAE_SITUACIONIVA = 1 "
            "WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100",
            {Value(kCuitValida)});
        prueba::fila(*admin, "IECTBDOCCONTABLES",
                     {{"CTD_SUCURSAL", Value(i16(1))},
                      {"CTD_DOCCONTABLE", Value("AJV")},
                      {"CTD_SUBDIARIOIVA", Value("V")}});
        modelo(1, "VENTAS");
        for (const char* tipo : {"XA", "XB", "YA", "YB", "CA", "DI"}) {
            const bool debito = tipo[0] == 'Y';
            nota(tipo, debito ? "NDEB" : "NCRE", debito ? 3 : 2, debito ? "D" : "H");
            libro(tipo, tipo[0] == 'D' ? 99 : 1, 0);
        }
        admin->execute(
            "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION) VALUES (?, 'CAJA'), (?, "
            "'VENTAS')",
            {Value(kCaja), Value(kVentas)});
        prueba::fila(*admin, "IECAJASCTAS",
                     {{"CAC_SUCURSAL", Value(i16(1))},
                      {"CAC_CAJA", Value(1)},
                      {"CAC_MONEDA", Value(i16(1))},
                      {"CAC_CLAVE", Value("CAJA_EFECTIVO")},
                      {"CAC_CUENTAFISICA", Value(kCaja)}});
    }
    void modelo(int secuencia, const char* clave) {
        prueba::fila(*admin, "IECTBDOCCONTABLESMOD",
                     {{"CTM_SUCURSAL", Value(i16(1))},
                      {"CTM_CODIGO", Value("AJV")},
                      {"CTM_COLUMNA", Value("H")},
                      {"CTM_NROSECUENCIA", Value(i16(secuencia))},
                      {"CTM_CLAVELOGICA", Value(clave)}});
    }
    void nota(const char* tipo, const char* codigo, int clase, const char* afectacion) {
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", Value(tipo)},
                      {"TCC_CODIGO", Value(codigo)},
                      {"TCC_LETRA", Value(std::string(1, tipo[1] == 'B' ? 'B' : 'A'))},
                      {"tcc_denominacion", Value(std::string("Nota ") + codigo)},
                      {"TCC_CLASEMOV", Value(i16(clase))},
                      {"TCC_AFECTACION", Value(afectacion)},
                      {"TCC_DOCCONTABLE", Value("AJV")}});
        prueba::fila(*admin, "IECTACTEAGRCCOD",
                     {{"ACO_CODIGOAGP", Value(1)}, {"ACO_TIPO", Value(tipo)}, {"ACO_CODIGO", Value(codigo)}});
    }
    // A book of the type at a point of sale: kind 0 own numbering, 1 CAI, 3 electronic; reserved for
    // an account key ("UUUUCCCCCCCC"), or for none.
    void libro(const char* tipo, int sucursal, int clase, const char* cuentaFisica = nullptr) {
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", Value(tipo)},
                      {"TCO_SUCURSAL", Value(i16(sucursal))},
                      {"TCO_LETRA", Value(std::string(1, tipo[1] == 'B' ? 'B' : 'A'))},
                      {"TCO_NUMEROINICIO", Value(41)},
                      {"TCO_ULTIMAGENERACION", Value(db::DateTime::date(2024, 2, 20))},
                      {"TCO_TIPOTALONARIO", Value(i16(clase))},
                      {"TCO_CODIGOFECHA", Value(i16(0))},
                      {"TCO_CUENTAFISICA", cuentaFisica ? Value(cuentaFisica) : Value::null()}});
    }
    // The note opened as the statements open it: for account 1-100, in mode "A".
    void abrir(const char* codigo, const std::function<void(MFRMVentasAjustes&)>& script,
               std::vector<forms::PropiedadApertura> extra = {}) {
        s().GLO_Modo = "A";
        s().GLO_CodigoComprobanteAlta = codigo;
        host_.onModal("MFRMVentasAjustes", [&](ui::Form& f) {
            script(static_cast<MFRMVentasAjustes&>(f));
            f.hide();
        });
        forms::Apertura a{s(), "MFRMVentasAjustes"};
        a.propiedades = {{"LOC_SolounComprobante", Value(true)},
                         {"FPLICodigoUENCta", Value("1")},
                         {"FPLICodigoCuenta", Value("100")},
                         {"PrimeraActivacion", Value(true)}};
        for (auto& p : extra) a.propiedades.push_back(std::move(p));
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    // The branch typed and left: the book loads.
    static bool sucursal(MFRMVentasAjustes& f, const char* pv) {
        f.requestFocus(f.FPLISucursal);
        f.FPLISucursal.setText(pv);
        f.requestFocus(f.FPDTFecha);
        return f.activeControl() != &f.FPLISucursal;
    }
    static void renglon(MFRMVentasAjustes& f, int fila, const char* cuenta, const char* lado,
                        const char* importe) {
        ui::Grid& g = f.FSPRImputaciones;
        if (g.maxRows() < fila) g.setMaxRows(fila);
        g.setText(fila, 1, cuenta);
        g.setText(fila, 3, lado);
        g.setText(fila, 4, importe);
    }
    // A stored note of account 1-100 (1227 with its perceptions and VAT) whose journal entry is
    // `asiento` of branch 1.
    void notaGuardada(const char* tipo, std::int32_t numeroAsiento) {
        prueba::fila(*admin, "FACTURAVENTACABEZA",
                     {{"FVE_TIPOCOMPROBANTE", Value(tipo)},  {"FVE_CODIGOCOMPROBANTE", Value("NCRE")},
                      {"FVE_LETRACOMPROBANTE", Value("A")},  {"FVE_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"FVE_NUMEROCOMPROBANTE", Value(7)},   {"FVE_FECHA", Value(kFechaGuardada)},
                      {"FVE_CODIGOUENCTA", Value(i16(1))},   {"FVE_CODIGOMAE", Value(100)},
                      {"FVE_IMPORTEPERIIBB", Value(10.0)},   {"FVE_IMPORTEPERIVA", Value(5.0)},
                      {"FVE_IMPORTEACRIVA", Value(2.0)},     {"FVE_IMPORTEIVA", Value(210.0)},
                      {"FVE_IMPORTETOTAL", Value(1227.0)},   {"FVE_CAMBIO", Value(1.0)},
                      {"FVE_MONEDA", Value(i16(1))},         {"FVE_SUCURSAL", Value(i16(1))},
                      {"FVE_ASIENTO", Value(numeroAsiento)}, {"FVE_SITUACIONIVAMAE", Value(i16(1))},
                      {"FVE_CODIGOAGP", Value(1)},           {"FVE_CODIGOIDENTIFICACIONMAE", Value(i16(80))},
                      {"FVE_DNICUITMAE", Value(kCuitValida)}});
    }
    // A journal entry of branch 1 with its lines: sequence, account, model key, amount.
    void asiento(std::int32_t numero, std::vector<std::tuple<int, const char*, const char*, double>> lineas) {
        prueba::fila(*admin, "IECTBASIENTO",
                     {{"ASE_SUCURSAL", Value(i16(1))},
                      {"ASE_NUMEROASIENTOINT", Value(numero)},
                      {"ASE_DOCCONTABLE", Value("AJV")}});
        for (const auto& [n, cuenta, clave, total] : lineas)
            prueba::fila(*admin, "IECTBASIENTODET",
                         {{"ASD_SUCURSAL", Value(i16(1))},
                          {"ASD_NUMEROASIENTOINT", Value(numero)},
                          {"ASD_NROSECUENCIA", Value(n)},
                          {"ASD_COLUMNA", Value(n == 1 ? "D" : "H")},
                          {"ASD_CUENTAFISICA", Value(cuenta)},
                          {"ASD_CLAVELOGICAMODELO", Value(clave)},
                          {"ASD_TOTAL", Value(total)}});
    }
    // The stored note NCRE A 0001-<numero> of account 1-100 opened in `modo` as the voucher grid
    // opens it; every scripted box must have been shown.
    void abrirNotaGuardada(const char* tipo, const char* modo, std::int32_t numero,
                           const std::function<void(MFRMVentasAjustes&)>& script) {
        s().GLO_Modo = modo;
        s().GLO_TipoComprobante = tipo;
        s().GLO_CodigoComprobante = "NCRE";
        s().GLO_LetraComprobante = "A";
        s().GLO_SucursalComprobante = 1;
        s().GLO_NumeroComprobante = numero;
        s().GLO_FechaComprobante = kFechaGuardada;
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = 100;
        s().GLO_CuentaYOrden = "N";
        host_.onModal("MFRMVentasAjustes", [&](ui::Form& f) {
            script(static_cast<MFRMVentasAjustes&>(f));
            f.hide();
        });
        forms::Apertura a{s(), "MFRMVentasAjustes"};
        a.propiedades = {{"PrimeraActivacion", Value(true)}};
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
};

// The voucher type follows the note's class and whether the account discriminates VAT; an account
// that does not is told that its prices include VAT.
TEST_P(VentasAjustes, TheVoucherTypeOfTheAccount) {
    struct Caso {
        const char* codigo;
        int situacion;
        const char* tipo;
        bool incluyeIva;
    };
    for (const Caso& c : {Caso{"NCRE", 1, "XA", false}, Caso{"NCRE", 5, "XB", true},
                          Caso{"NDEB", 1, "YA", false}, Caso{"NDEB", 5, "YB", true}}) {
        SCOPED_TRACE(std::string(c.codigo) + " " + std::to_string(c.situacion));
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = ? WHERE MAE_CODIGO = 100",
                       {Value(i16(c.situacion))});
        abrir(c.codigo, [&](MFRMVentasAjustes& f) {
            EXPECT_EQ(s().GLO_TipoComprobante, c.tipo);
            EXPECT_EQ(f.MLBLIncluyeIVA.visible(), c.incluyeIva);
            EXPECT_EQ(f.FTXTCondicionIVA.text(), c.situacion == 1 ? "Responsable Inscripto" : "Monotributo");
            EXPECT_TRUE(sucursal(f, "1"));
            EXPECT_EQ(f.FTXTComprobante.text(), std::string("Nota ") + c.codigo);
            EXPECT_EQ(f.FPLINumeroComprobante.value(), "41");
            EXPECT_EQ(f.MDBCAgrupacion.text(), "General");
            EXPECT_EQ(f.SCHKAnulacion.enabled(), std::string(c.codigo) == "NCRE");
        });
    }
}

// An account that cannot carry the note: its message, the account back to 0 and saving disabled.
TEST_P(VentasAjustes, AnAccountThatCannotCarryTheNote) {
    struct Caso {
        const char* nombre;
        const char* preparar;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"cuit", "UPDATE MAESTROCUENTAS SET MAE_DNICUIT = '20123456780' WHERE MAE_CODIGO = 200",
         "La CUIT no es válida."},
        {"condicion", "UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 9 WHERE MAE_CODIGO = 200",
         "No exite Condicion de IVA en la Tabla"},
        // A non-categorised buyer needs its IVA perception code in the tax table.
        {"percepcion",
         "UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 0, MAE_CODIGOPERCIVA3337 = 4 WHERE MAE_CODIGO = 200",
         "No exite Condicion de IVA en la Tabla"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_DNICUIT = ?, MAE_CODIGOIDENTIFICACION = 80, MAE_SITUACIONIVA = 1 "
            "WHERE "
            "MAE_CODIGO = 200",
            {Value(kCuitValida)});
        admin->execute(c.preparar);
        abrir("NCRE",
              [&](MFRMVentasAjustes& f) {
                  host_.expectMessage(c.mensaje, ui::MsgResult::OK, "Atención");
                  f.requestFocus(f.FPLICodigoCuenta);
                  f.FPLICodigoCuenta.setText("200");
                  f.requestFocus(f.FPLISucursal);
                  EXPECT_EQ(f.activeControl(), &f.FPLICodigoCuenta);
                  EXPECT_EQ(f.FPLICodigoCuenta.value(), "0");
                  EXPECT_FALSE(f.SCMDGrabar.enabled());
                  EXPECT_EQ(host_.pendingAnswers(), 0u);
              },
              {{"LOC_SolounComprobante", Value(false)}, {"FPLICodigoCuenta", Value("0")}});
    }
}

// A settlement made on behalf of others is adjusted only on a CAI book at a point of sale reserved
// for the account or for none; the refusal lists the allowed ones.
TEST_P(VentasAjustes, OnBehalfOfOthersOnlyOnTheAccountsCaiPointsOfSale) {
    admin->execute("DELETE FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CA'");
    libro("CA", 1, 1, "000100000200");  // another account's
    libro("CA", 2, 1, " ");             // any account's
    libro("CA", 3, 3);                  // electronic
    libro("CA", 4, 1, "000100000100");  // this account's
    s().GLO_CuentaYOrden = "S";
    struct Caso {
        const char* pv;
        bool acepta;
    };
    for (const Caso& c : {Caso{"1", false}, Caso{"3", false}, Caso{"2", true}, Caso{"4", true}}) {
        SCOPED_TRACE(c.pv);
        abrir("NCRE", [&](MFRMVentasAjustes& f) {
            EXPECT_EQ(s().GLO_TipoComprobante, "CA");
            if (!c.acepta)
                host_.expectMessage("Puntos de venta posibles : 2, 4", ui::MsgResult::OK, "Atención");
            EXPECT_EQ(sucursal(f, c.pv), c.acepta);
            EXPECT_EQ(f.SCMDGrabar.enabled(), c.acepta);
        });
    }
}

// The manual exchange-difference note made on behalf of others names its voucher in its caption once
// its book is loaded, as the note entered by concepts does.
TEST_P(VentasAjustes, TheManualExchangeDifferenceNoteNamesItsVoucher) {
    admin->execute("DELETE FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CA'");
    libro("CA", 4, 1, "000100000100");
    s().GLO_CuentaYOrden = "S";
    const std::string sufijo =
        " (Diferencia de Cambio de Generación Manual COMPRA-CUENTAyORDEN) --Sólo formularios CAI--";
    abrir("NCRE",
          [&](MFRMVentasAjustes& f) {
              EXPECT_EQ(f.caption(), "Alta de Comprobante" + sufijo) << "no book yet";
              ASSERT_TRUE(sucursal(f, "4"));
              EXPECT_EQ(f.FTXTComprobante.text(), "Nota NCRE");
              EXPECT_EQ(f.caption(), "Alta de Comprobante: Nota NCRE" + sufijo);
          },
          {{"LOC_DiferenciaCambio", Value(true)}, {"DifCambio_Automatica", Value(false)}});
}

// Enter from "Tasa de I.V.A." goes on to the next field the clerk fills: the "%" beside it only shows
// the code's rate (locked, shaded), so Enter passes it by.
TEST_P(VentasAjustes, EnterFromTheVatRateCodePassesThePercentageBy) {
    abrir("NDEB", [&](MFRMVentasAjustes& f) {
        ASSERT_TRUE(sucursal(f, "1"));
        f.requestFocus(f.FPLICodigoTasaIVA);
        ASSERT_EQ(f.activeControl(), &f.FPLICodigoTasaIVA);
        f.pressKey(ui::keys::Return);
        EXPECT_NE(f.activeControl(), &f.FPDSValorIVA);
        EXPECT_EQ(f.activeControl(), &f.FSPRImputaciones);
        EXPECT_EQ(f.FPDSValorIVA.text(), "21.00");
        EXPECT_TRUE(f.FPDSValorIVA.readOnly());
        EXPECT_EQ(f.FPDSValorIVA.backColor(), ui::Color(15004891));
    });
}

// The imputation grid's net must be on the side opposite to the note's, and not zero; a cash-desk
// account is refused.
TEST_P(VentasAjustes, TheImputationGridsChecks) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<const char*, const char*>> renglones;  // side, amount
        const char* mensaje;
    };
    const Caso casos[] = {
        {"neto deudor", {{"D", "100.00"}, {"H", "40.00"}}, "La sumatoria debe ser crédito"},
        {"cero", {{"D", "25.10"}, {"H", "25.10"}}, "El total de los importes no puede ser cero"},
        {"acreedor", {{"H", "100.00"}, {"D", "40.00"}}, nullptr},
    };
    abrir("NDEB", [&](MFRMVentasAjustes& f) {
        ASSERT_TRUE(sucursal(f, "1"));
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            int fila = 0;
            for (const auto& [lado, importe] : c.renglones)
                renglon(f, ++fila, "4.01.01.01.01", lado, importe);
            if (c.mensaje) host_.expectMessage(c.mensaje, ui::MsgResult::OK, "Atención");
            EXPECT_EQ(f.ValidarGrillaImputaciones(), c.mensaje != nullptr);
            if (!c.mensaje) {
                EXPECT_DOUBLE_EQ(f.NetoImputaciones, 60);
                EXPECT_EQ(f.FPDSSubtotal.text(), "60.00");
                EXPECT_EQ(f.FPDSIVA.text(), "12.60");
                EXPECT_EQ(f.FPDSTotal.text(), "72.60");
            }
        }
        host_.expectMessage("La Cuenta ingresada es una Cuenta Caja", ui::MsgResult::OK, "Atención");
        EXPECT_TRUE(f.ValidarCuentaImputacion(1, "1.01.02.03.04"));
        EXPECT_EQ(f.FSPRImputaciones.text(1, 2), "CAJA");
        EXPECT_FALSE(f.ValidarCuentaImputacion(1, "4.01.01.01.01"));
    });
}

// Every amount with its rounding: the formatted ones (VAT, increased VAT, IVA perception) half away
// from zero in an ordinary note, the automatic exchange-difference note and the nets half to even.
TEST(TotalesAjuste, EveryAmountWithItsRounding) {
    using vouchers::DatosTotalesAjuste;
    struct Caso {
        const char* nombre;
        DatosTotalesAjuste d;
        double vouchers::TotalesAjuste::*campo;
        double esperado;
    };
    DatosTotalesAjuste iva;
    iva.Neto = 10.5;
    iva.TasaIVA = 5;  // 0.525
    iva.CodigoTasaIVA = 1;
    DatosTotalesAjuste acrecentamiento = iva;
    acrecentamiento.Neto = 50;
    acrecentamiento.TasaIVA = 10;
    acrecentamiento.TasaAdicional = 50.5;  // 50 x 50.5% x 10% = 2.525
    acrecentamiento.SituacionIVA = 1;
    DatosTotalesAjuste percepcion;
    percepcion.Neto = 10.5;
    percepcion.TasaPercepcionIVA = 5;  // 0.525
    DatosTotalesAjuste bajoMinimo = percepcion;
    bajoMinimo.MinimoPercepcionIVA = 0.54;
    DatosTotalesAjuste automatica;
    automatica.Automatica = true;
    automatica.DiscriminaIVA = true;
    automatica.Opcion64 = "1";
    automatica.DifCambioImporte = 10.5;
    automatica.PorcentajeIVA = 5;  // 0.525
    automatica.CodigoTasaIVA = 1;
    DatosTotalesAjuste netoTipeado;
    netoTipeado.Neto = 10.125;
    netoTipeado.CodigoTasaIVA = 1;
    DatosTotalesAjuste netoNoGravado = netoTipeado;
    netoNoGravado.CodigoTasaIVA = 0;
    using T = vouchers::TotalesAjuste;
    const Caso casos[] = {
        {"iva", iva, &T::IVA, 0.53},
        {"acrecentamiento", acrecentamiento, &T::AcrecentamientoIVA, 2.53},
        {"percepcion iva", percepcion, &T::PercepcionIVA, 0.53},
        {"percepcion bajo el minimo", bajoMinimo, &T::PercepcionIVA, 0},
        {"base bajo el minimo", bajoMinimo, &T::BasePercepcionIVA, 0},
        {"iva automatica", automatica, &T::ImporteIVA, 0.52},
        {"neto gravado", netoTipeado, &T::NetoGravado, 10.12},
        {"neto no gravado", netoNoGravado, &T::NetoNoGravado, 10.12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_DOUBLE_EQ(vouchers::CalcularTotalesAjuste(c.d).*c.campo, c.esperado);
    }
}

// A gross-income perception is due only above its minimum, at the full rate on the whole base; a
// partial credit note carries none until "Anula Total" is checked.
TEST_P(VentasAjustes, TheGrossIncomePerceptions) {
    modelo(2, "IB_PERCEPCION_013");
    prueba::fila(*admin, "IMPUESTOS",
                 {{"ITO_CODIGOIMPUESTO", Value(i16(2))},
                  {"ITO_CODIGO", Value(i16(3))},
                  {"ITO_PORCENTAJE", Value(db::Currency::fromDouble(3))},
                  {"ITO_MONTO", Value(db::Currency::fromDouble(100))}});
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_CODIGOPERCIIBB3895 = 3 WHERE MAE_CODIGO = 100");
    struct Caso {
        const char* codigo;
        const char* neto;
        bool anulaTotal;
        const char* percepcion;
    };
    const Caso casos[] = {
        {"NDEB", "100.00", false, "0.00"},  // the base equals the minimum
        {"NDEB", "100.01", false, "3.00"},  // one cent above: the rate on the whole base
        {"NCRE", "200.00", false, "0.00"},  // a partial credit note
        {"NCRE", "200.00", true, "6.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.neto + (c.anulaTotal ? " anula" : ""));
        abrir(c.codigo, [&](MFRMVentasAjustes& f) {
            ASSERT_TRUE(sucursal(f, "1"));
            // The single perception line is taken as the province's whatever its key says.
            EXPECT_EQ(f.FSPRPercepciones.maxRows(), 1);
            EXPECT_EQ(f.FSPRPercepciones.text(1, 1), "Buenos Aires");
            if (c.anulaTotal) f.clickControl(f.SCHKAnulacion);
            renglon(f, 1, "4.01.01.01.01", std::string(c.codigo) == "NDEB" ? "H" : "D", c.neto);
            EXPECT_FALSE(f.ValidarGrillaImputaciones());
            EXPECT_EQ(f.FPDSPercIIBB.text(), c.percepcion);
        });
    }
}

// The grouped exchange-difference note: type "DI", branch 99 locked, no "Anula Total"; with a total
// of 0 the instalments open nothing. Locked fields are shaded, editable ones white.
TEST_P(VentasAjustes, TheGroupedExchangeDifferenceNote) {
    int editores = 0;
    prueba::AperturaSustituta editor("MFRMNovedadesVencimientos", [&](forms::Apertura&) { ++editores; });
    abrir("NCRE",
          [&](MFRMVentasAjustes& f) {
              EXPECT_EQ(s().GLO_TipoComprobante, "DI");
              EXPECT_EQ(f.FPLISucursal.value(), "99");
              EXPECT_TRUE(f.FPLISucursal.readOnly());
              EXPECT_EQ(f.FPLISucursal.backColor(), ui::Color(15004891));
              EXPECT_FALSE(f.SCHKAnulacion.visible());
              EXPECT_EQ(f.FPDTFecha.text(), "20/02/2024");
              EXPECT_EQ(f.FPDTFecha.backColor(), ui::colors::White);
              EXPECT_EQ(f.FPDSTotal.text(), "0.00");
              f.clickControl(f.SCMDVencimientos);
              EXPECT_EQ(editores, 0);
          },
          {{"AjusteAgrupado", Value(true)}, {"LOC_DiferenciaCambio", Value(true)}});
}

// The header's own refusals keep the focus in the field.
TEST_P(VentasAjustes, TheHeaderRefusesAnEmptyBranchAndABadDate) {
    abrir("NCRE", [&](MFRMVentasAjustes& f) {
        host_.expectMessage("Se debe Ingresar un Valor", ui::MsgResult::OK, "Atención");
        EXPECT_FALSE(sucursal(f, "0"));
        EXPECT_TRUE(sucursal(f, "1"));
        f.requestFocus(f.FPDTFecha);
        f.FPDTFecha.setText("");
        host_.expectMessage("Se debe Ingresar una Fecha valida", ui::MsgResult::OK, "Atención");
        f.requestFocus(f.FPLICodigoTasaIVA);
        EXPECT_EQ(f.activeControl(), &f.FPDTFecha);
    });
}

// The note started after another (as a save starts it) takes its VAT rate from its own account, never
// from the note before: an exempt account's starts with none, as the form opens, and carries no VAT; a
// registered one's gets rate 1 again whatever the last note had.
TEST_P(VentasAjustes, ANewNoteStartsWithoutTheLastNotesVatRate) {
    prueba::fila(*admin, "CONDICIONIVA",
                 {{"IVA_CODIGO", Value(i16(3))},
                  {"IVA_SITUACION", Value("Exento")},
                  {"IVA_DISCRIMINAIVA", Value("N")}});
    prueba::fila(*admin, "IMPUESTOS",
                 {{"ITO_CODIGOIMPUESTO", Value(i16(1))},
                  {"ITO_CODIGO", Value(i16(2))},
                  {"ITO_PORCENTAJE", Value(db::Currency::fromDouble(10.5))}});
    struct Caso {
        int situacion;
        const char* codigo;
        const char* porcentaje;
        const char* total;
    };
    for (const Caso& c : {Caso{3, "", "", "100.00"}, Caso{1, "1", "21.00", "121.00"}}) {
        SCOPED_TRACE(c.situacion);
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 1 WHERE MAE_CODIGO = 100");
        abrir("NDEB", [&](MFRMVentasAjustes& f) {
            ASSERT_TRUE(sucursal(f, "1"));
            f.requestFocus(f.FPLICodigoTasaIVA);
            f.FPLICodigoTasaIVA.setText("2");
            f.requestFocus(f.FPMEObservaciones);
            ASSERT_EQ(f.FPDSValorIVA.text(), "10.50");
            admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = ? WHERE MAE_CODIGO = 100",
                           {Value(i16(c.situacion))});
            f.Auxiliar.setFocus();
            EXPECT_EQ(f.FPLICodigoTasaIVA.text(), c.codigo);
            EXPECT_EQ(f.FPDSValorIVA.text(), c.porcentaje);
            renglon(f, 1, "4.01.01.01.01", "H", "100.00");
            EXPECT_FALSE(f.ValidarGrillaImputaciones());
            EXPECT_EQ(f.FPDSTotal.text(), c.total);
        });
    }
}

// A Tab past "&Cancelar" goes round to the first field with the note as typed: its lines, totals and
// observations stay, never wiped by the focus helper that starts a new note.
TEST_P(VentasAjustes, ATabPastCancelarGoesRoundToTheFirstFieldWithTheNoteAsTyped) {
    abrir("NDEB", [&](MFRMVentasAjustes& f) {
        ASSERT_TRUE(sucursal(f, "1"));
        renglon(f, 1, "4.01.01.01.01", "H", "100.00");
        ASSERT_FALSE(f.ValidarGrillaImputaciones());
        ASSERT_EQ(f.FPDSTotal.text(), "121.00");
        f.FPMEObservaciones.setText("Ajuste de precio");
        f.requestFocus(f.SCMDSalir);
        f.pressKey(ui::keys::Tab);
        EXPECT_EQ(f.activeControl(), &f.FPLISucursal);
        EXPECT_EQ(f.FPLISucursal.text(), "1");
        EXPECT_EQ(f.FSPRImputaciones.maxRows(), 1);
        EXPECT_EQ(f.FSPRImputaciones.text(1, 1), "4.01.01.01.01");
        EXPECT_EQ(f.FPDSTotal.text(), "121.00");
        EXPECT_EQ(f.FPMEObservaciones.text(), "Ajuste de precio");
    });
}

// The rate box follows the note's currency, as on the other documents: the type's only book, proposed
// as the note opens on its account, sets the currency at once, a peso note's rate 1 and locked (Enter
// passes it by), a dollar note's rate open to typing; the branch typed again keeps it so.
TEST_P(VentasAjustes, TheRateBoxFollowsTheNotesCurrencyFromTheStart) {
    for (const auto& [moneda, bloqueada] : {std::pair{0, true}, std::pair{1, true}, std::pair{2, false}}) {
        SCOPED_TRACE(moneda);
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_MONEDA = ? WHERE TCC_CODIGO = 'NCRE'",
                       {Value(i16(moneda))});
        abrir("NCRE", [&](MFRMVentasAjustes& f) {
            EXPECT_EQ(f.FPLISucursal.text(), "1");
            EXPECT_EQ(f.FPDSCotizacionDolar.readOnly(), bloqueada);
            EXPECT_TRUE(sucursal(f, "1"));
            EXPECT_EQ(f.MCBXMoneda.itemData(f.MCBXMoneda.listIndex()), moneda == 0 ? 1 : moneda);
            EXPECT_EQ(f.FPDSCotizacionDolar.readOnly(), bloqueada);
            if (bloqueada) {
                EXPECT_EQ(f.FPDSCotizacionDolar.value(), "1");
            }
        });
    }
}

// The instalment editor gets the note's total, date and currency; it keeps its plan while the
// total does not change, and a cancelled note takes the editor with it.
TEST_P(VentasAjustes, TheInstalmentsOfTheNote) {
    std::vector<std::vector<forms::PropiedadApertura>> pedidos;
    prueba::AperturaSustituta editor("MFRMNovedadesVencimientos", [&](forms::Apertura& a) {
        pedidos.push_back(a.propiedades);
        if (!s().GLO_EditorVencimientos) s().GLO_EditorVencimientos = std::make_shared<int>(0);
    });
    auto propiedad = [](const std::vector<forms::PropiedadApertura>& p, const char* nombre) {
        for (const auto& [n, v] : p)
            if (n == nombre) return v.toText();
        return std::string("(no)");
    };
    abrir("NDEB", [&](MFRMVentasAjustes& f) {
        ASSERT_TRUE(sucursal(f, "1"));
        renglon(f, 1, "4.01.01.01.01", "H", "100.00");
        EXPECT_FALSE(f.ValidarGrillaImputaciones());
        f.clickControl(f.SCMDVencimientos);
        f.clickControl(f.SCMDVencimientos);
        ASSERT_EQ(pedidos.size(), 2u);
        EXPECT_EQ(propiedad(pedidos[0], "FPDSTotal"), f.FPDSTotal.text());
        EXPECT_EQ(propiedad(pedidos[0], "FPDT1erVto"), "05/03/2024");
        EXPECT_EQ(propiedad(pedidos[0], "LOC_TipoVencimientos"), "C");
        EXPECT_EQ(propiedad(pedidos[0], "PrimeraActivacion"), propiedad({{"x", Value(true)}}, "x"));
        EXPECT_EQ(propiedad(pedidos[1], "PrimeraActivacion"), "(no)");
        host_.expectMessage("Está seguro que desea descartar las modificaciones..?", ui::MsgResult::Yes,
                            "Atención");
        f.clickControl(f.SCMDSalir);
        EXPECT_FALSE(s().GLO_EditorVencimientos);
        EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    });
}

// A stored note shown for consult: its amounts (the subtotal is the total less the perceptions and
// VAT), only its entry's sales lines, and the entry button. For deletion the book, the electronic
// authorisation and the settled differences decide whether it may be deleted or only unhooked; a
// note that is not there says so.
TEST_P(VentasAjustes, AStoredNoteForConsultAndDelete) {
    const db::DateTime fecha = kFechaGuardada;
    notaGuardada("XA", 900);
    asiento(
        900,
        {{1, kCaja, "CAJA_EFECTIVO", 1227}, {2, kVentas, "VENTAS", 1000}, {3, kVentas, "IVA_DEBITO", 210}});
    auto abrirGuardada = [&](const char* modo, std::int32_t numero,
                             const std::function<void(MFRMVentasAjustes&)>& script) {
        abrirNotaGuardada("XA", modo, numero, script);
    };

    abrirGuardada("C", 7, [&](MFRMVentasAjustes& f) {
        EXPECT_EQ(f.caption(), "Consulta de Comprobante");
        EXPECT_EQ(f.FPDSSubtotal.value(), "1000");
        EXPECT_EQ(f.FTXTNombre.text().empty(), false);
        EXPECT_EQ(f.FTXTComprobante.text(), "Nota NCRE");
        EXPECT_EQ(f.MDBCAgrupacion.text(), "General");
        ASSERT_EQ(f.FSPRImputaciones.maxRows(), 1);
        EXPECT_EQ(f.FSPRImputaciones.text(1, MFRMVentasAjustes::ColCuenta), "4.01.01.01.01");
        EXPECT_EQ(f.FSPRImputaciones.text(1, MFRMVentasAjustes::ColDescripcion), "VENTAS");
        EXPECT_EQ(f.FSPRImputaciones.text(1, MFRMVentasAjustes::ColLado), "H");
        EXPECT_TRUE(f.SCMDAsiento.visible());
        EXPECT_FALSE(f.SCMDGrabar.enabled());
        EXPECT_EQ(f.NumeroAsiento, 900);
    });

    host_.expectMessage("No se Puede Leer el Registro de la Base", ui::MsgResult::OK, "Advertencia");
    abrirGuardada("C", 8, [&](MFRMVentasAjustes& f) {
        EXPECT_EQ(f.FPDSSubtotal.value().find("1000"), std::string::npos);
    });

    const std::string electronico = "No se Puede Eliminar por ser Comprobante Autorización Electrónica";
    struct Caso {
        const char* nombre;
        int talonario;
        bool diferencia;
        std::string mensaje;
        bool borrar, desenganchar;
        const char* rg2459 = nullptr;  // a barter row for the note, with this RG 2459 code
    };
    const Caso casos[] = {
        {"an internal book", 0, false,
         "No se encuentra Punto de Venta, no se puede Eliminar, consulte a Administración Central", false,
         false},
        {"a CAI book", 1, false, "", true, false},
        {"electronic, nothing settled", 3, false, electronico, false, false},
        {"electronic, a difference settled", 3, true,
         electronico + "\rSi continúa podrá desenganchar este Comprobante, y la Diferencia de Cambio quedará "
                       "nuevamente "
                       "pendiente de emitir.\r\rDesea continuar..?",
         true, true},
        {"a CAI book, in a barter", 1, false,
         "Comprobante afectado a un Canje \r\ren Contrato: 0001-00000012/003", false, false, ""},
        {"a CAI book, adjusted by an RG 2459 voucher", 1, false,
         "Comprobante con Ajuste de Perc. IVA Realizado\r\ren: RG59 0002-00000044 (10/03/2024)", false, false,
         "RG59"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_TIPOTALONARIO = ? WHERE TCO_TIPO = 'XA'",
                       {Value(i16(c.talonario))});
        admin->execute("DELETE FROM IECTASCTESDC");
        if (c.diferencia)
            prueba::fila(*admin, "IECTASCTESDC",
                         {{"DDC_TIPOENTIDAD", Value(i16(1))},
                          {"DDC_CODIGOUEN", Value(i16(1))},
                          {"DDC_CODIGOMAE", Value(100)},
                          {"DDC_TIPOCONCTACTE", Value("FA")},
                          {"DDC_CONCEPTOCTACTE", Value("FVTA")},
                          {"DDC_LETRACBANTE", Value("A")},
                          {"DDC_PUNTOVENTACBANTE", Value(i16(1))},
                          {"DDC_NUMEROCBANTE", Value(3)},
                          {"DDC_FECHACBANTE", Value(fecha)},
                          {"DDC_CUOTA", Value(i16(1))},
                          {"DDC_NUMERODC", Value(i16(1))},
                          {"DDC_APL_TIPOCONCTACTE", Value("XA")},
                          {"DDC_APL_CONCEPTOCTACTE", Value("NCRE")},
                          {"DDC_APL_LETRACBANTE", Value("A")},
                          {"DDC_APL_PUNTOVENTACBANTE", Value(i16(1))},
                          {"DDC_APL_NUMEROCBANTE", Value(7)},
                          {"DDC_APL_FECHACBANTE", Value(fecha)}});
        admin->execute("DELETE FROM COMPROBANTESENCANJE");
        if (c.rg2459)
            prueba::fila(*admin, "COMPROBANTESENCANJE",
                         {{"CEC_UENCUENTA", Value(1)},
                          {"CEC_CODIGOCUENTA", Value(100)},
                          {"CEC_TIPOCONTRATO", Value("C")},
                          {"CEC_UENCONTRATO", Value(1)},
                          {"CEC_NUMEROCONTRATO", Value(12)},
                          {"CEC_SECUENCIACONTRATO", Value("3")},
                          {"CEC_COMPROBANTECEREALTIPO", Value("LP")},
                          {"CEC_COMPROBANTECEREALCODIGO", Value("LPG")},
                          {"CEC_COMPROBANTECEREALLETRA", Value("A")},
                          {"CEC_COMPROBANTECEREALSUCURSAL", Value(1)},
                          {"CEC_COMPROBANTECEREALNUMERO", Value(5)},
                          {"CEC_COMPROBANTEINSUMOTIPO", Value("XA")},
                          {"CEC_COMPROBANTEINSUMOCODIGO", Value("NCRE")},
                          {"CEC_COMPROBANTEINSUMOLETRA", Value("A")},
                          {"CEC_COMPROBANTEINSUMOSUCURSAL", Value(1)},
                          {"CEC_COMPROBANTEINSUMONUMERO", Value(7)},
                          {"CEC_COMPROBANTEINSUMOFECHA", Value(fecha)},
                          {"CEC_COMPROBANTERG2459CODIGO", *c.rg2459 ? Value(c.rg2459) : Value::null()},
                          {"CEC_COMPROBANTERG2459SUCURSAL", Value(2)},
                          {"CEC_COMPROBANTERG2459NUMERO", Value(44)},
                          {"CEC_COMPROBANTERG2459FECHA", Value(db::DateTime::date(2024, 3, 10))}});
        if (!c.mensaje.empty())
            host_.expectMessage(c.mensaje, c.desenganchar ? ui::MsgResult::Yes : ui::MsgResult::OK,
                                c.rg2459 ? "Atención" : "Advertencia");
        abrirGuardada("B", 7, [&](MFRMVentasAjustes& f) {
            EXPECT_EQ(f.SCMDGrabar.caption(), "&Borrar");
            EXPECT_EQ(f.SCMDGrabar.enabled(), c.borrar);
            EXPECT_EQ(f.Desenganchar, c.desenganchar);
        });
    }
}

// A "DI" note needs no point of sale to be deleted; a note whose entry has no lines shows the rest
// of the note with its message and no rows; a missing description hides the form.
TEST_P(VentasAjustes, AStoredNoteWithoutItsBookItsLinesOrItsDescription) {
    notaGuardada("DI", 901);  // the "DI" book is at point of sale 99, not 1
    asiento(901, {});
    host_.expectMessage("No se pueden leer las imputaciones del movimiento seleccionado", ui::MsgResult::OK,
                        "Advertencia");
    abrirNotaGuardada("DI", "B", 7, [&](MFRMVentasAjustes& f) {
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.FSPRImputaciones.maxRows(), 0);
        EXPECT_EQ(f.FPDSTotal.value(), "1227");
        EXPECT_EQ(f.FTXTNombre.text().empty(), false);
        EXPECT_TRUE(f.SCMDAsiento.visible());
        EXPECT_TRUE(f.SCMDGrabar.enabled());
        EXPECT_FALSE(f.Desenganchar);
    });

    // The same note's type without a book of its own refuses, as any type but "DI" does.
    admin->execute("UPDATE FACTURAVENTACABEZA SET FVE_TIPOCOMPROBANTE = 'XB'");
    admin->execute("DELETE FROM IETCOMPROBSUC WHERE TCO_TIPO = 'XB'");
    host_.expectMessage("No se pueden leer las imputaciones del movimiento seleccionado", ui::MsgResult::OK,
                        "Advertencia");
    host_.expectMessage(
        "No se encuentra Punto de Venta, no se puede Eliminar, consulte a Administración Central",
        ui::MsgResult::OK, "Advertencia");
    abrirNotaGuardada("XB", "B", 7, [&](MFRMVentasAjustes& f) { EXPECT_FALSE(f.SCMDGrabar.enabled()); });

    const struct {
        const char* nombre;
        const char *cambio, *deshacer;
        const char* mensaje;
    } casos[] = {
        {"no denomination", "UPDATE IETCOMPROBTCODIGO SET TCC_CODIGO = 'OTRO' WHERE TCC_TIPO = 'XB'",
         "UPDATE IETCOMPROBTCODIGO SET TCC_CODIGO = 'NCRE' WHERE TCC_TIPO = 'XB'", "Código Comprobante"},
        {"no account", "UPDATE MAESTROCUENTAS SET MAE_CODIGO = 101 WHERE MAE_CODIGO = 100",
         "UPDATE MAESTROCUENTAS SET MAE_CODIGO = 100 WHERE MAE_CODIGO = 101", "CUENTA"},
        {"no VAT condition", "UPDATE FACTURAVENTACABEZA SET FVE_SITUACIONIVAMAE = 9",
         "UPDATE FACTURAVENTACABEZA SET FVE_SITUACIONIVAMAE = 1", "Condicion de Iva"},
        {"no grouping", "UPDATE FACTURAVENTACABEZA SET FVE_CODIGOAGP = 9",
         "UPDATE FACTURAVENTACABEZA SET FVE_CODIGOAGP = 1", "Agrupacion"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute(c.cambio);
        host_.expectMessage("No se pueden leer las imputaciones del movimiento seleccionado",
                            ui::MsgResult::OK, "Advertencia");
        host_.expectMessage(std::string("No se Puede Leer el Registro de ") + c.mensaje +
                                " indicado en el movimiento seleccionado",
                            ui::MsgResult::OK, "Advertencia");
        // The form hides while it loads: its modal script never runs.
        bool mostrado = false;
        host_.onModal("MFRMVentasAjustes", [&](ui::Form& f) {
            mostrado = true;
            f.hide();
        });
        s().GLO_Modo = "C";
        forms::Apertura a{s(), "MFRMVentasAjustes"};
        a.propiedades = {{"PrimeraActivacion", Value(true)}};
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_FALSE(mostrado);
        admin->execute(c.deshacer);
    }
}

ORV_ON_BOTH_ENGINES(VentasAjustes);

}  // namespace
