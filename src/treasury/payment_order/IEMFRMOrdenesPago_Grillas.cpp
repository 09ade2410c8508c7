// The payment order's six grids: their column tables (sub-areas 1 to 6, in the order the first
// activation registers them, which is not the tabs' order: the ledger lines are sub-area 3 on tab 4,
// the sundry vouchers sub-area 4 on tab 3) and their events, the ones every document grid shares
// through documents::GrillaDocumento.
#include "business/CuentaContable.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "platform/db/Value.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <stdexcept>

namespace treasury::payment_order {

namespace {

using documents::CeldaColumna;
using documents::ColumnaDocumento;

// The limits travel as text inside ColumnaDocumento, so they are written as literals with a
// decimal point. The same pair serves columns with two and with four decimals: the ceiling stays
// at 99,999,999.99 in both cases.
constexpr const char* kMontoGrande = "99999999.99";
constexpr const char* kMontoGrandeNegativo = "-99999999.99";
// Nine nines still fit a signed 32-bit integer (999,999,999 against 2,147,483,647), which matters
// for the Caratula Pop cells: BajaContabilidad narrows that number to std::int32_t.
constexpr const char* kNumeroMaximo = "999999999";

// A hidden column of the stored line, of the grid's cell kind.
ColumnaDocumento oculta(int col, const char* enc, const char* tipo = "TXT",
                        CeldaColumna celda = CeldaColumna::Texto) {
    // The members are filled by position: column, heading, type, edit code, title, width, cell
    // kind. The width of 0 hides the column but leaves its cells in the grid, and FilasGrabacion
    // reads columns by number whatever their width, so keys of the stored line can travel here
    // unseen.
    return ColumnaDocumento{col, enc, tipo, "", "", 0, celda};
}
// A hidden whole number, inside 0..`maximo` (±9,999,999.99 unless given).
ColumnaDocumento numeroOculto(int col, const char* enc, const char* tipo, const char* minimo = "-9999999.99",
                              const char* maximo = "9999999.99") {
    // The default lower limit is negative, so a column meant for 0 and up has to pass "0" itself,
    // as the Pop columns do. The 0 before the limits is the number of decimals: the cell is whole
    // even though the default limits end in .99.
    return ColumnaDocumento{col, enc, tipo, "", "", 0, CeldaColumna::Numero, 0, minimo, maximo};
}
// An amount up to ±99,999,999.99 with `decimales` decimals.
ColumnaDocumento montoGrande(int col, const char* enc, const char* edicion, const char* titulo, int ancho,
                             int decimales) {
    // The decimals vary by column while the limits do not: Deuda has four decimals in the
    // current-account grid and two in the sundry one, under the same ceiling. A width of 0 gives a
    // hidden amount, as for Total Cuota Local.
    return ColumnaDocumento{col,
                            enc,
                            "DBL",
                            edicion,
                            titulo,
                            ancho,
                            CeldaColumna::Numero,
                            decimales,
                            kMontoGrandeNegativo,
                            kMontoGrande};
}
// A date cell (dd/mm/yyyy).
ColumnaDocumento fecha(int col, const char* enc, int ancho) {
    // Both limits stay empty because the mask alone shapes the text. The mask does not make the
    // save read the cell as a date: the column must also be in the list its reader passes to
    // FilasGrabacion, which is {13, 32} for the current account and {9] for the sundry vouchers.
    return ColumnaDocumento{col, enc, "TXT", "", "", ancho, CeldaColumna::Mascara, 0, "", "", "99/99/9999"};
}

}  // namespace

// Creates the grid objects, lets the form add its own connections, then connects them and sets the
// starting rows. Grilla() can be used only after the creation loop has run, since until then the
// slots of grillas_ hold null pointers.
void IEMFRMOrdenesPago::ArmarGrillas() {
    // A callable is handed over instead of the present result of edicion(), so a grid that asks
    // later gets the form's state at that moment. It captures the form itself, which owns grillas_
    // and therefore outlives the objects holding it.
    auto edita = [this] { return edicion(); };
    // The position in this array is the sub-area number less one, so the order must follow the
    // subarea constants and not the tabs. Swapping two entries would pair a grid with another
    // grid's column table.
    ui::Grid* grillas[] = {&SsprCtaCte_, &SsprDCCtaCte,    &SsprDCContabilidad,
                           &SsprVarios_, &SsprRetenciones, &SsprValores};
    // n is the sub-area number and counts from 1; only the array slots use n - 1. With n = 4 the
    // object is built on grillas[3], SsprVarios_, receives 4 as its sub-area and is kept in
    // grillas_[3].
    for (int n = 1; n <= subarea::Cantidad; ++n) {
        // A new set of hooks on each turn, so that nothing set for one grid carries over to the
        // next.
        documents::GrillaDocumento::Ganchos g;
        g.edicion = edita;
        // The slot owns the object: running this again destroys the earlier one, and references
        // obtained from Grilla() before that would dangle.
        grillas_[n - 1] = std::make_unique<documents::GrillaDocumento>(*this, *grillas[n - 1], n, StabSolapas,
                                                                       SCMDSalir, g);
    }
    // These four calls stand between creation and Conectar(): the six objects already exist, so
    // any of them can be reached through Grilla(), and what is set here is in place before the
    // grids are connected.
    ConectarProtocolo();
    ConectarValores();
    ConectarRetenciones();
    ConectarDC();
    // Calls through each pointer without a null check, so the loop above must have filled every
    // slot of grillas_. Its size and subarea::Cantidad have to change together.
    for (auto& g : grillas_) g->Conectar();
    // The design's rows: the debts and the sundry vouchers come from their selections, the other grids
    // start with one empty row.
    SsprCtaCte_.setMaxRows(0);
    SsprDCCtaCte.setMaxRows(1);
    SsprDCContabilidad.setMaxRows(1);
    SsprVarios_.setMaxRows(0);
    SsprRetenciones.setMaxRows(1);
    SsprValores.setMaxRows(1);
}

// Takes a sub-area number, not a tab number: Grilla(3) returns grillas_[2], the ledger lines,
// while tab 3 holds the sundry vouchers. The reference stays valid until ArmarGrillas replaces the
// object.
documents::GrillaDocumento& IEMFRMOrdenesPago::Grilla(int subArea) {
    // Checked before indexing because the number counts from 1: a 0 would otherwise read slot -1,
    // and subarea::Cantidad + 1 would read past the last one.
    if (subArea < 1 || subArea > subarea::Cantidad) throw std::out_of_range("sub-área de grilla");
    return *grillas_[subArea - 1];
}

// Returns the form's registered definition by reference, so the column definitions, the cell
// writes and the row readings work on the same table. The number is a sub-area, as in Grilla(),
// but the range check there does not apply here.
forms::DefinicionTabla& IEMFRMOrdenesPago::Tabla(int subArea) {
    return forms::TablaSubArea(*this, subArea);
}

// Goes from a tab to its grid by name because tab and sub-area numbers differ: GrillaSolapa(3)
// gives SsprVarios_, whereas Grilla(3) wraps SsprDCContabilidad. Passing one kind of number for
// the other raises no error for such values; it just picks the wrong grid.
ui::Grid& IEMFRMOrdenesPago::GrillaSolapa(int n) {
    switch (n) {
        case solapa::CtaCte:
            return SsprCtaCte_;
        case solapa::DCCtaCte:
            return SsprDCCtaCte;
        case solapa::Varios:
            return SsprVarios_;
        case solapa::DCContabilidad:
            return SsprDCContabilidad;
        case solapa::Retenciones:
            return SsprRetenciones;
        case solapa::Valores:
            return SsprValores;
        default:
            // The result is a reference and cannot stand for "none", so a tab without a grid has
            // to end in an exception. A caller that walks through tabs must leave those out
            // beforehand.
            throw std::out_of_range("solapa sin grilla");
    }
}

// Each call fills one grid with its own sub-area's table and names no other grid. The sub-area
// tables must be registered first, and the ledger grid also needs s_.GLO_ParametrosIE loaded,
// since its account mask comes from there.
void IEMFRMOrdenesPago::DefinirGrillas() {
    SsprCtaCte_InicializarSpread();
    SsprDCCtaCte_InicializarSpread();
    SsprDCContabilidad_InicializarSpread();
    SsprVarios_InicializarSpread();
    SsprRetenciones_InicializarSpread();
    SsprValores_InicializarSpread();
}

// The column numbers are a contract with the save: FilasCtaCte copies cells 1 to
// colctacte::Cantidad into a row indexed by the same numbers, leaving index 0 unused. Inserting a
// column in the middle shifts what the writer finds in each later position, so the constants, the
// date list and the writer must move with it.
void IEMFRMOrdenesPago::SsprCtaCte_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        // Columns given by a colctacte constant follow it when it changes; those given as plain
        // numbers do not. Columns 13 and 32 are the dates and are repeated as numbers in
        // FilasCtaCte, so both places must agree.
        documents::DefinirGrillaDocumento(
            SsprCtaCte_, Tabla(subarea::CtaCte), {colctacte::Cantidad, 10, false, true},
            {numeroOculto(1, "Tipo Entidad", "INT"),
             numeroOculto(2, "Sucursal Mae", "INT"),
             numeroOculto(3, "Codigo Mae", "INT", "0", kNumeroMaximo),
             numeroOculto(4, "Codigo Cta. Cte.", "INT"),
             oculta(5, "Tcomprob"),
             oculta(6, "Ccomprob"),
             oculta(7, "Letra"),
             numeroOculto(8, "Punto Venta", "INT"),
             numeroOculto(9, "Numero", "INT", "0", kNumeroMaximo),
             oculta(10, "Vision Cta. Cte."),
             numeroOculto(11, "Moneda Cta. Cte.", "INT"),
             numeroOculto(12, "Agr", "INT"),
             fecha(13, "Fecha", 1020),
             {14, "Comprobante", "TXT", "", "", 2040, CeldaColumna::Texto},
             {15, "Cta", "INT", "", "", 360, CeldaColumna::Texto},
             oculta(colctacte::Bloqueo, "Bloqueo"),
             {colctacte::DH, "D/H", "TXT", "", "", 405, CeldaColumna::Texto},
             {colctacte::Moneda, "Mo", "INT", "", "", 390, CeldaColumna::Texto},
             montoGrande(19, "Total Cuota Local", "", "", 0, 2),
             montoGrande(20, "Deuda", "", "", 1200, 4),
             {21, "Cbio. Or.", "DBL", "", "", 870, CeldaColumna::Numero, 4},
             montoGrande(22, "Deuda $ Or.", "", "", 1020, 2),
             {colctacte::Cambio, "Cambio", "DBL", "RM", "Cambio", 870, CeldaColumna::Numero, 4},
             montoGrande(24, "Deuda $", "", "", 1215, 2),
             montoGrande(colctacte::Pago, "Pago $", "RM", "Pago", 1260, 2),
             oculta(26, "Oculta"),
             oculta(27, "Ent/Sal Vale"),
             numeroOculto(28, "Uen Vale", "TXT"),
             numeroOculto(29, "Numero Vale", "TXT"),
             numeroOculto(30, "Uen Transportista Vale", "TXT"),
             numeroOculto(31, "Codigo Transportista Vale", "TXT"),
             {32, "Fecha Vale", "TXT", "", "", 0, CeldaColumna::Mascara, 0, "", "", "99/99/9999"},
             numeroOculto(33, "Uen Cliente Vale", "TXT"),
             numeroOculto(34, "Codigo Cliente Vale", "TXT"),
             numeroOculto(colctacte::UenPop, "Uen Pop", "TXT", "0", kNumeroMaximo),
             numeroOculto(colctacte::CaratulaPop, "Caratula Pop", "TXT", "0", kNumeroMaximo),
             numeroOculto(37, "Numero Pop", "TXT", "0", kNumeroMaximo),
             {38, "Uen Contabilizacion", "TXT", "", "", -1, CeldaColumna::Numero, 0, "0", "9999999.99"},
             numeroOculto(39, "Clase Mov", "TXT", "0", "99999"),
             numeroOculto(40, "Caratula", "TXT", "0", kNumeroMaximo)});
        // Reached only when the definition call has returned; an exception leaves the block
        // earlier and goes to ConManejoError without this result. The other five definitions end
        // the same way.
        return true;
    });
}

