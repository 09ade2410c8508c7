/*
 * Steps through calendar dates held as "yyyymmdd" text and works out fiscal-year bounds from an
 * "MMDD" year-end. Day stepping rests on the month length: the next day is built on it, and both
 * the day count and the working-day search repeat that step. Non-working days come in through a
 * look-up function, so the stepping code does not touch the database itself. The fiscal-year
 * functions work by comparing text, which holds because the year comes first and the widths are
 * fixed.
 */
#include "business/Calendario.h"

#include "platform/db/Connection.h"
#include "platform/db/Value.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace business {

namespace {

// The whole text must be a number: "07" gives 7, while "", "7 " or a value too large for an int
// raises.
int numero(std::string_view texto) {
    int valor = 0;
    auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (error != std::errc() || fin != texto.data() + texto.size())
        throw db::ConversionError("No es un número: \"" + std::string(texto) + "\"");
    return valor;
}

std::string yyyymmdd(int anio, int mes, int dia) {
    // Three ints of at most 11 characters each and the terminator need 34, so even absurd values
    // fit.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", anio, mes, dia);
    return buffer;
}

// Checks only the length and cuts off anything after the day; wrong digits are caught later by
// `numero`.
std::string fechaDeTexto(std::string_view fecha) {
    if (fecha.size() < 8) throw db::ConversionError("Fecha inválida: \"" + std::string(fecha) + "\"");
    return std::string(fecha.substr(0, 8));
}

}  // namespace

// The returned function holds a reference, so the connection must outlive it.
ConsultaDiaNoLaborable DiasNoLaborables(db::Connection& conexion) {
    return [&conexion](const std::string& fecha) -> std::optional<DiaNoLaborable> {
        auto dia = db::DateTime::parse(fecha);
        if (!dia) throw db::ConversionError("Fecha inválida: \"" + fecha + "\"");
        db::RecordSet rs = conexion.query(
            "SELECT DNL_FERIADOEMPRESA, DNL_FERIADORESTO FROM IEDIANOLABORABLE WHERE DNL_FECHA = ?",
            {db::Value(*dia)});
        if (rs.eof()) return std::nullopt;
        auto bandera = [](const db::Value& v) {
            return v.isNull() ? std::nullopt : std::optional<std::string>(v.toText());
        };
        return DiaNoLaborable{bandera(rs["DNL_FERIADOEMPRESA"]), bandera(rs["DNL_FERIADORESTO"])};
    };
}

std::string UltimoDiaMes(std::string_view fecha) {
    if (fecha.size() < 6) throw db::ConversionError("Fecha inválida: \"" + std::string(fecha) + "\"");
    std::string_view mes = fecha.substr(4, 2);
    for (std::string_view largo : {"01", "03", "05", "07", "08", "10", "12"})
        if (mes == largo) return "31";
    if (mes != "02") return "30";
    int anio = numero(fecha.substr(0, 4));
    // Settles most years without building a date. Only multiples of 4 go on, where validity of 29
    // February decides century years: 2000 has one, 1900 does not.
    if (anio % 4 != 0) return "28";
    return db::DateTime::date(anio, 2, 29).valid() ? "29" : "28";
}

std::string DiaSiguiente(std::string_view fecha) {
    std::string texto = fechaDeTexto(fecha);
    int anio = numero(std::string_view(texto).substr(0, 4));
    int mes = numero(std::string_view(texto).substr(4, 2));
    int dia = numero(std::string_view(texto).substr(6, 2)) + 1;
    // For "20211231" the day becomes 32, past 31, so it returns to 1; the month then becomes 13
    // and rolls over, giving "20220101".
    if (dia > numero(UltimoDiaMes(texto))) {
        dia = 1;
        if (++mes > 12) {
            mes = 1;
            ++anio;
        }
    }
    return yyyymmdd(anio, mes, dia);
}

std::string SumarDiasFecha(std::string_view fecha, std::int16_t dias, bool verificarNoLaborables,
                           std::uint8_t modoFeriado, const ConsultaDiaNoLaborable& noLaborable) {
    std::string actual(fecha);
    for (int i = 0; i < dias; ++i) {
        actual = DiaSiguiente(actual);
        // The look-up comes last in the condition, so it is not called when no checking is asked.
        // Days skipped do not use up steps: if the 3rd and 4th are listed, one day from the 2nd
        // gives the 5th.
        if (verificarNoLaborables && modoFeriado == 1 && noLaborable(actual))
            actual = SiguienteDiaHabil(actual, 1, noLaborable);
    }
    return actual;
}

