/*
 * Works out how much grain a producer's account still has, in total and on its certificates, and
 * answers related questions on tickets and deliveries. The movement figures come from
 * mg::LeerKilos through ObtenerKilosDisponiblesCuenta, on which both the withdrawal validation and
 * the producer's summary build. The validation also talks to the user: it shows messages, opens
 * the certificate grid and takes the choice back through the session's GLO_ fields, so it must set
 * those before the grid opens and read them after it closes. Some queries run on `conexion` and
 * others on GLO_ConexionADO, and a missing connection raises an error in the helper that hands it
 * out.
 */
#include "grain/library/KilosProductor.h"

#include "data/config/ErrorEjecucion.h"
#include "database/procedures/MovimientosGranos.h"
#include "forms/Aperturas.h"
#include "security/Permisos.h"

#include <cmath>

namespace grain {

namespace {

using db::Value;
namespace mg = movimientos_granos;

// The title of the message boxes of the withdrawal validation.
constexpr const char* kAdvertencia = "Advertencia";
// The first line of both refusal messages, for the account's total and for the chosen certificate;
// each adds its own figure after it.
constexpr const char* kSinKilos = "Este Productor No Tiene Kilos Disponibles para Retirar";

// A session without this connection raises the "object not set" error here, so no query is tried
// on a null pointer.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

// The same guard for GLO_ConexionADO, with that name in the error so that the two can be told
// apart.
db::Connection& ado(data::Session& s) {
    if (!s.GLO_ConexionADO)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "GLO_ConexionADO");
    return *s.GLO_ConexionADO;
}

// NULL counts as 0 and halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
std::int32_t entero(const Value& v) {
    return v.isNull() ? 0 : static_cast<std::int32_t>(std::llround(v.toDouble()));
}

// The days from the 30/12/1899 serial of each date.
std::int32_t dias(const db::DateTime& desde, const db::DateTime& hasta) {
    // The time of day is dropped from both dates before subtracting, so from the 1st at 23:00 to
    // the 2nd at 01:00 is 1 day. The result is negative when `hasta` is the earlier date; the
    // callers turn that into 0.
    return static_cast<std::int32_t>(std::floor(hasta.dateOnly().toSerial()) -
                                     std::floor(desde.dateOnly().toSerial()));
}

// The session keeps the button pressed as the text of its number, not as a number.
Value respuesta(ui::MsgResult r) {
    return Value(std::to_string(static_cast<int>(r)));
}

// A direct-to-factory flag; NULL counts as false.
bool directo(const Value& v) {
    // A value other than 0 counts as true, so flags stored as 1 and as -1 are both accepted.
    return !v.isNull() && v.toDouble() != 0;
}

}  // namespace

// Fills the eight figures by reference and returns the available kilos as the movements give them.
// The pending weighings go out in `Pendientes` and are not taken off the return value here: a
// caller that must respect them subtracts them itself, as ValidarRetiroCertificado does.
std::int32_t ObtenerKilosDisponiblesCuenta(
    data::Session& s, std::int16_t UenCuenta, std::int32_t CodigoCuenta, std::int16_t Carga,
    std::int16_t Campania, const std::string& TipoDisponible, std::int32_t& SaldoCampania,
    std::int32_t& Entregados, std::int32_t& Recibidos, std::int32_t& Transferidos, std::int32_t& Vendidos,
    std::int32_t& Adeudados, std::int32_t& Retirados, std::int32_t& Pendientes, std::int16_t UenPlanta) {
    // The parameter is read for the UEN in process (GLO_UenProceso), not for the account's UEN.
    const bool porPlanta =
        permisos::ObtenerParametroComportamiento(s, s.GLO_UenProceso, kOpcionKilosPorPlanta) == "S";
    mg::Filtro f;
    f.tipoMovimiento = mg::TipoDeLetra(TipoDisponible);
    f.uenCuenta = UenCuenta;
    f.cuenta = CodigoCuenta;
    f.carga = Carga;
    f.campania = Campania;
    // The plant narrows the figures when the parameter is "S" and a plant was given; with plant 0
    // the filter keeps its default even when the parameter is on.
    if (porPlanta && UenPlanta != 0) f.uenPlanta = UenPlanta;
    db::Connection& cn = ado(s);
    // The kilos and the pending weighings below are read with the same filter and connection, so
    // the two figures cover the same account, load, campaign and plant and can be compared.
    const mg::Kilos k = mg::LeerKilos(cn, f);
    SaldoCampania = k.saldoInicio;
    Entregados = k.entregados;
    Recibidos = k.recibidos;
    Transferidos = k.transferidos;
    Vendidos = k.vendidos;
    Adeudados = k.adeudados;
    Retirados = k.retirados;
    Pendientes = mg::LeerPesadasPendientes(cn, f);
    return k.Disponibles();
}

