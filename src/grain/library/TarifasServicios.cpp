/*
 * Works out what a grain batch is charged for its services, and reads the commercial terms of a
 * producer's agreement. Both start from the same agreement table but fall back differently:
 * tariffs try the producer, his UEN, the general agreement and then the grain's own columns, while
 * the terms try just the producer and the general agreement. Each charge is a pair, one amount for
 * the batch's class and one internal, carried side by side until the final rounding. Drying is
 * either one flat tariff or, in mode "P", a sum over humidity bands.
 */
#include "grain/library/TarifasServicios.h"

#include "data/config/ErrorEjecucion.h"
#include "platform/db/Rounding.h"
#include "platform/ui/Host.h"

#include <cmath>
#include <optional>
#include <vector>

namespace grain {

namespace {

// Raises the error when the connection is not set, so that the queries below can use it without a
// test of their own.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

// A null amount reads as 0, so a tariff left unset charges nothing.
double numero(const db::RecordSet& rs, const std::string& columna) {
    const db::Value& v = rs[columna];
    return v.isNull() ? 0.0 : v.toDouble();
}

// Any number other than 0 counts as set, so -1 and 1 mean the same.
bool marca(const db::RecordSet& rs, const std::string& columna) {
    return numero(rs, columna) != 0;
}

void avisar(data::Session& s, const std::string& texto) {
    s.host.msgBox(texto, ui::msg::Critical, "Advertencia");
}

// The agreement row of one producer key, grain and campaign; none when it is not stored.
std::optional<db::RecordSet> convenio(data::Session& s, std::int16_t uen, std::int32_t productor,
                                      std::int16_t cereal, std::int16_t campania) {
    // All four key parts must match exactly. A producer or UEN of 0 is an ordinary key here, the
    // one under which the wider agreements are stored.
    db::RecordSet rs = lectura(s).query(
        "SELECT * FROM CONVENIOSCLIENTECEREAL WHERE CCC_UENPRODUCTOR = ? AND CCC_CODIGOPRODUCTOR = ? AND "
        "CCC_CEREAL = ? AND CCC_CAMPANIA = ?",
        {db::Value(uen), db::Value(productor), db::Value(cereal), db::Value(campania)});
    if (rs.eof()) return std::nullopt;
    return rs;
}

// The agreement the tariffs follow: the producer's, his UEN's for every customer, the general one.
std::optional<db::RecordSet> convenioTarifas(data::Session& s, std::int16_t uen, std::int32_t productor,
                                             std::int16_t cereal, std::int16_t campania) {
    // Without a producer not even the general agreement applies, and the grain's own columns are
    // used.
    if (productor == 0) return std::nullopt;
    // The narrowest agreement wins: for UEN 3 and producer 150 the keys tried are 3/150, 3/0 and
    // 0/0. With UEN 0 the second key would equal the third, so it is skipped. Grain and campaign
    // stay fixed throughout.
    if (auto c = convenio(s, uen, productor, cereal, campania)) return c;
    if (uen != 0)
        if (auto c = convenio(s, uen, 0, cereal, campania)) return c;
    return convenio(s, 0, 0, cereal, campania);
}

// One humidity band of a per-point drying table.
struct Banda {
    // The lower limit is exclusive: a batch reaches a band only when its humidity is above it. The
    // first tariff is for the batch's class, the second is the internal one.
    double inferior = 0, superior = 0, tarifa = 0, tarifaInt = 0;
    bool incluyeParitarias = false;
};

// The bands of a per-point table, lowest first, so that walking them adds every band the batch's
// humidity reaches whatever order the rows were stored in.
std::vector<Banda> bandas(data::Session& s, const std::string& sql, const db::Params& p,
                          const std::string& prefijo, const std::string& columnaParte) {
    // The order is appended to the text, so the statement passed in must end with its WHERE
    // clause. The caller stops at the first band not reached and takes a flag from the lowest one,
    // and both depend on this order.
    db::RecordSet rs = lectura(s).query(sql + " ORDER BY " + prefijo + "HUMEDADINFERIOR", p);
    std::vector<Banda> r;
    for (; !rs.eof(); rs.moveNext())
        r.push_back({numero(rs, prefijo + "HUMEDADINFERIOR"), numero(rs, prefijo + "HUMEDADSUPERIOR"),
                     numero(rs, columnaParte), numero(rs, prefijo + "TARIFASECADOINT"),
                     marca(rs, prefijo + "INCLUYEPARITARIAS")});
    return r;
}

// An agreement has a single customer column for drying per point, whatever the class of the batch.
// The general agreement is read by passing 0 for UEN and producer.
std::vector<Banda> bandasConvenio(data::Session& s, std::int16_t uen, std::int32_t productor,
                                  std::int16_t cereal, std::int16_t campania) {
    return bandas(
        s,
        "SELECT * FROM TarifasSecadaXPuntoCli WHERE TSC_UENPRODUCTOR = ? AND TSC_CODIGOPRODUCTOR = ? "
        "AND TSC_CEREAL = ? AND TSC_CAMPANIA = ?",
        {db::Value(uen), db::Value(productor), db::Value(cereal), db::Value(campania)}, "TSC_",
        "TSC_TARIFASECADOCLI");
}

// The suffix picks the class column: empty for CLI, "Ter" for TER, anything else for INT. For an
// internal batch both amounts of the pair therefore come from the same column.
std::vector<Banda> bandasCereal(data::Session& s, std::int16_t cereal, const std::string& sufijo) {
    return bandas(s, "SELECT * FROM TarifasSecadaXPunto WHERE TSP_CEREAL = ?", {db::Value(cereal)}, "TSP_",
                  "TSP_TARIFASECADO" + std::string(sufijo == ""      ? "CLI"
                                                   : sufijo == "Ter" ? "TER"
                                                                     : "INT"));
}

// The points charged as excess above the last band reached: whole points, a part of one counting
// as one. The difference is taken at the humidity's own precision, so that 17.6 - 16.6 is one point.
double puntosExcesoBandas(double humedad, double limite) {
    // A limit of 0 means that no band was reached, so there is nothing to exceed.
    if (limite == 0 || humedad <= limite) return 0;
    // With a limit of 17, a humidity of 18.2 is 1.2 over and counts as 2 points.
    return std::ceil(db::roundHalfAwayFromZero(humedad - limite, 6));
}

}  // namespace

// The tariffs are written together at the end, so a call that stops with a warning leaves them as
// the caller had them. Moneda is set earlier, once the grain is read, and may already have changed
// when the bands turn out to be missing.
void ObtenerTarifasServicios(data::Session& s, std::int16_t UenProductor, std::int32_t CodigoProductor,
                             std::int16_t Cereal, std::int16_t Campania, const std::string& ModoSecada,
                             std::int16_t ClaseTarifa, double Humedad, std::int16_t Zarandeo,
                             double ValorZarandeo, std::int16_t Fumigado, double& TarifaParitarias,
                             double& TarifaParitariasInt, double& TarifaSecado, double& TarifaSecadoInt,
                             double& TarifaExceso, double& TarifaExcesoInt, double& TarifaZarandeo,
                             double& TarifaZarandeoInt, double& TarifaFumigado, double& TarifaFumigadoInt,
                             double& TarifaMezcla, double& TarifaMezclaInt, std::int16_t& Moneda,
                             std::int16_t Mezcla) {
    const db::RecordSet cer =
        lectura(s).query("SELECT * FROM CEREALES WHERE CER_CODIGO = ?", {db::Value(Cereal)});
    if (cer.eof()) return avisar(s, "No se Puede Leer El Cereal del Romaneo");
    Moneda = static_cast<std::int16_t>(numero(cer, "CER_MONEDATARIFAS"));
    const std::optional<db::RecordSet> ccc =
        convenioTarifas(s, UenProductor, CodigoProductor, Cereal, Campania);
    // The agreement's amounts are in its own currency, so its code must replace the grain's
    // whenever its tariffs are used.
    if (ccc) Moneda = static_cast<std::int16_t>(numero(*ccc, "CCC_MONEDASERVICIOS"));

    // The grain's columns of the batch's class: the plain name, "Ter" or "Int".
    const std::string sufijo = ClaseTarifa == kClaseTarifaCliente    ? ""
                               : ClaseTarifa == kClaseTarifaTerceros ? "Ter"
                                                                     : "Int";
    // A charge as (class, internal): the agreement's "Cli" and "Int" columns, else the grain's.
    struct Par {
        double clase, interna;
    };
    // Builds the column names from a stem. With an agreement the class column is always the "Cli"
    // one, even for a third-party batch; without one, a third-party batch reads
    // CER_TarifaSecadoTer and CER_TarifaSecadoInt.
    auto tarifa = [&](const char* convenio, const char* cereal) {
        if (ccc)
            return Par{numero(*ccc, std::string(convenio) + "Cli"),
                       numero(*ccc, std::string(convenio) + "Int")};
        return Par{numero(cer, std::string(cereal) + sufijo), numero(cer, std::string(cereal) + "Int")};
    };
    // The paritarias flags of cleaning, fumigation and mixing are always the grain's; with an
    // agreement the customer's column stands for the class.
    auto paritariasCereal = [&](const char* cereal) {
        const std::string c(cereal);
        return std::pair{marca(cer, c + (ccc ? "" : sufijo)), marca(cer, c + "Int")};
    };
    const Par secado = tarifa("CCC_TarifaSecado", "CER_TarifaSecado");
    const Par paritarias = tarifa("CCC_TarifaParitarias", "CER_Paritarias");
    const Par exceso = tarifa("CCC_TarifaExeso", "CER_TarifaExeso");
    const Par zarandeo = tarifa("CCC_TarifaZarandeo", "CER_TarifaZarandeo");
    const Par fumigado = tarifa("CCC_TarifaFumigado", "CER_TarifaFumigado");
    const Par mezcla = tarifa("CCC_TarifaMezcla", "CER_TarifaMezcla");
    // Drying is the exception to the rule above: its flags come from the agreement when there is
    // one.
    const auto parSecado =
        ccc ? std::pair{marca(*ccc, "CCC_ParitariasSecadoCli"), marca(*ccc, "CCC_ParitariasSecadoInt")}
            : paritariasCereal("CER_ParitariasSecado");
    const auto parZarandeo = paritariasCereal("CER_ParitariasZarandeo");
    const auto parFumigado = paritariasCereal("CER_ParitariasFumigado");
    const auto parMezcla = paritariasCereal("CER_ParitariasMezcla");
    const char* columnaSuperior = ClaseTarifa == kClaseTarifaCliente    ? "CER_HumedadSuperior"
                                  : ClaseTarifa == kClaseTarifaTerceros ? "CER_TercerosSuperior"
                                                                        : "CER_InternaSuperior";
    // The humidity above which excess is charged: one customer column in an agreement, one column
    // for each class in the grain.
    const double superior = ccc ? numero(*ccc, "CCC_HumedadSuperiorCli") : numero(cer, columnaSuperior);
    const double humedadInicial = numero(cer, "CER_HumedadInicial");

    Par secadoBatch{0, 0};
    bool sinParitarias = false, sinParitariasInt = false;
    double puntos = 0;
    if (ModoSecada != "P") {
        // The flat tariff starts at the initial humidity itself, while excess starts only above
        // the upper limit. With limits of 14 and 17, a humidity of 16 pays the drying tariff
        // alone, and 18.5 adds 1.5 points; the fraction is kept here, unlike in the bands.
        const bool seca = Humedad >= humedadInicial;
        if (seca) secadoBatch = secado;
        const bool zar = ValorZarandeo != 0, fum = Fumigado != 0;
        // Paritarias are not charged apart when a service already carries them. The flags of
        // drying, cleaning and fumigation weigh only if the batch meets that service's own
        // condition.
        sinParitarias = (seca && parSecado.first) || (parZarandeo.first && zar) ||
                        (parFumigado.first && fum) || parMezcla.first;
        sinParitariasInt = (seca && parSecado.second) || (parZarandeo.second && zar) ||
                           (parFumigado.second && fum) || parMezcla.second;
        if (Humedad > superior) puntos = Humedad - superior;
    } else {
        std::vector<Banda> b;
        if (ccc) {
            // Each fallback replaces the whole list, so bands of different sources are never added
            // together.
            b = bandasConvenio(s, UenProductor, CodigoProductor, Cereal, Campania);
            if (b.empty()) b = bandasConvenio(s, 0, 0, Cereal, Campania);
            if (b.empty()) b = bandasCereal(s, Cereal, sufijo);
            if (b.empty())
                return avisar(s,
                              "No Existen Tarifas de Secada por Punto para el Productor, ni para el Cereal");
        } else {
            b = bandasCereal(s, Cereal, sufijo);
            if (b.empty()) return avisar(s, "No Existen Tarifas de Secada por Punto para el Cereal");
        }
        double limite = 0;
        // Bands add up. With 14-15 at 2, 15-16 at 3 and 16-17 at 4, a humidity of 15.5 pays 2 + 3
        // = 5 without excess; 17.6 pays 9 and, being 0.6 above the last limit, one excess point.
        // At exactly 15 only the first band counts.
        for (const Banda& banda : b) {
            if (!(banda.inferior < Humedad)) break;
            secadoBatch.clase += banda.tarifa;
            secadoBatch.interna += banda.tarifaInt;
            limite = banda.superior;
        }
        // The lowest band's flag stands for the whole table and for both amounts. The list can't
        // be empty here, because the empty cases have returned above.
        sinParitarias = sinParitariasInt = b.front().incluyeParitarias;
        puntos = puntosExcesoBandas(Humedad, limite);
    }

    // Rounding is left to the end, to three decimals with halves away from zero: 0.0625 becomes
    // 0.063.
    auto r = [](double v) { return db::roundHalfAwayFromZero(v, 3); };
    const bool zarandea = Zarandeo != 0 && ValorZarandeo != 0;
    TarifaParitarias = r(sinParitarias ? 0 : paritarias.clase);
    TarifaParitariasInt = r(sinParitariasInt ? 0 : paritarias.interna);
    TarifaSecado = r(secadoBatch.clase);
    TarifaSecadoInt = r(secadoBatch.interna);
    // Rounded after the product, not before: 1.5 points at 1.25 make 1.875.
    TarifaExceso = r(puntos * exceso.clase);
    TarifaExcesoInt = r(puntos * exceso.interna);
    TarifaZarandeo = r(zarandea ? zarandeo.clase : 0);
    TarifaZarandeoInt = r(zarandea ? zarandeo.interna : 0);
    TarifaFumigado = r(Fumigado != 0 ? fumigado.clase : 0);
    TarifaFumigadoInt = r(Fumigado != 0 ? fumigado.interna : 0);
    TarifaMezcla = r(Mezcla != 0 ? mezcla.clase : 0);
    TarifaMezclaInt = r(Mezcla != 0 ? mezcla.interna : 0);
}

bool ObtenerCondicionesConvenio(data::Session& s, std::int16_t UenProductor, std::int32_t CodigoProductor,
                                std::int16_t Cereal, std::int16_t Campania, double& ComisionCompra,
                                double& PorcentajeFleteCorto, std::int16_t& CodigoFleteCorto,
                                double& PorcentajeFleteDestino, std::int16_t& CodigoFleteDestino,
                                double& Volatilidad, db::DateTime& FechaAlmacenajeDesde,
                                std::int16_t& DiasLibresAlmacenaje, double& TarifaAlmacenaje,
                                double& PorcentajeALiquidar, std::int16_t& ConvenioProductor,
                                std::int16_t& ConvenioGeneral) {
    // Everything is cleared first, so that each False leaves zeros and the date 30/12/1899 instead
    // of values from an earlier call.
    ComisionCompra = PorcentajeFleteCorto = PorcentajeFleteDestino = Volatilidad = TarifaAlmacenaje =
        PorcentajeALiquidar = 0;
    CodigoFleteCorto = CodigoFleteDestino = DiasLibresAlmacenaje = ConvenioProductor = ConvenioGeneral = 0;
    FechaAlmacenajeDesde = db::DateTime::fromSerial(0);
    if (CodigoProductor == 0) return false;
    std::optional<db::RecordSet> ccc = convenio(s, UenProductor, CodigoProductor, Cereal, Campania);
    if (ccc) {
        // On True exactly one of the two marks is -1, telling the caller which agreement the terms
        // come from; on False both stay 0.
        ConvenioProductor = -1;
    } else {
        ccc = convenio(s, 0, 0, Cereal, Campania);
        if (!ccc) return false;
        ConvenioGeneral = -1;
    }
    const db::RecordSet& c = *ccc;
    ComisionCompra = numero(c, "CCC_COMISIONCOMPRA");
    // A freight tariff code that is not a number names no tariff: code and percentage stay 0.
    auto flete = [&](const char* codigo, const char* porcentaje, std::int16_t& cod, double& porc) {
        // Code and percentage are set together or not at all, so a percentage never appears
        // without the tariff it applies to.
        const db::Value& v = c[codigo];
        if (v.isNull() || !v.isNumeric()) return;
        cod = static_cast<std::int16_t>(v.toDouble());
        porc = numero(c, porcentaje);
    };
    flete("CCC_CODIGOTARIFAFLETECORTO", "CCC_PORCTARIFAFLETECORTO", CodigoFleteCorto, PorcentajeFleteCorto);
    flete("CCC_CODIGOTARIFAFLETEDESTINO", "CCC_PORCTARIFAFLETEDESTINO", CodigoFleteDestino,
          PorcentajeFleteDestino);
    Volatilidad = numero(c, "CCC_Volatilidad");
    // A null date keeps the 30/12/1899 set above, which the caller must read as no date.
    if (!c["CCC_FECHAALMACENAJEDESDE"].isNull())
        FechaAlmacenajeDesde = c["CCC_FECHAALMACENAJEDESDE"].toDate();
    DiasLibresAlmacenaje = static_cast<std::int16_t>(numero(c, "CCC_DIASLIBRESALMACENAJE"));
    TarifaAlmacenaje = numero(c, "CCC_TARIFAALMACENAJECLI");
    PorcentajeALiquidar = numero(c, "CCC_PORCENTAJEALIQUIDAR");
    return true;
}

}  // namespace grain
