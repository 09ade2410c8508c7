// The checks of one cell and of one row of the two line grids against the entry's accounting
// document and the chart, and the cells a row derives after an accepted cell.
#include "accounting/entry_modification/MFRMModificacionAsientos.h"
#include "accounting/journal_entry/RenglonesContables.h"
#include "forms/DefinicionTabla.h"
#include "forms/Validacion.h"
#include "treasury/ClasificacionCuentas.h"
#include "treasury/Lectura.h"

#include <cctype>

namespace accounting {

bool MFRMModificacionAsientos::RechazarCelda(Grilla& g, const std::string& mensaje) {
    forms::ActivarEstadoError(*this, g.grid, nullptr, nullptr, forms::SolapasVacias);
    host().msgBox(mensaje, ui::msg::Exclamation, forms::kTituloValidacion);
    forms::DesactivarEstadoError(*this, g.grid, nullptr, forms::SolapasVacias);
    return false;
}

// A current-account line offered for a change of grouping.
bool MFRMModificacionAsientos::EsFilaCtaCte(Grilla& g, int fila) const {
    return g.modificable && Celda(g, fila, col::FilaAutomatica) == "C" && Opcion47();
}

bool MFRMModificacionAsientos::SsprModDCContabilidad_ValidarCelda(int fila, int columna) {
    return ValidarCelda(modificable_, fila, columna);
}

bool MFRMModificacionAsientos::SsprDCContabilidad_ValidarCelda(int fila, int columna) {
    return ValidarCelda(original_, fila, columna);
}

bool MFRMModificacionAsientos::ValidarCelda(Grilla& g, int fila, int columna) {
    try {
        switch (columna) {
            case col::Concepto:
                return ValidarConcepto(g, fila);
            case col::Cuenta:
                return ValidarCuenta(g, fila);
            case col::DH:
                return ValidarAfectacion(g, fila);
            case col::Monto: {
                const std::string texto = Celda(g, fila, col::Monto);
                if (texto.empty() || db::Currency::parse(texto).value_or(db::Currency{}) == db::Currency{})
                    return RechazarCelda(g, MensajeObligatorio("MONTO PESOS"));
                return true;
            }
            default:
                return true;
        }
    } catch (const std::exception& e) {
        // A check that could not be made refuses the cell.
        forms::ActivarEstadoError(*this, g.grid, nullptr, nullptr, forms::SolapasVacias);
        forms::MostrarError(host(), e);
        forms::DesactivarEstadoError(*this, g.grid, nullptr, forms::SolapasVacias);
        return false;
    }
}

bool MFRMModificacionAsientos::ValidarConcepto(Grilla& g, int fila) {
    const std::string concepto = Celda(g, fila, col::Concepto);
    if (concepto.empty()) {
        if (Bandera("CTD_CTB_TE_CUENTAS").value_or(1) == 0)
            return RechazarCelda(g, MensajeObligatorio("CONCEPTO"));
        return true;
    }
    LlenarCeldaRegistro(g, fila, col::RecordConcepto);
    if (!g.concepto || g.concepto->eof()) return RechazarCelda(g, "Concepto Contable Inexistente");
    if (!g.modificable)
        for (int otra = 1; otra <= g.grid.maxRows(); ++otra)
            if (otra != fila && Celda(g, otra, col::Concepto) == concepto)
                return RechazarCelda(g, "Columna Duplicada");
    const bool hayDoc = docContable_ && !docContable_->eof();
    const std::int16_t sucursal = hayDoc ? (*docContable_)["CTD_SUCURSAL"].toInt32Or(0) : 0;
    const std::string doc = hayDoc ? (*docContable_)["CTD_DOCCONTABLE"].toText() : "";
    std::string lado, uso;
    if (!treasury::EsGrupoPermitidoDocContable(s_, sucursal, doc, 1,
                                               db::Value(concepto.substr(0, 2)).toInt16(), lado, uso))
        return RechazarCelda(g, "Grupo Contable no Permitido");
    if (lado.empty() && hayDoc && docContable_->hasColumn("CTD_CTB_TE_COLUMNA"))
        lado = (*docContable_)["CTD_CTB_TE_COLUMNA"].toText();
    if (!EsFilaCtaCte(g, fila)) Asignar(g, fila, col::AfPermitida, lado);
    Asignar(g, fila, col::FilaObligatoria, uso);
    return true;
}

bool MFRMModificacionAsientos::ValidarCuenta(Grilla& g, int fila) {
    if (!Celda(g, fila, col::Concepto).empty()) return true;
    const std::string cuenta = Celda(g, fila, col::Cuenta);
    if (cuenta.empty()) return RechazarCelda(g, MensajeObligatorio("CUENTA"));
    LlenarCeldaRegistro(g, fila, col::RecordCuenta);
    if (!g.cuenta || g.cuenta->eof()) return RechazarCelda(g, "Cuenta Contable Inexistente");
    if (!g.cuenta->hasColumn("CTA_IMPUTCONTAB") || (*g.cuenta)["CTA_IMPUTCONTAB"].toInt32Or(0) == 0)
        return RechazarCelda(g, "Cuenta Contable no Imputable");
    const std::int32_t repetidas = Bandera("CTD_CTB_TE_REPCUENTAS").value_or(1);
    if (!g.modificable && repetidas == 0)
        for (int otra = 1; otra <= g.grid.maxRows(); ++otra)
            if (otra != fila && Celda(g, otra, col::Cuenta) == cuenta)
                return RechazarCelda(g, "Columna Duplicada");
    const bool hayDoc = docContable_ && !docContable_->eof();
    const std::int16_t sucursal = hayDoc ? (*docContable_)["CTD_SUCURSAL"].toInt32Or(0) : 0;
    const std::string doc = hayDoc ? (*docContable_)["CTD_DOCCONTABLE"].toText() : "";
    const std::string interna = CuentaInterna(cuenta);
    std::string lado, uso;
    if (!treasury::EsCuentaPermitidaDocContable(s_, sucursal, doc, 1, interna, lado, uso))
        return RechazarCelda(g, "Cuenta Contable no Habilitada");
    if (lado.empty() && hayDoc && docContable_->hasColumn("CTD_CTB_TE_COLUMNA"))
        lado = (*docContable_)["CTD_CTB_TE_COLUMNA"].toText();
    const bool ctaCte = EsFilaCtaCte(g, fila);
    if (!ctaCte) Asignar(g, fila, col::AfPermitida, lado);
    Asignar(g, fila, col::FilaObligatoria, uso);
    if (EsDocumentoCierre(FtxtDocumcontab.text())) return true;
    Asignar(g, fila, col::Bancaria, "");
    if (!g.modificable && treasury::EsCuentaBancaria(s_, interna)) {
        if (Bandera("CTD_CTB_TE_CUENTASBANC").value_or(1) != 1)
            return RechazarCelda(g, "Cuenta Contable Bancaria");
        Asignar(g, fila, col::Bancaria, "B");
    }
    const std::string tipo = hayDoc ? (*docContable_)["CTD_TIPOCOMPROBANTE"].toText() : "";
    const std::string codigo = hayDoc ? (*docContable_)["CTD_CODIGOCOMPROBANTE"].toText() : "";
    const std::string clase =
        treasury::ClasificarCuentaContable(s_, interna, 0, tipo, codigo, g.modificable ? "SSSSSS" : "NSSSSS");
    if (clase == "B") return RechazarCelda(g, "Cuenta Contable Bancaria");
    if (clase == "J") return RechazarCelda(g, "Cuenta Contable Caja");
    if (clase == "C" && !ctaCte) return RechazarCelda(g, "Cuenta Contable Cuenta Corriente");
    if (clase == "I") return RechazarCelda(g, "Cuenta Contable Impositiva");
    if (clase == "A") return RechazarCelda(g, "Cuenta Contable Automática");
    if (clase == "R") return RechazarCelda(g, "Cuenta Contable Rechazo Cheques");
    if (ctaCte && !treasury::EsCuentaCtaCte(s_, interna))
        return RechazarCelda(g, "Cuenta Contable Cuenta Corriente");
    return true;
}

bool MFRMModificacionAsientos::ValidarAfectacion(Grilla& g, int fila) {
    std::string lado = Celda(g, fila, col::DH);
    if (lado.empty()) return RechazarCelda(g, MensajeObligatorio("AFECTACION"));
    // A side typed in lower case is the same side.
    if (lado == "d" || lado == "h") {
        lado = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(lado[0]))));
        Asignar(g, fila, col::DH, lado);
    }
    if (lado != "D" && lado != "H") return RechazarCelda(g, "Afectacion debe ser D o H");
    const std::string fijo = Celda(g, fila, col::AfPermitida);
    if ((fijo == "D" || fijo == "H") && lado != fijo) return RechazarCelda(g, "Afectacion no Habilitada");
    if (!g.modificable && Bandera("CTD_CTB_TE_REPCUENTAS").value_or(1) == 1) {
        const std::string concepto = Celda(g, fila, col::Concepto), cuenta = Celda(g, fila, col::Cuenta);
        for (int otra = 1; otra <= g.grid.maxRows(); ++otra) {
            if (otra == fila || Celda(g, otra, col::DH) != lado) continue;
            if ((!concepto.empty() && Celda(g, otra, col::Concepto) == concepto) ||
                (!cuenta.empty() && Celda(g, otra, col::Cuenta) == cuenta))
                return RechazarCelda(g, "Columna Duplicada");
        }
    }
    return true;
}

