// The receipt's five grids: their column tables (sub-areas 1 to 5, in the order the first activation
// registers them) and their events, the ones every document grid shares through
// documents::GrillaDocumento, with the receipt's own focus rules, totals and security cell.
#include "documents/ColumnasCaratula.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "platform/db/Value.h"
#include "security/Permisos.h"
#include "treasury/receipt/IEMFRMRecibos.h"

#include <stdexcept>

namespace treasury::receipt {

namespace {

using documents::CeldaColumna;
using documents::ColumnaDocumento;

// Bounds of the current-account amounts, kept as text because the column table takes its limits
// that way. They allow eight digits before the decimal point on either side of zero.
constexpr const char* kMontoGrande = "99999999.99";
constexpr const char* kMontoGrandeNegativo = "-99999999.99";

// A payment cell that counts: numeric and not zero.
bool tienePago(const std::string& texto) {
    // Text that does not parse and a zero both count as no payment: "0.00" gives false, "150.00"
    // gives true, and so does a negative amount.
    const std::optional<db::Currency> pago = db::Currency::parse(texto);
    return pago && *pago != db::Currency{};
}

}  // namespace

// Builds the five grid handlers, adds what is particular to the receipt and then connects them. It
// has to run before Grilla is used, since the handlers do not exist until then.
void IEMFRMRecibos::ArmarGrillas() {
    // The editing state is asked at each event, not fixed here, so the same handlers serve the
    // form when it changes mode.
    auto edita = [this] { return edicion(); };
    // The position in this array sets the sub-area number: the first grid is 1 and the last is 5.
    // Grilla, Tabla and the column definitions use the same numbers, so the order must not change
    // alone.
    ui::Grid* grillas[] = {&SsprCtaCte, &SsprDCCtaCte, &SsprDCContabilidad, &SsprRetenciones, &SsprValores};
    for (int n = 1; n <= 5; ++n) {
        documents::GrillaDocumento::Ganchos g;
        g.edicion = edita;
        grillas_[n - 1] = std::make_unique<documents::GrillaDocumento>(*this, *grillas[n - 1], n, StabSolapas,
                                                                       ScmdSalir, g);
    }
    // Two grids get their own focus rule, because they start without rows and an empty grid offers
    // no cell to stand on.
    Grilla(1).ganchos().recibirFoco = [this] { SsprCtaCte_GotFocus(); };
    Grilla(4).ganchos().recibirFoco = [this] { SsprRetenciones_GotFocus(); };
    // Each grid refreshes its own computed field when its totals change. The numbers are field
    // numbers of the form and must follow its field table.
    Grilla(1).ganchos().totales = [this] { LlenarCampo(39); };
    Grilla(2).ganchos().totales = [this] { LlenarCampo(42); };
    Grilla(3).ganchos().totales = [this] { LlenarCampo(44); };
    Grilla(4).ganchos().totales = [this] { LlenarCampo(46, &FdblRetencionesTotal); };
    // The values feed three fields, refreshed in this order: total, net and difference.
    Grilla(5).ganchos().totales = [this] {
        LlenarCampo(48, &FdblValoresTotal);
        LlenarCampo(49, &FdblValoresNeto);
        LlenarCampo(50, &FdblDiferenciaValores);
    };
    // The security user registers the two secured objects of the rate cell by a double click on its
    // header; the answers are not used here.
    Grilla(1).ganchos().dobleClic = [this](int columna, int fila) {
        // Three conditions must hold: the session is flagged "S", the click is on row 0, which is
        // the header, and the column is the rate. A double click on a data row does nothing here.
        if (s_.GLO_DefineSeguridad != "S" || fila != 0 || columna != colctacte::Cambio) return;
        permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SsprCtaCte", 101);
        permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SsprCtaCte", 102);
    };
    ConectarEdicion();
    // Connected after the hooks are in place, so no event can reach a handler that still lacks its
    // focus rule or its totals.
    for (auto& g : grillas_) g->Conectar();
    // The design's rows: the lines to pay and the withholdings come from their lookups, the other grids
    // start with one empty row to type on.
    SsprCtaCte.setMaxRows(0);
    // One row here, against none in the lines to pay. FilasCopia leaves out an empty last row, so
    // this starting row is not saved if nobody types on it.
    SsprDCCtaCte.setMaxRows(1);
    SsprDCContabilidad.setMaxRows(1);
    SsprRetenciones.setMaxRows(0);
    SsprValores.setMaxRows(1);
}

// Returns the handler of a sub-area numbered from 1; sub-area 1 is element 0 of the array.
documents::GrillaDocumento& IEMFRMRecibos::Grilla(int subArea) {
    // Without this check, sub-area 0 would index position -1. The numbers are fixed in the code,
    // so the exception points to a programming error and not to something the user typed.
    if (subArea < 1 || subArea > 5) throw std::out_of_range("sub-área de grilla");
    return *grillas_[subArea - 1];
}

// Looks the definition up by form and sub-area at each call and returns a reference, so a change
// made through it is seen by later callers.
forms::DefinicionTabla& IEMFRMRecibos::Tabla(int subArea) {
    return forms::TablaSubArea(*this, subArea);
}

// Defines the grids in sub-area order, 1 to 5. Cells are read and placed through these
// definitions, so this comes before any work on the grids' contents.
void IEMFRMRecibos::DefinirGrillas() {
    SsprCtaCte_InicializarSpread();
    SsprDCCtaCte_InicializarSpread();
    SsprDCContabilidad_InicializarSpread();
    SsprRetenciones_InicializarSpread();
    SsprValores_InicializarSpread();
}

// Column table of the lines to pay. The numbers are a contract with the code that reads the rows:
// the save takes columns 1 to 9, 12 to 15 and several amounts, and the journal entry takes 27 and
// 29. Columns of width 0 carry keys the user has no need to see but the save does.
void IEMFRMRecibos::SsprCtaCte_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        // Shared shape of the wide amount columns: numeric, with the same bounds on both sides.
        // What varies is the column, its texts, the width and the decimals, 4 for the debt in its
        // currency and 2 for the amounts in pesos.
        const auto grande = [](int col, const char* enc, const char* edicion, const char* titulo, int ancho,
                               int decimales) {
            // The values are positional and follow the member order of ColumnaDocumento, so a
            // member inserted in that type shifts them.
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
        };
        // Rate and payment are the two columns with an edit mark; in the others it is empty. The
        // focus rule looks for the first editable column, so the marks also decide where the
        // cursor lands.
        documents::DefinirGrillaDocumento(
            SsprCtaCte, Tabla(1), {colctacte::Cantidad, 12, false, true, 465},
            {{1, "Tipo Entidad", "INT", "", "", 0, CeldaColumna::Numero},
             {2, "Sucursal Mae", "INT", "", "", 0, CeldaColumna::Numero},
             {3, "Codigo Mae", "INT", "", "", 0, CeldaColumna::Numero},
             {4, "Codigo Cta. Cte.", "INT", "", "", 0, CeldaColumna::Numero},
             {5, "Tcomprob", "TXT", "", "", 0, CeldaColumna::Texto},
             {6, "Ccomprob", "TXT", "", "", 0, CeldaColumna::Texto},
             {7, "Letra", "TXT", "", "", 0, CeldaColumna::Texto},
             {8, "Punto Venta", "INT", "", "", 0, CeldaColumna::Numero},
             {9, "Numero", "INT", "", "", 0, CeldaColumna::Numero, 0, "0", "999999999"},
             {10, "Vision Cta. Cte.", "TXT", "", "", 0, CeldaColumna::Texto},
             {11, "Moneda Cta. Cte.", "INT", "", "", 0, CeldaColumna::Numero},
             {12, "Agr", "INT", "", "", 375, CeldaColumna::Numero},
             {13, "Fecha", "TXT", "", "", 1020, CeldaColumna::Mascara, 0, "", "", "99/99/9999"},
             {14, "Comprobante", "TXT", "", "", 2040, CeldaColumna::Texto},
             {15, "Cta", "INT", "", "", 375, CeldaColumna::Texto},
             {colctacte::Bloqueo, "Bloqueo", "TXT", "", "", 0, CeldaColumna::Texto},
             {colctacte::DH, "D/H", "TXT", "", "", 420, CeldaColumna::Texto},
             {colctacte::Moneda, "Mo", "INT", "", "", 375, CeldaColumna::Texto},
             grande(19, "Total Cuota Local", "", "", 0, 2),
             grande(20, "Deuda", "", "", 1170, 4),
             {21, "Cbio. Or.", "DBL", "", "", 870, CeldaColumna::Numero, 4},
             grande(22, "Deuda $ Or.", "", "", 1020, 2),
             {colctacte::Cambio, "Cambio", "DBL", "RM", "Cambio", 870, CeldaColumna::Numero, 4},
             grande(24, "Deuda $", "", "", 1050, 2),
             grande(colctacte::Pago, "Pago $", "RM", "Pago", 1035, 2),
             {26, nullptr, "TXT", "", "", 0, CeldaColumna::Nada},
             {27, "Uen Contabilizacion", "TXT", "", "", -1, CeldaColumna::Numero},
             {28, "Clase Mov", "TXT", "", "", 0, CeldaColumna::Numero, 0, "0", "9999999"},
             {29, "Caratula", "TXT", "", "", 0, CeldaColumna::Numero, 0, "0", "999999999"}});
        return true;
    });
}

