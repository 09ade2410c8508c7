/*
 * Gives chequebook windows their common behaviour: a fixed dialog frame, read-only grids, keyboard
 * movement between fields, bank lookups and result sets with calculated columns. A window
 * typically prepares its grid, fills it through LeerGrilla and asks FilaActual which row is
 * chosen. The functions keep no state of their own and work on the form, grid or query passed in.
 * Failures while reading a grid, moving the focus or closing are handled here, while those of the
 * bank lookups pass to the caller.
 */
#include "treasury/library/chequebooks/ComunChequeras.h"

#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "platform/ui/Control.h"
#include "treasury/library/Lectura.h"

#include <limits>

namespace treasury::chequeras {

// Names are matched exactly, and false tells the caller that the name is none of these four keys.
// An empty value sets the class to 0.
bool ClaveAbierta::AsignarClaveAbierta(std::string_view nombre, const db::Value& v) {
    if (nombre == "FI_ClaseValor")
        FI_ClaseValor = v.isEmpty() ? std::uint8_t{0} : v.toByte();
    else if (nombre == "GS_Cla_BCQ_CODIGOBANCO")
        GS_Cla_BCQ_CODIGOBANCO = Texto(v);
    else if (nombre == "GS_Cla_BCQ_DESDECHEQUE")
        GS_Cla_BCQ_DESDECHEQUE = Texto(v);
    else if (nombre == "GS_Cla_BCQ_HASTACHEQUE")
        GS_Cla_BCQ_HASTACHEQUE = Texto(v);
    else
        return false;
    return true;
}

void VentanaFija(ui::Form& form) {
    form.setBorderStyle(ui::Form::BorderStyle::FixedDialog);
    form.setControlBox(false);
    form.setMinButton(false);
    form.setMaxButton(false);
    form.setMovable(false);
    form.setShowInTaskbar(false);
    form.setStartPosition(ui::Form::StartPosition::CenterOwner);
    form.setKeyPreview(true);
}

std::string Texto(const db::Value& v) {
    return v.toText();
}

std::uint8_t ClaseElegida(const ui::ComboBox& combo) {
    const int i = combo.listIndex();
    // With nothing selected the class is 2, not 0.
    return i >= 0 ? static_cast<std::uint8_t>(combo.itemData(i)) : std::uint8_t{2};
}

void PrepararGrilla(ui::Grid& grid, int visibles, const std::vector<const char*>& cabeceras) {
    grid.setMaxCols(static_cast<int>(cabeceras.size()));
    grid.setMaxRows(0);
    grid.setVisibleRows(visibles);
    grid.setDisplayRowHeaders(false);
    grid.setOperationMode(ui::Grid::OperationMode::ReadOnly);
    grid.setGrayAreaBackColor(ui::colors::White);
    for (std::size_t c = 0; c < cabeceras.size(); ++c) {
        // The vector counts from 0 and the grid from 1, so header c goes to column c + 1.
        grid.setColumnHeader(static_cast<int>(c) + 1, cabeceras[c]);
        ui::CellFormat formato;
        formato.type = ui::CellType::Static;
        grid.setColumnFormat(static_cast<int>(c) + 1, formato);
    }
}

forms::DefinicionTabla* TablaGrilla(const ui::Form& form, std::int16_t fare) {
    // Null means there is no table to use: the form number is not positive or the form has no
    // registered entry.
    if (fare <= 0 || !forms::EntradaFormulario(form)) return nullptr;
    return &forms::TablaSubArea(form, 1);
}

void LeerGrilla(ui::Form& form, ui::Grid& grid, forms::GrillaConsulta& consulta, const std::string& rutina) {
    form.setMousePointer(ui::MousePointer::Hourglass);
    grid.setReDraw(false);
    try {
        // A failure is shown and not passed on, so the redraw and the mouse pointer switched off
        // above are restored on both ways out.
        consulta.Leer();
    } catch (const std::exception& e) {
        forms::MostrarError(form.host(), e, rutina + " - ");
    }
    grid.setReDraw(true);
    form.setMousePointer(ui::MousePointer::Default);
}

int FilaActual(const forms::GrillaConsulta* consulta) {
    if (!consulta || !consulta->resultado()) return 0;
    const int fila = consulta->FilaSeleccionada();
    // A selected row beyond the rows now in the result counts as none. Rows start at 1, which
    // leaves 0 free for that answer.
    return fila > 0 && fila <= consulta->resultado()->CantidadFilas() ? fila : 0;
}

void SalirVentana(ui::Form& form, std::int16_t fare) {
    forms::ConManejoError(form.host(), false, [&] {
        forms::LiberarFormulario(fare, form);
        forms::MostrarMensajeEstado(form.host());
        form.hide();
        return true;
    });
}

void MoverFocoConTeclas(ui::Form& form, int& tecla) {
    forms::ConManejoError(form.host(), false, [&] {
        ui::Control* antes = form.activeControl();
        if (tecla == ui::keys::Return && antes && antes->kind() == ui::Kind::Option) {
            // The class buttons are fields too: Enter goes on from them as Tab does.
            if (ui::Control* siguiente = form.nextInTabOrder(antes, false, false)) siguiente->setFocus();
        } else if (tecla == ui::keys::Return)
            forms::EnfocarControlSiguiente(tecla, form);
        else if (tecla == ui::keys::Escape)
            forms::EnfocarControlAnterior(form, nullptr, forms::SolapasVacias);
        else
            return true;
        // The key is swallowed only if the focus really moved; otherwise it stays for the control
        // to handle.
        if (form.activeControl() != antes) tecla = 0;
        return true;
    });
}

std::string SaltoLinea(const ui::Host& host) {
    const forms::Libreria* lib = forms::Libreria::de(host);
    return lib ? lib->GLO_CrLf : "\r\n";
}

std::optional<std::int16_t> CodigoBanco(const std::string& texto) {
    const std::string t = os::Trim(texto);
    // Six digits at most keep stol within range; the limit check below then rejects what a 16-bit
    // code cannot hold. " 00123 " gives 123, while "32768", "-1" and "12a" give nothing.
    if (t.empty() || t.size() > 6) return std::nullopt;
    for (char ch : t)
        if (ch < '0' || ch > '9') return std::nullopt;
    const long n = std::stol(t);
    if (n > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
    return static_cast<std::int16_t>(n);
}

std::optional<std::string> NombreBanco(data::Session& s, std::int16_t banco) {
    db::RecordSet rs = conexionLectura(s).query("SELECT BCO_DENOMINACION FROM IEBANCOS WHERE BCO_CODIGO = ?",
                                                {db::Value(banco)});
    if (rs.eof()) return std::nullopt;
    // A bank with a null name gives empty text, which differs from no value, the answer for a bank
    // that does not exist.
    return rs[0].isNull() ? std::string() : rs[0].toText();
}

std::optional<db::RecordSet> LeerCuentaBancaria(data::Session& s, std::int16_t banco,
                                                const std::string& cuenta) {
    // An empty account is answered without a query, the same way as one that is not found.
    if (cuenta.empty()) return std::nullopt;
    db::RecordSet rs = conexionLectura(s).query(
        "SELECT BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_DENOMINACION, BCT_FECHABAJA, BCT_CAUT_FORMATO FROM "
        "IEBANCOSCUENTA WHERE BCT_CODIGOBANCO = ? AND BCT_CODIGOCTACTE = ?",
        {db::Value(banco), db::Value(cuenta)});
    if (rs.eof()) return std::nullopt;
    return rs;
}

void RefrescarFondo(ui::Form* tabla) {
    if (!tabla) return;
    // A form without that control, or with one of another kind, is left as it is.
    if (auto* fondo = dynamic_cast<ui::Container*>(tabla->findControl("SFRMFondo"))) fondo->refresh();
}

db::Value ResultadoCalculado::Campo(std::string_view nombre) {
    if (EsFin()) return filas_->Campo(nombre);  // raises: no current row
    return CampoEn(AbsolutePosition(), nombre);
}

db::Value ResultadoCalculado::CampoEn(int posicion, std::string_view nombre) {
    if (posicion < 1 || posicion > CantidadFilas()) return db::Value::null();
    // The calculation is asked first and may replace a stored column of the same name; the stored
    // value is used only when it gives none.
    if (std::optional<db::Value> v = calculo_(*filas_, posicion, nombre)) return *v;
    return filas_->CampoEn(posicion, nombre);
}

// A null or a value that cannot be read as a date shows as empty text, so one bad date does not
// stop the grid from filling.
db::Value FechaVista(const db::Value& v) {
    if (v.isNull()) return db::Value(std::string());
    try {
        return db::Value(v.toDate().ddmmyyyy());
    } catch (const std::exception&) {
        return db::Value(std::string());
    }
}

}  // namespace treasury::chequeras
