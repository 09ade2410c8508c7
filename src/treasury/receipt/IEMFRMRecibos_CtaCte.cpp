// The editing of the receipt's grids in entry mode: the leave-cell procedures, row checks and row marks
// of the five grids on the kit's documents::GrillaDocumento, and the current-account grid's own part:
// the instalments chosen in the selection (each under its record lock), the rate and payment checks,
// the recompute after a new rate, its keys and row deletion, and the imputation by age.
#include "data/Bloqueos.h"
#include "documents/CeldasCtaCte.h"
#include "documents/FormularioDocumento.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/Aperturas.h"
#include "forms/Seleccion.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Value.h"
#include "security/Permisos.h"
#include "treasury/ClaveComprobanteCtaCte.h"
#include "treasury/CodigosComprobante.h"
#include "treasury/Monedas.h"
#include "treasury/Parametros.h"
#include "treasury/PedidosOrdenPago.h"
#include "treasury/receipt/IEMFRMRecibos.h"

#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace treasury::receipt {

namespace {

constexpr const char* kTablaCuotas = "IECTASCTES";
constexpr const char* kTareaCuota = "Seleccion de Cta. Cte. por Alta de un Recibo";

// A grid's row check: its own permission object (nullptr: none) and the cells tested, in order.
struct RevisionFila {
    int subArea;
    const char* permiso;
    std::vector<int> columnas;
};
const RevisionFila kRevisiones[] = {
    {solapa::CtaCte, nullptr, {colctacte::Cambio, colctacte::Pago}},
    {solapa::DCCtaCte, "SsprDCCtaCte", {2, 6, 14, coldcctacte::DH, coldcctacte::Monto}},
    {solapa::DCContabilidad, "SsprDCContabilidad", {1, 4, 11, 15, 16, coldccontab::DH, coldccontab::Monto}},
    {solapa::Retenciones, nullptr, {12}},
    {solapa::Valores, "SsprValores", {1, 11, colvalores::Total}},
};

// A cell as an amount; nullopt when empty or not a number.
std::optional<db::Currency> importeCelda(const std::string& texto) {
    return db::Currency::parse(texto);
}

std::int32_t entero(const std::string& texto) {
    const std::optional<db::Currency> n = db::Currency::parse(texto);
    return n ? static_cast<std::int32_t>(n->units / db::Currency::kScale) : 0;
}

std::string ceros(std::int64_t n, int ancho) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", ancho, static_cast<long long>(n));
    return b;
}

std::string aDerecha(const std::string& t, std::size_t ancho) {
    return t.size() >= ancho ? t : std::string(ancho - t.size(), ' ') + t;
}

// One chosen row of the selection's answer, read from its "<row>.<COLUMN>" entries.
class CuotaElegida {
  public:
    CuotaElegida(const std::map<std::string, db::Value, std::less<>>& r, int fila)
        : r_(r), prefijo_(std::to_string(fila) + ".") {}
    bool existe() const { return r_.count(prefijo_ + "DEU_TIPOENTIDAD") > 0; }
    db::Value campo(const char* nombre) const {
        const auto it = r_.find(prefijo_ + nombre);
        return it == r_.end() ? db::Value() : it->second;
    }
    std::string texto(const char* nombre) const { return campo(nombre).toText(); }
    std::int64_t numero(const char* nombre) const {
        const db::Value v = campo(nombre);
        return v.isNull() ? 0 : v.toInt32();
    }
    db::Currency importe(const char* nombre) const {
        const db::Value v = campo(nombre);
        return v.isNull() ? db::Currency{} : v.toCurrency();
    }
    std::optional<db::DateTime> fecha() const {
        const db::Value v = campo("DEU_FECHACBANTE");
        if (v.isNull() || v.toText().empty()) return std::nullopt;
        return v.toDate();
    }
    std::string fechaAAAAMMDD() const {
        const std::optional<db::DateTime> f = fecha();
        return f ? f->yyyymmdd() : "";
    }

  private:
    const std::map<std::string, db::Value, std::less<>>& r_;
    std::string prefijo_;
};

