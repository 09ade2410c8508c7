// The stored lines of a payment order in its grids: the openers of the imputation lines (on the read
// connection, or the one they are given), the loaders that fields 34, 39, 41, 43 and 47 run in view and
// deletion modes, and the row and cell fillers, on the kit's documents::LineasCaratula (the receipt's
// fillers where the columns agree).
#include "documents/LineasCaratula.h"
#include "documents/TotalesDocumento.h"
#include "forms/ValorControl.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Lectura.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

namespace treasury::payment_order {

namespace {

// Every line of a payment order is of imputation 1.
constexpr std::int16_t kImputacion = 1;
// The direction of the payment order's values: outgoing.
constexpr std::uint8_t kEgreso = 2;

}  // namespace

// ---- the openers: the lines of one group range of imputation 1, values bound; an empty part of the key
// (a branch or carátula of 0) opens nothing

std::vector<db::Value> IEMFRMOrdenesPago::ClaveLineas(RangoGrupos rango) const {
    std::vector<db::Value> clave =
        ClaveDetalleImputaciones(GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, kImputacion, rango);
    if (GI_Cla_CAR_SUCURSAL == 0) clave[0] = db::Value();
    if (GL_Cla_CAR_CARATULA == 0) clave[1] = db::Value();
    return clave;
}

void IEMFRMOrdenesPago::SsprCtaCte_AbrirDetalle(db::Connection& c, int modo,
                                                const std::vector<db::Value>& clave) {
    forms::ConManejoError(host(), false, [&] {
        AbrirDetalleImputaciones(c, modo, clave, PR_Det_CtaCte);
        return true;
    });
}

void IEMFRMOrdenesPago::SsprDCCtaCte_AbrirDetalle(int modo, const std::vector<db::Value>& clave) {
    forms::ConManejoError(host(), false, [&] {
        AbrirDetalleImputaciones(conexionLectura(s_), modo, clave, PR_Det_DCCtaCte);
        return true;
    });
}

void IEMFRMOrdenesPago::SsprDCContabilidad_AbrirDetalle(int modo, const std::vector<db::Value>& clave) {
    forms::ConManejoError(host(), false, [&] {
        AbrirDetalleImputaciones(conexionLectura(s_), modo, clave, PR_Det_DCContabilidad);
        return true;
    });
}

void IEMFRMOrdenesPago::SsprVarios_AbrirDetalle(db::Connection& c, int modo,
                                                const std::vector<db::Value>& clave) {
    forms::ConManejoError(host(), false, [&] {
        AbrirDetalleImputaciones(c, modo, clave, PR_Det_Varios);
        return true;
    });
}

// ---- the loaders: the grid emptied, its detail opened once, sized and filled

// The cursor on row 1, column 1 before the grid empties: a grid that loads no line keeps it there.
void IEMFRMOrdenesPago::CursorInicial(ui::Grid& g) {
    if (g.maxRows() > 0 && g.maxCols() > 0) g.setActiveCell(1, 1);
}

void IEMFRMOrdenesPago::SsprCtaCte_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    if (posicionar) CursorInicial(SsprCtaCte_);
    documents::LlenarGrillaDetalle(
        {*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_},
        [&] {
            SsprCtaCte_AbrirDetalle(conexionLectura(s_), modo, ClaveLineas(grupos::CtaCte));
            return &PR_Det_CtaCte;
        },
        [&](int fila) { SsprCtaCte_LlenarFila(fila); }, posicionar, filaNueva);
}

void IEMFRMOrdenesPago::SsprDCCtaCte_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    if (posicionar) CursorInicial(SsprDCCtaCte);
    documents::LlenarGrillaDetalle(
        {*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte), s_},
        [&] {
            SsprDCCtaCte_AbrirDetalle(modo, ClaveLineas(grupos::DCCtaCte));
            return &PR_Det_DCCtaCte;
        },
        [&](int fila) { SsprDCCtaCte_LlenarFila(fila); }, posicionar, filaNueva);
}

// The accounting document and the direction serve the editing of the concept's lines; a stored line
// does not use them.
void IEMFRMOrdenesPago::SsprDCContabilidad_LlenarSpread(bool posicionar, bool filaNueva, int modo,
                                                        data::Recordset* /*docContable*/, int /*sentido*/) {
    if (posicionar) CursorInicial(SsprDCContabilidad);
    // The ledger's layout and the accounts' codes are worked out once for the whole load.
    documents::BusquedasDCContabilidad busquedas{PR_Mae_ConceptoContable, PR_Mae_CuentaContable};
    documents::LlenarGrillaDetalle(
        {*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad), s_},
        [&] {
            SsprDCContabilidad_AbrirDetalle(modo, ClaveLineas(grupos::DCContabilidad));
            return &PR_Det_DCContabilidad;
        },
        [&](int fila) { SsprDCContabilidad_LlenarFila(fila, &busquedas); }, posicionar, filaNueva);
}

