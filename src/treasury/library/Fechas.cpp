/*
 * Does calendar work on whole-day serial numbers or on "yyyymmdd" text: serials for weekdays,
 * working-day steps and the entry window, text for the counts over a range. The three counts share
 * one walking loop and differ in the step they hand it. Functions that read the database or walk a
 * range catch standard exceptions and answer a fallback: the date they were given, 0 or false.
 */
#include "treasury/library/Fechas.h"

#include "business/Calendario.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Caratulas.h"
#include "treasury/library/Lectura.h"

#include <array>
#include <cmath>
#include <exception>

namespace treasury {

namespace {

constexpr std::int32_t kOpcionVentanaIngreso = 150;
constexpr std::int32_t kDiasHaciaAdelante = 7;

constexpr std::array<const char*, 7> kAbreviaturasDia{"DOM", "LUN", "MAR", "MIE", "JUE", "VIE", "SAB"};
constexpr std::array<const char*, 7> kNombresDia{"Domingo", "Lunes",   "Martes", "Miércoles",
                                                 "Jueves",  "Viernes", "Sábado"};
constexpr std::array<const char*, 12> kNombresMes{"Enero",      "Febrero", "Marzo",     "Abril",
                                                  "Mayo",       "Junio",   "Julio",     "Agosto",
                                                  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
constexpr std::array<const char*, 12> kAbreviaturasMes{"ENE", "FEB", "MAR", "ABR", "MAY", "JUN",
                                                       "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"};

template <std::size_t N>
std::string nombre(const std::array<const char*, N>& tabla, std::int16_t indice) {
    // Callers number from 1 and the tables from 0. The range test comes before the subtraction, so
    // 0, negatives and numbers above N give "" without touching the table.
    return indice >= 1 && static_cast<std::size_t>(indice) <= N ? tabla[indice - 1] : "";
}

// The day's serial number (0 = 30/12/1899), without its time.
std::int32_t serial(const db::DateTime& d) {
    return static_cast<std::int32_t>(std::floor(d.toSerial()));
}

db::DateTime deSerial(std::int32_t dia) {
    return db::DateTime::fromSerial(dia).dateOnly();
}

// Whether a listed day counts as a working day in the holiday mode; a null flag counts as "N".
bool esHabil(const business::DiaNoLaborable& dia, std::uint8_t modo) {
    const bool empresa = dia.FeriadoEmpresa.value_or("N") == "N";
    const bool resto = dia.FeriadoResto.value_or("N") == "N";
    switch (modo) {
        case 1:
            return resto;
        case 2:
            return empresa && resto;
        default:
            return empresa;
    }
}

// Walks desde..hasta a step at a time: `paso` gives the day the next step starts on and counts 1.
template <class Paso>
std::int32_t contarPasos(const db::DateTime& desde, const db::DateTime& hasta, Paso&& paso) {
    try {
        if (!desde.valid() || !hasta.valid()) return 0;
        std::int32_t cuenta = 0;
        const std::string fin = hasta.yyyymmdd();
        // Both ends are "yyyymmdd", so text order is date order. The loop ends only because each
        // step replaces `actual` with a later day; a step that left it unchanged would never
        // finish.
        for (std::string actual = desde.yyyymmdd(); actual <= fin;) cuenta += paso(actual);
        return cuenta;
    } catch (const std::exception&) {
        return 0;
    }
}

// The last day of the month of a "yyyymmdd" date.
std::string finDeMes(const std::string& fecha) {
    // Year and month are the first six characters: "20240210" gives "20240229".
    return fecha.substr(0, 6) + business::UltimoDiaMes(fecha);
}

std::int32_t ventanaHaciaAtras(const std::string& opcion) {
    if (opcion == "2") return 14;
    if (opcion == "3") return 30;
    if (opcion == "4") return 90;
    if (opcion == "5") return 180;
    if (opcion == "6") return 365;
    return 7;  // "0", "1" and any other value
}

}  // namespace

std::string ObtenerAbreviaturaDia(std::int16_t dia) {
    return nombre(kAbreviaturasDia, dia);
}

std::string ObtenerNombreMes(std::int16_t mes) {
    return nombre(kNombresMes, mes);
}

std::string ObtenerAbreviaturaMes(std::int16_t mes) {
    return nombre(kAbreviaturasMes, mes);
}

// The inner + 7 keeps the remainder from going negative for days before the reference, as a C++
// remainder takes the sign of its dividend. Serial 0, a Saturday, gives -1, then 6, and so 7.
std::uint8_t diaDeLaSemana(const db::DateTime& fecha) {
    // Serial 1, 31/12/1899, was a Sunday.
    return static_cast<std::uint8_t>(((serial(fecha) - 1) % 7 + 7) % 7 + 1);
}

std::string ObtenerNombreDia(const db::DateTime& fecha) {
    return fecha.valid() ? nombre(kNombresDia, diaDeLaSemana(fecha)) : "";
}

db::DateTime SumarDiasHabiles(data::Session& s, const db::DateTime& fecha, std::uint8_t modoFeriado,
                              std::int32_t dias) {
    try {
        if (!fecha.valid()) return fecha;
        business::ConsultaDiaNoLaborable noLaborable = business::DiasNoLaborables(conexionLectura(s));
        auto habil = [&](std::int32_t dia) {
            auto fila = noLaborable(deSerial(dia).yyyymmdd());
            return !fila || esHabil(*fila, modoFeriado);
        };
        std::int32_t dia = serial(fecha);
        const std::int32_t paso = dias < 0 ? -1 : 1;
        // The starting day is never counted. `contados` moves with the sign of `dias`, so one !=
        // test ends both directions, and a non-working day moves `dia` alone. From Friday the 5th
        // with `dias` 2 and the weekend listed, the 6th and 7th are passed over, the 8th counts 1
        // and the 9th counts 2. The loop that follows moves only when `dias` is 0, since otherwise
        // the last day counted is already a working one.
        for (std::int32_t contados = 0; contados != dias;) {
            dia += paso;
            if (habil(dia)) contados += paso;
        }
        while (!habil(dia)) ++dia;
        return deSerial(dia);
    } catch (const std::exception&) {
        return fecha;
    }
}

std::int32_t ContarDiasSemana(const db::DateTime& desde, const db::DateTime& hasta, std::uint8_t diaSemana) {
    return contarPasos(desde, hasta, [&](std::string& actual) {
        const bool es = diaDeLaSemana(*db::DateTime::parse(actual)) == diaSemana;
        // Moves on only after the weekday is taken; the other order would leave out `desde` and
        // test the day after `hasta`.
        actual = business::DiaSiguiente(actual);
        return es ? 1 : 0;
    });
}

std::int32_t ContarQuincenas(const db::DateTime& desde, const db::DateTime& hasta) {
    return contarPasos(desde, hasta, [](std::string& actual) {
        // Jumps to the first day of the next half: the 16th from any day up to the 15th, else the
        // 1st of the next month. From 10/01 to 20/02 the walk stops on 10/01, 16/01, 01/02 and
        // 16/02, which makes 4.
        actual = business::DiaSiguiente(actual.substr(6, 2) > "15" ? finDeMes(actual)
                                                                   : actual.substr(0, 6) + "15");
        return 1;
    });
}

std::int32_t ContarMeses(const db::DateTime& desde, const db::DateTime& hasta) {
    return contarPasos(desde, hasta, [](std::string& actual) {
        // Later steps start on the 1st, so a month touched by a single day counts whole: 31/01 to
        // 01/02 gives 2.
        actual = business::DiaSiguiente(finDeMes(actual));
        return 1;
    });
}

bool VerificarFechaIngresoCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    try {
        return VerificarFechaIngreso(s, ObtenerFechaIngresoCaratula(s, sucursal, caratula));
    } catch (const std::exception&) {
        return false;
    }
}

bool VerificarFechaIngreso(data::Session& s, const db::DateTime& ingreso) {
    try {
        if (!ingreso.valid() || !s.GLO_FechaCaja.valid()) return false;
        // Positive when the entry date is before the cash date; times of day play no part. With
        // option "2" and the cash date on the 20th, entry dates from the 6th to the 27th pass.
        const std::int32_t dias = serial(s.GLO_FechaCaja) - serial(ingreso);
        const std::int32_t atras = ventanaHaciaAtras(
            os::Trim(permisos::ObtenerParametroComportamiento(s, s.GLO_UenProceso, kOpcionVentanaIngreso)));
        return dias >= -kDiasHaciaAdelante && dias <= atras;
    } catch (const std::exception&) {
        return false;
    }
}

std::string ExtraerDigitos(std::string_view texto) {
    std::string digitos;
    for (char c : texto)
        if (c >= '0' && c <= '9') digitos += c;
    return digitos;
}

}  // namespace treasury
