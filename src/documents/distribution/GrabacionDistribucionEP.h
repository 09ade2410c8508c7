#pragma once
// The own-farm distribution of a document, written as data inside the document's save: every live
// line (TEP_LINEA not 0) becomes an internal sales voucher "DI", letter "I", made out to the farm's
// account (header ALTA_FACTURAVENTACABEZA, one item ALTA_FACTURAVENTARENGLON), the document's row of
// IETERCEROSCOMEP (Alta_ComprobantesTercerosEP), a journal entry "DEUDORES_POR_VENTAS" against
// "VENTAS" when the voucher code has an accounting document and the entry UEN writes entries, and an
// audit row. BorrarEP removes what earlier saves of the document wrote.
//
// One writer for the three documents that distribute (the received voucher, the canje and the manual
// journal entry): what differs between them is the origin (voucher codes, message prefixes, audit
// text, removal procedure, the shape of the entry's movement key) and the document being saved.
//
//   documents::DocumentoDistribucionEP d;  // key, point of sale, dates, currency of the document
//   documents::GrabacionDistribucionEP g(s, documents::OrigenComprobanteRecibido(), d);
//   g.BorrarEP();                         // modification and deletion
//   g.GrabarDistribucion(lineas);         // entry and modification
//
// Everything runs on Graba_conexion inside the caller's data::TransaccionGrabacion. Every routine
// shows its own box (prefix of the origin + routine + "_Numero: ") and raises the error again, so
// the caller's save rolls back; a non-zero return of any procedure is raised as its number.
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "data/globals/Tesoreria.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace documents {

// What the distributing document fixes.
struct OrigenDistribucionEP {
    // The dialog's parOrigenMovimiento: 1 received voucher, 2 canje, 3 manual journal entry, 4 the
    // code list DFL/CFL (no document of this program).
    std::int16_t parOrigenMovimiento = 0;
    // The form whose name prefixes the messages ("MFRMFacturaVarios" gives
    // "MFRMFacturaVarios_GrabarDistribucion_Numero: ").
    std::string Formulario;
    // The audit row's object ("Comprobante de Terceros EP").
    std::string EntidadAuditoria;
    // The procedure that removes the document's rows (4 values: branch, id, GLO_CodigoUEN, date).
    std::string ProcedimientoBaja;
    // The width of the voucher type in the entry's movement key and reference (2 or 3).
    std::size_t AnchoTipoClave = 2;
    // ASE_NUMEROASIENTOEXT carries the entry number (otherwise 0).
    bool NumeroExternoAsiento = true;
    // The "DI" codes the dialog offers for a debit row and for a credit row, and those a stored
    // document reads back.
    std::vector<std::string> CodigosDebe, CodigosHaber, CodigosCarga;
};

const OrigenDistribucionEP& OrigenComprobanteRecibido();  // 1: EGEP, DEP / INEP, CEP
const OrigenDistribucionEP& OrigenCanje();                // 2: DCA / CCA
const OrigenDistribucionEP& OrigenAsientoManual();        // 3: DAS / CAS
// The origin of a parOrigenMovimiento (4 included); nullptr for any other value.
const OrigenDistribucionEP* OrigenDistribucion(std::int16_t parOrigenMovimiento);

// The currency of the internal vouchers' journal entries.
struct MonedaDistribucionEP {
    enum class Modo {
        Pesos,      // PAR_GEN_MONEDAPESOS, the amount, rate 1
        Dolares,    // PAR_GEN_MONEDADOLARES through treasury::CalcularImporteEnDolares(Moneda, Cambio)
        Rechazada,  // a mode the document never distributes in: the entry fails with error 51
        // GLO_MonedaAsientos refreshed for GLO_UenProceso: "2" is Dolares, any other Pesos.
        SegunSesion
    };
    Modo modo = Modo::Pesos;
    std::int16_t Moneda = 0;  // the document's currency, for Dolares
    db::Currency Cambio;      // the document's rate, for Dolares (0 or less counts as 1)
};

// The document being saved.
struct DocumentoDistribucionEP {
    // Its key in IETERCEROSCOMEP (TEP_SUCURSAL, TEP_IDCOMPROBANTE): the received voucher's branch and
    // id, the journal entry's UEN and internal number.
    std::int16_t Sucursal = 0;
    std::int32_t IdComprobante = 0;
    // The branch of the audit rows.
    std::int16_t SucursalAuditoria = 0;
    // The branch that numbers the internal vouchers (SucursalVentaEP).
    std::int16_t PuntoVenta = 0;
    // The entry UEN of a line whose own (UenAsiento) is 0 or less.
    std::int16_t UenAsiento = 0;
    // The document's date: the vouchers' and rows' date, and the entry's.
    db::DateTime Fecha;
    // The VAT period "yyyymm": when set, the entries are dated by it (a later period dates them on
    // its first day) and carry the period; empty, they are dated on Fecha without period.
    std::string PeriodoIva;
    MonedaDistribucionEP moneda;
    // The information text of the removal's audit row.
    std::string InformacionBaja;
};

class GrabacionDistribucionEP {
  public:
    GrabacionDistribucionEP(data::Session& s, const OrigenDistribucionEP& origen,
                            DocumentoDistribucionEP documento);

    // Every line whose TEP_LINEA is not 0, in list order.
    void GrabarDistribucion(const std::vector<data::DistribucionEP>& lineas);
    // The document's rows removed (the origin's procedure), then AuditoriaEPBaja.
    void BorrarEP();

    // The steps of one line, public for the tests.
    void GrabarDistExpPropia(const data::DistribucionEP& linea);
    void GrabarCabezaDistExpPropia(const data::DistribucionEP& linea);
    void GrabarDetalleDistExpPropia(const data::DistribucionEP& linea);
    void GrabarAsientoDistExpPropia(const data::DistribucionEP& linea);
    void Llenar_Linea_AsientoEP(int& cantidad, const data::DistribucionEP& linea,
                                const std::string& docContable);
    void AuditoriaEP(const std::string& operacion, const data::DistribucionEP& linea);
    void AuditoriaEPBaja();

    // The internal voucher of the line being written, carried from one step to the next.
    std::string LetraVentaEP = "I";
    std::int32_t SucursalVentaEP = 0;
    std::int32_t NumeroVentaEP = 0;
    std::int16_t UenAsientoEP = 0;
    std::int32_t NumeroAsientoEP = 0;
    business::CabeceraAsiento AsientoEP;
    std::vector<business::RenglonAsiento> RenglonesAsientoEP;

    // The entry date and VAT period of the document's dates (see DocumentoDistribucionEP).
    static void FechaPeriodoAsientoEP(const db::DateTime& fecha, const std::string& periodoIva,
                                      db::DateTime& fechaAsiento, std::string& periodo);

  private:
    // The IETCOMPROBTCODIGO row of the line's voucher code on Graba_conexion; false when there is
    // none or it has no accounting document.
    bool LeerCodigoComprobante(const data::DistribucionEP& linea);
    std::string tituloError(const char* rutina) const;

    data::Session& s_;
    const OrigenDistribucionEP& origen_;
    DocumentoDistribucionEP documento_;
    // The voucher code's row read by LeerCodigoComprobante.
    std::string docContable_, denominacion_;
    std::uint8_t claseMovimiento_ = 0;
};

}  // namespace documents
