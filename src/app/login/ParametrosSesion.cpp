/*
 * Copies rows of the company's database into the session globals, one group per function, and
 * checks that database before the session goes on. A null in a required column travels as an
 * exception, and the two parameter loaders turn it into a log line and false; the other functions
 * that read through lecturas let read errors out to their caller. The general parameters go first:
 * they set GLO_CodigoUEN and GLO_CodigoCabezal, which later steps read, and the values that the
 * UEN's row then overrides. Globals are written one by one, so after a false result the session
 * may hold a mix of new and previous values.
 */
#include "app/login/ParametrosSesion.h"

#include "data/Auditoria.h"
#include "data/ParametrosGenerales.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <cctype>
#include <stdexcept>

namespace login {

namespace {

// A required column was null: the load stops as a read error.
struct ColumnaNula : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An unset log is accepted and the line is dropped, so callers can pass an empty Registro.
void escribir(const Registro& log, std::string_view linea) {
    if (log) log(linea);
}

// The exception text is just the column name. The converters below use the returned reference at
// once, before the record set moves to another row.
const db::Value& requerido(const db::RecordSet& rs, std::string_view columna) {
    const db::Value& v = rs[columna];
    if (v.isNull()) throw ColumnaNula(std::string(columna));
    return v;
}

std::string texto(const db::RecordSet& rs, std::string_view c) {
    return requerido(rs, c).toText();
}
std::int16_t entero16(const db::RecordSet& rs, std::string_view c) {
    return requerido(rs, c).toInt16();
}
std::int32_t entero32(const db::RecordSet& rs, std::string_view c) {
    return requerido(rs, c).toInt32();
}
bool booleano(const db::RecordSet& rs, std::string_view c) {
    return requerido(rs, c).toBool();
}
// Only a null gives siNulo; a stored 0 stays 0. It suits columns that an outer join or an optional
// setting can leave null.
std::int16_t entero16O(const db::RecordSet& rs, std::string_view c, std::int16_t siNulo) {
    const db::Value& v = rs[c];
    return v.isNull() ? siNulo : v.toInt16();
}
// A session with no connection raises an error here instead of dereferencing a null pointer. The
// parameter loaders call it inside their try and return false; CargarFechas,
// VerificarIntegridadSistema and InicializarParametrosTerminal pass the exception on.
db::Connection& lecturas(data::Session& s) {
    if (!s.GLO_ConexionADO) throw std::runtime_error("the company is not connected");
    return *s.GLO_ConexionADO;
}

// Sets a global with its log line before it, as every loader does.
template <class T, class F>
void inicializa(const Registro& log, std::string_view nombre, T& destino, F leer) {
    // Writing the line before the read makes the last name in the log the one that failed. If leer
    // throws, destino keeps its previous value, while the globals set before it keep their new
    // ones.
    escribir(log, "   Inicializa " + std::string(nombre));
    destino = leer();
}

// A plant column taken only when it holds a non-zero value.
void siNoCero(const db::RecordSet& rs, std::string_view c, std::int16_t& destino) {
    // Null and 0 both mean "not set here", which lets settings be layered: with 5 already in
    // destino, a column holding 0 leaves 5 and a column holding 7 gives 7.
    const db::Value& v = rs[c];
    if (!v.isNull() && v.toInt16() != 0) destino = v.toInt16();
}

// Every column here is required, so one null ends the whole load. GLO_Unidad must be set in this
// step because avisarCierres tests it next.
void cargarGenerales(data::Session& s, const db::RecordSet& rs, const Registro& log) {
    inicializa(log, "GLO_Unidad", s.GLO_Unidad, [&] { return texto(rs, "PAR_UNIDAD"); });
    inicializa(log, "GLO_CentralOperativa", s.GLO_CentralOperativa,
               [&] { return entero16(rs, "PAR_CENTRALOPERATIVA"); });
    inicializa(log, "GLO_CodigoCabezal", s.GLO_CodigoCabezal,
               [&] { return entero16(rs, "PAR_CODIGOCABEZAL"); });
    inicializa(log, "GLO_ProcesoCentralizado", s.GLO_ProcesoCentralizado,
               [&] { return booleano(rs, "PAR_PROCESOCENTRALIZADO"); });
    inicializa(log, "GLO_ImputaCanjeCompra", s.GLO_ImputaCanjeCompra,
               [&] { return texto(rs, "PAR_IMPUTACANJECOMPRA"); });
    inicializa(log, "GLO_PercepcionIIBBFlete", s.GLO_PercepcionIIBBFlete,
               [&] { return texto(rs, "PAR_PERCEPCIONIIBBFLETE"); });
    inicializa(log, "GLO_ModoCabezalDefault", s.GLO_ModoCabezalDefault,
               [&] { return texto(rs, "PAR_MODOCABEZALDEFAULT"); });
    inicializa(log, "GLO_UsaDepositosAjenos", s.GLO_UsaDepositosAjenos,
               [&] { return booleano(rs, "PAR_USADEPOSITOSAJENOS"); });
    inicializa(log, "GLO_UsaPlantasAjenas", s.GLO_UsaPlantasAjenas,
               [&] { return booleano(rs, "PAR_USAPLANTASAJENAS"); });
    inicializa(log, "GLO_ImprimeTicketPesada", s.GLO_ImprimeTicketPesada,
               [&] { return texto(rs, "PAR_IMPRIMETICKETPESADA"); });
    inicializa(log, "GLO_ImprimeValeFlete", s.GLO_ImprimeValeFlete,
               [&] { return texto(rs, "PAR_IMPRIMEVALEFLETE"); });
    inicializa(log, "GLO_GeneraValeFlete", s.GLO_GeneraValeFlete,
               [&] { return texto(rs, "PAR_GENERAVALEFLETE"); });
    inicializa(log, "GLO_ConfirmaRomaneos", s.GLO_ConfirmaRomaneos,
               [&] { return texto(rs, "PAR_CONFIRMAROMANEOS"); });
    inicializa(log, "GLO_GeneraServicios", s.GLO_GeneraServicios,
               [&] { return texto(rs, "PAR_GENERASERVICIOS"); });
    inicializa(log, "GLO_TaraManual", s.GLO_TaraManual, [&] { return texto(rs, "PAR_TARAMANUAL"); });
    inicializa(log, "GLO_BrutoManual", s.GLO_BrutoManual, [&] { return texto(rs, "PAR_BRUTOMANUAL"); });
}

// A central installation whose current accounts are open at a date other than the accounting
// closing: the users are told, the login goes on.
void avisarCierres(data::Session& s, const db::RecordSet& rs, const Registro& log) {
    escribir(log, "   Inicializa GLO_Unidad");
    const db::Value& contabilidad = rs["PAR_CIERRECONTABILIDAD"];
    const db::Value& ctasCtes = rs["PAR_CIERRECTASCTES"];
    // With either date null there is nothing to compare, and a unit other than "C" gets no
    // warning.
    if (contabilidad.isNull() || ctasCtes.isNull() || s.GLO_Unidad != "C") return;
    // The time of day is dropped first, so 31/12 at 08:00 and 31/12 at 00:00 count as the same
    // closing. A difference in either direction, earlier or later, goes on to the warning.
    if (contabilidad.toDate().dateOnly() == ctasCtes.toDate().dateOnly()) return;
    std::string aviso = "Las Orvanel se encuentran abiertas al " + ctasCtes.toDate().ddmmyyyy() +
                        " cuando ya se había efectuado un cierre al " + contabilidad.toDate().ddmmyyyy() +
                        ".";
    escribir(log, aviso);
    // The box repeats the logged sentence and adds the advice after a carriage return; nothing is
    // returned, so the load cannot stop on this.
    s.host.msgBox(aviso + "\rVerifique con el responsable de Orvanel para coordinar las tareas.",
                  ui::msg::Critical, "Atención");
}

void cargarResto(data::Session& s, const db::RecordSet& rs, const Registro& log) {
    inicializa(log, "GLO_PermiteCambiarFechaCbte", s.GLO_PermiteCambiarFechaCbte,
               [&] { return texto(rs, "PAR_PERMITECAMBIARFECHACBTE"); });
    inicializa(log, "GLO_UenCuentaEmpresa", s.GLO_UenCuentaEmpresa,
               [&] { return entero16(rs, "PAR_UENCUENTAEMPRESA"); });
    inicializa(log, "GLO_CodigoCuentaEmpresa", s.GLO_CodigoCuentaEmpresa,
               [&] { return entero32(rs, "PAR_CODIGOCUENTAEMPRESA"); });
    // CargarParametrosGrales passes this value to CargarDatosEmpresaUen right after this function,
    // so it has to be loaded here and not later.
    inicializa(log, "GLO_CodigoUEN", s.GLO_CodigoUEN, [&] { return entero16(rs, "PAR_CODIGOUEN"); });
    inicializa(log, "GLO_FiltroUen", s.GLO_FiltroUen, [&] { return entero16(rs, "PAR_FILTROUEN"); });
    inicializa(log, "GLO_Path", s.GLO_Path, [&] { return texto(rs, "PAR_DIRECTORIO"); });
    inicializa(log, "GLO_COTAUTOMATICO", s.GLO_COTAUTOMATICO, [&] { return texto(rs, "PAR_COTAUTOMATICO"); });
    inicializa(log, "GLO_DIRECTORIOCOT", s.GLO_DIRECTORIOCOT, [&] { return texto(rs, "PAR_DIRECTORIOCOT"); });
    inicializa(log, "GLO_WEBCOT", s.GLO_WEBCOT, [&] { return texto(rs, "PAR_WEBCOT"); });
    inicializa(log, "GLO_CAMPANIAACTIVA", s.GLO_CAMPANIAACTIVA,
               [&] { return entero16(rs, "PAR_CAMPANIAACTIVA"); });
    inicializa(log, "GLO_TOLERANCIACONTRATOSVENTA", s.GLO_TOLERANCIACONTRATOSVENTA,
               [&] { return entero32(rs, "PAR_TOLERANCIACONTRATOSVENTA"); });
    inicializa(log, "GLO_TOLERANCIACONTRATOSCOMPRA", s.GLO_TOLERANCIACONTRATOSCOMPRA,
               [&] { return entero32(rs, "PAR_TOLERANCIACONTRATOSCOMPRA"); });
    // From here to GLO_CODIGOSILOMERMAS the general defaults are set; CargarParametrosUen writes
    // all of them again from the UEN's row except GLO_TIPOACTIVIDADOPERADORONCCA.
    inicializa(log, "GLO_CARGAPARAMERMA", s.GLO_CARGAPARAMERMA,
               [&] { return entero16(rs, "PAR_CARGAPARAMERMA"); });
    inicializa(log, "GLO_TIPOOPERACIONENTRADAPARAMERMAS", s.GLO_TIPOOPERACIONENTRADAPARAMERMAS,
               [&] { return entero16(rs, "PAR_TIPOOPERACIONENTRADAPARAMERMAS"); });
    inicializa(log, "GLO_TIPOACTIVIDADOPERADORONCCA", s.GLO_TIPOACTIVIDADOPERADORONCCA,
               [&] { return entero16(rs, "PAR_TIPOACTIVIDADOPERADORONCCA"); });
    inicializa(log, "GLO_UENPLANTAMERMAS", s.GLO_UENPLANTAMERMAS,
               [&] { return entero16(rs, "PAR_UENPLANTAMERMAS"); });
    inicializa(log, "GLO_CODIGOPLANTAMERMAS", s.GLO_CODIGOPLANTAMERMAS,
               [&] { return entero16(rs, "PAR_CODIGOPLANTAMERMAS"); });
    inicializa(log, "GLO_CODIGOSILOMERMAS", s.GLO_CODIGOSILOMERMAS,
               [&] { return entero16(rs, "PAR_CODIGOSILOMERMAS"); });
    escribir(log, "   Inicializa GLO_CODIGOSILOMERMAS");
    // The server text itself is not kept, only whether it has more than one character: a single
    // "-" gives "N" and "mail" gives "S".
    s.GLO_EnvioEmail = rs["PAR_ENVIOEMAILSERVIDORSMTP"].toText().size() > 1 ? "S" : "N";
    escribir(log, "   Inicializa GLO_UenPlantaDirectos");
    // These three plant settings live in s.Ini, and a null or 0 in the row keeps what is already
    // there.
    siNoCero(rs, "PAR_UENPLANTADIRECTOS", s.Ini.GLO_UenPlantaDirectos);
    escribir(log, "   Inicializa GLO_CodigoPlantaDirectos");
    siNoCero(rs, "PAR_CODIGOPLANTADIRECTOS", s.Ini.GLO_CodigoPlantaDirectos);
    escribir(log, "   Inicializa GLO_CodigoSiloDirectos");
    siNoCero(rs, "PAR_CODIGOSILODIRECTOS", s.Ini.GLO_CodigoSiloDirectos);
    escribir(log, "   Redefine GLO_DiasToleranciaConfirmacion ");
    // Unlike the plants above, this column is required: a null stops the load, and a 0 is stored
    // and replaces the previous tolerance.
    s.Ini.GLO_DiasToleranciaConfirmacion = entero16(rs, "PAR_DIASTOLERANCIACONFIRMACION");
    inicializa(log, "GLO_Empresa", s.GLO_Empresa, [&] { return texto(rs, "DAT_EMPRESA"); });
    inicializa(log, "GLO_Domicilio", s.GLO_Domicilio, [&] {
        // Floor and department are joined without a space: street "Mitre", number 120, floor "2"
        // and department "B" give "Mitre 120 2B". All four columns must be non-null, though they
        // may be blank.
        return os::Trim(texto(rs, "DAT_CALLE")) + " " + texto(rs, "DAT_NUMERO") + " " +
               os::Trim(texto(rs, "DAT_PISO")) + os::Trim(texto(rs, "DAT_DEPARTAMENTO"));
    });
    inicializa(log, "GLO_CodigoPostal", s.GLO_CodigoPostal,
               [&] { return os::Trim(texto(rs, "DAT_CODIGOPOSTAL")); });
    inicializa(log, "GLO_Localidad", s.GLO_Localidad, [&] { return os::Trim(texto(rs, "DAT_LOCALIDAD")); });
    inicializa(log, "GLO_Telefonos", s.GLO_Telefonos, [&] { return os::Trim(texto(rs, "DAT_TELEFONOS")); });
    inicializa(log, "GLO_DescripcionUEN", s.GLO_DescripcionUEN, [&] { return texto(rs, "DAT_NOMBREUEN"); });
    escribir(log, "   Inicializa GLO_ModeloEP");
    try {
        // The column is optional, so its presence is tested before it is read. The text is trimmed
        // before it is turned into a number, and the inner try keeps a bad value from failing the
        // whole load.
        if (rs.hasColumn("PAR_MODELOEXPLOTACIONESPROPIAS") && !rs["PAR_MODELOEXPLOTACIONESPROPIAS"].isNull())
            s.GLO_ModeloEP = db::Value(os::Trim(rs["PAR_MODELOEXPLOTACIONESPROPIAS"].toText())).toInt16();
    } catch (const std::exception&) {
        // An unreadable own-farm model keeps the previous one.
    }
}

}  // namespace

// The single try covers the query, the three loading steps and the company data, so callers see
// failures as false and not as exceptions. Nothing is rolled back on false.
bool CargarParametrosGrales(data::Session& s, const Registro& log) {
    escribir(log, "CargarParametrosGrales - INI");
    try {
        // The join condition fixes the listing row instead of linking two columns, so the result
        // is one combined row, and it is empty when either table lacks its row 1.
        db::RecordSet rs = lecturas(s).query(
            "SELECT * FROM PARAMETROSGRALES INNER JOIN DATOSLISTADOS ON DAT_CODIGO = 1 WHERE PAR_REGISTRO = "
            "1");
        if (rs.eof()) {
            escribir(log, "CargarParametrosGrales - Error de lectura");
            escribir(log, "CargarParametrosGrales - Error de lectura");
            return false;
        }
        // The order matters: the closing warning needs GLO_Unidad from the first step, and the
        // company data below needs GLO_CodigoUEN from the third.
        cargarGenerales(s, rs, log);
        avisarCierres(s, rs, log);
        cargarResto(s, rs, log);
        // A missing row comes back as false and logs the GLO_MiEmpresa line; a null required
        // column throws instead and leaves only the general error line of the catch.
        if (!CargarDatosEmpresaUen(s, s.GLO_CodigoUEN)) {
            escribir(log, "GLO_MiEmpresa - Error de lectura");
            escribir(log, "CargarParametrosGrales - Error de lectura");
            return false;
        }
        escribir(log, "CargarParametrosGrales - FIN");
        return true;
    } catch (const std::exception&) {
        escribir(log, "CargarParametrosGrales - Error de lectura");
        return false;
    }
}

// Everything is gathered in a local structure and moved into the session at the end, so a missing
// row or a null leaves the previous GLO_MiEmpresa whole. It has no try of its own: a caller must
// expect exceptions as well as false.
bool CargarDatosEmpresaUen(data::Session& s, std::int16_t uen) {
    db::Connection& c = lecturas(s);
    db::RecordSet emp = c.query("SELECT * FROM IEEMPRESA");
    if (emp.eof()) return false;
    data::DatosEmpresaUen d;
    d.Nombre = texto(emp, "EMP_NOMBRE");
    d.Cuit = texto(emp, "EMP_CUIT");
    d.SituacionIva = entero16(emp, "EMP_SITUACIONIVA");
    // Postal code and province are inner joins, so a UEN lacking either yields no row and the
    // function returns false. Locality, district and country are outer joins and may be absent
    // without failing the load.
    db::RecordSet rs = c.query(
        "SELECT * FROM UEN INNER JOIN CODIGOPOSTAL ON CPT_CODIGO = UEN_CODIGOPOSTAL "
        "INNER JOIN PROVINCIAS ON PCI_CODIGO = CPT_PROVINCIA "
        "LEFT OUTER JOIN LOCALIDADESONCCA ON LOC_CODIGO = CPT_LOCALIDAD3789 "
        "LEFT OUTER JOIN PARTIDOSONCCA ON PTD_CODIGO = CPT_PARTIDO3789 "
        "LEFT OUTER JOIN PAISESONCCA ON PAI_CODIGO = CPT_PAIS WHERE UEN_CODIGO = ?",
        {db::Value(uen)});
    if (rs.eof()) return false;
    d.CodigoPostal = entero16(rs, "CPT_CODIGO");
    d.CodigoPostalOficial = texto(rs, "CPT_CODIGOOFICIAL");
    d.CodigoTelediscado = texto(rs, "CPT_CODIGOTELEDISCADO");
    // The columns tied to the outer joins must not go through the required readers: a null code
    // becomes 0, and the descriptions are taken as text directly.
    d.CodigoLocalidadOncca = entero16O(rs, "CPT_LOCALIDAD3789", 0);
    d.LocalidadOncca = rs["LOC_DESCRIPCION"].toText();
    d.CodigoPartidoOncca = entero16O(rs, "CPT_PARTIDO3789", 0);
    d.PartidoOncca = rs["PTD_DESCRIPCION"].toText();
    d.CodigoPais = entero16O(rs, "CPT_PAIS", 0);
    d.Pais = rs["PAI_DESCRIPCION"].toText();
    d.CodigoProvincia = entero16(rs, "PCI_CODIGO");
    d.Provincia = texto(rs, "PCI_DESCRIPCION");
    d.CodigoFiscalProvincia = entero16(rs, "PCI_CODIGOFISCAL");
    d.CodigoSagpyaProvincia = texto(rs, "PCI_CODIGOSAGPYA");
    d.Codigo3789Provincia = entero16(rs, "PCI_CODIGO3789");
    d.CodigoFederacionProvincia = texto(rs, "PCI_CODIGOFEDERACION");
    d.CodigoRentasProvincia = texto(rs, "PCI_CODIGORENTAS");
    s.GLO_MiEmpresa = std::move(d);
    return true;
}

// It has to run after CargarParametrosGrales, which would otherwise overwrite the UEN's values
// with the general ones. As there, an exception becomes false and the globals already set stay
// set.
bool CargarParametrosUen(data::Session& s, std::int16_t uen, const os::ProfileFile& sistemaIni,
                         const Registro& log) {
    escribir(log, "CargarParametrosUen - INI");
    try {
        db::RecordSet rs = lecturas(s).query("SELECT * FROM UEN WHERE UEN_CODIGO = ?", {db::Value(uen)});
        if (rs.eof()) {
            escribir(log, "CargarParametrosUen - Error de lectura");
            escribir(log, "CargarParametrosUen - Error de lectura");
            return false;
        }
        // These five are required in the UEN's row and replace the general values even when they
        // are 0, for example a general 1 becomes 0.
        inicializa(log, "GLO_CARGAPARAMERMA", s.GLO_CARGAPARAMERMA,
                   [&] { return entero16(rs, "PAR_CARGAPARAMERMA"); });
        inicializa(log, "GLO_TIPOOPERACIONENTRADAPARAMERMAS", s.GLO_TIPOOPERACIONENTRADAPARAMERMAS,
                   [&] { return entero16(rs, "PAR_TIPOOPERACIONENTRADAPARAMERMAS"); });
        inicializa(log, "GLO_UENPLANTAMERMAS", s.GLO_UENPLANTAMERMAS,
                   [&] { return entero16(rs, "PAR_UENPLANTAMERMAS"); });
        inicializa(log, "GLO_CODIGOPLANTAMERMAS", s.GLO_CODIGOPLANTAMERMAS,
                   [&] { return entero16(rs, "PAR_CODIGOPLANTAMERMAS"); });
        inicializa(log, "GLO_CODIGOSILOMERMAS", s.GLO_CODIGOSILOMERMAS,
                   [&] { return entero16(rs, "PAR_CODIGOSILOMERMAS"); });
        escribir(log, "   Inicializa GLO_UenPlantaDirectos");
        // Here a null or 0 in the UEN's row keeps the plant that was set earlier, so only non-zero
        // UEN values take precedence.
        siNoCero(rs, "UEN_UENPLANTADIRECTOS", s.Ini.GLO_UenPlantaDirectos);
        escribir(log, "   Inicializa GLO_CodigoPlantaDirectos");
        siNoCero(rs, "UEN_CODIGOPLANTADIRECTOS", s.Ini.GLO_CodigoPlantaDirectos);
        escribir(log, "   Inicializa GLO_CodigoSiloDirectos");
        siNoCero(rs, "UEN_CODIGOSILODIRECTOS", s.Ini.GLO_CodigoSiloDirectos);
        // The option is read for this same UEN, and with a value other than "S" the profile file
        // is not consulted.
        if (permisos::ObtenerParametroComportamiento(s, uen, 98) == "S")
            config::CargarPlantasServiciosUen(sistemaIni, uen, s.Ini, log);
        escribir(log, "CargarParametrosUen - FIN");
        return true;
    } catch (const std::exception&) {
        escribir(log, "CargarParametrosUen - Error de lectura");
        return false;
    }
}

// Needs an open connection, and GLO_UenProceso, GLO_CodigoUEN and GLO_Usuario already set: the
// first selects the branch, the other two identify the user.
void AsignarOperadorCaja(data::Session& s) {
    db::RecordSet rs = s.GLO_ConexionADO->query(
        "SELECT OPE_GRUPO, OPE_CODIGO FROM IEOPERADORES WHERE OPE_SUCURSAL = ? AND OPE_UENUSUARIO = ? AND "
        "OPE_USUARIO = ?",
        {db::Value(s.GLO_UenProceso), db::Value(s.GLO_CodigoUEN), db::Value(s.GLO_Usuario)});
    // Cleared before the rows are counted, so the operator of an earlier user or UEN does not
    // survive when there is no single match.
    s.GLO_OperadorGrupo = 0;
    s.GLO_OperadorCodigo = 0;
    // One row assigns the operator, no row leaves 0 and 0 in silence, and two or more leave 0 and
    // 0 with the warning.
    if (rs.recordCount() == 1) {
        s.GLO_OperadorGrupo = rs["OPE_GRUPO"].toInt16();
        s.GLO_OperadorCodigo = rs["OPE_CODIGO"].toInt16();
    } else if (rs.recordCount() > 1) {
        s.host.msgBox("Existe más de un registro de Operador de Uen " + std::to_string(s.GLO_UenProceso) +
                          ", para el usuario " + std::to_string(s.GLO_CodigoUEN) + "-" + s.GLO_Usuario +
                          ".\rNO se habilitará esta sesión como operador de caja.",
                      ui::msg::Exclamation, "Póngase en contacto con Kelvora..!");
    }
}

// An empty table gives false, while a failed read leaves as an exception, since there is no try
// here.
bool CargarFechas(data::Session& s, const Registro& log) {
    escribir(log, "Cargar Fechas - INI");
    db::RecordSet rs = lecturas(s).query("SELECT * FROM FECHAS ORDER BY FEH_CODIGO");
    if (rs.eof()) {
        escribir(log, "Cargar Fechas fallido - INI");
        return false;
    }
    // The old list is cleared only after the table is known to have rows, so an empty table leaves
    // the previous dates in place.
    s.GLO_Fechas.clear();
    s.GLO_Fechas.reserve(rs.recordCount());
    // A date's position follows the sort order and is not its code: codes 1, 2 and 4 land at
    // indexes 0, 1 and 2. Changing the ORDER BY would shift what each index means.
    for (; !rs.eof(); rs.moveNext()) s.GLO_Fechas.push_back({rs["FEH_FECHA"], rs["FEH_SIGUEFECHASERVER"]});
    escribir(log, "Cargar Fechas exitoso - INI");
    return true;
}

// Triggers and tables are counted on the connection given, but the INTE_ procedures come from the
// session's catalogue, so s.Catalogo must be set before the call.
CantidadesObjetos ContarObjetosBase(data::Session& s, db::Connection& c) {
    CantidadesObjetos n;
    n.triggers = static_cast<std::int32_t>(c.triggers().size());
    // The name is raised to upper case and the prefix is not, so prefixes must be written in
    // capitals: "rec_Ventas" matches "REC_" and "RECIBO" does not. The cast to unsigned char is
    // needed because std::toupper is undefined for negative values.
    auto empieza = [](const std::string& nombre, std::string_view prefijo) {
        if (nombre.size() < prefijo.size()) return false;
        for (size_t i = 0; i < prefijo.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(nombre[i])) != prefijo[i]) return false;
        return true;
    };
    for (const std::string& p : s.Catalogo->names())
        if (empieza(p, "INTE_")) ++n.inte;
    for (const std::string& t : c.tables()) {
        if (empieza(t, "REC_")) ++n.rec;
        if (empieza(t, "TRA_")) ++n.tra;
    }
    return n;
}

