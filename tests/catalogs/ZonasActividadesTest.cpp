// Agricultural zones and activities: their grids as lookups with their edit forms, the central rule of
// the zones, a zone's locality through the postal-code lookup, the deletion of a zone that locates
// establishments, the activity types and the installations that call activities segments.
#include "catalogs/MFRMGrillaActividades.h"
#include "catalogs/MFRMGrillaZonasAgricolas.h"
#include "catalogs/MFRMNovedadesActividades.h"
#include "catalogs/MFRMNovedadesZA.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Filas.h"

#include <string>
#include <vector>

namespace {

using Lista = std::vector<std::string>;
using db::Value;
using i16 = std::int16_t;

class ZonasActividades : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "PARAMETROSGRALES",
                     {{"PAR_REGISTRO", Value(i16{1})}, {"PAR_IDENTIFICACION", Value(0)}});
        s().GLO_Subsistema = "Orvanel";
        s().GLO_CodigoUEN = 1;
        s().GLO_Unidad = "C";
    }

    Lista filas(const std::string& sql) {
        Lista out;
        for (db::RecordSet rs = admin->query(sql); !rs.eof(); rs.moveNext()) {
            std::string f;
            for (int i = 0; i < rs.fieldCount(); ++i) f += (i ? "|" : "") + rs[i].toText();
            out.push_back(f);
        }
        return out;
    }
    Lista zonas() {
        return filas("SELECT ZAG_CODIGO, ZAG_DESCRIPCION, ZAG_LOCALIDAD FROM ZONASAGRICOLAS ORDER BY 1");
    }

    template <class F>
    void editar(const std::string& formulario, const std::string& modo, const std::function<void(F&)>& script,
                std::vector<forms::PropiedadApertura> entradas = {}) {
        s().GLO_Modo = modo;
        host_.onModal(formulario, [&](ui::Form& f) { script(static_cast<F&>(f)); });
        forms::Apertura a{s(), formulario};
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        for (auto& e : entradas) a.propiedades.push_back(std::move(e));
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
};

// Outside the central installation every editing button refuses with the central message (Modificar
// reads "Consulta"); at the central installation the lookup's Agregar opens the edit form.
TEST_P(ZonasActividades, ZonesAreEditedOnlyAtTheCentralInstallation) {
    s().GLO_Unidad = "S";
    ASSERT_TRUE(abrir("MFRMGrillaZonasAgricolas", [&](lookups::AyudaBusqueda& base) {
        auto& g = static_cast<catalogs::MFRMGrillaZonasAgricolas&>(base);
        listar(g);
        EXPECT_EQ(g.SCMDModificar.caption(), "Consulta");
        host_.onModal("MFRMNovedadesZA", [](ui::Form&) { ADD_FAILURE() << "opened"; });
        host_.expectMessage("Esta operación solo se puede efectuar en central", ui::MsgResult::OK,
                            "Advertencia");
        g.clickControl(g.SCMDAgregar);
        g.clickControl(g.SCMDSalir);
    }));
    EXPECT_EQ(s().GLO_ZonaElegida, 0);

    s().GLO_Unidad = "C";
    int abiertas = 0;
    ASSERT_TRUE(abrir("MFRMGrillaZonasAgricolas", [&](lookups::AyudaBusqueda& base) {
        auto& g = static_cast<catalogs::MFRMGrillaZonasAgricolas&>(base);
        listar(g);
        EXPECT_EQ(g.SCMDModificar.caption(), "&Modificar");
        host_.onModal("MFRMNovedadesZA", [&](ui::Form& f) {
            ++abiertas;
            EXPECT_EQ(s().GLO_Modo, "A");
            f.clickControl(static_cast<catalogs::MFRMNovedadesZA&>(f).SCMDSalir);
        });
        g.clickControl(g.SCMDAgregar);
        g.clickControl(g.SCMDSalir);
    }));
    EXPECT_EQ(abiertas, 1);
}