// The 66-character key of the instalment's record lock.
std::string ClaveCuota(const CuotaElegida& c) {
    std::string letra = c.texto("DEU_LETRACBANTE");
    if (letra.empty()) letra = " ";
    return ceros(c.numero("DEU_TIPOENTIDAD"), 5) + ceros(c.numero("DEU_CODIGOUEN"), 5) +
           ceros(c.numero("DEU_CODIGOMAE"), 10) + ceros(c.numero("DEU_CODIGOCTACTE"), 10) +
           aDerecha(c.texto("DEU_TIPOCONCTACTE"), 2) + aDerecha(c.texto("DEU_CONCEPTOCTACTE"), 5) +
           aDerecha(letra.substr(0, 1), 1) + ceros(c.numero("DEU_PUNTOVENTACBANTE"), 5) +
           ceros(c.numero("DEU_NUMEROCBANTE"), 10) + c.fechaAAAAMMDD() + ceros(c.numero("DEU_CUOTA"), 5);
}

}  // namespace

// ---- the five grids' common editing

void IEMFRMRecibos::ConectarEdicion() {
    for (const RevisionFila& r : kRevisiones) {
        documents::GrillaDocumento::Ganchos& g = Grilla(r.subArea).ganchos();
        Grilla(r.subArea).RevisarFila(s_, r.permiso, r.columnas);
        const int area = r.subArea;
        g.salirCelda = [this, area](int columna, int fila, int nuevaColumna, int nuevaFila) {
            return Grilla(area).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
        };
    }
    documents::GrillaDocumento::Ganchos& c = Grilla(solapa::CtaCte).ganchos();
    c.validarCelda = [this](int fila, int columna) { return SsprCtaCte_ValidarCelda(fila, columna); };
    c.recalcularCelda = [this](int fila, int columna) { SsprCtaCte_RecalcularCelda(fila, columna); };
    c.salirCelda = [this](int columna, int fila, int nuevaColumna, int nuevaFila) {
        return SsprCtaCte_SalirCelda(columna, fila, nuevaColumna, nuevaFila);
    };
    c.procesarTecla = [this](int fila, int columna, int& tecla, bool ingreso) {
        SsprCtaCte_ProcesarTecla(fila, columna, tecla, ingreso);
    };
    // A debt in pesos has no rate to type: a click on its voucher cells goes to the payment.
    c.columnaDestino = [this](int fila, int columna) { return CeldasCuotas().ColumnaDestino(fila, columna); };
    c.nombreTabla = "Cta. Cte.";
    c.tituloBorrado = "Desea realmente Eliminar el Movimiento de Cta. Cte.?";
    c.columnaClave = colctacte::Bloqueo;
    c.filaBorrada = [this](const std::string& clave) {
        LlenarCampo(39);
        LlenarCampo(40);
        if (!clave.empty()) data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaCuotas, clave);
    };
    ConectarValores();
    ConectarDC();
    ConectarRetenciones();
    ScmdAyuCtaCte.onClick = [this] { ScmdAyuCtaCte_Click(); };
    Schkimpantiguedad.onClick = [this] { Schkimpantiguedad_Click(); };
}

bool IEMFRMRecibos::SsprCtaCte_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila) {
    return Grilla(solapa::CtaCte).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}
bool IEMFRMRecibos::SsprValores_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila) {
    return Grilla(solapa::Valores).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}
bool IEMFRMRecibos::SsprCtaCte_ValidarFila(int fila) {
    return Grilla(solapa::CtaCte).ValidarFila(fila);
}
bool IEMFRMRecibos::SsprValores_ValidarFila(int fila) {
    return Grilla(solapa::Valores).ValidarFila(fila);
}
void IEMFRMRecibos::SsprCtaCte_MarcarDesmarcarFila(int fila) {
    Grilla(solapa::CtaCte).MarcarDesmarcarFila(fila);
}
void IEMFRMRecibos::SsprValores_MarcarDesmarcarFila(int fila) {
    Grilla(solapa::Valores).MarcarDesmarcarFila(fila);
}

// ---- the current-account grid

documents::CeldasCtaCte IEMFRMRecibos::CeldasCuotas() {
    return documents::CeldasCtaCte(*this, s_, SsprCtaCte, solapa::CtaCte, StabSolapas,
                                   [this] { LlenarCampo(39); });
}

std::int16_t IEMFRMRecibos::MonedaPesos() const {
    return static_cast<std::int16_t>(ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(0));
}

