// Each field of a VAT adjustment's deletion traced to the columns it moves, on both engines
// (MapeoGrabacion.h): the new purchase adjustment of the field tables is saved, then deleted by a
// record read from its stored row as the form reads it; once per field the deletion changes that
// field alone. A key that finds nothing leaves its rows where they are; the audit row's texts come
// from the form's boxes, given values of their own here so that one taken from the stored key shows.
#include "tests/accounts/vat_adjustment/MapeoAjusteIva.h"

namespace ajustesivatest {
namespace {

using B = accounts::AjusteIvaABorrar;
using prueba::Clase;

class MapeoAjusteIvaBaja : public MapeoAjusteIva {
  protected:
    // The stored adjustment's internal number.
    std::int32_t guardado() {
        empresaNueva();
        accounts::AjusteIvaGrabado g;
        std::uint8_t estado = 0;
        if (!accounts::GrabarAjusteIva(s(), registro(), g, &estado))
            throw std::runtime_error("the adjustment was not saved");
        return g.numeroInterno;
    }

    // The deletion of the stored adjustment as the form builds it from the stored row.
    B registroBaja() {
        const std::int32_t numero = guardado();
        db::RecordSet rs = admin->query(
            "SELECT TCE_SUCURSAL, TCE_IDCOMPROBANTE, TCE_TIPOENTIDAD, TCE_CODIGOCTACTE, TCE_TIPOCONCTACTE, "
            "TCE_CONCEPTOCTACTE, TCE_LETRA, TCE_PUNTOVENTA, TCE_COMPROBANTE, TCE_FECHAEMISION, "
            "TCE_ASIENTOINGRESO FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = ?",
            {Value(numero)});
        if (rs.eof()) throw std::runtime_error("no stored adjustment");
        B b;
        b.sucursal = rs[0].toInt16();
        b.comprobante = rs[1].toInt32();
        b.tipoEntidad = rs[2];
        b.codigoCtaCte = rs[3];
        b.tipoConCtaCte = rs[4];
        b.conceptoCtaCte = rs[5];
        b.letraCtaCte = rs[6];
        b.puntoVenta = rs[7];
        b.numeroCtaCte = rs[8];
        b.fechaEmision = rs[9];
        // The entry is the voucher's branch's (the fixture keeps its UEN box apart).
        b.asientoSucursal = registro().uenComprobante;
        b.asiento = rs[10].toInt32();
        b.uenCuenta = registro().uenCuenta;
        b.cuenta = registro().cuenta;
        b.tipo = Value("CX");
        b.codigo = Value("AJIV2");
        b.letra = "B";
        b.sucursalTexto = "14";
        b.numero = "1236";
        return b;
    }

