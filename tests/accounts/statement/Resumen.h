// What the account statement tests share: the account company of the account tests with the
// currencies, the parameter rows (the last current-account closing on 31/01/2024, the general date
// 05/03/2024), a few accounts and their instalments, the statement window as a caller opens it, and
// a report output whose printer is a script that keeps every PDF it is sent.
#pragma once

#include "accounts/statement/MFRMVercuentacorriente.h"
#include "accounts/statement/MFRMVercuentacorrienteFlete.h"
#include "platform/db/Catalogue.h"
#include "reports/Reportes.h"
#include "tests/accounts/Cuentas.h"
#include "tests/support/Scratch.h"
#include "treasury/library/Parametros.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace resumentest {

namespace fs = std::filesystem;
using db::Value;

struct Movimiento {
    std::int16_t uen = 1;
    std::int32_t cuenta = 10;
    std::string codigo = "FAC";
    std::string letra = "A";
    std::int16_t puntoVenta = 1;
    std::int32_t numero = 1;
    db::DateTime fechaCbte;
    std::int16_t cuota = 1;
    db::DateTime fechaDeuda;
    std::string afectacion = "D";
    std::string importe = "0";  // local amount
    std::int16_t moneda = 1;
    std::string importeMoneda;  // empty: the local amount
    std::int32_t agrupacion = 1;
    std::string detalle = "Factura";
    std::string tipo = "FC";
};

inline db::DateTime dia(int d, int m, int y) {
    return db::DateTime::date(y, m, d);
}

// The program's catalogue without the named procedures, for a test that puts stand-ins in their place.
inline db::Catalogue catalogoSin(std::initializer_list<std::string_view> nombres) {
    db::Catalogue c;
    const db::Catalogue& global = db::Catalogue::global();
    for (const std::string& n : global.names())
        if (std::find(nombres.begin(), nombres.end(), n) == nombres.end()) c.add(*global.find(n));
    return c;
}

