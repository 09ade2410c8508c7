#include "accounts/Registro.h"

#include "accounts/ageing/MFRMAnticuacion.h"
#include "accounts/analytic/IEMFRMCtaCteAnalitica.h"
#include "accounts/analytic/IEMFRMDetallePagosAplicados.h"
#include "accounts/bank_accounts/MFRMGrillaMaestroCuentasCtasBancarias.h"
#include "accounts/batch/MFRMListadoresumendecuenta.h"
#include "accounts/browse/MFRMGrillaMaestroCuentas.h"
#include "accounts/classifiers/MFRMGrillaClasificador.h"
#include "accounts/closing/MFRMCierreCtasCtes.h"
#include "accounts/contacts/MFRMGrillaMaestroCuentasContactos.h"
#include "accounts/delivery_places/MFRMGrillaMaestroCuentasLugEntrega.h"
#include "accounts/due_dates/MFRMModificacionDescripcionVtos.h"
#include "accounts/due_dates/MFRMModificacionFechaVto.h"
#include "accounts/due_dates/MFRMVervtosdeuncomprobante.h"
#include "accounts/edit/MFRMNovedadesCuentas.h"
#include "accounts/groupings/MFRMAgrupacionesXcta.h"
#include "accounts/groupings/MFRMGrillaAgrupaciones.h"
#include "accounts/groupings/MFRMNovedadesAgrupacionesCbtes.h"
#include "accounts/incidents/MFRMGrillaMaestroCuentasIncidentes.h"
#include "accounts/labels/MFRMMailing.h"
#include "accounts/listings/MFRMListadoContactos.h"
#include "accounts/listings/MFRMListadoCuentas.h"
#include "accounts/listings/MFRMListadoCuentasAgrupacion.h"
#include "accounts/listings/MFRMListadoDiferenciaCotizacionPendientes.h"
#include "accounts/listings/MFRMListadoMovimientosPorEmision.h"
#include "accounts/listings/MFRMListadoServiciosPendientesFacturar.h"
#include "accounts/listings/MFRMListadosEntreFecha.h"
#include "accounts/listings/MFRMListadosGenerales.h"
#include "accounts/listings/MFRMListadosaldosctacte.h"
#include "accounts/listings/MFRMListadosaldosvencidos.h"
#include "accounts/listings/MFRMListadosaldosvencimientos.h"
#include "accounts/mailing/MFRMEmailsEnviados.h"
#include "accounts/mailing/MFRMGrillaNotasModelo.h"
#include "accounts/mailing/MFRMSeleccionCuentas.h"
#include "accounts/marks/MFRMMaestroCuentasMarcas.h"
#include "accounts/numerals/MFRMNumerales.h"
#include "accounts/opening_balance/MFRMSaldoApertura.h"
#include "accounts/potential_customers/MFRMGrillaPotencialesClientes.h"
#include "accounts/potential_customers/MFRMNovedadesPotencialesClientes.h"
#include "accounts/projection/MFRMProyeccionDeuda.h"
#include "accounts/reminder/MFRMNotaAmigableDeReclamoDeuda.h"
#include "accounts/selection/IEMFRMSelComTerceros.h"
#include "accounts/selection/IEMFRMSelCtaCteAn.h"
#include "accounts/selection/IEMFRMSelCtaCtePops.h"
#include "accounts/selection/IEMFRMSelCtaCteVales.h"
#include "accounts/statement/MFRMVercuentacorriente.h"
#include "accounts/statement/MFRMVercuentacorrienteFlete.h"
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"
#include "accounts/vat_adjustment/IEMFRMGrillaAjustesIva.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "lookups/Apertura.h"
#include "platform/os/Text.h"