// The locality is typed as an official code: one match is taken with its province; none opens the
// postal-code lookup, and leaving it without a choice saves locality 0. A new zone takes the next
// code; a modification keeps it; every save writes its audit row.
TEST_P(ZonasActividades, AZoneTakesItsLocalityAndANewOneTheNextCode) {
    using F = catalogs::MFRMNovedadesZA;
    int lookups = 0;
    prueba::AperturaSustituta postales("MFRMGrillaCodigopostal", [&](forms::Apertura& a) {
        ++lookups;
        a.sesion.GLO_CodigoPostalElegido = 0;  // left without a choice
    });
    editar<F>("MFRMNovedadesZA", "A", [&](F& e) {
        EXPECT_FALSE(e.FPLICodigo.isEffectivelyVisible());
        host_.expectMessage("Debe Informar una Descripción", ui::MsgResult::OK, "Advertencia");
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        e.FTXTDescripcion.setText("Oeste");
        e.FTXTCpostal.setFocus();
        e.FTXTCpostal.setText("2000");
        e.FTXTDescripcion.setFocus();
        EXPECT_EQ(e.FTXTDescripcionLocalidad.text(), "ROSARIO");
        EXPECT_EQ(e.FTXTProvincia.text(), "Santa Fe");
        EXPECT_EQ(e.LOC_CodigoPostal, 2);
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(lookups, 0);
    EXPECT_TRUE(s().GLO_Respuesta.toBool());

    s().GLO_ZonaElegida = 4;
    editar<F>("MFRMNovedadesZA", "M", [&](F& e) {
        EXPECT_EQ(e.FTXTCpostal.text(), "2000");
        e.FTXTCpostal.setFocus();
        e.FTXTCpostal.setText("1234");
        e.FTXTDescripcion.setFocus();
        EXPECT_EQ(e.FTXTDescripcionLocalidad.text(), "");
        e.clickControl(e.SCMDGrabar);
    });
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(zonas(), (Lista{"1|Norte|0", "2|Centro|0", "3|Sur|0", "4|Oeste|0"}));
    EXPECT_EQ(filas("SELECT AUD_OPERACION, AUD_INFORMACION, AUD_TABLA FROM AUDITORIA ORDER BY AUD_OPERACION"),
              (Lista{"A|Oeste|ZONASAGRICOLAS", "M|Oeste|ZONASAGRICOLAS"}));
}

// A zone that locates establishments cannot be deleted: Grabar is disabled and the focus goes to
// Salir; a free zone is deleted.
TEST_P(ZonasActividades, AZoneWithEstablishmentsIsNotDeleted) {
    using F = catalogs::MFRMNovedadesZA;
    prueba::fila(*admin, "ESTABLECIMIENTOS", {{"EST_CODIGO", Value(1)}, {"EST_UBICACION", Value(i16{2})}});
    s().GLO_ZonaElegida = 2;
    host_.expectMessage("Existen Establecimientos Relacionadas", ui::MsgResult::OK, "Advertencia");
    editar<F>("MFRMNovedadesZA", "B", [&](F& e) {
        EXPECT_FALSE(e.SCMDGrabar.enabled());
        EXPECT_EQ(e.activeControl(), &e.SCMDSalir);
        e.clickControl(e.SCMDSalir);
    });
    s().GLO_ZonaElegida = 3;
    editar<F>("MFRMNovedadesZA", "B", [&](F& e) {
        EXPECT_EQ(e.SCMDGrabar.caption(), "&Borrar");
        host_.expectMessage("Está seguro", ui::MsgResult::Yes);
        e.clickControl(e.SCMDGrabar);
    });
    EXPECT_EQ(zonas(), (Lista{"1|Norte|0", "2|Centro|0"}));
}

// The grid lists the activities of the type shown; option 75 starting with "1" calls them segments in
// the grid and in the edit form, which an empty list's Agregar opens with the type shown.
TEST_P(ZonasActividades, ActivitiesFollowTheirTypeAndOption75CallsThemSegments) {
    prueba::fila(*admin, "TIPOACTIVIDADES", {{"TAC_CODIGO", Value(3)}, {"TAC_Descripcion", Value("Vacío")}});
    prueba::opcion(*admin, 1, 75, "1S");
    using F = catalogs::MFRMNovedadesActividades;
    ASSERT_TRUE(abrir("MFRMGrillaActividades", [&](lookups::AyudaBusqueda& base) {
        auto& g = static_cast<catalogs::MFRMGrillaActividades&>(base);
        EXPECT_EQ(g.SFRMFondo.caption(), "Tablas de Segmentos");
        listar(g);
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"Agricultura", "Tambo"}));
        EXPECT_FALSE(g.SCMDSalir.isEffectivelyVisible());
        g.MDBCTipoActividad.setListIndex(2);
        host_.expectMessage("No Hay Registros para Visualizar", ui::MsgResult::OK, "Advertencia");
        g.FTXTBuscar.setFocus();
        g.grilla.setFocus();
        ASSERT_TRUE(g.SCMDAgregar.isEffectivelyVisible());
        host_.onModal("MFRMNovedadesActividades", [&](ui::Form& f) {
            auto& e = static_cast<F&>(f);
            EXPECT_EQ(e.caption(), "Actualización de Segmentos");
            EXPECT_EQ(e.MLBLCodigoActividad.caption(), "Código Segmento");
            EXPECT_EQ(e.FPLICodigoTipoActividad.text(), "3");
            EXPECT_EQ(e.FTXTDescripcionTipoActividad.text(), "Vacío");
            e.FTXTDescripcionActividad.setText("Cría");
            e.clickControl(e.SCMDGrabar);
        });
        g.clickControl(g.SCMDAgregar);
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"Cría"}));
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    }));
    EXPECT_EQ(s().GLO_ActividadElegida, 7);
    EXPECT_EQ(s().GLO_TipoActividadElegido, 3);
    EXPECT_EQ(s().GLO_DescripcionElegida, "Cría");
}

