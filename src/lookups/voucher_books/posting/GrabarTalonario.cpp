/*
 * Saves one voucher book by building a positional argument list, running the procedure the
 * operation selects and then the audit procedure, all on the session's write connection. Every
 * list starts with the same five key values, so their order has to match the markers of all three
 * book calls. Each step reports failure by throwing, so the audit call runs only after the book
 * call returned 0, and CommitTrans is reached only after both.
 */
#include "lookups/voucher_books/posting/GrabarTalonario.h"

#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "data/rdoQuery.h"

#include <vector>

namespace lookups {

namespace {

// What a call that gave no return value at all reports.
constexpr std::int32_t kSinRetorno = 99999;

db::Value textoONulo(const std::string& texto) {
    return texto.empty() ? db::Value() : db::Value(texto);
}

// Runs one call of the save; a return value other than 0 is raised with its number.
void ejecutar(data::Session& s, std::string_view llamada, const std::vector<db::Value>& valores) {
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "La conexión de grabación no está abierta");
    data::rdoQuery q(*s.Graba_conexion, llamada, *s.Catalogo);
    // Parameter positions start at 1 while the vector starts at 0: valores[0] goes to q(1). The
    // marker before "= call" gets no argument here; its result is read back through valorRetorno.
    for (std::size_t i = 0; i < valores.size(); ++i) q(static_cast<int>(i) + 1).Value = valores[i];
    q.Execute();
    const db::Value retorno = q.valorRetorno();
    q.Close();
    // A Null return counts as a failure, since kSinRetorno is not 0. A text return is first turned
    // into a number, so both forms meet the same test below.
    const std::int32_t numero = retorno.isNull()                   ? kSinRetorno
                                : retorno.type() == db::Type::Text ? data::NumeroDeTexto(retorno.text())
                                                                   : retorno.toInt32();
    if (numero != 0) throw config::ErrorEjecucion(numero, "Error al grabar en " + q.Name);
}

std::vector<db::Value> argumentosClave(const ClaveTalonario& c) {
    return {textoONulo(c.cuit), textoONulo(c.tipo), textoONulo(c.letra), db::Value(c.puntoVenta),
            db::Value(c.primero)};
}

const char* letraOperacion(OperacionTalonario o) {
    switch (o) {
        case OperacionTalonario::Alta:
            return "A";
        case OperacionTalonario::Modificacion:
            return "M";
        case OperacionTalonario::Baja:
            return "B";
    }
    // Reached only with a value outside the three enumerators.
    return "";
}

}  // namespace

std::string InformacionAuditoriaTalonario(const ClaveTalonario& c) {
    // The numbers are not padded: cuit "20", tipo "FC", letra "A", point of sale 3 and first
    // number 101 give "Cuit:20-Tipo:FC-Nro.:A 3 101".
    return "Cuit:" + c.cuit + "-Tipo:" + c.tipo + "-Nro.:" + c.letra + " " + std::to_string(c.puntoVenta) +
           " " + std::to_string(c.primero);
}

void GrabarTalonarioComprobante(data::Session& s, OperacionTalonario operacion, const DatosTalonario& d) {
    std::vector<db::Value> valores = argumentosClave(d.clave);
    if (operacion == OperacionTalonario::Baja) {
        // A deletion sends 5 key values plus the unit code, 6 in all; the other branch adds 9 to
        // the key, 14 in all. A column added to either list needs its marker in the matching call
        // text, in the same position.
        valores.emplace_back(s.GLO_CodigoUEN);
    } else {
        for (const db::Value& v :
             {db::Value(d.ultimo), textoONulo(d.cai), textoONulo(d.vencimiento),
              db::Value(d.controladorFiscal), db::Value(d.medioTransporte), db::Value(d.plantaOncca),
              db::Value(d.produccionPropia), db::Value(d.uenAsignada), db::Value(s.GLO_CodigoUEN)})
            valores.push_back(v);
    }
    // Must exist before the first call so that both calls fall inside the transaction; an
    // exception from here on leaves the function without committing.
    data::TransaccionGrabacion grabacion(s);
    switch (operacion) {
        case OperacionTalonario::Alta:
            ejecutar(s, "{? = call Alta_TalonarioComprobante (?,?,?,?,?,?,?,?,?,?,?,?,?,?)}", valores);
            break;
        case OperacionTalonario::Modificacion:
            ejecutar(s, "{? = call Modi_TalonarioComprobante (?,?,?,?,?,?,?,?,?,?,?,?,?,?)}", valores);
            break;
        case OperacionTalonario::Baja:
            ejecutar(s, "{? = call Baja_TalonarioComprobante (?,?,?,?,?,?)}", valores);
            break;
    }
    ejecutar(s, "{? = call Nove_Auditoria (?,?,?,?,?,?,?)}",
             {db::Value("A"), db::Value(letraOperacion(operacion)), db::Value(s.GLO_UenProceso),
              db::Value(s.GLO_Usuario), db::Value(InformacionAuditoriaTalonario(d.clave)),
              db::Value("Talonario de Comprobantes"), db::Value("Caja y Contabilidad")});
    // A commit that reports false is raised too, so a normal return means the save was committed.
    if (!grabacion.CommitTrans())
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "La grabación del talonario no se completó");
}

}  // namespace lookups
