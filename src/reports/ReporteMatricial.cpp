/*
 * Builds one dot-matrix page from layout tables and listing procedures, writes it as a text file,
 * and hands such a file to an external print program. GenerarReporteMatricial fills a single
 * print::ReporteMatricial: first the main level, then up to four subreports. The levels only point
 * at their rows, which the Generacion helper owns, so the helper has to outlive the composition. A
 * missing layout, field list or required listing ends in a warning and false before the file is
 * written. Printing is a separate call that takes the path left in `archivo`.
 */
#include "reports/ReporteMatricial.h"

#include "platform/os/Process.h"
#include "platform/os/Text.h"
#include "platform/print/MatrixReport.h"
#include "reports/ConfiguracionReporte.h"
#include "reports/FilasRecordSet.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

namespace reports {

namespace fs = std::filesystem;

namespace {
const std::string kCR = "\r";

// Working state of one generation. It is brace-initialised by position in GenerarReporteMatricial,
// so the order of the members matters.
struct Generacion {
    Reportes& r;
    data::Session& s;
    std::string argumentos;
    // Held through unique_ptr so that the addresses returned by datos() stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<FilasRecordSet>> filas;  // kept alive for the composition

    // Returns false so that a caller can warn and leave in one statement; the box's answer is kept
    // in the session.
    bool avisar(const std::string& texto) {
        s.GLO_RespuestaMsg = static_cast<int>(s.host.msgBox(texto, ui::msg::Exclamation, "Advertencia"));
        return false;
    }

    db::RecordSet nivel(const std::string& nombre, int secuencia) {
        // The key is name plus sequence: 0 is the main report, 1 to 4 the subreport slots.
        return conexionLectura(s).query(
            "SELECT * FROM REPORTESMATRICIALES WHERE RMA_NOMBREREPORTE = ? AND "
            "RMA_SECUENCIA = ?",
            {nombre, std::int16_t(secuencia)});
    }

    // The rows of a level's listing: "exec " + procedure + " " + the caller's argument text, parsed
    // into a procedure call of the catalogue.
    const FilasRecordSet* datos(const std::string& procedimiento, bool& vacio) {
        // The listing runs on the session's Graba_conexion when there is one; the layout tables
        // are read through conexionLectura in either case.
        db::Connection& cn = s.Graba_conexion ? *s.Graba_conexion : conexionLectura(s);
        // With procedure "List_X" and arguments "1, 'A'" the text is "exec List_X 1, 'A'". The
        // main report and its subreports all receive the same arguments.
        std::string texto = "exec " + procedimiento + " " + argumentos;
        db::RecordSet rs = s.Catalogo->execText(cn, texto).firstResult();
        // Overwritten on each call, so the flag speaks only for the latest listing. An empty
        // listing still yields a valid pointer.
        vacio = rs.recordCount() == 0;
        filas.push_back(std::make_unique<FilasRecordSet>(rs));
        return filas.back().get();
    }

    std::vector<print::CampoMatricial> campos(const std::string& nombre, int secuencia) {
        // Sorted by row and then column, so the fields reach the composer from top to bottom and
        // left to right.
        db::RecordSet rs = conexionLectura(s).query(
            "SELECT * FROM REPORTESCAMPOS WHERE RPC_NOMBREREPORTE = ? AND RPC_SECUENCIA = ? "
            "ORDER BY RPC_NOMBREREPORTE, RPC_SECUENCIA, RPC_FILA, RPC_COLUMNA",
            {nombre, std::int16_t(secuencia)});
        std::vector<print::CampoMatricial> out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            print::CampoMatricial c;
            // The row becomes a whole number, halves rounding away from zero (2.5 gives 3), while
            // the column keeps its fraction.
            c.fila = static_cast<int>(std::lround(rs["RPC_FILA"].toDoubleOr(0)));
            c.columna = rs["RPC_COLUMNA"].toDoubleOr(1);
            c.nombre = rs["RPC_NOMBRECAMPO"].toText();
            c.tipo = rs["RPC_TIPOCAMPO"].toText();
            c.valor = rs["RPC_VALORCAMPO"].toText();
            c.tamanioLetra = rs["RPC_TAMANIOLETRA"].toInt32Or(10);
            // Any nonzero number turns the style on, so 1 and -1 are equivalent.
            auto flag = [&](const char* col) { return rs[col].toInt32Or(0) != 0; };
            c.comprimido = flag("RPC_COMPRIMIDO");
            c.negrita = flag("RPC_NEGRITA");
            c.expandido = flag("RPC_EXPANDIDO");
            c.cursiva = flag("RPC_CURSIVA");
            c.subrayado = flag("RPC_SUBRAYADO");
            c.doblePasada = flag("RPC_DOBLEPASADA");
            c.subindice = flag("RPC_SUBINDICE");
            c.superindice = flag("RPC_SUPERINDICE");
            c.formato = rs["RPC_FORMATO"].toText();
            out.push_back(std::move(c));
        }
        return out;
    }
};
}  // namespace

