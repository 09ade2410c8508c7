// The livestock settlement form: its modes and life cycle, the header (account, taxpayer, number with
// its CAI or COE, date and the registered check), the items with their totals, and the due dates.
#include "tests/vouchers/withholding/Retenciones.h"
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"

namespace {

using namespace retenciones;
using vouchers::MFRMVentasComprasHacienda;

constexpr const char* kCuitValida = "20123456786";
constexpr const char* kNombre = "MFRMVentasComprasHacienda";

class Hacienda : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "PROVINCIAS",
                     {{"PCI_CODIGO", Value(i16(2))}, {"PCI_DESCRIPCION", Value("Santa Fe")}});
        codigoPostal(7, "2000", "Rosario", Value(i16(2)));
        condicionIva(1, "Responsable Inscripto", "D");
        condicionIva(5, "Consumidor Final", "N");
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", Value(i16(2))},
                      {"ITO_CODIGO", Value(i16(1))},
                      {"ITO_DESCRIPCION", Value("Inscripto")}});
        prueba::fila(*admin, "AGRUPACIONES",
                     {{"AGP_CODIGO", Value(1)}, {"AGP_DESCRIPCION", Value("General")}});
        prueba::fila(*admin, "IECTACTEAGRCCOD",
                     {{"ACO_CODIGOAGP", Value(1)}, {"ACO_TIPO", Value("LP")}, {"ACO_CODIGO", Value("LPH")}});
        for (int c : {100, 200}) cuentaCompleta(c, 1);
        codigo("LP", "LPH", "Liquidacion Hacienda", 114);
        talonario("LP", 1);
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_CANTIDADRENGLONES = 10");
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202312', PAR_GEN_ANIOMESIVAVENTAS = "
            "'202312'");
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        for (const auto& [codigo, acumulador, porcentaje] :
             {std::tuple{5, "N", 10.0}, {6, "I", 100.0}, {7, "RETIV", -5.0}, {8, "O", 100.0}})
            item(codigo, acumulador, porcentaje);
        s().GLO_TipoLiquidacion = "P";
        s().GLO_SucursalComprobante = 1;
        s().GLO_CompraVenta = "C";
        s().GLO_TipoComprobante = "LP";
        s().GLO_CodigoComprobante = "LPH";
    }
    void codigoPostal(int codigo, const char* oficial, const char* ciudad, Value provincia) {
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(i16(codigo))},
                      {"CPT_CODIGOOFICIAL", Value(oficial)},
                      {"CPT_DESCRIPCION", Value(ciudad)},
                      {"CPT_PROVINCIA", provincia}});
    }
    void condicionIva(int codigo, const char* situacion, const char* discrimina) {
        prueba::fila(*admin, "CONDICIONIVA",
                     {{"IVA_CODIGO", Value(i16(codigo))},
                      {"IVA_DESCRIPCION", Value(situacion)},
                      {"IVA_SITUACION", Value(situacion)},
                      {"IVA_DISCRIMINAIVA", Value(discrimina)}});
    }
    void cuentaCompleta(int codigo, int iva) {
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_DNICUIT = ?, MAE_CODIGOIDENTIFICACION = '80', MAE_SITUACIONIVA = "
            "?, "
            "MAE_CALLE = 'Córdoba', MAE_NUMERO = 1200, MAE_CODIGOPOSTAL = 7, MAE_CODIGOPERCIIBB3895 = 1 "
            "WHERE "
            "MAE_CODIGOUEN = 1 AND MAE_CODIGO = ?",
            {Value(kCuitValida), Value(i16(iva)), Value(codigo)});
        prueba::fila(*admin, "AGRUPACIONESCUENTA",
                     {{"ACU_CODIGOUEN", Value(i16(1))},
                      {"ACU_CODIGOMAE", Value(codigo)},
                      {"ACU_CODIGOAGP", Value(1)}});
    }
    void item(int codigo, const char* acumulador, double porcentaje) {
        prueba::fila(*admin, "ITEMSCOMPROBANTES",
                     {{"ITC_CODIGO", Value(i16(codigo))},
                      {"ITC_DESCRIPCION", Value("Item " + std::to_string(codigo))},
                      {"ITC_PORCENTAJE", Value(db::Currency::fromDouble(porcentaje))},
                      {"ITC_ACUMULADOR", Value(acumulador)},
                      {"ITC_AFECTACION", Value("D")},
                      {"ITC_UEN", Value(i16(0))},
                      {"ITC_CLASEMOVIMIENTO", Value(114)}});
    }
    // A stored partial settlement of account 100, number 7, with one line and its journal entry
    // (0: none); the session's key points at it.
    void guardada(int asiento) {
        const db::DateTime fecha = db::DateTime::date(2024, 3, 1);
        prueba::fila(*admin, "PARCIALCABEZA",
                     {{"PAV_TIPOCOMPROBANTE", Value("LP")},
                      {"PAV_CODIGOCOMPROBANTE", Value("LPH")},
                      {"PAV_LETRACOMPROBANTE", Value("A")},
                      {"PAV_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"PAV_NUMEROCOMPROBANTE", Value(7)},
                      {"PAV_FECHA", Value(fecha)},
                      {"PAV_CODIGOUENCTA", Value(i16(1))},
                      {"PAV_CODIGOMAE", Value(100)},
                      {"PAV_RAZONSOCIALMAE", Value("Cuenta 100")},
                      {"PAV_CODIGOIDENTIFICACIONMAE", Value("80")},
                      {"PAV_DNICUITMAE", Value(kCuitValida)},
                      {"PAV_SITUACIONIVAMAE", Value(i16(1))},
                      {"PAV_CODIGOAGP", Value(1)},
                      {"PAV_MONEDA", Value(i16(1))},
                      {"PAV_CAMBIO", Value(db::Currency::fromDouble(1))},
                      {"PAV_SUCURSAL", Value(i16(1))},
                      {"PAV_ASIENTO", Value(asiento)},
                      {"PAV_IMPORTETOTAL", Value(db::Currency::fromDouble(30))}});
        prueba::fila(*admin, "PARCIALRENGLON",
                     {{"PVR_TIPOCOMPROBANTE", Value("LP")},
                      {"PVR_CODIGOCOMPROBANTE", Value("LPH")},
                      {"PVR_LETRACOMPROBANTE", Value("A")},
                      {"PVR_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"PVR_NUMEROCOMPROBANTE", Value(7)},
                      {"PVR_CODIGOUENCTA", Value(i16(1))},
                      {"PVR_CODIGOMAE", Value(100)},
                      {"PVR_ITEM", Value(i16(5))},
                      {"PVR_CANTIDAD", Value(db::Currency::fromDouble(3))},
                      {"PVR_PRECIOVENTA", Value(db::Currency::fromDouble(100))},
                      {"PVR_PORCENTAJE", Value(db::Currency::fromDouble(10))}});
        if (asiento != 0)
            prueba::fila(*admin, "IECTBASIENTO",
                         {{"ASE_SUCURSAL", Value(i16(1))}, {"ASE_NUMEROASIENTOINT", Value(asiento)}});
        s().GLO_LetraComprobante = "A";
        s().GLO_SucursalComprobante = 1;
        s().GLO_NumeroComprobante = 7;
        s().GLO_FechaComprobante = fecha;
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = 100;
    }
    // The form in a mode on the session's key; the script runs while it is shown. False when the
    // form closed before the script could run.
    bool abrir(const char* modo, const std::function<void(MFRMVentasComprasHacienda&)>& script) {
        s().GLO_Modo = modo;
        bool corrio = false;
        host_.onModal(kNombre, [&](ui::Form& f) {
            if (!f.isVisible()) return;
            corrio = true;
            script(static_cast<MFRMVentasComprasHacienda&>(f));
            f.hide();
        });
        forms::Apertura a{s(), kNombre};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        return corrio;
    }
    static bool tipearCuenta(MFRMVentasComprasHacienda& f, const char* cuenta) {
        f.requestFocus(f.FPLICodigoCuenta);
        f.FPLICodigoCuenta.setText(cuenta);
        f.requestFocus(f.FTXTLetracomprobante);
        return f.activeControl() == &f.FTXTLetracomprobante;
    }
    static void celda(MFRMVentasComprasHacienda& f, int fila, int col, const std::string& texto) {
        f.FSPRItemsParcial.setActiveCell(fila, col);
        f.FSPRItemsParcial.setValue(fila, col, "");
        f.typeText(texto);
        f.pressKey(ui::keys::Tab);
    }
    static void renglon(MFRMVentasComprasHacienda& f, int fila, int codigo, const char* cantidad,
                        const char* precio) {
        f.FSPRItemsParcial.setActiveCell(fila, 1);
        f.FSPRItemsParcial.setValue(fila, 1, "");
        f.typeText(std::to_string(codigo));
        f.pressKey(ui::keys::Tab);
        celda(f, fila, 3, cantidad);
        celda(f, fila, 4, precio);
    }
    static std::string monto(const ui::Edit& e) { return e.value(); }
};

// Mode "A" on a code without its voucher-code row closes at once and does not refresh the list.
TEST_P(Hacienda, AMissingVoucherCodeClosesTheForm) {
    s().GLO_CodigoComprobante = "NOHAY";
    s().GLO_Respuesta = Value(true);
    host_.expectMessage(ui::MsgIcon::Exclamation, "Comprobante Inexistente", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(abrir("A", [](MFRMVentasComprasHacienda&) {}));
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
}

// Mode "A": caption, first field, Grabar; Cancelar asks, and does nothing while Grabar is off.
TEST_P(Hacienda, ModeAddStartsOnTheAccountAndAsksBeforeLeaving) {
    EXPECT_TRUE(abrir("A", [&](MFRMVentasComprasHacienda& f) {
        EXPECT_EQ(f.caption(), "Alta de Liquidacion Hacienda");
        EXPECT_EQ(f.FTXTCodigoComprobante.text(), "LPH");
        EXPECT_EQ(f.FTXTLetracomprobante.text(), "A");
        EXPECT_EQ(f.SCMDGrabar.caption(), "Grabar");
        EXPECT_EQ(f.activeControl(), &f.FPLICodigoUENCta);
        EXPECT_TRUE(f.SCMDVencimientos.visible());
        EXPECT_FALSE(f.SFRMContribuyente.visible());
        f.SCMDGrabar.setEnabled(false);
        f.clickControl(f.SCMDSalir);
        EXPECT_TRUE(f.isVisible());
        f.SCMDGrabar.setEnabled(true);
        host_.expectMessage("Está seguro que desea descartar las modificaciones..?", ui::MsgResult::No,
                            "Atención");
        f.clickControl(f.SCMDSalir);
        EXPECT_TRUE(f.isVisible());
        host_.expectMessage("Está seguro que desea descartar las modificaciones..?", ui::MsgResult::Yes,
                            "Atención");
        f.clickControl(f.SCMDSalir);
        EXPECT_FALSE(f.isVisible());
    }));
}

// "C" and "B" show the stored settlement read-only; "&Asiento" only with an entry; "C" leaves
// without a question; company kind "K" never shows "&Vencimientos".
TEST_P(Hacienda, StoredSettlementModes) {
    guardada(0);
    EXPECT_TRUE(abrir("C", [&](MFRMVentasComprasHacienda& f) {
        EXPECT_EQ(f.caption(), "Consulta de Liquidacion Hacienda");
        EXPECT_EQ(f.FPLICodigoCuenta.text(), "100");
        EXPECT_EQ(f.FTXTNombre.text(), "Cuenta 100");
        EXPECT_EQ(f.FMSKDnicuit.text(), "20-12345678-6");
        EXPECT_EQ(f.MDBCAgrupacion.text(), "General");
        EXPECT_EQ(f.FSPRItemsParcial.maxRows(), 1);
        EXPECT_EQ(f.FSPRItemsParcial.text(1, 2), "Item 5 (Gravado)");
        EXPECT_EQ(f.FSPRItemsParcial.value(1, 6), "30");
        EXPECT_EQ(monto(f.FPDSMontoGravado), "30");
        EXPECT_EQ(monto(f.FPDSTotal), "30");
        EXPECT_FALSE(f.SFRMCuenta.enabled());
        EXPECT_FALSE(f.SCMDGrabar.enabled());
        EXPECT_FALSE(f.SCMDAsiento.visible());
        EXPECT_FALSE(f.SCMDContribuyente.visible());
        f.clickControl(f.SCMDSalir);  // no question expected
        EXPECT_FALSE(f.isVisible());
    }));
    EXPECT_TRUE(abrir("B", [&](MFRMVentasComprasHacienda& f) {
        EXPECT_EQ(f.SCMDGrabar.caption(), "Borrar");
        EXPECT_FALSE(f.SCMDAsiento.visible());
        EXPECT_FALSE(f.SCMDGrabar.enabled());  // no entry: nothing to undo
    }));
    admin->execute("DELETE FROM PARCIALCABEZA");
    admin->execute("DELETE FROM PARCIALRENGLON");
    guardada(44);
    s().GLO_RsParametrosLiquidacion = admin->query("SELECT 'K' AS PAL_TIPOEMPRESA");
    EXPECT_TRUE(abrir("B", [&](MFRMVentasComprasHacienda& f) {
        EXPECT_TRUE(f.SCMDAsiento.visible());
        EXPECT_EQ(f.LOC_AsientoNumero, 44);
        EXPECT_FALSE(f.SCMDVencimientos.visible());
    }));
}

// A read that fails while the settlement loads: the gateway's box, the error box, and the form as
// the clearing left it.
TEST_P(Hacienda, AReadErrorWhileLoadingChangesNothing) {
    guardada(0);
    admin->execute("DROP TABLE PARCIALRENGLON");
    host_.expectMessage("No se puede obtener el ADO Recorset", ui::MsgResult::OK);
    host_.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_TRUE(abrir("C", [&](MFRMVentasComprasHacienda& f) {
        EXPECT_EQ(f.FPLICodigoCuenta.text(), "0");
        EXPECT_EQ(f.FTXTNombre.text(), "");
        EXPECT_EQ(f.FSPRItemsParcial.maxRows(), 1);
        EXPECT_FALSE(f.SCMDGrabar.enabled());
    }));
}

// An account that cannot be used keeps the focus in its box with its message.
TEST_P(Hacienda, AnAccountRefused) {
    struct Caso {
        const char* sql;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"UPDATE MAESTROCUENTAS SET MAE_DNICUIT = '20123456780'", "La CUIT no es válida."},
        {"DELETE FROM IECTACTEAGRCCOD", " Agrupaciones No Existentes para este Comprobante "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        admin->execute(c.sql);
        host_.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, "Atención");
        abrir("A", [&](MFRMVentasComprasHacienda& f) {
            EXPECT_FALSE(tipearCuenta(f, "100"));
            EXPECT_EQ(f.activeControl(), &f.FPLICodigoCuenta);
        });
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_DNICUIT = ?", {Value(kCuitValida)});
    }
}

// A read that fails while the account is checked: the error box, the account refused, its frame
// untouched.
TEST_P(Hacienda, AReadErrorWhileCheckingTheAccount) {
    abrir("A", [&](MFRMVentasComprasHacienda& f) {
        admin->execute("DROP TABLE IMPUESTOS");
        host_.expectMessage("No se puede obtener el ADO Recorset", ui::MsgResult::OK);
        host_.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        EXPECT_FALSE(tipearCuenta(f, "100"));
        EXPECT_EQ(f.activeControl(), &f.FPLICodigoCuenta);
        EXPECT_EQ(f.FTXTNombre.text(), "");
        EXPECT_EQ(f.FTXTCondicionIVA.text(), "");
    });
}

// The account fills its frame and the taxpayer; a postal code without province says so; another
// taxpayer locks the perceptions, the account itself unlocks them.
TEST_P(Hacienda, TheAccountAndTheTaxpayer) {
    codigoPostal(8, "2100", "Casilda", Value::null());
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_CODIGOPOSTAL = 8 WHERE MAE_CODIGO = 200");
    abrir("A", [&](MFRMVentasComprasHacienda& f) {
        ASSERT_TRUE(tipearCuenta(f, "100"));
        EXPECT_EQ(f.FTXTNombre.text(), "Cuenta 100");
        EXPECT_EQ(f.FTXTCondicionIVA.text(), "Responsable Inscripto");
        EXPECT_TRUE(f.LOC_DiscriminaIva);
        EXPECT_EQ(f.FTXTContribuyenteProvincia.text(), "Santa Fe");
        EXPECT_FALSE(f.FPDSPercIVA.readOnly());
        f.clickControl(f.SCMDContribuyente);
        EXPECT_TRUE(f.SFRMContribuyente.visible());
        EXPECT_EQ(f.activeControl(), &f.FPLIContribuyenteCodigoCuenta);
        f.FPLIContribuyenteCodigoCuenta.setText("200");
        f.requestFocus(f.FTXTContribuyenteCalle);
        EXPECT_EQ(f.FTXTContribuyenteRazonSocial.text(), "Cuenta 200");
        EXPECT_EQ(f.FTXTContribuyenteProvincia.text(), "Falta Cargar datos");
        EXPECT_TRUE(f.FPDSPercIVA.readOnly());
        EXPECT_TRUE(f.FPDSPercIIBB.readOnly());
        f.requestFocus(f.FPLIContribuyenteCodigoCuenta);
        f.FPLIContribuyenteCodigoCuenta.setText("100");
        f.requestFocus(f.FTXTContribuyenteCalle);
        EXPECT_FALSE(f.FPDSPercIVA.readOnly());
    });
}

// The number and its CAI: an electronic point of sale makes the COE, an expired CAI date holds
// Grabar until a later one, "&Registrar CAI" with no CAI opens nothing, and an already registered
// settlement sends the focus back to the account.
TEST_P(Hacienda, TheNumberCaiAndDate) {
    guardada(0);
    int talonarios = 0;
    prueba::AperturaSustituta grilla("IEMFRMGrillaTalonariosComprobantes",
                                     [&](forms::Apertura&) { ++talonarios; });
    abrir("A", [&](MFRMVentasComprasHacienda& f) {
        ASSERT_TRUE(tipearCuenta(f, "100"));
        f.clickControl(f.SCMDCAI);
        EXPECT_EQ(talonarios, 0);
        f.FPLISucursalComprobante.setText("3310");
        f.FPLINumeroComprobante.setText("1234");
        f.requestFocus(f.FTXTCAI);
        EXPECT_EQ(f.MLBLCAI.caption(), "COE");
        EXPECT_EQ(f.FTXTCAI.text(), "331000001234");
        EXPECT_EQ(f.FTXTCompFiscal.text(), "N");
        EXPECT_EQ(f.FPDTVtoCAI.text(), f.FPDTFecha.text());
        f.requestFocus(f.FPDTVtoCAI);
        f.FPDTVtoCAI.setText("01/01/2024");
        host_.expectMessage("El C.A.I. se encuentra vencido, No ingrese este Comprobante", ui::MsgResult::OK,
                            "Atención");
        f.requestFocus(f.FTXTCompFiscal);
        EXPECT_EQ(f.activeControl(), &f.FPDTVtoCAI);
        EXPECT_FALSE(f.SCMDGrabar.enabled());
        f.FPDTVtoCAI.setText("31/12/2024");
        f.requestFocus(f.FTXTCompFiscal);
        EXPECT_TRUE(f.SCMDGrabar.enabled());
        f.clickControl(f.SCMDCAI);
        EXPECT_EQ(talonarios, 1);
        // The stored settlement's number and date.
        f.FPLISucursalComprobante.setText("1");
        f.FPLINumeroComprobante.setText("7");
        f.requestFocus(f.FPDTFecha);
        f.FPDTFecha.setText("01/03/2024");
        host_.expectMessage("El Comprobante ya se encuentra Registrado", ui::MsgResult::OK, "Atención");
        f.requestFocus(f.FPLISucursalComprobante);
        EXPECT_EQ(f.activeControl(), &f.FPLICodigoCuenta);
    });
}

// The lines: their amounts and colour, the totals by accumulator, the keys, and the VAT lines of an
// account that does not itemise VAT.
TEST_P(Hacienda, TheItemsAndTheirTotals) {
    abrir("A", [&](MFRMVentasComprasHacienda& f) {
        ui::Grid& g = f.FSPRItemsParcial;
        ASSERT_TRUE(tipearCuenta(f, "100"));
        f.requestFocus(g);
        renglon(f, 1, 5, "3", "100");
        EXPECT_EQ(g.text(1, 2), "Item 5 (Gravado)");
        EXPECT_EQ(g.value(1, 6), "30");
        EXPECT_EQ(monto(f.FPDSMontoGravado), "30");
        // Retyping the same code keeps the row as it is.
        admin->execute("UPDATE ITEMSCOMPROBANTES SET ITC_DESCRIPCION = 'Otro' WHERE ITC_CODIGO = 5");
        celda(f, 1, 1, "5");
        EXPECT_EQ(g.text(1, 2), "Item 5 (Gravado)");
        EXPECT_EQ(g.value(1, 3), "3");
        // Ins on a row with an amount appends one; quantity 0 prices as price x % / 100.
        g.setActiveCell(1, 3);
        f.pressKey(ui::keys::Insert);
        ASSERT_EQ(g.maxRows(), 2);
        renglon(f, 2, 6, "0", "21");
        EXPECT_EQ(g.value(2, 6), "21");
        EXPECT_EQ(monto(f.FPDSIVA), "21");
        f.pressKey(ui::keys::Insert);
        ASSERT_EQ(g.maxRows(), 3);
        renglon(f, 3, 7, "0", "100");
        EXPECT_EQ(g.value(3, 6), "-5");
        EXPECT_EQ(g.foreColor(3, 6), ui::colors::Red);
        EXPECT_EQ(monto(f.FPDSRetIVA), "-5");
        EXPECT_EQ(monto(f.FPDSTotal), "46");
        EXPECT_TRUE(f.MDBCCategoriaGanancias.visible());
        EXPECT_EQ(f.MDBCCategoriaGanancias.text(), "0 - Ninguno ");
        // Ins on a row that is not the last adds nothing; on a last row of amount 0 it goes to its quantity.
        g.setActiveCell(1, 3);
        f.pressKey(ui::keys::Insert);
        EXPECT_EQ(g.maxRows(), 3);
        // Supr deletes the active row; the VAT withholding gone, the concept hides.
        g.setActiveCell(3, 3);
        f.pressKey(ui::keys::Delete);
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(monto(f.FPDSTotal), "51");
        EXPECT_FALSE(f.MDBCCategoriaGanancias.visible());
        f.pressKey(ui::keys::Delete);
        f.pressKey(ui::keys::Delete);
        ASSERT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.value(1, 1), "0");
        EXPECT_EQ(monto(f.FPDSTotal), "0");
        host_.expectMessage("Al menos se debe Ingresar un Item", ui::MsgResult::OK, "Atención");
        EXPECT_TRUE(f.ErroresFSPRItemsParcial());
    });
    // An account that does not itemise VAT: its VAT lines stay out of the VAT box.
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 5");
    abrir("A", [&](MFRMVentasComprasHacienda& f) {
        ASSERT_TRUE(tipearCuenta(f, "100"));
        f.requestFocus(f.FSPRItemsParcial);
        renglon(f, 1, 6, "0", "21");
        EXPECT_EQ(monto(f.FPDSIVA), "0");
        EXPECT_EQ(monto(f.FPDSTotal), "0");
    });
}

