// The receipt's two D/C grids in entry mode. The current-account notes ("D/C Cta. Cte."): the account
// (the user's restrictions, the master row), the D/C code with its ledger account, the side and the
// amount, the refill of a changed account or code, the account and code lookups, and the keys on the
// kit's documents::GrillaDocumento. The ledger lines ("D/C Contabilidad"): the concept, account, bank
// movement, side and amount checks, the after-change rules, the lookups, the keys, appended and deleted
// rows and the bank-voucher dialog on the accounting grids' engine documents::GrillaRenglonesContables,
// with the grid's own events (focus, leave-cell, marks) staying on the kit's GrillaDocumento. The receipt
// distributes no line among own farms.
#include "business/ValidadoresCodigo.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/accounting_grid/RenglonesContables.h"
#include "forms/Aperturas.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Value.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/CodigosComprobante.h"
#include "treasury/receipt/IEMFRMRecibos.h"

#include <cstdio>
#include <string>

namespace treasury::receipt {

namespace {

namespace col = documents::col;

// The D/C current-account grid's columns.
constexpr int kCuenta = 2, kBotonCuenta = 3, kRecordCuenta = 4, kNombre = 5, kCodigo = 6, kBotonCodigo = 7,
              kRecordCodigo = 8, kDetalle = 14;

// A cell's text from `desde` (0-based), spaces and the mask's fill characters taken off.
std::string parte(const std::string& texto, std::size_t desde, std::size_t largo = std::string::npos) {
    if (desde >= texto.size()) return "";
    std::string p = texto.substr(desde, largo);
    for (char& c : p)
        if (c == '_') c = ' ';
    return std::string(os::trimSpaces(p));
}

// A number typed with leading zeros names the same entity as without them.
std::string sinCerosIzquierda(const std::string& t) {
    const std::size_t i = t.find_first_not_of('0');
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return t;
    return i == std::string::npos ? "0" : t.substr(i);
}

// An amount cell that counts: a number other than 0.
bool montoCargado(const std::string& texto) {
    const std::optional<db::Currency> v = db::Currency::parse(texto);
    return v && *v != db::Currency{};
}

}  // namespace

void IEMFRMRecibos::ConectarDC() {
    documents::GrillaDocumento::Ganchos& d = Grilla(solapa::DCCtaCte).ganchos();
    d.validarCelda = [this](int fila, int columna) { return SsprDCCtaCte_ValidarCelda(fila, columna); };
    d.recalcularCelda = [this](int fila, int columna) { SsprDCCtaCte_RecalcularCelda(fila, columna); };
    d.procesarTecla = [this](int fila, int columna, int& tecla, bool ingreso) {
        SsprDCCtaCte_ProcesarTecla(fila, columna, tecla, ingreso);
    };
    d.nombreTabla = "D/C Cta. Cte.";
    d.tituloBorrado = "Desea realmente Eliminar el Débito/Crédito ?";
    d.filaBorrada = [this](const std::string&) { LlenarCampo(42); };
    SsprDCCtaCte.onButtonClicked = [this](int columna, int fila, int) {
        if (edicion()) SsprDCCtaCte_ButtonClicked(columna, fila);
    };

    documents::GrillaDocumento& grilla = Grilla(solapa::DCContabilidad);
    documents::GrillaDocumento::Ganchos& c = grilla.ganchos();
    c.validarCelda = [this](int fila, int columna) { return SsprDCContabilidad_ValidarCelda(fila, columna); };
    c.recalcularCelda = [this](int fila, int columna) { SsprDCContabilidad_AplicarCambio(fila, columna); };
    c.procesarTecla = [this](int fila, int columna, int& tecla, bool ingreso) {
        SsprDCContabilidad_ProcesarTecla(fila, columna, tecla, ingreso);
    };
    // The engine's checks, row completion, keys and lookups; the events stay on the kit's grid, which
    // shares its count of the cursor's own moves so that the leave-cell rule does not check them again.
    documents::GrillaRenglonesContables::Ganchos h;
    h.tabla = [this]() -> forms::DefinicionTabla& { return Tabla(solapa::DCContabilidad); };
    h.validarCelda = [this](int fila, int columna) { return SsprDCContabilidad_ValidarCelda(fila, columna); };
    h.validarFila = [this](int fila) { return Grilla(solapa::DCContabilidad).ValidarFila(fila); };
    h.completarFila = [this](int fila, int columna) { SsprDCContabilidad_AplicarCambio(fila, columna); };
    h.dialogoBancario = [this](int fila, std::uint8_t modo) {
        SsprDCContabilidad_DialogoBancario(fila, modo);
    };
    // The dialog fills the bank cells the row check then tests.
    h.dialogoAntesDeFila = true;
    h.documento = [this]() -> const data::Recordset& { return PR_DocContable; };
    h.leerRegistro = [this](int fila, int columna) {
        SsprDCContabilidad_LlenarCelda(fila, columna, nullptr);
    };
    h.registro = [this](int columna) -> const data::Recordset& {
        return columna == col::RecordConcepto ? PR_ConceptoContable : PR_CuentaContable;
    };
    h.olvidarRegistro = [this](int columna) {
        (columna == col::RecordConcepto ? PR_ConceptoContable : PR_CuentaContable).reset();
    };
    h.cuentaInterna = [this](const std::string& tipeada) {
        std::string t = tipeada, interna;
        business::CodificarCuentaContable(business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE), t,
                                          interna);
        return interna;
    };
    h.columnaMonto = [] { return col::Monto; };
    h.edicion = [this] { return edicion(); };
    h.marcable = h.puedeMarcar = h.edicion;
    h.totales = [this] { LlenarCampo(44); };
    contable_ = std::make_unique<documents::GrillaRenglonesContables>(s_, *this, SsprDCContabilidad,
                                                                      grilla.Moviendo(), std::move(h));
    SsprDCContabilidad.onButtonClicked = [this](int columna, int fila, int) {
        if (edicion()) SsprDCContabilidad_ButtonClicked(columna, fila);
    };
    ScmdDistribucion.onClick = [this] { ScmdDistribucion_Click(); };
}