// Validates a withdrawal in two stages: first against the account's available kilos, which leads
// to warnings, then against the certificate the user picks in the grid, which decides the result.
// True means the withdrawal may go on, with the certificate in the two reference parameters, or
// with zeros there when there was nothing to validate.
bool ValidarRetiroCertificado(data::Session& s, std::int16_t UenCuenta, std::int32_t CodigoCuenta,
                              std::int16_t Carga, std::int16_t Campania, const std::string& TipoDisponible,
                              std::int16_t& SucursalCertificado, std::int32_t& NumeroCertificado,
                              std::int32_t& KilosRetirar, std::int32_t& KilosCertificado,
                              std::int32_t& KilosFinalCertificado, std::int32_t& KilosRetiradosCertificado,
                              std::int32_t& KilosTransferidosCertificado,
                              std::int32_t& KilosDisponiblesCertificado) {
    // With the load, campaign, account or kilos still at 0 there is nothing to compare. The
    // certificate is cleared and the answer is true without opening the grid; the five certificate
    // figures keep the values the caller passed.
    if (Carga == 0 || Campania == 0 || CodigoCuenta == 0 || KilosRetirar == 0) {
        SucursalCertificado = 0;
        NumeroCertificado = 0;
        return true;
    }
    // Receives the eight figures in the order of the parameters: 0 campaign balance, 1 delivered,
    // 2 received, 3 transferred, 4 sold, 5 owed, 6 withdrawn, 7 pending. The validation uses the
    // last one; the rest are there because the call requires them.
    std::int32_t f[8] = {};
    // The final 0 is the plant: the validation looks at the account over all its plants, whatever
    // the parameter says.
    const std::int32_t disponibles =
        ObtenerKilosDisponiblesCuenta(s, UenCuenta, CodigoCuenta, Carga, Campania, TipoDisponible, f[0], f[1],
                                      f[2], f[3], f[4], f[5], f[6], f[7], 0);
    const std::int32_t pendientes = f[7];
    // The subtraction is done in 64 bits so that it cannot overflow. With 10000 available, 3000
    // pending and 8000 asked for, 7000 is less than 8000 and the warning appears. It does not end
    // the validation: the grid opens afterwards in either case.
    if (std::int64_t{disponibles} - pendientes < KilosRetirar) {
        // The figure shown is the available one before the pending weighings are taken off, 10000
        // in that example; the second message accounts for the difference.
        s.GLO_RespuestaMsg = respuesta(s.host.msgBox(
            std::string(kSinKilos) + "\r" + "Podría Retirar: " + std::to_string(disponibles) + " Kilos",
            ui::msg::Critical, kAdvertencia));
        // Shown when pending weighings exist, since they may be the reason for the shortfall. Its
        // answer replaces the first one in GLO_RespuestaMsg.
        if (pendientes != 0)
            s.GLO_RespuestaMsg = respuesta(s.host.msgBox(
                "Pero tiene Retiros Pendientes de Confirmar como Romaneos\r" + std::to_string(pendientes) +
                    " Kilos que Compromete su Disponible\rDebe Confirmar Primeramente dichos Retiros\rAntes "
                    "de "
                    "Generar Nuevos Retiros",
                ui::msg::Critical, kAdvertencia));
    }
    // The grid lists the certificates of the withdrawal's campaign.
    s.GLO_Modo = "S";
    // The account and load must be in the session before the form is opened below; the campaign
    // travels apart, as a property of the opening.
    s.GLO_UenElegida = UenCuenta;
    s.GLO_CodigoElegido = CodigoCuenta;
    s.GLO_CargaElegida = Carga;
    // Cleared before opening, so that a true left by an earlier form is not taken for a choice
    // made in this one.
    s.GLO_Respuesta = Value(false);
    forms::Apertura a{s, "MFRMGrillaCertificadoFinal"};
    a.propiedades.emplace_back("PrimeraActivacion", Value(true));
    a.propiedades.emplace_back("Operacion", Value("R"));
    a.propiedades.emplace_back("CampaniaElegida", Value(Campania));
    const bool abierto = forms::AbrirFormularioOAvisar(a);
    // A figure the form did not hand back counts as 0, which makes the certificate fall short for
    // a positive withdrawal instead of passing unnoticed.
    auto kilos = [&](const char* nombre) {
        auto it = a.resultado.find(nombre);
        return it == a.resultado.end() ? 0 : entero(it->second);
    };
    // The five figures are copied out before the choice is looked at, so the caller's variables
    // are overwritten even when the function then returns false.
    KilosCertificado = kilos("KilosCertificado");
    KilosFinalCertificado = kilos("KilosFinalCertificado");
    KilosRetiradosCertificado = kilos("KilosRetiradosCertificado");
    KilosTransferidosCertificado = kilos("KilosTransferidosCertificado");
    KilosDisponiblesCertificado = kilos("KilosDisponiblesCertificado");
    // Leaving the grid without a choice lets no withdrawal go on unchecked.
    if (!abierto || s.GLO_Respuesta.isNull() || !s.GLO_Respuesta.toBool()) return false;
    // Exactly the kilos asked for is enough: 5000 available for 5000 passes, 4999 does not. On a
    // shortfall the certificate is set to zeros, so that the caller does not keep a reference to
    // one that cannot cover the withdrawal.
    if (KilosDisponiblesCertificado < KilosRetirar) {
        SucursalCertificado = 0;
        NumeroCertificado = 0;
        s.GLO_RespuestaMsg = respuesta(s.host.msgBox(std::string(kSinKilos) + "\rPodría Retirar " +
                                                         std::to_string(KilosDisponiblesCertificado) +
                                                         " Kilos del Certificado Seleccionado",
                                                     ui::msg::Critical, kAdvertencia));
        return false;
    }
    // The chosen certificate is taken from the session here, after both tests have passed; on
    // leaving the grid without a choice the caller's certificate stays as it was.
    SucursalCertificado = s.GLO_SucursalComprobante;
    NumeroCertificado = s.GLO_NumeroComprobante;
    return true;
}

