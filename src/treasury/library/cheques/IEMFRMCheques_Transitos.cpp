// The cheque view's transit grid: the moves of the cheque between cash desks, oldest first.
#include "business/DocumentosOrigen.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/library/cheques/IEMFRMCheques.h"

namespace treasury {

namespace {

// The transfer of values, opened from a transit row.
constexpr int kClaseTransferencia = 36;

}  // namespace

// The grid's definition is fetched through here at each use, so that filling, clearing and
// clicking work on the same row count and settings.
forms::DefinicionTabla& IEMFRMCheques::TablaTransitos() {
    return forms::TablaSubArea(*this, 1);
}

void IEMFRMCheques::SsprTransitos_InicializarSpread() {
    ui::Grid& g = SsprTransitos;
    g.setMaxCols(coltransito::Cantidad);
    g.setMaxRows(0);
    // Titles, and the widths below, follow the order of coltransito and are read at c - 1: column
    // 4 takes titulos[3], "Comprobante". Both loops run to Cantidad, so a new column needs an
    // entry in each array.
    const char* titulos[] = {"Tipo",   "Fecha",     "Uen", "Comprobante", "Carátula", "Record Caratula",
                             "Código", "Entregado", "Caja"};
    for (int c = 1; c <= coltransito::Cantidad; ++c) g.setColumnHeader(c, titulos[c - 1]);
    ui::CellFormat fecha;
    fecha.type = ui::CellType::Pic;
    fecha.mask = "99/99/9999";
    g.setColumnFormat(coltransito::Fecha, fecha);
    ui::CellFormat boton;
    boton.type = ui::CellType::Button;
    boton.buttonText = "...";
    g.setColumnFormat(coltransito::Caratula, boton);
    // This column shows nothing. It exists for its turn in the filling order, when
    // SsprTransitos_LlenarCelda reads the carátula that the columns after it use.
    g.setColHidden(coltransito::RecordCaratula, true);
    const int anchos[] = {600, 1200, 600, 1300, 800, 0, 3400, 2400, 1800};
    // The 0 of the hidden column is skipped, so its width is never set.
    for (int c = 1; c <= coltransito::Cantidad; ++c)
        if (anchos[c - 1] > 0) g.setColWidth(c, anchos[c - 1]);
    g.setVisibleRows(10);

    forms::DefinicionTabla& t = TablaTransitos();
    // The settings below come after this call so that they prevail over whatever it fills in.
    forms::InicializarDefinicionTabla(t, g, forms::kGrillaEdicion);
    t.ColumnaOrden = -1;
    t.PrimeraFila = 1;
    t.PermiteAgregar = false;
    t.PermiteBorrar = false;
    t.MaximoFilas = 0;
    // These two cells are the transfer's key: SsprTransitos_ButtonClicked reads them back as
    // numbers.
    t.Columna(coltransito::Uen).TipoDato = "INT";
    t.Columna(coltransito::Comprobante).TipoDato = "LNG";
    forms::DefinicionColumna& tipo = t.Columna(coltransito::Tipo);
    // Editable by definition, but SsprTransitos_LlenarSpread locks the column's cells when Action
    // is 0 or above 2.
    tipo.Editable = tipo.ReemplazarAlEditar = tipo.RecordarAlIngresar = true;
    tipo.Titulo = "Tipo";
}

void IEMFRMCheques::SsprTransitos_AbrirDetalle(const std::string& clase, const std::string& emisor,
                                               const std::string& numero) {
    PR_Det_Transitos.reset();
    const std::int32_t c = NumeroCampo(clase);
    // The class must fit the one-byte key: without this test 300 would be cut to 44 and bring
    // another class's transits. Empty or non-numeric text arrives as 0 and leaves the recordset
    // closed, which the caller counts as no rows.
    if (c <= 0 || c > 255) return;
    AbrirTransitosDocumento(s_, static_cast<std::uint8_t>(c), emisor, numero, PR_Det_Transitos);
}

void IEMFRMCheques::SsprTransitos_LlenarSpread(bool seleccionarPrimera, bool agregarFila) {
    ui::Grid& g = SsprTransitos;
    forms::DefinicionTabla& t = TablaTransitos();
    forms::ConManejoError(host(), false, [&] {
        const std::uint8_t clase = ClaseValorSeleccionada();
        setMousePointer(ui::MousePointer::Hourglass);
        g.setReDraw(false);
        // Clearing comes before the read and the sizing, because it sets the grid to 0 rows and
        // unlocks its cells.
        LimpiarSolapa(solapacheque::Transitos);
        // The key is taken from the header's controls, not from the GS_Cla_ properties, so the
        // header must be filled before this runs.
        SsprTransitos_AbrirDetalle(std::to_string(clase), FintBanco.value(), FtxtNroCheque.text());
        const int cantidad = PR_Det_Transitos ? PR_Det_Transitos->recordCount() : 0;
        g.setMaxRows(cantidad);
        if (cantidad > 0) {
            PR_Det_Transitos->moveFirst();
            // Grid row and record advance together, since SsprTransitos_LlenarFila reads whichever
            // record is current. The eof test ends the loop if fewer records come than were
            // counted.
            for (int fila = 1; fila <= cantidad && !PR_Det_Transitos->eof(); ++fila) {
                SsprTransitos_LlenarFila(fila);
                PR_Det_Transitos->moveNext();
            }
            // Leaves the cursor on the record of grid row 1.
            PR_Det_Transitos->moveFirst();
        }
        t.PrimeraFila = 1;
        t.Desplazamiento = 0;
        t.CantidadFilas = cantidad;
        // The extra row is not counted as data: with 3 transits the grid has 4 rows and
        // CantidadFilas stays 3.
        if (agregarFila) g.setMaxRows(cantidad + 1);
        if (seleccionarPrimera && g.maxRows() > 0) forms::PosicionarCelda(*this, g, t, 1);
        // View only: the data columns take no typing; the button and the record column stay open.
        if (Action == 0 || Action > 2) {
            // Columns 1 to 4 and 7 to 9 are locked, leaving out 5 and 6. It is done on each fill
            // because the clearing above removed the locks.
            forms::BloquearCeldas(*this, g, -1, coltransito::Tipo, -1, coltransito::Comprobante);
            forms::BloquearCeldas(*this, g, -1, coltransito::Codigo, -1, coltransito::Caja);
        }
        t.RecargaHabilitada = true;
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
        return true;
    });
    // Repeated outside the handler: a failure above skips the inner pair and would leave the grid
    // frozen and the hourglass on.
    g.setReDraw(true);
    setMousePointer(ui::MousePointer::Default);
}

void IEMFRMCheques::SsprTransitos_LlenarFila(int fila) {
    // The columns must be filled from left to right: RecordCaratula (6) opens the carátula that
    // Codigo (7) and Caja (9) read. Both recordsets are emptied afterwards, so no row inherits
    // them from the one before.
    for (int c = 1; c <= SsprTransitos.maxCols(); ++c) SsprTransitos_LlenarCelda(fila, c);
    RsCaratula.reset();
    RsCaja.reset();
}

// One cell of a transit row: a failure shows the error box and the next cell still fills.
void IEMFRMCheques::SsprTransitos_LlenarCelda(int fila, int columna) {
    forms::ConManejoError(host(), false, [&] {
        forms::DefinicionTabla& t = TablaTransitos();
        auto asignar = [&](std::string valor, const std::string& formato = "") {
            forms::AsignarCelda(*this, SsprTransitos, t, fila, columna, false, formato, valor);
        };
        // PR_Det_Transitos must be open and on a record; SsprTransitos_LlenarSpread only gets here
        // when it counted at least one.
        const db::RecordSet& rs = *PR_Det_Transitos;
        auto caratula = [this](const char* c) { return data::CampoSiHay(&RsCaratula, c); };
        switch (columna) {
            case coltransito::Tipo: {
                const db::Value v = rs["DOT_TIPOTRANSITO"];
                // Only the received type gives "REC"; a null or any other value shows as "ENV".
                asignar(!v.isNull() && v.toInt32() == kTransitoRecibido ? "REC" : "ENV");
                break;
            }
            case coltransito::Fecha: {
                const db::Value v = rs["DOT_TRA_FECHA"];
                // A null or numeric 0 means no date and leaves the cell empty, without trying
                // toDate. The 5th of March 2021 is assigned as "20210305", matching the format
                // given.
                const bool cero = v.isNull() || (v.isNumeric() && v.toInt32() == 0);
                asignar(cero ? std::string() : v.toDate().yyyymmdd(), "AAAAMMDD");
                break;
            }
            case coltransito::Uen:
                asignar(rs["DOT_TRA_SUCURSAL"].isNull() ? "0" : rs["DOT_TRA_SUCURSAL"].toText());
                break;
            case coltransito::Comprobante:
                // A null becomes "0", which the row's button reads as no transfer to open.
                asignar(rs["DOT_TRA_CARATULA"].isNull() ? "0" : rs["DOT_TRA_CARATULA"].toText());
                break;
            // Nothing to assign: the "..." comes from the column's format.
            case coltransito::Caratula:
                break;
            case coltransito::RecordCaratula: {
                // This step only looks up and writes no cell. A branch or number that is not
                // numeric is searched as 0.
                RsCaratula.reset();
                const db::Value suc = rs["DOT_TRA_SUCURSAL"], car = rs["DOT_TRA_CARATULA"];
                abrirPorClave(
                    s_,
                    Lectura{"IECARATULAS",
                            {{"CAR_SUCURSAL",
                              db::Value(static_cast<std::int16_t>(suc.isNumeric() ? suc.toInt32() : 0))},
                             {"CAR_CARATULA", db::Value(car.isNumeric() ? car.toInt32() : 0)}}},
                    RsCaratula);
                break;
            }
            case coltransito::Codigo: {
                if (!data::TieneFila(&RsCaratula)) {
                    asignar("");
                    break;
                }
                const std::string tipo = caratula("CAR_TIPCONCTACTE").toText();
                const std::string codigo = caratula("CAR_CODCONCTACTE").toText();
                // Gives for example "RC-00012 " followed by the voucher's name.
                asignar(tipo + "-" + codigo + " " + ObtenerDenominacionCodComprobante(s_, tipo, codigo));
                break;
            }
            case coltransito::Entregado:
                asignar(rs["DOT_TRA_ENTREGADO"].toText());
                break;
            case coltransito::Caja: {
                const db::Value caja = caratula("CAR_CAJA"), suc = caratula("CAR_SUCURSAL");
                // Without a carátula, branch and desk are both searched as 0. The number is shown
                // even when the desk is not found: "3" alone, or "3 - " and its abbreviation.
                const std::int32_t codigo = caja.isNull() ? 0 : caja.toInt32();
                RsCaja.reset();
                AbrirCaja(s_, static_cast<std::int16_t>(suc.isNull() ? 0 : suc.toInt32()), codigo, RsCaja);
                std::string texto = std::to_string(codigo);
                if (data::TieneFila(&RsCaja))
                    texto += " - " + data::CampoSiHay(&RsCaja, "CAJ_ABREVIATURA").toText();
                asignar(texto);
                break;
            }
            default:
                break;
        }
        return true;
    });
}

void IEMFRMCheques::SsprTransitos_ButtonClicked(int columna, int fila) {
    // Clicks in other columns, or on a row below 1 such as a header, do nothing.
    if (columna != coltransito::Caratula || fila < 1) return;
    forms::ConManejoError(host(), false, [&] {
        forms::DefinicionTabla& t = TablaTransitos();
        forms::DesmarcarFila(*this, SsprTransitos, t);
        if (!ConsultaSinVinculos) {
            // The key comes from the clicked row's cells, because the recordset does not follow
            // the grid: its cursor was left on the first record after filling.
            const auto sucursal = static_cast<std::int16_t>(
                NumeroCampo(forms::ObtenerCelda(*this, SsprTransitos, fila, coltransito::Uen, false, "")));
            const std::int32_t caratula = NumeroCampo(
                forms::ObtenerCelda(*this, SsprTransitos, fila, coltransito::Comprobante, false, ""));
            // The class is fixed here, while the event tabs take it from the carátula. A number of
            // 0 skips the search and ends in the notice.
            const business::DocumentoOrigen* d =
                caratula > 0 ? business::BuscarDocumentoOrigen(kClaseTransferencia, db::Value()) : nullptr;
            if (d) {
                forms::Apertura a = business::AperturaDocumentoOrigen(s_, *d, sucursal, caratula, this);
                forms::AbrirFormularioOAvisar(a);
                SFRMFondo.refresh();
            } else {
                business::AvisarSinDocumentoOrigen(host(), business::kSinDocumentoOrigen);
            }
        }
        // Runs whether a document was opened, a notice shown or links are off, so the position
        // ends on the clicked cell.
        forms::PosicionarCeldaEdicion(*this, SsprTransitos, t, fila, columna, false);
        return true;
    });
}

}  // namespace treasury