void IEMFRMRecibos::AvisoGrilla(ui::Grid& g, const std::string& mensaje) {
    documents::AvisoGrillaSolapa(*this, g, StabSolapas, mensaje);
}

// ---- the D/C current-account grid

// An unexpected error is shown and refuses the cell, so that no unchecked note reaches the save.
bool IEMFRMRecibos::SsprDCCtaCte_ValidarCelda(int fila, int columna) {
    return forms::ConManejoError(host(), false, [&] {
        ui::Grid& g = SsprDCCtaCte;
        forms::DefinicionTabla& t = Tabla(solapa::DCCtaCte);
        const auto rechazar = [&](const std::string& mensaje) {
            AvisoGrilla(g, mensaje);
            return false;
        };
        const auto obligatorio = [&] {
            return rechazar(documents::ObligatorioEncabezado(t.Columna(columna).Titulo));
        };
        const std::string texto = forms::ObtenerCelda(*this, g, fila, columna, false, "");
        switch (columna) {
            case kCuenta: {
                if (texto.empty()) return obligatorio();
                const std::string uen = parte(texto, 0, 2), cuenta = parte(texto, 2);
                if (!uen.empty() && !cuenta.empty() &&
                    !permisos::VerificarRestriccionUsuario(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "1",
                                                           sinCerosIzquierda(uen), sinCerosIzquierda(cuenta),
                                                           "", "", ObtenerLetraAccion(Action)))
                    return rechazar("Acceso Denegado por Módulo de Seguridad");
                SsprDCCtaCte_LlenarCelda(fila, kRecordCuenta, nullptr);
                if (!data::TieneFila(&PR_CuentaDC)) return rechazar("Cuenta Inexistente");
                return true;
            }
            case kCodigo: {
                if (texto.empty()) return obligatorio();
                SsprDCCtaCte_LlenarCelda(fila, kRecordCodigo, nullptr);
                if (!data::TieneFila(&PR_CodigoDC)) return rechazar("Código Débito/Crédito Inexistente");
                if (data::CampoSiHay(&PR_CodigoDC, "TCC_CUENTAFISICA").toText().empty())
                    return rechazar("Cuenta Contable Inexistente");
                return true;
            }
            case coldcctacte::DH:
                if (texto.empty()) return obligatorio();
                if (texto != "D" && texto != "H") return rechazar("Afectacion debe ser D o H");
                return true;
            case coldcctacte::Monto:
                // The sign is the note's own: only a missing amount is refused.
                return montoCargado(texto) ? true : obligatorio();
            default:
                return true;
        }
    });
}