std::string SiguienteDiaHabil(std::string_view fecha, std::uint8_t modoFeriado,
                              const ConsultaDiaNoLaborable& noLaborable) {
    std::string actual(fecha);
    // Ends at the first unlisted day, or in mode 0 at a listed one flagged "S"; a null flag does
    // not match and the day is skipped.
    while (true) {
        actual = DiaSiguiente(actual);
        auto dia = noLaborable(actual);
        if (!dia) return actual;
        if (modoFeriado == 0 && dia->FeriadoEmpresa.value_or("") == "S") return actual;
    }
}

void LimitesEjercicioFecha(std::string_view fecha, std::string_view finEjercicio, std::string& cierreAnterior,
                           std::string& cierre) {
    int anio = numero(fecha.substr(0, 4));
    std::string fin(finEjercicio);
    auto conAnio = [&](int a) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04d", a);
        return buffer + fin;
    };
    std::string este = conAnio(anio);
    // The year-end day itself still belongs to the year it closes. With "0630", "20210630" gives
    // 20200630 and 20210630, and "20210701" gives 20210630 and 20220630.
    if (fecha > std::string_view(este)) {
        cierreAnterior = este;
        cierre = conAnio(anio + 1);
    } else {
        cierreAnterior = conAnio(anio - 1);
        cierre = este;
    }
}

void ObtenerEjercicioContable(std::string_view fecha, std::string_view finEjercicio, std::string& inicio,
                              std::string& fin) {
    if (finEjercicio.size() != 4)
        throw db::ConversionError("Fin de ejercicio inválido: \"" + std::string(finEjercicio) + "\"");
    const int mesCierre = numero(finEjercicio.substr(0, 2));
    const int diaCierre = numero(finEjercicio.substr(2, 2));
    std::string cierreAnterior, cierre;
    LimitesEjercicioFecha(fechaDeTexto(fecha), finEjercicio, cierreAnterior, cierre);
    const int anioCierre = numero(std::string_view(cierre).substr(0, 4));
    // Tested against the closing year, so "0229" passes only when that year is a leap year.
    if (!db::DateTime::date(anioCierre, mesCierre, diaCierre).valid())
        throw db::ConversionError("Fin de ejercicio inválido: \"" + std::string(finEjercicio) + "\"");
    // The year starts with the month after the previous year-end's month, on its first day.
    int anio = numero(std::string_view(cierreAnterior).substr(0, 4));
    int mes = mesCierre + 1;
    // A December year-end starts the next year in January: after 20201231 the start is 20210101.
    if (mes == 13) {
        mes = 1;
        ++anio;
    }
    inicio = yyyymmdd(anio, mes, 1);
    fin = cierre;
}

void LimitesEjercicioAnio(std::int32_t anio, std::string_view finEjercicio, std::string& primerDia,
                          std::string& ultimoDia) {
    // Cleared first, so that each early return leaves both empty.
    primerDia.clear();
    ultimoDia.clear();
    try {
        if (finEjercicio.size() != 4) return;
        int mes = numero(finEjercicio.substr(0, 2));
        int dia = numero(finEjercicio.substr(2, 2));
        db::DateTime primero =
            mes == 12 ? db::DateTime::date(anio, 1, 1) : db::DateTime::date(anio, mes + 1, 1);
        // With "0630" and 2020 the bounds are 20200701 and 20210630; with "1231" the year opens
        // and closes in `anio`.
        db::DateTime ultimo = db::DateTime::date(mes == 12 ? anio : anio + 1, mes, dia);
        if (!primero.valid() || !ultimo.valid()) return;
        primerDia = primero.yyyymmdd();
        ultimoDia = ultimo.yyyymmdd();
    } catch (const std::exception&) {
        primerDia.clear();
        ultimoDia.clear();
    }
}

void GrabarEjercicioContable(db::Connection& grabaConexion, std::int32_t anio) {
    // The update has no condition, so it writes to every row and relies on the table holding just
    // one.
    grabaConexion.execute("UPDATE IEPARAMETROS SET PAR_CTB_EJERCICIO = ?", {db::Value(anio)});
}

}  // namespace business
