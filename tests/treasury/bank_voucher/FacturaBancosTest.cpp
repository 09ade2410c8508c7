// The bank voucher: a stored one in view (header, stored taxes over the computed ones, its lines through
// the row filler), a new one's VAT period, the totals from the grid as a table, the row completion, the
// missing references and the deletion lock between two sessions. On both engines.
#include "tests/treasury/bank_voucher/FacturaBancos.h"

namespace {

using namespace facturabancostest;

TEST_P(FacturaBancos, AStoredVoucherIsShownReadOnlyWithItsLines) {
    abrir(4, [&](IEMFRMFacturaBancos& f) {
        EXPECT_EQ(f.caption(), "Consulta de Comprobantes Bancarios");
        EXPECT_FALSE(f.ScmdGrabar.visible());
        EXPECT_FALSE(f.ScmdRehacer.visible());
        EXPECT_EQ(f.activeControl(), &f.ScmdSalir);
        EXPECT_EQ(f.McboDesglose.listIndex(), -1);
        EXPECT_EQ(f.FmskFechaTrabajo.text(), "20/07/2021");
        EXPECT_EQ(f.FtxtUenNombre.text(), "Casa Central");
        EXPECT_EQ(f.FintOrden.value(), "77");
        // A null movement class is an invoice, a null rate 1.
        EXPECT_EQ(f.McboTipoMovimiento.text(), "Factura");
        EXPECT_EQ(monto(f.FdblCambio), monto("1"));
        EXPECT_EQ(f.FtxtNombreConcepto.text(), "Nota de Débito Bancaria");
        EXPECT_EQ(f.FtxtBanco.text(), "Banco Galicia");
        EXPECT_EQ(f.Ftxtnombrectabanco.text(), "Galicia Cta. Cte.");
        EXPECT_EQ(f.FtxtMoneda.text(), "Pesos");
        EXPECT_EQ(f.FtxtComprobante.text(), "5566");
        EXPECT_EQ(f.FmskFechaEmision.text(), "19/07/2021");
        EXPECT_EQ(f.Fmskfechaiva.text(), "07/2021");
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&f.McboTipoMovimiento, &f.FmskConcepto, &f.FintBanco,
                                                 &f.FdblCambio, &f.Fdbliva, &f.McboDesglose})
            EXPECT_FALSE(c->enabled()) << c->name();
        // The grid's sums, then the stored taxes and totals over the computed ones.
        EXPECT_EQ(monto(f.FdblSubtotal), monto("1000"));
        EXPECT_EQ(monto(f.fdblnogravado), monto("-1210"));
        EXPECT_EQ(monto(f.Fdblivacalculo), monto("210"));
        EXPECT_EQ(monto(f.Fdbliva), monto("209"));
        EXPECT_EQ(monto(f.FdblTotalesGenNeto), monto("1209"));
        EXPECT_EQ(monto(f.FdblTotalesGenNetoMoneda), monto("1209"));
        // The stored lines in line order.
        ui::Grid& g = f.SsprDCContabilidad;
        ASSERT_EQ(g.maxRows(), 3);
        EXPECT_EQ(f.Celda(1, colfb::Concepto), "01123");
        EXPECT_EQ(f.Celda(1, colfb::Referencia), "Comisiones bancarias");
        EXPECT_EQ(f.Celda(1, colfb::DH), "D");
        EXPECT_EQ(monto(f.Celda(1, colfb::PorcIva).c_str()), monto("21"));
        EXPECT_EQ(f.Celda(1, colfb::Bancaria), "");
        // The bank line, stored negative, shows the other side and its amount positive.
        EXPECT_EQ(f.Celda(2, colfb::Cuenta), "101010201");
        EXPECT_EQ(f.Celda(2, colfb::Referencia), "Banco Galicia");
        EXPECT_EQ(f.Celda(2, colfb::Bancaria), "B");
        EXPECT_EQ(f.Celda(2, colfb::DH), "H");
        EXPECT_EQ(monto(f.Celda(2, colfb::Monto).c_str()), monto("1210"));
        // Without a rate: 0, not taxed.
        EXPECT_EQ(f.Celda(2, colfb::PorcIva), "0");
        // Another account is no bank line, whatever its stored voucher type.
        EXPECT_EQ(f.Celda(3, colfb::Referencia), "Gastos bancarios");
        EXPECT_EQ(f.Celda(3, colfb::Bancaria), "");
        EXPECT_TRUE(g.locked(1, colfb::Monto));
        // A second activation reloads nothing; Rehacer outside entry does nothing.
        admin->execute("UPDATE IETERCEROSCOM SET TCE_REFERENCIA = 'Otra'");
        f.Form_Activate();
        f.ScmdRehacer_Click();
        EXPECT_EQ(f.FtxtReferencia.text(), "Comisiones de julio");
        f.clickControl(f.ScmdSalir);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(host().messages().empty());
}

// A credit note's line of the other side is stored negative: it shows "D" with its amount positive, and
// the grid's sums are the stored ones.
TEST_P(FacturaBancos, ACreditNotesLinesComeBackOnTheirSides) {
    admin->execute("UPDATE IETERCEROSCOM SET TCE_CLASEMOV = 2, TCE_CAMBIO = 2");
    admin->execute("DELETE FROM IETERCEROSCOMIMP WHERE TCD_GRUPOLINEA > 1");
    linea(2, "CB", kGastos, "-100", Value(pesos("21")));
    abrir(4, [&](IEMFRMFacturaBancos& f) {
        EXPECT_EQ(f.McboTipoMovimiento.text(), "Nota de Crédito");
        EXPECT_EQ(f.Celda(1, colfb::DH), "H");
        EXPECT_EQ(f.Celda(2, colfb::DH), "D");
        EXPECT_EQ(monto(f.Celda(2, colfb::Monto).c_str()), monto("100"));
        EXPECT_EQ(monto(f.Celda(2, colfb::Cambio).c_str()), monto("2"));
        EXPECT_EQ(monto(f.FdblSubtotal), monto("900"));
        EXPECT_EQ(monto(f.Fdblivacalculo), monto("189"));
        f.clickControl(f.ScmdSalir);
    });
}

// A new voucher's VAT period is the month after the last closed one, or the work date's month.
TEST_P(FacturaBancos, ANewVouchersVatPeriod) {
    struct Caso {
        Value cerrado;
        const char* periodo;
    } casos[] = {{Value("202106"), "07/2021"}, {Value("202112"), "01/2022"}, {Value(), "12/2024"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.periodo);
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = ?", {k.cerrado});
        abrir(1, [&](IEMFRMFacturaBancos& f) {
            EXPECT_EQ(f.caption(), "Ingreso de Comprobantes Bancarios");
            EXPECT_EQ(f.Fmskfechaiva.text(), k.periodo);
            EXPECT_EQ(f.FmskFechaTrabajo.text(), "01/12/2024");
            EXPECT_EQ(f.FtxtUenNombre.text(), "Casa Central");
            EXPECT_EQ(f.McboTipoMovimiento.text(), "Factura");
            EXPECT_EQ(f.McboDesglose.listIndex(), 0);
            EXPECT_FALSE(f.McboDesglose.enabled());
            EXPECT_FALSE(f.McboFacturaa.enabled());
            EXPECT_EQ(f.activeControl(), &f.McboTipoMovimiento);
            EXPECT_EQ(f.AlicuotaIvaGeneral, monto("21"));
            if (!k.cerrado.isNull()) {
                f.clickControl(f.ScmdSalir);
                return;
            }
            // Nothing typed, Escape at the first field closes the voucher.
            f.pressKey(ui::keys::Escape);
            EXPECT_FALSE(f.isVisible());
        });
    }
    EXPECT_TRUE(host().messages().empty());
}

// Field 32 and the totals by the movement type, the VAT rates and option 19.
TEST_P(FacturaBancos, TheTotalsFromTheGrid) {
    struct Fila {
        const char *dh, *monto, *iva;
    };
    struct Caso {
        const char* nombre;
        long movimiento;  // 0: none chosen
        const char* modo;
        std::vector<Fila> filas;
        const char *subtotal, *noGravado, *iva, *ivaRni, *total;
    } casos[] = {
        {"credit note", 2, "1", {{"H", "100", "21"}, {"D", "40", "21"}}, "60", "0", "12.6", "0", "72.6"},
        {"no movement type",
         0,
         "1",
         {{"H", "100", "21"}, {"D", "40", "21"}},
         "140",
         "0",
         "29.4",
         "0",
         "169.4"},
        {"RNI split", 1, "1", {{"D", "100", "10.5"}, {"D", "200", "21"}}, "300", "0", "42", "10.5", "352.5"},
        {"no RNI split",
         1,
         "0",
         {{"D", "100", "10.5"}, {"D", "200", "21"}},
         "300",
         "0",
         "52.5",
         "0",
         "352.5"},
        {"empty amount and not taxed",
         1,
         "1",
         {{"D", "", "21"}, {"D", "50", "0"}},
         "0",
         "50",
         "0",
         "0",
         "50"},
    };
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.nombre);
            ui::Grid& g = f.SsprDCContabilidad;
            f.HabilitarCuerpo();
            g.setMaxRows(static_cast<int>(k.filas.size()));
            for (int r = 1; r <= static_cast<int>(k.filas.size()); ++r) {
                g.setValue(r, colfb::DH, k.filas[r - 1].dh);
                g.setValue(r, colfb::Monto, k.filas[r - 1].monto);
                g.setValue(r, colfb::PorcIva, k.filas[r - 1].iva);
            }
            f.McboTipoMovimiento.setListIndex(k.movimiento ? f.McboTipoMovimiento.findItemData(k.movimiento)
                                                           : -1);
            f.ModoIvaRni = k.modo;
            f.LlenarCampo(32);
            f.LlenarCampo(39, &f.FdblTotalesGenNeto);
            f.LlenarCampo(40, &f.FdblTotalesGenNetoMoneda);
            EXPECT_EQ(monto(f.FdblSubtotal), monto(k.subtotal));
            EXPECT_EQ(monto(f.fdblnogravado), monto(k.noGravado));
            EXPECT_EQ(monto(f.Fdbliva), monto(k.iva));
            EXPECT_EQ(monto(f.Fdblivarni), monto(k.ivaRni));
            EXPECT_EQ(monto(f.Fdblivacalculo), monto(k.iva) + monto(k.ivaRni));
            EXPECT_EQ(monto(f.FdblTotalesGenNeto), monto(k.total));
        }
        // The amount in currency divides by the rate, a rate of 0 by 1.
        for (auto [cambio, enMoneda] : {std::pair{"4", "12.5"}, std::pair{"0", "50"}}) {
            f.FdblCambio.setValue(cambio);
            f.LlenarCampo(40, &f.FdblTotalesGenNetoMoneda);
            EXPECT_EQ(monto(f.FdblTotalesGenNetoMoneda), monto(enMoneda)) << cambio;
        }
        f.clickControl(f.ScmdSalir);
    });
}