// Column 1 starts without a number from the user: NumerarNotaDC writes there, by the literal 1,
// the note number the row takes during the save. It has to remain the first column, or that number
// would land in another cell.
void IEMFRMOrdenesPago::SsprDCCtaCte_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        // FilasDCCtaCte passes an empty date list, so these cells are read with no date format. A
        // date column added here would also have to be named there.
        documents::DefinirGrillaDocumento(
            SsprDCCtaCte, Tabla(subarea::DCCtaCte), {coldcctacte::Cantidad, 12, true, true},
            {numeroOculto(1, "Numero Deb. Cre.", "INT", "0", "9999999999"),
             {2, "Cuenta", "TXT", "RM", "Cuenta", 1035, CeldaColumna::Mascara, 0, "", "", "NN-NNNNNN"},
             {3, nullptr, "TXT", "", "", 315, CeldaColumna::Boton},
             oculta(4, "Record Cuenta"),
             {5, "Nombre", "TXT", "", "", 3000, CeldaColumna::Texto},
             {6, "Código D/C", "TXT", "RM", "Codigo de D/C", 1005, CeldaColumna::Mascara, 0, "", "",
              "AA-AAAAA"},
             {7, nullptr, "TXT", "", "", 315, CeldaColumna::Boton},
             oculta(8, "Record Codigo"),
             {9, "Denominación", "TXT", "", "", 2700, CeldaColumna::Texto},
             numeroOculto(10, "Cod. Cta. Cte.", "INT"),
             numeroOculto(11, "Clase Mov.", "INT"),
             numeroOculto(12, "Tipo Entidad", "INT"),
             oculta(13, "Vision Cta. Cte."),
             {14, "Detalle", "TXT", "R", "Detalle", 2790, CeldaColumna::Edicion},
             {coldcctacte::DH, "D/H", "TXT", "", "", 480, CeldaColumna::Edicion},
             montoGrande(coldcctacte::Monto, "Monto $", "RM", "Monto Pesos", 1125, 2),
             oculta(17, nullptr)});
        return true;
    });
}

