// The receipt's numbered field loader and the stored receipt's carátula.
#include "forms/ValorControl.h"
#include "treasury/TablasReferencia.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/LectorRecibo.h"

#include <charconv>

namespace treasury::receipt {

namespace {

// A box's text as a whole number; 0 when empty or not a number.
std::int32_t numeroCaja(const std::string& texto) {
    std::int32_t n = 0;
    const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    return ec == std::errc() && p == texto.data() + texto.size() ? n : 0;
}

}  // namespace

// One field of the header; a failure shows the error box and leaves the others as they are.
void IEMFRMRecibos::LlenarCampo(int campo, ui::Control* control, data::Recordset*) {
    forms::ConManejoError(host(), false, [&] {
        auto mostrar = [&](const db::Value& valor) {
            if (!control) return;
            std::string texto = valor.isNull() ? std::string() : valor.toText();
            forms::CMAsignaControl(*this, *control, false, "", texto);
        };
        switch (campo) {
            case 1:
                PR_Operador.reset();
                PR_Operador.emplace(LeerOperador(s_, SucursalRecibo, GrupoOperador, CodigoOperador));
                break;
            case 2:
                mostrar(data::CampoSiHay(&PR_Operador, "OPE_DENOMINACION"));
                break;
            case 5: {
                db::Value nombre;
                if (!FintUenRecibo.value().empty()) {
                    const db::RecordSet sucursal =
                        LeerSucursal(s_, static_cast<std::int16_t>(numeroCaja(FintUenRecibo.value())));
                    if (!sucursal.eof()) nombre = sucursal["SUC_DENOMINACION"];
                }
                mostrar(nombre);
                break;
            }
            case 9:
                AbrirCaja(s_, SucursalRecibo, numeroCaja(FintCaja.value()), PR_Caja);
                break;
            case 10:
                mostrar(data::CampoSiHay(&PR_Caja, "CAJ_ABREVIATURA"));
                break;
            default:
                break;
        }
        return true;
    });
}

void IEMFRMRecibos::AbrirMaestro() {
    TablaMaestro = "IECARATULAS";
    PR_Mae_Caratulas.reset();
    PR_Mae_Caratulas.emplace(LeerCaratula(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA));
}

void IEMFRMRecibos::LlenarForm() {
    forms::ConManejoError(host(), false, [&] {
        AbrirMaestro();
        if (data::TieneFila(&PR_Mae_Caratulas))
            SucursalRecibo = data::CampoRecordset(PR_Mae_Caratulas, "CAR_SUCURSAL").toInt16();
        return true;
    });
}

void IEMFRMRecibos::LlenarComboIva() {
    McboIva.clear();
}

}  // namespace treasury::receipt
