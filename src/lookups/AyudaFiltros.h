#pragma once
// The filter dialogs: code fields above the grid (a bank, a UEN, a voucher type), each with the
// name of the row it names beside it and a small lookup button "..." (neither is a tab stop). The
// row a code names is the dialog's own result set, opened when the field is validated and closed
// when the dialog closes.
//
// Leaving a code field (unless CMCancelLostFocus skips it: an exit control, the error state, Esc)
// clears the load flag and validates; a valid field sets the flag again, shows its name and returns
// the list to its first row, so the grid, which loads only while the flag is set, lists with it.
// A field that fails says why ("Mensaje de Validacion") and keeps the focus.
#include "forms/Aperturas.h"
#include "forms/Validacion.h"
#include "lookups/Ayuda.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lookups {

struct CampoFiltro {
    ui::Edit* codigo = nullptr;
    ui::Edit* nombre = nullptr;
    ui::Button* boton = nullptr;
    std::string columnaNombre = {};                // of the row the code names
    std::string mensajeInexistente = {};           // a code with no row
    bool obligatorio = false;                      // an empty code says "Dato Obligatorio"
    std::vector<const ui::Control*> salidas = {};  // where the focus may go without a check
    // Reads the row a (non-empty) code names.
    std::function<db::RecordSet(const std::string& codigo)> abrir = {};
    // A code this calls partial (the beginning of an account code: a range of the list) is right
    // without a row; none: every code names one.
    std::function<bool(const std::string& codigo)> completo = {};
    // The refusal of a row the code names ("" allows it): a row the caller left out of the list.
    std::function<std::string(const db::RecordSet& fila)> rechazo = {};
    std::string titulo = forms::kTituloValidacion;  // of the refusal's box
    // What a field that was left and refused does after its message.
    std::function<void()> alRechazar = {};
    std::optional<db::RecordSet> fila = {};  // none: no object
};

// LlenarCampo's modes: open the row the code names, or show its name.
enum class ModoCampo { Abrir, Mostrar };

class AyudaFiltros : public Ayuda {
  public:
    using Ayuda::Ayuda;

  protected:
    // Declares a filter field; its LostFocus is hooked here.
    CampoFiltro& AgregarCampo(CampoFiltro campo);
    void LlenarCampo(ModoCampo modo, CampoFiltro& campo);
    // False when the field is wrong (said, the focus kept on it) or its check failed unexpectedly.
    bool ValidarCampo(CampoFiltro& campo);
    void CerrarRecordsets() override;
    // The field's code as stored text, "" when empty.
    std::string Valor(CampoFiltro& campo);
    void EscribirCodigo(CampoFiltro& campo, const std::string& codigo);
    // A preset code: in the field with its name, field and button disabled.
    void Presetear(CampoFiltro& campo, const std::string& codigo);
    // The code chosen in an inner lookup opened by a button, or nothing.
    std::optional<std::string> ElegirCodigo(const std::string& formulario, std::string_view campo,
                                            std::vector<forms::PropiedadApertura> propiedades = {});
    // After a lookup button wrote its code: the field checked and, when right, its name shown, the
    // load flag set and the focus on the grid, which lists with it. False when wrong.
    bool ValidarDesdeBoton(CampoFiltro& campo);
    // A lookup button that names the code without a check (the voucher types): the code chosen in
    // `formulario` is written, its row read and named, the list may load when the code names a
    // row, and the focus goes to the grid.
    void ElegirSinValidar(CampoFiltro& campo, const std::string& formulario, std::string_view columna,
                          std::vector<forms::PropiedadApertura> propiedades = {});
    // The load flag of the grid definition.
    void HabilitarCarga(bool habilitada);
    // The row of a UEN in IESUCURSALES (its name SUC_DENOMINACION), for the UEN fields.
    db::RecordSet AbrirSucursal(const std::string& codigo);
    // The row of a bank in IEBANCOS (its name BCO_DENOMINACION), for the bank fields.
    db::RecordSet AbrirBanco(const std::string& codigo);

  private:
    void Campo_LostFocus(CampoFiltro& campo);
    std::vector<std::unique_ptr<CampoFiltro>> campos_;
};

// The whole number a code field holds, or nothing when it is not one (no row can have it).
std::optional<std::int32_t> CodigoEntero(const std::string& codigo);

}  // namespace lookups
