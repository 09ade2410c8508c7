// The stored lines of a receipt in its grids: the detail openers, the loaders that fields 36, 41, 43 and
// 47 run in view and deletion modes, and the row and cell fillers, on the kit's documents::LineasCaratula.
#include "documents/GrillaRetenciones.h"
#include "documents/LineasCaratula.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Lectura.h"
#include "treasury/receipt/IEMFRMRecibos.h"

#include <charconv>

namespace treasury::receipt {

namespace {

// The receipt's imputation number: every line of a receipt is of imputation 1.
constexpr std::int16_t kImputacion = 1;
// The direction of the receipt's values: incoming.
constexpr std::uint8_t kIngreso = 1;

}  // namespace

// ---- the openers

void IEMFRMRecibos::SsprCtaCte_AbrirDetalle(db::Connection& c, int modo,
                                            const std::vector<db::Value>& clave) {
    // The opener returns nothing and the lambda's true is discarded, so a caller can learn how the
    // opening went only from the state of PR_Det_CtaCte. The loader below passes that recordset's
    // address on in either case.
    forms::ConManejoError(host(), false, [&] {
        AbrirDetalleImputaciones(c, modo, clave, PR_Det_CtaCte);
        return true;
    });
}

void IEMFRMRecibos::SsprRetenciones_AbrirDetalle(db::Connection& c, int modo,
                                                 const std::vector<db::Value>& clave) {
    // Runs on the connection the caller passes, as the current-account opener does; the three
    // openers below take theirs from conexionLectura. SsprRetenciones_LlenarSpread does not come
    // through here: it gives PR_Det_Retenciones straight to LlenarRetencionesCaratula.
    forms::ConManejoError(host(), false, [&] {
        AbrirDetalleImputaciones(c, modo, clave, PR_Det_Retenciones);
        return true;
    });
}

void IEMFRMRecibos::SsprDCCtaCte_AbrirDetalle(int modo, const std::vector<db::Value>& clave) {
    forms::ConManejoError(host(), false, [&] {
        AbrirDetalleImputaciones(conexionLectura(s_), modo, clave, PR_Det_DCCtaCte);
        return true;
    });
}

void IEMFRMRecibos::SsprDCContabilidad_AbrirDetalle(int modo, const std::vector<db::Value>& clave) {
    forms::ConManejoError(host(), false, [&] {
        AbrirDetalleImputaciones(conexionLectura(s_), modo, clave, PR_Det_DCContabilidad);
        return true;
    });
}

void IEMFRMRecibos::SsprValores_AbrirDetalle(int modo, const std::vector<db::Value>& clave) {
    forms::ConManejoError(host(), false, [&] {
        // The values have their own opener, and their key has two parts only, the branch and
        // GL_Cla_CAR_CARATULA, without the imputation and group that the keys of the other openers
        // carry.
        AbrirDetalleValores(conexionLectura(s_), modo, clave, PR_Det_Valores);
        return true;
    });
}

// ---- the loaders

void IEMFRMRecibos::SsprCtaCte_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    // The loaders share this shape: the grid with its table, a callback that opens the lines and
    // returns their recordset, and a callback that fills one row. The row filler reads the member
    // recordset directly and not the returned pointer, so both callbacks must name the same one.
    documents::LlenarGrillaDetalle(
        {*this, SsprCtaCte, Tabla(solapa::CtaCte), s_},
        [&] {
            // The key's order is branch, GL_Cla_CAR_CARATULA, imputation, group. This tab,
            // SsprDCCtaCte and SsprDCContabilidad share the first three parts, so the group alone
            // keeps their lines apart: with a wrong one a grid would ask for another tab's lines.
            SsprCtaCte_AbrirDetalle(conexionLectura(s_), modo,
                                    ClaveDetalleImputaciones(GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA,
                                                             kImputacion, grupos::CtaCte));
            return &PR_Det_CtaCte;
        },
        [&](int fila) { SsprCtaCte_LlenarFila(fila); }, posicionar, filaNueva);
}

