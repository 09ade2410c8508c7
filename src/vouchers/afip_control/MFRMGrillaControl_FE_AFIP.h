#pragma once
// The control of the issued electronic vouchers against AFIP: lists the stored vouchers of the
// electronic books for a period, asks AFIP for each of them, looks for the numbers AFIP authorised
// that the system lacks (gaps in each stored run, and numbers before and after it within the
// period), and paints red every row whose CAE AFIP does not confirm. One login and one connection
// serve a whole run; the window keeps repainting between queries.
#include "business/TicketAccesoAFIP.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vouchers {

// One electronic voucher book of the filter combo, with the lowest and highest number seen by the
// last control (0 and 0: none).
struct TalonarioControlAFIP {
    std::string Tipo;
    std::int16_t Sucursal = 0;
    int TipoAFIP = 0;
    std::int32_t Menor = 0, Mayor = 0;
};

struct ConsultaControlAFIP {
    std::string sql;
    db::Params parametros;
};

// The stored vouchers of the electronic books dated between the two days (both included), of one book
// when given, ordered by point of sale, AFIP type and number. Typed values are bound.
ConsultaControlAFIP ConsultaComprobantesControlAFIP(const db::DateTime& desde, const db::DateTime& hasta,
                                                    const TalonarioControlAFIP* talonario);

class MFRMGrillaControl_FE_AFIP : public ui::Form {
  public:
    explicit MFRMGrillaControl_FE_AFIP(data::Session& s);

    // The grid's columns.
    enum Col {
        ColFecha = 1,
        ColComprobante,
        ColImporte,
        ColCAE,
        ColClaveAFIP,
        ColCAEAFIP,
        ColEstado,
        ColRazonSocial,
        ColTipoAFIP,
        ColSucursal,
        ColNumero,
        ColSucursalOrden,
        ColNumeroOrden,
        ColIdentificacion,
        ColOrden,
        ColCantidad = ColOrden
    };

    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLTituloComprobante = addTo<ui::Label>(SFRMCuenta, "MLBLTituloComprobante");
    ui::ComboBox& MDBCComprobante = addTo<ui::ComboBox>(SFRMCuenta, "MDBCComprobante");
    ui::Button& SCMDFecha = addTo<ui::Button>(SFRMCuenta, "SCMDFecha");
    ui::DateBox& FPDTFechadesde = addTo<ui::DateBox>(SFRMCuenta, "FPDTFechadesde");
    ui::Label& MLBLAl = addTo<ui::Label>(SFRMCuenta, "MLBLAl");
    ui::DateBox& FPDTFechahasta = addTo<ui::DateBox>(SFRMCuenta, "FPDTFechahasta");
    ui::Label& MLBLGenerando = addTo<ui::Label>(SFRMCuenta, "MLBLGenerando");
    ui::ProgressBar& MPGBProgreso = addTo<ui::ProgressBar>(SFRMCuenta, "MPGBProgreso");
    ui::Label& MLBLComprobante = addTo<ui::Label>(SFRMCuenta, "MLBLComprobante");
    ui::Grid& FSPRLPG = add<ui::Grid>("FSPRLPG");
    ui::Label& MLBLTituloRazonsocial = add<ui::Label>("MLBLTituloRazonsocial");
    ui::Label& MLBLRazonsocial = add<ui::Label>("MLBLRazonsocial");
    ui::Button& SCMDConsultarAFIP = add<ui::Button>("SCMDConsultarAFIP");
    ui::Button& SCMDCopiaralportapapeles = add<ui::Button>("SCMDCopiaralportapapeles");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    // One entry per combo item after "Todos".
    std::vector<TalonarioControlAFIP> Talonarios;
    std::string ModoFormulario;

    void InicializarFiltros();
    // The grid got the focus: the selection and the control, when a filter changed since the last run.
    void FSPRLPG_GotFocus();
    // The stored rows of the filters, then the control; the row count.
    int Seleccionar();
    void ControlarComprobantesAFIP();

  private:
    struct Consulta;
    void Form_Activate();
    void SCMDConsultarAFIP_Click();
    void SCMDCopiaralportapapeles_Click();
    void SCMDSalir_Click();
    const TalonarioControlAFIP* talonarioElegido() const;
    // One query of AFIP; an answer listing errors with blank texts is asked once more.
    Consulta consultar(business::ComponenteWSAFIP& afip, int sucursal, int tipo, std::int32_t numero);
    void iniciarPaso(const char* titulo, int pasos);
    void avanzarPaso(int paso);
    int agregarFila();
    bool controlarSecuencia(business::ComponenteWSAFIP& afip);
    // False when a search query failed: the control ends there.
    bool verificarRango(business::ComponenteWSAFIP& afip);
    bool buscarFuera(business::ComponenteWSAFIP& afip, TalonarioControlAFIP& t, std::int32_t ultimo);
    void ordenarGrilla();
    void marcarInconsistencias();
    bool enPeriodo(const std::string& yyyymmdd) const;

    data::Session& s_;
    int ultimoIndice_ = 0;
    std::string ultimoDesde_, ultimoHasta_;
};

void RegistrarControlComprobantesAFIP(forms::Aperturas& registro);

}  // namespace vouchers
