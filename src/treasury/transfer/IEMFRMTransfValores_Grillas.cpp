// The transfer's three grids: their definitions (sub-areas 1 "SAR_SPRDCCONTAB", 2 "SAR_SPRVALORESING",
// 3 "SAR_SPRVALORESEGR", as the first activation registers them) on the kit's column tables, their events
// through documents::GrillaDocumento, and the stored lines: the openers, the loaders of fields 20, 22 and
// 24 and the row and cell fillers, on the kit's documents::LineasCaratula.
#include "documents/ColumnasCaratula.h"
#include "documents/GrillaValores.h"
#include "documents/LineasCaratula.h"
#include "forms/RegistroFormulario.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Lectura.h"
#include "treasury/transfer/IEMFRMTransfValores.h"

#include <stdexcept>

namespace treasury::transfer {

namespace {

// The accounting lines of a transfer are of imputation 1.
constexpr std::int16_t kImputacion = 1;
// The values' directions (VAL_VALORINGEGR).
constexpr std::uint8_t kIngreso = 1, kEgreso = 2;
// The three grid definitions share this figure. It does not limit the rows a grid can hold, which
// start at one in ArmarGrillas.
constexpr int kFilasVisibles = 12;

}  // namespace

// Builds one wrapper per grid, then wires them. The loop must come first because ConectarValores
// reaches the wrappers through Grilla, which dereferences the pointers stored here.
void IEMFRMTransfValores::ArmarGrillas() {
    ui::Grid* grillas[] = {&SsprDCContabilidad, &SsprValoresIng, &SsprValoresEgr};
    // Sub-areas count from 1 and the arrays from 0: n = 2 takes grillas[1], the incoming values,
    // and stores its wrapper in grillas_[1], the one Grilla(2) returns.
    for (int n = 1; n <= 3; ++n) {
        documents::GrillaDocumento::Ganchos g;
        // The hook asks the form at each call instead of keeping today's answer, so one wrapper
        // serves both entry and consultation.
        g.edicion = [this] { return edicion(); };
        grillas_[n - 1] = std::make_unique<documents::GrillaDocumento>(*this, *grillas[n - 1], n, StabSolapas,
                                                                       SCMDSalir, g);
    }
    ConectarDCContabilidad();
    ConectarValores();
    // Conectar comes after the two calls that add the accounting and values handling; keep a new
    // section's wiring above this loop.
    for (auto& g : grillas_) g->Conectar();
    for (ui::Grid* g : grillas) g->setMaxRows(1);
}

// Throws for a sub-area outside 1 to 3, so 0 or 4 never indexes the array. The pointer itself is
// not checked: ArmarGrillas must have run before the first call.
documents::GrillaDocumento& IEMFRMTransfValores::Grilla(int subArea) {
    if (subArea < 1 || subArea > 3) throw std::out_of_range("sub-área de grilla");
    return *grillas_[subArea - 1];
}

// Looks the column table up by sub-area at each call instead of holding a reference, so the form's
// sub-areas have to be registered before a grid is defined or filled.
forms::DefinicionTabla& IEMFRMTransfValores::Tabla(int subArea) {
    return forms::TablaSubArea(*this, subArea);
}

// Each grid is defined in an error block of its own, so the three are not one all-or-nothing step.
void IEMFRMTransfValores::DefinirGrillas() {
    SsprDCContabilidad_InicializarSpread();
    SsprValoresIng_InicializarSpread();
    SsprValoresEgr_InicializarSpread();
}

void IEMFRMTransfValores::SsprDCContabilidad_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        // The account format is worked out from the session's parameters at this moment, so
        // GLO_ParametrosIE has to be loaded before the grids are defined.
        documents::DefinirGrillaDCContabilidad(SsprDCContabilidad, Tabla(solapa::Contabilidad),
                                               business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE),
                                               kFilasVisibles);
        return true;
    });
}

void IEMFRMTransfValores::SsprValoresIng_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        documents::DefinirGrillaValores(SsprValoresIng, Tabla(solapa::ValoresIng), kFilasVisibles);
        // Adjusts the class column of the grid defined just above, so the two calls keep this
        // order.
        documents::ClaseValorComoTexto(SsprValoresIng, ui::Alignment::Left);
        return true;
    });
}