void IEMFRMRecibos::SsprDCCtaCte_RecalcularCelda(int fila, int columna) {
    forms::ConManejoError(host(), false, [&] {
        forms::DefinicionTabla& t = Tabla(solapa::DCCtaCte);
        const auto cambiada = [&] {
            return SsprDCCtaCte.value(fila, columna) != t.Columna(columna).ValorGuardado;
        };
        if (columna == kCuenta && cambiada()) {
            for (int c : {kRecordCuenta, kNombre}) SsprDCCtaCte_LlenarCelda(fila, c, nullptr);
        } else if (columna == kCodigo && cambiada()) {
            for (int c : {kRecordCodigo, 9, 10, 11, 12, 13, coldcctacte::DH})
                SsprDCCtaCte_LlenarCelda(fila, c, nullptr);
        } else if (columna == coldcctacte::Monto) {
            LlenarCampo(42);
        }
        return true;
    });
}

// The lookups of columns 3 (account) and 7 (D/C code): a choice the check refuses gives the cell its
// former value back.
void IEMFRMRecibos::SsprDCCtaCte_ButtonClicked(int columna, int fila) {
    forms::ConManejoError(host(), false, [&] {
        ui::Grid& g = SsprDCCtaCte;
        forms::DefinicionTabla& t = Tabla(solapa::DCCtaCte);
        documents::GrillaDocumento& grilla = Grilla(solapa::DCCtaCte);
        forms::DesmarcarFila(*this, g, t);
        if (fila < 1 || fila > g.dataRowCnt() + 1) return true;
        if (columna != kBotonCuenta && columna != kBotonCodigo) return true;
        const int destino = columna == kBotonCuenta ? kCuenta : kCodigo;
        const std::string anterior = g.value(fila, destino);
        bool elegido = false;
        std::string nuevo;
        if (columna == kBotonCuenta) {
            business::AbrirAyudaSeleccion(s_, "MFRMGrillaMaestroCuentas", {{"SoloEP", db::Value(false)}});
            SfrmFondo.refresh();
            if (s_.GLO_UenElegida > 0 && s_.GLO_CodigoElegido > 0) {
                char uen[8];
                std::snprintf(uen, sizeof uen, "%02d", static_cast<int>(s_.GLO_UenElegida));
                nuevo = uen + std::to_string(s_.GLO_CodigoElegido);
                elegido = true;
            }
        } else {
            forms::Apertura a{s_, "MFRMAyuCodComprobante"};
            a.llamador = this;
            a.propiedades = {{"Action", db::Value::byte(5)},
                             {"primeractivacion", db::Value(true)},
                             {"tipocomp", db::Value("")},
                             {"tipoentidad", db::Value(std::int16_t{1})},
                             {"visionctacte", db::Value(std::int32_t{0})},
                             {"origen", db::Value::byte(2)},
                             {"conceptocaja", db::Value::byte(0)},
                             {"ingresoegreso", db::Value::byte(0)},
                             {"afectacion", db::Value("")},
                             {"ClaseMov", db::Value::byte(0)}};
            forms::AbrirFormularioOAvisar(a);
            SfrmFondo.refresh();
            if (a.resultado["selfila"].toInt32Or(-1) > 0) {
                const auto texto = [&](const char* c) {
                    const db::Value v = a.resultado[c];
                    return v.isNull() ? std::string() : v.toText();
                };
                nuevo = texto("TCC_TIPO") + texto("TCC_CODIGO");
                elegido = true;
            }
        }
        if (elegido) forms::AsignarCelda(*this, g, t, fila, destino, false, "", nuevo);
        // The account lookup closed without a choice leaves the cell unchecked; the code's is checked
        // in any case.
        if (elegido || columna == kBotonCodigo) {
            if (!SsprDCCtaCte_ValidarCelda(fila, destino)) {
                std::string v = anterior;
                forms::AsignarCelda(*this, g, t, fila, destino, false, "", v);
                grilla.Activar(fila, destino);
                return true;
            }
            SsprDCCtaCte_RecalcularCelda(fila, destino);
        }
        if (forms::EsFilaVacia(*this, g, t, fila))
            grilla.Activar(fila, forms::BuscarPrimeraColumna(*this, g, t));
        else
            grilla.Activar(fila, forms::BuscarColumnaSiguiente(*this, g, t, columna));
        return true;
    });
}