// A missing configuration row fails the check with its own message and writes no audit row; read
// errors leave as exceptions.
bool VerificarIntegridadSistema(data::Session& s, const Registro& log) {
    escribir(log, "Verificar Integridad del Sistema - INI");
    db::Connection& c = lecturas(s);
    db::RecordSet cfg = c.query("SELECT * FROM CONFIGURACIONBASEDATOS WHERE ESI_REGISTRO = 1");
    if (cfg.eof()) {
        s.host.msgBox(
            "Falta la Tabla de Estructuras del Sistema.\rAvise URGENTE al administrador del sistema",
            ui::msg::Critical, "Atención");
        return false;
    }
    const CantidadesObjetos n = ContarObjetosBase(s, c);
    struct Control {
        std::int32_t cantidad;
        const char* columna;
        const char* mensaje;
        const char* auditoria;
    };
    // The order of this table decides what is reported: the loop ends at the first difference, so
    // wrong triggers hide a wrong count of tables. A new kind of object needs an entry here and a
    // counter in CantidadesObjetos.
    const Control controles[] = {
        {n.triggers, "ESI_CANTIDADTRIGGER", "Se encontraron problemas en los Triggers del Sistema.",
         "E R R O R :  Faltan Triggers."},
        {n.inte, "ESI_CANTIDADINTE",
         "Se encontraron problemas en los Stored Procedures de Integración del Sistema.",
         "E R R O R :  Faltan Inte's."},
        {n.rec, "ESI_CANTIDADREC", "Se encontraron problemas en las tablas de RECepcion del Sistema.",
         "E R R O R :  Faltan REC's"},
        {n.tra, "ESI_CANTIDADTRA", "Se encontraron problemas en las tablas de TRAnsmisión del Sistema.",
         "E R R O R :  Faltan TRA's."},
    };
    for (const Control& k : controles) {
        const db::Value& esperado = cfg[k.columna];
        // A null expected count switches that control off. Otherwise the counts must be equal, so
        // with 40 expected both 39 and 41 fail, although the audit texts speak only of missing
        // objects.
        if (esperado.isNull() || esperado.toInt32() == k.cantidad) continue;
        s.host.msgBox(std::string(k.mensaje) + "\rAvise URGENTE al administrador del sistema",
                      ui::msg::Critical, "Atención");
        // The session dates are read after this check: before them the row carries today's date.
        data::DatosAuditoria fila;
        fila.Uen = s.GLO_CodigoUEN;
        // The audit row carries this fixed name and not GLO_Usuario.
        fila.Usuario = "logon";
        fila.Informacion = k.auditoria;
        fila.Fecha = s.GLO_FechaResto.valid() ? s.GLO_FechaResto : db::DateTime::now().dateOnly();
        fila.Tabla = "General";
        fila.Operacion = "I";
        fila.Subsistema = s.GLO_Subsistema;
        data::GrabarAuditoria(s, fila);
        return false;
    }
    escribir(log, "Verificar Integridad del Sistema - FIN");
    return true;
}

