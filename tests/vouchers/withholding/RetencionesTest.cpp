// The withholding voucher list (both processes, its openers and messages), the voucher form's
// set-up (side, voucher code, book, modes) and the contract check of a voucher's reference.
#include "tests/vouchers/withholding/Retenciones.h"

namespace {

using namespace retenciones;

// Every message of the list, each leaving it open.
TEST_P(Retenciones, TheListMessages) {
    host_.expectMessage(ui::MsgIcon::Exclamation, " Comprobantes No Existentes", ui::MsgResult::OK,
                        "Atención");
    host_.expectMessage(ui::MsgIcon::Exclamation, "Debe seleccionar un comprobante", ui::MsgResult::OK,
                        "Atención");
    host_.expectMessage(ui::MsgIcon::Exclamation, "Se debe Ingresar una UEN Valida", ui::MsgResult::OK,
                        "Atención");
    host_.expectMessage("MFRMGrillaMaestroCuentas", ui::MsgResult::OK);
    host_.expectMessage(ui::MsgIcon::Exclamation, "Se debe Ingresar una Cuenta Valida", ui::MsgResult::OK,
                        "Atención");
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "No Hay Registros para Visualizar\rDebe Actualizar esta Tabla", ui::MsgResult::OK,
                        "Advertencia");
    s().GLO_Modo = "";
    lista("R", [&](MFRMGrillaComprobantesRetenciones& g) {
        EXPECT_EQ(g.MDBCComprobantes.listCount(), 1);
        g.clickControl(g.SCMDAgregar);
        g.requestFocus(g.FPLIcodigoUencuenta);
        g.FPLIcodigoUencuenta.setText("99");
        EXPECT_FALSE(g.validateControls());
        EXPECT_EQ(s().GLO_Modo, g.ModoFormulario);  // the UEN lookup's "S" ends with it
        g.FPLIcodigoUencuenta.setText("1");
        EXPECT_TRUE(g.validateControls());
        EXPECT_EQ(g.FTXTNombreuen.text(), "CASA CENTRAL");
        g.requestFocus(g.FPLICodigoCuenta);
        g.FPLICodigoCuenta.setText("999");
        EXPECT_FALSE(g.validateControls());
        g.FPLICodigoCuenta.setText("0");
        EXPECT_TRUE(g.validateControls());
        EXPECT_EQ(g.FTXTRazonSocial.text(), "Todas las Cuentas");
        g.requestFocus(g.FSPRComprobantes);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        // A period that ends before it starts is refused naming it, before the list is read.
        g.requestFocus(g.FPDTFechadesde);
        g.FPDTFechadesde.setText("05/03/2024");
        g.FPDTFechahasta.setText("01/03/2024");
        host_.expectMessage(
            ui::MsgIcon::Exclamation,
            "Verifique el rango de fechas solicitado\r\nPeríodo: el hasta es anterior al desde.",
            ui::MsgResult::OK, "Atención");
        g.requestFocus(g.FSPRComprobantes);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(g.activeControl(), &g.FPDTFechadesde);
        EXPECT_EQ(g.FSPRComprobantes.maxRows(), 0);
    });
}

