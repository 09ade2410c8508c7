#pragma once
// The browse-and-edit pattern of an account's sub-records, written once for the four families that
// share it (contacts, bank accounts, delivery places, supplier incidents). A family's browse
// (`MFRMGrilla...`) derives from GrillaSubregistros, declares its controls in its own order and
// hands the shared ones to `Enlazar`; its edit form (`MFRMNovedades...`) derives from
// EdicionSubregistro (EdicionSubregistro.h). The family states only what differs: its list query,
// how a row's key reaches its session globals, its edit form, and what a load changes besides.
//
// The browse: the opener sets `PrimeraActivacion`, the account in FPLIUen, FPLICodigoCuenta and
// FTXTNombre and GLO_Modo ("S"/"s" selection: Seleccionar default and the double click chooses; ""
// no Seleccionar; another letter, Seleccionar shown but the double click modifies). The list is
// re-read whenever the grid takes the focus. Agregar, Modificar and Borrar ask their permission, the
// last two also refuse while another UEN is simulated without the account's numerator; every way of
// opening the edit form goes through `AbrirEdicion`. Seleccionar leaves GLO_Respuesta True with the
// row's key in the family's globals; Salir leaves it False and GLO_UenElegida, GLO_CodigoElegido 0.
#include "data/Session.h"
#include "forms/GrillaRecordset.h"
#include "forms/Libreria.h"
#include "platform/db/Dialect.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace accounts {

class EdicionSubregistro;

using forms::FormatoCelda;
using forms::MostrarEnGrilla;

// A list's SQL with its bound values.
struct ConsultaSubregistros {
    std::string sql;
    db::Params parametros;
};

// The search of a list on `columna`: from the text on, or containing it (any case), the text bound;
// nothing for an empty text.
void AgregarBusqueda(ConsultaSubregistros& c, const db::Dialect& dialecto, const char* columna,
                     const std::string& texto, bool enCualquierParte);

class GrillaSubregistros : public forms::Formulario {
  public:
    bool PrimeraActivacion = false;
    // The opener's inputs by name: PrimeraActivacion and the account's three header controls.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    std::int16_t Uen() const;
    std::int32_t Cuenta() const;

  protected:
    struct Controles {
        ui::IntegerBox& FPLIUen;
        ui::IntegerBox& FPLICodigoCuenta;
        ui::TextBox& FTXTNombre;
        ui::Grid& grilla;
        ui::Button& SCMDAgregar;
        ui::Button& SCMDModificar;
        ui::Button& SCMDBorrar;
        ui::Button& SCMDConsultar;
        ui::Button& SCMDSeleccionar;
        ui::Button& SCMDSalir;
        // The search by typing; null for a family without one.
        ui::TextBox* FTXTBuscar = nullptr;
        ui::OptionButton* MOPTBuscarInicial = nullptr;
        ui::OptionButton* MOPTBuscarLike = nullptr;
        ui::Timer* MTMRBuscar = nullptr;
        ui::Slider* MSLDBuscar = nullptr;
    };

    GrillaSubregistros(data::Session& s, std::string nombre);
    // Called last by the family's constructor: the shared handlers on its controls.
    void Enlazar(const Controles& controles);

    // ---- what a family states
    // The list of the browse's account, with the search text when there is one.
    virtual ConsultaSubregistros ArmarSqlGrilla() const = 0;
    // The current row's key into the family's globals; false when the grid cannot give it.
    virtual bool LeerFilaSeleccionada() = 0;
    // A new edit form (the browse sets it up, shows it and unloads it).
    virtual std::unique_ptr<EdicionSubregistro> CrearEdicion() = 0;
    // The family's part of the first activation and of every load (`filas` read, or -1).
    virtual void AlActivarPrimeraVez() {}
    virtual void DespuesDeCargar(int /*filas*/) {}
    // After a search that found nothing (its message shown).
    virtual void BusquedaSinRegistros() {}
    // Whether Modificar and Borrar refuse while another UEN is simulated (a family of no account says no).
    virtual bool ReglaSimulacion() const { return true; }
    // The list's cell of column `col` (a value that is not null): its text unless the family says.
    virtual std::string TextoCelda(int /*col*/, const db::Value& valor) const { return valor.toText(); }

    // ---- shared, for the family's handlers
    // Re-reads the list into the grid: the row count, or -1 when the read failed (the gateway said so).
    int CargarLista();
    // The focus back on the grid, which re-reads the list.
    void VolverAGrilla();
    // The search: the typed text and the option ("en cualquier parte" or "al principio").
    std::string TextoBuscar() const;
    // The number in column `col` of the grid's current row (0 for an empty cell); none without a row.
    std::optional<std::int32_t> NumeroFilaActual(int col) const;
    // The grid's columns: headers and widths in characters.
    static void DefinirColumnas(ui::Grid& g, std::initializer_list<std::pair<const char*, double>> columnas);
    bool BuscarEnCualquierParte() const;
    const Controles& controles() const { return *c_; }

    data::Session& s_;
    std::string modo_;

  private:
    void Form_Activate();
    void Grilla_GotFocus();
    void Grilla_LostFocus();
    void Grilla_DblClick(int fila);
    // Agregar ("A"), Modificar ("M"), Borrar ("B"), Consultar ("C"), in the order every way runs.
    void AbrirEdicion(const char* clavePermiso, const char* modo, bool leeFila, bool reglaSimulacion);
    bool PermiteSimulacion();
    void SCMDSeleccionar_Click();
    void SCMDSalir_Click();
    void FTXTBuscar_GotFocus();
    void FTXTBuscar_LostFocus();
    void MTMRBuscar_Timer();

    std::optional<Controles> c_;
    std::shared_ptr<db::RecordSet> filas_;
    std::string textoVisto_;
};

}  // namespace accounts
