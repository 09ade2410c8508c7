// The grain writers beyond the record engine's insert, update and delete, each value they take traced
// to the columns it stores (MapeoGrabacion.h), on both engines: the toll-processing contract's closing,
// the grain balances' delete of a campaign, the presentations' rectification row, a remito's SENASA
// mark, the scale's closing of the weighing sheets. Where a writer names its row by a key, the company holds
// the row and one twin per key value, the twin differing from it in that value alone (and from what the
// writer writes): a key value changed alone writes the twin instead, so the two differ in that key's column
// only.
#include "data/Grabacion.h"
#include "database/procedures/granos/CatalogosGranos.h"
#include "grain/library/EtiquetasSenasa.h"
#include "grain/library/Rectificativas.h"
#include "grain/records/CLS_MQLContrato.h"
#include "grain/records/CLS_SaldosCereal.h"
#include "grain/records/ObjetoRegistro.h"
#include "tests/grain/EmpresaGranos.h"
#include "tests/grain/ValoresMiembros.h"
#include "tests/support/MapeoGrabacion.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using db::Value;
using prueba::Clase;
using registros::Catalogo;
using Miembros = std::vector<db::Value>;
using namespace prueba::granos;

using i16 = std::int16_t;

class MapeoProcedimientosGranos : public prueba::EmpresaGranosTest {
  protected:
    db::Connection& empresa() {
        ana.reset();
        empresaNueva();
        return *admin;
    }
    // A row of the catalogue inserted through its record, in a save of its own.
    void insertar(const Catalogo& cat, const Miembros& m) {
        grain::ObjetoRegistro o(s(), cat);
        for (std::size_t i = 0; i < m.size(); ++i) o.Asignar(i, m[i]);
        empezar();
        const bool hecho = o.Alta(o);
        if (!hecho)
            s().GLO_ConexionNegocio->rollback();
        else
            terminar();
        if (!hecho) throw std::runtime_error(std::string("Alta of ") + cat.tabla + " failed");
    }
};
ORV_ON_BOTH_ENGINES(MapeoProcedimientosGranos);

// The closing writes the reception end and the stamp's branch of the contract of its key, nothing else
// of the record: the contract's terms are the insert's and the update's.
TEST_P(MapeoProcedimientosGranos, TheContractsClosingWritesItsEndOnTheContractOfItsKey) {
    const Catalogo& cat = registros::CatalogoMQLContrato();
    Miembros base;
    std::vector<ValorMiembro> valores;
    for (std::size_t i = 0; i < cat.columnas.size(); ++i) {
        valores.push_back(Valores(cat.columnas[i], static_cast<int>(i)));
        base.push_back(valores.back().valor);
    }
    const std::size_t sucursal = registros::IndicePropiedad(cat, "TRA_SUCURSAL");
    // The stored contracts, open, carry a branch other than the closing's.
    Miembros guardado = base;
    guardado[sucursal] = valores[sucursal].otro;
    std::vector<Miembros> filas{guardado};
    const std::vector<std::size_t> clave = registros::ColumnasClave(cat);
    for (std::size_t i : clave) {
        filas.push_back(guardado);
        filas.back()[i] = valores[i].otro;
    }
    std::vector<prueba::CampoGrabado<Miembros>> campos;
    for (std::size_t i = 0; i < cat.columnas.size(); ++i) {
        const registros::Columna& c = cat.columnas[i];
        const bool escrita = std::find(clave.begin(), clave.end(), i) != clave.end() || i == sucursal ||
                             std::string(c.propiedad) == "RECEPCIONHASTA";
        campos.push_back({c.propiedad, valores[i].clase, valores[i].texto,
                          [i, otro = valores[i].otro](Miembros& m) { m[i] = otro; },
                          escrita ? std::vector<std::string>{std::string("MQLCONTRATO.") + c.columna}
                                  : std::vector<std::string>{}});
    }
    prueba::VerificarMapeo<Miembros>(base, campos, [&](const Miembros& m) -> db::Connection& {
        db::Connection& c = empresa();
        for (const Miembros& f : filas) insertar(cat, f);
        grain::CLS_MQLContrato cierre(s());
        for (std::size_t i = 0; i < m.size(); ++i) cierre.Asignar(i, m[i]);
        empezar();
        if (!cierre.Cierre_MQLContrato(cierre)) {
            s().GLO_ConexionNegocio->rollback();
            throw std::runtime_error("Cierre_MQLContrato failed");
        }
        terminar();
        return c;
    });
}

