// The selections of a new payment order's current account: the "Cta. Cte." button in entry mode with
// its pop-up menus, the open-debt selection and "Ingresar y Seleccionar" (a received voucher entered
// and its first instalment taken), both loading through Cargar_MovCtaCte on the kit's
// documents::AgregarCuotaElegida.
#include "data/Recordset.h"
#include "documents/SeleccionCuotas.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/Seleccion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "security/Permisos.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/PedidosOrdenPago.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/imputation/LectorSelecciones.h"
#include "treasury/payment_order/imputation/TextosSeleccion.h"

#include <optional>
#include <string>

namespace treasury::payment_order {

namespace {

// The task text that goes into the AltaCuota with which an instalment is added. The request loader
// holds a constant with the same text and passes it with its row locks as well, so both ways of
// adding an instalment give one task name; change the two together.
constexpr const char* kTareaCuota = "Seleccion de Cta. Cte. por Alta de una Orden de Pago";
// Where the payment order's grid keeps an instalment's branch, class and carátula.
constexpr int kColumnaContabilizacion = 38;
// A vale row's "Ent/Sal Vale", "Uen Vale" and "Numero Vale".
constexpr int kColEntradaSalidaVale = 27, kColUenVale = 28, kColNumeroVale = 29;
// The IVA condition a received voucher takes when the order has none chosen.
constexpr std::int16_t kIvaPorDefecto = 2;

}  // namespace

// Captions and handlers are set here, and the menus are only opened later by popupMenu from
// ScmdAyuCtaCte_ClickIngreso.
void IEMFRMOrdenesPago::ConectarSelecciones() {
    ScmdAltaSelCtaCte.setCaption("Ingresar y Seleccionar");
    putInRow({&ScmdAyuCtaCte, &ScmdAltaSelCtaCte});
    MNU_SELECCIONVALES.setCaption("Menú de Selección de Orvanel Vales");
    MNU_SELECCIONCTACTEMONETARIAVALES.setCaption("Selección de Cuenta Corriente Monetaria vales");
    MNU_SELECCIONCTACTEVALES.setCaption("Selección de Cuenta Corriente de Vales");
    MNU_SELECCIONGENERAL.setCaption("Menú de Selección de Orvanel General");
    MNU_SELECCIONCTACTEMONETARIAGENERAL.setCaption("Selección de Cuenta Corriente Monetaria General");
    MNU_SELECCIONPOPS.setCaption("Selección de Pops");
    MNU_ELIMINACIONPOPS.setCaption("Eliminación de Pops");
    MNU_ELIMINACIONPOPS.onClick = [this] { MNU_ELIMINACIONPOPS_Click(); };
    // Both parent menus stay hidden because they serve as pop-ups and are not meant to stand on a
    // menu bar.
    MNU_SELECCIONVALES.setVisible(false);
    MNU_SELECCIONGENERAL.setVisible(false);
    MNU_SELECCIONCTACTEMONETARIAGENERAL.onClick = [this] { MNU_SELECCIONCTACTEMONETARIAGENERAL_Click(); };
    // The vales menu's monetary item shares the general handler, which makes its own test for a
    // vale account and refuses when the grid already holds vale rows.
    MNU_SELECCIONCTACTEMONETARIAVALES.onClick = [this] { MNU_SELECCIONCTACTEMONETARIAGENERAL_Click(); };
    MNU_SELECCIONCTACTEVALES.onClick = [this] { MNU_SELECCIONCTACTEVALES_Click(); };
    MNU_SELECCIONPOPS.onClick = [this] { MNU_SELECCIONPOPS_Click(); };
    // In entry mode the button chooses what the order pays; outside it shows what the order applied.
    ScmdAyuCtaCte.onClick = [this] {
        // The mode is read at the click, not when the handler is connected, so one handler follows
        // the form as it goes in and out of entry mode.
        if (edicion())
            ScmdAyuCtaCte_ClickIngreso();
        else
            ScmdAyuCtaCte_Click();
    };
    ScmdAltaSelCtaCte.onClick = [this] { ScmdAltaSelCtaCte_Click(); };
}

// Field 37 is the totals field that the protocol fills on leaving this tab. The two selections
// pass this method to CargarSeleccion as its last callback.
void IEMFRMOrdenesPago::TotalesCtaCte() {
    LlenarCampo(37);
    LlenarCampo(38);
}

// Option 20 is on only when its value is exactly "1"; an empty or different value means off.
// Callers here pair it with PagoDeVales(), since the option alone does not make the account a vale
// account.
bool IEMFRMOrdenesPago::OpcionVales() {
    return permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 20) == "1";
}

// Built anew at each call from the rate and the entry date now in the header, so a rule kept from
// before an edit of either does not follow that edit.
documents::ReglaCambioCuota IEMFRMOrdenesPago::ReglaCambio() {
    return documents::ReglaCambioDocumento(s_, BloqueaCambioCtaCte, BloqueaCambioCompraVenta, MonedaOrdenPago,
                                           FdblCambio.value(), FmskFechaIngreso.text());
}

// The common part of adding an instalment, used by both loaders. The cell filler gets a null line
// because a new row has no stored record behind it. The closing hooks start empty:
// Cargar_MovCtaCte sets revisar on its copy, while the request loader uses the result as it comes.
// The filler captures this, so the result must not outlive the form.
documents::AltaCuota IEMFRMOrdenesPago::AltaCuotas(const char* tarea) {
    return {{*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_},
            tarea,
            kColumnaContabilizacion,
            ReglaCambio(),
            [this](int f, int c) { SsprCtaCte_LlenarCelda(f, c, nullptr); },
            nullptr,
            nullptr};
}

void IEMFRMOrdenesPago::ScmdAyuCtaCte_ClickIngreso() {
    forms::ConManejoError(host(), false, [&] {
        // Without permission for the tab, the refusal is remembered in SolapaCtaCteDenegada and
        // the whole tab is disabled, whereas a refusal of the button below leaves the tab as it
        // is.
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "Stabsolapas", 0)) {
            SolapaCtaCteDenegada = true;
            DeshabilitarSolapa(solapa::CtaCte);
            return true;
        }
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdAyuCtaCte", 0))
            return true;
        // A selection needs an account; without a positive UEN and code the click ends with no
        // message.
        if (NumeroCaja(FintUenCuenta) <= 0 || NumeroCaja(FintCodigoCuenta) <= 0) return true;
        // The order decides: a vale account with option 20 gets the vales menu even when
        // OpcionPops() is also true. With neither, there is nothing to choose from and the
        // monetary selection opens directly.
        if (PagoDeVales() && OpcionVales())
            popupMenu(MNU_SELECCIONVALES);
        else if (OpcionPops())
            popupMenu(MNU_SELECCIONGENERAL);
        else
            MNU_SELECCIONCTACTEMONETARIAGENERAL_Click();
        return true;
    });
}

// Every conflict is looked for before the selection form opens, so a refusal leaves the grid
// untouched. The positions chosen are then loaded through Cargar_MovCtaCte and the totals refilled
// at the end.
void IEMFRMOrdenesPago::MNU_SELECCIONCTACTEMONETARIAGENERAL_Click() {
    forms::ConManejoError(host(), false, [&] {
        ui::Grid& g = SsprCtaCte_;
        const auto celda = [&](int fila, int col) {
            return forms::ObtenerCelda(*this, g, fila, col, false, "");
        };
        // One vale row is enough to refuse. Any of the three columns marks it: a row with a blank
        // "Ent/Sal Vale" but "Numero Vale" 12 still counts.
        if (PagoDeVales() && OpcionVales()) {
            for (int fila = 1; fila <= g.dataRowCnt(); ++fila) {
                const std::string es = celda(fila, kColEntradaSalidaVale);
                if (NumeroCelda(celda(fila, kColUenVale)) >= 1 || es == "E" || es == "S" ||
                    NumeroCelda(celda(fila, kColNumeroVale)) >= 1) {
                    AvisoSeleccion(
                        host(), "No puede efectuar aplicaciones monetarias, ya existen aplicaciones a Vales");
                    return true;
                }
            }
        }
        // Instalments picked by hand and those of a request do not share the grid. A row is passed
        // over when both its request columns are zero or less, so either one being positive stops
        // the selection, and the notice shows that first row.
        if (OpcionPops()) {
            for (int fila = 1; fila <= g.dataRowCnt(); ++fila) {
                if (NumeroCelda(celda(fila, colctacte::UenPop)) <= 0 &&
                    NumeroCelda(celda(fila, colctacte::CaratulaPop)) <= 0)
                    continue;
                AvisoSeleccion(host(),
                               "Ya existe una cuota imputada por POP\r\n\r\n" +
                                   BloqueCuota(celda(fila, 5), celda(fila, 6), celda(fila, 7), celda(fila, 8),
                                               celda(fila, 9), FechaCelda(*this, g, fila), celda(fila, 15)) +
                                   "\r\nUen Pop=" + celda(fila, colctacte::UenPop) +
                                   "\r\nNúmero POP=" + celda(fila, colctacte::NumeroPop));
                return true;
            }
            // A request may have given an advance and no rows, which the loop above cannot see. An
            // advance typed by hand has no request key beside it and passes.
            if (PagoAnticipado() > db::Currency{} && CodigoUenPopASaldo_ > 0 &&
                NumeroCaratulaPopASaldo_ > 0) {
                AvisoSeleccion(host(), "Ya existe pago a saldo por Pop\r\n\r\nUen Pop=" +
                                           std::to_string(CodigoUenPopASaldo_) +
                                           "\r\nNúmero POP=" + std::to_string(NumeroPopASaldo));
                return true;
            }
        }
        forms::Apertura a{s_, "IEMFRMSelCtaCteAn"};
        a.propiedades = documents::PropiedadesSeleccionCuotas(
            static_cast<std::int16_t>(NumeroCaja(FintUenCuenta)), NumeroCaja(FintCodigoCuenta),
            FtxtNombreCuenta.text(), ReglaCambio().cambioDocumento, FmskFechaIngreso.text(),
            &PR_Mae_CodComprobante);
        // The callback reads a.resultado by reference, so it sees the answer as it stands when the
        // callback runs, not the empty one of this moment.
        documents::CargarSeleccion(
            *this, SfrmFondo, g, a, [&](int n) { Cargar_MovCtaCte(n, a.resultado); },
            [this] { TotalesCtaCte(); });
        return true;
    });
    // Outside the guarded block, so the pointer is also restored after the early returns inside
    // it.
    setMousePointer(ui::MousePointer::Default);
}