// Column table of the D/C notes. Account and code are typed under a mask, each with a button
// column to its right, and the zero-width columns beside them hold record keys. Column 1 is empty
// while typing and receives the note's number during the save.
void IEMFRMRecibos::SsprDCCtaCte_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        documents::DefinirGrillaDocumento(
            SsprDCCtaCte, Tabla(2), {coldcctacte::Cantidad, 12, true, true},
            {{1, "Numero Deb. Cre.", "INT", "", "", 0, CeldaColumna::Numero, 0, "0", "9999999999"},
             {2, "Cuenta", "TXT", "RM", "Cuenta", 1035, CeldaColumna::Mascara, 0, "", "", "NN-NNNNNN"},
             {3, nullptr, "TXT", "", "", 255, CeldaColumna::Boton},
             {4, "Record Cuenta", "TXT", "", "", 0, CeldaColumna::Texto},
             {5, "Nombre", "TXT", "", "", 1770, CeldaColumna::Texto},
             {6, "Código D/C", "TXT", "RM", "Codigo de D/C", 1260, CeldaColumna::Mascara, 0, "", "",
              "AA-AAAAA"},
             {7, nullptr, "TXT", "", "", 270, CeldaColumna::Boton},
             {8, "Record Codigo", "TXT", "", "", 0, CeldaColumna::Texto},
             {9, "Denominación", "TXT", "", "", 1725, CeldaColumna::Texto},
             {10, "Cod. Cta. Cte.", "INT", "", "", 0, CeldaColumna::Numero},
             {11, "Clase Mov.", "INT", "", "", 0, CeldaColumna::Numero},
             {12, "Tipo Entidad", "INT", "", "", 0, CeldaColumna::Numero},
             {13, "Vision Cta. Cte.", "TXT", "", "", 0, CeldaColumna::Texto},
             {14, "Detalle", "TXT", "R", "Detalle", 2640, CeldaColumna::Edicion},
             {coldcctacte::DH, "D/H", "TXT", "", "", 405, CeldaColumna::Edicion},
             {coldcctacte::Monto, "Monto $", "DBL", "RM", "Monto Pesos", 1230, CeldaColumna::Numero, 2},
             {17, nullptr, "TXT", "", "", 0, CeldaColumna::Texto}});
        return true;
    });
}

