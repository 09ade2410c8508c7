#pragma once
// The journal-entry engine. Every posting document hands it a header and its input lines inside the
// save it opened on Graba_conexion; the engine expands them through the document's accounting model,
// balances them, writes the entry and keeps the sub-journal's summary entry in step. Failures are
// raised as config::ErrorEjecucion with the engine's numbers (below); the caller rolls its save back,
// which also undoes everything the engine wrote, deleted or locked.
//
//   business::LAPL_NORAX motor(s, parametros);
//   db::Transaction grabacion(*s.Graba_conexion);
//   cabecera.ASE_NUMEROASIENTOINT = numero;  // from NUMERADOR_ASIENTOS
//   motor.GenerarAsiento(cabecera, renglones);
//   grabacion.commit();
#include "data/Session.h"
#include "platform/db/Value.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace business {

// Error numbers of the engine.
inline constexpr std::int32_t kErrorBloqueoAsiento = 1;  // a summary or entry lock not taken in time
inline constexpr std::int32_t kErrorDocContable = 7;     // no model row, or its sub-journal/summary mode null
inline constexpr std::int32_t kErrorConceptoSinCuenta = 12;  // a concept split row without account
inline constexpr std::int32_t kErrorAsiento = 46;  // nothing to write, a failed write or a bad stored line
inline constexpr std::int32_t kErrorModeloSinRenglones = 47;
inline constexpr std::int32_t kErrorRenglonSinModelo = 48;
// The refusal of an entry whose sides differ after balancing (error kErrorAsiento), the manual
// entry's own words.
inline constexpr const char* kMensajeDesbalance = "El Total Debe distinto al Haber";

// `CabeceraAsiento`: the header of an entry.
struct CabeceraAsiento {
    std::int32_t ASE_NUMEROASIENTOINT = 0;
    db::DateTime ASE_FECHA;
    std::int32_t ASE_NUMEROASIENTOEXT = 0;
    std::int16_t ASE_SUCURSAL = 0;
    std::int32_t ASE_CARATULA = 0;
    std::int16_t ASE_NROIMPUTACION = 0;
    std::int16_t ASE_TIPOENTIDAD = 0;
    std::string ASE_CODIGOENTIDAD;
    std::string ASE_TIPOCONCTACTE;
    std::string ASE_CONCEPTOCTACTE;
    std::string ASE_CLAVEMOVIMIENTO;
    std::string ASE_DOCCONTABLE;
    std::string ASE_REFERENCIA;
    db::Currency ASE_IMPORTE;
    std::uint8_t ASE_TIPOASIENTO = 1;
    db::DateTime ASE_FECHACARGA;
    std::uint8_t ASE_CLASEMOV = 0;
    std::string ASE_ANIOMESIVA;
    std::string ASE_IVACOMPROBANTE;
    std::string ASE_IVARAZONSOCIAL;
    std::string ASE_IVACUIT;
};

// `RenglonAsiento`: an input line or an expanded line.
struct RenglonAsiento {
    std::string ASD_COLUMNA;  // "D" or "H"; an input line may leave it empty
    std::string ASD_CLAVELOGICAMODELO;
    std::int16_t GrupoContable = 0;
    std::int32_t ConceptoContable = 0;
    std::string ASD_CUENTAFISICA;  // internal form, 35 characters
    std::string ASD_REFERENCIA;
    std::int16_t ASD_CODIGOMONEDA = 0;
    db::Currency ASD_TOTALMONEDA;
    db::Currency ASD_CAMBIOMONEDA;
    db::Currency ASD_TOTAL;
    std::int16_t ASD_SUCURSAL = 0;
    std::int32_t ASD_CARATULA = 0;
    std::int16_t ASD_NROIMPUTACION = 0;
    std::int16_t ASD_NROLINEA = 0;
    std::string ASD_BAN_TIPOCONCTACTE;
    std::string ASD_BAN_CONCEPTOCTACTE;
    std::string ASD_BAN_CLAVEMOVIMIENTO;
    std::string ASD_BAN_DIVISMOVIMIENTO;
    std::string ASD_BAN_DETALLE;
    db::DateTime ASD_BAN_FECHAMOVIMIENTO;
    db::DateTime ASD_BAN_FECHAVENCIMIENTO;
    std::string ColumnaSubdiarioIva;  // the model line's CTM_COLUMNASUBDIARIOIVA; not stored
};