// The delete of a campaign's balances removes that campaign's rows; the stamp it writes first goes
// with them.
TEST_P(MapeoProcedimientosGranos, TheCampaignsDeleteRemovesThatCampaignsBalances) {
    struct Baja {
        std::int16_t campania = 2021;
        std::string operacion = "B";
        std::int16_t sucursal = 7;
    };
    const Catalogo& cat = registros::CatalogoSaldosCereal();
    const std::size_t campania = registros::IndicePropiedad(cat, "Campania");
    Miembros saldo;
    for (std::size_t i = 0; i < cat.columnas.size(); ++i)
        saldo.push_back(Valores(cat.columnas[i], static_cast<int>(i)).valor);
    prueba::VerificarMapeo<Baja>(
        Baja{},
        {{"the campaign",
          Clase::Codigo,
          "2021",
          [](Baja& b) { b.campania = 2022; },
          {"SALDOSCEREAL.SCA_CAMPANIA"}},
         {"the operation", Clase::Opcion, "B", [](Baja& b) { b.operacion = "X"; }, {}},
         {"the branch", Clase::Codigo, "7", [](Baja& b) { b.sucursal = 8; }, {}}},
        [&](const Baja& b) -> db::Connection& {
            db::Connection& c = empresa();
            for (std::int16_t anio : {2021, 2022}) {
                saldo[campania] = Value(anio);
                insertar(cat, saldo);
            }
            grain::CLS_SaldosCereal saldos(s());
            empezar();
            if (!saldos.Baja_SaldosCereal_X_Campaña(b.campania, b.operacion, b.sucursal)) {
                s().GLO_ConexionNegocio->rollback();
                throw std::runtime_error("Baja_SaldosCereal_X_Campaña failed");
            }
            terminar();
            return c;
        });
}

