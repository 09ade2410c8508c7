// What the tests of the canje's value, withholding and accounting writers share: bank 7 with the account
// 123/1 of chequebook 12 (next 200, last 201), the bank vouchers of the movements, branch 1's certificate
// numerator and books, and a new canje numbered 101 whose writers run inside a transaction of their own.
#pragma once

#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "tests/treasury/canje/Canjes.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace canjestest {

using Celdas = std::vector<std::pair<int, std::string>>;

class ValoresCanje : public Canjes {
  protected:
    void SetUp() override {
        Canjes::SetUp();
        if (IsSkipped()) return;
        entidadVarios();
        s().GLO_UsuarioBloqueo = "ANA";
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES (7, 'GAL', "
            "'Banco de Galicia')");
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", std::int16_t{7}},
                      {"BCT_CODIGOCTACTE", "123/1"},
                      {"BCT_DENOMINACION", "Cuenta corriente"},
                      {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)},
                      {"BCT_CAUT_FORMATO", std::int16_t{12}}});
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "FC"}, {"TCC_CODIGO", "12"}, {"TCC_DENOMINACION", "CHEQUERA"}});
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", "FC"},
                      {"TCO_SUCURSAL", std::int16_t{12}},
                      {"TCO_LETRA", "0"},
                      {"TCO_DESCRIPCION", "CHEQUERA"},
                      {"TCO_NUMEROIMPRESO", std::int32_t{199}},
                      {"TCO_NUMEROINICIO", std::int32_t{200}},
                      {"TCO_NUMEROFINAL", std::int32_t{201}}});
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV) VALUES "
            "('MB', 'BDTER', 'Depósito de terceros', 5), ('MB', 'IDTER', 'Interdepósito de terceros', 6), "
            "('MB', 'CHPRO', 'Cheque propio', 7), ('MB', 'IDPRO', 'Interdepósito propio', 8), "
            "('MB', 'ECHQP', 'E-cheque propio', 9)");
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR, SUN_TOPE) VALUES (1, "
            "'NUMERADOR_CERTIFICADOS', 40, 999999)");
        for (auto [libro, proximo] : {std::pair{"RB", 10}, std::pair{"RJ", 500}, std::pair{"RH", 20}})
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", libro},
                          {"TCO_SUCURSAL", std::int16_t{1}},
                          {"TCO_LETRA", "X"},
                          {"TCO_NUMEROINICIO", std::int32_t{proximo}},
                          {"TCO_NUMEROFINAL", std::int32_t{999999}}});
    }
    // A document of bank 7 in the register.
    void registrado(std::int16_t clase, const char* numero, std::int16_t estado, std::int16_t origen = 0,
                    const prueba::Columnas& otras = {}) {
        prueba::fila(*admin, "IEDOCUMENTOS",
                     tesoreriatest::conColumnas({{"DOC_CLASEVALOR", clase},
                                                 {"DOC_EMISOR", "7"},
                                                 {"DOC_NUMERODOC", numero},
                                                 {"DOC_ORIGENDOC", origen},
                                                 {"DOC_ESTADODOC", estado}},
                                                otras));
    }
    std::int32_t estadoDocumento(std::int16_t clase, const char* numero) {
        const Value v = admin->scalar(
            "SELECT DOC_ESTADODOC FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = ? AND DOC_EMISOR = '7' AND "
            "DOC_NUMERODOC = ?",
            {Value(clase), Value(numero)});
        return v.isNull() ? -1 : v.toInt32();
    }
    static void filas(ui::Grid& g, const std::vector<Celdas>& rs) {
        g.setMaxRows(static_cast<int>(rs.size()));
        for (int r = 1; r <= static_cast<int>(rs.size()); ++r)
            for (const auto& [c, v] : rs[static_cast<std::size_t>(r - 1)]) g.setValue(r, c, v);
    }
    // An own cheque of bank 7 on 123/1, as the grid holds it before it is numbered.
    static Celdas chequePropio(const char* numero = "", const char* estado = "0") {
        return {{1, "2"},     {5, numero},
                {6, "7"},     {7, "123/1"},
                {12, "0"},    {13, "1"},
                {14, estado}, {16, "Transportes"},
                {21, "1"},    {22, "100"},
                {23, "1"},    {24, std::string("Nor. - Pro. - GALICIA - ") + numero + " - Cta: 123/1"},
                {25, "100"}};
    }
    // A value of bank 7: its class, number, origin and state.
    static Celdas valor(const char* clase, const char* numero, const char* origen, const char* estado,
                        const char* monto = "100") {
        return {{1, clase},       {5, numero},      {6, "7"},  {7, "123/1"}, {8, "7"},     {9, "123/1"},
                {10, "20241202"}, {11, "20241210"}, {12, "0"}, {13, origen}, {14, estado}, {16, "Agro Norte"},
                {21, "1"},        {22, monto},      {23, "1"}, {25, monto}};
    }
    // A new canje of branch 1 numbered 101 (reference "Canje"), its grids filled by `llenar`, then `usuario`.
    void canje(const std::function<void(IEMFRMCanjes&)>& llenar,
               const std::function<void(IEMFRMCanjes&)>& usuario) {
        abrir(
            1,
            [&](IEMFRMCanjes& f) {
                canjeValido(f);
                f.LOC_NumeroCaratula = 101;
                f.ContadorMovBancarios = 0;
                f.FmskFechaIngreso.setText("02/12/2024");
                llenar(f);
                usuario(f);
                f.clickControl(f.ScmdSalir);
            },
            5, 123, 63);
    }
    // Runs `escribir` in a transaction of its own; the error number it raised, 0 when it went through.
    int enTransaccion(const std::function<void()>& escribir) {
        try {
            // A refusal its box told ends the save desisted, its number kept as the last error's.
            if (data::GrabarEnTransaccionPropia(s(), [&] {
                    escribir();
                    return true;
                }) == data::FinGrabacion::Desistida)
                return s().Err.Number;
        } catch (const config::ErrorEjecucion& e) {
            return e.numero();
        } catch (const std::exception& e) {
            // A procedure's refusal, by the number the library's box would show.
            return forms::NumeroError(e);
        }
        return 0;
    }
    std::vector<std::string> movimientos() {
        std::vector<std::string> r;
        for (db::RecordSet rs = admin->query("SELECT DEU_CONCEPTOCTACTE, DEU_CLAVEMOVIMIENTO FROM "
                                             "IEBANCOSCTACTE ORDER BY DEU_CLAVEMOVIMIENTO");
             !rs.eof(); rs.moveNext())
            r.push_back(rs["DEU_CONCEPTOCTACTE"].toText() + " " + rs["DEU_CLAVEMOVIMIENTO"].toText());
        return r;
    }
};

}  // namespace canjestest
