#pragma once
// The forms library in one include: what every form of the program uses to drive its fields and
// grids.
#include "forms/Cadenas.h"
#include "forms/DefinicionColumna.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/OrdenGrilla.h"
#include "forms/RegistroFormulario.h"
#include "forms/ResultadoGrilla.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
