/*
 * Lists the VAT adjustments of current accounts in a grid with opening, debit, credit and closing
 * totals, on top of the shared GrillaCtaCte template. Leaving a filter field runs FiltroPerdioFoco
 * or CuentaPerdioFoco, which switch the reload off, check the value through ValidarCampo and
 * switch it on again only if it is accepted. Recargar then fills the grid, AbrirConsulta turns the
 * filters into SQL and totals the rows, and LlenarCelda writes each cell. Totals and cells both
 * take their amounts from ImportesFila, so they follow the same currency rules. Action must be
 * assigned before activation, because AlActivar sets up the buttons from it.
 */
#include "accounts/vat_adjustment/IEMFRMGrillaAjustesIva.h"

#include "accounts/analytic/LectorCtaCteAnalitica.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Parametros.h"

#include <cstdlib>
#include <utility>

namespace accounts {

namespace {

// Splits by position: "20240315" gives 2024, 3 and 15. The text must be at least six characters
// long, since substr throws when its start lies past the end; callers therefore leave out empty
// dates before converting.
db::DateTime fechaDe(const std::string& aaaammdd) {
    return db::DateTime::date(std::atoi(aaaammdd.substr(0, 4).c_str()),
                              std::atoi(aaaammdd.substr(4, 2).c_str()),
                              std::atoi(aaaammdd.substr(6, 2).c_str()));
}

// "a-b": the dash and the second part only when the second has a value.
std::string unir(const db::Value& a, const db::Value& b) {
    // Calls can be nested to join three parts: "A" and "5" give "A-5", and joining that with "123"
    // gives "A-5-123".
    std::string t = TextoCampo(a);
    if (!TextoCampo(b).empty()) t += "-" + TextoCampo(b);
    return t;
}

}  // namespace

IEMFRMGrillaAjustesIva::IEMFRMGrillaAjustesIva(data::Session& s)
    : GrillaCtaCte(s, "IEMFRMGrillaAjustesIva", "SAR_SPRAJUSTESIVA", kFilasPagina, Columnas) {
    // The first focus goes through it to the first field; it is never drawn.
    ftxtprimerfoco.setFocusStop(true);
    setCaption("Ajustes de Iva");
    ftxtprimerfoco.setTabStop(false);
    ftxtprimerfoco.setWidthChars(1);
    MLBLUenCompras.setCaption("U.E.N. :");
    // The upper limit is the largest signed 16-bit number, and the code is narrowed to
    // std::int16_t wherever it is bound to a query. A wider range here would need wider parameters
    // there.
    FintUenCompras.setRange("0", "32767");
    ScmdAyuSucursal.setCaption("...");
    ScmdAyuSucursal.setCausesValidation(false);
    FtxtUenNombre.setReadOnly(true);
    FtxtUenNombre.setTabStop(false);
    FtxtUenNombre.setWidthChars(20);
    MLBLComprasa.setCaption("Ajustes de Iva a :");
    // It only picks: what is typed there chooses an item, never a text of its own.
    McboComprasa.setStyle(ui::ComboBox::Style::DropDownList);
    // The 1 is the item's data, not its position. McboComprasa_Aceptado compares against it and
    // does nothing for other values.
    McboComprasa.addItem("Cuentas", 1);
    McboComprasa.setWidthChars(12);
    MLBLFechaDesde.setCaption("Desde : ");
    MLBLFechaHasta.setCaption("Hasta : ");
    SchkPorFechaVencimiento.setCaption("Por Fecha Vencimiento");
    SchkNoCancelados.setCaption("Movimientos No Cancelados");
    FtxtNombreCuenta.setWidthChars(30);
    // The purchases UEN and the kind above the template's header; the checks below the dates.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&MLBLUenCompras, &FintUenCompras, &ScmdAyuSucursal,
                                             &FtxtUenNombre, &MLBLComprasa, &McboComprasa})
        c->setLayoutRow(-1);
    // And before the account in the tab order, as they read: Tab and Enter go from "Ajustes de Iva a"
    // to the account.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FintUenCompras, &ScmdAyuSucursal, &McboComprasa})
        c->setTabIndex(FintUenCuenta.tabIndex() - 1);
    putInRow({&MLBLAgrupacion, &McboAgrupacion, &MLBLFechaDesde, &FmskFechaDesde, &MLBLFechaHasta,
              &FmskFechaHasta});
    // Placed relative to the Agrupacion row rather than at a fixed number, so these controls stay
    // just under it if that row moves.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&ftxtprimerfoco, &SchkPorFechaVencimiento, &SchkNoCancelados})
        c->setLayoutRow(MLBLAgrupacion.layoutRow() + 1);

    // Headings and widths are parallel lists of 14 entries in column order, so a new column needs
    // an entry in both as well as in the column constants. The last two lists name the date
    // columns and the amount columns.
    DefinirColumnas({"Fecha", "Vencimiento", "Beneficiario", "Uen", "Agr.", "Tipo", "Comprobante", "Cta",
                     "D/C", "Mo", "Debe", "Haber", "", "Saldo"},
                    {10, 10, 15, 4, 4, 9, 12, 4, 4, 4, 10, 10, 0, 0}, {ColFecha, ColVencimiento},
                    {ColDebe, ColHaber, ColSaldo});
    // The balance takes what the others leave; the paid mark has no heading.
    Ssprtabla.setColHidden(ColCancelada, true);

    MLBLSaldoAnterior.setCaption("Saldo Anterior");
    MLBLDebe.setCaption("Debe");
    MLBLHaber.setCaption("Haber");
    MLBLSaldo.setCaption("Saldo");
    CajasSaldo({&FdblSaldoAnterior, &FdblDebe, &FdblHaber, &FdblSaldo});
    putInRow({&MLBLDebe, &FdblDebe, &MLBLHaber, &FdblHaber, &MLBLSaldo, &FdblSaldo});
    putInRow({&MLBLSaldoAnterior, &FdblSaldoAnterior});
    SCMDAgregar.setCaption("&Agregar");
    SCMDConsultar.setCaption("&Consultar");
    SCMDEliminar.setCaption("&Eliminar");
    ScmdDetallePagos.setCaption("&Detalle Pagos Aplicados");
    ScmdListar.setCaption("Listar");
    putInRow({&SCMDAgregar, &SCMDConsultar, &SCMDEliminar, &ScmdDetallePagos, &ScmdListar, &ScmdSalir});

    // From here on the handlers are connected. They capture this, which is valid because the
    // controls are members and go away with the form.
    SCMDAgregar.onClick = [this] { SCMDAgregar_Click(); };
    SCMDConsultar.onClick = [this] { SCMDConsultar_Click(); };
    SCMDEliminar.onClick = [this] { SCMDEliminar_Click(); };
    ScmdDetallePagos.onClick = [this] { ScmdDetallePagos_Click(); };
    ScmdAyuSucursal.onClick = [this] {
        uenPendiente_ = false;  // the lookup checks what it brings
        ScmdAyuSucursal_Click();
    };
    // The list's own field numbers replace the template's handlers. Enter from the UEN checks it and
    // goes on to "Ajustes de Iva a", past its lookup button; a UEN left for the button by Tab or a
    // click is checked when the focus leaves the button for another field (the lookup checks its own
    // choice).
    FintUenCompras.onLostFocus = [this] {
        // Assigned on every loss of focus, so it is true only when the focus went straight to the
        // lookup button; a move to any other control clears an older pending check.
        uenPendiente_ = activeControl() == &ScmdAyuSucursal;
        FiltroPerdioFoco(FintUenCompras, 1, "Codigo de Sucursal", {&ScmdAyuSucursal, &ScmdSalir});
    };
    ScmdAyuSucursal.onLostFocus = [this] {
        // std::exchange reads and clears the flag in one step, so a pending check runs at most
        // once. Going back to the UEN field needs no check here, because leaving that field again
        // starts its own.
        if (!std::exchange(uenPendiente_, false) || activeControl() == &FintUenCompras) return;
        FiltroPerdioFoco(FintUenCompras, 1, "Codigo de Sucursal", {&ScmdSalir});
    };
    McboComprasa.onLostFocus = [this] { FiltroPerdioFoco(McboComprasa, 4, "Compras A", {&ScmdSalir}); };
    FintUenCuenta.onLostFocus = [this] { CuentaPerdioFoco(true); };
    FintCodigoCuenta.onLostFocus = [this] { CuentaPerdioFoco(false); };
    McboAgrupacion.onLostFocus = [this] { FiltroPerdioFoco(McboAgrupacion, 9, "Agrupacion", {&ScmdSalir}); };
    FmskFechaDesde.onLostFocus = [this] {
        FiltroPerdioFoco(FmskFechaDesde, 12, "Fecha Desde", {&ScmdSalir});
    };
    FmskFechaHasta.onLostFocus = [this] {
        FiltroPerdioFoco(FmskFechaHasta, 13, "Fecha Hasta", {&ScmdSalir});
    };
    FdblCambio.onLostFocus = [this] { FiltroPerdioFoco(FdblCambio, 16, "Cambio", {&ScmdSalir}); };
    // The template's leaving (registry slot, status text, result sets, hiding) after the document's.
    auto salir = ScmdSalir.onClick;
    // The earlier handler was copied before this assignment replaces it, and the lambda keeps that
    // copy. Capturing the button's onClick itself would make the handler call itself.
    ScmdSalir.onClick = [this, salir] {
        ScmdSalir_Click();
        if (salir) salir();
    };
}

