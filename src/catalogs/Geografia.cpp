/*
 * Tells whether an installation uses the AFIP coding, cuts the province number out of a column
 * text, and runs read-only lists whose query and order are fixed at construction. A list takes
 * GLO_Modo at its first activation and writes it back when Salir closes it, so the two steps must
 * stay paired.
 */
#include "catalogs/Geografia.h"

#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "forms/RegistroFormulario.h"

namespace catalogs {

// The character counts wherever it stands: "0,1" and "10" both pass.
bool TieneCaracterUno(std::string_view texto) {
    return texto.find('1') != std::string_view::npos;
}

bool InstalacionConCodificacionAfip(data::Session& s) {
    // Checked first because the next statement dereferences the connection.
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    const db::Value v =
        s.conexion->scalar("select PAR_DN3789_ARCHIVOS_A_GENERAR from parametrosgrales where par_registro=1");
    return !v.isNull() && TieneCaracterUno(v.toText());
}

std::int16_t ProvinciaDeColumna(std::string_view texto) {
    const std::size_t guion = texto.find('-');
    if (guion == std::string_view::npos) return 0;
    return static_cast<std::int16_t>(data::NumeroDeTexto(texto.substr(0, guion)));
}

GrillaGeografia::GrillaGeografia(data::Session& s, const std::string& formulario,
                                 const std::string& nombreGrilla, lookups::DisenoAyuda diseno,
                                 std::string consulta, std::string orden)
    : VentanaLista(s, formulario, nombreGrilla, std::move(diseno)),
      consulta_(std::move(consulta)),
      orden_(std::move(orden)) {
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setTabIndex(kTabGrilla + 1);
    SCMDSalir.setLayoutRow(11);
    SCMDSalir.setCancel(true);
    SCMDSalir.onClick = [this] { SalirFormulario(); };
}

lookups::ConsultaAyuda GrillaGeografia::Consulta() {
    return {consulta_};
}

std::string GrillaGeografia::Orden() {
    // The leading space keeps the clause apart from the query text it follows.
    return " ORDER BY " + orden_;
}

// The list is read at once; there is no search, sort or choice.
void GrillaGeografia::PrimeraActivacion() {
    ModoFormulario = s_.GLO_Modo;
    PrepararLista();
    setMousePointer(ui::MousePointer::Default);
    EnfocarGrilla();
}

void GrillaGeografia::SalirFormulario() {
    forms::LiberarFormulario(fare, *this);
    GR_Det.reset();
    // The mode goes back before hide(), so GLO_Modo is already restored once the window is gone.
    s_.GLO_Modo = ModoFormulario;
    hide();
}

}  // namespace catalogs
