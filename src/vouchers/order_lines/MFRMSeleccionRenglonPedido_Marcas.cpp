// The marks: the checks of the marked rows, the input balance, "&Marcar Todo".
#include "platform/os/Text.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

namespace vouchers {

using namespace documents::colpedido;  // the columns of the grid this dialog fills
namespace {

bool aplicacion(const std::string& codigo) {
    return codigo == "AICOM" || codigo == "AIVEN";
}

// std::round takes halves away from zero; 1.234 becomes 1.23 and -0.126 becomes -0.13.
double redondeo2(double v) {
    return std::round(v * 100.0) / 100.0;
}

}  // namespace

// Only the exact text "1" is a mark; an empty cell or "0" reads as unmarked.
bool MFRMSeleccionRenglonPedido::Marcada(int fila) const {
    return FSPRPedidosRenglon.value(fila, ColMarca) == "1";
}

void MFRMSeleccionRenglonPedido::Marcar(int fila, bool marca) {
    FSPRPedidosRenglon.setValue(fila, ColMarca, marca ? "1" : "0");
}

// LOC_ValidacionMarcaHabilitada is off while SCMDMarcar_Click marks rows, since that loop calls
// VerificarMarcas itself.
void MFRMSeleccionRenglonPedido::FSPRPedidosRenglon_Change(int col, int row) {
    if (col == ColMarca && LOC_ValidacionMarcaHabilitada) VerificarMarcas(row);
}

// The line count lands in LOC_CantidadRenglones by reference. The code is copied first because the
// callee takes a non-const reference, which would otherwise be the session's own value.
bool MFRMSeleccionRenglonPedido::VerificarMarcas(std::int32_t fila) {
    std::string codigo = s_.GLO_CodigoComprobanteEmitir;
    return VerificoCantidadesRenglones(fila, ColMarca, ColPedido, s_.GLO_CantidadRenglones,
                                       LOC_CantidadRenglones, codigo);
}

// Judges all the marks together, not just row fila, and rebuilds the line count, LOC_TipoCanje and
// LOC_CodigoTasaIVA from them. fila is the row to unmark on a refusal; with 0 no row is unmarked.
// True means the marks may stay, even if a warning was shown.
bool MFRMSeleccionRenglonPedido::VerificoCantidadesRenglones(std::int32_t fila, std::int32_t colMarca,
                                                             std::int32_t colGrupo, std::int32_t capacidad,
                                                             std::int32_t& renglones, std::string& codigo) {
    // Returns before anything is reset, so the line count, the exchange type and the rate code
    // keep their previous values.
    if (LOC_OmitirCarga) return true;
    LOC_TipoCanje.clear();
    ui::Grid& g = FSPRPedidosRenglon;
    const auto rechazar = [&](const std::string& mensaje) {
        host().msgBox(mensaje, ui::msg::Exclamation, "Atención");
        if (fila > 0) g.setValue(fila, colMarca, "0");
        return false;
    };
    // A capacity of 0 refuses every mark; it does not mean unlimited.
    if (capacidad == 0) return rechazar("Comprobante No Habilitado");
    renglones = 0;
    // With porFila the exchange and rate checks are skipped for the row; the capacity check and
    // the return checks further down still run.
    const bool porFila = s_.GLO_Modo == "S" || aplicacion(codigo);
    const bool canje =
        codigo == "FK" || codigo == "NCFK" || ((codigo == "CO" || codigo == "CU") && !SOPTComun.value());
    const bool tasas = LOC_PedidoCodigo == "NV" && s_.GLO_ClaseMovimiento != 9;
    LOC_CodigoTasaIVA = 0;
    bool primera = true, avisoVencimiento = false, avisoFormaPago = false;
    std::string clave, vencimiento, formaPago;
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (g.value(r, colMarca) != "1") continue;
        if (porFila) {
            ++renglones;
            continue;
        }
        // Counts runs of equal colGrupo among the marked rows; unmarked rows between them do not
        // end a run. Groups 10, 10, 12 give 2 lines, but 10, 12, 10 give 3, so the count depends
        // on the grid's row order.
        if (primera || g.value(r, colGrupo) != clave) ++renglones;
        clave = g.value(r, colGrupo);
        if (canje) {
            // Unless LOC_Comportamiento22 is "1", the row's letter sets the type: empty or "R"
            // gives "D", another letter "F". On the first marked row LOC_TipoCanje is still empty,
            // so neither refusal applies. With "1" the option button decides and the rows are not
            // compared.
            if (LOC_Comportamiento22 != "1") {
                const std::string letra = os::Trim(g.value(r, ColLetraNK));
                if ((letra.empty() && LOC_TipoCanje == "F") ||
                    (!letra.empty() && letra != "R" && LOC_TipoCanje == "D"))
                    return rechazar("Esta seleccionando renglones Canje Futuro y Canje Disponible");
                LOC_TipoCanje = !letra.empty() && letra != "R" ? "F" : "D";
            } else {
                LOC_TipoCanje = SOPTCanjeFuturo.value() ? "F" : "D";
            }
        }
        if (tasas) {
            const auto tasa = static_cast<std::int16_t>(std::atoi(g.value(r, ColCodigoTasaIVA).c_str()));
            // A code of 0 counts as not yet set: codes 0, 2, 2 pass and leave 2, while 2 followed
            // by 3 is refused.
            if (primera || LOC_CodigoTasaIVA == 0)
                LOC_CodigoTasaIVA = tasa;
            else if (tasa != LOC_CodigoTasaIVA)
                return rechazar("Esta seleccionando renglones con diferente Tasa de IVA");
            // Differences in due date or payment form only warn, once per call, and leave the
            // mark. The due date is compared with the first marked row's, the payment form with
            // the first one that is neither empty nor "0".
            if (!LOC_Comportamiento63.empty()) {
                const std::string v = g.value(r, ColVencimientoEstimado), f = g.value(r, ColFormaPago);
                if (primera)
                    vencimiento = v;
                else if (v != vencimiento && !avisoVencimiento) {
                    avisoVencimiento = true;
                    host().msgBox("Esta seleccionando renglones con diferente Fecha de Vencimiento",
                                  ui::msg::Exclamation, "Atención");
                }
                if (formaPago.empty() || formaPago == "0")
                    formaPago = f;
                else if (f != formaPago && !f.empty() && f != "0" && !avisoFormaPago) {
                    avisoFormaPago = true;
                    host().msgBox("Esta seleccionando renglones con diferente Forma de Pago",
                                  ui::msg::Exclamation, "Atención");
                }
            }
        }
        primera = false;
    }
    if (renglones > capacidad) return rechazar("Se ha completado la capacidad de renglones del Comprobante");
    if (RemitoDevolucion) {
        bool falla = false;
        // The inner loop takes at least row r itself, so fin ends past r and the assignment at the
        // bottom moves on to the next group.
        for (int r = 1; r <= g.maxRows();) {
            const std::string k = g.value(r, colGrupo);
            bool sinFacturarLibres = false, facturadosMarcados = false;
            std::string factura;
            int fin = r;
            for (; fin <= g.maxRows() && g.value(fin, colGrupo) == k; ++fin) {
                const bool marcada = g.value(fin, colMarca) == "1";
                const std::string fac = os::Trim(g.value(fin, ColDescripcion));
                const bool nota = !os::Trim(g.value(fin, ColLetraNK)).empty();
                // Keeps the group's last non-empty description, from marked and unmarked rows
                // alike; a value starting with "FP" lifts the priority rule below.
                if (!fac.empty()) factura = fac;
                // A row with a ColLetraNK letter is an exchange note: left unmarked it counts as
                // still available, and marked it never counts as invoiced. One unmarked row
                // without invoice plus one marked invoiced row sets both flags.
                if (!marcada && (fac.empty() || nota)) sinFacturarLibres = true;
                if (marcada && !fac.empty() && !nota) facturadosMarcados = true;
                if (marcada && nota && !os::Trim(g.value(fin, ColLiquidacionCanje)).empty()) {
                    host().msgBox(
                        "La Nota de Canje " + g.value(fin, ColDescripcion) + " asociada al Remito " +
                            g.value(fin, ColComprobante) +
                            " que se acaba de seleccionar, está liquidada mediante el comprobante " +
                            g.value(fin, ColLiquidacionCanje),
                        ui::msg::Exclamation, "Atención");
                    falla = true;
                }
            }
            if (sinFacturarLibres && facturadosMarcados && factura.substr(0, 2) != "FP") {
                host().msgBox(
                    "Debe priorizar remitos sin facturar a remitos facturados para aplicar la devolución.\r"
                    "Por el contrario, las Notas de Canje pueden ser seleccionadas sin seleccionar remitos "
                    "sin facturar.\rRevise el pedido " +
                        k + ".",
                    ui::msg::Exclamation, "Atención");
                falla = true;
            }
            r = fin;
        }
        // Refusing only here lets every group show its message first; still, just the row fila
        // loses its mark.
        if (falla) {
            if (fila > 0) g.setValue(fila, colMarca, "0");
            return false;
        }
    }
    return true;
}

