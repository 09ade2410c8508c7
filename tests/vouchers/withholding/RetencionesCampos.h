/*
 * Completes the chain of rows that lets the form accept account 100, and types into the form as a
 * user would. SetUp links the account to its VAT condition, postal code, province and grouping;
 * `altaCompra` adds the voucher code, its book and the grouping's permission, then sets the
 * session. A test breaks one link to see the account refused, or opens the form and uses
 * `tipearCuenta` and `renglon` inside the script.
 */
#pragma once
// The withholding fixture with an account ready for a voucher (CUIT, VAT condition, address,
// grouping), its items and a purchase "RI"/"I129" voucher in mode "A", and the typing helpers.
#include "tests/vouchers/withholding/Retenciones.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace retenciones {

// The last digit is the check digit. Weights 5 4 3 2 7 6 5 4 3 2 over the first ten digits add up
// to 148; 148 mod 11 is 5, and 11 - 5 gives 6. Ending in 0 instead, the number is refused.
constexpr const char* kCuitValida = "20123456786";

class RetencionesCampos : public Retenciones {
  protected:
    void SetUp() override {
        Retenciones::SetUp();
        // The base SetUp returns normally after a skip, so each level has to check again before it
        // uses `admin`.
        if (IsSkipped()) return;
        prueba::fila(*admin, "PROVINCIAS",
                     {{"PCI_CODIGO", Value(i16(2))}, {"PCI_DESCRIPCION", Value("Santa Fe")}});
        // 7 is the key the account stores and 2000 the code the form shows; CPT_PROVINCIA leads on
        // to province 2, Santa Fe.
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(i16(7))},
                      {"CPT_CODIGOOFICIAL", Value("2000")},
                      {"CPT_DESCRIPCION", Value("Rosario")},
                      {"CPT_PROVINCIA", Value(i16(2))}});
        // "D" turns the form's LOC_DiscriminaIva on and "N" leaves it off. Code 9 must stay
        // absent, as a test uses it for the missing condition.
        condicionIva(1, "Responsable Inscripto", "D");
        condicionIva(5, "Consumidor Final", "N");
        prueba::fila(*admin, "AGRUPACIONES",
                     {{"AGP_CODIGO", Value(1)}, {"AGP_DESCRIPCION", Value("General")}});
        cuentaCompleta(100, kCuitValida, 1);
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202312', PAR_GEN_ANIOMESIVAVENTAS = "
            "'202312'");
        // The base SetUp queried this table before the update above, so the session's row has to
        // be read again.
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    }
    void condicionIva(int codigo, const char* situacion, const char* discrimina) {
        prueba::fila(*admin, "CONDICIONIVA",
                     {{"IVA_CODIGO", Value(i16(codigo))},
                      {"IVA_DESCRIPCION", Value(situacion)},
                      {"IVA_SITUACION", Value(situacion)},
                      {"IVA_DISCRIMINAIVA", Value(discrimina)}});
    }
    // The fixture's account completed: CUIT, VAT condition, address and its grouping.
    void cuentaCompleta(int codigo, const std::string& cuit, int iva) {
        // An UPDATE, so the account must already exist under UEN 1: for an unknown code it changes
        // nothing. The values bind to the question marks in order, and `iva` should be a code
        // added by `condicionIva`.
        admin->execute(
            "UPDATE MAESTROCUENTAS SET MAE_DNICUIT = ?, MAE_CODIGOIDENTIFICACION = 80, MAE_SITUACIONIVA = ?, "
            "MAE_CALLE = 'Córdoba', MAE_NUMERO = 1200, MAE_CODIGOPOSTAL = 7, MAE_REGPRODUCTORES = 0 WHERE "
            "MAE_CODIGOUEN = 1 AND MAE_CODIGO = ?",
            {Value(cuit), Value(i16(iva)), Value(codigo)});
        // Inserts a row on each call, so call this helper once per account.
        prueba::fila(*admin, "AGRUPACIONESCUENTA",
                     {{"ACU_CODIGOUEN", Value(i16(1))},
                      {"ACU_CODIGOMAE", Value(codigo)},
                      {"ACU_CODIGOAGP", Value(1)}});
    }
    // Account and voucher code meet through grouping 1. Without this row the form refuses the
    // account, saying there are no groupings for the voucher.
    void permitirAgrupacion(const char* tipo, const char* cod) {
        prueba::fila(*admin, "IECTACTEAGRCCOD",
                     {{"ACO_CODIGOAGP", Value(1)}, {"ACO_TIPO", Value(tipo)}, {"ACO_CODIGO", Value(cod)}});
    }
    // `porcentaje` is a percentage: 10 on a base of 100 withholds 10. An item with UEN 0 is taken
    // on the session's UEN 1, while one with UEN 2 is refused. The default class is the one
    // `altaCompra` gives its code.
    void item(int codigo, double porcentaje, int uen = 0, int clase = 210) {
        prueba::fila(*admin, "ITEMSCOMPROBANTES",
                     {{"ITC_CODIGO", Value(i16(codigo))},
                      {"ITC_DESCRIPCION", Value("Item " + std::to_string(codigo))},
                      {"ITC_PORCENTAJE", Value(db::Currency::fromDouble(porcentaje))},
                      {"ITC_AFECTACION", Value("D")},
                      {"ITC_UEN", Value(i16(uen))},
                      {"ITC_CLASEMOVIMIENTO", Value(clase)}});
    }
    // A purchase "RI"/"I129" voucher in mode "A", numbered by its book at branch 1.
    void altaCompra() {
        codigo("RI", "I129", "Ret. IIBB", 210);
        // `codigo` does not fill this column, so the row must be inserted before the update.
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_AFECTACION = 'H' WHERE TCC_CODIGO = 'I129'");
        talonario("RI", 1);
        permitirAgrupacion("RI", "I129");
        alta("C", "RI", "I129");
    }
    // The account typed and left for the date.
    static bool tipearCuenta(MFRMVentasComprasRetenciones& f, const char* cuenta) {
        f.requestFocus(f.FPLICodigoCuenta);
        f.FPLICodigoCuenta.setText(cuenta);
        // Moving the focus away makes the form check the account and fill its frame; setting the
        // text alone does not leave the field.
        f.requestFocus(f.FPDTFecha);
        // False means the form refused the account and kept the focus; tests of refused accounts
        // rely on it.
        return f.activeControl() == &f.FPDTFecha;
    }
    // One items row: the item typed and left, then its base.
    static void renglon(MFRMVentasComprasRetenciones& f, int fila, int codigo, const char* base) {
        // The grid must have the focus and the row must exist: row 2 needs Ins first. Columns 2
        // and 4 are not typed, since the item brings its description and rate. Item 5 at 10% with
        // base "100" shows 10 in column 5.
        f.FSPRItemsParcial.setActiveCell(fila, 1);
        f.typeText(std::to_string(codigo));
        f.pressKey(ui::keys::Tab);
        f.FSPRItemsParcial.setActiveCell(fila, 3);
        // Meant for a fresh row: a test that types a base again clears the cell first.
        f.typeText(base);
        f.pressKey(ui::keys::Tab);
    }
    // Totals are compared as text without trailing zeros: "30", not "30.00".
    static std::string total(const ui::DecimalBox& d) { return d.value(); }
    // The canje link of account 1-100's grain voucher LP LPC A-3-7 under purchase contract
    // `uenContrato`-9-0 to its input voucher `tipo` `codigo` A-1-`numero` (dated `fecha` when given).
    void enlaceCanje(int uenContrato, const std::string& tipo, const std::string& codigo, int numero,
                     std::optional<db::DateTime> fecha = std::nullopt) {
        prueba::Columnas fila = {{"CEC_UENCUENTA", Value(1)},
                                 {"CEC_CODIGOCUENTA", Value(100)},
                                 {"CEC_TIPOCONTRATO", Value("C")},
                                 {"CEC_UENCONTRATO", Value(uenContrato)},
                                 {"CEC_NUMEROCONTRATO", Value(9)},
                                 {"CEC_SECUENCIACONTRATO", Value("0")},
                                 {"CEC_COMPROBANTECEREALTIPO", Value("LP")},
                                 {"CEC_COMPROBANTECEREALCODIGO", Value("LPC")},
                                 {"CEC_COMPROBANTECEREALLETRA", Value("A")},
                                 {"CEC_COMPROBANTECEREALSUCURSAL", Value(3)},
                                 {"CEC_COMPROBANTECEREALNUMERO", Value(7)},
                                 {"CEC_COMPROBANTEINSUMOTIPO", Value(tipo)},
                                 {"CEC_COMPROBANTEINSUMOCODIGO", Value(codigo)},
                                 {"CEC_COMPROBANTEINSUMOLETRA", Value("A")},
                                 {"CEC_COMPROBANTEINSUMOSUCURSAL", Value(1)},
                                 {"CEC_COMPROBANTEINSUMONUMERO", Value(numero)}};
        // Without a date the column is left out of the insert, so the table's own default applies.
        if (fecha) fila.emplace_back("CEC_COMPROBANTEINSUMOFECHA", Value(*fecha));
        prueba::fila(*admin, "COMPROBANTESENCANJE", fila);
    }
};

}  // namespace retenciones
