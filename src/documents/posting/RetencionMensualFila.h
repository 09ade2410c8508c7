#pragma once
// The month's register row of one withholding row a treasury document saves (ALTA_RETENCIONESMENSUALES
// with the certificate number after the thirty values), on Graba_conexion inside the document's save:
// the certificate id drawn from the branch's NUMERADOR_CERTIFICADOS into column 1; for what was
// applied, the certificate number of the regime's book ("RB", "RJ", "RH") into column 15, with the
// payee's name, address, CUIT and the concept's name on the certificate. A numerator that gives no
// number fails the save with error 3 under the writer's step: no certificate 0 is written.
#include "data/Recordset.h"
#include "data/Session.h"
#include "documents/LineasCaratula.h"
#include "forms/ValorControl.h"
#include "platform/db/Value.h"
#include "platform/os/Text.h"
#include "treasury/library/RegistroImputacion.h"

#include <cstdint>
#include <functional>
#include <string>

namespace documents {

// One withholding row's cells as its register row and its imputation line read them.
struct CeldasRetencion {
    std::string tipo, codigo, retencion, baseCalculada, retCalculada, tasa, minimo, concepto, baseAplicada,
        retAplicada;
};
CeldasRetencion CeldasRetencionFila(const GrillaLineas& g, int fila);

struct RetencionFila {
    const GrillaLineas& g;
    int fila;
    const char* paso;
    std::int16_t sucursal;  // the branch whose numbers are drawn
    std::string uen;        // the carátula's branch as the header shows it
    std::int32_t caratula;
    db::Value tipoEntidad = {};
    std::string codigoUen = {}, codigoMae = {}, fecha = {} /* "dd/mm/yyyy" */, razon = {}, domicilio = {},
                cuit = {}, referencia = {};
    db::Value tipoConCtaCte = {}, conceptoCtaCte = {}, codigoPostal = {};
    // A number into a cell of the row (the document keeps what the cell held, to give it back).
    std::function<void(int columna, const std::string& numero)> numerar = {};
    // Column 15 takes the number also when none is drawn (0).
    bool numeroCero = false;
};
void GrabarRetencionMensualFila(data::Session& s, const RetencionFila& k);

// The same register row from a row read once: RetencionFila's document and payee, with no grid.
struct RetencionMensualAGrabar {
    const char* paso = "";
    std::int16_t sucursal = 0;
    std::string uen;
    std::int32_t caratula = 0;
    db::Value tipoEntidad;
    std::string codigoUen, codigoMae, fecha, razon, domicilio, cuit, referencia;
    db::Value tipoConCtaCte, conceptoCtaCte, codigoPostal;
    std::function<void(int columna, const std::string& numero)> numerar;
    bool numeroCero = false;
};
void GrabarRetencionMensual(data::Session& s, const RetencionMensualAGrabar& k, const CeldasRetencion& c);

// The payee of the row as the header of a document paid to or by an account shows it (the receipt's and
// the payment order's boxes, by the same names): the account, the entry date, the name, the address as
// the certificate prints it ("street (postal code) town"), the CUIT and the reference; with the
// document's voucher-code row and the payee's postal-code row. Into a RetencionFila or a
// RetencionMensualAGrabar.
template <class Registro, class Formulario>
void PonerSujetoEncabezado(Registro& k, Formulario& f, data::Recordset& codigo, data::Recordset& postal) {
    const auto control = [&](ui::Control& c, const char* formato = "") {
        return forms::CMObtieneValorControl(f, c, false, false, formato);
    };
    const auto recortado = [](const ui::Edit& e) { return std::string(os::trimSpaces(e.value())); };
    k.codigoUen = control(f.FintUenCuenta);
    k.codigoMae = control(f.FintCodigoCuenta);
    k.fecha = control(f.FmskFechaIngreso, "DD/MM/AAAA");
    k.razon = control(f.FtxtNombreCuenta);
    k.domicilio =
        recortado(f.FtxtDomicilio) + " (" + recortado(f.FtxtCodigoPostal) + ") " + recortado(f.FtxtLocalidad);
    k.cuit = f.FmskCuit.unFmtText();
    k.referencia = control(f.FtxtReferencia);
    k.tipoConCtaCte = data::CampoSiHay(&codigo, "TCC_TIPO");
    k.conceptoCtaCte = data::CampoSiHay(&codigo, "TCC_CODIGO");
    k.codigoPostal = data::CampoSiHay(&postal, "CPT_CODIGO");
}

// The certificate number of a withholding's book at the branch: the number the book held, which it
// advances past (data::NumeroPorEmitirTalonario). None (its box said why: a book at 0 or below, its
// final number, its lock box answered "Cancelar") stops the save with NumeradorRehusadoGrabacion.
std::int32_t NumeroCertificadoRetencion(data::Session& s, const char* paso, const std::string& libro,
                                        std::int16_t sucursal);

// The imputation line of a withholding row, fields 5 to 31 (the line group, bank dates and UEN are the
// writer's): the accounting entity, the withholding's voucher type and code, the document's date
// ("dd/mm/yyyy"), the withholding's text as the key, the side `lado`, pesos at rate 1, the computed and
// applied bases, the rate kind ("P" for a special rate, the text's " (TP:" suffix; else "R"), rate and
// concept, the computed and applied withholdings. Answers the withholding's text.
std::string PonerLineaRetencion(data::Session& s, const GrillaLineas& g, int fila,
                                treasury::RegistroImputacion& r, const std::string& fecha, const char* lado);
std::string PonerLineaRetencion(data::Session& s, const CeldasRetencion& c, treasury::RegistroImputacion& r,
                                const std::string& fecha, const char* lado);

}  // namespace documents