bool MFRMModificacionAsientos::SsprModDCContabilidad_ValidarFila(int fila) {
    return ValidarFila(modificable_, fila);
}

bool MFRMModificacionAsientos::SsprDCContabilidad_ValidarFila(int fila) {
    return ValidarFila(original_, fila);
}

bool MFRMModificacionAsientos::ValidarFila(Grilla& g, int fila) {
    try {
        if (fila < 1) return true;
        if (fila >= g.grid.dataRowCnt() && forms::EsFilaVacia(*this, g.grid, Tabla(g), fila)) return true;
        for (int c : {col::Concepto, col::Cuenta, col::DH, col::Monto})
            if (!ValidarCelda(g, fila, c)) return false;
        return true;
    } catch (const std::exception& e) {
        // A row that could not be checked is refused.
        forms::MostrarError(host(), e);
        return false;
    }
}

void MFRMModificacionAsientos::FijarAfectacion(Grilla& g, int fila) {
    const std::string fijo = Celda(g, fila, col::AfPermitida);
    if (fijo.empty()) {
        forms::DesbloquearCeldas(*this, g.grid, fila, col::DH, fila, col::DH);
        return;
    }
    Asignar(g, fila, col::DH, fijo);
    TotalesGrilla(g);
    forms::BloquearCeldas(*this, g.grid, fila, col::DH, fila, col::DH);
}