// `RenglonModeloAsiento`: one line of an accounting-document model.
struct RenglonModeloAsiento {
    std::string CTM_COLUMNA;
    std::string CTM_CLAVELOGICA;
    std::uint8_t CTM_TIPOENTRADA = 0;
    std::int16_t CTM_GRUPOCONTABLE = 0;
    std::int32_t CTM_CONCONTABLE = 0;
    std::string CTM_CUENTAFISICA;
    std::string CTM_COLUMNASUBDIARIOIVA;
};

// CalcularImporteEnDolares of the treasury library: from a peso amount, the rate and the dollar amount.
using CalculoDolares =
    std::function<void(const std::string& tipo, const std::string& codigo, std::int16_t moneda,
                       db::Currency cambio, db::Currency importe, const db::DateTime& fecha,
                       db::Currency& cambioDolar, db::Currency& importeDolares)>;

// What the engine reads of IEPARAMETROS and of the company row; never written by it.
struct ParametrosContables {
    std::string PAR_GEN_FECHASINI = "19000101";  // the empty date
    std::int16_t PAR_GEN_MONEDAPESOS = 1;
    std::int16_t PAR_GEN_MONEDADOLARES = 2;
    std::optional<std::string> PAR_CTB_CUENTADIFERENCIA;    // nullopt: Null
    std::optional<std::string> PAR_CTB_CUENTADIFERENCIABM;  // nullopt: Null
    std::int16_t PAR_CTB_REGENERADIARIO = 0;
    std::int16_t PAR_CTB_DIARIOMENSUAL = 0;
    std::int16_t PAR_ENT_CONTABILIDAD = 0;
    std::string PAR_CTB_FINEJERCICIO = "1231";  // "MMDD"
    std::int16_t PAR_CTB_NUMERACIONDIARIO = 1;
    std::int16_t PAR_CTB_NUMERACIONSUBDIARIO = 1;
    std::int16_t EMP_CODSUCURSAL = 0;         // the company's branch: where summary entries live
    CalculoDolares CalcularImporteEnDolares;  // needed only in currency mode "2"

    // From the current record of the parameter row and of the company row; missing columns keep
    // their defaults.
    static ParametrosContables desde(const db::RecordSet& parametros, const db::RecordSet* empresa);
    db::DateTime fechaVacia() const;
};

// `GeneraAsientosSucursal`: the branch keeps automatic entries (SUC_ASIENTOSMANUALES is not 2).
bool GeneraAsientosSucursal(db::Connection& conexion, std::int16_t sucursal);

// The accounting-document models whose entries never touch a summary entry.
bool ModeloSinResumen(std::string_view docContable);
// The key of an entry's logical lock: branch as 5 digits followed by the internal number as 10.
std::string ClaveBloqueoAsiento(std::int16_t sucursal, std::int32_t numero);

// Where the renumbering reports its progress; every part is optional.
struct ProgresoRenumeracion {
    std::function<void(int minimo, int maximo)> rango;  // the progress bar's bounds
    std::function<void(int valor)> valor;
    std::function<void(const std::string& texto)> leyenda;  // the caption label
    std::function<void()> refrescar;                        // repaint of the window
};

class LAPL_NORAX {
  public:
    LAPL_NORAX(data::Session& s, ParametrosContables parametros) : s_(s), par_(std::move(parametros)) {}
    const ParametrosContables& parametros() const { return par_; }
    // How long a summary entry's lock (posting) and an entry's lock (renumbering) are asked for.
    std::chrono::seconds EsperaBloqueoResumen{180};
    std::chrono::seconds EsperaBloqueoRenumeracion{360};
    // The pause between a Retry of a held lock and the next check (the lock layer's default when unset).
    std::optional<std::int16_t> PausaReintento;

    // Writes the entry of a document; True also when the branch keeps no automatic entries.
    bool GenerarAsiento(CabeceraAsiento& cabecera, std::vector<RenglonAsiento>& renglones);
    // Sets the second currency of every line (mode "2": dollars through CalcularImporteEnDolares).
    bool AsignarMonedaRenglones(const std::string& modo, const std::string& tipo, const std::string& codigo,
                                const db::DateTime& fecha, std::int16_t moneda, db::Currency cambio,
                                std::vector<RenglonAsiento>& renglones);

    // Model expansion: the expanded lines (debit lines, then credit lines) and the sub-journal.
    void ExpandirModeloAsiento(const CabeceraAsiento& cabecera, std::vector<RenglonAsiento>& entrada,
                               std::vector<RenglonAsiento>& expandidos, std::uint8_t& subdiario);
    static void AcumularRenglonAsiento(std::uint8_t resume, const RenglonAsiento& renglon,
                                       std::vector<RenglonAsiento>& debe, std::vector<RenglonAsiento>& haber);
    std::uint8_t ObtenerTipoEntradaModelo(std::int16_t sucursal, const std::string& codigo,
                                          const std::string& columna, const std::string& claveLogica,
                                          std::string& cuenta);

