/*
 * Checks and looks up the data behind a freight voucher: the truck's plate and its drivers, the
 * voucher's account, the tariff agreement, the tolerance in kilos and the tariff for a distance.
 * The functions keep no state of their own; they work on the session and hand results back through
 * reference parameters, so a caller must read those as well as the returned bool. Reads go through
 * two separate connections of the session, one behind `leerADO` and one behind `lectura`. Problems
 * the user can correct are shown in boxes, while a missing connection or an overflowing distance
 * is thrown.
 */
#include "grain/library/ControlesFlete.h"

#include "business/CuentaContable.h"
#include "business/ValidadoresCodigo.h"
#include "business/ValidarControlesGeneral.h"
#include "data/config/Conversion.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/os/Text.h"
#include "platform/ui/Host.h"

#include <algorithm>
#include <limits>

namespace grain {

namespace {

constexpr const char* kAdvertencia = "Advertencia";
constexpr const char* kConvenioImporteManual = "Importe Manual";
constexpr const char* kConvenioTarifaManual = "Tarifa Manual";

// Only shows the box: it neither throws nor ends the caller, which goes on unless it returns by
// itself.
void error(data::Session& s, const std::string& texto) {
    s.host.msgBox(texto, ui::msg::Critical, kAdvertencia);
}

// Turns an unset connection into an ErrorEjecucion instead of dereferencing a null pointer.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

// The values in `clave` must stand in the order of the statement's ? marks.
db::RecordSet leerADO(data::Session& s, const char* sql, const db::Params& clave) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, clave);
    return rs;
}

// Characters `desde` (1-based) to `desde` + `largo` - 1 of a text, as far as it reaches.
std::string medio(const std::string& texto, std::size_t desde, std::size_t largo) {
    // The size test comes first because `substr` throws when its start lies beyond the end.
    // `desde` must be at least 1. For "ABC122", 4 and 3 give "122"; for "AB", 4 and 3 give "".
    return desde > texto.size() ? std::string() : texto.substr(desde - 1, largo);
}

bool esNumero(const std::string& texto) {
    return config::EsNumerico(texto);
}

// The ordering by key fixes which driver comes first when several share a plate.
constexpr const char* kConductoresPatente =
    "SELECT * FROM CONDUCTORES WHERE CDR_PATENTECHASIS = ? ORDER BY CDR_CODIGOUEN, CDR_CODIGOMAE, CDR_CODIGO";
// The inner join leaves out drivers whose account is not in MAESTROCUENTAS.
constexpr const char* kConductoresConCuenta =
    "SELECT * FROM CONDUCTORES INNER JOIN MAESTROCUENTAS ON MAE_CODIGOUEN = CDR_CODIGOUEN AND MAE_CODIGO = "
    "CDR_CODIGOMAE WHERE CDR_PATENTECHASIS = ? ORDER BY CDR_CODIGOUEN, CDR_CODIGOMAE, CDR_CODIGO";

}  // namespace

// Mode "1" refuses a plate with spaces and leaves `patente` as it came. Every other mode drops the
// spaces first; "3" and "4" then test the format, and the remaining modes accept the result as it
// is.
bool ValidarPatente(data::Session& s, std::string& patente, std::string_view modo) {
    if (modo == "1" && patente.find(' ') != std::string::npos) {
        error(s, "La Patente contiene Espacios");
        return false;
    }
    std::string limpia;
    std::copy_if(patente.begin(), patente.end(), std::back_inserter(limpia), [](char c) { return c != ' '; });
    bool valida = true;
    // Records the failure without leaving, so one plate can bring up several boxes before false is
    // returned.
    auto falla = [&](const std::string& texto) {
        error(s, texto);
        valida = false;
    };
    // Set by the two paths that share the test of characters 4 to 6, which is made once after
    // them.
    bool ultimosTres = false;
    if (modo == "3") {
        if (limpia.size() > 6) falla("La Patente Exede los 6 Caracteres Permitidos");
        ultimosTres = true;
    } else if (modo == "4") {
        if (limpia.size() > 7) {
            falla("La Patente Exede los 6 ó 7 Caracteres Permitidos");
        } else if (limpia.size() == 7) {
            // Seven characters are split as 2, 3 and 2: "AB123CD" is tested as "AB", "123" and
            // "CD".
            if (esNumero(medio(limpia, 1, 2)))
                falla("Los primeros 2 caracteres de la Patente \rDeben ser Alfabéticos");
            if (!esNumero(medio(limpia, 3, 3)))
                falla("El tercer, cuarto y quinto caracter de la Patente \rDeben ser Numéricos");
            if (esNumero(medio(limpia, 6, 2)))
                falla("Los últimos 2 caracteres de la Patente \rDeben ser Alfabéticos");
        } else if (limpia.size() != 6) {
            falla("El Formato de la Patente\rNo se corresponde con los formatos\rABC122 ni con AB123CDE");
        } else {
            if (esNumero(medio(limpia, 1, 3)))
                falla("Los primeros 3 caracteres de la Patente \rDeben ser Alfabéticos");
            ultimosTres = true;
        }
    }
    if (ultimosTres && !esNumero(medio(limpia, 4, 3)))
        falla("Los últimos 3 caracteres de la Patente \rDeben ser Numéricos");
    // The plate without spaces is handed back even when a format test failed.
    patente = limpia;
    return valida;
}

