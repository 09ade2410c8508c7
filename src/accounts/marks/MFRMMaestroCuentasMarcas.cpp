/*
 * Shows one account's marks as a grid of ticks and passes the ticks to the posting code. The
 * caller fills the header through AsignarPropiedad, and the first activation loads the grid from
 * the catalogue and the account's rows. "&Grabar" turns the grid back into a list of MarcaCuenta
 * for GuardarMarcasCuenta, which decides what to write. The session is shared with the caller: the
 * mode is copied on activation and put back by Cerrar, which every way of closing coded here goes
 * through.
 */
#include "accounts/marks/MFRMMaestroCuentasMarcas.h"

#include "accounts/marks/posting/GrabarMarcasCuenta.h"

#include <cstdint>
#include <exception>
#include <set>
#include <vector>

namespace accounts {

namespace {

// An empty box reads as 0. Text that is not a number makes std::stoi throw, so calls belong inside
// an error handler, as in the load and the save below.
std::int16_t entero16(const ui::Edit& e) {
    const std::string v = e.value();
    return v.empty() ? std::int16_t{0} : static_cast<std::int16_t>(std::stoi(v));
}
std::int32_t entero32(const ui::Edit& e) {
    const std::string v = e.value();
    return v.empty() ? 0 : std::stoi(v);
}

}  // namespace

MFRMMaestroCuentasMarcas::MFRMMaestroCuentasMarcas(data::Session& s)
    : forms::Formulario(s.host, "MFRMMaestroCuentasMarcas"), s_(s) {
    setCaption("Marcaciones de una Cuenta Corriente");
    setBorderStyle(BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setStartPosition(StartPosition::CenterOwner);
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };

    MLBLCuenta.setCaption("Cuenta");
    // The casts give the list a single element type; without them the braces would mix pointer
    // types and the loop would not compile.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MLBLCuenta), static_cast<ui::Control*>(&FPLIUen),
          static_cast<ui::Control*>(&FPLICodigoCuenta), static_cast<ui::Control*>(&FTXTNombre)})
        c->setLayoutRow(1);
    FPLIUen.setWidthChars(4);
    FPLICodigoCuenta.setWidthChars(8);
    FTXTNombre.setWidthChars(40);
    for (ui::Edit* e : {static_cast<ui::Edit*>(&FPLIUen), static_cast<ui::Edit*>(&FPLICodigoCuenta),
                        static_cast<ui::Edit*>(&FTXTNombre)}) {
        e->setReadOnly(true);
        e->setBackColor(ui::colors::ReadOnlyGreen);
        e->setTabStop(false);
    }

    ui::Grid& g = FSPRMaestroCuentasMarcas;
    g.setLayoutRow(2);
    g.setDisplayRowHeaders(false);
    g.setMaxCols(3);
    g.setMaxRows(0);
    g.setVisibleRows(12);
    g.setColumnHeader(ColMarca, "Marca");
    g.setColumnHeader(ColDescripcion, "Descripción");
    g.setColumnHeader(ColSiNo, "Si/No");
    g.setColWidthChars(ColMarca, 5.0);
    g.setColWidthChars(ColDescripcion, 38.25);
    g.setColWidthChars(ColSiNo, 5.0);
    ui::CellFormat estatico;
    estatico.type = ui::CellType::Static;
    g.setColumnFormat(ColMarca, estatico);
    g.setColumnFormat(ColDescripcion, estatico);
    ui::CellFormat tilde;
    tilde.type = ui::CellType::Check;
    g.setColumnFormat(ColSiNo, tilde);

    SCMDGrabar.setCaption("&Grabar");
    SCMDGrabar.setLayoutRow(3);
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setLayoutRow(3);
    onActivate = [this] { Form_Activate(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    // Puts the normal pointer back when the focus leaves the button, besides the reset at the end
    // of the save.
    SCMDGrabar.onLostFocus = [this] { setMousePointer(ui::MousePointer::Default); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

// Names outside these four give false and change nothing, so the caller can tell that the property
// was not taken here.
bool MFRMMaestroCuentasMarcas::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion") {
        PrimeraActivacion = valor.toBoolOr(false);
    } else if (nombre == "FPLIUen") {
        FPLIUen.setText(valor.toText());
    } else if (nombre == "FPLICodigoCuenta") {
        FPLICodigoCuenta.setText(valor.toText());
    } else if (nombre == "FTXTNombre") {
        FTXTNombre.setText(valor.toText());
    } else {
        return false;
    }
    return true;
}

// Loads only when the caller has set PrimeraActivacion, and clears it at once. Later activations
// return here, so ticks not yet saved are not overwritten by a reload.
void MFRMMaestroCuentasMarcas::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Must be taken before the load, because a load that fails goes to Cerrar, which writes modo_
    // back into the session.
    modo_ = s_.GLO_Modo;
    if (!forms::ConManejoError(host(), false, [&] { return CargarMarcasCuenta(); })) {
        Cerrar();
        return;
    }
    FSPRMaestroCuentasMarcas.setFocus();
}

