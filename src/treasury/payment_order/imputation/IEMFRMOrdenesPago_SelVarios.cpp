// The selections of a new payment order's sundry grid ("Varios"): the button's pop-up menu (option 40:
// the open instalments, the requests of Varios and their removal), the selection of open sundry
// instalments in IEMFRMSelComTerceros, and "Ingresar y Seleccionar" (a received sundry voucher entered
// and its first instalment taken). Every instalment loads through Cargar_MovVarios under its
// "IETERCEROSCOM" lock; a row that fails half-way goes with its lock. Rows by hand and rows of requests
// are not mixed.
#include "data/Bloqueos.h"
#include "documents/SeleccionCuotas.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/PedidosOrdenPago.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/imputation/LectorSelecciones.h"
#include "treasury/payment_order/imputation/TextosSeleccion.h"

#include <string>

namespace treasury::payment_order {

namespace {

constexpr const char* kTareaVarios = "Seleccion de Varios por Alta de una Orden de Pago";
// The column with the request's number. It appears in the warning text, while UenPop and
// CaratulaPop are the columns that decide whether a row belongs to a request.
constexpr int kNumeroPopVarios = 25;
// Where the sundry grid keeps the instalment's branch and class, then the account's UEN and number.
constexpr int kColumnaContabilizacionVarios = 26;

}  // namespace

// Called at the end of ConectarVarios. The click handlers only forward to the methods below, which
// do their own checks.
void IEMFRMOrdenesPago::ConectarSeleccionVarios() {
    ScmdAltaSelVarios.setCaption("Ingresar y Seleccionar");
    putInRow({&ScmdAyuVarios, &ScmdAltaSelVarios});
    MNU_SELECCIONVARIOS.setCaption("Menú de Selección de Varios");
    MNU_SELECCIONMOVIMIENTOSVARIOS.setCaption("Selección de Movimientos de Varios");
    MNU_SELECCIONPOPSVARIOS.setCaption("Selección de Pops de Varios");
    MNU_ELIMINACIONPOPSVARIOS.setCaption("Eliminación de Pops de Varios");
    // The menu stays hidden as an ordinary item, since it is meant to appear as a pop-up from
    // ScmdAyuMovimientos_Click.
    MNU_SELECCIONVARIOS.setVisible(false);
    MNU_SELECCIONMOVIMIENTOSVARIOS.onClick = [this] { MNU_SELECCIONMOVIMIENTOSVARIOS_Click(); };
    MNU_SELECCIONPOPSVARIOS.onClick = [this] { MNU_SELECCIONPOPSVARIOS_Click(); };
    MNU_ELIMINACIONPOPSVARIOS.onClick = [this] { MNU_ELIMINACIONPOPSVARIOS_Click(); };
    // In entry mode the button chooses what the order pays.
    ScmdAyuVarios.onClick = [this] {
        if (edicion()) ScmdAyuMovimientos_Click();
    };
    ScmdAltaSelVarios.onClick = [this] { ScmdAltaSelVarios_Click(); };
}

// True as soon as one row has both a positive request UEN and a positive cover number. It walks
// all rows up to maxRows, so blank rows between filled ones do not end the search.
bool IEMFRMOrdenesPago::HayFilaPopVarios() {
    ui::Grid& g = SsprVarios_;
    for (int fila = 1; fila <= g.maxRows(); ++fila)
        if (NumeroCelda(g.value(fila, colvarios::UenPop)) > 0 &&
            NumeroCelda(g.value(fila, colvarios::CaratulaPop)) > 0)
            return true;
    return false;
}

void IEMFRMOrdenesPago::ScmdAyuMovimientos_Click() {
    forms::ConManejoError(host(), false, [&] {
        // The permission is checked before the choice between menu and dialog, so it covers both
        // routes from the button.
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdAyuMovimientos", 0))
            return true;
        // With option 40 the user first picks an action from the menu. Without it there are no
        // requests to offer, and the selection of instalments opens directly.
        if (OpcionPops())
            popupMenu(MNU_SELECCIONVARIOS);
        else
            MNU_SELECCIONMOVIMIENTOSVARIOS_Click();
        return true;
    });
}

// Selects open instalments by hand. With option 40 it first looks for a row that came from a
// request and, on finding one, names it in the warning and stops before the dialog opens.
void IEMFRMOrdenesPago::MNU_SELECCIONMOVIMIENTOSVARIOS_Click() {
    forms::ConManejoError(host(), false, [&] {
        ui::Grid& g = SsprVarios_;
        if (OpcionPops()) {
            const auto celda = [&](int fila, int col) {
                return forms::ObtenerCelda(*this, g, fila, col, false, "");
            };
            for (int fila = 1; fila <= g.dataRowCnt(); ++fila) {
                // A row is passed over when neither its request UEN nor its cover number is
                // positive; a positive value in either is enough to refuse.
                if (NumeroCelda(celda(fila, colvarios::UenPop)) <= 0 &&
                    NumeroCelda(celda(fila, colvarios::CaratulaPop)) <= 0)
                    continue;
                const std::string f = forms::ObtenerCelda(*this, g, fila, 9, false, "AAAAMMDD");
                // Turns the compact date into day/month/year for the message: "20240315" becomes
                // "15/03/2024". A text of any other length is shown as it is.
                const std::string fecha =
                    f.size() == 8 ? f.substr(6, 2) + "/" + f.substr(4, 2) + "/" + f.substr(0, 4) : f;
                AvisoSeleccion(host(),
                               "Ya existe una cuota imputada por POP\r\n\r\n" +
                                   BloqueCuota(celda(fila, 4), celda(fila, 5), celda(fila, 6), celda(fila, 7),
                                               celda(fila, 8), fecha, celda(fila, 11)) +
                                   "\r\nUen Pop=" + celda(fila, colvarios::UenPop) +
                                   "\r\nNúmero POP=" + celda(fila, kNumeroPopVarios));
                return true;
            }
        }
        // A null here is sent to the dialog as 0.
        const db::Value aplica = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_CTACTE_APLICAMONEDAS");
        forms::Apertura a{s_, "IEMFRMSelComTerceros"};
        // The dialog gets the order's own date, currency and rate. An entry date that does not
        // parse is replaced by GLO_FechaResto, and a rate that does not parse by a zero amount.
        a.propiedades = {
            {"Action", db::Value::byte(5)},
            {"primeractivacion", db::Value(true)},
            {"beneficiario", db::Value(FtxtNombreCuenta.text())},
            {"FI_FechaComprobante",
             db::Value(db::DateTime::parse(FmskFechaIngreso.text()).value_or(s_.GLO_FechaResto))},
            {"FI_CodigoMoneda", db::Value(MonedaOrdenPago)},
            {"FI_Cambio", db::Value(db::Currency::parse(FdblCambio.value()).value_or(db::Currency{}))},
            {"FI_AplicaMonedas", db::Value(aplica.isNull() ? std::int32_t{0} : aplica.toInt32())}};
        // Each chosen position goes through Cargar_MovVarios, which reads the dialog's answer in
        // "a". LlenarCampo(44) is the same call made after a row is deleted, so additions and
        // deletions update the form in the same way.
        documents::CargarSeleccion(
            *this, SfrmFondo, g, a, [&](int n) { Cargar_MovVarios(n, a.resultado); },
            [this] { LlenarCampo(44); });
        return true;
    });
    setMousePointer(ui::MousePointer::Default);
}

// Enters a voucher in MFRMFacturaVarios, reads its first instalment back from the database and
// loads it like a chosen one. The voucher's header data may then fill the order's header.
void IEMFRMOrdenesPago::ScmdAltaSelVarios_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!edicion()) return true;
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdAltaSelVarios", 0))
            return true;
        // Checked before the entry form opens, so the user does not enter a voucher whose
        // instalment could not be added here.
        if (HayFilaPopVarios()) {
            AvisoSeleccion(host(),
                           "No se permiten imputaciones de Varios manuales y por Pop simultaneamente");
            return true;
        }
        forms::Apertura a{s_, "MFRMFacturaVarios"};
        a.llamador = this;
        a.propiedades = PropiedadesAltaSeleccion(0, 0);
        forms::AbrirFormulario(a);
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Hourglass);
        // Looks the name up first, so a value the form did not return comes back as an empty
        // db::Value and is not inserted into the result. The callers then fall back to 0 or to its
        // text.
        const auto valor = [&](const char* nombre) {
            return a.resultado.count(nombre) ? a.resultado[nombre] : db::Value();
        };
        const std::int32_t sucursal = valor("GI_Cla_CAR_SUCURSAL").toInt32Or(0),
                           comprobante = valor("GL_Cla_CAR_COMPROBA").toInt32Or(0);
        // Both the branch and the voucher number must be positive. A form closed without handing
        // them back gives 0 for each, and nothing is loaded.
        if (sucursal > 0 && comprobante > 0) {
            const documents::RespuestaSeleccion r = LeerPrimeraCuotaVarios(
                s_, static_cast<std::int16_t>(sucursal), comprobante, valor("FI_Cuit").toText());
            // LeerPrimeraCuotaVarios names its values with the prefix "1.", hence the fixed
            // position 1.
            Cargar_MovVarios(1, r);
            LlenarCampo(44);
            // The header is filled when all five fields are blank; one field with content keeps
            // the whole header as the user left it. The CUIT box may hold its mask, so a text of
            // hyphens, underscores and spaces such as "__-________-_" counts as blank.
            const bool encabezadoVacio =
                FtxtNombreCuenta.text().empty() && FtxtDomicilio.text().empty() &&
                FtxtCodigoPostal.text().empty() &&
                os::Trim(FmskCuit.text()).find_first_not_of("-_ ") == std::string::npos &&
                FtxtReferencia.text().empty();
            if (encabezadoVacio) {
                FtxtNombreCuenta.setText(valor("FI_Beneficiario").toText());
                FtxtDomicilio.setText(valor("FI_Domicilio").toText());
                CodigoPostalInterno = valor("FI_CodigoPostal").toInt32Or(0);
                LlenarCampo(18);
                LlenarCampo(19);
                LlenarCampo(21);
                std::string iva = valor("FI_CodigoIva").toText(), cuit = valor("FI_Cuit").toText();
                forms::CMAsignaControl(*this, McboIva, false, "", iva);
                forms::CMAsignaControl(*this, FmskCuit, false, "", cuit);
                FtxtReferencia.setText(valor("FI_Referencia").toText());
            }
        }
        setMousePointer(ui::MousePointer::Default);
        SsprVarios_.setFocus();
        return true;
    });
    // Restores the pointer for the early returns as well, which leave the lambda before its own
    // reset.
    setMousePointer(ui::MousePointer::Default);
}

