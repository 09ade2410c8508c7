// The canje's seven grids: their column tables (sub-areas 1 to 7, in the order the first activation
// registers them, which is not the tabs' order: the ledger lines are sub-area 3 on tab 4, the sundry
// vouchers sub-area 4 on tab 3) and their events, the ones every document grid shares through
// documents::GrillaDocumento (the canje's frame on it: IEMFRMCanjes_Eventos.cpp). The ledger lines
// take the accounting grids' common columns.
#include "business/CuentaContable.h"
#include "documents/ColumnasCaratula.h"
#include "documents/GrillaValores.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/accounting_grid/RenglonesContables.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "security/Permisos.h"
#include "treasury/canje/IEMFRMCanjes.h"

#include <stdexcept>

namespace treasury::canje {

namespace {

using documents::CeldaColumna;
using documents::ColumnaDocumento;

// The five grids defined in this file take this as their row figure; the two values grids do not
// read it and pass a literal 10 of their own, so a change here leaves them as they are.
constexpr int kFilasVisibles = 10;

// A hidden column of the stored line, of the grid's cell kind.
ColumnaDocumento oculta(int col, const char* enc, const char* tipo = "TXT",
                        CeldaColumna celda = CeldaColumna::Texto) {
    // The width of 0 is what hides the column. The column still exists and keeps its number, so
    // the columns after it do not shift.
    return ColumnaDocumento{col, enc, tipo, "", "", 0, celda};
}
// A whole number of up to `digitos` digits (not negative with `positivo`); hidden unless `ancho`.
ColumnaDocumento entero(int col, const char* enc, const char* tipo, int digitos = 7, bool positivo = false,
                        int ancho = 0) {
    static const char* const maximos[] = {"9999999", "99999999", "999999999"};
    static const char* const minimos[] = {"-9999999", "-99999999", "-999999999"};
    // The bounds are picked by position, so digitos must be 7, 8 or 9; any other value indexes
    // outside the two arrays. With digitos 9 the index is 2, and positivo then gives the range 0
    // to 999999999.
    const int i = digitos - 7;
    return ColumnaDocumento{
        col, enc, tipo, "", "", ancho, CeldaColumna::Numero, 0, positivo ? "0" : minimos[i], maximos[i]};
}
// An amount of up to `digitos` whole digits with `decimales` decimals.
ColumnaDocumento monto(int col, const char* enc, int ancho, int decimales, int digitos,
                       const char* edicion = "", const char* titulo = "") {
    // The bounds have four decimals whatever decimales says: an amount declared with 2 decimals
    // and 8 digits is still limited to -99999999.9999 and 99999999.9999. Only the decimals field
    // tells such a cell from a four-decimal one.
    static const char* const maximos[] = {"9999999.9999", "99999999.9999", "999999999.9999"};
    static const char* const minimos[] = {"-9999999.9999", "-99999999.9999", "-999999999.9999"};
    // The same index rule as for whole numbers: digitos must be 7, 8 or 9, and 8 gives index 1.
    const int i = digitos - 7;
    return ColumnaDocumento{col,       enc,        "DBL",     edicion, titulo, ancho, CeldaColumna::Numero,
                            decimales, minimos[i], maximos[i]};
}
// A date cell (dd/mm/yyyy).
ColumnaDocumento fecha(int col, const char* enc, int ancho, const char* edicion = "",
                       const char* titulo = "") {
    // A date is stored as text and has no numeric bounds, so both are empty; the mask alone gives
    // the cell its shape of two, two and four digits.
    return ColumnaDocumento{col, enc, "TXT", edicion,     titulo, ancho, CeldaColumna::Mascara,
                            0,   "",  "",    "99/99/9999"};
}
// tipo is the stored type and does not change the cell: the columns "Cta" and "Mo" are declared
// INT but are still shown in a text cell.
ColumnaDocumento texto(int col, const char* enc, int ancho, const char* tipo = "TXT") {
    return ColumnaDocumento{col, enc, tipo, "", "", ancho, CeldaColumna::Texto};
}
// A button has no heading, and in the grid that uses it, it stands directly to the right of the
// code cell it goes with, as 3 after 2, 7 after 6 and 15 after 14.
ColumnaDocumento boton(int col) {
    return ColumnaDocumento{col, nullptr, "TXT", "", "", 270, CeldaColumna::Boton};
}

}  // namespace

// Builds the seven grid objects, fills their hooks, connects them and sets their first row counts,
// in that order. It has to run before Grilla is called, because until then the entries of grillas_
// hold no object. The hooks capture this form by pointer, so they must not outlive it.
void IEMFRMCanjes::ArmarGrillas() {
    auto edita = [this] { return edicion(); };
    // The position in this array fixes the sub-area: entry 0 is sub-area 1, entry 2 the ledger
    // lines (3) and entry 3 the sundry vouchers (4). Swapping two entries would join a grid to
    // another grid's sub-area number. The array needs one entry for each number up to
    // subarea::Cantidad, as the loop below indexes it with n - 1.
    ui::Grid* grillas[] = {&SsprCtaCte,      &SsprDCCtaCte,   &SsprDCContabilidad, &SsprVarios,
                           &SsprRetenciones, &SsprValoresIng, &SsprValoresEgr};
    for (int n = 1; n <= subarea::Cantidad; ++n) {
        documents::GrillaDocumento::Ganchos g;
        g.edicion = edita;
        // The form owns these objects. Running this again replaces each one, which destroys the
        // old object and the hooks set on it, so a reference obtained earlier through Grilla would
        // no longer be valid.
        grillas_[n - 1] = std::make_unique<documents::GrillaDocumento>(*this, *grillas[n - 1], n, StabSolapas,
                                                                       ScmdSalir, g);
    }
    // The security user registers the two secured objects of the rate cell by a double click on its
    // header; the answers are not used here.
    Grilla(subarea::CtaCte).ganchos().dobleClic = [this](int columna, int fila) {
        // Row 0 is the header. A double click on a data row, on another column, or in a session
        // where GLO_DefineSeguridad is not "S" ends here without any permission call.
        if (s_.GLO_DefineSeguridad != "S" || fila != 0 || columna != colctacte::Cambio) return;
        permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SsprCtaCte", 101, "B");
        permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SsprCtaCte", 102, "B");
    };
    // These calls stand after the loop that creates the grid objects, so what they attach can
    // already reach any of the seven through Grilla.
    ConectarValores();
    ConectarDCCtaCte();
    ConectarDCContabilidad();
    ConectarCtaCteVarios();
    ConectarMarco();
    // Connecting comes last, so the double-click hook set above is already in place when the grid
    // of sub-area 1 is connected. A new hook belongs before this line.
    for (auto& g : grillas_) g->Conectar();
    // The design's rows: the instalments, the sundry vouchers and the withholdings come from their
    // choosers and computation, the other grids start with one empty row.
    for (ui::Grid* g : {&SsprCtaCte, &SsprVarios, &SsprRetenciones}) g->setMaxRows(0);
    for (ui::Grid* g : {&SsprDCCtaCte, &SsprDCContabilidad, &SsprValoresIng, &SsprValoresEgr})
        g->setMaxRows(1);
}

documents::GrillaDocumento& IEMFRMCanjes::Grilla(int subArea) {
    // Sub-areas count from 1 while the array counts from 0, so 0 and Cantidad + 1 are both refused
    // here before the subtraction; sub-area 7 is read from grillas_[6].
    if (subArea < 1 || subArea > subarea::Cantidad) throw std::out_of_range("sub-área de grilla");
    return *grillas_[subArea - 1];
}

forms::DefinicionTabla& IEMFRMCanjes::Tabla(int subArea) {
    // Gives the table itself and not a copy, so the definitions below and the cell writes of the
    // save work on the same one. The number is passed on without a range check of its own; use the
    // subarea constants.
    return forms::TablaSubArea(*this, subArea);
}

// Every grid again, as a reset does (the areas are registered once).
void IEMFRMCanjes::DefinirGrillas() {
    // The vouchers come before the ledger lines here, unlike in the sub-area numbers. That does no
    // harm, because each method names its own sub-area when it asks for its table; the order of
    // the calls does not decide which table a grid gets.
    SsprCtaCte_InicializarSpread();
    SsprDCCtaCte_InicializarSpread();
    SsprVarios_InicializarSpread();
    SsprDCContabilidad_InicializarSpread();
    SsprRetenciones_InicializarSpread();
    SsprValoresIng_InicializarSpread();
    SsprValoresEgr_InicializarSpread();
}

void IEMFRMCanjes::SsprCtaCte_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        // Columns are known by number, and some only by a constant such as colctacte::Pago, so
        // inserting one in the middle means renumbering the rest together with the constants. Only
        // the rate and the payment carry an edit code and a title. The debt in pesos appears
        // twice, beside the original rate in 22 and beside the editable rate in 24. Column 19 has
        // width 0: it is kept in the row but not shown.
        documents::DefinirGrillaDocumento(SsprCtaCte, Tabla(subarea::CtaCte),
                                          {colctacte::Cantidad, kFilasVisibles, false, true, 465},
                                          {entero(1, "Tipo Entidad", "INT"),
                                           entero(2, "Sucursal Mae", "INT"),
                                           entero(3, "Codigo Mae", "INT", 9, true),
                                           entero(4, "Codigo Cta. Cte.", "INT"),
                                           oculta(colctacte::TipoComprobante, "Tcomprob"),
                                           oculta(colctacte::CodigoComprobante, "Ccomprob"),
                                           oculta(7, "Letra"),
                                           entero(colctacte::PuntoVenta, "Punto Venta", "INT"),
                                           entero(colctacte::Numero, "Numero", "INT", 9, true),
                                           oculta(10, "Vision Cta. Cte."),
                                           entero(11, "Moneda Cta. Cte.", "INT"),
                                           entero(12, "Agr", "INT", 7, false, 375),
                                           fecha(13, "Fecha", 1170),
                                           texto(14, "Comprobante", 2500),
                                           texto(15, "Cta", 375, "INT"),
                                           oculta(colctacte::Bloqueo, "Bloqueo"),
                                           texto(colctacte::DH, "D/H", 420),
                                           texto(colctacte::Moneda, "Mo", 375, "INT"),
                                           monto(19, "Total Cuota Local", 0, 2, 8),
                                           monto(20, "Deuda", 1170, 4, 8),
                                           monto(21, "Cbio. Or.", 870, 4, 7),
                                           monto(22, "Deuda $ Or.", 1020, 2, 8),
                                           monto(colctacte::Cambio, "Cambio", 870, 4, 7, "RM", "Cambio"),
                                           monto(24, "Deuda $", 1050, 2, 8),
                                           monto(colctacte::Pago, "Pago $", 1035, 2, 8, "RM", "Pago"),
                                           oculta(26, nullptr, "TXT", CeldaColumna::Nada),
                                           entero(27, "Uen Contab", "TXT", 7, true, 900),
                                           entero(28, "ClaseMov", "TXT", 7, true),
                                           entero(29, "Caratula", "TXT", 9, true)});
        return true;
    });
}

