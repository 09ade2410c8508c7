#pragma once
// What the three chequebook windows (the query IEMFRMConChequeras, the chequebook IEMFRMChequeras and
// its usage IEMFRMConUtilizacionChequera) share: the keys that move the focus, the line break of the
// messages, the bank's and the bank account's rows they show, and the refresh of the calling form.
#include "data/Session.h"
#include "forms/OrdenGrilla.h"
#include "forms/ResultadoGrilla.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace treasury::chequeras {

// What the chequebook window and the usage query take from the chequebook query: the value class
// (0 means 2) and the chequebook's key (bank, first and last number), set by name.
struct ClaveAbierta {
    std::uint8_t FI_ClaseValor = 0;
    std::string GS_Cla_BCQ_CODIGOBANCO, GS_Cla_BCQ_DESDECHEQUE, GS_Cla_BCQ_HASTACHEQUE;
    // One of them by its name; false for any other name.
    bool AsignarClaveAbierta(std::string_view nombre, const db::Value& v);
};

// A window of the chequebooks: modal, fixed (no resize, no control box, not movable), centred on its
// owner, with key preview.
void VentanaFija(ui::Form& form);
// A value as text, "" for Null.
std::string Texto(const db::Value& v);
// The value class chosen in a class list; 2 when none is.
std::uint8_t ClaseElegida(const ui::ComboBox& combo);

// A browse grid read only, by whole rows, of `visibles` rows, with these headers (static cells).
void PrepararGrilla(ui::Grid& grid, int visibles, const std::vector<const char*>& cabeceras);
// The grid's table definition (the window's first grid area); nullptr before the window registered.
forms::DefinicionTabla* TablaGrilla(const ui::Form& form, std::int16_t fare);
// Reads the grid again under the hourglass; a failure shows the error box and leaves it as it was.
void LeerGrilla(ui::Form& form, ui::Grid& grid, forms::GrillaConsulta& consulta, const std::string& rutina);
// The selected row of the browse (its position in the rows), or 0.
int FilaActual(const forms::GrillaConsulta* consulta);
// Salir of a list window: its registry slot released, the status bar cleared, hidden.
void SalirVentana(ui::Form& form, std::int16_t fare);

// Enter moves to the next control, Escape to the previous one (the key is then spent).
void MoverFocoConTeclas(ui::Form& form, int& tecla);
// The forms library's line break.
std::string SaltoLinea(const ui::Host& host);
// The bank code typed in a field: nullopt when empty or not a 16-bit number.
std::optional<std::int16_t> CodigoBanco(const std::string& texto);
// BCO_DENOMINACION of the bank; nullopt without a row. On the read connection; raises.
std::optional<std::string> NombreBanco(data::Session& s, std::int16_t banco);
// The bank account's row (BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_DENOMINACION, BCT_FECHABAJA,
// BCT_CAUT_FORMATO); nullopt for an empty account or without a row. On the read connection; raises.
std::optional<db::RecordSet> LeerCuentaBancaria(data::Session& s, std::int16_t banco,
                                                const std::string& cuenta);
// The background frame SFRMFondo of the calling form, refreshed; nothing without one.
void RefrescarFondo(ui::Form* tabla);

// A grid's rows with the columns the grid computes from each row (a date shown dd/mm/yyyy, a code's
// name): `calculo` answers a computed column of a row, nullopt for a column of the rows themselves.
class ResultadoCalculado : public forms::ResultadoGrilla {
  public:
    using Calculo = std::function<std::optional<db::Value>(forms::ResultadoGrilla& filas, int posicion,
                                                           std::string_view nombre)>;
    ResultadoCalculado(std::unique_ptr<forms::ResultadoGrilla> filas, Calculo calculo)
        : filas_(std::move(filas)), calculo_(std::move(calculo)) {}
    int CantidadFilas() override { return filas_->CantidadFilas(); }
    bool EsFin() const override { return filas_->EsFin(); }
    int AbsolutePosition() const override { return filas_->AbsolutePosition(); }
    void MoverA(int posicion) override { filas_->MoverA(posicion); }
    db::Value Campo(std::string_view nombre) override;
    db::Value CampoEn(int posicion, std::string_view nombre) override;
    forms::ResultadoGrilla& filas() { return *filas_; }

  private:
    std::unique_ptr<forms::ResultadoGrilla> filas_;
    Calculo calculo_;
};

// A date column as the grids show it: dd/mm/yyyy, empty for none.
db::Value FechaVista(const db::Value& v);

}  // namespace treasury::chequeras
