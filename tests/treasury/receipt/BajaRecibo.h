// What the deletion tests of a stored receipt share: the receipt 1-10 (number 77) with the debt it paid
// (invoice 100, another receipt's payment of it beside), its own movement and D/C note with another
// receipt's of each, a freight link, an exchange difference, the cheques and coupons it took in, an own
// cheque, its withholding row, and the records of its deletion as the form reads them.
#pragma once

#include "data/Grabacion.h"
#include "tests/treasury/CtaCte.h"
#include "treasury/receipt/posting/BorrarRecibo.h"

#include <cstdio>
#include <string>
#include <vector>

namespace bajarecibotest {

using db::Value;
using tesoreriatest::pesos;
using treasury::receipt::ReciboABorrar;

class BajaRecibo : public ctactetest::CtaCte {
  protected:
    void SetUp() override {
        CtaCte::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
        sucursalYOperador();
        s().GLO_UsuarioBloqueo = "ANA";
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", std::int32_t{10}},
                      {"CAR_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
        // Invoice 100 paid 120.50 by this receipt, and another receipt's payment of it.
        cuota(deuda_, {{"DEU_AFECTACION", "D"},
                       {"DEU_IMPORTEMONEDA", pesos("500")},
                       {"DEU_IMPORTELOCAL", pesos("500")},
                       {"DEU_IMPORTEPAGADO", pesos("150.5")},
                       {"DEU_CANCELADA", std::int16_t{0}}});
        pago(*admin, deuda_, 1, pagoDe(10, "120.50"));
        pago(*admin, deuda_, 2, pagoDe(11, "30"));
        // The receipt's own movement RC CL R 1-77 and one of another receipt; its D/C note ND DEB D 1-41
        // and another receipt's 42.
        cuota(propio(77), {{"DEU_AFECTACION", "H"}});
        cuota(propio(78), {{"DEU_AFECTACION", "H"}});
        for (std::int32_t numero : {41, 42}) cuota(nota(numero), {{"DEU_AFECTACION", "D"}});
        // A freight link of the receipt's carátula and one of another.
        for (std::int32_t caratula : {10, 11})
            prueba::fila(*admin, "IECTASCTESFL",
                         {{"DFL_CODIGOUEN", std::int16_t{1}},
                          {"DFL_CODIGOMAE", std::int32_t{500}},
                          {"DFL_TIPOCONCTACTE", "CC"},
                          {"DFL_CONCEPTOCTACTE", "FCV"},
                          {"DFL_LETRACBANTE", "A"},
                          {"DFL_PUNTOVENTACBANTE", std::int16_t{1}},
                          {"DFL_NUMEROCBANTE", std::int32_t{100}},
                          {"DFL_FECHACBANTE", db::DateTime::date(2024, 3, 10)},
                          {"DFL_FECHADEUDA", db::DateTime::date(2024, 4, 10)},
                          {"DFL_SUCURSAL", std::int16_t{1}},
                          {"DFL_CARATULA", caratula}});
        diferencia(deuda_, 1, {{"DDC_SUCURSAL", std::int16_t{1}}, {"DDC_CARATULA", std::int32_t{10}}});
        // The cheques and coupons it took in (classes 2, 11 and 12, in the portfolio) and an own cheque.
        for (const auto& [clase, numero] :
             {std::pair{std::int16_t{2}, "123"}, std::pair{std::int16_t{2}, "999"},
              std::pair{std::int16_t{11}, "311"}, std::pair{std::int16_t{12}, "312"}})
            prueba::fila(
                *admin, "IEDOCUMENTOS",
                {{"DOC_CLASEVALOR", clase},
                 {"DOC_EMISOR", "7"},
                 {"DOC_NUMERODOC", numero},
                 {"DOC_ORIGENDOC", static_cast<std::int16_t>(std::string(numero) == "999" ? 1 : 0)},
                 {"DOC_ESTADODOC", static_cast<std::int16_t>(std::string(numero) == "999" ? 5 : 1)}});
        prueba::fila(*admin, "IETIPOSENTRETEN",
                     {{"PRR_SUCURSAL", std::int16_t{1}}, {"PRR_CARATULA", std::int32_t{10}}});
    }
    static prueba::Columnas pagoDe(std::int32_t caratula, const char* importe) {
        return {{"PAG_SUCURSAL", std::int16_t{1}},      {"PAG_CARATULA", caratula},
                {"PAG_NROIMPUTACION", std::int16_t{1}}, {"PAG_MONEDA", std::int16_t{1}},
                {"PAG_IMPORTEMONEDA", pesos(importe)},  {"PAG_IMPORTELOCAL", pesos(importe)}};
    }
    static treasury::ClaveComprobanteCtaCte nota(std::int32_t numero) {
        treasury::ClaveComprobanteCtaCte k = ctactetest::factura(numero);
        k.TipoConcepto = "ND", k.Concepto = "DEB", k.Letra = "D", k.Fecha = "02/12/2024";
        return k.conCuota(1);
    }
    static treasury::ClaveComprobanteCtaCte propio(std::int32_t numero) {
        treasury::ClaveComprobanteCtaCte k = ctactetest::factura(numero);
        k.TipoConcepto = "RC", k.Concepto = "CL", k.Letra = "R", k.Fecha = "02/12/2024";
        return k.conCuota(1);
    }
    ReciboABorrar recibo() {
        ReciboABorrar r;
        r.sucursal = 1, r.caratula = 10, r.recibo = 77;
        r.fecha = "02/12/2024";
        r.auditoria = {Value("RC"), Value("CL"), 0, 0};
        r.cuotas = {deuda_};
        r.valores = {
            {2, 0, "7", "123"}, {2, 1, "7", "999"}, {1, 0, "", ""}, {11, 0, "7", "311"}, {12, 0, "7", "312"}};
        r.lineasDC = {{1, "01500", "NDDEB", 1, "41", "D"}};
        r.movimientoPropio = treasury::receipt::MovimientoPropioABorrar{"1", "500", "0", "RC", "CL"};
        // The entry kept by another branch, its first: deleted there.
        r.sucursalAsiento = 2, r.asiento = 1;
        r.BajaLogicaAsiento = [this](std::int16_t sucursal, std::int32_t a) {
            return asientos_.push_back(std::to_string(sucursal) + "-" + std::to_string(a)), true;
        };
        return r;
    }
    // Every row the deletion touches, as one text.
    std::string estado() {
        char pagado[32];
        std::snprintf(pagado, sizeof pagado, "%.2f",
                      admin->scalar("SELECT DEU_IMPORTEPAGADO FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 100")
                          .toDoubleOr(-1));
        return std::string(pagado) + "|" + std::to_string(contar("SELECT COUNT(*) FROM IECTASCTESPG")) + "|" +
               std::to_string(contar("SELECT COUNT(*) FROM IECTASCTES")) + "|" +
               std::to_string(contar("SELECT COUNT(*) FROM IECTASCTESDC")) + "|" +
               std::to_string(contar("SELECT COUNT(*) FROM IEDOCUMENTOS")) + "|" +
               std::to_string(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN")) + "|" +
               std::to_string(contar("SELECT COUNT(*) FROM AUDITORIA")) + "|" +
               std::to_string(contar("SELECT COUNT(*) FROM IECTASCTESFL")) + "|" +
               admin->scalar("SELECT CAR_FECHABAJA FROM IECARATULAS").toDate().ddmmyyyy();
    }
    treasury::ClaveComprobanteCtaCte deuda_ = ctactetest::factura(100).conCuota(1);
    std::vector<std::string> asientos_;
};

}  // namespace bajarecibotest
