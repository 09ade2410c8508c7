// The values grid's shared editing: the class check, the completion of an accepted row, the class
// button, Enter's dialog and the deletion with the cheque lock; the dialogs' inputs by class.
#include "documents/GrillaValores.h"

#include "data/Bloqueos.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/Aperturas.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/TablasReferencia.h"

#include <algorithm>

namespace documents {

namespace {

// The key of the record lock a cheque row holds.
constexpr int kColumnaClaveCheque = 26;

// ValidarCelda asks this of column 1's declared type: in a numeric column, a text that is neither
// a known abbreviation nor a whole number can be refused without looking the class up.
bool esNumerico(const std::string& tipo) {
    for (const char* t : {"BYT", "INT", "LNG", "SNG", "DBL", "BOO"})
        if (tipo == t) return true;
    return false;
}

// A restriction of a permitted row: none (null), or the row's value 0, or equal.
bool permite(const db::Value& restriccion, const std::string& celda) {
    // A null restriction accepts the row whatever its cell holds.
    if (restriccion.isNull()) return true;
    // A cell that is empty or holds no whole number counts as 0, so a detail the row does not have
    // yet never refuses it. With restriction 2, "2", "0" and "" pass and "1" is refused.
    const long long valor = NumeroCeldaValor(celda).value_or(0);
    return valor == 0 || valor == restriccion.toInt32();
}

// The class comes from column 1 as a number and is 0 while the cell is empty or still holds an
// abbreviation, so it means something once ValidarCelda has put the code there.
std::uint8_t claseFila(const ui::Grid& g, int fila) {
    return static_cast<std::uint8_t>(NumeroCeldaValor(g.value(fila, 1)).value_or(0));
}

}  // namespace

namespace {

// A check's message on a values grid, in the form's validation state (`solapas` null: a form without
// tabs).
void avisoGrilla(forms::Formulario& f, ui::Grid& g, ui::TabControl* solapas, const std::string& mensaje,
                 const std::string& titulo = forms::kTituloValidacion) {
    // A form without a registered entry gets the shared empty tab list, so both state calls below
    // receive a valid reference.
    const forms::RegistroFormulario* r = forms::EntradaFormulario(f);
    const forms::ListaSolapas& lista = r ? r->Solapas : forms::SolapasVacias;
    // The error state is entered before the box and left after it with the same grid, tabs and
    // list; the two calls must stay paired around the message.
    forms::ActivarEstadoError(f, g, nullptr, solapas, lista);
    f.host().msgBox(mensaje, ui::msg::Exclamation, titulo);
    forms::DesactivarEstadoError(f, g, solapas, lista);
}

}  // namespace

void AvisoGrillaSolapa(forms::Formulario& f, ui::Grid& g, ui::TabControl& solapas, const std::string& mensaje,
                       const std::string& titulo) {
    avisoGrilla(f, g, &solapas, mensaje, titulo);
}

void ClaseValorComoTexto(ui::Grid& g, ui::Alignment alineacion) {
    // Only the type and the alignment are set; the other fields of the format keep their defaults.
    ui::CellFormat tipo;
    tipo.type = ui::CellType::Edit;
    tipo.alignment = alineacion;
    g.setColumnFormat(1, tipo);
}

std::optional<long long> NumeroCeldaValor(const std::string& texto) {
    const std::optional<db::Currency> n = db::Currency::parse(texto);
    // The parsed amount is a count of 1/kScale units, so a remainder means decimals: "12.00" gives
    // 12, while "12.50" leaves half of kScale over and gives nullopt.
    if (!n || n->units % db::Currency::kScale != 0) return std::nullopt;
    return n->units / db::Currency::kScale;
}

std::vector<forms::PropiedadApertura> PropiedadesValor(std::uint8_t clase, bool edita,
                                                       const EntradasValor& e) {
    using namespace treasury;
    // The list is built by class alone; a class that matches no branch below gets an empty one.
    std::vector<forms::PropiedadApertura> p;
    const auto agregar = [&](const std::vector<forms::PropiedadApertura>& v) {
        p.insert(p.end(), v.begin(), v.end());
    };
    const std::vector<forms::PropiedadApertura> moneda = {{"FI_CodigoMoneda", db::Value(e.moneda)},
                                                          {"FI_Cambio", db::Value(e.cambio)},
                                                          {"FI_MonedaFija", db::Value(e.monedaFija)}};
    // A header date that does not parse reaches the dialog as an empty text instead of stopping
    // the opening.
    const std::optional<db::DateTime> ingreso = db::DateTime::parse(e.fechaIngreso);
    const db::Value emision(ingreso ? ingreso->yyyymmdd() : std::string());
    // The account counts only when both parts are there. With just one of them the dialog gets
    // "0", "0" and an empty name, the same as with no account.
    const bool conCuenta = !e.uenCuenta.empty() && !e.codigoCuenta.empty();
    if (EsClaseCheque(clase)) {
        agregar(moneda);
        // In view mode the lock task and the proposals go out empty or 0, but the properties are
        // still sent, so the dialog receives the same set in both modes.
        agregar({{"FI_BloqueoTarea", db::Value(edita ? e.tareaBloqueo : std::string())},
                 {"FI_DefaultEntregado", db::Value(edita ? e.entregado : std::string())},
                 {"FI_DefaultCodigoPostal", db::Value(edita ? e.codigoPostal : 0)},
                 {"FI_ClaseValor", db::Value::byte(clase)},
                 {"FI_EsquemaCheques", db::Value::byte(e.esquemaCheques)},
                 {"FechaEmisionControl", emision},
                 {"FI_Uen", db::Value(e.uen)},
                 {"FI_Caja", db::Value(e.caja)}});
    } else if (clase == kValorEfectivo || clase == kValorTarjeta) {
        agregar(moneda);
        if (clase == kValorTarjeta)
            agregar({{"FI_PorCupon", db::Value(true)}, {"FI_OrigenCupon", db::Value(e.origenCupon)}});
    } else if (clase == kValorDeposito || clase == kValorInterdeposito) {
        // The two deposit classes share the bank and account inputs and differ here: a deposit
        // takes the document's currency and rate, an interdeposit gets TipoModificacion instead
        // and no currency.
        if (clase == kValorDeposito) agregar(moneda);
        if (clase == kValorInterdeposito) agregar({{"TipoModificacion", db::Value::byte(0)}});
        agregar({{"FI_BancoExt", db::Value(std::int16_t{0})},
                 {"FI_BancoCuentaExt", db::Value("")},
                 {"FechaEmisionControl", emision},
                 {"FI_UenCuenta", db::Value(conCuenta ? e.uenCuenta : std::string("0"))},
                 {"FI_CodigoCuenta", db::Value(conCuenta ? e.codigoCuenta : std::string("0"))},
                 {"FI_Beneficiario", db::Value(conCuenta ? e.nombreCuenta : std::string())}});
    } else if (clase == kValorCuentaContable) {
        // A ledger line is in pesos at rate 1, whatever the document's currency, and never zero.
        const db::Value pesos(e.monedaPesos);
        // The fixed currency equals the line's own currency, which keeps the dialog in pesos.
        agregar({{"FI_CodigoMoneda", pesos},
                 {"FI_Cambio", db::Value(*db::Currency::parse("1"))},
                 {"FI_MonedaFija", pesos},
                 {"FI_ImporteCero", db::Value(false)}});
    }
    return p;
}

treasury::ResultadoValorGrilla AbrirDialogoValor(ui::Form& documento, data::Session& s, ui::Grid& g,
                                                 forms::DefinicionTabla& t, int fila, std::int16_t sucursal,
                                                 std::uint8_t ingresoEgreso, std::uint8_t modo,
                                                 const EntradasValor& e, std::function<bool()> validarClase) {
    const std::uint8_t clase = claseFila(g, fila);
    treasury::PedidoValorGrilla p{documento, g, t, fila, sucursal, ingresoEgreso, modo};
    const bool edita = modo == 2;
    // The flag goes by the class in the cell at this moment, so column 1 must already hold the
    // code when the dialog is opened.
    p.pasarGrilla = clase != treasury::kValorEfectivo;
    p.propiedades = PropiedadesValor(clase, edita, e);
    // View mode leaves the class check unset, since it is meant for an edited answer.
    if (edita) p.validarClase = std::move(validarClase);
    return treasury::EditarValorGrillaClase(s, p);
}

ui::Grid& GrillaValores::grid() {
    return d_.grilla.Grilla();
}

bool GrillaValores::tieneDialogo(int fila) {
    const std::uint8_t clase = claseFila(grid(), fila);
    // The document's own exclusions come first: a class listed there has no dialog here even if
    // the library names a form for it.
    if (std::find(sinDialogo.begin(), sinDialogo.end(), clase) != sinDialogo.end()) return false;
    return !treasury::FormularioClaseValor(clase).empty();
}

void GrillaValores::Conectar(int columnaClave, const std::string& tablaBloqueo) {
    // The hooks and the button handler keep `this`, so this object must stay at the same address
    // and outlive their use by the grid.
    GrillaDocumento::Ganchos& v = d_.grilla.ganchos();
    v.validarCelda = [this](int fila, int columna) { return ValidarCelda(fila, columna); };
    v.recalcularCelda = [this](int fila, int columna) { RecalcularCelda(fila, columna); };
    v.editarLinea = [this](int fila, int columna) { return EditarLinea(fila, columna); };
    v.verLinea = [this](int fila, int columna) {
        if (columna == 1 && tieneDialogo(fila)) d_.abrirDialogo(fila, 4);
    };
    v.procesarTecla = [this](int fila, int columna, int& tecla, bool ingreso) {
        // Rows are only added at the end.
        if (tecla == ui::keys::Insert) return;
        d_.grilla.ProcesarTecla(fila, columna, tecla, ingreso);
    };
    v.nombreTabla = "Valores";
    v.tituloBorrado = "Desea realmente Eliminar el Valor ?";
    v.columnaClave = columnaClave;
    // The table name is captured by copy because the parameter is a reference that may end with
    // this call. The totals are redone on every deletion, while a row with an empty key has no
    // lock to give back.
    v.filaBorrada = [this, tablaBloqueo](const std::string& clave) {
        d_.totales();
        if (!clave.empty()) data::IEDesbloquearReg(d_.s, data::kBaseDeDatos, tablaBloqueo, clave);
    };
    grid().onButtonClicked = [this](int columna, int fila, int) { ElegirValor(columna, fila); };
}

// An unexpected error is shown and refuses the cell, so that no unchecked value reaches the save.
bool GrillaValores::ValidarCelda(int fila, int columna) {
    return forms::ConManejoError(d_.form.host(), false, [&] {
        ui::Grid& g = grid();
        forms::DefinicionTabla& t = d_.grilla.Tabla();
        const auto rechazar = [&](const std::string& mensaje) {
            d_.aviso(mensaje);
            return false;
        };
        if (columna == 1) {
            const forms::DefinicionColumna& c = t.Columna(1);
            // An empty class is refused before the query, so no lookup runs on an empty
            // abbreviation.
            const std::string texto = forms::ObtenerCelda(d_.form, g, fila, 1, false, "");
            if (texto.empty()) return rechazar(MensajeObligatorio(c.Titulo));
            // The text is tried as an abbreviation first. "EFE", if found, is replaced in the cell
            // by its code; a whole number that matches no abbreviation goes on as a code and is
            // proved by the class row below.
            const db::Value codigo = d_.s.conexion->scalar(
                "SELECT CVA_CODIGO FROM IECLASESVALORES WHERE CVA_ABREVIATURA = ?", {db::Value(texto)});
            if (!codigo.isNull()) {
                std::string valor = codigo.toText();
                forms::AsignarCelda(d_.form, g, t, fila, 1, false, "", valor);
            } else if (esNumerico(c.TipoDato) && !NumeroCeldaValor(texto)) {
                return rechazar("\r\nEl dato " + os::upperCase(c.Titulo) + " no existe.");
            }
            // Filling column 3 reopens the class row from the cell, so it must come after the code
            // is written and before the two checks below, which both read d_.claseValor. Moved
            // elsewhere, they would judge the class of an earlier row.
            d_.llenarCelda(fila, 3);
            if (!data::TieneFila(&d_.claseValor)) return rechazar("Tipo de Valor Inexistente");
            if (!TipoValorPermitido(fila, valoresGrilla)) return rechazar("Tipo de Valor no Permitido");
            return true;
        }
        // The due-date rule shows its own message, so nothing is added here when it refuses.
        if (columna == 11) return !d_.validarVencimiento || d_.validarVencimiento(fila);
        // Only a missing total is refused here; its sign and size are not looked at.
        if (columna == columnaTotal && forms::ObtenerCelda(d_.form, g, fila, columna, false, "").empty())
            return rechazar(MensajeObligatorio(t.Columna(columna).Titulo));
        return true;
    });
}

bool GrillaValores::TipoValorPermitido(int fila, std::uint8_t grillaValores) {
    using namespace treasury;
    const db::Value tipo = data::CampoSiHay(&d_.codComprobante, "TCC_TIPO"),
                    codigo = data::CampoSiHay(&d_.codComprobante, "TCC_CODIGO");
    data::Recordset permitidos;
    // The list depends on the voucher code's type and code and on the grid's own values list, so
    // twin grids of one document can accept different classes.
    AbrirValoresCodComprobante(d_.s, tipo.toText(), codigo.toText(), grillaValores, permitidos);
    if (!permitidos || permitidos->eof()) return true;
    // The class is taken from the class row and not from the cell, so llenarCelda(fila, 3) must
    // have run for this row first, as ValidarCelda does.
    const std::int32_t clase = data::CampoRecordset(d_.claseValor, "CVA_CODIGO").toInt32();
    const ui::Grid& g = grid();
    for (permitidos->moveFirst(); !permitidos->eof(); permitidos->moveNext()) {
        const db::Value c = (*permitidos)["CCV_CLASEVALOR"];
        if (c.isNull() || c.toInt32() != clase) continue;
        // Outside cash and the cheque classes, the class alone decides and the restrictions are
        // not read.
        if (clase != kValorEfectivo && !EsClaseCheque(static_cast<std::uint8_t>(clase))) return true;
        // A mismatch moves on to the next permitted row instead of refusing, because a class may
        // be listed several times. A cheque in currency 2 passes over a row restricted to currency
        // 1 and is accepted by a later one for currency 2 with no other restriction.
        if (!permite((*permitidos)["CCV_CODIGOMONEDA"], g.value(fila, 21))) continue;
        // Cash is settled by its currency; a cheque must also match document class and origin, all
        // three within the same permitted row.
        if (clase == kValorEfectivo) return true;
        if (permite((*permitidos)["CCV_CLASEDOC"], g.value(fila, 12)) &&
            permite((*permitidos)["CCV_ORIGENDOC"], g.value(fila, 13)))
            return true;
    }
    return false;
}

void GrillaValores::RecalcularCelda(int fila, int columna) {
    if (columna != 1) return;
    forms::ConManejoError(d_.form.host(), false, [&] {
        // The derived cells are refilled before the totals, so the totals are taken from a
        // completed row.
        for (int c : {3, 4, 24}) d_.llenarCelda(fila, c);
        forms::BloquearCeldas(d_.form, grid(), fila, 1, fila, 2);
        d_.totales();
        return true;
    });
}

// The line is completed when the class has no dialog or the dialog's answer passed the class check.
// Uncompleted, a row without a total loses its typed class.
bool GrillaValores::EditarLinea(int fila, int columna) {
    if (columna != 1) return true;
    ui::Grid& g = grid();
    if (!tieneDialogo(fila)) return true;
    // Any answer but Aceptado leaves the line uncompleted, and the code below decides whether the
    // class stays.
    if (d_.abrirDialogo(fila, 2) == treasury::ResultadoValorGrilla::Aceptado) return true;
    // The total tells a new row from an existing one: with "150.00" the row keeps its class when
    // the dialog is left, with an empty total the class is cleared.
    if (!db::Currency::parse(forms::ObtenerCelda(d_.form, g, fila, columnaTotal, false, ""))) {
        std::string vacio;
        forms::AsignarCelda(d_.form, g, d_.grilla.Tabla(), fila, 1, false, "", vacio);
    }
    return false;
}

// Then the row is checked and the cursor moves on.
void GrillaValores::ElegirValor(int columna, int fila) {
    GrillaDocumento& grilla = d_.grilla;
    ui::Grid& g = grid();
    forms::DefinicionTabla& t = grilla.Tabla();
    forms::ConManejoError(d_.form.host(), false, [&] {
        forms::DesmarcarFila(d_.form, g, t);
        // The button works in column 2, from row 1 to the row just after the data: with 3 data
        // rows, rows 1 to 4. That extra row lets the lookup start a new line.
        if (columna != 2 || fila < 1 || fila > g.dataRowCnt() + 1) return true;
        forms::Apertura a{d_.s, "MFRMAyuValores"};
        a.llamador = &d_.form;
        a.propiedades = {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}};
        forms::AbrirFormulario(a);
        d_.fondo.refresh();
        // A lookup closed without a choice has no positive "selfila"; column 1 then stays as it
        // was and the flow goes straight to the row check.
        const auto elegida = a.resultado.find("selfila");
        if (elegida != a.resultado.end() && elegida->second.toInt32Or(0) > 0) {
            const auto codigo = a.resultado.find("CVA_CODIGO");
            std::string clase = codigo == a.resultado.end() ? std::string() : codigo->second.toText();
            // The old class must be read before the cell is overwritten, since `volver` puts it
            // back when the new one is refused.
            std::string anterior = forms::ObtenerCelda(d_.form, g, fila, 1, false, "");
            const auto volver = [&] {
                forms::AsignarCelda(d_.form, g, t, fila, 1, false, "", anterior);
                grilla.Activar(fila, 1);
                return true;
            };
            // ValidarCelda reads column 1 from the grid, so the chosen class has to be written
            // before it can be checked.
            forms::AsignarCelda(d_.form, g, t, fila, 1, false, "", clase);
            if (!ValidarCelda(fila, 1)) return volver();
            // Choosing the class the row already had opens no dialog, and neither does a class
            // without one; both go on to the row check.
            if (clase != anterior && tieneDialogo(fila)) {
                const treasury::ResultadoValorGrilla r = d_.abrirDialogo(fila, 2);
                // A refused answer restores the previous class, whereas SinCambios keeps the
                // chosen one and leaves the cursor on it without checking the row.
                if (r == treasury::ResultadoValorGrilla::Rechazado) return volver();
                if (r == treasury::ResultadoValorGrilla::SinCambios) {
                    grilla.Activar(fila, 1);
                    return true;
                }
                // Nothing typed in the cell triggers the completion on this path, so it is called
                // here to refill the derived cells, lock the class and redo the totals.
                if (r == treasury::ResultadoValorGrilla::Aceptado) RecalcularCelda(fila, 1);
            }
        }
        // A row that fails its check keeps the cursor on its class.
        if (!grilla.ValidarFila(fila)) {
            grilla.Activar(fila, 1);
        } else if (forms::EsFilaVacia(d_.form, g, t, fila)) {
            grilla.Activar(fila, forms::BuscarPrimeraColumna(d_.form, g, t));
        } else if (fila == g.maxRows()) {
            // On the last row the cursor needs a new one to move to. maxRows() is read again after
            // AgregarFila, so the move starts from the added row; if the table allows no additions
            // or the addition fails, the cursor stays on the class.
            if (t.PermiteAgregar && grilla.AgregarFila())
                grilla.MoverDesde(g.maxRows(), forms::BuscarPrimeraColumna(d_.form, g, t));
            else
                grilla.Activar(fila, 1);
        } else {
            grilla.MoverDesde(fila, 2);
        }
        // The result only satisfies ConManejoError; it is not used here.
        return true;
    });
}

