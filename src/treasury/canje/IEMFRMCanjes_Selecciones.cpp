// The choosers of a new canje: "Cta. Cte." takes the account's open instalments chosen in
// IEMFRMSelCtaCteAn, "Selección de Movimientos" the instalments of received sundry vouchers chosen in
// IEMFRMSelComTerceros. Each chosen instalment becomes a row under its record lock (Cargar_MovCtaCte,
// Cargar_MovVarios, on the kit's documents::AgregarCuotaElegida and documents::AgregarVariosElegido);
// one a live payment-order request holds is refused with its request, one already in the grid is
// skipped, and a row that fails half-way goes with its lock.
#include "data/Recordset.h"
#include "documents/SeleccionCuotas.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "security/Permisos.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/PedidosOrdenPago.h"

#include <string>

namespace treasury::canje {

namespace {

constexpr const char* kTareaCtaCte = "Seleccion de Cta. Cte. por Alta de un Canje";
constexpr const char* kTareaVarios = "Seleccion de Varios por Alta de un Canje";
// Where each grid keeps the instalment's branch and class (and then the carátula, or the account).
constexpr int kContabilizacionCtaCte = 27, kContabilizacionVarios = 23;

// The refusal of an instalment a live request holds: its voucher, then the request.
void AvisoPop(ui::Host& host, const std::string& bloque, std::int16_t uen, std::int32_t numero,
              std::int32_t caratula) {
    documents::AvisoSeleccion(host, "Cuota imputada en POP.\r\n\r\n" + bloque + "\r\nUen Pop =" +
                                        std::to_string(uen) + "\r\nNumero POP =" + std::to_string(numero) +
                                        "\r\nCaratula POP =" + std::to_string(caratula));
}

}  // namespace

void IEMFRMCanjes::ConectarSelecciones() {
    ScmdAyuCtaCte.onClick = [this] {
        if (edicion()) ScmdAyuCtaCte_Click();
    };
    ScmdAyuMovimientos.onClick = [this] {
        if (edicion()) ScmdAyuMovimientos_Click();
    };
}

documents::ReglaCambioCuota IEMFRMCanjes::ReglaCambioCanje() {
    return documents::ReglaCambioDocumento(s_, LOC_SinPermisoCambioCtaCte, LOC_SinPermisoCambioCompraVenta,
                                           LOC_Moneda, FdblCambio.value(), FmskFechaIngreso.text());
}

void IEMFRMCanjes::ScmdAyuCtaCte_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "Stabsolapas", 0)) {
            LOC_SinPermisoCtaCte = true;
            DeshabilitarSolapa(solapa::CtaCte);
            return true;
        }
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdAyuCtaCte", 0))
            return true;
        const bool conCuenta = LOC_UenCuenta > 0 && LOC_CodigoCuenta > 0;
        forms::Apertura a{s_, "IEMFRMSelCtaCteAn"};
        a.propiedades = documents::PropiedadesSeleccionCuotas(
            conCuenta ? LOC_UenCuenta : std::int16_t{0}, conCuenta ? LOC_CodigoCuenta : 0,
            conCuenta ? LOC_NombreCuenta : std::string(), ReglaCambioCanje().cambioDocumento,
            FmskFechaIngreso.text(), &PR_Aux_CodComprobante);
        documents::CargarSeleccion(
            *this, SfrmFondo, SsprCtaCte, a, [&](int n) { Cargar_MovCtaCte(n, a.resultado); },
            [this] { TotalesCtaCte(); });
        return true;
    });
    setMousePointer(ui::MousePointer::Default);
}