void IEMFRMCanjes::SsprDCCtaCte_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        // Account, code and grouping each take four neighbouring columns: the code typed, its
        // button, a hidden record and the name or description (2 to 5, 6 to 9, 14 to 17). The
        // currency has only its code and hidden record, 21 and 22. Columns written out in braces
        // need a mask, an edit code or a title that the helpers above do not offer for their kind
        // of cell.
        documents::DefinirGrillaDocumento(
            SsprDCCtaCte, Tabla(subarea::DCCtaCte), {coldcctacte::Cantidad, kFilasVisibles, true, true},
            {entero(1, "Numero Deb. Cre.", "INT", 9, true),
             {2, "Cuenta", "TXT", "RM", "Cuenta", 1200, CeldaColumna::Mascara, 0, "", "", "NN-NNNNNN"},
             boton(3),
             oculta(4, "Record Cuenta"),
             texto(5, "Nombre", 1770),
             {6, "Cod. D/C", "TXT", "RM", "Codigo de D/C", 1020, CeldaColumna::Mascara, 0, "", "",
              "UU-UUUUU"},
             boton(7),
             oculta(8, "Record Codigo"),
             texto(9, "Denominación", 1725),
             entero(10, "Cod. Cta. Cte.", "INT"),
             entero(11, "Clase Mov.", "INT"),
             entero(12, "Tipo Entidad", "INT"),
             oculta(13, "Vision Cta. Cte."),
             {14, "Agr", "INT", "RM", "Agrupación", 525, CeldaColumna::Numero, 0, "-9999999", "9999999"},
             boton(15),
             oculta(16, "Record Agrupacion"),
             texto(17, "Agrupación", 1500),
             {18, "Detalle", "TXT", "R", "Detalle", 2400, CeldaColumna::Edicion},
             fecha(19, "Venc.", 1170, "R", "Vencimiento"),
             {coldcctacte::DH, "D/H", "TXT", "", "", 405, CeldaColumna::Edicion},
             {21, "Mo", "INT", "RM", "Moneda", 375, CeldaColumna::Numero, 0, "-9999999", "9999999"},
             oculta(22, "Record Moneda"),
             monto(23, "Monto Mo", 1170, 2, 8),
             monto(24, "Cambio", 870, 4, 7, "RM", "Cambio"),
             monto(coldcctacte::Monto, "Monto $", 1230, 2, 8, "RM", "Monto Pesos"),
             oculta(26, nullptr)});
        return true;
    });
}

