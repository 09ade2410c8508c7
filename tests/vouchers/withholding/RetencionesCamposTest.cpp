// The withholding voucher's fields (account, taxpayer, dates, contract, official type, registry),
// its items grid with the totals, and the loading of a stored voucher with the deletion checks.
#include "business/journal/Comprobantes.h"
#include "tests/vouchers/withholding/RetencionesCampos.h"

#include <optional>

namespace {

using namespace retenciones;

// An account refused while it prepares the voucher: its message, the form cleared, the focus kept.
TEST_P(RetencionesCampos, AnAccountThatCannotPrepareTheVoucher) {
    altaCompra();
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"cuit", [&] { admin->execute("UPDATE MAESTROCUENTAS SET MAE_DNICUIT = '20123456780'"); },
         "La CUIT no es válida."},
        {"iva",
         [&] {
             admin->execute("UPDATE MAESTROCUENTAS SET MAE_DNICUIT = ?, MAE_SITUACIONIVA = 9",
                            {Value(kCuitValida)});
         },
         "Condición IVA Inexistente en Tabla"},
        {"agrupacion",
         [&] {
             admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 1");
             admin->execute("DELETE FROM IECTACTEAGRCCOD");
         },
         " Agrupaciones No Existentes para este Comprobante "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        host_.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, "Atención");
        formulario([&](MFRMVentasComprasRetenciones& f) {
            EXPECT_FALSE(tipearCuenta(f, "100"));
            EXPECT_EQ(f.activeControl(), &f.FPLICodigoCuenta);
            EXPECT_EQ(f.FTXTNombre.text(), "");
            EXPECT_EQ(f.FPLICodigoCuenta.text(), "0");
        });
    }
}

// A good account fills its frame, the grouping, the taxpayer and the dates.
TEST_P(RetencionesCampos, AnAccountPreparesTheVoucherAndItsTaxpayer) {
    altaCompra();
    formulario([&](MFRMVentasComprasRetenciones& f) {
        ASSERT_TRUE(tipearCuenta(f, "100"));
        EXPECT_EQ(f.FTXTNombre.text(), "Cuenta 100");
        EXPECT_EQ(f.FMSKDnicuit.text(), "20-12345678-6");
        EXPECT_EQ(f.FTXTCondicionIVA.text(), "Responsable Inscripto");
        EXPECT_TRUE(f.LOC_DiscriminaIva);
        EXPECT_EQ(f.MDBCAgrupacion.text(), "General");
        EXPECT_EQ(f.FPLIContribuyenteCodigoCuenta.text(), "100");
        EXPECT_EQ(f.FTXTContribuyenteRazonSocial.text(), "Cuenta 100");
        EXPECT_EQ(f.FTXTContribuyenteCpostal.text(), "2000");
        EXPECT_EQ(f.FTXTContribuyenteCiudad.text(), "Rosario");
        EXPECT_EQ(f.FTXTContribuyenteProvincia.text(), "Santa Fe");
        EXPECT_EQ(f.FPDTFecha.text(), "05/03/2024");  // the later of the book's last date and the session's
        EXPECT_EQ(f.FPDTVencimiento.text(), "05/03/2024");
        EXPECT_TRUE(f.SCMDGrabar.enabled());
    });
}

