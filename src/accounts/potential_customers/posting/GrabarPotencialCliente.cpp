/*
 * Writes a potential customer and its audit row in one transaction, and turns a potential customer
 * into an account record. GuardarPotencialCliente drives the save: GrabarPotencial picks the
 * procedures by mode, each run through Paso, then the audit row is written and the commit comes
 * last. The steps are chained with &&, so the first one that fails stops the rest. They share the
 * session's connection, Graba_conexion, and ProcesoGrabacion, the name of the running step. The
 * account path only maps fields and hands the result to the account save.
 */
#include "accounts/potential_customers/posting/GrabarPotencialCliente.h"

#include "accounts/master/posting/GrabarCuenta.h"
#include "data/Auditoria.h"
#include "data/Errores.h"
#include "data/Grabacion.h"
#include "platform/os/Text.h"

#include <cstdio>
#include <exception>
#include <vector>

namespace accounts {

namespace {

// The 23 markers in parentheses are filled by position from argumentos, so a change to either list
// must be matched in the other and in kModiPotencial.
constexpr const char* kAltaPotencial =
    "{?=call Alta_PotencialesClientes(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)}";
constexpr const char* kModiPotencial =
    "{?=call Modi_PotencialesClientes(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)}";

// One step of the save, named in ProcesoGrabacion while it runs so that its failure box names it.
bool Paso(data::Session& s, const char* nombre, std::string_view llamada,
          const std::vector<db::Value>& valores) {
    // A name already set by an outer step is kept. After a failure the name is left in place, so
    // that the error handling can still read it.
    const bool nombra = s.ProcesoGrabacion.empty();
    if (nombra) s.ProcesoGrabacion = nombre;
    const bool ok = data::GrabarLlamada(s, nombre, llamada, valores);
    if (ok && nombra) s.ProcesoGrabacion.clear();
    return ok;
}

// A blank date goes as a default-constructed value, not as empty text.
db::Value fecha(const std::string& ddmmyyyy) {
    return os::Trim(ddmmyyyy).empty() ? db::Value() : db::Value(ddmmyyyy);
}

// The 21 values, the operation letter and the installation's UEN.
std::vector<db::Value> argumentos(const data::Session& s, std::string_view modo, const DatosPotencial& p) {
    return {db::Value(p.Uen),
            db::Value(p.Codigo),
            db::Value(p.RazonSocial),
            db::Value(p.Calle),
            db::Value(p.Numero),
            db::Value(p.Bloque),
            db::Value(p.Piso),
            db::Value(p.Depto),
            db::Value(p.CodigoPostal),
            db::Value(p.Telefono),
            db::Value(p.Celular),
            db::Value(p.Email),
            db::Value(p.UenVendedor),
            db::Value(p.CodigoVendedor),
            db::Value(p.Puntaje),
            fecha(p.FechaNacimiento),
            db::Value(p.NombreConyuge),
            fecha(p.FechaNacimConyuge),
            db::Value(std::string(p.Exclusivo ? "S" : "N")),
            db::Value(p.Representante),
            db::Value(p.CodigoAsesor),
            db::Value(std::string(modo)),
            db::Value(static_cast<std::int32_t>(s.GLO_CodigoUEN))};
}

bool GrabarAltaZonaSegmento(data::Session& s, const DatosPotencial& p) {
    return Paso(s, "GrabarAlta_Zona_Segmento", "{?=call Alta_EstablecimientosCampania(?, ?, ?, ?, ?, ?)}",
                {db::Value(p.Uen), db::Value(p.Codigo), db::Value(std::to_string(p.Zona)),
                 db::Value(std::to_string(p.Segmento)), db::Value(std::int32_t{0}),
                 db::Value(static_cast<std::int32_t>(s.GLO_CodigoUEN))});
}

// Both remembered values are dereferenced unchecked, so the caller must have tested them. They
// identify the row as it was stored, not as it was typed.
bool GrabarBajaZonaSegmento(data::Session& s, const DatosPotencial& p) {
    return Paso(s, "GrabarBaja_Zona_Segmento", "{?=call Baja_EstablecimientosCampania(?, ?, ?, ?, ?)}",
                {db::Value(p.Uen), db::Value(p.Codigo), db::Value(std::to_string(*p.ZonaRecordada)),
                 db::Value(std::to_string(*p.SegmentoRecordado)),
                 db::Value(static_cast<std::int32_t>(s.GLO_CodigoUEN))});
}

// The code the insert gave, read on the save's connection so that it sees its own row.
std::int32_t CodigoNuevo(data::Session& s, std::int16_t uen) {
    const db::Value v = s.Graba_conexion->scalar(
        "select max(PCL_CODIGOCLIENTEPOTENCIAL) AS CODIGO FROM POTENCIALESCLIENTES WHERE "
        "PCL_UENCLIENTEPOTENCIAL = ?",
        {db::Value(uen)});
    // The maximum is null when the UEN has no rows, and that gives 0.
    return v.isNull() ? 0 : v.toInt32();
}

bool GrabarPotencial(data::Session& s, std::string_view modo, DatosPotencial& p, bool zonaSegmento) {
    if (modo == "A") {
        // Noted before the insert, since p.Codigo is overwritten further down. A code that is not
        // 0 is kept and never read back.
        const bool numerar = p.Codigo == 0;
        std::vector<db::Value> a = argumentos(s, modo, p);
        if (!Paso(s, "GrabarAlta", kAltaPotencial, a)) return false;
        // Read back in both layouts, so that the audit row names the potential customer numbered.
        if (numerar) p.Codigo = CodigoNuevo(s, p.Uen);
        return !zonaSegmento || GrabarAltaZonaSegmento(s, p);
    }
    if (modo == "M") {
        if (!Paso(s, "GrabarModi", kModiPotencial, argumentos(s, modo, p))) return false;
        if (!zonaSegmento) return true;
        // With either half of the remembered pair absent there is no old row to remove, so the
        // pair is only inserted.
        if (!p.ZonaRecordada || !p.SegmentoRecordado) return GrabarAltaZonaSegmento(s, p);
        if (*p.ZonaRecordada == p.Zona && *p.SegmentoRecordado == p.Segmento) return true;
        // The pair is replaced by a delete and an insert. If zone 3, segment 5 was stored and 3, 7
        // is typed, the row 3, 5 is deleted and 3, 7 inserted; typing 3, 5 again returns above
        // without writing.
        return GrabarBajaZonaSegmento(s, p) && GrabarAltaZonaSegmento(s, p);
    }
    if (modo == "B")
        return Paso(
            s, "GrabarBaja", "{?=call Baja_PotencialesClientes(?, ?, ?)}",
            {db::Value(p.Uen), db::Value(p.Codigo), db::Value(static_cast<std::int32_t>(s.GLO_CodigoUEN))});
    // Any other mode letter writes nothing and counts as a failure, so the transaction is not
    // committed.
    return false;
}

// Must run after GrabarPotencial, which puts the new code into p; before that an addition would be
// recorded with code 0.
bool GrabarAuditoriaPotencial(data::Session& s, std::string_view modo, const DatosPotencial& p) {
    data::DatosAuditoria fila;
    fila.Uen = s.GLO_CodigoUEN;
    fila.Usuario = s.GLO_Usuario;
    fila.Informacion = InformacionAuditoriaPotencial(p.Uen, p.Codigo, p.RazonSocial);
    fila.Fecha = s.GLO_FechaResto;
    fila.Tabla = "POTENCIALESCLIENTES";
    fila.Operacion = std::string(modo);
    fila.Subsistema = s.GLO_Subsistema;
    const bool nombra = s.ProcesoGrabacion.empty();
    if (nombra) s.ProcesoGrabacion = "GrabarAuditoria";
    const bool ok = data::GrabarAuditoria(s, fila);
    if (ok && nombra) s.ProcesoGrabacion.clear();
    return ok;
}

}  // namespace

std::string InformacionAuditoriaPotencial(std::int16_t uen, std::int32_t codigo, const std::string& nombre) {
    char t[32];
    // The widths are minimums: UEN 1 with code 1234567 gives "(01-1234567) ". The longest 16-bit
    // and 32-bit values still fit in the 32 characters.
    std::snprintf(t, sizeof t, "(%02d-%06d) ", uen, codigo);
    return t + nombre;
}

bool GuardarPotencialCliente(data::Session& s, std::string_view modo, DatosPotencial& p, bool zonaSegmento) {
    // A new code may be written into p before a later step fails. Restoring this copy brings back
    // code 0, so that a retry is numbered afresh instead of reusing a code that was rolled back.
    const DatosPotencial tipeado = p;
    s.ProcesoGrabacion.clear();
    bool ok = false;
    try {
        // Declared inside the try block, so it is destroyed before the handler runs and the
        // transaction is not held open while the error is shown.
        data::TransaccionGrabacion transaccion(s);
        ok = GrabarPotencial(s, modo, p, zonaSegmento) && GrabarAuditoriaPotencial(s, modo, p) &&
             transaccion.CommitTrans();
    } catch (const std::exception& e) {
        // Rolled back by the transaction's end.
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = "SCMDGrabar";
        data::TomarError(s, e, data::NumeroErrorRDO(e));
        data::MostrarErrorGrabacion(s, 0);
        ok = false;
    }
    if (!ok) p = tipeado;
    s.GLO_Respuesta = db::Value(ok);
    return ok;
}

// Pure mapping: it touches neither the session nor the database, and p stays unchanged.
DatosCuenta CuentaDePotencial(const DatosPotencial& p, std::int32_t agrupacion) {
    DatosCuenta c;
    c.MAE_CODIGOUEN = p.Uen;
    c.MAE_CODIGO = p.Codigo;
    c.MAE_RAZONSOCIAL = p.RazonSocial;
    c.MAE_DOMICILIOURBANORURAL = 1;
    c.MAE_CALLE = p.Calle;
    c.MAE_NUMERO = static_cast<std::int16_t>(p.Numero);
    c.MAE_BLOQUE = p.Bloque;
    c.MAE_PISO = p.Piso;
    c.MAE_DEPTO = p.Depto;
    c.MAE_CODIGOPOSTAL = p.CodigoPostal;
    c.MAE_PROVINCIA = p.Provincia;
    c.MAE_TELEFONO = p.Telefono;
    c.MAE_CELULAR = p.Celular;
    c.MAE_CODIGOIDENTIFICACION = 80;
    c.MAE_SITUACIONIVA = 0;
    c.MAE_SITUACIONCABA = 0;
    c.MAE_SITUACIONGCIAS = 0;
    c.MAE_CODIGOPOSTAL2 = p.CodigoPostal;
    c.MAE_VTOCUIT = kFechaVacia;
    c.MAE_UENVENDEDOR = p.UenVendedor;
    c.MAE_CODIGOVENDEDOR = p.CodigoVendedor;
    c.Agrupacion = agrupacion;
    return c;
}

// The save works on a local record, so nothing it changes there reaches p. The code is taken as it
// stands and is not numbered here, so p must already carry the one it was stored with.
bool AbrirCuentaCorrientePotencial(data::Session& s, const DatosPotencial& p, std::int32_t agrupacion) {
    DatosCuenta c = CuentaDePotencial(p, agrupacion);
    return GuardarCuentaConCodigo(s, c);
}

}  // namespace accounts