// The ledger lines: the accounting grids' common columns (1 to 22) and the canje's: column 23 unused,
// "Dist" in 24 on a row with own-farm distribution lines.
void IEMFRMCanjes::SsprDCContabilidad_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        namespace col = documents::col;
        ui::Grid& g = SsprDCContabilidad;
        // The column count is set first, because the calls below address columns by number up to
        // the distribution column.
        g.setMaxCols(col::Cantidad);
        g.setVisibleRows(kFilasVisibles);
        // The common format goes before the canje's own headings, hidden columns and width, so
        // that these have the last word. The account format is taken from the session's parameters
        // each time, so a reset uses the values then in force.
        documents::FormatearColumnasContables(g, "999999999.99",
                                              business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE));
        g.setColumnHeader(col::MontoUss, "Monto Moneda");
        g.setColumnHeader(col::Monto, "Monto $");
        g.setColumnHeader(23, "");
        g.setColumnHeader(col::Distribucion, "");
        // The foreign amount is hidden in the grid but stays in the table below, where it is
        // declared DBL with an empty label. Hiding it instead of removing it keeps the common
        // column numbers in step.
        g.setColHidden(col::MontoUss, true);
        g.setColHidden(23, true);
        g.setColWidth(col::Distribucion, 480);
        documents::InicializarTablaContable(Tabla(subarea::DCContabilidad), g,
                                            {{col::Concepto, "TXT", "Concepto", true, true, true},
                                             {col::Cuenta, "TXT", "Cuenta", true, true, true},
                                             {col::DH, "TXT", "Afectacion", true, true, false},
                                             {col::CodigoMoneda, "INT", "", false, false, false},
                                             {col::MontoUss, "DBL", "", false, false, false},
                                             {col::Cambio, "DBL", "", false, false, false},
                                             {col::Monto, "DBL", "Monto Pesos", true, true, true}});
        return true;
    });
}