IEMFRMGrillaAjustesIva::~IEMFRMGrillaAjustesIva() {
    // ajuste_ is null until AlActivar creates it, so a form destroyed before activation has
    // nothing to unload. The catch-all is needed because an exception leaving a destructor ends
    // the program.
    try {
        if (ajuste_) ajuste_->unload();
    } catch (...) {
        // The document holds no lock once hidden; nothing is left to release.
    }
}

// Returns true only when the name was taken; any other name changes nothing and returns false. The
// comparison is case-sensitive, which is why the activation flag is listed in two spellings. A
// null flag reads as false.
bool IEMFRMGrillaAjustesIva::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "Action")
        Action = valor.toByte();
    else if (nombre == "primeractivacion" || nombre == "PrimeraActivacion")
        primeractivacion = valor.toBoolOr(false);
    else
        return false;
    return true;
}

// Worked out from Action at each call, so it follows a later change of mode.
std::string IEMFRMGrillaAjustesIva::LetraRestriccion() const {
    return treasury::ObtenerLetraAccion(Action);
}

// ---- first activation

void IEMFRMGrillaAjustesIva::AlActivar() {
    SetActiva(true);
    // A list in both modes: Escape from any of its boxes closes it (its adjustments are typed in
    // their own form), instead of stepping back through its filters.
    forms::CerrarConEscape(ScmdSalir);
    // Mode 6 allows adding and deleting, mode 4 only consulting. The buttons that need a row start
    // disabled in both, since nothing has been read yet; Recargar enables them once there are
    // rows. Any other value keeps the constructor's caption and leaves the buttons as they were.
    if (Action == 6) {
        setCaption("Actualización de Ajustes de Iva");
        SCMDAgregar.setVisible(true);
        SCMDAgregar.setEnabled(true);
        for (ui::Button* b : {&SCMDConsultar, &SCMDEliminar}) {
            b->setVisible(true);
            b->setEnabled(false);
        }
        ScmdListar.setEnabled(false);
    } else if (Action == 4) {
        setCaption("Consulta de Ajustes de Iva");
        SCMDAgregar.setVisible(false);
        SCMDEliminar.setVisible(false);
        SCMDConsultar.setVisible(true);
        SCMDConsultar.setEnabled(false);
        ScmdListar.setEnabled(false);
    }
    McboComprasa.setListIndex(0);
    HabilitarAgrupaciones();
    SchkNoCancelados.setValue(true);
    SchkPorFechaVencimiento.setValue(false);
    SOPTPesos.setValue(true);
    for (ui::OptionButton* o : {&SOPTPesos, &SOPTSoloPesos, &SOPTDolares}) o->setEnabled(true);
    // The rate starts at 1 and is locked together with its button, to match the pesos option
    // chosen just above.
    FdblCambio.setValue("1");
    FdblCambio.setEnabled(false);
    ScmdCambios.setEnabled(false);
    SchkCambioOriginal.setEnabled(true);
    SchkCambioOriginal.setValue(true);
    // The form owns this object through ajuste_. Assigning a new one destroys any earlier one, and
    // the destructor unloads the last.
    ajuste_ = std::make_unique<IEMFRMAjustesIva>(s_);
    ajuste_->load();
    ftxtprimerfoco.setFocus();
    // Fallback for when the focus did not move on from ftxtprimerfoco by itself. The test avoids
    // focusing the field a second time when it already has the focus.
    if (!forms::EsControlActivo(*this, FintUenCompras)) FintUenCompras.setFocus();
}