void IEMFRMOrdenesPago::SsprVarios_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    if (posicionar) CursorInicial(SsprVarios_);
    documents::LlenarGrillaDetalle(
        {*this, SsprVarios_, Tabla(subarea::Varios), s_},
        [&] {
            SsprVarios_AbrirDetalle(conexionLectura(s_), modo, ClaveLineas(grupos::Varios));
            return &PR_Det_Varios;
        },
        [&](int fila) { SsprVarios_LlenarFila(fila); }, posicionar, filaNueva);
}

void IEMFRMOrdenesPago::SsprValores_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    documents::LlenarGrillaDetalle(
        {*this, SsprValores, Tabla(subarea::Valores), s_},
        [&] {
            AbrirDetalleValores(conexionLectura(s_), modo,
                                {db::Value(GI_Cla_CAR_SUCURSAL), db::Value(GL_Cla_CAR_CARATULA)},
                                PR_Det_Valores);
            return &PR_Det_Valores;
        },
        [&](int fila) { SsprValores_LlenarFila(fila); }, posicionar, filaNueva);
}

// ---- the rows: every column in order, then the row's lookups closed

// The grid's table is looked up once for the row's 40 cells.
void IEMFRMOrdenesPago::SsprCtaCte_LlenarFila(int fila) {
    const documents::GrillaLineas g{*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_};
    for (int c = 1; c <= SsprCtaCte_.maxCols(); ++c)
        documents::LlenarCeldaCtaCtePago(g, fila, c, &PR_Det_CtaCte);
}

void IEMFRMOrdenesPago::SsprDCCtaCte_LlenarFila(int fila) {
    for (int c = 1; c <= SsprDCCtaCte.maxCols(); ++c) SsprDCCtaCte_LlenarCelda(fila, c, &PR_Det_DCCtaCte);
    documents::BusquedasDCCtaCte{PR_Mae_CuentaDC, PR_Mae_CodigoDC}.cerrar();
}

void IEMFRMOrdenesPago::SsprDCContabilidad_LlenarFila(int fila,
                                                      documents::BusquedasDCContabilidad* busquedas) {
    documents::BusquedasDCContabilidad propias{PR_Mae_ConceptoContable, PR_Mae_CuentaContable};
    documents::BusquedasDCContabilidad& b = busquedas ? *busquedas : propias;
    for (int c = 1; c <= SsprDCContabilidad.maxCols(); ++c)
        SsprDCContabilidad_LlenarCelda(fila, c, &PR_Det_DCContabilidad, &b);
    b.cerrar();
}

void IEMFRMOrdenesPago::SsprVarios_LlenarFila(int fila) {
    for (int c = 1; c <= SsprVarios_.maxCols(); ++c) SsprVarios_LlenarCelda(fila, c, &PR_Det_Varios);
    PR_Mae_ComprobanteTercero.reset();
}

void IEMFRMOrdenesPago::SsprValores_LlenarFila(int fila) {
    documents::LlenarFilaValores(
        {*this, SsprValores, Tabla(subarea::Valores), s_}, fila, SsprValores.maxCols(), &PR_Det_Valores,
        static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)), kEgreso, PR_Mae_ClaseValor);
    PR_Mae_ClaseValor.reset();
}

// ---- the cells

void IEMFRMOrdenesPago::SsprCtaCte_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    documents::LlenarCeldaCtaCtePago({*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_}, fila, columna, linea);
}

void IEMFRMOrdenesPago::SsprDCCtaCte_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    documents::LlenarCeldaDCCtaCte({*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte), s_}, fila, columna, linea,
                                   {PR_Mae_CuentaDC, PR_Mae_CodigoDC});
}

void IEMFRMOrdenesPago::SsprDCContabilidad_LlenarCelda(int fila, int columna, const data::Recordset* linea,
                                                       documents::BusquedasDCContabilidad* busquedas) {
    const documents::GrillaLineas g{*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad), s_};
    if (columna >= coldccontab::UenPop) {
        documents::LlenarCeldaPop(g, fila, columna, coldccontab::UenPop, linea);
        return;
    }
    const documents::BusquedasDCContabilidad propias{PR_Mae_ConceptoContable, PR_Mae_CuentaContable};
    documents::LlenarCeldaDCContabilidad(g, fila, columna, linea,
                                         static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)),
                                         busquedas ? *busquedas : propias);
}

void IEMFRMOrdenesPago::SsprVarios_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    documents::LlenarCeldaVarios({*this, SsprVarios_, Tabla(subarea::Varios), s_}, fila, columna, linea,
                                 PR_Mae_ComprobanteTercero);
}

void IEMFRMOrdenesPago::SsprValores_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    documents::LlenarCeldaValores({*this, SsprValores, Tabla(subarea::Valores), s_}, fila, columna, linea,
                                  static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)), kEgreso,
                                  PR_Mae_ClaseValor);
}

}  // namespace treasury::payment_order
