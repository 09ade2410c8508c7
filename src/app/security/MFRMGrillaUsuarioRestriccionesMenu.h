#pragma once
// "Restricciones Asociadas a la Opción de Menú": the restriction rows of one menu object or button
// (entity type "7"), which the define-security step opens with the object in its four boxes and
// PrimeraActivacion. Adds and deletes through the restrictions editor.
#include "app/security/ValidadoresRestricciones.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"

namespace permisos {

class MFRMGrillaUsuarioRestriccionesMenu : public forms::Formulario {
  public:
    explicit MFRMGrillaUsuarioRestriccionesMenu(data::Session& s);

    ui::Label& MLBLSubsistema = add<ui::Label>("MLBLSubsistema");
    ui::TextBox& FTXTSubsistema = add<ui::TextBox>("FTXTSubsistema");
    ui::Label& MLBLNombreFormulario = add<ui::Label>("MLBLNombreFormulario");
    ui::TextBox& FTXTNombreFormulario = add<ui::TextBox>("FTXTNombreFormulario");
    ui::Label& MLBLNombreObjeto = add<ui::Label>("MLBLNombreObjeto");
    ui::TextBox& FTXTNombreObjeto = add<ui::TextBox>("FTXTNombreObjeto");
    ui::Label& MLBLIndexObjeto = add<ui::Label>("MLBLIndexObjeto");
    ui::IntegerBox& FPLIIndexObjeto = add<ui::IntegerBox>("FPLIIndexObjeto");
    ui::Grid& FSPRRestricciones = add<ui::Grid>("FSPRRestricciones");
    ui::Button& SCMDAgregar = add<ui::Button>("SCMDAgregar");
    ui::Button& SCMDBorrar = add<ui::Button>("SCMDBorrar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;

    // Reads the object's rows into the grid; the row count.
    int CargarGrilla();

  private:
    void Form_Activate();
    void FSPRRestricciones_GotFocus();
    void PrepararEntrega();
    void AbrirEditor();
    void SCMDSalir_Click();

    data::Session& s_;
    std::string modoAnterior_;
};

}  // namespace permisos