    // Balances and writes an entry (operation "A"); may append balancing lines. An entry still
    // unbalanced after them (a short side with no line and no difference account) is refused with
    // kMensajeDesbalance and nothing is written.
    bool EscribirAsiento(CabeceraAsiento& cabecera, std::vector<RenglonAsiento>& renglones,
                         std::uint8_t subdiario, const std::string& operacion);
    // The new summary of the entry's sub-journal and period with the entry's lines added ("A") or taken
    // away ("B"); the stored one, if any, is locked and physically deleted.
    void ActualizarAsientoResumen(const CabeceraAsiento& cabecera,
                                  const std::vector<RenglonAsiento>& renglones, std::uint8_t subdiario,
                                  const std::string& operacion, CabeceraAsiento& resumen,
                                  std::vector<RenglonAsiento>& renglonesResumen);
    void GrabarAsientoResumen(CabeceraAsiento& resumen, std::vector<RenglonAsiento>& renglonesResumen);

    // Deletion and reading.
    bool BajaLogicaAsiento(std::int16_t sucursal, std::int32_t numero);
    bool BajaFisicaAsiento(const CabeceraAsiento& cabecera, const std::vector<RenglonAsiento>& renglones,
                           std::uint8_t subdiario);
    // The reverse of BajaLogicaAsiento: the entry's deletion date goes back to the empty date and its
    // lines go back into its sub-journal's summary entry.
    bool RehabilitarAsiento(std::int16_t sucursal, std::int32_t numero);
    bool BajaLogicaAsientoSP(const CabeceraAsiento& cabecera);
    bool RehabilitarAsientoSP(const CabeceraAsiento& cabecera);
    bool BajaFisicaAsientoSP(const CabeceraAsiento& cabecera);
    // Nothing is set when the entry does not exist.
    void LeerAsiento(std::int16_t sucursal, std::int32_t numero, CabeceraAsiento& cabecera,
                     std::vector<RenglonAsiento>& renglones, std::uint8_t& subdiario);

    // Gives the external numbers of the live entries of whole fiscal years: the general journal, or
    // the sub-journals with `subdiarios`. An empty `desde` takes the session date ("yyyymmdd" on return).
    void RenumerarAsientos(std::string& desde, const std::string& hasta, bool subdiarios,
                           const ProgresoRenumeracion* progreso, std::int32_t primerNumero,
                           std::int32_t anio);

    // The branch keeps automatic entries (SUC_ASIENTOSMANUALES of IESUCURSALES is not 2).
    bool GeneraAsientosSucursal(std::int16_t sucursal);

  private:
    // Raises when the debits and credits differ (in the second currency too in mode "2").
    void RechazarDesbalance(const std::vector<RenglonAsiento>& renglones) const;
    bool conResumen(std::uint8_t subdiario, const std::string& docContable) const;
    void liberarResumen(const CabeceraAsiento& resumen);
    void bajaConResumen(const CabeceraAsiento& cabecera, const std::vector<RenglonAsiento>& renglones,
                        std::uint8_t subdiario, const std::function<bool()>& baja, const char* proceso,
                        const char* operacion = "B");
    // With `retener` a PostgreSQL lock taken inside the save is released by its commit.
    void bloquearAsiento(std::int16_t sucursal, std::int32_t numero, std::string_view tarea,
                         std::chrono::seconds espera, bool retener = true);
    void pasadaRenumeracion(const std::string& filtro, const db::Params& filtroParams,
                            const std::string& orden, const std::string& leyenda,
                            const ProgresoRenumeracion* progreso,
                            const std::function<std::string(std::int32_t contador, const db::DateTime& fecha,
                                                            std::int16_t subdiario)>& numerar,
                            std::int32_t primerContador, const std::string& cierreAnterior,
                            const std::string& cierre);
    std::vector<RenglonModeloAsiento> leerModelo(std::int16_t sucursal, const std::string& codigo);
    void dividirConcepto(std::int16_t sucursal, std::int16_t grupo, std::int32_t concepto,
                         const RenglonAsiento& renglon, std::vector<RenglonAsiento>& salida);
    bool esRenglonBalanceo(const RenglonAsiento& r) const;
    void retorno(const db::CallResult& r, std::string_view procedimiento);
    db::Connection& graba();

    data::Session& s_;
    ParametrosContables par_;
};

}  // namespace business
