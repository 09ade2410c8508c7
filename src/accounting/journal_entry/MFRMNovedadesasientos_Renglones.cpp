// The checks of one cell and of one line of the journal-entry grid against the entry's accounting
// document, the chart and the currency mode, and the cells a line derives after an accepted cell.
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "accounting/journal_entry/RenglonesContables.h"
#include "forms/DefinicionTabla.h"
#include "forms/Validacion.h"
#include "treasury/ClasificacionCuentas.h"
#include "treasury/Lectura.h"
#include "treasury/Monedas.h"
#include "treasury/Parametros.h"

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
    forms::ActivarEstadoError(*this, SsprDCContabilidad, nullptr, nullptr, forms::SolapasVacias);
    host().msgBox(mensaje, ui::msg::Exclamation, forms::kTituloValidacion);
    forms::DesactivarEstadoError(*this, SsprDCContabilidad, nullptr, forms::SolapasVacias);
    return false;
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
        // A check that could not be made refuses the cell.
        forms::ActivarEstadoError(*this, SsprDCContabilidad, nullptr, nullptr, forms::SolapasVacias);
        forms::MostrarError(host(), e);
        forms::DesactivarEstadoError(*this, SsprDCContabilidad, nullptr, forms::SolapasVacias);
        return false;
    }
}

bool MFRMNovedadesasientos::ValidarConcepto(int fila) {
    const std::string concepto = Celda(fila, col::Concepto);
    if (concepto.empty()) {
        if (Bandera("CTD_CTB_TE_CUENTAS").value_or(1) == 0)
            return RechazarCelda(MensajeObligatorio("CONCEPTO"));
        return true;
    }
    SsprDCContabilidad_LlenarCelda(fila, col::RecordConcepto);
    if (!concepto_ || concepto_->eof()) return RechazarCelda("Concepto Contable Inexistente");
    for (int otra = 1; otra <= SsprDCContabilidad.dataRowCnt(); ++otra)
        if (otra != fila && Celda(otra, col::Concepto) == concepto) return RechazarCelda("Columna Duplicada");
    const bool hayDoc = docContable_ && !docContable_->eof();
    const std::int16_t sucursal = hayDoc ? (*docContable_)["CTD_SUCURSAL"].toInt32Or(0) : 0;
    const std::string doc = hayDoc ? (*docContable_)["CTD_DOCCONTABLE"].toText() : "";
    std::string lado, uso;
    if (!treasury::EsGrupoPermitidoDocContable(s_, sucursal, doc, 1,
                                               db::Value(concepto.substr(0, 2)).toInt16(), lado, uso))
        return RechazarCelda("Grupo Contable no Permitido");
    if (lado.empty() && hayDoc && docContable_->hasColumn("CTD_CTB_TE_COLUMNA"))
        lado = (*docContable_)["CTD_CTB_TE_COLUMNA"].toText();
    Asignar(fila, col::AfPermitida, lado);
    Asignar(fila, col::FilaObligatoria, uso);
    return true;
}

bool MFRMNovedadesasientos::ValidarCuenta(int fila) {
    if (!Celda(fila, col::Concepto).empty()) return true;
    const std::string cuenta = Celda(fila, col::Cuenta);
    if (cuenta.empty()) return RechazarCelda(MensajeObligatorio("CUENTA"));
    SsprDCContabilidad_LlenarCelda(fila, col::RecordCuenta);
    if (!cuenta_ || cuenta_->eof()) return RechazarCelda("Cuenta Contable Inexistente");
    auto columnaCuenta = [&](const char* nombre) {
        return cuenta_->hasColumn(nombre) ? (*cuenta_)[nombre].toInt32Or(0) : 0;
    };
    ajusteCuenta_ = columnaCuenta("CTA_AJUSTE");
    if (columnaCuenta("CTA_IMPUTCONTAB") == 0) return RechazarCelda("Cuenta Contable no Imputable");
    const std::int32_t repetidas = Bandera("CTD_CTB_TE_REPCUENTAS").value_or(1);
    if (repetidas == 0)
        for (int otra = 1; otra <= SsprDCContabilidad.dataRowCnt(); ++otra)
            if (otra != fila && Celda(otra, col::Cuenta) == cuenta) return RechazarCelda("Columna Duplicada");
    const bool hayDoc = docContable_ && !docContable_->eof();
    const std::int16_t sucursal = hayDoc ? (*docContable_)["CTD_SUCURSAL"].toInt32Or(0) : 0;
    const std::string doc = hayDoc ? (*docContable_)["CTD_DOCCONTABLE"].toText() : "";
    const std::string interna = CuentaInterna(cuenta);
    std::string lado, uso;
    if (!treasury::EsCuentaPermitidaDocContable(s_, sucursal, doc, 1, interna, lado, uso))
        return RechazarCelda("Cuenta Contable no Permitida");
    if (lado.empty() && hayDoc && docContable_->hasColumn("CTD_CTB_TE_COLUMNA"))
        lado = (*docContable_)["CTD_CTB_TE_COLUMNA"].toText();
    Asignar(fila, col::AfPermitida, lado);
    Asignar(fila, col::FilaObligatoria, uso);
    const std::string documento = FtxtDocumcontab.text();
    if (EsDocumentoCierre(documento)) return true;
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
    const std::string lado = Celda(fila, col::DH);
    if (lado.empty()) return RechazarCelda(MensajeObligatorio("AFECTACION"));
    if (lado != "D" && lado != "H") return RechazarCelda("Afectacion debe ser D o H");
    const std::string fijo = Celda(fila, col::AfPermitida);
    if ((fijo == "D" || fijo == "H") && lado != fijo) return RechazarCelda("Afectacion no Habilitada");
    if (Bandera("CTD_CTB_TE_REPCUENTAS").value_or(1) == 1) {
        const std::string concepto = Celda(fila, col::Concepto), cuenta = Celda(fila, col::Cuenta);
        for (int otra = 1; otra <= SsprDCContabilidad.dataRowCnt(); ++otra) {
            if (otra == fila || Celda(otra, col::DH) != lado) continue;
            if ((!concepto.empty() && Celda(otra, col::Concepto) == concepto) ||
                (!cuenta.empty() && Celda(otra, col::Cuenta) == cuenta))
                return RechazarCelda("Columna Duplicada");
        }
    }
    return true;
}