// Row completion: an unchanged concept changes nothing; a new one over an account line empties and locks
// the account; a blanked account takes its bank data with it.
TEST_P(FacturaBancos, RowCompletion) {
    abrir(1, [&](IEMFRMFacturaBancos& f) {
        ui::Grid& g = f.SsprDCContabilidad;
        forms::DefinicionTabla& t = f.Tabla();
        f.FintUenCompro.setValue("1");
        g.setValue(1, colfb::Cuenta, "101010201");
        g.setValue(1, colfb::Bancaria, "B");
        g.setValue(1, colfb::BanClaveComp, "5566");
        g.setValue(1, colfb::Referencia, "Banco Galicia");
        t.Columna(colfb::Concepto).ValorGuardado = "";
        t.Columna(colfb::Cuenta).ValorGuardado = "101010201";
        f.SsprDCContabilidad_ActualizarFila(1, colfb::Concepto, f.PR_Aux_DocContable, 1);
        f.SsprDCContabilidad_ActualizarFila(1, colfb::Cuenta, f.PR_Aux_DocContable, 1);
        EXPECT_EQ(f.Celda(1, colfb::Cuenta), "101010201");
        EXPECT_EQ(f.Celda(1, colfb::BanClaveComp), "5566");
        EXPECT_EQ(f.Celda(1, colfb::Referencia), "Banco Galicia");
        g.setValue(1, colfb::Concepto, "01123");
        f.SsprDCContabilidad_ActualizarFila(1, colfb::Concepto, f.PR_Aux_DocContable, 1);
        EXPECT_EQ(f.Celda(1, colfb::Cuenta), "");
        EXPECT_TRUE(g.locked(1, colfb::Cuenta));
        EXPECT_TRUE(g.locked(1, colfb::BotonCuenta));
        EXPECT_EQ(f.Celda(1, colfb::Referencia), "Comisiones bancarias");
        EXPECT_EQ(f.Celda(1, colfb::Bancaria), "");
        EXPECT_EQ(f.Celda(1, colfb::BanClaveComp), "");
        EXPECT_FALSE(g.locked(1, colfb::DH));
        // An account blanked on another row.
        g.setMaxRows(2);
        g.setValue(2, colfb::Bancaria, "B");
        g.setValue(2, colfb::BanClaveComp, "5566");
        g.setValue(2, colfb::Referencia, "Banco Galicia");
        t.Columna(colfb::Cuenta).ValorGuardado = "101010201";
        f.SsprDCContabilidad_ActualizarFila(2, colfb::Cuenta, f.PR_Aux_DocContable, 1);
        EXPECT_EQ(f.Celda(2, colfb::Referencia), "");
        EXPECT_EQ(f.Celda(2, colfb::Bancaria), "");
        EXPECT_EQ(f.Celda(2, colfb::BanClaveComp), "");
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// A missing voucher type closes the form; a missing code or document says so and leaves it open, empty.
TEST_P(FacturaBancos, MissingReferences) {
    struct Caso {
        const char* sql;
        const char* mensaje;
        bool abierto;
    } casos[] = {
        {"UPDATE IETERCEROSCOM SET TCE_TIPOCONCTACTE = 'ZZ'", "Tipo de Comprobante Inexistente: ZZ", false},
        {"UPDATE IETERCEROSCOM SET TCE_TIPOCONCTACTE = NULL, TCE_CONCEPTOCTACTE = 'OTRO'",
         "Codigo de Comprobante Inexistente: OTRO", true},
        {"UPDATE IETERCEROSCOM SET TCE_CONCEPTOCTACTE = 'NDBAN', TCE_CODDOCCONTABLE = 'NADA'",
         "Documento Contable Inexistente: NADA", true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensaje);
        admin->execute(k.sql);
        const std::size_t antes = host().messages().size();
        host().expectMessage(ui::MsgIcon::Critical, k.mensaje, ui::MsgResult::OK, "Mensaje de Error");
        abrir(3, [&](IEMFRMFacturaBancos& f) {
            EXPECT_EQ(f.isVisible(), k.abierto);
            EXPECT_EQ(f.FtxtReferencia.text(), "");
            EXPECT_TRUE(f.ClaveBloqueo.empty());
            if (f.isVisible()) f.clickControl(f.ScmdSalir);
        });
        ASSERT_EQ(host().messages().size(), antes + 1);
        EXPECT_EQ(host().lastMessage()->text, k.mensaje);
        EXPECT_EQ(bloqueos("0010000000077"), 0);
    }
}

// The deletion holds the 13-character lock until Salir; refused, the form closes and the other user's
// lock stays.
TEST_P(FacturaBancos, TheDeletionLock) {
    const std::string clave = "0010000000077";
    abrir(3, [&](IEMFRMFacturaBancos& f) {
        EXPECT_EQ(f.caption(), "Eliminación de Comprobantes Bancarios");
        EXPECT_TRUE(f.ScmdGrabar.visible());
        EXPECT_FALSE(f.ScmdRehacer.visible());
        EXPECT_EQ(f.ClaveBloqueo, clave);
        EXPECT_EQ(bloqueos(clave), 1);
        f.clickControl(f.ScmdSalir);
        EXPECT_TRUE(f.ClaveBloqueo.empty());
    });
    EXPECT_EQ(bloqueos(clave), 0);
    auto beto = estacion("BETO", "PC-BETO");
    beto->s->GLO_CodigoUEN = beto->s->GLO_UenProceso = 1;
    ASSERT_TRUE(data::IEBloquearReg(*beto->s, "BASE_DE_DATOS", "IETERCEROSCOM", clave, "Otra tarea"));
    host().expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                         ui::MsgResult::Cancel);
    abrir(3, [&](IEMFRMFacturaBancos& f) {
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(f.ClaveBloqueo.empty());
    });
    EXPECT_EQ(bloqueos(clave), 1);
}

ORV_ON_BOTH_ENGINES(FacturaBancos);

}  // namespace