// A row is identified by Concepto or by Cuenta. ContablesGrabacion stops at the first row where
// both are blank after trimming, so rows below such a gap are not read for the save.
void IEMFRMOrdenesPago::SsprDCContabilidad_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        // The account mask is not fixed: it is built from the loaded parameters each time the grid
        // is defined. The named string keeps the text alive while the column table below points
        // into it through c_str().
        const std::string mascara =
            business::MascaraCuentaContable(business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE));
        // Monto $ writes its limits out because they reach ±999,999,999.99, one digit more than
        // montoGrande allows. Uen Pop and Caratula Pop start at 0, and 0 or blank means no
        // request: BajaContabilidad changes a request's state only when both are above 0, so 3
        // with 0 is skipped.
        documents::DefinirGrillaDocumento(
            SsprDCContabilidad, Tabla(subarea::DCContabilidad), {coldccontab::Cantidad, 12, true, true},
            {{1, "Concepto", "TXT", "RM", "Concepto", 1140, CeldaColumna::Mascara, 0, "", "", "99-99999"},
             {2, nullptr, "TXT", "", "", 315, CeldaColumna::Boton},
             oculta(3, "Record Concepto"),
             {4, "Cuenta", "TXT", "RM", "Cuenta", 1560, CeldaColumna::Mascara, 0, "", "", mascara.c_str()},
             {5, nullptr, "TXT", "", "", 315, CeldaColumna::Boton},
             oculta(6, "Record Cuenta"),
             {7, "Referencia", "TXT", "", "", 5235, CeldaColumna::Edicion},
             oculta(8, "Af. Permitida"),
             oculta(9, "Fila Obligatoria"),
             oculta(10, "Bancaria"),
             oculta(11, "Ban. CodComp."),
             oculta(12, "Ban. ClaveComp."),
             oculta(13, "Ban. DivComp."),
             oculta(14, "Ban. DetalleComp."),
             oculta(15, "Ban. FechaMov."),
             oculta(16, "Ban. FechaVen."),
             {coldccontab::DH, "D/H", "TXT", "R", "Afectacion", 465, CeldaColumna::Edicion},
             numeroOculto(18, "Codigo Moneda", "INT"),
             {19, "Monto Moneda", "DBL", "", "", 0, CeldaColumna::Numero, 2},
             {20, "Cambio", "DBL", "", "", 0, CeldaColumna::Numero, 4},
             {coldccontab::Monto, "Monto $", "DBL", "RM", "Monto Pesos", 1515, CeldaColumna::Numero, 2,
              "-999999999.99", "999999999.99"},
             oculta(22, "Fila Automatica"),
             oculta(23, nullptr),
             numeroOculto(24, "Uen Pop", "TXT", "0", kNumeroMaximo),
             numeroOculto(25, "Caratula Pop", "TXT", "0", kNumeroMaximo),
             numeroOculto(26, "Numero Pop", "TXT", "0", kNumeroMaximo)});
        return true;
    });
}

