// The checks of one cell and of one line of the journal-entry grid against the entry's accounting
// document, the chart and the currency mode, and the cells a line derives after an accepted cell.
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "documents/accounting_grid/RenglonesContables.h"
#include "forms/DefinicionTabla.h"
#include "forms/Validacion.h"
#include "treasury/library/ClasificacionCuentas.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

namespace accounting {

namespace {
// A 35-character code of the parameter row; "" when null, missing or unloaded.
std::string cuentaParametro(const data::Session& s, const char* columna) {
    try {
        return treasury::ParametroIE(s, columna).toText();
    } catch (const std::exception&) {
        return "";
    }
}
}  // namespace

bool MFRMNovedadesasientos::RechazarCelda(const std::string& mensaje) {
    return grilla_->Rechazar(mensaje);
}

bool MFRMNovedadesasientos::EsCuentaDiferenciaFuncional(const std::string& cuenta) const {
    if (cuenta.size() != 35) return false;
    const std::string bm = cuentaParametro(s_, "PAR_CTB_CUENTADIFERENCIABM");
    return !bm.empty() && cuenta == bm && cuenta != cuentaParametro(s_, "PAR_CTB_CUENTADIFERENCIA");
}

bool MFRMNovedadesasientos::SsprDCContabilidad_ValidarCelda(int fila, int columna) {
    try {
        switch (columna) {
            case col::Concepto:
                return ValidarConcepto(fila);
            case col::Cuenta:
                return ValidarCuenta(fila);
            case col::DH:
                return ValidarAfectacion(fila);
            case col::MontoUss:
            case col::Monto:
                return ValidarMonto(fila, columna);
            default:
                return true;
        }
    } catch (const std::exception& e) {
        return grilla_->RechazarPorError(e);
    }
}

bool MFRMNovedadesasientos::ValidarConcepto(int fila) {
    return grilla_->ValidarConcepto(fila, SsprDCContabilidad.dataRowCnt(), false);
}

bool MFRMNovedadesasientos::ValidarCuenta(int fila) {
    if (!Celda(fila, col::Concepto).empty()) return true;
    if (!grilla_->ValidarCuentaDocumento(fila, SsprDCContabilidad.dataRowCnt(), false,
                                         "Cuenta Contable no Permitida"))
        return false;
    ajusteCuenta_ = cuenta_->hasColumn("CTA_AJUSTE") ? (*cuenta_)["CTA_AJUSTE"].toInt32Or(0) : 0;
    const std::string interna = CuentaInterna(Celda(fila, col::Cuenta));
    const bool hayDoc = docContable_ && !docContable_->eof();
    const std::string documento = FtxtDocumcontab.text();
    if (documents::EsDocumentoCierre(documento)) return true;
    if (documento == "ASJAI" || documento == "ASDAI") {
        if (treasury::EsCuentaAjusteInflacion(s_, interna, documento == "ASJAI" ? 1 : 2)) return true;
        return RechazarCelda("Cuenta Contable no Ajusta/Desajusta por Inflación");
    }
    Asignar(fila, col::Bancaria, "");
    if (treasury::EsCuentaBancaria(s_, interna)) {
        if (Bandera("CTD_CTB_TE_CUENTASBANC").value_or(1) != 1)
            return RechazarCelda("Cuenta Contable Bancaria");
        Asignar(fila, col::Bancaria, "B");
    }
    const std::string tipo = hayDoc ? (*docContable_)["CTD_TIPOCOMPROBANTE"].toText() : "";
    const std::string codigo = hayDoc ? (*docContable_)["CTD_CODIGOCOMPROBANTE"].toText() : "";
    const std::string clase = treasury::ClasificarCuentaContable(s_, interna, 0, tipo, codigo, "NSSSSS");
    if (clase == "J") return RechazarCelda("Cuenta Contable Caja");
    if (clase == "C") return RechazarCelda("Cuenta Contable Cuenta Corriente");
    if (clase == "I") return RechazarCelda("Cuenta Contable Impositiva");
    if (clase == "R") return RechazarCelda("Cuenta Contable Rechazo Cheques");
    if (clase == "A") {
        const bool diferenciaPermitida =
            treasury::ContarColumnasBase(s_.conexion.get(), "PAR_CTB_CUENTADIFERENCIABM") >= 1 &&
            ModoMoneda() == 2 && EsCuentaDiferenciaFuncional(interna);
        if (!diferenciaPermitida) return RechazarCelda("Cuenta Contable Automática");
    }
    const int modo = ModoMoneda();
    if (((modo == 2 || modo == 3) && ajusteCuenta_ == 1) || (modo != 2 && modo != 3 && ajusteCuenta_ == 2))
        return RechazarCelda("Cuenta Contable no Permitida");
    return true;
}

bool MFRMNovedadesasientos::ValidarAfectacion(int fila) {
    return grilla_->ValidarAfectacion(fila, SsprDCContabilidad.dataRowCnt(), false);
}

bool MFRMNovedadesasientos::ValidarMonto(int fila, int columna) {
    const std::string texto = Celda(fila, columna);
    if (texto.empty())
        return RechazarCelda(
            documents::MensajeObligatorio(columna == col::MontoUss ? "MONTO US$" : "MONTO PESOS"));
    const bool cero = db::Currency::parse(texto).value_or(db::Currency{}) == db::Currency{};
    const bool dolares = columna == col::MontoUss;
    bool aceptado = false;
    switch (ModoMoneda()) {
        case 2:
            aceptado = dolares ? !cero : cero;
            break;
        case 3:
            // The functional currency's difference account carries dollars only.
            if (EsCuentaDiferenciaFuncional(CuentaInterna(Celda(fila, col::Cuenta))))
                aceptado = dolares ? !cero : cero;
            else
                aceptado = dolares || !cero;
            break;
        default:
            aceptado = dolares ? cero : !cero;
            break;
    }
    return aceptado || RechazarCelda("Importe Inválido");
}

bool MFRMNovedadesasientos::SsprDCContabilidad_ValidarFila(int fila) {
    return grilla_->ValidarFila(fila, ColumnaMonto());
}

void MFRMNovedadesasientos::SsprDCContabilidad_CompletarFila(int fila, int columna) {
    try {
        switch (columna) {
            case col::Concepto:
            case col::Cuenta:
                // The bank columns are the voucher of the account just checked: "Bancaria" stays.
                grilla_->CompletarCodigo(fila, columna, false, true);
                break;
            case col::DH:
                LlenarCampo(15);
                break;
            case col::MontoUss:
                if (ModoMoneda() == 2) Asignar(fila, col::Monto, "0");
                LlenarCampo(15);
                break;
            case col::Monto: {
                const int modo = ModoMoneda();
                if (modo == 3) {
                    db::Currency tasa, dolares;
                    treasury::CalcularImporteEnDolares(
                        s_, treasury::ParametroIE(s_, "PAR_GEN_MONEDADOLARES").toInt16(),
                        db::Currency::parse(FdblCambio.value()).value_or(db::Currency{}),
                        ImporteCelda(fila, col::Monto), FechaCalculo(), tasa, dolares);
                    Asignar(fila, col::MontoUss, dolares.toFixed());
                } else if (modo != 2) {
                    Asignar(fila, col::MontoUss, "0");
                }
                LlenarCampo(15);
                break;
            }
            default:
                break;
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounting
