// The presentations to AFIP and their rectifications (RECTIFICATIVAS): one row per call, its twelve
// values in order (resolution, voucher kind, the caller's two values, rectified flag, observation, the
// session's date, novelty, presentation date, rectification date, operation, UEN), the dates as
// "yyyymmdd" or "dd/mm/yyyy" text.
#include "database/procedures/Procedures.h"

namespace {

using procedimientos::Argumento;
using procedimientos::kCorto;
using procedimientos::kEntero;
using procedimientos::kTexto;

const std::vector<Argumento> kArgumentos = {{"RTF_RESOLUCION", kEntero},
                                            {"RTF_TIPOONCCACOMPROBANTE", kCorto},
                                            {"RTF_VALOR1", kCorto},
                                            {"RTF_VALOR2", kEntero},
                                            {"RTF_RECTIFICADA", kCorto},
                                            {"RTF_OBSERVACION", kTexto},
                                            {"RTF_FECHAALTA", kTexto, true},
                                            {"RTF_NOVEDAD", kTexto},
                                            {"RTF_FECHAPRESENTACION", kTexto, true},
                                            {"RTF_FECHARECTIFICACION", kTexto, true},
                                            {"TRA_OPERACION", kTexto},
                                            {"TRA_SUCURSAL", kCorto}};

const db::Registration kAltaRectificativas{
    {"Alta_Rectificativas", procedimientos::parametros(kArgumentos), db::adInteger, [](db::ProcedureCall& c) {
         procedimientos::Fila fila;
         for (std::size_t i = 0; i < kArgumentos.size(); ++i) {
             const db::Value& v = c.arg(static_cast<int>(i));
             fila.emplace_back(kArgumentos[i].columna, kArgumentos[i].esFecha ? procedimientos::fecha(v) : v);
         }
         procedimientos::insertar(c, "RECTIFICATIVAS", fila);
         c.setReturn(procedimientos::cero());
     }}};

}  // namespace