// The due date: before the voucher date, and on the current-account closing date (moved a day on).
TEST_P(RetencionesCampos, TheDueDateChecks) {
    altaCompra();
    host_.expectMessage(ui::MsgIcon::Exclamation, "Fecha Vencimiento menor a Fecha Comprobante",
                        ui::MsgResult::OK, "Atención");
    host_.expectMessage(ui::MsgIcon::Exclamation, "La Fecha Ingresada corresponde un Período Cerrado",
                        ui::MsgResult::OK, "Atención");
    formulario([&](MFRMVentasComprasRetenciones& f) {
        ASSERT_TRUE(tipearCuenta(f, "100"));
        f.requestFocus(f.FPDTVencimiento);
        ASSERT_EQ(f.activeControl(), &f.FPDTVencimiento);
        // The current accounts are closed meanwhile up to the 10th.
        admin->execute("DELETE FROM PARAMETROSGRALES");
        prueba::fila(*admin, "PARAMETROSGRALES",
                     {{"PAR_REGISTRO", Value(i16(1))},
                      {"PAR_CIERRECTASCTES", Value(db::DateTime::date(2024, 3, 10))}});
        f.FPDTVencimiento.setText("04/03/2024");
        f.requestFocus(f.FTXTObservaciones);
        EXPECT_EQ(f.activeControl(), &f.FPDTVencimiento);
        f.FPDTVencimiento.setText("10/03/2024");
        f.requestFocus(f.FTXTObservaciones);
        EXPECT_EQ(f.activeControl(), &f.FPDTVencimiento);
        EXPECT_EQ(f.FPDTVencimiento.text(), "11/03/2024");
        f.requestFocus(f.FTXTObservaciones);
        EXPECT_EQ(f.activeControl(), &f.FTXTObservaciones);
    });
}

// A contract that does not exist: its number cleared, the message, the focus back to its UEN.
TEST_P(RetencionesCampos, AMissingContractSendsTheFocusBackToItsUen) {
    altaCompra();
    host_.expectMessage("MFRMGrillaContratosSeleccion", ui::MsgResult::OK);
    host_.expectMessage("El Contrato Seleccionado No Existe", ui::MsgResult::OK);
    host_.expectMessage(ui::MsgIcon::Exclamation, "Se debe Ingresar un Contrato Valido", ui::MsgResult::OK,
                        "Atención");
    formulario([&](MFRMVentasComprasRetenciones& f) {
        f.requestFocus(f.FPLIUENContrato);
        f.FPLIUENContrato.setText("1");
        f.requestFocus(f.FPLINumeroContrato);
        EXPECT_FALSE(f.FPLINumeroContrato.readOnly());
        f.FPLINumeroContrato.setText("99");
        f.requestFocus(f.FTXTObservaciones);
        EXPECT_EQ(f.activeControl(), &f.FPLIUENContrato);
        EXPECT_EQ(f.FPLIUENContrato.text(), "0");
        EXPECT_TRUE(f.FPLINumeroContrato.readOnly());
    });
}

// A sales RG 4325 voucher whose day's RG 4310 file is not imported cannot be saved.
TEST_P(RetencionesCampos, APendingRg4310FileDisablesGrabar) {
    codigo("PI", "P4325", "Percepción RG 4325", 230);
    talonario("PI", 1);
    alta("V", "PI", "P4325");
    host_.expectMessage(
        ui::MsgIcon::Exclamation,
        "Esta pendiente incorporar el Archivo RG 4310 (Registro SISA) del día de la Fecha: (05/03/2024)",
        ui::MsgResult::OK, "Atención");
    formulario([&](MFRMVentasComprasRetenciones& f) {
        ASSERT_TRUE(f.MDBCCategoriaGanancias.visible());
        f.requestFocus(f.FPDTFecha);
        f.FPDTFecha.setText("05/03/2024");
        f.requestFocus(f.FPDTVencimiento);
        EXPECT_FALSE(f.SCMDGrabar.enabled());
    });
}

// "B3895" for a customer that does not discriminate VAT: the type of Sistema.ini on a paper book, the
// electronic type on an electronic one (each with its book at the branch typed).
TEST_P(RetencionesCampos, TheOfficialTypeFollowsTheBookKind) {
    for (const char* tipo : {"BA", "NB", "BB"}) {
        codigo(tipo, "B3895", "Débito B3895", 235);
        permitirAgrupacion(tipo, "B3895");
    }
    s().Ini.GLO_ComprobanteDebitoVentaB = "NB";
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 5");
    for (const auto& [libro, tipo] : {std::pair{0, "NB"}, {3, "BB"}}) {
        SCOPED_TRACE(libro);
        admin->execute("DELETE FROM IETCOMPROBSUC");
        for (const char* t : {"BA", "NB", "BB"}) talonario(t, 3);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_TIPOTALONARIO = ? WHERE TCO_TIPO IN ('BA', 'BB')",
                       {Value(i16(libro))});
        alta("V", "BA", "B3895");
        formulario([&](MFRMVentasComprasRetenciones& f) {
            ASSERT_TRUE(f.EmiteComprobanteOficial);
            ASSERT_EQ(f.activeControl(), &f.FPLISucursalComprobante);
            f.FPLISucursalComprobante.setText("3");
            ASSERT_TRUE(tipearCuenta(f, "100"));
            EXPECT_FALSE(f.LOC_DiscriminaIva);
            EXPECT_EQ(s().GLO_TipoComprobante, tipo);
        });
    }
}

