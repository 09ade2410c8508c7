// The stored lines of a canje in its seven section grids: the loaders that fields 27 to 39 run in view
// and deletion modes, on the kit's documents::LineasCaratula and documents::GrillaRetenciones where the
// section's columns are the other documents' (the current-account items, the sundry vouchers up to the
// payment, the ledger lines, the withholdings, the values), and the canje's own cells for the D/C lines
// on accounts and the rest of the current-account and sundry rows. Every line of a canje is of
// imputation 1; its values are 1 incoming and 2 outgoing.
#include "data/LugaresColumnas.h"
#include "documents/CeldasCtaCte.h"
#include "documents/FormularioDocumento.h"
#include "documents/GrillaRetenciones.h"
#include "documents/LectorDocumento.h"
#include "documents/LineasCaratula.h"
#include "documents/TotalesDocumento.h"
#include "documents/accounting_grid/CeldasContables.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/DetalleCaratula.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/TablasReferencia.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

namespace treasury::canje {

namespace {

constexpr std::int16_t kImputacion = 1;
constexpr std::uint8_t kIngreso = 1, kEgreso = 2;

// The stored columns of the canje's own current-account cells.
enum CampoPropio : std::size_t { kMoneda, kDeudaMoneda, kCambio, kDeudaLocal, kBrutoLocal, kCamposPropios };
constexpr std::array<std::string_view, kCamposPropios> kNombresPropios{
    "IMD_MONEDA", "IMD_DEUDAMONEDA", "IMD_CAMBIO", "IMD_DEUDALOCAL", "IMD_BRUTOLOCAL"};

// A stored column as a cell's value: dates as "yyyymmdd" (the cell shows them through "AAAAMMDD"),
// amounts in their shortest decimal form, null as "".
std::string valorColumna(const data::Recordset& linea, CampoPropio k) {
    // Read in place, by the column's kept place: five cells of every row read a column each.
    if (!data::TieneFila(&linea)) return {};
    thread_local data::LugaresColumnas<kCamposPropios> lugares(kNombresPropios);
    const int i = lugares.lugar(*linea, k);
    if (i < 0) return {};
    const db::Value& v = linea->currentRow()[static_cast<std::size_t>(i)];
    if (v.isNull()) return {};
    if (v.type() == db::Type::Date) return v.toDate().yyyymmdd();
    if (v.type() == db::Type::Currency || v.type() == db::Type::Double) return v.toCurrency().toString();
    return v.toText();
}

// The columns of the current-account lines the section reads: the kit's row filler's, then the canje's
// own cells' it lacks. Its thousands of lines keep only these.
const std::vector<std::string_view>& columnasCtaCte() {
    static const std::vector<std::string_view> columnas = [] {
        const std::span<const std::string_view> kit = documents::ColumnasLineaCtaCte();
        std::vector<std::string_view> c(kit.begin(), kit.end());
        for (std::string_view propia : kNombresPropios)
            if (std::find(c.begin(), c.end(), propia) == c.end()) c.push_back(propia);
        return c;
    }();
    return columnas;
}

// The columns of its lines the section of a group range reads: only the kit's row fillers' (and the
// canje's own cells') for the current-account items and the ledger lines; every column for the D/C
// lines on accounts and the sundry vouchers, whose cells read theirs by name one by one.
ColumnasDetalle columnasSeccion(RangoGrupos grupo) {
    if (grupo.desde == grupos::CtaCte.desde) return columnasCtaCte();
    if (grupo.desde == grupos::DCContabilidad.desde) return documents::ColumnasLineaDCContabilidad();
    return {};
}

void asignar(const documents::GrillaLineas& g, int fila, int columna, std::string valor) {
    forms::AsignarCelda(g.form, g.grid, g.tabla, fila, columna, false, "", std::move(valor));
}

}  // namespace

// A section's stored lines: `abrir` opens them into `rs`, `llenarFila` fills a row from them.
void IEMFRMCanjes::CargarSeccion(ui::Grid& g, int area, data::Recordset& rs,
                                 const std::function<void()>& abrir,
                                 const std::function<void(const documents::GrillaLineas&, int)>& llenarFila,
                                 bool posicionar, bool filaNueva) {
    const documents::GrillaLineas lineas{*this, g, Tabla(area), s_};
    documents::LlenarGrillaDetalle(
        lineas,
        [&] {
            abrir();
            return &rs;
        },
        [&](int fila) { llenarFila(lineas, fila); }, posicionar, filaNueva);
}

// The imputation lines of one group range of the canje, with the columns its section reads.
std::function<void()> IEMFRMCanjes::AbrirImputaciones(data::Recordset& rs, RangoGrupos grupo, int modo) {
    return [this, &rs, grupo, modo] {
        AbrirDetalleImputaciones(
            conexionLectura(s_), modo,
            ClaveDetalleImputaciones(GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, kImputacion, grupo), rs,
            columnasSeccion(grupo));
    };
}

// The value lines of one direction of the canje.
std::function<void()> IEMFRMCanjes::AbrirValores(std::uint8_t sentido, int modo) {
    return [this, sentido, modo] {
        AbrirDetalleValoresSentido(conexionLectura(s_), modo,
                                   {db::Value(GI_Cla_CAR_SUCURSAL), db::Value(GL_Cla_CAR_CARATULA),
                                    db::Value(std::int16_t{sentido})},
                                   PR_Det_Valores);
    };
}

// ---- the sections the other documents share

void IEMFRMCanjes::SsprCtaCte_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    CargarSeccion(
        SsprCtaCte, subarea::CtaCte, PR_Det_CtaCte, AbrirImputaciones(PR_Det_CtaCte, grupos::CtaCte, modo),
        [&](const documents::GrillaLineas& g, int fila) {
            documents::LlenarFilaCtaCte(g, fila, &PR_Det_CtaCte, [&](int c) {
                return SsprCtaCte_LlenarCeldaPropia(g, fila, c, &PR_Det_CtaCte);
            });
        },
        posicionar, filaNueva);
}

