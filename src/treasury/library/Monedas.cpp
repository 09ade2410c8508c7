#include "treasury/library/Monedas.h"

#include "data/config/ErrorEjecucion.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Parametros.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace treasury {

namespace {

const db::Currency kUno = db::Currency::fromUnits(db::Currency::kScale);
const db::DateTime kFechaVacia = db::DateTime::date(1900, 1, 1);

std::int16_t monedaPesos(const data::Session& s) {
    return ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16();
}
std::int16_t monedaDolares(const data::Session& s) {
    return ParametroIE(s, "PAR_GEN_MONEDADOLARES").toInt16();
}

std::int16_t enteroO(const db::Value& v, std::int16_t siNulo) {
    return v.isNull() ? siNulo : v.toInt16();
}

// A Currency sum that stays in range, as the original's Currency raises overflow (error 6).
db::Currency sumar(db::Currency a, db::Currency b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a.units, b.units, &r))
        throw config::ErrorEjecucion(config::kErrorDesbordamiento, "Desbordamiento");
    return db::Currency::fromUnits(r);
}
db::Currency negar(db::Currency a) {
    if (a.units == std::numeric_limits<std::int64_t>::min())
        throw config::ErrorEjecucion(config::kErrorDesbordamiento, "Desbordamiento");
    return db::Currency::fromUnits(-a.units);
}

std::string opcion140(data::Session& s, std::int16_t uen) {
    std::string v = os::Trim(permisos::ObtenerParametroComportamiento(s, uen, 140));
    return v.empty() ? "1" : v;
}

}  // namespace

db::Currency ObtenerCotizacionMoneda(data::Session& s, std::int16_t moneda, const std::string& fecha,
                                     const std::string& tipo) {
    Lectura l{"IECAMBIOSDIARIOS", {{"CMD_MONEDA", moneda}}, tipo == "C" ? "CMD_CAMBIOCOMPRA" : "CMD_CAMBIO"};
    l.orden = "CMD_FECHA DESC";
    try {
        if (!fecha.empty()) l.donde(fechaHasta("CMD_FECHA", fecha));
    } catch (const std::exception&) {
        return kUno;
    }
    return obtenerPorClave(s, l, kUno);
}

db::Currency ObtenerCotizacionMonedaDia(data::Session& s, std::int16_t moneda, const std::string& fecha) {
    if (fecha.empty()) return {};
    Lectura l{"IECAMBIOSDIARIOS", {{"CMD_MONEDA", moneda}}, "CMD_CAMBIO"};
    try {
        l.donde(fechaIgual("CMD_FECHA", fecha));
    } catch (const std::exception&) {
        return {};
    }
    return obtenerPorClave(s, l, db::Currency{});
}

std::string ObtenerDenominacionMoneda(data::Session& s, std::int16_t moneda) {
    return obtenerPorClave(s, {"IEMONEDAS", {{"MON_CODIGO", moneda}}, "MON_DENOMINACION"}, std::string());
}

std::int16_t ObtenerMonedaPorDenominacion(data::Session& s, const std::string& texto) {
    std::int16_t resultado = 0;
    try {
        resultado = monedaPesos(s);
        db::RecordSet rs = conexionLectura(s).query(
            "SELECT MON_CODIGO, MON_DENOMINACION FROM IEMONEDAS ORDER BY MON_CODIGO");
        for (; !rs.eof(); rs.moveNext()) {
            const db::Value& nombre = rs["MON_DENOMINACION"];
            if (nombre.isNull())
                throw config::ErrorEjecucion(config::kErrorUsoNoValidoDeNull, "Uso no válido de Null");
            // An empty text holds no name, not even the empty one.
            if (!texto.empty() && texto.find(nombre.text()) != std::string::npos)
                return rs["MON_CODIGO"].toInt16();
        }
    } catch (const std::exception&) {
        // The local currency (or 0 when even that could not be read).
    }
    return resultado;
}

bool CalcularImporteEnDolares(data::Session& s, std::int16_t moneda, db::Currency cambioDocumento,
                              db::Currency importeLocal, const db::DateTime& fecha, db::Currency& cambio,
                              db::Currency& importeDolares) {
    try {
        const std::int16_t dolar = monedaDolares(s);
        db::Currency tasa =
            moneda == dolar ? cambioDocumento : ObtenerCotizacionMoneda(s, dolar, fecha.yyyymmdd(), "");
        if (tasa <= db::Currency{}) tasa = kUno;
        importeDolares = db::roundHalfEven(db::divideHalfEven(importeLocal, tasa), 2);
        cambio = tasa;
        return true;
    } catch (const std::exception&) {
        cambio = kUno;
        importeDolares = importeLocal;
        return false;
    }
}

