// The save of a new bank deposit: the button, the records the form hands to the save once at "Grabar"
// (the header's values, the rows as typed, the journal entry's header) and the save of posting/GrabarDeposito
// that writes from them. A failed save shows its box once and keeps the deposit as typed, its cheques'
// locks included.
#include "business/journal/Asientos.h"
#include "data/Grabacion.h"
#include "documents/CopiaCaratula.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/GrabacionComprobante.h"
#include "documents/ImportesDocumento.h"
#include "documents/TotalesDocumento.h"
#include "documents/posting/PosicionesCaratula.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"
#include "treasury/deposits/posting/GrabarDeposito.h"

#include <initializer_list>
#include <optional>

namespace treasury::deposits {

namespace {

using db::Value;

constexpr const char* kFecha = "DD/MM/AAAA";

std::string texto(const Value& v) {
    return v.toText();
}
// Narrows a number held as text to 16 bits. Text that is no number, or a number outside -32768 to
// 32767, gives the caller's fallback instead of a wrapped value: "12" gives 12, while "40000"
// gives otro.
std::int16_t corto(const std::string& t, std::int16_t otro) {
    const std::optional<long long> n = documents::NumeroCopia(t);
    return n && *n >= -32768 && *n <= 32767 ? static_cast<std::int16_t>(*n) : otro;
}

// The box of a failed save, once.
void mostrarFalla(ui::Host& host, const FallaPasoDeposito& f) {
    // The failure carries the original exception inside it. Rethrowing it here recovers that
    // exception, so the box shows its own message and not that of the wrapper.
    try {
        std::rethrow_exception(f.error);
    } catch (const std::exception& e) {
        forms::MostrarError(host, e);
    }
}

}  // namespace

// Both the save and the deletion take their row count from here, so the two walk the same grid
// rows, 1 up to this number.
int IEMFRMDepositosBan::FilasGrabar() {
    return documents::FilasCopia({*this, SsprValores, Tabla(), s_});
}

// Runs for an entry (Action 1) or a deletion (Action 3) and does nothing in other modes.
// Validation comes first; GrabarForm then does the work, and its result decides whether the form
// is cleared, closed or left as it is.
void IEMFRMDepositosBan::ScmdGrabar_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (Action != 1 && Action != 3) return true;
        LOC_OmitirSalidaGrabar = true;
        if (!ValidarForm()) return true;
        // These stay disabled while the save runs, so neither a second save nor an exit can be
        // started from them. Each way out of the save below has to enable them again.
        const std::initializer_list<ui::Control*> detenidos = {&SfrmFondo, &ScmdGrabar, &ScmdRehacer,
                                                               &ScmdSalir};
        for (ui::Control* c : detenidos) c->setEnabled(false);
        documents::ResultadoGrabacion r = documents::ResultadoGrabacion::Fallido;
        try {
            r = GrabarForm();
        } catch (...) {
            // Enabled before the error goes on to ConManejoError; otherwise the form would stay
            // locked after the box.
            for (ui::Control* c : detenidos) c->setEnabled(true);
            throw;
        }
        // Only a committed deposit clears the form; a failed save keeps it as typed (a failed deletion
        // keeps the deposit and its lock, to try again or leave).
        if (Action == 1 && r == documents::ResultadoGrabacion::Grabado) Reinicializar();
        // Comes before the exit and the focus change below, so that both work on enabled controls.
        for (ui::Control* c : detenidos) c->setEnabled(true);
        // A deletion the user declines returns Cancelado and closes the form just as a completed
        // one does. Only Fallido keeps it open.
        if (Action == 3 && r != documents::ResultadoGrabacion::Fallido) {
            ScmdSalir_Click();
        } else if (r == documents::ResultadoGrabacion::Grabado) {
            EnfocarNuevoDeposito();
        }
        return true;
    });
}

