/*
 * Turns one remito line into the weigh tickets and adjustments its sequence calls for, and answers
 * two lookups on product dictionaries. GenerarAjusteRomaneo reads the whole configuration through
 * leerPasos, opens a transaction or a savepoint, and hands each step and place to one Escritura,
 * which keeps the values common to the line and counts the tickets. A false from any write leaves
 * the loops before the commit or release, so the scope's end undoes the line.
 */
#include "grain/services/ProcesosOOPP.h"

#include "data/Numeradores.h"
#include "grain/records/CLS_OOPPAJUSTEAFIP.h"
#include "grain/records/CLS_OOPPDiccionario.h"
#include "grain/records/CLS_Pesadas.h"
#include "grain/records/CLS_RomaneosEntrada.h"
#include "grain/records/CLS_RomaneosSalida.h"

#include <optional>
#include <vector>

namespace grain {

namespace {

struct Lugar {
    db::Value uenPlanta, planta, silo;
};

// One row of the sequence, with its places filled in by a second query. A step whose `lugares`
// stays empty writes nothing.
struct Paso {
    std::string operacion;
    db::Value tipoOperacion;
    bool cuentaCliente = false, generaAjuste = false;
    std::vector<Lugar> lugares;
};

// A null column reads as an empty string, so a null flag compares unequal to "S" and counts as not
// asked for.
std::string texto(const db::Value& v) {
    return v.isNull() ? std::string() : v.toText();
}

// The steps of the sequence in step order, each with its places for the grain.
std::vector<Paso> leerPasos(db::Connection& cn, std::int32_t secuencia, std::int32_t carga) {
    std::vector<Paso> pasos;
    // Runs parallel to `pasos`: numeros[i] is the step number that looks up the places of
    // pasos[i], so both must be pushed together.
    std::vector<db::Value> numeros;
    for (db::RecordSet rs = cn.query("SELECT * FROM OOPPSECUENCIAROMANEOS WHERE OOPP_SER_CODIGO = ? ORDER BY "
                                     "OOPP_SER_SECUENCIA",
                                     {db::Value(secuencia)});
         !rs.eof(); rs.moveNext()) {
        pasos.push_back({texto(rs["OOPP_SER_OPERACION"]),
                         rs["OOPP_SER_TIPOOPERACION"],
                         texto(rs["OOPP_SER_EXIGECUENTACLIENTE"]) == "S",
                         texto(rs["OOPP_SER_GENERAAJUSTE"]) == "S",
                         {}});
        numeros.push_back(rs["OOPP_SER_SECUENCIA"]);
    }
    // The places are read only after the loop over the steps has ended and its record set is gone,
    // so the two sets are not open together on `cn`.
    for (std::size_t i = 0; i < pasos.size(); ++i)
        for (db::RecordSet rs = cn.query("SELECT OOPP_SCP_UENPLANTA, OOPP_SCP_PLANTA, OOPP_SCP_SILO FROM "
                                         "OOPPSECUENCIACEREALPLANTA WHERE OOPP_SCP_CODIGO = ? AND "
                                         "OOPP_SCP_SECUENCIA = ? AND OOPP_SCP_CARGA = ?",
                                         {db::Value(secuencia), numeros[i], db::Value(carga)});
             !rs.eof(); rs.moveNext())
            pasos[i].lugares.push_back({rs[0], rs[1], rs[2]});
    return pasos;
}

// Writes one place's ticket and, when the step asks for it, its adjustment.
class Escritura {
  public:
    // Campaign and kilos are worked out once, so every record of the line agrees: with Campania 0
    // and a date in 2024 the campaign is 2024. The campaign must fit in 16 bits.
    Escritura(data::Session& s, const AjusteRomaneo& a, data::ConexionADO& cn)
        : s_(s),
          a_(a),
          cn_(cn),
          campania_(static_cast<std::int16_t>(a.Campania != 0 ? a.Campania : a.Fecha.year)),
          kilos_(db::Value(a.Kilos).toInt32()) {}