void IEMFRMRecibos::SsprDCCtaCte_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    documents::LlenarGrillaDetalle(
        {*this, SsprDCCtaCte, Tabla(solapa::DCCtaCte), s_},
        [&] {
            SsprDCCtaCte_AbrirDetalle(modo, ClaveDetalleImputaciones(GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA,
                                                                     kImputacion, grupos::DCCtaCte));
            return &PR_Det_DCCtaCte;
        },
        [&](int fila) { SsprDCCtaCte_LlenarFila(fila); }, posicionar, filaNueva);
}

void IEMFRMRecibos::SsprDCContabilidad_LlenarSpread(bool posicionar, bool filaNueva, int modo,
                                                    data::Recordset* docContable, int sentido) {
    // The ledger's layout and the accounts' codes are worked out once for the whole load.
    documents::BusquedasDCContabilidad busquedas{PR_ConceptoContable, PR_CuentaContable};
    // The row callback holds busquedas by reference, so it may run only while this call lasts. The
    // row filler calls cerrar on the same object after each row, so the object has to stay usable
    // after a cerrar.
    documents::LlenarGrillaDetalle(
        {*this, SsprDCContabilidad, Tabla(solapa::DCContabilidad), s_},
        [&] {
            SsprDCContabilidad_AbrirDetalle(
                modo, ClaveDetalleImputaciones(GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, kImputacion,
                                               grupos::DCContabilidad));
            return &PR_Det_DCContabilidad;
        },
        [&](int fila) { SsprDCContabilidad_LlenarFila(fila, docContable, sentido, &busquedas); }, posicionar,
        filaNueva);
}

void IEMFRMRecibos::SsprValores_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    documents::LlenarGrillaDetalle(
        {*this, SsprValores, Tabla(solapa::Valores), s_},
        [&] {
            SsprValores_AbrirDetalle(modo, {db::Value(GI_Cla_CAR_SUCURSAL), db::Value(GL_Cla_CAR_CARATULA)});
            return &PR_Det_Valores;
        },
        [&](int fila) { SsprValores_LlenarFila(fila); }, posicionar, filaNueva);
}

// The stored withholdings: the tab starts empty and a stored receipt takes no withholding by hand.
void IEMFRMRecibos::SsprRetenciones_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    HabilitarSolapa(solapa::Retenciones);
    ScmdAgregarRetencion.setEnabled(false);
    documents::LlenarRetencionesCaratula({*this, SsprRetenciones, Tabla(solapa::Retenciones), s_},
                                         PR_Det_Retenciones, {GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA}, modo,
                                         posicionar, filaNueva);
}

void IEMFRMRecibos::SsprRetenciones_LlenarCertificado() {
    documents::LlenarCertificadoRetencion({*this, SsprRetenciones, Tabla(solapa::Retenciones), s_},
                                          PR_Det_Retenciones, {GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA});
}

int IEMFRMRecibos::SsprRetenciones_BuscarFila(const std::string& tipo, const std::string& codigo,
                                              int concepto) {
    return documents::BuscarFilaRetencion({*this, SsprRetenciones, Tabla(solapa::Retenciones), s_}, tipo,
                                          codigo, concepto);
}

// ---- the rows: every column, then the row's lookups closed

void IEMFRMRecibos::SsprCtaCte_LlenarFila(int fila) {
    documents::LlenarFilaCtaCte({*this, SsprCtaCte, Tabla(solapa::CtaCte), s_}, fila, &PR_Det_CtaCte);
}

void IEMFRMRecibos::SsprDCCtaCte_LlenarFila(int fila) {
    // Columns count from 1 and maxCols is included. The other row fillers leave this loop to the
    // documents library; here it runs over the form's own cell filler, so a change in
    // SsprDCCtaCte_LlenarCelda also reaches the stored lines.
    for (int c = 1; c <= SsprDCCtaCte.maxCols(); ++c) SsprDCCtaCte_LlenarCelda(fila, c, &PR_Det_DCCtaCte);
    // This temporary exists only for its cerrar, over the two recordsets the cell filler used. It
    // comes after the last column, so the lookups can serve the whole row and the next row starts
    // with them closed.
    documents::BusquedasDCCtaCte{PR_CuentaDC, PR_CodigoDC}.cerrar();
}

