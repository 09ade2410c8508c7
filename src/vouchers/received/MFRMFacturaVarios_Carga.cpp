// The loading of a stored voucher (modification, deletion, view): its own-farm distribution lines,
// the header row with the checks of its voucher type, code and accounting document, the header
// fields, the body (perceptions, lines, taxes and totals) and, to change or delete it, the record lock.
#include "data/Bloqueos.h"
#include "documents/accounting_grid/CeldasContables.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "treasury/library/ComprobantesTerceros.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"
#include "vouchers/received/LectorFacturaVarios.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <cstdio>

namespace vouchers {

namespace {
// Names the table in the record lock and is also what AbrirMaestro leaves in TablaMaestro.
constexpr const char* kTablaBloqueo = "IETERCEROSCOM";

std::string texto(const db::RecordSet& rs, const char* columna) {
    const db::Value v = rs[columna];
    return v.toText();
}

// True both for a recordset that was never opened and for one with no current row, so it must be
// asked before a column is read.
bool sinFila(const data::Recordset& rs) {
    return !rs || rs->eof();
}
}  // namespace

// An error while reading keeps the lines read so far and says nothing: the voucher still shows.
void MFRMFacturaVarios::CargarDistribucionEP() {
    try {
        db::RecordSet rs = LeerDistribucionEP(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA);
        // Rows are added to what the list already holds, so a second call for the same voucher
        // would repeat them. MarcarFilaDistribuida works from this list, so it must be loaded
        // before the grid is filled.
        for (; !rs.eof(); rs.moveNext()) {
            GLO_DistribucionEP.push_back(treasury::RenglonDistribucionEP(s_, rs));
        }
    } catch (const std::exception&) {
    }
}

void MFRMFacturaVarios::AbrirMaestro(std::int16_t sucursal, std::int32_t idComprobante) {
    TablaMaestro = kTablaBloqueo;
    // Dropped before the read, so that if opening fails no row of an earlier voucher stays behind
    // to be taken for this one.
    PR_Mae_ComprobTerceros.reset();
    treasury::AbrirComprobanteTerceros(s_, sucursal, idComprobante, PR_Mae_ComprobTerceros);
}

// Returns false just when the form has been left through ScmdSalir_Click: the voucher type does
// not exist or the record lock was not obtained. Every other outcome returns true, even after an
// error message or when no row was found, so true does not mean that the voucher was loaded.
bool MFRMFacturaVarios::LlenarForm() {
    const auto detener = [this](const std::string& mensaje) {
        host().msgBox(mensaje, ui::msg::Critical, "Mensaje de Error");
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
    };
    try {
        // Only modification (2), deletion (3) and view (4) have a stored voucher to load.
        if (Action < 2 || Action > 4) return true;
        // The beneficiary kind and the VAT period are read against the treasury parameters.
        if (!s_.GLO_ParametrosIE) treasury::IECargarParametros(s_);
        AbrirMaestro(GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA);
        if (sinFila(PR_Mae_ComprobTerceros)) return true;
        const db::RecordSet& cabecera = *PR_Mae_ComprobTerceros;
        // A header without a branch takes the branch in process; the accounting document is then
        // looked up under that branch.
        SucursalComprobante =
            cabecera["TCE_SUCURSAL"].isNull() ? s_.GLO_UenProceso : cabecera["TCE_SUCURSAL"].toInt16();
        TipoComprobante =
            cabecera["TCE_TIPOCONCTACTE"].isNull() ? "CT" : texto(cabecera, "TCE_TIPOCONCTACTE");
        // The three lookups build on each other: the code is searched within the type, and the
        // document within the branch found above. None can be moved before the value it uses.
        treasury::AbrirTipComprobante(s_, TipoComprobante, PR_TipComprobante);
        if (sinFila(PR_TipComprobante)) {
            detener("Tipo de Comprobante Inexistente: " + TipoComprobante);
            ScmdSalir_Click();
            return false;
        }
        CodigoComprobante = texto(cabecera, "TCE_CONCEPTOCTACTE");
        treasury::AbrirCodComprobante(s_, TipoComprobante, CodigoComprobante, PR_CodComprobante);
        if (sinFila(PR_CodComprobante)) {
            detener("Codigo de Comprobante Inexistente: " + CodigoComprobante);
            return true;
        }
        DocContable = texto(cabecera, "TCE_CODDOCCONTABLE");
        treasury::AbrirDocContable(s_, SucursalComprobante, DocContable, PR_DocContable);
        if (sinFila(PR_DocContable)) {
            detener("Documento Contable Inexistente: " + DocContable);
            // Stops before any header field is filled or the lock is requested, but leaves the
            // form open.
            return true;
        }
        // The header goes first because the body depends on it: the grid sum in field 38 takes its
        // side from the movement type combo that field 6 sets.
        LlenarEncabezado();
        LlenarCuerpo();
        // Emptied before the attempt and set again after a successful lock, so a key held here
        // means a lock that this form took.
        ClaveBloqueo.clear();
        // A view changes nothing, so it takes no lock and keeps no key.
        if (Action == 4) return true;
        const std::string clave =
            data::ClaveBloqueoComprobanteTerceros(GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA);
        const char* tarea =
            Action == 2 ? "Modificacion de Comprobante de Compras" : "Eliminacion de Comprobante de Compras";
        if (data::IEBloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, clave, tarea)) {
            ClaveBloqueo = clave;
            return true;
        }
        // Given up to another station: leave with nothing to release.
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        ScmdSalir_Click();
        return false;
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
        return true;
    }
}

