/*
 * Maps a movement's class and voucher type to the form that shows its source document, and
 * prepares that form's opening. A caller looks up the row with BuscarDocumentoOrigen, passes it to
 * AperturaDocumentoOrigen with the document's branch and number, and uses AvisarSinDocumentoOrigen
 * when there is nothing to open. The lookup does not apply soloVigente; the flag is only carried
 * in the row for the caller to read.
 */
#include "business/DocumentosOrigen.h"

#include <algorithm>

namespace business {

namespace {

using db::Value;

// Shared by the "CT" and "MB" rows, so both cover the same classes and only the voucher type tells
// them apart.
const std::vector<int> kComprobantesRecibidos = {1, 2, 3, 56, 57, 58};

}  // namespace

// Built once, on the first call, and kept until the program ends, so pointers to its rows stay
// valid. The value types in the extras are deliberate parts of each row: FI_CodigoIva is a 16-bit
// integer while FI_CodigoPostal is a 32-bit one.
const std::vector<DocumentoOrigen>& DocumentosOrigen() {
    static const std::vector<DocumentoOrigen> tabla = {
        {{5},
         nullptr,
         "IEMFRMRecibos",
         ClaveDocumentoOrigen::Caratula,
         false,
         {{"imput_cuentas", Value(std::int32_t{0})}, {"imput_conceptos", Value(std::int32_t{0})}}},
        {{15}, nullptr, "IEMFRMDepositosBan", ClaveDocumentoOrigen::Caratula, false, {}},
        {{16},
         nullptr,
         "IEMFRMCanjes",
         ClaveDocumentoOrigen::Caratula,
         false,
         {{"imput_canjes", Value(std::int32_t{0})}}},
        {{17}, nullptr, "IEMFRMRechazosCheques", ClaveDocumentoOrigen::Caratula, false, {}},
        {{18},
         nullptr,
         "IEMFRMOrdenesPago",
         ClaveDocumentoOrigen::Caratula,
         false,
         {{"imput_cuentas", Value(std::int32_t{0})},
          {"imput_conceptos", Value(std::int32_t{0})},
          {"imput_varios", Value(std::int32_t{0})}}},
        {{36}, nullptr, "IEMFRMTransfValores", ClaveDocumentoOrigen::Caratula, false, {}},
        {kComprobantesRecibidos,
         "CT",
         "MFRMFacturaVarios",
         ClaveDocumentoOrigen::Comprobante,
         true,
         {{"altaseleccion", Value(false)},
          {"FI_Beneficiario", Value("")},
          {"FI_Domicilio", Value("")},
          {"FI_Cuit", Value("")},
          {"FI_Referencia", Value("")},
          {"FI_CodigoPostal", Value(std::int32_t{0})},
          {"FI_CodigoIva", Value(std::int16_t{2})}}},
        {kComprobantesRecibidos, "MB", "IEMFRMFacturaBancos", ClaveDocumentoOrigen::Comprobante, true, {}},
        {{40, 41, 42}, nullptr, "IEMFRMAjustesIva", ClaveDocumentoOrigen::Comprobante, true, {}},
    };
    return tabla;
}

const DocumentoOrigen* BuscarDocumentoOrigen(int clase, const db::Value& tipo) {
    for (const DocumentoOrigen& d : DocumentosOrigen()) {
        if (std::find(d.clases.begin(), d.clases.end(), clase) == d.clases.end()) continue;
        // A null type never matches a row that requires one. Class 56 with "MB" passes over the
        // "CT" row here and stops at the next; class 56 with a null type ends with nullptr.
        if (d.tipo && (tipo.isNull() || tipo.toText() != d.tipo)) continue;
        return &d;
    }
    return nullptr;
}

forms::Apertura AperturaDocumentoOrigen(data::Session& s, const DocumentoOrigen& d, std::int16_t sucursal,
                                        std::int32_t numero, ui::Form* llamador) {
    forms::Apertura a{s, d.formulario};
    a.propiedades = {{"Action", Value::byte(4)}, {"primeractivacion", Value(true)}};
    a.propiedades.emplace_back("GI_Cla_CAR_SUCURSAL", Value(sucursal));
    // The number travels under one of two property names, by the row's key kind. Class 5, branch
    // 3, number 120 gives GI_Cla_CAR_SUCURSAL 3 and GL_Cla_CAR_CARATULA 120, followed by that
    // row's two extras.
    a.propiedades.emplace_back(
        d.clave == ClaveDocumentoOrigen::Caratula ? "GL_Cla_CAR_CARATULA" : "GL_Cla_CAR_COMPROBA",
        Value(numero));
    a.propiedades.insert(a.propiedades.end(), d.extras.begin(), d.extras.end());
    a.llamador = llamador;
    return a;
}

void AvisarSinDocumentoOrigen(ui::Host& host, const std::string& motivo) {
    host.msgBox(motivo, ui::msg::Information, "Consultar comprobante");
}

}  // namespace business