// Requires the marked quantities of each group to cancel out: 5, -3 and -2 pass, 5 and -3 leave 2
// and fail. Groups are gathered by key, so their rows need not be adjacent.
bool MFRMSeleccionRenglonPedido::VerificoAplicacionInsumos(std::int32_t colMarca, std::int32_t colGrupo,
                                                           std::int32_t colCantidad) {
    ui::Grid& g = FSPRPedidosRenglon;
    struct Grupo {
        double suma = 0;
        std::vector<int> filas;
    };
    std::vector<std::string> orden;
    std::map<std::string, Grupo> grupos;
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (g.value(r, colMarca) != "1") continue;
        const std::string k = g.value(r, colGrupo);
        auto [it, nuevo] = grupos.try_emplace(k);
        // The map sorts by key; orden keeps the groups in grid order for the messages.
        if (nuevo) orden.push_back(k);
        it->second.suma += redondeo2(std::strtod(g.value(r, colCantidad).c_str(), nullptr));
        it->second.filas.push_back(r);
    }
    bool correcto = true;
    for (const std::string& k : orden) {
        Grupo& gr = grupos[k];
        // The sum is rounded again because adding doubles can leave a tiny remainder; below half a
        // cent counts as zero.
        if (std::fabs(redondeo2(gr.suma)) < 0.005) continue;
        host().msgBox("La suma algebraica de las Cantidades no balancean.\r\n\r\nRevise el pedido " + k +
                          "\r\n\r\nque se encuentra en el renglon " + std::to_string(gr.filas.back()),
                      ui::msg::Exclamation, "Atención");
        // The whole group is unmarked, since no single row can be blamed for the imbalance;
        // balanced groups keep their marks.
        for (int r : gr.filas) g.setValue(r, colMarca, "0");
        correcto = false;
    }
    return correcto;
}