void IEMFRMCanjes::SsprVarios_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        // SujetoRetencion reads columns 2 and 3 of row 1 by literal number to find the third party
        // a certificate names, so moving them means changing that method too. It casts both to 32
        // bits, which the limits here allow: column 3 goes up to 999999999. Columns 15 to 21
        // follow the order of 19 to 25 in the instalments grid, but the debt has two decimals here
        // and four there.
        documents::DefinirGrillaDocumento(SsprVarios, Tabla(subarea::Varios),
                                          {colvarios::Cantidad, kFilasVisibles, false, true, 465},
                                          {entero(1, "Tipo Entidad", "INT"),
                                           entero(2, "Sucursal Mae", "INT"),
                                           entero(3, "Nro. Unico", "INT", 9, true),
                                           oculta(4, "Tcomprob"),
                                           oculta(5, "Ccomprob"),
                                           oculta(6, "Letra"),
                                           entero(7, "Punto Venta", "INT"),
                                           entero(8, "Numero", "INT", 9, true),
                                           fecha(9, "Fecha", 1170),
                                           texto(10, "Comprobante", 2500),
                                           texto(11, "Cta", 375, "INT"),
                                           oculta(colvarios::Bloqueo, "Bloqueo"),
                                           texto(colvarios::DH, "D/H", 420),
                                           texto(14, "Mo", 375, "INT"),
                                           monto(15, "Total Cuota Local", 0, 2, 8),
                                           monto(16, "Deuda", 1170, 2, 8),
                                           monto(17, "Cambio Or.", 870, 4, 7),
                                           monto(18, "Deuda $ Or.", 1020, 2, 8),
                                           monto(19, "Cambio", 870, 4, 7, "RM", "Cambio"),
                                           monto(20, "Deuda $", 1050, 2, 8),
                                           monto(colvarios::Pago, "Pago $", 1035, 2, 8, "RM", "Pago"),
                                           oculta(22, nullptr, "TXT", CeldaColumna::Nada),
                                           entero(23, "Uen Contab", "TXT", 7, true, 900),
                                           entero(24, "ClaseMov", "TXT", 7, true),
                                           entero(25, "UenCuenta", "TXT", 7, true),
                                           entero(26, "NroCuenta", "TXT", 9, true)});
        return true;
    });
}