void IEMFRMRecibos::SsprDCCtaCte_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    Grilla(solapa::DCCtaCte).ProcesarTecla(fila, columna, tecla, ingreso);
}

// ---- the D/C accounting grid

// Automatic rows (the income concept's) keep their concept and account; a check that could not be
// made refuses the cell.
bool IEMFRMRecibos::SsprDCContabilidad_ValidarCelda(int fila, int columna) {
    if (columna <= 0) return true;
    documents::GrillaRenglonesContables& g = *contable_;
    try {
        ui::Grid& grid = SsprDCContabilidad;
        const bool automatica = grid.value(fila, col::FilaAutomatica) == "A";
        const int filas = grid.maxRows();
        switch (columna) {
            case col::Concepto: {
                const bool unico =
                    documents::BanderaDocumento(PR_DocContable, "CTD_CTB_TE_REPCUENTAS").value_or(1) == 0;
                return automatica || g.ValidarConcepto(fila, unico ? filas : 0, false);
            }
            case col::Cuenta:
                return automatica ||
                       g.ValidarCuentaComprobante(
                           fila, filas, data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO").toText(),
                           data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO").toText());
            case col::BanCodComp:
            case col::BanFechaMov:
            case col::BanFechaVen:
                return g.ValidarMovimientoBancario(fila, columna);
            case col::DH:
                return g.ValidarAfectacion(fila, filas, false);
            case col::Monto:
                return montoCargado(grid.value(fila, col::Monto)) ||
                       g.Rechazar(documents::ObligatorioEncabezado("Monto Pesos"));
            default:
                return true;
        }
    } catch (const std::exception& e) {
        return g.RechazarPorError(e);
    }
}

void IEMFRMRecibos::SsprDCContabilidad_AplicarCambio(int fila, int columna) {
    forms::ConManejoError(host(), false, [&] {
        if (columna == col::Concepto || columna == col::Cuenta) {
            const bool cambiada = contable_->CompletarCodigo(fila, columna, false, true);
            // A blanked account takes its bank movement with it.
            if (cambiada && columna == col::Cuenta && SsprDCContabilidad.value(fila, col::Cuenta).empty())
                for (int c = col::Bancaria; c <= col::BanFechaVen; ++c) {
                    std::string vacio;
                    forms::AsignarCelda(*this, SsprDCContabilidad, Tabla(solapa::DCContabilidad), fila, c,
                                        false, "", vacio);
                }
        } else if (columna == col::DH || columna == col::Monto) {
            LlenarCampo(44);
        }
        return true;
    });
}

void IEMFRMRecibos::SsprDCContabilidad_ButtonClicked(int columna, int fila) {
    contable_->ButtonClicked(columna, fila, UenRecibo(), false, true);
}

void IEMFRMRecibos::SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    contable_->ProcesarTecla(fila, columna, tecla, ingreso);
}

void IEMFRMRecibos::SsprDCContabilidad_DialogoBancario(int fila, std::uint8_t modo) {
    forms::ConManejoError(host(), false, [&] {
        const std::optional<db::DateTime> ingreso = db::DateTime::parse(FmskFechaIngreso.text());
        std::string tipeada = SsprDCContabilidad.value(fila, col::Cuenta), interna;
        business::CodificarCuentaContable(business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE),
                                          tipeada, interna);
        documents::DialogoBancarioFila(s_, *this, SsprDCContabilidad, Tabla(solapa::DCContabilidad), fila,
                                       modo, interna, ingreso ? ingreso->yyyymmdd() : "");
        return true;
    });
}

void IEMFRMRecibos::ScmdDistribucion_Click() {
    forms::ConManejoError(host(), false, [&] {
        documents::RechazarDistribucion(*this, StabSolapas, ScmdDistribucion);
        return true;
    });
}

}  // namespace treasury::receipt