// The rows reach the save through FilasGrabacion as the current-account ones do, but the positions
// differ: the date is column 9 here and 13 there. A column number taken from one grid must not be
// used on the other.
void IEMFRMOrdenesPago::SsprVarios_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        // Column 9 is the one FilasVarios names as a date, so moving it means changing that list
        // as well. Here too the Pop columns accept nothing below 0 in their declared range.
        documents::DefinirGrillaDocumento(
            SsprVarios_, Tabla(subarea::Varios), {colvarios::Cantidad, 10, false, true},
            {numeroOculto(1, "Tipo Entidad", "INT"),
             numeroOculto(2, "Sucursal Mae", "INT"),
             numeroOculto(3, "Nro. Unico", "INT"),
             oculta(4, "Tcomprob"),
             oculta(5, "Ccomprob"),
             oculta(6, "Letra"),
             numeroOculto(7, "Punto Venta", "INT"),
             numeroOculto(8, "Numero", "INT", "0", kNumeroMaximo),
             fecha(9, "Fecha", 1065),
             {10, "Comprobante", "TXT", "", "", 3300, CeldaColumna::Texto},
             {11, "Cta", "INT", "", "", 405, CeldaColumna::Texto},
             oculta(colvarios::Bloqueo, "Bloqueo"),
             {colvarios::DH, "D/H", "TXT", "", "", 450, CeldaColumna::Texto},
             {14, "Mo", "INT", "", "", 420, CeldaColumna::Texto},
             montoGrande(15, "Total Cuota Local", "", "", 0, 2),
             montoGrande(16, "Deuda", "", "", 1080, 2),
             {17, "Cambio Or.", "DBL", "", "", 900, CeldaColumna::Numero, 4},
             montoGrande(18, "Deuda $ Or.", "", "", -1, 2),
             {colvarios::Cambio, "Cambio", "DBL", "RM", "Cambio", 960, CeldaColumna::Numero, 4},
             montoGrande(20, "Deuda $", "", "", 1080, 2),
             montoGrande(colvarios::Pago, "Pago $", "RM", "Pago", 1110, 2),
             oculta(22, nullptr, "TXT", CeldaColumna::Nada),
             numeroOculto(colvarios::UenPop, "Uen Pop", "TXT", "0", kNumeroMaximo),
             numeroOculto(colvarios::CaratulaPop, "Caratula Pop", "TXT", "0", kNumeroMaximo),
             numeroOculto(25, "Numero Pop", "TXT", "0", kNumeroMaximo),
             {26, "UEN CONTABILIZACION", "TXT", "", "", -1, CeldaColumna::Numero, 0, "0", "9999999.99"},
             numeroOculto(27, "Clase Mov", "TXT", "0", "9999999.99"),
             numeroOculto(28, "CodigoUenMae", "TXT", "0", "9999999"),
             numeroOculto(29, "NumeroCuentaMae", "TXT", "0", kNumeroMaximo)});
        return true;
    });
}

