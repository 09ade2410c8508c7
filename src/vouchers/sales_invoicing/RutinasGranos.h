#pragma once
// The grain side's routines the sales voucher form calls: whether a remito goes by e-mail, whether a
// voucher must name a delivery place, whether remito lines mix rubros under an automatic
// freight-voucher imputation, an article's stock, the toll-processing dictionary. The weighing's
// links (the romaneo adjustment, the weighing's remito, the freight voucher's print) wait for the
// weighing records; until then they are the seams below.
#include "data/Session.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vouchers {

// Class 9, code "RP" and behaviour option 73 "1".
bool EsRemitoConEnvioMail(data::Session& s, std::uint8_t clase, const std::string& codigo);
// Some line's article is in the dictionary of a supplier of category 'S' or 'Y', or the account has
// delivery places.
bool RequiereLugarEntrega(data::Session& s, const ui::Grid& g, int colRubro, int colSubrubro, int colArticulo,
                          std::int16_t uen, std::int32_t cuenta);
bool TieneLugaresEntrega(data::Session& s, std::int16_t uen, std::int32_t cuenta);
// False only with option 83 "1" when the lines mix rubros one of which has an automatic freight-voucher
// imputation.
bool VerificarRubrosValeFlete(data::Session& s, const ui::Grid& g, int colRubro);
bool TieneImputacionValeFlete(data::Session& s, const std::string& rubro);
// Entries less exits of the remito lines (warehouse 0: all); 0 when none.
double ObtenerExistenciaArticulo(data::Session& s, const std::string& rubro, const std::string& subrubro,
                                 std::int32_t articulo, std::int32_t deposito);
// The rubro belongs to the grain dictionary (supplier "PT" of category 'Y').
bool EsRubroDiccionarioPT(data::Session& s, const std::string& rubro);
// The grain the article is made of in the toll-processing dictionary; 0 when absent.
std::int32_t ObtenerCargaDiccionario(data::Session& s, const std::string& rubro, std::int32_t articulo);

// The weighing's links, filled in by the weighing records: True = done. Until then the romaneo
// adjustment and the weighing's link write nothing and answer True; the freight voucher prints
// nothing.
struct AjusteRomaneo {
    std::int32_t Secuencia = 0;
    std::int16_t UenProductor = 0;
    std::int32_t Productor = 0, Carga = 0, Campania = 0;
    double Kilos = 0;
    db::DateTime Fecha;
    std::string Observacion, TipoRemito, CodigoRemito, LetraRemito;
    std::int16_t SucursalRemito = 0;
    std::int32_t NumeroRemito = 0;
    std::int16_t Renglon = 0;
    std::string Contrato;
    std::int16_t UenContrato = 0;
    std::int32_t NumeroContrato = 0;
};
extern std::function<bool(data::Session&, const AjusteRomaneo&)> GenerarAjusteRomaneo;
// "A" links the remito and its weighing, "B" unlinks them.
extern std::function<bool(data::Session&, const std::string& operacion)> GrabarModiPesada;
extern std::function<void(data::Session&)> ImprimirValeFlete;

}  // namespace vouchers
