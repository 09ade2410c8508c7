#include "accounting/source_document/ComprobanteOrigen.h"

#include "data/config/ErrorEjecucion.h"
#include "platform/os/Text.h"
#include "treasury/Parametros.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string>
#include <vector>

namespace accounting {

namespace {

using db::Value;

// Where a document form takes its key from.
enum class Clave {
    Caratula,    // the entry's branch and carátula
    Movimiento,  // the branch and number inside ASE_CLAVEMOVIMIENTO
};

struct DocumentoOrigen {
    std::vector<int> clases;
    const char* tipo;  // the ASE_TIPOCONCTACTE required; nullptr: any
    const char* formulario;
    Clave clave;
    bool soloVigente;  // a deleted entry opens nothing
    std::vector<forms::PropiedadApertura> extras;
};

const std::vector<int> kComprobantesRecibidos = {1, 2, 3, 56, 57, 58};

const std::vector<DocumentoOrigen>& documentos() {
    static const std::vector<DocumentoOrigen> tabla = {
        {{5},
         nullptr,
         "IEMFRMRecibos",
         Clave::Caratula,
         false,
         {{"imput_cuentas", Value(std::int32_t{0})}, {"imput_conceptos", Value(std::int32_t{0})}}},
        {{15}, nullptr, "IEMFRMDepositosBan", Clave::Caratula, false, {}},
        {{16}, nullptr, "IEMFRMCanjes", Clave::Caratula, false, {{"imput_canjes", Value(std::int32_t{0})}}},
        {{17}, nullptr, "IEMFRMRechazosCheques", Clave::Caratula, false, {}},
        {{18},
         nullptr,
         "IEMFRMOrdenesPago",
         Clave::Caratula,
         false,
         {{"imput_cuentas", Value(std::int32_t{0})},
          {"imput_conceptos", Value(std::int32_t{0})},
          {"imput_varios", Value(std::int32_t{0})}}},
        {{36}, nullptr, "IEMFRMTransfValores", Clave::Caratula, false, {}},
        {kComprobantesRecibidos,
         "CT",
         "MFRMFacturaVarios",
         Clave::Movimiento,
         true,
         {{"altaseleccion", Value(false)},
          {"FI_Beneficiario", Value("")},
          {"FI_Domicilio", Value("")},
          {"FI_Cuit", Value("")},
          {"FI_Referencia", Value("")},
          {"FI_CodigoPostal", Value(std::int32_t{0})},
          {"FI_CodigoIva", Value(std::int16_t{2})}}},
        {kComprobantesRecibidos, "MB", "IEMFRMFacturaBancos", Clave::Movimiento, true, {}},
        {{40, 41, 42}, nullptr, "IEMFRMAjustesIva", Clave::Movimiento, true, {}},
    };
    return tabla;
}

const DocumentoOrigen* buscar(int clase, const Value& tipo) {
    for (const DocumentoOrigen& d : documentos()) {
        if (std::find(d.clases.begin(), d.clases.end(), clase) == d.clases.end()) continue;
        if (d.tipo && (tipo.isNull() || tipo.toText() != d.tipo)) continue;
        return &d;
    }
    return nullptr;
}

// A part of the movement key as a number: digits only (blanks around allowed), as the original's
// conversion demands; anything else is the type-mismatch error.
std::int64_t numeroDeClave(const std::string& clave, std::size_t desde, std::size_t largo) {
    const std::string parte(
        os::trimSpaces(desde < clave.size() ? clave.substr(desde, largo) : std::string()));
    std::int64_t n = 0;
    const auto [fin, error] = std::from_chars(parte.data(), parte.data() + parte.size(), n);
    if (parte.empty() || error != std::errc() || fin != parte.data() + parte.size() || parte[0] == '-')
        throw config::ErrorEjecucion(
            config::kErrorTiposNoCoinciden,
            "No coinciden los tipos: la clave del movimiento \"" + clave + "\" no tiene sucursal y número.");
    return n;
}

bool eliminado(data::Session& s, const db::RecordSet& cab) {
    const Value baja = cab["ASE_FECHABAJA"];
    const std::string texto = baja.isNull() ? "00000000" : baja.toDate().yyyymmdd();
    return texto != treasury::ParametroIE(s, "PAR_GEN_FECHASINI").toText();
}

}  // namespace

std::optional<forms::Apertura> AperturaComprobanteOrigen(data::Session& s, const db::RecordSet& cab) {
    const Value claseMov = cab["ASE_CLASEMOV"];
    const int clase = claseMov.isNull() ? 0 : claseMov.toInt32();
    const DocumentoOrigen* d = buscar(clase, cab["ASE_TIPOCONCTACTE"]);
    if (!d) return std::nullopt;
    if (d->soloVigente && eliminado(s, cab)) return std::nullopt;
    forms::Apertura a{s, d->formulario};
    a.propiedades = {{"Action", Value::byte(4)}, {"primeractivacion", Value(true)}};
    if (d->clave == Clave::Caratula) {
        a.propiedades.emplace_back("GI_Cla_CAR_SUCURSAL", Value(cab["ASE_SUCURSAL"].toInt16()));
        a.propiedades.emplace_back("GL_Cla_CAR_CARATULA", Value(cab["ASE_CARATULA"].toInt32()));
    } else {
        const Value movimiento = cab["ASE_CLAVEMOVIMIENTO"];
        const std::string clave = movimiento.isNull() ? std::string() : movimiento.toText();
        const std::int64_t sucursal = numeroDeClave(clave, 0, 5), numero = numeroDeClave(clave, 5, 10);
        if (sucursal > INT16_MAX || numero > INT32_MAX)
            throw config::ErrorEjecucion(config::kErrorDesbordamiento,
                                         "Desbordamiento: la clave del movimiento \"" + clave + "\".");
        a.propiedades.emplace_back("GI_Cla_CAR_SUCURSAL", Value(static_cast<std::int16_t>(sucursal)));
        a.propiedades.emplace_back("GL_Cla_CAR_COMPROBA", Value(static_cast<std::int32_t>(numero)));
    }
    a.propiedades.insert(a.propiedades.end(), d->extras.begin(), d->extras.end());
    // TABLA is nothing: no calling form is refreshed when the document closes.
    a.llamador = nullptr;
    return a;
}

bool AbrirComprobanteOrigen(data::Session& s, const db::RecordSet& cabecera) {
    std::optional<forms::Apertura> a = AperturaComprobanteOrigen(s, cabecera);
    if (!a) return false;
    forms::AbrirFormularioOAvisar(*a);
    return true;
}

}  // namespace accounting
