/*
 * Adds ("A"), changes ("M") or deletes ("B") one opening-balance movement of an account in
 * IECTASCTES. The opener hands over the account and the instalment by property name; the first
 * activation then copies the mode from the session and runs Preparar, which fills the form or
 * closes it. Saving goes through Validar, except for a deletion, and then Grabar, which runs a
 * stored procedure and writes an audit row in one transaction. The flag listo_ is true only while
 * the form waits for the user, and the handlers check it so that they do nothing during
 * preparation or a save.
 */
#include "accounts/opening_balance/MFRMSaldoApertura.h"

#include "business/Monedas.h"
#include "business/journal/Comprobantes.h"
#include "data/Auditoria.h"
#include "data/Bloqueos.h"
#include "data/FuncionesAPIs.h"
#include "data/Grabacion.h"
#include "data/rdoQuery.h"
#include "database/procedures/ConsultaResumen.h"
#include "forms/RegistroFormulario.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"

#include <exception>
#include <stdexcept>

namespace accounts {

namespace {

using db::Value;

// Stands in for the date limit when the parameters hold no usable start date; Validar then turns
// down any voucher date after it.
const db::DateTime kSinInicio = db::DateTime::date(1900, 1, 1);
constexpr ui::Color kBloqueado = 15004891;

// Runs a query on the session's reading connection, with the values of p bound to the question
// marks in order. The save uses another connection, Graba_conexion.
db::RecordSet leer(data::Session& s, const std::string& sql, const db::Params& p) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
    return rs;
}

// Text that does not parse as an amount counts as zero, so callers test for zero and need no
// separate check for an empty box.
db::Currency importeDe(const ui::Edit& e) {
    std::optional<db::Currency> c = db::Currency::parse(e.value());
    return c ? *c : db::Currency();
}

// Needs both the box and the parser to accept the text. Otherwise it returns a default DateTime,
// which callers detect with valid().
db::DateTime fechaDe(const ui::DateBox& e) {
    std::optional<db::DateTime> d = db::DateTime::parse(e.text());
    return d && e.isValidDate() ? d->dateOnly() : db::DateTime();
}

// The message a save step raises; the save shows it and rolls back.
class FalloGrabacion : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace

MFRMSaldoApertura::MFRMSaldoApertura(data::Session& s)
    : forms::Formulario(s.host, "MFRMSaldoApertura"), s_(s) {
    // Ends in a space on purpose: the "SufijoCaption" property is appended to it. The finished
    // caption also goes into the audit row, so changing this text changes what is audited.
    setCaption("Saldo de Apertura de ");
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    SFRMComprobante.setCaption("Comprobante");
    MLBLSucursal.setCaption("Sucursal");
    FPLISucursalcomprobante.setRange("0", "9999");
    MLBLNumero.setCaption("Número");
    FPLINumerocomprobante.setRange("0", "99999999");
    MLBLFechacomprobante.setCaption("Fecha");
    putInRow({&MLBLSucursal, &FPLISucursalcomprobante, &MLBLNumero, &FPLINumerocomprobante,
              &MLBLFechacomprobante, &FPDTFechacomprobante});
    SFRMVencimiento.setCaption("Vencimiento");
    MLBLCuota.setCaption("Cuota");
    FPLICuota.setRange("0", "999");
    MLBLFechadeuda.setCaption("Fecha");
    putInRow({&MLBLCuota, &FPLICuota, &MLBLFechadeuda, &FPDTFechadeuda});
    MLBLImputar.setCaption("Imputar al");
    MOPTDebe.setCaption("Debe");
    MOPTHaber.setCaption("Haber");
    putInRow({&MLBLImputar, &MOPTDebe, &MOPTHaber});
    MLBLAgrupacion.setCaption("Agrupación");
    MDBCAgrupaciones.setStyle(ui::ComboBox::Style::DropDownList);
    MLBLMoneda.setCaption("Moneda");
    MCBXMoneda.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLAgrupacion, &MDBCAgrupaciones, &MLBLMoneda, &MCBXMoneda});
    MLBLCotizacion.setCaption("Cotización moneda");
    FPDSCotizacionDolar.setRange("0", "999.9999");
    MLBLImporte.setCaption("Importe        $");
    MLBLEquivalente.setCaption("Equivalente en Moneda");
    FPDSEquivalentemoneda.setReadOnly(true);
    FPDSEquivalentemoneda.setTabStop(false);
    putInRow({&MLBLCotizacion, &FPDSCotizacionDolar, &MLBLImporte, &FPDSImportevto, &MLBLEquivalente,
              &FPDSEquivalentemoneda});
    MLBLDescripcion.setCaption("Detalle");
    FTXTDescripcion.setMaxLength(60);
    putInRow({&MLBLDescripcion, &FTXTDescripcion});
    SCMDGrabar.setCaption("&Grabar");
    SCMDCancelar.setCaption("&Cancelar");
    // Lets the user leave while the voucher date is invalid; otherwise that box's onValidate would
    // stand in the way of cancelling.
    SCMDCancelar.setCausesValidation(false);
    putInRow({&SCMDGrabar, &SCMDCancelar});

    onLoad = [this] { forms::MostrarControlesDatos(*this, false); };
    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    FPDSImportevto.onChange = [this] { CalcularEquivalente(); };
    FPDSCotizacionDolar.onChange = [this] { CalcularEquivalente(); };
    // Picking a currency looks up its rate only for a new movement. A stored one keeps the rate it
    // was saved with, and the listo_ test keeps out clicks raised while Preparar is still filling
    // the list.
    MCBXMoneda.onClick = [this] {
        if (listo_ && modo_ == "A") ActualizarCotizacion();
    };
    // An invalid date is stopped before the rate lookup, because the rate depends on the voucher
    // date.
    FPDTFechacomprobante.onValidate = [this](bool& cancel) {
        if (!FPDTFechacomprobante.isValidDate() || !db::DateTime::parse(FPDTFechacomprobante.text())) {
            host().msgBox("Se debe Ingresar una Fecha valida", ui::msg::Exclamation, "Atención");
            cancel = true;
            return;
        }
        if (listo_ && modo_ == "A") ActualizarCotizacion();
    };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDCancelar.onClick = [this] {
        if (listo_) Cerrar();
    };
}