bool GenerarReporteMatricial(Reportes& r, const std::string& nombreReporte, const std::string& argumentos,
                             std::string& archivo) {
    data::Session& s = r.sesion;
    Generacion g{r, s, argumentos, {}};
    // Must come before the top margin is taken from GLO_ConfigReporte further down.
    CargarConfiguracionReporte(r, nombreReporte);

    db::RecordSet cabeza = g.nivel(nombreReporte, 0);
    if (cabeza.recordCount() == 0) return g.avisar("El Reporte no fue Cargado");
    // The page file goes to the writable output folder: the report folder may be read-only.
    archivo = (r.CarpetaSalida / (s.GLO_NombrePC + cabeza["RMA_ARCHIVOAGENERAR"].toText() + ".TXT")).string();

    print::ReporteMatricial rep;
    bool vacio = false;
    rep.datos = g.datos(cabeza["RMA_NombreList"].toText(), vacio);
    if (vacio) return g.avisar("No se Pueden Obtener los Datos del Reporte");
    rep.largo = cabeza["RMA_LARGOREPORTE"].toInt32Or(0);
    // A margin of 300 becomes 255. The explicit int is needed because the field is 16-bit and the
    // bounds are int.
    rep.margenSuperior = std::clamp<int>(r.GLO_ConfigReporte.MargenSuperior, -255, 255);
    rep.campos = g.campos(nombreReporte, 0);
    if (rep.campos.empty()) return g.avisar("No se Pueden Obtener los Campos del Reporte");

    // The main row describes each slot in numbered columns: n = 2 reads RMA_NOMBRESUBREPORTE2 and
    // fills niveles[1]. A blank name skips its slot only, so slot 3 may be used while 2 is not.
    for (int n = 1; n <= 4; ++n) {
        std::string sufijo = std::to_string(n);
        const db::Value& nombre = cabeza["RMA_NOMBRESUBREPORTE" + sufijo];
        if (nombre.isNull() || os::trimSpaces(nombre.toText()).empty()) continue;
        const db::Value& fila = cabeza["RMA_FILASUBREPORTE" + sufijo];
        const db::Value& columna = cabeza["RMA_COLUMNASUBREPORTE" + sufijo];
        // Only null counts as not given; a position of 0 is accepted.
        if (fila.isNull() || columna.isNull())
            return g.avisar("El Reporte tiene Subreporte " + sufijo + kCR +
                            "Pero no se Indicó Donde Comienza");
        print::NivelReporteMatricial& nivel = rep.niveles[n - 1];
        nivel.nombre = nombre.toText();
        nivel.sigueAnterior = cabeza["RMA_SIGUEREPORTEANTERIOR" + sufijo].toInt32Or(0) != 0;
        nivel.filaInicio = fila.toDouble();
        nivel.columnaInicio = columna.toDouble();
        // The subreport's own row must be stored under the sequence of the slot that names it.
        db::RecordSet bloque = g.nivel(nivel.nombre, n);
        if (bloque.recordCount() == 0) return g.avisar("El Subreporte " + sufijo + " No se Encuentra");
        nivel.datos = g.datos(bloque["RMA_NombreList"].toText(), vacio);
        // Subreports 1 and 2 may have no rows and the page is still composed; an empty listing in
        // 3 or 4 stops the report.
        if (vacio && n >= 3) return g.avisar("No se Pueden Obtener los Datos del Subreporte " + sufijo);
        nivel.campos = g.campos(nivel.nombre, n);
        if (nivel.campos.empty()) return g.avisar("No se Pueden Obtener los Campos del Subreporte " + sufijo);
    }

    print::PaginaMatricial pagina = print::ComponerPaginaMatricial(rep);
    // These warnings are shown one by one and do not stop the page from being written.
    for (const std::string& aviso : pagina.avisos) g.avisar(aviso);
    fs::create_directories(r.CarpetaSalida);
    print::writeMatrixFile(pagina, archivo);
    return true;
}

std::vector<std::string> ArgumentosCBTE(const Reportes& r, const std::string& carpeta,
                                        const std::string& archivo, std::int16_t copias,
                                        const std::string& puerto) {
    std::string destino = puerto;
    // Case is ignored, so the default "lpt1" of ConfiguracionReporte finds an entry named "LPT1".
    for (const auto& [nombre, cola] : r.PuertosImpresora)
        if (os::equalsNoCase(nombre, puerto)) destino = cola;
    // "/datos/salida/" gives "/". A folder with no root falls back to its first character, as "C"
    // for "C:\Rep" where the backslash is not a separator.
    std::string unidad = fs::path(carpeta).root_path().string();
    if (unidad.empty()) unidad = carpeta.substr(0, 1);
    return {unidad, carpeta, archivo, std::to_string(copias), destino};
}

bool ImprimirArchivoMatricial(Reportes& r, const std::string& archivo, std::int16_t copias,
                              const std::string& puerto) {
    std::vector<std::string> argv{r.ProgramaCBTE.string()};
    // parent_path() drops the final separator, so it is put back: "/a/b/X.TXT" gives the folder
    // "/a/b/".
    for (auto& a : ArgumentosCBTE(r, fs::path(archivo).parent_path().string() + "/", archivo, copias, puerto))
        argv.push_back(std::move(a));
    // Blocks until the program ends, but the callback keeps running the host's events, so other
    // handlers can run before this returns.
    os::ResultadoProceso res =
        os::EjecutarYEsperar(argv, os::EstiloVentana::MinimizadaSinFoco, [&r] { r.pumpEvents(); });
    if (res.ok()) return true;
    // Tested in this order because a signal or exit code means something only once the program has
    // started.
    std::string porque = !res.iniciado ? res.error
                         : res.senal   ? "terminó por la señal " + std::to_string(res.senal)
                                       : "terminó con el código " + std::to_string(res.codigoSalida);
    r.sesion.host.msgBox("No se puede imprimir " + fs::path(archivo).filename().string() + kCR + porque,
                         ui::msg::Critical, "Advertencia");
    return false;
}

}  // namespace reports