bool IEMFRMRecibos::EsMonedaLocal(int fila) {
    return CeldasCuotas().EsMonedaLocal(fila);
}

bool IEMFRMRecibos::SsprCtaCte_ValidarCelda(int fila, int columna) {
    return CeldasCuotas().ValidarCelda(fila, columna);
}

void IEMFRMRecibos::SsprCtaCte_RecalcularCelda(int fila, int columna) {
    CeldasCuotas().ActualizarCelda(fila, columna);
}

// Rows come only from the selection: Insert does nothing, and no key adds a row.
void IEMFRMRecibos::SsprCtaCte_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    if (tecla == ui::keys::Insert) return;
    Grilla(solapa::CtaCte).ProcesarTecla(fila, columna, tecla, ingreso);
}

// ---- the selection of instalments

void IEMFRMRecibos::ScmdAyuCtaCte_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!edicion()) return true;
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "Stabsolapas", 0)) {
            CtaCteDenegada = true;
            DeshabilitarSolapa(solapa::CtaCte);
            return true;
        }
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdAyuCtaCte", 0))
            return true;
        forms::Apertura a{s_, "IEMFRMSelCtaCteAn"};
        a.llamador = this;
        const std::string ingreso = FmskFechaIngreso.text();
        const std::optional<db::DateTime> fecha = db::DateTime::parse(ingreso);
        const db::Value aplica = data::CampoSiHay(&PR_CodComprobante, "TCC_CTACTE_APLICAMONEDAS");
        a.propiedades = {{"Action", db::Value::byte(5)},
                         {"primeractivacion", db::Value(true)},
                         {"FI_UenCuenta", db::Value(static_cast<std::int16_t>(entero(FintUenCuenta.text())))},
                         {"FI_CodigoCuenta", db::Value(entero(FintCodigoCuenta.text()))},
                         {"FI_NombreCuenta", db::Value(FtxtNombreCuenta.text())},
                         {"FI_EnMoneda", db::Value(std::int32_t{-1})},
                         {"FI_Cambio", db::Value(importeCelda(FdblCambio.value()).value_or(db::Currency{}))},
                         {"FI_FechaDesde", db::Value("")},
                         {"FI_FechaContab", db::Value(fecha ? fecha->yyyymmdd() : std::string())},
                         {"FI_AplicaMonedas", db::Value(aplica.isNull() ? 0 : aplica.toInt32Or(0))}};
        forms::AbrirFormulario(a);
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Hourglass);
        const std::string elegidas =
            a.resultado.count("filseleccionada") ? a.resultado["filseleccionada"].toText() : std::string();
        if (!elegidas.empty()) {
            for (int n : forms::FilasElegidas(elegidas)) SsprCtaCte_AgregarCuota(n, a.resultado);
            LlenarCampo(39);
            LlenarCampo(40);
        }
        setMousePointer(ui::MousePointer::Default);
        SsprCtaCte.setFocus();
        return true;
    });
    setMousePointer(ui::MousePointer::Default);
}

