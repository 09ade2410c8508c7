// The livestock settlement form: its modes and life cycle, the header (account, taxpayer, number with
// its CAI or COE, date and the registered check), the items with their totals, and the due dates.
#include "tests/vouchers/livestock/Hacienda.h"

namespace {

using namespace hacienda;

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