// A deletion goes its own way at once. An entry is checked, gathered into one record, saved and
// then printed. The grid check stands before any change to the form's numbers, so its early return
// has nothing to restore.
documents::ResultadoGrabacion IEMFRMDepositosBan::GrabarForm() {
    if (Action == 3) return GrabarBaja();
    if (!documents::VerificarValoresGrilla(
            host(), SsprValores, documents::FilasDatos(*this, SsprValores, Tabla()), "Valores", false))
        return documents::ResultadoGrabacion::Fallido;
    LOC_EstadoGrabacion = 0;
    LOC_Caratula = 0;
    LOC_Asiento = 0;
    // What the save changes in the form, given back when it does not go through.
    const std::string caratulaMostrada = FintCaratula.value();
    const std::int16_t sucursalAnterior = GI_Cla_CAR_SUCURSAL;
    const std::int32_t caratulaAnterior = GL_Cla_CAR_CARATULA;
    DepositoAGrabar d = ArmarDepositoAGrabar();
    // The form takes its new numbers through this callback. Impresiones depends on them: for an
    // entry it reads the stored deposit back by the two GI_/GL_ keys and writes the listing copy
    // under LOC_Caratula.
    d.numerados = [this](const documents::NumerosCaratula& n) {
        LOC_Caratula = n.caratula;
        LOC_Asiento = n.asiento;
        FintCaratula.setValue(std::to_string(n.caratula));
        GI_Cla_CAR_SUCURSAL = LOC_Sucursal;
        GL_Cla_CAR_CARATULA = n.caratula;
    };
    // Starts as not saved, so a FallaPasoDeposito caught below falls through to the restoring
    // steps once its box is shown.
    FinDeposito fin = FinDeposito::NoGrabado;
    documents::NumerosCaratula n;
    try {
        fin = GrabarDeposito(s_, d, n, LOC_EstadoGrabacion);
    } catch (const FallaPasoDeposito& f) {
        mostrarFalla(host(), f);
    }
    LOC_EstadoGrabacion = 0;
    if (fin == FinDeposito::Grabado) {
        // Printing follows a finished save and handles its own errors, so a report that fails does
        // not turn a saved deposit into a failed one.
        Impresiones();
        return documents::ResultadoGrabacion::Grabado;
    }
    // Undoes what the callback set. If the save stopped before numbering, this writes the same
    // values back and changes nothing.
    FintCaratula.setValue(caratulaMostrada);
    GI_Cla_CAR_SUCURSAL = sucursalAnterior;
    GL_Cla_CAR_CARATULA = caratulaAnterior;
    LOC_Caratula = 0;
    LOC_Asiento = 0;
    if (fin == FinDeposito::ComprobanteExistente)
        forms::MostrarErrorValidacion(*this, FtxtBoletaDeposito, "Comprobante Existente");
    return documents::ResultadoGrabacion::Fallido;
}

// Reads the form into a record that the save can work from without going back to the controls. The
// deposit date goes in three shapes: text, parsed date and compact text.
DepositoAGrabar IEMFRMDepositosBan::ArmarDepositoAGrabar() {
    DepositoAGrabar d;
    d.sucursal = LOC_Sucursal;
    d.boleta.banco = static_cast<std::int16_t>(documents::NumeroTexto(FintBanco.value()));
    d.boleta.cuenta = FtxtCuentaBanco.text();
    d.fecha = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha);
    d.boleta.fecha = db::DateTime::parse(d.fecha).value_or(db::DateTime{});
    d.boleta.tipo = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO"));
    d.boleta.codigo = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO"));
    d.boletaTexto = FtxtBoletaDeposito.text();
    // The slip is kept as typed in boletaTexto and trimmed here: " 123 " becomes "123". GrabarBaja
    // trims the same way, so both build the same key.
    d.boleta.boleta = std::string(os::trimSpaces(d.boletaTexto));
    d.cabecera = CabeceraGrabacion();
    d.uen = forms::CMObtieneValorControl(*this, FintUenDeposito, false, false, "");
    // The same date as d.fecha in year-first order: 05/03/2024 gives "20240305".
    d.fechaDeposito = forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "AAAAMMDD");
    d.banco = forms::CMObtieneValorControl(*this, FintBanco, false, false, "");
    d.cuenta = d.boleta.cuenta;
    d.clearing = forms::CMObtieneValorControl(*this, FintClearing, false, false, "");
    d.monedaCuenta = texto(data::CampoSiHay(&PR_BancosCuenta, "BCT_MONEDA"));
    const int filas = FilasGrabar();
    for (int k = 1; k <= filas; ++k) {
        // Only the cells the save writes are read: a row's read is most of the time "Grabar" takes
        // before the transaction.
        ValorDeposito& v = d.valores.emplace_back();
        // Cells are stored under their grid column number, and columns outside this list keep
        // their default value.
        for (int columna : ValorDeposito::kCeldasGrabadas)
            v.celda[static_cast<std::size_t>(columna)] =
                forms::ObtenerCelda(*this, SsprValores, k, columna, false, "");
    }
    d.asiento = AsientoGrabacion();
    return d;
}

// Fills the header by fixed position. The array has 42 places, so 41 is the last valid index;
// place 0 is not set here, and each number must stay with its value.
documents::CabeceraCaratula IEMFRMDepositosBan::CabeceraGrabacion() {
    const auto valor = [&](ui::Control& c, const char* formato = "") {
        return Value(forms::CMObtieneValorControl(*this, c, false, false, formato));
    };
    const auto doc = [&](const char* columna) { return data::CampoSiHay(&PR_DocContable, columna); };
    documents::CabeceraCaratula c;
    std::array<Value, 42>& v = c.caratula;
    v[1] = valor(FintUenDeposito);
    documents::PosicionesOperadorCodigo(s_, &PR_Operadores, &PR_CodComprobante, v);
    v[3] = valor(FmskFechaIngreso, kFecha);
    v[6] = data::CampoSiHay(&PR_TipComprobante, "TCB_TIPOENTIDAD");
    v[11] = valor(FintCaja);
    v[12] = valor(FmskFechaCaja, kFecha);
    v[15] = doc("CTD_DOCCONTABLE");
    v[16] = valor(FtxtBoletaDeposito);
    v[17] = doc("CTD_SUBDIARIO");
    v[19] = valor(FintBanco);
    v[20] = valor(FtxtNombreBanco);
    v[22] = Value("0");
    v[23] = Value("0");
    v[27] = valor(FtxtReferencia);
    v[29] = valor(FtxtCuentaBanco);
    v[31] = data::CampoSiHay(&PR_BancosCuenta, "BCT_MONEDA");
    v[32] = valor(FdblCambio);
    v[33] = valor(FdblValoresTotalMoneda);
    v[34] = valor(FdblValoresTotal);
    // Repeats the total in the account's currency, so it must follow the line that sets position
    // 33.
    v[35] = v[33];
    v[36] = Value("1");
    v[39] = Value("1");
    v[40] = Value("0");
    v[41] = Value("0");
    c.observaciones = FI_Observaciones;
    return c;
}

