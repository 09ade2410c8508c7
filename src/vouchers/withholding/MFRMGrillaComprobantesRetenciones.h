#pragma once
// The list of the withholding and perception vouchers (GLO_TipoProceso "R") and of the livestock
// settlements made by others ("LH": PARCIALCABEZA and FINALCABEZA together), of one side, filtered
// by voucher code, account and date range; it hands the chosen voucher, or a new one, to the voucher
// form (MFRMVentasComprasRetenciones, or MFRMVentasComprasHacienda for "LH", opened by name) in the
// mode the user asks for, and reads the list again when that form closes.
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "vouchers/FiltroCuentaGrilla.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vouchers {

struct FiltroRetenciones {
    std::string TipoProceso;    // "R" or "LH"
    std::string CompraVenta;    // "C" or "V"
    std::string Tipo, Codigo;   // empty: every voucher code
    std::string TablaMaestra;   // of the chosen code ("LH"): PARCIALCABEZA or FINALCABEZA
    std::int16_t Uen = 0;       // 0: every UEN
    std::int32_t Cuenta = 0;    // 0: every account
    db::DateTime Desde, Hasta;  // both days included
};

struct ConsultaRetenciones {
    std::string sql;
    db::Params parametros;
};

// The list's query, newest first; none for a process it does not serve or an "LH" code whose master
// table is neither settlement table. Typed values are bound.
std::optional<ConsultaRetenciones> ConsultaComprobantesRetenciones(const FiltroRetenciones& f);

class MFRMGrillaComprobantesRetenciones : public ui::Form {
  public:
    explicit MFRMGrillaComprobantesRetenciones(data::Session& s);

    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    ui::Panel& SPNLParcial = add<ui::Panel>("SPNLParcial");
    ui::Frame& SSFRCompraVenta = add<ui::Frame>("SSFRCompraVenta");
    ui::OptionButton& SOPTCompra = addTo<ui::OptionButton>(SSFRCompraVenta, "SOPTCompra");
    ui::OptionButton& SOPTVenta = addTo<ui::OptionButton>(SSFRCompraVenta, "SOPTVenta");
    ui::TextBox& FTXTCompraVenta = add<ui::TextBox>("FTXTCompraVenta");
    ui::Label& MLBLComprobante = add<ui::Label>("MLBLComprobante");
    ui::ComboBox& MDBCComprobantes = add<ui::ComboBox>("MDBCComprobantes");
    ui::Button& SCMDUen = add<ui::Button>("SCMDUen");
    ui::IntegerBox& FPLIcodigoUencuenta = add<ui::IntegerBox>("FPLIcodigoUencuenta");
    ui::TextBox& FTXTNombreuen = add<ui::TextBox>("FTXTNombreuen");
    ui::Button& SCMDCuenta = add<ui::Button>("SCMDCuenta");
    ui::IntegerBox& FPLICodigoCuenta = add<ui::IntegerBox>("FPLICodigoCuenta");
    ui::TextBox& FTXTRazonSocial = add<ui::TextBox>("FTXTRazonSocial");
    ui::Button& SCMDAyuda = add<ui::Button>("SCMDAyuda");
    ui::Button& SCMDFecha = add<ui::Button>("SCMDFecha");
    ui::DateBox& FPDTFechadesde = add<ui::DateBox>("FPDTFechadesde");
    ui::Label& MLBLAl = add<ui::Label>("MLBLAl");
    ui::DateBox& FPDTFechahasta = add<ui::DateBox>("FPDTFechahasta");
    ui::Grid& FSPRComprobantes = add<ui::Grid>("FSPRComprobantes");
    ui::Label& MLBLRazonsocialTitulo = add<ui::Label>("MLBLRazonsocialTitulo");
    ui::Label& MLBLRazonsocial = add<ui::Label>("MLBLRazonsocial");
    ui::Button& SCMDAgregar = add<ui::Button>("SCMDAgregar");
    ui::Button& SCMDModificar = add<ui::Button>("SCMDModificar");
    ui::Button& SCMDConsultar = add<ui::Button>("SCMDConsultar");
    ui::Button& SCMDBorrar = add<ui::Button>("SCMDBorrar");
    ui::Button& SCMDCopiaralportapapeles = add<ui::Button>("SCMDCopiaralportapapeles");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    // "C" purchases only, "V" sales only, anything else: the user chooses.
    std::string ParCompraVenta;
    void InicializarFiltros();

    // The form's state, read by tests.
    std::string ModoFormulario;
    std::string LOC_TipoComprobante, LOC_CodigoComprobante, LOC_TablaMaestra;
    std::string LOC_UltimoSQL;

    // Reads the list (as when the grid gets the focus); the row count.
    int CargarGrilla();
    // The current row into the document-key globals; false when its cells cannot be read.
    bool LeerComprobanteElegido();

  private:
    void Form_Activate();
    void CargarComboComprobantes();
    void MDBCComprobantes_Click();
    void MDBCComprobantes_Validate(bool& cancel);
    void FPLIcodigoUencuenta_Validate(bool& cancel);
    void FPLICodigoCuenta_Validate(bool& cancel);
    void SCMDAyuda_Click();
    CamposCuentaFiltro camposCuenta();
    void SCMDAgregar_Click();
    void SCMDModificar_Click();
    void SCMDConsultar_Click();
    void SCMDBorrar_Click();
    void SCMDCopiaralportapapeles_Click();
    void SCMDSalir_Click();
    void elegirLado(const std::string& lado);
    void bloquearCuenta(bool bloqueada);
    void mostrarRazonSocial(int fila);
    bool permiso(std::string_view boton);
    // Opens the voucher form of the process in `modo` ("A", "M", "C", "B"); "" when no form serves it.
    void abrirComprobante(const std::string& modo);
    FiltroRetenciones filtro() const;

    data::Session& s_;
    bool iniciando_ = false;
};

// The openers: the main-menu items (their permission asked first) and the receipt form's button,
// which opens a new list preset to sales and, when both are above 0, to the receipt's account.
void AbrirListaRetenciones(data::Session& s, const std::string& tipoProceso);
void AbrirRetencionesVentasRecibo(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta);
// Registers the list by name: for the main menu (the process in GLO_CodigoComprobanteInicial) and for
// the receipt's button (ParCompraVenta "V", its account in FPLIcodigoUencuenta and FPLICodigoCuenta,
// through AbrirRetencionesVentasRecibo and its permission).
void RegistrarListaRetenciones(forms::Aperturas& registro);

}  // namespace vouchers
