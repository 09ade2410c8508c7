// The writers of a withholding or perception voucher's save: its header and lines, the settlements
// it closes, the header's later changes and its journal entry's taxpayer, and its links to the grain
// vouchers of a canje. Every one runs inside the caller's save and returns 0, or 1 when the row it
// must change is not there.
#include "database/procedures/Procedures.h"
#include "platform/db/Value.h"

#include <string>
#include <vector>

namespace {

using db::Value;
using procedimientos::Argumento;
using procedimientos::fecha;
using procedimientos::kCorto;
using procedimientos::kEntero;
using procedimientos::kMoneda;
using procedimientos::kTexto;
using procedimientos::parametros;

// The flag is inverted on the way out: true, the work was done, becomes 0 and false becomes 1.
// Callers of this helper pass a condition that means success, such as `filas > 0`, not an error
// flag.
Value resultado(bool hecho) {
    return Value(std::int32_t{hecho ? 0 : 1});
}

// The voucher's key in the header's own columns (the first five arguments, the date at `fecha`).
const std::vector<Argumento>& cabeza() {
    // Positions in this table are a contract. claveCabeza expects the stored key at 0 to 7 with
    // the date at 5, and argumentosModiCabeza picks 19 to 23 and 28 to 45 by number, so a column
    // inserted in the middle shifts those picks without any compile error. The third member marks
    // a date that arrives as text and must go through `fecha`. As a function-local static the
    // table is built on the first call, which lets the registrations below use it while they are
    // being initialized.
    static const std::vector<Argumento> a = {{"REC_TIPOCOMPROBANTE", kTexto},
                                             {"REC_CODIGOCOMPROBANTE", kTexto},
                                             {"REC_LETRACOMPROBANTE", kTexto},
                                             {"REC_SUCURSALCOMPROBANTE", kCorto},
                                             {"REC_NUMEROCOMPROBANTE", kEntero},
                                             {"REC_FECHA", kTexto, true},
                                             {"REC_CODIGOUENCTA", kCorto},
                                             {"REC_CODIGOMAE", kEntero},
                                             {"REC_RAZONSOCIALMAE", kTexto},
                                             {"REC_CALLEMAE", kTexto},
                                             {"REC_NUMEROMAE", kEntero},
                                             {"REC_BLOQUEMAE", kTexto},
                                             {"REC_PISOMAE", kTexto},
                                             {"REC_DEPTOMAE", kTexto},
                                             {"REC_CODIGOPOSTALMAE", kCorto},
                                             {"REC_CODIGOIDENTIFICACIONMAE", kCorto},
                                             {"REC_DNICUITMAE", kTexto},
                                             {"REC_SITUACIONIVAMAE", kCorto},
                                             {"REC_REGPRODUCTORES", kCorto},
                                             {"REC_TIPOCONTRATO", kTexto},
                                             {"REC_UENCONTRATO", kCorto},
                                             {"REC_NUMEROCONTRATO", kEntero},
                                             {"REC_SECUENCIACONTRATO", kCorto},
                                             {"REC_PRODUCTO", kTexto},
                                             {"REC_IMPORTETOTAL", kMoneda},
                                             {"REC_CODIGOAGP", kEntero},
                                             {"REC_CAMBIO", kMoneda},
                                             {"REC_DETALLE", kTexto},
                                             {"REC_CONTRIBUYENTEUEN", kCorto},
                                             {"REC_CONTRIBUYENTECODIGO", kEntero},
                                             {"REC_CONTRIBUYENTERAZONSOCIAL", kTexto},
                                             {"REC_CONTRIBUYENTECALLE", kTexto},
                                             {"REC_CONTRIBUYENTENUMERO", kEntero},
                                             {"REC_CONTRIBUYENTEBLOQUE", kTexto},
                                             {"REC_CONTRIBUYENTEPISO", kTexto},
                                             {"REC_CONTRIBUYENTEDEPTO", kTexto},
                                             {"REC_CONTRIBUYENTEPOSTAL", kCorto},
                                             {"REC_CONTRIBUYENTEIDENTIFICACIO", kCorto},
                                             {"REC_CONTRIBUYENTEDNICUIT", kTexto},
                                             {"REC_CONTRIBUYENTESITUACIONIVA", kCorto},
                                             {"REC_COMPROBANTETIPO", kTexto},
                                             {"REC_COMPROBANTECODIGO", kTexto},
                                             {"REC_COMPROBANTELETRA", kTexto},
                                             {"REC_COMPROBANTESUCURSAL", kCorto},
                                             {"REC_COMPROBANTENUMERO", kEntero},
                                             {"REC_COMPROBANTEFECHA", kTexto, true},
                                             {"REC_COMPROBANTEIMPORTE", kMoneda},
                                             {"REC_PORCENTAJERETENCION", kMoneda},
                                             {"REC_MONEDA", kCorto},
                                             {"REC_SUCURSAL", kCorto},
                                             {"REC_ASIENTO", kEntero},
                                             {"REC_CAI", kTexto},
                                             {"REC_VENCIMIENTOCAI", kTexto, true},
                                             {"REC_REFERENCIA", kTexto},
                                             {"", kTexto},  // the mode: a new row is always "A"
                                             {"TRA_SUCURSAL", kCorto}};
    return a;
}

// The same table declares the parameters and names the columns to insert, so the two lists cannot
// drift apart: a new column is added once, in cabeza().
const db::Registration kAltaRetencionesCabeza{
    {"ALTA_RETENCIONESCABEZA", parametros(cabeza()), kEntero,
     [](db::ProcedureCall& c) { procedimientos::insertar(c, "RETENCIONESCABEZA", cabeza()); }}};

// The key of a stored header: type, code, letter, point of sale, number, date, account UEN and
// account, from argument `desde` (the date as "dd/mm/yyyy" text).
db::Params claveCabeza(db::ProcedureCall& c, int desde) {
    // The result follows the order of the eight placeholders in kDondeCabeza, and the two must
    // change together. `desde` is the position of the voucher type in the caller's argument list;
    // with 0 the key is read from arguments 0 to 7.
    db::Params p;
    // The test is on the offset within the key, not on the argument number, so the date is still
    // found when the key starts elsewhere: with `desde` 3 it would be argument 8.
    for (int i = 0; i < 8; ++i) p.push_back(i == 5 ? fecha(c.arg(desde + i)) : c.arg(desde + i));
    return p;
}

// Starts with a space because it is appended straight after a SET list or a join condition. The
// values bound for it must come last among the statement's parameters, in the order type, code,
// letter, point of sale, number, date, account UEN, account.
constexpr const char* kDondeCabeza =
    " WHERE REC_TIPOCOMPROBANTE = ? AND REC_CODIGOCOMPROBANTE = ? AND REC_LETRACOMPROBANTE = ? AND "
    "REC_SUCURSALCOMPROBANTE = ? AND REC_NUMEROCOMPROBANTE = ? AND REC_FECHA = ? AND REC_CODIGOUENCTA = ? "
    "AND REC_CODIGOMAE = ?";

// Builds the argument list of the header change out of cabeza(), so types and date marks stay
// those of the insert. The result has 34 entries: the key at 0 to 7, CERO at 8, contract and
// product at 9 to 13, the observations at 14, taxpayer and reference voucher at 15 to 32, and the
// branch at 33.
std::vector<Argumento> argumentosModiCabeza() {
    // The first eight entries are the stored key, which the handler reads back with claveCabeza(c,
    // 0). They locate the row and are not rewritten.
    std::vector<Argumento> a(cabeza().begin(), cabeza().begin() + 8);
    // Holds position 8 in the call, but it names no column of the header. The handler's loop
    // therefore starts at 9; starting at 8 would put CERO into the SET list.
    a.push_back({"CERO", kCorto});
    // Both bounds are included: 19 is REC_TIPOCONTRATO and 23 is REC_PRODUCTO. REC_IMPORTETOTAL,
    // at 24, stays out, so this procedure does not change the voucher's amount.
    for (int i = 19; i <= 23; ++i) a.push_back(cabeza()[static_cast<std::size_t>(i)]);  // contract, product
    a.push_back({"REC_DETALLE", kTexto});
    // From REC_CONTRIBUYENTEUEN at 28 to REC_COMPROBANTEFECHA at 45, eighteen columns. The
    // reference voucher's amount and the percentage that follow it, at 46 and 47, are left as
    // stored.
    for (int i = 28; i <= 45; ++i) a.push_back(cabeza()[static_cast<std::size_t>(i)]);  // taxpayer, reference
    a.push_back({"TRA_SUCURSAL", kCorto});
    return a;
}

// The editable part of a stored header: contract, product, observations, taxpayer and reference.
const db::Registration kModiRetencionCabeza{
    {"MODI_RETENCIONCABEZA", parametros(argumentosModiCabeza()), kEntero, [](db::ProcedureCall& c) {
         // Built by the same function that declared the parameters, so a[i] describes argument i.
         // Being static, it is assembled on the first call and reused by the later ones.
         static const std::vector<Argumento> a = argumentosModiCabeza();
         std::string sets;
         db::Params p;
         // Each turn adds one "column = ?, " and one value, which keeps names and values paired.
         // The column names come from the table and only the values come from the caller, as bound
         // parameters. The reference voucher's date, at 32, is the one entry here that is
         // converted from text.
         for (std::size_t i = 9; i < a.size(); ++i) {
             sets += std::string(a[i].columna) + " = ?, ";
             p.push_back(a[i].esFecha ? fecha(c.arg(static_cast<int>(i))) : c.arg(static_cast<int>(i)));
         }
         // The key goes after the new values because placeholders are filled from left to right
         // and WHERE follows SET. That makes 25 values to set and then 8 to match, 33 in all.
         const db::Params k = claveCabeza(c, 0);
         p.insert(p.end(), k.begin(), k.end());
         // `sets` ends in a comma and a space, so the fixed TRA_OPERACION assignment must follow
         // it to close the list. It also marks the row as modified, where a new row carries "A".
         const std::int64_t filas = c.connection().execute(
             "UPDATE RETENCIONESCABEZA SET " + sets + "TRA_OPERACION = 'M'" + kDondeCabeza, p);
         // No row matched means that the header is not stored under this key, and the caller gets
         // 1. A header found gives 0.
         c.setReturn(resultado(filas > 0));
     }}};

// The journal entry's reference and VAT name and CUIT follow the voucher's taxpayer.
const db::Registration kModiAsientosContribuyente{
    {"Modi_AsientosContribuyente",
     {{"SUCURSAL", kCorto},
      {"ASIENTO", kEntero},
      {"REFERENCIA", kTexto},
      {"RAZONSOCIAL", kTexto},
      {"CUIT", kTexto},
      {"UEN", kCorto}},
     kEntero,
     [](db::ProcedureCall& c) {
         // The parameters follow the statement and not the call: the three new values, arguments 2
         // to 4, come first, and then the branch and entry number, 0 and 1, that find the rows.
         // The row count decides the result unless the entry number is 0: entry 512 without rows
         // returns 1, while entry 0 without rows returns 0.
         const std::int64_t filas = c.connection().execute(
             "UPDATE IECTBASIENTO SET ASE_REFERENCIA = ?, ASE_IVARAZONSOCIAL = ?, ASE_IVACUIT = ? WHERE "
             "ASE_SUCURSAL = ? AND ASE_NUMEROASIENTOINT = ?",
             {c.arg(2), c.arg(3), c.arg(4), c.arg(0), c.arg(1)});
         // A voucher of a branch that keeps no entries has none to follow.
         c.setReturn(resultado(filas > 0 || c.arg(1).toInt32Or(0) == 0));
     }}};

// The line's columns in the order the caller sends them, which is not the header's order: the line
// number sits at 5, the account at 6 and 7, and the date at 8. claveCabeza, which expects the date
// at 5, therefore does not fit these arguments. The entry without a column is the mode, as in
// cabeza().
const std::vector<Argumento>& renglon() {
    static const std::vector<Argumento> a = {{"RER_TIPOCOMPROBANTE", kTexto},
                                             {"RER_CODIGOCOMPROBANTE", kTexto},
                                             {"RER_LETRACOMPROBANTE", kTexto},
                                             {"RER_SUCURSALCOMPROBANTE", kCorto},
                                             {"RER_NUMEROCOMPROBANTE", kEntero},
                                             {"RER_RENGLON", kCorto},
                                             {"RER_CODIGOUENCTA", kCorto},
                                             {"RER_CODIGOMAE", kEntero},
                                             {"RER_FECHA", kTexto, true},
                                             {"RER_ITEM", kCorto},
                                             {"RER_CANTIDAD", db::adDouble},
                                             {"RER_PRECIOVENTA", db::adDouble},
                                             {"RER_PORCENTAJE", db::adDouble},
                                             {"RER_TIPOCONTRATO", kTexto},
                                             {"RER_UENCONTRATO", kCorto},
                                             {"RER_NUMEROCONTRATO", kEntero},
                                             {"", kTexto},
                                             {"TRA_SUCURSAL", kCorto}};
    return a;
}

// One call writes one line. The type, code, letter, point of sale, number, date and account must
// equal the header's, because listarComprobante joins on all eight columns and a line that differs
// in one of them is not printed with its voucher.
const db::Registration kAltaRetencionesRenglon{
    {"ALTA_RETENCIONESRENGLON", parametros(renglon()), kEntero,
     [](db::ProcedureCall& c) { procedimientos::insertar(c, "RETENCIONESRENGLON", renglon()); }}};

// One application of a certificate (the record class CLS_CertificadosFinal): the certificate's key
// with its date, the producer, the final and the partial voucher, the date, kilos, campaign and load,
// then the sequence, the application's kind and the replication stamp. The withholding voucher sends
// its contract as the certificate "CT"/"CT" (side, UEN, number, date) with sequence 0.
const std::vector<Argumento>& certificado() {
    // Here TRA_OPERACION has its column name, where the other tables leave the mode blank, so the
    // caller's own value is stored. The final voucher's five columns, at 8 to 12, are the link
    // that the delete and the change below search by. The dates are at 5 and 18.
    static const std::vector<Argumento> a = {{"CYF_TIPOCERTIFICADO", kTexto},
                                             {"CYF_CODIGOCERTIFICADO", kTexto},
                                             {"CYF_LETRACERTIFICADO", kTexto},
                                             {"CYF_SUCURSALCERTIFICADO", kEntero},
                                             {"CYF_NUMEROCERTIFICADO", kEntero},
                                             {"CYF_FECHACERTIFICADO", kTexto, true},
                                             {"CYF_UENPRODUCTOR", kCorto},
                                             {"CYF_CODIGOPRODUCTOR", kEntero},
                                             {"CYF_TIPOCOMPROBANTEFINAL", kTexto},
                                             {"CYF_CODIGOCOMPROBANTEFINAL", kTexto},
                                             {"CYF_LETRACOMPROBANTEFINAL", kTexto},
                                             {"CYF_SUCURSALCOMPROBANTEFINAL", kCorto},
                                             {"CYF_NUMEROCOMPROBANTEFINAL", kEntero},
                                             {"CYF_TIPOCOMPROBANTEPARCIAL", kTexto},
                                             {"CYF_CODIGOCOMPROBANTEPARCIAL", kTexto},
                                             {"CYF_LETRACOMPROBANTEPARCIAL", kTexto},
                                             {"CYF_SUCURSALCOMPROBANTEPARCIAL", kEntero},
                                             {"CYF_NUMEROCOMPROBANTEPARCIAL", kEntero},
                                             {"CYF_FECHAOPERACION", kTexto, true},
                                             {"CYF_KILOSOPERACION", kEntero},
                                             {"CYF_CAMPANIA", kEntero},
                                             {"CYF_CARGA", kCorto},
                                             {"CYF_SECUENCIA", kEntero},
                                             {"CYF_TIPOAPLICACION", kTexto},
                                             {"TRA_OPERACION", kTexto},
                                             {"TRA_SUCURSAL", kCorto}};
    return a;
}

// The replication operation is the caller's (position 25), so the row is written whole here rather
// than stamped "A". The identification is not sent: the row takes the next one, so that it reads back
// (the record class raises on a null) and the first application of a settlement stays the lowest.
const db::Registration kAltaCertificadoFinal{
    {"ALTA_CERTIFICADOFINAL", parametros(certificado()), kEntero, [](db::ProcedureCall& c) {
         const std::vector<Argumento>& a = certificado();
         // The row is collected as pairs of column and value, which allows a column that is not an
         // argument, TRA_IDENTIFICACION, to be added at the end.
         procedimientos::Fila fila;
         fila.reserve(a.size());
         // Table position and argument number are the same here, so the whole table is walked
         // without skipping an entry. The two date columns are converted from text and the other
         // values go in as they came.
         for (std::size_t i = 0; i < a.size(); ++i) {
             const Value& v = c.arg(static_cast<int>(i));
             fila.emplace_back(a[i].columna, a[i].esFecha ? fecha(v) : v);
         }
         // The numbering lock has to come before the maximum is read. Without it two saves could
         // both read 41 as the highest identification and both insert 42.
         procedimientos::bloquearNumeracion(c.connection(), "CERTIFICADOSFINAL");
         // COALESCE covers the empty table, where MAX gives null: the first row gets 1. With 41 as
         // the highest number the next row gets 42.
         fila.emplace_back(
             "TRA_IDENTIFICACION",
             Value(c.connection()
                       .scalar("SELECT COALESCE(MAX(TRA_IDENTIFICACION), 0) + 1 FROM CERTIFICADOSFINAL")
                       .toInt32()));
         procedimientos::insertar(c, "CERTIFICADOSFINAL", fila);
         // This insertar takes the connection and a prepared row, not the call, so the return
         // value has to be set here.
         c.setReturn(resultado(true));
     }}};

// The settlements a voucher closed: account UEN and account, then the voucher (type, code, letter,
// point of sale, number, date); the date is not part of the link.
std::vector<db::Parameter> parametrosCertificado(bool modificacion) {
    // Builds two parameter lists that share their first seven entries, which are in the order of
    // kDondeCertificado so that primeros(c, 7) can bind them directly. The delete has 11
    // parameters, with the date at 7. The change has 17, with the date at 7 and the other voucher
    // at 8 to 12.
    std::vector<db::Parameter> p = {{"UENCUENTA", kEntero}, {"CUENTA", kEntero}, {"TIPO", kTexto},
                                    {"CODIGO", kTexto},     {"LETRA", kTexto},   {"SUCURSAL", kEntero},
                                    {"NUMERO", kEntero}};
    // The type of each name is chosen by its fifth character, the first after "OTRO": S of
    // OTROSUCURSAL and N of OTRONUMERO give an integer, while T, C and L give text. A new name
    // starting with S or N after the prefix would become an integer too.
    if (modificacion) {
        // The other voucher's key, placed around the date by the caller's kind.
        for (const char* n : {"OTROTIPO", "OTROCODIGO", "OTROLETRA", "OTROSUCURSAL", "OTRONUMERO"})
            p.push_back({n, n[4] == 'S' || n[4] == 'N' ? kEntero : kTexto});
        // Inserted after the five names were appended, which moves them from 7 to 11 up to 8 to
        // 12. The change handler reads them at those final positions.
        p.insert(p.begin() + 7, {"FECHA", kTexto});
    } else {
        p.push_back({"FECHA", kTexto});
    }
    // These two follow whatever was added before them, so their positions differ: 8 and 9 in the
    // delete, 13 and 14 in the change.
    for (auto [n, t] : {std::pair{"MARCA", kCorto}, {"TIPOCERTIFICADO", kTexto}}) p.push_back({n, t});
    if (modificacion) p.push_back({"CERO", kCorto});
    p.push_back({"UEN", kCorto});
    return p;
}

// The seven placeholders are the producer's account and the final voucher, matching arguments 0 to
// 6 of both procedures. One voucher may have closed several settlements, so the condition can
// match many rows.
constexpr const char* kDondeCertificado =
    " WHERE CYF_UENPRODUCTOR = ? AND CYF_CODIGOPRODUCTOR = ? AND CYF_TIPOCOMPROBANTEFINAL = ? AND "
    "CYF_CODIGOCOMPROBANTEFINAL = ? AND CYF_LETRACOMPROBANTEFINAL = ? AND CYF_SUCURSALCOMPROBANTEFINAL = ? "
    "AND CYF_NUMEROCOMPROBANTEFINAL = ?";

// Passes the arguments on unchanged, with no date conversion. It suits a statement whose
// placeholders follow the declared parameters from the first one on, with no date among them.
db::Params primeros(db::ProcedureCall& c, int n) {
    db::Params p;
    for (int i = 0; i < n; ++i) p.push_back(c.arg(i));
    return p;
}

const db::Registration kBajaCertificadoFinal{
    {"BAJA_CERTIFICADOFINAL", parametrosCertificado(false), kEntero, [](db::ProcedureCall& c) {
         // Removes every application closed by this voucher for this account, whatever its
         // certificate.
         c.connection().execute(std::string("DELETE FROM CERTIFICADOSFINAL") + kDondeCertificado,
                                primeros(c, 7));
         // The row count is not looked at: a voucher that closed no settlement also returns 0, so
         // the save can call this without checking first.
         c.setReturn(resultado(true));
     }}};

// The settlements closed by the first voucher (arguments 3 to 7) pass to the other one (9 to 13);
// an empty key leaves them closed by none.
const db::Registration kModiCertificadoFinal{
    {"MODI_CERTIFICADOFINAL", parametrosCertificado(true), kEntero, [](db::ProcedureCall& c) {
         // Parameters in the order of the statement: the new final voucher for SET, then the
         // account and the old voucher for WHERE. In the call they arrive the other way round.
         db::Params p;
         // Counted from 0, these are the five values of the other voucher. Argument 7 is the date
         // and is skipped; starting there would write the date into the voucher type and shift the
         // rest.
         for (int i = 8; i <= 12; ++i) p.push_back(c.arg(i));
         const db::Params k = primeros(c, 7);
         p.insert(p.end(), k.begin(), k.end());
         // The update covers all the settlements of the old voucher at once and marks each as
         // modified. The certificate, the partial voucher and the kilos of the rows stay as they
         // are.
         c.connection().execute(
             std::string(
                 "UPDATE CERTIFICADOSFINAL SET CYF_TIPOCOMPROBANTEFINAL = ?, CYF_CODIGOCOMPROBANTEFINAL "
                 "= ?, CYF_LETRACOMPROBANTEFINAL = ?, CYF_SUCURSALCOMPROBANTEFINAL = ?, "
                 "CYF_NUMEROCOMPROBANTEFINAL = ?, TRA_OPERACION = 'M'") +
                 kDondeCertificado,
             p);
         // As with the delete, finding nothing to pass on is not a failure.
         c.setReturn(resultado(true));
     }}};

// The canje link of a voucher to the grain voucher it refers to.
const std::vector<Argumento>& canje() {
    // Two vouchers are linked under one contract: the grain one at 6 to 11 and the input one at 12
    // to 17, each with its date last. The identification comes from the caller, unlike in
    // ALTA_CERTIFICADOFINAL, where it is numbered on insertion. The RG 2459 columns are not in
    // this table; MODI_COMPROBANTESENCANJE_OCRG2459 fills them later.
    static const std::vector<Argumento> a = {{"CEC_UENCUENTA", kEntero},
                                             {"CEC_CODIGOCUENTA", kEntero},
                                             {"CEC_TIPOCONTRATO", kTexto},
                                             {"CEC_UENCONTRATO", kEntero},
                                             {"CEC_NUMEROCONTRATO", kEntero},
                                             {"CEC_SECUENCIACONTRATO", kTexto},
                                             {"CEC_COMPROBANTECEREALTIPO", kTexto},
                                             {"CEC_COMPROBANTECEREALCODIGO", kTexto},
                                             {"CEC_COMPROBANTECEREALLETRA", kTexto},
                                             {"CEC_COMPROBANTECEREALSUCURSAL", kEntero},
                                             {"CEC_COMPROBANTECEREALNUMERO", kEntero},
                                             {"CEC_COMPROBANTECEREALFECHA", kTexto, true},
                                             {"CEC_COMPROBANTEINSUMOTIPO", kTexto},
                                             {"CEC_COMPROBANTEINSUMOCODIGO", kTexto},
                                             {"CEC_COMPROBANTEINSUMOLETRA", kTexto},
                                             {"CEC_COMPROBANTEINSUMOSUCURSAL", kEntero},
                                             {"CEC_COMPROBANTEINSUMONUMERO", kEntero},
                                             {"CEC_COMPROBANTEINSUMOFECHA", kTexto, true},
                                             {"CEC_COMPROBANTEINSUMOIMPORTE", kMoneda},
                                             {"", kTexto},
                                             {"TRA_IDENTIFICACION", kEntero},
                                             {"TRA_SUCURSAL", kCorto}};
    return a;
}

const db::Registration kAltaComprobantesEnCanje{
    {"Alta_ComprobantesEnCanje", parametros(canje()), kEntero,
     [](db::ProcedureCall& c) { procedimientos::insertar(c, "COMPROBANTESENCANJE", canje()); }}};

const db::Registration kBajaComprobantesEnCanje{
    {"Baja_ComprobantesEnCanje",
     {{"UENCUENTA", kEntero},
      {"CUENTA", kEntero},
      {"TIPOCONTRATO", kTexto},
      {"UENCONTRATO", kEntero},
      {"NUMEROCONTRATO", kEntero},
      {"SECUENCIACONTRATO", kTexto},
      {"TIPO", kTexto},
      {"CODIGO", kTexto},
      {"LETRA", kTexto},
      {"SUCURSAL", kEntero},
      {"NUMERO", kEntero},
      {"UEN", kCorto}},
     kEntero,
     [](db::ProcedureCall& c) {
         // The search is by account, contract and input voucher, arguments 0 to 10. The grain
         // voucher is not part of it, so an input voucher linked to three grain vouchers under the
         // same contract loses its three links in one call.
         c.connection().execute(
             "DELETE FROM COMPROBANTESENCANJE WHERE CEC_UENCUENTA = ? AND CEC_CODIGOCUENTA = ? AND "
             "CEC_TIPOCONTRATO = ? AND CEC_UENCONTRATO = ? AND CEC_NUMEROCONTRATO = ? AND "
             "CEC_SECUENCIACONTRATO = ? AND CEC_COMPROBANTEINSUMOTIPO = ? AND CEC_COMPROBANTEINSUMOCODIGO = "
             "? "
             "AND CEC_COMPROBANTEINSUMOLETRA = ? AND CEC_COMPROBANTEINSUMOSUCURSAL = ? AND "
             "CEC_COMPROBANTEINSUMONUMERO = ?",
             primeros(c, 11));
         // Returns 0 even when there was no link to delete.
         c.setReturn(resultado(true));
     }}};

// The grain voucher's RG 2459 voucher (role "P"): set to the voucher given, or cleared by nulls.
const db::Registration kModiComprobantesEnCanjeRG2459{
    {"MODI_COMPROBANTESENCANJE_OCRG2459",
     {{"UENCUENTA", kEntero},
      {"CUENTA", kEntero},
      {"TIPOCONTRATO", kTexto},
      {"UENCONTRATO", kEntero},
      {"NUMEROCONTRATO", kEntero},
      {"SECUENCIACONTRATO", kTexto},
      {"ROL", kTexto},
      {"CEREALTIPO", kTexto},
      {"CEREALCODIGO", kTexto},
      {"CEREALLETRA", kTexto},
      {"CEREALSUCURSAL", kEntero},
      {"CEREALNUMERO", kEntero},
      {"CEREALFECHA", kTexto},
      {"RG2459TIPO", kTexto},
      {"RG2459CODIGO", kTexto},
      {"RG2459LETRA", kTexto},
      {"RG2459SUCURSAL", kCorto},
      {"RG2459NUMERO", kEntero},
      {"RG2459FECHA", kTexto},
      {"UEN", kCorto}},
     kEntero,
     [](db::ProcedureCall& c) {
         // Built in the order of the placeholders: five values and the date for SET, then six and
         // five for WHERE, 17 in all. The new voucher is at the end of the call but comes first in
         // the statement.
         db::Params p;
         for (int i = 13; i <= 17; ++i) p.push_back(c.arg(i));
         p.push_back(fecha(c.arg(18)));
         // Account and contract, then the grain voucher. The search is split in two loops because
         // argument 6, ROL, lies between them and has no placeholder; a single loop from 0 to 11
         // would shift the grain voucher's values by one.
         for (int i = 0; i <= 5; ++i) p.push_back(c.arg(i));
         for (int i = 7; i <= 11; ++i) p.push_back(c.arg(i));
         // The grain voucher is matched without its input voucher, so each of its links under this
         // contract and account takes the same RG 2459 voucher.
         c.connection().execute(
             "UPDATE COMPROBANTESENCANJE SET CEC_COMPROBANTERG2459TIPO = ?, CEC_COMPROBANTERG2459CODIGO = ?, "
             "CEC_COMPROBANTERG2459LETRA = ?, CEC_COMPROBANTERG2459SUCURSAL = ?, CEC_COMPROBANTERG2459NUMERO "
             "= "
             "?, CEC_COMPROBANTERG2459FECHA = ? WHERE CEC_UENCUENTA = ? AND CEC_CODIGOCUENTA = ? AND "
             "CEC_TIPOCONTRATO = ? AND CEC_UENCONTRATO = ? AND CEC_NUMEROCONTRATO = ? AND "
             "CEC_SECUENCIACONTRATO = ? AND CEC_COMPROBANTECEREALTIPO = ? AND CEC_COMPROBANTECEREALCODIGO = "
             "? "
             "AND CEC_COMPROBANTECEREALLETRA = ? AND CEC_COMPROBANTECEREALSUCURSAL = ? AND "
             "CEC_COMPROBANTECEREALNUMERO = ?",
             p);
         c.setReturn(resultado(true));
     }}};

// The listings of a printed voucher: its header with each of its lines (the lines' columns beside
// the header's), by the voucher's key: type, code, letter, point of sale, number, date "yyyymmdd",
// account UEN, account.
std::vector<db::Parameter> parametrosListado() {
    // The order is that of kDondeCabeza, with the date at 5, and listarComprobante binds by these
    // positions.
    return {{"TIPOCOMPROBANTE", kTexto},     {"CODIGOCOMPROBANTE", kTexto},  {"LETRACOMPROBANTE", kTexto},
            {"SUCURSALCOMPROBANTE", kCorto}, {"NUMEROCOMPROBANTE", kEntero}, {"FECHA", kTexto},
            {"CODIGOUENCTA", kCorto},        {"CODIGOMAE", kEntero}};
}

// The LEFT JOIN keeps a header that has no lines: it comes back as one row with nulls in the line
// columns. A header with three lines gives three rows, each repeating the header, ordered by line
// number. The join uses the whole key, account and date included, so that vouchers that share type
// and number but belong to other accounts do not mix their lines.
void listarComprobante(db::ProcedureCall& c) {
    db::Params p;
    for (int i : {0, 1, 2, 3, 4}) p.push_back(c.arg(i));
    // The date is converted before binding, and the account goes after it, as the last two
    // placeholders expect.
    p.insert(p.end(), {fecha(c.arg(5)), c.arg(6), c.arg(7)});
    c.addResult(procedimientos::ConCuitsImpresos(
        c.connection().query(
            "SELECT RETENCIONESCABEZA.*, RER_RENGLON, RER_ITEM, RER_CANTIDAD, RER_PORCENTAJE, "
            "RER_PRECIOVENTA "
            "FROM "
            "RETENCIONESCABEZA LEFT JOIN RETENCIONESRENGLON ON RER_TIPOCOMPROBANTE = REC_TIPOCOMPROBANTE AND "
            "RER_CODIGOCOMPROBANTE = REC_CODIGOCOMPROBANTE AND RER_LETRACOMPROBANTE = REC_LETRACOMPROBANTE "
            "AND "
            "RER_SUCURSALCOMPROBANTE = REC_SUCURSALCOMPROBANTE AND RER_NUMEROCOMPROBANTE = "
            "REC_NUMEROCOMPROBANTE "
            "AND RER_FECHA = REC_FECHA AND RER_CODIGOUENCTA = REC_CODIGOUENCTA AND RER_CODIGOMAE = "
            "REC_CODIGOMAE" +
                std::string(kDondeCabeza) + " ORDER BY RER_RENGLON",
            p),
        {"REC_CONTRIBUYENTEDNICUIT"}));
}

// This listing and the three that follow share parameters and handler, so a change to the query
// reaches all four printed vouchers. They hand back a result set and declare no return value,
// hence the nullopt.
const db::Registration kListComprobanteRetenciones{
    {"List_ComprobanteRetenciones", parametrosListado(), std::nullopt, listarComprobante}};
const db::Registration kListComprobantePercepcionI2459{
    {"List_ComprobantePercepcionI2459", parametrosListado(), std::nullopt, listarComprobante}};
const db::Registration kListComprobanteFondoAgropecuario{
    {"List_ComprobanteFondoAgropecuario", parametrosListado(), std::nullopt, listarComprobante}};
const db::Registration kListComprobanteSellos{
    {"List_ComprobanteSellos", parametrosListado(), std::nullopt, listarComprobante}};

// A withholding certificate: its register line by the certificate's branch and number, with the
// withheld party's CUIT and address (RET_CUIT: the line's own CUIT, else its account's; RET_DOMICILIO:
// the account's street, number and postal code) and the agent's name, CUIT and address (AGE_NOMBRE,
// AGE_CUIT from the company, AGE_DOMICILIO from its listing data), both CUITs with their dashes; an
// income-tax certificate names its concept (RET_NOMBRECONCEPTO), as the document's withholding line does.
const db::Registration kListCertificadoRetencion{
    {"List_CertificadoRetencion",
     {{"SUCURSAL", kCorto}, {"IDCERTIFICADO", kEntero}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         // The LEFT JOINs keep the certificate when its account or concept is not found. A CUIT of
         // blanks on the line is trimmed to empty, turned into null by NULLIF, and replaced by the
         // account's. The address leaves out zero parts: street "Mitre", number 120 and code 2000
         // give "Mitre 120 - CP 2000", and with number 0, "Mitre - CP 2000". MIN makes each
         // company subquery yield a single value, as a scalar subquery requires. The concept is
         // joined for code G2784 and is null for other codes.
         c.addResult(procedimientos::ConCuitsImpresos(
             c.connection().query(
                 "SELECT R.*, COALESCE(NULLIF(TRIM(R.PRR_CUITCERTIFICADO), ''), M.MAE_DNICUIT, '') AS "
                 "RET_CUIT, "
                 "TRIM(COALESCE(M.MAE_CALLE, '') || CASE WHEN COALESCE(M.MAE_NUMERO, 0) = 0 THEN '' ELSE ' ' "
                 "|| "
                 "M.MAE_NUMERO END || CASE WHEN COALESCE(M.MAE_CODIGOPOSTAL, 0) = 0 THEN '' ELSE ' - CP ' || "
                 "M.MAE_CODIGOPOSTAL END) AS RET_DOMICILIO, (SELECT MIN(EMP_NOMBRE) FROM IEEMPRESA) AS "
                 "AGE_NOMBRE, (SELECT MIN(EMP_CUIT) FROM IEEMPRESA) AS AGE_CUIT, (SELECT "
                 "TRIM(COALESCE(DAT_CALLE, "
                 "'') || ' ' || COALESCE(DAT_NUMERO, '') || ' - ' || COALESCE(DAT_LOCALIDAD, '')) FROM "
                 "DATOSLISTADOS WHERE DAT_CODIGO = 1) AS AGE_DOMICILIO, G.GNO_DENOMINACION AS "
                 "RET_NOMBRECONCEPTO FROM "
                 "IETIPOSENTRETEN R LEFT JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = R.PRR_CODIGOUEN AND "
                 "M.MAE_CODIGO = R.PRR_CODIGOMAE LEFT JOIN IEGANNORMALES G ON R.PRR_CODCOMRETENCION = "
                 "'G2784' AND "
                 "G.GNO_CONCEPTO = R.PRR_CONCEPTO WHERE "
                 "R.PRR_SUCURSAL = ? AND R.PRR_IDCERTIFICADO = ?",
                 {c.arg(0), c.arg(1)}),
             {"RET_CUIT", "AGE_CUIT"}));
     }}};

}  // namespace