// Agregar hands a new voucher over only with a code chosen; Consultar asks no permission while
// Modificar and Borrar do; the row's key reaches the voucher form.
TEST_P(Retenciones, TheButtonsHandTheVoucherOver) {
    codigo("RI", "I129", "Ret. IIBB", 210);
    retencion("C", 100, 7, db::DateTime::date(2024, 3, 1));
    for (const char* boton : {"SCMDConsultar", "SCMDModificar", "SCMDBorrar"})
        admin->execute(
            "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
            "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
            "VALUES "
            "('Orvanel', ?, ?, 0, 'x', 0, 9, 0)",
            {Value(kLista), Value(boton)});
    std::vector<std::string> modos;
    prueba::AperturaSustituta voucher("MFRMVentasComprasRetenciones", [&](forms::Apertura& a) {
        modos.push_back(a.sesion.GLO_Modo);
        EXPECT_EQ(a.sesion.GLO_TipoComprobante, "RI");
        EXPECT_EQ(a.sesion.GLO_CodigoComprobante, "I129");
        EXPECT_EQ(a.sesion.GLO_UenCuentaComprobante, 1);
        EXPECT_EQ(a.sesion.GLO_CompraVenta, "C");
    });
    host_.expectMessage("Debe seleccionar un comprobante", ui::MsgResult::OK);
    for (int i = 0; i < 2; ++i)
        host_.expectMessage("Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada",
                            ui::MsgResult::OK);
    lista("R", [&](MFRMGrillaComprobantesRetenciones& g) {
        desde(g, "01/01/2024");
        g.clickControl(g.SCMDAgregar);  // "Todos los Comprobantes"
        EXPECT_TRUE(modos.empty());
        g.MDBCComprobantes.setListIndex(1);
        g.clickControl(g.SCMDAgregar);
        ASSERT_EQ(modos, std::vector<std::string>{"A"});
        EXPECT_EQ(s().GLO_NumeroComprobante, 0);
        EXPECT_EQ(s().GLO_LetraComprobante, " ");
        EXPECT_EQ(s().GLO_CodigoCuentaComprobante, 0);
        ASSERT_EQ(g.FSPRComprobantes.maxRows(), 1);
        EXPECT_EQ(g.FSPRComprobantes.text(1, 2), "RI/I129 A 0002-00000007");
        EXPECT_EQ(g.FSPRComprobantes.text(1, 15), "(01-000100) Cuenta 100");
        EXPECT_EQ(g.MLBLRazonsocial.caption(), "(01-000100) Cuenta 100");
        g.clickControl(g.SCMDModificar);
        g.clickControl(g.SCMDBorrar);
        g.clickControl(g.SCMDConsultar);
        EXPECT_EQ(modos, (std::vector<std::string>{"A", "C"}));
        EXPECT_EQ(s().GLO_NumeroComprobante, 7);
        EXPECT_EQ(s().GLO_SucursalComprobante, 2);
        EXPECT_EQ(s().GLO_CodigoCuentaComprobante, 100);
        EXPECT_EQ(s().GLO_FechaComprobante, db::DateTime::date(2024, 3, 1));
        EXPECT_EQ(s().GLO_TipoLiquidacion, "P");  // the code names no master table
        // A process the list does not serve opens nothing.
        s().GLO_TipoProceso = "X";
        g.FSPRComprobantes.setActiveCell(1, 1);
        g.clickControl(g.SCMDConsultar);
        EXPECT_EQ(modos.size(), 2u);
    });
}

// "LH" without a code lists partial and final settlements as one list, newest first; a row's master
// table tells the settlement form which one it is.
TEST_P(Retenciones, SettlementsOfBothTablesNewestFirst) {
    codigo("CH", "LPH", "Liquidación parcial", 114, "PARCIALCABEZA");
    codigo("CH", "LFH", "Liquidación final", 114, "FINALCABEZA");
    liquidacion("PARCIALCABEZA", "PAV_", "LPH", 1, db::DateTime::date(2024, 2, 10));
    liquidacion("PARCIALCABEZA", "PAV_", "LPH", 2, db::DateTime::date(2024, 3, 1));
    liquidacion("FINALCABEZA", "FIV_", "LFH", 3, db::DateTime::date(2024, 2, 20));
    std::vector<std::string> tipos;
    prueba::AperturaSustituta hacienda("MFRMVentasComprasHacienda", [&](forms::Apertura& a) {
        tipos.push_back(a.sesion.GLO_TipoLiquidacion);
    });
    lista("LH", [&](MFRMGrillaComprobantesRetenciones& g) {
        EXPECT_EQ(g.SPNLParcial.caption(), "Comprobantes Liquidaciones NO Propias");
        EXPECT_FALSE(g.SCMDModificar.visible());
        EXPECT_EQ(g.MDBCComprobantes.listCount(), 3);
        desde(g, "01/01/2024");
        g.requestFocus(g.FSPRComprobantes);
        EXPECT_EQ(columna(g.FSPRComprobantes, 1),
                  (std::vector<std::string>{"01/03/2024", "20/02/2024", "10/02/2024"}));
        EXPECT_EQ(columna(g.FSPRComprobantes, 16),
                  (std::vector<std::string>{"PARCIALCABEZA", "FINALCABEZA", "PARCIALCABEZA"}));
        EXPECT_EQ(g.FSPRComprobantes.text(1, 7), "10.50");
        g.FSPRComprobantes.setActiveCell(2, 1);
        g.clickControl(g.SCMDConsultar);
        // One code: only its table.
        g.MDBCComprobantes.setListIndex(2);
        g.requestFocus(g.MDBCComprobantes);
        ASSERT_TRUE(g.validateControls());
        g.requestFocus(g.FSPRComprobantes);
        EXPECT_EQ(columna(g.FSPRComprobantes, 16),
                  (std::vector<std::string>{"PARCIALCABEZA", "PARCIALCABEZA"}))
            << g.MDBCComprobantes.text();
    });
    EXPECT_EQ(tipos, std::vector<std::string>{"F"});
}