// Without activity types the grid says so and closes; Agregar with no type chosen opens nothing.
TEST_P(ZonasActividades, ActivitiesNeedATypeToListAndToAdd) {
    ASSERT_TRUE(abrir("MFRMGrillaActividades", [&](lookups::AyudaBusqueda& base) {
        auto& g = static_cast<catalogs::MFRMGrillaActividades&>(base);
        EXPECT_EQ(g.caption(), "Tabla de Actividades");
        EXPECT_NE(g.SFRMFondo.caption(), "Tablas de Segmentos");
        g.MDBCTipoActividad.setListIndex(-1);
        host_.expectMessage("No Hay Registros para Visualizar", ui::MsgResult::OK, "Advertencia");
        g.FTXTBuscar.setFocus();
        g.grilla.setFocus();
        host_.onModal("MFRMNovedadesActividades", [](ui::Form&) { ADD_FAILURE() << "opened"; });
        host_.expectMessage("Debe Seleccionar un Tipo de Actividad", ui::MsgResult::OK, "Atención");
        // The focus goes back to the grid, which reads the empty list again.
        host_.expectMessage("No Hay Registros para Visualizar", ui::MsgResult::OK, "Advertencia");
        g.clickControl(g.SCMDAgregar);
        g.clickControl(g.SCMDSalir);
    }));
    EXPECT_EQ(s().GLO_ActividadElegida, 0);

    admin->execute("DELETE FROM TIPOACTIVIDADES");
    host_.expectMessage("No Existen los Tipos de Actividades", ui::MsgResult::OK, "Atención");
    ASSERT_TRUE(
        abrir("MFRMGrillaActividades", [](lookups::AyudaBusqueda& g) { EXPECT_FALSE(g.isVisible()); }));
}

ORV_ON_BOTH_ENGINES(ZonasActividades);

}  // namespace
