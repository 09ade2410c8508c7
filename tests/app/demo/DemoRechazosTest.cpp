// The cheque rejection on the demo: the stored one shown, a new one saved and deleted.
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Registro.h"
#include "treasury/rejection/IEMFRMRechazosCheques.h"
#include "treasury/rejection/Registro.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// The demo's stored rejection of the cheque 11-40021955, named by its journal entry and shown as the
// entry's "Comprobante" opens it: the deposited third party's cheque, the debit note to the customer, the
// bank account credited; and a new rejection of the supervisor's operator.
TEST_F(Demo, TheStoredRejectionShowsItsSidesAndANewOneOpensOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        // The join goes from cover 41 through its CAR_ASIENTOINGRESO to the entry, and the filter
        // asks that entry to name cover 41 back, so a count of 1 proves the link holds in both
        // directions.
        EXPECT_EQ(
            treasury::conexionLectura(s)
                .scalar("SELECT COUNT(*) FROM IECTBASIENTO A INNER JOIN IECARATULAS C ON C.CAR_SUCURSAL = "
                        "A.ASE_SUCURSAL AND C.CAR_ASIENTOINGRESO = A.ASE_NUMEROASIENTOINT WHERE "
                        "C.CAR_CARATULA = 41 AND A.ASE_CARATULA = 41 AND A.ASE_CLASEMOV = 17")
                .toInt32(),
            1);
        // The form is opened below by its name alone, so both registrations run before
        // AbrirFormulario.
        treasury::RegistrarFormularios();
        treasury::rejection::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        // The script is handed over before the form opens, because AbrirFormulario shows it
        // modally and the script is what drives it meanwhile. It ends by clicking ScmdSalir, which
        // leaves the form.
        host.onModal("IEMFRMRechazosCheques", [&](ui::Form& f) {
            auto& r = dynamic_cast<treasury::rejection::IEMFRMRechazosCheques&>(f);
            EXPECT_EQ(r.FtxtCheque.text(), "40021955");
            // Amounts are compared as parsed currency, so the way the control formats its text
            // does not matter.
            EXPECT_EQ(db::Currency::parse(r.FdblComision.value()), db::Currency::parse("2350"));
            EXPECT_EQ(r.LadoIngreso.nombreCuenta.text(), "Martínez, Juan Carlos");
            EXPECT_EQ(r.FtxtdebcreCtaBan.text(), "CREDITO");
            // The solapa constants count tabs from 1 and the tab control from 0, hence the
            // subtraction.
            r.Stabsolapas.userSelectTab(treasury::rejection::solapa::Totales - 1);
            EXPECT_EQ(db::Currency::parse(r.FdblTotalesGenNeto.value()), db::Currency{});
            EXPECT_EQ(db::Currency::parse(r.FdblTotalesDCCtaCteDebe.value()), db::Currency::parse("187350"));
            r.clickControl(r.ScmdSalir);
        });
        // Action 4 is the view mode. The stored rejection is found by its two-part key, branch 1
        // and cover 41, each passed in the integer width of its property.
        forms::Apertura a{s, "IEMFRMRechazosCheques"};
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{41})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        // The operator is set before the second opening, since the new rejection is expected to
        // show one in FtxtOperador.
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        host.onModal("IEMFRMRechazosCheques", [&](ui::Form& f) {
            auto& r = dynamic_cast<treasury::rejection::IEMFRMRechazosCheques&>(f);
            EXPECT_EQ(r.McboClaseValor.listCount(), 4);
            EXPECT_FALSE(r.FtxtOperador.text().empty());
            r.clickControl(r.ScmdSalir);
        });
        // Action 1 opens a new rejection, so no branch or cover number is given.
        forms::Apertura n{s, "IEMFRMRechazosCheques"};
        n.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(n));
        // No scripted answer may be left over and no box may have appeared in either opening.
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
    });
}

