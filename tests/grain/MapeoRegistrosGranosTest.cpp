// Each member of every grain record traced to the column it stores, through the record engine's
// insert and update (Alta and Modi of grain::ObjetoRegistro, on the procedures each table's catalogue
// registers or, for a table other areas write first, the procedures of their own file), on both
// engines (MapeoGrabacion.h). The record is one value per member, all of one kind distinct; each member
// changed alone must change its own column and nothing else: the column the catalogue names for it,
// none for a member its writer does not send, the key column it moves for an update's new key value.
// A member sent at another's position, written from a sibling, or dropped by a procedure shows here.
#include "database/procedures/granos/CatalogosGranos.h"
#include "grain/records/ObjetoRegistro.h"
#include "tests/grain/EmpresaGranos.h"
#include "tests/support/MapeoGrabacion.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using prueba::Clase;
using registros::Catalogo;
using registros::Columna;
using registros::Tipo;
using Miembros = std::vector<db::Value>;

// A member's value in the record and the other one of its kind it is changed to.
struct ValorMiembro {
    Clase clase;
    std::string texto;  // as the helper compares the kind (a date yyyy-mm-dd)
    db::Value valor, otro;
};

db::DateTime Dia(int anio, int dias) {
    using namespace std::chrono;
    const year_month_day d{sys_days{year{anio} / January / 1} + days{dias}};
    return db::DateTime::date(int(d.year()), int(unsigned(d.month())), int(unsigned(d.day())));
}

std::string TextoDia(const db::DateTime& d) {
    char t[16];
    std::snprintf(t, sizeof t, "%04d-%02d-%02d", d.year, d.month, d.day);
    return t;
}

// The n-th member's values: every kind from its own range, so that no two members of one kind meet
// and each value is one the member's column takes (a percentage up to 100, a scale reading, a date of
// the company's range, a text within its width).
ValorMiembro Valores(const Columna& c, int n) {
    const bool porcentaje = c.marcas & registros::kPorcentaje;
    char t[32];
    switch (c.tipo) {
        case Tipo::Texto: {
            const int ancho = c.corte ? std::min(c.corte, c.ancho) : c.ancho;
            if (ancho < 2) {  // a flag or a letter: an option
                const std::string a(1, char('A' + n % 26)), b(1, char('a' + n % 26));
                return {Clase::Opcion, a, db::Value(a), db::Value(b)};
            }
            std::string a{char('A' + n / 26 % 26), char('A' + n % 26)},
                b{char('a' + n / 26 % 26), char('a' + n % 26)};
            if (ancho >= 4) {
                a += "-x";
                b += "-y";
            }
            return {Clase::Texto, a, db::Value(a), db::Value(b)};
        }
        case Tipo::Corto:
            if (porcentaje)
                return {Clase::Codigo, std::to_string(2 + n % 90), db::Value(std::int16_t(2 + n % 90)),
                        db::Value(std::int16_t(1 + n % 90))};
            return {Clase::Codigo, std::to_string(1000 + n), db::Value(std::int16_t(1000 + n)),
                    db::Value(std::int16_t(2000 + n))};
        case Tipo::Entero:
            if (porcentaje)
                return {Clase::Codigo, std::to_string(2 + n % 90), db::Value(std::int32_t(2 + n % 90)),
                        db::Value(std::int32_t(1 + n % 90))};
            if (c.marcas & registros::kPesoBalanza)
                return {Clase::Codigo, std::to_string(10000 + 37 * n),
                        db::Value(std::int32_t(10000 + 37 * n)), db::Value(std::int32_t(10010 + 37 * n))};
            return {Clase::Codigo, std::to_string(100000 + n), db::Value(std::int32_t(100000 + n)),
                    db::Value(std::int32_t(200000 + n))};
        case Tipo::Doble: {
            const double v = porcentaje ? 1.25 + 0.5 * (n % 190) : 1000.25 + 10 * n;
            std::snprintf(t, sizeof t, "%.2f", v);
            // A double its writers send as a whole number (a weigh ticket's surcharges, a bulletin's
            // bonus and rebate) keeps no fraction: only a change of a unit or more reaches its column.
            const double cambio = c.enviado == db::adInteger ? 1.25 : 0.25;
            return {porcentaje ? Clase::Cambio : Clase::Importe, t, db::Value(v), db::Value(v + cambio)};
        }
        case Tipo::Marca:
            return {Clase::Opcion, n % 2 ? "1" : "0", db::Value(n % 2 == 1), db::Value(n % 2 == 0)};
        case Tipo::Fecha: {
            const db::DateTime d = Dia(2023, n);
            return {Clase::Fecha, TextoDia(d), db::Value(d), db::Value(Dia(2025, n))};
        }
        case Tipo::Hora: {
            // The other time keeps the hour and moves the minutes only: a time written with another
            // part in place of its minutes stores the same text for both and shows.
            const int hora = 6 + n / 60 % 12, minuto = n % 60;
            std::snprintf(t, sizeof t, "%02d:%02d", hora, minuto);
            return {Clase::Texto, t, db::Value(db::DateTime{1899, 12, 30, hora, minuto, 0}),
                    db::Value(db::DateTime{1899, 12, 30, hora, (minuto + 30) % 60, 0})};
        }
        case Tipo::Variante:
            if (c.marcas & registros::kVarianteFecha) {
                const db::DateTime d = Dia(2026, n), o = Dia(2027, n);
                const auto yyyymmdd = [](const db::DateTime& x) {
                    std::string s = TextoDia(x);
                    s.erase(std::remove(s.begin(), s.end(), '-'), s.end());
                    return s;
                };
                return {Clase::Fecha, TextoDia(d), db::Value(yyyymmdd(d)), db::Value(yyyymmdd(o))};
            }
            return {Clase::Texto, "memo " + std::to_string(n), db::Value("memo " + std::to_string(n)),
                    db::Value("nota " + std::to_string(n))};
    }
    return {};
}