// Derives a type and two levels from the voucher, then uses them as the key into
// VALEFLETEIMPUTACIONFAC. The source is chosen in order: the voucher's own codes for type "I", its
// weighing record when both weighing keys are nonzero, and otherwise the delivery note when the
// document type is "RG". A voucher or imputation not found gives an empty text.
std::string ObtenerImputacionValeFlete(data::Session& s, const std::string& entradaSalida,
                                       std::int16_t uenVale, std::int32_t numeroVale,
                                       std::string_view formato) {
    try {
        const db::RecordSet vale =
            leerADO(s,
                    "SELECT * FROM VALEFLETE WHERE VAF_ENTRADASALIDA = ? AND VAF_CODIGOUENVALE = ? AND "
                    "VAF_NUMEROVALE = ?",
                    {db::Value(entradaSalida), db::Value(uenVale), db::Value(numeroVale)});
        if (vale.eof()) return {};
        const std::string flag = vale["VAF_ENTRADASALIDA"].toText();
        std::string tipo, nivel1, nivel2;
        if (vale["VAF_TIPOVALE"].toText() == "I") {
            tipo = "I";
            nivel1 = vale["VAF_CODIGOREMITO"].toText();
            nivel2 = vale["VAF_CODIGOCARTAPORTE"].toText();
        } else if (vale["VAF_UENROMANEO"].toInt32Or(0) != 0 && vale["VAF_ROMANEO"].toInt32Or(0) != 0) {
            // Both statements name their columns TIPO and CARGA, so the code after them reads
            // either table alike.
            const bool entrada = flag == "E";
            const db::RecordSet romaneo = leerADO(
                s,
                entrada ? "SELECT ROE_TIPOENTRADA AS TIPO, ROE_CARGA AS CARGA FROM ROMANEOSENTRADA WHERE "
                          "ROE_UENROMANEO = ? AND ROE_NUMEROROMANEO = ? AND ROE_SECUENCIA = ?"
                        : "SELECT SAL_TIPOSALIDA AS TIPO, SAL_CARGA AS CARGA FROM ROMANEOSSALIDA WHERE "
                          "SAL_UENROMANEO = ? AND SAL_NUMEROROMANEO = ? AND SAL_SECUENCIA = ?",
                {vale["VAF_UENROMANEO"], vale["VAF_ROMANEO"],
                 db::Value(static_cast<std::int16_t>(vale["VAF_ROMANEOSECUENCIA"].toInt32Or(0)))});
            if (!romaneo.eof()) {
                tipo = "C";
                nivel1 = romaneo["TIPO"].toText();
                nivel2 = romaneo["CARGA"].toText();
            }
        } else if (vale["VAF_TIPOCARTAPORTE"].toText() == "RG") {
            const db::RecordSet renglon = leerADO(
                s,
                "SELECT RRE_RUBRO FROM REMITOSRENGLON WHERE RRE_ENTRADASALIDA = ? AND RRE_TIPOCOMPROBANTE = "
                "? "
                "AND RRE_CODIGOCOMPROBANTE = ? AND RRE_LETRACOMPROBANTE = ? AND RRE_SUCURSALCOMPROBANTE = ? "
                "AND RRE_NUMEROCOMPROBANTE = ? AND RRE_RENGLON = 1",
                {db::Value(flag), vale["VAF_TIPOCARTAPORTE"], vale["VAF_CODIGOCARTAPORTE"],
                 vale["VAF_LETRACARTAPORTE"], vale["VAF_SUCUCARTAPORTE"], vale["VAF_NUMECARTAPORTE"]});
            if (!renglon.eof()) {
                tipo = "I";
                nivel1 = vale["VAF_CODIGOCARTAPORTE"].toText();
                nivel2 = renglon["RRE_RUBRO"].toText();
            }
        }
        // Only rows with an empty third level match. When no case above applied, the query still
        // runs, with an empty type and empty levels.
        const db::RecordSet imputacion = leerADO(
            s,
            "SELECT VIF_IMPUTACION FROM VALEFLETEIMPUTACIONFAC WHERE VIF_TIPO = ? AND VIF_ENTRADASALIDA = ? "
            "AND VIF_NIVEL1 = ? AND VIF_NIVEL2 = ? AND VIF_NIVEL3 = ''",
            {db::Value(tipo), db::Value(flag), db::Value(nivel1), db::Value(nivel2)});
        if (imputacion.eof()) return {};
        const std::string cuenta = imputacion["VIF_IMPUTACION"].toText();
        // "N" returns the account as stored, "S" and "F" return it formatted, and any other format
        // gives an empty text. The error thrown below for missing parameters is caught at the end
        // of this function, so it too becomes an empty text.
        if (formato == "N") return cuenta;
        if (formato != "S" && formato != "F") return {};
        if (!s.GLO_ParametrosIE)
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "GLO_ParametrosIE");
        return business::FormatearCuentaContable(business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE),
                                                 cuenta, formato == "F");
    } catch (const std::exception&) {
        // A voucher whose imputation cannot be read is shown without one.
        return {};
    }
}