// The account format comes from the session's GLO_ParametrosIE, so those parameters must be loaded
// before the grids are defined.
void IEMFRMRecibos::SsprDCContabilidad_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        documents::DefinirGrillaDCContabilidad(SsprDCContabilidad, Tabla(3),
                                               business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE),
                                               12, true);
        return true;
    });
}

// Column table of the withholdings. The calculated base and amount stand beside the applied ones,
// so a change to the applied base leaves the calculated figures in view.
void IEMFRMRecibos::SsprRetenciones_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        // Amount column with two decimals, no limits and no edit mark, so what is shown there is
        // not typed by the user.
        const auto importe = [](int col, const char* enc, int ancho) {
            return ColumnaDocumento{col, enc, "DBL", "", "", ancho, CeldaColumna::Numero, 2};
        };
        // Column 12, the base to apply, is the one with an edit mark, and so it is written out in
        // full instead of through the helper.
        documents::DefinirGrillaDocumento(
            SsprRetenciones, Tabla(4), {colretenciones::Cantidad, 12, false, false, 465},
            {{1, "ID Certificado", "INT", "", "", 0, CeldaColumna::Numero},
             {2, "Tipo", "TXT", "", "", 0, CeldaColumna::Texto},
             {3, "Codigo", "TXT", "", "", 0, CeldaColumna::Texto},
             {4, "Retención", "TXT", "", "", 5205, CeldaColumna::Texto},
             importe(5, "Base Calc.", 1320),
             importe(6, "Ret. Calc.", 1245),
             importe(7, "Tasa", 0),
             importe(8, "Minimo", 0),
             importe(9, "Tasa Excedente", 0),
             importe(10, "Monto Fijo", 0),
             {11, "Concepto", "INT", "", "", 0, CeldaColumna::Numero},
             {12, "Base Aplic.", "DBL", "RM", "Base a Retener", 1245, CeldaColumna::Numero, 2},
             importe(colretenciones::RetAplicada, "Ret. Aplic.", 1215),
             {14, nullptr, "TXT", "", "", 420, CeldaColumna::Marca},
             {15, "Nro Certificado", "INT", "", "", 0, CeldaColumna::Numero},
             {16, nullptr, "TXT", "", "", 0, CeldaColumna::Nada}});
        return true;
    });
}

