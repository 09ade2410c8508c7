#pragma once
// The column catalogues of the grain tables (CatalogoRegistros.h), one file of this folder per table,
// each registering the table's Alta_/Modi_/Baja_ procedures and any others of it:
//   Pesadas.cpp          the weighings (PESADAS) and the weighing numbering GETS_NUMEROPESADA
//   RomaneosEntrada.cpp  the incoming weigh tickets (ROMANEOSENTRADA) and their second delete
//   RomaneosSalida.cpp   the outgoing weigh tickets (ROMANEOSSALIDA)
//   AnalisisRomaneos.cpp     the weigh tickets' analysis items (ANALISISROMANEOS)
//   AnalisisCamaraBahia.cpp  the chamber's imported analysis results (IMP_ANALISISCAMARABAHIA)
//   AplicacionComprobantes.cpp  one voucher applied to another (APLICACIONCOMPROBANTES; update only)
//   OrdenCompraCalidadCabeza.cpp   the quality purchase orders' headers (ORDENCOMPRACALIDADCABEZA)
//   OrdenCompraCalidadRenglon.cpp  their lines (ORDENCOMPRACALIDADRENGLON)
//   RemitosCargaCereal.cpp   the load remittances (REMITOSCARGACEREAL; no table of its own)
//   SNSAArticulos.cpp        the articles' GTIN rows (SNSAARTICULOS)
//   C1116RT.cpp              the withdrawal and transfer certificates (C1116RT)
//   CertificadosFinal.cpp    the certificate applications (CERTIFICADOSFINAL; insert ALTA_CERTIFICADOFINAL)
//   NumerosOficiales.cpp     the MODI_*OFICIAL changes of a grain voucher's official number
//   CartaPorte.cpp           the waybills (CARTAPORTE) and their second update
//   OOPPDiccionario.cpp      the toll-processing product dictionary (OOPPDICCIONARIO)
//   OOPPAjusteAFIP.cpp       the weigh-ticket adjustments to report to AFIP (OOPPAJUSTEAFIP)
//   MQLContrato.cpp          the toll-processing contracts (MQLCONTRATO) and their closing
//   SaldosCereal.cpp         the grain balances (SALDOSCEREAL)
//   ConjuntoBoletinCabeza.cpp    the quality bulletins' headers (CONJUNTOBOLETINCABEZA)
//   ConjuntoBoletinAnalisis.cpp  the quality bulletins' analysis lines (CONJUNTOBOLETINANALISIS)
//   LSTCalidadesVenta.cpp    the sales-quality listing's work table (LST_CALIDADESVENTA)
// A new table's catalogue is a new file here and one line in this list.
#include "database/procedures/CatalogoRegistros.h"

#include <cstdint>
#include <optional>
#include <string>

namespace registros {

const Catalogo& CatalogoPesadas();
const Catalogo& CatalogoRomaneosEntrada();
const Catalogo& CatalogoRomaneosSalida();
const Catalogo& CatalogoAnalisisRomaneos();
const Catalogo& CatalogoAnalisisCamaraBahia();
const Catalogo& CatalogoAplicacionComprobantes();
const Catalogo& CatalogoOrdenCompraCalidadCabeza();
const Catalogo& CatalogoOrdenCompraCalidadRenglon();
const Catalogo& CatalogoRemitosCargaCereal();
const Catalogo& CatalogoSNSAArticulos();
const Catalogo& CatalogoC1116RT();
const Catalogo& CatalogoCertificadosFinal();
const Catalogo& CatalogoCartaPorte();
const Catalogo& CatalogoOOPPDiccionario();
const Catalogo& CatalogoOOPPAjusteAFIP();
const Catalogo& CatalogoMQLContrato();
const Catalogo& CatalogoSaldosCereal();
const Catalogo& CatalogoConjuntoBoletinCabeza();
const Catalogo& CatalogoConjuntoBoletinAnalisis();
const Catalogo& CatalogoLSTCalidadesVenta();

// The next weighing number of a type letter, direction letter and UEN, advanced in its counter row
// (PESADASNUMERACION) on `cn`, inside the caller's transaction: every call hands out another number (one
// statement once the counter exists), and a second station asking meanwhile waits for the first one's
// save. A new counter starts after the highest number already stored. 0 when the counter stands below 0
// (its next number would be below 1): nothing is changed.
std::int32_t SiguienteNumeroPesada(db::Connection& cn, const std::string& tipo, const std::string& operacion,
                                   std::int16_t uen);
// That counter as the program's boxes name it: "numerador de pesadas P de entrada de la UEN 1".
std::string NombreNumeracionPesadas(const std::string& tipo, const std::string& operacion, std::int16_t uen);

// The weighing sheets' counter of a UEN and direction ("E" or "S", PLANILLASPESADASNUMERACION) when it
// stands below 0 while own weighings of that direction wait for a sheet: the value it holds, the closing
// (Nove_CierrePlanillasPlanta) refusing to give them a sheet below 1. Nothing otherwise.
std::optional<std::int32_t> PlanillaBajoCero(db::Connection& cn, std::int16_t uen,
                                             const std::string& operacion);

}  // namespace registros