// Asks first and returns Cancelado before anything is gathered. The deposit is identified by the
// stored keys, and its rows are read from the grid.
documents::ResultadoGrabacion IEMFRMDepositosBan::GrabarBaja() {
    const std::string boleta = FtxtBoletaDeposito.text();
    if (host().msgBox("Está a punto de Eliminar el siguiente Depósito.\r\nDEPOSITO= " + boleta,
                      ui::msg::OKCancel, "Eliminar Depósito") != ui::MsgResult::OK)
        return documents::ResultadoGrabacion::Cancelado;
    DepositoABorrar d;
    d.sucursal = GI_Cla_CAR_SUCURSAL;
    d.caratula = GL_Cla_CAR_CARATULA;
    // The journal entry's branch comes from the stored deposit. If that field is empty or does not
    // fit 16 bits, the deposit's own branch is used.
    d.sucursalAsiento =
        corto(texto(data::CampoSiHay(&PR_Mae_Caratulas, "CAR_SUCURSAL")), GI_Cla_CAR_SUCURSAL);
    d.asiento = data::CampoSiHay(&PR_Mae_Caratulas, "CAR_ASIENTOINGRESO").toInt32Or(0);
    d.boleta.tipo = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO"));
    d.boleta.codigo = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO"));
    d.boleta.boleta = std::string(os::trimSpaces(boleta));
    const int filas = FilasGrabar();
    for (int k = 1; k <= filas; ++k) {
        const auto c = [&](int columna) {
            return forms::ObtenerCelda(*this, SsprValores, k, columna, false, "");
        };
        // The braces fill the record by position, so the order of columns 1, 6, 5 matters.
        d.valores.push_back({c(1), c(6), c(5)});
    }
    bool borrado = false;
    try {
        borrado = BorrarDeposito(s_, d, LOC_EstadoGrabacion);
    } catch (const FallaPasoDeposito& f) {
        // After the box, borrado is still false, so the result is Fallido and the form stays open.
        mostrarFalla(host(), f);
    }
    LOC_EstadoGrabacion = 0;
    return borrado ? documents::ResultadoGrabacion::Grabado : documents::ResultadoGrabacion::Fallido;
}

// Builds the journal entry's header from the same controls and records as the deposit, and adds
// the amounts and accounts its lines need.
AsientoDepositoAGrabar IEMFRMDepositosBan::AsientoGrabacion() {
    AsientoDepositoAGrabar a;
    business::CabeceraAsiento& c = a.cabecera;
    c.ASE_FECHA =
        db::DateTime::parse(forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, kFecha))
            .value_or(db::DateTime{});
    c.ASE_SUCURSAL = LOC_Sucursal;
    c.ASE_NROIMPUTACION = 1;
    c.ASE_TIPOENTIDAD = corto(texto(data::CampoSiHay(&PR_TipComprobante, "TCB_TIPOENTIDAD")), 0);
    c.ASE_CODIGOENTIDAD = forms::CMObtieneValorControl(*this, FintBanco, false, false, "");
    c.ASE_TIPOCONCTACTE = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO"));
    c.ASE_CONCEPTOCTACTE = texto(data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO"));
    c.ASE_DOCCONTABLE = texto(data::CampoSiHay(&PR_DocContable, "CTD_DOCCONTABLE"));
    // For example "DEPOSITO 05/03/2024 BD: 123 CTA: 456", with the slip as typed, not trimmed.
    c.ASE_REFERENCIA = "DEPOSITO " + FmskFechaIngreso.text() + " BD: " + FtxtBoletaDeposito.text() +
                       " CTA: " + FtxtCuentaBanco.text();
    c.ASE_TIPOASIENTO = 1;
    // The load date comes from the session, while ASE_FECHA is the date on the form, so the two
    // can differ.
    c.ASE_FECHACARGA = s_.GLO_FechaResto;
    c.ASE_CLASEMOV = 15;
    a.monedaCuenta = data::CampoSiHay(&PR_BancosCuenta, "BCT_MONEDA");
    a.cambio = FdblCambio.value();
    // The total is converted to an amount here, while the rate above is passed on as the field
    // holds it.
    a.total = documents::MontoCopia(FdblValoresTotal.value());
    a.cuentaBanco = texto(data::CampoSiHay(&PR_BancosCuenta, "BCT_CUENTAFISICA"));
    a.caja = documents::NumeroTexto(FintCaja.value());
    return a;
}

}  // namespace treasury::deposits