// The producers' registry: only rows updated before 01/12/2018 count; none leaves the account's own.
TEST_P(RetencionesCampos, TheRegistryCountsOnlyRowsBeforeDecember2018) {
    codigo("PI", "I2459", "Percepción 2459", 231);
    talonario("PI", 1);
    permitirAgrupacion("PI", "I2459");
    struct Caso {
        std::vector<std::pair<const char*, db::DateTime>> filas;
        int indice;
    };
    const Caso casos[] = {
        {{}, 0},
        {{{"ACTIVO 17", db::DateTime::date(2018, 11, 30)}, {"EXCLUIDO", db::DateTime::date(2018, 12, 1)}}, 1},
        {{{"Suspensión", db::DateTime::date(2018, 6, 1)}}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        admin->execute("DELETE FROM MAESTROCUENTASRG2300");
        int n = 0;
        for (const auto& [situacion, fecha] : c.filas)
            prueba::fila(*admin, "MAESTROCUENTASRG2300",
                         {{"M23_CUIT", Value(kCuitValida)},
                          {"M23_CODIGOCATEGORIA", Value(i16(++n))},
                          {"M23_SITUACION", Value(situacion)},
                          {"M23_FECHAGENERACION", Value(fecha)},
                          {"M23_FECHAACTUREGISTRO", Value(fecha)}});
        alta("V", "PI", "I2459");
        formulario([&](MFRMVentasComprasRetenciones& f) {
            ASSERT_TRUE(f.MCBXRegistroProductores.visible());
            ASSERT_TRUE(tipearCuenta(f, "100"));
            EXPECT_EQ(f.MCBXRegistroProductores.listIndex(), c.indice);
            EXPECT_EQ(f.LOC_RegistroProductores, c.indice);
        });
    }
}

// Items typed row by row: each row's amount is its formula; two rates make the mixed totals; a
// negative amount shows in red; Ins appends only from the last row; Supr on the only row starts it
// again.
TEST_P(RetencionesCampos, TheItemsGridAndItsTotals) {
    altaCompra();
    item(5, 10);
    item(6, 20);
    admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_CANTIDADRENGLONES = 5");
    formulario([&](MFRMVentasComprasRetenciones& f) {
        ui::Grid& g = f.FSPRItemsParcial;
        f.requestFocus(g);
        renglon(f, 1, 5, "100");
        EXPECT_EQ(g.text(1, 2), "Item 5");
        EXPECT_EQ(g.formula(1, 5), "ROUND(C#*(D#/100),2)");
        EXPECT_EQ(g.value(1, 5), "10");
        EXPECT_EQ(total(f.FPDSTasa), "10");
        EXPECT_EQ(total(f.FPDSBaseImponible), "100");
        // Ins adds a row and sends Enter, which moves on as Tab does: the new row's item, still 0,
        // is checked and opens the items lookup (here not there: nothing is chosen).
        host_.expectMessage("MFRMGrillaItemsComprobantes", ui::MsgResult::OK);
        f.pressKey(ui::keys::Insert);
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.activeRow(), 2);
        EXPECT_EQ(g.activeCol(), 1);
        renglon(f, 2, 6, "100");
        EXPECT_EQ(total(f.FPDSBaseImponible), "30");
        EXPECT_EQ(total(f.FPDSTasa), "100");
        EXPECT_EQ(total(f.FPDSTotal), "30");
        // Ins on a row that is not the last one adds nothing.
        g.setActiveCell(1, 3);
        f.pressKey(ui::keys::Insert);
        EXPECT_EQ(g.maxRows(), 2);
        // A negative base gives a negative amount, shown in red.
        g.setActiveCell(2, 3);
        g.setValue(2, 3, "");  // the user clears the cell first
        f.typeText("-50");
        f.pressKey(ui::keys::Tab);
        EXPECT_EQ(g.value(2, 5), "-10");
        EXPECT_EQ(g.foreColor(2, 5), ui::colors::Red);
        EXPECT_EQ(total(f.FPDSTotal), "0");
        // Supr deletes a row, and on the only row starts it again.
        f.pressKey(ui::keys::Delete);
        ASSERT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.text(1, 2), "Item 5");
        f.pressKey(ui::keys::Delete);
        ASSERT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.value(1, 1), "0");
        EXPECT_EQ(g.text(1, 2), "");
        EXPECT_EQ(total(f.FPDSTotal), "0");
    });
}