// A new rejection of the demo's deposited cheque 11-40022010, typed as a user would: the class, bank and
// number, the customer to re-debit with its debit note, then "Aceptar" to the bank account and the totals
// and "Grabar", which posts it with its journal entry; then deleted, which returns the cheque to the bank.
TEST_F(Demo, ANewRejectionIsSavedAndDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::rejection::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        host.onModal("IEMFRMRechazosCheques", [&](ui::Form& f) {
            auto& r = dynamic_cast<treasury::rejection::IEMFRMRechazosCheques&>(f);
            // Types as a user does: focus enters the control, the value is assigned, and focus
            // moves on to the next one. The last step matters, because the values checked below
            // are filled in by the form as a field is left, not by this script.
            const auto tipear = [&](ui::Control& c, std::string valor, ui::Control& siguiente) {
                c.setFocus();
                forms::CMAsignaControl(r, c, false, "", valor);
                siguiente.setFocus();
            };
            r.McboClaseValor.setListIndex(0);
            tipear(r.FintBanco, "11", r.FtxtCheque);
            EXPECT_EQ(r.FtxtNombreBanco.text(), "Banco de la Nación Argentina");
            // Leaving the cheque number brings in the cheque: the voucher code, the side of the
            // bank account and the 37-character lock key are all set without being typed.
            tipear(r.FtxtCheque, "40022010", r.FdblComision);
            EXPECT_EQ(r.CodigoComprobante, "BA");
            EXPECT_EQ(r.FtxtdebcreCtaBan.text(), "CREDITO");
            EXPECT_EQ(r.ClaveBloqueoDocumento.size(), 37u);
            tipear(r.FdblComision, "1500", r.FtxtReferencia);
            auto& in = r.LadoIngreso;
            r.Stabsolapas.userSelectTab(treasury::rejection::solapa::Ingreso - 1);
            tipear(in.uenCuenta, "1", in.codigoCuenta);
            tipear(in.codigoCuenta, "1002", in.codNota);
            tipear(in.codNota, "MCRZCDB", in.agrupacion);
            EXPECT_EQ(in.codigoMoneda.value(), "1");
            // Focus still rests on agrupacion after the note code, so this step leaves that field
            // before the detail is typed.
            in.detalle.setFocus();
            tipear(in.detalle, "Cheque sin fondos", in.vencimiento);
            EXPECT_FALSE(in.vencimiento.text().empty());
            // Neither amount was typed: the line's amount and the values' total must both come
            // from the form, and agree.
            EXPECT_EQ(db::Currency::parse(in.importe.value()), db::Currency::parse("414000"));
            EXPECT_EQ(db::Currency::parse(r.FdblValoresTotal.value()), db::Currency::parse("414000"));
            // The same button is clicked three times. The first click goes on to the bank account
            // tab, the second to the totals, where its caption reads "Grabar", and only the third
            // posts.
            r.clickControl(r.ScmdGrabar);
            EXPECT_EQ(r.Stabsolapas.tab(), treasury::rejection::solapa::CuentaBancaria - 1);
            r.clickControl(r.ScmdGrabar);
            EXPECT_EQ(r.ScmdGrabar.caption(), "Grabar");
            r.clickControl(r.ScmdGrabar);
            // Posted: the form is ready for the next rejection.
            EXPECT_EQ(r.FtxtCheque.text(), "");
            // Saving leaves the form open and emptied, so the script has to close it.
            r.clickControl(r.ScmdSalir);
        });
        forms::Apertura n{s, "IEMFRMRechazosCheques"};
        n.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(n));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        // The lock taken on the cheque while it was being typed must not outlive the form.
        EXPECT_EQ(
            s.conexion->scalar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IEDOCUMENTOS'").toInt32(),
            0);
        const auto valor = [&](const char* sql) { return s.conexion->scalar(sql).toText(); };
        // Kept as a string because it is run twice: the cheque's state is 4 once the rejection is
        // saved and 2 after its deletion.
        const std::string cheque =
            "SELECT DOC_ESTADODOC FROM IEDOCUMENTOS WHERE DOC_EMISOR = '11' AND DOC_NUMERODOC = '40022010'";
        EXPECT_EQ(valor(cheque.c_str()), "4");
        // The demo already holds a rejection of class 17, cover 41, so the descending order is
        // what puts the new one, with the higher number, in the first row.
        db::RecordSet car = s.conexion->query(
            "SELECT CAR_SUCURSAL, CAR_CARATULA, CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_CLASEMOV = 17 "
            "ORDER BY CAR_CARATULA DESC");
        ASSERT_FALSE(car.eof());
        const std::int32_t caratula = car["CAR_CARATULA"].toInt32();
        // The journal entry balances the customer's note against the bank and the bank's commission.
        EXPECT_EQ(s.conexion
                      ->scalar("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND "
                               "ASD_NUMEROASIENTOINT = ?",
                               {car["CAR_SUCURSAL"], car["CAR_ASIENTOINGRESO"]})
                      .toInt32(),
                  3);

        // Deleted: the cheque goes back to the bank it had been deposited in.
        host.onModal("IEMFRMRechazosCheques", [&](ui::Form& f) {
            auto& r = dynamic_cast<treasury::rejection::IEMFRMRechazosCheques&>(f);
            // The question appears during the click, so its answer is queued first. OK goes ahead
            // with the deletion.
            host.expectMessage("Está a punto de Eliminar el siguiente Rechazo.", ui::MsgResult::OK,
                               "Eliminar Rechazo");
            r.clickControl(r.ScmdGrabar);
        });
        // Action 3 is the deletion mode, keyed by the branch and cover number just read from the
        // saved row.
        forms::Apertura b{s, "IEMFRMRechazosCheques"};
        b.propiedades = {{"Action", db::Value::byte(3)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", car["CAR_SUCURSAL"]},
                         {"GL_Cla_CAR_CARATULA", db::Value(caratula)}};
        EXPECT_TRUE(forms::AbrirFormulario(b));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(valor(cheque.c_str()), "2");
        // Wider than the check after saving: here no lock of any table may remain.
        EXPECT_EQ(s.conexion->scalar("SELECT COUNT(*) FROM IEBLOQUEOS").toInt32(), 0);
    });
}

}  // namespace
