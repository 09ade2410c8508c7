/*
 * Reads what the voucher-book windows show and turns stored rows into list entries, display texts
 * and lock keys. The type list and the code parser are a pair: one writes the code in parentheses
 * into the entry, the other cuts it out again. Direct queries here run on the connection from
 * treasury::conexionLectura, while the usage count goes through the session's stored-procedure
 * gateway. No state is kept between calls except what the session holds.
 */
#include "lookups/voucher_books/LectorTalonarios.h"

#include "business/Cuit.h"
#include "data/CLS_SQLADO.h"
#include "platform/os/Text.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/Talonarios.h"

#include <cstdio>

namespace lookups {

namespace {

// The width is a minimum: 5 at width 3 gives "005", and a longer number keeps all its digits.
std::string ceros(long long n, int ancho) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%0*lld", ancho, n);
    return texto;
}

// The text padded with blanks to `ancho` characters (a longer one is left as it is).
std::string completar(std::string texto, std::size_t ancho) {
    // Counts characters, not bytes, so an accented description is padded to the same width as a
    // plain one.
    const std::size_t largo = os::utf8Length(texto);
    if (largo < ancho) texto.append(ancho - largo, ' ');
    return texto;
}

// A type can have rows at several branches; grouping with MAX leaves one row and one description
// per type.
constexpr const char* kTiposPorNumeracion =
    "SELECT TCO_TIPO, MAX(TCO_DESCRIPCION) AS TCO_DESCRIPCION FROM IETCOMPROBSUC WHERE TCO_TIPOTALONARIO = ? "
    "GROUP BY TCO_TIPO ORDER BY TCO_TIPO";
// The voucher codes of purchases, settlements and grain documents, at a branch (waybills,
// certificates and RT settlements also at branch 0).
constexpr const char* kTiposDeCompras =
    "SELECT TCO_TIPO, MAX(TCO_DESCRIPCION) AS TCO_DESCRIPCION FROM IETCOMPROBSUC JOIN IETCOMPROBTCODIGO ON "
    "TCO_TIPO = TCC_TIPO WHERE TCC_TIPO NOT IN ('LP', 'LF', 'DI', 'LI') AND TCC_TCB_COM_TABLAMAESTRA IN "
    "('PARCIALCABEZA', 'PARCIALCOMPRA', 'FACTURAVENTACABEZA', 'FINALCOMPRA', 'LIQUIDACIONCTAORDENCABEZA', "
    "'CARTAPORTE', 'C1116RT') AND (TCO_SUCURSAL > 0 OR (TCO_SUCURSAL = 0 AND TCO_TIPO IN ('VH', 'CE', "
    "'RT'))) "
    "GROUP BY TCO_TIPO ORDER BY TCO_TIPO";

// Numberings of a CAC (grain documents) and of a CAI (the company's own vouchers).
constexpr std::int16_t kTalonarioCAC = 2;
constexpr std::int16_t kTalonarioCAI = 1;

}  // namespace

// The parts are joined without separators, so the zero padding is part of the key: point of sale 5
// and first number 1201 end it with "0050000001201". A lock built in another format would not
// match this one.
std::string ClaveTalonario::TextoBloqueo() const {
    return cuit + tipo + letra + ceros(puntoVenta, 3) + ceros(primero, 10);
}

std::string DigitosCuit(const ui::Edit& campo) {
    return os::Trim(campo.unFmtText());
}

// Both numbers go through the same formatter before they are compared. An empty CUIT or a null
// company value gives false.
bool EsCuitEmpresa(data::Session& s, const std::string& cuit) {
    const db::Value empresa = treasury::DatoEmpresa(s, "EMP_CUIT");
    return !cuit.empty() && !empresa.isNull() &&
           business::FormatearCuit(empresa.toText()) == business::FormatearCuit(cuit);
}