// Receives values by name, so the strings here must match those the opener uses; an unknown name
// returns false. They have to arrive before the first activation, since Preparar queries by
// account and Form_Activate does nothing unless PrimeraActivacion is true. "SufijoCaption" appends
// to the caption instead of replacing it, so it should be given once.
bool MFRMSaldoApertura::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "LOC_UENCUENTA")
        LOC_UENCUENTA = static_cast<std::int16_t>(valor.toInt32Or(0));
    else if (nombre == "LOC_CodigoCuenta")
        LOC_CodigoCuenta = valor.toInt32Or(0);
    else if (nombre == "LOC_ClaveCuotaComprobante")
        LOC_ClaveCuotaComprobante = static_cast<std::int16_t>(valor.toInt32Or(0));
    else if (nombre == "SufijoCaption")
        setCaption(caption() + valor.toText());
    else
        return false;
    return true;
}

// Cancelling, a successful save and a failed preparation all end here. The form is hidden even if
// the rate display cannot be reset.
void MFRMSaldoApertura::Cerrar() {
    try {
        business::MostrarCotizacion(treasury::ContextoMonedasSesion(s_), false, 0, db::DateTime());
    } catch (const std::exception&) {
        // Only the status bar's rate: nothing to keep.
    }
    hide();
}

db::Currency MFRMSaldoApertura::Importe() const {
    return importeDe(FPDSImportevto);
}

db::Currency MFRMSaldoApertura::Cotizacion() const {
    return importeDe(FPDSCotizacionDolar);
}