// A code the list cannot place: one gone from the voucher codes since the combo was filled, and an
// "LH" code whose master table is neither settlement table; each keeps the list as it was and runs
// no query.
TEST_P(Retenciones, ACodeWithoutItsProcess) {
    codigo("CH", "LPH", "Liquidación parcial", 114, "PARCIALCABEZA");
    codigo("CH", "LXX", "Liquidación sin tabla", 114);
    codigo("CH", "LBJ", "Liquidación dada de baja", 114, "FINALCABEZA");
    liquidacion("PARCIALCABEZA", "PAV_", "LPH", 1, db::DateTime::date(2024, 3, 1));
    for (int i = 0; i < 2; ++i)
        host_.expectMessage(ui::MsgIcon::Exclamation, " Comprobante Inexistente para este Proceso",
                            ui::MsgResult::OK, "Atención");
    lista("LH", [&](MFRMGrillaComprobantesRetenciones& g) {
        desde(g, "01/01/2024");
        g.requestFocus(g.FSPRComprobantes);
        ASSERT_EQ(g.FSPRComprobantes.maxRows(), 1);
        auto elegir = [&](const char* denominacion) {
            for (int i = 0; i < g.MDBCComprobantes.listCount(); ++i)
                if (g.MDBCComprobantes.list(i).rfind(denominacion, 0) == 0)
                    g.MDBCComprobantes.setListIndex(i);
            g.requestFocus(g.MDBCComprobantes);
        };
        // Gone meanwhile: the check keeps the focus in the combo.
        admin->execute("DELETE FROM IETCOMPROBTCODIGO WHERE TCC_CODIGO = 'LBJ'");
        elegir("Liquidación dada de baja");
        EXPECT_FALSE(g.validateControls());
        EXPECT_EQ(g.activeControl(), &g.MDBCComprobantes);
        // No settlement table: no query, the rows shown stay, the focus back to the combo.
        elegir("Liquidación sin tabla");
        ASSERT_TRUE(g.validateControls());
        const std::string antes = g.LOC_UltimoSQL;
        g.requestFocus(g.FSPRComprobantes);
        EXPECT_EQ(g.LOC_UltimoSQL, antes);
        EXPECT_EQ(g.FSPRComprobantes.maxRows(), 1);
        EXPECT_EQ(g.activeControl(), &g.MDBCComprobantes);
    });
}

