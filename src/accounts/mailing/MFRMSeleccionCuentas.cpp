#include "accounts/mailing/MFRMSeleccionCuentas.h"

#include "accounts/analyses/FiltrosAnalisis.h"
#include "accounts/email/MOD_Emails.h"
#include "accounts/labels/SincronizarMaestroEtiquetas.h"
#include "data/FuncionesAPIs.h"

#include <exception>
#include <initializer_list>
#include <string>

namespace accounts {

namespace {

// Only the labels of accounts that have an address of the model notes' fixed contact.
constexpr const char* kConDireccionNotaModelo =
    " WHERE (SELECT COUNT(*) FROM MAD_MAESTROCUENTASCONTACTOSEMAILS WHERE EML_CODIGOUEN = MET_CODIGOUEN AND "
    "EML_CODIGOMAE = MET_CODIGO AND EML_TIPOCONTACTO = 'F' AND EML_IDCONTACTO = ?) > 0";

}  // namespace

MFRMSeleccionCuentas::MFRMSeleccionCuentas(data::Session& s)
    : forms::Formulario(s.host, "MFRMSeleccionCuentas"), s_(s) {
    // The first focus goes through it to the first field; it is never drawn.
    Auxiliar.setFocusStop(true);
    setCaption("Seleccione las cuentas");
    setBorderStyle(BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setStartPosition(StartPosition::CenterOwner);
    setKeyPreview(true);
    onKeyPress = [this](int& key) { data::ConvertirEnterEnTab(*this, key); };

    Auxiliar.setWidthChars(1);
    SCMDUen.setCaption("U&en");
    SCMDUen.setTabStop(false);
    FPLIUen.setWidthChars(4);
    FTXTNombreuen.setWidthChars(30);
    FTXTNombreuen.setReadOnly(true);
    FTXTNombreuen.setTabStop(false);
    FTXTNombreuen.setBackColor(ui::colors::ReadOnlyGreen);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Auxiliar, &SCMDUen, &FPLIUen, &FTXTNombreuen})
        c->setLayoutRow(1);
    SCMDOrdenMarca.setCaption("");
    SCMDOrdenCuenta.setCaption("Cuenta");
    SCMDOrdenRazonSocial.setCaption("Razón Social");
    // The order buttons stand over the columns they sort.
    for (ui::Button* b : {&SCMDOrdenMarca, &SCMDOrdenCuenta, &SCMDOrdenRazonSocial}) b->setLayoutRow(2);
    FSPRMaestroCuentas.setOperationMode(ui::Grid::OperationMode::Normal);
    DefinirGrillaEtiquetas(FSPRMaestroCuentas);
    FSPRMaestroCuentas.setLayoutRow(3);
    SFRMAvance.setCaption("Actualizando...");
    SFRMAvance.setVisible(false);
    MPGBAvance.setMax(100);
    SFRMAvance.setLayoutRow(4);
    SCMDMarcadoAvanzado.setCaption("Marcado A&vanzado");
    SCMDMarcar.setCaption("&Marcar");
    SCMDMarcarTodo.setCaption("Marcar &Todo");
    SCMDDesmarcar.setCaption("&Desmarcar");
    SCMDDesmarcarTodo.setCaption("D&esmarcar Todo");
    SCMDEnviar.setCaption("&Enviar");
    SCMDSalir.setCaption("&Cancelar");
    SCMDSalir.setCausesValidation(false);
    for (ui::Button* b : {&SCMDMarcadoAvanzado, &SCMDMarcar, &SCMDMarcarTodo, &SCMDDesmarcar,
                          &SCMDDesmarcarTodo, &SCMDEnviar, &SCMDSalir})
        b->setLayoutRow(5);
    for (ui::Button* b : {&SCMDMarcar, &SCMDMarcarTodo, &SCMDDesmarcar, &SCMDDesmarcarTodo})
        b->setEnabled(false);