namespace accounts {

namespace {

// A form of the area that its caller prepares through its properties (the header controls among
// them), shows modally and unloads.
template <class F>
void AbrirFormularioCuentas(forms::Apertura& a) {
    F form(a.sesion);
    form.load();
    for (const auto& [nombre, valor] : a.propiedades) form.AsignarPropiedad(nombre, valor);
    form.showModal();
    form.unload();
}

// A sub-record browse with the account in FPLIUen, FPLICodigoCuenta and FTXTNombre; GLO_Respuesta
// and the family's chosen number (`elegido`) are given back.
template <class Grilla>
forms::Abridor AbrirSubregistros(std::int32_t data::Session::*elegido, const char* nombreElegido) {
    return [elegido, nombreElegido](forms::Apertura& a) {
        Grilla grilla(a.sesion);
        grilla.load();
        for (const auto& [nombre, valor] : a.propiedades) grilla.AsignarPropiedad(nombre, valor);
        grilla.showModal();
        a.resultado["GLO_Respuesta"] = a.sesion.GLO_Respuesta;
        a.resultado[nombreElegido] = db::Value(a.sesion.*elegido);
        grilla.unload();
    };
}

// What a selection dialog answers, for an opener that reaches it by name.
template <class Dialogo>
void LeerSeleccion(Dialogo& d, forms::Apertura& a) {
    a.resultado["filseleccionada"] = db::Value(d.filseleccionada);
    forms::ResultadoRecordSet* r = d.PR_Det_CtaCte();
    if (!r) return;
    std::vector<std::string> columnas;
    for (const db::Column& c : r->recordSet().columns()) columnas.push_back(c.name);
    forms::LeerFilasElegidas(*r, columnas, d.filseleccionada, a.resultado);
}

// A dialog of the statements: the caller's properties, the modal showing, then what the caller
// reads back, and the unloading.
template <class Dialogo>
forms::Abridor AbridorDialogo(void (*leer)(Dialogo&, forms::Apertura&) = nullptr) {
    return [leer](forms::Apertura& a) {
        Dialogo d(a.sesion);
        for (const auto& [nombre, valor] : a.propiedades) d.AsignarPropiedad(nombre, valor);
        d.showModal();
        if (leer) leer(d, a);
        d.unload();
    };
}

}  // namespace

void RegistrarFormularios(forms::Aperturas& registro) {
    // Loaded first, as a caller's reference to its controls loads it: the caller's UEN in FPLIUen
    // then wins over GLO_FiltroUen. The choice stays in the session's chosen-account globals.
    registro.Registrar("MFRMGrillaMaestroCuentas", [](forms::Apertura& a) {
        MFRMGrillaMaestroCuentas grilla(a.sesion);
        grilla.load();
        for (const auto& [nombre, valor] : a.propiedades) grilla.AsignarPropiedad(nombre, valor);
        grilla.showModal();
        a.resultado["SalioconSeleccionar"] = db::Value(grilla.SalioconSeleccionar);
        for (const auto& [nombre, valor] : a.despues) grilla.AsignarPropiedad(nombre, valor);
        grilla.unload();
    });
    registro.Registrar("MFRMGrillaClasificador", lookups::AbrirVentana<MFRMGrillaClasificador>);
    // The browse from the main menu, the lookup for a caller in GLO_Modo "S": the choice is in
    // GLO_AgrupacionElegida and GLO_DescripcionElegida, and in `resultado`.
    registro.Registrar("MFRMGrillaAgrupaciones", [](forms::Apertura& a) {
        MFRMGrillaAgrupaciones grilla(a.sesion);
        for (const auto& [nombre, valor] : a.propiedades) grilla.AsignarPropiedad(nombre, valor);
        grilla.showModal();
        a.resultado["selfila"] = db::Value(std::int32_t{grilla.Elegida ? 1 : -1});
        if (grilla.Elegida) {
            a.resultado["AGP_CODIGO"] = db::Value(a.sesion.GLO_AgrupacionElegida);
            a.resultado["AGP_DESCRIPCION"] = db::Value(a.sesion.GLO_DescripcionElegida);
        }
        grilla.unload();
    });
    registro.Registrar("MFRMNovedadesAgrupacionesCbtes",
                       AbrirFormularioCuentas<MFRMNovedadesAgrupacionesCbtes>);
    registro.Registrar("MFRMAgrupacionesXcta", AbrirFormularioCuentas<MFRMAgrupacionesXcta>);
    registro.Registrar("MFRMMaestroCuentasMarcas", AbrirFormularioCuentas<MFRMMaestroCuentasMarcas>);
    // The contacts of the account (or potential customer) in FPLIUen, FPLICodigoCuenta and FTXTNombre.
    registro.Registrar("MFRMGrillaMaestroCuentasContactos", [](forms::Apertura& a) {
        MFRMGrillaMaestroCuentasContactos grilla(a.sesion);
        grilla.load();
        for (const auto& [nombre, valor] : a.propiedades) grilla.AsignarPropiedad(nombre, valor);
        grilla.showModal();
        a.resultado["GLO_Respuesta"] = a.sesion.GLO_Respuesta;
        grilla.unload();
    });
    // The bank accounts (also the value dialogs' lookup), the delivery places (also the invoicing's,
    // with SoloNoDeshabilitados) and the supplier incidents (also the supplier evaluation's detail).
    registro.Registrar("MFRMGrillaMaestroCuentasCtasBancarias",
                       AbrirSubregistros<MFRMGrillaMaestroCuentasCtasBancarias>(
                           &data::Session::GLO_ItemCtaBancariaElegida, "GLO_ItemCtaBancariaElegida"));
    registro.Registrar("MFRMGrillaMaestroCuentasLugEntrega",
                       AbrirSubregistros<MFRMGrillaMaestroCuentasLugEntrega>(
                           &data::Session::GLO_LugarEntregaElegido, "GLO_LugarEntregaElegido"));
    registro.Registrar("MFRMGrillaMaestroCuentasIncidentes",
                       AbrirSubregistros<MFRMGrillaMaestroCuentasIncidentes>(
                           &data::Session::GLO_ItemIncidenteElegido, "GLO_ItemIncidenteElegido"));
    // The potential customers: the account browse's pop-up "Potencial Cliente" opens the browse; the
    // account edit form's "&Alta Pot. Cliente" the edit form, its controls among the properties.
    registro.Registrar("MFRMGrillaPotencialesClientes",
                       AbrirFormularioCuentas<MFRMGrillaPotencialesClientes>);
    registro.Registrar("MFRMNovedadesPotencialesClientes", [](forms::Apertura& a) {
        MFRMNovedadesPotencialesClientes edicion(a.sesion);
        edicion.load();
        for (const auto& [nombre, valor] : a.propiedades) edicion.AsignarPropiedad(nombre, valor);
        edicion.showModal();
        a.resultado["GLO_Respuesta"] = db::Value(a.sesion.GLO_Respuesta);
        edicion.unload();
    });
    // The account statement: the main menu's five statement items, the analyses (mode "h" with
    // UenCuenta, CodigoCuenta and LOC_FechaDesde) and the batch statements. Its properties are set
    // before it loads, as its caption follows VencEmi.
    registro.Registrar("MFRMVercuentacorriente", [](forms::Apertura& a) {
        MFRMVercuentacorriente resumen(a.sesion);
        for (const auto& [nombre, valor] : a.propiedades) resumen.AsignarPropiedad(nombre, valor);
        resumen.showModal();
        resumen.unload();
    });
    // The main menu's current-account closing and its five batch statement items (`Listado`).
    registro.Registrar("MFRMCierreCtasCtes", AbrirFormularioCuentas<MFRMCierreCtasCtes>);
    registro.Registrar("MFRMListadoresumendecuenta", AbrirFormularioCuentas<MFRMListadoresumendecuenta>);
    // The main menu's mailing labels ("&Emisión de Etiquetas"); it opens its print dialog and its
    // advanced marking itself.
    registro.Registrar("MFRMMailing", forms::AbrirConPrimeraActivacion<MFRMMailing>);
    // The mailings: the model notes and the sent-mail log from the main menu; the account selection for
    // a caller that chooses one account (Cantidad_A_Seleccionar 1), which is left in the
    // session's GLO_UenCuentaComprobante, GLO_CodigoCuentaComprobante and GLO_DescripcionElegida.
    registro.Registrar("MFRMGrillaNotasModelo", AbrirFormularioCuentas<MFRMGrillaNotasModelo>);
    registro.Registrar("MFRMEmailsEnviados", AbrirFormularioCuentas<MFRMEmailsEnviados>);
    registro.Registrar("MFRMSeleccionCuentas", [](forms::Apertura& a) {
        MFRMSeleccionCuentas seleccion(a.sesion);
        seleccion.load();
        for (const auto& [nombre, valor] : a.propiedades) seleccion.AsignarPropiedad(nombre, valor);
        seleccion.showModal();
        a.resultado["GLO_Respuesta"] = a.sesion.GLO_Respuesta;
        seleccion.unload();
    });
    // The freight statement: the main menu's "Resúmen Cuenta &Flete" (mode "C") and the historic
    // operation (mode "h").
    registro.Registrar("MFRMVercuentacorrienteFlete", AbrirFormularioCuentas<MFRMVercuentacorrienteFlete>);
    // The edit form of one account, opened by the browse's buttons in GLO_Modo "A", "M", "B" or "C".
    registro.Registrar("MFRMNovedadesCuentas", AbrirNovedadesCuentas);
    // The current-account analyses of the main menu.
    registro.Registrar("MFRMAnticuacion", forms::AbrirConPrimeraActivacion<MFRMAnticuacion>);
    registro.Registrar("MFRMProyeccionDeuda", forms::AbrirConPrimeraActivacion<MFRMProyeccionDeuda>);
    registro.Registrar("MFRMNumerales", forms::AbrirConPrimeraActivacion<MFRMNumerales>);
    // The statements' dialogs on one movement and the opening balance.
    registro.Registrar("MFRMModificacionDescripcionVtos",
                       AbridorDialogo<MFRMModificacionDescripcionVtos>([](auto& d, forms::Apertura& a) {
                           a.resultado["FTXTDescripcion"] = db::Value(d.FTXTDescripcion.text());
                       }));
    registro.Registrar("MFRMModificacionFechaVto", AbridorDialogo<MFRMModificacionFechaVto>());
    registro.Registrar("MFRMVervtosdeuncomprobante", AbridorDialogo<MFRMVervtosdeuncomprobante>());
    registro.Registrar("MFRMSaldoApertura", AbridorDialogo<MFRMSaldoApertura>());
    // The balance, due-date and account listings of the main menu (`tipo`, `VencEmi`, `Listado`).
    registro.Registrar("MFRMListadosaldosctacte", AbrirFormularioCuentas<MFRMListadosaldosctacte>);
    registro.Registrar("MFRMListadosaldosvencidos", AbrirFormularioCuentas<MFRMListadosaldosvencidos>);
    registro.Registrar("MFRMListadosaldosvencimientos",
                       AbrirFormularioCuentas<MFRMListadosaldosvencimientos>);
    registro.Registrar("MFRMListadoCuentas", AbrirFormularioCuentas<MFRMListadoCuentas>);
    registro.Registrar("MFRMListadoCuentasAgrupacion", AbrirFormularioCuentas<MFRMListadoCuentasAgrupacion>);
    registro.Registrar("MFRMListadoDiferenciaCotizacionPendientes",
                       AbrirFormularioCuentas<MFRMListadoDiferenciaCotizacionPendientes>);
    // The issue-date, invoicing and contact listings of the main menu (`Listado`), and the account's
    // pending services that the statements open (`Listado` 0, `Uen`, `cuenta`, `MLBLCuenta`).
    registro.Registrar("MFRMListadoMovimientosPorEmision",
                       AbrirFormularioCuentas<MFRMListadoMovimientosPorEmision>);
    registro.Registrar("MFRMListadosEntreFecha", AbrirFormularioCuentas<MFRMListadosEntreFecha>);
    registro.Registrar("MFRMListadosGenerales", AbrirFormularioCuentas<MFRMListadosGenerales>);
    registro.Registrar("MFRMListadoServiciosPendientesFacturar",
                       AbrirFormularioCuentas<MFRMListadoServiciosPendientesFacturar>);
    registro.Registrar("MFRMListadoContactos", AbrirFormularioCuentas<MFRMListadoContactos>);
    // The analytic current-account query (the main menu's item) and the payments applied to one
    // instalment (the query and the payment-order forms open it).
    registro.Registrar("IEMFRMCtaCteAnalitica", AbridorDialogo<IEMFRMCtaCteAnalitica>());
    registro.Registrar("IEMFRMDetallePagosAplicados", AbridorDialogo<IEMFRMDetallePagosAplicados>());
    // The VAT adjustment list (the main menu's "Ajustes de &I.V.A.") and the adjustment itself, which
    // the analytic query and the journal-entry forms open by name in view mode.
    registro.Registrar("IEMFRMGrillaAjustesIva", AbridorDialogo<IEMFRMGrillaAjustesIva>());
    registro.Registrar("IEMFRMAjustesIva", AbrirAjustesIva);
    // The main menu's friendly debt-reminder note ("MNUNotaAmigableDeReclamoDeDeuda").
    registro.Registrar("MFRMNotaAmigableDeReclamoDeuda",
                       forms::AbrirConPrimeraActivacion<MFRMNotaAmigableDeReclamoDeuda>);
    // The selection dialogs of the documents: `filseleccionada`, and each chosen row's columns as
    // "<row>.<column>" (the dialog's result set is gone once it is unloaded).
    registro.Registrar("IEMFRMSelCtaCteAn",
                       AbridorDialogo<IEMFRMSelCtaCteAn>(LeerSeleccion<IEMFRMSelCtaCteAn>));
    registro.Registrar("IEMFRMSelComTerceros",
                       AbridorDialogo<IEMFRMSelComTerceros>(LeerSeleccion<IEMFRMSelComTerceros>));
    // The payment order opens the POP selection by name as its caller: mode 3 reads the order
    // through it (OrdenPago); any other caller leaves it unset.
    registro.Registrar("IEMFRMSelCtaCtePops", [](forms::Apertura& a) {
        IEMFRMSelCtaCtePops d(a.sesion);
        d.OrdenPago = dynamic_cast<const OrdenPagoPops*>(a.llamador);
        for (const auto& [nombre, valor] : a.propiedades) d.AsignarPropiedad(nombre, valor);
        d.showModal();
        LeerSeleccion(d, a);
        a.resultado["FI_FechaDesde"] = db::Value(d.FI_FechaDesde);
        d.unload();
    });
    registro.Registrar("IEMFRMSelCtaCteVales",
                       AbridorDialogo<IEMFRMSelCtaCteVales>([](auto& d, forms::Apertura& a) {
                           LeerSeleccion(d, a);
                           a.resultado["FI_FechaDesde"] = db::Value(d.FI_FechaDesde);
                       }));
    // The documents' instalment editor, opened by name by the documents of other areas: the
    // session's one instance takes the caller's properties and controls, is shown (unless the
    // caller only sets it: "MostrarEditor" False) and stays loaded for the caller to read back.
    registro.Registrar("MFRMNovedadesVencimientos", [](forms::Apertura& a) {
        documents::MFRMNovedadesVencimientos& e = documents::EditorVencimientos(a.sesion);
        std::string moneda;
        long datoMoneda = 0;
        bool conMoneda = false;
        for (const auto& [nombre, valor] : a.propiedades) {
            if (e.AsignarPropiedad(nombre, valor)) continue;
            if (nombre == "MCBXMoneda") {
                moneda = valor.toText();
                conMoneda = true;
            } else if (nombre == "MCBXMonedaItemData") {
                datoMoneda = valor.toInt32Or(0);
            } else if (nombre != "MostrarEditor") {
                if (auto* campo = dynamic_cast<ui::Edit*>(e.findControl(nombre)))
                    campo->setText(valor.toText());
            }
        }
        if (conMoneda) {
            e.MCBXMoneda.clear();
            e.MCBXMoneda.addItem(moneda, datoMoneda);
            e.MCBXMoneda.setListIndex(0);
        }
        if (a.propiedadBool("MostrarEditor", true)) e.showModal();
        a.resultado["FPDSTotal"] = db::Value(e.FPDSTotal.text());
    });
}

}  // namespace accounts