void IEMFRMCanjes::SsprCtaCte_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    SsprCtaCte_LlenarCelda({*this, SsprCtaCte, Tabla(subarea::CtaCte), s_}, fila, columna, linea);
}

void IEMFRMCanjes::SsprCtaCte_LlenarCelda(const documents::GrillaLineas& g, int fila, int columna,
                                          const data::Recordset* linea) {
    if (!SsprCtaCte_LlenarCeldaPropia(g, fila, columna, linea))
        documents::LlenarCeldaCtaCte(g, fila, columna, linea);
}

// The other documents' columns, but the debt, the canje's rate and the amounts as they were stored
// (empty without them): true when the column is one of those, written here.
bool IEMFRMCanjes::SsprCtaCte_LlenarCeldaPropia(const documents::GrillaLineas& g, int fila, int columna,
                                                const data::Recordset* linea) {
    const CampoPropio tal = columna == 20                  ? kDeudaMoneda
                            : columna == colctacte::Cambio ? kCambio
                            : columna == 24                ? kDeudaLocal
                            : columna == colctacte::Pago   ? kBrutoLocal
                                                           : kCamposPropios;
    if (tal == kCamposPropios) return false;
    forms::ConManejoError(host(), false, [&] {
        if (columna == documents::colcuota::Deuda)
            documents::FormatoDeuda(
                g.grid, fila,
                documents::EsMonedaPesos(s_, data::TieneFila(linea) ? valorColumna(*linea, kMoneda) : ""));
        asignar(g, fila, columna, data::TieneFila(linea) ? valorColumna(*linea, tal) : std::string());
        return true;
    });
    return true;
}

// The ledger lines, and "Dist" on the rows the own-farm distribution hangs on.
void IEMFRMCanjes::SsprDCContabilidad_LlenarSpread(bool posicionar, bool filaNueva, int modo,
                                                   data::Recordset* /*docContable*/, int /*sentido*/) {
    documents::BusquedasDCContabilidad b{PR_Aux_ConceptoContable, PR_Aux_PlanCuentas};
    // The header's branch does not change while the section loads: read once, not per cell.
    const std::int16_t sucursal = SucursalEncabezado();
    CargarSeccion(
        SsprDCContabilidad, subarea::DCContabilidad, PR_Det_DCContabilidad,
        AbrirImputaciones(PR_Det_DCContabilidad, grupos::DCContabilidad, modo),
        [&](const documents::GrillaLineas& g, int fila) {
            documents::LlenarFilaDCContabilidad(g, fila, documents::col::FilaAutomatica,
                                                &PR_Det_DCContabilidad, sucursal, b);
            b.cerrar();
            SsprDCContabilidad_TipoBancario(fila);
            MarcarFilaDistribuida(fila);
        },
        posicionar, filaNueva);
}

// "Dist" once on a ledger row the canje's own-farm distribution hangs on.
void IEMFRMCanjes::MarcarFilaDistribuida(int fila) {
    documents::MarcarDistribucionFila(*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad),
                                      RenglonDistribucionEP, fila, documents::col::Distribucion);
}

void IEMFRMCanjes::SsprValoresIng_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    SsprValores_LlenarSpread(SsprValoresIng, subarea::ValoresIng, kIngreso, posicionar, filaNueva, modo);
}