void MFRMModificacionAsientos::SsprModDCContabilidad_CompletarFila(int fila, int columna) {
    CompletarFila(modificable_, fila, columna);
}

void MFRMModificacionAsientos::SsprDCContabilidad_CompletarFila(int fila, int columna) {
    CompletarFila(original_, fila, columna);
}

void MFRMModificacionAsientos::CompletarFila(Grilla& g, int fila, int columna) {
    try {
        forms::DefinicionTabla& t = Tabla(g);
        const bool ctaCte = EsFilaCtaCte(g, fila);
        auto vaciarBanco = [&] {
            for (int c = col::Bancaria; c <= col::BanFechaVen; ++c) Asignar(g, fila, c, "");
        };
        auto cambio = [&](int c) { return Celda(g, fila, c) != t.Columna(c).ValorGuardado; };
        auto vaciarReferencias = [&] {
            Asignar(g, fila, col::Referencia, "");
            if (!ctaCte) Asignar(g, fila, col::AfPermitida, "");
            Asignar(g, fila, col::FilaObligatoria, "");
        };
        switch (columna) {
            case col::Concepto:
                if (!cambio(col::Concepto)) break;
                if (!Celda(g, fila, col::Concepto).empty()) {
                    LlenarCeldaRegistro(g, fila, col::RecordConcepto);
                    LlenarCeldaRegistro(g, fila, col::Referencia);
                    Asignar(g, fila, col::Cuenta, "");
                    forms::BloquearCeldas(*this, g.grid, fila, col::Cuenta, fila, col::BotonCuenta);
                    FijarAfectacion(g, fila);
                    vaciarBanco();
                } else {
                    g.concepto.reset();
                    vaciarReferencias();
                    forms::DesbloquearCeldas(*this, g.grid, fila, col::Cuenta, fila, col::BotonCuenta);
                    if (Bandera("CTD_CTB_TE_CUENTAS").value_or(1) == 0)
                        forms::BloquearCeldas(*this, g.grid, fila, col::Cuenta, fila, col::BotonCuenta);
                    forms::DesbloquearCeldas(*this, g.grid, fila, col::DH, fila, col::DH);
                }
                break;
            case col::Cuenta:
                if (!cambio(col::Cuenta)) break;
                if (!Celda(g, fila, col::Cuenta).empty()) {
                    LlenarCeldaRegistro(g, fila, col::RecordCuenta);
                    LlenarCeldaRegistro(g, fila, col::Referencia);
                    FijarAfectacion(g, fila);
                    vaciarBanco();
                } else {
                    g.cuenta.reset();
                    vaciarReferencias();
                }
                break;
            case col::DH:
            case col::Monto:
                TotalesGrilla(g);
                break;
            default:
                break;
        }
        // The side of a current-account line stays as loaded.
        if (ctaCte && (columna == col::Concepto || columna == col::Cuenta))
            forms::BloquearCeldas(*this, g.grid, fila, col::DH, fila, col::DH);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounting
