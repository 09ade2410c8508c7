#include "grain/official_number/posting/GrabarNumeroOficial.h"

#include "data/Auditoria.h"
#include "documents/GrabacionComprobante.h"
#include "documents/posting/PasoProcedimiento.h"
#include "grain/services/ServiciosGranos.h"
#include "platform/os/Text.h"
#include "treasury/library/Talonarios.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace grain::official_number {

namespace {

using db::Value;

constexpr const char* kCero = "No puede ingresar un valor cero";

// The voucher books of the C1116RT forms ("T" transfer, "R" withdrawal) are kept under "X".
std::string letraTalonario(const std::string& letra) {
    return letra == "T" || letra == "R" ? "X" : letra;
}

// The company's tax id as its voucher books keep it: the digits alone.
std::string cuitEmpresa(const data::Session& s) {
    const db::RecordSet& e = s.GLO_RsEmpresa;
    std::string cuit;
    if (!e.eof() && e.hasColumn("EMP_CUIT"))
        for (char c : e["EMP_CUIT"].toText())
            if (c >= '0' && c <= '9') cuit += c;
    return cuit;
}

// On PostgreSQL the book's row stays locked until the save ends, so a second station changing a
// voucher of the same book waits for the first one and then checks against its number.
void bloquearTalonario(data::Session& s, const NumeroOficialAGrabar& n) {
    const std::string tipo = n.clave.Tipo.empty() ? "**" : n.clave.Tipo;
    s.Graba_conexion->openForUpdate(
        "COMPROBANTES", {"CBT_CUIT", "CBT_TIPO", "CBT_LETRA", "CBT_PUNTOVENTA", "CBT_PRIMERNUMERO"},
        "CBT_CUIT = ? AND CBT_TIPO = ? AND CBT_LETRA = ? AND CBT_PUNTOVENTA = ? AND CBT_PRIMERNUMERO <= ? "
        "AND "
        "CBT_ULTIMONUMERO >= ?",
        {Value(cuitEmpresa(s)), Value(tipo), Value(letraTalonario(n.letra)), Value(n.sucursal),
         Value(n.numero), Value(n.numero)});
}

// One of the change's writers as a step of the save, on the kit's step writer: an error preparing it
// names the step and rolls the save back; a refusal or an error of the run shows the save error box
// once: false.
bool paso(data::Session& s, const char* nombre, const char* procedimiento, const std::vector<Value>& v) {
    return documents::PasoGrabacion(s, nombre, [&] {
        documents::LlamadaPaso q(s, procedimiento, documents::ValoresLlamada::ComoSon);
        q.preparar(v.size());
        return documents::PasoComprobante(s, [&] { q.ejecutar(v); });
    });
}

// The twelve values of every writer but the C1116RT's: the voucher's key, its date and account, the new
// branch and number.
bool modi(data::Session& s, const NumeroOficialAGrabar& n, const char* nombre, const char* procedimiento) {
    const business::ClaveDocumento& k = n.clave;
    return paso(s, nombre, procedimiento,
                {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero),
                 Value(k.Fecha), Value(k.UenCuenta), Value(k.CodigoCuenta), Value(n.sucursal),
                 Value(n.numero), Value(n.operacion), Value(s.GLO_CodigoUEN)});
}

// Every place the kind keeps the number: a certificate's, a C1116RT's, a final settlement's (with the
// partial's, the withholdings' and the journal entry's), a partial settlement's (with the same three).
bool pasos(data::Session& s, const NumeroOficialAGrabar& n) {
    if (n.tipo == "CD") return modi(s, n, "GrabarModiCertificado", "MODI_CERTIFICADOOFICIAL");
    if (n.tipo == "RT") {
        const business::ClaveDocumento& k = n.clave;
        return paso(s, "GrabarModiC1116RT", "MODI_C1116RTOFICIAL",
                    {Value(k.Tipo), Value(k.Codigo), Value(k.Letra), Value(k.Sucursal), Value(k.Numero),
                     Value(n.sucursal), Value(n.numero), Value(n.operacion), Value(s.GLO_CodigoUEN)});
    }
    if (n.tipo == "LF" && !modi(s, n, "GrabarModiFinal", "MODI_FINALOFICIAL")) return false;
    return modi(s, n, "GrabarModiParcial", "MODI_PARCIALOFICIAL") &&
           modi(s, n, "GrabarModiRetencionesOficial", "MODI_RETENCIONESOFICIAL") &&
           modi(s, n, "GrabarModiAsientoOficial", "MODI_ASIENTOOFICIAL");
}

bool auditoria(data::Session& s, const NumeroOficialAGrabar& n) {
    return data::GrabarAuditoria(s, {.Uen = s.GLO_CodigoUEN,
                                     .Usuario = s.GLO_Usuario,
                                     .Informacion = InformacionAuditoriaNumeroOficial(n),
                                     .Fecha = s.GLO_FechaResto,
                                     .Tabla = TablaAuditoriaNumeroOficial(n.tipo),
                                     .Operacion = n.operacion,
                                     .Subsistema = s.GLO_Subsistema});
}

}  // namespace

const char* TablaAuditoriaNumeroOficial(const std::string& tipo) {
    for (const auto& [t, tabla] : std::initializer_list<std::pair<const char*, const char*>>{
             {"CD", "CERTIFICADOS"}, {"LF", "FINAL COMPRA"}, {"LP", "PARCIAL COMPRA"}, {"RT", "C1116RT"}})
        if (tipo == t) return tabla;
    return nullptr;
}

std::string RechazoNumeroOficial(data::Session& s, const NumeroOficialAGrabar& n) {
    if (n.numero == 0 || n.sucursal == 0) return kCero;  // the save refuses what the form's boxes do
    // As typed, without padding.
    const std::string rama = os::Trim(n.sucursalTipeada) + "-" + os::Trim(n.numeroTipeado);
    std::int32_t sucursal = n.sucursal, numero = n.numero;
    if (ExisteNumeroOficial(s, "A", n.letra, sucursal, numero))
        return "El Comprobante con numero oficial " + n.letra + " " + rama + " ya existe.";
    std::string cai, controlador, medio, propia;
    db::DateTime vencimiento;
    std::int32_t planta = 0;
    std::int16_t uen = 0;
    treasury::ObtenerDatosTalonario(s, cuitEmpresa(s), n.clave.Tipo, letraTalonario(n.letra), n.sucursal,
                                    n.numero, cai, vencimiento, controlador, medio, planta, propia, uen);
    if (cai.empty())
        return "El Comprobante con numero oficial " + rama + ", no existe el Talonario correspondiente.";
    // A book without an expiry reads as expired on 01/01/1900.
    if (vencimiento < n.clave.Fecha.dateOnly())
        return "El Comprobante con numero oficial " + rama + ", tiene el C.A.C. vencido.";
    if (FormularioAnulado(s, n.letra, n.sucursal, n.numero))
        return "El Formulario con numero oficial " + rama + ", está marcado como ANULADO.";
    return "";
}

std::string InformacionAuditoriaNumeroOficial(const NumeroOficialAGrabar& n) {
    const business::ClaveDocumento& k = n.clave;
    return "Cambio Nº Final: " + documents::ConCeros(n.sucursal, 4) + "-" + documents::ConCeros(n.numero, 8) +
           " / " + k.Codigo + " " + documents::ConCeros(k.Sucursal, 4) + "-" +
           documents::ConCeros(k.Numero, 8) + " (" + documents::ConCeros(k.UenCuenta, 2) + "-" +
           documents::ConCeros(k.CodigoCuenta, 6) + ") ";
}

bool GrabarNumeroOficial(data::Session& s, const NumeroOficialAGrabar& n, std::string& rechazo) {
    rechazo.clear();
    business::ClaveASesion(s, n.clave);
    return documents::GrabarEnTransaccion(s, [&] {
        bloquearTalonario(s, n);
        rechazo = RechazoNumeroOficial(s, n);
        return rechazo.empty() && pasos(s, n) && auditoria(s, n);
    });
}

}  // namespace grain::official_number