// The due dates: a total of 0 never opens the editor; a second call with the same lines keeps the
// plan; another total rebuilds it.
TEST_P(Hacienda, TheDueDates) {
    std::vector<std::vector<forms::PropiedadApertura>> pedidos;
    prueba::AperturaSustituta editor("MFRMNovedadesVencimientos", [&](forms::Apertura& a) {
        if (a.propiedadBool("MostrarEditor", true)) pedidos.push_back(a.propiedades);
        if (!s().GLO_EditorVencimientos) s().GLO_EditorVencimientos = std::make_shared<int>(0);
    });
    auto propiedad = [](const std::vector<forms::PropiedadApertura>& p, const char* nombre) {
        for (const auto& [n, v] : p)
            if (n == nombre) return v.toText();
        return std::string("(no)");
    };
    abrir("A", [&](MFRMVentasComprasHacienda& f) {
        ASSERT_TRUE(tipearCuenta(f, "100"));
        f.clickControl(f.SCMDVencimientos);
        EXPECT_TRUE(pedidos.empty());
        f.requestFocus(f.FSPRItemsParcial);
        renglon(f, 1, 5, "3", "100");
        f.clickControl(f.SCMDVencimientos);
        f.clickControl(f.SCMDVencimientos);
        f.requestFocus(f.FSPRItemsParcial);
        renglon(f, 1, 5, "4", "100");
        f.clickControl(f.SCMDVencimientos);
        ASSERT_EQ(pedidos.size(), 3u);
        EXPECT_EQ(propiedad(pedidos[0], "FPDSTotal"), "30");
        EXPECT_EQ(propiedad(pedidos[0], "FPDT1erVto"), f.FPDTFecha.text());
        EXPECT_EQ(propiedad(pedidos[0], "LOC_TipoVencimientos"), "C");
        EXPECT_EQ(propiedad(pedidos[1], "PrimeraActivacion"), "(no)");
        EXPECT_EQ(propiedad(pedidos[1], "FPDSTotal"), "(no)");
        EXPECT_EQ(propiedad(pedidos[2], "FPDSTotal"), "40");
        EXPECT_EQ(propiedad(pedidos[2], "PrimeraActivacion"), "(no)");
    });
}

ORV_ON_BOTH_ENGINES(Hacienda);

}  // namespace
