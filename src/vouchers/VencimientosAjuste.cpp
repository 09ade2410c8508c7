/*
 * Hands a note's total to the instalment editor as a list of properties, then opens the editor or,
 * when it must stay hidden, has it prepare the plan at once. The list depends on the mode and on
 * whether the loaded editor already took this total, which the note remembers in totalEntregado
 * between calls.
 */
#include "vouchers/VencimientosAjuste.h"

#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "forms/Aperturas.h"
#include "platform/db/Rounding.h"

namespace vouchers {

bool AbrirVencimientosNota(const EntregaVencimientos& e, std::string& totalEntregado) {
    data::Session& s = e.s;
    forms::Apertura a{s, "MFRMNovedadesVencimientos"};
    a.llamador = &e.nota;
    if (e.total <= 0) {
        // Nothing to split: the editor keeps no instalments and does not open.
        if (documents::EditorVencimientosCargado(s)) {
            a.propiedades = {{"FPLICuotas", db::Value(std::int32_t{0})}, {"MostrarEditor", db::Value(false)}};
            forms::AbrirFormulario(a);
        }
        return false;
    }
    s.GLO_Modo = e.modo;
    auto poner = [&](const char* nombre, db::Value v) { a.propiedades.emplace_back(nombre, std::move(v)); };
    if (e.modo != "A") {
        poner("PrimeraActivacion", db::Value(true));
        poner("LOC_ActualizoSpread", db::Value(true));
        poner("FPDSTotal", db::Value(e.totalTexto));
    } else {
        poner("LOC_ActualizoSpread", db::Value(false));
        // Both conditions matter: a remembered total is worth nothing once the editor has been
        // unloaded. Totals are compared as text, so "100" and "100.00" count as different.
        const bool cargado = documents::EditorVencimientosCargado(s) && !totalEntregado.empty();
        if (cargado && totalEntregado == e.totalTexto) {
            // The plan is kept while the editor holds the same total.
        } else if (cargado && e.otroTotalSoloReemplaza) {
            poner("FPDSTotal", db::Value(e.totalTexto));
            poner("LOC_ActualizoSpread", db::Value(true));
        } else {
            poner("PrimeraActivacion", db::Value(true));
            poner("FTXTDescripcion", db::Value(e.descripcion));
            if (e.permiteNegativos) poner("PermiteImportesNegativos", db::Value(true));
            if (e.automatica) {
                poner("LOC_Tratamiento", db::Value("DC"));
                // Both amounts are rounded to cents first, so a tiny binary residue does not
                // create a second instalment. Total 150.00 with difference 121.00 gives two
                // instalments and 29.00; equal amounts give one and 0.
                const double t = db::roundHalfEven(e.total, 2), d = db::roundHalfEven(e.importeDiferencia, 2);
                poner("LOC_CantidadCuotas", db::Value(std::int32_t(t == d ? 1 : 2)));
                poner("LOC_ImporteUnaCuota", db::Value(t == d ? 0.0 : t - d));
            }
            poner("FPDT1erVto", db::Value(e.fecha));
            poner("FPDTUltVto", db::Value(e.fecha));
            poner("FPDSTotal", db::Value(e.totalTexto));
            poner("LOC_ActualizoSpread", db::Value(true));
        }
        // The editor's currency list holds the note's currency alone.
        poner("FPDSCotizacionDolar", db::Value(e.cotizacion.text()));
        poner("MCBXMoneda", db::Value(e.moneda.text()));
        poner(
            "MCBXMonedaItemData",
            db::Value(std::int32_t(e.moneda.listIndex() >= 0 ? e.moneda.itemData(e.moneda.listIndex()) : 0)));
    }
    poner("LOC_TipoVencimientos", db::Value("C"));
    if (!e.mostrar) poner("MostrarEditor", db::Value(false));
    // On a failed opening totalEntregado keeps its former value, so the next call does not take
    // this total as delivered.
    if (!forms::AbrirFormularioOAvisar(a)) return false;
    if (!e.mostrar) documents::EditorVencimientos(s).PrepararPlan();
    totalEntregado = e.totalTexto;
    return true;
}

}  // namespace vouchers