// Builds the producer's summary from three sources: the account's movements, the purchases read
// here, and the certified kilos from ObtenerKilosCertificadosDisponibles, whose result it returns.
bool ObtenerResumenKilosProductor(data::Session& s, std::int16_t Carga, std::int32_t Campania,
                                  std::int16_t UenCuenta, std::int32_t CodigoCuenta,
                                  std::int32_t& KilosEntrada, std::int32_t& KilosSalida,
                                  std::int32_t& KilosAdeudados, std::int32_t& KilosVendidos,
                                  std::int32_t& KilosDisponibles,
                                  std::int32_t& KilosCertificadosDisponibles) {
    std::int32_t f[8] = {};
    // The return value is left aside and so is the sold figure f[4]: the summary works out its own
    // sold and available kilos below. Positions in `f` follow the parameter order of the call.
    ObtenerKilosDisponiblesCuenta(s, UenCuenta, CodigoCuenta, Carga, static_cast<std::int16_t>(Campania), "A",
                                  f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], 0);
    // In is delivered plus received (f[1], f[2]); out is transferred plus withdrawn (f[3], f[6]).
    KilosEntrada = f[1] + f[2];
    KilosSalida = f[3] + f[6];
    KilosAdeudados = f[5];
    db::Connection& cn = lectura(s);
    // Both queries below share these values, so their conditions must keep the order UEN, account,
    // load, campaign.
    const db::Params clave = {Value(UenCuenta), Value(CodigoCuenta), Value(Carga), Value(Campania)};
    // A partial in state 'A' counts with its own kilos and one in another state with its final
    // kilos, so each partial enters the sum once.
    const std::int32_t parciales =
        entero(cn.scalar("SELECT COALESCE(SUM(CASE WHEN PAC_ESTADO = 'A' THEN COALESCE(PAC_KILOS, 0) ELSE "
                         "COALESCE(PAC_KILOSFINAL, "
                         "0) END), 0) FROM PARCIALCOMPRA WHERE PAC_UENPRODUCTOR = ? AND PAC_CODIGOPRODUCTOR "
                         "= ? AND PAC_CARGA = ? "
                         "AND PAC_CAMPANIA = ?",
                         clave));
    // The lines of purchase contracts ('C'). The join to the items keeps the lines whose item
    // belongs to the contract's own load, so lines for other items do not add their quantity as
    // kilos.
    const std::int32_t contratos = entero(cn.scalar(
        "SELECT COALESCE(SUM(PVR_CANTIDAD), 0) FROM PARCIALRENGLON INNER JOIN CONTRATOS ON CTO_COMPRAVENTA = "
        "PVR_TIPOCONTRATO AND CTO_UENCONTRATO = PVR_UENCONTRATO AND CTO_NUMEROCONTRATO = PVR_NUMEROCONTRATO "
        "INNER JOIN ITEMSCOMPROBANTES ON ITC_CODIGO = PVR_ITEM AND ITC_CODIGOCARGA = CTO_CARGA WHERE "
        "PVR_TIPOCONTRATO = 'C' AND PVR_CODIGOUENCTA = ? AND PVR_CODIGOMAE = ? AND CTO_CARGA = ? AND "
        "CTO_CAMPANIA = ?",
        clave));
    KilosVendidos = parciales + contratos;
    // With 100000 in, 20000 out, 5000 owed and 50000 sold, 25000 remain. The result is not held at
    // 0: a producer who sold more than was delivered shows a negative figure.
    KilosDisponibles = KilosEntrada - KilosSalida - KilosAdeudados - KilosVendidos;
    // The function called takes these four by non-const reference, which a const or narrower-typed
    // argument could not bind to, so it is given copies.
    std::int16_t carga = Carga, uen = UenCuenta;
    std::int32_t campania = Campania, cuenta = CodigoCuenta;
    return ObtenerKilosCertificadosDisponibles(s, carga, campania, uen, cuenta, KilosCertificadosDisponibles);
}

