#include "vouchers/tax_rolls/CargaPadron.h"

#include "platform/os/ControlesVisibles.h"

#include <string>

namespace vouchers {

namespace {

using C = CampoPadron;

bool digitos(std::string_view v) {
    if (v.empty()) return false;
    for (char c : v)
        if (c < '0' || c > '9') return false;
    return true;
}

int numero(std::string_view v) {
    int n = 0;
    for (char c : v) n = n * 10 + (c - '0');
    return n;
}

bool fechaValida(std::string_view v) {
    if (v.size() != 8 || !digitos(v)) return false;
    const int dia = numero(v.substr(0, 2)), mes = numero(v.substr(2, 2)), anio = numero(v.substr(4, 4));
    static constexpr int kDias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12 || dia < 1 || dia > kDias[mes - 1]) return false;
    const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    return !(mes == 2 && dia == 29 && !bisiesto);
}

// Characters of a UTF-8 text (continuation bytes not counted).
std::size_t caracteres(std::string_view v) {
    std::size_t n = 0;
    for (unsigned char c : v)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A control character (NUL, a tab...): no roll text holds one, and the engines do not agree on them.
bool conControl(std::string_view v) {
    for (unsigned char c : v)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

// ARBA's layout of DN 70/07, shared by DN 42/12: its last field the regime's group.
DisenoPadron disenoArba(const char* tabla, const char* grupo) {
    return {tabla,
            ';',
            {{"REGIMEN", C::Texto, 1},
             {"FECHAPUBLICACION", C::Fecha},
             {"FECHAVIGDESDE", C::Fecha},
             {"FECHAVIGHASTA", C::Fecha},
             {"CUIT", C::Cuit},
             {"TIPOCONTRINSC", C::Texto, 1},
             {"MARCAALTABAJA", C::Texto, 1},
             {"MARCAALICUOTA", C::Texto, 1},
             {"ALICUOTA", C::Alicuota},
             {grupo, C::Grupo}}};
}

}  // namespace

const DisenoPadron& DisenoDN7007Per() {
    static const DisenoPadron d = disenoArba("PADRON_DN7007PER", "GRUPO");
    return d;
}
const DisenoPadron& DisenoDN7007Ret() {
    static const DisenoPadron d = disenoArba("PADRON_DN7007RET", "GRUPO");
    return d;
}
const DisenoPadron& DisenoDN4212() {
    static const DisenoPadron d = disenoArba("PADRON_DN4212", "GRUPORET");
    return d;
}
const DisenoPadron& DisenoDN1821() {
    static const DisenoPadron d{"PADRON_DN1821",
                                '*',
                                {{"CUIT", C::Cuit},
                                 {"RAZONSOCIAL", C::Texto, 120},
                                 {"FECHAVIGDESDE", C::Fecha},
                                 {"FECHAVIGHASTA", C::Fecha}}};
    return d;
}
const DisenoPadron& DisenoDN93913() {
    static const DisenoPadron d{"PADRON_DN93913",
                                ';',
                                {{"FECHAPUBLICACION", C::Fecha},
                                 {"FECHAVIGDESDE", C::Fecha},
                                 {"FECHAVIGHASTA", C::Fecha},
                                 {"CUIT", C::Cuit},
                                 {"TIPOCONTRIB", C::Texto, 1},
                                 {"MARCAALTABAJA", C::Texto, 1},
                                 {"MARCAALICUOTA", C::Texto, 1},
                                 {"ALICUOTAPERC", C::Alicuota},
                                 {"ALICUOTARET", C::Alicuota},
                                 {"GRUPOPERC", C::Grupo},
                                 {"GRUPORET", C::Grupo},
                                 {"RAZONSOCIAL", C::Texto, 120}}};
    return d;
}

std::string IndiceCuit(const std::string& tabla) {
    return tabla + "_CUIT";
}

namespace {

// Whether the field is what its column holds (checked on every line: no text is built here).
bool campoValido(const ColumnaPadron& columna, std::string_view v) {
    switch (columna.campo) {
        case C::Texto:
            return caracteres(v) <= static_cast<std::size_t>(columna.ancho) && !conControl(v);
        case C::Cuit:
            return v.size() == 11 && digitos(v);
        case C::Fecha:
            return fechaValida(v);
        case C::Grupo:
            return v.size() <= 4 && digitos(v);
        case C::Alicuota: {
            const std::size_t coma = v.find(',');
            const bool bien = coma == std::string_view::npos
                                  ? digitos(v)
                                  : digitos(v.substr(0, coma)) && digitos(v.substr(coma + 1));
            return bien && v.size() <= 6;
        }
    }
    return true;
}

}  // namespace

std::string MotivoCampo(const ColumnaPadron& columna, std::string_view v) {
    if (campoValido(columna, v)) return {};
    const std::string valor = "\"" + os::controlesVisibles(v) + "\"";
    const std::string que = std::string(columna.nombre) + " " + valor;
    switch (columna.campo) {
        case C::Texto:
            if (conControl(v)) return que + " tiene un carácter de control";
            return que + " tiene más de " + std::to_string(columna.ancho) + " caracteres";
        case C::Cuit:
            return "el CUIT " + valor + " no tiene 11 dígitos";
        case C::Fecha:
            return que + " no es una fecha ddmmaaaa";
        case C::Grupo:
            return que + " no es un grupo numérico";
        case C::Alicuota:
            return que + " no es una alícuota con coma decimal";
    }
    return {};
}

std::vector<std::string> ColumnasPadron(const DisenoPadron& diseno) {
    std::vector<std::string> columnas;
    for (const ColumnaPadron& c : diseno.columnas) columnas.emplace_back(c.nombre);
    return columnas;
}

db::DelimitedOptions OpcionesCarga(const DisenoPadron& diseno) {
    db::DelimitedOptions o;
    o.separator = diseno.separador;
    o.trailingSeparator = true;
    o.fromWindows1252 = true;
    o.checkLine = [&diseno](std::vector<std::string_view>& campos, std::vector<std::string>&) {
        for (std::size_t i = 0; i < campos.size(); ++i)
            if (!campoValido(diseno.columnas[i], campos[i]))
                return MotivoCampo(diseno.columnas[i], campos[i]);
        return std::string();
    };
    return o;
}

std::int64_t CargarPadron(db::Connection& conexion, const DisenoPadron& diseno, const std::string& tabla,
                          const std::string& indice, const std::filesystem::path& archivo) {
    conexion.execute("DROP INDEX IF EXISTS " + indice);
    const std::int64_t filas =
        db::loadDelimitedFile(conexion, tabla, ColumnasPadron(diseno), archivo, OpcionesCarga(diseno));
    conexion.execute("CREATE INDEX " + indice + " ON " + tabla + " (CUIT)");
    return filas;
}

}  // namespace vouchers
