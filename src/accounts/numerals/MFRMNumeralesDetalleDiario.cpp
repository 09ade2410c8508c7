/*
 * Lays out a read-only grid with one row per day of an interest calculation and prints it with a
 * heading and a total. LlenarDetalle writes only the day rows; the heading boxes, the total and
 * LOC_DeuAcr are public members that printing reads as they stand, so they have to be filled
 * before it starts. Printing borrows two rows at the foot of the same grid and gives them back
 * afterwards.
 */
#include "accounts/numerals/MFRMNumeralesDetalleDiario.h"

#include "accounts/analyses/EncabezadoListado.h"
#include "data/FuncionesAPIs.h"
#include "platform/os/Regional.h"

namespace accounts {
namespace {

// Grid columns count from 1. ColInteres has to stay last, because the constructor uses it as the
// number of columns.
enum Columna { ColFecha = 1, ColSaldo, ColNumeral, ColTasa, ColInteres };

}  // namespace

MFRMNumeralesDetalleDiario::MFRMNumeralesDetalleDiario(data::Session& s)
    : forms::Formulario(s.host, "MFRMNumeralesDetalleDiario"), s_(s) {
    setCaption("Detalle Diario de Calculo de Intereses por Numerales");
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    MLBLCuenta.setCaption("Cuenta :");
    MLBLPeriodo.setCaption("Período :");
    MLBLMoneda.setCaption("Moneda :");
    MLBLTasaMensual.setCaption("Tasa mensual :");
    MLBLTotal.setCaption("Total");
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FTXTCuenta, &FPDTFechadesde, &FPDTFechahasta,
                                                        &FTXTMoneda, &FPDSTasaMensual, &FPDSTotal})
        e->setReadOnly(true);
    FTXTCuenta.setWidthChars(40);
    FPDSTotal.setThousandsSeparator(true);
    putInRow({&MLBLCuenta, &FTXTCuenta});
    putInRow({&MLBLPeriodo, &FPDTFechadesde, &FPDTFechahasta, &MLBLMoneda, &FTXTMoneda});
    putInRow({&MLBLTasaMensual, &FPDSTasaMensual});

    ui::Grid& g = FSPRDetalle;
    g.setMaxCols(ColInteres);
    g.setMaxRows(0);
    const char* titulos[] = {"Fecha", "Saldo del Día", "Numeral", "Tasa del Día", "Interes"};
    ui::CellFormat importe;
    importe.type = ui::CellType::Number;
    importe.decimals = 2;
    importe.thousands = true;
    importe.alignment = ui::Alignment::Right;
    // Columns start at 1 and titulos at 0, so column 4 takes titulos[3], "Tasa del Día". The date
    // column gets no number format because it is filled with text.
    for (int c = 1; c <= ColInteres; ++c) {
        g.setColumnHeader(c, titulos[c - 1]);
        g.setColWidthChars(c, c == ColFecha ? 12 : 16);
        if (c != ColFecha) g.setColumnFormat(c, importe);
    }
    // Has to follow the loop, which has just given the rate column two decimals like the amounts.
    ui::CellFormat tasa = importe;
    tasa.decimals = 4;
    g.setColumnFormat(ColTasa, tasa);
    g.setOperationMode(ui::Grid::OperationMode::ReadOnly);
    putInRow({&MLBLTotal, &FPDSTotal});

    SCMDImprimir.setCaption("&Imprimir");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setCancel(true);
    putInRow({&SCMDImprimir, &SCMDSalir});
    onActivate = [this] { Form_Activate(); };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDSalir.onClick = [this] { hide(); };
}

// Row r shows dias[r - 1]. The numeral field of a day goes to the balance column, and the
// accumulated figure exists only as a cell formula: balances of 100, 150 and 0 show numerals of
// 100, 250 and 250. An empty table leaves the grid with no rows.
void MFRMNumeralesDetalleDiario::LlenarDetalle(const TablaDiaria& dias) {
    ui::Grid& g = FSPRDetalle;
    g.setReDraw(false);
    g.setMaxRows(static_cast<int>(dias.size()));
    std::vector<ui::Grid::CellFormula> acumulados;
    for (int r = 1; r <= g.maxRows(); ++r) {
        const DiaNumeral& d = dias[static_cast<std::size_t>(r - 1)];
        g.setText(r, ColFecha, d.fecha.ddmmyyyy());
        g.setValue(r, ColSaldo, db::Currency::fromDouble(d.numeral).toString());
        // The running numeral: the day's balance plus the numeral of the day before.
        acumulados.push_back({r, ColNumeral, r == 1 ? "B#" : "C" + std::to_string(r - 1) + " + B#"});
        g.setValue(r, ColTasa, db::Currency::fromDouble(d.tasa).toString());
        g.setValue(r, ColInteres, db::Currency::fromDouble(d.interes).toString());
    }
    g.setFormulas(acumulados);
    g.setReDraw(true);
}

void MFRMNumeralesDetalleDiario::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
}

void MFRMNumeralesDetalleDiario::SCMDImprimir_Click() {
    const DatosListado datos =
        forms::ConManejoError(host(), DatosListado{}, [this] { return LeerDatosListado(s_); });
    // Any value but "A", an empty one included, prints as the debtor side.
    const bool deudor = LOC_DeuAcr != "A";
    const std::string tasa =
        os::formatearNumero(FPDSTasaMensual.value().empty() ? "0" : FPDSTasaMensual.value(), 4, false);
    ui::Grid& g = FSPRDetalle;
    // The "/n", "/c" and "/p" marks are two plain characters meant for the grid's printing, not
    // C++ escapes, so the forward slash must stay.
    g.setPrintHeader(EncabezadoEmpresa(datos, "") + "/n" + CodigoFuente("Arial", 12, true) +
                     "INTERESES POR NUMERALES/n/n" + CodigoFuente("Arial", 9) +
                     "Fecha: " + s_.GLO_FechaResto.ddmmyyyy() + "/n" +
                     (deudor ? "Tasa Deudora Mensual     : " : "Tasa Acreedora Mensual : ") + tasa + " %/n" +
                     "Desde el " + FPDTFechadesde.text() + " hasta el " + FPDTFechahasta.text() + "/n" +
                     "Cuenta : " + FTXTCuenta.text() + "/n");
    g.setPrintFooter(CodigoFuente("Arial", 9) + "/cPágina /p");
    const int filas = g.maxRows();
    // With 30 days, row 31 stays blank as a separator and row 32 carries the total, which is
    // copied from its box and not summed here. The row count is put back only after print, since
    // both rows belong to the printed page.
    g.setMaxRows(filas + 2);
    g.setCellFormat(ui::Block::cell(filas + 2, ColTasa), ui::CellFormat{});  // a text in a number column
    g.setText(filas + 2, ColTasa, "TOTAL");
    g.setValue(filas + 2, ColInteres, FPDSTotal.value());
    g.setForeColor(ui::Block::cell(filas + 2, ColInteres), deudor ? ui::rgb(0, 192, 0) : ui::rgb(255, 0, 0));
    g.print();
    g.setMaxRows(filas);
}

}  // namespace accounts
