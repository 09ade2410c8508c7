#include "documents/FormularioDocumento.h"

#include "data/Bloqueos.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "treasury/Parametros.h"

namespace documents {

std::string MarcaEliminado(data::Session& s, const data::Recordset& caratula) {
    if (!data::TieneFila(&caratula)) return "";
    const db::Value baja = data::CampoSiHay(&caratula, "CAR_FECHABAJA");
    if (baja.isNull()) return "";
    const db::DateTime fecha = baja.toDate();
    if (fecha.yyyymmdd() == treasury::ParametroIE(s, "PAR_GEN_FECHASINI").toText()) return "";
    return "Eliminado el " + fecha.ddmmyyyy();
}

void TeclaDocumento(ui::Form& form, ui::TabControl& solapas, int& tecla) {
    if (tecla == ui::keys::Return) {
        forms::EnfocarControlSiguiente(tecla, form);
    } else if (tecla == ui::keys::Escape) {
        const forms::RegistroFormulario* r = forms::EntradaFormulario(form);
        forms::EnfocarControlAnterior(form, &solapas, r ? r->Solapas : forms::SolapasVacias);
    }
}

void RefrescarFondoLlamador(ui::Form*& llamador) {
    if (!llamador) return;
    for (const char* fondo : {"SFRMFondo", "SfrmFondo"})
        if (auto* c = dynamic_cast<ui::Container*>(llamador->findControl(fondo))) c->refresh();
    llamador = nullptr;
}

void LiberarBloqueosFilas(ui::Form& form, data::Session& s, ui::Grid& g, int columna, const char* tabla) {
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        const std::string clave = forms::ObtenerCelda(form, g, fila, columna, false, "");
        if (!clave.empty()) data::IEDesbloquearReg(s, "BASE_DE_DATOS", tabla, clave);
    }
}

void VaciarGrillaSolapa(ui::Form& form, ui::Frame& marco, ui::Grid& g, forms::DefinicionTabla& t, int filas) {
    marco.setEnabled(true);
    g.setEnabled(true);
    forms::DesbloquearCeldas(form, g, -1, -1, -1, -1);
    forms::LimpiarGrilla(form, g, t);
    g.setMaxRows(filas);
}

}  // namespace documents
