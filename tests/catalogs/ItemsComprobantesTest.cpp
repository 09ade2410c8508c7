// The voucher items: what the browse lists by origin, side, UEN and installation; the edit form's
// set-up, checks and the lookups of its VAT-rate and load boxes; the validator.
#include "business/ValidadoresCodigo.h"
#include "catalogs/MFRMGrillaItemsComprobantes.h"
#include "catalogs/MFRMNovedadesItemsComprobantes.h"
#include "tests/catalogs/CatalogosComprobantes.h"
#include "tests/support/FilasContables.h"
#include "treasury/library/Parametros.h"

namespace {

using catalogostest::Lista;
using catalogs::MFRMGrillaItemsComprobantes;
using catalogs::MFRMNovedadesItemsComprobantes;

// Drives the browse of voucher items and the form that edits one of them, then checks the outcome
// on the controls, in the session and in the stored rows. The browse is opened by name with a
// caller's properties, while item builds the edit form directly and hands it to a script. Both
// work through session fields: the mode and the item code go in before a form opens, and the code
// and answer chosen come out after it. Saved items and their audit rows are read back as text,
// columns joined by a bar, so one comparison covers a whole row.
class ItemsComprobantes : public catalogostest::CatalogosComprobantes {
  protected:
    // The browse as the main menu's "Retenciones / Percepciones / Sellados" opens it.
    std::vector<forms::PropiedadApertura> delMenu(const char* origen) {
        // Zero classes, zero load and empty texts are passed explicitly, so only the origin tells
        // one opening from another.
        return {{"VienedelMenu", db::Value(origen)},        {"LOC_ClaseMovimientoInicial", db::Value(0)},
                {"LOC_ClaseMovimientoFinal", db::Value(0)}, {"LOC_Carga", db::Value(0)},
                {"LOC_CLASIFICACIONNETO", db::Value("")},   {"afectacion", db::Value("")}};
    }
    Lista items(lookups::AyudaBusqueda& g) {
        // Lists again on each call, so it can be called a second time after a control has changed
        // the filter.
        listar(g);
        return columna(g.grilla, 2);
    }
    // The edit form of an item of the withholding or settlement classes.
    void item(const std::string& modo, std::int16_t codigo, std::int32_t desde, std::int32_t hasta,
              const std::function<void(MFRMNovedadesItemsComprobantes&)>& script) {
        // The item and the mode travel in the session, so both are set before the form is built.
        s().GLO_ItemElegido = codigo;
        s().GLO_Modo = modo;
        MFRMNovedadesItemsComprobantes f(s());
        // The mark and the class bounds are inputs of the form and have to be in place before
        // show.
        f.PrimeraActivacion = true;
        f.LOC_ClaseMovimientoInicial = desde;
        f.LOC_ClaseMovimientoFinal = hasta;
        f.show();
        script(f);
        // Unloaded only after the script, so that a script can still ask whether a save or a
        // delete has hidden the form.
        f.unload();
    }
};

TEST_P(ItemsComprobantes, TheMenuListsTheSaleWithholdingsFirstAndCompraSwitchesToPurchases) {
    s().GLO_Modo = "";
    ASSERT_TRUE(abrirEnModo(
        "MFRMGrillaItemsComprobantes",
        [&](lookups::AyudaBusqueda& g) {
            auto& i = static_cast<MFRMGrillaItemsComprobantes&>(g);
            EXPECT_EQ(g.caption(), "Tabla de Items de Comprobantes para Retenciones / Percepciones de Venta");
            // Opening from the menu must itself set the session's side to sales; the test does not
            // set it.
            EXPECT_EQ(s().GLO_CompraVenta, "V");
            // At the central installation in maintenance every UEN's items.
            EXPECT_EQ(items(g), (Lista{"Perc. IIBB venta", "Ret. IVA venta", "Sellado norte"}));
            // Same row order as the names above: the third text, "No Gravado", belongs to "Sellado
            // norte".
            EXPECT_EQ(columna(g.grilla, 4),
                      (Lista{"Perc. II.BB. Bs. As. Sufrida", "Ret. IVA RG2300", "No Gravado"}));
            // The option must change both the session's side and the filter; the list is read
            // again afterwards to see the second.
            g.clickControl(i.SOPTCompra);
            EXPECT_EQ(s().GLO_CompraVenta, "C");
            EXPECT_EQ(items(g), (Lista{"Ret. Ganancias compra"}));
            g.clickControl(g.SCMDCerrar);
        },
        delMenu("R")));
    // Closing without a choice answers false.
    EXPECT_EQ(s().GLO_Respuesta.toBool(), false);
}

TEST_P(ItemsComprobantes, ABranchListsItsOwnUensItemsAndThoseOfEveryUen) {
    struct Caso {
        const char* unidad;
        std::int16_t uenProceso;
        Lista filas;
    };
    // "Sellado norte" belongs to UEN 2 and "Ret. IVA venta" is shared, so a branch of UEN 2 gets
    // these two and one of UEN 1 gets the shared one with "Perc. IIBB venta". With "C" the process
    // UEN is still 2, yet all three are listed.
    for (const Caso& c : {Caso{"S", 2, {"Ret. IVA venta", "Sellado norte"}},
                          {"S", 1, {"Perc. IIBB venta", "Ret. IVA venta"}},
                          {"C", 2, {"Perc. IIBB venta", "Ret. IVA venta", "Sellado norte"}}}) {
        SCOPED_TRACE(std::string(c.unidad) + std::to_string(c.uenProceso));
        s().GLO_Unidad = c.unidad;
        s().GLO_UenProceso = c.uenProceso;
        s().GLO_Modo = "";
        ASSERT_TRUE(abrirEnModo(
            "MFRMGrillaItemsComprobantes",
            [&](lookups::AyudaBusqueda& g) {
                auto& i = static_cast<MFRMGrillaItemsComprobantes&>(g);
                EXPECT_EQ(items(g), c.filas);
                // The unit is turned into a std::string because comparing two const char pointers
                // would compare addresses. Adding and deleting follow the central unit, while
                // changing stays open to a branch as well.
                EXPECT_EQ(i.SCMDAgregar.enabled(), std::string(c.unidad) == "C");
                EXPECT_EQ(i.SCMDBorrar.enabled(), std::string(c.unidad) == "C");
                EXPECT_TRUE(i.SCMDModificar.enabled());
                g.clickControl(g.SCMDCerrar);
            },
            delMenu("R")));
    }
}

// The withholding voucher's lookup: its class for both bounds and its side; its items lie on the
// other side, of its load or of none.
TEST_P(ItemsComprobantes, ADebitVouchersLookupListsOnlyCreditItems) {
    // One class, 113, for both bounds makes the range a single class. The vector is const and
    // serves as the base for the second opening.
    const std::vector<forms::PropiedadApertura> entradas{{"LOC_ClaseMovimientoInicial", db::Value(113)},
                                                         {"LOC_ClaseMovimientoFinal", db::Value(113)},
                                                         {"LOC_Carga", db::Value(8)},
                                                         {"afectacion", db::Value("D")}};
    ASSERT_TRUE(abrir(
        "MFRMGrillaItemsComprobantes",
        [&](lookups::AyudaBusqueda& g) {
            // With load 8 "Anticipo" remains because it is a credit item with load 0, which fits
            // whatever load is asked for.
            EXPECT_EQ(items(g), Lista{"Anticipo"}) << "Comisión is of load 7, Flete a debit item";
            g.clickControl(g.SCMDCerrar);
        },
        entradas));
    std::vector<forms::PropiedadApertura> conCarga = entradas;
    // Index 2 is LOC_Carga by its place in the list above; reordering that list would change
    // another property here.
    conCarga[2].second = db::Value(7);
    ASSERT_TRUE(abrir(
        "MFRMGrillaItemsComprobantes",
        [&](lookups::AyudaBusqueda& g) {
            EXPECT_EQ(items(g), (Lista{"Anticipo", "Comisión"}));
            // Row 2 is "Comisión", whose code 5 is then expected in the session.
            g.grilla.userClickCell(2, 1);
            g.clickControl(g.SCMDSeleccionar);
        },
        conCarga));
    EXPECT_EQ(s().GLO_ItemElegido, 5);
    EXPECT_TRUE(s().GLO_Respuesta.toBool());
}

TEST_P(ItemsComprobantes, AnItemUsedByVoucherLinesOpensWithoutBorrar) {
    // The unused round has to come first: the voucher line inserted for the second round stays in
    // the table and would take the button away from both.
    for (const auto& [usado, borrar] : {std::pair{false, true}, {true, false}}) {
        SCOPED_TRACE(usado);
        if (usado) admin->execute("INSERT INTO FINALRENGLON (FVR_ITEM) VALUES (1)");
        item("B", 1, 227, 249, [&](MFRMNovedadesItemsComprobantes& f) {
            EXPECT_EQ(f.FTXTDescripcion.text(), "Ret. IVA venta");
            // Only the visibility of the button depends on the use; its caption and the form's
            // title are the same in both rounds.
            EXPECT_EQ(f.SCMDGrabar.isEffectivelyVisible(), borrar);
            EXPECT_EQ(f.SCMDGrabar.caption(), "&Borrar");
            EXPECT_EQ(f.caption(), "Baja de Items de Comprobantes");
        });
    }
}

TEST_P(ItemsComprobantes, LoadNinetyNineIsPagoACuentaWithoutALookup) {
    // Item 8 shows the fixed text as soon as it is loaded; the second form reaches the same text
    // by typing 99 over the load of item 5.
    item("M", 8, 113, 114, [](MFRMNovedadesItemsComprobantes& f) {
        EXPECT_EQ(f.FTXTDescripcionCarga.text(), "Pago a Cuenta");
        EXPECT_FALSE(f.SCHKCereal.value());
    });
    item("M", 5, 113, 114, [](MFRMNovedadesItemsComprobantes& f) {
        EXPECT_EQ(f.FTXTDescripcionCarga.text(), "Soja");
        EXPECT_TRUE(f.SCHKCereal.value());
        // Focus, text and Tab go together: the description is expected once the key has moved off
        // the box, as it would be for a user.
        f.FPLICodigoCarga.setFocus();
        f.FPLICodigoCarga.setText("99");
        f.pressKey(ui::keys::Tab);
        EXPECT_EQ(f.FTXTDescripcionCarga.text(), "Pago a Cuenta");
    });
    // Covers both forms above: neither loading the item nor typing 99 may open a grid.
    EXPECT_TRUE(host_.modalLog().empty()) << "no lookup";
}

// A withholding item is set up with its fixed values; a taxed item needs its classification.
TEST_P(ItemsComprobantes, GravadoWithNingunoIsRefusedAndAWithholdingItemSavesAsNoGravado) {
    // Mode "A" with code 0: there is no item yet, so the form starts from its own defaults.
    item("A", 0, 113, 114, [&](MFRMNovedadesItemsComprobantes& f) {
        f.FTXTDescripcion.setText("Gastos");
        f.FPDSPorcentaje.setText("10");
        f.MCBXAcumulador.setListIndex(1);
        // Index 0 is "Ninguno", which an item with a taxed accumulator may not keep.
        f.MCBXClasificacion.setListIndex(0);
        // Announced before the click, because the message appears while the click is being
        // handled.
        host_.expectMessage(ui::MsgIcon::Exclamation, "Se debe informar la Clasificación del Item.",
                            ui::MsgResult::OK, "Atención");
        f.clickControl(f.SCMDGrabar);
        // A refused save leaves the form open with what was typed.
        EXPECT_TRUE(f.isVisible());
    });
    // The form has no input for the side: the new item takes it from the session, and "C" is
    // expected in its ITC_COMPRAVENTA.
    s().GLO_CompraVenta = "C";
    item("A", 0, 202, 225, [&](MFRMNovedadesItemsComprobantes& f) {
        EXPECT_FALSE(f.SFRMComprobante.isEffectivelyVisible());
        // These values are set by the form for the classes 202 to 225; the script types only a
        // description and picks a class.
        EXPECT_EQ(f.FPDSPorcentaje.value(), "100");
        EXPECT_EQ(f.MCBXAcumulador.text(), "No Gravado");
        EXPECT_EQ(f.MCBXClasificacion.text(), "Ninguno");
        f.FTXTDescripcion.setText("Ret. IIBB compra");
        f.MCBXClaseMovimiento.setListIndex(1);
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    // The save puts the new item's code in the session, in place of the 0 the form was opened
    // with.
    EXPECT_EQ(s().GLO_ItemElegido, 9);
    // COALESCE turns a null side or account into "-", so that the text shows them as absent. The
    // class picked by index 1 is stored as 210, "No Gravado" as O and "Ninguno" as N.
    EXPECT_EQ(
        consulta(
            "SELECT ITC_DESCRIPCION, ITC_CLASEMOVIMIENTO, ITC_ACUMULADOR, ITC_CLASIFICACIONNETO, "
            "ITC_CODIGOIVA, ITC_COMPRAVENTA, COALESCE(ITC_AFECTACION, '-'), COALESCE(ITC_IMPUTACION, '-') "
            "FROM ITEMSCOMPROBANTES WHERE ITC_CODIGO = 9"),
        (Lista{"Ret. IIBB compra|210|O|N|0|C|-|-"}))
        << "without accounting: no side and no account";
    // A single row for two attempts: the refused save must not leave an audit entry.
    EXPECT_EQ(consulta("SELECT AUD_OPERACION, AUD_TABLA FROM AUDITORIA"), (Lista{"A|ITEMS_COMPROBANTES"}));
}

// A change writes the form on its own item and a delete takes only its item, each with its audit
// row; an item deleted while its form was open is not written back: the change fails naming it.
TEST_P(ItemsComprobantes, AChangeAndADeleteTouchOnlyTheirItemAndAnItemGoneMeanwhileFailsTheSave) {
    // UEN, user and subsystem are set to recognisable values because the audit rows below must
    // repeat them.
    s().GLO_CodigoUEN = 2;
    s().GLO_Usuario = "PEDRO";
    s().GLO_Subsistema = "Granos";
    s().GLO_CompraVenta = "V";
    // Shared by the change that succeeds and the one that fails, so the two differ only in whether
    // item 5 still exists.
    const auto cambiar = [&](MFRMNovedadesItemsComprobantes& f) {
        f.FTXTDescripcion.setText("Comisión corredor");
        f.FPDSPorcentaje.setText("2.5");
        f.clickControl(f.SCMDGrabar);
    };
    item("M", 5, 113, 114, [&](MFRMNovedadesItemsComprobantes& f) {
        cambiar(f);
        EXPECT_FALSE(f.isVisible());
    });
    item("B", 6, 113, 114, [&](MFRMNovedadesItemsComprobantes& f) {
        // In mode "B" this same button deletes.
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    // The range takes in the neighbours: 4 and 7 must keep their values, 6 must be missing and 5
    // must carry the new description and 2.5.
    EXPECT_EQ(consulta("SELECT ITC_CODIGO, ITC_DESCRIPCION, ITC_PORCENTAJE, ITC_CLASEMOVIMIENTO, "
                       "COALESCE(ITC_AFECTACION, '-'), ITC_ACUMULADOR, ITC_CLASIFICACIONNETO, "
                       "COALESCE(ITC_COMPRAVENTA, '-'), COALESCE(ITC_CODIGOIVA, 0), ITC_UEN, ITC_CODIGOCARGA "
                       "FROM ITEMSCOMPROBANTES WHERE ITC_CODIGO BETWEEN 4 AND 7 ORDER BY 1"),
              (Lista{"4|Sellado norte|100|230|H|O|N|-|0|2|0", "5|Comisión corredor|2.5|113|-|N|C|V|0|0|7",
                     "7|Anticipo|100|113|H|O|N|-|0|0|0"}));
    // Descending order puts M before B. The change is audited under the new description, the
    // deletion under the one the item had.
    EXPECT_EQ(
        consulta("SELECT AUD_OPERACION, AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_TABLA, AUD_SUBSISTEMA "
                 "FROM AUDITORIA ORDER BY AUD_OPERACION DESC"),
        (Lista{"M|2|PEDRO|Item: 5 Comisión corredor|ITEMS_COMPROBANTES|Granos",
               "B|2|PEDRO|Item: 6 Flete|ITEMS_COMPROBANTES|Granos"}));

    item("M", 5, 113, 114, [&](MFRMNovedadesItemsComprobantes& f) {
        // Deleted behind the form's back, after it has loaded the item and before it saves.
        admin->execute("DELETE FROM ITEMSCOMPROBANTES WHERE ITC_CODIGO = 5");
        host_.expectMessage("El item 5 no existe", ui::MsgResult::OK, "Error grave..!!!");
        cambiar(f);
        // After the failure the form stays open and keeps the text typed, so the user does not
        // lose it.
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.FTXTDescripcion.text(), "Comisión corredor");
        // Salir asks for confirmation here, so the answer is queued before the click.
        host_.answer(ui::MsgResult::Yes);
        f.clickControl(f.SCMDSalir);
    });
    // Still the two rows of the earlier change and deletion: the failed change adds none.
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM AUDITORIA"), Lista{"2"});
}

// Where the vouchers are posted to the ledger an item keeps the ledger account typed (in its internal
// form) and its side, each in its own column.
TEST_P(ItemsComprobantes, WithAccountingAnItemKeepsItsAccountAndItsSide) {
    // Five account levels of 1, 2, 2, 2 and 2 digits, so an account has nine digits in all.
    prueba::parametrosEmpresa(*admin, {{"PAR_GEN_MONEDAPESOS", db::Value(std::int16_t{1})},
                                       {"PAR_GEN_MONEDADOLARES", db::Value(std::int16_t{2})},
                                       {"PAR_CTB_NIVELCODCTA", db::Value(std::int16_t{5})},
                                       {"PAR_CTB_DIGITOSNIVEL1", db::Value(std::int16_t{1})},
                                       {"PAR_CTB_DIGITOSNIVEL2", db::Value(std::int16_t{2})},
                                       {"PAR_CTB_DIGITOSNIVEL3", db::Value(std::int16_t{2})},
                                       {"PAR_CTB_DIGITOSNIVEL4", db::Value(std::int16_t{2})},
                                       {"PAR_CTB_DIGITOSNIVEL5", db::Value(std::int16_t{2})}});
    // Called after the row is stored, since it is this call that brings the parameters into the
    // session.
    treasury::IECargarParametros(s());
    // Account 7 has to exist, or leaving the account box could not show its description.
    prueba::cuentasCaja5(*admin, {7});
    prueba::fila(*admin, "IETCOMPROBTCODIGO",
                 {{"TCC_TIPO", db::Value("FA")},
                  {"TCC_CODIGO", db::Value("FAVEN")},
                  {"TCC_DOCCONTABLE", db::Value("1")}});
    s().GLO_CompraVenta = "V";
    item("A", 0, 113, 114, [&](MFRMNovedadesItemsComprobantes& f) {
        f.FTXTDescripcion.setText("Gastos de envío");
        f.FPDSPorcentaje.setText("10");
        f.MCBXAcumulador.setListIndex(1);
        f.MCBXClasificacion.setListIndex(1);
        f.FMSKImputacion.setFocus();
        // Typed in the form a user writes; the final query expects the internal form of the same
        // account, cuenta5(7).
        f.FMSKImputacion.setText(prueba::tipeada5(7));
        f.pressKey(ui::keys::Tab);
        EXPECT_EQ(f.FTXTImputacion.text(), "CUENTA 7");
        // Index 1 is the side stored as H.
        f.MCBXAfectacion.setListIndex(1);
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(consulta("SELECT ITC_DESCRIPCION, ITC_IMPUTACION, ITC_AFECTACION FROM ITEMSCOMPROBANTES "
                       "WHERE ITC_CODIGO = 9"),
              (Lista{"Gastos de envío|" + prueba::cuenta5(7) + "|H"}));
}

// A taxed item's rate 0 is no rate: the tax-rate grid opens on tax 1.
TEST_P(ItemsComprobantes, RateZeroOfATaxedItemOpensTheRateLookup) {
    // Set up before the form opens, because the grid appears in the middle of the Tab key's
    // handling.
    host_.onModal("MFRMGrillaImpuestos", [](ui::Form& f) {
        auto& g = static_cast<lookups::AyudaBusqueda&>(f);
        listar(g);
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"Exento", "General", "Reducida"}));
        g.grilla.userClickCell(3, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    item("A", 0, 113, 114, [&](MFRMNovedadesItemsComprobantes& f) {
        // Choosing a taxed accumulator must by itself put rate 1 in the box, so the 0 typed next
        // replaces a valid rate.
        f.MCBXAcumulador.setListIndex(1);
        EXPECT_EQ(f.FPLICodigoTasaIVA.text(), "1");
        f.FPLICodigoTasaIVA.setFocus();
        f.FPLICodigoTasaIVA.setText("0");
        f.pressKey(ui::keys::Tab);
        // Row 3, "Reducida", brings back code 2 and its value 10.5; the 0 typed is gone.
        EXPECT_EQ(f.FPLICodigoTasaIVA.text(), "2");
        EXPECT_EQ(f.FPDSValorIVA.value(), "10.5");
    });
    // Exactly one entry: the code brought back from the grid must not open it again.
    EXPECT_EQ(host_.modalLog(), Lista{"MFRMGrillaImpuestos"});
    EXPECT_EQ(s().GLO_CodigoImpuesto, 1);
}

// The code a settlement line types travels bound: a quote in it is no item and no SQL error.
TEST_P(ItemsComprobantes, AnItemCodeHoldingAQuoteFindsNothing) {
    db::RecordSet rs;
    // The whole text is taken as one code, so it matches no item, although it begins with the 5
    // that the next call finds.
    EXPECT_FALSE(business::ValidarItemComprobante(s(), "5' OR '1'='1", 113, 0, "", "L", rs));
    EXPECT_TRUE(business::ValidarItemComprobante(s(), "5", 113, 0, "", "L", rs));
    EXPECT_EQ(rs["ITC_DESCRIPCION"].toText(), "Comisión");
    EXPECT_TRUE(business::ValidarItemComprobante(s(), "5", 113, 0, "*", "L", rs)) << "a commission is no 'M'";
    // Item 5 and class 113 again: only the fifth argument changes, and "LPG" excludes the item
    // where an empty text and "*" accept it.
    EXPECT_FALSE(business::ValidarItemComprobante(s(), "5", 113, 0, "LPG", "L", rs));
    // Item 5 is of class 113, so asking for 114 does not find it.
    EXPECT_FALSE(business::ValidarItemComprobante(s(), "5", 114, 0, "", "L", rs));
    // The validator reports a miss through its result alone, without a message to the user.
    EXPECT_TRUE(host_.messages().empty());
}

ORV_ON_BOTH_ENGINES(ItemsComprobantes);

}  // namespace
