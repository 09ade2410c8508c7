/*
 * Exercises cursor positioning on an in-memory record set and change detection on form controls.
 * The positioning calls of a test share one bookmark variable: a "G" call writes it, and a later
 * "D" call returns to it or, when given an identification, searches for that row. The change check
 * compares what a control shows now with the text kept in its tag.
 */
#include "business/Registros.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TestHost.h"

#include <gtest/gtest.h>

namespace {

using business::PosicionarRegistro;

db::RecordSet lista() {
    std::vector<db::RecordSet::Row> filas;
    for (int id : {10, 20, 30, 40}) filas.push_back({db::Value(id), db::Value("fila " + std::to_string(id))});
    return db::RecordSet({{"TRA_IDENTIFICACION", db::Type::Int32}, {"TRA_NOMBRE", db::Type::Text}}, filas);
}

TEST(PosicionarRegistro, GuardaYVuelveALaMarca) {
    db::RecordSet rs = lista();
    rs.setAbsolutePosition(3);
    db::Value marca;
    PosicionarRegistro(&rs, marca, "G", "", db::Value());
    // Leaving row 30 first makes the return visible: without the bookmark the cursor would stay on
    // 10.
    rs.moveFirst();
    PosicionarRegistro(&rs, marca, "D", "B", db::Value());
    EXPECT_EQ(rs["TRA_IDENTIFICACION"].toInt32(), 30);
}

TEST(PosicionarRegistro, DespuesDeUnAltaBuscaLaIdentificacion) {
    db::RecordSet rs = lista();
    db::Value marca;
    // No bookmark has been saved yet, so row 40 can only be reached by its identification.
    PosicionarRegistro(&rs, marca, "D", "A", db::Value(40));
    EXPECT_EQ(rs["TRA_IDENTIFICACION"].toInt32(), 40);
    rs.moveFirst();
    PosicionarRegistro(&rs, marca, "D", "", db::Value());
    EXPECT_EQ(rs["TRA_IDENTIFICACION"].toInt32(), 40);  // the bookmark was kept
    PosicionarRegistro(&rs, marca, "D", "M", db::Value(99));
    EXPECT_EQ(rs["TRA_IDENTIFICACION"].toInt32(), 10);  // no match: back to the first row
}

TEST(PosicionarRegistro, SinListaOEnSuFinNoHaceNada) {
    db::Value marca("sin tocar");
    PosicionarRegistro(nullptr, marca, "G", "", db::Value());
    db::RecordSet rs = lista();
    rs.moveLast();
    // Stepping past the last row leaves no current row to bookmark, so marca must keep its text.
    rs.moveNext();
    PosicionarRegistro(&rs, marca, "G", "", db::Value());
    EXPECT_EQ(marca, db::Value("sin tocar"));
}

TEST(ControlesSinCambios, ComparaConLaEtiqueta) {
    ui::TestHost host;
    ui::Form form(host, "MFRMPrueba");
    auto& nombre = form.add<ui::TextBox>("FTXTNombre");
    auto& tipo = form.add<ui::ComboBox>("MCBXTipo");
    auto& activo = form.add<ui::CheckBox>("SCHKActivo");
    nombre.setText("Pérez");
    nombre.setTag("Pérez");
    tipo.addItem("Productor");
    tipo.setListIndex(0);
    tipo.setTag("Productor");
    activo.setValue(true);
    activo.setTag("1");
    EXPECT_TRUE(business::ControlesSinCambios({}));
    // A null entry is skipped, and the empty list above counts as unchanged.
    EXPECT_TRUE(business::ControlesSinCambios({&nombre, nullptr, &tipo, &activo}));
    activo.setValue(false);
    EXPECT_FALSE(business::ControlesSinCambios({&nombre, &tipo, &activo}));
    EXPECT_TRUE(business::ControlesSinCambios({&nombre, &tipo}));
    // The accent matters: "Perez" differs from the tag "Pérez".
    nombre.setText("Perez");
    EXPECT_FALSE(business::ControlesSinCambios({&nombre}));
}

}  // namespace