// The receipt's button: the receipt's account locked and the sales side, listed at once.
TEST_P(Retenciones, TheReceiptPresetsItsAccountOnTheSalesSide) {
    codigo("PI", "P4325", "Percepción RG 4325", 230);
    codigo("RI", "I129", "Ret. IIBB", 210);
    retencion("V", 100, 1, db::DateTime::date(2024, 3, 5));
    retencion("C", 100, 2, db::DateTime::date(2024, 3, 5));
    retencion("V", 200, 3, db::DateTime::date(2024, 3, 5));
    prueba::fila(*admin, "IESUCURSALES",
                 {{"SUC_CODIGO", Value(i16(1))}, {"SUC_DENOMINACION", Value("Casa Central")}});
    host_.onModal(kLista, [&](ui::Form& f) {
        auto& g = static_cast<MFRMGrillaComprobantesRetenciones&>(f);
        EXPECT_TRUE(g.FPLIcodigoUencuenta.readOnly());
        EXPECT_TRUE(g.FPLICodigoCuenta.readOnly());
        EXPECT_EQ(g.FPLICodigoCuenta.backColor(), ui::colors::ReadOnlyGreen);
        EXPECT_FALSE(g.SSFRCompraVenta.enabled());
        EXPECT_TRUE(g.SOPTVenta.value());
        EXPECT_EQ(g.FTXTCompraVenta.text(), "V");
        EXPECT_EQ(g.FTXTRazonSocial.text(), "Cuenta 100");
        EXPECT_EQ(g.FTXTNombreuen.text(), "Casa Central");
        ASSERT_EQ(g.MDBCComprobantes.listCount(), 2);  // the sales codes only
        g.requestFocus(g.FSPRComprobantes);
        EXPECT_EQ(columna(g.FSPRComprobantes, 14), std::vector<std::string>{"1"});
        g.clickControl(g.SCMDSalir);
    });
    vouchers::AbrirRetencionesVentasRecibo(s(), 1, 100);
}

