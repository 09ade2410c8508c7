#pragma once
// The grain side's routines the sales voucher form calls: whether a remito goes by e-mail, whether a
// voucher must name a delivery place, whether remito lines mix rubros under an automatic
// freight-voucher imputation, an article's stock, and the remito's
// link to its inputs weighing with the freight voucher the weighing carries (RutinasGranos_ValeFlete.cpp).
// The romaneo adjustment is the seam below, the grain library's routine by default.
#include "data/Session.h"
#include "grain/services/ProcesosOOPP.h"
#include "grain/services/RemitosGranos.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Grid.h"
#include "reports/Reportes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
// Rows 1 on: a first rubro with an automatic imputation and a later row whose rubro differs from the row
// before it, or a first rubro without one and a later rubro with one. A failed read counts as a mix.
bool MezclaRubrosConValeFlete(data::Session& s, const ui::Grid& g, int colRubro);
// VALEFLETEIMPUTACIONFAC has the rubro under type 'I'; False on any error. The rule is the grain
// library's (grain/services/RemitosGranos.h), shared with the stored remito's check.
using grain::TieneImputacionValeFlete;
// Entries less exits of the remito lines (warehouse 0: all); 0 when none.
double ObtenerExistenciaArticulo(data::Session& s, const std::string& rubro, const std::string& subrubro,
                                 std::int32_t articulo, std::int32_t deposito);
// The stock over the remito lines a query keeps, as SQL: entries count, exits subtract, any other side
// nothing (the stock view sums it per warehouse).
inline constexpr const char* kExistenciaRemitos =
    "SUM(CASE RRE_ENTRADASALIDA WHEN 'E' THEN RRE_CANTIDAD WHEN 'S' THEN -RRE_CANTIDAD ELSE 0 END)";
// The toll-processing routines live in the grain library (grain/services/ProcesosOOPP.h): whether the
// rubro belongs to the grain dictionary (supplier "PT" of category 'Y'), the grain the article is made
// of (0 when absent) and the romaneo adjustment's arguments.
using grain::AjusteRomaneo;
using grain::EsRubroDiccionarioPT;
using grain::ObtenerCargaDiccionario;

// The romaneo adjustment of a remito line after its save, on GLO_ConexionADO: True = done. By default
// the grain library's routine, which answers True only when it wrote the line's tickets: a sequence
// with nothing configured for the grain leaves the adjustment to the user like a failure does.
extern std::function<bool(data::Session&, const AjusteRomaneo&)> GenerarAjusteRomaneo;

// One exit position of a contract that trades articles for grain (MQLPOSICION with its MQLCONTRATO),
// in the order the remito's update reads them.
struct PosicionMQL {
    std::int32_t Secuencia = 0;
    double ArtKilos = 0, CerealKilos = 0;
    double KilosCargaPorKiloArticulo = 0, PrecioFinalArt = 0, PrecioFinalCereal = 0;
    bool RelacionFija = false;  // the contract's MQL_CTO_RELACIONFIJAVARIABLE "F"
    bool Cambiada = false;      // set by AjustarPosicionesMQL: the position is to be saved
};
// The positions of an order line brought to the kilos remitted: a position whose article kilos
// (rounded to units) differ takes them, with the grain kilos of the fixed ratio or of the final
// prices, less the base; the first-sequence position gives the base (its grain kilos) and the next
// position is updated whatever it holds. A position without final grain price keeps its kilos (its
// grain kilos cannot be worked out).
void AjustarPosicionesMQL(std::vector<PosicionMQL>& posiciones, double kilosRemitidos);

// What an "RP" remito line sends to the positions of its order's contracts.
struct PosicionesRemito {
    std::string Rubro;
    std::int32_t Articulo = 0;
    std::int32_t SucursalOrden = 0, NumeroOrden = 0, RenglonOrden = 0;  // the customer order, columns 15-17
    std::string TipoRemito, CodigoRemito, LetraRemito;
    std::int16_t SucursalRemito = 0;
    std::int32_t NumeroRemito = 0;
    std::int16_t Renglon = 0;
    double KilosRemitidos = 0;
};
// Reads the exit positions (MQLPOSICION, each with its contract MQLCONTRATO) of the article's lines of the
// purchase order ("PG" "NP" "X") that carries that customer order, adjusts them with AjustarPosicionesMQL
// and saves each changed one on GLO_ConexionADO (after the remito's commit; an error is raised). A
// position names its purchase order line by the voucher key and line, its contract by the contract's
// key. No position: nothing changes. Replaceable, for the tests.
extern std::function<void(data::Session&, const PosicionesRemito&)> ActualizarPosicionesMQL;
// The kilos of `cantidad` units of the article: its pack content when it is sold by pack
// (ART_ENVASECONTENIDO "E"), the integer part of the product rounded to 2 decimals.
double KilosArticulo(data::Session& s, const std::string& rubro, std::int32_t articulo, double cantidad,
                     double& factor);