bool MFRMMaestroCuentasMarcas::CargarMarcasCuenta() {
    db::RecordSet catalogo;
    s_.GLO_SQLADO.GetRS(catalogo, s_.GLO_ConexionADO,
                        "SELECT MCM_MARCA, MCM_DESCRIPCION, 0 FROM MAESTROCUENTASMARCAS ORDER BY MCM_MARCA");
    // Without catalogue rows there is nothing to tick; the false result makes Form_Activate close
    // the form.
    if (catalogo.eof()) {
        host().msgBox("No se encontraron las Marcas de las Cuentas en General", ui::msg::Critical,
                      "Atención");
        return false;
    }
    db::RecordSet cuenta;
    s_.GLO_SQLADO.GetRS(
        cuenta, s_.GLO_ConexionADO,
        "SELECT MCM_MARCA FROM MAESTROCUENTASMARCASON WHERE MCM_CODIGOUEN = ? AND MCM_CODIGOMAE = ?",
        {db::Value(entero16(FPLIUen)), db::Value(entero32(FPLICodigoCuenta))});
    // The account's marks are gathered first so that each catalogue row needs just a lookup. With
    // catalogue 1, 2, 3 and an account holding 2, the ticks become "0", "1", "0".
    std::set<std::int32_t> tiene;
    for (; !cuenta.eof(); cuenta.moveNext()) tiene.insert(cuenta[0].toInt32());
    ui::Grid& g = FSPRMaestroCuentasMarcas;
    g.setMaxRows(0);
    int fila = 0;
    for (; !catalogo.eof(); catalogo.moveNext()) {
        // Grid rows count from 1, and the row has to exist before its cells are written.
        g.setMaxRows(++fila);
        const std::int32_t marca = catalogo[0].toInt32();
        g.setText(fila, ColMarca, std::to_string(marca));
        g.setText(fila, ColDescripcion, catalogo[1].toText());
        g.setValue(fila, ColSiNo, tiene.count(marca) ? "1" : "0");
    }
    return true;
}

void MFRMMaestroCuentasMarcas::SCMDGrabar_Click() {
    // Disabled for the whole save so that a second click cannot start another one. The catch below
    // does not rethrow, so the lines that restore the pointer and the button also run after a
    // standard exception.
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    bool ok = false;
    try {
        const ui::Grid& g = FSPRMaestroCuentasMarcas;
        std::vector<MarcaCuenta> marcas;
        // Unticked rows travel too: the posting needs them to find the marks to remove. The number
        // is read back from the text that CargarMarcasCuenta wrote in the cell.
        for (int fila = 1; fila <= g.maxRows(); ++fila)
            marcas.push_back({std::stoi(g.text(fila, ColMarca)), g.value(fila, ColSiNo) == "1"});
        ok = GuardarMarcasCuenta(s_, entero16(FPLIUen), entero32(FPLICodigoCuenta), modo_, marcas);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    setMousePointer(ui::MousePointer::Default);
    SCMDGrabar.setEnabled(true);
    if (!ok) {
        // The grid keeps the user's ticks, to save again or leave.
        s_.GLO_Respuesta = false;
        return;
    }
    Cerrar();
}

// Leaves without touching the database; the zeros tell the caller that no account was chosen.
void MFRMMaestroCuentasMarcas::SCMDSalir_Click() {
    s_.GLO_Respuesta = false;
    s_.GLO_UenElegida = 0;
    s_.GLO_CodigoElegido = 0;
    Cerrar();
}

// Hides the form without destroying it, after restoring the mode the session had on activation.
void MFRMMaestroCuentasMarcas::Cerrar() {
    s_.GLO_Modo = modo_;
    hide();
}

}  // namespace accounts