// True means that a stored agreement was found and `rs` stands on it. False also covers the two
// manual agreements, which keep their code, receive a fixed description and leave `rs` untouched,
// so a caller cannot take false alone as an error.
bool ValidarConvenioTarifaFlete(data::Session& s, std::int16_t& convenio, std::string& descripcion,
                                std::string_view modo, db::RecordSet& rs) {
    if (convenio == business::kConvenioFleteSinTarifa98) {
        descripcion = kConvenioImporteManual;
        return false;
    }
    if (convenio == business::kConvenioFleteSinTarifa99) {
        descripcion = kConvenioTarifaManual;
        return false;
    }
    rs = lectura(s).query("SELECT * FROM CONVENIOTARIFA WHERE CTA_CODIGOCON = ?", {db::Value(convenio)});
    if (!rs.eof()) {
        convenio = rs["CTA_CODIGOCON"].toInt16();
        descripcion = rs["CTA_DESCRIPCION"].toText();
        return true;
    }
    // Mode "L" fails silently, keeping the caller's code and description; the other modes clear
    // both and tell the user.
    if (modo == "L") return false;
    // There is no lookup of tariff agreements: the user is told and nothing is chosen.
    convenio = 0;
    descripcion.clear();
    s.host.msgBox("El Convenio Seleccionado No Existe", ui::msg::Exclamation, kAdvertencia);
    rs = db::RecordSet();
    return false;
}

// Gives true on every return: its boxes are warnings and do not stop the weighing. For a company
// type other than "A" nothing is read and `rs` stays as it was.
bool ValidarConductorPatente(data::Session& s, const std::string& patente, db::RecordSet& rs) {
    if (business::ParametroLiquidacion(s, "PAL_TIPOEMPRESA") != "A") return true;
    rs = leerADO(s, kConductoresPatente, {db::Value(patente)});
    if (rs.eof()) {
        error(s,
              "La Patente Ingresada No Está Informada al Sistema\rPor Favor Realice Esta Pesada y\rActualice "
              "los Datos del Conductor");
        return true;
    }
    if (rs.recordCount() > 1)
        error(s,
              "Existe mas de un conductor con la misma Patente de Chasis\rVerifique y Actualice dicha "
              "Información");
    // With a shared plate, only the first driver in key order has the RUTA card checked.
    rs.moveFirst();
    if (os::Trim(rs["CDR_TARJETARUTA"].toText()).empty())
        error(s,
              "El Camión que está pesando no tiene\rla información de la tarjeta RUTA\ringresada al "
              "Sistema\rPor favor solicite al transportista regularizar su situación");
    return true;
}

