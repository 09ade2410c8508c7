#pragma once
// `CLS_WSCG_CTG`: the data of one grain traceability code (CTG) of a waybill in the certification
// exchange with AFIP, with its confirmed weight and its drying and screening charges, all held as texts.
#include "grain/records/PropiedadTexto.h"

namespace grain {

struct CLS_WSCG_CTG {
    PropiedadTexto NroCtg;
    PropiedadTexto NroCartaPorte;
    PropiedadTexto PesoNetoConfirmadoDefinitivo;
    PropiedadTexto PorcentajeSecadoHumedad;
    PropiedadTexto ImporteSecado;
    PropiedadTexto PesoNetoMermaSecado;
    PropiedadTexto TARIFASECADO;
    PropiedadTexto ImporteZarandeo;
    PropiedadTexto PesoNetoMermaZarandeo;
    PropiedadTexto TARIFAZARANDEO;
};

}  // namespace grain