// ---- header checks

bool IEMFRMGrillaAjustesIva::ValidarCampo(int campo, ui::Control& c, const std::string& etiqueta) {
    const std::string valor = os::Trim(forms::CMObtieneValorControl(*this, c, false, false, ""));
    // Translates this list's field numbers into the template's: 5 becomes 1, 6 becomes 2, 9
    // becomes 5, 12 becomes 8 and 16 becomes 12. Numbers 1, 4 and 13 have rules of their own
    // further down. Passing a number straight to the template would run the check of another
    // field.
    switch (campo) {
        case 5:
            // "0" stands for every account, so it is accepted before the template's check is
            // reached. Field 6 does the same.
            return valor == "0" || GrillaCtaCte::ValidarCampo(1, c, etiqueta);
        case 6:
            return valor == "0" || GrillaCtaCte::ValidarCampo(2, c, etiqueta);
        case 9:
            return GrillaCtaCte::ValidarCampo(5, c, etiqueta);
        case 12:
            return GrillaCtaCte::ValidarCampo(8, c, etiqueta);
        case 16:
            return GrillaCtaCte::ValidarCampo(12, c, etiqueta);
        default:
            break;
    }
    try {
        switch (campo) {
            case 1: {
                // The purchases UEN is optional: blank passes without a query, and AbrirConsulta
                // then adds no branch condition.
                if (valor.empty()) return true;
                db::RecordSet rs = treasury::conexionLectura(s_).query(
                    "SELECT SUC_DENOMINACION FROM IESUCURSALES WHERE SUC_CODIGO = ?",
                    {db::Value(std::int16_t(std::atoi(valor.c_str())))});
                if (rs.eof()) return Rechazar(c, "Uen Inexistente");
                return true;
            }
            case 4:
                if (!forms::ValidarCombo(*this, McboComprasa, etiqueta)) return false;
                if (McboComprasa.listIndex() < 0)
                    return Rechazar(c, "\r\n" + forms::MensajeDatoObligatorio(os::upperCase(etiqueta)));
                return true;
            case 13: {
                // The date must first pass the same template check as the start date; only then is
                // the range compared.
                if (!GrillaCtaCte::ValidarCampo(8, c, etiqueta)) return false;
                const std::string hasta = forms::CMObtieneValorControl(*this, c, false, false, "AAAAMMDD");
                const std::string desde = FechaDesde();
                // Year-first text of eight digits sorts in date order, so a string comparison is
                // enough: from "20240201" to "20240131" is refused, while equal dates pass. With
                // either end missing there is no range to check.
                if (hasta.size() == 8 && !desde.empty() && desde > hasta)
                    return Rechazar(c, "Fecha Inválida");
                return true;
            }
            default:
                return true;
        }
    } catch (const std::exception& e) {
        // A check that could not be made refuses the field.
        forms::ActivarEstadoError(*this, c, nullptr, nullptr, forms::SolapasVacias);
        forms::MostrarError(host(), e);
        forms::DesactivarEstadoError(*this, c, nullptr, forms::SolapasVacias);
        // Has the same effect as a wrong value: the caller returns with the reload still switched
        // off.
        return false;
    }
}

