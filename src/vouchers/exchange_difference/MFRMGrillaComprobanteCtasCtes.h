#pragma once
// The current-account vouchers issued or received through the voucher forms, of one side ("Venta",
// "Compra", "Otros"), filtered by account, dates, voucher code, point of sale and number (and, for the
// exchange-difference notes, by the treasury document whose differences they settled). The main menu
// opens it for the adjustment notes (ComunDifCambio "C") and for the issued exchange differences
// ("D"); it opens the chosen voucher in the form that owns it (the sales or purchase note, the sales
// invoicing form, the application voucher) to consult or delete it, or an empty one to add a voucher,
// and reads the list again each time it gets the focus back, and as the filters change.
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "vouchers/FiltroCuentaGrilla.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vouchers {

struct FiltroComprobantesCtasCtes {
    std::string ComunDifCambio;  // "C" or "D"
    std::string Lado;            // "V" sales, "C" purchases, "O" others
    std::string Tipo, Codigo;    // empty: every code of the side
    std::int16_t Uen = 0;        // 0: every UEN
    std::int32_t Cuenta = 0;     // 0: every account
    db::DateTime Desde, Hasta;   // both days included
    std::int16_t Sucursal = 0;   // 0: every point of sale
    std::int32_t Numero = 0;     // 0: every number
    std::int16_t CaratulaSucursal = 0;
    std::int32_t CaratulaNumero = 0;
};

struct ConsultaComprobantesCtasCtes {
    std::string sql;
    db::Params parametros;
};

// The list's query, newest first, with the grid's values under the names FECHA, TIPO, CODIGO, LETRA,
// SUCURSAL, NUMERO, UEN, CUENTA, RAZONSOCIAL, OBSERVACION and CYO ("S" for a settlement made on behalf
// of others). Typed values are bound.
ConsultaComprobantesCtasCtes ArmarConsultaComprobantes(const FiltroComprobantesCtasCtes& f);

class MFRMGrillaComprobanteCtasCtes : public forms::Formulario {
  public:
    explicit MFRMGrillaComprobanteCtasCtes(data::Session& s);

    ui::TextBox& Auxiliar = add<ui::TextBox>("Auxiliar");
    ui::Panel& SPNLParcial = add<ui::Panel>("SPNLParcial");
    ui::Frame& SSFRCompraVenta = add<ui::Frame>("SSFRCompraVenta");
    ui::OptionButton& SOPTVenta = addTo<ui::OptionButton>(SSFRCompraVenta, "SOPTVenta");
    ui::OptionButton& SOPTCompra = addTo<ui::OptionButton>(SSFRCompraVenta, "SOPTCompra");
    ui::OptionButton& SOPTOtros = addTo<ui::OptionButton>(SSFRCompraVenta, "SOPTOtros");
    ui::Button& SSCommand1 = add<ui::Button>("SSCommand1");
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
    ui::Label& MLBLSucursal = add<ui::Label>("MLBLSucursal");
    ui::IntegerBox& FPLIUENComprobante = add<ui::IntegerBox>("FPLIUENComprobante");
    ui::Label& MLBLNumero = add<ui::Label>("MLBLNumero");
    ui::IntegerBox& FPLINumeroComprobante = add<ui::IntegerBox>("FPLINumeroComprobante");
    ui::Button& SCMDCaratula = add<ui::Button>("SCMDCaratula");
    ui::IntegerBox& FPLICaratulaUen = add<ui::IntegerBox>("FPLICaratulaUen");
    ui::IntegerBox& FPLICaratulaNro = add<ui::IntegerBox>("FPLICaratulaNro");
    ui::Grid& FSPRComprobantes = add<ui::Grid>("FSPRComprobantes");
    ui::Button& SCMDConsultar = add<ui::Button>("SCMDConsultar");
    ui::Button& SCMDBorrar = add<ui::Button>("SCMDBorrar");
    ui::Button& SCMDAgregar = add<ui::Button>("SCMDAgregar");
    ui::Button& SCMDCopiaralportapapeles = add<ui::Button>("SCMDCopiaralportapapeles");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");
    ui::MenuItem& MNU_TipoFacturacion = add<ui::MenuItem>("MNU_TipoFacturacion");
    ui::MenuItem& MNU_TipoFacuracionConceptos =
        add<ui::MenuItem>("MNU_TipoFacuracionConceptos", &MNU_TipoFacturacion);
    ui::MenuItem& MNU_TipoFacturacionManual =
        add<ui::MenuItem>("MNU_TipoFacturacionManual", &MNU_TipoFacturacion);

    bool PrimeraActivacion = false;
    std::string ComunDifCambio;

    // The form's state, read by tests.
    std::string ModoAnterior;
    std::string TipoSeleccionado, CodigoSeleccionado;
    bool FacturarPorConceptos = false;
    std::string UltimoSQL;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& v);
    // Reads the list (as when the grid gets the focus); the row count. An empty list says so when
    // `avisarVacia`: the user asked for it, not when it is read again as a document they opened closes
    // (a deleted last row, a cancelled new note: the list simply shows what is left). An empty list for
    // a chosen voucher enables "Agregar", and focuses it when `moverFoco`.
    int CargarGrilla(bool avisarVacia = true, bool moverFoco = true);
    // Reads the list again, quietly and leaving the focus where it is, when the filters select other
    // vouchers than the ones listed: once the first activation set them, and as the user chooses a
    // voucher or a side or leaves a filter typed.
    void ListarSiCambioElFiltro();
    // The active row into the document key of the session; false (nothing changed) when it cannot.
    bool LeerFilaSeleccionada();
    // The chosen voucher has detail lines (it was made line by line by the invoicing forms).
    bool TieneRenglones();

  private:
    void Form_Activate();
    void Form_Unload();
    void elegirLado();
    void CargarComboComprobantes();
    void MDBCComprobantes_Click();
    void SCMDAyuda_Click();
    void SCMDConsultar_Click();
    void SCMDBorrar_Click();
    void SCMDAgregar_Click();
    void SCMDCopiaralportapapeles_Click();
    void SCMDSalir_Click();
    std::string lado() const;
    bool permiso(std::string_view boton);
    // Opens a form by name with its first activation (and `masPropiedades`), modally.
    void abrir(const char* formulario, std::vector<forms::PropiedadApertura> masPropiedades = {});
    void abrirFacturacion();
    // The focus back on the list after a button of it: the list read again, quietly when a document
    // was opened from it and closed.
    void volverALista();
    FiltroComprobantesCtasCtes filtro() const;
    CamposCuentaFiltro camposCuenta();

    data::Session& s_;
    bool iniciando_ = false;
    // A document was opened from the list (abrir), and the focus is on its way back to the list.
    bool documentoAbierto_ = false, volviendoDeDocumento_ = false;
    // The list was read, with these values for the markers of `UltimoSQL`.
    bool listado_ = false;
    db::Params parametrosListados_;
};

void AbrirGrillaComprobanteCtasCtes(forms::Apertura& a);

}  // namespace vouchers