// A voucher of a presented week: its rectification row, the audit row that tells it, and the presented
// days seeded up to the session's date.
TEST_P(MapeoProcedimientosGranos, ARectificationStoresTheVouchersValues) {
    struct Aviso {
        std::string codigo = "LP", letra = "A";
        std::int16_t sucursal = 5;
        std::int32_t numero = 42;
        db::DateTime fecha = db::DateTime::date(2007, 11, 6);
        std::int16_t valor1 = 7;
        std::int32_t valor2 = 700;
        std::string novedad = " Cambio de kilos ";
        std::string capa = "ADO";
        std::int16_t uen = 3;
        std::string usuario = "ANA", subsistema = "Granos";
        db::DateTime sesion = db::DateTime::date(2007, 11, 20);
        db::DateTime resto = db::DateTime::date(2007, 11, 21);
    };
    const std::string rtf = "RECTIFICATIVAS.", aud = "AUDITORIA.AUD_";
    prueba::OpcionesMapeo porDia;
    porDia.diaAuditoria = true;
    prueba::VerificarMapeo<Aviso>(
        Aviso{},
        {
            // The code and the letter make the voucher's kind for AFIP (a purchase settlement on a form
            // "A" is kind 4, a deposit certificate 1); the code, branch and number name it in the audit.
            {"the code",
             Clase::Codigo,
             "LP",
             [](Aviso& a) { a.codigo = "CD"; },
             {rtf + "RTF_TIPOONCCACOMPROBANTE", aud + "INFORMACION"}},
            {"the letter",
             Clase::Codigo,
             "A",
             [](Aviso& a) { a.letra = "B"; },
             {rtf + "RTF_TIPOONCCACOMPROBANTE"}},
            {"the branch", Clase::Codigo, "5", [](Aviso& a) { a.sucursal = 6; }, {aud + "INFORMACION"}},
            {"the number", Clase::Codigo, "42", [](Aviso& a) { a.numero = 43; }, {aud + "INFORMACION"}},
            // Another week's voucher is presented on that week's Friday.
            {"the voucher's date",
             Clase::Fecha,
             "2007-11-06",
             [](Aviso& a) { a.fecha = db::DateTime::date(2007, 11, 13); },
             {rtf + "RTF_FECHAPRESENTACION", aud + "INFORMACION"}},
            {"the first value", Clase::Codigo, "7", [](Aviso& a) { a.valor1 = 8; }, {rtf + "RTF_VALOR1"}},
            {"the second value",
             Clase::Codigo,
             "700",
             [](Aviso& a) { a.valor2 = 701; },
             {rtf + "RTF_VALOR2"}},
            // Stored without its outer blanks.
            {"the novelty",
             Clase::Texto,
             " Cambio de kilos ",
             [](Aviso& a) { a.novedad = " Cambio de calidad "; },
             {rtf + "RTF_NOVEDAD"}},
            // Either data layer stores the same rows.
            {"the data layer", Clase::Opcion, "ADO", [](Aviso& a) { a.capa = "RDO"; }, {}},
            {"the session's UEN",
             Clase::Codigo,
             "3",
             [](Aviso& a) { a.uen = 4; },
             {rtf + "TRA_SUCURSAL", aud + "UEN"}},
            {"the user", Clase::Texto, "ANA", [](Aviso& a) { a.usuario = "BOB"; }, {aud + "USUARIO"}},
            {"the subsystem",
             Clase::Texto,
             "Granos",
             [](Aviso& a) { a.subsistema = "Contable"; },
             {aud + "SUBSISTEMA"}},
            // The session's date is every row's insert date and the last day seeded as presented.
            {"the session's date",
             Clase::Fecha,
             "2007-11-20",
             [](Aviso& a) { a.sesion = db::DateTime::date(2007, 11, 22); },
             {rtf + "*", rtf + "RTF_FECHAALTA"}},
            // The audit's day (its time of day is the write's), by either data layer.
            {"the working date",
             Clase::Fecha,
             "2007-11-21",
             [](Aviso& a) { a.resto = db::DateTime::date(2007, 11, 23); },
             {aud + "FECHA"},
             {{aud + "FECHA", "2007-11-23"}}},
        },
        [&](const Aviso& a) -> db::Connection& {
            db::Connection& c = empresa();
            s().GLO_CodigoUEN = a.uen;
            s().GLO_Usuario = a.usuario;
            s().GLO_Subsistema = a.subsistema;
            s().GLO_FechaResto = a.resto;
            s().GLO_Fechas = {{Value(a.sesion), Value("N")}, {Value(a.sesion), Value("N")}};
            prueba::parametrosEmpresa(c, {{"PAR_FECHAINICIO_RESTO", Value("20071031")}});
            s().GLO_ParametrosIE = c.query("SELECT * FROM IEPARAMETROS");
            ana->host.expectMessage("FECHA PRESENTACION:", ui::MsgResult::OK);
            bool hecho = false;
            if (a.capa == "RDO") {
                data::TransaccionGrabacion grabacion(s());
                hecho =
                    grain::AvisarRectificativa(s(), a.codigo, a.letra, a.sucursal, a.numero, a.fecha,
                                               a.valor1, a.valor2, a.novedad, a.capa, s().GLO_ConexionADO) &&
                    grabacion.CommitTrans();
            } else {
                hecho =
                    grain::AvisarRectificativa(s(), a.codigo, a.letra, a.sucursal, a.numero, a.fecha,
                                               a.valor1, a.valor2, a.novedad, a.capa, s().GLO_ConexionADO);
            }
            if (!hecho) throw std::runtime_error("AvisarRectificativa failed");
            return c;
        },
        porDia);
}