    onActivate = [this] { Form_Activate(); };
    Auxiliar.onGotFocus = [this] { Auxiliar_GotFocus(); };
    FPLIUen.onLostFocus = [this] { FPLIUen_LostFocus(); };
    FSPRMaestroCuentas.onGotFocus = [this] { FSPRMaestroCuentas_GotFocus(); };
    FSPRMaestroCuentas.onGridChange = [this](int col, int fila) { FSPRMaestroCuentas_Change(col, fila); };
    FSPRMaestroCuentas.onKeyDown = [this](int& key, int shift) { FSPRMaestroCuentas_KeyDown(key, shift); };
    SCMDOrdenMarca.onClick = [this] { Ordenar(G::OrdenMarca); };
    SCMDOrdenCuenta.onClick = [this] { Ordenar(G::OrdenCuenta); };
    SCMDOrdenRazonSocial.onClick = [this] { Ordenar(G::OrdenRazonSocial); };
    SCMDMarcadoAvanzado.onClick = [this] { FSPRMaestroCuentas.setFocus(); };
    SCMDMarcar.onClick = [this] { MarcarFila(true); };
    SCMDDesmarcar.onClick = [this] { MarcarFila(false); };
    SCMDMarcarTodo.onClick = [this] { MarcarTodas(true); };
    SCMDDesmarcarTodo.onClick = [this] { MarcarTodas(false); };
    SCMDEnviar.onClick = [this] { SCMDEnviar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

bool MFRMSeleccionCuentas::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "Cantidad_A_Seleccionar")
        Cantidad_A_Seleccionar = valor.toInt32Or(0);
    else
        return false;
    return true;
}

std::int16_t MFRMSeleccionCuentas::UenFiltro() const {
    return static_cast<std::int16_t>(NumeroCampo(FPLIUen.text()));
}

void MFRMSeleccionCuentas::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    orden_ = G::OrdenCuenta;
    ascendente_ = true;
    FPLIUen.setText(std::to_string(s_.GLO_UenProceso));
    uenCargada_ = s_.GLO_UenProceso;
    if (Cantidad_A_Seleccionar == 1) {
        for (ui::Button* b : {&SCMDMarcarTodo, &SCMDDesmarcarTodo, &SCMDMarcadoAvanzado})
            b->setVisible(false);
        FSPRMaestroCuentas.setOperationMode(ui::Grid::OperationMode::SingleSelect);
    }
    forms::ConManejoError(host(), false, [this] {
        MostrarUenFiltro(s_, *this, FPLIUen, FTXTNombreuen);
        return true;
    });
}

// First in the tab order: the opening and every wrap of the tab order pass here, so that the first
// arrival at the grid always loads it.
void MFRMSeleccionCuentas::Auxiliar_GotFocus() {
    FSPRMaestroCuentas.setMaxRows(0);
    uenCargada_ = -1;
    FPLIUen.setFocus();
}

void MFRMSeleccionCuentas::FPLIUen_LostFocus() {
    const bool sincronizado = forms::ConManejoError(host(), false, [this] {
        MostrarUenFiltro(s_, *this, FPLIUen, FTXTNombreuen);
        SFRMAvance.setCaption("Actualizando");
        return SincronizarMaestroEtiquetas(s_, *this, SFRMAvance, MPGBAvance, UenFiltro(), false);
    });
    if (sincronizado) return;
    FPLIUen.setText(std::to_string(s_.GLO_UenProceso));
    forms::ConManejoError(host(), false, [this] {
        MostrarUenFiltro(s_, *this, FPLIUen, FTXTNombreuen);
        return true;
    });
}

void MFRMSeleccionCuentas::FSPRMaestroCuentas_GotFocus() {
    if (UenFiltro() == uenCargada_) return;
    setMousePointer(ui::MousePointer::Hourglass);
    const bool hay = forms::ConManejoError(host(), false, [this] { return Inicializarrenglones(); });
    setMousePointer(ui::MousePointer::Default);
    if (!hay) FPLIUen.setFocus();
}

bool MFRMSeleccionCuentas::Inicializarrenglones() {
    cargando_ = true;
    std::string sql = ConsultaGrillaEtiquetas(Cantidad_A_Seleccionar != 1) + kConDireccionNotaModelo;
    db::Params p{db::Value(kContactoNotaModelo)};
    if (UenFiltro() != 0) {
        sql += " AND MET_CODIGOUEN = ?";
        p.push_back(db::Value(UenFiltro()));
    }
    sql += OrdenGrillaEtiquetas(orden_, !ascendente_);
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, sql, p);
    if (LlenarGrillaEtiquetas(FSPRMaestroCuentas, rs) == 0) {
        host().msgBox("No Hay Registros para Visualizar", ui::msg::Critical, "Advertencia");
        return false;
    }
    for (ui::Button* b : {&SCMDMarcar, &SCMDMarcarTodo, &SCMDDesmarcar, &SCMDDesmarcarTodo, &SCMDEnviar})
        b->setEnabled(true);
    // Only a list that found rows stays: an empty one is tried again at the next arrival.
    uenCargada_ = UenFiltro();
    FSPRMaestroCuentas.setActiveCell(1, G::ColUen);
    cargando_ = false;
    return true;
}

