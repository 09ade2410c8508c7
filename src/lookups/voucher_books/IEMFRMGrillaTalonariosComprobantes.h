#pragma once
// "Consulta de Talonarios de Comprobantes": the register of voucher books (COMPROBANTES) in a paged
// grid with filters, and the way in to the book edit window (IEMFRMTalonariosComprobantes).
//
// Modes (`Action`): 0 the main menu's register (every button as designed), 4 view, 5 select (the CAI
// button of a voucher window: the filters it gives are fixed, and the chosen book's CAI, expiry and
// fiscal-controller flag come back in Sal_Cai, Sal_VtoCai, Sal_ControladorFiscal), 6 maintenance.
// LOC_Propios lists the company's own CAI books (the main menu passes the company's CUIT in
// Sal_Cai), LOC_CAC the grain books with a CAC and their forms used, eliminated and pending.
//
// The grid reads the books when it gets the focus with valid filters and a reload pending, a page of
// 21 rows at a time as the user scrolls (forms::GrillaConsulta over a paged result). Every way of
// opening a book (the buttons, a double click or Enter) asks the permission of its button first; a
// read that fails shows the error box and leaves the window as it was.
#include "business/Cuit.h"
#include "data/Session.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/OrdenGrilla.h"
#include "forms/ResultadoGrilla.h"
#include "lookups/voucher_books/LectorTalonarios.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace forms {
struct Apertura;
}

namespace lookups {

// `PR_Det_Comprobantes`: the register's books as the grid shows them, read a page at a time, with
// the columns the grid computes from each row (the type shown, the expiry as dd/mm/yyyy, the forms
// of the book and, in the CAC mode, those used, eliminated and pending).
class ResultadoTalonarios : public forms::ResultadoGrilla {
  public:
    ResultadoTalonarios(data::Session& s, std::unique_ptr<forms::ResultadoPaginado> libros, bool conUso);
    int CantidadFilas() override { return libros_->CantidadFilas(); }
    bool EsFin() const override { return libros_->EsFin(); }
    int AbsolutePosition() const override { return libros_->AbsolutePosition(); }
    void MoverA(int posicion) override { libros_->MoverA(posicion); }
    db::Value Campo(std::string_view nombre) override;
    db::Value CampoEn(int posicion, std::string_view nombre) override;
    // Page reads so far.
    int LecturasPagina() const { return libros_->LecturasPagina(); }

  private:
    UsoTalonario uso(int posicion);
    data::Session& s_;
    std::unique_ptr<forms::ResultadoPaginado> libros_;
    bool conUso_;
    std::map<int, UsoTalonario> usos_;
};

class IEMFRMGrillaTalonariosComprobantes : public forms::Formulario {
  public:
    explicit IEMFRMGrillaTalonariosComprobantes(data::Session& s);
    ~IEMFRMGrillaTalonariosComprobantes() override;