// The SENASA mark goes to the header of the remito of the document key (the date part of it), with the
// installation's UEN as its stamp.
TEST_P(MapeoProcedimientosGranos, ARemitosSenasaMarkGoesToTheRemitoOfTheKey) {
    struct Marca {
        std::string entradaSalida = "S", tipo = "PG", codigo = "RP", letra = "R";
        std::int16_t sucursal = 1;
        std::int32_t numero = 55;
        std::int16_t uenCuenta = 4;
        std::int32_t cuenta = 300;
        db::DateTime fecha = db::DateTime::date(2024, 5, 2);
        std::string valor = "S";
        std::int16_t uen = 3;
    };
    const Marca base;
    // The remito and one twin per part of its key, unmarked and stamped as inserted elsewhere. The
    // in/out flag is no part of a stored remito's key (one remito of a key, in or out): it has no twin,
    // and the flag changed alone names no remito, which the writer refuses (the end of this test).
    std::vector<Marca> remitos{base};
    const auto gemela = [&](auto cambiar) {
        Marca m = base;
        cambiar(m);
        remitos.push_back(m);
    };
    gemela([](Marca& m) { m.tipo = "PC"; });
    gemela([](Marca& m) { m.codigo = "RQ"; });
    gemela([](Marca& m) { m.letra = "X"; });
    gemela([](Marca& m) { m.sucursal = 2; });
    gemela([](Marca& m) { m.numero = 56; });
    gemela([](Marca& m) { m.uenCuenta = 5; });
    gemela([](Marca& m) { m.cuenta = 301; });
    gemela([](Marca& m) { m.fecha = db::DateTime::date(2024, 5, 3); });
    const std::string cre = "REMITOSCABEZA.CRE_";
    const auto marcar = [&](const Marca& m, bool rechazado) -> db::Connection& {
        db::Connection& c = empresa();
        if (rechazado)
            ana->host.expectMessage("No existe el remito cuyo estado SENASA se graba", ui::MsgResult::OK);
        for (const Marca& r : remitos)
            prueba::fila(c, "REMITOSCABEZA",
                         {{"CRE_ENTRADASALIDA", Value(r.entradaSalida)},
                          {"CRE_TIPOCOMPROBANTE", Value(r.tipo)},
                          {"CRE_CODIGOCOMPROBANTE", Value(r.codigo)},
                          {"CRE_LETRACOMPROBANTE", Value(r.letra)},
                          {"CRE_SUCURSALCOMPROBANTE", Value(r.sucursal)},
                          {"CRE_NUMEROCOMPROBANTE", Value(r.numero)},
                          {"CRE_CODIGOUENCTA", Value(r.uenCuenta)},
                          {"CRE_CODIGOMAE", Value(r.cuenta)},
                          {"CRE_FECHA", Value(r.fecha)},
                          {"CRE_SNSA", Value("P")},
                          {"TRA_OPERACION", Value("A")},
                          {"TRA_SUCURSAL", Value(i16{9})}});
        s().GLO_EntradaSalidaComprobante = m.entradaSalida;
        s().GLO_TipoComprobante = m.tipo;
        s().GLO_CodigoComprobante = m.codigo;
        s().GLO_LetraComprobante = m.letra;
        s().GLO_SucursalComprobante = m.sucursal;
        s().GLO_NumeroComprobante = m.numero;
        s().GLO_UenCuentaComprobante = m.uenCuenta;
        s().GLO_CodigoCuentaComprobante = m.cuenta;
        s().GLO_FechaComprobante = m.fecha;
        s().GLO_CodigoUEN = m.uen;
        if (!grain::ModificarRemitoCabezaSNSA(s(), m.valor, s().GLO_ConexionADO))
            throw std::runtime_error("ModificarRemitoCabezaSNSA failed");
        return c;
    };
    prueba::VerificarMapeo<Marca>(
        base,
        {
            {"the type", Clase::Codigo, "PG", [](Marca& m) { m.tipo = "PC"; }, {cre + "TIPOCOMPROBANTE"}},
            {"the code", Clase::Codigo, "RP", [](Marca& m) { m.codigo = "RQ"; }, {cre + "CODIGOCOMPROBANTE"}},
            {"the letter", Clase::Codigo, "R", [](Marca& m) { m.letra = "X"; }, {cre + "LETRACOMPROBANTE"}},
            {"the point of sale",
             Clase::Codigo,
             "1",
             [](Marca& m) { m.sucursal = 2; },
             {cre + "SUCURSALCOMPROBANTE"}},
            {"the number", Clase::Codigo, "55", [](Marca& m) { m.numero = 56; }, {cre + "NUMEROCOMPROBANTE"}},
            {"the account's UEN",
             Clase::Codigo,
             "4",
             [](Marca& m) { m.uenCuenta = 5; },
             {cre + "CODIGOUENCTA"}},
            {"the account", Clase::Codigo, "300", [](Marca& m) { m.cuenta = 301; }, {cre + "CODIGOMAE"}},
            {"the date",
             Clase::Fecha,
             "2024-05-02",
             [](Marca& m) { m.fecha = db::DateTime::date(2024, 5, 3); },
             {cre + "FECHA"}},
            {"the mark", Clase::Opcion, "S", [](Marca& m) { m.valor = "N"; }, {cre + "SNSA"}},
            {"the installation's UEN",
             Clase::Codigo,
             "3",
             [](Marca& m) { m.uen = 6; },
             {"REMITOSCABEZA.TRA_SUCURSAL"}},
        },
        [&](const Marca& m) -> db::Connection& { return marcar(m, false); });
    Marca entrada = base;
    entrada.entradaSalida = "E";
    EXPECT_THROW(marcar(entrada, true), std::runtime_error);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM REMITOSCABEZA WHERE CRE_SNSA <> 'P'"), 0);
}