void IEMFRMTransfValores::SsprValoresEgr_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        documents::DefinirGrillaValores(SsprValoresEgr, Tabla(solapa::ValoresEgr), kFilasVisibles);
        documents::ClaseValorComoTexto(SsprValoresEgr, ui::Alignment::Left);
        return true;
    });
}

// ---- the openers (the fixed tables, in line order)

void IEMFRMTransfValores::SsprDCContabilidad_AbrirDetalle(int modo, const std::vector<db::Value>& clave) {
    // Leaves the lines in PR_Det_DCContabilidad, the member the row filler reads; a new call
    // replaces what the previous one opened.
    forms::ConManejoError(host(), false, [&] {
        AbrirDetalleImputaciones(conexionLectura(s_), modo, clave, PR_Det_DCContabilidad);
        return true;
    });
}

// Both directions open into the one PR_Det_Valores, so opening one grid's lines displaces the
// other's. Each loader therefore opens and fills its grid in a single pass.
void IEMFRMTransfValores::SsprValoresIng_AbrirDetalle(int modo, const std::vector<db::Value>& clave) {
    forms::ConManejoError(host(), false, [&] {
        AbrirDetalleValores(conexionLectura(s_), modo, clave, PR_Det_Valores);
        return true;
    });
}

void IEMFRMTransfValores::SsprValoresEgr_AbrirDetalle(int modo, const std::vector<db::Value>& clave) {
    // The query is the same for both directions; the third value of the key is what selects the
    // outgoing lines.
    SsprValoresIng_AbrirDetalle(modo, clave);
}

// ---- the loaders

void IEMFRMTransfValores::SsprDCContabilidad_LlenarSpread(bool posicionar, bool filaNueva, int modo,
                                                          data::Recordset* docContable, int sentido) {
    // The ledger's layout and the accounts' codes are worked out once for the whole load.
    documents::BusquedasDCContabilidad busquedas{PR_Aux_ConContable, PR_Aux_PlanCuentas};
    // The kit receives two callbacks: the first opens the lines and returns their recordset, the
    // second fills one grid row from it. The lookups are captured by reference, which holds
    // because they live until this call ends.
    documents::LlenarGrillaDetalle(
        {*this, SsprDCContabilidad, Tabla(solapa::Contabilidad), s_},
        [&] {
            // The key comes from the form's GI_Cla and GL_Cla members, so they must already name
            // the transfer to be shown.
            SsprDCContabilidad_AbrirDetalle(
                modo, ClaveDetalleImputaciones(GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, kImputacion,
                                               grupos::DCContabilidad));
            return &PR_Det_DCContabilidad;
        },
        [&](int fila) { SsprDCContabilidad_LlenarFila(fila, docContable, sentido, &busquedas); }, posicionar,
        filaNueva);
}

void IEMFRMTransfValores::SsprValoresIng_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    documents::LlenarGrillaDetalle(
        {*this, SsprValoresIng, Tabla(solapa::ValoresIng), s_},
        [&] {
            // For branch 3 and carátula 1250 the key is (3, 1250, 1) here and (3, 1250, 2) in the
            // outgoing loader.
            SsprValoresIng_AbrirDetalle(modo, {db::Value(GI_Cla_CAR_SUCURSAL), db::Value(GL_Cla_CAR_CARATULA),
                                               db::Value::byte(kIngreso)});
            return &PR_Det_Valores;
        },
        [&](int fila) { SsprValoresIng_LlenarFila(fila); }, posicionar, filaNueva);
}

void IEMFRMTransfValores::SsprValoresEgr_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    documents::LlenarGrillaDetalle(
        {*this, SsprValoresEgr, Tabla(solapa::ValoresEgr), s_},
        [&] {
            // Only the direction byte differs from the incoming key; with the wrong one this grid
            // would show the other side's values.
            SsprValoresEgr_AbrirDetalle(modo, {db::Value(GI_Cla_CAR_SUCURSAL), db::Value(GL_Cla_CAR_CARATULA),
                                               db::Value::byte(kEgreso)});
            return &PR_Det_Valores;
        },
        [&](int fila) { SsprValoresEgr_LlenarFila(fila); }, posicionar, filaNueva);
}