    // ---- what the caller sets before showing it, and reads after it closed
    std::uint8_t Action = 0;
    bool primeractivacion = false;
    bool LOC_Propios = false;
    bool LOC_CAC = false;
    std::string ParCuit;
    std::string ParLetra;
    std::int16_t ParPuntoVenta = 0;
    std::int32_t ParComprobante = 0;
    bool ParVarios = false;
    std::string Sal_Cai;  // on entry in the own-books and CAC modes: the CUIT shown
    db::DateTime Sal_VtoCai;
    std::string Sal_ControladorFiscal;
    // An input by its property name; false for a name the window does not have.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // ---- the window
    ui::Frame& SFRMFondo = add<ui::Frame>("SFRMFondo");
    ui::Label& MLBLCuit = addTo<ui::Label>(SFRMFondo, "MLBLCuit");
    ui::MaskBox& FmskCuit = addTo<ui::MaskBox>(SFRMFondo, "FmskCuit", business::kMascaraCuit);
    ui::TextBox& FtxtCuitDe = addTo<ui::TextBox>(SFRMFondo, "FtxtCuitDe");
    ui::TextBox& FtxtEmisor = addTo<ui::TextBox>(SFRMFondo, "FtxtEmisor");
    ui::CheckBox& MCHKSoloVencidos = addTo<ui::CheckBox>(SFRMFondo, "MCHKSoloVencidos");
    ui::DateBox& FPDTFecha = addTo<ui::DateBox>(SFRMFondo, "FPDTFecha");
    ui::Label& MLBLLetra = addTo<ui::Label>(SFRMFondo, "MLBLLetra");
    ui::TextBox& FtxtLetra = addTo<ui::TextBox>(SFRMFondo, "FtxtLetra");
    ui::Label& MLBLPuntoVenta = addTo<ui::Label>(SFRMFondo, "MLBLPuntoVenta");
    ui::IntegerBox& FintPuntoVenta = addTo<ui::IntegerBox>(SFRMFondo, "FintPuntoVenta");
    ui::Label& MLBLComprobante = addTo<ui::Label>(SFRMFondo, "MLBLComprobante");
    ui::IntegerBox& FintComprobante = addTo<ui::IntegerBox>(SFRMFondo, "FintComprobante");
    ui::Label& MLBLTipo = addTo<ui::Label>(SFRMFondo, "MLBLTipo");
    ui::ComboBox& McboTipoComprobante = addTo<ui::ComboBox>(SFRMFondo, "McboTipoComprobante");
    ui::Grid& Ssprtabla = addTo<ui::Grid>(SFRMFondo, "Ssprtabla");
    ui::Button& SCMDConsultar = add<ui::Button>("SCMDConsultar");
    ui::Button& SCMDAgregar = add<ui::Button>("SCMDAgregar");
    ui::Button& SCMDEliminar = add<ui::Button>("SCMDEliminar");
    ui::Button& SCMDModificar = add<ui::Button>("SCMDModificar");
    ui::Button& SCMDSeleccionar = add<ui::Button>("SCMDSeleccionar");
    ui::Button& ScmdListar = add<ui::Button>("ScmdListar");
    ui::Button& ScmdRefrescar = add<ui::Button>("ScmdRefrescar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    // The grid's columns.
    enum Columna {
        ColCuit = 1,
        ColTipo,
        ColLetra,
        ColPuntoVenta,
        ColPrimero,
        ColUltimo,
        ColCai,
        ColVencimiento,
        ColControladorFiscal,
        ColTotal,
        ColUtilizados,
        ColEliminados,
        ColPendientes,
        Columnas = ColPendientes
    };
    // The books the grid shows (no object before the first load).
    ResultadoTalonarios* PR_Det_Comprobantes() const;
    // The grid's table definition (area "SAR_SPRCBT"); nullptr before the first activation.
    forms::DefinicionTabla* tabla() const;

  private:
    ModoTalonarios modo() const { return {LOC_Propios, LOC_CAC}; }
    void Form_Activate();
    void Form_KeyDown(int& keyCode, int shift);
    void InicializarSpread();
    void FijarFiltro(ui::Edit& campo, bool fijo);
    void EnfocarPrimerCampo();
    void FmskCuit_LostFocus();
    void McboTipoComprobante_LostFocus();
    void McboTipoComprobante_GotFocus();
    void FiltroCambiado();
    void Ssprtabla_GotFocus();
    void Ssprtabla_LlenarSpread();
    void AjustarBotones();
    void Ssprtabla_DblClick(int columna, int fila);
    void Ssprtabla_KeyDown(int& keyCode, int shift);
    std::unique_ptr<forms::ResultadoGrilla> AbrirDetalle(const std::string& orderBy);
    // The current book's row (position above 0), or 0.
    int FilaActual() const;
    db::Value CampoActual(std::string_view nombre) const;
    ClaveTalonario ClaveActual() const;
    bool Permitido(std::string_view boton);
    // Opens the edit window in the mode given on the current book (on the CUIT filter for adding);
    // the caller has asked the permission of its button.
    void AbrirTalonario(std::uint8_t accion);
    // The permission of the button, then the edit window on the current book: every way of opening
    // one (its button, a double click, Enter) goes through here.
    void Ssprtabla_AltaPosic(const ClaveTalonario& clave);
    void SCMDAgregar_Click();
    void AbrirSobreFila(std::uint8_t accion, std::string_view permiso, bool recargar, const char* prefijo);
    void ElegirTalonario();
    void ScmdListar_Click();
    void ScmdRefrescar_Click();
    void Salir();

    data::Session& s_;
    bool recargaPendiente_ = false;
    std::unique_ptr<forms::GrillaConsulta> consulta_;
};

// The opener of the form registry: the caller's properties by name, shown modally, Sal_Cai,
// Sal_VtoCai and Sal_ControladorFiscal read back.
void AbrirGrillaTalonariosComprobantes(forms::Apertura& a);

}  // namespace lookups
