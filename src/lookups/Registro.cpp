#include "lookups/Registro.h"

#include "lookups/Apertura.h"
#include "lookups/IEMFRMAyuAgrupaciones.h"
#include "lookups/IEMFRMAyuAnalisisCuentas.h"
#include "lookups/IEMFRMAyuCodigoPostal.h"
#include "lookups/IEMFRMAyuConceptosSucursal.h"
#include "lookups/IEMFRMSelCheques.h"
#include "lookups/MFRMAyuBancos.h"
#include "lookups/MFRMAyuBancosCuentas.h"
#include "lookups/MFRMAyuCajas.h"
#include "lookups/MFRMAyuCheques.h"
#include "lookups/MFRMAyuConContables.h"
#include "lookups/MFRMAyuDocContable.h"
#include "lookups/MFRMAyuGruContables.h"
#include "lookups/MFRMAyuMonedas.h"
#include "lookups/MFRMAyuPlanCuentas.h"
#include "lookups/MFRMAyuPresentacionesPlanta.h"
#include "lookups/MFRMAyuSucursales.h"
#include "lookups/MFRMAyuTarcredito.h"
#include "lookups/MFRMAyuTipComprobante.h"
#include "lookups/MFRMAyuValores.h"
#include "lookups/MFRMAyudasubdiario.h"
#include "lookups/exchange_rates/IEMFRMGrillaCambiosMonedas.h"
#include "lookups/voucher_books/IEMFRMGrillaTalonariosComprobantes.h"
#include "lookups/vouchers/MFRMAyuCodComprobante.h"

namespace lookups {

void RegistrarFormularios(forms::Aperturas& registro) {
    registro.Registrar("MFRMAyuBancos", AbrirAyuda<MFRMAyuBancos>);
    registro.Registrar("MFRMAyuBancosCuentas", AbrirAyuda<MFRMAyuBancosCuentas>);
    registro.Registrar("MFRMAyuCajas", AbrirAyuda<MFRMAyuCajas>);
    registro.Registrar("MFRMAyuMonedas", AbrirAyuda<MFRMAyuMonedas>);
    registro.Registrar("MFRMAyuTarcredito", AbrirAyuda<MFRMAyuTarcredito>);
    registro.Registrar("MFRMAyuSucursales", AbrirAyuda<MFRMAyuSucursales>);
    registro.Registrar("MFRMAyuValores", AbrirAyuda<MFRMAyuValores>);
    registro.Registrar("IEMFRMAyuConceptosSucursal", AbrirAyuda<IEMFRMAyuConceptosSucursal>);
    registro.Registrar("IEMFRMAyuCodigoPostal", AbrirAyuda<IEMFRMAyuCodigoPostal>);
    registro.Registrar("IEMFRMAyuAgrupaciones", AbrirAyuda<IEMFRMAyuAgrupaciones>);
    registro.Registrar("IEMFRMAyuAnalisisCuentas", AbrirAyuda<IEMFRMAyuAnalisisCuentas>);
    // A form of the received vouchers, built to what the concepts lookup asks of it.
    registro.Registrar("MFRMAyuTipComprobante", AbrirAyuda<MFRMAyuTipComprobante>);
    // The daily exchange rates, opened by the "Cot." button (treasury::AbrirGrillaCambiosMonedas).
    registro.Registrar("IEMFRMGrillaCambiosMonedas", AbrirVentana<IEMFRMGrillaCambiosMonedas>);
    // A form of the grain side, built to what the voucher-book window asks of it.
    registro.Registrar("MFRMAyuPresentacionesPlanta", AbrirAyuda<MFRMAyuPresentacionesPlanta>);
    // The voucher-book register: the main menu's "Talonarios de Comprobantes" and the CAI buttons.
    registro.Registrar("IEMFRMGrillaTalonariosComprobantes", AbrirGrillaTalonariosComprobantes);
    // The accounting lookups: the chart (also business::ValidarCuentaContable's), the concepts and
    // their groups, the accounting documents and the sub-journal types.
    registro.Registrar("MFRMAyuPlanCuentas", AbrirAyuda<MFRMAyuPlanCuentas>);
    registro.Registrar("MFRMAyuConContables", AbrirAyuda<MFRMAyuConContables>);
    registro.Registrar("MFRMAyuGruContables", AbrirAyuda<MFRMAyuGruContables>);
    registro.Registrar("MFRMAyuDocContable", AbrirAyuda<MFRMAyuDocContable>);
    registro.Registrar("MFRMAyudasubdiario", AbrirAyuda<MFRMAyudasubdiario>);
    // The voucher codes: the received voucher's concept and the treasury documents' codes.
    registro.Registrar("MFRMAyuCodComprobante", AbrirAyuda<MFRMAyuCodComprobante>);
    // The portfolio cheques: the cheque dialog's "Cartera", the rejections and regularisations.
    registro.Registrar("MFRMAyuCheques", AbrirAyuda<MFRMAyuCheques>);
    // Several portfolio cheques at once: the canje, the value transfer and the bank deposit.
    registro.Registrar("IEMFRMSelCheques", AbrirSelCheques);
}

}  // namespace lookups
