#include "vouchers/Registro.h"

#include "vouchers/received/MFRMFacturaVarios.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"
#include "vouchers/tax_rolls/MFRMDn4212.h"
#include "vouchers/tax_rolls/MFRMDn7007ActualizacionAlicuota.h"
#include "vouchers/tax_rolls/MFRMDn93913CABA.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

namespace vouchers {

namespace {

// A roll import with the caller's properties, shown modally and unloaded after.
template <class F>
void abrirPadron(forms::Apertura& a, F& f) {
    f.PrimeraActivacion = a.propiedadBool("PrimeraActivacion", true);
    const db::Value base = a.propiedad("BaseDatosPadrones");
    if (!base.isNull()) f.BaseDatosPadrones = base.toText();
    f.showModal();
    f.unload();
}

}  // namespace

void RegistrarFormularios(forms::Aperturas& registro) {
    // The received voucher: the analytic query and the journal-entry forms show a stored one (4), the
    // payment order enters one from a selection (1).
    registro.Registrar("MFRMFacturaVarios", AbrirFacturaVarios);
    registro.Registrar("MFRMDn7007ActualizacionAlicuota", [](forms::Apertura& a) {
        MFRMDn7007ActualizacionAlicuota f(a.sesion);
        f.MonotributistaLocal = a.propiedadBool("MonotributistaLocal", false);
        abrirPadron(a, f);
    });
    registro.Registrar("MFRMDn4212", [](forms::Apertura& a) {
        MFRMDn4212 f(a.sesion);
        abrirPadron(a, f);
    });
    registro.Registrar("MFRMDn93913CABA", [](forms::Apertura& a) {
        MFRMDn93913CABA f(a.sesion);
        abrirPadron(a, f);
    });
    // The voucher form, opened by its list; the list itself (RegistrarListaRetenciones) waits for
    // the voucher's save before the main menu may open it.
    registro.Registrar("MFRMVentasComprasRetenciones", [](forms::Apertura& a) {
        forms::AbrirConPrimeraActivacion<MFRMVentasComprasRetenciones>(a);
    });
    // The sales adjustment note: the statements, the voucher grid and the exchange-difference grid
    // open it with their properties; the main menu's two items wait for the note's save.
    registro.Registrar("MFRMVentasAjustes", AbrirVentasAjustes);
}

}  // namespace vouchers