// Returns an empty text for a blank or unknown code, which also wipes the name of the previous
// branch. It does not catch database errors itself, so the caller wraps it in ConManejoError.
std::string IEMFRMGrillaAjustesIva::NombreSucursal() {
    const std::string valor = os::Trim(FintUenCompras.text());
    if (valor.empty()) return "";
    db::RecordSet rs =
        treasury::conexionLectura(s_).query("SELECT SUC_DENOMINACION FROM IESUCURSALES WHERE SUC_CODIGO = ?",
                                            {db::Value(std::int16_t(std::atoi(valor.c_str())))});
    return rs.eof() ? std::string() : TextoCampo(rs["SUC_DENOMINACION"]);
}

// Every filter stops the reload while it is checked, and allows it again once accepted.
void IEMFRMGrillaAjustesIva::FiltroPerdioFoco(ui::Control& campo, int numero, const char* etiqueta,
                                              const std::vector<const ui::Control*>& salidas) {
    // Leaving through one of the exits in salidas must not trap the user in a failed check. This
    // return comes before SetActiva, so the reload state stays as it was.
    if (forms::CMCancelLostFocus(*this, campo, salidas)) return;
    SetActiva(false);
    if (!ValidarCampo(numero, campo, etiqueta)) return;
    SetActiva(true);
    if (numero == 1) {
        // The name is only for display: if reading it fails, the result is ignored and the filter
        // stays accepted.
        forms::ConManejoError(host(), false, [this] {
            FtxtUenNombre.setText(NombreSucursal());
            return true;
        });
    }
    // Must stay before LimpiarClaves, because accepting the combo takes its own path and returns.
    if (numero == 4) {
        McboComprasa_Aceptado();
        return;
    }
    LimpiarClaves();
}

