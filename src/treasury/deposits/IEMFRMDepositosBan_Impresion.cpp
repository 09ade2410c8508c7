// Printing a bank deposit's slip: the deposit's listing copy (its header here, its values through the
// kit's documents/CopiaCaratula.h) rewritten from what the form shows in one transaction of
// Graba_conexion, committed before the report "BoletaDeposito.rpt" reads it through List_Caratula. One
// copy goes to the preview, two copies straight to the printer.
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/FormularioDocumento.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "reports/ImprimirReporte.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"

namespace treasury::deposits {

namespace {

using db::Value;

constexpr const char* kReporte = "BoletaDeposito.rpt";
constexpr const char* kTitulo = "BOLETA DE DEPOSITO";
constexpr const char* kFechaListado = "DD/MM/AAAA";
// The values left the cash desk for the bank.
constexpr std::uint8_t kEgreso = 2;
constexpr long kDosCopias = 2;
constexpr std::int32_t kErrorDivisionPorCero = 11;

}  // namespace

reports::Reportes& IEMFRMDepositosBan::reportes() {
    return reportesPropios_.obtener(s_, Reportes);
}

long IEMFRMDepositosBan::CopiasImpresion() const {
    return documents::CopiasElegidas(McboImprime);
}

void IEMFRMDepositosBan::ScmdListar_Click() {
    documents::ListarCaratula(s_, *this, {&SfrmFondo, &ScmdListar, &ScmdSalir}, [&] {
        documents::ImprimirCaratulaGuardada(s_, LOC_Sucursal, GL_Cla_CAR_CARATULA, PR_Mae_Caratulas,
                                            CopiasImpresion(), LOC_Caratula, LOC_Asiento,
                                            [&] { Impresiones(); });
    });
}

void IEMFRMDepositosBan::Impresiones() {
    try {
        const long copias = CopiasImpresion();
        if (copias < 1) return;
        if (Action == 1) AbrirMaestro(1, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
        if (!data::TieneFila(&PR_Mae_Caratulas)) return;
        const std::string archivo = documents::RutaReporteCaratula(reportes(), kReporte);
        // The copy is keyed by the stored deposit; its rewrite removes the earlier copy first, so that a
        // stored deposit prints again any number of times.
        ReescribirLstCaratula(s_, LOC_Sucursal, LOC_Caratula, [&] {
            ImprimirMaestro();
            SsprValores_ImprimirDetalle();
        });
        SfrmFondo.refresh();
        const bool impresora = copias == kDosCopias;
        documents::PedirReporteCaratula(reportes(), archivo, impresora ? "I" : "P", LOC_Sucursal,
                                        LOC_Caratula, caption(),
                                        static_cast<std::int16_t>(impresora ? 2 : 1));
    } catch (const reports::ErrorReporte&) {
        // The report's own box said why.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void IEMFRMDepositosBan::ImprimirMaestro() {
    const auto valor = [&](ui::Control& c, const char* formato = "") {
        return forms::CMObtieneValorControl(*this, c, false, false, formato);
    };
    RegistroLst r(s_, RegistroLst::Maestro);
    const db::Currency cambio = documents::MontoCopia(FdblCambio.value());
    documents::PonerEncabezadoCopia(
        r, s_,
        {LOC_Sucursal, LOC_Caratula, valor(FmskFechaIngreso, kFechaListado), LOC_GrupoOperador,
         LOC_CodigoOperador, &PR_Mae_Caratulas, LOC_TipoComprobante, LOC_CodigoComprobante, valor(FintCaja),
         valor(FmskFechaCaja, kFechaListado), FechaVaciaLst(s_), LOC_DocContable, LOC_Asiento,
         valor(FtxtReferencia), FI_Observaciones, cambio, kTitulo});
    // The copy keeps the slip as a number; a slip typed with other characters goes without it.
    const Value externo = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_NROEXTERNO");
    const std::optional<long long> boleta = documents::NumeroCopia(externo.toText());
    r.poner(16, boleta ? Value(std::to_string(*boleta)) : Value());
    r.poner(19, Value(valor(FintBanco)));
    r.poner(20, Value(FtxtNombreBanco.text()));
    r.poner(21, Value("0"));
    r.poner(25, Value(FtxtCuentaBanco.text()));
    const Value pesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS");
    const Value guardada = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_MONEDA");
    const Value moneda = guardada.isNull() ? pesos : guardada;
    r.poner(27, moneda);
    const db::Currency total = documents::MontoCopia(FdblValoresTotal.value());
    db::Currency enMoneda = total;
    if (moneda.toInt32Or(0) != pesos.toInt32Or(0)) {
        if (cambio == db::Currency{})
            throw config::ErrorEjecucion(kErrorDivisionPorCero,
                                         "División por cero: la cotización del depósito es 0");
        enMoneda = db::divideHalfEven(total, cambio);
    }
    r.poner(29, Value(enMoneda.toString()));
    r.poner(30, Value(total.toString()));
    r.poner(31, Value(enMoneda.toString()));
    r.poner(32, Value("1"));
    r.poner(33, Value("1"));
    r.poner(34, Value(std::to_string(CopiasImpresion())));
    for (int p : {35, 36, 39, 40}) r.directo(p, "0");
    for (int p : {37, 38, 41, 42}) r.directo(p, "");
    r.ejecutar();
}

void IEMFRMDepositosBan::SsprValores_ImprimirDetalle() {
    documents::CopiarValores(
        {*this, SsprValores, Tabla(), s_},
        {s_, std::to_string(LOC_Sucursal), LOC_Caratula, LOC_Sucursal,
         forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFechaListado),
         FechaVaciaLst(s_)},
        kEgreso);
}

}  // namespace treasury::deposits
