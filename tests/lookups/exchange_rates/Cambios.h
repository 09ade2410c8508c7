// What the exchange-rate tests share: the lookup tests' company and session (the parameter row with
// pesos 1 and the dollar 2, the forms library, the area registered) with the currencies pesos,
// dollar and euro, the installation's UEN 1, and readers of the rates and audit rows left behind.
#pragma once

#include "../Ayudas.h"
#include "platform/db/Catalogue.h"

#include <string>
#include <vector>

namespace cambiostest {

class Cambios : public ayudastest::Ayudas {
  protected:
    void SetUp() override {
        Ayudas::SetUp();
        if (IsSkipped()) return;
        s().GLO_CodigoUEN = 1;
        s().GLO_Subsistema = "Cereales";
        s().GLO_Usuario = "ANA";
        moneda(1, "Pesos");
        moneda(2, "Dólar estadounidense");
        moneda(3, "Euro");
    }

    void moneda(std::int16_t codigo, const std::string& nombre) {
        prueba::fila(*admin, "IEMONEDAS",
                     {{"MON_CODIGO", db::Value(codigo)}, {"MON_DENOMINACION", db::Value(nombre)}});
    }
    // A stored rate; the day "dd/mm/yyyy", the rates as text ("" null).
    void cambio(const std::string& dia, std::int16_t moneda, const std::string& venta,
                const std::string& compra = "") {
        auto monto = [](const std::string& t) {
            return t.empty() ? db::Value() : db::Value(*db::Currency::parse(t));
        };
        prueba::fila(*admin, "IECAMBIOSDIARIOS",
                     {{"CMD_MONEDA", db::Value(moneda)},
                      {"CMD_FECHA", db::Value(db::DateTime::parse(dia)->dateOnly())},
                      {"CMD_CAMBIO", monto(venta)},
                      {"CMD_CAMBIOCOMPRA", monto(compra)}});
    }
    // Every stored rate as "dd/mm/yyyy moneda cambio compra", by currency and day.
    std::vector<std::string> cambios() {
        std::vector<std::string> out;
        db::RecordSet rs = admin->query(
            "SELECT CMD_FECHA, CMD_MONEDA, CMD_CAMBIO, CMD_CAMBIOCOMPRA FROM IECAMBIOSDIARIOS ORDER BY "
            "CMD_MONEDA, CMD_FECHA");
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs["CMD_FECHA"].toDate().ddmmyyyy() + " " + rs["CMD_MONEDA"].toText() + " " +
                          rs["CMD_CAMBIO"].toCurrencyOr({}).toFixed() + " " +
                          rs["CMD_CAMBIOCOMPRA"].toCurrencyOr({}).toFixed());
        return out;
    }
    // Every audit row as "operation|information|table|subsystem|user|UEN".
    std::vector<std::string> auditoria() {
        std::vector<std::string> out;
        db::RecordSet rs = admin->query(
            "SELECT AUD_OPERACION, AUD_INFORMACION, AUD_TABLA, AUD_SUBSISTEMA, AUD_USUARIO, AUD_UEN FROM "
            "AUDITORIA ORDER BY AUD_FECHA");
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs["AUD_OPERACION"].toText() + "|" + rs["AUD_INFORMACION"].toText() + "|" +
                          rs["AUD_TABLA"].toText() + "|" + rs["AUD_SUBSISTEMA"].toText() + "|" +
                          rs["AUD_USUARIO"].toText() + "|" + rs["AUD_UEN"].toText());
        return out;
    }

    // The session calls its procedures through a catalogue of the test's own, in which the named
    // procedure answers `numero` on the day given ("" every day) and works as usual otherwise.
    void fallaProcedimiento(const std::string& nombre, std::int32_t numero, const std::string& dia = "") {
        for (const std::string p :
             {"Alta_CambiosMonedas", "Modi_CambiosMonedas", "Baja_CambiosMonedas", "Nove_Auditoria"}) {
            db::Procedure proc = *db::Catalogue::global().find(p);
            if (p == nombre) {
                std::optional<db::DateTime> fecha = db::DateTime::parse(dia);
                proc.body = [cuerpo = proc.body, numero, fecha](db::ProcedureCall& c) {
                    if (!fecha || c.arg(0).toDate().dateOnly() == fecha->dateOnly()) {
                        c.setReturn(db::Value(numero));
                        return;
                    }
                    cuerpo(c);
                };
            }
            catalogo_.add(std::move(proc));
        }
        s().Catalogo = &catalogo_;
    }

    db::Catalogue catalogo_;
};

inline constexpr const char* kValidacion = "Mensaje de Validacion";
inline constexpr const char* kError = "Mensaje de Error";

}  // namespace cambiostest