// This grid is written to during the save as well as read: NumerarRetencion puts the certificate
// numbers into the row and column it is told. The positions of the certificate columns therefore
// have to match those used by the writer that calls it.
void IEMFRMOrdenesPago::SsprRetenciones_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        // A shorthand for amounts with two decimals, no edit code and no title; the limits are
        // left at the defaults of ColumnaDocumento. Base Aplic. does have an edit code and a
        // title, so it is written out in full below.
        const auto importe = [](int col, const char* enc, int ancho) {
            return ColumnaDocumento{col, enc, "DBL", "", "", ancho, CeldaColumna::Numero, 2};
        };
        documents::DefinirGrillaDocumento(
            SsprRetenciones, Tabla(subarea::Retenciones), {colretenciones::Cantidad, 12, false, false},
            {numeroOculto(1, "ID Certificado", "INT"),
             oculta(2, "Tipo"),
             oculta(3, "Codigo"),
             {4, "Retención", "TXT", "", "", 5145, CeldaColumna::Texto},
             importe(5, "Base Calc.", 1320),
             importe(6, "Ret. Calc.", 1245),
             importe(7, "Tasa", 0),
             importe(8, "Minimo", 0),
             importe(9, "Tasa Excedente", 0),
             importe(10, "Monto Fijo", 0),
             numeroOculto(11, "Concepto", "INT"),
             {12, "Base Aplic.", "DBL", "RM", "Base a Retener", 1215, CeldaColumna::Numero, 2},
             importe(colretenciones::RetAplicada, "Ret. Aplic.", 1215),
             {colretenciones::Manual, nullptr, "TXT", "", "", 420, CeldaColumna::Marca},
             numeroOculto(15, "Nro Certificado", "INT"),
             oculta(16, nullptr, "TXT", CeldaColumna::Nada)});
        return true;
    });
}

