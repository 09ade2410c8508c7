/*
 * Writes an input application, new or deleted, from a record already taken from the form.
 * GrabarAplicacionInsumos runs one Escritor inside GrabarEnTransaccion, so a step that returns
 * false or throws ends the whole save. A new application goes voucher by voucher: cabeza reads the
 * account and numbers the header, lado writes the applications under that key, auditoria closes
 * it. The steps share the key, the account and its name through the writer's members, so their
 * order matters.
 */
#include "grain/input_application/posting/GrabarAplicacionInsumos.h"

#include "business/BajasComprobantes.h"
#include "business/ValidarControlesGeneral.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/CabezaAplicacion.h"
#include "platform/db/RecordSet.h"
#include "platform/os/Text.h"

namespace grain::input_application {

namespace {

// The type the header keeps where a sales note passes its sale condition.
constexpr const char* kCondicion = "AI";
// A save that cannot go on for want of a datum it needs (the account, the side of an application).
constexpr std::int32_t kErrorSinDato = 3;

class Escritor {
  public:
    // The record and the result are held by reference and must outlive the writer; the key is a
    // copy, because cabeza changes it for each voucher.
    Escritor(data::Session& s, const AplicacionInsumosAGrabar& a, NumerosAplicacionInsumos& n)
        : s_(s), a_(a), n_(n), k_(a.clave) {}

    bool alta() {
        business::ClaveASesion(s_, k_);
        bool alguno = false;
        for (const ComprobanteAplicacionAGrabar& c : a_.comprobantes) {
            if (!cabeza(c)) return false;
            alguno = true;
            // Line numbers start again at 1 in each voucher, and lado advances them.
            std::int32_t renglon = 1;
            for (const LadoAplicacionAGrabar& l : c.lados)
                if (!lado(l, renglon)) return false;
            if (!auditoria()) return false;
        }
        // An empty plan writes nothing: there is nothing to commit.
        return alguno;
    }

    bool baja() {
        business::ClaveASesion(s_, k_);
        // A deletion reads no account, so the name for auditoria comes from the record.
        nombre_ = a_.nombre;
        if (!documents::PasoGrabacion(s_, "GrabarBajaFacturaVenta",
                                      [&] { return business::BajaFacturaVenta(s_, k_, s_.GLO_CodigoUEN); }))
            return false;
        for (const BajaAplicacionAGrabar& b : a_.bajas)
            if (!documents::PasoGrabacion(s_, "GrabarBajaApliFacVtaRemito", [&] {
                    return business::BajaApliFacVtaRemito(s_, b.parte, b.identificacion, s_.GLO_CodigoUEN);
                }))
                return false;
        return auditoria();
    }

  private:
    // The order line's voucher: its account validated, its header numbered and written.
    bool cabeza(const ComprobanteAplicacionAGrabar& c) {
        k_.UenCuenta = c.uenCuenta;
        k_.CodigoCuenta = c.codigoCuenta;
        // Clears the number left by the previous voucher before the header takes its own.
        k_.Numero = 0;
        if (!business::ValidarCuenta(s_, k_.UenCuenta, k_.CodigoCuenta, "L", "C", cuenta_)) {
            s_.ProcesoGrabacion = "SCMDGrabar";
            throw config::ErrorEjecucion(kErrorSinDato, "No se puede leer la cuenta del comprobante");
        }
        nombre_ = cuenta_.hasColumn("MAE_RAZONSOCIAL") && !cuenta_["MAE_RAZONSOCIAL"].isNull()
                      ? os::Trim(cuenta_["MAE_RAZONSOCIAL"].toText())
                      : "";
        documents::CabezaAplicacion h;
        h.Prenumerado = a_.prenumerado;
        h.Nombre = nombre_;
        h.Cuenta = &cuenta_;
        h.Condicion = kCondicion;
        h.Observaciones = a_.observaciones;
        if (!documents::GrabarCabezaAplicacion(s_, "GrabarAltaCabeza", k_, h)) return false;
        // The session key and the result are refreshed once the header has its number. Each
        // voucher overwrites them, so after the loop in alta they hold the last one.
        business::ClaveASesion(s_, k_);
        n_ = {true, k_, nombre_};
        return true;
    }

    // One side on its application row; only an applied side advances the voucher's line.
    bool lado(const LadoAplicacionAGrabar& l, std::int32_t& renglon) {
        using Paso = LadoAplicacionAGrabar::Paso;
        // Reducing the pending voucher's quantity writes no line of the new voucher, so it returns
        // before renglon can advance.
        if (l.paso == Paso::Cantidad)
            return documents::ModiCantApliFacVtaRemito(s_, l.parte, l.cantidad, l.identificacion);
        bool bien = false;
        if (l.paso == Paso::Completar) {
            bien = documents::ModiApliFacVtaRemito(s_, l.letra, renglon, l.cantidad, l.cantidad, l.parte,
                                                   l.identificacion);
        } else {
            if (!l.conLado) {
                // Without its side the new voucher would not be on the row at all.
                s_.ProcesoGrabacion = "AltaApliFacVtaRemito";
                throw config::ErrorEjecucion(
                    kErrorSinDato, "La aplicación de " + l.comprobante + " no indica si es remito o factura");
            }
            bien = documents::AltaApliFacVtaRemito(s_, l.fila, renglon, l.cantidad, l.lado);
        }
        // A failed write leaves the line number as it was; with two applied sides around a
        // quantity change, the lines are 1 and 2.
        if (bien) ++renglon;
        return bien;
    }

    bool auditoria() {
        return documents::GrabarAuditoriaVoucher(s_, documents::InformacionAuditoria(k_, nombre_),
                                                 a_.comprobante, a_.modo);
    }

    data::Session& s_;
    const AplicacionInsumosAGrabar& a_;
    NumerosAplicacionInsumos& n_;
    business::ClaveDocumento k_;
    db::RecordSet cuenta_;
    std::string nombre_;
};

}  // namespace

bool GrabarAplicacionInsumos(data::Session& s, const AplicacionInsumosAGrabar& a,
                             NumerosAplicacionInsumos& n) {
    // Starts from an empty result, so an earlier call's voucher cannot be taken for this one's.
    n = NumerosAplicacionInsumos{};
    Escritor e(s, a, n);
    // "B" deletes; a record with another mode is written as new.
    return documents::GrabarEnTransaccion(s, [&] { return a.modo == "B" ? e.baja() : e.alta(); });
}

bool GrabarAplicacionInsumos(data::Session& s, const AplicacionInsumosAGrabar& a) {
    NumerosAplicacionInsumos n;
    return GrabarAplicacionInsumos(s, a, n);
}

}  // namespace grain::input_application
