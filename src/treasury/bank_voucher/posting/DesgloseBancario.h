#pragma once
// The lines a bank voucher writes in the bank current account, by the breakdown chosen in "Desglose :":
// 1 one line for the voucher's total (written at 0 too) labelled "0"; 2 one line per component of the
// total that is not 0, labelled by it; 3 one line per grid row with an amount, labelled with its row
// number, "=" and its reference, then the tax components. Any other breakdown is 1. The rows come with
// the sign their side gives them in the voucher's total, so every breakdown moves the account by that
// total.
#include "platform/db/Value.h"

#include <string>
#include <vector>

namespace treasury::bank_voucher {

// What the voucher's total is made of, as its boxes hold it.
struct ComponentesBancarios {
    db::Currency conceptos;  // the taxed net plus the not-taxed amount
    db::Currency iva, ivaAcrecentado, percepcionIva, percepcionIngresosBrutos, impuestos;
    db::Currency total;
};

// A data row of the accounting grid: its number, its amount with the sign of its side, its reference.
struct FilaBancaria {
    int fila = 0;
    db::Currency monto;
    std::string referencia;
};

struct LineaBancaria {
    std::string leyenda;
    db::Currency importe;
};

namespace desglose {
inline constexpr long SinDesglose = 1, Impositivo = 2, Completo = 3;
}

std::vector<LineaBancaria> LineasDesglose(long desglose, const ComponentesBancarios& c,
                                          const std::vector<FilaBancaria>& filas);

}  // namespace treasury::bank_voucher