bool Marcado(const Columna& c, std::uint16_t m) {
    return (c.marcas & m) != 0;
}

bool EnLista(const std::vector<const char*>& lista, const char* propiedad) {
    return std::any_of(lista.begin(), lista.end(),
                       [&](const char* p) { return std::string(p) == propiedad; });
}

class MapeoRegistrosGranos : public prueba::EmpresaGranosTest {
  protected:
    // A fresh company; the record inserted and, for an update, the same key written with `cambiado`.
    db::Connection& grabar(const Catalogo& cat, const Miembros& alta, const Miembros* cambiado) {
        ana.reset();
        empresaNueva();
        escribir(cat, alta, false);
        if (cambiado) escribir(cat, *cambiado, true);
        return *admin;
    }

    // The insert's table, or the update's (`modi`): apart, so that the largest catalogues' two halves
    // run as two cases.
    void verificar(const Catalogo& cat, bool modi) {
        SCOPED_TRACE(cat.tabla);
        Miembros base;
        std::vector<prueba::CampoGrabado<Miembros>> altas, modis;
        const std::string tabla = cat.tabla;
        for (std::size_t i = 0; i < cat.columnas.size(); ++i) {
            const Columna& c = cat.columnas[i];
            const ValorMiembro v = Valores(c, static_cast<int>(i));
            base.push_back(v.valor);
            const auto cambiar = [i, otro = v.otro](Miembros& m) { m[i] = otro; };
            const std::string propia = tabla + "." + c.columna;
            // The insert sends every member but those marked not sent and an update's new key value.
            std::vector<std::string> alta;
            if (!Marcado(c, registros::kSinAlta)) alta.push_back(propia);
            altas.push_back({c.propiedad, v.clase, v.texto, cambiar, alta});
            // The update's row is named by its key (or the properties of its own); the rest it sends
            // unless marked, or those of its own list.
            const bool fila =
                cat.claveModi.empty() ? Marcado(c, registros::kClave) : EnLista(cat.claveModi, c.propiedad);
            if (fila) continue;
            const bool enviado = cat.columnasModi.empty() ? !Marcado(c, registros::kSinModi)
                                                          : EnLista(cat.columnasModi, c.propiedad);
            modis.push_back({c.propiedad, v.clase, v.texto, cambiar,
                             enviado ? std::vector<std::string>{propia} : std::vector<std::string>{}});
        }
        if (!modi) {
            SCOPED_TRACE("the insert");
            prueba::VerificarMapeo<Miembros>(
                base, altas, [&](const Miembros& m) -> db::Connection& { return grabar(cat, m, nullptr); });
            return;
        }
        ASSERT_TRUE(*cat.modi) << "a table its record never updates has no update's case";
        SCOPED_TRACE("the update");
        prueba::VerificarMapeo<Miembros>(
            base, modis, [&](const Miembros& m) -> db::Connection& { return grabar(cat, base, &m); });
    }

  private:
    void escribir(const Catalogo& cat, const Miembros& m, bool modi) {
        grain::ObjetoRegistro o(s(), cat);
        for (std::size_t i = 0; i < m.size(); ++i) o.Asignar(i, m[i]);
        // The update names the row by what the insert drew (a number, an identity).
        if (modi) o.TomarSalidas(salidas_);
        empezar();
        const bool hecho = modi ? o.Modi(o) : o.Alta(o, nullptr, &salidas_);
        if (!hecho) {
            s().GLO_ConexionNegocio->rollback();
            s().GLO_ConexionNegocio.reset();
            throw std::runtime_error(std::string(modi ? "Modi" : "Alta") + " failed");
        }
        terminar();
    }
    std::vector<db::Value> salidas_;
};
ORV_ON_BOTH_ENGINES(MapeoRegistrosGranos);

// Each catalogue's insert, and its update where its record updates (CertificadosFinal and
// LST_CalidadesVenta have no update writer).
#define MAPEO_ALTA(Nombre)                               \
    TEST_P(MapeoRegistrosGranos, Nombre##Alta) {         \
        verificar(registros::Catalogo##Nombre(), false); \
    }
#define MAPEO_REGISTRO(Nombre)                          \
    MAPEO_ALTA(Nombre)                                  \
    TEST_P(MapeoRegistrosGranos, Nombre##Modi) {        \
        verificar(registros::Catalogo##Nombre(), true); \
    }

MAPEO_REGISTRO(Pesadas)
MAPEO_REGISTRO(RomaneosEntrada)
MAPEO_REGISTRO(RomaneosSalida)
MAPEO_REGISTRO(AnalisisRomaneos)
MAPEO_REGISTRO(AnalisisCamaraBahia)
MAPEO_REGISTRO(AplicacionComprobantes)
MAPEO_REGISTRO(OrdenCompraCalidadCabeza)
MAPEO_REGISTRO(OrdenCompraCalidadRenglon)
MAPEO_REGISTRO(RemitosCargaCereal)
MAPEO_REGISTRO(SNSAArticulos)
MAPEO_REGISTRO(C1116RT)
MAPEO_ALTA(CertificadosFinal)
MAPEO_REGISTRO(CartaPorte)
MAPEO_REGISTRO(OOPPDiccionario)
MAPEO_REGISTRO(OOPPAjusteAFIP)
MAPEO_REGISTRO(MQLContrato)
MAPEO_REGISTRO(SaldosCereal)
MAPEO_REGISTRO(ConjuntoBoletinCabeza)
MAPEO_REGISTRO(ConjuntoBoletinAnalisis)
MAPEO_ALTA(LSTCalidadesVenta)

}  // namespace