    // Takes an identification, then a weighing number, then inserts the ticket, and last its
    // adjustment, which needs the ticket's number and sequence. False means that one of these
    // failed and the caller must abandon the whole line.
    bool Romaneo(const Paso& p, const Lugar& l) {
        const bool entrada = p.operacion == "E";
        // Leaves before an identification or number is taken, so such a step uses up neither and
        // does not stop the steps after it.
        if (!entrada && p.operacion != "S") return true;  // no ticket for another letter
        std::int32_t identificacion = 0, numero = 0;
        if (!data::ObtenerIdentificacion_ADO(s_, identificacion, cn_.get())) return false;
        if (!CLS_Pesadas(s_).ObtenerProximoNumeroPesada("P", p.operacion, s_.GLO_UenProceso, numero, &cn_))
            return false;
        // Part of what identifies the ticket: 1 on incoming and 0 on outgoing ones. The adjustment
        // receives the same value, so the two have to change together.
        const std::int16_t secuencia = entrada ? 1 : 0;
        bool ok = false;
        if (entrada) {
            CLS_RomaneosEntrada r(s_);
            llenar(r, p, l, numero, secuencia, identificacion);
            r["TIPOENTRADA"] = p.tipoOperacion;
            for (const char* k :
                 {"KILOSBRUTOORIGEN", "KILOSNETOORIGEN", "KILOSBRUTOREMANENTE", "KILOSNETOREMANENTE"})
                r[k] = kilos_;
            // The remito line goes into NUMEROCOMPROBANTE here but into NUMEROCERTIFICADO on an
            // outgoing ticket; the contract's column differs between the two as well.
            r["NUMEROCOMPROBANTE"] = db::Value(a_.Renglon);
            r["CONTRATO"] = db::Value(a_.NumeroContrato);
            ok = r.Alta_RomaneoEntrada(r, &cn_);
        } else {
            CLS_RomaneosSalida r(s_);
            llenar(r, p, l, numero, secuencia, identificacion);
            r["TIPOSALIDA"] = p.tipoOperacion;
            r["KILOSNETOSALIDA"] = kilos_;
            r["KILOSNETODESCARGA"] = kilos_;
            r["NUMEROCERTIFICADO"] = db::Value(a_.Renglon);
            r["NUMEROCONTRATO"] = db::Value(a_.NumeroContrato);
            ok = r.Alta_RomaneoSalida(r, &cn_);
        }
        if (!ok) return false;
        // Counted before the adjustment is tried; a failure there does no harm to the caller's
        // count, which is copied only after the commit or release.
        ++romaneos;
        return !p.generaAjuste || Ajuste(p.operacion, numero, secuencia);
    }

    int romaneos = 0;

  private:
    // What both kinds of ticket carry.
    void llenar(ObjetoRegistro& r, const Paso& p, const Lugar& l, std::int32_t numero, std::int16_t secuencia,
                std::int32_t identificacion) {
        r["UenRomaneo"] = db::Value(s_.GLO_UenProceso);
        r["NumeroRomaneo"] = db::Value(numero);
        r["Secuencia"] = db::Value(secuencia);
        r["Fecha"] = db::Value(a_.Fecha);
        r["CARGA"] = db::Value(a_.Carga);
        r["Campania"] = db::Value(campania_);
        // Without the customer's account both halves of the key are 0. The typed zero keeps the
        // expression 16 bits wide; a plain 0 would widen it to int and pick another db::Value
        // conversion.
        r["UENPRODUCTOR"] = db::Value(p.cuentaCliente ? a_.UenProductor : std::int16_t{0});
        r["CODIGOPRODUCTOR"] = db::Value(p.cuentaCliente ? a_.Productor : 0);
        r["UENPLANTA"] = l.uenPlanta;
        r["PLANTA"] = l.planta;
        r["SILO"] = l.silo;
        r["DETALLE"] = db::Value(a_.Observacion);
        r["TIPOREMITOCARGA"] = db::Value(a_.TipoRemito);
        r["CODIGOREMITOCARGA"] = db::Value(a_.CodigoRemito);
        r["LETRAREMITOCARGA"] = db::Value(a_.LetraRemito);
        r["SUCURSALREMITOCARGA"] = db::Value(a_.SucursalRemito);
        r["NUMEROREMITOCARGA"] = db::Value(a_.NumeroRemito);
        r["UENCONTRATO"] = db::Value(a_.UenContrato);
        r["ESTADO"] = db::Value("R");
        sellar(r, identificacion);
    }

    // Stamps the TRA_ columns of tickets and adjustments alike. The branch here is GLO_CodigoUEN,
    // while the ticket's own key uses GLO_UenProceso; the two are not interchangeable.
    void sellar(ObjetoRegistro& r, std::int32_t identificacion) {
        r["TRA_OPERACION"] = db::Value("A");
        r["TRA_IDENTIFICACION"] = db::Value(identificacion);
        r["TRA_SUCURSAL"] = db::Value(s_.GLO_CodigoUEN);
    }