// A stored line does not use the accounting document and the direction (see the cell filler below).
void IEMFRMRecibos::SsprDCContabilidad_LlenarFila(int fila, data::Recordset* /*docContable*/, int /*sentido*/,
                                                  documents::BusquedasDCContabilidad* busquedas) {
    documents::BusquedasDCContabilidad propias{PR_ConceptoContable, PR_CuentaContable};
    // A full load passes its shared lookups and a call for a single row may pass null, in which
    // case the local ones serve. Either way b is closed once the row is filled.
    documents::BusquedasDCContabilidad& b = busquedas ? *busquedas : propias;
    documents::LlenarFilaDCContabilidad({*this, SsprDCContabilidad, Tabla(solapa::DCContabilidad), s_}, fila,
                                        SsprDCContabilidad.maxCols(), &PR_Det_DCContabilidad, UenRecibo(), b);
    b.cerrar();
}

void IEMFRMRecibos::SsprValores_LlenarFila(int fila) {
    documents::LlenarFilaValores({*this, SsprValores, Tabla(solapa::Valores), s_}, fila,
                                 SsprValores.maxCols(), &PR_Det_Valores, UenRecibo(), kIngreso,
                                 PR_ClaseValor);
    // PR_ClaseValor is a member and outlives the row, so it is dropped here: otherwise the next
    // row would start with the class looked up for this one.
    PR_ClaseValor.reset();
}

// ---- the cells

// The receipt's branch as its header shows it; 0 when empty or not a number.
std::int16_t IEMFRMRecibos::UenRecibo() const {
    const std::string texto = FintUenRecibo.value();  // the view below must not outlive it
    const std::string_view t = os::trimSpaces(texto);
    std::int16_t n = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole trimmed text must be a number that fits 16 bits. " 12 " gives 12 and "-3" gives
    // -3, while "12a" stops before the end, "40000" is out of range and "+5" has a sign from_chars
    // does not take, so these three give 0.
    return ec == std::errc() && p == t.data() + t.size() ? n : 0;
}

void IEMFRMRecibos::SsprCtaCte_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    documents::LlenarCeldaCtaCte({*this, SsprCtaCte, Tabla(solapa::CtaCte), s_}, fila, columna, linea);
}

void IEMFRMRecibos::SsprDCCtaCte_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    // Each call wraps the same two member recordsets and closes nothing, so what one column looked
    // up is still there for the next. SsprDCCtaCte_LlenarFila closes them at the end of the row.
    documents::LlenarCeldaDCCtaCte({*this, SsprDCCtaCte, Tabla(solapa::DCCtaCte), s_}, fila, columna, linea,
                                   {PR_CuentaDC, PR_CodigoDC});
}

// The accounting document and the direction serve the editing of the income concept's lines; a
// stored line does not use them.
void IEMFRMRecibos::SsprDCContabilidad_LlenarCelda(int fila, int columna, const data::Recordset* linea,
                                                   data::Recordset* /*docContable*/, int /*sentido*/,
                                                   documents::BusquedasDCContabilidad* busquedas) {
    // Serves the calls that bring no shared lookups, such as those of
    // SsprDCContabilidad_CargarConcepto, which also passes a null linea because its rows come from
    // the concept and not from a stored line.
    const documents::BusquedasDCContabilidad propias{PR_ConceptoContable, PR_CuentaContable};
    documents::LlenarCeldaDCContabilidad({*this, SsprDCContabilidad, Tabla(solapa::DCContabilidad), s_}, fila,
                                         columna, linea, UenRecibo(), busquedas ? *busquedas : propias);
}

void IEMFRMRecibos::SsprValores_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    // linea may be null: FdblCambio_LostFocus refills column 24 that way after a change of rate,
    // for rows already in the grid. The branch is read from the header on each call, so a cell
    // follows what the header shows at that moment.
    documents::LlenarCeldaValores({*this, SsprValores, Tabla(solapa::Valores), s_}, fila, columna, linea,
                                  UenRecibo(), kIngreso, PR_ClaseValor);
}

}  // namespace treasury::receipt
