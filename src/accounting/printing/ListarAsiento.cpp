#include "accounting/printing/ListarAsiento.h"

#include "accounting/journal_entry/LectorAsientos.h"
#include "business/CuentaContable.h"
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/LlamadaListado.h"
#include "data/ParametrosQuery.h"
#include "data/config/ErrorEjecucion.h"
#include "data/rdoQuery.h"
#include "platform/db/Rounding.h"
#include "reports/CampoVB.h"
#include "reports/ImprimirReporte.h"
#include "security/Permisos.h"

#include <vector>

namespace accounting {

namespace {

constexpr const char* kTablaBloqueo = "LST_ASIENTO";
constexpr const char* kClaveBloqueo = "LST_ASIENTO";
constexpr std::int32_t kSinRetorno = data::LlamadaListado::kSinRetorno;
using Llamada = data::LlamadaListado;

db::Value campo(const db::RecordSet& rs, const char* nombre) {
    return rs[nombre];
}

std::string fechaListado(const db::Value& v) {
    if (v.isNull()) return "";
    if (auto d = db::DateTime::parse(v.toText())) return d->ddmmyyyy();
    return v.toDate().ddmmyyyy();
}

// The account's name in the chart; Null when the chart has no such account.
db::Value nombreCuenta(data::Session& s, const db::Value& cuenta) {
    if (cuenta.isNull()) return {};
    db::RecordSet rs = LeerCuentaPlan(s, cuenta.toText());
    return rs.eof() ? db::Value() : rs["CTA_DENOMINACION"];
}

void escribirCopia(data::Session& s, db::RecordSet& cab, db::RecordSet& ren, const AsientoAListar& a) {
    data::TransaccionGrabacion grabacion(s);
    Llamada(s, "{? = call Baja_Lst_Asientos }").ejecutar();
    const db::Value importe(ImporteListado(campo(cab, "ASE_IMPORTE")));
    {
        Llamada alta(s, "{? = call Alta_Lst_Asientos (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}");
        const db::Value valores[15] = {campo(cab, "ASE_SUCURSAL"),
                                       campo(cab, "ASE_NUMEROASIENTOINT"),
                                       db::Value(fechaListado(campo(cab, "ASE_FECHA"))),
                                       db::Value("0"),
                                       campo(cab, "ASE_DOCCONTABLE"),
                                       db::Value(a.documento),
                                       db::Value(a.descripcionSubdiario),
                                       {},
                                       {},
                                       {},
                                       {},
                                       campo(cab, "ASE_REFERENCIA"),
                                       importe,
                                       campo(cab, "ASE_SUBDIARIO"),
                                       db::Value("1")};
        for (std::int16_t i = 0; i < 15; ++i) alta.poner(i + 1, valores[i]);
        alta.ejecutar();
    }
    if (a.filasGrilla > 0) ren.moveFirst();
    if (!ren.eof()) {
        const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE);
        Llamada linea(s, "{? = call Alta_Lst_AsientosDet (?,?,?,?,?,?,?,?,?,?,?,?)}");
        for (; !ren.eof(); ren.moveNext()) {
            const db::Value cuenta = campo(ren, "ASD_CUENTAFISICA");
            const std::string lado = campo(ren, "ASD_COLUMNA").toText();
            const db::Value monto(ImporteListado(campo(ren, "ASD_TOTAL")));
            const db::Value valores[12] = {campo(ren, "ASD_SUCURSAL"),
                                           campo(ren, "ASD_NUMEROASIENTOINT"),
                                           campo(ren, "ASD_COLUMNA"),
                                           campo(ren, "ASD_NROSECUENCIA"),
                                           db::Value(cuenta.isNull() ? std::string()
                                                                     : business::FormatearCuentaContable(
                                                                           formato, cuenta.toText(), true)),
                                           campo(ren, "ASD_CLAVELOGICAMODELO"),
                                           nombreCuenta(s, cuenta),
                                           {},
                                           lado == "D" ? monto : db::Value(),
                                           lado == "H" ? monto : db::Value(),
                                           importe,
                                           {}};
            for (std::int16_t i = 0; i < 12; ++i) linea.poner(i + 1, valores[i]);
            linea.ejecutar();
        }
    }
    ren.moveFirst();
    if (!grabacion.CommitTrans())
        throw config::ErrorEjecucion(kSinRetorno, "No se pudo confirmar la copia del asiento para listar.");
}

void pedirVistaPrevia(data::Session& s, forms::Formulario& f, reports::Reportes& r, db::RecordSet& cab,
                      const AsientoAListar& a) {
    if (auto* fondo = dynamic_cast<ui::Container*>(f.findControl("sfrmfondo"))) fondo->refresh();
    const db::Value subdiario = campo(cab, "ASE_SUBDIARIO");
    const bool bimonetario = s.GLO_MonedaAsientos == "2";
    reports::ColeccionCampos& valores = r.GLO_ParametrosReporte;
    reports::AgregarParametroReporte(valores, 1, "1", db::Value("LISTADO DE ASIENTOS"));
    reports::AgregarParametroReporte(valores, 2, "1",
                                     db::Value((subdiario.toText()) + "   " + a.descripcionSubdiario));
    reports::AgregarParametroReporte(valores, 3, "1", db::Value("ASIENTO INDIVIDUAL"));
    reports::AgregarParametroReporte(valores, 4, "3", db::Value(std::int32_t{0}));
    reports::SolicitudReporte pedido;
    pedido.ArchivoReporte = r.RutaReporte(bimonetario ? "LibroAsientosBM.rpt" : "LibroAsientos.rpt");
    pedido.Destino = "P";
    pedido.Copias = 1;
    pedido.FormatoExportacion = 0;
    pedido.DestinoExportacion = 0;
    pedido.ArchivoExportacion.clear();
    pedido.DesasignarRecordSet = "S";
    pedido.OrigenDatos = "OLEDB";
    pedido.Parametros = nullptr;
    // The values travel typed: the report window runs the listing with them, never as SQL text.
    pedido.TextoSQL = reports::ArmarExecReporte(bimonetario ? "List_AsientosBM" : "List_Asientos", valores);
    pedido.Titulo = f.caption();
    // The window keeps the form's caption; the file an export proposes names the entry.
    pedido.NombreExportacion = f.caption() + " - Asiento " + campo(cab, "ASE_SUCURSAL").toText() + "-" +
                               campo(cab, "ASE_NUMEROASIENTOINT").toText();
    pedido.MargenSuperior = 0;
    pedido.MargenIzquierdo = 0;
    reports::ImprimirReporte(r, pedido);
}

}  // namespace