// Adds the chosen instalment as a new row under its record lock (no lock, no row); a row that cannot
// be completed gives its lock back and leaves the grid as it was.
void IEMFRMRecibos::SsprCtaCte_AgregarCuota(int filaElegida,
                                            const std::map<std::string, db::Value, std::less<>>& seleccion) {
    ui::Grid& g = SsprCtaCte;
    const int filasAntes = g.maxRows();
    int filaNueva = 0;
    std::string bloqueo;
    const bool bien = forms::ConManejoError(host(), false, [&] {
        const CuotaElegida c(seleccion, filaElegida);
        if (!c.existe()) return true;
        const std::string tipo = c.texto("DEU_TIPOCONCTACTE"), codigo = c.texto("DEU_CONCEPTOCTACTE"),
                          letra = c.texto("DEU_LETRACBANTE"), fecha = c.fechaAAAAMMDD(),
                          cuota = c.texto("DEU_CUOTA");
        const auto nCuota = static_cast<std::int16_t>(c.numero("DEU_CUOTA"));
        // An instalment a live payment-order request holds is paid there.
        ClaveComprobanteCtaCte k;
        k.UenCuenta = static_cast<std::int16_t>(c.numero("DEU_CODIGOUEN"));
        k.CodigoCuenta = static_cast<std::int32_t>(c.numero("DEU_CODIGOMAE"));
        k.TipoConcepto = tipo;
        k.Concepto = codigo;
        k.Letra = letra;
        k.PuntoVenta = static_cast<std::int16_t>(c.numero("DEU_PUNTOVENTACBANTE"));
        k.Numero = static_cast<std::int32_t>(c.numero("DEU_NUMEROCBANTE"));
        const db::DateTime emitido = c.fecha().value_or(db::DateTime::date(1900, 1, 1));
        k.Fecha = emitido.ddmmyyyy();
        std::int16_t uenPop = 0;
        std::int32_t numeroPop = 0, caratulaPop = 0;
        if (BuscarPopMovimiento(s_, k, nCuota, uenPop, numeroPop, caratulaPop)) {
            host().msgBox(business::TextoMovimientoEnPop(tipo, codigo, letra, std::to_string(k.PuntoVenta),
                                                         std::to_string(k.Numero), emitido, nCuota,
                                                         {uenPop, numeroPop, std::to_string(caratulaPop)},
                                                         "Cuota imputada en POP.\r\n"),
                          ui::msg::Exclamation, "Mensaje de Validación");
            return true;
        }
        // Already in the grid, or the grid holds another account's rows.
        for (int fila = 1; fila <= g.dataRowCnt(); ++fila) {
            const auto celda = [&](int col) { return g.value(fila, col); };
            const bool misma =
                celda(1) == c.texto("DEU_TIPOENTIDAD") && celda(4) == c.texto("DEU_CODIGOCTACTE") &&
                forms::ObtenerCelda(*this, g, fila, 13, false, "AAAAMMDD") == fecha && celda(5) == tipo &&
                celda(6) == codigo && celda(7) == letra && celda(8) == c.texto("DEU_PUNTOVENTACBANTE") &&
                celda(9) == c.texto("DEU_NUMEROCBANTE") && celda(15) == cuota;
            if (misma || celda(2) != c.texto("DEU_CODIGOUEN") || celda(3) != c.texto("DEU_CODIGOMAE"))
                return true;
        }
        const std::string clave = ClaveCuota(c);
        if (!data::IEBloquearReg(s_, data::kBaseDeDatos, kTablaCuotas, clave, kTareaCuota)) return true;
        bloqueo = clave;
        forms::DefinicionTabla& t = Tabla(solapa::CtaCte);
        filaNueva = g.dataRowCnt() + 1;
        g.setReDraw(false);
        if (g.maxRows() < filaNueva)
            g.setMaxRows(filaNueva);
        else
            forms::DesbloquearCeldas(*this, g, filaNueva, -1, filaNueva, -1);
        const auto poner = [&](int col, std::string valor, const std::string& formato = "") {
            forms::AsignarCelda(*this, g, t, filaNueva, col, !formato.empty(), formato, valor);
        };
        const auto ponerSiNulo = [&](int col, const char* campo, const char* siNulo) {
            const db::Value v = c.campo(campo);
            poner(col, v.isNull() ? siNulo : v.toText());
        };
        const char* directas[] = {"DEU_TIPOENTIDAD",  "DEU_CODIGOUEN",        "DEU_CODIGOMAE",
                                  "DEU_CODIGOCTACTE", "DEU_TIPOCONCTACTE",    "DEU_CONCEPTOCTACTE",
                                  "DEU_LETRACBANTE",  "DEU_PUNTOVENTACBANTE", "DEU_NUMEROCBANTE"};
        for (int col = 1; col <= 9; ++col) poner(col, c.texto(directas[col - 1]));
        SsprCtaCte_LlenarCelda(filaNueva, 10, nullptr);
        SsprCtaCte_LlenarCelda(filaNueva, 11, nullptr);
        poner(12, c.texto("DEU_AGRUPACION"));
        poner(13, fecha, "AAAAMMDD");
        const std::string detalle = c.texto("DEU_DETALLE");
        poner(14, FiltrarReferenciaComprobante(tipo, detalle).empty()
                      ? detalle
                      : tipo + "-" + codigo + "-" + letra + "-" + c.texto("DEU_PUNTOVENTACBANTE") + "-" +
                            c.texto("DEU_NUMEROCBANTE") + "-" + detalle);
        poner(15, cuota);
        poner(colctacte::Bloqueo, clave);
        const std::string lado = c.texto("DEU_AFECTACION");
        poner(colctacte::DH, lado);
        const std::int16_t pesos = MonedaPesos();
        const db::Value mo = c.campo("DEU_MONEDA");
        const auto moneda = static_cast<std::int16_t>(mo.isNull() ? pesos : mo.toInt32());
        poner(colctacte::Moneda, std::to_string(moneda));
        poner(19, c.importe("DEU_IMPORTELOCAL").toString());
        db::Currency deuda = c.importe("DEU_IMPORTEMONEDA") - c.importe("DEU_IMPORTEPAGADO");
        if (deuda < db::Currency{}) deuda = db::Currency{};
        poner(20, deuda.toString());
        const db::Currency uno = *db::Currency::parse("1");
        db::Currency origen = c.importe("DEU_CAMBIO");
        if (origen <= db::Currency{}) origen = uno;
        poner(21, origen.toString());
        const bool local = moneda == pesos;
        poner(22, (local ? deuda : ProductoCambio(deuda, origen)).toString());
        // The rate of the payment: 1 in pesos; the current one where the code makes exchange differences
        // (the receipt's for its currency, else the day's of the entry date), except on the credit side of
        // a buy/sell code for a user who may not change those; else the issue rate.
        const bool diferencia = !local && ObtenerDiferenciaCambioCodComprobante(s_, tipo, codigo) == 1;
        const bool compraVentaFija =
            GB_SinPermisoCambioCompraVenta && lado == "H" && EsComprobanteCompraVenta(s_, tipo, codigo);
        db::Currency cambio = uno;
        if (diferencia && !compraVentaFija) {
            if (moneda == CodigoMoneda) {
                cambio = importeCelda(FdblCambio.value()).value_or(db::Currency{});
            } else {
                const std::optional<db::DateTime> dia = db::DateTime::parse(FmskFechaIngreso.text());
                cambio = ObtenerCotizacionMoneda(s_, moneda, (dia ? *dia : s_.GLO_FechaResto).yyyymmdd(), "");
            }
        } else if (!local) {
            cambio = origen;
        }
        if (cambio <= db::Currency{}) cambio = uno;
        poner(colctacte::Cambio, cambio.toString());
        if (local || !diferencia || GB_SinPermisoCambioCtaCte || compraVentaFija)
            forms::BloquearCeldas(*this, g, filaNueva, colctacte::Cambio, filaNueva, colctacte::Cambio);
        const std::string enPesos = (local ? deuda : ProductoCambio(deuda, cambio)).toString();
        poner(24, enPesos);
        poner(colctacte::Pago, enPesos);
        ponerSiNulo(27, "DEU_SUCURSAL", "0");
        ponerSiNulo(28, "DEU_CLASEMOV", "0");
        ponerSiNulo(29, "DEU_CARATULA", "0");
        g.setReDraw(true);
        bloqueo.clear();
        return true;
    });
    if (bien || bloqueo.empty()) return;
    // The row could not be completed: its instalment's lock and its cells go.
    forms::LimpiarBloque(*this, g, Tabla(solapa::CtaCte), filaNueva, -1, filaNueva, -1);
    g.setMaxRows(filasAntes);
    g.setReDraw(true);
    data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaCuotas, bloqueo);
}

// ---- the imputation by age

void IEMFRMRecibos::Schkimpantiguedad_Click() {
    if (!edicion()) return;
    documents::ImputarPorAntiguedad(
        *this, s_, SsprCtaCte, Tabla(solapa::CtaCte), colctacte::Bloqueo, Schkimpantiguedad, ScmdAyuCtaCte,
        [](const std::string&) { return kTablaCuotas; },
        [this] {
            for (ui::DecimalBox* c :
                 {&FdblCtaCteDebe, &FdblCtaCteHaber, &FdblCtaCteDescuentos, &FdblCtaCteRecargos})
                c->setValue("0");
            LlenarCampo(48, &FdblValoresTotal);
            LlenarSolapa(solapa::Totales);
            LlenarCampo(49, &FdblValoresNeto);
            LlenarCampo(50, &FdblDiferenciaValores);
        });
}

}  // namespace treasury::receipt
