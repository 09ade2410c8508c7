// The forced removal of a difference from the pending list: a tool some companies asked for, behind
// the entity authorisation "BORRAR DIFERENCIA CAMBIO". The difference is marked as settled by the
// voucher "." and the audit row tells who did it, both in one save.
#include "data/Auditoria.h"
#include "data/Grabacion.h"
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "vouchers/exchange_difference/MFRMGrillaDiferenciaCambio.h"

#include <cstdio>
#include <exception>

namespace vouchers {
namespace {

using db::Value;

constexpr const char* kAtencion = "Atención";
constexpr const char* kNoEliminado = "No se pudo eliminar los pendientes de diferencia de cambio";
constexpr const char* kSinAuditoria = "No se pudo grabar Auditoría";

}  // namespace

// Removes the active row of the pending grid. Authorisation, preparation and confirmation all come
// before the transaction, and a refusal at any of them only re-reads the list.
// PrepararDiferenciaSeleccionada supplies the chosen account in the session, the key of the
// difference and ImporteNota, so it must run first.
void MFRMGrillaDiferenciaCambio::EliminarDePendientes() {
    if (!permisos::VerificarAutorizacionEntidad(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "F",
                                                "BORRAR DIFERENCIA CAMBIO", "", "", "", "I")) {
        LeerPendientes();
        return;
    }
    if (!PrepararDiferenciaSeleccionada()) {
        LeerPendientes();
        return;
    }
    // "No" is the default button, so a stray Enter does not remove anything.
    const ui::MsgResult r = host().msgBox(
        "Está a punto de utilizar una herramienta hecha a pedido de su empresa y mediante la cual forzará "
        "una "
        "situación que en lo normal, no debería hacerse. Si prosigue se eliminará del pendiente la "
        "Diferencias de "
        "Cambio seleccionada, pudiéndose provocar inconsistencias en los saldos de la cuenta corriente y/o "
        "pendientes de aplicar.\rDesea continuar de todos modos..?",
        ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2, kAtencion);
    if (r != ui::MsgResult::Yes) {
        LeerPendientes();
        return;
    }
    const data::DiferenciaCambioSeleccionada d = s_.GLO_DifCambioSeleccionadas.at(0);
    // Names the stage reached. It changes once the settlement call succeeds, so the second text
    // covers both a missing audit row and a commit that returns false.
    const char* fallo = kNoEliminado;
    std::string detalle;
    try {
        // Lives only inside the try block, so an unfinished save is already undone when the error
        // box below waits for the user.
        data::TransaccionGrabacion grabacion(s_);
        // The order is positional and must add up to the 20 declared in the call. Twelve values
        // identify the difference (entity type, account, voucher, cover), six stand for the
        // settling voucher ("." three times, 0, 0 and a fixed date), then "A" and the user's unit.
        const std::vector<Value> p = {Value(d.TipoEntidad),
                                      Value(s_.GLO_UenElegida),
                                      Value(s_.GLO_CodigoElegido),
                                      Value(d.CodigoCtaCte),
                                      Value(d.TipoComprobante),
                                      Value(d.CodigoComprobante),
                                      Value(d.LetraComprobante),
                                      Value(d.PuntoVenta),
                                      Value(d.Numero),
                                      Value(d.Fecha.ddmmyyyy()),
                                      Value(d.SucursalCaratula),
                                      Value(d.NumeroCaratula),
                                      Value("."),
                                      Value("."),
                                      Value("."),
                                      Value(std::int16_t{0}),
                                      Value(std::int32_t{0}),
                                      Value("01/01/1900"),
                                      Value("A"),
                                      Value(s_.GLO_CodigoUEN)};
        if (data::GrabarLlamada(s_, "ModiIeCtasCtesDC", data::LlamadaProcedimiento("MODI_IECTASCTESDC", 20),
                                p)) {
            fallo = kSinAuditoria;
            char importe[48];
            std::snprintf(importe, sizeof importe, "%.2f", ImporteNota);
            data::DatosAuditoria a;
            a.Uen = s_.GLO_CodigoUEN;
            a.Usuario = s_.GLO_Usuario;
            // Account 1-250, voucher FC-A-3-1520, cover 1-88 and amount 1234.5 give "(Cta.1-250)
            // FC-A-3-1520 Carat.1-88 $1234.50". The voucher type is not part of the text.
            a.Informacion = "(Cta." + std::to_string(s_.GLO_UenElegida) + "-" +
                            std::to_string(s_.GLO_CodigoElegido) + ") " + d.CodigoComprobante + "-" +
                            d.LetraComprobante + "-" + std::to_string(d.PuntoVenta) + "-" +
                            std::to_string(d.Numero) + " " + "Carat." + std::to_string(d.SucursalCaratula) +
                            "-" + std::to_string(d.NumeroCaratula) + " " + "$" + importe;
            a.Fecha = s_.GLO_FechaResto;
            a.Tabla = "Elim.Forzada Dif.Cbio.";
            a.Operacion = "B";
            a.Subsistema = s_.GLO_Subsistema;
            // The commit is tried only after the audit row is written, so a removal cannot be kept
            // without its trace. The list is read again only once the commit has succeeded.
            if (data::GrabarAuditoria(s_, a) && grabacion.CommitTrans()) {
                LeerPendientes();
                return;
            }
        }
        // The save's destructor rolls back: the difference stays pending.
    } catch (const std::exception& e) {
        // Stays empty when a call returned false instead of throwing; the box then shows the stage
        // alone.
        detalle = e.what();
    }
    host().msgBox(fallo, ui::msg::Critical, kAtencion, detalle);
}

}  // namespace vouchers