// ---- the rows: every column, then the row's lookups closed

// A stored line does not use the accounting document and the direction (see the cell filler below).
void IEMFRMTransfValores::SsprDCContabilidad_LlenarFila(int fila, data::Recordset* /*docContable*/,
                                                        int /*sentido*/,
                                                        documents::BusquedasDCContabilidad* busquedas) {
    // A caller filling a single row may pass null and gets lookups of its own, which last until
    // the end of this method.
    documents::BusquedasDCContabilidad propias{PR_Aux_ConContable, PR_Aux_PlanCuentas};
    documents::BusquedasDCContabilidad& b = busquedas ? *busquedas : propias;
    documents::LlenarFilaDCContabilidad({*this, SsprDCContabilidad, Tabla(solapa::Contabilidad), s_}, fila,
                                        SsprDCContabilidad.maxCols(), &PR_Det_DCContabilidad,
                                        SucursalEncabezado(), b);
    // Runs on the caller's lookups as well, so during a whole load they are closed after each row
    // and must be usable again for the next.
    b.cerrar();
}

void IEMFRMTransfValores::SsprValoresIng_LlenarFila(int fila) {
    documents::LlenarFilaValores({*this, SsprValoresIng, Tabla(solapa::ValoresIng), s_}, fila,
                                 SsprValoresIng.maxCols(), &PR_Det_Valores, SucursalEncabezado(), kIngreso,
                                 PR_Aux_ClaseValor);
    // The value class belongs to the row just filled; dropping it keeps the next row, in either
    // grid, from starting with this row's class.
    PR_Aux_ClaseValor.reset();
}

void IEMFRMTransfValores::SsprValoresEgr_LlenarFila(int fila) {
    documents::LlenarFilaValores({*this, SsprValoresEgr, Tabla(solapa::ValoresEgr), s_}, fila,
                                 SsprValoresEgr.maxCols(), &PR_Det_Valores, SucursalEncabezado(), kEgreso,
                                 PR_Aux_ClaseValor);
    PR_Aux_ClaseValor.reset();
}

// ---- the cells

// The accounting document and the flag serve the editing of a line; a stored line does not use them.
void IEMFRMTransfValores::SsprDCContabilidad_LlenarCelda(int fila, int columna, const data::Recordset* linea,
                                                         data::Recordset* /*docContable*/, int /*sentido*/,
                                                         documents::BusquedasDCContabilidad* busquedas) {
    // Unlike the row filler, this one closes nothing: lookups passed in stay as they are for the
    // row's next cell, and closing them is up to the caller.
    const documents::BusquedasDCContabilidad propias{PR_Aux_ConContable, PR_Aux_PlanCuentas};
    documents::LlenarCeldaDCContabilidad({*this, SsprDCContabilidad, Tabla(solapa::Contabilidad), s_}, fila,
                                         columna, linea, SucursalEncabezado(),
                                         busquedas ? *busquedas : propias);
}

// In entry LlenarCeldaValor passes a null line, and PR_Det_Valores is not put in its place.
// PR_Aux_ClaseValor is left set afterwards, since only the row fillers reset it.
void IEMFRMTransfValores::SsprValoresIng_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    documents::LlenarCeldaValores({*this, SsprValoresIng, Tabla(solapa::ValoresIng), s_}, fila, columna,
                                  linea, SucursalEncabezado(), kIngreso, PR_Aux_ClaseValor);
}

// The twin of the incoming filler; kEgreso has to agree with the grid and the table, as the kit is
// told the direction separately.
void IEMFRMTransfValores::SsprValoresEgr_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    documents::LlenarCeldaValores({*this, SsprValoresEgr, Tabla(solapa::ValoresEgr), s_}, fila, columna,
                                  linea, SucursalEncabezado(), kEgreso, PR_Aux_ClaseValor);
}

}  // namespace treasury::transfer