void LlenarTiposComprobante(data::Session& s, ui::ComboBox& tipos, const std::string& cuit,
                            ModoTalonarios modo) {
    // The selection must be taken before clear(), which drops it; -1 means nothing was selected.
    const long elegido = tipos.listIndex() >= 0 ? tipos.itemData(tipos.listIndex()) : -1;
    tipos.clear();
    if (cuit.size() != 11 || !EsCuitEmpresa(s, cuit)) return;
    // CAC is tested first, so with both flags set the CAC numbering is bound.
    db::RecordSet rs = modo.alguno()
                           ? treasury::conexionLectura(s).query(
                                 kTiposPorNumeracion, {db::Value(modo.cac ? kTalonarioCAC : kTalonarioCAI)})
                           : treasury::conexionLectura(s).query(kTiposDeCompras);
    for (long n = 1; !rs.eof(); rs.moveNext(), ++n) {
        std::string numero = std::to_string(n);
        if (numero.size() < 3) numero.insert(0, 3 - numero.size(), ' ');
        // CodigoTipoComprobante depends on this "(code) description" layout; change both together.
        const std::string texto = "(" + rs["TCO_TIPO"].toText() + ") " + rs["TCO_DESCRIPCION"].toText();
        tipos.addItem(numero + " - " + completar(os::upperCase(texto), 50), n);
    }
    if (elegido >= 0) {
        if (const int i = tipos.findItemData(elegido); i >= 0) tipos.setListIndex(i);
    }
}

std::string CodigoTipoComprobante(const std::string& texto) {
    // In "  1 - (FA) FACTURA" the parenthesis is at position 6, so the two characters from 7 give
    // "FA".
    const std::size_t abre = texto.find('(');
    if (abre == std::string::npos || texto.find(')', abre + 1) == std::string::npos) return {};
    return texto.substr(abre + 1, 2);
}

std::uint8_t MostrarTitularCuit(data::Session& s, const std::string& cuit, bool varios, ui::Edit& tipoTitular,
                                ui::Edit& descripcion) {
    std::string texto;
    const std::uint8_t titular = treasury::IdentificarTitularCuit(s, cuit, texto, varios);
    static const char* const kNombres[] = {"", "Empresa", "Cuenta Corriente", "Varios"};
    // The kind is the index into kNombres, whose order must follow the treasury codes; a kind
    // above kTitularVarios shows blank.
    tipoTitular.setText(titular <= treasury::kTitularVarios ? kNombres[titular] : "");
    descripcion.setText(texto);
    return titular;
}

std::optional<db::RecordSet> LeerTalonario(data::Session& s, const ClaveTalonario& clave) {
    // Completeness covers only the three texts; a zero point of sale or first number is still
    // looked up.
    if (!clave.Completa()) return std::nullopt;
    db::RecordSet rs = treasury::conexionLectura(s).query(
        "SELECT * FROM COMPROBANTES WHERE CBT_CUIT = ? AND CBT_TIPO = ? AND CBT_LETRA = ? AND CBT_PUNTOVENTA "
        "= ? "
        "AND CBT_PRIMERNUMERO = ?",
        {db::Value(clave.cuit), db::Value(clave.tipo), db::Value(clave.letra), db::Value(clave.puntoVenta),
         db::Value(clave.primero)});
    if (rs.eof()) return std::nullopt;
    return rs;
}

std::string NombreSucursal(data::Session& s, std::int16_t uen) {
    return treasury::obtenerPorClave(
        s, {"IESUCURSALES", {{"SUC_CODIGO", db::Value(uen)}}, "SUC_DENOMINACION"}, std::string());
}

UsoTalonario LeerUsoTalonario(data::Session& s, const std::string& tipo, const std::string& letra,
                              std::int16_t puntoVenta, std::int32_t primero, std::int32_t ultimo) {
    // The call is built up in the session: start it, add the arguments in this order, then
    // execute, with no other procedure call started in between.
    data::IniciarSP(s, "Get_UsoTalonario");
    data::AgregarArgumentoSP(s, db::adVarChar, 1, db::Value(tipo));
    data::AgregarArgumentoSP(s, db::adVarChar, 1, db::Value(letra));
    data::AgregarArgumentoSP(s, db::adSmallInt, 1, db::Value(puntoVenta));
    data::AgregarArgumentoSP(s, db::adInteger, 1, db::Value(primero));
    data::AgregarArgumentoSP(s, db::adInteger, 1, db::Value(ultimo));
    db::RecordSet rs;
    s.GLO_SQLADO.GetRSFromSP(rs, s.GLO_ConexionADO);
    // No row counts as zero used and zero eliminated, as does a null column.
    if (rs.eof()) return {};
    return {rs["UTILIZADOS"].toInt32Or(0), rs["ELIMINADOS"].toInt32Or(0)};
}

}  // namespace lookups