// Adds up what the account holds on certificates and takes off what has been used, in one read. It
// returns true whenever the query succeeds, even for an account that does not exist; a failed read
// leaves as an exception. The four keys are references but are not changed.
bool ObtenerKilosCertificadosDisponibles(data::Session& s, std::int16_t& Carga, std::int32_t& Campania,
                                         std::int16_t& UenCuenta, std::int32_t& CodigoCuenta,
                                         std::int32_t& Resultado) {
    Resultado = 0;
    const Value u(UenCuenta), c(CodigoCuenta), car(Carga), cam(Campania);
    // One row for the account with six sums: certificates issued and transfers received, then
    // final operations on certificates, outgoing tickets of types CD and RT, transfers given, and
    // final operations on received RT documents. The final operations take the campaign from the
    // matching document, through EXISTS and not a join, so an operation counts once even if
    // several documents match. The values are six pairs of load and campaign in the order of the
    // sums, then the account for the outer WHERE.
    db::RecordSet rs = lectura(s).query(
        "SELECT "
        "(SELECT COALESCE(SUM(CDO_KILOSCERTIFICADOS), 0) FROM CERTIFICADOS WHERE CDO_UENPRODUCTOR = "
        "M.MAE_CODIGOUEN "
        "AND CDO_CODIGOPRODUCTOR = M.MAE_CODIGO AND CDO_CARGA = ? AND CDO_CAMPANIA = ?), "
        "(SELECT COALESCE(SUM(CRT_KILOSAFECTADOSC1116A), 0) FROM C1116RT WHERE CRT_USORETIROTRANSF = 'T' AND "
        "CRT_UENRECEPTOR = M.MAE_CODIGOUEN AND CRT_CODIGORECEPTOR = M.MAE_CODIGO AND CRT_CARGA = ? AND "
        "CRT_CAMPANIA = ?), "
        "(SELECT COALESCE(SUM(F.CYF_KILOSOPERACION), 0) FROM CERTIFICADOSFINAL F WHERE F.CYF_UENPRODUCTOR = "
        "M.MAE_CODIGOUEN AND F.CYF_CODIGOPRODUCTOR = M.MAE_CODIGO AND F.CYF_CARGA = ? AND EXISTS (SELECT 1 "
        "FROM "
        "CERTIFICADOS D WHERE D.CDO_UENPRODUCTOR = M.MAE_CODIGOUEN AND D.CDO_CODIGOPRODUCTOR = M.MAE_CODIGO "
        "AND "
        "D.CDO_CAMPANIA = ? AND D.CDO_SUCURSALCERTIFICADO = F.CYF_SUCURSALCERTIFICADO AND "
        "D.CDO_NUMEROCERTIFICADO = F.CYF_NUMEROCERTIFICADO AND D.CDO_FECHACERTIFICADO = "
        "F.CYF_FECHACERTIFICADO)), "
        "(SELECT COALESCE(SUM(COALESCE(SAL_KILOSNETOSALIDA, 0) - COALESCE(SAL_MERMAHUMEDADSALIDA, 0) - "
        "COALESCE(SAL_MERMAZARANDEOSALIDA, 0) - COALESCE(SAL_MERMAMANIPULEOSALIDA, 0) - "
        "COALESCE(SAL_MERMAVOLATILSALIDA, 0)), 0) FROM ROMANEOSSALIDA WHERE SAL_UENPRODUCTOR = "
        "M.MAE_CODIGOUEN AND "
        "SAL_CODIGOPRODUCTOR = M.MAE_CODIGO AND SAL_TIPOCERTIFICADO IN ('CD', 'RT') AND SAL_CARGA = ? AND "
        "SAL_CAMPANIA = ?), "
        "(SELECT COALESCE(SUM(CRT_KILOSAFECTADOSC1116A), 0) FROM C1116RT WHERE CRT_USORETIROTRANSF = 'T' AND "
        "CRT_UENDEPOSITANTE = M.MAE_CODIGOUEN AND CRT_CODIGODEPOSITANTE = M.MAE_CODIGO AND CRT_CARGA = ? AND "
        "CRT_CAMPANIA = ?), "
        "(SELECT COALESCE(SUM(F.CYF_KILOSOPERACION), 0) FROM CERTIFICADOSFINAL F WHERE F.CYF_UENPRODUCTOR = "
        "M.MAE_CODIGOUEN AND F.CYF_CODIGOPRODUCTOR = M.MAE_CODIGO AND F.CYF_CARGA = ? AND "
        "F.CYF_TIPOCERTIFICADO = "
        "'RT' AND EXISTS (SELECT 1 FROM C1116RT R WHERE R.CRT_UENRECEPTOR = M.MAE_CODIGOUEN AND "
        "R.CRT_CODIGORECEPTOR = M.MAE_CODIGO AND R.CRT_CAMPANIA = ? AND R.CRT_SUCUC1116RT = "
        "F.CYF_SUCURSALCERTIFICADO AND R.CRT_NUMEC1116RT = F.CYF_NUMEROCERTIFICADO AND R.CRT_FECHAEMISION = "
        "F.CYF_FECHACERTIFICADO)) "
        "FROM MAESTROCUENTAS M WHERE M.MAE_CODIGOUEN = ? AND M.MAE_CODIGO = ?",
        {car, cam, car, cam, car, cam, car, cam, car, cam, car, cam, u, c});
    // An account missing from MAESTROCUENTAS gives 0 kilos and still true.
    if (rs.eof()) return true;
    // The first two sums add and the other four subtract: 50000 + 10000 - 20000 - 5000 - 8000 - 0
    // leaves 27000. The 64-bit start keeps the steps in between from overflowing.
    const std::int64_t r = std::int64_t{entero(rs[0])} + entero(rs[1]) - entero(rs[2]) - entero(rs[3]) -
                           entero(rs[4]) - entero(rs[5]);
    // More used than certified shows as 0 available, unlike the summary's total, which may be
    // negative.
    Resultado = r < 0 ? 0 : static_cast<std::int32_t>(r);
    return true;
}