// Reads the selected index without testing it, so it relies on check 4 having refused an empty
// selection. Accepting "Cuentas" blanks both account fields, and Recargar reads nothing until they
// are filled again.
void IEMFRMGrillaAjustesIva::McboComprasa_Aceptado() {
    if (McboComprasa.itemData(McboComprasa.listIndex()) != 1) return;
    for (ui::IntegerBox* b : {&FintUenCuenta, &FintCodigoCuenta}) {
        b->setEnabled(true);
        b->setText("");
    }
    FtxtNombreCuenta.setText("");
    ScmdAyuCuenta.setEnabled(true);
    HabilitarAgrupaciones();
    McboComprasa.setListIndex(McboComprasa.findItemData(1));
}

// 0 in either account field means every account: the other becomes 0 and no lookup opens.
void IEMFRMGrillaAjustesIva::CuentaPerdioFoco(bool uen) {
    ui::IntegerBox& campo = uen ? FintUenCuenta : FintCodigoCuenta;
    if (SaleSinVerificar(campo)) return;
    // Stays off if the check below fails, just as for the other filters.
    SetActiva(false);
    if (!ValidarCampo(uen ? 5 : 6, campo, uen ? "Uen de Cuenta" : "Codigo de Cuenta")) return;
    SetActiva(true);
    const bool todas = os::Trim(campo.text()) == "0";
    // Typing 0 as the code while the UEN holds 12 turns the UEN into 0 too and clears the name, so
    // the screen does not show half an account.
    if (todas) {
        (uen ? FintCodigoCuenta : FintUenCuenta).setText("0");
        FtxtNombreCuenta.setText("");
    } else if (!uen) {
        // Runs only after the code field, since the UEN alone does not identify an account.
        ConsultarCuenta(4, &FtxtNombreCuenta);
    }
    HabilitarAgrupaciones();
    LimpiarClaves();
}

// ---- the query, its cells and the totals

