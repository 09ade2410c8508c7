/*
 * Finds the document that posted a journal entry and opens its form. Both public functions go
 * through one lookup, which picks the document from the entry's class and type, may refuse a
 * deleted entry, and turns the entry's columns into a branch and a number. A refusal travels back
 * as an empty optional plus a reason in `motivo`. A malformed or too large movement key is raised
 * as an error instead.
 */
#include "accounting/source_document/ComprobanteOrigen.h"

#include "business/DocumentosOrigen.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string>
#include <vector>

namespace accounting {

namespace {

using db::Value;

// A part of the movement key as a number: digits only (blanks around allowed), as the original's
// conversion demands; anything else is the type-mismatch error.
std::int64_t numeroDeClave(const std::string& clave, std::size_t desde, std::size_t largo) {
    // The start is tested first because substr throws when it lies beyond the end. A key that is
    // too short therefore gives an empty part and ends in the type-mismatch error below.
    const std::string parte(
        os::trimSpaces(desde < clave.size() ? clave.substr(desde, largo) : std::string()));
    std::int64_t n = 0;
    const auto [fin, error] = std::from_chars(parte.data(), parte.data() + parte.size(), n);
    // from_chars stops at the first character it cannot use, so `fin` must reach the end: "12A4"
    // is refused rather than read as 12. It also accepts a minus sign, hence the separate test.
    if (parte.empty() || error != std::errc() || fin != parte.data() + parte.size() || parte[0] == '-')
        throw config::ErrorEjecucion(
            config::kErrorTiposNoCoinciden,
            "No coinciden los tipos: la clave del movimiento \"" + clave + "\" no tiene sucursal y número.");
    return n;
}

bool eliminado(data::Session& s, const db::RecordSet& cab) {
    const Value baja = cab["ASE_FECHABAJA"];
    // A Null date becomes "00000000" so that it can be compared as text with the empty-date
    // parameter.
    const std::string texto = baja.isNull() ? "00000000" : baja.toDate().yyyymmdd();
    return texto != treasury::ParametroIE(s, "PAR_GEN_FECHASINI").toText();
}

}  // namespace

namespace {

// The opening of the entry's document, or why there is none (`motivo`).
std::optional<forms::Apertura> apertura(data::Session& s, const db::RecordSet& cab, std::string& motivo) {
    const Value claseMov = cab["ASE_CLASEMOV"];
    const int clase = claseMov.isNull() ? 0 : claseMov.toInt32();
    const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(clase, cab["ASE_TIPOCONCTACTE"]);
    if (!d) {
        motivo =
            "Este asiento no fue generado por un comprobante que se pueda abrir desde aquí (un asiento "
            "manual o de un comprobante de cuenta corriente sin formulario propio).";
        return std::nullopt;
    }
    // The deletion test, with its parameter read, runs only for documents that open solely for
    // live entries.
    if (d->soloVigente && eliminado(s, cab)) {
        motivo = "El asiento está dado de baja: su comprobante ya no se consulta desde aquí.";
        return std::nullopt;
    }
    std::int16_t sucursal = 0;
    std::int32_t numero = 0;
    if (d->clave == business::ClaveDocumentoOrigen::Caratula) {
        sucursal = cab["ASE_SUCURSAL"].toInt16();
        numero = cab["ASE_CARATULA"].toInt32();
    } else {
        const Value movimiento = cab["ASE_CLAVEMOVIMIENTO"];
        const std::string clave = movimiento.toText();
        // For "000030000012345" the first five characters give branch 3 and the next ten give
        // number 12345.
        const std::int64_t suc = numeroDeClave(clave, 0, 5), num = numeroDeClave(clave, 5, 10);
        // Must come before the narrowing casts: five digits reach 99999, above the 32767 an int16
        // holds, and ten digits can exceed an int32.
        if (suc > INT16_MAX || num > INT32_MAX)
            throw config::ErrorEjecucion(config::kErrorDesbordamiento,
                                         "Desbordamiento: la clave del movimiento \"" + clave + "\".");
        sucursal = static_cast<std::int16_t>(suc);
        numero = static_cast<std::int32_t>(num);
    }
    // TABLA is nothing: no calling form is refreshed when the document closes.
    return business::AperturaDocumentoOrigen(s, *d, sucursal, numero, nullptr);
}

}  // namespace

std::optional<forms::Apertura> AperturaComprobanteOrigen(data::Session& s, const db::RecordSet& cab) {
    std::string motivo;
    // The reason is dropped here; the caller only learns that nothing opens.
    return apertura(s, cab, motivo);
}

bool AbrirComprobanteOrigen(data::Session& s, const db::RecordSet& cabecera) {
    std::string motivo;
    std::optional<forms::Apertura> a = apertura(s, cabecera, motivo);
    if (!a) {
        business::AvisarSinDocumentoOrigen(s.host, motivo);
        return false;
    }
    forms::AbrirFormularioOAvisar(*a);
    return true;
}

}  // namespace accounting