// What is left of a single certificate, named by its type, code, letter, branch and number. The
// depositor narrows the transfers alone; the final operations and withdrawals count whoever made
// them.
void ObtenerKilosRemanentesCertificado(data::Session& s, const std::string& Tipo, const std::string& Codigo,
                                       const std::string& Letra, std::int16_t Sucursal, std::int32_t Numero,
                                       std::int16_t UenDepositante, std::int32_t CodigoDepositante,
                                       std::int32_t& Resultado) {
    Resultado = 0;
    const Value t(Tipo), c(Codigo), l(Letra), su(Sucursal), n(Numero);
    // Four figures: certified, final operations, withdrawals, and transfers marked 'T'. The five
    // parts of the certificate are repeated for each part of the text, with the depositor's two
    // values between the transfers' set and the last one; moving a condition means moving its
    // value too.
    db::RecordSet rs = ado(s).query(
        "SELECT COALESCE(D.CDO_KILOSCERTIFICADOS, 0), "
        "(SELECT COALESCE(SUM(CYF_KILOSOPERACION), 0) FROM CERTIFICADOSFINAL WHERE CYF_TIPOCERTIFICADO = ? "
        "AND "
        "CYF_CODIGOCERTIFICADO = ? AND CYF_LETRACERTIFICADO = ? AND CYF_SUCURSALCERTIFICADO = ? AND "
        "CYF_NUMEROCERTIFICADO = ?), "
        "(SELECT COALESCE(SUM(RXC_KILOSNETOC1116A), 0) FROM RETIROSXCERTIFICADOS WHERE RXC_TIPOC1116A = ? "
        "AND "
        "RXC_CODIGOC1116A = ? AND RXC_LETRAC1116A = ? AND RXC_SUCURSALC1116A = ? AND RXC_NUMEROC1116A = ?), "
        "(SELECT COALESCE(SUM(CRT_KILOSAFECTADOSC1116A), 0) FROM C1116RT WHERE CRT_USORETIROTRANSF = 'T' AND "
        "CRT_TIPOC1116A = ? AND CRT_CODIGOC1116A = ? AND CRT_LETRAC1116A = ? AND CRT_SUCUC1116A = ? AND "
        "CRT_NUMEC1116A = ? AND CRT_UENDEPOSITANTE = ? AND CRT_CODIGODEPOSITANTE = ?) "
        "FROM CERTIFICADOS D WHERE D.CDO_TIPOCERTIFICADO = ? AND D.CDO_CODIGOCERTIFICADO = ? AND "
        "D.CDO_LETRACERTIFICADO = ? AND D.CDO_SUCURSALCERTIFICADO = ? AND D.CDO_NUMEROCERTIFICADO = ?",
        {t, c, l, su, n, t, c, l, su, n, t, c, l, su, n, Value(UenDepositante), Value(CodigoDepositante),
         t, c, l, su, n});
    // An unknown certificate leaves 0, the same answer as one used up.
    if (rs.eof()) return;
    // Not held at 0: 30000 certified less 20000, 8000 and 5000 gives -3000, which shows the caller
    // the excess.
    Resultado = static_cast<std::int32_t>(std::int64_t{entero(rs[0])} - entero(rs[1]) - entero(rs[2]) -
                                          entero(rs[3]));
}