// Opened by name as the receipt's "&RET." opens it: the account given, or none (every account of the
// sales side); the receipt's right refused, nothing opens.
TEST_P(Retenciones, TheReceiptOpensTheListByName) {
    codigo("PI", "P4325", "Percepción RG 4325", 230);
    prueba::fila(*admin, "IESUCURSALES",
                 {{"SUC_CODIGO", Value(i16(1))}, {"SUC_DENOMINACION", Value("Casa Central")}});
    std::vector<std::string> cuentas;
    host_.onModal(kLista, [&](ui::Form& f) {
        auto& g = static_cast<MFRMGrillaComprobantesRetenciones&>(f);
        EXPECT_EQ(g.FTXTCompraVenta.text(), "V");
        cuentas.push_back(g.FPLIcodigoUencuenta.text() + "-" + g.FPLICodigoCuenta.text() + " " +
                          (g.FPLICodigoCuenta.readOnly() ? "locked" : "free"));
        // The first stop passes to the side's option, or to the codes when the side is fixed.
        g.Auxiliar.setFocus();
        EXPECT_NE(g.activeControl(), &g.Auxiliar);
        g.clickControl(g.SCMDSalir);
    });
    const auto abrir = [&](std::int32_t uen, std::int32_t cuenta) {
        forms::Apertura a{s(), kLista};
        a.propiedades = {{"ParCompraVenta", Value("V")},
                         {"PrimeraActivacion", Value(true)},
                         {"FPLIcodigoUencuenta", Value(uen)},
                         {"FPLICodigoCuenta", Value(cuenta)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
    };
    abrir(1, 100);
    abrir(0, 0);
    ASSERT_EQ(cuentas.size(), 2u);
    EXPECT_EQ(cuentas[0], "1-100 locked");
    EXPECT_EQ(cuentas[1].substr(cuentas[1].find(' ')), " free");
    admin->execute(
        "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
        "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) VALUES "
        "('Orvanel', 'IEMFRMRecibos', 'ScmdRetencionesVentas', 0, 'x', 0, 9, 0)");
    host_.expectMessage("Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada", ui::MsgResult::OK);
    abrir(1, 100);
    EXPECT_EQ(cuentas.size(), 2u);
}

// The branch a book-numbered sales voucher proposes: the process UEN with a book, else the lowest
// branch with one, else 0 (and then no book: "Comprobante Inexistente", Grabar hidden).
TEST_P(Retenciones, TheProposedBranchOfABookNumberedVoucher) {
    codigo("PI", "P4325", "Percepción RG 4325", 230);
    struct Caso {
        std::vector<int> libros;
        int sucursal;
    };
    const Caso casos[] = {{{5, 1, 3}, 1}, {{5, 3}, 3}, {{}, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sucursal);
        admin->execute("DELETE FROM IETCOMPROBSUC");
        for (int l : c.libros) talonario("PI", l);
        alta("V", "PI", "P4325");
        if (c.libros.empty()) host_.expectMessage("Comprobante Inexistente", ui::MsgResult::OK, "Atención");
        formulario([&](MFRMVentasComprasRetenciones& f) {
            EXPECT_TRUE(f.LOC_NumeraSistema);
            EXPECT_EQ(f.LOC_SucursalDefecto, c.sucursal);
            EXPECT_TRUE(f.FPLINumeroComprobante.readOnly());
            EXPECT_TRUE(f.FPLISucursalComprobante.readOnly());  // "PI": the book's branch
            EXPECT_EQ(f.SFRMComprobante.caption(), "Comprobante de Venta");
            EXPECT_EQ(f.MDBCCategoriaGanancias.visible(), true);
            if (!c.libros.empty()) {
                EXPECT_EQ(f.FPLISucursalComprobante.text(), std::to_string(c.sucursal));
                EXPECT_EQ(f.FPLINumeroComprobante.text(), "42");
                EXPECT_EQ(f.caption(), "Alta de Percepción RG 4325");
            }
            EXPECT_EQ(f.SCMDGrabar.visible(), !c.libros.empty());
        });
    }
}

// The output of an issued voucher: with mail on, the frame and the UEN's default (option 136, "M"
// when empty); with mail off, no frame and the screen.
TEST_P(Retenciones, TheOutputFollowsTheMailService) {
    codigo("PI", "P4325", "Percepción RG 4325", 230);
    talonario("PI", 1);
    struct Caso {
        const char *envio, *opcion;
        bool marco, mail;
    };
    const Caso casos[] = {{"N", "", false, false}, {"S", "", true, true}, {"S", "P", true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.envio) + c.opcion);
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        if (*c.opcion) prueba::opcion(*admin, 1, 136, c.opcion);
        s().GLO_EnvioEmail = c.envio;
        alta("V", "PI", "P4325");
        formulario([&](MFRMVentasComprasRetenciones& f) {
            EXPECT_EQ(f.SSFRPantallaImpresora.visible(), c.marco);
            EXPECT_EQ(f.SOPTMail.value(), c.mail);
            EXPECT_EQ(f.SOPTPantalla.value(), !c.mail);
        });
    }
}

// The voucher combo of the form: the side's codes without the sales-B types of Sistema.ini; the
// items start again only when the code changes; "OPFFA" has no items.
TEST_P(Retenciones, TheVoucherCodesAndTheirItems) {
    codigo("PI", "P4325", "Percepción RG 4325", 230);
    codigo("PI", "I2459", "Percepción 2459", 231);
    codigo("FB", "FCB", "Factura B", 232);
    codigo("RI", "OPFFA", "Orden de pago FFA", 210);
    talonario("PI", 1);
    talonario("RI", 1);
    s().Ini.GLO_ComprobanteVentaB = "FB";
    alta("V", "PI", "P4325");
    formulario([&](MFRMVentasComprasRetenciones& f) {
        ASSERT_EQ(f.MDBCComprobantes.listCount(), 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(f.MDBCComprobantes.list(i).find("Factura B"), std::string::npos);
        ASSERT_EQ(f.FSPRItemsParcial.maxRows(), 1);
        f.FSPRItemsParcial.setMaxRows(3);
        f.FSPRItemsParcial.setText(1, 1, "7");
        f.MDBCComprobantes.setListIndex(f.MDBCComprobantes.listIndex());
        EXPECT_EQ(f.FSPRItemsParcial.maxRows(), 3);
        const int otro = f.MDBCComprobantes.listIndex() == 0 ? 1 : 0;
        f.MDBCComprobantes.setListIndex(otro);
        EXPECT_EQ(f.FSPRItemsParcial.maxRows(), 1);
        EXPECT_EQ(f.FSPRItemsParcial.value(1, 1), "0");  // a fresh row
        EXPECT_EQ(s().GLO_CodigoComprobante, "I2459");
        EXPECT_TRUE(f.MCBXRegistroProductores.visible());
    });
    alta("C", "RI", "OPFFA");
    formulario([&](MFRMVentasComprasRetenciones& f) {
        EXPECT_TRUE(f.LOC_ComprobanteOPFFA);
        EXPECT_EQ(f.FSPRItemsParcial.maxRows(), 0);
        EXPECT_FALSE(f.FSPRItemsParcial.enabled());
    });
}

// A stored voucher whose loading is not there yet offers only Salir; Consulta never saves.
TEST_P(Retenciones, TheModesOfAStoredVoucher) {
    codigo("RI", "I129", "Ret. IIBB", 210);
    for (const char* modo : {"M", "C", "B"}) {
        SCOPED_TRACE(modo);
        alta("C", "RI", "I129");
        s().GLO_Modo = modo;
        if (std::string(modo) == "M") host_.expectMessage("descartar las modificaciones", ui::MsgResult::Yes);
        formulario([&](MFRMVentasComprasRetenciones& f) {
            EXPECT_FALSE(f.SCMDGrabar.enabled());
            EXPECT_EQ(f.SCMDGrabar.caption(), std::string(modo) == "B" ? "Borrar" : "Grabar");
            EXPECT_FALSE(f.SFRMComprobante.enabled());
            f.clickControl(f.SCMDSalir);
        });
    }
}

// A missing contract: the lookup (not there yet, so its notice) and the contract's own message.
TEST_P(Retenciones, AMissingContract) {
    prueba::fila(*admin, "CONTRATOS",
                 {{"CTO_COMPRAVENTA", Value("V")},
                  {"CTO_UENCONTRATO", Value(i16(1))},
                  {"CTO_NUMEROCONTRATO", Value(15)},
                  {"CTO_ESTADO", Value("A")}});
    db::RecordSet rs;
    EXPECT_TRUE(business::ValidarContrato(s(), "V", 1, 15, 0, 0, 1, 100, "C", "V", rs));
    EXPECT_EQ(rs["CTO_ESTADO"].toText(), "A");
    EXPECT_FALSE(business::ValidarContrato(s(), "V", 1, 16, 0, 0, 1, 100, "L", "V", rs));
    host_.expectMessage("MFRMGrillaContratosSeleccion", ui::MsgResult::OK);
    host_.expectMessage("El Contrato Seleccionado No Existe", ui::MsgResult::OK);
    EXPECT_FALSE(business::ValidarContrato(s(), "C", 1, 15, 0, 0, 1, 100, "C", "V", rs));
    EXPECT_EQ(s().GLO_Modo, "S");
}

// A double click on a voucher consults it as "Consultar" does; one on the header opens nothing.
TEST_P(Retenciones, ADoubleClickOnAVoucherConsultsIt) {
    codigo("RI", "I129", "Ret. IIBB", 210);
    retencion("C", 100, 7, db::DateTime::date(2024, 3, 1));
    std::vector<std::string> modos;
    prueba::AperturaSustituta voucher("MFRMVentasComprasRetenciones",
                                      [&](forms::Apertura& a) { modos.push_back(a.sesion.GLO_Modo); });
    lista("R", [&](MFRMGrillaComprobantesRetenciones& g) {
        desde(g, "01/01/2024");
        g.requestFocus(g.FSPRComprobantes);
        ASSERT_EQ(g.FSPRComprobantes.maxRows(), 1);
        g.FSPRComprobantes.onCellDblClick(2, 0);
        EXPECT_TRUE(modos.empty());
        g.FSPRComprobantes.onCellDblClick(2, 1);
        EXPECT_EQ(modos, std::vector<std::string>{"C"});
        EXPECT_EQ(s().GLO_NumeroComprobante, 7);
    });
}

ORV_ON_BOTH_ENGINES(Retenciones);

}  // namespace