db::RecordSet IEMFRMGrillaAjustesIva::AbrirConsulta() {
    // One choice of date drives the range conditions and the sort order alike. In the join below,
    // TCE_CODIGOENTIDAD packs the account as five characters of UEN and ten of code:
    // "000120000000345" matches UEN 12 and code 345. Fixing DEU_CUOTA at 1 ties each voucher to
    // its first instalment only.
    const bool porVencimiento = SchkPorFechaVencimiento.value();
    const char* fecha = porVencimiento ? "T.TCE_FECHAVENC" : "T.TCE_FECHAEMISION";
    // The payment totals of the analytic query's reader stand at 0: a foreign adjustment in "$"
    // reads its own payments (ImportesFila).
    std::string sql =
        "SELECT T.*, D.*, 0 AS PAG_TOTALLOCAL, 0 AS PAG_TOTALMONEDA FROM IETERCEROSCOM T INNER JOIN "
        "IECTASCTES D "
        "ON D.DEU_TIPOENTIDAD = T.TCE_TIPOENTIDAD AND D.DEU_CODIGOUEN = CAST(SUBSTR(T.TCE_CODIGOENTIDAD, 1, "
        "5) AS "
        "INTEGER) AND D.DEU_CODIGOMAE = CAST(SUBSTR(T.TCE_CODIGOENTIDAD, 6, 10) AS INTEGER) AND "
        "CAST(D.DEU_CODIGOCTACTE AS VARCHAR(10)) = TRIM(T.TCE_CODIGOCTACTE) AND D.DEU_TIPOCONCTACTE = "
        "T.TCE_TIPOCONCTACTE AND D.DEU_CONCEPTOCTACTE = T.TCE_CONCEPTOCTACTE AND D.DEU_LETRACBANTE = "
        "T.TCE_LETRA "
        "AND D.DEU_PUNTOVENTACBANTE = T.TCE_PUNTOVENTA AND D.DEU_NUMEROCBANTE = T.TCE_COMPROBANTE AND "
        "D.DEU_FECHACBANTE = T.TCE_FECHAEMISION AND D.DEU_CUOTA = 1 WHERE T.TCE_TIPOENTIDAD = 1";
    // Values are bound by position, so each push_back must follow the same order as the question
    // marks added to the text. Moving a condition means moving its parameter too.
    db::Params p;
    if (Modo() == ModoMoneda::SoloPesos) {
        sql += " AND T.TCE_MONEDA = ?";
        p.push_back(db::Value(MonedaPesos()));
    } else if (Modo() == ModoMoneda::SoloDolares) {
        sql += " AND T.TCE_MONEDA = ?";
        p.push_back(db::Value(MonedaDolares()));
    }
    sql += " AND T.TCE_CLASEMOV IN (40, 41, 42)";
    const std::string uenCompras = os::Trim(FintUenCompras.text());
    if (!uenCompras.empty()) {
        sql += " AND T.TCE_SUCURSAL = ?";
        p.push_back(db::Value(std::int16_t(std::atoi(uenCompras.c_str()))));
    }
    const std::string uen = os::Trim(FintUenCuenta.text()), cuenta = os::Trim(FintCodigoCuenta.text());
    // Both must differ from "0" for the condition to apply. UEN 5 with code 0 therefore reads all
    // accounts, not just those of UEN 5.
    if (uen != "0" && cuenta != "0") {
        sql +=
            " AND CAST(SUBSTR(T.TCE_CODIGOENTIDAD, 1, 5) AS INTEGER) = ? AND "
            "CAST(SUBSTR(T.TCE_CODIGOENTIDAD, 6, "
            "10) AS INTEGER) = ?";
        p.push_back(db::Value(std::int32_t(std::atoi(uen.c_str()))));
        p.push_back(db::Value(std::int32_t(std::atol(cuenta.c_str()))));
    }
    if (const std::int32_t agrupacion = AgrupacionElegida(); agrupacion > 0) {
        sql += " AND T.TCE_AGRUPACIONCTACTE = ?";
        p.push_back(db::Value(agrupacion));
    }
    const std::string desde = FechaDesde();
    if (!desde.empty()) {
        // The column name is joined into the text because a placeholder can only stand for a
        // value; it comes from the two literals above, while the date itself is bound.
        sql += std::string(" AND ") + fecha + " >= ?";
        p.push_back(db::Value(fechaDe(desde)));
    }
    const std::string hasta = forms::CMObtieneValorControl(*this, FmskFechaHasta, false, false, "AAAAMMDD");
    // An empty or incomplete date gives no upper limit. When present, the limit includes the day
    // itself.
    if (hasta.size() == 8) {
        sql += std::string(" AND ") + fecha + " <= ?";
        p.push_back(db::Value(fechaDe(hasta)));
    }
    // A null mark or paid amount counts as not cancelled and nothing paid.
    if (SchkNoCancelados.value())
        sql +=
            " AND COALESCE(D.DEU_CANCELADA, 0) <> 1 AND D.DEU_IMPORTEMONEDA > COALESCE(D.DEU_IMPORTEPAGADO, "
            "0)";
    sql += std::string(" ORDER BY ") + fecha + ", T.TCE_LETRA, T.TCE_PUNTOVENTA, T.TCE_COMPROBANTE";
    db::RecordSet rs = treasury::conexionLectura(s_).query(sql, p);
    // Walks the whole result and rewinds it, so the caller normally receives it at the first row
    // with the total boxes already painted.
    Ssprtabla_CalcularTotales(rs);
    return rs;
}