void IEMFRMCanjes::ScmdAyuMovimientos_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdAyuMovimientos", 0))
            return true;
        const std::optional<db::DateTime> fecha = db::DateTime::parse(FmskFechaIngreso.text());
        if (!fecha) throw std::invalid_argument("La fecha de ingreso no es una fecha válida");
        const db::Value aplica = data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_CTACTE_APLICAMONEDAS");
        forms::Apertura a{s_, "IEMFRMSelComTerceros"};
        a.propiedades = {
            {"Action", db::Value::byte(5)},
            {"primeractivacion", db::Value(true)},
            {"beneficiario", db::Value("")},
            {"FI_FechaComprobante", db::Value(*fecha)},
            {"FI_CodigoMoneda", db::Value(LOC_Moneda)},
            {"FI_Cambio", db::Value(ReglaCambioCanje().cambioDocumento)},
            {"FI_AplicaMonedas", db::Value(aplica.isNull() ? std::int32_t{0} : aplica.toInt32Or(0))}};
        documents::CargarSeleccion(
            *this, SfrmFondo, SsprVarios, a, [&](int n) { Cargar_MovVarios(n, a.resultado); },
            [this] { LlenarCampo(32); });
        return true;
    });
    setMousePointer(ui::MousePointer::Default);
}

// The instalment at position `n` of the answer, unless a live request holds it, it is in the grid
// already or the grid holds another account's rows.
void IEMFRMCanjes::Cargar_MovCtaCte(int n, const documents::RespuestaSeleccion& r) {
    documents::AltaCuota alta{{*this, SsprCtaCte, Tabla(subarea::CtaCte), s_},
                              kTareaCtaCte,
                              kContabilizacionCtaCte,
                              ReglaCambioCanje(),
                              [this](int f, int c) { SsprCtaCte_LlenarCelda(f, c, nullptr); },
                              nullptr,
                              nullptr};
    alta.revisarAntes = [&](const documents::CuotaElegida& c) {
        const ClaveComprobanteCtaCte k = c.clave();
        std::int16_t uenPop = 0;
        std::int32_t numeroPop = 0, caratulaPop = 0;
        if (!BuscarPopMovimiento(s_, k, *k.Cuota, uenPop, numeroPop, caratulaPop)) return true;
        AvisoPop(host(),
                 documents::BloqueCuota(k.TipoConcepto, k.Concepto, k.Letra, c.texto("DEU_PUNTOVENTACBANTE"),
                                        c.texto("DEU_NUMEROCBANTE"), k.Fecha, c.texto("DEU_CUOTA")),
                 uenPop, numeroPop, caratulaPop);
        return false;
    };
    documents::AgregarCuotaElegida(alta, documents::CuotaElegida(r, n), "Cargar_MovCtaCte_");
}

// The sundry instalment at position `n` of the answer, unless it is in the grid already or a live
// request of sundry payees holds it.
void IEMFRMCanjes::Cargar_MovVarios(int n, const documents::RespuestaSeleccion& r) {
    documents::AltaVarios alta{
        {*this, SsprVarios, Tabla(subarea::Varios), s_}, kTareaVarios, kContabilizacionVarios, nullptr};
    alta.revisar = [&](const documents::CuotaElegida& c, const ClaveComprobanteCtaCte& clave,
                       const std::string& cuota) {
        ClaveComprobanteCtaCte k = clave;
        k.TipoEntidad = ParametroIE(s_, "PAR_ENT_VARIOS").toInt16();
        k.UenCuenta = 0;
        k.CodigoCuenta = 0;
        std::int16_t uenPop = 0;
        std::int32_t numeroPop = 0, caratulaPop = 0;
        if (!BuscarPopMovimiento(s_, k, *k.Cuota, uenPop, numeroPop, caratulaPop)) return true;
        const std::string puntoVenta = c.texto("TCE_PUNTOVENTA");
        AvisoPop(
            host(),
            documents::BloqueCuota(k.TipoConcepto, k.Concepto, k.Letra, puntoVenta.empty() ? "0" : puntoVenta,
                                   c.texto("TCE_COMPROBANTE"), k.Fecha, cuota),
            uenPop, numeroPop, caratulaPop);
        return false;
    };
    documents::AgregarVariosElegido(alta, r, n, "Cargar_MovVarios_");
}

}  // namespace treasury::canje