std::string ImporteListado(const db::Value& importe) {
    if (importe.isNull()) return "";
    const std::string t = db::roundHalfAwayFromZero(importe.toCurrency(), 2).toFixed();
    return t.substr(0, t.size() - 2);
}

void ListarAsiento(data::Session& s, forms::Formulario& f, reports::Reportes& r, AsientoAListar a) {
    if (!permisos::VerificarPermisoTransaccion(s, s.GLO_Subsistema, f.name(), "ScmdListar", 0)) return;
    if (!a.cabecera || a.cabecera->eof() || !a.renglones) return;
    if (!data::IEBloquearReg(s, data::kBaseDeDatos, kTablaBloqueo, kClaveBloqueo, "Impresion de Asiento"))
        return;
    try {
        escribirCopia(s, *a.cabecera, *a.renglones, a);
        pedirVistaPrevia(s, f, r, *a.cabecera, a);
    } catch (const reports::ErrorReporte&) {
        // The report window showed why; the copy was committed and the lock goes below.
    } catch (const std::exception& e) {
        // The copy's transaction has been rolled back already: no station waits on it while the box
        // is open.
        forms::MostrarError(f.host(), e, "Listar_Click - ");
    }
    try {
        data::IEDesbloquearReg(s, data::kBaseDeDatos, kTablaBloqueo, kClaveBloqueo);
    } catch (const std::exception& e) {
        forms::MostrarError(f.host(), e, "Listar_Click - ");
    }
}

}  // namespace accounting
