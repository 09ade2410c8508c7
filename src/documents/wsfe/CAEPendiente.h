#pragma once
// The CAEs AFIP gave and their vouchers' saves have not stored yet (WSFECAEPENDIENTES): kept right
// after AFIP's answer, before the caller's save begins, so that a save that fails or is cut short
// never leads to a second CAE for the same voucher.
//
// The issuing form's save deletes the row of its voucher inside its own transaction:
//
//   data::TransaccionGrabacion grabacion(s);
//   ...                                                   // the voucher's rows
//   if (!documents::BajaCAEPendiente(s, c.CbteTipo, c.PtoVta, c.CbteNro)) return;  // rolled back
//   grabacion.CommitTrans();
#include "data/Session.h"
#include "platform/db/Value.h"
#include "platform/ui/Host.h"

#include <cstdint>
#include <string>
#include <vector>

namespace documents {

struct CAEPendiente {
    std::int16_t CbteTipo = 0;  // AFIP's voucher type
    std::int16_t PtoVta = 0;
    std::int32_t CbteNro = 0;
    // The request as sent: document, date ("yyyymmdd"), amounts, currency and rate.
    std::int16_t DocTipo = 0;
    std::string DocNro;
    std::string CbteFch;
    double ImpTotal = 0;
    double ImpTotConc = 0, ImpNeto = 0, ImpOpEx = 0, ImpTrib = 0, ImpIVA = 0;
    bool ConImportes = true;  // false on a row kept before the amounts besides the total were
    std::string MonId;
    double MonCotiz = 1;
    // The system's voucher.
    std::string TipoComprobante, CodigoComprobante, LetraComprobante;
    std::string NombrePC;  // the workstation that asked (GLO_NombrePC)
    std::string Usuario;
    // AFIP's answer; no CAE (and no dates) while the request's answer is unknown.
    db::DateTime FechaComprobante;
    std::string CAE;
    db::DateTime CAEFchVto;
    bool Avisado = false;  // the user was told that it will not be used

    bool EnDuda() const { return CAE.empty(); }
};

// Keeps the row, replacing the voucher's earlier one, in a short transaction of its own on the
// write connection. Called while a save is open on it, the row is written inside that save and
// written again after its rollback. False after the save error box when it cannot be written.
bool GuardarCAEPendiente(data::Session& s, const CAEPendiente& pendiente);
// Removes a row that no longer stands for a CAE of ours, in a short transaction of its own.
bool QuitarCAEPendiente(data::Session& s, const CAEPendiente& pendiente);
// The kept requests of every workstation for the AFIP type and point of sale, in number order: a
// kept CAE is its workstation's to use, a request in doubt is settled by whichever workstation asks
// next. False when they cannot be read (the gateway has shown why).
bool LeerCAEPendientes(data::Session& s, std::int16_t cbteTipo, std::int16_t ptoVta,
                       std::vector<CAEPendiente>& pendientes);
// Who else holds AFIP's voucher `cbteNro` with `cae`: a stored voucher of the company with that CAE,
// or a request of another workstation than `nombrePC` kept under that number or with that CAE. ""
// when nobody does; else the words for the user. Raises when it cannot be read: the CAE is then not
// taken.
std::string TitularCAE(data::Session& s, const std::string& nombrePC, std::int16_t cbteTipo,
                       std::int16_t ptoVta, std::int32_t cbteNro, const std::string& cae);
// Whether a stored voucher of the company holds `cae` (its save, or its registration from AFIP's query,
// has used it). Raises when it cannot be read.
bool CAEGrabado(data::Session& s, const std::string& cae);
// Records that the user was told of the kept CAE, in a short transaction of its own.
bool MarcarCAEPendienteAvisado(data::Session& s, const CAEPendiente& pendiente);
// For the callers' saves: deletes this workstation's kept CAE of the voucher inside the save open
// on Graba_conexion (none kept is no error). False after the save error box; an error of the data
// layer names "BajaCAEPendiente" in ProcesoGrabacion and reaches the caller.
bool BajaCAEPendiente(data::Session& s, std::int16_t cbteTipo, std::int16_t ptoVta, std::int32_t cbteNro);
// Tells the user that AFIP authorised the voucher whose save then failed, and that saving it again
// uses that same authorisation.
void AvisarCAESinGrabar(ui::Host& host, std::int16_t ptoVta, std::int32_t cbteNro, const std::string& cae);

}  // namespace documents