// The common rate of the totals: a leading zero rate is skipped; a different one after it, zero too,
// makes them mixed (the base is then what was withheld, at 100%).
TEST_P(RetencionesCampos, TheCommonRateOfTheTotals) {
    altaCompra();
    struct Caso {
        std::vector<std::pair<const char*, const char*>> filas;  // base, rate
        const char *base, *tasa, *total;
    };
    const Caso casos[] = {
        {{{"100", "0"}, {"100", "5"}, {"200", "5"}}, "400", "5", "15"},
        {{{"100", "0"}, {"100", "5"}, {"200", "5"}, {"40", "0"}}, "15", "100", "15"},
        {{{"100", "10"}, {"100", "20"}}, "30", "100", "30"},
    };
    formulario([&](MFRMVentasComprasRetenciones& f) {
        ui::Grid& g = f.FSPRItemsParcial;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.base);
            g.setMaxRows(static_cast<int>(c.filas.size()));
            for (int r = 1; r <= g.maxRows(); ++r) {
                g.setValue(r, 3, c.filas[r - 1].first);
                g.setValue(r, 4, c.filas[r - 1].second);
                f.CargoFormulas(r);
            }
            f.CalcularTotalesRetencion();
            EXPECT_EQ(total(f.FPDSBaseImponible), c.base);
            EXPECT_EQ(total(f.FPDSTasa), c.tasa);
            EXPECT_EQ(total(f.FPDSTotal), c.total);
        }
    });
}

// The items refused: one of another UEN opens the lookup (none chosen: the cell refuses), and F12
// on a grid whose only row has no amount.
TEST_P(RetencionesCampos, ItemsThatCannotBeTaken) {
    altaCompra();
    item(7, 10, 2);
    host_.expectMessage("MFRMGrillaItemsComprobantes", ui::MsgResult::OK);
    host_.expectMessage(ui::MsgIcon::Exclamation, "Al menos se debe Ingresar un Item", ui::MsgResult::OK,
                        "Atención");
    formulario([&](MFRMVentasComprasRetenciones& f) {
        ui::Grid& g = f.FSPRItemsParcial;
        f.requestFocus(g);
        g.setActiveCell(1, 1);
        f.typeText("7");
        f.pressKey(ui::keys::Tab);
        EXPECT_EQ(g.activeCol(), 1);
        EXPECT_EQ(g.text(1, 2), "");
        EXPECT_EQ(s().GLO_Modo, "A");
        EXPECT_EQ(s().GLO_CompraVenta, "C");
        f.pressKey(ui::keys::F12);
        EXPECT_EQ(f.activeControl(), &g);
    });
}

