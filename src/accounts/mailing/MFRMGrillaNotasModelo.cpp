#include "accounts/mailing/MFRMGrillaNotasModelo.h"

#include "accounts/email/MOD_Emails.h"
#include "accounts/mailing/MFRMNovedadesNotasModelo.h"
#include "accounts/mailing/MFRMSeleccionCuentas.h"
#include "business/Archivos.h"

#include <string>

namespace accounts {

MFRMGrillaNotasModelo::MFRMGrillaNotasModelo(data::Session& s)
    : GrillaSubregistros(s, "MFRMGrillaNotasModelo") {
    setCaption("Definición de Notas Modelos");
    setStartPosition(StartPosition::CenterScreen);
    SPNLTitulo.setCaption("Definición de Notas Modelos");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FPLIUen, &FPLICodigoCuenta, &FTXTNombre})
        c->setVisible(false);
    MLBLBuscar.setCaption("Buscar");
    FTXTBuscar.setWidthChars(40);
    putInRow({&MLBLBuscar, &FTXTBuscar, &MOPTBuscarInicial, &MOPTBuscarLike});
    DefinirColumnas(FSPRNotasModelo, {{"Item", 6}, {"Descripción", 45}, {"Adjunto", 40}});
    SCMDEnviar.setCaption("&Enviar por Email");
    putInRow({&SCMDSeleccionar, &SCMDAgregar, &SCMDModificar, &SCMDBorrar, &SCMDConsultar, &SCMDEnviar,
              &SCMDSalir});
    SCMDEnviar.onClick = [this] { SCMDEnviar_Click(); };
    Controles c{FPLIUen,       FPLICodigoCuenta, FTXTNombre,    FSPRNotasModelo, SCMDAgregar,
                SCMDModificar, SCMDBorrar,       SCMDConsultar, SCMDSeleccionar, SCMDSalir};
    c.FTXTBuscar = &FTXTBuscar;
    c.MOPTBuscarInicial = &MOPTBuscarInicial;
    c.MOPTBuscarLike = &MOPTBuscarLike;
    c.MTMRBuscar = &MTMRBuscar;
    c.MSLDBuscar = &MSLDBuscar;
    Enlazar(c);
}

// A maintenance list: nothing to choose.
void MFRMGrillaNotasModelo::AlActivarPrimeraVez() {
    SCMDSeleccionar.setVisible(false);
}

void MFRMGrillaNotasModelo::DespuesDeCargar(int filas) {
    if (filas >= 0) SCMDEnviar.setEnabled(filas > 0);
}

// "al principio" lists the bodies that sort from the text on, as the search always has.
ConsultaSubregistros MFRMGrillaNotasModelo::ArmarSqlGrilla() const {
    ConsultaSubregistros c{
        "SELECT NML_IDNUMERO, NML_DESCRIPCION, NML_ADJUNTO FROM MAD_NOTASMODELO WHERE 1 = 1", {}};
    AgregarBusqueda(c, s_.GLO_ConexionADO->dialect(), "NML_CUERPO", TextoBuscar(), BuscarEnCualquierParte());
    c.sql += " ORDER BY NML_IDNUMERO DESC";
    return c;
}

bool MFRMGrillaNotasModelo::LeerFilaSeleccionada() {
    const auto nota = NumeroFilaActual(1);
    if (!nota) return false;
    nroNota_ = *nota;
    return true;
}

std::unique_ptr<EdicionSubregistro> MFRMGrillaNotasModelo::CrearEdicion() {
    auto edicion = std::make_unique<MFRMNovedadesNotasModelo>(s_);
    edicion->NroNotaModelo = s_.GLO_Modo == "A" ? 0 : nroNota_;
    return edicion;
}

void MFRMGrillaNotasModelo::SCMDEnviar_Click() {
    forms::ConManejoError(host(), false, [this] {
        if (!LeerFilaSeleccionada()) return false;
        MFRMSeleccionCuentas seleccion(s_);
        seleccion.load();
        seleccion.PrimeraActivacion = true;
        seleccion.Cantidad_A_Seleccionar = 0;
        seleccion.showModal();
        if (!s_.GLO_Respuesta.toBoolOr(false)) {
            seleccion.unload();
            return false;
        }
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(
            rs, s_.GLO_ConexionADO,
            "SELECT NML_ASUNTO, NML_CUERPO, NML_ADJUNTO FROM MAD_NOTASMODELO WHERE NML_IDNUMERO = ?",
            {db::Value(nroNota_)});
        if (!rs.eof()) {
            auto texto = [&rs](int i) { return rs[i].isNull() ? std::string() : rs[i].toText(); };
            EnviarNota(seleccion, texto(0), texto(1), texto(2));
            s_.GLO_Respuesta = true;
        }
        seleccion.unload();
        return true;
    });
    VolverAGrilla();
}

bool MFRMGrillaNotasModelo::EnviarNota(const MFRMSeleccionCuentas& seleccion, const std::string& asunto,
                                       const std::string& cuerpo, const std::string& adjunto) {
    using G = GrillaEtiquetas;
    const ui::Grid& g = seleccion.FSPRMaestroCuentas;
    // A path without "\" is the file's name as it stands, in no folder.
    const std::string carpeta = business::ObtenerCarpetaArchivo(adjunto);
    const std::string archivo = carpeta.empty() ? adjunto : business::ObtenerNombreArchivo(adjunto);
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        if (!seleccion.LeerMarcaFila(fila, G::ColMarca)) continue;
        s_.GLO_UenCuentaComprobante = static_cast<std::int16_t>(std::stoi(g.text(fila, G::ColUen)));
        s_.GLO_CodigoCuentaComprobante = std::stoi(g.text(fila, G::ColCuenta));
        if (!CargarDestinatariosEmail(s_, s_.GLO_UenCuentaComprobante, s_.GLO_CodigoCuentaComprobante, "F",
                                      kContactoNotaModelo))
            continue;
        s_.GLO_PathMails = carpeta;
        s_.GLO_ArchivoEmail = archivo;
        s_.GLO_CuerpoEmail = cuerpo;
        if (!EnviarEmailCuenta(s_, s_.GLO_UenCuentaComprobante, s_.GLO_CodigoCuentaComprobante, "F",
                               kContactoNotaModelo, carpeta, archivo, asunto, cuerpo, "", 0, "", 0))
            return false;
    }
    return true;
}

}  // namespace accounts