// The instalment at position `n` of the answer, unless it is in the grid already (silent) or a live
// request holds it; its row is written under its lock, or nothing is left of it.
void IEMFRMOrdenesPago::Cargar_MovVarios(int n, const documents::RespuestaSeleccion& r) {
    documents::AltaVarios alta{{*this, SsprVarios_, Tabla(subarea::Varios), s_},
                               kTareaVarios,
                               kColumnaContabilizacionVarios,
                               nullptr};
    // The answer decides whether the instalment goes on: true when BuscarPopMovimiento finds no
    // request for it, false after the warning when it finds one. The three numbers are filled by
    // that search and serve the message.
    alta.revisar = [&](const documents::CuotaElegida& c, const ClaveComprobanteCtaCte& k,
                       const std::string& cuota) {
        std::int16_t uenPop = 0;
        std::int32_t numeroPop = 0, caratulaPop = 0;
        if (!BuscarPopMovimiento(s_, k, *k.Cuota, uenPop, numeroPop, caratulaPop)) return true;
        AvisoSeleccion(host(), "Cuota imputada en otro POP.\r\n\r\n" +
                                   BloqueCuota(k.TipoConcepto, k.Concepto, k.Letra, c.texto("TCE_PUNTOVENTA"),
                                               c.texto("TCE_COMPROBANTE"), k.Fecha, cuota) +
                                   "\r\nUen POP =" + std::to_string(uenPop) +
                                   "\r\nNumero POP =" + std::to_string(numeroPop) + "\r\n");
        return false;
    };
    documents::AgregarVariosElegido(alta, r, n, "Cargar_MovVarios_");
}

}  // namespace treasury::payment_order