// Stored vouchers, as the list opens them.
class RetencionesGuardadas : public RetencionesCampos {
  protected:
    business::ClaveDocumento clave(const char* tipo, const char* cod) {
        business::ClaveDocumento k;
        k.Tipo = tipo;
        k.Codigo = cod;
        k.Letra = "A";
        k.Sucursal = 3;
        k.Numero = 77;
        k.UenCuenta = 1;
        k.CodigoCuenta = 100;
        k.Fecha = db::DateTime::date(2024, 3, 1);
        return k;
    }
    void guardar(const business::ClaveDocumento& k, const char* letraReferencia = "A") {
        prueba::fila(*admin, "RETENCIONESCABEZA",
                     {{"REC_COMPROBANTETIPO", Value("FC")},
                      {"REC_COMPROBANTECODIGO", Value("FCA")},
                      {"REC_COMPROBANTELETRA", Value(letraReferencia)},
                      {"REC_COMPROBANTESUCURSAL", Value(i16(1))},
                      {"REC_COMPROBANTENUMERO", Value(k.Numero)},
                      {"REC_COMPROBANTEFECHA", Value(k.Fecha)},
                      {"REC_CODIGOUENCTA", Value(k.UenCuenta)},
                      {"REC_CODIGOMAE", Value(k.CodigoCuenta)},
                      {"REC_TIPOCOMPROBANTE", Value(k.Tipo)},
                      {"REC_CODIGOCOMPROBANTE", Value(k.Codigo)},
                      {"REC_LETRACOMPROBANTE", Value(k.Letra)},
                      {"REC_SUCURSALCOMPROBANTE", Value(k.Sucursal)},
                      {"REC_NUMEROCOMPROBANTE", Value(k.Numero)},
                      {"REC_FECHA", Value(k.Fecha)},
                      {"REC_CODIGOAGP", Value(1)},
                      {"REC_MONEDA", Value(i16(1))},
                      {"REC_CAMBIO", Value(db::Currency::fromDouble(1))},
                      {"REC_RAZONSOCIALMAE", Value("Cuenta 100 SA")},
                      {"REC_CODIGOIDENTIFICACIONMAE", Value(i16(80))},
                      {"REC_DNICUITMAE", Value(kCuitValida)},
                      {"REC_SITUACIONIVAMAE", Value(i16(1))},
                      {"REC_COMPROBANTEIMPORTE", Value(db::Currency::fromDouble(1000))},
                      {"REC_PORCENTAJERETENCION", Value(db::Currency::fromDouble(2.5))},
                      {"REC_IMPORTETOTAL", Value(db::Currency::fromDouble(25))},
                      {"REC_CONTRIBUYENTEUEN", Value(i16(1))},
                      {"REC_CONTRIBUYENTECODIGO", Value(200)},
                      {"REC_CONTRIBUYENTERAZONSOCIAL", Value("Otro Contribuyente")},
                      {"REC_CONTRIBUYENTEPOSTAL", Value(i16(7))},
                      {"REC_DETALLE", Value("Observada")},
                      {"REC_TIPOCONTRATO", Value("C")}});
        prueba::fila(*admin, "RETENCIONESRENGLON",
                     {{"RER_TIPOCOMPROBANTE", Value(k.Tipo)},
                      {"RER_CODIGOCOMPROBANTE", Value(k.Codigo)},
                      {"RER_LETRACOMPROBANTE", Value(k.Letra)},
                      {"RER_SUCURSALCOMPROBANTE", Value(k.Sucursal)},
                      {"RER_NUMEROCOMPROBANTE", Value(k.Numero)},
                      {"RER_CODIGOUENCTA", Value(k.UenCuenta)},
                      {"RER_CODIGOMAE", Value(k.CodigoCuenta)},
                      {"RER_FECHA", Value(k.Fecha)},
                      {"RER_ITEM", Value(i16(5))},
                      {"RER_CANTIDAD", Value(db::Currency::fromDouble(1000))},
                      {"RER_PORCENTAJE", Value(db::Currency::fromDouble(2.5))},
                      {"RER_PRECIOVENTA", Value(db::Currency::fromDouble(25))}});
    }
    void abrir(const char* modo, const char* lado, const business::ClaveDocumento& k) {
        s().GLO_Modo = modo;
        s().GLO_CompraVenta = lado;
        business::ClaveASesion(s(), k);
    }
    void aplicado(const business::ClaveDocumento& k, db::DateTime fecha, int parcial) {
        prueba::fila(*admin, "CERTIFICADOSFINAL",
                     {{"CYF_UENPRODUCTOR", Value(k.UenCuenta)},
                      {"CYF_CODIGOPRODUCTOR", Value(k.CodigoCuenta)},
                      {"CYF_FECHAOPERACION", Value(fecha)},
                      {"CYF_CODIGOCOMPROBANTEPARCIAL", Value("LPG")},
                      {"CYF_SUCURSALCOMPROBANTEPARCIAL", Value(i16(1))},
                      {"CYF_NUMEROCOMPROBANTEPARCIAL", Value(parcial)},
                      {"CYF_KILOSOPERACION", Value(db::Currency::fromDouble(30000))},
                      {"CYF_TIPOCOMPROBANTEFINAL", Value(k.Tipo)},
                      {"CYF_CODIGOCOMPROBANTEFINAL", Value(k.Codigo)},
                      {"CYF_LETRACOMPROBANTEFINAL", Value(k.Letra)},
                      {"CYF_SUCURSALCOMPROBANTEFINAL", Value(k.Sucursal)},
                      {"CYF_NUMEROCOMPROBANTEFINAL", Value(k.Numero)}});
    }
};