// On true the caller's recordset stands on the certificate's row, with its columns ready to read.
// The recordset is replaced in either case, so rows it held before are gone even when the answer
// is false.
bool LeerCertificado(data::Session& s, const std::string& Tipo, const std::string& Codigo,
                     const std::string& Letra, std::int16_t Sucursal, std::int32_t Numero,
                     db::RecordSet& Certificado) {
    Certificado = lectura(s).query(
        "SELECT * FROM CERTIFICADOS WHERE CDO_TIPOCERTIFICADO = ? AND CDO_CODIGOCERTIFICADO = ? AND "
        "CDO_LETRACERTIFICADO = ? AND CDO_SUCURSALCERTIFICADO = ? AND CDO_NUMEROCERTIFICADO = ?",
        {Value(Tipo), Value(Codigo), Value(Letra), Value(Sucursal), Value(Numero)});
    return !Certificado.eof();
}

// Tells whether a row for this voucher type, official UEN and official number exists; no column of
// it is read, so the query selects a constant.
bool ExisteEliminadoParaONCCA(data::Session& s, std::int16_t TipoONCCA, std::int16_t UenOficial,
                              std::int32_t NumeroOficial) {
    return !lectura(s)
                .query(
                    "SELECT 1 FROM ELIMINADOSPARAONCCA WHERE EPO_TIPOONCCACOMPROBANTE = ? AND EPO_UENOFICIAL "
                    "= ? "
                    "AND EPO_NUMEROOFICIAL = ?",
                    {Value(TipoONCCA), Value(UenOficial), Value(NumeroOficial)})
                .eof();
}