// Divides the amount by the rate, rounding half to even: 1000 at a rate of 40 shows 25. A zero
// rate shows 0 instead of dividing, and so does a division that throws, without a message, because
// this runs on each change of either box. The result is for display only; CargarParametrosApertura
// divides again for the save.
void MFRMSaldoApertura::CalcularEquivalente() {
    const db::Currency cotizacion = Cotizacion();
    if (cotizacion.units == 0) {
        FPDSEquivalentemoneda.setValue("0");
        return;
    }
    try {
        FPDSEquivalentemoneda.setValue(db::divideHalfEven(Importe(), cotizacion).toFixed());
    } catch (const std::exception&) {
        FPDSEquivalentemoneda.setValue("0");
    }
}

// Looks up the rate for the voucher's date. With no currency selected there is no itemData to
// read, so the session's currency is passed with "M"; otherwise the selected code is passed with
// "C".
void MFRMSaldoApertura::ActualizarCotizacion() {
    try {
        business::ContextoMonedas ctx = treasury::ContextoMonedasSesion(s_);
        const db::DateTime fecha = fechaDe(FPDTFechacomprobante);
        if (MCBXMoneda.listIndex() < 0)
            business::ActualizarCotizacionMoneda(ctx, "M", s_.GLO_MonedaComprobante, false, fecha,
                                                 FPDSCotizacionDolar, MCBXMoneda);
        else
            business::ActualizarCotizacionMoneda(
                ctx, "C", static_cast<std::int16_t>(MCBXMoneda.itemData(MCBXMoneda.listIndex())), false,
                fecha, FPDSCotizacionDolar, MCBXMoneda);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// Does its work once: the flag is cleared before anything else, so a later activation returns at
// once and does not overwrite what the user has typed.
void MFRMSaldoApertura::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // The mode is copied here, and the form keeps to this copy even if the session's mode changes
    // while it is open.
    modo_ = s_.GLO_Modo;
    if (!Preparar()) {
        Cerrar();
        return;
    }
    // The controls onLoad turned off come back only after a successful preparation, and before the
    // focus is set on one of them.
    forms::MostrarControlesDatos(*this, true);
    listo_ = true;
    if (modo_ == "A")
        (FPDTFechacomprobante.readOnly() ? static_cast<ui::Control&>(FPDTFechadeuda)
                                         : static_cast<ui::Control&>(FPDTFechacomprobante))
            .setFocus();
    else if (modo_ == "M")
        FPDTFechadeuda.setFocus();
    else
        SCMDGrabar.setFocus();
}

// Fills the form in three stages, each with its own message on failure; false makes Form_Activate
// close the form. The voucher settings go to the session first, because the later stages read
// voucher fields from there.
bool MFRMSaldoApertura::Preparar() {
    try {
        business::DatosComprobante d;
        d.Letra = "X";
        // A false result is thrown so that it ends in the same message as an exception; the text
        // "talonario" is not shown.
        if (!business::CargarTalonarioComprobante(s_, treasury::ParametrosContablesSesion(s_), nullptr, modo_,
                                                  "SA", "SA", s_.GLO_UenProceso, d))
            throw std::runtime_error("talonario");
        business::PasarASesion(s_, d);
    } catch (const std::exception&) {
        host().msgBox("Error al leer el comprobante..!!!", ui::msg::Critical, "Atención");
        return false;
    }
    try {
        business::ActualizarCotizacionMoneda(treasury::ContextoMonedasSesion(s_), "M",
                                             s_.GLO_MonedaComprobante, false, s_.GLO_FechaResto,
                                             FPDSCotizacionDolar, MCBXMoneda);
    } catch (const std::exception&) {
        host().msgBox("Error al leer Monedas ..!!!", ui::msg::Critical, "Atención");
        return false;
    }
    try {
        // The last date allowed for an opening balance is the day before the configured start: a
        // start on 1 January gives 31 December. A missing row or a text that is no date leaves
        // kSinInicio in place.
        limite_ = kSinInicio;
        db::RecordSet p = leer(s_, "SELECT PAR_FECHAINICIO_RESTO AS fecha FROM IEPARAMETROS", {});
        if (!p.eof()) {
            std::optional<db::DateTime> inicio = db::DateTime::parse(os::Trim(p["fecha"].toText()));
            if (inicio) limite_ = resumen::SumarDias(inicio->dateOnly(), -1);
        }
        if (modo_ == "A") {
            // A new voucher has no number yet; CargarParametrosApertura also sends "0" in this
            // mode.
            FPLINumerocomprobante.setText("0");
            db::DateTime propuesta = limite_;
            db::RecordSet previos =
                leer(s_,
                     "SELECT DEU_FECHACBANTE FROM IECTASCTES WHERE DEU_CODIGOUEN = ? AND "
                     "DEU_CODIGOMAE = ? AND DEU_TIPOCONCTACTE = 'SA' AND DEU_CONCEPTOCTACTE = "
                     "'SA' ORDER BY DEU_FECHACBANTE",
                     {Value(LOC_UENCUENTA), Value(LOC_CodigoCuenta)});
            // The rows come in ascending date order and each overwrites the last, so the account's
            // latest opening balance gives the proposed date. With no rows the proposal stays at
            // the limit.
            for (previos.moveFirst(); !previos.eof(); previos.moveNext())
                propuesta = previos["DEU_FECHACBANTE"].toDate().dateOnly();
            FPDTFechacomprobante.setText(propuesta.ddmmyyyy());
            FPLISucursalcomprobante.setText(std::to_string(s_.GLO_UenProceso));
            FPLICuota.setText("1");
            LlenarAgrupaciones(0);
            return true;
        }
        return CargarMovimiento();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        return false;
    }
}

// Finds the movement by its full key: the voucher fields come from the session, the instalment and
// the account from the properties the opener set. The nine values must keep the order of the
// question marks. False, after a message, means the movement is missing or may not be touched.
bool MFRMSaldoApertura::CargarMovimiento() {
    db::RecordSet m =
        leer(s_,
             "SELECT * FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = ? AND DEU_CONCEPTOCTACTE = ? AND "
             "DEU_LETRACBANTE = ? AND DEU_PUNTOVENTACBANTE = ? AND DEU_NUMEROCBANTE = ? AND "
             "DEU_FECHACBANTE = ? AND DEU_CUOTA = ? AND DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ?",
             {Value(s_.GLO_TipoComprobante), Value(s_.GLO_CodigoComprobante), Value(s_.GLO_LetraComprobante),
              Value(s_.GLO_SucursalComprobante), Value(s_.GLO_NumeroComprobante),
              Value(s_.GLO_FechaComprobante.dateOnly()), Value(LOC_ClaveCuotaComprobante),
              Value(LOC_UENCUENTA), Value(LOC_CodigoCuenta)});
    if (m.eof()) {
        host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
        return false;
    }
    // Once any amount has been paid against the movement it can be neither changed nor deleted. A
    // null paid amount counts as zero; only the wording of the message depends on the mode.
    if (m["DEU_IMPORTEPAGADO"].toCurrencyOr(db::Currency()).units != 0) {
        host().msgBox(
            modo_ == "B" ? "No se puede borrar el registro seleccionado ya que tiene al menos un comprobante "
                           "aplicado."
                         : "No se puede modificar el registro seleccionado ya que tiene al menos un "
                           "comprobante aplicado.\rPuede realizar lo mismo dando de alta un nuevo SA con la "
                           "diferencia, teniendo en cuenta la afectación Debe/Haber",
            ui::msg::Critical, "Advertencia");
        return false;
    }
    FPLISucursalcomprobante.setText(m["DEU_PUNTOVENTACBANTE"].toText());
    FPLINumerocomprobante.setText(m["DEU_NUMEROCBANTE"].toText());
    FPDTFechacomprobante.setText(m["DEU_FECHACBANTE"].toDate().ddmmyyyy());
    FPLICuota.setText(m["DEU_CUOTA"].toText());
    // A movement without a due date shows an empty box, and Validar asks for a date before a
    // change can be saved.
    FPDTFechadeuda.setText(m["DEU_FECHADEUDA"].isNull() ? "" : m["DEU_FECHADEUDA"].toDate().ddmmyyyy());
    if (os::Trim(m["DEU_AFECTACION"].toText()) == "D")
        MOPTDebe.setValue(true);
    else
        MOPTHaber.setValue(true);
    // The stored rate replaces whatever the currency stage of Preparar left in the box.
    FPDSCotizacionDolar.setValue(m["DEU_CAMBIO"].toCurrencyOr(db::Currency()).toFixed());
    FPDSImportevto.setValue(m["DEU_IMPORTELOCAL"].toCurrencyOr(db::Currency()).toFixed());
    FTXTDescripcion.setText(m["DEU_DETALLE"].toText());
    agrupacionMovimiento_ = m["DEU_AGRUPACION"].toInt32Or(0);
    LlenarAgrupaciones(agrupacionMovimiento_);
    // The voucher date is one of the values the row is found by, so it is locked during a change.
    // For a deletion the whole frame is disabled, as there is nothing to edit.
    if (modo_ == "M") {
        FPDTFechacomprobante.setReadOnly(true);
        FPDTFechacomprobante.setBackColor(kBloqueado);
    } else {
        SFRMGeneral.setEnabled(false);
    }
    return true;
}

// Lists the account's groupings that are not disabled. A new movement gets a blank first entry
// with code 0, which stays selected so that the user has to make a choice; Validar relies on that
// entry being at index 0. In the other modes there is no blank entry and the movement's own
// grouping is selected.
void MFRMSaldoApertura::LlenarAgrupaciones(std::int32_t elegida) {
    MDBCAgrupaciones.clear();
    if (modo_ == "A") MDBCAgrupaciones.addItem("", 0);
    db::RecordSet g =
        leer(s_,
             "SELECT ACU_CODIGOAGP, AGP_DESCRIPCION FROM AGRUPACIONES INNER JOIN AGRUPACIONESCUENTA ON "
             "ACU_CODIGOAGP = AGP_CODIGO WHERE ACU_CODIGOUEN = ? AND ACU_CODIGOMAE = ? AND "
             "COALESCE(ACU_DESHABILITADO, 0) = 0 ORDER BY AGP_DESCRIPCION",
             {Value(LOC_UENCUENTA), Value(LOC_CodigoCuenta)});
    int indice = 0;
    for (g.moveFirst(); !g.eof(); g.moveNext()) {
        const std::int32_t codigo = g["ACU_CODIGOAGP"].toInt32Or(0);
        // The count before the item is added is the index it will take: with two entries already
        // listed, the next one is at index 2.
        if (modo_ != "A" && codigo == elegida) indice = MDBCAgrupaciones.listCount();
        MDBCAgrupaciones.addItem(os::Trim(g["AGP_DESCRIPCION"].toText()), codigo);
    }
    if (MDBCAgrupaciones.listCount() > 0) MDBCAgrupaciones.setListIndex(indice);
}

// Builds the procedure's arguments by position, so inserting, removing or moving one shifts the
// meaning of those after it. There are 36: 24 in the list, five zeros, then seven more starting
// with the mode. The fourth is the current-account code that Grabar must already have stored in
// the session.
std::vector<db::Value> MFRMSaldoApertura::CargarParametrosApertura() const {
    const db::Currency importe = Importe();
    const db::Currency cotizacion = Cotizacion();
    db::Currency moneda;
    // A deletion skips Validar, so a zero rate can get this far; the foreign amount then stays at
    // zero instead of causing a division by zero.
    if (cotizacion.units != 0) moneda = db::divideHalfEven(importe, cotizacion);
    const long agrupacion =
        MDBCAgrupaciones.listIndex() < 0 ? 0 : MDBCAgrupaciones.itemData(MDBCAgrupaciones.listIndex());
    const long codigoMoneda = MCBXMoneda.listIndex() < 0 ? 0 : MCBXMoneda.itemData(MCBXMoneda.listIndex());
    const db::DateTime fechaCbte = fechaDe(FPDTFechacomprobante);
    const db::DateTime fechaDeuda = fechaDe(FPDTFechadeuda);
    // Dates travel as yyyymmdd text, and as an empty text when the box holds no valid date.
    std::vector<db::Value> p = {
        Value(std::int16_t{1}),
        Value(LOC_UENCUENTA),
        Value(LOC_CodigoCuenta),
        Value(s_.GLO_CodigoCtaCteComprobante),
        Value("SA"),
        Value("SA"),
        Value("X"),
        Value(FPLISucursalcomprobante.value()),
        Value(modo_ == "A" ? std::string("0") : FPLINumerocomprobante.value()),
        Value(fechaCbte.valid() ? fechaCbte.yyyymmdd() : std::string()),
        Value(FPLICuota.value()),
        Value(fechaDeuda.valid() ? fechaDeuda.yyyymmdd() : std::string()),
        Value(s_.GLO_FechaResto.yyyymmdd()),
        Value(static_cast<std::int16_t>(s_.GLO_ClaseMovimiento)),
        Value(MOPTDebe.value() ? "D" : "H"),
        Value(static_cast<std::int32_t>(agrupacion)),
        Value(static_cast<std::int32_t>(codigoMoneda)),
        Value(cotizacion.toFixed()),
        Value(moneda),
        Value(importe),
        Value(std::int16_t{1}),
        Value(std::int16_t{0}),
        Value(std::int16_t{0}),
        Value(FTXTDescripcion.text()),
    };
    for (int i = 0; i < 5; ++i) p.emplace_back(std::int16_t{0});
    p.emplace_back(modo_);
    p.emplace_back(std::int16_t{0});
    p.emplace_back(s_.GLO_CodigoUEN);
    p.emplace_back(s_.GLO_Usuario);
    p.emplace_back("Vencimientos");
    p.emplace_back(s_.GLO_Subsistema);
    p.emplace_back(std::int16_t{1});
    return p;
}

// Query parameters count from 1 and the vector from 0, so argumentos[0] goes to parameter 1 and
// argumentos[35] to parameter 36. ElQuery must already have been created for the procedure.
void MFRMSaldoApertura::AsignarParametrosSaldoApertura() {
    const std::vector<db::Value> argumentos = CargarParametrosApertura();
    for (std::size_t i = 0; i < argumentos.size(); ++i)
        s_.ElQuery(static_cast<int>(i + 1)).Value = argumentos[i];
}

// Stops at the first rule that fails, shows its message and moves to the field concerned. It runs
// for new and changed movements only.
bool MFRMSaldoApertura::Validar() {
    // Returns false in every case so that a check can report and leave in one statement. The focus
    // moves only if the field can take it, which a locked or disabled one may not.
    auto rechazar = [this](const std::string& texto, ui::Control& campo) {
        host().msgBox(texto, ui::msg::Exclamation, "Atención");
        if (campo.canTakeFocus()) campo.setFocus();
        return false;
    };
    if (Cotizacion().units <= 0) return rechazar("Debe indicar la cotización del dolar", FPDSCotizacionDolar);
    if (!MOPTDebe.value() && !MOPTHaber.value())
        return rechazar("Debe indicar si se debe imputar al Debe o al Haber", MOPTDebe);
    // Index -1 is no selection and index 0 the blank entry, so both are turned down. The test is
    // limited to new movements because in a change index 0 is a real grouping.
    if (modo_ == "A" && MDBCAgrupaciones.listIndex() <= 0)
        return rechazar("Debe indicar la Agrupación", MDBCAgrupaciones);
    if (Importe().units == 0) return rechazar("Debe indicar el importe", FPDSImportevto);
    if (os::Trim(FTXTDescripcion.text()).empty())
        return rechazar("Debe incluir una descripción", FTXTDescripcion);
    const db::DateTime fecha = fechaDe(FPDTFechacomprobante);
    if (!fecha.valid()) return rechazar("Se debe Ingresar una Fecha valida", FPDTFechacomprobante);
    // The limit itself is allowed: with a limit of 31 December, that day passes and 1 January is
    // refused.
    if (limite_ < fecha)
        return rechazar("La fecha del comprobante debe ser menor o igual a " + limite_.ddmmyyyy(),
                        FPDTFechacomprobante);
    // The due date is part of the movement's key to the statement: an invalid one is never written.
    if (modo_ != "B" && !fechaDe(FPDTFechadeuda).valid())
        return rechazar("Se debe Ingresar una Fecha valida", FPDTFechadeuda);
    return true;
}

// Clearing listo_ makes a second click on save, or one on cancel, do nothing until the save has
// ended. It is set again before closing, so after a refusal or an error the user can correct the
// data and retry.
void MFRMSaldoApertura::SCMDGrabar_Click() {
    if (!listo_) return;
    listo_ = false;
    host().setScreenPointer(ui::MousePointer::Hourglass);
    // Short-circuit evaluation sets the path: a deletion goes straight to Grabar, while the other
    // modes reach it only if Validar accepts the form.
    const bool grabado = (modo_ == "B" || Validar()) && Grabar();
    host().setScreenPointer(ui::MousePointer::Default);
    listo_ = true;
    // A failed save keeps the form with what the user typed; the database is as it was.
    if (grabado) Cerrar();
}

// Returns true only after the commit. Each failed step throws, which destroys the transaction
// object uncommitted before the handler runs, so the message box does not keep a transaction open
// while it waits for the user.
bool MFRMSaldoApertura::Grabar() {
    try {
        const long agrupacion =
            MDBCAgrupaciones.listIndex() < 0 ? 0 : MDBCAgrupaciones.itemData(MDBCAgrupaciones.listIndex());
        // The current-account code comes from the chosen grouping. It is read before the
        // transaction starts, so a missing or null code ends the save with nothing to undo, and it
        // must be in the session before the arguments are built.
        db::RecordSet g = leer(s_, "SELECT AGP_CODIGOCTACTE FROM AGRUPACIONES WHERE AGP_CODIGO = ?",
                               {Value(static_cast<std::int32_t>(agrupacion))});
        if (g.eof() || g["AGP_CODIGOCTACTE"].isNull())
            throw FalloGrabacion(
                "Hubo un error al intentar establecer el código de Cta.Cte. de la agrupación");
        s_.GLO_CodigoCtaCteComprobante = static_cast<std::int16_t>(g["AGP_CODIGOCTACTE"].toInt32());
        data::TransaccionGrabacion grabacion(s_);
        // The 36 has to match the number of values CargarParametrosApertura returns; change both
        // together.
        s_.ElQuery = data::rdoQuery(*s_.Graba_conexion,
                                    data::LlamadaProcedimiento("NOVE_IECTASCTESDIRECTO", 36), *s_.Catalogo);
        AsignarParametrosSaldoApertura();
        s_.ProcesoGrabacion = "NOVE_IECTASCTESDIRECTO";
        db::Value resultado;
        if (!data::GrabarSP(s_, resultado, true)) throw FalloGrabacion("Error al grabar el vencimiento ");
        // The audit row is written inside the same transaction, so a movement is not kept without
        // its trace. Operacion takes the mode letter.
        data::DatosAuditoria fila;
        fila.Uen = s_.GLO_CodigoUEN;
        fila.Usuario = s_.GLO_Usuario;
        fila.Informacion = caption();
        fila.Fecha = s_.GLO_FechaResto;
        fila.Tabla = "IECTASCTES";
        fila.Operacion = modo_;
        fila.Subsistema = s_.GLO_Subsistema;
        if (!data::GrabarAuditoria(s_, fila)) throw FalloGrabacion("Error al grabar Auditoria ");
        if (!grabacion.CommitTrans()) throw FalloGrabacion("Error al grabar Auditoria ");
        return true;
    } catch (const std::exception& e) {
        // A record another station holds is told as every save tells it.
        if (!data::AvisarRegistroTomado(host(), e)) host().msgBox(e.what(), ui::msg::Critical, "Atención");
        return false;
    }
}

}  // namespace accounts