// A stored purchase "RI" voucher: the voucher as it was stored, its lines, the primary operation
// its register row says, the applied vouchers newest first; without current-account movement the due
// date stays empty.
TEST_P(RetencionesGuardadas, AStoredVoucherAsItWasStored) {
    codigo("RI", "I129", "Ret. IIBB", 210);
    item(5, 2.5);
    const business::ClaveDocumento k = clave("RI", "I129");
    guardar(k);
    prueba::fila(*admin, "IETIPOSENTRETEN",
                 {{"PRR_CLAVEMOVIMIENTO", Value(business::ClaveMovimiento(k))},
                  {"PRR_TIPCOMRETENCION", Value("CB")},
                  {"PRR_CODCOMRETENCION", Value("I129S")}});
    aplicado(k, db::DateTime::date(2024, 2, 1), 10);
    aplicado(k, db::DateTime::date(2024, 2, 20), 11);
    aplicado(k, db::DateTime::date(2024, 2, 20), 12);
    abrir("C", "C", k);
    formulario([&](MFRMVentasComprasRetenciones& f) {
        EXPECT_FALSE(f.SOPTCompra.visible());
        EXPECT_EQ(f.FTXTNombre.text(), "Cuenta 100 SA");
        EXPECT_EQ(f.FMSKDnicuit.text(), "20-12345678-6");
        EXPECT_EQ(f.FTXTCondicionIVA.text(), "Responsable Inscripto");
        EXPECT_EQ(f.MDBCAgrupacion.text(), "General");
        EXPECT_EQ(f.FPLINumeroComprobante.text(), "77");
        EXPECT_EQ(f.FPDTFecha.text(), "01/03/2024");
        EXPECT_EQ(f.FPDTVencimiento.text(), "");
        EXPECT_EQ(f.FTXTDescripcion.text(), "");
        EXPECT_EQ(total(f.FPDSTotal), "25");
        EXPECT_EQ(f.FTXTContribuyenteRazonSocial.text(), "Otro Contribuyente");
        EXPECT_EQ(f.FPLIContribuyenteCodigoCuenta.tag(), "200");
        EXPECT_EQ(f.FTXTContribuyenteCiudad.text(), "Rosario");
        EXPECT_EQ(f.FTXTObservaciones.text(), "Observada");
        ASSERT_EQ(f.FSPRItemsParcial.maxRows(), 1);
        EXPECT_EQ(f.FSPRItemsParcial.text(1, 2), "Item 5");
        EXPECT_EQ(f.FSPRItemsParcial.value(1, 5), "25");
        EXPECT_TRUE(f.SCHKOperacionPrimaria.visible());
        EXPECT_TRUE(f.SCHKOperacionPrimaria.value());
        EXPECT_FALSE(f.FTXTTipoComprobanteReferencia.visible());
        EXPECT_FALSE(f.FPDTFechaComprobanteReferencia.visible());
        EXPECT_TRUE(f.Stabsolapas.tabVisible(1));
        ASSERT_EQ(f.FSPRComprobantesAplicados.maxRows(), 3);
        EXPECT_EQ(columna(f.FSPRComprobantesAplicados, 3),
                  (std::vector<std::string>{"LPG 0001/00000012", "LPG 0001/00000011", "LPG 0001/00000010"}));
        EXPECT_FALSE(f.SCMDGrabar.enabled());
    });
    // Without applied vouchers the tab stays hidden.
    admin->execute("DELETE FROM CERTIFICADOSFINAL");
    formulario([&](MFRMVentasComprasRetenciones& f) {
        EXPECT_EQ(f.FTXTNombre.text(), "Cuenta 100 SA");
        EXPECT_FALSE(f.Stabsolapas.tabVisible(1));
    });
}