// What "Ingresar y Seleccionar" gives the received voucher's entry: a new voucher to select at once, of
// the account (0 and 0: a sundry payee), with the header's payee data.
std::vector<forms::PropiedadApertura> IEMFRMOrdenesPago::PropiedadesAltaSeleccion(std::int16_t uen,
                                                                                  std::int32_t cuenta) {
    // A negative index means that nothing is chosen in the list, and itemData must not be asked
    // for it; kIvaPorDefecto (2) goes instead.
    const int iva = McboIva.listIndex();
    const long codigoIva = iva < 0 ? kIvaPorDefecto : McboIva.itemData(iva);
    return {{"Action", db::Value::byte(1)},
            {"primeractivacion", db::Value(true)},
            {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{0})},
            {"GL_Cla_CAR_COMPROBA", db::Value(std::int32_t{0})},
            {"altaseleccion", db::Value(true)},
            {"FI_UenCuenta", db::Value(uen)},
            {"FI_CodigoCuenta", db::Value(cuenta)},
            {"FI_Beneficiario", db::Value(FtxtNombreCuenta.text())},
            {"FI_Domicilio", db::Value(FtxtDomicilio.text())},
            {"FI_CodigoPostal", db::Value(CodigoPostalInterno)},
            {"FI_CodigoIva", db::Value(static_cast<std::int16_t>(codigoIva))},
            {"FI_Cuit", db::Value(FmskCuit.text())},
            {"FI_Referencia", db::Value(FtxtReferencia.text())}};
}

// Opens the voucher's entry form, takes the new voucher's key from its answer, reads its first
// instalment and loads that through the same path as a selected one.
void IEMFRMOrdenesPago::ScmdAltaSelCtaCte_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!edicion()) return true;
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdAltaSelCtaCte", 0))
            return true;
        ui::Grid& g = SsprCtaCte_;
        // A request's row has both key columns positive. The request loader makes the opposite
        // check, refusing when it meets a row added by hand, so the rule holds whichever comes
        // first.
        for (int fila = 1; fila <= g.maxRows(); ++fila) {
            if (NumeroCelda(g.value(fila, colctacte::UenPop)) > 0 &&
                NumeroCelda(g.value(fila, colctacte::CaratulaPop)) > 0) {
                AvisoSeleccion(host(),
                               "No se permiten imputaciones de CtaCte manuales y por Pop simultaneamente");
                return true;
            }
        }
        const auto uen = static_cast<std::int16_t>(NumeroCaja(FintUenCuenta));
        const std::int32_t cuenta = NumeroCaja(FintCodigoCuenta);
        if (uen <= 0 || cuenta <= 0 || FtxtNombreCuenta.text().empty()) {
            AvisoSeleccion(host(), "Número de cuenta corriente obligatorio");
            return true;
        }
        forms::Apertura a{s_, "MFRMFacturaVarios"};
        a.llamador = this;
        a.propiedades = PropiedadesAltaSeleccion(uen, cuenta);
        // The key is read from a.resultado straight after this call, so the code relies on the
        // entry being finished when it returns.
        forms::AbrirFormulario(a);
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Hourglass);
        // A name missing from the answer reads as 0, which fails the test below, and nothing is
        // loaded.
        const auto numero = [&](const char* nombre) {
            return a.resultado.count(nombre) ? a.resultado[nombre].toInt32Or(0) : 0;
        };
        const std::int32_t sucursal = numero("GI_Cla_CAR_SUCURSAL"),
                           comprobante = numero("GL_Cla_CAR_COMPROBA");
        if (sucursal > 0 && comprobante > 0) {
            const std::string cuit = a.resultado.count("FI_Cuit") ? a.resultado["FI_Cuit"].toText() : "";
            // The reader gives its result in the same form as a selection's answer, with the
            // instalment at position 1, hence the 1 passed to Cargar_MovCtaCte.
            const documents::RespuestaSeleccion r =
                LeerPrimeraCuotaComprobante(s_, static_cast<std::int16_t>(sucursal), comprobante, cuit);
            Cargar_MovCtaCte(1, r);
            LlenarCampo(37);
        }
        setMousePointer(ui::MousePointer::Default);
        g.setFocus();
        return true;
    });
    // Covers the early returns and a failure after the hourglass was set.
    setMousePointer(ui::MousePointer::Default);
}