// Fills the header in dependency order, each lookup after the boxes it reads, and then disables
// the identity fields. A call with the stored row shows the stored value; a call without it shows
// what a lookup or another box gives.
void MFRMFacturaVarios::LlenarEncabezado() {
    data::Recordset* fila = &PR_Mae_ComprobTerceros;
    const auto campos = [&](std::initializer_list<std::pair<int, ui::Control*>> lista,
                            data::Recordset* origen) {
        for (const auto& [campo, control] : lista) LlenarCampo(campo, control, origen);
    };
    campos({{1, &FmskFechaTrabajo}, {2, &FintUenCompro}}, fila);
    LlenarCampo(3, &FtxtUenNombre);
    campos({{4, &FintOrden}, {5, &McboFacturaa}, {6, &McboTipoMovimiento}, {7, &FmskConcepto}}, fila);
    LlenarCampo(8);
    LlenarCampo(9, &FtxtNombreConcepto);
    LlenarComboIva();
    // Refilling the combo keeps the item chosen before, which could belong to another voucher;
    // clearing the selection leaves field 19 to set the stored condition.
    McboIva.setListIndex(-1);
    const db::Value tipoEntidad = (*PR_Mae_ComprobTerceros)["TCE_TIPOENTIDAD"];
    const db::Value varios = treasury::ParametroIE(s_, "PAR_ENT_VARIOS");
    const auto codigoPostal = [&] {
        // The id has to be in place before field 15 reads the row from which 16 and 18 take the
        // code and the locality. A null id is looked up as 0.
        CodigoPostalEntidad = (*PR_Mae_ComprobTerceros)["TCE_CODPOSTAL"].toInt32Or(0);
        LlenarCampo(15);
        LlenarCampo(16, &FtxtCodigoPostal);
        LlenarCampo(18, &FtxtLocalidad);
    };
    // Both values must be present to treat the payee as sundry; if either is null the voucher goes
    // through the account branch.
    if (!tipoEntidad.isNull() && !varios.isNull() && tipoEntidad.toInt32Or(0) == varios.toInt32Or(0)) {
        // A sundry payee has no account: every datum is the stored one.
        campos({{13, &FtxtNombreCuenta}, {14, &FtxtDomicilio}}, fila);
        codigoPostal();
        campos({{19, &McboIva}, {20, &FmskCuit}}, fila);
    } else {
        campos({{10, &FintUenCuenta}, {11, &FintCodigoCuenta}}, fila);
        LlenarCampo(12);
        // Called without the stored row, so the name shown is the one now in the account's master
        // row loaded by field 12. The address, VAT condition and CUIT below are the stored ones.
        LlenarCampo(13, &FtxtNombreCuenta);
        LlenarCampo(14, &FtxtDomicilio, fila);
        codigoPostal();
        campos({{19, &McboIva}, {20, &FmskCuit}}, fila);
        // The list depends on the concept and the account, so it can be filled only after fields
        // 7, 10 and 11; the selection is then cleared for the same reason as the VAT combo's.
        LlenarComboAgrupacion();
        McboAgrupacion.setListIndex(-1);
        LlenarCampo(21, &McboAgrupacion, fila);
    }
    LlenarCampo(22, &FintMoneda, fila);
    // Taken from the box rather than the row, so it includes the peso default that field 22
    // applies when no currency is stored.
    MonedaComprobante = static_cast<std::int16_t>(db::Value(FintMoneda.value()).toInt32Or(0));
    LlenarCampo(23);
    LlenarCampo(24, &FtxtMoneda);
    campos({{25, &FdblCambio},
            {26, &FtxtLetra},
            {27, &FintSucursal},
            {28, &FintComprobante},
            {30, &FtxtCAI},
            {31, &FmskVencimientoCai},
            {32, &McboControladorFiscal},
            {33, &FmskFechaEmision},
            {34, &FmskFechaVencimiento},
            {35, &FintCuotas},
            {36, &FtxtReferencia}},
           fila);
    // A stored voucher keeps its identity; the VAT period and the entry date are the stored ones too.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&McboFacturaa,
                                                              &McboTipoMovimiento,
                                                              &FmskConcepto,
                                                              &ScmdAyuConcepto,
                                                              &FintUenCuenta,
                                                              &FintCodigoCuenta,
                                                              &FtxtNombreCuenta,
                                                              &ScmdAyuCuenta,
                                                              &FtxtDomicilio,
                                                              &FtxtCodigoPostal,
                                                              &ScmdAyuCodigoPostal,
                                                              &McboIva,
                                                              &FmskCuit,
                                                              &McboAgrupacion,
                                                              &FintMoneda,
                                                              &ScmdAyuMoneda,
                                                              &FdblCambio,
                                                              &FtxtLetra,
                                                              &FintSucursal,
                                                              &FintComprobante,
                                                              &FtxtCAI,
                                                              &FmskVencimientoCai,
                                                              &McboControladorFiscal,
                                                              &ScmdRegistrarCai,
                                                              &FmskFechaEmision,
                                                              &FmskFechaVencimiento,
                                                              &FintCuotas,
                                                              &FmskFechaTrabajo,
                                                              &Fmskfechaiva})
        c->setEnabled(false);
    // The reference is the one header field here that a modification may still edit; deletion and
    // view lock it too.
    FtxtReferencia.setEnabled(Action == 2);
}

// Loads the lines, sums them, and then puts the stored taxes and totals over the sums. The order
// matters: field 38 writes the VAT boxes from the grid, so running it last would replace the
// stored amounts.
void MFRMFacturaVarios::LlenarCuerpo() {
    try {
        // The perception grid of a modification follows the VAT period as the lines do.
        if (Action == 2) PeriodoIvaCerrado = EsPeriodoIvaCerrado();
        CargoGrillaPercepcion();
        SsprDCContabilidad.setEnabled(true);
        if (Action != 1) LlenarCampo(37);
        LlenarCampo(38);
        // The stored taxes replace the computed ones; "IVA Cálculo" keeps the grid's sum.
        for (auto [campo, control] :
             std::initializer_list<std::pair<int, ui::Control*>>{{39, &Fdbliva},
                                                                 {40, &Fdblivarni},
                                                                 {42, &Fdblivapercep},
                                                                 {43, &Fdblimpuestos},
                                                                 {44, &Fdblingbrutos},
                                                                 {41, &Fmskfechaiva},
                                                                 {45, &FdblTotalesGenNeto},
                                                                 {46, &FdblTotalesGenNetoMoneda}})
            LlenarCampo(campo, control, &PR_Mae_ComprobTerceros);
        CargarOCC();
        const std::initializer_list<ui::Control*> impuestos{&Fdbliva, &Fdblivarni, &Fdblivapercep,
                                                            &Fdblimpuestos, &Fdblingbrutos};
        // Enabled first and then disabled for deletion and view, so the boxes do not depend on the
        // state in which an earlier voucher left them.
        for (ui::Control* c : impuestos) c->setEnabled(true);
        if (Action == 3 || Action == 4) {
            // Covers the whole grid, so it has to run after field 37 has set the number of rows.
            forms::BloquearCeldas(*this, SsprDCContabilidad, 1, 1, SsprDCContabilidad.maxRows(),
                                  SsprDCContabilidad.maxCols());
            for (ui::Control* c : impuestos) c->setEnabled(false);
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "LlenarCuerpo - ");
    }
}