// The scale's closing sheets the own weighings of the UEN it is given, each direction on the next sheet
// of its counter; the user, the table and the program it is also given are the caller's report of who
// closed, which the closing keeps nowhere.
TEST_P(MapeoProcedimientosGranos, TheScalesClosingSheetsTheWeighingsOfItsUen) {
    struct Cierre {
        std::string operacion = "A";
        i16 planilla = 0;
        i16 uen = 3;
        std::string usuario = "ANA", tabla = "PESADAS", programa = "orvanel";
        i16 retorno = 0;
    };
    prueba::VerificarMapeo<Cierre>(
        Cierre{},
        {{"the operation", Clase::Opcion, "A", [](Cierre& c) { c.operacion = "B"; }, {}},
         {"the sheet", Clase::Opcion, "0", [](Cierre& c) { c.planilla = 1; }, {}},
         {"the UEN",
          Clase::Codigo,
          "3",
          [](Cierre& c) { c.uen = 4; },
          {"PESADAS.PES_PLANILLA", "PLANILLASPESADASNUMERACION.PPN_ULTIMAPLANILLA"}},
         {"the user", Clase::Texto, "ANA", [](Cierre& c) { c.usuario = "BOB"; }, {}},
         {"the table", Clase::Texto, "PESADAS", [](Cierre& c) { c.tabla = "ROMANEOS"; }, {}},
         {"the program", Clase::Texto, "orvanel", [](Cierre& c) { c.programa = "otro"; }, {}},
         {"the answer's room", Clase::Opcion, "0", [](Cierre& c) { c.retorno = 1; }, {}}},
        [&](const Cierre& c) -> db::Connection& {
            db::Connection& cn = empresa();
            // Own weighings of both directions waiting for a sheet in UEN 3 and 4, each counter its own.
            std::int32_t pesada = 0;
            for (i16 uen : {3, 4})
                for (const char* operacion : {"E", "S"}) {
                    prueba::fila(cn, "PESADAS",
                                 {{"PES_TIPOPESADA", Value("P")},
                                  {"PES_OPERACION", Value(operacion)},
                                  {"PES_UENPESADA", Value(uen)},
                                  {"PES_PESADA", Value(++pesada)},
                                  {"PES_FECHA", Value(db::DateTime(2024, 5, 10, 9, 30, 0))}});
                    prueba::fila(cn, "PLANILLASPESADASNUMERACION",
                                 {{"PPN_UENPESADA", Value(uen)},
                                  {"PPN_OPERACION", Value(operacion)},
                                  {"PPN_ULTIMAPLANILLA",
                                   Value(std::int32_t{10 * uen + (*operacion == 'E' ? 1 : 2)})}});
                }
            db::Catalogue::global().call(
                cn, "Nove_CierrePlanillasPlanta",
                {Value(c.operacion), Value(c.planilla), Value(c.uen), Value(c.usuario), Value(c.tabla),
                 Value(c.programa), Value(c.retorno)});
            return cn;
        });
}

}  // namespace