// Relies on GLO_NombrePC to find the terminal and on GLO_CodigoCabezal from the general parameters
// as the default head, so both must be set first.
bool InicializarParametrosTerminal(data::Session& s, const Registro& log) {
    escribir(log, "Inicializa ParametrosTerminal - INI");
    db::Connection& c = lecturas(s);
    db::RecordSet rs =
        c.query("SELECT * FROM PARAMETROSTERMINAL WHERE PTE_TERMINAL = ?", {db::Value(s.GLO_NombrePC)});
    if (!rs.eof()) {
        std::string modo = rs["PTE_MODOCABEZALDEFAULT"].toText();
        // "F" and "M" both give operation type "M" and leave the head code alone; the match is
        // exact, so other texts, a blank one included, take the branch with a head.
        if (modo == "F" || modo == "M") {
            s.GLO_CbzTipoOperacion = "M";
        } else {
            // With general head 3, a terminal that stores 5 changes the session to 5 and one that
            // stores null stays at 3. The code is not looked up in CABEZALESBALANZA on this path.
            s.GLO_CodigoCabezal = entero16O(rs, "PTE_CODIGOCABEZAL", s.GLO_CodigoCabezal);
            s.GLO_CbzTipoOperacion = "A";
        }
    } else {
        // Without a terminal row the general head decides, and its own record supplies the
        // operation type, which is why that record must exist.
        db::RecordSet cbz = c.query("SELECT * FROM CABEZALESBALANZA WHERE CBZ_CODIGOCABEZAL = ?",
                                    {db::Value(s.GLO_CodigoCabezal)});
        if (cbz.eof()) {
            s.host.msgBox("No se Puede Leer el Registro de Cabezales Seleccionado", ui::msg::Critical,
                          "Advertencia");
            return false;
        }
        s.GLO_CbzTipoOperacion = cbz["CBZ_TIPOOPERACION"].toText();
    }
    escribir(log, "Inicializa ParametrosTerminal - FIN");
    return true;
}

std::string ObtenerAbreviaturaZip(data::Session& s) {
    // The data:: qualifier is needed because this function has the same name and parameters.
    return data::ObtenerAbreviaturaZip(s);
}

std::int16_t ObtenerSiguienteSecuenciaZip(data::Session& s) {
    try {
        // The session's conexion is preferred and GLO_ConexionADO is the fallback; with neither
        // open the answer is 0.
        db::Connection* c = s.conexion ? s.conexion.get() : s.GLO_ConexionADO.get();
        if (!c) return 0;
        db::Value v = c->scalar("SELECT PAR_SECUENCIAZIP FROM PARAMETROSGRALES WHERE PAR_REGISTRO = 1");
        // A stored 41 gives 42, but the new number is not written back, so repeated calls return
        // the same one until the row changes. The cast is there because adding 1 widens the value
        // to int.
        return v.isNull() ? 0 : static_cast<std::int16_t>(v.toInt16() + 1);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace login