bool MFRMNovedadesasientos::ValidarMonto(int fila, int columna) {
    const std::string texto = Celda(fila, columna);
    if (texto.empty())
        return RechazarCelda(MensajeObligatorio(columna == col::MontoUss ? "MONTO US$" : "MONTO PESOS"));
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
    try {
        ui::Grid& g = SsprDCContabilidad;
        if (fila < 1) return true;
        if (fila >= g.dataRowCnt() && forms::EsFilaVacia(*this, g, Tabla(), fila)) return true;
        for (int c : {static_cast<int>(col::Concepto), static_cast<int>(col::Cuenta),
                      static_cast<int>(col::DH), ColumnaMonto()})
            if (!SsprDCContabilidad_ValidarCelda(fila, c)) return false;
        return true;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        return false;
    }
}

void MFRMNovedadesasientos::FijarAfectacion(int fila) {
    const std::string fijo = Celda(fila, col::AfPermitida);
    if (fijo.empty()) {
        forms::DesbloquearCeldas(*this, SsprDCContabilidad, fila, col::DH, fila, col::DH);
        return;
    }
    Asignar(fila, col::DH, fijo);
    LlenarCampo(15);
    forms::BloquearCeldas(*this, SsprDCContabilidad, fila, col::DH, fila, col::DH);
}

void MFRMNovedadesasientos::SsprDCContabilidad_CompletarFila(int fila, int columna) {
    try {
        forms::DefinicionTabla& t = Tabla();
        ui::Grid& g = SsprDCContabilidad;
        auto vaciarBanco = [&] {
            for (int c = col::Bancaria; c <= col::BanFechaVen; ++c) Asignar(fila, c, "");
        };
        auto cambio = [&](int c) { return Celda(fila, c) != t.Columna(c).ValorGuardado; };
        switch (columna) {
            case col::Concepto:
                if (!cambio(col::Concepto)) return;
                if (!Celda(fila, col::Concepto).empty()) {
                    SsprDCContabilidad_LlenarCelda(fila, col::RecordConcepto);
                    SsprDCContabilidad_LlenarCelda(fila, col::Referencia);
                    Asignar(fila, col::Cuenta, "");
                    forms::BloquearCeldas(*this, g, fila, col::Cuenta, fila, col::BotonCuenta);
                    FijarAfectacion(fila);
                    vaciarBanco();
                } else {
                    concepto_.reset();
                    for (int c : {col::Referencia, col::AfPermitida, col::FilaObligatoria})
                        Asignar(fila, c, "");
                    forms::DesbloquearCeldas(*this, g, fila, col::Cuenta, fila, col::BotonCuenta);
                    if (Bandera("CTD_CTB_TE_CUENTAS").value_or(1) == 0)
                        forms::BloquearCeldas(*this, g, fila, col::Cuenta, fila, col::BotonCuenta);
                    forms::DesbloquearCeldas(*this, g, fila, col::DH, fila, col::DH);
                }
                break;
            case col::Cuenta:
                if (!cambio(col::Cuenta)) return;
                if (!Celda(fila, col::Cuenta).empty()) {
                    SsprDCContabilidad_LlenarCelda(fila, col::RecordCuenta);
                    SsprDCContabilidad_LlenarCelda(fila, col::Referencia);
                    FijarAfectacion(fila);
                    // The bank columns are the voucher of the account just checked: "Bancaria" stays.
                    const std::string bancaria = Celda(fila, col::Bancaria);
                    vaciarBanco();
                    Asignar(fila, col::Bancaria, bancaria);
                } else {
                    cuenta_.reset();
                    for (int c : {col::Referencia, col::AfPermitida, col::FilaObligatoria})
                        Asignar(fila, c, "");
                }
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
                        ImporteCelda(fila, col::Monto), FechaAsiento(), tasa, dolares);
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