void MFRMFacturaVarios::SsprDCContabilidad_AbrirDetalle(std::int16_t sucursal, std::int32_t idComprobante) {
    PR_Det_DCContabilidad.reset();
    PR_Det_DCContabilidad = LeerRenglonesComprobante(s_, sucursal, idComprobante);
}

// Reloads the accounting grid from the stored lines. With filaNueva it adds one empty row at the
// end, and with posicionar it moves to the first cell.
void MFRMFacturaVarios::SsprDCContabilidad_LlenarSpread(bool posicionar, bool filaNueva) {
    ui::Grid& g = SsprDCContabilidad;
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        // Repainting stays off while rows are written; both the normal end and the error path turn
        // it on again, otherwise the grid would stay frozen.
        g.setReDraw(false);
        forms::DefinicionTabla& t = Tabla();
        forms::LimpiarGrilla(*this, g, t);
        SsprDCContabilidad_AbrirDetalle(GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA);
        const int cantidad = sinFila(PR_Det_DCContabilidad) ? 0 : PR_Det_DCContabilidad->recordCount();
        g.setMaxRows(cantidad);
        if (cantidad > 0) {
            db::RecordSet& lineas = *PR_Det_DCContabilidad;
            lineas.moveFirst();
            // Bounded by the row count and by the end of the data, so a count larger than the rows
            // actually read does not write past the last line.
            for (int fila = 1; fila <= cantidad && !lineas.eof(); ++fila, lineas.moveNext()) {
                SsprDCContabilidad_LlenarFila(fila, &lineas);
                MarcarFilaDistribuida(fila);
            }
            // Leaves the recordset on its first line instead of past the end, where no column
            // could be read.
            lineas.moveFirst();
        }
        t.PrimeraFila = 1;
        t.Desplazamiento = 0;
        // Counts the stored lines and not the empty row added below: with 3 lines and filaNueva
        // the grid has 4 rows while this stays 3.
        t.CantidadFilas = cantidad;
        if (filaNueva) {
            g.setMaxRows(g.maxRows() + 1);
            // The row count has just grown, so maxRows is the index of the new row.
            BloquearCeldasDocumento(g.maxRows());
        }
        // A voucher without lines and without the empty row has no cell to go to.
        if (posicionar && g.maxRows() > 0) {
            g.setActiveCell(1, 1);
            forms::PosicionarCelda(*this, g, t, 1);
        }
        t.Modificada = true;
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
    } catch (const std::exception& e) {
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

// An error ends the marking silently: the voucher still shows.
void MFRMFacturaVarios::MarcarFilaDistribuida(int fila) {
    try {
        documents::MarcarDistribucionFila(*this, SsprDCContabilidad, Tabla(), GLO_DistribucionEP, fila,
                                          colfv::Distribucion);
    } catch (const std::exception&) {
    }
}

}  // namespace vouchers