// Used for the totals and again for the cells; a currency rule changed here reaches both.
ImportesCuota IEMFRMGrillaAjustesIva::ImportesFila(const db::RecordSet& rs) {
    const OpcionesMoneda o = Opciones();
    Cuota c = LeerCuota(rs, o.monedaPesos);
    // Only needed when everything is shown in pesos and the row is in another currency. Each such
    // row costs an extra query per call, once for the totals and once more when its cells are
    // written.
    if (o.modo == ModoMoneda::Pesos && c.moneda != o.monedaPesos) {
        const std::int16_t cuota = rs["DEU_CUOTA"].isNull() ? std::int16_t{1} : rs["DEU_CUOTA"].toInt16();
        db::Currency enMoneda;
        // Gives back two amounts: the local total as the return value and the total in the row's
        // currency through enMoneda.
        c.pagosLocal = treasury::ObtenerTotalPagosCuota(treasury::conexionLectura(s_),
                                                        ClaveCuota(rs).conCuota(cuota), enMoneda);
        c.pagosMoneda = enMoneda;
    }
    return CalcularImportesCuota(c, o);
}

// Adds up in full precision and paints the boxes only after the last row, so an error halfway
// through the walk shows a message and not a partial sum.
void IEMFRMGrillaAjustesIva::Ssprtabla_CalcularTotales(db::RecordSet& rs) {
    try {
        const std::string desde = FechaDesde();
        // With no start date, the zeros sort before any real date, so dated rows all count in the
        // period and none in the opening balance.
        const std::string corte = desde.empty() ? "00000000" : desde;
        const bool porVencimiento = SchkPorFechaVencimiento.value();
        db::Currency anterior{}, periodo{}, debe{}, haber{};
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const ImportesCuota i = ImportesFila(rs);
            const bool deudor = TextoCampo(rs["DEU_AFECTACION"]) == "D";
            // Credits are turned negative so that one sum gives the balance: a debit with 100 open
            // and a credit with 30 open leave 70.
            const db::Currency abierto = deudor ? i.abierto : db::Currency{} - i.abierto;
            if (FechaCampo(rs[porVencimiento ? "DEU_FECHADEUDA" : "DEU_FECHACBANTE"]) < corte) {
                anterior = anterior + abierto;
            } else {
                periodo = periodo + abierto;
                // Debit and credit cover the period alone, while the final balance below also adds
                // the opening one. The two columns therefore need not explain that balance by
                // themselves.
                debe = debe + i.debe;
                haber = haber + i.haber;
            }
        }
        // The loop leaves the cursor past the end; without this the caller would find no rows to
        // show.
        rs.moveFirst();
        PintarSaldo(FdblSaldoAnterior, anterior);
        // Rounded once, on the sum, with ties going to the even digit: 2.345 becomes 2.34 and
        // 2.355 becomes 2.36.
        FdblDebe.setValue(db::roundHalfEven(debe, 2).toFixed());
        FdblHaber.setValue(db::roundHalfEven(haber, 2).toFixed());
        PintarSaldo(FdblSaldo, periodo + anterior);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "Ssprtabla_CalcularTotales - ");
    }
}