// A key with no stored voucher: the form cleared without a message, only Salir.
TEST_P(RetencionesGuardadas, AVoucherNotFoundLeavesOnlySalir) {
    codigo("RI", "I129", "Ret. IIBB", 210);
    abrir("B", "C", clave("RI", "I129"));
    formulario([&](MFRMVentasComprasRetenciones& f) {
        EXPECT_FALSE(f.SCMDGrabar.enabled());
        EXPECT_TRUE(f.SCMDSalir.enabled());
        EXPECT_EQ(f.FTXTNombre.text(), "");
        EXPECT_EQ(f.FSPRItemsParcial.maxRows(), 1);
    });
}

// Deleting an official sales voucher: a missing book, an electronic one already detached, and the
// detach question answered No or Yes.
TEST_P(RetencionesGuardadas, TheDeletionOfAnOfficialVoucher) {
    codigo("BA", "B3895", "Débito B3895", 235);
    struct Caso {
        const char* nombre;
        int libro;  // -1: no book
        const char* letraReferencia;
        std::optional<ui::MsgResult> respuesta;
        const char* mensaje;
        bool borrar, desengancha;
    };
    const Caso casos[] = {
        {"sin libro", -1, "A", std::nullopt, "No se encuentra Punto de Venta, no se puede Eliminar", false,
         false},
        {"desenganchado", 3, "*", std::nullopt,
         "No se Puede Eliminar por ser Comprobante Autorización Electrónica", false, true},
        {"no", 3, "A", ui::MsgResult::No, "Desea desenganchar del Comprobante asociado?", false, false},
        {"si", 3, "A", ui::MsgResult::Yes, "Desea desenganchar del Comprobante asociado?", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM RETENCIONESCABEZA");
        admin->execute("DELETE FROM RETENCIONESRENGLON");
        admin->execute("DELETE FROM IETCOMPROBSUC");
        if (c.libro >= 0) {
            talonario("BA", 3);
            admin->execute("UPDATE IETCOMPROBSUC SET TCO_TIPOTALONARIO = ?", {Value(i16(c.libro))});
        }
        const business::ClaveDocumento k = clave("BA", "B3895");
        guardar(k, c.letraReferencia);
        host_.expectMessage(c.mensaje, c.respuesta.value_or(ui::MsgResult::OK), "Advertencia");
        abrir("B", "V", k);
        formulario([&](MFRMVentasComprasRetenciones& f) {
            EXPECT_EQ(f.SCMDGrabar.caption(), "Borrar");
            EXPECT_EQ(f.SCMDGrabar.enabled(), c.borrar);
            EXPECT_EQ(f.LOC_Desengancha, c.desengancha);
        });
    }
}

ORV_ON_BOTH_ENGINES(RetencionesCampos);
ORV_ON_BOTH_ENGINES(RetencionesGuardadas);

}  // namespace