void IEMFRMCanjes::SsprRetenciones_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        // Computed figures stand in 5 and 6, applied ones in 12 and 13. The save gives a row an
        // imputation line when either withholding is above zero: computed 150.00 with applied 0
        // still gets one. The rate, minimum, excess rate and fixed amount have width 0, as do the
        // certificate's id and number, so these are held in the row without being seen.
        // RetencionNumerada writes back into this grid by row and column number.
        documents::DefinirGrillaDocumento(SsprRetenciones, Tabla(subarea::Retenciones),
                                          {colretenciones::Cantidad, kFilasVisibles, false, false, 465},
                                          {entero(1, "ID Certificado", "INT"),
                                           oculta(2, "Tipo"),
                                           oculta(3, "Codigo"),
                                           texto(4, "Retención", 4800),
                                           monto(5, "Base Calc.", 1320, 2, 8),
                                           monto(6, "Ret. Calc.", 1245, 2, 8),
                                           monto(7, "Tasa", 0, 2, 7),
                                           monto(8, "Minimo", 0, 2, 8),
                                           monto(9, "Tasa Excedente", 0, 2, 7),
                                           monto(10, "Monto Fijo", 0, 2, 7),
                                           entero(11, "Concepto", "INT"),
                                           monto(12, "Base Aplic.", 1245, 2, 7, "RM", "Base a Retener"),
                                           monto(colretenciones::RetAplicada, "Ret. Aplic.", 1215, 2, 7),
                                           {14, nullptr, "TXT", "", "", 420, CeldaColumna::Marca},
                                           entero(15, "Nro Certificado", "INT"),
                                           oculta(16, nullptr, "TXT", CeldaColumna::Nada)});
        return true;
    });
}

void IEMFRMCanjes::SsprValoresIng_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        // The incoming total with four decimals up to 99,999,999.9999.
        documents::DefinirGrillaValores(SsprValoresIng, Tabla(subarea::ValoresIng), 10, true,
                                        {false, 4, "99999999.9999", "99999999.9999"});
        // This works on the columns the shared definition has just laid out, so it has to follow
        // that call.
        documents::ClaseValorComoTexto(SsprValoresIng);
        return true;
    });
}

void IEMFRMCanjes::SsprValoresEgr_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        // The columns come from the shared values layout, and ChequeNumerado writes into two of
        // them by literal number: the cheque's number into 5 and its detail into 24. A change to
        // that layout has to be carried over there. The limit passed here is 9999999.99 with two
        // decimals, against four decimals for the incoming values.
        documents::DefinirGrillaValores(SsprValoresEgr, Tabla(subarea::ValoresEgr), 10, true,
                                        {true, 2, "9999999.99"});
        // As with the incoming values, this adjusts a grid already defined and cannot go before
        // the definition.
        documents::ClaseValorComoTexto(SsprValoresEgr);
        return true;
    });
}

}  // namespace treasury::canje
