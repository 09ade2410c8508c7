// Which row each grain record's delete removes, traced member by member (MapeoGrabacion.h), on both
// engines: a fresh company holds the record's row and, for each member of the key, a twin that differs
// from it in that member alone; the delete is sent with the record's values, then once per member it
// sends with that member changed alone. The record's own delete removes its row and leaves every twin;
// a key member changed alone removes that member's twin instead (the two differ in its column and
// nothing else), and any other member it sends (the stamp's branch, a state, a date) changes nothing: a
// delete removes the row its key names, whatever else it carries. A key column the delete leaves out of its
// match removes the twin as well (the table keeps another number of rows); a key value sent at another's
// position names no row. A key that names several rows (a bulletin's analysis lines) has a second row under
// the record's key, which its delete removes as well.
#include "database/procedures/granos/CatalogosGranos.h"
#include "grain/records/ObjetoRegistro.h"
#include "tests/grain/EmpresaGranos.h"
#include "tests/grain/ValoresMiembros.h"
#include "tests/support/MapeoGrabacion.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using prueba::Clase;
using registros::Catalogo;
using registros::Columna;
using Miembros = std::vector<db::Value>;
using namespace prueba::granos;

class MapeoBajasRegistrosGranos : public prueba::EmpresaGranosTest {
  protected:
    // The delete's table of `cat` through its own delete or `segunda`, a second delete of its shape.
    void verificar(const Catalogo& cat, const char* segunda = nullptr) {
        SCOPED_TRACE(cat.tabla);
        ASSERT_TRUE(*cat.baja) << "a table its record never deletes has no delete's case";
        const std::vector<std::size_t> clave = registros::ColumnasClave(cat);
        Miembros base;
        std::vector<ValorMiembro> valores;
        for (std::size_t i = 0; i < cat.columnas.size(); ++i) {
            valores.push_back(Valores(cat.columnas[i], static_cast<int>(i)));
            base.push_back(valores.back().valor);
        }
        // One twin per key member: the record's row with that member at its other value.
        std::vector<Miembros> gemelas;
        std::vector<std::size_t> deGemela(cat.columnas.size(), 0);
        for (std::size_t i : clave) {
            gemelas.push_back(base);
            gemelas.back()[i] = valores[i].otro;
            deGemela[i] = gemelas.size();
        }
        // A table whose key names several rows (a bulletin's analysis lines, told apart by the item its
        // update writes) holds another row of the record's key: the record's delete removes it too.
        std::vector<Miembros> otras;
        for (const char* p : cat.claveModi) {
            const std::size_t i = registros::IndicePropiedad(cat, p);
            if (deGemela[i] != 0) continue;
            otras.push_back(base);
            otras.back()[i] = valores[i].otro;
        }
        const std::string tabla = cat.tabla;
        // A row per member the delete sends: one it does not send cannot reach it, and one sent in a key
        // member's place leaves that key's row unmoved.
        std::vector<prueba::CampoGrabado<Miembros>> campos;
        for (std::size_t i : registros::ColumnasBaja(cat)) {
            const Columna& c = cat.columnas[i];
            const bool esClave = deGemela[i] != 0;
            // Under a key of several rows the twin, one row, goes instead of the record's rows: the table
            // keeps another number of them.
            std::vector<std::string> columnas;
            if (esClave) columnas.push_back(tabla + "." + c.columna);
            if (esClave && !otras.empty()) columnas.push_back(tabla + ".*");
            campos.push_back({c.propiedad, valores[i].clase, valores[i].texto,
                              [i, otro = valores[i].otro](Miembros& m) { m[i] = otro; }, columnas});
        }
        const auto grabar = [&](const Miembros& baja) -> db::Connection& {
            ana.reset();
            empresaNueva();
            // The members as each row was stored (a key the insert draws comes back from it).
            std::vector<Miembros> guardadas{insertar(cat, base)};
            for (const Miembros& g : gemelas) guardadas.push_back(insertar(cat, g));
            for (const Miembros& o : otras) insertar(cat, o);
            Miembros enviada = baja;
            // A drawn key names the row it was drawn for: the record's, or the twin of that member.
            for (std::size_t i : clave)
                if (cat.columnas[i].marcas & registros::kRetornoAlta)
                    enviada[i] = guardadas[baja[i] == base[i] ? 0 : deGemela[i]][i];
            borrar(cat, enviada, segunda);
            return *admin;
        };
        // The record's own delete leaves the twins alone.
        const std::int32_t quedan = grabar(base).scalar("SELECT COUNT(*) FROM " + tabla).toInt32Or(-1);
        EXPECT_EQ(quedan, static_cast<std::int32_t>(clave.empty() ? 1 : gemelas.size()))
            << (clave.empty() ? "a delete that names no row removes none"
                              : "the record's delete removes the rows of its key alone");
        prueba::VerificarMapeo<Miembros>(base, campos, grabar);
    }

  private:
    Miembros insertar(const Catalogo& cat, const Miembros& m) {
        grain::ObjetoRegistro o(s(), cat);
        for (std::size_t i = 0; i < m.size(); ++i) o.Asignar(i, m[i]);
        std::vector<db::Value> salidas;
        empezar();
        if (!o.Alta(o, nullptr, &salidas)) fallo("Alta");
        terminar();
        o.TomarSalidas(salidas);
        Miembros guardada;
        for (std::size_t i = 0; i < m.size(); ++i) guardada.push_back(o.Valor(i));
        return guardada;
    }
    void borrar(const Catalogo& cat, const Miembros& m, const char* segunda) {
        grain::ObjetoRegistro o(s(), cat);
        for (std::size_t i = 0; i < m.size(); ++i) o.Asignar(i, m[i]);
        empezar();
        if (!o.Baja(o, nullptr, segunda, segunda)) fallo("Baja");
        terminar();
    }
    void fallo(const char* que) {
        s().GLO_ConexionNegocio->rollback();
        s().GLO_ConexionNegocio.reset();
        throw std::runtime_error(std::string(que) + " failed");
    }
};
ORV_ON_BOTH_ENGINES(MapeoBajasRegistrosGranos);

#define MAPEO_BAJA(Nombre)                        \
    TEST_P(MapeoBajasRegistrosGranos, Nombre) {   \
        verificar(registros::Catalogo##Nombre()); \
    }

MAPEO_BAJA(Pesadas)
MAPEO_BAJA(RomaneosEntrada)
MAPEO_BAJA(RomaneosSalida)
MAPEO_BAJA(AnalisisRomaneos)
MAPEO_BAJA(AnalisisCamaraBahia)
MAPEO_BAJA(AplicacionComprobantes)
MAPEO_BAJA(OrdenCompraCalidadCabeza)
MAPEO_BAJA(OrdenCompraCalidadRenglon)
MAPEO_BAJA(RemitosCargaCereal)
MAPEO_BAJA(SNSAArticulos)
MAPEO_BAJA(C1116RT)
MAPEO_BAJA(CartaPorte)
MAPEO_BAJA(OOPPDiccionario)
MAPEO_BAJA(OOPPAjusteAFIP)
MAPEO_BAJA(MQLContrato)
MAPEO_BAJA(SaldosCereal)
MAPEO_BAJA(ConjuntoBoletinCabeza)
MAPEO_BAJA(ConjuntoBoletinAnalisis)
MAPEO_BAJA(LSTCalidadesVenta)

// A transferred incoming ticket's delete goes the way of the ticket's own.
TEST_P(MapeoBajasRegistrosGranos, RomaneosEntradaTransferido) {
    verificar(registros::CatalogoRomaneosEntrada(), "Baja_RomaneosEntradaTransf");
}

}  // namespace