// A single match is taken at once; none or several open the lookup. The result is true even if
// nothing was chosen, so the caller must look at `rs`, which may be empty or hold several rows.
bool ObtenerConductorPatente(data::Session& s, std::string& patente, db::RecordSet& rs) {
    rs = leerADO(s, kConductoresConCuenta, {db::Value(patente)});
    if (rs.recordCount() == 1) return true;
    // The drivers' lookup hands the chosen driver's key back; its plate is the one chosen.
    const business::ResultadoAyuda elegido =
        business::AbrirAyudaSeleccion(s, "MFRMGrillaConductores", {{"PATENTE", db::Value(patente)}});
    // A key that the lookup did not return, or returned as null, reads as 0.
    auto valor = [&](const char* nombre) {
        const auto i = elegido.find(nombre);
        return i == elegido.end() || i->second.isNull() ? db::Value(std::int32_t{0})
                                                        : db::Value(i->second.toInt32Or(0));
    };
    // A driver code of 0 means no choice, and `patente` then keeps the value typed.
    if (valor("LOC_CDRCodigo").toInt32() != 0) {
        const db::RecordSet conductor = leerADO(
            s,
            "SELECT CDR_PATENTECHASIS FROM CONDUCTORES WHERE CDR_CODIGOUEN = ? AND CDR_CODIGOMAE = ? AND "
            "CDR_CODIGO = ?",
            {db::Value(static_cast<std::int16_t>(valor("LOC_CDRCodigoUEN").toInt32())),
             valor("LOC_CDRCodigoMAE"), valor("LOC_CDRCodigo")});
        if (!conductor.eof()) patente = conductor["CDR_PATENTECHASIS"].toText();
    }
    // Read again because the chosen driver may have another plate than the one typed.
    rs = leerADO(s, kConductoresConCuenta, {db::Value(patente)});
    return true;
}

// The limit itself is accepted: with a tolerance of 200, 200 kilos give false and 201 give true. A
// null tolerance counts as 0. False is also the answer when the parameters are missing, after a
// box.
bool SuperaToleranciaKilosFlete(data::Session& s, std::int32_t kilos, db::RecordSet& rs) {
    if (!business::LeerParametrosFletes(s, 1, "L", "", rs)) {
        error(s, "No se Encontraron los Parametros de Flete");
        return false;
    }
    return kilos > rs["PVF_TOLERANCIAKILOS"].toInt32Or(0);
}

bool ObtenerTarifaFlete(data::Session& s, const business::TarifasFlete& tarifas,
                        const std::string& codigoTarifa, std::int16_t kilometros1, std::int16_t kilometros2,
                        std::int16_t kilometros3, double& monto) {
    // Added in 32 bits so that the sum can be tested against the 16-bit range: 20000 + 10000 +
    // 5000 is 35000, above 32767, and throws. When no tariff is found, `monto` keeps its earlier
    // value.
    const std::int32_t suma = std::int32_t{kilometros1} + kilometros2 + kilometros3;
    if (suma > std::numeric_limits<std::int16_t>::max() || suma < std::numeric_limits<std::int16_t>::min())
        throw config::ErrorEjecucion(config::kErrorDesbordamiento, "Desbordamiento");
    const std::optional<double> encontrado = tarifas.monto(codigoTarifa, suma);
    if (!encontrado) {
        error(s, "No se Encontró la Tarifa");
        return false;
    }
    monto = *encontrado;
    return true;
}

// Takes the tariffs from the session's connection, so it throws when that is not set; the rest is
// done by the overload above.
bool ObtenerTarifaFlete(data::Session& s, const std::string& codigoTarifa, std::int16_t kilometros1,
                        std::int16_t kilometros2, std::int16_t kilometros3, double& monto) {
    return ObtenerTarifaFlete(s, business::TarifasDeBase(lectura(s)), codigoTarifa, kilometros1, kilometros2,
                              kilometros3, monto);
}

}  // namespace grain
