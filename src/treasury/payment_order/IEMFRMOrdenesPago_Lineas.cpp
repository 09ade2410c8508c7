// The stored lines of a payment order in its grids: the loaders that fields 34, 39, 41, 43 and 47 run in
// view and deletion modes, and the row and cell fillers, on the kit's documents::LineasCaratula (the
// receipt's fillers where the columns agree).
#include "documents/LineasCaratula.h"
#include "documents/TotalesDocumento.h"
#include "forms/ValorControl.h"
#include "treasury/DetalleCaratula.h"
#include "treasury/Lectura.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

namespace treasury::payment_order {

namespace {

// Every line of a payment order is of imputation 1.
constexpr std::int16_t kImputacion = 1;
// The direction of the payment order's values: outgoing.
constexpr std::uint8_t kEgreso = 2;
// The columns of the current-account grid past the receipt's: the freight voucher's carrier, date and
// customer (30 to 34), the request (35 to 37) and the debt's accounting (38 to 40).
constexpr int kUltimaColumnaRecibo = 29;

}  // namespace

// ---- the loaders: the grid emptied, its detail opened once, sized and filled

void IEMFRMOrdenesPago::LlenarSpreadImputaciones(ui::Grid& g, int area, RangoGrupos rango,
                                                 data::Recordset& detalle, int modo,
                                                 const std::function<void(int fila)>& llenarFila,
                                                 bool posicionar, bool filaNueva) {
    documents::LlenarGrillaDetalle(
        {*this, g, Tabla(area), s_},
        [&] {
            AbrirDetalleImputaciones(
                conexionLectura(s_), modo,
                ClaveDetalleImputaciones(GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, kImputacion, rango),
                detalle);
            return &detalle;
        },
        llenarFila, posicionar, filaNueva);
}

void IEMFRMOrdenesPago::SsprCtaCte_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    LlenarSpreadImputaciones(
        SsprCtaCte_, subarea::CtaCte, grupos::CtaCte, PR_Det_CtaCte, modo,
        [&](int fila) { SsprCtaCte_LlenarFila(fila); }, posicionar, filaNueva);
}

void IEMFRMOrdenesPago::SsprDCCtaCte_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    LlenarSpreadImputaciones(
        SsprDCCtaCte, subarea::DCCtaCte, grupos::DCCtaCte, PR_Det_DCCtaCte, modo,
        [&](int fila) { SsprDCCtaCte_LlenarFila(fila); }, posicionar, filaNueva);
}

// The accounting document and the direction serve the editing of the concept's lines; a stored line
// does not use them.
void IEMFRMOrdenesPago::SsprDCContabilidad_LlenarSpread(bool posicionar, bool filaNueva, int modo,
                                                        data::Recordset* /*docContable*/, int /*sentido*/) {
    LlenarSpreadImputaciones(
        SsprDCContabilidad, subarea::DCContabilidad, grupos::DCContabilidad, PR_Det_DCContabilidad, modo,
        [&](int fila) { SsprDCContabilidad_LlenarFila(fila); }, posicionar, filaNueva);
}

void IEMFRMOrdenesPago::SsprVarios_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    LlenarSpreadImputaciones(
        SsprVarios_, subarea::Varios, grupos::Varios, PR_Det_Varios, modo,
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

void IEMFRMOrdenesPago::SsprCtaCte_LlenarFila(int fila) {
    for (int c = 1; c <= SsprCtaCte_.maxCols(); ++c) SsprCtaCte_LlenarCelda(fila, c, &PR_Det_CtaCte);
}

void IEMFRMOrdenesPago::SsprDCCtaCte_LlenarFila(int fila) {
    for (int c = 1; c <= SsprDCCtaCte.maxCols(); ++c) SsprDCCtaCte_LlenarCelda(fila, c, &PR_Det_DCCtaCte);
    documents::BusquedasDCCtaCte{PR_Mae_CuentaDC, PR_Mae_CodigoDC}.cerrar();
}

void IEMFRMOrdenesPago::SsprDCContabilidad_LlenarFila(int fila) {
    for (int c = 1; c <= SsprDCContabilidad.maxCols(); ++c)
        SsprDCContabilidad_LlenarCelda(fila, c, &PR_Det_DCContabilidad);
    documents::BusquedasDCContabilidad{PR_Mae_ConceptoContable, PR_Mae_CuentaContable}.cerrar();
}

void IEMFRMOrdenesPago::SsprVarios_LlenarFila(int fila) {
    for (int c = 1; c <= SsprVarios_.maxCols(); ++c) SsprVarios_LlenarCelda(fila, c, &PR_Det_Varios);
    PR_Mae_ComprobanteTercero.reset();
}

void IEMFRMOrdenesPago::SsprValores_LlenarFila(int fila) {
    for (int c = 1; c <= SsprValores.maxCols(); ++c) SsprValores_LlenarCelda(fila, c, &PR_Det_Valores);
    PR_Mae_ClaseValor.reset();
}

// ---- the cells

void IEMFRMOrdenesPago::SsprCtaCte_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    const documents::GrillaLineas g{*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_};
    if (columna <= kUltimaColumnaRecibo) {
        documents::LlenarCeldaCtaCte(g, fila, columna, linea);
        return;
    }
    if (columna >= colctacte::UenPop && columna <= colctacte::UenPop + 2) {
        documents::LlenarCeldaPop(g, fila, columna, colctacte::UenPop, linea);
        return;
    }
    // The freight voucher's carrier, date and customer, and the debt's accounting, are not stored.
    forms::ConManejoError(host(), false, [&] {
        std::string valor = columna == 32 ? "" : "0";
        forms::AsignarCelda(*this, SsprCtaCte_, Tabla(subarea::CtaCte), fila, columna, false, "", valor);
        return true;
    });
}

void IEMFRMOrdenesPago::SsprDCCtaCte_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    documents::LlenarCeldaDCCtaCte({*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte), s_}, fila, columna, linea,
                                   {PR_Mae_CuentaDC, PR_Mae_CodigoDC});
}

void IEMFRMOrdenesPago::SsprDCContabilidad_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    const documents::GrillaLineas g{*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad), s_};
    if (columna >= coldccontab::UenPop) {
        documents::LlenarCeldaPop(g, fila, columna, coldccontab::UenPop, linea);
        return;
    }
    documents::LlenarCeldaDCContabilidad(g, fila, columna, linea,
                                         static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)),
                                         {PR_Mae_ConceptoContable, PR_Mae_CuentaContable});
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
