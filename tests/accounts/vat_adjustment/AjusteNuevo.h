// A new VAT adjustment typed through the form: on top of the shared company, the purchase code
// "CT.AJIVA" as an invoice with its accounting document "AJI" and model, the "CT" book of branch 1
// at 100, the entry numerator at 50, the grouping 7 enabled for both accounts, account 1-10 a
// registered taxpayer (VAT discriminated) and 1-20 exempt, and the sales credit notes "NA" (books at
// points of sale 3 and 5) and "NB" (point of sale 3) with their code "AJVTA".
#pragma once

#include "tests/accounts/vat_adjustment/AjustesIva.h"

#include <functional>

namespace ajustesivatest {

// Adds to the shared company the rows a new adjustment needs before it can be saved, and offers
// helpers that fill the form in the way a user does. SetUp runs first and fixes the counters from
// which tests work out their expected numbers. compra() and venta() open a form and type it field
// by field, each field's leaving handler acting on what was typed before it, so their order
// matters. They return the form filled but not saved; aceptar() then presses its save button.
inline const char* const kCuentaIva = "00002000010000100000000000000000000";
// Both accounts go into the accounting model in SetUp, and tests look up the entry's lines by
// these same constants, so the 35 digits must match the stored form exactly.
inline const char* const kCuentaCtaCte = "00001000010000100000000000000000000";

class AjusteNuevo : public AjustesIva {
  protected:
    void SetUp() override {
        AjustesIva::SetUp();
        // A skip raised in the base SetUp only returns from that method; without this check the
        // inserts below would run for a test that is already skipped.
        if (IsSkipped()) return;
        // With no WHERE, this changes the codes already stored. It has to come before the sales
        // codes are inserted further down, or their class 41 and side "H" would be overwritten.
        admin->execute(
            "UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = 40, TCC_AFECTACION = 'D', TCC_DOCCONTABLE = 'AJI'");
        admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIO = 2, CTD_RESUMECUENTAS = 0");
        const char* modelo =
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) VALUES "
            "(1, "
            "'AJI', ?, ?, ?, 0, -1, 0, ?)";
        // Four rows in all: on each side, the VAT as sequence 1 and the current account as
        // sequence 2. Both accounts are on both sides, so a code on "D" and one on "H" can share
        // the document "AJI".
        for (const char* lado : {"D", "H"}) {
            admin->execute(modelo, {Value(lado), Value(std::int16_t{1}), Value("IVA"), Value(kCuentaIva)});
            admin->execute(modelo, {Value(lado), Value(std::int16_t{2}), Value("CUENTA_CORRIENTE"),
                                    Value(kCuentaCtaCte)});
        }
        // This book holds the last number given, so the first adjustment saved is 101; likewise
        // the entry numerator's 50 below leads to entry 51.
        libro("CT", 1, " ", 100);
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_ASIENTOS', "
            "50)");
        admin->execute("UPDATE CONDICIONIVA SET IVA_DISCRIMINAIVA = 'D' WHERE IVA_CODIGO = 1");
        admin->execute("UPDATE CONDICIONIVA SET IVA_DISCRIMINAIVA = 'N' WHERE IVA_CODIGO = 4");
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 1, MAE_CALLE = 'Ruta 8' WHERE MAE_CODIGO = 10");
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 4 WHERE MAE_CODIGO = 20");
        for (int cuenta : {10, 20})
            admin->execute(
                "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, "
                "ACU_DESHABILITADO) "
                "VALUES (1, ?, 7, 0)",
                {Value(std::int32_t{cuenta})});
        // The grouping must list the type and code pair as well as the account: the pairs here are
        // the concepts that compra() and venta() type next to grouping 7.
        for (auto [tipo, codigo] :
             {std::pair{"CT", "AJIVA"}, std::pair{"NA", "AJVTA"}, std::pair{"NB", "AJVTA"}})
            admin->execute(
                "INSERT INTO IECTACTEAGRCCOD (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO) VALUES (7, ?, ?)",
                {Value(tipo), Value(codigo)});
        for (const char* tipo : {"NA", "NB"}) {
            admin->execute(
                "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES (?, 'Nota de Credito')",
                {Value(tipo)});
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", Value(tipo)},
                          {"TCC_CODIGO", Value("AJVTA")},
                          {"TCC_DENOMINACION", Value("Ajuste de Iva Ventas")},
                          {"TCC_TIPOENTIDAD", Value(std::int16_t{1})},
                          {"TCC_CODIGOCTACTE", Value(std::int16_t{1})},
                          {"TCC_CLASEMOV", Value(std::int16_t{41})},
                          {"TCC_AFECTACION", Value("H")},
                          {"TCC_DOCCONTABLE", Value("AJI")}});
        }
        // Different starting numbers show which book was used: 15, 40 or 7. Unlike "CT", these
        // hold the next number to give.
        libro("NA", 3, "A", 15);
        libro("NA", 5, "A", 40);
        libro("NB", 3, "B", 7);
        // These live in the session and not in the database. The credit types must match the "NA"
        // and "NB" books and codes inserted above, one for each letter.
        config::ConfiguracionIni& ini = s().Ini;
        ini.GLO_ComprobanteVentaA = "FA";
        ini.GLO_ComprobanteVentaB = "FB";
        ini.GLO_ComprobanteCreditoVentaA = "NA";
        ini.GLO_ComprobanteCreditoVentaB = "NB";
        ini.GLO_ComprobanteDebitoVentaA = "DA";
        ini.GLO_ComprobanteDebitoVentaB = "DB";
    }

    // `siguiente` is stored as it comes, and what it means depends on the book: a sales book at 15
    // gives 15, while "CT" at 100 gives 101. The last issue date starts at 2 January 2024, earlier
    // than the adjustments' dates, so a save that moves it can be seen.
    void libro(const char* tipo, std::int16_t sucursal, const char* letra, std::int32_t siguiente) {
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_TIPOTALONARIO, "
            "TCO_CODIGOFECHA, TCO_ULTIMAGENERACION) VALUES (?, ?, ?, ?, 1, 0, ?)",
            {Value(tipo), Value(sucursal), Value(letra), Value(siguiente), Value(dia(2, 1, 2024))});
    }

    // A field typed and left, as the user does: its leaving handler runs when the focus moves on.
    static void tipear(accounts::IEMFRMAjustesIva& f, ui::Control& campo, const std::string& valor) {
        // The control's kind decides how `valor` is read. For a combo it is the item's data and
        // not its position, and std::stol throws if it is not a number; a mask takes bare digits,
        // such as "15032024" for a date.
        campo.setFocus();
        if (auto* c = dynamic_cast<ui::ComboBox*>(&campo))
            c->setListIndex(c->findItemData(std::stol(valor)));
        else if (auto* m = dynamic_cast<ui::MaskBox*>(&campo))
            m->setUnFmtText(valor);
        else if (auto* e = dynamic_cast<ui::Edit*>(&campo))
            e->setText(valor);
        // Moving the focus to another control is what fires the leaving handler; setting the value
        // alone would not.
        f.ftxtprimerfoco.setFocus();
    }

    // A purchase invoice adjustment of account 1-10 for 121 of VAT, issued on 15/03/2024, typed field
    // by field; `antes` runs before the VAT amounts (a currency, say).
    std::unique_ptr<accounts::IEMFRMAjustesIva> compra(
        const std::function<void(accounts::IEMFRMAjustesIva&)>& antes = {}) {
        auto f = documento(1, 0, 0);
        accounts::IEMFRMAjustesIva& a = *f;
        tipear(a, a.McboAjustede, "1");
        tipear(a, a.FintUenCuenta, "1");
        tipear(a, a.FintCodigoCuenta, "10");
        tipear(a, a.McboTipoMovimiento, "1");
        tipear(a, a.FmskConcepto, "CTAJIVA");
        tipear(a, a.McboAgrupacion, "7");
        tipear(a, a.FtxtLetra, "A");
        tipear(a, a.FintSucursal, "3");
        tipear(a, a.FintComprobante, "1234");
        tipear(a, a.FmskFechaEmision, "15032024");
        tipear(a, a.FtxtReferencia, "Ajuste marzo");
        tipear(a, a.FmemDetalle, "Diferencia de alícuota");
        // Runs once the header is complete, so a currency set here is already in place when the
        // handlers of the percentage and the VAT amount run.
        if (antes) antes(a);
        tipear(a, a.FdblPorcentajeIva, "21");
        tipear(a, a.Fdbliva, "121");
        return f;
    }

    // A sales credit note of account `cuenta` for 121 of VAT, issued on 01/03/2024.
    std::unique_ptr<accounts::IEMFRMAjustesIva> venta(std::int32_t cuenta = 10,
                                                      const char* concepto = "NAAJVTA") {
        auto f = documento(1, 0, 0);
        accounts::IEMFRMAjustesIva& a = *f;
        tipear(a, a.McboAjustede, "2");
        tipear(a, a.FintUenCuenta, "1");
        // Queued before the movement type is typed, because the confirmation comes up while that
        // field is being handled.
        host().expectMessage("Confirma elección del Tipo de Movimiento?", ui::MsgResult::OK,
                             "Advertencia Tipo de Movimiento");
        tipear(a, a.McboTipoMovimiento, "2");
        tipear(a, a.FintCodigoCuenta, std::to_string(cuenta));
        tipear(a, a.FmskConcepto, concepto);
        tipear(a, a.McboAgrupacion, "7");
        // Types back the value the form already shows, just to run the field's leaving handler. No
        // letter or voucher number is typed for a sale.
        tipear(a, a.FintSucursal, a.FintSucursal.value());
        tipear(a, a.FmskFechaEmision, "01032024");
        tipear(a, a.FtxtReferencia, "Ajuste marzo");
        tipear(a, a.FmemDetalle, "Nota de crédito de IVA");
        tipear(a, a.FdblPorcentajeIva, "21");
        tipear(a, a.Fdbliva, "121");
        return f;
    }

    static void aceptar(accounts::IEMFRMAjustesIva& f) {
        // Taking the focus first makes the last field typed run its leaving handler, so the click
        // handler works on finished values.
        f.ScmdGrabar.setFocus();
        f.SCMDGrabar_Click();
    }

    Value valor(const std::string& sql, const db::Params& p = {}) { return admin->scalar(sql, p); }
};

}  // namespace ajustesivatest
