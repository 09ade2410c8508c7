// Printing a value transfer: the listing copy of the transfer (its header here, the accounting and value
// lines through the kit's documents/CopiaCaratula.h) rewritten from what the form shows in one
// transaction of Graba_conexion, committed before the report "Caratula.rpt" reads it through
// List_Caratula; as many print jobs of one copy as "Imprime :" says.
#include "documents/CopiaCaratula.h"
#include "documents/FormularioDocumento.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "reports/ImprimirReporte.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/transfer/IEMFRMTransfValores.h"

namespace treasury::transfer {

namespace {

constexpr const char* kReporte = "Caratula.rpt";
constexpr const char* kTitulo = "TRANSFERENCIA DE VALORES";
constexpr const char* kFechaListado = "DD/MM/AAAA";
// The values' directions (VAL_VALORINGEGR).
constexpr std::uint8_t kIngreso = 1, kEgreso = 2;

}  // namespace

reports::Reportes& IEMFRMTransfValores::reportes() {
    return reportesPropios_.obtener(s_, Reportes);
}

long IEMFRMTransfValores::CopiasImpresion() const {
    return documents::CopiasElegidas(McboImprime);
}

void IEMFRMTransfValores::ScmdListar_Click() {
    documents::ListarCaratula(s_, *this, {&SfrmFondo, &ScmdListar, &SCMDSalir}, [&] {
        documents::ImprimirCaratulaGuardada(s_, LOC_Sucursal, GL_Cla_CAR_CARATULA, PR_Mae_Caratulas,
                                            CopiasImpresion(), LOC_Caratula, LOC_Asiento,
                                            [&] { Impresiones(); });
    });
}

void IEMFRMTransfValores::Impresiones() {
    try {
        const long copias = CopiasImpresion();
        if (copias < 1) return;
        if (Action == 1) AbrirMaestro(1, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
        if (!data::TieneFila(&PR_Mae_Caratulas)) return;
        const std::string archivo = documents::RutaReporteCaratula(reportes(), kReporte);
        EscribirListado();
        SfrmFondo.refresh();
        for (long vez = 1; vez <= copias && vez <= 2; ++vez)
            documents::PedirReporteCaratula(reportes(), archivo, "I", LOC_Sucursal, LOC_Caratula, caption());
    } catch (const reports::ErrorReporte&) {
        // The report's own box said why.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// The copy is keyed by the stored document (branch and carátula), whichever station prints it; its
// rewrite takes the copy's removal first, so that two stations printing one transfer take turns.
void IEMFRMTransfValores::EscribirListado() {
    ReescribirLstCaratula(s_, LOC_Sucursal, LOC_Caratula, [&] {
        ImprimirMaestro();
        SsprDCContabilidad_ImprimirDetalle();
        SsprValoresIng_ImprimirDetalle();
        SsprValoresEgr_ImprimirDetalle();
    });
}

void IEMFRMTransfValores::ImprimirMaestro() {
    const auto valor = [&](ui::Control& c, const char* formato = "") {
        return forms::CMObtieneValorControl(*this, c, false, false, formato);
    };
    RegistroLst r(s_, RegistroLst::Maestro);
    documents::PonerEncabezadoCopia(
        r, s_,
        {LOC_Sucursal, LOC_Caratula, valor(FmskFechaIngreso, kFechaListado), LOC_GrupoOperador,
         LOC_CodigoOperador, &PR_Mae_Caratulas, LOC_TipoComprobante, LOC_CodComprobante, valor(FintCaja),
         valor(FmskFechaCaja, kFechaListado), FechaVaciaLst(s_), LOC_DocContable, LOC_Asiento,
         valor(FtxtReferencia), LOC_Observaciones, documents::MontoCopia(FdblCambio.value()), kTitulo});
    r.poner(16, db::Value("0"));
    r.poner(21, db::Value("0"));
    const db::Value pesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS");
    r.poner(27, db::Value(static_cast<std::int16_t>(documents::NumeroCopia(pesos.toText()).value_or(0))));
    const db::Value ingresos(documents::MontoCopia(FdblTotalIngresos.value()).toString());
    for (int p : {29, 30, 31}) r.poner(p, ingresos);
    r.poner(32, db::Value("1"));
    r.poner(33, db::Value("1"));
    r.poner(34, db::Value(std::to_string(CopiasImpresion())));
    for (int p : {35, 36, 39, 40}) r.directo(p, "0");
    for (int p : {37, 38, 41, 42}) r.directo(p, "");
    r.ejecutar();
}

documents::CopiaDocumento IEMFRMTransfValores::CopiaTransferencia() {
    return {s_,
            std::to_string(LOC_Sucursal),
            LOC_Caratula,
            LOC_Sucursal,
            forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFechaListado),
            FechaVaciaLst(s_)};
}

void IEMFRMTransfValores::SsprDCContabilidad_ImprimirDetalle() {
    documents::CopiarDCContabilidad({*this, SsprDCContabilidad, Tabla(solapa::Contabilidad), s_},
                                    CopiaTransferencia(), SucursalEncabezado(),
                                    {PR_Aux_ConContable, PR_Aux_PlanCuentas});
}

void IEMFRMTransfValores::SsprValoresIng_ImprimirDetalle() {
    documents::CopiarValores({*this, SsprValoresIng, Tabla(solapa::ValoresIng), s_}, CopiaTransferencia(),
                             kIngreso);
}

void IEMFRMTransfValores::SsprValoresEgr_ImprimirDetalle() {
    documents::CopiarValores({*this, SsprValoresEgr, Tabla(solapa::ValoresEgr), s_}, CopiaTransferencia(),
                             kEgreso);
}

}  // namespace treasury::transfer