// Counts the days up to `Fecha` in one of two ways, never below 0. With days of grace it starts
// from the producer's last incoming ticket for the load and campaign and ignores
// `FechaReferencia`; with 0 days of grace it starts from `FechaReferencia` and reads nothing.
std::int32_t CalcularDiasDesdeUltimaEntrega(data::Session& s, std::int32_t UenProductor,
                                            std::int32_t CodigoProductor, std::int16_t Carga,
                                            std::int16_t Campania, const db::DateTime& Fecha,
                                            const db::DateTime& FechaReferencia, std::int16_t DiasGracia) {
    if (DiasGracia != 0) {
        const Value ultima = lectura(s).scalar(
            "SELECT MAX(ROE_FECHA) FROM ROMANEOSENTRADA WHERE ROE_UENPRODUCTOR = ? AND ROE_CODIGOPRODUCTOR = "
            "? AND "
            "ROE_CARGA = ? AND ROE_CAMPANIA = ?",
            {Value(UenProductor), Value(CodigoProductor), Value(Carga), Value(Campania)});
        // MAX over no tickets is NULL: a producer without deliveries has 0 days.
        if (ultima.isNull()) return 0;
        // A last delivery 30 days before `Fecha` with 10 days of grace gives 20; with 40 days of
        // grace it gives -10, returned as 0.
        const std::int32_t pasados = dias(ultima.toDate(), Fecha) - DiasGracia;
        return pasados > 0 ? pasados : 0;
    }
    // A reference date that is not set gives 0 days, tested before the subtraction so that no
    // serial is taken from an empty date.
    if (!FechaReferencia.valid() || FechaReferencia.day == 0) return 0;
    const std::int32_t pasados = dias(FechaReferencia, Fecha);
    return pasados > 0 ? pasados : 0;
}

// Returns the plant of an incoming ticket, with 0 for the cases that give none: a sequence that is
// NULL or not a number, a plant stored as NULL, or a read that fails. The caller cannot tell these
// apart.
std::int16_t ObtenerUenPlantaRomaneo(data::Session& s, std::int16_t UenRomaneo, std::int32_t NumeroRomaneo,
                                     const db::Value& Secuencia) {
    // The try also covers ado(), so a session without the connection gives 0 here instead of the
    // error the other functions raise.
    try {
        if (Secuencia.isNull() || !Secuencia.isNumeric()) return 0;
        const Value v = ado(s).scalar(
            "SELECT ROE_UENPLANTA FROM ROMANEOSENTRADA WHERE ROE_UENROMANEO = ? AND ROE_NUMEROROMANEO = ? "
            "AND "
            "ROE_SECUENCIA = ?",
            {Value(UenRomaneo), Value(NumeroRomaneo), Value(Secuencia.toInt32())});
        return v.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(v.toInt32());
    } catch (const std::exception&) {
        return 0;
    }
}

