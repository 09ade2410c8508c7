/*
 * Reads scanned SENASA labels and, through stored procedures, asks about and marks a remito's
 * SENASA state. The procedure being prepared is held by the session: IniciarSP names it, the
 * arguments are added one by one, and GLO_SQLADO runs it on the caller's connection. Another
 * procedure must therefore not be started on the same session between those steps.
 */
#include "grain/library/EtiquetasSenasa.h"

#include "data/CLS_SQLADO.h"
#include "data/Session.h"

namespace grain {

CLS_SNSA LeerEtiquetaSNSA(data::Session& s, const std::string& lectura) {
    CLS_SNSA etiqueta(s);
    // The text has to be assigned first, because DesagregarLectura takes no argument and works on
    // what the parser holds.
    etiqueta.LECTURA = lectura;
    etiqueta.DesagregarLectura();
    return etiqueta;
}

bool RemitoPendienteCompletarSNSA(data::Session& s, const std::string& entradaSalida, const std::string& tipo,
                                  const std::string& codigo, const std::string& letra, std::int16_t sucursal,
                                  std::int32_t numero, const db::DateTime& fecha, std::int16_t uenCuenta,
                                  std::int32_t cuenta, data::ConexionADO& conexion) {
    // Arguments carry no names here, so their order is the contract with the procedure. The date
    // travels as yyyymmdd text.
    data::IniciarSP(s, "Func_SNSARtoPteCompletar");
    data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, entradaSalida);
    data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, tipo);
    data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, codigo);
    data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, letra);
    data::AgregarArgumentoSP(s, db::adSmallInt, data::ado::adParamInput, sucursal);
    data::AgregarArgumentoSP(s, db::adInteger, data::ado::adParamInput, numero);
    data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, fecha.yyyymmdd());
    data::AgregarArgumentoSP(s, db::adSmallInt, data::ado::adParamInput, uenCuenta);
    data::AgregarArgumentoSP(s, db::adInteger, data::ado::adParamInput, cuenta);
    db::RecordSet rs;
    s.GLO_SQLADO.GetRSFromSP(rs, conexion);
    // The end-of-set test comes first so that the field is not read when no row came back.
    return !rs.eof() && rs["Pendiente"].toText() == "N";
}

// The document-key globals must already describe the remito, since only the value and the
// connection are passed in. Nothing is committed or rolled back here; that is left to the caller,
// who has to check the result.
bool ModificarRemitoCabezaSNSA(data::Session& s, const std::string& valor, data::ConexionADO& conexion) {
    try {
        data::IniciarSP(s, "Modi_RemitosCabezaSNSA");
        data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, s.GLO_EntradaSalidaComprobante);
        data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, s.GLO_TipoComprobante);
        data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, s.GLO_CodigoComprobante);
        data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, s.GLO_LetraComprobante);
        data::AgregarArgumentoSP(s, db::adSmallInt, data::ado::adParamInput, s.GLO_SucursalComprobante);
        data::AgregarArgumentoSP(s, db::adInteger, data::ado::adParamInput, s.GLO_NumeroComprobante);
        data::AgregarArgumentoSP(s, db::adSmallInt, data::ado::adParamInput, s.GLO_UenCuentaComprobante);
        data::AgregarArgumentoSP(s, db::adInteger, data::ado::adParamInput, s.GLO_CodigoCuentaComprobante);
        // The date follows the account in this procedure, while the query above sends it before
        // the account.
        data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput,
                                 s.GLO_FechaComprobante.yyyymmdd());
        data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, valor);
        data::AgregarArgumentoSP(s, db::adSmallInt, data::ado::adParamInput, s.GLO_CodigoUEN);
        return s.GLO_SQLADO.ExecSP(conexion);
    } catch (const std::exception&) {
        // An exception while adding arguments or executing becomes False, so the caller has a
        // single failure path to handle.
        return false;
    }
}

}  // namespace grain
