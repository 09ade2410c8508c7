/*
 * Computes the tax to withhold or collect on a payment, and the figures that go into it: the
 * month's accumulated base and withholding, and the taxable base of a paid instalment. The
 * calculations zero their output arguments, check the company's settings, read the row with rate
 * and minimum, and then apply the rate. Month totals come in as arguments; the income-tax
 * calculation does not read them itself. Errors raised by the reads are reported through
 * AvisarFalloLectura and end in a result of 0, so a caller sees the same 0 for "nothing due" and
 * "could not be read".
 */
#include "treasury/library/Retenciones.h"

#include "treasury/library/CalculoImpuestos.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/FallosLectura.h"
#include "treasury/library/Impuestos.h"
#include "treasury/library/ImpuestosCtaCte.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <exception>

namespace treasury {

using ctacte::importe;

namespace {

bool esAgente(const data::Session& s, std::string_view marca) {
    // Only the exact text "S" makes the company an agent; a null or any other value switches the
    // calculation off.
    db::Value v = DatoEmpresa(s, marca);
    return !v.isNull() && v.toText() == "S";
}

std::int16_t situacionIva(const data::Session& s) {
    db::Value v = DatoEmpresa(s, "EMP_SITUACIONIVA");
    // A null counts as 0, the one value with which the esConceptoDN1575 cases go on.
    return v.isNull() ? std::int16_t{0} : v.toInt16();
}

bool esConceptoEscala(std::int16_t concepto) {
    // Concept 0 and concepts 10 to 13 use the scale, and only for a registered payee; an
    // unregistered one pays the flat rate of the concept.
    return concepto == 0 || (concepto >= 10 && concepto <= 13);
}

db::Currency positivo(db::Currency c) {
    return c.units < 0 ? db::Currency{} : c;
}

// What is withheld of a computed withholding W: nothing below the smallest withholding made, else
// the excess over what the month already withheld.
db::Currency excedenteDelMes(db::Currency w, db::Currency minimoRetencion, db::Currency retenidoMes) {
    // The minimum is tested on the whole W, before the subtraction. With a minimum of 100, W 500
    // and 450 already withheld, the result is 50 although that is below 100; with W 90 it is 0,
    // and with 600 already withheld it is 0 rather than negative.
    if (w < minimoRetencion) return {};
    return positivo(w - retenidoMes);
}

// The scale on the base of a registered payee: the bracket is the first row whose upper bound is
// above the base; its fixed amount plus its excess rate on what the base exceeds the previous
// bound by. No bracket: 0, with fixed amount and excess rate 0.
db::Currency aplicarEscala(data::Session& s, db::Currency base, db::Currency& tasaExcedente,
                           db::Currency& montoFijo) {
    data::Recordset escala;
    AbrirEscalaGanancias(s, escala);
    // Raised so that an unreadable scale is reported by the caller's catch and not mistaken for a
    // base without a bracket.
    if (!escala) throw std::runtime_error("No se pudo leer la escala de Ganancias");
    db::Currency anterior;
    for (db::RecordSet& rs = *escala; !rs.eof(); rs.moveNext()) {
        db::Currency hasta = importe(rs["GPR_HASTAMONTO"]);
        // The rows must come in ascending order of their bound. With bounds 1000 and 3000, a base
        // of 1500 takes the second row: its fixed amount plus its rate on 500. A base of exactly
        // 1000 also takes the second row, with an excess of 0.
        if (base < hasta) {
            montoFijo = importe(rs["GPR_RETFIJA"]);
            tasaExcedente = importe(rs["GPR_TASAEXCEDEN"]);
            return montoFijo + aplicarTasa(base - anterior, tasaExcedente);
        }
        anterior = hasta;
    }
    return {};
}

}  // namespace

db::Currency CalcularRetencionGanancias(data::Session& s, std::int16_t estado, std::int16_t concepto,
                                        db::Currency basePago, db::Currency baseMes, db::Currency retenidoMes,
                                        db::Currency alternativa, db::Currency& tasa,
                                        db::Currency& minimoNoImponible, db::Currency& tasaExcedente,
                                        db::Currency& montoFijo) {
    // Zeroed before the checks, so that each early return leaves no figure from a previous call.
    tasa = minimoNoImponible = tasaExcedente = montoFijo = {};
    const bool inscripto = estado == kGananciasInscripto;
    try {
        if (!esAgente(s, "EMP_RETENCIONGAN")) return {};
        if (!inscripto && estado != kGananciasNoInscripto) return {};
        if (esConceptoDN1575(concepto) && situacionIva(s) != 0) return {};
        auto c = leerConceptoGanancias(s, concepto);
        if (!c) return {};
        const db::Currency minimoRetencion = c->importeSinRetencion;
        // For an unregistered payee it stays 0, so nothing is deducted from the base further down.
        if (inscripto) minimoNoImponible = c->minimoNoImponible;

        if (esConceptoDN1575(concepto)) {
            // The payment alone; the minimum not taxable is reported, not deducted.
            tasa = tasaAplicada(inscripto ? c->tasaInscripto : c->tasaNoInscripto, alternativa);
            db::Currency w = aplicarTasa(basePago, tasa);
            // Month totals play no part here: neither baseMes nor retenidoMes is used, and the
            // smallest withholding is compared with this payment's W alone.
            if (basePago.units <= 0 || w < minimoRetencion || w.units < 0) return {};
            return w;
        }

        // The tax is worked out on the month so far plus this payment, and excedenteDelMes then
        // takes off what was already withheld. With 800 earlier, 500 now and a minimum of 1000,
        // the base is 300 for a registered payee and 1300 for an unregistered one.
        db::Currency base = baseMes + basePago - minimoNoImponible;
        if (esConceptoEscala(concepto) && inscripto) {
            if (base.units <= 0) return {};
            // An alternative rate other than 0 replaces the scale altogether: the scale is not
            // read, and tasaExcedente and montoFijo stay 0.
            db::Currency w = alternativa.units == 0 ? aplicarEscala(s, base, tasaExcedente, montoFijo)
                                                    : aplicarTasa(base, tasaAplicada({}, alternativa));
            return excedenteDelMes(w, minimoRetencion, retenidoMes);
        }

        // Set before the test of the base, so the caller receives the rate even when nothing is
        // withheld.
        tasa = tasaAplicada(inscripto ? c->tasaInscripto : c->tasaNoInscripto, alternativa);
        if (base.units <= 0) return {};
        return excedenteDelMes(aplicarTasa(base, tasa), minimoRetencion, retenidoMes);
    } catch (const std::exception& e) {
        // Only the result becomes 0; the outputs filled before the failure keep their values.
        AvisarFalloLectura(e);
        return {};
    }
}

void ObtenerAcumuladoRetencionesMes(data::Session& s, std::int16_t tipoEntidad, std::int16_t uen,
                                    std::int32_t cuenta, const std::string& anioMes,
                                    const std::string& tipoRetencion, const std::string& codigoRetencion,
                                    std::uint8_t modo, std::int16_t concepto, db::Currency& base,
                                    db::Currency& retenido) {
    base = retenido = {};
    if (anioMes.empty() || tipoRetencion.empty() || codigoRetencion.empty()) return;
    std::string sql =
        "SELECT SUM(PRR_BASERETENCION) AS BASERETEN, SUM(PRR_TOTALRETENCION) AS MONTORETEN "
        "FROM IETIPOSENTRETEN WHERE PRR_TIPOENTIDAD = ? AND PRR_CODIGOUEN = ? AND PRR_CODIGOMAE = ? "
        "AND PRR_ANIOMES = ?";
    // The values must stand in the order of the question marks, so each condition added below
    // appends its own value at the same time.
    db::Params p{tipoEntidad, uen, cuenta, anioMes};
    if (tipoRetencion == "CB" && codigoRetencion == "G2784") {
        // The income-tax withholdings of the treasury documents and those of the withholding vouchers.
        sql += " AND PRR_TIPCOMRETENCION IN ('CB', 'RJ') AND PRR_CODCOMRETENCION = 'G2784'";
    } else {
        sql += " AND PRR_TIPCOMRETENCION = ? AND PRR_CODCOMRETENCION = ?";
        p.insert(p.end(), {tipoRetencion, codigoRetencion});
    }
    if (modo == 1) {
        // COALESCE keeps the rows with a null type, which NOT IN alone would drop. Mode 1 takes
        // one concept outside LP and LF, mode 2 takes LP and LF whatever the concept, and any
        // other mode adds no filter.
        sql += " AND COALESCE(PRR_TIPOCONCTACTE, '') NOT IN ('LP', 'LF') AND PRR_CONCEPTO = ?";
        p.emplace_back(concepto);
    } else if (modo == 2) {
        sql += " AND PRR_TIPOCONCTACTE IN ('LP', 'LF')";
    }
    try {
        db::RecordSet rs = conexionLectura(s).query(sql, p);
        // A SUM without GROUP BY gives one row even when no withholding matches, so there is no
        // test for the end of the set.
        db::Currency b = importe(rs["BASERETEN"]), r = importe(rs["MONTORETEN"]);
        base = b;
        retenido = r;
    } catch (const std::exception& e) {
        AvisarFalloLectura(e);
        base = retenido = {};
    }
}

db::Currency CalcularBaseImponibleCuota(data::Session& s, const ClaveComprobanteCtaCte& k, std::int16_t modo,
                                        db::Currency pagado, const std::string& tipoImpuesto,
                                        const std::string& codigoImpuesto, db::Currency& impuesto) {
    impuesto = {};
    try {
        auto d = leerDetalleImpuesto(s, k, tipoImpuesto, codigoImpuesto);
        db::Currency base, tax;
        // A detail already cancelled has no base left to withhold on.
        if (d && d->cancelado.units <= 0) {
            base = d->base;
            tax = d->impuesto;
        }
        // Mode 0 takes the share of the detail that the payment covers: paying 605 of a total of
        // 1210, with base 1000 and tax 210, gives 500 and 105. Other modes take the detail whole,
        // as does mode 0 when the total is 0 and no share can be formed.
        if (modo == 0 && base.units > 0) {
            std::int16_t cuotas = 0;
            db::Currency total = ObtenerTotalComprobanteCtaCte(s, k, cuotas);
            if (total.units != 0) {
                db::Currency parte = proporcion(pagado, base, total);
                // A tax that is not above 0 is handed back as stored, without taking a share of
                // it.
                impuesto = tax.units > 0 ? proporcion(pagado, tax, total) : tax;
                return parte;
            }
        }
        impuesto = tax;
        return base;
    } catch (const std::exception& e) {
        AvisarFalloLectura(e);
        impuesto = {};
        return {};
    }
}

namespace {

db::Currency calcularIIBB(data::Session& s, std::string_view marca, std::int16_t impuesto, std::int16_t item,
                          db::Currency base, db::Currency alternativa, db::Currency& tasa,
                          db::Currency& minimo) {
    tasa = minimo = {};
    try {
        if (!esAgente(s, marca)) return {};
        auto d = leerImpuesto(s, impuesto, item);
        if (!d) return {};
        minimo = d->monto;
        tasa = tasaAplicada(d->porcentaje, alternativa);
        // The base must be above the minimum, not equal to it, and the rate then applies to the
        // whole base, not to the excess. With a minimum of 1000, a base of 1000 gives 0 and one of
        // 1200 is charged on 1200. Rate and minimum are already filled in either way.
        if (d->monto < base && base.units > 0) return aplicarTasa(base, tasa);
        return {};
    } catch (const std::exception& e) {
        AvisarFalloLectura(e);
        return {};
    }
}

}  // namespace

db::Currency CalcularRetencionIIBB(data::Session& s, std::int16_t impuesto, std::int16_t item,
                                   db::Currency base, db::Currency alternativa, db::Currency& tasa,
                                   db::Currency& minimo) {
    return calcularIIBB(s, "EMP_RETENCIONIBR", impuesto, item, base, alternativa, tasa, minimo);
}

db::Currency CalcularPercepcionIIBBCaba(data::Session& s, std::int16_t impuesto, std::int16_t item,
                                        db::Currency base, db::Currency alternativa, db::Currency& tasa,
                                        db::Currency& minimo) {
    // Differs from CalcularRetencionIIBB only in the company setting asked, so a change in
    // calcularIIBB affects both.
    return calcularIIBB(s, "EMP_PBARCIBA939", impuesto, item, base, alternativa, tasa, minimo);
}

db::Currency CalcularRetencionIVA(data::Session& s, std::int16_t impuesto, std::int16_t item,
                                  db::Currency base, db::Currency alternativa, db::Currency segundaBase,
                                  db::Currency& tasa, db::Currency& minimo) {
    tasa = minimo = {};
    const bool dn1575 = esConceptoDN1575(item);
    try {
        // The two kinds of item have different conditions: an esConceptoDN1575 item ignores the
        // agent setting and needs an IVA situation of 0, while the others need the setting and
        // ignore the situation.
        if (!dn1575 && !esAgente(s, "EMP_RETIVA3125")) return {};
        if (dn1575 && situacionIva(s) != 0) return {};
        auto d = leerImpuesto(s, impuesto, item);
        if (!d) return {};
        minimo = d->monto;
        tasa = tasaAplicada(d->porcentaje, alternativa);
        // These items are charged on segundaBase, and the minimum is reported but not compared;
        // base serves only the other items.
        if (dn1575) return segundaBase.units > 0 ? aplicarTasa(segundaBase, tasa) : db::Currency{};
        if (d->monto < base && base.units > 0) return aplicarTasa(base, tasa);
        return {};
    } catch (const std::exception& e) {
        AvisarFalloLectura(e);
        return {};
    }
}

}  // namespace treasury