bool MFRMSeleccionCuentas::LeerMarcaFila(int fila, int col) const {
    return FSPRMaestroCuentas.value(fila, col) == "1";
}

void MFRMSeleccionCuentas::Ordenar(int orden) {
    if (orden == orden_)
        ascendente_ = !ascendente_;
    else
        orden_ = orden;
    // The list is read again in the new order at the grid's focus.
    uenCargada_ = -1;
    if (FSPRMaestroCuentas.hasFocus())
        FSPRMaestroCuentas_GotFocus();
    else
        FSPRMaestroCuentas.setFocus();
}

void MFRMSeleccionCuentas::FSPRMaestroCuentas_Change(int col, int fila) {
    if (col == G::ColMarca && !cargando_) GrabarMarcaCuenta(fila);
}

void MFRMSeleccionCuentas::FSPRMaestroCuentas_KeyDown(int& key, int /*shift*/) {
    if (key != ui::keys::Space || cargando_ || Cantidad_A_Seleccionar == 1) return;
    ui::Grid& g = FSPRMaestroCuentas;
    const int fila = g.activeRow();
    // On the mark itself the grid toggles it and reports the change.
    if (fila < 1 || fila > g.maxRows() || g.activeCol() == G::ColMarca) return;
    g.setValue(fila, G::ColMarca, LeerMarcaFila(fila, G::ColMarca) ? "0" : "1");
    GrabarMarcaCuenta(fila);
    key = 0;
}

void MFRMSeleccionCuentas::GrabarMarcaCuenta(int fila) {
    const ui::Grid& g = FSPRMaestroCuentas;
    if (!GrabarMarcaEtiqueta(s_, static_cast<std::int16_t>(NumeroCampo(g.text(fila, G::ColUen))),
                             NumeroCampo(g.text(fila, G::ColCuenta)), LeerMarcaFila(fila, G::ColMarca)))
        host().msgBox("No se pudo marcar/desmarcar la cuenta", ui::msg::Exclamation, "Atención");
}

void MFRMSeleccionCuentas::MarcarFila(bool marca) {
    ui::Grid& g = FSPRMaestroCuentas;
    const int fila = g.activeRow();
    if (fila >= 1 && fila <= g.maxRows() && LeerMarcaFila(fila, G::ColMarca) != marca) {
        g.setValue(fila, G::ColMarca, marca ? "1" : "0");
        GrabarMarcaCuenta(fila);
    }
    g.setFocus();
}

// Only the rows whose mark changes are written, one call each, with the progress frame counting them.
void MFRMSeleccionCuentas::MarcarTodas(bool marca) {
    ui::Grid& g = FSPRMaestroCuentas;
    SFRMAvance.setCaption(marca ? "Marcando" : "Desmarcando");
    MPGBAvance.setMax(g.maxRows() > 0 ? g.maxRows() : 1);
    MPGBAvance.setValue(0);
    SFRMAvance.setVisible(true);
    setMousePointer(ui::MousePointer::Hourglass);
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        MPGBAvance.setValue(fila);
        if (LeerMarcaFila(fila, G::ColMarca) == marca) continue;
        g.setValue(fila, G::ColMarca, marca ? "1" : "0");
        GrabarMarcaCuenta(fila);
    }
    setMousePointer(ui::MousePointer::Default);
    SFRMAvance.setVisible(false);
    g.setFocus();
}

void MFRMSeleccionCuentas::SCMDEnviar_Click() {
    const ui::Grid& g = FSPRMaestroCuentas;
    const int fila = g.activeRow();
    if (Cantidad_A_Seleccionar == 1 && g.maxRows() > 0 && fila >= 1 && fila <= g.maxRows()) {
        s_.GLO_UenCuentaComprobante = static_cast<std::int16_t>(NumeroCampo(g.text(fila, G::ColUen)));
        s_.GLO_CodigoCuentaComprobante = NumeroCampo(g.text(fila, G::ColCuenta));
        s_.GLO_DescripcionElegida = g.text(fila, G::ColRazonSocial);
    }
    s_.GLO_Respuesta = true;
    hide();
}

void MFRMSeleccionCuentas::SCMDSalir_Click() {
    s_.GLO_Respuesta = false;
    hide();
}

}  // namespace accounts