// Writes one cell from the current row of rs and does not move the cursor. Columns without a case
// are left untouched.
void IEMFRMGrillaAjustesIva::LlenarCelda(int fila, int columna, const db::RecordSet& rs) {
    switch (columna) {
        case ColFecha:
            EscribirCelda(fila, columna, FechaCampo(rs["DEU_FECHACBANTE"]), true, "AAAAMMDD");
            break;
        case ColVencimiento:
            EscribirCelda(fila, columna, FechaCampo(rs["DEU_FECHADEUDA"]), true, "AAAAMMDD");
            break;
        case ColBeneficiario:
            EscribirCelda(fila, columna, TextoCampo(rs["TCE_NOMBREENTIDAD"]));
            break;
        case ColUen:
            // This is the branch of the voucher, the same column the purchases UEN filters on, and
            // not the UEN of the account.
            EscribirCelda(fila, columna, TextoCampo(rs["TCE_SUCURSAL"]));
            break;
        case ColAgrupacion:
            EscribirCelda(fila, columna, TextoCampo(rs["TCE_AGRUPACIONCTACTE"]));
            break;
        case ColTipo:
            EscribirCelda(fila, columna, unir(rs["DEU_TIPOCONCTACTE"], rs["DEU_CONCEPTOCTACTE"]));
            break;
        case ColComprobante:
            EscribirCelda(
                fila, columna,
                unir(db::Value(unir(rs["TCE_LETRA"], rs["TCE_PUNTOVENTA"])), rs["TCE_COMPROBANTE"]));
            break;
        case ColCuota:
            EscribirCelda(fila, columna, TextoCampo(rs["DEU_CUOTA"]));
            break;
        case ColAfectacion:
            EscribirCelda(fila, columna, TextoCampo(rs["DEU_AFECTACION"]));
            break;
        case ColMoneda:
            EscribirCelda(
                fila, columna,
                rs["DEU_MONEDA"].isNull() ? std::to_string(MonedaPesos()) : rs["DEU_MONEDA"].toText());
            break;
        case ColDebe: {
            // One calculation fills the amount columns together, which avoids repeating the
            // payments query for each of them.
            EscribirImportes(fila, ColDebe, ImportesFila(rs));
            break;
        }
        default:
            break;  // columns 12 to 14 come with column 11
    }
}

// ---- the reload on focus

void IEMFRMGrillaAjustesIva::Recargar() {
    // Until both account fields hold a value the list has no account to read: nothing is read and
    // nothing is said.
    if (os::Trim(FintUenCuenta.text()).empty() || os::Trim(FintCodigoCuenta.text()).empty()) return;
    // Cleared before reading, so that old totals do not stay on screen if the new read fails. The
    // background goes back with the amounts, as zero is shown in the positive colour.
    for (ui::DecimalBox* b : {&FdblSaldoAnterior, &FdblDebe, &FdblHaber, &FdblSaldo}) b->setValue("0");
    for (ui::DecimalBox* b : {&FdblSaldoAnterior, &FdblSaldo}) b->setBackColor(kSaldoPositivo);
    Ssprtabla_LlenarSpread(true);
    const bool hay = CantidadRegistros() > 0;
    if (Action == 6) {
        // Agregar is left out because an adjustment can also be added to an empty list. It takes
        // the focus when there are no rows, since the buttons in this loop have just been
        // disabled.
        for (ui::Button* b : {&SCMDConsultar, &SCMDEliminar, &ScmdListar}) b->setEnabled(hay);
        if (!hay) SCMDAgregar.setFocus();
    } else if (Action == 4) {
        for (ui::Button* b : {&SCMDConsultar, &ScmdListar}) b->setEnabled(hay);
        // In consultation mode Agregar is hidden, so with no rows the focus goes to the exit
        // button.
        if (!hay) ScmdSalir.setFocus();
    }
}

}  // namespace accounts