// The units remitted on the customer order line (REMITOSRENGLON of "PG" "NV" "X" with that point of
// sale, number and line), this remito included.
double CantidadRemitidaPedido(data::Session& s, std::int32_t sucursal, std::int32_t numero,
                              std::int32_t renglon);

// The inputs weighing a remito issued from it is linked to, and what its freight voucher names besides
// the remito's key: taken by the form once at "Grabar" (PesadaRemitoDeSesion reads what the weighing's
// load left in the session: GLO_TipoPesada, GLO_OperacionPesada, GLO_UenPesada, GLO_Pesada, the article
// GLO_RubroElegido and GLO_ArticuloElegido, the remito's direction GLO_EntradaSalidaRemito).
struct PesadaRemito {
    std::string tipo;       // the weighing's type ("I" an inputs weighing)
    std::string operacion;  // its operation, entry or exit
    std::int16_t uen = 0;
    std::int32_t pesada = 0;
    std::string rubro;  // the article the freight voucher carries
    std::int32_t articulo = 0;
    std::string entradaSalida;  // the remito's direction: the freight voucher's
};
PesadaRemito PesadaRemitoDeSesion(const data::Session& s);

// The key of the freight voucher a save wrote (0 and 0: none), returned by the save for its print after
// the commit.
struct ValeFleteGrabado {
    std::int16_t uen = 0;
    std::int32_t numero = 0;
};

// The remito's link to its inputs weighing `p`, a step of the remito's save: inside the caller's
// transaction on Graba_conexion, with the remito's key (GLO_TipoComprobante ... GLO_FechaComprobante)
// set. "A" links them and, when the weighing carries freight, writes its freight voucher (its key into
// `vale`, for its print once the save has committed; the session is left as it was); "B" unlinks them
// and removes the weighing's voucher. False after the save error box (the caller rolls back); a
// voucher that cannot be written or removed raises error 19, and any error is raised with the
// routine's name in ProcesoGrabacion. The session's overload links the session's weighing.
bool GrabarModiPesada(data::Session& s, const PesadaRemito& p, const std::string& operacion,
                      ValeFleteGrabado& vale);
bool GrabarModiPesada(data::Session& s, const std::string& operacion, ValeFleteGrabado& vale);
// The freight voucher of the weighing row `pesada` (read by GrabarModiPesada) with its amounts, under
// the number it draws at the process UEN (its key into `vale`).
bool GrabarAltaValeFlete(data::Session& s, const PesadaRemito& remito, db::RecordSet& pesada,
                         double importeFlete, double importeTierra, double importeCereal,
                         ValeFleteGrabado& vale);
bool GrabarBajaValeFlete(data::Session& s, const std::string& entradaSalida, std::int16_t uenVale,
                         std::int32_t numeroVale, std::int16_t uenTransportista, std::int32_t transportista,
                         std::int32_t conductor);
// Prints the freight voucher `vale` on the printer ("ComprobanteValeFlete.rpt", the Sistema.ini copies)
// until the user says it printed, cancels, or the print fails (its message shown). The form calls it
// after its save, with the key the save returned, when the weighing carries freight and
// GLO_ImprimeValeFlete is "S", or "P" and the user agrees.
void ImprimirValeFlete(data::Session& s, reports::Reportes& r, const ValeFleteGrabado& vale);
// The freight voucher's listing, `List_ComprobanteValeFlete`, with its UEN and number: the voucher's own
// rows, never the orders' listing (`List_ComprobantePedido` takes an order's key, not a voucher's).
db::RecordSet LeerComprobanteValeFlete(data::Session& s, std::int16_t uen, std::int32_t numero);

}  // namespace vouchers