std::unique_ptr<GrillaValores> ConectarValoresGemela(DocumentoValores d, ui::TabControl& solapas,
                                                     const char* objeto, std::uint8_t sentido,
                                                     std::vector<std::uint8_t> sinDialogo) {
    return ConectarValoresGemela(std::move(d), &solapas, objeto, sentido, std::move(sinDialogo));
}

std::unique_ptr<GrillaValores> ConectarValoresGemela(DocumentoValores d, ui::TabControl* solapas,
                                                     const char* objeto, std::uint8_t sentido,
                                                     std::vector<std::uint8_t> sinDialogo) {
    // This refers to the document's grid and not to a part of `d`, so it remains usable after `d`
    // is moved below.
    GrillaDocumento& grilla = d.grilla;
    // Columns 1 and 25 are the class and the total, the latter matching the default of
    // columnaTotal.
    grilla.RevisarFila(d.s, objeto, {1, 25});
    // The default message captures pointers to the form and the grid, not `d`, which is moved from
    // before any message can be shown.
    if (!d.aviso)
        d.aviso = [f = &d.form, g = &grilla.Grilla(), solapas](const std::string& m) {
            avisoGrilla(*f, *g, solapas, m);
        };
    // The totals are copied before the move because they are needed twice: inside the
    // GrillaValores, after completions and deletions, and as the grid's own hook.
    std::function<void()> totales = d.totales;
    // The object lives on the heap so that the `this` its hooks capture stays valid when the
    // pointer is handed over; the caller must hold the result for as long as the grid can call
    // them.
    auto v = std::make_unique<GrillaValores>(std::move(d));
    // ValidarCelda hands this list to TipoValorPermitido, so it has to be set before the first
    // class is checked.
    v->valoresGrilla = sentido;
    v->sinDialogo = std::move(sinDialogo);
    v->Conectar(kColumnaClaveCheque, "IEDOCUMENTOS");
    grilla.ganchos().totales = std::move(totales);
    return v;
}

}  // namespace documents
