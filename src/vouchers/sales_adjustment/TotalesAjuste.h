#pragma once
// The amounts of a sales adjustment note, computed from scratch on every call. Two roundings to
// cents are in use: the rounding function (half to even) and the two-decimal formatting of a value
// (half away from zero); each amount takes the one the business fixed for it.
#include <string>

namespace vouchers {

struct DatosTotalesAjuste {
    // An automatic exchange-difference note: the difference itself is the amount.
    bool Automatica = false;
    bool DiscriminaIVA = false;
    // Behaviour option 64 of the installation UEN: "1" = the difference is a net amount.
    std::string Opcion64;
    double PorcentajeIVA = 0;  // the percentage shown beside the VAT rate code
    double DifCambioImporte = 0;
    // The net: the imputation grid's while the subtotal is computed, else the typed subtotal.
    double Neto = 0;
    double TasaIVA = 0, TasaAdicional = 0, TasaPercepcionIVA = 0, MinimoPercepcionIVA = 0;
    int SituacionIVA = 0;
    int CodigoTasaIVA = 0;
    // The sum of the perception rows' amounts, once their base (the net) was written into them.
    double PercepcionIIBB = 0;
};

struct TotalesAjuste {
    double Subtotal = 0, IVA = 0, BaseAcrecentamiento = 0, AcrecentamientoIVA = 0;
    double BasePercepcionIVA = 0, PercepcionIVA = 0, BasePercepcionIIBB = 0, PercepcionIIBB = 0;
    double Total = 0, ImporteIVA = 0, ImporteAcrecentamiento = 0, AlicuotaIVA = 0;
    double NetoGravado = 0, NetoNoGravado = 0;
    // The automatic note's imputation row 1 amount.
    double ImporteImputacion = 0;
    // What the totals frame shows: the subtotal field includes VAT for an account that does not
    // discriminate it.
    double SubtotalMostrado = 0, IVAMostrado = 0, AcrecentamientoMostrado = 0;
};

TotalesAjuste CalcularTotalesAjuste(const DatosTotalesAjuste& d);

// The total field: the five amount fields added, to cents half to even.
double SumarTotalAjuste(double subtotal, double iva, double acrecentamiento, double percepcionIVA,
                        double percepcionIIBB);

}  // namespace vouchers