void MFRMSeleccionRenglonPedido::SCMDMarcar_Click() {
    ui::Grid& g = FSPRPedidosRenglon;
    const std::string codigo = s_.GLO_CodigoComprobanteEmitir;
    // This date remains when no row is marked or the first due date does not parse.
    LOC_VencimientoLote = db::DateTime::date(1900, 1, 1);
    std::string vencimientoLote;
    for (int r = 1; r <= g.maxRows(); ++r) Marcar(r, false);
    g.setBackColor(ui::Block::cols(ColMarca, ColMarca), ui::colors::White);
    LOC_ValidacionMarcaHabilitada = false;
    int marcadas = 0;
    for (int r = LOC_FilaInicioMarca > 0 ? LOC_FilaInicioMarca : 1; r <= g.maxRows(); ++r) {
        if (g.locked(r, ColMarca)) continue;
        // These codes skip VerificarMarcas below, so the capacity has to be enforced here, before
        // the row is marked.
        if (aplicacion(codigo) && marcadas >= s_.GLO_CantidadRenglones) break;
        if (FacturaxLote) {
            // One voucher never mixes due dates.
            const std::string v = g.value(r, ColVencimientoEstimado);
            if (marcadas == 0) {
                vencimientoLote = v;
                if (const auto d = db::DateTime::parse(v)) LOC_VencimientoLote = *d;
            } else if (v != vencimientoLote) {
                // Stops instead of skipping: rows further down stay unmarked even if they share
                // the first row's due date.
                break;
            }
        }
        Marcar(r, true);
        ++marcadas;
        // The check runs after each mark, so the first refused row ends the loop and the earlier
        // ones stay. With capacity 2 and three rows of different groups, rows 1 and 2 remain
        // marked.
        if (!aplicacion(codigo) && !VerificarMarcas(r)) {
            for (int x = r; x <= g.maxRows(); ++x) Marcar(x, false);
            break;
        }
    }
    LOC_ValidacionMarcaHabilitada = true;
}

// Clears the marks; the last row that was marked (0 when none).
std::int32_t MFRMSeleccionRenglonPedido::DesmarcarRenglones() {
    ui::Grid& g = FSPRPedidosRenglon;
    std::int32_t ultima = 0;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (Marcada(r)) {
            ultima = r;
            Marcar(r, false);
        }
    return ultima;
}

}  // namespace vouchers
