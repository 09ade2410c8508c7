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
#include "tests/grain/ValoresMiembros.h"
#include "tests/support/MapeoGrabacion.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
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
using namespace prueba::granos;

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
    // run as two cases. `segunda` names a second update of the table, of the first one's shape. The
    // largest tables run in `partes` cases, each the `parte`-th of their rows (from 0), so that none
    // runs long under the sanitizers.
    void verificar(const Catalogo& cat, bool modi, const char* segunda = nullptr, std::size_t parte = 0,
                   std::size_t partes = 1) {
        segunda_ = segunda;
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
        const auto tramo = [&](std::vector<prueba::CampoGrabado<Miembros>>& filas) {
            const std::size_t n = filas.size();
            filas.erase(filas.begin() + static_cast<std::ptrdiff_t>(n * (parte + 1) / partes), filas.end());
            filas.erase(filas.begin(), filas.begin() + static_cast<std::ptrdiff_t>(n * parte / partes));
        };
        tramo(altas);
        tramo(modis);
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
        const bool hecho = modi ? o.Modi(o, nullptr, segunda_, segunda_) : o.Alta(o, nullptr, &salidas_);
        if (!hecho) {
            s().GLO_ConexionNegocio->rollback();
            s().GLO_ConexionNegocio.reset();
            throw std::runtime_error(std::string(modi ? "Modi" : "Alta") + " failed");
        }
        terminar();
    }
    std::vector<db::Value> salidas_;
    const char* segunda_ = nullptr;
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

// The largest catalogues in parts.
#define MAPEO_PARTE(Nombre, Caso, modi, parte, partes)                          \
    TEST_P(MapeoRegistrosGranos, Nombre##Caso) {                                \
        verificar(registros::Catalogo##Nombre(), modi, nullptr, parte, partes); \
    }
#define MAPEO_EN_DOS(Nombre)                \
    MAPEO_PARTE(Nombre, Alta1, false, 0, 2) \
    MAPEO_PARTE(Nombre, Alta2, false, 1, 2) \
    MAPEO_PARTE(Nombre, Modi1, true, 0, 2)  \
    MAPEO_PARTE(Nombre, Modi2, true, 1, 2)

MAPEO_EN_DOS(Pesadas)
MAPEO_EN_DOS(RomaneosEntrada)
MAPEO_EN_DOS(RomaneosSalida)
MAPEO_REGISTRO(AnalisisRomaneos)
MAPEO_REGISTRO(AnalisisCamaraBahia)
MAPEO_REGISTRO(AplicacionComprobantes)
MAPEO_EN_DOS(OrdenCompraCalidadCabeza)
MAPEO_REGISTRO(OrdenCompraCalidadRenglon)
MAPEO_REGISTRO(RemitosCargaCereal)
MAPEO_REGISTRO(SNSAArticulos)
MAPEO_REGISTRO(C1116RT)
MAPEO_ALTA(CertificadosFinal)
MAPEO_PARTE(CartaPorte, Alta1, false, 0, 3)
MAPEO_PARTE(CartaPorte, Alta2, false, 1, 3)
MAPEO_PARTE(CartaPorte, Alta3, false, 2, 3)
MAPEO_PARTE(CartaPorte, Modi1, true, 0, 3)
MAPEO_PARTE(CartaPorte, Modi2, true, 1, 3)
MAPEO_PARTE(CartaPorte, Modi3, true, 2, 3)
// The waybill's update under the weigh ticket's name sends the same values as its own.
#define MAPEO_MODI_X_ROMANEO(parte)                                                                \
    TEST_P(MapeoRegistrosGranos, CartaPorteModiXRomaneo##parte) {                                  \
        verificar(registros::CatalogoCartaPorte(), true, "Modi_CartaPorteXRomaneo", parte - 1, 3); \
    }
MAPEO_MODI_X_ROMANEO(1)
MAPEO_MODI_X_ROMANEO(2)
MAPEO_MODI_X_ROMANEO(3)
MAPEO_REGISTRO(OOPPDiccionario)
MAPEO_REGISTRO(OOPPAjusteAFIP)
MAPEO_REGISTRO(MQLContrato)
MAPEO_REGISTRO(SaldosCereal)
MAPEO_REGISTRO(ConjuntoBoletinCabeza)
MAPEO_REGISTRO(ConjuntoBoletinAnalisis)
MAPEO_PARTE(LSTCalidadesVenta, Alta1, false, 0, 2)
MAPEO_PARTE(LSTCalidadesVenta, Alta2, false, 1, 2)

}  // namespace