std::string ObtenerModoMonedaAsientos(data::Session& s, std::int16_t uen) {
    try {
        std::string modo = opcion140(s, uen);
        if (modo != "1") return modo;
        db::Value central = DatoEmpresa(s, "EMP_CODSUCURSAL");
        if (central.isNull()) return modo;
        const std::int16_t propia = central.toInt16();
        return propia == uen ? modo : opcion140(s, propia);
    } catch (const std::exception&) {
        return "1";
    }
}

std::int16_t ObtenerMonedaAsiento(data::Session& s, std::int16_t sucursal, std::int32_t numeroInterno,
                                  std::int16_t& moneda, db::Currency& cambio) {
    moneda = 0;
    cambio = kUno;
    try {
        const std::int16_t pesos = monedaPesos(s);
        const std::int16_t dolar = monedaDolares(s);
        moneda = pesos;
        db::Connection& c = conexionLectura(s);
        const db::Params clave{db::Value(sucursal), db::Value(numeroInterno)};

        std::int32_t caratula = 0;
        db::Currency importe;
        db::RecordSet cabecera = c.query(
            "SELECT ASE_CARATULA, ASE_IMPORTE FROM IECTBASIENTO WHERE ASE_SUCURSAL = ? AND "
            "ASE_NUMEROASIENTOINT = ?",
            clave);
        if (!cabecera.eof()) {
            caratula = cabecera["ASE_CARATULA"].toInt32Or(0);
            importe = cabecera["ASE_IMPORTE"].toCurrencyOr({});
        }

        // The highest line currency, with its highest rate.
        std::int16_t monedaRenglon = pesos;
        db::Currency cambioRenglon = kUno;
        db::RecordSet renglones = c.query(
            "SELECT DISTINCT COALESCE(ASD_CODIGOMONEDA, 0) AS MONEDA, COALESCE(ASD_CAMBIOMONEDA, 0) AS "
            "CAMBIO "
            "FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND ASD_NUMEROASIENTOINT = ? ORDER BY MONEDA DESC, "
            "CAMBIO DESC LIMIT 1",
            clave);
        if (!renglones.eof()) {
            monedaRenglon = renglones["MONEDA"].toInt16();
            cambioRenglon = renglones["CAMBIO"].toCurrency();
        }

        std::int16_t monedaCaratula = pesos;
        db::Currency cambioCaratula = kUno;
        db::DateTime fechaCaratula = kFechaVacia;
        if (caratula > 0) {
            db::RecordSet car = c.query(
                "SELECT CAR_MONEDA, CAR_CAMBIO, CAR_FECHAMOVIMIENTO FROM IECARATULAS WHERE CAR_SUCURSAL = ? "
                "AND "
                "CAR_CARATULA = ?",
                {db::Value(sucursal), db::Value(caratula)});
            if (!car.eof()) {
                monedaCaratula = enteroO(car["CAR_MONEDA"], 0);
                cambioCaratula = car["CAR_CAMBIO"].toCurrencyOr({});
                if (!car["CAR_FECHAMOVIMIENTO"].isNull()) fechaCaratula = car["CAR_FECHAMOVIMIENTO"].toDate();
            }
        }

        if (monedaRenglon == dolar && importe != db::Currency{}) {
            db::Currency tasa = cambioRenglon;
            if (caratula > 0) {
                tasa = monedaCaratula == dolar
                           ? cambioCaratula
                           : ObtenerCotizacionMoneda(s, dolar, fechaCaratula.yyyymmdd(), "");
                if (monedaCaratula != dolar && tasa <= db::Currency{}) tasa = kUno;
            }
            moneda = dolar;
            cambio = tasa;
            return 3;
        }
        if (monedaRenglon == dolar) {
            moneda = dolar;
            cambio = db::Currency{};
            return 2;
        }
        moneda = pesos;
        cambio = kUno;
        return 1;
    } catch (const std::exception&) {
        cambio = kUno;
        return 1;
    }
}