// Starts from the values grid shared by the documents and then adjusts it for the receipt.
void IEMFRMRecibos::SsprValores_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        documents::DefinirGrillaValores(SsprValores, Tabla(5), 10, true);
        // Comes after the definition because it works on a grid whose columns already exist.
        documents::ClaseValorComoTexto(SsprValores);
        return true;
    });
}

// The lines to pay: the first row without a payment, else the last one, on its first editable column;
// without rows, a new receipt goes on to the selection of debts (or the advance).
void IEMFRMRecibos::SsprCtaCte_GotFocus() {
    ui::Grid& g = SsprCtaCte;
    if (g.maxRows() > 0) {
        // The last row is the answer if the search finds nothing. With payments 100.00, empty and
        // 50.00 the cursor goes to row 2; with the three filled it stays at row 3.
        int fila = g.maxRows();
        for (int r = 1; r <= g.maxRows(); ++r)
            if (!tienePago(forms::ObtenerCelda(*this, g, r, colctacte::Pago, false, ""))) {
                fila = r;
                break;
            }
        // The column is searched for in the definition, so it follows the edit marks of the column
        // table.
        const int columna = forms::BuscarPrimeraColumna(*this, g, Tabla(1));
        forms::PosicionarCelda(*this, g, Tabla(1), fila, false, columna);
    } else if (edicion()) {
        // A disabled button cannot take the focus, so the advance field receives it instead.
        // Outside editing, an empty grid moves the focus nowhere.
        if (ScmdAyuCtaCte.isEffectivelyEnabled())
            ScmdAyuCtaCte.setFocus();
        else
            FdblPagoAnticipado.setFocus();
    }
}

// The withholdings: the grid's own cursor; without rows, a new receipt goes on to "Agregar Retención".
void IEMFRMRecibos::SsprRetenciones_GotFocus() {
    // Without rows and outside editing neither branch runs, and the focus stays where it is.
    if (SsprRetenciones.maxRows() > 0)
        forms::PosicionarCursorGrilla(*this, SsprRetenciones, Tabla(4));
    else if (edicion())
        ScmdAgregarRetencion.setFocus();
}

}  // namespace treasury::receipt
