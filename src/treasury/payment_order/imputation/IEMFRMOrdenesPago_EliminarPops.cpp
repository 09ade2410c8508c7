// The removal of payment-order requests (POPs) from a new payment order (option 40): the request
// dialog in removal mode lists the requests the order holds, and each chosen one leaves its grids row
// by row with each row's own lock and the request's lock; a current-account request also gives up its
// amount a saldo; the request's segment of the observations goes. The request itself is not changed.
#include "data/Bloqueos.h"
#include "documents/SeleccionCuotas.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "treasury/library/Caratulas.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/imputation/TextosSeleccion.h"

#include <string>

namespace treasury::payment_order {

namespace {
constexpr int kNumeroPopVarios = 25, kNumeroPopContable = 26;
// The removal lists requests dated up to two days after the order, as the selection.
constexpr int kDiasPosteriores = 2;
constexpr ui::Color kConObservaciones = ui::rgb(255, 0, 0), kSinObservaciones = ui::rgb(0, 0, 128);
}  // namespace

void IEMFRMOrdenesPago::MNU_ELIMINACIONPOPS_Click() {
    EliminarPops(
        19, static_cast<std::int16_t>(NumeroCaja(FintUenCuenta)), NumeroCaja(FintCodigoCuenta), SsprCtaCte_,
        [this](int n, const documents::RespuestaSeleccion& r) { Borrar_MovCtaCtePop(n, r); },
        [this] { TotalesCtaCte(); });
}

void IEMFRMOrdenesPago::MNU_ELIMINACIONPOPSVARIOS_Click() {
    EliminarPops(
        52, 0, 0, SsprVarios_,
        [this](int n, const documents::RespuestaSeleccion& r) {
            Borrar_MovVariosPop(n, r);
            Borrar_MovContabilidadPop(n, r);
        },
        [this] {
            LlenarCampo(44);
            LlenarCampo(42);
        });
}

void IEMFRMOrdenesPago::EliminarPops(
    std::uint8_t tipo, std::int16_t uen, std::int32_t cuenta, ui::Grid& grilla,
    const std::function<void(int, const documents::RespuestaSeleccion&)>& borrar,
    const std::function<void()>& totales) {
    forms::ConManejoError(host(), false, [&] {
        forms::Apertura a{s_, "IEMFRMSelCtaCtePops"};
        a.propiedades = PropiedadesSeleccionPops(3, tipo, uen, cuenta);
        documents::CargarSeleccion(
            *this, SfrmFondo, grilla, a, [&](int n) { borrar(n, a.resultado); }, totales);
        return true;
    });
    setMousePointer(ui::MousePointer::Default);
}

// The chosen request's key; false when a part is 0, with "Pop inválido" when `avisar`.
bool IEMFRMOrdenesPago::PopElegido(int n, const documents::RespuestaSeleccion& r, std::int16_t& uen,
                                   std::int32_t& caratula, std::int32_t& numero, bool avisar) {
    if (!r.count(std::to_string(n) + ".CAR_CARATULA")) return false;
    uen = static_cast<std::int16_t>(CampoElegido(r, n, "CAR_SUCURSAL").toInt32Or(0));
    caratula = CampoElegido(r, n, "CAR_CARATULA").toInt32Or(0);
    numero = CampoElegido(r, n, "CAR_NROEXTERNO").toInt32Or(0);
    if (uen != 0 && caratula != 0 && numero != 0) return true;
    if (avisar)
        AvisoSeleccion(host(), "Pop inválido\r\n\r\nUen Pop=" + std::to_string(uen) + "\r\nNúmero POP=" +
                                   std::to_string(numero) + "\r\nCaratula POP=" + std::to_string(caratula));
    return false;
}

// Every row of the request leaves the grid, the rows below moving up: first its own lock (`tabla` of the
// key in column `columnaClave`; 0: none) and the request's lock where requests are in use.
void IEMFRMOrdenesPago::QuitarFilasPop(ui::Grid& g, int subArea, ColumnasPop columnas, int columnaClave,
                                       const std::function<const char*(const std::string&)>& tabla,
                                       std::int16_t uen, std::int32_t caratula) {
    forms::DefinicionTabla& t = Tabla(subArea);
    const auto celda = [&](int r, int c) { return forms::ObtenerCelda(*this, g, r, c, false, ""); };
    const bool pops = OpcionPops();
    int r = 1;
    while (r <= g.dataRowCnt()) {
        const std::int64_t u = NumeroCelda(celda(r, columnas.uen)),
                           c = NumeroCelda(celda(r, columnas.caratula));
        if (u <= 0 || c <= 0 || u != uen || c != caratula) {
            ++r;
            continue;
        }
        if (columnaClave > 0) {
            const std::string clave = celda(r, columnaClave);
            if (!clave.empty()) data::IEDesbloquearReg(s_, data::kBaseDeDatos, tabla(clave), clave);
        }
        if (pops) LiberarBloqueoPop(std::to_string(uen), std::to_string(caratula));
        g.deleteRow(r);
        forms::LimpiarBloque(*this, g, t, g.maxRows(), -1, g.maxRows(), -1);
        forms::DesbloquearCeldas(*this, g, g.maxRows(), -1, g.maxRows(), -1);
        if (g.maxRows() > 0) g.setMaxRows(g.maxRows() - 1);
        if (t.FilaEnEdicion == r) t.FilaEnEdicion = 0;
        t.Modificada = true;
    }
}

// The request's segment of the observations ("Pop=" UEN "-" number up to the next segment or the end)
// goes; the button shows whether any observation is left.
void IEMFRMOrdenesPago::QuitarObservacionPop(std::int16_t uen, std::int32_t numero) {
    const std::string buscado = "Pop=" + std::to_string(uen) + "-" + std::to_string(numero);
    const std::size_t p = Observaciones.find(buscado);
    if (p != std::string::npos) {
        const std::size_t q = Observaciones.find("Pop=", p + buscado.size());
        Observaciones = Observaciones.substr(0, p) + (q == std::string::npos ? "" : Observaciones.substr(q));
    }
    ColorObservaciones();
}

// A request's detail joins the observations as its segment ("Pop=" UEN "-" number, a line break, the
// detail), two line breaks after what was there.
void IEMFRMOrdenesPago::AgregarObservacionPop(std::int16_t uen, std::int32_t caratula, std::int32_t numero) {
    const std::string detalle = ObtenerDetalleCaratula(s_, uen, caratula);
    if (!detalle.empty()) {
        if (!Observaciones.empty()) Observaciones += "\r\n\r\n";
        Observaciones += "Pop=" + std::to_string(uen) + "-" + std::to_string(numero) + "\r\n" + detalle;
    }
    ColorObservaciones();
}

// The request's "POPS" lock (UEN in 5 digits, carátula in 10), remembered as this form's; false when the
// user gave up on one another holds (the lock's box has told).
bool IEMFRMOrdenesPago::TomarBloqueoPop(std::int16_t uen, std::int32_t caratula, std::string& clave) {
    const std::string k = documents::Ceros(uen, 5) + documents::Ceros(caratula, 10);
    if (!data::IEBloquearReg(s_, data::kBaseDeDatos, "POPS", k,
                             "Seleccion de un Pop por Alta de una Orden de Pago"))
        return false;
    clave = k;
    RecordarBloqueoPop(uen, caratula);
    return true;
}

// A request's lock taken by a load that is undone goes back at once ("": none was taken).
void IEMFRMOrdenesPago::DevolverBloqueoPop(const std::string& clave) {
    if (clave.empty()) return;
    BloqueosPopPropios.erase(clave);
    data::IEDesbloquearReg(s_, data::kBaseDeDatos, "POPS", clave);
}

// The observations button is red while there are observations, navy otherwise.
void IEMFRMOrdenesPago::ColorObservaciones() {
    SCMDObservaciones.setForeColor(Observaciones.empty() ? kSinObservaciones : kConObservaciones);
}

std::vector<forms::PropiedadApertura> IEMFRMOrdenesPago::PropiedadesSeleccionPops(std::uint8_t accion,
                                                                                  std::uint8_t tipo,
                                                                                  std::int16_t uen,
                                                                                  std::int32_t cuenta) {
    const std::optional<db::DateTime> fecha = db::DateTime::parse(FmskFechaIngreso.text());
    return {{"Action", db::Value::byte(accion)},
            {"primeractivacion", db::Value(true)},
            {"FI_TipoPops", db::Value::byte(tipo)},
            {"FI_UenCuenta", db::Value(uen)},
            {"FI_CodigoCuenta", db::Value(cuenta)},
            {"FI_NombreCuenta", db::Value(FtxtNombreCuenta.text())},
            {"FI_FechaDesde",
             db::Value(fecha ? db::DateTime::fromSerial(fecha->toSerial() + kDiasPosteriores).yyyymmdd()
                             : std::string())}};
}

void IEMFRMOrdenesPago::Borrar_MovCtaCtePop(int n, const documents::RespuestaSeleccion& r) {
    forms::ConManejoError(
        host(), false,
        [&] {
            std::int16_t uen = 0;
            std::int32_t caratula = 0, numero = 0;
            if (!PopElegido(n, r, uen, caratula, numero)) return true;
            QuitarFilasPop(SsprCtaCte_, subarea::CtaCte,
                           {colctacte::UenPop, colctacte::CaratulaPop, colctacte::NumeroPop},
                           colctacte::Bloqueo, TablaBloqueoCuota, uen, caratula);
            if (CodigoUenPopASaldo_ == uen && NumeroCaratulaPopASaldo_ == caratula) {
                if (OpcionPops()) LiberarBloqueoPop(std::to_string(uen), std::to_string(caratula));
                FdblPagoAnticipado.setValue("0");
                FdblAnticipoMoneda.setValue("0");
                CodigoUenPopASaldo_ = 0;
                NumeroCaratulaPopASaldo_ = 0;
                NumeroPopASaldo = 0;
            }
            QuitarObservacionPop(uen, numero);
            return true;
        },
        "Borrar_MovCtaCtePop_");
}

void IEMFRMOrdenesPago::Borrar_MovVariosPop(int n, const documents::RespuestaSeleccion& r) {
    QuitarPopGrilla(n, r, true, "Borrar_MovVariosPop: ", [this](std::int16_t uen, std::int32_t caratula) {
        QuitarFilasPop(
            SsprVarios_, subarea::Varios, {colvarios::UenPop, colvarios::CaratulaPop, kNumeroPopVarios},
            colvarios::Bloqueo, [](const std::string&) { return "IETERCEROSCOM"; }, uen, caratula);
    });
}

// Run after Borrar_MovVariosPop, which has said already when the request is not valid.
void IEMFRMOrdenesPago::Borrar_MovContabilidadPop(int n, const documents::RespuestaSeleccion& r) {
    QuitarPopGrilla(n, r, false,
                    "Borrar_MovContabilidadPop: ", [this](std::int16_t uen, std::int32_t caratula) {
                        QuitarFilasPop(SsprDCContabilidad, subarea::DCContabilidad,
                                       {coldccontab::UenPop, coldccontab::CaratulaPop, kNumeroPopContable}, 0,
                                       nullptr, uen, caratula);
                    });
}

// One grid's rows of the chosen request go (`quitar`), then its observations; an error is shown with
// `prefijo`.
void IEMFRMOrdenesPago::QuitarPopGrilla(int n, const documents::RespuestaSeleccion& r, bool avisar,
                                        const char* prefijo,
                                        const std::function<void(std::int16_t, std::int32_t)>& quitar) {
    forms::ConManejoError(
        host(), false,
        [&] {
            std::int16_t uen = 0;
            std::int32_t caratula = 0, numero = 0;
            if (!PopElegido(n, r, uen, caratula, numero, avisar)) return true;
            quitar(uen, caratula);
            QuitarObservacionPop(uen, numero);
            return true;
        },
        prefijo);
}

}  // namespace treasury::payment_order