// The instalment at position `fila` of the answer, unless it is loaded already, the grid holds another
// account's, vales cover it (a vale account with option 20) or a live request holds it.
void IEMFRMOrdenesPago::Cargar_MovCtaCte(int fila, const documents::RespuestaSeleccion& seleccion) {
    // A local copy that gets its own revisar. The lambda refers to this variable and to `vales`,
    // so AgregarCuotaElegida has to run while both are in scope, as it does at the end.
    documents::AltaCuota alta = AltaCuotas(kTareaCuota);
    const bool vales = PagoDeVales() && OpcionVales();
    // The check of one instalment: false refuses it, after the check has given its own notice.
    // `aplicado` is an output, written only for a vale account with option 20.
    alta.revisar = [&](const documents::CuotaElegida& c, db::Currency& aplicado) {
        const ClaveComprobanteCtaCte k = c.clave();
        const std::string bloque =
            BloqueCuota(k.TipoConcepto, k.Concepto, k.Letra, std::to_string(k.PuntoVenta),
                        std::to_string(k.Numero), k.Fecha, std::to_string(*k.Cuota));
        // Worked case: an instalment of 100 in foreign currency with 40 paid leaves 60, at a rate
        // of 1.5 that is 90 pesos. With 90 applied by vales nothing is left and it is refused;
        // with 80 applied, 10 is left and it goes on.
        if (vales) {
            // The open balance in pesos at the rate the vales were valued at.
            db::Currency saldo = c.importe("DEU_IMPORTEMONEDA") - c.importe("DEU_IMPORTEPAGADO");
            const db::Value mo = c.campo("DEU_MONEDA");
            const documents::CeldasCtaCte celdas = CeldasCuotas();
            // A null currency counts as pesos, and then the balance is compared without
            // conversion.
            if (!mo.isNull() && mo.toInt32() != celdas.MonedaPesos()) {
                // The instalment's own rate holds, unless its voucher code has exchange difference
                // 1 and the rule has no cambioPropio; then the current rate under the rule
                // replaces it.
                db::Currency z = c.importe("DEU_CAMBIO");
                const documents::ReglaCambioCuota regla = alta.cambio;
                if (ObtenerDiferenciaCambioCodComprobante(s_, k.TipoConcepto, k.Concepto) == 1 &&
                    !regla.cambioPropio)
                    z = documents::CambioActual(s_, regla, static_cast<std::int16_t>(mo.toInt32()));
                // A missing or negative rate becomes 1; multiplying by zero would make an open
                // instalment look fully applied.
                if (z <= db::Currency{}) z = *db::Currency::parse("1");
                saldo = db::multiplyHalfEven(saldo, z);
            }
            aplicado = ObtenerTotalAplicadoVales(s_, k);
            // Zero or less, so an instalment with more applied than its balance is refused too.
            if (saldo - aplicado <= db::Currency{}) {
                AvisoSeleccion(host(), "Cuota totalmente aplicada por Vales\r\n\r\n" + bloque);
                return false;
            }
        }
        std::int16_t uenPop = 0;
        std::int32_t numeroPop = 0, caratulaPop = 0;
        // Checked for vale and other accounts alike. The search fills the request's UEN, number
        // and carátula, of which the notice shows the first two.
        if (BuscarPopMovimiento(s_, k, *k.Cuota, uenPop, numeroPop, caratulaPop)) {
            AvisoSeleccion(host(), "Cuota imputada en otro POP.\r\n\r\n" + bloque +
                                       "\r\nUen POP =" + std::to_string(uenPop) +
                                       "\r\nNumero POP =" + std::to_string(numeroPop) + "\r\n");
            return false;
        }
        return true;
    };
    documents::AgregarCuotaElegida(alta, documents::CuotaElegida(seleccion, fila), "Cargar_MovCtaCte_");
}

}  // namespace treasury::payment_order
