// Printing a canje: "Imprimir" rewrites the canje's listing copy from what the form shows (the header
// and the D/C notes on accounts here, the other lines and the values through the kit's
// documents/CopiaCaratula.h) in one transaction committed before "Caratula.rpt" reads it through
// List_Caratula; then the print choice: copies, preview, certificates, the PDFs or the mail.
#include "data/ParametrosGenerales.h"
#include "documents/ChequesPropiosPendientes.h"
#include "documents/CopiaCaratula.h"
#include "documents/FormularioDocumento.h"
#include "documents/SalidasDocumento.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "reports/ImprimirReporte.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"

namespace treasury::canje {

namespace {

constexpr const char* kReporte = "Caratula.rpt";
constexpr const char* kTitulo = "CANJE CONTABLE";
// One format for the header's dates and the detail lines' date, so that both parts of the copy
// write them alike.
constexpr const char* kFechaListado = "DD/MM/AAAA";
constexpr std::uint8_t kIngreso = 1, kEgreso = 2;

// Substring counted from 1. A start past the end gives an empty string where substr would throw:
// of "NCB", (1, 2) is "NC" and (3) is "B"; of "NC", (3) is empty.
std::string medio(const std::string& t, std::size_t desde, std::size_t cuantos = std::string::npos) {
    return desde - 1 < t.size() ? t.substr(desde - 1, cuantos) : std::string();
}
// Text that does not read as a number counts as 0, so callers that must tell a blank from a zero
// ask NumeroCopia themselves.
long long numero(const std::string& t) {
    return documents::NumeroCopia(t).value_or(0);
}

}  // namespace

reports::Reportes& IEMFRMCanjes::reportes() {
    return reportesPropios_.obtener(s_, Reportes);
}

// With nothing selected the list index is negative; that counts as "No Imprime" and itemData is
// not asked for a row that does not exist.
long IEMFRMCanjes::OpcionImpresion() const {
    return McboImprime.listIndex() < 0 ? impresion::NoImprime : McboImprime.itemData(McboImprime.listIndex());
}

void IEMFRMCanjes::ScmdListar_Click() {
    documents::ListarCaratula(s_, *this, {&SfrmFondo, &ScmdListar, &ScmdSalir}, [&] {
        // "No Imprime" only removes the canje's copy; any other choice rewrites it whole.
        const long copias =
            OpcionImpresion() == impresion::NoImprime ? documents::kCopiasNoImprime : documents::kCopiasUna;
        // Impresiones goes in as a callback, and it reads the print choice again by itself: for
        // "No Imprime" it returns before writing or printing.
        documents::ImprimirCaratulaGuardada(s_, LOC_UenCanje, GL_Cla_CAR_CARATULA, PR_Mae_Caratulas, copias,
                                            LOC_NumeroCaratula, LOC_NumeroAsiento, [&] { Impresiones(); });
    });
}

// Carries out the print choice once the copy is rewritten. Its order is the order of the paper:
// the canje, its certificates, the second copy if asked for, the own cheques, and last the files
// or the mail. Standard exceptions and report errors end here in a box, so a failure skips the
// steps after it without reaching the caller.
void IEMFRMCanjes::Impresiones() {
    try {
        const long opcion = OpcionImpresion();
        if (opcion == impresion::NoImprime) return;
        // With Action 1 the master is opened first, because the next test and the copy's header
        // both work on PR_Mae_Caratulas. Without a row there, nothing is written or printed.
        if (Action == 1) AbrirMaestro(1, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
        if (!data::TieneFila(&PR_Mae_Caratulas)) return;
        EscribirListado();
        SsprValoresEgr_CargarChequeras();
        SfrmFondo.refresh();
        const bool copias = opcion == impresion::UnaCopia || opcion == impresion::DosCopias;
        if (opcion == impresion::Pantalla) PedirReporte("P");
        if (copias) PedirReporte("I");
        // Action 1 enters here even for the screen, the PDFs or the mail: the certificates are not
        // printed then, but their numbers still have to be recorded.
        if (copias || Action == 1) Impresiones_Retenciones();
        // The second copy is a request of its own after the certificates, so two copies come out
        // as canje, certificates, canje.
        if (opcion == impresion::DosCopias) PedirReporte("I");
        // Called for every choice except "No Imprime", the preview included.
        ImprimirChequesPropios();
        if (opcion == impresion::Pdf) ExportarPdf();
        if (opcion == impresion::Mail) MailDemanda();
    } catch (const documents::FallaEscritorCopia& f) {
        // Tried before the general handler, so that a failed writer of the copy is shown by its
        // own box.
        documents::MostrarFallaCopia(host(), f);
    } catch (const reports::ErrorReporte&) {
        // The report's own box said why.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// Destination "P" is the preview and "I" the printer. The template here is always kReporte; the
// voucher code's own template is used only for the files, through ReporteSalida.
void IEMFRMCanjes::PedirReporte(const char* destino) {
    documents::PedirReporteCaratula(reportes(), documents::RutaReporteCaratula(reportes(), kReporte), destino,
                                    LOC_UenCanje, LOC_NumeroCaratula, caption());
}

// The copy is keyed by the stored canje (branch and carátula), whichever station prints it; its rewrite
// takes the copy's removal first, so that two stations printing one canje take turns.
void IEMFRMCanjes::EscribirListado() {
    // The header goes first and the sections follow, all within the one rewrite. Each writer is
    // paired with its name for the failure that Impresiones catches; a new section needs its
    // writer inside this block, or its lines will be absent from the copy.
    ReescribirLstCaratula(s_, LOC_UenCanje, LOC_NumeroCaratula, [&] {
        documents::EscritorCopia("IEMFRMCanjes_ImprimirMaestro", [&] { ImprimirMaestro(); });
        documents::EscritorCopia("SsprCtaCte_ImprimirDetalle", [&] { SsprCtaCte_ImprimirDetalle(); });
        documents::EscritorCopia("SsprDCCtaCte_ImprimirDetalle", [&] { SsprDCCtaCte_ImprimirDetalle(); });
        documents::EscritorCopia("SsprDCContabilidad_ImprimirDetalle",
                                 [&] { SsprDCContabilidad_ImprimirDetalle(); });
        documents::EscritorCopia("SsprVarios_ImprimirDetalle", [&] { SsprVarios_ImprimirDetalle(); });
        documents::EscritorCopia("SsprRetenciones_ImprimirDetalle",
                                 [&] { SsprRetenciones_ImprimirDetalle(); });
        documents::EscritorCopia("SsprValoresIng_ImprimirDetalle", [&] { SsprValoresIng_ImprimirDetalle(); });
        documents::EscritorCopia("SsprValoresEgr_ImprimirDetalle", [&] { SsprValoresEgr_ImprimirDetalle(); });
    });
}

// Fills one header record: the kit puts the common fields, this method adds the account, the
// currency and the totals by field number, and the record is sent once at the end. The numbers are
// positions, so a changed one puts a value in another field.
void IEMFRMCanjes::ImprimirMaestro() {
    const auto valor = [&](ui::Control& c, const char* formato = "") {
        return forms::CMObtieneValorControl(*this, c, false, false, formato);
    };
    RegistroLst r(s_, RegistroLst::Maestro);
    const db::Currency cambio = documents::MontoCopia(FdblCambio.value());
    documents::PonerEncabezadoCopia(
        r, s_,
        {LOC_UenCanje, LOC_NumeroCaratula, valor(FmskFechaIngreso, kFechaListado), LOC_GrupoOperador,
         LOC_CodigoOperador, &PR_Mae_Caratulas, LOC_TipoComprobante, LOC_CodigoComprobante, valor(FintCaja),
         valor(FmskFechaCaja, kFechaListado), FechaVaciaLst(s_), LOC_DocContable, LOC_NumeroAsiento,
         valor(FtxtReferencia), LOC_Observaciones, cambio, kTitulo});
    r.poner(16, db::Value("0"));
    // Both halves of the key must be positive. Otherwise the canje has no account: fields 19, 20
    // and 25 are not set here, 21 is "0", and 35 to 41 get zeros or blanks whatever the LOC_
    // fields hold.
    const bool conCuenta = LOC_UenCuenta > 0 && LOC_CodigoCuenta > 0;
    if (conCuenta) {
        // Branch in 5 digits and code in 10, joined without a separator: branch 3, account 1250
        // gives "000030000001250". The D/C notes build their account the same way.
        r.poner(19, db::Value(documents::CerosCopia(LOC_UenCuenta, 5) +
                              documents::CerosCopia(LOC_CodigoCuenta, 10)));
        r.poner(20, db::Value(LOC_NombreCuenta));
        r.poner(21, db::Value(std::to_string(LOC_Agrupacion)));
        r.poner(25, db::Value(std::to_string(LOC_CodigoCtaCteAgrupacion)));
    } else {
        r.poner(21, db::Value("0"));
    }
    const std::int16_t moneda = static_cast<std::int16_t>(numero(FintMoneda.value()));
    r.poner(27, db::Value(moneda));
    // The incoming total in the canje's currency, at its rate, for a foreign currency.
    const db::Currency total = documents::MontoCopia(FdblTotalIngresos.value());
    const db::Value pesos = ParametroIE(s_, "PAR_GEN_MONEDAPESOS");
    // Without the pesos parameter the canje is taken as local, and its total is not converted.
    const bool local = pesos.isNull() || numero(pesos.toText()) == moneda;
    // A zero rate leaves the total as it is, which also avoids dividing by zero. A foreign canje
    // of 1000 at a rate of 800 gives 1.25; ties round to the even digit.
    const db::Currency enMoneda =
        local || cambio == db::Currency{} ? total : db::divideHalfEven(total, cambio);
    // Fields 29 and 31 take the total in the canje's currency, 30 the total before conversion; for
    // a local canje the three are equal.
    r.poner(29, db::Value(enMoneda.toString()));
    r.poner(30, db::Value(total.toString()));
    r.poner(31, db::Value(enMoneda.toString()));
    r.poner(32, db::Value("1"));
    r.poner(33, db::Value("1"));
    r.poner(34, db::Value(std::to_string(OpcionImpresion())));
    // The account again, now as separate unpadded values beside the joined key of field 19.
    r.directo(35, std::to_string(conCuenta ? LOC_UenCuenta : 0));
    r.directo(36, std::to_string(conCuenta ? LOC_CodigoCuenta : 0));
    r.directo(37, conCuenta ? LOC_NombreCuenta : "");
    r.directo(38, conCuenta ? LOC_Domicilio : "");
    r.directo(39, std::to_string(conCuenta ? LOC_CodigoPostal : 0));
    r.directo(40, "0");
    r.directo(41, conCuenta ? LOC_Cuit : "");
    r.directo(42, "");
    r.ejecutar();
}

// The key and dates that the section writers share. The branch goes twice, as text and as a
// number, and the date is read from the control at each call.
documents::CopiaDocumento IEMFRMCanjes::CopiaCanje() {
    return {s_,
            std::to_string(LOC_UenCanje),
            LOC_NumeroCaratula,
            LOC_UenCanje,
            forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFechaListado),
            FechaVaciaLst(s_)};
}

// The grid and the subarea must belong to the same section, since the cells are read from one and
// their table comes from the other.
documents::GrillaLineas IEMFRMCanjes::LineasSubArea(ui::Grid& grilla, int subArea) {
    return {*this, grilla, Tabla(subArea), s_};
}

void IEMFRMCanjes::SsprCtaCte_ImprimirDetalle() {
    documents::CopiarCtaCte(LineasSubArea(SsprCtaCte, subarea::CtaCte), CopiaCanje());
}

// The canje's D/C notes carry their own current-account code, currency and rate (the other documents'
// notes are in pesos, their code from the D/C code).
void IEMFRMCanjes::SsprDCCtaCte_ImprimirDetalle() {
    // Writes one detail record per note, reading the cells through the form. An empty grid returns
    // before any record is made.
    const documents::GrillaLineas g = LineasSubArea(SsprDCCtaCte, subarea::DCCtaCte);
    const documents::CopiaDocumento k = CopiaCanje();
    const int n = documents::FilasCopia(g);
    if (n < 1) return;
    const auto celda = [&](int fila, int columna) {
        return forms::ObtenerCelda(*this, SsprDCCtaCte, fila, columna, false, "");
    };
    // One record object serves all the rows, so each pass sets every field it uses, blank or not;
    // a field set only under a condition could keep the previous row's value.
    RegistroLst r(s_, RegistroLst::Detalle);
    for (int fila = 1; fila <= n; ++fila) {
        r.poner(lstdet::Sucursal, db::Value(k.sucursal));
        r.poner(lstdet::Caratula, db::Value(k.caratula));
        r.poner(lstdet::NroImputacion, db::Value("1"));
        // Row 3 becomes 100003, so the lines keep the grid's order.
        r.poner(lstdet::GrupoLinea, db::Value(100000 + fila));
        r.poner(5, db::Value("1"));
        // The cell joins a two-character branch and the account code: "031250" splits into 3 and
        // 1250 and is written "000030000001250". A cell that is not a number gives fifteen zeros.
        const std::string cuenta = celda(fila, 2);
        const bool conCuenta = documents::NumeroCopia(cuenta).has_value();
        r.poner(6, db::Value(documents::CerosCopia(conCuenta ? numero(medio(cuenta, 1, 2)) : 0, 5) +
                             documents::CerosCopia(conCuenta ? numero(medio(cuenta, 3)) : 0, 10)));
        r.poner(7, db::Value(celda(fila, 10)));
        // The first two characters are the type and the rest the code; both are needed apart for
        // fields 8 and 9, the reference and the denomination.
        const std::string codigoDC = celda(fila, 6), tipo = medio(codigoDC, 1, 2),
                          codigo = medio(codigoDC, 3);
        r.poner(8, db::Value(tipo));
        r.poner(9, db::Value(codigo));
        r.poner(10, db::Value(k.fechaIngreso));
        // Whatever is not "D" takes the letter "C", a blank included, while field 13 keeps the
        // cell as it is.
        const std::string lado = celda(fila, coldcctacte::DH), letra = lado == "D" ? "D" : "C";
        const long long nota = numero(celda(fila, 1));
        // Letter, canje's branch in 5 digits and note in 10: a credit note 45 of branch 3 is
        // "C000030000000045".
        r.directo(lstdet::ClaveMovimiento,
                  letra + documents::CerosCopia(LOC_UenCanje, 5) + documents::CerosCopia(nota, 10));
        r.poner(12, db::Value("1"));
        r.poner(13, db::Value(lado));
        r.poner(14, db::Value("0"));
        r.poner(15, db::Value(celda(fila, 21)));
        const std::string cambioCelda = celda(fila, 24);
        // Tells a blank rate from a written one. A cell that reads as a number, or as an amount
        // other than zero, is used as it stands; anything else means a rate of 1.
        const bool conCambio = documents::NumeroCopia(cambioCelda).has_value() ||
                               documents::MontoCopia(cambioCelda) != db::Currency{};
        const db::Currency cambio =
            conCambio ? documents::MontoCopia(cambioCelda) : db::Currency::parse("1").value();
        const db::Currency monto = documents::MontoCopia(celda(fila, coldcctacte::Monto));
        // A written zero rate leaves the amount unconverted. An amount of 500 at a rate of 4 puts
        // 125 in fields 19 and 28 and 500 in 20 and 29.
        const db::Currency enMoneda = cambio == db::Currency{} ? monto : db::divideHalfEven(monto, cambio);
        r.poner(16, db::Value(cambio.toString()));
        r.poner(19, db::Value(enMoneda.toString()));
        r.poner(20, db::Value(monto.toString()));
        r.poner(28, db::Value(enMoneda.toString()));
        r.poner(29, db::Value(monto.toString()));
        // Readable counterpart of the key, with hyphens and unpadded numbers: type, code, letter,
        // branch, note and date, as in "NC-B-C-3-45-" and the date. The detail is added only when
        // there is one, so no hyphen is left hanging.
        std::string referencia = tipo + "-" + codigo + "-" + letra + "-" + std::to_string(LOC_UenCanje) +
                                 "-" + std::to_string(nota) + "-" + k.fechaIngreso;
        const std::string detalle = celda(fila, 18);
        if (!detalle.empty()) referencia += "-" + detalle;
        r.poner(lstdet::Referencia, db::Value(referencia));
        r.poner(36, db::Value(k.fechaVacia));
        r.poner(37, db::Value(k.fechaVacia));
        r.directo(lstdet::Seccion, std::to_string(seccionlst::DCCtaCte));
        r.directo(lstdet::Denominacion, ObtenerDenominacionCodComprobante(s_, tipo, codigo));
        r.ejecutar();
    }
}

void IEMFRMCanjes::SsprDCContabilidad_ImprimirDetalle() {
    documents::CopiarDCContabilidad(LineasSubArea(SsprDCContabilidad, subarea::DCContabilidad), CopiaCanje(),
                                    SucursalEncabezado(), {PR_Aux_ConceptoContable, PR_Aux_PlanCuentas});
}

void IEMFRMCanjes::SsprVarios_ImprimirDetalle() {
    documents::CopiarVarios(LineasSubArea(SsprVarios, subarea::Varios), CopiaCanje(), {false, true});
}

void IEMFRMCanjes::SsprRetenciones_ImprimirDetalle() {
    documents::CopiarRetenciones(LineasSubArea(SsprRetenciones, subarea::Retenciones), CopiaCanje(),
                                 {"D", true});
}

// Both values sections use the same kit writer; the grid and the direction passed last tell
// incoming from outgoing.
void IEMFRMCanjes::SsprValoresIng_ImprimirDetalle() {
    documents::CopiarValores(LineasSubArea(SsprValoresIng, subarea::ValoresIng), CopiaCanje(), kIngreso);
}

void IEMFRMCanjes::SsprValoresEgr_ImprimirDetalle() {
    documents::CopiarValores(LineasSubArea(SsprValoresEgr, subarea::ValoresEgr), CopiaCanje(), kEgreso);
}

// ---- what goes with the print

std::vector<documents::CertificadoRetencion> IEMFRMCanjes::CertificadosAplicados() {
    // Read from the withholdings grid at each call, for the printing and for the files alike.
    return documents::CertificadosAplicados(LineasSubArea(SsprRetenciones, subarea::Retenciones));
}

// Has its own handlers, so a failed certificate does not keep Impresiones from the second copy,
// the own cheques or the files.
void IEMFRMCanjes::Impresiones_Retenciones() {
    const long opcion = OpcionImpresion();
    const bool imprime = opcion == impresion::UnaCopia || opcion == impresion::DosCopias;
    // A failure stops the certificates there; those printed and the numbers recorded stay.
    try {
        for (const documents::CertificadoRetencion& c : CertificadosAplicados()) {
            // The report is requested before the number is recorded: if the request raises, that
            // certificate's number stays unrecorded. Recording is for Action 1 and numbers above
            // zero.
            if (imprime) documents::PedirReporteCertificado(s_, reportes(), LOC_UenCanje, c, "I", caption());
            if (Action == 1 && c.numero > 0) documents::RegistrarNumeroCertificado(s_, LOC_UenCanje, c);
        }
    } catch (const reports::ErrorReporte&) {
        // The report's own box said why.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "IEMFRMCanjes_Impresiones_Retenciones_");
    }
}

void IEMFRMCanjes::SsprValoresEgr_CargarChequeras() {
    documents::CargarDescripcionChequeras(s_, *this, SsprValoresEgr, SsprValoresEgr.dataRowCnt());
}

void IEMFRMCanjes::ImprimirChequesPropios() {
    documents::ImprimirChequesPropios(s_, *this, SsprValoresEgr, {LOC_UenCanje, LOC_NumeroCaratula});
}

// The template of the canje's files: its voucher code's, else "Caratula.rpt".
std::string IEMFRMCanjes::ReporteSalida() {
    // Type and code must both be present and not empty before the template is looked up. The name
    // found is trimmed, so one made only of spaces also falls back to kReporte.
    const db::Value tipo = data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_TIPO");
    const db::Value codigo = data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_CODIGO");
    std::string reporte;
    if (!tipo.isNull() && !codigo.isNull() && !tipo.toText().empty() && !codigo.toText().empty())
        reporte =
            std::string(os::trimSpaces(ObtenerReporteCodComprobante(s_, tipo.toText(), codigo.toText())));
    return reporte.empty() ? kReporte : reporte;
}

// Gathers what the PDFs and the mail have in common: the template, the selection of this canje's
// copy, the file name and the certificates. It relies on the copy that Impresiones has just
// rewritten.
documents::DocumentoSalida IEMFRMCanjes::SalidaCanje() {
    return {
        reportes(),
        documents::RutaReporteCaratula(reportes(), ReporteSalida()),
        documents::TextoListadoCaratula(reportes(), LOC_UenCanje, LOC_NumeroCaratula),
        documents::NombreDocumento(data::ObtenerAbreviaturaZip(s_), "CB", LOC_UenCanje, LOC_NumeroCaratula),
        LOC_UenCanje,
        CertificadosAplicados()};
}

void IEMFRMCanjes::ExportarPdf() {
    documents::SalidaConError(host(), "IEMFRMCanjes_ExportarPdf_", [&] {
        documents::ExportarPdfsDocumento(SalidaCanje(), s_.GLO_Path + "\\Exportaciones\\Mails");
    });
}

void IEMFRMCanjes::MailDemanda() {
    documents::SalidaConError(host(), "IEMFRMCanjes_MailDemanda_", [&] {
        // Checked first, so that without a mail set-up neither the recipient nor the output is put
        // together.
        if (!documents::MailConfigurado(host(), s_)) return;
        documents::DestinoMailDocumento destino;
        // The account comes from the form's controls, as shown at that moment, not from the LOC_
        // fields the copy uses.
        destino.uen = numero(FintUenCuenta.value());
        destino.cuenta = numero(FintCodigoCuenta.value());
        destino.conCuenta = true;
        destino.idContacto = "GENERAL";
        destino.comprobante = "Comprobante de Canje Contable y Aplicaciones";
        documents::MailDemandaDocumento(host(), s_, SalidaCanje(), destino);
    });
}

}  // namespace treasury::canje
