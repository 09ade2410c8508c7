#include "treasury/library/MapeoCampos.h"

#include "data/config/Conversion.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"
#include "platform/print/Mask.h"
#include "platform/ui/Grid.h"
#include "treasury/library/Lectura.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

namespace treasury {

namespace {

bool esTipoNumero(const std::string& tipo) {
    return tipo == "BYT" || tipo == "INT" || tipo == "LNG";
}

// Characters from `comienzo` (counted from 1; 0 is the first) for `largo` (0: to the end).
std::string medio(std::string_view texto, std::uint8_t comienzo, std::uint8_t largo) {
    std::size_t saltar = comienzo > 1 ? comienzo - 1u : 0u;
    std::string_view resto = texto.substr(std::min(texto.size(), os::utf8Prefix(texto, saltar).size()));
    return std::string(largo == 0 ? resto : os::utf8Prefix(resto, largo));
}

// A whole number as the target type; raises when it does not fit.
db::Value entero(const std::string& tipo, double n) {
    auto fuera = [&](double minimo, double maximo) {
        if (!(n >= minimo && n <= maximo))
            throw db::ConversionError("Desbordamiento: " + db::formatDouble(n));
    };
    if (tipo == "BYT") {
        fuera(0, 255);
        return db::Value::byte(static_cast<std::uint8_t>(n));
    }
    if (tipo == "INT") {
        fuera(INT16_MIN, INT16_MAX);
        return db::Value(static_cast<std::int16_t>(n));
    }
    fuera(INT32_MIN, INT32_MAX);
    return db::Value(static_cast<std::int32_t>(n));
}

// One mapping row: its field columns, whichever table it comes from.
struct FilaMapeo {
    std::string campo, tipoOrigen, tipoDestino, formato;
    std::uint8_t comienzo = 0, largo = 0;
};

// The columns of a mapping table: `prefijo` is its column prefix ("TCA_" ...); only
// IETCOMPROBTCODIGOMAE has a format column.
struct TablaMapeo {
    std::string tabla, prefijo;
    bool conFormato = false;
    std::string col(const char* nombre) const { return prefijo + nombre; }
};

// The mapping rows of a key, in sequence order; none for an empty text key.
db::RecordSet leerMapeo(data::Session& s, const TablaMapeo& t, std::vector<Clave> claves) {
    std::string columnas = t.col("ORIGEN_CAMPO") + ", " + t.col("ORIGEN_TIPOCAMPO") + ", " +
                           t.col("COMIENZODATO") + ", " + t.col("LARGODATO") + ", " + t.col("MAE_TIPOCAMPO");
    if (t.conFormato) columnas += ", " + t.col("GETFORMATO");
    Lectura l{t.tabla, std::move(claves), columnas};
    l.orden = t.col("SECUENCIA");
    if (l.claveVacia()) return {};
    return conexionLectura(s).query(l.sql(), l.parametros());
}

// The current mapping row; a null in a field column raises, as every failure.
FilaMapeo filaMapeo(const db::RecordSet& rs, const TablaMapeo& t) {
    auto valor = [&](const char* nombre) -> const db::Value& {
        const db::Value& v = rs[t.col(nombre)];
        if (v.isNull()) throw db::ConversionError("Uso no válido de Null: " + t.col(nombre));
        return v;
    };
    FilaMapeo f;
    f.campo = os::Trim(valor("ORIGEN_CAMPO").toText());
    f.tipoOrigen = valor("ORIGEN_TIPOCAMPO").toText();
    f.comienzo = valor("COMIENZODATO").toByte();
    f.largo = valor("LARGODATO").toByte();
    f.tipoDestino = valor("MAE_TIPOCAMPO").toText();
    if (t.conFormato) f.formato = valor("GETFORMATO").toText();
    return f;
}

const TablaMapeo kMapeoCodigo{"IETCOMPROBTCODIGOMAE", "TCA_", true};
const TablaMapeo kMapeoEntidad{"IETIPOSENTCMAE", "TMA_", false};
const TablaMapeo kMapeoDivision{"IETCOMPROBTCODIGODIV", "TCV_", false};

db::Value convertir(const data::Recordset& origen, const FilaMapeo& f) {
    return ConvertirCampoOrigen(origen, f.campo, f.tipoOrigen, f.comienzo, f.largo, f.tipoDestino, f.formato,
                                0);
}

std::vector<Clave> claveCodigo(const char* prefijo, const std::string& tipo, const std::string& codigo,
                               const std::string& tablaContexto) {
    std::string p(prefijo);
    return {{p + "TIPO", tipo}, {p + "CODIGO", codigo}, {p + "TABLACONTEXTO", tablaContexto}};
}

}  // namespace

db::Value ConvertirCampoOrigen(const data::Recordset& origen, const std::string& campo,
                               const std::string& tipoOrigen, std::uint8_t comienzo, std::uint8_t largo,
                               const std::string& tipoDestino, const std::string& formato,
                               std::int32_t comillas) {
    try {
        std::string pieza;
        if (esTipoNumero(tipoOrigen) || tipoOrigen == "TXT") {
            const db::Value& v = data::CampoRecordset(origen, os::Trim(campo));
            if (v.isNull()) return std::string();
            pieza = tipoOrigen == "TXT" ? medio(v.toText(), comienzo, largo) : v.toText();
        }
        pieza = os::Trim(pieza);

        db::Value convertido;
        print::Value impreso;
        if (esTipoNumero(tipoDestino)) {
            std::optional<double> n = pieza.empty() ? 0.0 : config::NumeroTexto(pieza);
            convertido = entero(tipoDestino, n ? std::nearbyint(*n) : 0.0);  // half to even
            impreso = print::Value::integer(convertido.toInt32());
        } else if (tipoDestino == "TXT") {
            convertido = pieza;
            impreso = print::Value::text(pieza);
        } else {
            return std::string();
        }
        if (!formato.empty()) return print::formatMask(impreso, formato);
        if (tipoDestino == "TXT" && comillas != 0) return "'" + pieza + "'";
        return convertido;
    } catch (const std::exception&) {
        return std::string();
    }
}

std::string ComponerTextoCodComprobante(data::Session& s, const std::string& tipo, const std::string& codigo,
                                        const std::string& tablaContexto, const data::Recordset& origen) {
    try {
        Lectura codigoComprobante{
            "IETCOMPROBTCODIGO", {{"TCC_TIPO", tipo}, {"TCC_CODIGO", codigo}}, "TCC_TCB_COM_SEPARADOR"};
        if (codigoComprobante.claveVacia()) return {};
        db::RecordSet rs = conexionLectura(s).query(codigoComprobante.sql(1), codigoComprobante.parametros());
        if (rs.eof()) return {};
        const std::string separador = rs[0].isNull() ? std::string("-") : rs[0].toText();

        std::string texto;
        db::RecordSet filas = leerMapeo(s, kMapeoCodigo, claveCodigo("TCA_", tipo, codigo, tablaContexto));
        for (bool primera = true; !filas.eof(); filas.moveNext(), primera = false) {
            std::string pieza = convertir(origen, filaMapeo(filas, kMapeoCodigo)).toText();
            if (primera)
                texto = pieza;
            else if (!pieza.empty())
                texto += separador + pieza;
        }
        return texto;
    } catch (const std::exception&) {
        return {};
    }
}

void ObtenerCuentaTipoEntidad(data::Session& s, std::int16_t tipoEntidad, const std::string& tablaContexto,
                              const data::Recordset& origen, std::int16_t& uen, std::int32_t& cuenta) {
    uen = 0;
    cuenta = 0;
    try {
        db::RecordSet filas = leerMapeo(
            s, kMapeoEntidad, {{"TMA_TIPOENTIDAD", tipoEntidad}, {"TMA_TABLACONTEXTO", tablaContexto}});
        if (filas.eof()) return;
        uen = convertir(origen, filaMapeo(filas, kMapeoEntidad)).toInt16();
        filas.moveNext();
        if (filas.eof()) return;
        cuenta = convertir(origen, filaMapeo(filas, kMapeoEntidad)).toInt32();
    } catch (const std::exception&) {
        // What was set before the failure stays.
    }
}

std::string ObtenerValorDivCodComprobante(data::Session& s, const std::string& tipo,
                                          const std::string& codigo, const std::string& tablaContexto,
                                          const data::Recordset& origen) {
    try {
        db::RecordSet filas = leerMapeo(s, kMapeoDivision, claveCodigo("TCV_", tipo, codigo, tablaContexto));
        return filas.eof() ? std::string() : convertir(origen, filaMapeo(filas, kMapeoDivision)).toText();
    } catch (const std::exception&) {
        return {};
    }
}

db::Currency SumarColumnaGrilla(const ui::Grid* grilla, std::int32_t columna) {
    if (!grilla || columna < 1) return {};
    try {
        if (grilla->cellType(-1, columna) != ui::CellType::Number) return {};
        db::Currency suma;
        for (int fila = 1, ultima = grilla->dataRowCnt(); fila <= ultima; ++fila) {
            std::string valor = grilla->value(fila, columna);
            if (valor.empty() || !config::EsNumerico(valor)) continue;
            if (std::optional<db::Currency> n = db::Currency::parse(valor)) suma = suma + *n;
        }
        return suma;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace treasury