// MostrarChequeNumerado writes the number a cheque has taken into column 5 and its description
// into column 24, through constants kept beside that method. Numero Doc. and Detalle must keep
// those positions, or the constants must change too.
void IEMFRMOrdenesPago::SsprValores_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        documents::DefinirGrillaDocumento(
            SsprValores, Tabla(subarea::Valores), {colvalores::Cantidad, 10, true, true},
            {{1, "Valor", "INT", "RM", "Tipo de Valor", 765, CeldaColumna::Numero},
             {2, nullptr, "TXT", "", "", 360, CeldaColumna::Boton},
             oculta(3, "Record Valor"),
             {4, "Descripción", "TXT", "", "", 2925, CeldaColumna::Texto},
             oculta(5, "Numero Doc."),
             oculta(6, "Emisor"),
             oculta(7, "Emi. Ban. Cta. Cte."),
             oculta(8, "Receptor"),
             oculta(9, "Rec. Ban. Cta. Cte."),
             oculta(10, "Fecha Emision"),
             oculta(11, "Fecha Vencimiento"),
             numeroOculto(12, "Clase Doc.", "INT"),
             numeroOculto(13, "Origen Doc.", "INT"),
             numeroOculto(14, "Estado Doc.", "INT"),
             numeroOculto(15, "Clearing", "INT"),
             oculta(16, "Entregado"),
             numeroOculto(17, "Codigo Postal", "INT"),
             oculta(18, "Observacion"),
             oculta(19, "Numero Tarjeta"),
             oculta(20, "Cuenta Fisica"),
             numeroOculto(21, "Codigo Moneda", "INT"),
             {22, "Total Moneda", "DBL", "", "", 0, CeldaColumna::Numero, 2},
             {23, "Cambio", "DBL", "", "", 0, CeldaColumna::Numero, 4},
             {24, "Detalle", "TXT", "", "", 5085, CeldaColumna::Texto},
             {colvalores::Total, "Total $", "DBL", "", "Total de Valor", 1485, CeldaColumna::Numero, 2},
             oculta(colvalores::ClaveBloqueo, "Clave Bloqueo"),
             oculta(27, nullptr)});
        // Works on the grid the call above has just defined, so it has to follow it: run first,
        // the column definitions would be applied on top of its change.
        documents::ClaseValorComoTexto(SsprValores);
        return true;
    });
}

}  // namespace treasury::payment_order
