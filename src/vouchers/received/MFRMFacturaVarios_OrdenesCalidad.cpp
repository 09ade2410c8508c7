// The quality purchase orders of a received voucher: the "Ordenes" button, the orders applied to a
// stored voucher, the order lines brought into the accounting grid, and the application rows the
// save writes and the deletion removes.
#include "business/CuentaContable.h"
#include "forms/DefinicionTabla.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"
#include "vouchers/received/MFRMFacturaVarios.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

namespace vouchers {

namespace {
// Blank or non-numeric text gives 0, so callers need only test for a value above 0; the text "  42
// " gives 42.
std::int32_t numero(const std::string& t) {
    const std::string limpio = os::Trim(t);
    const db::Value v(limpio);
    return !limpio.empty() && v.isNumeric() ? v.toInt32() : 0;
}

// No selection gives 0, the same result as an item whose data is 0. A caller that must tell the
// two apart also looks at listIndex(), as CondicionesOrdenes does.
long itemData(const ui::ComboBox& c) {
    return c.listIndex() < 0 ? 0 : c.itemData(c.listIndex());
}

}  // namespace

// The common gate of the button, the loading of a stored voucher's orders and ReglaOrdenes. It
// needs a mode from 1 to 4, a chosen payee kind that admits orders, and both parts of the account
// above 0. It shows no message; the callers simply do nothing or skip their rule.
bool MFRMFacturaVarios::CondicionesOrdenes() const {
    if (!(ModoOrdenesCalidad == "1" || ModoOrdenesCalidad == "2" || ModoOrdenesCalidad == "3" ||
          ModoOrdenesCalidad == "4"))
        return false;
    const long a = itemData(McboFacturaa);
    bool entidad = a >= facturaa::Proveedores && a <= facturaa::Prestadores;
    // For a sundry payee the range test above is replaced: orders are admitted just when the
    // parameter PAR_ENT_VARIOS is 1, and a null parameter counts as 0 and refuses.
    if (a == facturaa::Varios) entidad = treasury::ParametroIE(s_, "PAR_ENT_VARIOS").toInt32Or(0) == 1;
    return McboFacturaa.listIndex() >= 0 && entidad && numero(FintUenCuenta.value()) > 0 &&
           numero(FintCodigoCuenta.value()) > 0;
}

// The dialog is created on first use and then kept, because the marks in its grid are read later
// by CargarContabilizacionOCC and ReglaOrdenes. The account is copied in again on each call, since
// the user may have changed it on the voucher in between.
IEMFRMSelOrdenCompraCalidad& MFRMFacturaVarios::DialogoOrdenes() {
    if (!SelOrdenCompraCalidad) SelOrdenCompraCalidad = std::make_unique<IEMFRMSelOrdenCompraCalidad>(s_);
    IEMFRMSelOrdenCompraCalidad& d = *SelOrdenCompraCalidad;
    d.FI_UenCuenta = static_cast<std::int16_t>(numero(FintUenCuenta.value()));
    d.FI_CodigoCuenta = numero(FintCodigoCuenta.value());
    d.FI_NombreCuenta = FtxtNombreCuenta.text();
    return d;
}

void MFRMFacturaVarios::ScmdOCC_Click() {
    try {
        if (!CondicionesOrdenes()) return;
        IEMFRMSelOrdenCompraCalidad& d = DialogoOrdenes();
        // A new voucher has no stored key yet, so the dialog gets action 5 and zeros. Any other
        // action of the form gets action 4 with the branch and number of the stored voucher.
        if (Action == 1) {
            d.Action = 5;
            // A previous choice shows again with its marks.
            d.primeractivacion = d.filseleccionada.empty();
            d.FI_UenComprobante = 0;
            d.FI_NumeroComprobante = 0;
        } else {
            d.Action = 4;
            d.primeractivacion = true;
            d.FI_UenComprobante = GI_Cla_CAR_SUCURSAL;
            d.FI_NumeroComprobante = GL_Cla_CAR_COMPROBA;
        }
        d.showModal();
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        // Only a new voucher takes rows from the choice; for a stored one the dialog changes
        // nothing in the accounting grid here.
        if (Action == 1 && !d.filseleccionada.empty()) CargarContabilizacionOCC();
        Enfocar(SsprDCContabilidad);
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

void MFRMFacturaVarios::CargarOCC() {
    try {
        // Leaves before DialogoOrdenes, so a voucher that takes no orders does not create the
        // dialog here.
        if (ModoOrdenesCalidad.empty() || ModoOrdenesCalidad == "0" || !CondicionesOrdenes()) return;
        setMousePointer(ui::MousePointer::Hourglass);
        IEMFRMSelOrdenCompraCalidad& d = DialogoOrdenes();
        d.Action = 4;
        d.primeractivacion = true;
        d.FI_UenComprobante = GI_Cla_CAR_SUCURSAL;
        d.FI_NumeroComprobante = GL_Cla_CAR_COMPROBA;
        // The dialog's own view list, filled without showing it.
        d.Ssprtabla_LlenarSpread(false);
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
    } catch (const std::exception& e) {
        // The pointer is put back here too, since an exception after the hourglass was set would
        // otherwise leave it on.
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e, "MFRMFacturaVarios_CargarOCC_");
    }
}

// Turns the marked orders into accounting rows, one per order line whose article has a complete
// account. Orders that already have rows are passed over, so a second visit to the dialog adds
// just the newly marked ones.
void MFRMFacturaVarios::CargarContabilizacionOCC() {
    if (!SelOrdenCompraCalidad) return;
    try {
        const ui::Grid& t = SelOrdenCompraCalidad->Ssprtabla;
        ui::Grid& g = SsprDCContabilidad;
        const std::int32_t uenCuenta = numero(FintUenCuenta.value()),
                           codigoCuenta = numero(FintCodigoCuenta.value());
        const long movimiento = itemData(McboTipoMovimiento);
        // Movement types 2 and 57 put the rows on "H"; every other type, and no selection, puts
        // them on "D".
        const std::string lado = movimiento == 2 || movimiento == 57 ? "H" : "D";
        const auto formato = business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
        if (!s_.conexion) return;
        for (int f = 1; f <= t.maxRows(); ++f) {
            if (t.value(f, colocc::Marca) != "x") continue;
            const std::int32_t uen = numero(t.value(f, colocc::Uen)),
                               orden = numero(t.value(f, colocc::Numero));
            if (uenCuenta <= 0 || codigoCuenta <= 0 || uen <= 0 || orden <= 0) continue;
            // The last row may be the blank one kept for entry, and it is left out of the search
            // for loaded orders. With five rows of which the fifth is blank, rows 1 to 4 are
            // compared.
            int usadas = g.maxRows();
            if (usadas > 0 && forms::EsFilaVacia(*this, g, Tabla(), usadas)) --usadas;
            bool cargada = false;
            // Both parts must match: the same number under another uen is a different order.
            for (int r = 1; r <= usadas && !cargada; ++r)
                cargada = numero(Celda(r, colfv::UenOrdenCalidad)) == uen &&
                          numero(Celda(r, colfv::NumeroOrdenCalidad)) == orden;
            if (cargada) continue;
            // The article is found by its three key parts together, and the inner join drops order
            // lines that have no such article. COALESCE gives 0 when quantity or price is null.
            db::RecordSet lineas = s_.conexion->query(
                "SELECT R.*, A.ART_IMPUTACIONCOMPRA, COALESCE(R.OCR_CANTIDAD * R.OCR_PRECIO, 0) AS "
                "MONTOARTICULO "
                "FROM ORDENCOMPRACALIDADRENGLON R INNER JOIN ARTICULOS A ON A.ART_RUBRO = R.OCR_RUBRO AND "
                "A.ART_SUBRUBRO = R.OCR_SUBRUBRO AND A.ART_ARTICULO = R.OCR_ARTICULO "
                "WHERE R.OCR_UENORDEN = ? AND R.OCR_NUMEROORDEN = ? ORDER BY R.OCR_NUMERORENGLON",
                {db::Value(static_cast<std::int16_t>(uen)), db::Value(orden)});
            for (; !lineas.eof(); lineas.moveNext()) {
                const db::Value cuenta = lineas["ART_IMPUTACIONCOMPRA"];
                const std::string interna = cuenta.toText();
                // A line whose article has no account, or one that is not 35 characters long, adds
                // no row.
                if (interna.size() != 35) continue;
                const db::Value monto = lineas["MONTOARTICULO"], alicuota = lineas["OCR_ALICUOTAIVA"];
                // Each line is written to the grid's last row, and a new row is added once it is
                // filled. From an empty grid, the first line fills row 1 and leaves two rows; the
                // second fills row 2 and leaves three.
                if (g.maxRows() == 0) g.setMaxRows(1);
                const int fila = g.maxRows();
                Asignar(fila, colfv::Cuenta, business::FormatearCuentaContable(formato, interna, false));
                SsprDCContabilidad_LlenarCelda(fila, colfv::RecordCuenta);
                SsprDCContabilidad_LlenarCelda(fila, colfv::Referencia);
                Asignar(fila, colfv::AfPermitida, lado);
                Asignar(fila, colfv::DH, lado);
                Asignar(fila, colfv::FilaObligatoria, "");
                Asignar(fila, colfv::FilaAutomatica, "A");
                Asignar(fila, colfv::Monto,
                        monto.isNull() ? "0" : db::Currency::fromDouble(monto.toDouble()).toString());
                Asignar(fila, colfv::PorcIva,
                        alicuota.isNull() ? "0" : db::Currency::fromDouble(alicuota.toDouble()).toString());
                // An order's row takes no concept.
                forms::BloquearCeldas(*this, g, fila, colfv::Concepto, fila, colfv::BotonConcepto);
                // These two cells tie the row to its order; the search for loaded orders above
                // reads them back.
                Asignar(fila, colfv::UenOrdenCalidad, std::to_string(uen));
                Asignar(fila, colfv::NumeroOrdenCalidad, std::to_string(orden));
                g.setMaxRows(fila + 1);
            }
        }
        // The totals are refilled once, after all the orders, and also when no row was added.
        LlenarCampo(38);
        LlenarCampo(45, &FdblTotalesGenNeto);
        LlenarCampo(46, &FdblTotalesGenNetoMoneda);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "MFRMFacturaVarios_CargarContabilizacionOCC_");
    }
}

void MFRMFacturaVarios::GrabarOCC() {
    PasoGrabacion([&](received::FacturaVariosAGrabar& r, received::EstadoFacturaVarios& e) {
        received::GrabarOCC(s_, r, e);
    });
}

void MFRMFacturaVarios::BorrarOCC() {
    PasoGrabacion([&](received::FacturaVariosAGrabar& r, received::EstadoFacturaVarios&) {
        received::BorrarOCC(s_, r);
    });
}

}  // namespace vouchers