    // Takes an identification of its own instead of sharing the ticket's, and repeats the ticket's
    // letter, UEN, number and sequence so that the adjustment can be matched to it.
    bool Ajuste(const std::string& operacion, std::int32_t numero, std::int16_t secuencia) {
        std::int32_t identificacion = 0;
        if (!data::ObtenerIdentificacion_ADO(s_, identificacion, cn_.get())) return false;
        CLS_OOPPAJUSTEAFIP j(s_);
        j["ENTRADASALIDA"] = db::Value(operacion);
        j["UenRomaneo"] = db::Value(s_.GLO_UenProceso);
        j["NumeroRomaneo"] = db::Value(numero);
        j["SecuenciaRomaneo"] = db::Value(secuencia);
        j["Fecha"] = db::Value(a_.Fecha);
        j["Kilos"] = kilos_;
        j["Referencia"] = db::Value(a_.Observacion);
        j["GENERADOENAFIP"] = db::Value("N");
        sellar(j, identificacion);
        return j.Alta_OOPPPTESAJUSTEAFIP(j, &cn_);
    }

    data::Session& s_;
    // Held by reference, like the session and connection, so the arguments must outlive this
    // object; it lives only within one GenerarAjusteRomaneo call.
    const AjusteRomaneo& a_;
    data::ConexionADO& cn_;
    std::int16_t campania_;
    db::Value kilos_;  // the kilos as a whole number, on every record
};

}  // namespace

bool EsRubroDiccionarioPT(data::Session& s, const std::string& rubro, data::ConexionADO* conexion) {
    try {
        db::RecordSet rs;
        // Only the existence of a row matters. Passing a connection lets the query run within
        // whatever transaction the caller has open on it.
        s.GLO_SQLADO.GetRS(
            rs, conexion ? *conexion : s.GLO_ConexionADO,
            "SELECT 1 FROM DICARTICULOS INNER JOIN DICMAESTROCUENTAS ON DMA_CODIGOUENPROV = "
            "DAR_CODIGOUENPROV AND DMA_CODIGOPROV = DAR_CODIGOPROV WHERE DMA_CATEGORIA = 'Y' AND "
            "DAR_CODIGOPROVEEDOR = 'PT' AND DAR_RUBRO = ?",
            {db::Value(rubro)});
        return !rs.eof();
    } catch (const std::exception&) {
        return false;
    }
}

std::int32_t ObtenerCargaDiccionario(data::Session& s, const std::string& rubro, std::int32_t articulo) {
    CLS_OOPPDiccionario d(s);
    d["RUBRO"] = db::Value(rubro);
    d["SUBRUBRO"] = db::Value(rubro);
    d["ARTICULO"] = db::Value(articulo);
    // `d` serves as both search key and result: the read fills it with the row found, and CARGA is
    // taken from there only when the read succeeds.
    return d.Get_OOPPDiccionarioXArticulo(d) ? d["CARGA"].valor().toInt32() : 0;
}

bool GenerarAjusteRomaneo(data::Session& s, const AjusteRomaneo& a, data::ConexionADO& conexion,
                          int* romaneos) {
    // Cleared before anything can fail, so a false return leaves 0 and not a count from an earlier
    // call.
    if (romaneos) *romaneos = 0;
    try {
        if (!conexion) return false;
        db::Connection& cn = *conexion;
        const std::vector<Paso> pasos = leerPasos(cn, a.Secuencia, a.Carga);
        // One remito line's records are written together or not at all; inside the caller's save they
        // go with it, and a failure here undoes only what this line wrote.
        std::optional<db::Transaction> propia;
        // Exactly one of the two is engaged. Both live inside the try, so an exception unwinds
        // them, and undoes the writes, before the catch returns false.
        std::optional<db::Savepoint> dentro;
        if (cn.inTransaction())
            dentro.emplace(cn, "orv_ajuste_romaneo");
        else
            propia.emplace(cn);
        Escritura e(s, a, conexion);
        // With an "E" step at two places that asks for adjustments and an "S" step at one place
        // that does not, this writes three tickets and two adjustments, taking three weighing
        // numbers and five identifications.
        for (const Paso& p : pasos)
            for (const Lugar& l : p.lugares)
                if (!e.Romaneo(p, l)) return false;
        if (propia)
            propia->commit();
        else
            dentro->release();
        // Set only once the commit or release has gone through; if that throws, the count stays 0.
        if (romaneos) *romaneos = e.romaneos;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace grain