db::Currency ObtenerCambioCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                                   std::int16_t moneda) {
    return obtenerPorClave(s,
                           {"IECARATULASCAMBIOS",
                            {{"CCB_SUCURSAL", sucursal}, {"CCB_CARATULA", caratula}, {"CCB_MONEDA", moneda}},
                            "CCB_CAMBIO"},
                           kUno);
}

void vaciarAcumuladosMoneda(data::Session& s) {
    s.GLO_AcumuladosMoneda.assign(1, data::AcumuladoMonedaDifCambio{});
    s.GLO_CantAcumuladosMoneda = 0;
}

void AcumularAplicacionMoneda(data::Session& s, std::int16_t moneda, db::Currency importeMoneda,
                              db::Currency importeLocal, const std::string& afectacionDocumento,
                              const std::string& afectacionRenglon) {
    auto lado = [](const std::string& a) { return a == "D" || a == "H"; };
    if (lado(afectacionDocumento) && afectacionDocumento == afectacionRenglon) {
        importeMoneda = negar(importeMoneda);
        importeLocal = negar(importeLocal);
    }
    auto& lista = s.GLO_AcumuladosMoneda;
    if (lista.empty()) lista.emplace_back();  // entry 0, never used
    const auto cantidad = static_cast<std::size_t>(s.GLO_CantAcumuladosMoneda);
    lista.resize(std::max(lista.size(), cantidad + 1));
    auto promedio = [](db::Currency local, db::Currency enMoneda) {
        return enMoneda == db::Currency{} ? db::Currency{} : db::divideHalfEven(local, enMoneda);
    };

    std::size_t lugar = 0;  // the first entry of a lower currency
    for (std::size_t i = 1; i <= cantidad; ++i) {
        data::AcumuladoMonedaDifCambio& e = lista[i];
        if (e.Moneda == moneda) {
            // Worked out before anything changes: a total out of range leaves the entry whole.
            db::Currency totalMoneda = sumar(e.TotalMoneda, importeMoneda);
            db::Currency totalLocal = sumar(e.TotalLocal, importeLocal);
            db::Currency cambio = promedio(totalLocal, totalMoneda);
            e.TotalMoneda = totalMoneda;
            e.TotalLocal = totalLocal;
            e.CambioPromedio = cambio;
            e.Afectacion = afectacionDocumento;
            return;
        }
        if (lugar == 0 && e.Moneda < moneda) lugar = i;
    }
    data::AcumuladoMonedaDifCambio nueva;
    nueva.Moneda = moneda;
    nueva.TotalMoneda = importeMoneda;
    nueva.TotalLocal = importeLocal;
    nueva.CambioPromedio = promedio(importeLocal, importeMoneda);
    nueva.Afectacion = afectacionDocumento;
    if (lugar == 0) lugar = cantidad + 1;
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(lugar), nueva);
    lista.resize(cantidad + 2);
    s.GLO_CantAcumuladosMoneda = static_cast<std::int32_t>(cantidad + 1);
}

business::ObtenerCotizacion CotizacionMonedaSesion(data::Session& s) {
    return [&s](std::int16_t moneda, const std::string& fecha, const std::string& tipo) {
        return ObtenerCotizacionMoneda(s, moneda, fecha, tipo);
    };
}

business::CalculoDolares CalculoDolaresSesion(data::Session& s) {
    return [&s](const std::string&, const std::string&, std::int16_t moneda, db::Currency cambio,
                db::Currency importe, const db::DateTime& fecha, db::Currency& cambioDolar,
                db::Currency& importeDolares) {
        CalcularImporteEnDolares(s, moneda, cambio, importe, fecha, cambioDolar, importeDolares);
    };
}

business::ParametrosContables ParametrosContablesSesion(data::Session& s) {
    business::ParametrosContables p = business::ParametrosContables::desde(
        s.GLO_ParametrosIE ? *s.GLO_ParametrosIE : db::RecordSet(), &s.GLO_RsEmpresa);
    p.CalcularImporteEnDolares = CalculoDolaresSesion(s);
    return p;
}

business::ContextoMonedas ContextoMonedasSesion(data::Session& s, ui::StatusBar* barraEstado) {
    std::int16_t porDefecto = 0;
    const std::string opcion = os::Trim(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 56));
    std::from_chars(opcion.data(), opcion.data() + opcion.size(), porDefecto);
    return business::ContextoMonedas{conexionLectura(s),        monedaPesos(s), monedaDolares(s), porDefecto,
                                     CotizacionMonedaSesion(s), barraEstado};
}

}  // namespace treasury