void IEMFRMCanjes::SsprValoresEgr_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    SsprValores_LlenarSpread(SsprValoresEgr, subarea::ValoresEgr, kEgreso, posicionar, filaNueva, modo);
}

// A values grid from the value lines of its direction (1 incoming, 2 outgoing).
void IEMFRMCanjes::SsprValores_LlenarSpread(ui::Grid& grilla, int area, std::uint8_t sentido, bool posicionar,
                                            bool filaNueva, int modo) {
    const std::int16_t sucursal = SucursalEncabezado();
    CargarSeccion(
        grilla, area, PR_Det_Valores, AbrirValores(sentido, modo),
        [&](const documents::GrillaLineas& g, int fila) {
            documents::LlenarFilaValores(g, fila, colvalores::Cantidad - 1, &PR_Det_Valores, sucursal,
                                         sentido, PR_Aux_ClaseValor);
            PR_Aux_ClaseValor.reset();
        },
        posicionar, filaNueva);
}

std::int16_t IEMFRMCanjes::SucursalEncabezado() const {
    return static_cast<std::int16_t>(documents::NumeroTexto(FintUenCanje.value()));
}

// ---- the canje's own sections: the stored columns of the line as the section shows them

// The D/C lines on accounts: every column through the section's cell filler, in ascending order (the
// lookups of columns 4, 8, 16 and 22 before the cells that read them), the lookups closed after each line.
void IEMFRMCanjes::SsprDCCtaCte_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    CargarSeccion(
        SsprDCCtaCte, subarea::DCCtaCte, PR_Det_DCCtaCte,
        AbrirImputaciones(PR_Det_DCCtaCte, grupos::DCCtaCte, modo),
        [&](const documents::GrillaLineas&, int fila) {
            for (int c = 1; c <= coldcctacte::Monto; ++c) SsprDCCtaCte_LlenarCelda(fila, c, &PR_Det_DCCtaCte);
            for (data::Recordset* rs :
                 {&PR_Aux_CuentaDC, &PR_Aux_CodComprobanteDC, &PR_Aux_AgrupacionDC, &PR_Aux_MonedaDC})
                rs->reset();
        },
        posicionar, filaNueva);
}

// The sundry vouchers imputed: every column through the section's cell filler, in ascending order (the
// voucher that column 6 opens before the cells that read it), the voucher closed after each line.
void IEMFRMCanjes::SsprVarios_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    CargarSeccion(
        SsprVarios, subarea::Varios, PR_Det_Varios, AbrirImputaciones(PR_Det_Varios, grupos::Varios, modo),
        [&](const documents::GrillaLineas& g, int fila) {
            for (int c = 1; c <= SsprVarios.maxCols(); ++c)
                SsprVarios_LlenarCelda(g, fila, c, &PR_Det_Varios);
            PR_Aux_ComTerceros.reset();
        },
        posicionar, filaNueva);
}

// The other documents' columns up to the payment; the posting's branch and class "0", and the account
// of the voucher (its packed entity code) in 25 and 26.
void IEMFRMCanjes::SsprVarios_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    SsprVarios_LlenarCelda({*this, SsprVarios, Tabla(subarea::Varios), s_}, fila, columna, linea);
}

void IEMFRMCanjes::SsprVarios_LlenarCelda(const documents::GrillaLineas& g, int fila, int columna,
                                          const data::Recordset* linea) {
    if (columna <= colvarios::Pago) {
        documents::LlenarCeldaVarios(g, fila, columna, linea, PR_Aux_ComTerceros);
        return;
    }
    if (columna < 23 || columna > colvarios::Cantidad) return;
    forms::ConManejoError(host(), false, [&] {
        const db::Value v = data::CampoSiHay(&PR_Aux_ComTerceros, "TCE_CODIGOENTIDAD");
        const std::string entidad = v.toText();
        std::string valor = "0";
        if (columna >= 25 && !entidad.empty()) {
            const std::size_t desde = columna == 25 ? 0 : 5, largo = columna == 25 ? 5 : 10;
            valor = std::to_string(
                documents::NumeroTexto(entidad.size() > desde ? entidad.substr(desde, largo) : ""));
        }
        asignar(g, fila, columna, valor);
        return true;
    });
}

// The withholdings kept, one row per line of a known regime, with their certificate data.
void IEMFRMCanjes::SsprRetenciones_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    documents::LlenarRetencionesCaratula(GrillaRetenciones(), PR_Det_Retenciones,
                                         {GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA}, modo, posicionar,
                                         filaNueva);
}

}  // namespace treasury::canje