    db::Connection& borrar(const B& b) { return borrar(b, db::DateTime::date(2024, 4, 2)); }
    // The same with the session's working date `jornada` at the deletion (the stored adjustment was
    // saved on the fixture's).
    db::Connection& borrar(const B& b, const db::DateTime& jornada) {
        guardado();
        s().GLO_FechaResto = jornada;
        std::uint8_t estado = 0;
        if (!accounts::BorrarAjusteIva(s(), b, &estado)) throw std::runtime_error("nothing deleted");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoAjusteIvaBaja);

// A key of the movement's: another one leaves the instalment.
const std::vector<std::string> kCuota = {"IECTASCTES.*"};
// The entry's key: another one leaves the entry unmarked.
const std::vector<std::string> kAsientoBaja = {"IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION"};

TEST_P(MapeoAjusteIvaBaja, EachFieldOfADeletionFeedsItsColumns) {
    const B base = registroBaja();
    const auto texto = [](const Value& v) { return v.toText(); };
    const std::vector<prueba::CampoGrabado<B>> tabla = {
        // The instalment's key is the document's (type, code, letter, point of sale, number, date and
        // account): the kind and the current-account code go with it and select nothing.
        {"the stored entity type",
         Clase::Codigo,
         texto(base.tipoEntidad),
         [](B& b) { b.tipoEntidad = Value(std::int16_t{15}); },
         {}},
        {"the stored current-account code",
         Clase::Codigo,
         texto(base.codigoCtaCte),
         [](B& b) { b.codigoCtaCte = Value(std::int16_t{18}); },
         {}},
        {"the stored voucher type", Clase::Codigo, texto(base.tipoConCtaCte),
         [](B& b) { b.tipoConCtaCte = Value("CY"); }, kCuota},
        {"the stored voucher code", Clase::Codigo, texto(base.conceptoCtaCte),
         [](B& b) { b.conceptoCtaCte = Value("AJIV3"); }, kCuota},
        {"the stored letter", Clase::Codigo, texto(base.letraCtaCte),
         [](B& b) { b.letraCtaCte = Value("C"); }, kCuota},
        {"the stored point of sale", Clase::Codigo, texto(base.puntoVenta),
         [](B& b) { b.puntoVenta = Value(std::int16_t{24}); }, kCuota},
        {"the stored number", Clase::Codigo, texto(base.numeroCtaCte),
         [](B& b) { b.numeroCtaCte = Value(std::int32_t{1238}); }, kCuota},
        {"the stored issue date", Clase::Fecha,
         base.fechaEmision.toDate().dateOnly().yyyymmdd().substr(0, 4) + "-" +
             base.fechaEmision.toDate().dateOnly().yyyymmdd().substr(4, 2) + "-" +
             base.fechaEmision.toDate().dateOnly().yyyymmdd().substr(6, 2),
         [](B& b) { b.fechaEmision = Value(db::DateTime::date(2024, 3, 16)); }, kCuota},
        {"the account's UEN", Clase::Codigo, base.uenCuenta, [](B& b) { b.uenCuenta = "23"; }, kCuota},
        {"the account's code", Clase::Codigo, base.cuenta, [](B& b) { b.cuenta = "135"; }, kCuota},
        {"the entry's branch", Clase::Codigo, std::to_string(base.asientoSucursal),
         [](B& b) { b.asientoSucursal = 2; }, kAsientoBaja},
        {"the entry's number", Clase::Codigo, std::to_string(base.asiento), [](B& b) { b.asiento += 3; },
         kAsientoBaja},
        {"the code's type (audit)",
         Clase::Codigo,
         "CX",
         [](B& b) { b.tipo = Value("CZ"); },
         {"AUDITORIA.AUD_INFORMACION"}},
        {"the code (audit)",
         Clase::Codigo,
         "AJIV2",
         [](B& b) { b.codigo = Value("AJIV4"); },
         {"AUDITORIA.AUD_INFORMACION"}},
        {"the letter's box (audit)",
         Clase::Codigo,
         "B",
         [](B& b) { b.letra = "D"; },
         {"AUDITORIA.AUD_INFORMACION"}},
        {"the point of sale's box (audit)",
         Clase::Codigo,
         "14",
         [](B& b) { b.sucursalTexto = "34"; },
         {"AUDITORIA.AUD_INFORMACION"}},
        {"the number's box (audit)",
         Clase::Codigo,
         "1236",
         [](B& b) { b.numero = "1239"; },
         {"AUDITORIA.AUD_INFORMACION"}},
    };
    // The session's working date at the deletion, beside the record, dates the entry's removal; the
    // audit row is Nove_Auditoria's, dated by the clock.
    using J = prueba::EnSesion<B, db::DateTime>;
    auto filas = prueba::EnSesionDe<B, db::DateTime>(tabla);
    filas.push_back({"the session's working date",
                     Clase::Fecha,
                     "2024-04-02",
                     [](J& j) { j.sesion = db::DateTime::date(2024, 4, 3); },
                     {"IECTBASIENTO.ASE_FECHABAJA"},
                     {{"IECTBASIENTO.ASE_FECHABAJA", "03/04/2024"}}});
    prueba::VerificarMapeo<J>(J{base, db::DateTime::date(2024, 4, 2)}, filas,
                              [&](const J& j) -> db::Connection& { return borrar(j.registro, j.sesion); });
}

// The voucher's own key finds its row or refuses: a deletion by another branch or internal number
// writes nothing, and the stored adjustment stays whole.
TEST_P(MapeoAjusteIvaBaja, ADeletionByAnotherKeyRefusesAndKeepsTheAdjustment) {
    const B base = registroBaja();
    struct Caso {
        const char* campo;
        std::function<void(B&)> cambiar;
    };
    for (const Caso& c : {Caso{"the voucher's branch", [](B& b) { b.sucursal = 16; }},
                          Caso{"the voucher's internal number", [](B& b) { b.comprobante += 7; }}}) {
        SCOPED_TRACE(c.campo);
        guardado();
        const prueba::mapeo::Tablas antes = prueba::mapeo::LeerTodas(*admin, {});
        B b = base;
        c.cambiar(b);
        std::uint8_t estado = 0;
        bool borrado = false;
        try {
            borrado = accounts::BorrarAjusteIva(s(), b, &estado);
        } catch (const std::exception&) {
        }
        EXPECT_FALSE(borrado);
        EXPECT_EQ(prueba::mapeo::Lista(
                      prueba::mapeo::ColumnasDistintas(antes, prueba::mapeo::LeerTodas(*admin, {}))),
                  "");
    }
}

}  // namespace
}  // namespace ajustesivatest
