#pragma once
// "Tabla de Restricciones para un Usuario": the restriction rows of a UEN and a user, of every
// entity type (rows for every UEN are the transaction grid's). Adds, modifies and deletes through
// the restrictions editor, each behind its permission; in selection mode (GLO_Modo "S") the chosen
// row is left in the hand-over globals GLO_Restriccion....
#include "app/security/ValidadoresRestricciones.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <string>

namespace permisos {

// The names the grid shows for an entity type and an operation.
std::string NombreTipoEntidad(std::string_view tipo);
std::string NombreOperacion(std::string_view operacion);

class MFRMGrillaUsuariosRestricciones : public forms::Formulario {
  public:
    explicit MFRMGrillaUsuariosRestricciones(data::Session& s);

    ui::Panel& SPNLRestricciones = add<ui::Panel>("SPNLRestricciones");
    ui::Label& MLBLUenUsuario = addTo<ui::Label>(SPNLRestricciones, "MLBLUenUsuario");
    ui::IntegerBox& FPLIUenUsuario = addTo<ui::IntegerBox>(SPNLRestricciones, "FPLIUenUsuario");
    ui::TextBox& FTXTDescripcionUenUsuario =
        addTo<ui::TextBox>(SPNLRestricciones, "FTXTDescripcionUenUsuario");
    ui::Label& MLBLUsuario = addTo<ui::Label>(SPNLRestricciones, "MLBLUsuario");
    ui::ComboBox& MDBCUsuarios = addTo<ui::ComboBox>(SPNLRestricciones, "MDBCUsuarios");
    ui::Grid& FSPRRestricciones = addTo<ui::Grid>(SPNLRestricciones, "FSPRRestricciones");
    ui::Button& SCMDAgregar = add<ui::Button>("SCMDAgregar");
    ui::Button& SCMDModificar = add<ui::Button>("SCMDModificar");
    ui::Button& SCMDBorrar = add<ui::Button>("SCMDBorrar");
    ui::Button& SCMDSeleccionar = add<ui::Button>("SCMDSeleccionar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;

    // Columns of the grid: the six shown, then the raw values.
    enum Columna {
        Uen = 1,
        Usuario,
        Entidad,
        DescripcionEntidad,
        Operacion,
        IncExc,
        TipoEntidad,
        Entidad1,
        Entidad2,
        Entidad3,
        Entidad4,
        OperacionCodigo,
        Columnas = OperacionCodigo
    };
    // Reads the rows of the UEN and user chosen into the grid; the row count.
    int CargarGrilla();

  private:
    void Form_Activate();
    void LlenarUsuarios();
    void FPLIUenUsuario_Validate(bool& cancelar);
    void FSPRRestricciones_GotFocus();
    std::string TextoEntidad(const std::string& tipo, const std::string (&c)[4]);
    bool SeleccionarFila();
    void AbrirEditor(const std::string& tipo);
    void SCMDAgregar_Click();
    void Modificar(const char* clave, const char* modo);
    void SCMDSeleccionar_Click();
    void SCMDSalir_Click();

    data::Session& s_;
    std::string modoAnterior_;
};

}  // namespace permisos
