/*
 * Fills the registry that maps a form's name to the function that opens it, so that other areas
 * can open treasury dialogs by name without including their headers. Most value dialogs share the
 * template AbrirDialogoValor, instantiated with the dialog's class; forms with their own way of
 * opening bring their own function.
 */
#include "treasury/library/Registro.h"

#include "treasury/library/cheque_printing/MFRMReimpresionCheques.h"
#include "treasury/library/chequebooks/IEMFRMChequeras.h"
#include "treasury/library/chequebooks/IEMFRMConChequeras.h"
#include "treasury/library/chequebooks/IEMFRMConUtilizacionChequera.h"
#include "treasury/library/cheques/IEMFRMCheques.h"
#include "treasury/library/cheques/IEMFRMRegulCheque.h"
#include "treasury/library/value_lines/DialogoValor.h"
#include "treasury/library/value_lines/IEMFRMObservaciones.h"
#include "treasury/library/value_lines/IEMFRMValorDeposito.h"
#include "treasury/library/value_lines/IEMFRMValorTarjeta.h"
#include "treasury/library/value_lines/MFRMCompBancario.h"
#include "treasury/library/value_lines/MFRMValorCheque.h"
#include "treasury/library/value_lines/MFRMValorCuentaContable.h"
#include "treasury/library/value_lines/MFRMValorEfectivo.h"
#include "treasury/library/withholdings/IEMFRMAgregarRetencionPago.h"

namespace treasury {

// Each string is the key a caller opens the form by, so it must stay equal to the name used there:
// renaming a class does not change its key, and changing a string breaks the lookup. A further
// value dialog takes its include above and one line here with its class as the template argument.
void RegistrarFormularios(forms::Aperturas& registro) {
    registro.Registrar("MFRMCompBancario", AbrirCompBancario);
    registro.Registrar("MFRMValorEfectivo", AbrirDialogoValor<MFRMValorEfectivo>);
    registro.Registrar("MFRMValorCheque", AbrirDialogoValor<MFRMValorCheque>);
    registro.Registrar("IEMFRMValorDeposito", AbrirDialogoValor<IEMFRMValorDeposito>);
    registro.Registrar("IEMFRMValorInterdeposito", AbrirDialogoValor<IEMFRMValorInterdeposito>);
    registro.Registrar("IEMFRMValorTarjeta", AbrirDialogoValor<IEMFRMValorTarjeta>);
    registro.Registrar("IEMFRMObservaciones", AbrirObservaciones);
    registro.Registrar("IEMFRMCheques", AbrirIEMFRMCheques);
    registro.Registrar("MFRMValorCuentaContable", AbrirDialogoValor<MFRMValorCuentaContable>);
    registro.Registrar("IEMFRMConChequeras", AbrirIEMFRMConChequeras);
    registro.Registrar("IEMFRMChequeras", AbrirIEMFRMChequeras);
    registro.Registrar("IEMFRMConUtilizacionChequera", AbrirIEMFRMConUtilizacionChequera);
    // The regularisation of a rejected cheque, a row of the canje's accounting grid.
    registro.Registrar("IEMFRMRegulCheque", AbrirRegulCheque);
    // The manual withholding of the receipt, the payment order and the canje.
    registro.Registrar("IEMFRMAgregarRetencionPago", AbrirAgregarRetencionPago);
    // Cheque reprinting adds its entries through its own function, on the same registry that was
    // passed in.
    RegistrarReimpresionCheques(registro);
}

}  // namespace treasury