class Resumen : public cuentastest::Cuentas {
  protected:
    void SetUp() override {
        Cuentas::SetUp();
        if (IsSkipped()) return;
        prueba::parametrosEmpresa(*admin, {{"PAR_GEN_FECHASINI", Value("19000101")},
                                           {"PAR_FECHAINICIO_RESTO", Value("20240101")},
                                           {"PAR_GEN_MONEDAPESOS", Value(std::int16_t{1})},
                                           {"PAR_GEN_MONEDADOLARES", Value(std::int16_t{2})}});
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_SIGLA, MON_TIPOUSO) VALUES "
            "(1, 'PESOS', '$', 1), (2, 'DOLAR', 'U$S', 1)");
        admin->execute(
            "INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_UNIDAD, PAR_CIERRECTASCTES) VALUES (1, 'C', "
            "'2024-01-31')");
        treasury::IECargarParametros(s());
        s().GLO_Usuario = "ANA";
        s().GLO_EnvioEmail = "S";
        cuenta(1, 10, "Agro Norte S.A.");
        cuenta(1, 20, "Martínez, Juan");
        tmp_ = prueba::scratchFolder("resumen");
        impresos_ = tmp_ / "impresos";
        fs::create_directories(impresos_);
        prueba::writeScript(tmp_ / "lp", "for a; do f=\"$a\"; done\nn=$(ls '" + impresos_.string() +
                                             "' | wc -l)\ncp \"$f\" '" + impresos_.string() + "/'$n.pdf\n");
        reportes_ = std::make_unique<reports::Reportes>(s());
        reportes_->CarpetaSalida = tmp_ / "salida";
        reportes_->ProgramaImpresion = (tmp_ / "lp").string();
    }
    void TearDown() override {
        if (fl_) fl_->unload();
        fl_.reset();
        if (f_) f_->unload();
        f_.reset();
        Cuentas::TearDown();
    }

    void mov(const Movimiento& m) {
        admin->execute(
            "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
            "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
            "DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL, "
            "DEU_AGRUPACION, DEU_DETALLE, DEU_CODIGOCTACTE, DEU_SUCURSAL, DEU_CARATULA) VALUES (1, ?, ?, ?, "
            "?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 100, 0, 0)",
            {Value(m.uen), Value(m.cuenta), Value(m.tipo), Value(m.codigo), Value(m.letra),
             Value(m.puntoVenta), Value(m.numero), Value(m.fechaCbte.valid() ? m.fechaCbte : m.fechaDeuda),
             Value(m.cuota), Value(m.fechaDeuda), Value(m.afectacion), Value(m.moneda),
             Value(*db::Currency::parse(m.importeMoneda.empty() ? m.importe : m.importeMoneda)),
             Value(*db::Currency::parse(m.importe)), Value(m.agrupacion), Value(m.detalle)});
    }
    // One instalment due on `vto`: debit or credit of the local amount.
    void mov(std::int32_t numero, db::DateTime vto, const std::string& afectacion, const std::string& importe,
             std::int32_t cuenta = 10) {
        Movimiento m;
        m.numero = numero;
        m.fechaDeuda = vto;
        m.afectacion = afectacion;
        m.importe = importe;
        m.cuenta = cuenta;
        mov(m);
    }

    // The statement as a caller opens it (not modally, so that the test drives it).
    accounts::MFRMVercuentacorriente& abrir(const std::string& modo, const std::string& vencEmi = "V") {
        if (f_) f_->unload();
        s().GLO_Modo = modo;
        f_ = std::make_unique<accounts::MFRMVercuentacorriente>(s());
        f_->VencEmi = vencEmi;
        f_->Reportes = reportes_.get();
        f_->PrimeraActivacion = true;
        f_->show();
        return *f_;
    }
    // The freight statement, which shares the movement actions, opened as the statement is.
    accounts::MFRMVercuentacorrienteFlete& abrirFlete(const std::string& modo = "C") {
        if (fl_) fl_->unload();
        s().GLO_Modo = modo;
        fl_ = std::make_unique<accounts::MFRMVercuentacorrienteFlete>(s());
        fl_->Reportes = reportes_.get();
        fl_->PrimeraActivacion = true;
        fl_->show();
        return *fl_;
    }
    // Mode "d": the user chooses the discriminated statement, the combo's last item.
    static void discriminada(accounts::MFRMVercuentacorriente& f) {
        f.MCBXMoneda.setListIndex(f.MCBXMoneda.listCount() - 1);
    }
    // Types the account and leaves the field, as the user does, on either statement.
    template <class Estado>
    void elegirCuenta(Estado& f, std::int32_t cuenta, std::int16_t uen = 1) {
        f.requestFocus(f.FPLIUen);
        f.FPLIUen.setText(std::to_string(uen));
        f.requestFocus(f.FPLICuenta);
        f.FPLICuenta.setText(std::to_string(cuenta));
        f.requestFocus(f.MCBXMoneda);
    }
    // The historic period typed and left.
    void periodo(accounts::MFRMVercuentacorriente& f, const std::string& desde, const std::string& hasta) {
        f.requestFocus(f.FPDTDesde);
        f.FPDTDesde.setText(desde);
        f.requestFocus(f.FPDTHasta);
        f.FPDTHasta.setText(hasta);
        f.requestFocus(f.FSPRCuentascorrientes);
    }
    static std::vector<std::string> columna(const ui::Grid& g, int col) {
        std::vector<std::string> out;
        for (int r = 1; r <= g.maxRows(); ++r) out.push_back(g.text(r, col));
        return out;
    }
    std::vector<fs::path> impresos() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(impresos_)) out.push_back(e.path());
        return out;
    }
    std::string textoImpresos() const {
        std::string t;
        for (const fs::path& p : impresos()) t += prueba::pdfText(p);
        return t;
    }

    fs::path tmp_, impresos_;
    std::unique_ptr<reports::Reportes> reportes_;
    std::unique_ptr<accounts::MFRMVercuentacorriente> f_;
    std::unique_ptr<accounts::MFRMVercuentacorrienteFlete> fl_;
};

}  // namespace resumentest