// True when the ticket has a partner on the other side, both are marked direct to factory and both
// carry the same waybill.
bool VerificarDirectoFabrica(data::Session& s, const std::string& EntradaSalida, std::int16_t UenRomaneo,
                             std::int32_t NumeroRomaneo) {
    // "E" asks about an incoming ticket; other texts are treated as an outgoing one. The two
    // differ in the sequence read: 1 for incoming, 0 for outgoing.
    const bool entrada = EntradaSalida == "E";
    // The ticket, its first partner of the other side and both waybills, in one read.
    const char* sql =
        entrada
            ? "SELECT E.ROE_DIRECTOFABRICA, S.SAL_DIRECTOFABRICA, E.ROE_SUCUCARTAPORTE, "
              "E.ROE_NUMECARTAPORTE, "
              "S.SAL_SUCUCARTAPORTE, S.SAL_NUMECARTAPORTE, S.SAL_UENROMANEO FROM ROMANEOSENTRADA E LEFT JOIN "
              "ENTRADASXSALIDAS X ON X.EXS_UENROMANEOENTRADA = E.ROE_UENROMANEO AND "
              "X.EXS_NUMEROROMANEOENTRADA "
              "= E.ROE_NUMEROROMANEO AND X.EXS_SECUENCIAROMANEOENTRADA = 1 LEFT JOIN ROMANEOSSALIDA S ON "
              "S.SAL_UENROMANEO = X.EXS_UENROMANEOSALIDA AND S.SAL_NUMEROROMANEO = X.EXS_NUMEROROMANEOSALIDA "
              "AND "
              "S.SAL_SECUENCIA = X.EXS_SECUENCIAROMANEOSALIDA WHERE E.ROE_UENROMANEO = ? AND "
              "E.ROE_NUMEROROMANEO = ? AND E.ROE_SECUENCIA = 1 ORDER BY X.EXS_UENROMANEOSALIDA, "
              "X.EXS_NUMEROROMANEOSALIDA, X.EXS_SECUENCIAROMANEOSALIDA"
            : "SELECT E.ROE_DIRECTOFABRICA, S.SAL_DIRECTOFABRICA, E.ROE_SUCUCARTAPORTE, "
              "E.ROE_NUMECARTAPORTE, "
              "S.SAL_SUCUCARTAPORTE, S.SAL_NUMECARTAPORTE, E.ROE_UENROMANEO FROM ROMANEOSSALIDA S LEFT JOIN "
              "ENTRADASXSALIDAS X ON X.EXS_UENROMANEOSALIDA = S.SAL_UENROMANEO AND X.EXS_NUMEROROMANEOSALIDA "
              "= "
              "S.SAL_NUMEROROMANEO AND X.EXS_SECUENCIAROMANEOSALIDA = 0 LEFT JOIN ROMANEOSENTRADA E ON "
              "E.ROE_UENROMANEO = X.EXS_UENROMANEOENTRADA AND E.ROE_NUMEROROMANEO = "
              "X.EXS_NUMEROROMANEOENTRADA "
              "AND E.ROE_SECUENCIA = X.EXS_SECUENCIAROMANEOENTRADA WHERE S.SAL_UENROMANEO = ? AND "
              "S.SAL_NUMEROROMANEO = ? AND S.SAL_SECUENCIA = 0 ORDER BY X.EXS_UENROMANEOENTRADA, "
              "X.EXS_NUMEROROMANEOENTRADA, X.EXS_SECUENCIAROMANEOENTRADA";
    // Both texts return the columns in one order, so the tests below serve either side: 0 and 1
    // the flags, 2 and 3 the incoming waybill, 4 and 5 the outgoing one, 6 the partner's UEN. The
    // ORDER BY makes the row read the partner with the lowest key when there are several.
    db::RecordSet rs = ado(s).query(sql, {Value(UenRomaneo), Value(NumeroRomaneo)});
    // No row means the ticket does not exist. The joins are LEFT, so a ticket without a partner
    // still gives a row, recognised by the NULL in the partner's key.
    if (rs.eof() || rs[6].isNull()) return false;
    if (!directo(rs[0]) || !directo(rs[1])) return false;
    // Branch and number must both agree: 1-4500 against 1-4500 is the same trip, 1-4500 against
    // 2-4500 is not.
    return entero(rs[2]) == entero(rs[4]) && entero(rs[3]) == entero(rs[5]);
}

}  // namespace grain
